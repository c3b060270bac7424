/*
 * Declares the row shared by both fighter tabs and two subclasses that add no behaviour, only a
 * component type for each tab. InitContent comes first, as it supplies the owner and the record
 * that the other methods check for or rely on. After that SetContent does a full redraw and
 * CheckGold only re-tests the price.
 */
#pragma once
// One fighter row of the defenders or raiders tab: portrait, name, level, DPS, and the button that
// hires the fighter or raises it one level for gold.

#include "engine/Handle.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/ZBButton.h"
#include "gamedata/QJLevelUp.h"
#include "ui/menu/QJMenuGlow.h"

class QJBattleUI_View_Fighters;
class QJGameData_Character;

class QJBattleUI_FighterContent : public engine::Component {
public:
    engine::Handle<engine::Image> m_Image_Profile;
    engine::Handle<engine::Text> m_Text_Name;
    engine::Handle<engine::Text> m_Text_Level;
    engine::Handle<engine::Text> m_Text_GradeDesc;
    engine::Handle<engine::Text> m_Text_DPS;
    engine::Handle<engine::Image> m_Image_Level0;
    engine::Handle<engine::Text> m_Text_LevelUp_AddDPS;
    engine::Handle<engine::Text> m_Text_LevelUp_Gold;
    engine::Handle<ZBButton> m_Button_LevelUpButton;
    engine::Handle<engine::Object> m_GO_LevelMax;
    engine::Handle<engine::Image> m_Image_LvUpGlow;
    engine::Handle<engine::Image> m_Image_LvUp;

    void InitContent(QJBattleUI_View_Fighters* owner, QJGameData_Character* gameData);
    void SetContent();
    void CheckGold();
    QJGameData_Character* GetGameData() const { return m_gameData; }
    void ShowLvUpEffect(const QJGameData_Character* gd);
    void OnButtonClick(engine::Object* sender);
    void Update(float dt) override;

    static void Bind(engine::Binder<QJBattleUI_FighterContent>& b);

private:
    void setPortrait();
    void setTextLevelUp();

    // Both pointers are borrowed: the row never deletes them, and they must outlive its use of
    // them.
    QJBattleUI_View_Fighters* m_Owner = nullptr;
    QJGameData_Character* m_gameData = nullptr;
    QJMenuGlow m_glow;
    // Serves display and the button's enabled state; a click queries the price again before
    // paying.
    QJLevelUp::cQuery m_levelUp;  // the next level's price, as the row shows it
};

// Inherits all fields and the click handler by binding the base.
class QJBattleUI_DefenderContent : public QJBattleUI_FighterContent {
public:
    static void Bind(engine::Binder<QJBattleUI_DefenderContent>& b) {
        b.template Base<QJBattleUI_FighterContent>();
    }
};

class QJBattleUI_RaiderContent : public QJBattleUI_FighterContent {
public:
    static void Bind(engine::Binder<QJBattleUI_RaiderContent>& b) {
        b.template Base<QJBattleUI_FighterContent>();
    }
};

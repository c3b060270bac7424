#pragma once
// The level-all row of a fighter tab: brings every hired fighter of the tab up to one common target
// level in one purchase, offering the highest of up to ten targets the gold covers.

#include <array>

#include "engine/Handle.h"
#include "engine/ui/Text.h"
#include "framework/ZBButton.h"
#include "gamedata/QJGameData_Character.h"

class QJBattleUI_View_Fighters;

class QJBattleUI_FighterContent_All : public engine::Component {
public:
    engine::Handle<engine::Text> m_Text_LevelTo;
    engine::Handle<engine::Text> m_Text_DPS;
    engine::Handle<engine::Text> m_Text_LevelUp_AddDPS;
    engine::Handle<engine::Text> m_Text_LevelUp_Gold;
    engine::Handle<ZBButton> m_Button_LevelUpButton;
    engine::Handle<engine::Object> m_GO_LevelMax;

    void InitContent(QJBattleUI_View_Fighters* owner);
    void SetContent();
    void CheckGold();
    // The tutorial tops the gold up to the second target's price.
    void TutorialGiveGold();
    void OnButtonClick(engine::Object* sender);
    int CurrentIdxLevelTo() const { return m_nCurrentIdxLevelTo; }
    const QJGameData_Character::cLevelAndNeedGold& Candidate(size_t i) const {
        return m_aLevelAndNeedGold[i];
    }

    static void Bind(engine::Binder<QJBattleUI_FighterContent_All>& b);

private:
    void setTextNextLevel();

    QJBattleUI_View_Fighters* m_Owner = nullptr;
    std::array<QJGameData_Character::cLevelAndNeedGold, 10> m_aLevelAndNeedGold{};
    int m_nCurrentIdxLevelTo = 0;
    // The offer the texts show; gold changes rewrite them only when the offer moves (the frame
    // allocates nothing while the gold merely grows).
    int m_nTextIdx = -2;
};

class QJBattleUI_DefenderContent_All : public QJBattleUI_FighterContent_All {
public:
    static void Bind(engine::Binder<QJBattleUI_DefenderContent_All>& b) {
        b.template Base<QJBattleUI_FighterContent_All>();
    }
};

class QJBattleUI_RaiderContent_All : public QJBattleUI_FighterContent_All {
public:
    static void Bind(engine::Binder<QJBattleUI_RaiderContent_All>& b) {
        b.template Base<QJBattleUI_FighterContent_All>();
    }
};

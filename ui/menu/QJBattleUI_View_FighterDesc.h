#pragma once
// A fighter's profile in place of the tab's list: portrait, title with name and level, the story
// and side-mode status panels (one shows; the switch button trades them while the side modes are
// switched on) and the fighter's costume rows; previous and next walk the tab's fighters.

#include <vector>

#include "engine/Handle.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "ui/menu/IQJCostumeContentOwner.h"
#include "ui/menu/QJBattleUI_View.h"

class QJBattleUI_CostumeContent;
class QJBattleUI_DescViewStatus_Parallel;
class QJBattleUI_DescViewStatus_Story;
class ZBButton;
class QJBattleUI_FighterContent;
class QJBattleUI_View_Fighters;

class QJBattleUI_View_FighterDesc : public QJBattleUI_View, public IQJCostumeContentOwner {
public:
    engine::Handle<engine::Text> m_Text_MenuTitle;
    engine::Handle<engine::Text> m_Text_Title;
    engine::Handle<engine::Image> m_Image_Model;
    engine::Handle<ZBButton> m_BUTTON_StoryParallelChange;
    engine::Handle<QJBattleUI_DescViewStatus_Story> m_StatusStory;
    engine::Handle<QJBattleUI_DescViewStatus_Parallel> m_StatusParallel;
    engine::Handle<QJBattleUI_CostumeContent> m_CostumeContent;

    void StartUI_Desc(QJBattleUI_FighterContent* row);
    void EndUI_Desc();
    void SetAllUI();
    void SetDesc();
    void ResetAllUI() override;
    void OnButtonClick(engine::Object* sender);
    QJBattleUI_FighterContent* GetContent() const { return m_content; }
    const std::vector<QJBattleUI_CostumeContent*>& ListCostumeContent() const { return m_listCostumeContent; }

    static void Bind(engine::Binder<QJBattleUI_View_FighterDesc>& b);

protected:
    void initializeUI_View() override;

private:
    QJBattleUI_View_Fighters* owner() const;

    std::vector<QJBattleUI_CostumeContent*> m_listCostumeContent;
    QJBattleUI_FighterContent* m_content = nullptr;
};

class QJBattleUI_View_DefendersDesc : public QJBattleUI_View_FighterDesc {
public:
    static void Bind(engine::Binder<QJBattleUI_View_DefendersDesc>& b) {
        b.template Base<QJBattleUI_View_FighterDesc>();
    }
};

class QJBattleUI_View_RaidersDesc : public QJBattleUI_View_FighterDesc {
public:
    static void Bind(engine::Binder<QJBattleUI_View_RaidersDesc>& b) {
        b.template Base<QJBattleUI_View_FighterDesc>();
    }
};

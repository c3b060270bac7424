/*
 * Keeps all the behaviour in one base view, while the two subclasses add only a kind and their own
 * bound field names. The kind is fixed at construction and decides which records the rows show, so
 * code that needs to know which tab it serves asks Kind().
 */
#pragma once
// The defenders tab and the raiders tab (twins, told apart by their kind): one row per fighter
// record, a level-all row, the profile opened from a row's portrait, an info balloon and the
// automatic level-up toggle.

#include <vector>

#include "engine/Handle.h"
#include "engine/ui/Text.h"
#include "framework/ZBButton.h"
#include "ui/menu/QJBattleUI_View.h"
#include "ui/menu/QJMenuFighterKind.h"

class QJBattleUI_FighterContent;
class QJBattleUI_FighterContent_All;
class QJBattleUI_View_FighterDesc;
class QJGameData_Character;

class QJBattleUI_View_Fighters : public QJBattleUI_View {
public:
    engine::Handle<QJBattleUI_View_FighterDesc> m_DescView;
    engine::Handle<QJBattleUI_FighterContent_All> m_Content_All;
    // Both the template for cloning and the first live row, so it stays visible.
    engine::Handle<QJBattleUI_FighterContent> m_Content;
    engine::Handle<engine::Object> m_GO_BalloonInfo;
    engine::Handle<ZBButton> m_Button_BalloonClose;
    engine::Handle<ZBButton> m_Button_AutoLevelup;
    engine::Handle<engine::Text> m_Text_AutoLevelup;

    explicit QJBattleUI_View_Fighters(QJMenuFighterKind::eKind kind) : m_kind(kind) {}
    const QJMenuFighterKind& Kind() const { return m_kind; }

    void OnGoldChanged() override;
    void OnSkillStatChanged() override;
    // Automatic level-ups change the same figures as skill stats, so the same refresh of list and
    // open profile is used.
    void OnAutoLevelup() { OnSkillStatChanged(); }
    void SetContent();
    void ShowLvUpEffect(QJGameData_Character* gd);
    void OnProfileButtonClick(QJBattleUI_FighterContent* row);
    void OnButtonClick(engine::Object* sender);
    const std::vector<QJBattleUI_FighterContent*>& ListContent() const { return m_listContent; }
    QJBattleUI_View_FighterDesc* DescView() const { return m_DescView.Get(); }

    // Defined in the .cpp, so it can be instantiated only where that body is visible.
    template <class T>
    static void BindFields(engine::Binder<T>& b);

protected:
    void initializeUI_View() override;
    void show_View() override;
    void hide_View() override;

private:
    void closeDesc();
    void setButtonAutoLevelUp();

    QJMenuFighterKind m_kind;
    // Non-owning pointers in record order, rebuilt on initialization; the profile's previous and
    // next steps rely on this order.
    std::vector<QJBattleUI_FighterContent*> m_listContent;
};

class QJBattleUI_View_Defenders : public QJBattleUI_View_Fighters {
public:
    QJBattleUI_View_Defenders() : QJBattleUI_View_Fighters(QJMenuFighterKind::eKind::Defender) {}
    static void Bind(engine::Binder<QJBattleUI_View_Defenders>& b);
};

class QJBattleUI_View_Raiders : public QJBattleUI_View_Fighters {
public:
    QJBattleUI_View_Raiders() : QJBattleUI_View_Fighters(QJMenuFighterKind::eKind::Raider) {}
    static void Bind(engine::Binder<QJBattleUI_View_Raiders>& b);
};

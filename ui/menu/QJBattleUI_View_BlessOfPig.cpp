/*
 * Shows the bless list as one row per table entry, filtered by category. Rows are cloned at
 * initialization and afterwards just switched on or off and refilled, so changing category creates
 * no objects. m_blessOfPigTab picks the category for both the rows and the marked button, while
 * the bought-items switch is kept in the game data. A click on either control leads to
 * SetContent_BlessOfPig, which redraws the list.
 */
#include "ui/menu/QJBattleUI_View_BlessOfPig.h"

#include "engine/Object.h"
#include "engine/TypeInfo.h"
#include "engine/ui/ScrollView.h"
#include "gamedata/QJGameData.h"
#include "tables/QJDataTableManager.h"
#include "ui/menu/QJBattleUI_BlessOfPigContent.h"
#include "ui/menu/QJMenuClone.h"
#include "ui/menu/QJMenuIcons.h"

ENGINE_REGISTER_COMPONENT(QJBattleUI_View_BlessOfPig);

void QJBattleUI_View_BlessOfPig::Bind(engine::Binder<QJBattleUI_View_BlessOfPig>& b) {
    using C = QJBattleUI_View_BlessOfPig;
    // Brings in m_Button_Close, which the base class binds.
    b.template Base<QJBattleUI_View>();
    b.Field("m_Button_Categories", &C::m_Button_Categories);
    b.Field("m_BlessOfPigContent", &C::m_BlessOfPigContent);
    b.Field("m_Button_ShowBoughtItems", &C::m_Button_ShowBoughtItems);
    b.Field("m_ArrayIconSprite", &C::m_ArrayIconSprite);
    b.Method("OnButtonClick", &C::OnButtonClick);
}

const engine::PictureAsset& QJBattleUI_View_BlessOfPig::GetIconSprite(const std::string& strIconName) const {
    return QJMenuIcons::Find(m_ArrayIconSprite, strIconName);
}

void QJBattleUI_View_BlessOfPig::initializeUI_View() {
    m_blessOfPigTab = eBlessOfPigTab::Tab_Part1;
    // A repeated initialization starts a new list rather than adding to the old one; without a
    // template or table it stays empty and the view has no rows.
    m_listBlessOfPigContent.clear();
    QJBattleUI_BlessOfPigContent* tpl = m_BlessOfPigContent.Get();
    const QJDataTableManager* tm = QJDataTableManager::Instance();
    const QJDataTable_BlessOfPig* table = tm != nullptr ? tm->BlessOfPigTable() : nullptr;
    if (tpl == nullptr || table == nullptr) return;
    const auto& rows = table->ListBlessOfPigTableData();
    for (size_t i = 0; i < rows.size(); ++i) {
        // Clone numbers start at 1: the table entry at index 0 becomes copy 1.
        engine::Object* copy = QJMenuClone::CloneRow(tpl->GetObject(), static_cast<uint32_t>(i + 1));
        m_listBlessOfPigContent.push_back(copy->GetComponent<QJBattleUI_BlessOfPigContent>());
    }
    tpl->GetObject()->SetActive(false);
    // Both lists run in step, so index k means the same entry in each; this depends on the loop
    // above pushing one row per table entry.
    for (size_t k = 0; k < m_listBlessOfPigContent.size(); ++k)
        m_listBlessOfPigContent[k]->InitBlessOfPigContent(this, rows[k].get());
}

void QJBattleUI_View_BlessOfPig::show_View() {
    setSortingButtons();
    SetContent_BlessOfPig();
    // A category button's position in the array is compared with the tab's enum value, so the
    // order of m_Button_Categories must follow eBlessOfPigTab.
    for (size_t i = 0; i < m_Button_Categories.size(); ++i)
        if (ZBButton* b = m_Button_Categories[i].Get())
            b->SetButtonNormalOn(static_cast<int32_t>(i) == static_cast<int32_t>(m_blessOfPigTab));
}

void QJBattleUI_View_BlessOfPig::setSortingButtons() {
    const QJGameData* gd = QJGameData::Instance;
    if (ZBButton* b = m_Button_ShowBoughtItems.Get())
        b->SetButtonNormalOn(gd != nullptr && gd->BOP_ShowBought() > 0);
}

void QJBattleUI_View_BlessOfPig::SetContent_BlessOfPig() {
    for (QJBattleUI_BlessOfPigContent* row : m_listBlessOfPigContent) {
        const bool inTab = row->UICategory() == static_cast<int32_t>(m_blessOfPigTab);
        row->GetObject()->SetActive(inTab);
        // Rows of other categories keep their old content and are refilled when their category is
        // next shown.
        if (inTab) row->SetContent();
    }
}

void QJBattleUI_View_BlessOfPig::OnButtonClick(engine::Object* sender) {
    if (sender == nullptr) return;
    if (ZBButton* toggle = m_Button_ShowBoughtItems.Get(); toggle && sender == toggle->GetObject()) {
        // Zero or less counts as off and turns to 1; anything above turns to 0.
        if (QJGameData* gd = QJGameData::Instance) gd->SetBOPShowBought(gd->BOP_ShowBought() <= 0 ? 1 : 0);
        setSortingButtons();
        SetContent_BlessOfPig();
        return;
    }
    // The loop doesn't stop at the pressed button, because the buttons after it still have to lose
    // their mark.
    for (size_t i = 0; i < m_Button_Categories.size(); ++i) {
        ZBButton* b = m_Button_Categories[i].Get();
        if (b == nullptr) continue;
        const bool pressed = sender == b->GetObject();
        if (pressed) {
            m_blessOfPigTab = static_cast<eBlessOfPigTab>(i);
            SetContent_BlessOfPig();
            // Another category is another list: it starts at its first row, not where the last
            // one was scrolled to (which can leave its first rows above the view).
            if (QJBattleUI_BlessOfPigContent* tpl = m_BlessOfPigContent.Get())
                if (auto* scroll = tpl->GetObject()->GetComponentInParent<engine::ScrollView>())
                    scroll->ScrollToTop();
        }
        b->SetButtonNormalOn(pressed);
    }
}

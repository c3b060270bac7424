/*
 * Shows one page of the sorted doll list in a fixed set of 30 cells. InitInventory clones those
 * cells and has to run before SetContent can show a doll. SetContent reads the sort type and the
 * lists afresh on each call, then redraws cells, buttons and counters. The paging and sorting
 * branches of OnButtonClick change one number and call SetContent, which does the sorting and the
 * range check. A tap on a filled cell leaves the grid as it is and goes to the balloon or the sell
 * selection.
 */
#include "ui/dolls/QJBattleUI_Inventory.h"

#include <cstdio>

#include "engine/Object.h"
#include "engine/TypeInfo.h"
#include "engine/World.h"
#include "gamedata/QJGameData.h"
#include "network/QJNetwork_GameData.h"
#include "network/QJNetwork_GameDataEquip.h"
#include "ui/dolls/QJBattleUI_ToyBalloon.h"
#include "ui/dolls/QJBattleUI_ToyInventory.h"
#include "ui/dolls/QJBattleUI_ToySlot.h"
#include "ui/dolls/QJBattleUI_ToyView.h"
#include "ui/dolls/QJDollsCommon.h"
#include "ui/menu/QJMenuText.h"

ENGINE_REGISTER_COMPONENT(QJBattleUI_Inventory);

namespace {
constexpr float kCellStepX = 100.0f;
constexpr float kCellStepY = 114.0f;
}  // namespace

void QJBattleUI_Inventory::Bind(engine::Binder<QJBattleUI_Inventory>& b) {
    using C = QJBattleUI_Inventory;
    // m_list_InvenSlot and m_nCurrentPage are not bound: they are runtime state that InitInventory
    // sets up.
    b.Field("m_InvenSlot", &C::m_InvenSlot);
    b.Field("m_SortingButtons", &C::m_SortingButtons);
    b.Field("m_Balloon", &C::m_Balloon);
    b.Field("m_Button_Prev", &C::m_Button_Prev);
    b.Field("m_Button_Next", &C::m_Button_Next);
    b.Field("m_Text_Page", &C::m_Text_Page);
    b.Field("m_Text_SortAcquired", &C::m_Text_SortAcquired);
    b.Field("m_Text_SortStoryStat", &C::m_Text_SortStoryStat);
    b.Field("m_Text_SortParallelStat", &C::m_Text_SortParallelStat);
    b.Field("m_Text_DollCount", &C::m_Text_DollCount);
    b.Method("OnButtonClick", &C::OnButtonClick);
}

void QJBattleUI_Inventory::InitInventory() {
    QJBattleUI_ToySlot* cell0 = m_InvenSlot.Get();
    // Cells are cloned on the first call only. A later call finds the list filled and just hides
    // the balloon, returns to the first page and localizes the sort labels.
    if (cell0 != nullptr && m_list_InvenSlot.empty()) {
        engine::Object* tmpl = cell0->GetObject();
        m_list_InvenSlot.emplace_back(cell0);
        // The template stays where it is as cell 0, so the loop starts at 1. Cell 8, for example,
        // lands in column 8 % 6 = 2 and row 8 / 6 = 1, which is x + 200 and y - 114 from the
        // template.
        const engine::Vec3 origin = tmpl->Rect().anchoredPosition;
        for (int i = 1; i < kPerPage; ++i) {
            engine::Object* copy = tmpl->GetWorld()->Instantiate(*tmpl, tmpl->Parent());
            copy->GetTransform().localScale = tmpl->GetTransform().localScale;
            engine::Vec3 pos = origin;
            pos.x += kCellStepX * static_cast<float>(i % kColumns);
            pos.y -= kCellStepY * static_cast<float>(i / kColumns);
            copy->Rect().anchoredPosition = pos;
            char name[24];
            std::snprintf(name, sizeof name, "InvenSlot_%d", i);
            copy->SetName(name);
            m_list_InvenSlot.emplace_back(copy->GetComponent<QJBattleUI_ToySlot>());
        }
    }
    if (QJBattleUI_ToyBalloon* balloon = m_Balloon.Get()) balloon->HideBalloon();
    m_nCurrentPage = 0;
    QJMenuText::LocalizeLabel(m_Text_SortAcquired.Get());
    QJMenuText::LocalizeLabel(m_Text_SortStoryStat.Get());
    QJMenuText::LocalizeLabel(m_Text_SortParallelStat.Get());
}

int QJBattleUI_Inventory::PageCount() const {
    const QJNetwork_GameDataEquip* equip = QJDollsUI::Equip();
    const size_t n = equip != nullptr ? equip->ListSortedDolls().size() : 0;
    // Rounds up: 30 dolls give 29 / 30 + 1 = 1 page, 31 give 30 / 30 + 1 = 2. An empty list is
    // caught first because n is unsigned and n - 1 would wrap; it still counts as one page.
    return n < 2 ? 1 : static_cast<int>((n - 1) / kPerPage + 1);
}

void QJBattleUI_Inventory::SetContent() {
    const QJGameData* gd = QJGameData::Instance;
    const int sort = gd != nullptr ? gd->DollSortType() : 0;
    for (size_t i = 0; i < m_SortingButtons.size(); ++i)
        if (ZBButton* b = m_SortingButtons[i].Get()) b->SetButtonNormalOn(static_cast<int>(i) == sort);
    QJNetwork_GameDataEquip* equip = QJDollsUI::Equip();
    // Sorting comes before PageCount and the cell loop because both read the sorted list.
    if (equip != nullptr) equip->SortDolls(sort);
    const int pages = PageCount();
    // The click handler steps the page unchecked, so the range is enforced here. This also covers
    // a list that has shrunk: at page index 2 with 61 dolls, losing one leaves 2 pages and the
    // index drops to 1.
    if (m_nCurrentPage >= pages) m_nCurrentPage = pages - 1;
    if (m_nCurrentPage < 0) m_nCurrentPage = 0;
    if (engine::Text* t = m_Text_Page.Get()) {
        char text[32];
        std::snprintf(text, sizeof text, "%d / %d", m_nCurrentPage + 1, pages);
        t->SetText(text);
    }
    if (ZBButton* b = m_Button_Prev.Get()) b->SetButtonEnableDisable(m_nCurrentPage != 0);
    if (ZBButton* b = m_Button_Next.Get()) b->SetButtonEnableDisable(m_nCurrentPage != pages - 1);
    static const QJBattleUI_ToySlot::DollPtr none;
    const size_t first = static_cast<size_t>(m_nCurrentPage) * kPerPage;
    for (size_t i = 0; i < m_list_InvenSlot.size(); ++i) {
        QJBattleUI_ToySlot* cell = m_list_InvenSlot[i].Get();
        if (cell == nullptr) continue;
        // Cell 5 at page index 2 shows doll 2 * 30 + 5 = 65. Cells past the end of the list are
        // given the empty pointer, so they do not keep a doll from the page shown before.
        const size_t k = first + i;
        const bool bHas = equip != nullptr && k < equip->ListSortedDolls().size();
        cell->SetDoll(bHas ? equip->ListSortedDolls()[k] : none, true);
    }
    if (engine::Text* t = m_Text_DollCount.Get()) {
        const size_t owned = equip != nullptr ? equip->ListDolls().size() : 0;
        const QJNetwork_GameData* net = QJDollsUI::Net();
        const long long max = net != nullptr ? net->MaxDollCount() : 0;
        char text[96];
        // Reaching the maximum already turns the count red: 200 of 200 fails this test. Without
        // game data the maximum is 0, which gives red as well.
        if (static_cast<long long>(owned) < max)
            std::snprintf(text, sizeof text, "%zu / %lld", owned, max);
        else
            std::snprintf(text, sizeof text, "<color=#ff3333ff>%zu</color> / %lld", owned, max);
        t->SetText(text);
    }
}

// Only stores the choice; the list and the lit button follow at the next SetContent.
void QJBattleUI_Inventory::changeSorting(int nSortType) {
    if (QJGameData* gd = QJGameData::Instance) gd->SetDollSortType(nSortType);
}

void QJBattleUI_Inventory::OnButtonClick(engine::Object* sender) {
    if (sender == nullptr) return;
    const std::string& name = sender->Name();
    if (name == "bt_prev") {
        --m_nCurrentPage;
        SetContent();
        return;
    }
    if (name == "bt_next") {
        ++m_nCurrentPage;
        SetContent();
        return;
    }
    // A button's position in m_SortingButtons is its sort type, so the order of that array carries
    // meaning.
    for (size_t k = 0; k < m_SortingButtons.size(); ++k)
        if (ZBButton* b = m_SortingButtons[k].Get(); b != nullptr && b->GetObject() == sender) {
            changeSorting(static_cast<int>(k));
            SetContent();
            return;
        }
    for (auto& h : m_list_InvenSlot) {
        QJBattleUI_ToySlot* cell = h.Get();
        if (cell == nullptr || cell->GetObject() != sender) continue;
        // A tap on an empty cell ends here without opening anything.
        if (cell->GetDoll() == nullptr) return;
        QJBattleUI_ToyView* view = QJBattleUI_ToyView::Instance;
        QJBattleUI_ToyBalloon* balloon = m_Balloon.Get();
        if (view == nullptr || balloon == nullptr) return;
        QJBattleUI_ToyInventory* equipTab = view->m_ToyInventory.Get();
        // The evolve tab is tested first, so sell mode has no effect on taps made there.
        if (view->CurrentTab() == QJBattleUI_ToyView::eToyViewTab::Tab_Evolve)
            balloon->ShowBalloonEvolution(*cell);
        else if (equipTab != nullptr && equipTab->IsSellSelectMode())
            equipTab->OnClick_SellModeDoll(*cell);
        else
            balloon->ShowBalloonInventory(*cell);
        return;
    }
}

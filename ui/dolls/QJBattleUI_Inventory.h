#pragma once
// The grid of owned dolls on the doll window's equip and evolve tabs: 30 a page in one of three
// sort orders, the owned count against the server's maximum, and the routing of a tap on a doll
// to the balloon or to the multi-sell choice. Every doll operation ends by redrawing it.

#include <cstdint>
#include <vector>

#include "engine/Handle.h"
#include "engine/ui/Text.h"
#include "framework/ZBButton.h"

class QJBattleUI_ToySlot;
class QJBattleUI_ToyBalloon;

class QJBattleUI_Inventory : public engine::Component {
public:
    static constexpr int kColumns = 6;
    static constexpr int kRows = 5;
    static constexpr int kPerPage = kColumns * kRows;

    engine::Handle<QJBattleUI_ToySlot> m_InvenSlot;
    std::vector<engine::Handle<QJBattleUI_ToySlot>> m_list_InvenSlot;
    std::vector<engine::Handle<ZBButton>> m_SortingButtons;
    engine::Handle<QJBattleUI_ToyBalloon> m_Balloon;
    engine::Handle<ZBButton> m_Button_Prev, m_Button_Next;
    engine::Handle<engine::Text> m_Text_Page;
    engine::Handle<engine::Text> m_Text_SortAcquired, m_Text_SortStoryStat, m_Text_SortParallelStat;
    engine::Handle<engine::Text> m_Text_DollCount;
    int m_nCurrentPage = 0;

    void InitInventory();
    void SetContent();
    void changeSorting(int nSortType);
    void OnButtonClick(engine::Object* sender);
    int PageCount() const;

    static void Bind(engine::Binder<QJBattleUI_Inventory>& b);
};

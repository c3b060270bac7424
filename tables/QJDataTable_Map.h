#pragma once
// The maps of the dungeon, ten per season: names, background, monsters, boss and building.

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "framework/ZBDataTable_CSV.h"
#include "tables/QJTableRows.h"

class QJDataTable_Map : public ZBDataTable_CSV {
public:
    class QJMapTableData {
    public:
        uint32_t m_ID = 0;          // season s holds 10 x (s - 1) + 1 to 10 x s
        std::string_view m_MAP_ID;  // battle background name
        std::string_view m_TEXT_MAPNAME_MODIFIER;
        std::string_view m_TEXT_MAPNAME;
        std::string_view m_TEXT_MAP_DESCRIPTION;
        std::vector<uint32_t> m_aMONSTERLIST;
        std::string_view m_COSTUME_NAME;
        uint32_t m_BOSS_ID = 0;
        uint32_t m_BUILDING_ID = 0;
    };
    using List = QJTableRows<QJMapTableData>::List;

    QJDataTable_Map();

    const List& ListMapTableData() const { return m_listTableData.Rows(); }
    const QJMapTableData* GetMapTableData(uint32_t uiID) const { return m_listTableData.Find(uiID); }
    // The map of the player's current floor; null while no player state has said which it is.
    const QJMapTableData* GetCurrentMapTableData() const;
    // The map whose boss is the monster; 1 when no map names it.
    uint32_t GetMapIDFromBossID(uint32_t uiBossID) const;

    // The player state tells the tables its current map id (it lives above the tables).
    using CurrentMapIDSource = std::function<uint32_t()>;
    static void SetCurrentMapIDSource(CurrentMapIDSource source);

protected:
    bool OnParsed_Header() override;
    bool OnParsed_Data(int nRow) override;
    bool OnParsed_End() override;

private:
    QJTableRows<QJMapTableData> m_listTableData;
};

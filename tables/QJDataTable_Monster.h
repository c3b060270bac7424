#pragma once
// Every monster of the dungeon, the castle and the side modes. Hit points and damage are not in
// the table: they come from the balance formulas.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "framework/ZBDataTable_CSV.h"
#include "tables/QJTableRows.h"

class QJDataTable_Monster : public ZBDataTable_CSV {
public:
    class QJMonsterTableData {
    public:
        uint32_t m_ID = 0;
        std::string_view m_CHARACTER_ID;
        uint32_t m_BOSS = 0;  // 0 ordinary, 1 boss, 2 last boss
        uint32_t m_FACE_ID = 0;
        std::string_view m_TEXT_NAME;
        std::string_view m_PREFAB_NAME;
        std::string_view m_PREFAB_PROJECTILE;  // "none" for none
        float m_SCALE = 0;
        float m_SIZERADIUS = 0;
        float m_VIEWRANGE = 0;
        float m_ATTACKRANGE = 0;
        float m_V_ATTACKSPEED = 0;
        float m_V_CRITICAL_PROB = 0;
        float m_V_CRITICAL_DAMAGE = 0;
        float m_V_MOVESPEED = 0;
        float m_V_MULTITARGET = 0;
    };
    using List = QJTableRows<QJMonsterTableData>::List;

    QJDataTable_Monster();

    const List& ListMonsterTableData() const { return m_listMonsterTableData.Rows(); }
    const QJMonsterTableData* GetMonsterTableData(uint32_t uiID) const;
    // List index of the first row with the id; -1 when none.
    int32_t FindMonsterIdx(uint32_t uiID) const;

protected:
    bool OnParsed_Header() override;
    bool OnParsed_Data(int nRow) override;
    bool OnParsed_End() override;

private:
    QJTableRows<QJMonsterTableData> m_listMonsterTableData;
};

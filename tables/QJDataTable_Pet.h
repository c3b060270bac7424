#pragma once
// The pets, each with one stat whose value grows with the pet's level.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "framework/ZBDataTable_CSV.h"
#include "framework/ZBEnum.h"
#include "tables/QJTableRows.h"

class QJDataTable_Pet : public ZBDataTable_CSV {
public:
    enum class ePetStat : int32_t {
        none = 0,
        gold = 1,
        orb = 2,
        ATK = 3,
        PIGTAIL = 4,
        OnePunSpeed = 5,
        R_ATK_ADD = 6,
        MY_R_ATK_ADD = 7,
    };
    ZB_ENUM_ENTRIES(ePetStat, {"none", 0}, {"gold", 1}, {"orb", 2}, {"ATK", 3}, {"PIGTAIL", 4},
                    {"OnePunSpeed", 5}, {"R_ATK_ADD", 6}, {"MY_R_ATK_ADD", 7})

    class QJPetTableData {
    public:
        uint32_t m_ID = 0;
        std::string_view m_CHARACTER_ID;
        std::string_view m_TEXT_NAME;
        uint32_t m_FACE_ID = 0;
        std::string_view m_PREFAB_NAME;
        std::string_view m_skin_normal;
        std::string_view m_skin_sleep;
        float m_SIZERADIUS = 0;
        ePetStat m_STAT_type = ePetStat::none;
        float m_fSTAT_Value = 0;   // A
        float m_fSTAT_Value2 = 0;  // B
        std::string_view m_TEXT_STAT_DESC;
        std::string_view m_TEXT_STAT_DESC2;
        std::string_view m_TEXT_NEXTLEVEL_STAT;

        // The stat's value at the level as shown: a percentage for gold, orb and attack pets,
        // a linear value for the others; "0" at level 0.
        std::string GetDescValue(uint64_t ulLevel) const;
    };
    using List = QJTableRows<QJPetTableData>::List;

    QJDataTable_Pet();

    const List& ListPetTableData() const { return m_listPetTableData.Rows(); }
    const QJPetTableData* GetPetTableData(uint32_t uiID) const { return m_listPetTableData.Find(uiID); }

protected:
    bool OnParsed_Header() override;
    bool OnParsed_Data(int nRow) override;
    bool OnParsed_End() override;

private:
    QJTableRows<QJPetTableData> m_listPetTableData;
};

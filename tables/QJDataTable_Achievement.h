#pragma once
// The in-game achievements: rows are steps, the steps sharing a main id form one chain, and each
// step's argument takes the form its condition kind needs (one row subclass per form). The file
// order is part of the save format: chains and steps keep it.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "framework/ZBBigDouble.h"
#include "framework/ZBDataTable_CSV.h"
#include "framework/ZBEnum.h"
#include "tables/QJTableRows.h"

class QJDataTable_Achievement : public ZBDataTable_CSV {
public:
    enum class eAchievementType : int32_t {
        check_gold = 0,
        check_maxnick = 1,
        check_hire = 2,
        w1clear_with_nolevelup = 3,
        w1clear_with = 4,
        check_monsterkill = 5,
        check_buildinglevel = 6,
        check_costume = 7,
        check_pigclick = 8,
        check_stage = 9,
        MAX = 10,
    };
    ZB_ENUM_ENTRIES(eAchievementType, {"check_gold", 0}, {"check_maxnick", 1}, {"check_hire", 2},
                    {"w1clear_with_nolevelup", 3}, {"w1clear_with", 4}, {"check_monsterkill", 5},
                    {"check_buildinglevel", 6}, {"check_costume", 7}, {"check_pigclick", 8},
                    {"check_stage", 9}, {"MAX", 10})

    class QJAchievementTableData {
    public:
        virtual ~QJAchievementTableData() = default;
        uint32_t m_ID = 0;
        uint32_t m_ID_MAIN = 0;  // the chain
        uint32_t m_ID_SUB = 0;
        std::string_view m_ACHIEVEMENT_ID;
        eAchievementType m_ENUM_TYPE = eAchievementType::check_gold;
        uint32_t m_REWARD_GEM = 0;
        std::string_view m_ICON;
        std::string_view m_TEXT_NAME;
        std::string_view m_TEXT_DESC;
    };
    // check_gold: the total of gold earned to reach.
    class QJAchievementTableData_double : public QJAchievementTableData {
    public:
        ZBBigDouble m_ARG_bigdouble;
    };
    // check_maxnick, check_hire, w1clear_with_nolevelup, w1clear_with: fighter ids.
    class QJAchievementTableData_arrayID : public QJAchievementTableData {
    public:
        std::vector<uint32_t> m_ARG_arrayID;
    };
    class QJAchievementTableData_monsterkill : public QJAchievementTableData {
    public:
        uint32_t m_ARG_monsterID = 0;
        uint32_t m_ARG_clearcount = 0;
    };
    class QJAchievementTableData_buildinglevel : public QJAchievementTableData {
    public:
        uint32_t m_ARG_buildingID = 0;
        uint32_t m_ARG_checkLevel = 0;
    };
    class QJAchievementTableData_checkcostume : public QJAchievementTableData {
    public:
        uint32_t m_ARG_characterID = 0;  // 0 all raiders, 1000 all defenders
        uint32_t m_ARG_costumeCount = 0;
    };
    // check_pigclick, check_stage.
    class QJAchievementTableData_uint : public QJAchievementTableData {
    public:
        uint32_t m_ARG_uint = 0;
    };
    using List = QJTableRows<QJAchievementTableData>::List;

    QJDataTable_Achievement();

    const List& ListAchievementTableData() const { return m_listTableData.Rows(); }
    const QJAchievementTableData* GetAchievementTableData_ByID(uint32_t uiID) const {
        return m_listTableData.Find(uiID);
    }
    // Every step of the chain in file order (not sorted by sub id); empty when none.
    std::vector<const QJAchievementTableData*> GetAchievementTableDataList_ByMainID(uint32_t uiMainID) const;

protected:
    bool OnParsed_Header() override;
    bool OnParsed_Data(int nRow) override;
    bool OnParsed_End() override;

private:
    // The two values of a pair argument; a cell with fewer is a bad cell of the row.
    bool getPairValue(uint32_t& uiFirst, uint32_t& uiSecond);

    QJTableRows<QJAchievementTableData> m_listTableData;
};

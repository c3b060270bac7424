#pragma once
// Every doll kind: names, grade, picture, collection stage, evolution, sell price, the stat
// bonuses in the story game, the stage ladder and the time slip, and who may wear it. Ids above
// 9999 are special dolls, which count toward one extra collection stage after the normal ones.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "framework/ZBDataTable_CSV.h"
#include "framework/ZBEnum.h"
#include "tables/QJTableRows.h"

class QJDataTable_Doll : public ZBDataTable_CSV {
public:
    enum class eDollStat : int32_t {
        none = 0,
        orb = 1,
        ATK = 2,
        CD = 3,
        gold = 4,
        P_HP = 5,
        P_ATK = 6,
        P_DEF = 7,
        P_HPSTEAL = 8,
        P_HPREGEN = 9,
        P_LEVEL = 10,
        PIGTAIL = 11,
    };
    ZB_ENUM_ENTRIES(eDollStat, {"none", 0}, {"orb", 1}, {"ATK", 2}, {"CD", 3}, {"gold", 4}, {"P_HP", 5},
                    {"P_ATK", 6}, {"P_DEF", 7}, {"P_HPSTEAL", 8}, {"P_HPREGEN", 9}, {"P_LEVEL", 10},
                    {"PIGTAIL", 11})

    enum class eEquipType : int32_t { all = 0, only_1101 = 1, evolution = 2 };
    ZB_ENUM_ENTRIES(eEquipType, {"all", 0}, {"only_1101", 1}, {"evolution", 2})

    class cSTAT {
    public:
        eDollStat m_Type = eDollStat::none;
        uint32_t m_uiValue = 0;
    };

    class QJDollTableData {
    public:
        uint32_t m_ID = 0;
        std::string_view m_TEXT_NAME;
        std::string_view m_TEXT_GROUPNAME;
        std::string_view m_TEXT_DESC;
        uint32_t m_GRADE = 0;
        uint32_t m_FACE_ID = 0;
        uint32_t m_COSTUME_SLOT_ID = 0;  // collection stage of a normal doll
        uint32_t m_EVOLVE = 0;           // 0 = none
        std::string_view m_PREFAB_NAME;
        uint32_t m_SELLCOST = 0;
        std::vector<cSTAT> m_aSTAT_STORY;
        std::vector<cSTAT> m_aSTAT_PARALLEL;
        std::vector<cSTAT> m_aSTAT_TIMESLIP;
        eEquipType m_EQUIPTYPE = eEquipType::all;

        // Display texts of the doll windows; uiPowerUp is the power-up level (each adds a fifth).
        std::string GetDesc_story(uint32_t uiPowerUp) const;
        std::string GetDesc_parallel(uint32_t uiPowerUp) const;
        std::string GetDesc_parallel_dualline(uint32_t uiPowerUp) const;
        std::string GetDesc_pig() const;
        // The gains from this doll to the one it evolves into.
        std::string GetDescAdd_story(const QJDollTableData& tdEvolve) const;
        std::string GetDescAdd_parallel(const QJDollTableData& tdEvolve) const;
        std::string GetDescAdd_pig(const QJDollTableData& tdEvolve) const;
        // The gain of one more power-up level.
        std::string GetDescAddNextPower_story() const;
        std::string GetDescAddNextPower_parallel() const;

    private:
        std::string getDescParallel(uint32_t uiPowerUp, const std::string& strJoin) const;
    };
    using List = QJTableRows<QJDollTableData>::List;

    QJDataTable_Doll();

    const List& ListDollTableData() const { return m_listTableData.Rows(); }
    const QJDollTableData* GetDollTableData(uint32_t uiID) const { return m_listTableData.Find(uiID); }
    uint32_t GetLastID_normal() const { return m_uiLastID_normal; }
    uint32_t GetLastID_special() const { return m_uiLastID_special; }
    // The highest collection stage of the normal dolls plus the special dolls' stage; 1 without
    // normal dolls.
    uint32_t GetMaxCollectionStage() const;

    // uiOrg + uiOrg x uiPowerUp / 5 in unsigned 32-bit arithmetic.
    static uint32_t getPowerUpValue(uint32_t uiOrg, uint32_t uiPowerUp);
    // The display name of a stat; "" for none, PIGTAIL and unknown values.
    static std::string getStatText(eDollStat stat);
    static std::string getParallelStatText(eDollStat stat, uint32_t uiValue);

protected:
    bool OnParsed_Header() override;
    bool OnParsed_Data(int nRow) override;
    bool OnParsed_End() override;

private:
    std::vector<cSTAT> getDollStatListValue(std::string_view strCell);

    QJTableRows<QJDollTableData> m_listTableData;
    uint32_t m_uiLastID_normal = 0;
    uint32_t m_uiLastID_special = 0;
};

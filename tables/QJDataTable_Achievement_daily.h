#pragma once
// The daily missions: a counted action, the count to reach and a gem reward. The file order is
// part of the save format.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "framework/ZBDataTable_CSV.h"
#include "framework/ZBEnum.h"
#include "tables/QJTableRows.h"

class QJDataTable_Achievement_daily : public ZBDataTable_CSV {
public:
    enum class eAchievementDailyType : int32_t {
        view_ads = 0,
        do_timeslip = 1,
        click_pig = 2,
        kill_mawang = 3,
        finish_daily = 4,
        MAX = 5,
    };
    ZB_ENUM_ENTRIES(eAchievementDailyType, {"view_ads", 0}, {"do_timeslip", 1}, {"click_pig", 2},
                    {"kill_mawang", 3}, {"finish_daily", 4}, {"MAX", 5})

    class QJAchievementDailyTableData {
    public:
        uint32_t m_ID = 0;
        std::string_view m_ACHIEVEMENT_DAILY_ID;
        eAchievementDailyType m_ENUM_TYPE = eAchievementDailyType::view_ads;
        uint32_t m_ARG = 0;  // the count to reach (at most 34: the save keeps it in one character)
        uint32_t m_REWARD_GEM = 0;
        std::string_view m_TEXT_NAME;
        std::string_view m_TEXT_DESC;
    };
    using List = QJTableRows<QJAchievementDailyTableData>::List;

    QJDataTable_Achievement_daily();

    const List& ListAchievementTableData() const { return m_listTableData.Rows(); }
    const QJAchievementDailyTableData* GetAchievementDailyTableData(uint32_t uiID) const {
        return m_listTableData.Find(uiID);
    }

protected:
    bool OnParsed_Header() override;
    bool OnParsed_Data(int nRow) override;
    bool OnParsed_End() override;

private:
    QJTableRows<QJAchievementDailyTableData> m_listTableData;
};

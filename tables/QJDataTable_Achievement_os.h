#pragma once
// The achievements of the phone platform's game service. Each row names an entry of the build's
// platform-id list; its index in the service's loaded list is resolved once that list arrives.

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "framework/ZBDataTable_CSV.h"
#include "framework/ZBEnum.h"
#include "tables/QJTableRows.h"

class QJDataTable_Achievement_os : public ZBDataTable_CSV {
public:
    enum class eAchievementOsType : int32_t {
        check_stageclear = 0,
        check_timeslip = 1,
        check_buildinglevel = 2,
        MAX = 3,
    };
    ZB_ENUM_ENTRIES(eAchievementOsType, {"check_stageclear", 0}, {"check_timeslip", 1},
                    {"check_buildinglevel", 2}, {"MAX", 3})

    class QJAchievementOsTableData {
    public:
        uint32_t m_ID = 0;
        std::string_view m_ACHIEVEMENT_ID;  // an entry name of the platform-id list, e.g. "achievement_010"
        eAchievementOsType m_ENUM_TYPE = eAchievementOsType::check_stageclear;
        uint32_t m_ARG = 0;
        uint32_t m_ARG2 = 0;
        std::string_view m_TEXT_NAME;
        std::string_view m_TEXT_DESC;
        // Index in the game service's loaded list, -1 when not resolved. Only the table writes it.
        mutable int32_t m_nSocialAchievementIdx = -1;

        // Reports the achievement complete to the game service when its index is resolved.
        void ReportAchievementComplete() const;
    };
    using List = QJTableRows<QJAchievementOsTableData>::List;

    // The game service lives in the shell, above the tables; it installs these when it is made.
    struct cGameServiceHooks {
        std::function<bool()> isAchievementListReady;  // a service exists and its list has arrived
        std::function<int32_t(const std::string& strEntryName)> findSocialAchievementIdx;
        std::function<void(int32_t nIdx)> reportAchievementComplete;
    };
    static void SetGameServiceHooks(cGameServiceHooks hooks);

    QJDataTable_Achievement_os();

    const List& ListAchievementTableData() const { return m_listTableData.Rows(); }
    const QJAchievementOsTableData* GetAchievementOsTableData(uint32_t uiID) const {
        return m_listTableData.Find(uiID);
    }
    // Resolves every row's platform index; does nothing until the service's list has arrived.
    void SetSocialAchievementIdx();

protected:
    bool OnParsed_Header() override;
    bool OnParsed_Data(int nRow) override;
    bool OnParsed_End() override;

private:
    QJTableRows<QJAchievementOsTableData> m_listTableData;
};

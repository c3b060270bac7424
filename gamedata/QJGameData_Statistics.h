#pragma once
// The player's lifetime statistics: best stage and season, cleared stages, gold and pig tails
// earned, pig clicks, damage by side, play times and kills per monster; saved as "s1", "s2", "s3".
// Play times are measured on the device's UTC clock.

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "framework/ZBBigDouble.h"
#include "framework/ZBDateTime.h"
#include "framework/ZBTimeSpan.h"

class QJGameData_Statistics {
public:
    enum class eStatisticsType : int32_t {
        timeslip = 0,
        highscore,
        current_playtime,
        total_playtime,
        total_gold,
        total_pigtail,
        total_pigclick,
        total_damage,
        total_defenders_damage,
        total_raiders_damage,
        total_clear_stage,
        total_killed_monster,
        // One line per monster, 2001 (12) to 2025 (36).
        total_killed_2001,
        total_killed_2002,
        total_killed_2003,
        total_killed_2004,
        total_killed_2005,
        total_killed_2006,
        total_killed_2007,
        total_killed_2008,
        total_killed_2009,
        total_killed_2010,
        total_killed_2011,
        total_killed_2012,
        total_killed_2013,
        total_killed_2014,
        total_killed_2015,
        total_killed_2016,
        total_killed_2017,
        total_killed_2018,
        total_killed_2019,
        total_killed_2020,
        total_killed_2021,
        total_killed_2022,
        total_killed_2023,
        total_killed_2024,
        total_killed_2025,
        MAX = 37,
    };
    static constexpr int32_t kStatisticsCount = 37;

    // (line name, value text) for one line of the statistics window.
    using SetStatisticsNameAndDescDelegate = std::function<void(const std::string&, const std::string&)>;

    QJGameData_Statistics() = default;

    void Initialize();
    void StartPlayTime();
    void AddPlayTime();
    bool NeedShowPlayTime() const;
    void OnTimeSlip();

    // Feeding hooks.
    void AddGold(const ZBBigDouble& bdGold);
    void AddPigTail(const ZBBigDouble& bdPigTail);
    void AddPigClick();
    void AddDamageDefender(const ZBBigDouble& bdDamage);
    void AddDamageRaider(const ZBBigDouble& bdDamage);
    void OnStageAdded();
    void OnStageAdded_mult(uint64_t ulAddedCount);
    void OnMonsterKilled(uint32_t uiMonsterID);
    // Kills per monster id, applied in the order given.
    void OnMonsterKilled_dict(const std::vector<std::pair<uint32_t, uint64_t>>& dictKilledMonster);

    // 0: every kill; 1: kills of monsters above 2005; else that monster's kills (0 when unknown).
    uint32_t GetMonsterKilledCount(uint32_t uiMonsterID) const;

    // Window binding.
    static int32_t GetStatisticsCount() { return kStatisticsCount; }
    void SetStatisticsDelegate(int32_t nIdx, SetStatisticsNameAndDescDelegate cb);

    // Save tokens.
    bool IsChanged_s1() const { return m_uiChanged_s1 != 0; }
    bool IsChanged_s2() const { return true; }
    bool IsChanged_s3() const { return m_uiChanged_s3 != 0; }
    // The marks count their changes, so an acknowledgement can clear only what its upload carried:
    // a mark changed again while the upload was on its way no longer equals its snapshot.
    uint32_t ChangeCount_s1() const { return m_uiChanged_s1; }
    uint32_t ChangeCount_s3() const { return m_uiChanged_s3; }
    void ResetSaveGameFlags();
    void ResetSaveGameFlags(uint32_t uiSnapshot_s1, uint32_t uiSnapshot_s3);
    std::string GetSave_s1() const;
    std::string GetSave_s2() const;
    std::string GetSave_s2_timeslip(const ZBBigDouble& bdAddPigtail) const;
    std::string GetSave_s3() const;
    bool SetLoad_s1(const std::string& strData);
    bool SetLoad_s2(const std::string& strData);
    bool SetLoad_s3(const std::string& strData);

    // Values.
    uint32_t HighScoreStage() const { return m_uiHighScoreStage; }
    uint64_t TotalClearStage() const { return m_ulTotalClearStage; }
    uint32_t HighScoreSeason() const { return m_uiHighScoreSeason; }
    const ZBBigDouble& TotalGold() const { return m_bdTotalGold; }
    const ZBBigDouble& TotalPigTail() const { return m_bdTotalPigTail; }
    uint64_t TotalPigClick() const { return m_ulTotalPigClick; }
    const ZBBigDouble& TotalDamage() const { return m_bdTotalDamage; }
    const ZBBigDouble& TotalDamageDefenders() const { return m_bdTotalDamageDefenders; }
    const ZBBigDouble& TotalDamageRaiders() const { return m_bdTotalDamageRaiders; }
    ZBTimeSpan CurrentPlaytime() const { return m_CurrentPlaytime; }
    ZBTimeSpan TotalPlaytime() const { return m_TotalPlaytime; }
    // The total with the time since the last AddPlayTime, which only a save or a shown line adds.
    ZBTimeSpan TotalPlaytime_UpToNow() const;
    uint64_t TotalKilledMonster() const { return m_ulTotalKilledMonster; }
    // Monster id -> kills, one entry per Monster table row in table order.
    const std::vector<std::pair<uint32_t, uint64_t>>& DicictTotalKilledMonsterOf() const {
        return m_dictTotalKilledMonsterOf;
    }

private:
    std::string makeSave_s2(const ZBBigDouble& bdPigTail) const;
    void sendStatisticsNameAndDesc(eStatisticsType t);
    uint64_t* findKills(uint32_t uiMonsterID);
    const uint64_t* findKills(uint32_t uiMonsterID) const;

    uint32_t m_uiHighScoreStage = 1;
    uint64_t m_ulTotalClearStage = 0;
    uint32_t m_uiHighScoreSeason = 1;
    ZBBigDouble m_bdTotalGold = ZBBigDouble::Zero;
    ZBBigDouble m_bdTotalPigTail = ZBBigDouble::Zero;
    uint64_t m_ulTotalPigClick = 0;
    ZBBigDouble m_bdTotalDamage = ZBBigDouble::Zero;
    ZBBigDouble m_bdTotalDamageDefenders = ZBBigDouble::Zero;
    ZBBigDouble m_bdTotalDamageRaiders = ZBBigDouble::Zero;
    ZBTimeSpan m_CurrentPlaytime;
    ZBTimeSpan m_TotalPlaytime;
    uint64_t m_ulTotalKilledMonster = 0;
    std::vector<std::pair<uint32_t, uint64_t>> m_dictTotalKilledMonsterOf;
    uint32_t m_uiChanged_s1 = 0;
    uint32_t m_uiChanged_s3 = 0;
    std::array<SetStatisticsNameAndDescDelegate, kStatisticsCount> m_dictSetStatisticsNameAndDescDelegate;
    ZBDateTime m_dt_PlayStartTime;
};

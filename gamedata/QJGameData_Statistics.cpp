/*
 * Keeps the player's running totals, shows them through one callback per statistics line, and
 * turns them into three space-separated save tokens and back. Adders change a total first and then
 * send its line, so the callback gets the new value. Initialize fills the monster list that kill
 * counting and the third token work on, so it has to run before either. The first and third tokens
 * have change counters; the second, with gold, damage and play time, has none.
 */
#include "gamedata/QJGameData_Statistics.h"

#include "engine/Log.h"
#include "framework/ZBMath.h"
#include "framework/ZBParse.h"
#include "framework/ZBString.h"
#include "framework/ZBStringFormat.h"
#include "gamedata/QJGameData.h"
#include "gamedata/QJGameDataHooks.h"
#include "gamedata/QJRecordTables.h"
#include "network/QJNetwork_GameData.h"

namespace {

// Counts a change; never wraps back to 0, which means "unchanged".
void markChanged(uint32_t& uiCount) { uiCount = uiCount == UINT32_MAX ? 1 : uiCount + 1; }

using StatType = QJGameData_Statistics::eStatisticsType;

// Indexed by the enum value, so the order must match eStatisticsType up to the first monster line.
// The names also complete the text keys: "total_gold" is looked up as "STATISTICS_total_gold".
const char* const kLineNames[] = {
    "timeslip",
    "highscore",
    "current_playtime",
    "total_playtime",
    "total_gold",
    "total_pigtail",
    "total_pigclick",
    "total_damage",
    "total_defenders_damage",
    "total_raiders_damage",
    "total_clear_stage",
    "total_killed_monster",
};
// Monster lines follow the named ones without gaps, so a line is this value plus the monster ID
// minus 2001. Monster 2003 lands two lines after the first.
constexpr int32_t kFirstMonsterLine = static_cast<int32_t>(StatType::total_killed_2001);
// Stops the build if a line is added behind the last monster without moving the count along.
static_assert(static_cast<int32_t>(StatType::total_killed_2025) ==
              QJGameData_Statistics::kStatisticsCount - 1);

// Unparsable fields of the tokens read as 0.
uint64_t parseU64(std::string_view s) {
    uint64_t v = 0;
    return ZBParse::TryParseUInt64(s, v) ? v : 0;
}
uint32_t parseU32(std::string_view s) {
    uint32_t v = 0;
    return ZBParse::TryParseUInt32(s, v) ? v : 0;
}
int64_t parseI64(std::string_view s) {
    int64_t v = 0;
    return ZBParse::TryParseInt64(s, v) ? v : 0;
}
ZBBigDouble parseBig(std::string_view s) {
    ZBBigDouble v;
    return ZBBigDouble::TryParse(s, v) ? v : ZBBigDouble::Zero;
}

void checkAchievement(QJDataTable_Achievement::eAchievementType type) {
    if (QJGameData::Instance != nullptr) QJGameData::Instance->CheckAchievementComplete(type);
}

void addKillMawang() {
    if (QJGameData::Instance != nullptr) {
        QJGameData::Instance->AddAchievementDailyProgress(
            QJDataTable_Achievement_daily::eAchievementDailyType::kill_mawang);
    }
}

}  // namespace

// Starts from a blank record. Callbacks are dropped too, so a view has to register again
// afterwards.
void QJGameData_Statistics::Initialize() {
    m_bdTotalGold = ZBBigDouble::Zero;
    m_bdTotalPigTail = ZBBigDouble::Zero;
    m_bdTotalDamage = ZBBigDouble::Zero;
    m_bdTotalDamageDefenders = ZBBigDouble::Zero;
    m_bdTotalDamageRaiders = ZBBigDouble::Zero;
    m_ulTotalPigClick = 0;
    m_uiHighScoreStage = 1;
    m_uiHighScoreSeason = 1;
    m_ulTotalClearStage = 0;
    m_ulTotalKilledMonster = 0;
    m_dictTotalKilledMonsterOf.clear();
    // Seeds a zero entry per monster of the table. Kills never add entries later, and the order of
    // this list becomes the field order of the third save token.
    for (uint32_t uiID : qjrecords::MonsterIDs())
        m_dictTotalKilledMonsterOf.emplace_back(uiID, 0);
    for (auto& cb : m_dictSetStatisticsNameAndDescDelegate)
        cb = nullptr;
    m_CurrentPlaytime = ZBTimeSpan();
    m_TotalPlaytime = ZBTimeSpan();
    StartPlayTime();
    m_uiChanged_s1 = 0;
    m_uiChanged_s3 = 0;
}

void QJGameData_Statistics::StartPlayTime() { m_dt_PlayStartTime = ZBDateTime::UtcNow(); }

// Moves the time since the last call into both totals and restarts the span, so frequent calls
// count no second twice. With a start at second 100, calls at 130 and 150 add 30 and then 20.
void QJGameData_Statistics::AddPlayTime() {
    const ZBDateTime dtNow = ZBDateTime::UtcNow();
    // A device clock set back must not take play time away.
    const ZBTimeSpan d = dtNow > m_dt_PlayStartTime ? dtNow - m_dt_PlayStartTime : ZBTimeSpan();
    m_dt_PlayStartTime = dtNow;
    m_CurrentPlaytime += d;
    m_TotalPlaytime += d;
    sendStatisticsNameAndDesc(StatType::current_playtime);
    sendStatisticsNameAndDesc(StatType::total_playtime);
}

// Adds the running span without storing it. GetSave_s2 writes only the stored total, so time since
// the last AddPlayTime is not in the token.
ZBTimeSpan QJGameData_Statistics::TotalPlaytime_UpToNow() const {
    const ZBDateTime dtNow = ZBDateTime::UtcNow();
    return dtNow > m_dt_PlayStartTime ? m_TotalPlaytime + (dtNow - m_dt_PlayStartTime) : m_TotalPlaytime;
}

// True while at least one of the two play time lines has a callback.
bool QJGameData_Statistics::NeedShowPlayTime() const {
    return m_dictSetStatisticsNameAndDescDelegate[static_cast<size_t>(StatType::current_playtime)] !=
               nullptr ||
           m_dictSetStatisticsNameAndDescDelegate[static_cast<size_t>(StatType::total_playtime)] != nullptr;
}

// The running span is added first, so it still reaches the total before the current play time
// returns to zero.
void QJGameData_Statistics::OnTimeSlip() {
    AddPlayTime();
    m_CurrentPlaytime = ZBTimeSpan();
}

void QJGameData_Statistics::AddGold(const ZBBigDouble& bdGold) {
    m_bdTotalGold = m_bdTotalGold + bdGold;
    sendStatisticsNameAndDesc(StatType::total_gold);
    checkAchievement(QJDataTable_Achievement::eAchievementType::check_gold);
}

void QJGameData_Statistics::AddPigTail(const ZBBigDouble& bdPigTail) {
    m_bdTotalPigTail = m_bdTotalPigTail + bdPigTail;
    sendStatisticsNameAndDesc(StatType::total_pigtail);
}

void QJGameData_Statistics::AddPigClick() {
    m_ulTotalPigClick += 1;
    sendStatisticsNameAndDesc(StatType::total_pigclick);
    checkAchievement(QJDataTable_Achievement::eAchievementType::check_pigclick);
}

// Damage goes into the common sum and the defenders' own sum; AddDamageRaider does the same for
// the other side, so both together make up what these calls add to the total.
void QJGameData_Statistics::AddDamageDefender(const ZBBigDouble& bdDamage) {
    m_bdTotalDamage = m_bdTotalDamage + bdDamage;
    m_bdTotalDamageDefenders = m_bdTotalDamageDefenders + bdDamage;
    sendStatisticsNameAndDesc(StatType::total_damage);
    sendStatisticsNameAndDesc(StatType::total_defenders_damage);
}

void QJGameData_Statistics::AddDamageRaider(const ZBBigDouble& bdDamage) {
    m_bdTotalDamage = m_bdTotalDamage + bdDamage;
    m_bdTotalDamageRaiders = m_bdTotalDamageRaiders + bdDamage;
    sendStatisticsNameAndDesc(StatType::total_damage);
    sendStatisticsNameAndDesc(StatType::total_raiders_damage);
}

// Expects the dungeon stage to have advanced already, because it reads the new stage from the game
// data.
void QJGameData_Statistics::OnStageAdded() {
    markChanged(m_uiChanged_s1);
    const QJGameData* gd = QJGameData::Instance;
    const uint32_t uiStage = gd != nullptr ? gd->DungeonStage() : 0;
    // Only a new record is reported and tracked; a stage played again still counts as cleared
    // below. Without game data the stage is 0, which can't beat a record.
    if (m_uiHighScoreStage < uiStage) {
        m_uiHighScoreStage = uiStage;
        sendStatisticsNameAndDesc(StatType::highscore);
        QJGameDataHooks::Get().GameService_ReportHighStage(m_uiHighScoreStage);
        // The stage just reached is one past the stage cleared, so reaching 51 sends the event for
        // 50.
        switch (uiStage) {
            case 51:
                QJGameDataHooks::Get().Adjust_TrackEvent("clearstage_50");
                break;
            case 301:
                QJGameDataHooks::Get().Adjust_TrackEvent("clearstage_300");
                break;
            case 601:
                QJGameDataHooks::Get().Adjust_TrackEvent("clearstage_600");
                break;
            case 901:
                QJGameDataHooks::Get().Adjust_TrackEvent("clearstage_900");
                break;
            default:
                break;
        }
    }
    m_ulTotalClearStage += 1;
    // The season record only rises, whether or not the stage was a record.
    if (gd != nullptr && m_uiHighScoreSeason < gd->GetCurrentSeasonID_Real()) {
        m_uiHighScoreSeason = gd->GetCurrentSeasonID_Real();
    }
    sendStatisticsNameAndDesc(StatType::total_clear_stage);
    QJGameDataHooks::Get().GameService_ReportTotalStage(m_ulTotalClearStage);
}

// Adds many clears at once with a single line update and report. The stage record and its tracking
// events are left alone.
void QJGameData_Statistics::OnStageAdded_mult(uint64_t ulAddedCount) {
    markChanged(m_uiChanged_s1);
    m_ulTotalClearStage += ulAddedCount;
    const QJGameData* gd = QJGameData::Instance;
    if (gd != nullptr && m_uiHighScoreSeason < gd->GetCurrentSeasonID_Real()) {
        m_uiHighScoreSeason = gd->GetCurrentSeasonID_Real();
    }
    sendStatisticsNameAndDesc(StatType::total_clear_stage);
    QJGameDataHooks::Get().GameService_ReportTotalStage(m_ulTotalClearStage);
}

// Returns a pointer into the list so that callers can add in place, or null for an ID that
// Initialize did not seed.
uint64_t* QJGameData_Statistics::findKills(uint32_t uiMonsterID) {
    for (auto& [id, n] : m_dictTotalKilledMonsterOf) {
        if (id == uiMonsterID) return &n;
    }
    return nullptr;
}

const uint64_t* QJGameData_Statistics::findKills(uint32_t uiMonsterID) const {
    for (const auto& [id, n] : m_dictTotalKilledMonsterOf) {
        if (id == uiMonsterID) return &n;
    }
    return nullptr;
}

// The grand total grows even for an unknown ID; only the monster's own count and line are skipped,
// with an error in the log.
void QJGameData_Statistics::OnMonsterKilled(uint32_t uiMonsterID) {
    markChanged(m_uiChanged_s3);
    m_ulTotalKilledMonster += 1;
    sendStatisticsNameAndDesc(StatType::total_killed_monster);
    if (uint64_t* pKills = findKills(uiMonsterID)) {
        *pKills += 1;
        sendStatisticsNameAndDesc(
            static_cast<StatType>(kFirstMonsterLine + static_cast<int32_t>(uiMonsterID) - 2001));
    } else {
        engine::Log::Error("QJGameData_Statistics.OnMonsterKilled error : Monster ID = " +
                           std::to_string(uiMonsterID));
    }
    checkAchievement(QJDataTable_Achievement::eAchievementType::check_monsterkill);
    if (uiMonsterID == 2015 || uiMonsterID == 2025) addKillMawang();
}

// Bulk form of OnMonsterKilled: the total line and the achievement check wait until after the
// loop, so they run once and see the full sum.
void QJGameData_Statistics::OnMonsterKilled_dict(
    const std::vector<std::pair<uint32_t, uint64_t>>& dictKilledMonster) {
    markChanged(m_uiChanged_s3);
    for (const auto& [uiID, ulCount] : dictKilledMonster) {
        m_ulTotalKilledMonster += ulCount;
        if (uint64_t* pKills = findKills(uiID)) {
            *pKills += ulCount;
            sendStatisticsNameAndDesc(
                static_cast<StatType>(kFirstMonsterLine + static_cast<int32_t>(uiID) - 2001));
        } else {
            engine::Log::Error("QJGameData_Statistics.OnMonsterKilled error : Monster ID = " +
                               std::to_string(uiID));
        }
        if (uiID == 2015 || uiID == 2025) {
            // The daily progress call takes no amount, so it is repeated per kill: a count of 3
            // makes three calls.
            for (uint64_t i = 0; i < ulCount; ++i)
                addKillMawang();
        }
    }
    sendStatisticsNameAndDesc(StatType::total_killed_monster);
    checkAchievement(QJDataTable_Achievement::eAchievementType::check_monsterkill);
}

// Two small IDs stand for groups: 0 gives the grand total and 1 the sum of monsters above 2005.
// With 5 kills of 2005, 3 of 2006 and 2 of 2010, ID 1 gives 5. An unknown ID gives 0.
uint32_t QJGameData_Statistics::GetMonsterKilledCount(uint32_t uiMonsterID) const {
    if (uiMonsterID == 0) return static_cast<uint32_t>(m_ulTotalKilledMonster);
    if (uiMonsterID == 1) {
        uint64_t ulSum = 0;
        for (const auto& [id, n] : m_dictTotalKilledMonsterOf) {
            if (id > 2005) ulSum += n;
        }
        return static_cast<uint32_t>(ulSum);
    }
    const uint64_t* pKills = findKills(uiMonsterID);
    return pKills != nullptr ? static_cast<uint32_t>(*pKills) : 0;
}

// Registers the callback of one line and fills it at once, so a view need not wait for the next
// change. An index out of range is ignored.
void QJGameData_Statistics::SetStatisticsDelegate(int32_t nIdx, SetStatisticsNameAndDescDelegate cb) {
    if (nIdx < 0 || nIdx >= kStatisticsCount) return;
    m_dictSetStatisticsNameAndDescDelegate[static_cast<size_t>(nIdx)] = std::move(cb);
    // An empty callback unregisters the line, which leaves nothing to send.
    if (m_dictSetStatisticsNameAndDescDelegate[static_cast<size_t>(nIdx)] == nullptr) return;
    const auto t = static_cast<StatType>(nIdx);
    sendStatisticsNameAndDesc(t);
    // A newly shown play time line also restarts the show timer kept by the game data.
    if ((t == StatType::current_playtime || t == StatType::total_playtime) &&
        QJGameData::Instance != nullptr) {
        QJGameData::Instance->ResetStatisticsShowTime();
    }
}

// Builds name and value only when the line has a callback, so the adders can call this on each
// change at little cost while no view is open.
void QJGameData_Statistics::sendStatisticsNameAndDesc(eStatisticsType t) {
    const int32_t n = static_cast<int32_t>(t);
    if (n < 0 || n >= kStatisticsCount) return;
    const SetStatisticsNameAndDescDelegate& cb =
        m_dictSetStatisticsNameAndDescDelegate[static_cast<size_t>(n)];
    if (cb == nullptr) return;

    if (n >= kFirstMonsterLine) {
        const uint32_t uiID = 2001 + static_cast<uint32_t>(n - kFirstMonsterLine);
        const auto* row = qjrecords::MonsterRow(uiID);
        const std::string strName =
            ZBStringFormat::Format(qjrecords::Text("STATISTICS_total_killed"),
                                   row != nullptr ? std::string(row->m_TEXT_NAME) : std::string());
        const uint64_t* pKills = findKills(uiID);
        cb(strName, ZBMath::ToCommaNumber(pKills != nullptr ? *pKills : uint64_t{0}));
        return;
    }

    const std::string strName = qjrecords::Text(ZBStringFormat::Format("STATISTICS_{0}", kLineNames[n]));
    std::string strDesc;
    switch (t) {
        case StatType::timeslip: {
            // The count is time slips + 1; before the game data arrives it is 0, shown as 0.
            const uint64_t ulCount =
                QJNetwork_GameData::Instance != nullptr ? QJNetwork_GameData::Instance->piglandcount() : 0;
            strDesc = ZBMath::ToCommaNumber(ulCount > 0 ? ulCount - 1 : uint64_t{0});
            break;
        }
        case StatType::highscore:
            strDesc = ZBMath::ToCommaNumber(uint64_t{m_uiHighScoreStage});
            break;
        case StatType::current_playtime:
        case StatType::total_playtime: {
            // Shows the stored spans, without the time still running, so AddPlayTime has to come
            // first for a current value.
            const ZBTimeSpan ts = t == StatType::current_playtime ? m_CurrentPlaytime : m_TotalPlaytime;
            strDesc = ZBStringFormat::Format(qjrecords::Text("FORMAT_DATETIME"), ts.Days(), ts.Hours(),
                                             ts.Minutes(), ts.Seconds());
            break;
        }
        case StatType::total_gold:
            strDesc = ZBMath::ToAlphabetNumber(m_bdTotalGold);
            break;
        case StatType::total_pigtail:
            strDesc = ZBMath::ToAlphabetNumber(m_bdTotalPigTail);
            break;
        case StatType::total_pigclick:
            strDesc = ZBMath::ToCommaNumber(m_ulTotalPigClick);
            break;
        case StatType::total_damage:
            strDesc = ZBMath::ToAlphabetNumber(m_bdTotalDamage);
            break;
        case StatType::total_defenders_damage:
            strDesc = ZBMath::ToAlphabetNumber(m_bdTotalDamageDefenders);
            break;
        case StatType::total_raiders_damage:
            strDesc = ZBMath::ToAlphabetNumber(m_bdTotalDamageRaiders);
            break;
        case StatType::total_clear_stage:
            strDesc = ZBMath::ToCommaNumber(m_ulTotalClearStage);
            break;
        case StatType::total_killed_monster:
            strDesc = ZBMath::ToCommaNumber(m_ulTotalKilledMonster);
            break;
        default:
            break;
    }
    cb(strName, strDesc);
}

void QJGameData_Statistics::ResetSaveGameFlags() {
    m_uiChanged_s1 = 0;
    m_uiChanged_s3 = 0;
}

// Clears a counter only if it still equals the snapshot, so a change made after the snapshot stays
// pending. With a snapshot of 3 and one more kill the counter is 4 and is kept.
void QJGameData_Statistics::ResetSaveGameFlags(uint32_t uiSnapshot_s1, uint32_t uiSnapshot_s3) {
    if (m_uiChanged_s1 == uiSnapshot_s1) m_uiChanged_s1 = 0;
    if (m_uiChanged_s3 == uiSnapshot_s3) m_uiChanged_s3 = 0;
}

// Fields are the stage record, the stages cleared and the season record, in the order SetLoad_s1
// reads: "120 4500 2".
std::string QJGameData_Statistics::GetSave_s1() const {
    return std::to_string(m_uiHighScoreStage) + " " + std::to_string(m_ulTotalClearStage) + " " +
           std::to_string(m_uiHighScoreSeason);
}

// Writes eight fields in the order SetLoad_s2 expects, with play times as ticks. The pigtail sum
// is a parameter so that a time slip can save a different one.
std::string QJGameData_Statistics::makeSave_s2(const ZBBigDouble& bdPigTail) const {
    return m_bdTotalGold.ToString_G7() + " " + bdPigTail.ToString_G7() + " " + m_bdTotalDamage.ToString_G7() +
           " " + m_bdTotalDamageDefenders.ToString_G7() + " " + m_bdTotalDamageRaiders.ToString_G7() + " " +
           std::to_string(m_TotalPlaytime.Ticks()) + " " + std::to_string(m_CurrentPlaytime.Ticks()) + " " +
           std::to_string(m_ulTotalPigClick);
}

std::string QJGameData_Statistics::GetSave_s2() const { return makeSave_s2(m_bdTotalPigTail); }

// Saves the pigtails as if the added ones were already counted, while the running total stays
// unchanged.
std::string QJGameData_Statistics::GetSave_s2_timeslip(const ZBBigDouble& bdAddPigtail) const {
    return makeSave_s2(m_bdTotalPigTail + bdAddPigtail);
}

// The grand total is field 0 and the monsters follow in list order. SetLoad_s3 finds a monster at
// its ID minus 2000, so the list has to run from 2001 upwards without gaps.
std::string QJGameData_Statistics::GetSave_s3() const {
    std::string str = std::to_string(m_ulTotalKilledMonster);
    for (const auto& [id, n] : m_dictTotalKilledMonsterOf) {
        (void)id;
        str += " " + std::to_string(n);
    }
    return str;
}

bool QJGameData_Statistics::SetLoad_s1(const std::string& strData) {
    if (strData.empty()) {
        // With no token yet, the counter is raised so the current values count as unsaved; the
        // values themselves stay as they are.
        markChanged(m_uiChanged_s1);
        return false;
    }
    const std::vector<std::string_view> aDatas = ZBString::SplitView(strData, ' ');
    if (aDatas.size() < 2) {
        engine::Log::Error("SetLoad_s1 error : aDatas.Length < 2");
        return false;
    }
    m_uiHighScoreStage = parseU32(aDatas[0]);
    m_ulTotalClearStage = parseU64(aDatas[1]);
    if (aDatas.size() >= 3) {
        m_uiHighScoreSeason = parseU32(aDatas[2]);
    } else {
        // A token of two fields has no season, so it starts at 1 and is marked changed to have the
        // three-field form saved.
        m_uiHighScoreSeason = 1;
        markChanged(m_uiChanged_s1);
    }
    QJGameDataHooks::Get().GameService_ReportHighStage(m_uiHighScoreStage);
    QJGameDataHooks::Get().GameService_ReportTotalStage(m_ulTotalClearStage);
    return true;
}

// Accepts seven or eight fields and checks the number before storing anything, so a rejected token
// leaves the totals untouched.
bool QJGameData_Statistics::SetLoad_s2(const std::string& strData) {
    if (strData.empty()) return false;
    const std::vector<std::string_view> aDatas = ZBString::SplitView(strData, ' ');
    if (aDatas.size() != 7 && aDatas.size() != 8) {
        // The text names 7 although 8 fields (with the pig clicks) are read too.
        engine::Log::Error("SetLoad_s2 error : aDatas.Length != 7");
        return false;
    }
    m_bdTotalGold = parseBig(aDatas[0]);
    m_bdTotalPigTail = parseBig(aDatas[1]);
    m_bdTotalDamage = parseBig(aDatas[2]);
    m_bdTotalDamageDefenders = parseBig(aDatas[3]);
    m_bdTotalDamageRaiders = parseBig(aDatas[4]);
    m_TotalPlaytime = ZBTimeSpan(parseI64(aDatas[5]));
    // Hands over the loaded total before new play time is added to it.
    if (QJNetwork_GameData::Instance != nullptr)
        QJNetwork_GameData::Instance->SetPrevPlayTime(m_TotalPlaytime);
    m_CurrentPlaytime = ZBTimeSpan(parseI64(aDatas[6]));
    // A token of seven fields leaves the pig clicks at their present value.
    if (aDatas.size() == 8) m_ulTotalPigClick = parseU64(aDatas[7]);
    return true;
}

bool QJGameData_Statistics::SetLoad_s3(const std::string& strData) {
    if (strData.empty()) {
        markChanged(m_uiChanged_s3);
        return false;
    }
    const std::vector<std::string_view> aDatas = ZBString::SplitView(strData, ' ');
    // Sixteen fields are the grand total plus monsters 2001 to 2015, the least a token must hold.
    if (aDatas.size() < 16) {
        engine::Log::Error("SetLoad_s3 error : aDatas.Length < 16");
        return false;
    }
    m_ulTotalKilledMonster = parseU64(aDatas[0]);
    for (auto& [id, n] : m_dictTotalKilledMonsterOf) {
        // Keeps the unsigned subtraction below from wrapping round for a small ID.
        if (id < 2000) continue;
        const uint32_t uiField = id - 2000;
        // Monsters beyond the end of a shorter token keep their count: with 16 fields, 2015 reads
        // field 15, while 2016 would need field 16 and is passed over.
        if (uiField < aDatas.size()) n = parseU64(aDatas[uiField]);
    }
    return true;
}

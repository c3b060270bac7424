// The delta save dictionary with its change marks and token readers, the local save file and the
// application of a loaded dictionary.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <limits>

#include "engine/Log.h"
#include "engine/PersistentData.h"
#include "framework/ZBParse.h"
#include "framework/ZBString.h"
#include "gamedata/QJGameData.h"
#include "gamedata/QJGameDataHooks.h"
#include "gamedata/QJGameDataTables.h"
#include "gamedata/QJGameData_Calc.h"
#include "network/QJNetwork_Crypto.h"
#include "network/QJNetwork_GameData.h"
#include "tables/QJGameOnOff.h"

namespace {

QJGameDataHooks& hooks() { return QJGameDataHooks::Get(); }

// Float seconds as whole seconds toward zero, saturated to the 32-bit range (NaN gives 0).
std::string wholeSeconds(float f) {
    // A value that does not equal itself is NaN, and it has to be caught before any cast, because
    // casting NaN or an out-of-range float to an integer is undefined behaviour in C++. The range
    // tests below run in double for the same reason: 2147483647 has no exact float form.
    if (!(f == f)) return "0";
    const double t = std::trunc(static_cast<double>(f));
    if (t >= 2147483647.0) return "2147483647";
    if (t <= -2147483648.0) return "-2147483648";
    return std::to_string(static_cast<int32_t>(t));
}

// The skill timers of "ra" and "df" are read back as unsigned numbers: a cooldown left below zero
// (a skill whose duration outlasts its cooldown) is ready, written 0, so the entries after it load.
std::string wholeSecondsUnsigned(float f) {
    // Written as a negated test so that NaN, which fails each comparison, lands here together with
    // zero and negative values. Testing for f at or below zero would let NaN through to the cast.
    // A timer of 12.9 becomes 12, and one of 0.4 becomes 0.
    if (!(f > 0.0f)) return "0";
    const double t = std::trunc(static_cast<double>(f));
    if (t >= 4294967295.0) return "4294967295";
    return std::to_string(static_cast<uint32_t>(t));
}

const char* boolDigit(bool b) { return b ? "1" : "0"; }

// Space separated with no trailing space, so 3, 7 and 12 become "3 7 12", and an empty list gives
// an empty string.
std::string joinIDs(const std::vector<uint32_t>& ids) {
    std::string s;
    for (size_t i = 0; i < ids.size(); ++i) {
        if (i > 0) s += ' ';
        s += std::to_string(ids[i]);
    }
    return s;
}

// The 33 saved grace nodes, in token order.
constexpr uint32_t kSavedGraceIDs[33] = {10201, 10202, 10203, 10204, 10301, 10302, 10303, 10304, 10401,
                                         10402, 10403, 10404, 10501, 10502, 10503, 10504, 10505, 10506,
                                         10601, 10602, 10603, 10604, 10605, 10606, 10701, 10702, 10703,
                                         10704, 10705, 10706, 10801, 10802, 10901};

// Empty when the network data object does not exist yet. The daily achievement token is both
// stamped and checked with this text, so both sides must go through here.
std::string today() {
    return QJNetwork_GameData::Instance != nullptr ? QJNetwork_GameData::Instance->GetToday() : std::string();
}

// A reader's token: the text value of the key, or empty when it is absent or not a text.
std::string tokenOf(const QJGameData::SaveDict& dict, const char* key) {
    // The text is returned by value. The readers cut it into views that point into this copy,
    // which lives until the reader call it was passed to has ended.
    auto it = dict.find(key);
    if (it == dict.end() || !it->is_string()) return {};
    return it->get<std::string>();
}

// An integer member of a loaded dictionary; false (and 0) when absent; a value that is not an
// integer logs once and counts as 0.
bool integerOf(const QJGameData::SaveDict& dict, const char* key, int64_t& value) {
    // Set before any return, so the caller has a defined number on each path. A key with a wrong
    // type still returns true with 0; only a missing key returns false.
    value = 0;
    auto it = dict.find(key);
    if (it == dict.end()) return false;
    // The unsigned test has to come first, because the JSON library also reports unsigned numbers
    // as integers. A count above the signed 64-bit maximum is held at that maximum instead of
    // wrapping to a negative number.
    if (it->is_number_unsigned()) {
        const uint64_t u = it->get<uint64_t>();
        value = u > uint64_t(std::numeric_limits<int64_t>::max()) ? std::numeric_limits<int64_t>::max()
                                                                  : static_cast<int64_t>(u);
    } else if (it->is_number_integer()) {
        value = it->get<int64_t>();
    } else {
        engine::Log::Error(std::string("loadGameDataNew error : ") + key + " is not an integer");
    }
    return true;
}

}  // namespace

// ---- Building the dictionary -------------------------------------------------------------------

void QJGameData::addStatisticsTokens(SaveDict& dict, const std::string& strS2) {
    // s1 and s3 go in only when the statistics object reports a change, while s2 is written on
    // each save. The caller builds s2, so it decides at which moment the statistics are read.
    if (m_statistics->IsChanged_s1()) dict["s1"] = m_statistics->GetSave_s1();
    dict["s2"] = strS2;
    if (m_statistics->IsChanged_s3()) dict["s3"] = m_statistics->GetSave_s3();
}

// Adds a key only where its mark is set, so a missing key means "not changed" and not "empty".
// Nothing is cleared here: the marks stay until ResetSaveGameFlags runs, so a failed upload can be
// built again with the same tokens.
void QJGameData::addMarkedTokens(SaveDict& dict) {
    if (IsChanged_Story()) dict["story"] = GetSave_Story();
    if (IsChanged_Seal()) dict["seal"] = GetSave_Seal();
    if (IsChanged_Achievement()) dict["a"] = GetSave_Achievement();
    if (IsChanged_AchievementOs()) dict["ao"] = GetSave_AchievementOs();
    if (IsChanged_AchievementDaily()) dict["ad"] = GetSave_AchievementDaily();
    if (IsChanged_Event()) dict["ev"] = GetSave_EventFlag();
    if (IsChanged_Config()) dict["cfg"] = GetSave_Config();
}

// Builds one of two forms. With bSavePastTime the dictionary is for the local file and the mark
// snapshot is left alone; without it the dictionary is for the upload, and the snapshot records
// what it carries. The keys sc, s2, gd and rt are in both forms, the others depend on marks or on
// unsaved boss kills.
QJGameData::SaveDict QJGameData::getSaveDict(bool bSavePastTime) {
    // Has to run first: the s2 token and the total playtime used for checkpasttime are both read
    // further down, and would otherwise lack the time since the last update.
    m_statistics->AddPlayTime();
    // The upload form carries the marks that its acknowledgement may clear.
    if (!bSavePastTime) snapshotSaveMarks(true);
    SaveDict dict = SaveDict::object();
    QJNetwork_GameData* net = QJNetwork_GameData::Instance;
    // One above the count the server last confirmed, so after a loaded save with count 41 the next
    // one carries 42. Without the network object the count starts from 0 and the save carries 1.
    dict["sc"] = (net != nullptr ? net->GetServerSaveCount() : 0) + 1;
    addStatisticsTokens(dict, m_statistics->GetSave_s2());
    dict["gd"] = GetSave_GD();
    if (IsChanged_ra()) dict["ra"] = GetSave_Raider();
    if (IsChanged_df()) dict["df"] = GetSave_Defender();
    if (IsChanged_md()) dict["md"] = GetSave_Monster();
    if (IsChanged_gp()) dict["gp"] = GetSave_GOP();
    dict["rt"] = GetSave_Realty();
    addMarkedTokens(dict);
    // Boss kills have no mark of their own: a list that is not empty is the sign that there is
    // something to send. loadGameDataNew does not read this key back.
    if (!m_listUnsavedBossKillRecord.empty()) dict["bk"] = GetSave_BossKilled();
    if (bSavePastTime)
        dict["pasttime"] = net != nullptr ? net->GetPastSecondsFromLastSave() : 0;
    else
        dict["checkpasttime"] =
            net != nullptr ? net->GetPastPlaySecondsFromLastSave(m_statistics->TotalPlaytime()) : 0;
    return dict;
}

std::string QJGameData::GetSaveString(bool bSavePastTime) {
    // An indent of -1 gives compact JSON on one line. The replace handler swaps invalid UTF-8 for
    // the replacement character; the library's default would throw and the whole save would be
    // lost over one bad string.
    return getSaveDict(bSavePastTime).dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
}

// Freezes the change counts as they are at this moment, so that a later acknowledgement can tell
// the changes it covers from newer ones. A second call overwrites the first snapshot; a caller
// with several uploads under way keeps its own copy through SaveMarkSnapshot.
void QJGameData::snapshotSaveMarks(bool bWithBossKills) {
    std::copy(std::begin(m_aChanged), std::end(m_aChanged), std::begin(m_aChangedSnapshot));
    // Zero when the save carries no boss kills, so that the acknowledgement then removes none of
    // the records.
    m_nBossKillSnapshot = bWithBossKills ? m_listUnsavedBossKillRecord.size() : 0;
    m_uiSnapshot_s1 = m_statistics ? m_statistics->ChangeCount_s1() : 0;
    m_uiSnapshot_s3 = m_statistics ? m_statistics->ChangeCount_s3() : 0;
    m_bHaveMarkSnapshot = true;
}

QJGameData::cSaveMarks QJGameData::SaveMarkSnapshot() const {
    // The copy below runs over the source array's length, so the build must stop if the two arrays
    // ever differ in size.
    static_assert(sizeof(cSaveMarks::aChanged) == sizeof(m_aChangedSnapshot));
    cSaveMarks marks;
    std::copy(std::begin(m_aChangedSnapshot), std::end(m_aChangedSnapshot), std::begin(marks.aChanged));
    marks.nBossKills = m_nBossKillSnapshot;
    marks.uiS1 = m_uiSnapshot_s1;
    marks.uiS3 = m_uiSnapshot_s3;
    marks.bHave = m_bHaveMarkSnapshot;
    return marks;
}

// Used when the acknowledgement belongs to a particular upload: the marks kept with that upload
// are put back as the current snapshot, and the other overload then compares against them. Marks
// that were never filled (bHave false) change nothing, where the other overload without a snapshot
// would clear everything.
void QJGameData::ResetSaveGameFlags(const cSaveMarks& marks, bool bClearBK) {
    if (!marks.bHave) return;
    std::copy(std::begin(marks.aChanged), std::end(marks.aChanged), std::begin(m_aChangedSnapshot));
    m_nBossKillSnapshot = marks.nBossKills;
    m_uiSnapshot_s1 = marks.uiS1;
    m_uiSnapshot_s3 = marks.uiS3;
    m_bHaveMarkSnapshot = true;
    ResetSaveGameFlags(bClearBK);
}

// Drops each mark without comparing counts. InitializeGameData_Load uses it before reading a save,
// and ResetSaveGameFlags falls back to it when no snapshot was taken. The snapshot becomes invalid
// too, so an old one cannot be applied to marks set afterwards.
void QJGameData::clearAllSaveMarks(bool bClearBK) {
    std::fill(std::begin(m_aChanged), std::end(m_aChanged), 0);
    if (m_statistics) m_statistics->ResetSaveGameFlags();
    if (bClearBK) m_listUnsavedBossKillRecord.clear();
    m_bHaveMarkSnapshot = false;
    m_nBossKillSnapshot = 0;
}

// Runs once an upload is acknowledged. For example, a mark that stood at 3 when the upload was
// built and still stands at 3 goes to 0; if it has since moved to 4, it stays, and its token goes
// out again with the next save.
void QJGameData::ResetSaveGameFlags(bool bClearBK) {
    if (!m_bHaveMarkSnapshot) {
        clearAllSaveMarks(bClearBK);
        return;
    }
    // Only what the acknowledged upload carried: a mark set again while it was on its way (its
    // count moved on) and boss kills recorded after it was built stay for the next save.
    for (int i = 0; i < kMarkCount; ++i)
        if (m_aChanged[i] == m_aChangedSnapshot[i]) m_aChanged[i] = 0;
    // The statistics object keeps its own change counts for s1 and s3, so it gets the two counts
    // from the snapshot to compare with.
    if (m_statistics) m_statistics->ResetSaveGameFlags(m_uiSnapshot_s1, m_uiSnapshot_s3);
    if (bClearBK) {
        // The minimum guards against a list that has shrunk since the snapshot; erasing past its
        // end would be undefined behaviour. Records are taken from the front, so this relies on
        // new kills being appended at the back: with 2 in the snapshot and 5 in the list, the last
        // 3 remain.
        const size_t n = std::min(m_nBossKillSnapshot, m_listUnsavedBossKillRecord.size());
        m_listUnsavedBossKillRecord.erase(
            m_listUnsavedBossKillRecord.begin(),
            m_listUnsavedBossKillRecord.begin() + static_cast<std::ptrdiff_t>(n));
    }
    // A snapshot serves one acknowledgement. Left valid, it could be matched against counts that
    // start again from 0 and clear a mark that was never sent.
    m_bHaveMarkSnapshot = false;
    m_nBossKillSnapshot = 0;
}

// ---- Writers -----------------------------------------------------------------------------------

std::string QJGameData::GetSave_GD() const {
    // Ten fields separated by spaces, in the order SetLoad_GD reads them by index: gold, orbs,
    // pigtails, stage, distance, distance target, boss time, two buff times and the boss retry
    // count. A new field can only go at the end, as older tokens are read by the same positions.
    std::string s;
    s.reserve(128);
    s += m_hwlGold.ToString_G7();
    s += ' ';
    s += m_hwlMonsterOrb.ToString_G7();
    s += ' ';
    s += m_hwlPigTail.ToString_G7();
    s += ' ';
    s += std::to_string(m_hwlDungeonStage);
    s += ' ';
    s += std::to_string(m_hwlDungeonDist);
    s += ' ';
    s += std::to_string(m_hwlDungeonDistTarget);
    s += ' ';
    // The three times lose their fraction here, so a boss time of 29.7 comes back as 29 after
    // loading.
    s += wholeSeconds(m_hwlDungeonBossTime);
    s += ' ';
    s += wholeSeconds(m_hwlBuffTime_MoveSpeed);
    s += ' ';
    s += wholeSeconds(m_hwlBuffTime_Attack);
    s += ' ';
    s += std::to_string(m_hwlDungeonBossRetryCount);
    return s;
}

namespace {

template <class List>
std::string fighterTokens(const List& list) {
    std::string s;
    for (size_t i = 0; i < list.size(); ++i) {
        const auto& c = *list[i];
        if (i > 0) s += ' ';
        s += std::to_string(c.GetLevel());
        s += '_';
        s += std::to_string(c.GetCurrentCostumeSlotID());
        s += '_';
        s += wholeSecondsUnsigned(c.CurrentSkillCoolTime());
        s += '_';
        s += wholeSecondsUnsigned(c.CurrentSkillDuration());
    }
    return s;
}

}  // namespace

std::string QJGameData::GetSave_Raider() const { return fighterTokens(m_listRaider); }

std::string QJGameData::GetSave_Defender() const { return fighterTokens(m_listDefender); }

std::string QJGameData::GetSave_Monster() const {
    // An empty list needs a word of its own. SetLoad_Monster takes an empty string as a missing
    // token and marks the monsters as changed, whereas "none" loads as a valid dungeon without
    // monsters.
    if (m_listMonster_Dungeon.empty()) return "none";
    std::string s;
    for (size_t i = 0; i < m_listMonster_Dungeon.size(); ++i) {
        const QJGameData_CharacterMonster& m = *m_listMonster_Dungeon[i];
        if (i > 0) s += ' ';
        // Monster IDs are saved relative to 2000, so 2015 is written as 15, and SetLoad_Monster
        // adds the 2000 again. An ID below 2000 would wrap around in unsigned arithmetic, so the
        // list may only hold IDs from 2000 up.
        s += std::to_string(m.GetID() - 2000u);
        s += '_';
        s += m.GetHP_Current().ToString_G7();
    }
    return s;
}

std::string QJGameData::GetSave_GOP() const {
    std::string s;
    for (size_t i = 0; i < std::size(kSavedGraceIDs); ++i) {
        if (i > 0) s += ' ';
        const QJGameData_GraceOfPig* node = FindGameData_GraceOfPigByUIID(kSavedGraceIDs[i]);
        // A node that is not found still takes its place with "0". Leaving it out would shift the
        // later levels onto the wrong nodes, since the reader goes by position alone.
        s += node != nullptr ? node->GetLevel_Save() : std::string("0");
    }
    return s;
}

std::string QJGameData::GetSave_Realty() const {
    // A season is its ID followed by level and time for each stage, as in "2_5-0_3-40", where
    // stage 1 has level 5 and stage 2 has level 3 with 40 seconds. The seasons are separated by
    // spaces.
    std::string s;
    for (size_t i = 0; i < m_listRealty_Season.size(); ++i) {
        const QJGameData_Realty_Season& season = *m_listRealty_Season[i];
        if (i > 0) s += ' ';
        s += std::to_string(season.GetSeasonID());
        for (uint32_t k = 1; k <= QJGameData_Realty_Season::kStageCount; ++k) {
            // Stages are numbered from 1. The result is used without a null test, so a season has
            // to hold a stage for each number up to kStageCount.
            const QJGameData_Realty_Stage* stage = season.GetStage(k);
            s += '_';
            s += std::to_string(stage->GetBuildingLevel());
            s += '-';
            s += wholeSeconds(stage->GetBuildingTime());
        }
    }
    return s;
}

std::string QJGameData::GetSave_Story() const {
    // The entry with ID 0 is not a book but the flag for the current stage's story piece. It
    // always leads, so this token is never empty.
    std::string s = m_bCurrentStageStoryPieceIsTaken ? "0_1" : "0_0";
    for (const auto& book : m_listStoryBook) {
        const std::string t = book->GetSaveString();
        // A book with nothing to save is left out. On loading it keeps the state that
        // clearStoryBook gave it before the readers ran.
        if (t.empty()) continue;
        s += ' ';
        s += t;
    }
    return s;
}

std::string QJGameData::GetSave_Seal() const {
    std::string s;
    for (const auto& seal : m_listSealBook) {
        const QJGameData_SealBook::eState st = seal->GetState();
        // One character per seal, with the position as the identity. The writing ends at the first
        // seal without a state, so the token relies on seals being gained in list order: states
        // Have, Rewarded, None give "12".
        if (st == QJGameData_SealBook::eState::None) break;
        s += st == QJGameData_SealBook::eState::Have ? '1' : '2';
    }
    return s;
}

std::string QJGameData::GetSave_Achievement() const {
    std::string s;
    // One character per achievement and no ID, so the order of the list is part of the save
    // format. Reordering it would give players the progress of other achievements.
    for (const auto& a : m_listAchievement)
        s += a->GetSaveStringChar();
    return s;
}

std::string QJGameData::GetSave_AchievementOs() const {
    std::string s;
    for (const auto& a : m_listAchievementOs)
        s += a->GetSaveStringChar();
    return s;
}

std::string QJGameData::GetSave_AchievementDaily() const {
    // The day comes first so that SetLoad_AchievementDaily can tell whether the progress still
    // counts.
    std::string s = today();
    s += ' ';
    for (const auto& a : m_listAchievementDaily)
        s += a->GetSaveStringChar();
    return s;
}

std::string QJGameData::GetSave_EventFlag() const { return joinIDs(m_listEventFlag); }

std::string QJGameData::GetSave_Config() const {
    // Five fields in the order SetLoad_Config reads them: auto level-up for defenders, raiders and
    // realty, then the sort type and the show-bought setting, for example "1 0 1 2 0". The first
    // operand must be a std::string, as two plain character pointers cannot be added.
    return std::string(boolDigit(m_bAutoLevelup_defender)) + ' ' + boolDigit(m_bAutoLevelup_raider) + ' ' +
           boolDigit(m_bAutoLevelup_realty) + ' ' + std::to_string(m_nDollSortType) + ' ' +
           std::to_string(m_nBOP_ShowBought);
}

std::string QJGameData::GetSave_BossKilled() const { return joinIDs(m_listUnsavedBossKillRecord); }

// ---- Readers -----------------------------------------------------------------------------------

bool QJGameData::SetLoad_GD(const std::string& strData) {
    if (strData.empty()) return false;
    const auto a = ZBString::SplitView(strData, ' ');
    if (a.size() < 9) {
        engine::Log::Error("SetLoad_GD error : aDatas.Length < 9");
        return false;
    }
    ZBBigDouble bd;
    // The comma operator logs the message and then makes false the returned value; the same form
    // is used for the other fields.
    if (!ZBBigDouble::TryParse(a[0], bd)) return engine::Log::Error("SetLoad_GD error : Gold"), false;
    setGold(bd);
    if (!ZBBigDouble::TryParse(a[1], bd)) return engine::Log::Error("SetLoad_GD error : Orb"), false;
    setMonsterOrbs(bd);
    if (!ZBBigDouble::TryParse(a[2], bd)) return engine::Log::Error("SetLoad_GD error : PigTail"), false;
    setPigTail(bd);
    uint32_t ui = 0;
    if (!ZBParse::TryParseUInt32(a[3], ui))
        return engine::Log::Error("SetLoad_GD error : DungeonStage"), false;
    if (ui == 0) return engine::Log::Error("SetLoad_GD error : DungeonStage = 0"), false;
    // Every season reached gets its ten plots; a stage no run can reach would ask for millions
    // of them, so such a token is refused like a field that does not parse.
    if (ui > kMaxLoadStage) return engine::Log::Error("SetLoad_GD error : DungeonStage"), false;
    m_hwlDungeonStage = ui;
    if (!ZBParse::TryParseUInt32(a[4], ui))
        return engine::Log::Error("SetLoad_GD error : DungeonDist"), false;
    m_hwlDungeonDist = ui;
    if (!ZBParse::TryParseUInt32(a[5], ui))
        return engine::Log::Error("SetLoad_GD error : DungeonDistTarget"), false;
    m_hwlDungeonDistTarget = ui;
    float f = 0;
    if (!ZBParse::TryParseFloat(a[6], f))
        return engine::Log::Error("SetLoad_GD error : DungeonBossTime"), false;
    m_hwlDungeonBossTime = f;
    if (!ZBParse::TryParseFloat(a[7], f))
        return engine::Log::Error("SetLoad_GD error : BuffTime_MoveSpeed"), false;
    m_hwlBuffTime_MoveSpeed = f;
    if (!ZBParse::TryParseFloat(a[8], f))
        return engine::Log::Error("SetLoad_GD error : BuffTime_Attack"), false;
    m_hwlBuffTime_Attack = f;
    // Nine fields: no attempt value saved. A tenth that does not parse is not applied.
    ui = 0;
    if (a.size() >= 10 && !ZBParse::TryParseUInt32(a[9], ui))
        return engine::Log::Error("SetLoad_GD error : DungeonBossRetryCount"), false;
    m_hwlDungeonBossRetryCount = ui;
    return true;
}

namespace {

// One "ra" or "df" token; strKind names the reader in its error texts.
template <class Find>
bool loadFighters(const std::string& strData, size_t nMinEntries, uint32_t uiBaseID,
                  const std::string& strKind, const char* strRecord, Find find) {
    const auto a = ZBString::SplitView(strData, ' ');
    const std::string strHead = "SetLoad_" + strKind + " error : ";
    // Only the lower bound is checked here. A token with more entries goes on until an ID has no
    // fighter, which ends the reading with an error.
    if (a.size() < nMinEntries) {
        engine::Log::Error(strHead + "aDatas.Length < " + std::to_string(nMinEntries));
        return false;
    }
    for (size_t n = 1; n <= a.size(); ++n) {
        const auto v = ZBString::SplitView(a[n - 1], '_');
        if (v.size() < 2) {
            engine::Log::Error(strHead + "aValues.Length < 2  (" + std::to_string(v.size()) + ")");
            return false;
        }
        const uint32_t uiID = uiBaseID + static_cast<uint32_t>(n);
        QJGameData_Character* c = find(uiID);
        if (c == nullptr) {
            engine::Log::Error(strHead + strRecord + " not found.. ID = " + std::to_string(uiID));
            return false;
        }
        uint64_t ulLevel = 0;
        if (!ZBParse::TryParseUInt64(v[0], ulLevel)) return engine::Log::Error(strHead + "level"), false;
        // Resets the fighter to its saved level before the costume and timers are set, so those
        // setters have to come after it. The list of bought costumes is emptied next and filled
        // again in loadGameDataNew.
        c->InitializeCharacter(uiID, ulLevel);
        c->ClearBoughtCostumeList();
        uint32_t ui = 0;
        if (!ZBParse::TryParseUInt32(v[1], ui)) return engine::Log::Error(strHead + "costume slot"), false;
        // The slot is taken as it was saved. Whether it is valid is checked by
        // CheckCostumeValidate in loadGameDataNew, once the bought costumes are known.
        c->SetCurrentCostumeSlotID(ui);
        // Entries with two or three fields are accepted: they load level and costume, and the
        // timers stay as InitializeCharacter left them.
        if (v.size() < 4) continue;
        if (!ZBParse::TryParseUInt32(v[2], ui)) return engine::Log::Error(strHead + "SkillCoolTime"), false;
        c->SetCurrentSkillCoolTime(static_cast<float>(ui));
        if (!ZBParse::TryParseUInt32(v[3], ui)) return engine::Log::Error(strHead + "SkillDuration"), false;
        c->SetCurrentSkillDuration(static_cast<float>(ui));
    }
    return true;
}

}  // namespace

bool QJGameData::SetLoad_Raider(const std::string& strData) {
    // A missing token is marked as changed, so the next save writes the raiders in full. This
    // works only because InitializeGameData_Load clears the marks before the readers run, not
    // after.
    if (strData.empty()) {
        SetChanged_ra();
        return false;
    }
    // At least nine entries, and a base of 0, so raider IDs begin at 1.
    return loadFighters(strData, 9, 0, "Raider", "QJGameData_CharacterRaider",
                        [this](uint32_t id) -> QJGameData_Character* { return GetRaiderGameData(id); });
}

bool QJGameData::SetLoad_Defender(const std::string& strData) {
    if (strData.empty()) {
        SetChanged_df();
        return false;
    }
    // At least four entries, and a base of 1000, so defender IDs begin at 1001.
    return loadFighters(strData, 4, 1000, "Defender", "QJGameData_CharacterDefender",
                        [this](uint32_t id) -> QJGameData_Character* { return GetDefenderGameData(id); });
}

// Only appends to the dungeon list, so the caller must empty it first, as loadGameDataNew does. It
// must also run after SetLoad_GD, because level and boss state are worked out from the stage and
// distance target and are not saved with the monster.
bool QJGameData::SetLoad_Monster(const std::string& strData) {
    if (strData.empty()) {
        SetChanged_md();
        return false;
    }
    if (strData == "none") return true;
    // Stage 3 with a distance target of 50 gives 30 + 5 - 10 = 25. The first stage with a target
    // below 10 gives 10 + 0 - 10 = 0, which the next line raises to 1.
    uint32_t uiLevel = m_hwlDungeonStage * 10u + m_hwlDungeonDistTarget / 10u - 10u;
    if (uiLevel == 0) uiLevel = 1;
    for (std::string_view entry : ZBString::SplitView(strData, ' ')) {
        const auto v = ZBString::SplitView(entry, '_');
        if (v.size() < 2) {
            engine::Log::Error("SetLoad_Monster error : aValues.Length < 2  (" + std::to_string(v.size()) +
                               ")");
            return false;
        }
        uint32_t uiID = 0;
        if (!ZBParse::TryParseUInt32(v[0], uiID))
            return engine::Log::Error("SetLoad_Monster error : ID"), false;
        ZBBigDouble bdHP;
        if (!ZBBigDouble::TryParse(v[1], bdHP))
            return engine::Log::Error("SetLoad_Monster error : HP"), false;
        auto m = std::make_unique<QJGameData_CharacterMonster>();
        m->InitializeCharacter(uiID + 2000u, uiLevel);
        // A distance target of 100 or more means a boss fight, so each monster in the token
        // becomes a boss and takes its costume from the boss lookup.
        if (m_hwlDungeonDistTarget < 100) {
            m->SetCurrentCostumeSlotID(getMonsterCostumeSlotID(uiID + 2000u));
        } else {
            m->SetBoss();
            m->SetCurrentCostumeSlotID(getBossMonsterCostumeSlotID(uiID + 2000u));
        }
        // The saved hit points go in last, after the monster has been initialised for its level
        // and, where it applies, made a boss.
        m->ForceSetHP_Current(bdHP);
        m_listMonster_Dungeon.push_back(std::move(m));
    }
    return true;
}

bool QJGameData::load_GOP_sub(const std::string& strLevel, uint32_t uiID) {
    QJGameData_GraceOfPig* node = FindGameData_GraceOfPigByUIID(uiID);
    if (node == nullptr) {
        engine::Log::Error("SetLoad_GOP error : graceOfPig not found. ID = " + std::to_string(uiID));
        return false;
    }
    const std::string strID(node->GetTableData()->m_GRACEOFPIG_ID);
    // "M" stands for the maximum level and goes to its own initialiser, so the number behind it
    // comes from the running game and not from the save.
    if (strLevel == "M") {
        node->InitializeGraceOfPig_MaxLevel(strID);
        return true;
    }
    uint32_t ui = 0;
    if (!ZBParse::TryParseUInt32(strLevel, ui)) {
        engine::Log::Error("SetLoad_GOP error : level. ID = " + std::to_string(uiID));
        return false;
    }
    node->InitializeGraceOfPig(strID, ui);
    return true;
}

bool QJGameData::SetLoad_GOP(const std::string& strData) {
    if (strData.empty()) {
        SetChanged_gp();
        return false;
    }
    const std::vector<std::string> a = ZBString::Split(strData, ' ');
    if (a.size() < 12) {
        engine::Log::Error("SetLoad_GOP error : aDatas.Length < 12");
        return false;
    }
    // Groups of fields are taken only when the token holds the whole group.
    size_t nUse = 12;
    if (a.size() >= 18) nUse = 18;
    if (a.size() >= 24) nUse = 24;
    if (a.size() >= 30) nUse = 30;
    if (a.size() >= 31) nUse = 31;
    if (a.size() >= 32) nUse = 32;
    if (a.size() >= 33) nUse = 33;
    for (size_t i = 0; i < nUse; ++i)
        if (!load_GOP_sub(a[i], kSavedGraceIDs[i])) return false;
    return true;
}

bool QJGameData::SetLoad_Realty(const std::string& strData) {
    // Comes before the test for an empty token, so the realty data is checked even when the save
    // has nothing for it.
    checkRealtyGameData();
    if (strData.empty()) return false;
    const uint32_t uiCurrent = GetCurrentSeasonID();
    for (std::string_view entry : ZBString::SplitView(strData, ' ')) {
        const auto v = ZBString::SplitView(entry, '_');
        // One season ID and ten stages. The loop below indexes v up to kStageCount, so this number
        // has to change together with that constant.
        if (v.size() != 11) {
            engine::Log::Error("SetLoad_Realty error : aValues.Length != 11");
            return false;
        }
        uint32_t uiSeason = 0;
        if (!ZBParse::TryParseUInt32(v[0], uiSeason)) {
            engine::Log::Error("SetLoad_Realty error : Season ID");
            return false;
        }
        // A season beyond the current one is skipped and logged, and the rest of the token is
        // still read. Malformed entries, in contrast, end the reading.
        if (uiSeason > uiCurrent) {
            engine::Log::Error(
                "SetLoad_Realty error. ignore SeasonId : uiSeasonID(=" + std::to_string(uiSeason) +
                ") > GetCurrentSeasonMapID(=" + std::to_string(uiCurrent) + ")");
            continue;
        }
        const std::string strSeason = std::to_string(uiSeason);
        for (uint32_t k = 1; k <= QJGameData_Realty_Season::kStageCount; ++k) {
            const auto p = ZBString::SplitView(v[k], '-');
            if (p.size() != 2) {
                engine::Log::Error("SetLoad_Realty error : aValues2.Length != 2...     SeasonID = " +
                                   strSeason);
                return false;
            }
            uint32_t uiLevel = 0;
            if (!ZBParse::TryParseUInt32(p[0], uiLevel)) {
                engine::Log::Error("SetLoad_Realty error : Building Level...     SeasonID = " + strSeason +
                                   " stageID = " + std::to_string(k));
                return false;
            }
            float fTime = 0;
            if (!ZBParse::TryParseFloat(p[1], fTime)) {
                engine::Log::Error("SetLoad_Realty error : Building Time...     SeasonID = " + strSeason +
                                   " stageID = " + std::to_string(k));
                return false;
            }
            QJGameData_Realty_Stage* stage = GetGameData_RealtyStage(uiSeason, k);
            if (stage != nullptr) stage->SetBuildingData(uiLevel, fTime);
        }
    }
    return true;
}

bool QJGameData::SetLoad_Story(const std::string& strData) {
    if (strData.empty()) {
        m_bCurrentStageStoryPieceIsTaken = false;
        return false;
    }
    for (std::string_view entry : ZBString::SplitView(strData, ' ')) {
        const auto v = ZBString::SplitView(entry, '_');
        uint32_t uiID = 0;
        // Entries that do not have the form ID_state are passed over without a message, so one bad
        // entry does not cost the other books their state.
        if (v.size() != 2 || !ZBParse::TryParseUInt32(v[0], uiID)) continue;
        // ID 0 carries the flag for the current stage's story piece, as written by GetSave_Story,
        // and is not looked up among the books.
        if (uiID == 0) {
            m_bCurrentStageStoryPieceIsTaken = v[1] == "1";
            continue;
        }
        for (const auto& book : m_listStoryBook) {
            if (book->GetCharacterID() != uiID) continue;
            book->SetState_FromSave(std::string(v[1]));
            break;
        }
    }
    return true;
}

bool QJGameData::SetLoad_Seal(const std::string& strData) {
    if (strData.empty()) return false;
    // Stops at the shorter of token and list, so a save made with fewer or more seals still loads.
    // Characters other than 1 and 2 leave the seal as it is, which is the cleared state during a
    // normal load.
    for (size_t i = 0; i < strData.size() && i < m_listSealBook.size(); ++i) {
        if (strData[i] == '1') m_listSealBook[i]->SetState_FromSave(QJGameData_SealBook::eState::Have);
        if (strData[i] == '2') m_listSealBook[i]->SetState_FromSave(QJGameData_SealBook::eState::Rewarded);
    }
    return true;
}

bool QJGameData::SetLoad_Achievement(const std::string& strData) {
    // A missing token counts as success here, unlike in the fighter readers, and sets the mark so
    // that the next save contains the achievements.
    if (strData.empty()) {
        SetChanged_Achievement();
        return true;
    }
    for (size_t i = 0; i < strData.size() && i < m_listAchievement.size(); ++i)
        m_listAchievement[i]->SetLoadString(strData[i]);
    return true;
}

bool QJGameData::SetLoad_AchievementOs(const std::string& strData) {
    if (strData.empty()) {
        SetChanged_AchievementOs();
        return true;
    }
    for (size_t i = 0; i < strData.size() && i < m_listAchievementOs.size(); ++i)
        m_listAchievementOs[i]->SetLoadString(strData[i]);
    // Completed achievements are reported only once the game service has finished its own
    // achievement request; before that, this load reports nothing.
    if (hooks().GameService_IsAchievementRequestFinished()) {
        for (const auto& a : m_listAchievementOs)
            a->ReportIfCompleted();
    }
    return true;
}

bool QJGameData::SetLoad_AchievementDaily(const std::string& strData) {
    if (strData.empty()) {
        SetChanged_AchievementDaily();
        return true;
    }
    const auto v = ZBString::SplitView(strData, ' ');
    if (v.size() != 2 || v[0] != today()) {
        // Another day (or a token of another form): the missions start the new day empty.
        SetChanged_AchievementDaily();
        return false;
    }
    // Progress is matched by position up to the shorter of the two lengths. The check for finished
    // missions follows only after all of them have been loaded.
    for (size_t i = 0; i < v[1].size() && i < m_listAchievementDaily.size(); ++i)
        m_listAchievementDaily[i]->SetLoadString(v[1][i]);
    CheckAchievementDaily_FinishDailyProgress();
    return true;
}

bool QJGameData::SetLoad_EventFlag(const std::string& strData) {
    // The list is rebuilt from the token and then completed from the event table, so flags from an
    // earlier load cannot remain. Fields that are not numbers are dropped.
    m_listEventFlag.clear();
    if (!strData.empty()) {
        for (std::string_view f : ZBString::SplitView(strData, ' ')) {
            uint32_t ui = 0;
            if (ZBParse::TryParseUInt32(f, ui)) m_listEventFlag.push_back(ui);
        }
    }
    const QJDataTableManager* tm = qjstate::Tables();
    const auto& rows =
        qjstate::RowsOf(tm != nullptr ? tm->EventTable() : nullptr, &QJDataTable_Event::ListEventTableData);
    const uint32_t uiHigh = m_statistics->HighScoreStage();
    // Goes through at most the first three rows and adds the flags whose stage the player has
    // already reached: with a high score stage of 60, a row asking for 50 is added and one asking
    // for 80 is not. The high score comes from the statistics, so those must be loaded before
    // this.
    for (size_t i = 0; i < rows.size() && i < 3; ++i) {
        const uint32_t uiID = rows[i]->m_ID;
        if (rows[i]->m_CONDITION_STAGE > uiHigh) continue;
        // A flag already in the token is not added twice and sets no mark, so a load that adds
        // nothing causes no extra save of the events.
        if (std::find(m_listEventFlag.begin(), m_listEventFlag.end(), uiID) != m_listEventFlag.end())
            continue;
        m_listEventFlag.push_back(uiID);
        SetChanged_Event();
    }
    if (strData.empty()) SetChanged_Event();
    return true;
}

bool QJGameData::SetLoad_Config(const std::string& strData) {
    if (strData.empty()) {
        SetChanged_Config();
        return false;
    }
    const auto a = ZBString::SplitView(strData, ' ');
    if (a.size() < 5) {
        engine::Log::Error("SetLoad_Config error : aDatas.Length < 5");
        return false;
    }
    int32_t n = 0;
    // Each field stands alone: one that does not parse keeps the setting's present value, and the
    // ones after it are still read. Any number above 0 switches a flag on.
    if (ZBParse::TryParseInt32(a[0], n)) m_bAutoLevelup_defender = n > 0;
    if (ZBParse::TryParseInt32(a[1], n)) m_bAutoLevelup_raider = n > 0;
    if (ZBParse::TryParseInt32(a[2], n)) m_bAutoLevelup_realty = n > 0;
    if (ZBParse::TryParseInt32(a[3], n)) m_nDollSortType = n;
    if (ZBParse::TryParseInt32(a[4], n)) m_nBOP_ShowBought = n;
    return true;
}

// ---- The local save file -----------------------------------------------------------------------

std::vector<uint8_t> QJGameData::getSaveHeader() { return {0x48, 0x57, 0x4C, 0x51, 0x4A, 0x53, 0x56, 0x00}; }

// Writes the local form of the save, made of the fixed header followed by the enciphered text.
// Since that form takes no snapshot and no marks are cleared here, saving locally never makes a
// change look uploaded.
void QJGameData::SaveGameDataNew() {
    const std::string strJson = GetSaveString(true);
    // Encipher first: without the server's key there is nothing to write, and the old file
    // (which the server may still ask for) must stay as it is.
    auto body = QJNetwork_Crypto::GetOrCreate().EncodeSaveString(strJson);
    if (!body) {
        engine::Log::Error("SaveGameDataNew error : the save could not be enciphered, the old file is kept");
        return;
    }
    std::string bytes;
    const std::vector<uint8_t> header = getSaveHeader();
    bytes.reserve(header.size() + body->size());
    bytes.append(header.begin(), header.end());
    bytes.append(body->begin(), body->end());
    // Written to a temporary file, flushed and renamed over the old one: a kill at any moment
    // leaves either the old or the new file whole.
    if (!persistentData().WriteAtomic(kSaveFileName, bytes))
        engine::Log::Error("SaveGameDataNew error : could not write " + std::string(kSaveFileName));
}

namespace {

// A save the game cannot read is renamed rather than left in place: the next save would
// overwrite it, and it may still be worth recovering by hand.
std::string keepSaveAside(const engine::PersistentData& folder) {
    // Returns the closing words for the caller's log message. A failed rename is only reported in
    // that text; the load goes on in the same way.
    const std::string broken = std::string(QJGameData::kSaveFileName) + ".broken";
    if (!folder.Rename(QJGameData::kSaveFileName, broken)) return "could not be kept aside";
    return "kept aside as " + folder.FullPath(broken);
}

}  // namespace

// Only fills m_dictCurrentLoadData; the game state changes later, in InitializeGameData_Load.
// Having no file is normal and logs nothing. The checks go from cheap to costly: size, header,
// deciphering, then JSON.
void QJGameData::LoadGameDataFile() {
    const engine::PersistentData& folder = persistentData();
    if (!folder.Exists(kSaveFileName)) return;
    engine::Log::Info("Load save data : " + folder.FullPath(kSaveFileName));
    std::string bytes;
    if (!folder.Read(kSaveFileName, bytes)) {
        engine::Log::Error("Load Savefile Error : File size is 0");
        return;
    }
    // The header takes the first 8 bytes, so this leaves at least 8 for the body and makes the
    // header loop below safe to index.
    if (bytes.size() < 16) {
        // The rename happens while this message is being put together. Removing or disabling the
        // log call would also stop the file from being kept aside.
        engine::Log::Error("Load Savefile Error : File size is " + std::to_string(bytes.size()) + "; " +
                           keepSaveAside(folder));
        return;
    }
    const std::vector<uint8_t> header = getSaveHeader();
    for (size_t i = 0; i < header.size(); ++i) {
        // The cast is needed because char may be signed, in which case a byte above 0x7F would
        // compare as a negative number.
        if (static_cast<uint8_t>(bytes[i]) != header[i]) {
            engine::Log::Error("Load Savefile Error : Header check error; " + keepSaveAside(folder));
            return;
        }
    }
    const QJNetwork_Crypto& crypto = QJNetwork_Crypto::GetOrCreate();
    const QJNetwork_Crypto::Bytes body(bytes.begin() + static_cast<std::ptrdiff_t>(header.size()),
                                       bytes.end());
    auto text = crypto.DecodeSaveString(body);
    if (!text) {
        // Without the key the file may be whole: it stays where it is for a later start.
        if (crypto.HaveSecretKey())
            engine::Log::Warning("Load Savefile : the save does not decipher; " + keepSaveAside(folder));
        return;
    }
    // The last argument turns exceptions off, so broken JSON gives a discarded value. That value
    // is not an object and takes the same path as valid JSON of another type.
    SaveDict dict = SaveDict::parse(*text, nullptr, false);
    if (dict.is_object()) {
        m_dictCurrentLoadData = std::move(dict);
        m_bHaveLoadData = true;
    } else {
        engine::Log::Error("Load Savefile Error : the save holds no object; " + keepSaveAside(folder));
        m_dictCurrentLoadData = SaveDict();
        m_bHaveLoadData = false;
    }
}

// Gives 0 when nothing is loaded, when the key is missing or not an integer, and when the count is
// negative, so the cast to unsigned cannot turn a negative count into a huge one.
uint64_t QJGameData::GetLoadDataSaveCount() const {
    if (!m_bHaveLoadData) return 0;
    int64_t n = 0;
    integerOf(m_dictCurrentLoadData, "sc", n);
    return n > 0 ? static_cast<uint64_t>(n) : 0;
}

// Replaces whatever was loaded before, including a dictionary from the local file, but does not
// apply it. If the data is not an object, the earlier dictionary is dropped too, so it cannot be
// applied by mistake.
void QJGameData::LoadGameDataFromServer(const SaveDict& dict) {
    if (!dict.is_object()) {
        engine::Log::Error("LoadGameDataFromServer error : the save data is not an object");
        m_dictCurrentLoadData = SaveDict();
        m_bHaveLoadData = false;
        return;
    }
    m_dictCurrentLoadData = dict;
    m_bHaveLoadData = true;
    int64_t n = 0;
    integerOf(m_dictCurrentLoadData, "sc", n);
    // The next save counts on from here: getSaveDict writes this number plus one. The current
    // playtime is handed over together with it.
    if (QJNetwork_GameData::Instance != nullptr)
        QJNetwork_GameData::Instance->SetServerSaveCount(
            n > 0 ? static_cast<uint64_t>(n) : 0,
            m_statistics ? m_statistics->TotalPlaytime() : ZBTimeSpan());
}

// ---- Applying a loaded dictionary --------------------------------------------------------------

void QJGameData::clearStoryBook() {
    for (const auto& b : m_listStoryBook)
        b->ClearState();
}

void QJGameData::clearSealBook() {
    for (const auto& b : m_listSealBook)
        b->ClearState();
}

void QJGameData::clearAchievement() {
    for (const auto& a : m_listAchievement)
        a->ClearAchievementState();
}

void QJGameData::clearAchievementDaily() {
    for (const auto& a : m_listAchievementDaily)
        a->ClearAchievementState();
}

// Applies the loaded dictionary in a fixed order. Books and marks are cleared first, since the
// readers fill in only what the token holds and set marks for what is missing. Statistics and
// stage come next, the event flags and settings that build on them later, and the damage and DPS
// figures last, when the fighters are in place.
void QJGameData::InitializeGameData_Load() {
    clearStoryBook();
    clearSealBook();
    clearAllSaveMarks(true);
    loadGameDataNew();
    m_bMovedToEp2Start = false;
    m_bdMovedToEp2Start_pigtail = ZBBigDouble::Zero;
    // Only the presence of the key counts, its value is not read. A player at stage 301 or higher
    // is moved back to 300 and receives pigtails for it; at exactly 300 nothing happens.
    if (m_bHaveLoadData && m_dictCurrentLoadData.contains("ep2") && m_hwlDungeonStage > 300) {
        m_bMovedToEp2Start = true;
        // Taken before the stage is overwritten below, so the calculation sees the stage the
        // player had reached. The amount is also kept in its own field, apart from the balance it
        // is added to.
        m_bdMovedToEp2Start_pigtail = QJGameData_Calc::Instance != nullptr
                                          ? QJGameData_Calc::Instance->GetCurrentPigTailCount()
                                          : ZBBigDouble::Zero;
        m_hwlPigTail += m_bdMovedToEp2Start_pigtail;
        hooks().Counter_SetTextPigtail();
        m_hwlDungeonStage = 300;
        m_hwlDungeonDist = 0;
        m_hwlDungeonDistTarget = 0;
        m_hwlDungeonBossRetryCount = 0;
        ClearMonster_Dungeon();
        // The dungeon was emptied, so the monsters are marked and the next save writes "none" in
        // place of the old list.
        SetChanged_md();
    }
    checkTutorialStep();
    clearAchievement();
    clearAchievementDaily();
    loadGameDataNew_achievements();
    loadGameDataNew_others();
    checkRealtyGameData();
    CalcAllCharactersAttackDamages();
    CalcDPS_Defenders();
    CalcDPS_Raiders();
    // Has to wait until the settings and the owned items have both been loaded. Auto level-up
    // without the matching item is switched off for all three groups, and the mark carries that
    // into the next save.
    if (IsAutoLevelup_any() && !HaveBlessOfPigItemType(QJDataTable_BlessOfPig::eType::auto_levelup)) {
        m_bAutoLevelup_defender = false;
        m_bAutoLevelup_raider = false;
        m_bAutoLevelup_realty = false;
        SetChanged_Config();
        m_fAutoLevelupTime = 5.0f;
    }
}

// The results of the readers are not looked at: one that fails logs its error and the others still
// run. Their order matters, as the monsters need the stage from gd, and the costumes further down
// need the fighters that ra and df have set up.
void QJGameData::loadGameDataNew() {
    if (!m_bHaveLoadData) {
        engine::Log::Error("loadGameDataNew error : m_dictCurrentLoadData = null");
        return;
    }
    const SaveDict& d = m_dictCurrentLoadData;
    m_statistics->SetLoad_s1(tokenOf(d, "s1"));
    m_statistics->SetLoad_s2(tokenOf(d, "s2"));
    m_statistics->SetLoad_s3(tokenOf(d, "s3"));
    SetLoad_GD(tokenOf(d, "gd"));
    SetLoad_Raider(tokenOf(d, "ra"));
    SetLoad_Defender(tokenOf(d, "df"));
    ClearMonster_Dungeon();
    SetLoad_Monster(tokenOf(d, "md"));
    SetLoad_GOP(tokenOf(d, "gp"));
    SetLoad_Realty(tokenOf(d, "rt"));
    SetLoad_Story(tokenOf(d, "story"));
    SetLoad_Seal(tokenOf(d, "seal"));

    int64_t nPast = 0;
    if (integerOf(d, "pastTime", nPast)) {
        m_bCheckLastSaveTime = true;
        m_fLastSaveTimeSpan = static_cast<float>(nPast);
    }

    const QJNetwork_GameData* net = QJNetwork_GameData::Instance;
    static const std::vector<uint32_t> kNone;
    // Bought costumes come from the network data and not from the save dictionary. This must
    // follow the fighter readers, which empty the bought lists. The character is looked for among
    // the raiders first and then the defenders, and its parallel player, if there is one, gets the
    // costume as well.
    for (uint32_t uiCostume : net != nullptr ? net->costumes() : kNone) {
        const auto* row = qjstate::CostumeRow(uiCostume);
        if (row == nullptr) continue;
        QJGameData_Character* c = GetRaiderGameData(row->m_CHAR_ID);
        if (c == nullptr) c = GetDefenderGameData(row->m_CHAR_ID);
        if (c != nullptr) c->AddBoughtCostume(uiCostume);
        if (QJGameData_CharacterParallelPlayer* p = GetParallelPlayerGameData(row->m_CHAR_ID))
            p->AddBoughtCostume(uiCostume);
    }

    m_listBlessOfPigItems = net != nullptr ? net->blessofpigitems() : kNone;

    m_dictGloryOfPig.clear();
    const QJDataTableManager* tm = qjstate::Tables();
    for (const auto& row : qjstate::RowsOf(tm != nullptr ? tm->GloryOfPigTable() : nullptr,
                                           &QJDataTable_GloryOfPig::ListGloryOfPigTableData)) {
        char key[32];
        // Keys have at least two digits, so ID 7 is looked up as "glory_07" and ID 12 as
        // "glory_12". Even a ten-digit ID fits into the buffer.
        std::snprintf(key, sizeof(key), "glory_%02u", row->m_ID);
        int64_t nLevel = 0;
        uint32_t uiLevel = 0;
        // The level stays 0 when the feature is off or the key is missing. The clamp keeps a
        // negative or oversized number from wrapping in the 32-bit cast: -5 becomes 0.
        if (QJGameOnOff::Instance().GloryOfPig() && integerOf(d, key, nLevel))
            uiLevel =
                static_cast<uint32_t>(std::clamp<int64_t>(nLevel, 0, std::numeric_limits<uint32_t>::max()));
        m_dictGloryOfPig[row->m_CHARACTER] = uiLevel;
    }

    auto syncParallel = [this](const QJGameData_Character& c) {
        if (QJGameData_CharacterParallelPlayer* p = GetParallelPlayerGameData(c.GetID()))
            p->SetCurrentCostumeSlotID(c.GetCurrentCostumeSlotID());
    };
    // Runs after the bought costumes are filled in, since the check may depend on them, and copies
    // the slot to the parallel player only after the check, so both end up with the same one.
    for (const auto& r : m_listRaider) {
        r->CheckCostumeValidate();
        syncParallel(*r);
    }
    for (const auto& df : m_listDefender) {
        df->CheckCostumeValidate();
        syncParallel(*df);
    }

    // The levels of nodes 10101 to 10104 come from the network data and are not among the 33 nodes
    // of the gp token. Without the network object they are set to 0.
    const uint32_t aGemLevels[4] = {
        net != nullptr ? net->gop_10101() : 0, net != nullptr ? net->gop_10102() : 0,
        net != nullptr ? net->gop_10103() : 0, net != nullptr ? net->gop_10104() : 0};
    for (uint32_t i = 0; i < 4; ++i) {
        QJGameData_GraceOfPig* node = FindGameData_GraceOfPigByUIID(10101u + i);
        if (node != nullptr) node->InitializeGraceOfPig(node->GetTableData(), aGemLevels[i]);
    }
}

// Kept apart from loadGameDataNew because the achievement states are cleared between the two
// calls; reading them earlier would lose them again.
void QJGameData::loadGameDataNew_achievements() {
    if (!m_bHaveLoadData) return;
    SetLoad_Achievement(tokenOf(m_dictCurrentLoadData, "a"));
    SetLoad_AchievementOs(tokenOf(m_dictCurrentLoadData, "ao"));
    SetLoad_AchievementDaily(tokenOf(m_dictCurrentLoadData, "ad"));
}

void QJGameData::loadGameDataNew_others() {
    if (!m_bHaveLoadData) return;
    // Event flags look at the high score stage, which loadGameDataNew has read from the statistics
    // tokens by this time.
    SetLoad_EventFlag(tokenOf(m_dictCurrentLoadData, "ev"));
    SetLoad_Config(tokenOf(m_dictCurrentLoadData, "cfg"));
}

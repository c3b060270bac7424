// Creation, lookups, currencies, stage arithmetic, fighters, real estate, the grace tree's getters,
// bless items, glory, monsters and shop amounts. Saving and the progression rules live in
// QJGameData.save.cpp and QJGameData.progress.cpp.
#include "gamedata/QJGameData.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>

#include "engine/Clock.h"
#include "engine/Log.h"
#include "engine/PersistentData.h"
#include "engine/Random.h"
#include "engine/World.h"
#include "gamedata/QJGameDataHooks.h"
#include "gamedata/QJGameDataTables.h"
#include "gamedata/QJGameData_Calc.h"
#include "network/QJNetwork_GameData.h"
#include "tables/QJGameOnOff.h"

// Builds the player's state from the data tables and answers the questions the rest of the game
// asks about it. InitializeGameData publishes the object as Instance, empties the old state,
// creates one record per table row, and only then derives realty, attack stats and DPS totals.
// Currency changes run through small add and subtract methods that update the balance first and
// the hooks after. Percentage bonuses from grace nodes and bless items are multiplied together,
// and the bless and skill calculations leave their results in the shared m_AttackStats of
// QJGameData_Calc. Stage number is the root of the season, map, monster level and realty
// arithmetic, so it must stay at 1 or more.
QJGameData* QJGameData::Instance = nullptr;

namespace {

QJGameDataHooks& hooks() { return QJGameDataHooks::Get(); }

// Linear scan returning a borrowed pointer, or nullptr when nothing matches. Each element is
// dereferenced before the predicate sees it, so the list must not contain null entries. The object
// is owned through a unique_ptr, so the pointer survives growth of the vector but not removal of
// the entry.
template <class T, class Pred>
T* findFirst(const std::vector<std::unique_ptr<T>>& list, Pred pred) {
    for (const auto& p : list)
        if (pred(*p)) return p.get();
    return nullptr;
}

}  // namespace

QJGameData::QJGameData() = default;

QJGameData::~QJGameData() {
    // Only the published object may withdraw itself. If another QJGameData has since run
    // InitializeGameData, destroying this one must leave that one's Instance and map source in
    // place.
    if (Instance == this) {
        Instance = nullptr;
        QJDataTable_Map::SetCurrentMapIDSource(nullptr);
    }
}

// Picks a time source in order: the clock assigned to this object, then the current World's clock,
// then a static system clock. The last step lets the method work when no World is running.
int64_t QJGameData::UtcNowTicks() const {
    if (m_pClock != nullptr) return m_pClock->UtcNowTicks();
    if (engine::World* w = engine::World::Current()) return w->GetClock().UtcNowTicks();
    static engine::SystemClock system;
    return system.UtcNowTicks();
}

// An assigned generator wins. Otherwise a private one is created on first use with the fixed seed
// 1, so an object without an assigned generator starts from the same seed each time.
int QJGameData::RandomRange(int a, int b) {
    if (m_pRandom != nullptr) return m_pRandom->Range(a, b);
    if (!m_ownRandom) m_ownRandom = std::make_unique<engine::Random>(1);
    return m_ownRandom->Range(a, b);
}

// Same fallback order as UtcNowTicks. The returned reference is borrowed: it points at the
// assigned object, at the World's, or at a function static that lives until the program ends.
const engine::PersistentData& QJGameData::persistentData() const {
    if (m_pPersistentData != nullptr) return *m_pPersistentData;
    if (engine::World* w = engine::World::Current()) return w->GetPersistentData();
    static engine::PersistentData folder(engine::PersistentData::DefaultFolder());
    return folder;
}

// ---- Creation ----------------------------------------------------------------------------------

void QJGameData::InitializeGameData() {
    // Published before anything is built, so code reached from the makers and hooks below can
    // already find this object through Instance.
    Instance = this;
    // The lambda captures nothing and reads Instance at each call, so it follows whichever object
    // is published then and answers map 1 when there is none.
    QJDataTable_Map::SetCurrentMapIDSource(
        [] { return QJGameData::Instance != nullptr ? QJGameData::Instance->GetCurrentMapID() : 1u; });
    // These setters refresh the counter texts but touch neither the statistics nor the battle
    // screen, so a reset does not count as a gain or a purchase.
    clearGold();
    setMonsterOrbs(ZBBigDouble::Zero);
    setPigTail(ZBBigDouble::Zero);
    makeStatistics();
    m_listRaider.clear();
    m_listDefender.clear();
    m_listMonster_Dungeon.clear();
    m_listParallelPlayer.clear();
    m_listRealty_Season.clear();
    // makeGraceOfPig and the achievement, story book and seal book makers append without clearing
    // their lists. Emptying the lists here is what stops a second initialization from doubling the
    // entries.
    m_listGraceOfPig.clear();
    m_gd_pigking.reset();
    m_gd_pig.reset();
    m_listPet.clear();
    m_listAchievement.clear();
    m_listAchievementOs.clear();
    m_listAchievementDaily.clear();
    m_listStoryBook.clear();
    m_listSealBook.clear();
    m_listBlessOfPigItems.clear();
    m_listUnsavedBossKillRecord.clear();
    m_listEventFlag.clear();
    m_dictGloryOfPig.clear();
    m_bIsResetData = false;
    m_bdDPS_Raiders = ZBBigDouble::Zero;
    m_bdDPS_Defenders = ZBBigDouble::Zero;

    makeGraceOfPig();
    makeRaiders();
    makeDefenders();
    makeParallelPlayers();
    makePets();
    makeNewRealtyGameData();
    makeAchievement();
    makeAchievementOs();
    makeAchievementDaily();
    makeStoryBook();
    makeSealBook();

    // The stage has to be set before checkRealtyGameData below, which derives the number of realty
    // seasons from it. Stage 1 gives season 1, so a fresh game ends up with exactly one.
    m_hwlDungeonStage = 1;
    m_hwlDungeonDist = 0;
    m_hwlDungeonDistTarget = 0;
    m_hwlDungeonBossTime = 0;
    m_hwlBuffTime_MoveSpeed = 0;
    m_hwlBuffTime_Attack = 0;
    m_hwlDungeonBossRetryCount = 0;

    checkRealtyGameData();
    // Attack stats are recalculated for the fighters first, and the two DPS totals are summed from
    // those fighters afterwards. Keep this order, with the totals last.
    CalcAllCharactersAttackDamages();
    CalcDPS_Defenders();
    CalcDPS_Raiders();
}

// Replaces any earlier statistics object, so pointers taken from the old one become invalid. The
// bless calculations based on the high score dereference m_statistics without a check and need
// this to have run.
void QJGameData::makeStatistics() {
    m_statistics = std::make_unique<QJGameData_Statistics>();
    m_statistics->Initialize();
}

// Creates one node per table row at level 0. Without a table manager RowsOf is given a null table.
void QJGameData::makeGraceOfPig() {
    const QJDataTableManager* tm = qjstate::Tables();
    const auto& rows = qjstate::RowsOf(tm != nullptr ? tm->GraceOfPigTable() : nullptr,
                                       &QJDataTable_GraceOfPig::ListGraceOfPigTableData);
    for (const auto& row : rows) {
        // TIMESLIP rows get no node, so both Find methods return nullptr for their IDs.
        if (row->m_TYPE == QJDataTable_GraceOfPig::eGraceOfPigType::TIMESLIP) continue;
        auto node = std::make_unique<QJGameData_GraceOfPig>();
        node->InitializeGraceOfPig(row.get(), 0);
        m_listGraceOfPig.push_back(std::move(node));
    }
}

void QJGameData::makeRaiders() {
    m_listRaider.clear();
    const QJDataTableManager* tm = qjstate::Tables();
    for (const auto& row : qjstate::RowsOf(tm != nullptr ? tm->RaiderTable() : nullptr,
                                           &QJDataTable_Raider::ListRaiderTableData)) {
        auto r = std::make_unique<QJGameData_CharacterRaider>();
        // Raider 1 starts at level 1 and the others at 0. Level 0 means not hired yet: Hire_Raider
        // raises it by 1, and CalcDPS_Raiders leaves such raiders out.
        r->InitializeCharacter(row->m_ID, row->m_ID == 1 ? 1 : 0);
        m_listRaider.push_back(std::move(r));
    }
}

// Sorts the defender rows into three places. IDs 1100 and 1101 get members of their own, 1102 is
// built and then discarded, and the rest go into m_listDefender. Whatever walks that list, such as
// the DPS sum, the attack recalculation and the samelevel condition, therefore does not see the
// special ones.
void QJGameData::makeDefenders() {
    m_listDefender.clear();
    const QJDataTableManager* tm = qjstate::Tables();
    for (const auto& row : qjstate::RowsOf(tm != nullptr ? tm->DefenderTable() : nullptr,
                                           &QJDataTable_Defender::ListDefenderTableData)) {
        auto d = std::make_unique<QJGameData_CharacterDefender>();
        d->InitializeCharacter(row->m_ID, 1);
        if (row->m_ID == 1100)
            m_gd_pigking = std::move(d);
        else if (row->m_ID == 1101)
            m_gd_pig = std::move(d);
        else if (row->m_ID != 1102)
            m_listDefender.push_back(std::move(d));
    }
}

// Builds a second set of characters, all at level 1, from the same raider and defender tables.
// Raiders come first in the list and defenders follow.
void QJGameData::makeParallelPlayers() {
    m_listParallelPlayer.clear();
    const QJDataTableManager* tm = qjstate::Tables();
    for (const auto& row : qjstate::RowsOf(tm != nullptr ? tm->RaiderTable() : nullptr,
                                           &QJDataTable_Raider::ListRaiderTableData)) {
        auto p = std::make_unique<QJGameData_CharacterParallelPlayer>();
        p->InitializeCharacter(row->m_ID, 1);
        m_listParallelPlayer.push_back(std::move(p));
    }
    for (const auto& row : qjstate::RowsOf(tm != nullptr ? tm->DefenderTable() : nullptr,
                                           &QJDataTable_Defender::ListDefenderTableData)) {
        // Lets 1100 and 1101 in, unlike m_listDefender, and leaves out 1102 and higher IDs.
        if (row->m_ID > 1101) continue;
        auto p = std::make_unique<QJGameData_CharacterParallelPlayer>();
        p->InitializeCharacter(row->m_ID, 1);
        m_listParallelPlayer.push_back(std::move(p));
    }
}

void QJGameData::makePets() {
    m_listPet.clear();
    const QJDataTableManager* tm = qjstate::Tables();
    for (const auto& row :
         qjstate::RowsOf(tm != nullptr ? tm->PetTable() : nullptr, &QJDataTable_Pet::ListPetTableData)) {
        auto p = std::make_unique<QJGameData_CharacterPet>();
        p->InitializeCharacter(row->m_ID, 1);
        m_listPet.push_back(std::move(p));
    }
}

// The table may hold several rows with the same m_ID_MAIN, but one object stands for the whole
// group. Rows 1, 1, 2 produce two achievements, in the order in which their main IDs first appear.
void QJGameData::makeAchievement() {
    const QJDataTableManager* tm = qjstate::Tables();
    for (const auto& row : qjstate::RowsOf(tm != nullptr ? tm->AchievementTable() : nullptr,
                                           &QJDataTable_Achievement::ListAchievementTableData)) {
        const uint32_t uiMain = row->m_ID_MAIN;
        // Searches what has been built so far, so rows of one group need not be adjacent. It also
        // means that a leftover list would suppress new entries, which is why InitializeGameData
        // clears it first.
        if (findFirst(m_listAchievement,
                      [&](const QJGameData_Achievement& a) { return a.GetMainID() == uiMain; }))
            continue;
        auto a = std::make_unique<QJGameData_Achievement>();
        a->InitializeAchievementGameData(uiMain);
        m_listAchievement.push_back(std::move(a));
    }
}

void QJGameData::makeAchievementOs() {
    const QJDataTableManager* tm = qjstate::Tables();
    for (const auto& row : qjstate::RowsOf(static_cast<const QJDataTable_Achievement_os*>(
                                               tm != nullptr ? tm->AchievementOsTable() : nullptr),
                                           &QJDataTable_Achievement_os::ListAchievementTableData)) {
        auto a = std::make_unique<QJGameData_Achievement_os>();
        a->InitializeAchievementOsGameData(row->m_ID);
        m_listAchievementOs.push_back(std::move(a));
    }
}

void QJGameData::makeAchievementDaily() {
    const QJDataTableManager* tm = qjstate::Tables();
    for (const auto& row : qjstate::RowsOf(tm != nullptr ? tm->AchievementDailyTable() : nullptr,
                                           &QJDataTable_Achievement_daily::ListAchievementTableData)) {
        auto a = std::make_unique<QJGameData_Achievement_daily>();
        a->InitializeAchievementOsGameData(row->m_ID);
        m_listAchievementDaily.push_back(std::move(a));
    }
}

// Makes one book per run of rows with the same character ID. Rows 5, 5, 7 give two books.
void QJGameData::makeStoryBook() {
    const QJDataTableManager* tm = qjstate::Tables();
    uint32_t uiLast = 0;
    for (const auto& row : qjstate::RowsOf(tm != nullptr ? tm->StoryBookTable() : nullptr,
                                           &QJDataTable_StoryBook::ListStoryBookTableData)) {
        // Compares with the previous book's ID only, so the rows of a character must stand
        // together in the table. Because uiLast starts at 0, leading rows with character ID 0 are
        // skipped.
        if (row->m_CHARACTER_ID == uiLast) continue;
        auto b = std::make_unique<QJGameData_StoryBook>();
        b->InitializeSealBookGameData(row->m_CHARACTER_ID);
        m_listStoryBook.push_back(std::move(b));
        uiLast = row->m_CHARACTER_ID;
    }
}

void QJGameData::makeSealBook() {
    const QJDataTableManager* tm = qjstate::Tables();
    for (const auto& row : qjstate::RowsOf(tm != nullptr ? tm->SealBookTable() : nullptr,
                                           &QJDataTable_SealBook::ListSealBookTableData)) {
        auto b = std::make_unique<QJGameData_SealBook>();
        // Seal books are initialized from the whole row, not from an ID as the story books are.
        b->InitializeSealBookGameData(row.get());
        m_listSealBook.push_back(std::move(b));
    }
}

// ---- Lookups and preferences -------------------------------------------------------------------

QJGameData_CharacterRaider* QJGameData::GetRaiderGameData(uint32_t uiID) const {
    return findFirst(m_listRaider, [&](const QJGameData_CharacterRaider& r) { return r.GetID() == uiID; });
}

// Covers m_listDefender only, so 1100 and 1101 give nullptr here. Use GetRaiderDefenderGameData
// when the ID may be one of those.
QJGameData_CharacterDefender* QJGameData::GetDefenderGameData(uint32_t uiID) const {
    return findFirst(m_listDefender,
                     [&](const QJGameData_CharacterDefender& d) { return d.GetID() == uiID; });
}

// Routes by ID range: below 1000 to the raiders, 1100 and 1101 to their own members, anything else
// to the defender list. The result is nullptr for an unknown ID, and also for the two special IDs
// until makeDefenders has met their rows.
QJGameData_Character* QJGameData::GetRaiderDefenderGameData(uint32_t uiID) const {
    if (uiID < 1000) return GetRaiderGameData(uiID);
    if (uiID == 1100) return m_gd_pigking.get();
    if (uiID == 1101) return m_gd_pig.get();
    return GetDefenderGameData(uiID);
}

QJGameData_CharacterParallelPlayer* QJGameData::GetParallelPlayerGameData(uint32_t uiID) const {
    return findFirst(m_listParallelPlayer,
                     [&](const QJGameData_CharacterParallelPlayer& p) { return p.GetID() == uiID; });
}

void QJGameData::SetDollSortType(int32_t nType) {
    m_nDollSortType = nType;
    SetChanged_Config();
}

void QJGameData::SetBOPShowBought(int32_t nShowBought) {
    m_nBOP_ShowBought = nShowBought;
    SetChanged_Config();
}

// Does nothing while there is no battle main, so a completion reached outside it is not noticed
// until a later call. The trophy view is refreshed after the loop so that it shows the results of
// the whole pass.
void QJGameData::CheckAchievementComplete(QJDataTable_Achievement::eAchievementType checkType) {
    if (!hooks().HaveBattleMain()) return;
    for (const auto& a : m_listAchievement)
        a->CheckComplete(checkType);
    if (hooks().Trophy_IsShowing()) hooks().Trophy_RefreshContents();
}

// ---- Currencies --------------------------------------------------------------------------------

void QJGameData::notifyGold() {
    hooks().Counter_SetTextGold();
    if (hooks().HaveBattleMain()) hooks().BattleMain_OnGoldChanged();
}

void QJGameData::notifyPigTail() {
    hooks().Counter_SetTextPigtail();
    if (hooks().HaveBattleMain()) hooks().BattleMain_OnPigTailChanged();
}

void QJGameData::notifyOrbs() {
    hooks().Counter_SetTextOrbs();
    if (hooks().HaveBattleMain()) hooks().BattleMain_OnMonsterOrbChanged();
}

void QJGameData::clearGold() {
    m_hwlGold = ZBBigDouble::Zero;
    hooks().Counter_SetTextGold();
}

// Overwrites the balance and refreshes the counter alone. Unlike AddGold it neither informs the
// battle screen nor adds to the statistics, which suits putting a known balance in place.
void QJGameData::setGold(const ZBBigDouble& bdGold) {
    m_hwlGold = bdGold;
    hooks().Counter_SetTextGold();
}

void QJGameData::setMonsterOrbs(const ZBBigDouble& bdOrb) {
    m_hwlMonsterOrb = bdOrb;
    hooks().Counter_SetTextOrbs();
}

void QJGameData::setPigTail(const ZBBigDouble& bdPigTail) {
    m_hwlPigTail = bdPigTail;
    hooks().Counter_SetTextPigtail();
}

// The balance is changed before the hooks run, so they read the new amount. The statistics are
// updated last, so a handler called from notifyGold still sees the total without this gain.
void QJGameData::AddGold(const ZBBigDouble& bdAddGold) {
    m_hwlGold += bdAddGold;
    notifyGold();
    if (m_statistics) m_statistics->AddGold(bdAddGold);
}

// Does not refuse an amount that is too large: it logs an error and leaves 0. With 5 gold,
// subtracting 8 gives 0 and the caller is not told, so the price must be checked beforehand.
void QJGameData::SubtractGold(const ZBBigDouble& bdSubGold) {
    m_hwlGold -= bdSubGold;
    if (m_hwlGold < ZBBigDouble::Zero) {
        engine::Log::Error("SubtractGold error : gold < 0");
        m_hwlGold = ZBBigDouble::Zero;
    }
    notifyGold();
}

void QJGameData::AddPigTail(const ZBBigDouble& bdAddPigTail) {
    m_hwlPigTail += bdAddPigTail;
    notifyPigTail();
    if (m_statistics) m_statistics->AddPigTail(bdAddPigTail);
}

void QJGameData::SubtractPigTail(const ZBBigDouble& bdSubPigTail) {
    // Compares before subtracting, so the balance does not pass through a negative value. The
    // outcome matches SubtractGold: an error in the log and a balance of 0.
    if (bdSubPigTail > m_hwlPigTail) {
        engine::Log::Error("SubtractPigTail error : pigtail < 0");
        m_hwlPigTail = ZBBigDouble::Zero;
    } else {
        m_hwlPigTail -= bdSubPigTail;
    }
    notifyPigTail();
}

// Tells whether the recorded play time has reached two seconds. A value that is too low may just
// be out of date, so AddPlayTime is called once and the value read again. Without a statistics
// object the answer is true.
bool QJGameData::runPlayTimeAtLeastTwoSeconds() {
    if (!m_statistics) return true;
    if (m_statistics->CurrentPlaytime().TotalSeconds() >= 2.0) return true;
    m_statistics->AddPlayTime();
    return m_statistics->CurrentPlaytime().TotalSeconds() >= 2.0;
}

// Shared end of both ways to gain orbs. No statistic is written here, unlike for gold and
// pigtails.
void QJGameData::creditOrbs(const ZBBigDouble& bdAddOrb) {
    m_hwlMonsterOrb += bdAddOrb;
    notifyOrbs();
}

// An amount that arrives before two seconds of play time is dropped, not kept for later, and
// nothing is logged.
void QJGameData::AddMonsterOrb(const ZBBigDouble& bdAddOrb) {
    if (!runPlayTimeAtLeastTwoSeconds()) return;
    creditOrbs(bdAddOrb);
}

// Skips the play time condition, so a purchased amount is credited even in the first two seconds.
void QJGameData::AddMonsterOrb_Purchased(const ZBBigDouble& bdAddOrb) { creditOrbs(bdAddOrb); }

// Clamps to 0 with a logged error, as SubtractGold does. The caller has to make sure beforehand
// that the orbs suffice.
void QJGameData::SubtractMonsterOrb(const ZBBigDouble& bdOrb) {
    m_hwlMonsterOrb -= bdOrb;
    if (m_hwlMonsterOrb < ZBBigDouble::Zero) {
        engine::Log::Error("SubtractGoldAndMonsterOrbs error : MonsterOrb < 0");
        m_hwlMonsterOrb = ZBBigDouble::Zero;
    }
    notifyOrbs();
}

// ---- Stage and map -----------------------------------------------------------------------------

uint32_t QJGameData::GetCurrentSeasonID() const { return (m_hwlDungeonStage - 1) / 300u + 1u; }

// Caps the season at the number set in QJGameOnOff. Stage 1000 is season 4, and with a setting of
// 3 the result stays at 3, whereas GetCurrentSeasonID_Repeat returns to 1.
uint32_t QJGameData::GetCurrentSeasonID_Real() const {
    return std::min(GetCurrentSeasonID(), QJGameOnOff::Instance().Season());
}

// Maps an endless season count onto the configured ones, starting over after the last. With 3
// seasons, season 3 stays 3, season 4 becomes 1 and season 5 becomes 2. The input counts from 1.
uint32_t QJGameData::GetSeasonID_Repeat(uint32_t uiSeason) const {
    const uint32_t n = QJGameOnOff::Instance().Season();
    // A setting of 0 would make the modulo below divide by zero, so season 1 is used instead.
    if (n == 0) return 1;
    return (uiSeason - 1) % n + 1;
}

uint32_t QJGameData::GetCurrentSeasonID_Repeat() const { return GetSeasonID_Repeat(GetCurrentSeasonID()); }

// Position within the season, from 1 to 300: stage 300 gives 300 and stage 301 gives 1.
uint32_t QJGameData::GetCurrentStageInSeason() const { return (m_hwlDungeonStage - 1) % 300u + 1u; }

// Counts from 0 to 9, unlike the season, stage and map numbers, which count from 1.
int32_t QJGameData::GetCurrentMapIdxInSeason() const {
    return static_cast<int32_t>((m_hwlDungeonStage - 1) % 10u);
}

// Each season has a block of ten map IDs, and its stages cycle through them. Season 2, stage 13
// gives 2 + 20 - 9 = 13, and season 1, stage 1 gives 0 + 10 - 9 = 1. The season is wrapped first,
// so later seasons reuse the same maps.
uint32_t QJGameData::GetMapID(uint32_t uiSeason, uint32_t uiStage) const {
    return (uiStage - 1) % 10u + 10u * GetSeasonID_Repeat(uiSeason) - 9u;
}

// Uses the overall stage where GetMapID takes one within a season. Both agree because 300 is a
// multiple of 10, so the remainder does not change with the season.
uint32_t QJGameData::GetCurrentMapID() const {
    return (m_hwlDungeonStage - 1) % 10u + 10u * GetCurrentSeasonID_Repeat() - 9u;
}

const QJDataTable_Map::QJMapTableData* QJGameData::GetMapTableData(uint32_t uiSeason,
                                                                   uint32_t uiStage) const {
    return qjstate::MapRow(GetMapID(uiSeason, uiStage));
}

// Callers in this code treat the row as optional: MakeMonsters_Dungeon and getMonsterCostumeSlotID
// each have a fallback for nullptr.
const QJDataTable_Map::QJMapTableData* QJGameData::GetCurrentMapTableData() const {
    return qjstate::MapRow(GetCurrentMapID());
}

// ---- Fighters ----------------------------------------------------------------------------------

void QJGameData::Hire_Raider(QJGameData_CharacterRaider* gamedataRaider) {
    if (gamedataRaider == nullptr) return;
    gamedataRaider->AddLevel(1);
    if (hooks().GameMode() == eGameMode::Battle && hooks().HaveDungeon()) {
        hooks().Dungeon_HireRaider(gamedataRaider);
        CheckAchievementComplete(QJDataTable_Achievement::eAchievementType::check_hire);
    }
}

// Counterpart of Hire_Raider with the castle in place of the dungeon. Paying the price and
// updating the DPS totals are not done here.
void QJGameData::Hire_Defender(QJGameData_CharacterDefender* gamedataDefender) {
    if (gamedataDefender == nullptr) return;
    gamedataDefender->AddLevel(1);
    if (hooks().GameMode() == eGameMode::Battle && hooks().HaveCastle()) {
        hooks().Castle_HireDefender(gamedataDefender);
        CheckAchievementComplete(QJDataTable_Achievement::eAchievementType::check_hire);
    }
}

void QJGameData::LevelUp_Raider(QJGameData_CharacterRaider* gamedataRaider, uint64_t ulAddLevel) {
    if (gamedataRaider != nullptr) gamedataRaider->AddLevel(ulAddLevel);
}

void QJGameData::LevelUp_Defender(QJGameData_CharacterDefender* gamedataDefender, uint64_t ulAddLevel) {
    if (gamedataDefender != nullptr) gamedataDefender->AddLevel(ulAddLevel);
}

// Refreshes raiders, listed defenders and parallel players. The two special defenders and the pets
// are not in these lists and keep their values.
void QJGameData::CalcAllCharactersAttackDamages() {
    for (const auto& r : m_listRaider)
        r->CalcAttackStat();
    for (const auto& d : m_listDefender)
        d->CalcAttackStat();
    for (const auto& p : m_listParallelPlayer)
        p->CalcAttackStat();
}

// Rebuilds the total from zero, so it can be repeated without adding up. Fighters at level 0 do
// not count, and the total stays as it was until the next call, even if a level changes in
// between.
void QJGameData::CalcDPS_Defenders() {
    m_bdDPS_Defenders = ZBBigDouble::Zero;
    for (const auto& d : m_listDefender)
        if (d->GetLevel() != 0) m_bdDPS_Defenders += d->GetDPS();
}

void QJGameData::CalcDPS_Raiders() {
    m_bdDPS_Raiders = ZBBigDouble::Zero;
    for (const auto& r : m_listRaider)
        if (r->GetLevel() != 0) m_bdDPS_Raiders += r->GetDPS();
}

// Clears the shared m_AttackStats and then gives each raider the chance to contribute to the
// raider named by uiRaiderID. The result lives in QJGameData_Calc, so read it before the defender
// version or CalcBlessOfPigAttackStats clears it again. Without a QJGameData_Calc nothing happens.
void QJGameData::CalcSkillAttackStats_forRaider(uint32_t uiRaiderID) {
    if (QJGameData_Calc::Instance == nullptr) return;
    QJGameData_Calc::Instance->m_AttackStats.ClearDatas();
    for (const auto& r : m_listRaider)
        r->CalcSkillAttackStats_forRaider(uiRaiderID);
}

void QJGameData::CalcSkillAttackStats_forDefender(uint32_t uiDefenderID) {
    if (QJGameData_Calc::Instance == nullptr) return;
    QJGameData_Calc::Instance->m_AttackStats.ClearDatas();
    for (const auto& d : m_listDefender)
        d->CalcSkillAttackStats_forDefender(uiDefenderID);
}

// ID 0 asks for the sum over the raiders, and another ID for that raider alone. The lookup covers
// raiders only, so a defender's ID or an unknown one gives 0.
int32_t QJGameData::GetCostumeCount(uint32_t uiCharacterID) const {
    if (uiCharacterID != 0) {
        const QJGameData_CharacterRaider* r = GetRaiderGameData(uiCharacterID);
        return r != nullptr ? r->GetBoughtCostumeCount() : 0;
    }
    int32_t n = 0;
    for (const auto& r : m_listRaider)
        n += r->GetBoughtCostumeCount();
    return n;
}

// ---- Real estate -------------------------------------------------------------------------------

void QJGameData::makeNewRealtyGameData() {
    m_listRealty_Season.clear();
    auto season = std::make_unique<QJGameData_Realty_Season>();
    season->InitializeRealtySeason(1, nullptr);
    season->CalcTotalBuildingTime();
    m_listRealty_Season.push_back(std::move(season));
}

// Brings the list to exactly one entry per season reached, in order, so that index i holds season
// i + 1. At stage 650 the season is 3: a list of one grows by two and a list of five loses two.
// GetGameData_RealtySeason relies on this layout.
void QJGameData::checkRealtyGameData() {
    const uint32_t C = GetCurrentSeasonID();
    // Seasons are removed from the end because each was initialized with its predecessor as
    // parent. Going this way, a parent outlives the seasons built on it.
    while (m_listRealty_Season.size() > C)
        m_listRealty_Season.pop_back();
    while (m_listRealty_Season.size() < C) {
        QJGameData_Realty_Season* parent =
            m_listRealty_Season.empty() ? nullptr : m_listRealty_Season.back().get();
        auto season = std::make_unique<QJGameData_Realty_Season>();
        // The ID comes from the size before the push, so a list of two gives the new entry ID 3.
        // The parent pointer is read before the push and stays valid, since growing the vector
        // moves the unique_ptrs and not the seasons.
        season->InitializeRealtySeason(static_cast<uint32_t>(m_listRealty_Season.size()) + 1, parent);
        m_listRealty_Season.push_back(std::move(season));
    }
    // Recalculates old and new stages alike, from the first season up, so an earlier season is
    // finished before the one that has it as parent. Within a stage the maximum level comes first,
    // then the building time, then the check of the parent's statue.
    for (const auto& season : m_listRealty_Season) {
        for (uint32_t k = 1; k <= QJGameData_Realty_Season::kStageCount; ++k) {
            QJGameData_Realty_Stage* stage = season->GetStage(k);
            stage->CalcMaxLevel();
            stage->CalcTotalBuildingTime();
            stage->CheckParentStatue();
        }
    }
}

// Season numbers count from 1. Zero is tested explicitly because uiSeason - 1 would otherwise wrap
// to a huge index.
QJGameData_Realty_Season* QJGameData::GetGameData_RealtySeason(uint32_t uiSeason) const {
    if (uiSeason == 0 || uiSeason > m_listRealty_Season.size()) return nullptr;
    return m_listRealty_Season[uiSeason - 1].get();
}

QJGameData_Realty_Stage* QJGameData::GetGameData_RealtyStage(uint32_t uiSeason, uint32_t uiStage) const {
    QJGameData_Realty_Season* season = GetGameData_RealtySeason(uiSeason);
    return season != nullptr ? season->GetStage(uiStage) : nullptr;
}

void QJGameData::CalcTotalBuildingTime() {
    for (const auto& season : m_listRealty_Season)
        season->CalcTotalBuildingTime();
}

// ---- Grace-of-pig tree -------------------------------------------------------------------------

QJGameData_GraceOfPig* QJGameData::FindGameData_GraceOfPigByUIID(uint32_t uiID) const {
    return findFirst(m_listGraceOfPig, [&](const QJGameData_GraceOfPig& n) {
        return n.GetTableData() != nullptr && n.GetTableData()->m_ID == uiID;
    });
}

QJGameData_GraceOfPig* QJGameData::FindGameData_GraceOfPigByID(const std::string& strID) const {
    return findFirst(m_listGraceOfPig, [&](const QJGameData_GraceOfPig& n) {
        return n.GetTableData() != nullptr && n.GetTableData()->m_GRACEOFPIG_ID == strID;
    });
}

void QJGameData::LevelUp_GraceOfPig(QJGameData_GraceOfPig* gamedata, uint32_t uiAddLevel) {
    if (gamedata != nullptr) gamedata->AddLevel(uiAddLevel);
}

// Sets an absolute level, where LevelUp_GraceOfPig adds to the present one.
void QJGameData::SetLevelUpNewLevel_GraceOfPig(QJGameData_GraceOfPig* gamedata, uint32_t uiNewLevel) {
    if (gamedata != nullptr) gamedata->SetLevel(uiNewLevel);
}

namespace {

// The node's current value when it exists and is offered; logs a missing node. Looks the node up
// by view, so the getters the stat pipeline calls on every recompute allocate nothing.
bool graceValue(const QJGameData& gd, std::string_view strID, double& v) {
    const QJGameData_GraceOfPig* node = nullptr;
    for (const auto& n : gd.ListGraceOfPig()) {
        if (n->GetTableData() != nullptr && n->GetTableData()->m_GRACEOFPIG_ID == strID) {
            node = n.get();
            break;
        }
    }
    if (node == nullptr) {
        engine::Log::Error("Error FindGameData_GraceOfPigByID(" + std::string(strID) + ") == null");
        return false;
    }
    // A node that exists but is not offered returns false without a log entry. In both false cases
    // v keeps the caller's value, so callers choose their own neutral result.
    if (!node->IsOffered()) return false;
    v = node->GetCurrentValue();
    return true;
}

}  // namespace

// Turns a percentage into a fraction: a node value of 25 returns 0.25. A node that is missing or
// not offered gives 0, which means no bonus.
double QJGameData::graceOfPigByID_DoublePercent(std::string_view strID) const {
    double v = 0;
    return graceValue(*this, strID, v) ? v * 0.01 : 0.0;
}

float QJGameData::graceOfPigByID_Float(std::string_view strID) const {
    double v = 0;
    return graceValue(*this, strID, v) ? static_cast<float>(v) : 0.0f;
}

float QJGameData::graceOfPigByID_FloatPercent(std::string_view strID) const {
    double v = 0;
    return graceValue(*this, strID, v) ? static_cast<float>(v) * 0.01f : 0.0f;
}

// Rounds to the nearest whole number and limits the result to what uint32_t can hold, because
// converting an out-of-range double is undefined in C++. A value of 7.6 becomes 8.
uint32_t QJGameData::graceOfPigByID_UInt(std::string_view strID) const {
    double v = 0;
    if (!graceValue(*this, strID, v)) return 0;
    const double r = std::nearbyint(v);
    // Written as a negated comparison so that NaN is caught along with zero and negative values,
    // since any comparison with NaN is false.
    if (!(r > 0)) return 0;
    if (r >= 4294967295.0) return std::numeric_limits<uint32_t>::max();
    return static_cast<uint32_t>(r);
}

namespace {

// Multiplies the nodes' bonuses instead of adding them and returns the part above 1. Values of 50
// and 20 give 1.5 * 1.2 - 1 = 0.8, not 0.7. A node that is missing or not offered contributes a
// factor of 1.
double graceProduct(const QJGameData& gd, std::initializer_list<std::string_view> ids) {
    double x = 1.0;
    for (std::string_view id : ids) {
        double v = 0;
        x *= 1.0 + (graceValue(gd, id, v) ? v * 0.01 : 0.0);
    }
    return x - 1.0;
}

}  // namespace

double QJGameData::GetGraceOfPigVal_pigtail_percent() const {
    return graceOfPigByID_DoublePercent("pigtail");
}
float QJGameData::GetGraceOfPigVal_pigshowinterval() const { return graceOfPigByID_Float("pigshowinterval"); }
float QJGameData::GetGraceOfPigVal_r_attackspeed_percent() const {
    return graceOfPigByID_FloatPercent("r_attackspeed");
}
float QJGameData::GetGraceOfPigVal_d_attackspeed_percent() const {
    return graceOfPigByID_FloatPercent("d_attackspeed");
}
float QJGameData::GetGraceOfPigVal_r_criticalprobability() const {
    return graceOfPigByID_Float("r_criticalprobability");
}
float QJGameData::GetGraceOfPigVal_d_criticalprobability() const {
    return graceOfPigByID_Float("d_criticalprobability");
}
double QJGameData::GetGraceOfPigVal_levelupgold_percent() const {
    return graceOfPigByID_DoublePercent("levelupgold");
}
float QJGameData::GetGraceOfPigVal_buildingtime_percent() const {
    return graceOfPigByID_FloatPercent("buildingtime");
}
// The all_attackdamage nodes appear here and in the defender version, so one node raises both
// sides. They compound with the raider nodes like the rest.
double QJGameData::GetGraceOfPigVal_r_attackdamage_percent() const {
    return graceProduct(*this, {"r_attackdamage", "r_attackdamage_2", "r_attackdamage_3", "r_attackdamage_4",
                                "all_attackdamage", "all_attackdamage_2"});
}
double QJGameData::GetGraceOfPigVal_d_attackdamage_percent() const {
    return graceProduct(*this, {"d_attackdamage", "d_attackdamage_2", "d_attackdamage_3", "d_attackdamage_4",
                                "all_attackdamage", "all_attackdamage_2"});
}
double QJGameData::GetGraceOfPigVal_r_criticaldamage_percent() const {
    return graceProduct(
        *this, {"r_criticaldamage", "r_criticaldamage_2", "r_criticaldamage_3", "r_criticaldamage_4"});
}
double QJGameData::GetGraceOfPigVal_d_criticaldamage_percent() const {
    return graceProduct(
        *this, {"d_criticaldamage", "d_criticaldamage_2", "d_criticaldamage_3", "d_criticaldamage_4"});
}
double QJGameData::GetGraceOfPigVal_dropgold_percent() const {
    return graceProduct(*this, {"dropgold", "dropgold_2", "dropgold_3", "dropgold_4", "dropgold_5"});
}
double QJGameData::GetGraceOfPigVal_buildinggold_percent() const {
    return graceProduct(*this, {"buildinggold", "buildinggold_2", "buildinggold_3", "buildinggold_4"});
}
// With OnePunch off, the value is 0 whatever the node's level, and the node is not even looked up.
uint32_t QJGameData::GetGraceOfPigVal_bodyattack() const {
    return QJGameOnOff::Instance().OnePunch() ? graceOfPigByID_UInt("bodyattack") : 0;
}
// Returns the node's level, not its value. It does not ask whether the node is offered, and a
// missing node gives 0 without a log entry.
uint32_t QJGameData::getGOP_bodyattack2_level() const {
    if (!QJGameOnOff::Instance().OnePunch()) return 0;
    const QJGameData_GraceOfPig* node = FindGameData_GraceOfPigByID("bodyattack2");
    return node != nullptr ? node->GetLevel() : 0;
}

// ---- Bless-of-pig items ------------------------------------------------------------------------

namespace {

using eBopType = QJDataTable_BlessOfPig::eType;

// Gives 0 for a row whose argument is not a plain number. For the percentage types that amounts to
// a 0 percent bonus.
uint32_t argValue(const QJDataTable_BlessOfPig::QJBlessOfPigTableData& row) {
    const auto* a = row.ArgUInt();
    return a != nullptr ? a->m_uiValue : 0;
}

// Looks up by numeric table ID. A missing node counts as level 0, so a bonus scaled by it
// vanishes.
uint32_t graceLevel(const QJGameData& gd, uint32_t uiID) {
    const QJGameData_GraceOfPig* node = gd.FindGameData_GraceOfPigByUIID(uiID);
    return node != nullptr ? node->GetLevel() : 0;
}

// Must be checked before invaderLevelForBOP or any read of the parallel high stage, since both
// dereference QJNetwork_GameData::Instance directly.
bool haveMirror() { return QJNetwork_GameData::Instance != nullptr; }

// With a bless item of type lastweek_InvaderLevel the larger of this and last week's level counts.
uint64_t invaderLevelForBOP(const QJGameData& gd) {
    return QJNetwork_GameData::Instance->GetInvaderLevelForPiratesBOP(
        gd.HaveBlessOfPigItemType(QJDataTable_BlessOfPig::eType::lastweek_InvaderLevel));
}

// Compounds the percentages of the owned items: `percentOf` gives an item's percentage, or
// nothing for an item that does not bear on this value. Returns the total as a fraction above 1.
template <typename PercentOf>
double compoundBlessPercent(const std::vector<uint32_t>& listItems, PercentOf percentOf) {
    // Starts at 1 so that no matching items return 0. Items of 10 and 50 percent give 1.1 * 1.5 -
    // 1 = 0.65, and an ID listed twice counts twice.
    double x = 1.0;
    for (uint32_t uiID : listItems) {
        const QJDataTable_BlessOfPig::QJBlessOfPigTableData* row = qjstate::BlessRow(uiID);
        if (row == nullptr) continue;
        const std::optional<double> p = percentOf(*row, argValue(*row));
        // An empty optional skips the item, which has the same effect on the product as 0 percent.
        if (!p) continue;
        x *= *p * 0.01 + 1.0;
    }
    return x - 1.0;
}

// The first owned item of a type, or nullptr.
const QJDataTable_BlessOfPig::QJBlessOfPigTableData* firstOwnedOfType(const std::vector<uint32_t>& listItems,
                                                                      eBopType type) {
    for (uint32_t uiID : listItems) {
        const QJDataTable_BlessOfPig::QJBlessOfPigTableData* row = qjstate::BlessRow(uiID);
        if (row != nullptr && row->m_ENUM_TYPE == type) return row;
    }
    return nullptr;
}

}  // namespace

// Collects in the shared m_AttackStats what the owned items give one character in one game mode.
// An item counts if its row is enabled for the mode, its target fits and its condition holds.
// Earlier contents are cleared, so the caller must use the result before another calculation
// writes to the same place.
void QJGameData::CalcBlessOfPigAttackStats(QJGameData_Character* gdCharacter, eGameModeForBOP gameMode) {
    if (QJGameData_Calc::Instance == nullptr) return;
    QJGameData_Calc::cAttackStats& s = QJGameData_Calc::Instance->m_AttackStats;
    s.ClearDatas();
    for (uint32_t uiID : m_listBlessOfPigItems) {
        const BlessRow* row = qjstate::BlessRow(uiID);
        if (row == nullptr) continue;
        // Each row has one switch per mode. A mode other than storymode uses the parallel switch.
        const bool bMode =
            gameMode == eGameModeForBOP::storymode ? row->m_STORYMODE != 0 : row->m_PARALLELVUZEZUZO != 0;
        if (!bMode || !isBopTarget(*row, gdCharacter) || !isBopCondition(*row, gdCharacter)) continue;
        const uint32_t v = argValue(*row);
        float p = 0;
        switch (row->m_ENUM_TYPE) {
            case eBopType::stat_up:
            case eBopType::pstat_up: {
                const auto* a = row->ArgStat();
                if (a == nullptr) break;
                for (const QJStatBonus& b : a->m_aStat) {
                    const float f = b.m_fValue;
                    switch (b.m_Type) {
                        case QJStatBonusType::ATK:
                            // Percentage stats multiply: ATK bonuses of 10 and 20 turn a factor of
                            // 1 into 1.1 * 1.2 = 1.32. CP, MT and the add types below are summed
                            // instead, so the order of the items does not matter apart from float
                            // rounding.
                            s.m_fATK *= f / 100.0f + 1.0f;
                            break;
                        case QJStatBonusType::ASPD:
                            s.m_ASPD *= f / 100.0f + 1.0f;
                            break;
                        case QJStatBonusType::CD:
                            s.m_CD *= f / 100.0f + 1.0f;
                            break;
                        case QJStatBonusType::MSPD:
                            s.m_MSPD *= f / 100.0f + 1.0f;
                            break;
                        case QJStatBonusType::CP:
                            s.m_CP += f;
                            break;
                        case QJStatBonusType::MT:
                            s.m_MT += f;
                            break;
                        case QJStatBonusType::addMSPD:
                            s.m_addMSPD += f;
                            break;
                        case QJStatBonusType::addATK:
                            s.m_addATK += f;
                            break;
                        case QJStatBonusType::addHP:
                            s.m_addHP += f;
                            break;
                        case QJStatBonusType::addDEF:
                            s.m_addDEF += f;
                            break;
                        default:
                            break;
                    }
                }
                // Goes straight on to the next item, because the stats were already applied in the
                // loop and the shared ATK step after the switch is meant for the types that set p.
                continue;
            }
            case eBopType::atk_up_byGop10101:
                p = static_cast<float>(graceLevel(*this, 10101) * v);
                break;
            case eBopType::atk_up_byHighScore:
                // Scales with progress: a high score stage of 450 and an argument of 2 give p =
                // 900, which the last step turns into a factor of 10.
                p = static_cast<float>(m_statistics->HighScoreStage() * v);
                break;
            case eBopType::atk_up_byInvaderLevel:
                // Without network data the item is left out, while the remaining items still
                // count.
                if (!haveMirror()) continue;
                p = static_cast<float>(invaderLevelForBOP(*this) * v);
                break;
            case eBopType::atk_up_byParallelHighScore:
                if (!haveMirror()) continue;
                p = static_cast<float>(QJNetwork_GameData::Instance->ParallelDD_HighStage() * v);
                break;
            case eBopType::atk_up_byGloryLevel:
                p = static_cast<float>(GetTotalGloryLevel() * v);
                break;
            case eBopType::atk_up_byLowGlory:
                p = static_cast<float>(GetLowGloryLevel() * v);
                break;
            default:
                continue;
        }
        // Common end for the types that scale attack: p is a percentage, so 50 multiplies attack
        // by 1.5. With p still 0 the factor is 1 and nothing changes.
        s.m_fATK = (p / 100.0f + 1.0f) * s.m_fATK;
    }
}

// Decides whether the item is meant for this character, first by group and then by single fighter.
// A null character never matches, not even the target all.
bool QJGameData::isBopTarget(const BlessRow& row, const QJGameData_Character* gdCharacter) const {
    if (gdCharacter == nullptr) return false;
    using T = QJDataTable_BlessOfPig::eTarget;
    const int32_t t = static_cast<int32_t>(row.m_ENUM_TARGET);
    switch (row.m_ENUM_TARGET) {
        case T::all:
            return true;
        case T::raiders_all:
            return gdCharacter->GetCharacterType() == QJGameData_Character::eCharacterType::Raider;
        case T::defenders_all:
            return gdCharacter->GetCharacterType() == QJGameData_Character::eCharacterType::Defender;
        default:
            break;
    }
    // The enum values raiders_1 to raiders_9 must stay consecutive, since the distance from
    // raiders_1 gives the ID: raiders_3 stands for raider 3.
    if (t >= static_cast<int32_t>(T::raiders_1) && t <= static_cast<int32_t>(T::raiders_9))
        return gdCharacter->GetID() == static_cast<uint32_t>(t - static_cast<int32_t>(T::raiders_1) + 1);
    // The same for the defenders, whose IDs start at 1001: defenders_2 gives 1000 + 1 + 1 = 1002.
    // These four values must be consecutive too.
    if (t >= static_cast<int32_t>(T::defenders_1) && t <= static_cast<int32_t>(T::defenders_4))
        return gdCharacter->GetID() ==
               static_cast<uint32_t>(1000 + t - static_cast<int32_t>(T::defenders_1) + 1);
    return false;
}

// Rows with a condition other than samelevel pass at once. For samelevel the character's own group
// is compared, raiders with raiders and defenders with defenders.
bool QJGameData::isBopCondition(const BlessRow& row, const QJGameData_Character* gdCharacter) const {
    if (row.m_ENUM_CONDITION != QJDataTable_BlessOfPig::eCondition::samelevel) return true;
    if (gdCharacter == nullptr) return false;
    // While the character reports this state, the condition counts as met without comparing
    // levels.
    if (gdCharacter->IsCalcArrayLevelAndNeedGold()) return true;
    switch (gdCharacter->GetCharacterType()) {
        case QJGameData_Character::eCharacterType::Defender: {
            if (m_listDefender.empty()) return false;
            const uint64_t first = m_listDefender.front()->GetLevel();
            // Defenders at level 0 are compared like the others, so levels 50, 50, 0 fail.
            for (const auto& d : m_listDefender)
                if (d->GetLevel() != first) return false;
            return true;
        }
        case QJGameData_Character::eCharacterType::Raider: {
            if (m_listRaider.empty()) return false;
            const uint64_t first = m_listRaider.front()->GetLevel();
            // Raiders at level 0 are passed over, since they are not hired, so 50, 50, 0 meets the
            // condition while 50, 49 does not. The first raider in the list sets the level to
            // compare with.
            for (const auto& r : m_listRaider)
                if (r->GetLevel() != 0 && r->GetLevel() != first) return false;
            return true;
        }
        default:
            return false;
    }
}

// Fraction by which owned items raise orb drops, with 0 for none. An item gives either its
// argument directly or its argument times a level or stage: grace level 30 with an argument of 2
// counts as 60 percent.
double QJGameData::GetBlessOfPigVal_droporb_percent() const {
    return compoundBlessPercent(m_listBlessOfPigItems,
                                [this](const BlessRow& row, uint32_t v) -> std::optional<double> {
                                    switch (row.m_ENUM_TYPE) {
                                        case eBopType::orb_up:
                                            return v;
                                        case eBopType::orb_up_byGop10101:
                                            return static_cast<uint32_t>(graceLevel(*this, 10101) * v);
                                        case eBopType::orb_up_byHighScore:
                                            return static_cast<uint32_t>(m_statistics->HighScoreStage() * v);
                                        case eBopType::orb_up_byInvaderLevel:
                                            // Returning nothing here also keeps invaderLevelForBOP
                                            // from being called without its network object.
                                            if (!haveMirror()) return std::nullopt;
                                            return static_cast<double>(invaderLevelForBOP(*this) * v);
                                        default:
                                            return std::nullopt;
                                    }
                                });
}

// The gold_up types tied to invader level and parallel high score count here next to the
// buildinggold_up types. All matching items are compounded.
double QJGameData::GetBlessOfPigVal_buildinggold_percent() const {
    return compoundBlessPercent(
        m_listBlessOfPigItems, [this](const BlessRow& row, uint32_t v) -> std::optional<double> {
            switch (row.m_ENUM_TYPE) {
                case eBopType::buildinggold_up:
                    return v;
                case eBopType::buildinggold_up_byHighScore:
                    return static_cast<uint32_t>(m_statistics->HighScoreStage() * v);
                case eBopType::gold_up_byInvaderLevel:
                    if (!haveMirror()) return std::nullopt;
                    return static_cast<double>(invaderLevelForBOP(*this) * v);
                case eBopType::gold_up_byParallelHighScore:
                    if (!haveMirror()) return std::nullopt;
                    return static_cast<double>(QJNetwork_GameData::Instance->ParallelDD_HighStage() * v);
                default:
                    return std::nullopt;
            }
        });
}

double QJGameData::GetBlessOfPigVal_pigtailup_percent() const {
    return compoundBlessPercent(
        m_listBlessOfPigItems, [this](const BlessRow& row, uint32_t v) -> std::optional<double> {
            switch (row.m_ENUM_TYPE) {
                case eBopType::pigtail_up:
                    return v;
                case eBopType::pigtail_up_byGop10102:
                    // Uses grace node 10102, whereas the orb and attack bonuses of this kind use
                    // 10101.
                    return static_cast<uint32_t>(graceLevel(*this, 10102) * v);
                case eBopType::pigtail_up_byParallelHighScore:
                    if (!haveMirror()) return std::nullopt;
                    return static_cast<double>(QJNetwork_GameData::Instance->ParallelDD_HighStage() * v);
                case eBopType::pigtail_up_byLowGlory:
                    // Depends on the weakest character's glory, so raising a single high one does
                    // not increase the bonus.
                    return static_cast<uint32_t>(GetLowGloryLevel() * v);
                default:
                    return std::nullopt;
            }
        });
}

const QJGameData::BlessRow* QJGameData::GetBlessOfPig_bossfail_bosshpdown() const {
    return firstOwnedOfType(m_listBlessOfPigItems, eBopType::bossfail_bosshpdown);
}

float QJGameData::GetBlessOfPig_adsbufftime_up() const {
    const BlessRow* row = firstOwnedOfType(m_listBlessOfPigItems, eBopType::adsbufftime_up);
    return row != nullptr ? static_cast<float>(argValue(*row)) : 0.0f;
}

// Statue items do not add up; the highest counts. Owning levels 2 and 5 gives 5, and owning none
// gives 0.
uint32_t QJGameData::GetBlessOfPigItem_StatueLevel() const {
    uint32_t uiMax = 0;
    for (uint32_t uiID : m_listBlessOfPigItems) {
        const BlessRow* row = qjstate::BlessRow(uiID);
        if (row != nullptr && row->m_ENUM_TYPE == eBopType::statue_level)
            uiMax = std::max(uiMax, argValue(*row));
    }
    return uiMax;
}

bool QJGameData::HaveBlessOfPigItem(uint32_t uiBopId) const {
    return std::find(m_listBlessOfPigItems.begin(), m_listBlessOfPigItems.end(), uiBopId) !=
           m_listBlessOfPigItems.end();
}

bool QJGameData::HaveBlessOfPigItemType(QJDataTable_BlessOfPig::eType bopType) const {
    return firstOwnedOfType(m_listBlessOfPigItems, bopType) != nullptr;
}

bool QJGameData::CanUseCP2CD() const { return HaveBlessOfPigItemType(eBopType::cp2cd); }

void QJGameData::AddBlessOfPigItem(uint32_t uiBopId) {
    // The ID is stored before its effects run, so code called from below already finds the item
    // owned. An ID without a table row is logged but stays in the list, where the calculations
    // skip it.
    m_listBlessOfPigItems.push_back(uiBopId);
    const BlessRow* row = qjstate::BlessRow(uiBopId);
    if (row == nullptr) {
        engine::Log::Error("AddBlessOfPigItem error : no row. ID = " + std::to_string(uiBopId));
        return;
    }
    switch (row->m_ENUM_TYPE) {
        case eBopType::statue_level:
            // Bounded by the current season and by the list size, because the list matches the
            // season only after checkRealtyGameData has run.
            for (uint32_t s = 1; s <= GetCurrentSeasonID() && s <= m_listRealty_Season.size(); ++s) {
                for (uint32_t k = 1; k <= QJGameData_Realty_Season::kStageCount; ++k) {
                    QJGameData_Realty_Stage* stage = GetGameData_RealtyStage(s, k);
                    // Only stages that are statues already are set again and redrawn, so that the
                    // new statue level shows on them. Other stages stay untouched.
                    if (stage == nullptr || !stage->IsStatue()) continue;
                    stage->SetStatue();
                    hooks().Realty_SetRealtyImage(s, k);
                }
            }
            break;
        case eBopType::buff_to_defender:
            hooks().Dungeon_CheckBuffIcon();
            break;
        case eBopType::auto_levelup:
            ToggleAutoLevelup_defender();
            ToggleAutoLevelup_raider();
            ToggleAutoLevelup_realty();
            hooks().Menu_SetAutoLevelUpOnOff();
            break;
        default:
            break;
    }
}

// ---- Glory -------------------------------------------------------------------------------------

uint32_t QJGameData::GetTotalGloryLevel() const {
    uint32_t n = 0;
    for (const auto& [id, level] : m_dictGloryOfPig)
        n += level;
    return n;
}

// Looks only at characters with an entry, so one without an entry does not pull the minimum to 0.
// The empty case is handled first, since the loop would otherwise leave the largest uint32_t as
// the answer.
uint32_t QJGameData::GetLowGloryLevel() const {
    if (m_dictGloryOfPig.empty()) return 0;
    uint32_t n = std::numeric_limits<uint32_t>::max();
    for (const auto& [id, level] : m_dictGloryOfPig)
        n = std::min(n, level);
    return n;
}

// A multiplier that grows by a fifth per level: level 0 gives 1 and level 3 gives 1.728.
double QJGameData::GetGloryStoryAttack_ByLevel(uint32_t uiLevel) {
    return std::pow(1.2, static_cast<double>(uiLevel));
}

double QJGameData::GetGloryParallelLevel_ByLevel(uint32_t uiLevel) {
    return static_cast<double>(uiLevel) * 0.1;
}

// A character without an entry gets 1.0, the same factor as level 0, so the caller can multiply
// without a check. GetGloryParallelLevel returns a linear bonus instead, with 0.0 as its neutral
// value.
double QJGameData::GetGloryStoryAttack(uint32_t uiID) const {
    auto it = m_dictGloryOfPig.find(uiID);
    return it == m_dictGloryOfPig.end() ? 1.0 : GetGloryStoryAttack_ByLevel(it->second);
}

double QJGameData::GetGloryParallelLevel(uint32_t uiID) const {
    auto it = m_dictGloryOfPig.find(uiID);
    return it == m_dictGloryOfPig.end() ? 0.0 : GetGloryParallelLevel_ByLevel(it->second);
}

// Stays at 0 through stage 300 and then jumps: 301 gives 30 and 457 gives 45, by whole-number
// division. Without statistics the high score is taken as 1, which gives 0.
uint32_t QJGameData::GetGloryNormalLevel() const {
    const uint32_t h = m_statistics ? m_statistics->HighScoreStage() : 1;
    return h <= 300 ? 0 : h / 10;
}

// ---- Dungeon and castle monsters ---------------------------------------------------------------

void QJGameData::MakeMonsters_Dungeon() {
    SetChanged_md();
    ClearMonster_Dungeon();
    // Ten levels per stage, with the distance target adding the steps between: stage 3 at target
    // 50 gives 30 + 5 - 10 = 25. Stage 1 at target 0 would give 0 and is raised to 1.
    uint32_t uiLevel = m_hwlDungeonStage * 10u + m_hwlDungeonDistTarget / 10u - 10u;
    if (uiLevel == 0) uiLevel = 1;
    // Matters only in stage 1, where the level is below 10: level 3 brings three monsters. From
    // stage 2 on the level is at least 10, so the wave is full.
    const uint32_t uiCount = std::min(uiLevel, 10u);
    const QJDataTable_Map::QJMapTableData* map = GetCurrentMapTableData();
    if (m_hwlDungeonDistTarget >= 100) {
        uint32_t uiBoss = map != nullptr ? map->m_BOSS_ID : 0;
        // Fallback when there is no map row or the row names no boss.
        if (uiBoss == 0) uiBoss = static_cast<uint32_t>(RandomRange(2006, 2015));
        // The record may come from the pool and carry values from an earlier monster, so
        // InitializeCharacter has to run before the costume and boss flag are set.
        std::unique_ptr<QJGameData_CharacterMonster> m = takeMonsterRecord_Dungeon();
        m->InitializeCharacter(uiBoss, uiLevel);
        m->SetCurrentCostumeSlotID(getBossMonsterCostumeSlotID(uiBoss));
        m->SetBoss();
        m_listMonster_Dungeon.push_back(std::move(m));
        m_hwlDungeonBossTime =
            (QJGameData_Calc::Instance != nullptr ? QJGameData_Calc::Instance->GetBoss_TimeLimit() : 60.0f) +
            0.99f;
        return;
    }
    // Without a monster list the old wave has already been cleared, so the dungeon is left empty
    // and the boss time is reset.
    if (map == nullptr || map->m_aMONSTERLIST.empty()) {
        engine::Log::Error("MakeMonsters_Dungeon error : no monster list. MapID = " +
                           std::to_string(GetCurrentMapID()));
        m_hwlDungeonBossTime = 0;
        return;
    }
    for (uint32_t i = 0; i < uiCount; ++i) {
        // The list size is passed as the upper bound, so this index depends on RandomRange never
        // returning b itself. The same monster may be drawn more than once.
        const int idx = RandomRange(0, static_cast<int>(map->m_aMONSTERLIST.size()));
        std::unique_ptr<QJGameData_CharacterMonster> m = takeMonsterRecord_Dungeon();
        m->InitializeCharacter(map->m_aMONSTERLIST[static_cast<size_t>(idx)], uiLevel);
        m->SetCurrentCostumeSlotID(getMonsterCostumeSlotID(m->GetID()));
        m_listMonster_Dungeon.push_back(std::move(m));
    }
    m_hwlDungeonBossTime = 0;
}

// Destroys the record instead of returning it to the pool, so charMonster dangles afterwards. A
// pointer that is not in the list is ignored.
void QJGameData::RemoveMonster_Dungeon(QJGameData_CharacterMonster* charMonster) {
    auto it = std::find_if(m_listMonster_Dungeon.begin(), m_listMonster_Dungeon.end(),
                           [&](const auto& p) { return p.get() == charMonster; });
    if (it != m_listMonster_Dungeon.end()) m_listMonster_Dungeon.erase(it);
}

void QJGameData::ClearMonster_Dungeon() {
    // Moves each record into the pool, which leaves null entries behind. The clear that follows
    // must stay, since lookups elsewhere expect no nulls.
    for (auto& m : m_listMonster_Dungeon)
        ReturnMonster_Dungeon(std::move(m));
    m_listMonster_Dungeon.clear();
}

// Reuses a pooled record when there is one and allocates otherwise. The caller owns the record and
// must initialize it.
std::unique_ptr<QJGameData_CharacterMonster> QJGameData::takeMonsterRecord_Dungeon() {
    if (m_listMonsterPool_Dungeon.empty()) return std::make_unique<QJGameData_CharacterMonster>();
    std::unique_ptr<QJGameData_CharacterMonster> m = std::move(m_listMonsterPool_Dungeon.back());
    m_listMonsterPool_Dungeon.pop_back();
    return m;
}

void QJGameData::ReturnMonster_Dungeon(std::unique_ptr<QJGameData_CharacterMonster> record) {
    // Two full waves and their boss are all a strip ever holds at once; more would only be kept.
    constexpr size_t kMaxKept = 32;
    // A record that is turned away is destroyed when the parameter goes out of scope, so callers
    // may hand one over without checking whether there is room.
    if (record == nullptr || m_listMonsterPool_Dungeon.size() >= kMaxKept) return;
    // Reserves the full size once, so later returns do not reallocate the vector.
    if (m_listMonsterPool_Dungeon.capacity() < kMaxKept) m_listMonsterPool_Dungeon.reserve(kMaxKept);
    m_listMonsterPool_Dungeon.push_back(std::move(record));
}

// Takes the monster out of the list and passes ownership to the caller, so pointers to it remain
// valid as long as the caller keeps it. ReturnMonster_Dungeon can later put it in the pool. An
// unknown pointer gives nullptr.
std::unique_ptr<QJGameData_CharacterMonster> QJGameData::ReleaseMonster_Dungeon(
    QJGameData_CharacterMonster* charMonster) {
    auto it = std::find_if(m_listMonster_Dungeon.begin(), m_listMonster_Dungeon.end(),
                           [&](const auto& p) { return p.get() == charMonster; });
    if (it == m_listMonster_Dungeon.end()) return nullptr;
    std::unique_ptr<QJGameData_CharacterMonster> out = std::move(*it);
    m_listMonster_Dungeon.erase(it);
    return out;
}

// Swapping with an empty list hands over the whole wave in order and leaves no monsters here.
// Nothing goes to the pool at this point.
QJGameData::List<QJGameData_CharacterMonster> QJGameData::ReleaseAllMonsters_Dungeon() {
    List<QJGameData_CharacterMonster> out;
    out.swap(m_listMonster_Dungeon);
    return out;
}

// Allocates a new record and returns nullptr when InitNewCastleMonster finds no monster rows.
// Castle monsters are not kept in a list here; the caller owns the result.
std::unique_ptr<QJGameData_CharacterMonster> QJGameData::CreateNewCastleMonster() {
    auto m = std::make_unique<QJGameData_CharacterMonster>();
    if (!InitNewCastleMonster(*m)) return nullptr;
    return m;
}

// Fills a record supplied by the caller, so an existing one can be reused without allocating. On
// false the record is unchanged.
bool QJGameData::InitNewCastleMonster(QJGameData_CharacterMonster& monster) {
    const QJDataTableManager* tm = qjstate::Tables();
    const auto& rows = qjstate::RowsOf(tm != nullptr ? tm->MonsterTable() : nullptr,
                                       &QJDataTable_Monster::ListMonsterTableData);
    if (rows.empty()) {
        engine::Log::Error("CreateNewCastleMonster error : no monster rows");
        return false;
    }
    // Draws from the first four rows of the monster table, or fewer if the table is shorter, so
    // the order of the rows matters. The check above guarantees at least one.
    const int n = std::min<int>(4, static_cast<int>(rows.size()));
    const int idx = RandomRange(0, n);
    // Same level formula as in MakeMonsters_Dungeon, so castle and dungeon monsters keep pace.
    // Change both together.
    uint32_t uiLevel = m_hwlDungeonStage * 10u + m_hwlDungeonDistTarget / 10u - 10u;
    if (uiLevel == 0) uiLevel = 1;
    monster.InitializeCharacter(rows[static_cast<size_t>(idx)]->m_ID, uiLevel);
    monster.SetCurrentCostumeSlotID(0);
    return true;
}

// The slot depends on the current map and not on the monster, so a wave shares one look. Without a
// map row it is 1.
uint32_t QJGameData::getMonsterCostumeSlotID(uint32_t uiID) const {
    (void)uiID;
    const QJDataTable_Map::QJMapTableData* map = GetCurrentMapTableData();
    return map != nullptr ? map->m_ID : 1;
}

// Asks the map table by boss ID instead of using the current map, because the boss may have been
// drawn at random and belong to another map.
uint32_t QJGameData::getBossMonsterCostumeSlotID(uint32_t uiBossID) const {
    const QJDataTableManager* tm = qjstate::Tables();
    return tm != nullptr && tm->MapTable() != nullptr ? tm->MapTable()->GetMapIDFromBossID(uiBossID) : 1;
}

// ---- Shop amounts ------------------------------------------------------------------------------

ZBBigDouble QJGameData::getBaseGold() const {
    ZBBigDouble sum = ZBBigDouble::Zero;
    for (const auto& season : m_listRealty_Season)
        sum += season->GetCollectGoldPerSecond();
    return sum;
}

namespace {

// Prices a gold offer from realty income, or from the current monster's gold drop while there is
// no income. With an income of 50, GetCurrentAdsGold gives 50 * 60 = 3000; with none and a drop of
// 8 it gives 8 * 10 = 80. Without QJGameData_Calc the fallback is zero.
ZBBigDouble shopGold(const QJGameData& gd, double dWithout, double dWith) {
    const ZBBigDouble base = gd.getBaseGold();
    if (base <= ZBBigDouble::Zero) {
        const ZBBigDouble m = QJGameData_Calc::Instance != nullptr
                                  ? QJGameData_Calc::Instance->GetCurrentMonsterDropGold()
                                  : ZBBigDouble::Zero;
        return m * dWithout;
    }
    return base * dWith;
}

// Scales the current orb count from QJGameData_Calc by the offer's factor, and gives zero while
// that object does not exist.
ZBBigDouble shopOrb(double dFactor) {
    const ZBBigDouble o = QJGameData_Calc::Instance != nullptr
                              ? QJGameData_Calc::Instance->GetCurrentOrbCount()
                              : ZBBigDouble::Zero;
    return o * dFactor;
}

}  // namespace

// The gold offers keep a ratio of 1 to 6 between the drop factor and the income factor. The
// exchange offers are 10 and 100 times this one.
ZBBigDouble QJGameData::GetCurrentAdsGold() const { return shopGold(*this, 10.0, 60.0); }
ZBBigDouble QJGameData::GetCurrentExchangeGold_1() const { return shopGold(*this, 100.0, 600.0); }
ZBBigDouble QJGameData::GetCurrentExchangeGold_2() const { return shopGold(*this, 1000.0, 6000.0); }
ZBBigDouble QJGameData::GetCurrentExchangeOrb_1() const { return shopOrb(100.0); }
ZBBigDouble QJGameData::GetCurrentExchangeOrb_2() const { return shopOrb(1000.0); }

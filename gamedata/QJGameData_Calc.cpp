/*
 * Turns balance values from the text dictionary into the game's numbers: monster health, damage,
 * prices, drops and building income. Initialize registers the instance and loads the values, and
 * must run before the formulas are used with dictionary values. Most formulas compute a base
 * amount from a level, by a power or by a walk over factor bands, then apply the player's bonus
 * shares and round down. Some walks remember their last level and result so that rising levels
 * stay cheap, and reloading the values clears that memory.
 */
#include "gamedata/QJGameData_Calc.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>

#include "engine/Log.h"
#include "framework/ZBParse.h"
#include "framework/ZBString.h"
#include "gamedata/QJGameData.h"
#include "network/QJNetwork_GameData.h"
#include "network/QJNetwork_GameDataEquip.h"
#include "tables/QJDataTableManager.h"

QJGameData_Calc* QJGameData_Calc::Instance = nullptr;

namespace {

// Without the table holder the text is empty.
std::string textCalc(const char* key) {
    const QJDataTableManager* tm = QJDataTableManager::Instance();
    return tm != nullptr ? tm->GetTextCalc(key) : std::string();
}

const QJDataTable_Building::QJBuildingTableData* buildingRow(uint32_t uiBuildingID) {
    const QJDataTableManager* tm = QJDataTableManager::Instance();
    if (tm == nullptr || tm->BuildingTable() == nullptr) return nullptr;
    return tm->BuildingTable()->GetBuildingTableData(uiBuildingID);
}

// The getter is passed as a member pointer so that one null test serves all the bonus shares. A
// share of 0 leaves an amount unchanged in the formulas below.
double graceFraction(double (QJGameData::*getter)() const) {
    return QJGameData::Instance != nullptr ? (QJGameData::Instance->*getter)() : 0.0;
}

// The doll and pet multipliers, applied only while their mirrors exist.
void applyStoryMultipliers(ZBBigDouble& v, double (QJNetwork_GameDataEquip::*equip)() const,
                           double (QJNetwork_GameData::*pet)() const) {
    if (QJNetwork_GameDataEquip::Instance != nullptr) v = v * (QJNetwork_GameDataEquip::Instance->*equip)();
    if (QJNetwork_GameData::Instance != nullptr) v = v * (QJNetwork_GameData::Instance->*pet)();
}

}  // namespace

void QJGameData_Calc::cAttackStats::ClearDatas() {
    m_fATK = 1;
    m_ASPD = 1;
    m_CP = 0;
    m_CD = 1;
    m_MSPD = 1;
    m_addMSPD = 0;
    m_MT = 0;
    m_DEF = 1;
    m_TAUNT = 0;
    m_NODAMAGE = 0;
    m_addATK = 0;
    m_addHP = 0;
    m_addDEF = 0;
    m_PLV = 0;
}

QJGameData_Calc::QJGameData_Calc() = default;

QJGameData_Calc::~QJGameData_Calc() {
    // Clears the pointer only if it still names this object, so destroying an older instance does
    // not unregister one initialized after it.
    if (Instance == this) Instance = nullptr;
}

void QJGameData_Calc::Initialize() {
    Instance = this;
    m_AttackStats.ClearDatas();
    makeCalcValues();
}

void QJGameData_Calc::makeCalcValues() {
    // Starts again from the built-in values, so nothing from an earlier dictionary survives a
    // reload.
    m_calcValues = cCalcValues();
    // Level 0 marks a cache as empty. The caches do not record which factors they were built with,
    // so keeping them would mix old products with new values.
    m_ulLevel_GetHPByLevel = 0;
    m_ulLevel_PigTail = 0;
    m_ulLevel_PigShow = 0;
    m_bLoggedZeroStep = false;
    if (QJDataTableManager::Instance() == nullptr) {
        // Without the table holder (tools, headless tests) the built-in values stand.
        engine::Log::Error("QJGameData_Calc.makeCalcValues : no balance dictionary, built-in values used");
        return;
    }
    cCalcValues& v = m_calcValues;
    setTextCalc_double(v.hp_1, "hp_1");
    setTextCalc_doubleArray(v.hp_arg, "hp_arg");
    setTextCalc_double(v.hp_bossmult, "hp_bossmult");
    setTextCalc_double(v.attackdamage_1, "attackdamage_1");
    setTextCalc_ulong(v.attackdamage_levelmult, "attackdamage_levelmult");
    setTextCalc_doubleArray(v.attackdamage_arg, "attackdamage_arg");
    setTextCalc_double(v.levelupgold_1, "levelupgold_1");
    setTextCalc_double(v.levelupgold_arg, "levelupgold_arg");
    setTextCalc_ulong(v.levelupgold_ex_start, "levelupgold_ex_start");
    setTextCalc_ulong(v.levelupgold_ex_step, "levelupgold_ex_step");
    setTextCalc_double(v.levelupgold_ex_addarg, "levelupgold_ex_addarg");
    setTextCalc_double(v.monsterdropgold_1, "monsterdropgold_1");
    setTextCalc_double(v.monsterdropgold_arg, "monsterdropgold_arg");
    setTextCalc_float(v.monsterdropgold_multmin, "monsterdropgold_multmin");
    setTextCalc_float(v.monsterdropgold_multmax, "monsterdropgold_multmax");
    setTextCalc_intArray(v.orb_ratio, "orb_ratio");
    setTextCalc_double(v.orb_1, "orb_1");
    setTextCalc_double(v.orb_arg, "orb_arg");
    setTextCalc_float(v.orb_multmin, "orb_multmin");
    setTextCalc_float(v.orb_multmax, "orb_multmax");
    setTextCalc_double(v.broker_commission, "broker_commission");
    setTextCalc_double(v.landvalue_1, "landvalue_1");
    setTextCalc_double(v.landvalue_orb_arg, "landvalue_orb_arg");
    setTextCalc_double(v.landvalue_orb_arg_300, "landvalue_orb_arg_300");
    setTextCalc_double(v.landvalue_orb_arg_400, "landvalue_orb_arg_400");
    setTextCalc_double(v.landvalue_gold_arg, "landvalue_gold_arg");
    setTextCalc_double(v.pigtail_100, "pigtail_100");
    setTextCalc_doubleArray(v.pigtail_arg, "pigtail_arg");
    setTextCalc_ulong(v.pigtail_boss, "pigtail_boss");
    setTextCalc_ulong(v.pigtail_lastboss, "pigtail_lastboss");
    setTextCalc_float(v.pigshow_time, "pigshow_time");
    setTextCalc_int(v.pigshow_percent_gold, "pigshow_percent_gold");
    setTextCalc_int(v.pigshow_percent_pigtail, "pigshow_percent_pigtail");
    setTextCalc_double(v.pigshow_gold_1, "pigshow_gold_1");
    setTextCalc_double(v.pigshow_gold_arg, "pigshow_gold_arg");
    setTextCalc_double(v.pigshow_pigtail_1, "pigshow_pigtail_1");
    setTextCalc_doubleArray(v.pigshow_pigtail_arg, "pigshow_pigtail_arg");
    setTextCalc_float(v.boss_timelimit, "boss_timelimit");
    setTextCalc_uint(v.boss_timeover_returndist, "boss_timeover_returndist");
    // The retreat gives back whole waves of the ten before the boss: more than 9 would put the
    // wave target below 0 m.
    if (v.boss_timeover_returndist > 9) {
        engine::Log::Error("boss_timeover_returndist out of range (0 to 9) : " +
                           std::to_string(v.boss_timeover_returndist) + ", using 2");
        v.boss_timeover_returndist = 2;
    }
}

// A missing or unreadable entry ends as 0 with an error logged, not as the built-in value. The
// other single-value readers below do the same.
void QJGameData_Calc::setTextCalc_double(double& d, const char* key) {
    if (!ZBParse::TryParseDouble(textCalc(key), d)) {
        d = 0;
        engine::Log::Error(std::string("setTextCalc_double Error : ") + key);
    }
}

void QJGameData_Calc::setTextCalc_ulong(uint64_t& ul, const char* key) {
    if (!ZBParse::TryParseUInt64(textCalc(key), ul)) {
        ul = 0;
        engine::Log::Error(std::string("setTextCalc_ulong Error : ") + key);
    }
}

void QJGameData_Calc::setTextCalc_float(float& f, const char* key) {
    if (!ZBParse::TryParseFloat(textCalc(key), f)) {
        f = 0;
        engine::Log::Error(std::string("setTextCalc_float Error : ") + key);
    }
}

void QJGameData_Calc::setTextCalc_int(int32_t& n, const char* key) {
    if (!ZBParse::TryParseInt32(textCalc(key), n)) {
        n = 0;
        engine::Log::Error(std::string("setTextCalc_int Error : ") + key);
    }
}

void QJGameData_Calc::setTextCalc_uint(uint32_t& ui, const char* key) {
    if (!ZBParse::TryParseUInt32(textCalc(key), ui)) {
        ui = 0;
        engine::Log::Error(std::string("setTextCalc_uint Error : ") + key);
    }
}

// Expects exactly ten comma-separated pieces. With nine or eleven the whole array keeps its
// built-in values, while one unreadable piece among ten becomes 0 and the rest are still read.
void QJGameData_Calc::setTextCalc_doubleArray(std::array<double, 10>& a, const char* key) {
    const std::vector<std::string> pieces = ZBString::Split(textCalc(key), ',');
    if (pieces.size() != a.size()) {
        engine::Log::Error(std::string("setTextCalc_doubleArray Error (length different) : ") + key);
        return;
    }
    for (size_t i = 0; i < a.size(); ++i) {
        if (!ZBParse::TryParseDouble(pieces[i], a[i])) {
            a[i] = 0;
            engine::Log::Error("setTextCalc_doubleArray Error (" + std::to_string(i) + ") : " + key + " " +
                               pieces[i]);
        }
    }
}

void QJGameData_Calc::setTextCalc_intArray(std::array<int32_t, 4>& a, const char* key) {
    const std::vector<std::string> pieces = ZBString::Split(textCalc(key), ',');
    if (pieces.size() != a.size()) {
        engine::Log::Error(std::string("setTextCalc_intArray Error (length different) : ") + key);
        return;
    }
    for (size_t i = 0; i < a.size(); ++i) {
        if (!ZBParse::TryParseInt32(pieces[i], a[i])) {
            a[i] = 0;
            engine::Log::Error("setTextCalc_intArray Error (" + std::to_string(i) + ") : " + key + " " +
                               pieces[i]);
        }
    }
}

// Each factor covers a band of 100 levels: 1 to 100 use the first, 101 to 200 the second, and
// everything above 900 the last. The level must be at least 1, because the subtraction is
// unsigned; the walks here start at 2 or higher.
double QJGameData_Calc::bandFactor(const std::array<double, 10>& a, uint64_t i) {
    if (i > 1000) return a[9];
    return a[static_cast<size_t>((i - 1) / 100)];
}

// Multiplies the base by one factor for each level above the base level, and remembers the result.
// With level 150 cached, asking for 153 multiplies just three more factors. The cache is not tied
// to the base or the factors, so each formula needs a cache pair of its own.
ZBBigDouble QJGameData_Calc::cachedBandWalk(uint64_t ulLevel, uint64_t ulBaseLevel, double dBase,
                                            const std::array<double, 10>& arg, uint64_t& ulCacheLevel,
                                            ZBBigDouble& bdCacheValue) {
    if (ulLevel <= ulBaseLevel) return ZBBigDouble(dBase);
    // Continuing from the cache multiplies the same factors in the same order, so the result is
    // the one a walk from the base gives.
    ZBBigDouble value;
    uint64_t first;
    // A cache at or below the base level is empty, and one above the requested level cannot be
    // walked back, so both cases start from the base.
    if (ulCacheLevel > ulBaseLevel && ulCacheLevel <= ulLevel) {
        if (ulCacheLevel == ulLevel) return bdCacheValue;
        value = bdCacheValue;
        first = ulCacheLevel + 1;
    } else {
        value = ZBBigDouble(dBase);
        first = ulBaseLevel + 1;
    }
    for (uint64_t i = first; i <= ulLevel; ++i)
        value.Multiply(bandFactor(arg, i));
    ulCacheLevel = ulLevel;
    bdCacheValue = value;
    return value;
}

// Raises to a power whose result may pass the double range. Ordinary results go straight through,
// and so do bases or exponents for which the logarithm route would make no sense.
ZBBigDouble QJGameData_Calc::PowBig(double dBase, double dExponent) {
    const double d = std::pow(dBase, dExponent);
    if (std::isfinite(d) || !(dBase > 0.0) || !std::isfinite(dBase) || !std::isfinite(dExponent)) {
        return ZBBigDouble(d);
    }
    // The double overflowed: split the decimal exponent into whole 10^150 steps and a mantissa.
    const double dLog = dExponent * std::log10(dBase);
    // For 10 to the power 400 the logarithm is 400, which gives 2 whole steps of 150 and a
    // mantissa of 10 to the power 100.
    const double dSteps = std::floor(dLog / ZBBigDouble::ADDEXP);
    // Beyond this the step count would not fit the 32-bit cast below.
    if (dSteps > 2147483647.0) return ZBBigDouble(d);
    const double dMantissa = std::pow(10.0, dLog - dSteps * ZBBigDouble::ADDEXP);
    return ZBBigDouble(static_cast<int32_t>(dSteps), dMantissa);
}

uint64_t QJGameData_Calc::GetCurrentMonsterLevel() const {
    const QJGameData* gd = QJGameData::Instance;
    if (gd == nullptr) return 1;
    // Each stage spans ten levels and each 10 of distance target one level: stage 3 with target 50
    // gives 30 + 5 - 10 = 25. The arithmetic is unsigned, so it relies on a stage of at least 1.
    const uint32_t n = gd->DungeonStage() * 10u + gd->DungeonDistTarget() / 10u - 10u;
    // Stage 1 with a target below 10 comes to 0 and is raised to 1. GetCurrentPigTailCount
    // subtracts 1 from this result and depends on that.
    return n == 0 ? 1 : n;
}

// Uses the same continue-or-restart scheme as cachedBandWalk, but a walk from the base begins with
// the factor of level 3. Levels 1 and 2 therefore both give hp_1, and level 3 is the first to be
// multiplied.
ZBBigDouble QJGameData_Calc::GetHPByLevel(uint64_t ulLevel) {
    const cCalcValues& v = m_calcValues;
    if (ulLevel <= 1) return ZBBigDouble(v.hp_1);
    // An empty cache holds level 0, which cannot match here because levels up to 1 have already
    // returned.
    if (ulLevel == m_ulLevel_GetHPByLevel) return m_hwlHP_GetHPByLevel;
    ZBBigDouble value;
    uint64_t first;
    if (m_ulLevel_GetHPByLevel != 0 && m_ulLevel_GetHPByLevel < ulLevel) {
        value = m_hwlHP_GetHPByLevel;
        first = m_ulLevel_GetHPByLevel + 1;
    } else {
        value = ZBBigDouble(v.hp_1);
        first = 3;
    }
    for (uint64_t i = first; i <= ulLevel; ++i)
        value.Multiply(bandFactor(v.hp_arg, i));
    m_ulLevel_GetHPByLevel = ulLevel;
    m_hwlHP_GetHPByLevel = value;
    return value;
}

ZBBigDouble QJGameData_Calc::GetCurrentMonsterHP() { return GetHPByLevel(GetCurrentMonsterLevel()); }

// Lets the caller act as the cache: it passes the previous level and the damage this method gave
// for it, and only the difference is multiplied. A mismatched pair would carry its error into the
// result.
ZBBigDouble QJGameData_Calc::GetAttackDamageByLevel(uint64_t ulLevel, uint64_t ulOldLevel,
                                                    const ZBBigDouble& bdOldAD) const {
    const cCalcValues& v = m_calcValues;
    if (ulLevel == 0) return ZBBigDouble::Zero;
    if (ulLevel == ulOldLevel) return bdOldAD;
    const uint64_t mult = v.attackdamage_levelmult;
    // One character level covers several damage steps. With a multiplier of 3, level 5 maps to
    // step 13, so going from level 4 (step 10) multiplies the factors of steps 11 to 13.
    const uint64_t attackLevel = (ulLevel - 1) * mult + 1;
    const uint64_t oldAttackLevel = ulOldLevel == 0 ? 0 : (ulOldLevel - 1) * mult + 1;
    if (attackLevel <= 1) return ZBBigDouble(v.attackdamage_1);
    ZBBigDouble value;
    uint64_t first;
    // An old level of 0 has no damage to build on, and an old level above the new one cannot be
    // undone, so both start from the base.
    if (oldAttackLevel != 0 && oldAttackLevel < attackLevel) {
        value = bdOldAD;
        first = oldAttackLevel + 1;
    } else {
        value = ZBBigDouble(v.attackdamage_1);
        first = 2;
    }
    for (uint64_t j = first; j <= attackLevel; ++j)
        value.Multiply(bandFactor(v.attackdamage_arg, j));
    return value;
}

// Up to the start level the price grows by one fixed factor per level. After it, levels are priced
// in blocks, and each block's factor is larger than the one before by levelupgold_ex_addarg. With
// a start of 100 and blocks of 50, level 230 takes two full blocks and then 30 levels at the third
// factor.
ZBBigDouble QJGameData_Calc::GetLevelUpGoldByLevel_noGraceOfPig(uint64_t ulLevel) const {
    const cCalcValues& v = m_calcValues;
    if (ulLevel <= 1) return ZBBigDouble(v.levelupgold_1);
    const uint64_t S = v.levelupgold_ex_start;
    if (ulLevel <= S) return ZBBigDouble(v.levelupgold_1) * PowBig(v.levelupgold_arg, double(ulLevel - 1));
    // A step of 0 would never end the block walk: it counts as 1, logged once.
    uint64_t T = v.levelupgold_ex_step;
    if (T == 0) {
        T = 1;
        if (!m_bLoggedZeroStep) {
            engine::Log::Error("GetLevelUpGoldByLevel error : levelupgold_ex_step = 0, counted as 1");
            m_bLoggedZeroStep = true;
        }
    }
    // The test for 0 keeps the unsigned subtraction from wrapping round to a huge exponent.
    ZBBigDouble value = ZBBigDouble(v.levelupgold_1) * PowBig(v.levelupgold_arg, double(S == 0 ? 0 : S - 1));
    double base = v.levelupgold_arg + v.levelupgold_ex_addarg;
    // start = the last level priced so far; each full block of T levels has its own factor.
    uint64_t start = S;
    // A remainder equal to one full block stays out of the loop and is priced by the last
    // multiplication, so that step has at least one level to handle.
    while (ulLevel - start > T) {
        value.Multiply(PowBig(base, double(T)));
        start += T;
        base += v.levelupgold_ex_addarg;
    }
    value.Multiply(PowBig(base, double(ulLevel - start)));
    return value;
}

ZBBigDouble QJGameData_Calc::GetLevelUpGoldByLevel(uint64_t ulLevel) const {
    const ZBBigDouble v = GetLevelUpGoldByLevel_noGraceOfPig(ulLevel);
    // The share is a discount: a price of 1000 with a share of 0.1 becomes 900. Rounding comes
    // last, so the fraction is cut just once.
    return ZBBigDouble::Floor(v - v * graceFraction(&QJGameData::GetGraceOfPigVal_levelupgold_percent));
}

ZBBigDouble QJGameData_Calc::GetMonsterDropGoldByLevel_noGraceOfPig(uint64_t ulLevel) const {
    const cCalcValues& v = m_calcValues;
    if (ulLevel <= 1) return ZBBigDouble(v.monsterdropgold_1);
    return ZBBigDouble(v.monsterdropgold_1) * PowBig(v.monsterdropgold_arg, double(ulLevel - 1));
}

ZBBigDouble QJGameData_Calc::GetMonsterDropGoldByLevel(uint64_t ulLevel) const {
    const ZBBigDouble v = GetMonsterDropGoldByLevel_noGraceOfPig(ulLevel);
    // Here the share is added: 1000 with a share of 0.1 becomes 1100.
    return ZBBigDouble::Floor(v + v * graceFraction(&QJGameData::GetGraceOfPigVal_dropgold_percent));
}

ZBBigDouble QJGameData_Calc::GetCurrentMonsterDropGold() const {
    return GetMonsterDropGoldByLevel(GetCurrentMonsterLevel());
}

ZBBigDouble QJGameData_Calc::GetPigTailCountByLevel(uint64_t ulLevel) const {
    const cCalcValues& v = m_calcValues;
    // Levels up to 100 all give pigtail_100, and the walk starts with the factor of level 101.
    return cachedBandWalk(ulLevel, 100, v.pigtail_100, v.pigtail_arg, m_ulLevel_PigTail, m_bdPigTail);
}

ZBBigDouble QJGameData_Calc::GetCurrentPigTailCount() const {
    const uint64_t L = GetCurrentMonsterLevel();
    // Counts for the level before the current one.
    ZBBigDouble v = GetPigTailCountByLevel(L - 1);
    // The shares compound instead of adding up: 0.2 and then 0.1 give 1.2 × 1.1 = 1.32. Fractions
    // are kept until the final rounding.
    v = v + v * graceFraction(&QJGameData::GetGraceOfPigVal_pigtail_percent);
    v = v + v * graceFraction(&QJGameData::GetBlessOfPigVal_pigtailup_percent);
    applyStoryMultipliers(v, &QJNetwork_GameDataEquip::StoryPigtail, &QJNetwork_GameData::PetPigTail);
    return ZBBigDouble::Floor(v);
}

ZBBigDouble QJGameData_Calc::GetOrbCountByLevel_noGraceOfPig(uint64_t ulLevel) const {
    const cCalcValues& v = m_calcValues;
    if (ulLevel <= 1) return ZBBigDouble(v.orb_1);
    return ZBBigDouble(v.orb_1) * PowBig(v.orb_arg, double(ulLevel - 1));
}

ZBBigDouble QJGameData_Calc::GetOrbCountByLevel(uint64_t ulLevel) const {
    ZBBigDouble v = GetOrbCountByLevel_noGraceOfPig(ulLevel);
    v = v + v * graceFraction(&QJGameData::GetBlessOfPigVal_droporb_percent);
    v = v + v * graceFraction(&QJGameData::GetGraceOfPigVal_dropgold_percent);
    applyStoryMultipliers(v, &QJNetwork_GameDataEquip::StoryOrb, &QJNetwork_GameData::PetOrb);
    return ZBBigDouble::Floor(v);
}

ZBBigDouble QJGameData_Calc::GetCurrentOrbCount() const {
    return ZBBigDouble::Floor(GetOrbCountByLevel(GetCurrentMonsterLevel()));
}

// The position in the monster list is the orb type. An ID that is not in the list gives 0, the
// same as the first entry.
int32_t QJGameData_Calc::GetOrbTypeByMonsterID(uint32_t uiMonsterID) const {
    for (size_t i = 0; i < m_aMonsterID.size(); ++i)
        if (m_aMonsterID[i] == uiMonsterID) return static_cast<int32_t>(i);
    return 0;
}

// Puts seasons on one running scale of 300 stages each, then adds 10 for each ten levels
// completed. Season 2, stage 5, level 25 gives 300 + 5 + 20 = 325. The season must be at least 1,
// as the subtraction is unsigned.
uint32_t QJGameData_Calc::buildingStageCount(uint32_t uiLevel, uint32_t uiSeason, uint32_t uiStage) const {
    uint32_t n = (uiSeason - 1) * 300u + uiStage;
    // The bonus starts at level 11. The test also keeps level 0 from wrapping in the unsigned
    // subtraction.
    if (uiLevel > 10) n += 10u * ((uiLevel - 1) / 10u);
    return n;
}

ZBBigDouble QJGameData_Calc::getLandValueGold_sub(uint32_t uiStageCount) const {
    const cCalcValues& v = m_calcValues;
    if (uiStageCount <= 1) return ZBBigDouble(v.landvalue_1);
    return ZBBigDouble(v.landvalue_1) * PowBig(v.landvalue_gold_arg, double(uiStageCount - 1));
}

// The growth factor changes along the scale: one up to the end of the season's 300 stages, a
// second for the next 100 and a third after that. In season 1, count 450 takes 299 steps of the
// first, 100 of the second and 50 of the third.
ZBBigDouble QJGameData_Calc::getLandValueOrb_sub(uint32_t uiStageCount, uint32_t uiSeason) const {
    const cCalcValues& v = m_calcValues;
    if (uiStageCount <= 1) return ZBBigDouble(v.landvalue_1);
    const uint32_t s = uiSeason * 300u;
    const uint32_t n = uiStageCount;
    double d;
    if (n <= s) {
        d = std::pow(v.landvalue_orb_arg, double(n - 1));
    } else if (n <= s + 100) {
        d = std::pow(v.landvalue_orb_arg, double(s - 1)) * std::pow(v.landvalue_orb_arg_300, double(n - s));
    } else {
        d = std::pow(v.landvalue_orb_arg, double(s - 1)) * std::pow(v.landvalue_orb_arg_300, 100.0) *
            std::pow(v.landvalue_orb_arg_400, double(n - s - 100));
    }
    // The plain product is tried first. An overflow in any of its powers shows up here as a value
    // that is not finite.
    if (std::isfinite(d)) return ZBBigDouble(v.landvalue_1) * d;
    // Beyond the double range the same product is taken in big-number space.
    ZBBigDouble big;
    if (n <= s) {
        big = PowBig(v.landvalue_orb_arg, double(n - 1));
    } else if (n <= s + 100) {
        big = PowBig(v.landvalue_orb_arg, double(s - 1)) * PowBig(v.landvalue_orb_arg_300, double(n - s));
    } else {
        big = PowBig(v.landvalue_orb_arg, double(s - 1)) * PowBig(v.landvalue_orb_arg_300, 100.0) *
              PowBig(v.landvalue_orb_arg_400, double(n - s - 100));
    }
    return ZBBigDouble(v.landvalue_1) * big;
}

// Gives the level and the orbs it needs; the building ID does not affect the price. Level 1 and
// below return before a price is set.
QJGameData_Realty_Stage::cLevelAndNeedOrb QJGameData_Calc::GetBuildingPrice(uint32_t uiBuildingID,
                                                                            uint32_t uiLevel,
                                                                            uint32_t uiSeason,
                                                                            uint32_t uiStage) const {
    (void)uiBuildingID;
    QJGameData_Realty_Stage::cLevelAndNeedOrb result;
    result.m_hwlLevel = uiLevel;
    if (uiLevel <= 1) return result;
    const ZBBigDouble p = getLandValueOrb_sub(buildingStageCount(uiLevel, uiSeason, uiStage), uiSeason);
    const uint32_t c = (uiLevel - 1) % 10u;
    // The factor rises within each group of ten levels: 15, 20, 30, 45 and so on up to 240. At
    // level 11 it drops back to 15, while the stage count behind the land value goes up by 10. The
    // product c × (c + 1) is even, so the integer division loses nothing.
    const uint32_t factor = 15u + (5u * c + 5u) * c / 2u;
    result.m_hwlNeedOrb = p * static_cast<double>(factor);
    return result;
}

// The share shortens the time: 600 seconds with a share of 0.25 become 450. An unknown building
// gives 0.
float QJGameData_Calc::GetBuildingTime(uint32_t uiBuildingID) const {
    const auto* row = buildingRow(uiBuildingID);
    if (row == nullptr) return 0.0f;
    const float t = row->m_COLLECTGOLD_SECONDS;
    const float share = QJGameData::Instance != nullptr
                            ? QJGameData::Instance->GetGraceOfPigVal_buildingtime_percent()
                            : 0.0f;
    return t - t * share;
}

ZBBigDouble QJGameData_Calc::GetBuildingCollectGold(uint32_t uiBuildingID, uint32_t uiLevel,
                                                    uint32_t uiSeason, uint32_t uiStage) const {
    const auto* row = buildingRow(uiBuildingID);
    if (row == nullptr || row->m_COLLECTGOLD_ARG <= 0 || row->m_COLLECTGOLD_SECONDS <= 0)
        return ZBBigDouble::Zero;
    const ZBBigDouble g = getLandValueGold_sub(buildingStageCount(uiLevel, uiSeason, uiStage));
    double m = (1.0 + graceFraction(&QJGameData::GetGraceOfPigVal_buildinggold_percent)) *
               (1.0 + graceFraction(&QJGameData::GetBlessOfPigVal_buildinggold_percent));
    if (QJNetwork_GameDataEquip::Instance != nullptr) m *= QJNetwork_GameDataEquip::Instance->StoryGold();
    if (QJNetwork_GameData::Instance != nullptr) m *= QJNetwork_GameData::Instance->PetGold();
    ZBBigDouble v = g * m;
    v.Multiply(100.0);
    // Uses the full time from the table and not the shortened one of GetBuildingTime, so a time
    // bonus does not lower the gold per collection. 60 seconds count as 4 units of 15.
    v.Multiply(static_cast<double>(row->m_COLLECTGOLD_SECONDS / 15.0f));
    v.Multiply(static_cast<double>(row->m_COLLECTGOLD_ARG));
    // Adds half the base for each level, with every earlier season counting as 300 levels: level 4
    // gives 3 times in season 1 and 153 times in season 2.
    v.Multiply(1.0 + 0.5 * static_cast<double>(uiLevel + (uiSeason - 1) * 300u));
    return ZBBigDouble::Floor(v);
}

float QJGameData_Calc::GetPigshow_Time() const {
    const float interval =
        QJGameData::Instance != nullptr ? QJGameData::Instance->GetGraceOfPigVal_pigshowinterval() : 0.0f;
    return m_calcValues.pigshow_time - interval;
}

// Draws between two weights: with 30 for pig tails and 70 for gold, a roll below 30 picks pig
// tails. Without a player state the roll is 0, so pig tails win whenever their weight is positive.
bool QJGameData_Calc::ChoicePigShowDrop_DropPigTail() const {
    const int32_t nPig = m_calcValues.pigshow_percent_pigtail;
    // Summed wide: two weights near the 32-bit limit in a broken dictionary must not overflow.
    const int64_t lSum = int64_t{nPig} + m_calcValues.pigshow_percent_gold;
    // The clamp keeps the wide sum inside what the 32-bit cast can hold.
    const int32_t nSum = static_cast<int32_t>(std::clamp<int64_t>(lSum, INT32_MIN, INT32_MAX));
    const int r = QJGameData::Instance != nullptr ? QJGameData::Instance->RandomRange(0, nSum) : 0;
    return r < nPig;
}

ZBBigDouble QJGameData_Calc::GetPigShow_DropGold() const {
    return QJGameData::Instance != nullptr ? QJGameData::Instance->GetCurrentAdsGold() : ZBBigDouble::Zero;
}

ZBBigDouble QJGameData_Calc::getPigShow_PigTail_sub(uint64_t ulLevel) const {
    const cCalcValues& v = m_calcValues;
    // Walks from level 1 and has its own cache, separate from the one of GetPigTailCountByLevel.
    return cachedBandWalk(ulLevel, 1, v.pigshow_pigtail_1, v.pigshow_pigtail_arg, m_ulLevel_PigShow,
                          m_bdPigShow);
}

ZBBigDouble QJGameData_Calc::GetPigShow_PigTail() const {
    // The base is rounded down before the bonuses as well as after them, which can change the
    // result: 7.9 with a bonus of half gives 10 this way, but 11 with a single rounding at the
    // end.
    ZBBigDouble v = ZBBigDouble::Floor(getPigShow_PigTail_sub(GetCurrentMonsterLevel()));
    v = v + v * graceFraction(&QJGameData::GetGraceOfPigVal_pigtail_percent);
    v = v + v * graceFraction(&QJGameData::GetBlessOfPigVal_pigtailup_percent);
    applyStoryMultipliers(v, &QJNetwork_GameDataEquip::StoryPigtail, &QJNetwork_GameData::PetPigTail);
    return ZBBigDouble::Floor(v);
}

ZBBigDouble QJGameData_Calc::GetPigTail_Boss() const { return GetPigShow_PigTail(); }

// Triples the amount after it was rounded, so 10 becomes 30 with no further rounding needed.
ZBBigDouble QJGameData_Calc::GetPigTail_LastBoss() const { return GetPigShow_PigTail() * 3.0; }

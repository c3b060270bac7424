/*
 * Tracks one chain of achievement steps from the first check to the collected reward. Table rows
 * and step states are two parallel lists, and one index marks the step being worked on.
 * CheckComplete tests that step against the player's statistics and fighters and turns it
 * Completed; rewarding it turns it Rewarded and moves the index to the next open step, which is
 * tested at once when the battle menu exists. Initialization sizes the state list, so it has to
 * run before a save character is loaded. Saving packs the chain into one character and loading
 * unpacks it.
 */
#include "gamedata/QJGameData_Achievement.h"

#include "engine/Log.h"
#include "framework/ZBMath.h"
#include "framework/ZBStringFormat.h"
#include "gamedata/QJGameData.h"
#include "gamedata/QJGameDataHooks.h"
#include "gamedata/QJGameData_Character.h"
#include "gamedata/QJGameData_CharacterDefender.h"
#include "gamedata/QJGameData_CharacterRaider.h"
#include "gamedata/QJGameData_Statistics.h"
#include "gamedata/QJRecordTables.h"

namespace {

using eType = QJDataTable_Achievement::eAchievementType;

// A target of 0 in a broken row reads as rate 0 rather than an infinity the bar would cast.
float rate(double dValue, double dTarget) {
    return dTarget > 0.0 ? static_cast<float>(dValue / dTarget) : 0.0f;
}

// IDs from 1000 up are looked up among the defenders and the rest among the raiders: 999 is a
// raider, 1000 a defender. The result can be null, and the callers here test for that before using
// it.
const QJGameData_Character* fighterOf(const QJGameData& gd, uint32_t uiID) {
    if (uiID > 999) return gd.GetDefenderGameData(uiID);
    return gd.GetRaiderGameData(uiID);
}

// Seasons 1 to the current one, plots 1 to 10: the first plot holding the building decides.
bool buildingLevelReached(const QJGameData& gd, uint32_t uiBuildingID, uint32_t uiLevel) {
    const uint32_t uiSeasons = gd.GetCurrentSeasonID_Real();
    for (uint32_t season = 1; season <= uiSeasons; ++season) {
        for (uint32_t plot = 1; plot <= 10; ++plot) {
            const auto* stage = gd.GetGameData_RealtyStage(season, plot);
            if (stage == nullptr || stage->GetBuildingID() != uiBuildingID) continue;
            // Returning here even when the level is too low keeps later plots out of the answer.
            // With level 5 asked, a level 4 building on plot 3 gives false, whatever plot 7 holds.
            return stage->GetBuildingLevel() >= uiLevel;
        }
    }
    return false;
}

}  // namespace

void QJGameData_Achievement::InitializeAchievementGameData(uint32_t uiMainID) {
    m_uiMainID = uiMainID;
    m_aTableData = qjrecords::AchievementRowsByMain(uiMainID);
    m_nCurrentSubIdx = 0;
    // One state per row in the same order: the methods below use a single index for both lists.
    m_aState.assign(m_aTableData.size(), eAchievementState::NotCompleted);
    ClearAchievementState();
}

void QJGameData_Achievement::ClearAchievementState() {
    for (eAchievementState& s : m_aState)
        s = eAchievementState::NotCompleted;
    // With every step NotCompleted the first step is current; a chain that gets no save character
    // after this starts again there instead of keeping a step it has not reached.
    m_nCurrentSubIdx = 0;
}

const QJGameData_Achievement::Row* QJGameData_Achievement::GetCurrentTableData() const {
    // An empty chain keeps index 0, which is already past its end, so the size test catches it.
    // The getters below turn the null into 0 or an empty string.
    if (m_nCurrentSubIdx < 0 || static_cast<size_t>(m_nCurrentSubIdx) >= m_aTableData.size()) return nullptr;
    return m_aTableData[static_cast<size_t>(m_nCurrentSubIdx)];
}

uint32_t QJGameData_Achievement::GetCurrentID() const {
    const Row* row = GetCurrentTableData();
    return row != nullptr ? row->m_ID : 0;
}

std::string QJGameData_Achievement::GetAchievementName() const {
    const Row* row = GetCurrentTableData();
    return row != nullptr ? std::string(row->m_TEXT_NAME) : std::string();
}

std::string QJGameData_Achievement::GetAchievementDesc() const {
    const Row* row = GetCurrentTableData();
    return row != nullptr ? std::string(row->m_TEXT_DESC) : std::string();
}

uint32_t QJGameData_Achievement::GetRewardGemAmount() const {
    const Row* row = GetCurrentTableData();
    return row != nullptr ? row->m_REWARD_GEM : 0;
}

QJGameData_Achievement::eAchievementState QJGameData_Achievement::GetAchievementState() const {
    if (m_nCurrentSubIdx < 0 || static_cast<size_t>(m_nCurrentSubIdx) >= m_aState.size()) {
        return eAchievementState::NotCompleted;
    }
    return m_aState[static_cast<size_t>(m_nCurrentSubIdx)];
}

// Picks the first step that is not Rewarded, so a Completed step stays current until its reward is
// taken. The last index is set beforehand for a chain with nothing left to do: with three Rewarded
// steps it stays at 2, and name, text and state keep coming from the final row.
void QJGameData_Achievement::recalcCurrentSubIdx() {
    m_nCurrentSubIdx = m_aState.empty() ? 0 : static_cast<int32_t>(m_aState.size()) - 1;
    for (size_t i = 0; i < m_aState.size(); ++i) {
        if (m_aState[i] != eAchievementState::Rewarded) {
            m_nCurrentSubIdx = static_cast<int32_t>(i);
            break;
        }
    }
}

// These five types are the ones GetProgressText and GetProgressRate have a case for. A type added
// here needs a case in both, or it shows an empty text and a rate of 0.
bool QJGameData_Achievement::IsProgressType() const {
    const Row* row = GetCurrentTableData();
    if (row == nullptr) return false;
    switch (row->m_ENUM_TYPE) {
        case eType::check_gold:
        case eType::check_monsterkill:
        case eType::check_costume:
        case eType::check_pigclick:
        case eType::check_stage:
            return true;
        default:
            return false;
    }
}

uint32_t QJGameData_Achievement::costumeCount(uint32_t uiCharacterID) const {
    const QJGameData* gd = QJGameData::Instance;
    if (gd == nullptr) return 0;
    uint32_t c = 0;
    // 1000 has to be tested before fighterOf sees it, because fighterOf would take it for the ID
    // of a single defender.
    if (uiCharacterID == 1000) {
        for (const auto& d : gd->ListDefender())
            c += static_cast<uint32_t>(d->GetBoughtCostumeCount());
    } else if (uiCharacterID == 0) {
        for (const auto& r : gd->ListRaider())
            c += static_cast<uint32_t>(r->GetBoughtCostumeCount());
    } else if (const QJGameData_Character* f = fighterOf(*gd, uiCharacterID)) {
        c = static_cast<uint32_t>(f->GetBoughtCostumeCount());
    }
    // An ID with no fighter behind it leaves the count at 0.
    return c;
}

std::string QJGameData_Achievement::GetProgressText() const {
    const Row* row = GetCurrentTableData();
    const QJGameData* gd = QJGameData::Instance;
    if (row == nullptr || gd == nullptr) return {};
    const QJGameData_Statistics& st = gd->Statistics();
    switch (row->m_ENUM_TYPE) {
        case eType::check_gold:
            // The type value says which row class to expect and the cast checks it. A row of
            // another class gives null, leaves the switch and ends in the empty text; the cases
            // below work the same way.
            if (const auto* r =
                    dynamic_cast<const QJDataTable_Achievement::QJAchievementTableData_double*>(row)) {
                return ZBStringFormat::Format("{0} / {1}", ZBMath::ToAlphabetNumber(st.TotalGold()),
                                              ZBMath::ToAlphabetNumber(r->m_ARG_bigdouble));
            }
            break;
        case eType::check_monsterkill:
            if (const auto* r =
                    dynamic_cast<const QJDataTable_Achievement::QJAchievementTableData_monsterkill*>(row)) {
                return ZBStringFormat::Format(
                    "{0} / {1}",
                    ZBMath::ToCommaNumber(uint64_t{st.GetMonsterKilledCount(r->m_ARG_monsterID)}),
                    ZBMath::ToCommaNumber(uint64_t{r->m_ARG_clearcount}));
            }
            break;
        case eType::check_costume:
            if (const auto* r =
                    dynamic_cast<const QJDataTable_Achievement::QJAchievementTableData_checkcostume*>(row)) {
                return ZBStringFormat::Format("{0} / {1}", costumeCount(r->m_ARG_characterID),
                                              r->m_ARG_costumeCount);
            }
            break;
        case eType::check_pigclick:
            if (const auto* r =
                    dynamic_cast<const QJDataTable_Achievement::QJAchievementTableData_uint*>(row)) {
                return ZBStringFormat::Format("{0} / {1}", st.TotalPigClick(), r->m_ARG_uint);
            }
            break;
        case eType::check_stage:
            if (const auto* r =
                    dynamic_cast<const QJDataTable_Achievement::QJAchievementTableData_uint*>(row)) {
                return ZBStringFormat::Format("{0} / {1}", st.HighScoreStage(), r->m_ARG_uint);
            }
            break;
        default:
            break;
    }
    return {};
}

// Divides the current value by the target for the same five types. The result is not capped at 1:
// 150 kills toward 100 give 1.5. A missing row, a missing player state or a row of the wrong class
// gives 0.
float QJGameData_Achievement::GetProgressRate() const {
    const Row* row = GetCurrentTableData();
    const QJGameData* gd = QJGameData::Instance;
    if (row == nullptr || gd == nullptr) return 0.0f;
    const QJGameData_Statistics& st = gd->Statistics();
    switch (row->m_ENUM_TYPE) {
        case eType::check_gold:
            if (const auto* r =
                    dynamic_cast<const QJDataTable_Achievement::QJAchievementTableData_double*>(row)) {
                // Tested here because this branch divides big numbers itself and does not pass
                // through the zero guard in rate().
                if (r->m_ARG_bigdouble <= ZBBigDouble::Zero) return 0.0f;
                // Only the quotient is turned into a double, so two amounts beyond the double
                // range can still give an ordinary ratio such as 0.5.
                return static_cast<float>((st.TotalGold() / r->m_ARG_bigdouble).ToDouble());
            }
            break;
        case eType::check_monsterkill:
            if (const auto* r =
                    dynamic_cast<const QJDataTable_Achievement::QJAchievementTableData_monsterkill*>(row)) {
                return rate(static_cast<float>(st.GetMonsterKilledCount(r->m_ARG_monsterID)),
                            static_cast<float>(r->m_ARG_clearcount));
            }
            break;
        case eType::check_costume:
            if (const auto* r =
                    dynamic_cast<const QJDataTable_Achievement::QJAchievementTableData_checkcostume*>(row)) {
                return rate(static_cast<float>(costumeCount(r->m_ARG_characterID)),
                            static_cast<float>(r->m_ARG_costumeCount));
            }
            break;
        case eType::check_pigclick:
            if (const auto* r =
                    dynamic_cast<const QJDataTable_Achievement::QJAchievementTableData_uint*>(row)) {
                return rate(static_cast<float>(st.TotalPigClick()), static_cast<float>(r->m_ARG_uint));
            }
            break;
        case eType::check_stage:
            if (const auto* r =
                    dynamic_cast<const QJDataTable_Achievement::QJAchievementTableData_uint*>(row)) {
                return rate(static_cast<float>(st.HighScoreStage()), static_cast<float>(r->m_ARG_uint));
            }
            break;
        default:
            break;
    }
    return 0.0f;
}

// MAX asks for a check whatever type the current step has; any other value must match the row. A
// step already Completed or Rewarded returns first, which keeps its notice from being shown again.
void QJGameData_Achievement::CheckComplete(eAchievementType checkType) {
    if (GetAchievementState() != eAchievementState::NotCompleted) return;
    const Row* row = GetCurrentTableData();
    if (row == nullptr) return;
    if (checkType != eType::MAX && checkType != row->m_ENUM_TYPE) return;
    if (testCurrent(checkType)) setAchievementState_current_Completed();
}

// Decides whether the current step's condition holds and changes nothing. The requested type
// matters only to w1clear_with; the other cases go by the row. A row whose class does not fit its
// type fails the test.
bool QJGameData_Achievement::testCurrent(eAchievementType checkType) const {
    const Row* row = GetCurrentTableData();
    const QJGameData* gd = QJGameData::Instance;
    if (row == nullptr || gd == nullptr) return false;
    const QJGameData_Statistics& st = gd->Statistics();
    using Ids = QJDataTable_Achievement::QJAchievementTableData_arrayID;
    using U = QJDataTable_Achievement::QJAchievementTableData_uint;

    switch (row->m_ENUM_TYPE) {
        case eType::check_gold: {
            const auto* r = dynamic_cast<const QJDataTable_Achievement::QJAchievementTableData_double*>(row);
            return r != nullptr && st.TotalGold() >= r->m_ARG_bigdouble;
        }
        case eType::check_maxnick: {
            const auto* r = dynamic_cast<const Ids*>(row);
            if (r == nullptr) return false;
            // Each listed fighter must exist and have grade 10 or more, so a single miss fails the
            // step. An empty list passes, since nothing in it can fail; the hire and nolevelup
            // cases share this.
            for (uint32_t id : r->m_ARG_arrayID) {
                const QJGameData_Character* f = fighterOf(*gd, id);
                if (f == nullptr || f->GetLevelGrade() < 10) return false;
            }
            return true;
        }
        case eType::check_hire: {
            const auto* r = dynamic_cast<const Ids*>(row);
            if (r == nullptr) return false;
            for (uint32_t id : r->m_ARG_arrayID) {
                const QJGameData_Character* f = fighterOf(*gd, id);
                // Level 0 is what counts as not hired, here and in w1clear_with.
                if (f == nullptr || f->GetLevel() == 0) return false;
            }
            return true;
        }
        case eType::w1clear_with_nolevelup: {
            const auto* r = dynamic_cast<const Ids*>(row);
            // The stage has to be past 10, so total stage 11 is the first that qualifies, and
            // later stages still do. The loop then accepts levels 0 and 1, so a listed fighter who
            // was not hired does not break the condition.
            if (r == nullptr || gd->GetCurrentTotalStage() <= 10) return false;
            for (uint32_t id : r->m_ARG_arrayID) {
                const QJGameData_Character* f = fighterOf(*gd, id);
                if (f == nullptr || f->GetLevel() > 1) return false;
            }
            return true;
        }
        case eType::w1clear_with: {
            const auto* r = dynamic_cast<const Ids*>(row);
            // Unlike the case above, this one holds at total stage 11 alone, and not for a
            // wildcard check. The follow-up test after a reward passes the row's own type, so it
            // can still succeed there.
            if (checkType == eType::MAX || r == nullptr || gd->GetCurrentTotalStage() != 11) return false;
            for (const auto& raider : gd->ListRaider()) {
                bool bListed = false;
                for (uint32_t id : r->m_ARG_arrayID)
                    bListed = bListed || id == raider->GetID();
                // The hired raiders must be exactly the listed ones. With 1 and 3 listed, hiring 1
                // and 3 passes; also hiring 2 fails, and so does leaving out 3.
                if (bListed != (raider->GetLevel() != 0)) return false;
            }
            // The loop above walks existing raiders, so a listed ID that belongs to none of them
            // was not compared with anything. This loop makes such an ID fail the step.
            for (uint32_t id : r->m_ARG_arrayID) {
                if (gd->GetRaiderGameData(id) == nullptr) return false;
            }
            return true;
        }
        case eType::check_monsterkill: {
            const auto* r =
                dynamic_cast<const QJDataTable_Achievement::QJAchievementTableData_monsterkill*>(row);
            return r != nullptr && st.GetMonsterKilledCount(r->m_ARG_monsterID) >= r->m_ARG_clearcount;
        }
        case eType::check_buildinglevel: {
            const auto* r =
                dynamic_cast<const QJDataTable_Achievement::QJAchievementTableData_buildinglevel*>(row);
            return r != nullptr && buildingLevelReached(*gd, r->m_ARG_buildingID, r->m_ARG_checkLevel);
        }
        case eType::check_costume: {
            const auto* r =
                dynamic_cast<const QJDataTable_Achievement::QJAchievementTableData_checkcostume*>(row);
            return r != nullptr && costumeCount(r->m_ARG_characterID) >= r->m_ARG_costumeCount;
        }
        case eType::check_pigclick: {
            const auto* r = dynamic_cast<const U*>(row);
            return r != nullptr && st.TotalPigClick() >= r->m_ARG_uint;
        }
        case eType::check_stage: {
            const auto* r = dynamic_cast<const U*>(row);
            return r != nullptr && st.HighScoreStage() >= r->m_ARG_uint;
        }
        default:
            return false;
    }
}

void QJGameData_Achievement::setAchievementState_current_Completed() {
    // The index does not move on completion, so the notice below still gets the name of the step
    // just finished.
    if (m_nCurrentSubIdx < 0 || static_cast<size_t>(m_nCurrentSubIdx) >= m_aState.size()) return;
    m_aState[static_cast<size_t>(m_nCurrentSubIdx)] = eAchievementState::Completed;
    QJGameDataHooks::Get().ShowNotify(qjrecords::Text("ACHIEVEMENT_NOTI"), GetAchievementName(),
                                      QJGameDataHooks::eNotifyKind::Achievement);
    if (QJGameData::Instance != nullptr) QJGameData::Instance->SetChanged_Achievement();
    QJGameDataHooks::Get().Menu_CheckChallgengeMenuNew();
}

void QJGameData_Achievement::setAchievementState_current_Rewarded() {
    const Row* row = GetCurrentTableData();
    if (row != nullptr) setAchievementState_Rewarded(row->m_ID_SUB);
}

// Finds the step by its sub ID, not its list position. An ID that is not in the chain changes no
// state, but the index is still recalculated and the chain still marked as changed.
void QJGameData_Achievement::setAchievementState_Rewarded(uint32_t uiSubID) {
    for (size_t i = 0; i < m_aTableData.size(); ++i) {
        if (m_aTableData[i]->m_ID_SUB == uiSubID) {
            m_aState[i] = eAchievementState::Rewarded;
            break;
        }
    }
    // Has to come after the state change and before the check below, which works on whichever step
    // is current.
    recalcCurrentSubIdx();
    if (QJGameData::Instance != nullptr) QJGameData::Instance->SetChanged_Achievement();
    if (QJGameDataHooks::Get().HaveBattleMenu()) {
        QJGameDataHooks::Get().Menu_CheckChallgengeMenuNew();
        // The next step's condition may already hold, so it is tested now instead of at the next
        // event. This can complete that step but not reward it, so the calls do not run on down
        // the chain. After the last step the current state is Rewarded and the check returns at
        // once.
        if (const Row* row = GetCurrentTableData()) CheckComplete(row->m_ENUM_TYPE);
    }
}

// Counts two for each Rewarded step at the front of the chain and one more if the next is
// Completed. Three Rewarded and a Completed fourth give 7, saved as '7'; six Rewarded give 12,
// saved as 'c'. From 36 on the capitals follow, since 36 + 29 is 'A'.
char QJGameData_Achievement::GetSaveStringChar() const {
    size_t nRewarded = 0;
    while (nRewarded < m_aState.size() && m_aState[nRewarded] == eAchievementState::Rewarded)
        ++nRewarded;
    int32_t n = static_cast<int32_t>(2 * nRewarded);
    if (nRewarded < m_aState.size() && m_aState[nRewarded] == eAchievementState::Completed) n += 1;
    if (n <= 9) return static_cast<char>('0' + n);
    if (n <= 35) return static_cast<char>('a' + (n - 10));
    return static_cast<char>(n + 29);
}

// Reverses GetSaveStringChar and rebuilds the states without notices or change marks. The chain
// must already be initialized, because the character is measured against the number of steps.
void QJGameData_Achievement::SetLoadString(char cVal) {
    for (eAchievementState& s : m_aState)
        s = eAchievementState::NotCompleted;
    int32_t n = 0;
    if (cVal >= '0' && cVal <= '9') {
        n = cVal - '0';
    } else if (cVal >= 'a' && cVal <= 'z') {
        // 87 is 'a' minus 10, so 'c' gives 12 again; the 29 below likewise turns 'A' back into 36.
        n = cVal - 87;
    } else {
        n = static_cast<unsigned char>(cVal) - 29;
    }
    const int32_t nLength = static_cast<int32_t>(m_aState.size());
    const std::string strChar(1, cVal);
    // Half the number is the count of Rewarded steps. If the table now has fewer steps than the
    // save, the surplus is logged and dropped: 12 on a chain of four rewards all four and logs
    // twice.
    for (int32_t i = 0; i < n / 2; ++i) {
        if (i < nLength) {
            m_aState[static_cast<size_t>(i)] = eAchievementState::Rewarded;
        } else {
            engine::Log::Error(ZBStringFormat::Format(
                "QJGameData_Achievement.SetLoadString({0}) : i({1}) < m_aState.Length({2})", strChar, i,
                nLength));
        }
    }
    // An odd number means the step after the Rewarded ones was Completed with its reward not yet
    // taken: 7 marks index 3.
    if (n % 2 != 0) {
        const int32_t nIdx = n / 2;
        if (nIdx >= 0 && nIdx < nLength) {
            m_aState[static_cast<size_t>(nIdx)] = eAchievementState::Completed;
        } else {
            engine::Log::Error(ZBStringFormat::Format(
                "QJGameData_Achievement.SetLoadString({0}) : nVal({1})/2 < m_aState.Length({2})", strChar, n,
                nLength));
        }
    }
    recalcCurrentSubIdx();
}

/*
 * Computes everything an upgrade node shows or charges from two pieces of state, a borrowed table
 * row and a level. The initializers bind both; until a row is bound, values and prices read as
 * zero and texts as empty. Values and prices follow one of two formulas: PIGTAIL2 rows grow by a
 * power of the level, the others by a straight or triangular sum. Prerequisites are found by
 * walking the parent nodes through QJGameData. Later level changes go through AddLevel and
 * SetLevel, which clamp to the row's maximum and then notify the castle where needed.
 */
#include "gamedata/QJGameData_GraceOfPig.h"

#include <algorithm>
#include <cmath>

#include "engine/Log.h"
#include "framework/ZBMath.h"
#include "framework/ZBNumberFormat.h"
#include "framework/ZBString.h"
#include "framework/ZBStringFormat.h"
#include "gamedata/QJGameData.h"
#include "gamedata/QJGameDataHooks.h"
#include "gamedata/QJGameDataTables.h"
#include "gamedata/QJGameData_Calc.h"
#include "tables/QJGameOnOff.h"

namespace {

// Null while the tables are not loaded. The node keeps the returned pointer, not a copy of the
// row, so the table has to outlive the node's use of it.
const QJDataTable_GraceOfPig::QJGraceOfPigTableData* findRow(const std::string& strID) {
    const QJDataTableManager* tm = qjstate::Tables();
    if (tm == nullptr || tm->GraceOfPigTable() == nullptr) return nullptr;
    return tm->GraceOfPigTable()->GetGraceOfPigTableData(strID);
}

// The design text after its marker of nCut characters, leading blanks removed. A text shorter
// than its marker is logged once and taken whole.
std::string afterMarker(std::string_view strText, size_t nCut, const char* strWhere) {
    // substr throws when its start lies past the end, so a short text must not reach the cut
    // below.
    if (strText.size() < nCut) {
        engine::Log::Error(
            std::string("QJGameData_GraceOfPig.GetDescString error : text too short to cut (") + strWhere +
            ") : " + std::string(strText));
        return std::string(ZBString::TrimStartView(strText));
    }
    return std::string(ZBString::TrimStartView(strText.substr(nCut)));
}

}  // namespace

void QJGameData_GraceOfPig::InitializeGraceOfPig(const std::string& strID, uint32_t uilLevel) {
    InitializeGraceOfPig(findRow(strID), uilLevel);
}

void QJGameData_GraceOfPig::InitializeGraceOfPig(const Row* row, uint32_t uiLevel) {
    m_tableData = row;
    // A level above the row's maximum is cut to it, and a missing row forces level 0. Binding does
    // not notify the castle, unlike AddLevel and SetLevel.
    m_uiLevel = row != nullptr ? std::min(uiLevel, row->m_MAX_LEVEL) : 0;
}

void QJGameData_GraceOfPig::InitializeGraceOfPig_MaxLevel(const std::string& strID) {
    m_tableData = findRow(strID);
    m_uiLevel = m_tableData != nullptr ? m_tableData->m_MAX_LEVEL : 0;
}

std::string QJGameData_GraceOfPig::GetLevel_Save() const {
    // A maxed node is written as a letter: level 7 of 10 gives "7", level 10 of 10 gives "M".
    // Whatever parses the text has to accept both forms.
    return IsLevelMax() ? std::string("M") : std::to_string(m_uiLevel);
}

bool QJGameData_GraceOfPig::IsLevelMax() const {
    // False without a row, so a parent node with no row keeps its children locked in isEnabled.
    return m_tableData != nullptr && m_uiLevel >= m_tableData->m_MAX_LEVEL;
}

bool QJGameData_GraceOfPig::IsOffered() const {
    if (m_tableData == nullptr) return false;
    return m_tableData->m_SORT_GROUP > 9998 ||
           m_tableData->m_SORT_GROUP <= QJGameOnOff::Instance().LastSortGroup_GOP();
}

double QJGameData_GraceOfPig::GetValueAt(uint32_t uiLevel) const {
    if (m_tableData == nullptr || uiLevel == 0) return 0.0;
    const double A = m_tableData->m_VAL_ARG;
    const double B = m_tableData->m_VAL_ARG_ADD;
    const double L = static_cast<double>(uiLevel);
    // Compound growth in percent: A = 1.1 at level 2 gives (1.21 - 1) * 100 = 21.
    if (m_tableData->m_TYPE == eGraceOfPigType::PIGTAIL2) return (std::pow(A, L) - 1.0) * 100.0;
    double v = L * A;
    // Each level adds B more than the one before, summed in closed form. With A = 2 and B = 0.5,
    // level 4 gives 8 + 3 = 11, the same as 2 + 2.5 + 3 + 3.5.
    if (uiLevel > 1 && B != 0.0) v += L * ((L - 1.0) * B) * 0.5;
    return v;
}

double QJGameData_GraceOfPig::GetNextAddValue() const {
    if (m_tableData == nullptr) return 0.0;
    const double A = m_tableData->m_VAL_ARG;
    const double B = m_tableData->m_VAL_ARG_ADD;
    if (m_tableData->m_TYPE == eGraceOfPigType::PIGTAIL2) {
        // The gain is the difference of two neighbouring powers: A = 1.1 at level 2 gives (1.331 -
        // 1.21) * 100 = 12.1. It has to change together with the formula in GetValueAt.
        const double p = std::pow(A, static_cast<double>(m_uiLevel));
        return (p * A - p) * 100.0;
    }
    return A + B * static_cast<double>(m_uiLevel);
}

double QJGameData_GraceOfPig::GetNextAddValue_AddLevel(uint32_t uiAddAmount, bool& bIsMax) const {
    bIsMax = false;
    // A single step uses the direct formula, which does not look at the maximum level, so bIsMax
    // stays false on this path.
    if (uiAddAmount == 1) return GetNextAddValue();
    if (m_tableData == nullptr) return 0.0;
    // Added in 64 bits so that a huge uiAddAmount cannot wrap past the maximum test.
    uint64_t T = uint64_t(m_uiLevel) + uiAddAmount;
    if (T >= m_tableData->m_MAX_LEVEL) {
        T = m_tableData->m_MAX_LEVEL;
        bIsMax = true;
    }
    const double d = GetValueAt(static_cast<uint32_t>(T)) - GetCurrentValue();
    return d > 0.0 ? d : 0.0;
}

ZBBigDouble QJGameData_GraceOfPig::GetNeedPigTail() const {
    if (m_tableData == nullptr) return ZBBigDouble::Zero;
    if (m_tableData->m_TYPE == eGraceOfPigType::PIGTAIL2) {
        // The first level costs the base price and each later one m_NEEDPIGTAIL2_MULT times the
        // one before.
        return ZBBigDouble(m_tableData->m_NEEDPIGTAIL2_LEVEL1) *
               QJGameData_Calc::PowBig(m_tableData->m_NEEDPIGTAIL2_MULT, static_cast<double>(m_uiLevel));
    }
    // The per-level price is floored before it is multiplied: 10.7 at level 4 costs 10 * 5 = 50,
    // not 53.
    return ZBBigDouble(std::floor(m_tableData->m_NEEDPIGTAIL_PER_LEVEL)) *
           static_cast<double>(uint64_t(m_uiLevel) + 1);
}

ZBBigDouble QJGameData_GraceOfPig::GetNeedPigTail_AddLevel(uint32_t uiAddAmount) const {
    if (uiAddAmount == 1) return GetNeedPigTail();
    if (m_tableData == nullptr) return ZBBigDouble::Zero;
    const uint64_t L = m_uiLevel;
    // Levels past the maximum are not charged; a node already there falls out below with a price
    // of zero.
    const uint64_t T = std::min<uint64_t>(L + uiAddAmount, m_tableData->m_MAX_LEVEL);
    if (T <= L) return ZBBigDouble::Zero;
    if (m_tableData->m_TYPE != eGraceOfPigType::PIGTAIL2) {
        // Difference of two triangular numbers, the sum of the level numbers bought. From level 4
        // to 7 it is 28 - 10 = 18 = 5 + 6 + 7, so a floored price of 10 costs 180.
        const uint64_t tri = T * (T + 1) / 2 - L * (L + 1) / 2;
        return ZBBigDouble(std::floor(m_tableData->m_NEEDPIGTAIL_PER_LEVEL)) * static_cast<double>(tri);
    }
    ZBBigDouble term = GetNeedPigTail();
    ZBBigDouble sum = term;
    // The first term is already in the sum, so the loop runs one time fewer than the levels
    // bought. A base of 100 doubling per level, bought from level 2 to 5, sums 400 + 800 + 1600 =
    // 2800.
    for (uint64_t i = 0; i + 1 < T - L; ++i) {
        term.Multiply(m_tableData->m_NEEDPIGTAIL2_MULT);
        sum += term;
    }
    return sum;
}

uint64_t QJGameData_GraceOfPig::GetNeedGem() const {
    if (m_tableData == nullptr) return 0;
    const uint64_t P =
        uint64_t(m_tableData->m_NEEDGEM_LEVEL1) + uint64_t(m_uiLevel) * m_tableData->m_NEEDGEM_PER_LEVEL;
    // The limit caps the price only when it is at least the first level's price; a smaller one,
    // such as 0, means no cap. With 10 gems first, 5 more per level and a limit of 50, level 4
    // costs 30 and level 20 costs 50 instead of 110.
    if (m_tableData->m_NEEDGEM_LIMIT >= m_tableData->m_NEEDGEM_LEVEL1)
        return std::min<uint64_t>(P, m_tableData->m_NEEDGEM_LIMIT);
    return P;
}

bool QJGameData_GraceOfPig::IsEnabled() const {
    std::array<uint32_t, kMaxDepth> path{};
    int budget = 4096;
    return isEnabled(path, 0, budget);
}

// Depth-first walk up the prerequisites. path holds the IDs from the starting node down to this
// call, and budget is shared by reference across all branches. Nodes without parents end the walk
// as enabled before either limit is tested.
bool QJGameData_GraceOfPig::isEnabled(std::array<uint32_t, kMaxDepth>& path, int nDepth, int& budget) const {
    if (m_tableData == nullptr || m_tableData->m_PARENT_ID.empty()) return true;
    // A node met again on its own parent chain is a cycle in the data; the budget bounds trees
    // whose branches meet many times.
    for (int i = 0; i < nDepth; ++i) {
        if (path[static_cast<size_t>(i)] == m_tableData->m_ID) {
            engine::Log::Error("QJGameData_GraceOfPig.IsEnabled error : parent cycle. ID = " +
                               std::to_string(m_tableData->m_ID));
            return false;
        }
    }
    if (nDepth >= kMaxDepth || --budget < 0) {
        engine::Log::Error("QJGameData_GraceOfPig.IsEnabled error : parent chain too long. ID = " +
                           std::to_string(m_tableData->m_ID));
        return false;
    }
    // Siblings overwrite this slot, so path describes the current chain only and a parent shared
    // by two branches is not taken for a cycle.
    path[static_cast<size_t>(nDepth)] = m_tableData->m_ID;
    const QJGameData* gd = QJGameData::Instance;
    for (uint32_t uiParent : m_tableData->m_PARENT_ID) {
        const QJGameData_GraceOfPig* parent =
            gd != nullptr ? gd->FindGameData_GraceOfPigByUIID(uiParent) : nullptr;
        if (parent == nullptr) {
            engine::Log::Error("QJGameData_GraceOfPig.IsEnabled error : parent not found. ID = " +
                               std::to_string(m_tableData->m_ID) + " parent = " + std::to_string(uiParent));
            return false;
        }
        // All parents are required, and each must itself be enabled as well as maxed. The first
        // failure ends the walk.
        if (!parent->isEnabled(path, nDepth + 1, budget) || !parent->IsLevelMax()) return false;
    }
    return true;
}

bool QJGameData_GraceOfPig::CanShowBodyAttack2() const {
    const QJGameData* gd = QJGameData::Instance;
    const QJGameData_GraceOfPig* node =
        gd != nullptr ? gd->FindGameData_GraceOfPigByID("bodyattack") : nullptr;
    // Level 101 is the first that passes, which agrees with the level 0 case of bodyattack2 in
    // IsNeedCondition.
    return node != nullptr && node->GetLevel() > 100;
}

bool QJGameData_GraceOfPig::IsNeedCondition() const {
    if (m_tableData == nullptr) return false;
    const QJGameData* gd = QJGameData::Instance;
    if (m_tableData->m_GRACEOFPIG_ID == "bodyattack") {
        const uint32_t uiHigh = gd != nullptr ? gd->Statistics().HighScoreStage() : 1;
        // The fraction is dropped before comparing: a value of 12.7 gives 72, so the result is
        // true up to high score stage 72 and false from 73.
        const double v = std::trunc(GetCurrentValue()) + 60.0;
        return v >= static_cast<double>(uiHigh);
    }
    if (m_tableData->m_GRACEOFPIG_ID == "bodyattack2") {
        const QJGameData_GraceOfPig* node =
            gd != nullptr ? gd->FindGameData_GraceOfPigByID("bodyattack") : nullptr;
        const uint32_t uiBody = node != nullptr ? node->GetLevel() : 0;
        // At level 5 this holds while bodyattack is at 105 or lower; GetConditionText2 accordingly
        // names level 106. A missing bodyattack node counts as level 0.
        return uint64_t(m_uiLevel) + 100 >= uiBody;
    }
    return false;
}

std::string QJGameData_GraceOfPig::GetConditionText() const {
    if (m_tableData == nullptr) return {};
    if (m_tableData->m_GRACEOFPIG_ID == "bodyattack")
        return ZBStringFormat::Format(qjstate::Text("bodyattack_cond1"), GetCurrentValue() + 60.0);
    if (m_tableData->m_GRACEOFPIG_ID == "bodyattack2") return qjstate::Text("bodyattack2_cond1");
    return {};
}

std::string QJGameData_GraceOfPig::GetConditionText2() const {
    if (m_tableData == nullptr) return {};
    if (m_tableData->m_GRACEOFPIG_ID == "bodyattack") return qjstate::Text("bodyattack_cond2");
    if (m_tableData->m_GRACEOFPIG_ID == "bodyattack2")
        return ZBStringFormat::Format(qjstate::Text("bodyattack2_cond2"),
                                      static_cast<uint32_t>(m_uiLevel + 101));
    return {};
}

std::string QJGameData_GraceOfPig::GetDescString() const {
    if (m_tableData == nullptr) return {};
    const Row& r = *m_tableData;
    const double V = GetCurrentValue();
    if (r.m_GRACEOFPIG_ID == "pigshowinterval") {
        // This node shows the resulting interval from QJGameData_Calc, not its own value.
        const float t =
            QJGameData_Calc::Instance != nullptr ? QJGameData_Calc::Instance->GetPigshow_Time() : 0.0f;
        return ZBStringFormat::Format(r.m_TEXT_DESC, ZBMath::ToStringFromSecond(t));
    }
    if (r.m_TYPE == eGraceOfPigType::GEM)
        return ZBStringFormat::Format(r.m_TEXT_DESC, ZBMath::ToCommaNumber(V));
    if (r.m_TYPE != eGraceOfPigType::PIGTAIL && r.m_TYPE != eGraceOfPigType::PIGTAIL2) return {};
    if (r.m_TEXT_DESC_PARALLEL == "none") {
        // The longer marker has to be tested first, because a text starting with it also matches
        // the shorter one below.
        if (r.m_TEXT_DESC.starts_with("[s][p]"))
            return "<color=#F5964DFF>" +
                   ZBStringFormat::Format(afterMarker(r.m_TEXT_DESC, 6, "TEXT_DESC"),
                                          ZBMath::ToCommaNumber(V)) +
                   "</color>";
        if (r.m_TEXT_DESC.starts_with("[s]"))
            return "<color=#079BCCFF>" +
                   ZBStringFormat::Format(afterMarker(r.m_TEXT_DESC, 3, "TEXT_DESC"),
                                          ZBMath::ToCommaNumber(V)) +
                   "</color>";
        return ZBStringFormat::Format(r.m_TEXT_DESC, ZBMath::ToCommaNumber(V));
    }
    // The word "none" in a description column stands for no text. Here both columns may be filled,
    // and the story line is built first so that it can be returned alone while the parallel part
    // is switched off.
    const std::string strStory = r.m_TEXT_DESC == "none"
                                     ? std::string()
                                     : "<color=#079BCCFF>" +
                                           ZBStringFormat::Format(afterMarker(r.m_TEXT_DESC, 3, "TEXT_DESC"),
                                                                  ZBMath::ToCommaNumberOrAlphabetNumBig(V)) +
                                           "</color>";
    if (!QJGameOnOff::Instance().ParallelVuzezUzo()) return strStory;
    // The parallel line shows the value on a log scale: 900 percent gives log10(9 + 1) = 1.00, and
    // a value of 0 gives 0.00.
    const std::string P = ZBNumberFormat::Format(std::log10(V * 0.01 + 1.0), "0.00");
    const std::string strParallel =
        "<color=#9C13FFFF>" +
        ZBStringFormat::Format(afterMarker(r.m_TEXT_DESC_PARALLEL, 3, "TEXT_DESC_PARALLEL"), P) + "</color>";
    if (r.m_TEXT_DESC == "none") return strParallel;
    return strStory + "\n" + strParallel;
}

void QJGameData_GraceOfPig::notifyLevelChanged() const {
    // Called after the level is stored, so the castle reads the new one. It also fires when
    // clamping left the level as it was.
    if (m_tableData != nullptr && m_tableData->m_GRACEOFPIG_ID == "pigshowinterval")
        QJGameDataHooks::Get().Castle_OnPigShowIntervalChanged();
}

void QJGameData_GraceOfPig::AddLevel(uint32_t uiAddLevel) {
    if (m_tableData == nullptr) return;
    // Summed in 64 bits before the clamp; a 32-bit sum could wrap and lower the level.
    m_uiLevel =
        static_cast<uint32_t>(std::min<uint64_t>(uint64_t(m_uiLevel) + uiAddLevel, m_tableData->m_MAX_LEVEL));
    notifyLevelChanged();
}

void QJGameData_GraceOfPig::SetLevel(uint32_t uiLevel) {
    if (m_tableData == nullptr) return;
    m_uiLevel = std::min(uiLevel, m_tableData->m_MAX_LEVEL);
    notifyLevelChanged();
}

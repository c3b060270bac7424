/*
 * Parses the dolls and builds the texts for their stats. Three cells hold lists such as "NAME
 * value;NAME value", which are split once on loading; the description methods then only pick and
 * format entries. A power-up level adds a fifth of the base value to story and parallel stats,
 * while the timeslip stat is shown without it. Labels are fetched from the table manager on each
 * call. IDs above 9999 form a special range that is tracked apart and left out of the collection.
 */
#include "tables/QJDataTable_Doll.h"

#include <algorithm>
#include <string>

#include "engine/Log.h"
#include "framework/ZBEnum.h"
#include "framework/ZBParse.h"
#include "framework/ZBString.h"
#include "framework/ZBStringFormat.h"
#include "tables/QJDataTableManager.h"

namespace {
using cSTAT = QJDataTable_Doll::cSTAT;

// Gives an empty string while no manager exists, so the descriptions lose their text instead of
// going through a null pointer.
std::string text(const char* key) {
    QJDataTableManager* holder = QJDataTableManager::Instance();
    return holder ? holder->GetText(key) : std::string();
}

std::string plus(uint32_t value) { return "+" + std::to_string(value); }
}  // namespace

QJDataTable_Doll::QJDataTable_Doll() {
    m_aHeaderIDs_Need = {
        "ID",          "TEXT_NAME", "GRADE",      "FACE_ID",       "COSTUME_SLOT_ID", "EVOLVE",
        "PREFAB_NAME", "SELLCOST",  "STAT_STORY", "STAT_PARALLEL", "STAT_TIMESLIP",   "EQUIPTYPE"};
    // The stat columns are declared as strings; getDollStatListValue checks what is in them.
    m_aHeaderTypes_Need = {"uint",   "text", "uint",   "uint",   "uint",   "uint",
                           "string", "uint", "string", "string", "string", "enum"};
}

uint32_t QJDataTable_Doll::getPowerUpValue(uint32_t uiOrg, uint32_t uiPowerUp) {
    // Multiplying before dividing keeps the fractions of several levels: 12 at level 3 is 12 + 36
    // / 5 = 19, while rounding each level down first would give 18.
    return uiOrg + (uiOrg * uiPowerUp) / 5u;
}

std::string QJDataTable_Doll::getStatText(eDollStat stat) {
    switch (stat) {
        case eDollStat::orb:
            return text("dollstat_orb");
        case eDollStat::ATK:
            return text("dollstat_ATK");
        case eDollStat::CD:
            return text("dollstat_CD");
        case eDollStat::gold:
            return text("dollstat_gold");
        case eDollStat::P_HP:
            return text("dollstat_P_HP");
        case eDollStat::P_ATK:
            return text("dollstat_P_ATK");
        case eDollStat::P_DEF:
            return text("dollstat_P_DEF");
        case eDollStat::P_HPSTEAL:
            return text("dollstat_P_HPSTEAL");
        case eDollStat::P_HPREGEN:
            return text("dollstat_P_HPREGEN");
        case eDollStat::P_LEVEL:
            return text("dollstat_P_LEVEL");
        // A stat without a case gets an empty label, so a new one needs a case and a text key.
        default:
            return std::string();
    }
}

std::string QJDataTable_Doll::getParallelStatText(eDollStat stat, uint32_t uiValue) {
    // The two texts take different arguments: {0} is the value in the P_ATK text but the stat's
    // name in the general one, where the value is {1}.
    if (stat == eDollStat::P_ATK) return ZBStringFormat::Format(text("doll_stat_parallel_ATK"), uiValue);
    return ZBStringFormat::Format(text("doll_stat_parallel"), getStatText(stat), uiValue);
}

std::string QJDataTable_Doll::QJDollTableData::GetDesc_story(uint32_t uiPowerUp) const {
    // These two kinds get a fixed text before the list is looked at, so any story stats they have
    // are not shown.
    if (m_EQUIPTYPE == eEquipType::evolution) return text("doll_stat_evolution");
    if (m_EQUIPTYPE == eEquipType::only_1101) return text("doll_stat_onlypig");
    // Exactly one story stat can be described; none or several give an empty string.
    if (m_aSTAT_STORY.size() != 1) return std::string();
    const cSTAT& stat = m_aSTAT_STORY[0];
    return ZBStringFormat::Format(text("doll_stat_story"), getStatText(stat.m_Type),
                                  getPowerUpValue(stat.m_uiValue, uiPowerUp));
}

std::string QJDataTable_Doll::QJDollTableData::getDescParallel(uint32_t uiPowerUp,
                                                               const std::string& strJoin) const {
    // One or two stats are written out. A longer list gives an empty string, so a doll with three
    // stats would need a branch of its own.
    if (m_aSTAT_PARALLEL.size() == 1) {
        const cSTAT& a = m_aSTAT_PARALLEL[0];
        return getParallelStatText(a.m_Type, getPowerUpValue(a.m_uiValue, uiPowerUp));
    }
    if (m_aSTAT_PARALLEL.size() == 2) {
        const cSTAT& a = m_aSTAT_PARALLEL[0];
        const cSTAT& b = m_aSTAT_PARALLEL[1];
        return getParallelStatText(a.m_Type, getPowerUpValue(a.m_uiValue, uiPowerUp)) + strJoin +
               getParallelStatText(b.m_Type, getPowerUpValue(b.m_uiValue, uiPowerUp));
    }
    return std::string();
}

std::string QJDataTable_Doll::QJDollTableData::GetDesc_parallel(uint32_t uiPowerUp) const {
    // The one-line form; the dualline form passes a line break instead. With a single stat both
    // give the same text.
    return getDescParallel(uiPowerUp, text("doll_stat_parallel_comma"));
}

std::string QJDataTable_Doll::QJDollTableData::GetDesc_parallel_dualline(uint32_t uiPowerUp) const {
    return getDescParallel(uiPowerUp, "\n");
}

std::string QJDataTable_Doll::QJDollTableData::GetDesc_pig() const {
    if (m_aSTAT_TIMESLIP.empty()) return std::string();
    // Only the first entry is shown, at its base value: the method takes no power-up level.
    return ZBStringFormat::Format(text("doll_stat_pig"), m_aSTAT_TIMESLIP[0].m_uiValue);
}

// The evolved doll is expected to hold at least this doll's entries; when it does not, there is no
// gain to show rather than a read past its list.
std::string QJDataTable_Doll::QJDollTableData::GetDescAdd_story(const QJDollTableData& tdEvolve) const {
    if (m_aSTAT_STORY.size() != 1 || tdEvolve.m_aSTAT_STORY.empty()) return std::string();
    // Compares base values, without power-ups: 10 evolving into 25 reads "+15".
    return plus(tdEvolve.m_aSTAT_STORY[0].m_uiValue - m_aSTAT_STORY[0].m_uiValue);
}

std::string QJDataTable_Doll::QJDollTableData::GetDescAdd_parallel(const QJDollTableData& tdEvolve) const {
    const auto& mine = m_aSTAT_PARALLEL;
    const auto& next = tdEvolve.m_aSTAT_PARALLEL;
    // Entries are paired by position, not by stat type, so both dolls have to list their stats in
    // the same order. Extra entries of the evolved doll are ignored.
    if (mine.size() == 1 && next.size() >= 1) return plus(next[0].m_uiValue - mine[0].m_uiValue);
    if (mine.size() == 2 && next.size() >= 2) {
        return plus(next[0].m_uiValue - mine[0].m_uiValue) + "\n" +
               plus(next[1].m_uiValue - mine[1].m_uiValue);
    }
    return std::string();
}

std::string QJDataTable_Doll::QJDollTableData::GetDescAdd_pig(const QJDollTableData& tdEvolve) const {
    // Needs exactly one entry on this doll, whereas GetDesc_pig also accepts a longer list.
    if (m_aSTAT_TIMESLIP.size() != 1 || tdEvolve.m_aSTAT_TIMESLIP.empty()) return std::string();
    return plus(tdEvolve.m_aSTAT_TIMESLIP[0].m_uiValue - m_aSTAT_TIMESLIP[0].m_uiValue);
}

std::string QJDataTable_Doll::QJDollTableData::GetDescAddNextPower_story() const {
    if (m_aSTAT_STORY.size() != 1) return std::string();
    // The gain of one level as a whole number: a base of 10 shows "+2", which is the step
    // getPowerUpValue makes for a multiple of 5.
    return plus(m_aSTAT_STORY[0].m_uiValue / 5u);
}

std::string QJDataTable_Doll::QJDollTableData::GetDescAddNextPower_parallel() const {
    if (m_aSTAT_PARALLEL.size() == 1) return plus(m_aSTAT_PARALLEL[0].m_uiValue / 5u);
    if (m_aSTAT_PARALLEL.size() == 2) {
        // One gain per line, in the same order as the lines of GetDesc_parallel_dualline.
        return plus(m_aSTAT_PARALLEL[0].m_uiValue / 5u) + "\n" + plus(m_aSTAT_PARALLEL[1].m_uiValue / 5u);
    }
    return std::string();
}

// Highest slot of the normal dolls plus one: a top slot of 6 gives 7. Without normal dolls the
// result is 1, not 0.
uint32_t QJDataTable_Doll::GetMaxCollectionStage() const {
    uint32_t maxStage = 0;
    for (const auto& row : m_listTableData.Rows()) {
        if (row->m_ID <= 9999 && row->m_COSTUME_SLOT_ID > maxStage) maxStage = row->m_COSTUME_SLOT_ID;
    }
    return maxStage + 1;
}

std::vector<QJDataTable_Doll::cSTAT> QJDataTable_Doll::getDollStatListValue(std::string_view strCell) {
    std::vector<cSTAT> list;
    // Both forms mean a doll without such stats and are not logged as errors.
    if (strCell.empty() || strCell == "none") return list;
    // There is one piece more than there are semicolons, so the list is allocated once.
    list.reserve(static_cast<size_t>(std::count(strCell.begin(), strCell.end(), ';')) + 1);
    size_t start = 0;
    for (;;) {
        // find returns npos, the largest size_t, when no semicolon is left; min turns that into
        // the end of the cell, so the last piece needs no special case.
        const size_t end = std::min(strCell.find(';', start), strCell.size());
        const std::string_view piece = strCell.substr(start, end - start);
        // "NAME value": exactly two parts.
        const size_t space = piece.find(' ');
        // Spaces count exactly: a blank after a semicolon, as in "NAME 1; NAME 2", gives the
        // second piece two spaces and it fails.
        const bool twoParts =
            space != std::string_view::npos && piece.find(' ', space + 1) == std::string_view::npos;
        cSTAT stat;
        int type = 0;
        if (twoParts && ZBEnum::FindExact(ZBEnumEntries(eDollStat{}), piece.substr(0, space), type)) {
            stat.m_Type = static_cast<eDollStat>(type);
            // A known name with an unreadable number stays in the list with the value 0.
            if (!ZBParse::TryParseUInt32(piece.substr(space + 1), stat.m_uiValue)) stat.m_uiValue = 0;
        } else {
            engine::Log::Error("getDollStatListValue error : " + std::string(strCell));
        }
        // Added even after an error, so the list has one entry per piece and later stats keep
        // their position. A semicolon at the end of the cell makes an empty last piece, which is
        // logged and counted too.
        list.push_back(stat);
        if (end == strCell.size()) return list;
        start = end + 1;
    }
}

bool QJDataTable_Doll::OnParsed_Header() { return checkHeader(); }

bool QJDataTable_Doll::OnParsed_Data(int /*nRow*/) {
    auto row = m_listTableData.Make(Texts());
    row->m_ID = getUInt32Value("ID");
    row->m_TEXT_NAME = getTextView("TEXT_NAME");
    row->m_TEXT_GROUPNAME = getTextView("TEXT_GROUPNAME");
    row->m_TEXT_DESC = getTextView("TEXT_DESC");
    row->m_GRADE = getUInt32Value("GRADE");
    row->m_FACE_ID = getUInt32Value("FACE_ID");
    row->m_COSTUME_SLOT_ID = getUInt32Value("COSTUME_SLOT_ID");
    row->m_EVOLVE = getUInt32Value("EVOLVE");
    row->m_PREFAB_NAME = getColumnData("PREFAB_NAME");
    row->m_SELLCOST = getUInt32Value("SELLCOST");
    row->m_aSTAT_STORY = getDollStatListValue(getColumnData("STAT_STORY"));
    row->m_aSTAT_PARALLEL = getDollStatListValue(getColumnData("STAT_PARALLEL"));
    row->m_aSTAT_TIMESLIP = getDollStatListValue(getColumnData("STAT_TIMESLIP"));
    row->m_EQUIPTYPE = getEnumValue<eEquipType>("EQUIPTYPE");
    const uint32_t id = row->m_ID;
    m_listTableData.Add(std::move(row), id);
    // Keeps the highest ID of each range: 9999 still counts as normal, 10000 as special. Comparing
    // instead of taking the last row makes the file order irrelevant. The copied id is used
    // because row has been moved away.
    if (id > 9999) {
        if (id > m_uiLastID_special) m_uiLastID_special = id;
    } else if (id > m_uiLastID_normal) {
        m_uiLastID_normal = id;
    }
    return true;
}

bool QJDataTable_Doll::OnParsed_End() { return true; }

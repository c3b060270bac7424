/*
 * Loads the stage rows, unpacks the compact monster counts into five wave lists, and works out the
 * highest normal and special stage ids. The row step reads three cells per wave and passes them to
 * one decoder; the end step then scans the finished list, so the two maxima describe a load only
 * after that step has run.
 */
#include "tables/QJDataTable_ParallelVuzezuzo.h"

#include <algorithm>

#include "engine/Log.h"

QJDataTable_ParallelVuzezuzo::QJDataTable_ParallelVuzezuzo() {
    m_aHeaderIDs_Need = {"ID",
                         "MAP_ID",
                         "TEXT_MAPNAME",
                         "CLEAR_INVADERLEVEL",
                         "CLEAR_PIGNOSE",
                         "CLEAR_DOLL_PROB",
                         "CLEAR_DOLL_1",
                         "CLEAR_DOLL_2",
                         "CLEAR_DOLL_3",
                         "CLEAR_DOLL_4",
                         "AGAIN_INVADERLEVEL",
                         "AGAIN_PIGNOSE",
                         "AGAIN_DOLL_PROB",
                         "AGAIN_DOLL_1",
                         "AGAIN_DOLL_2",
                         "AGAIN_DOLL_3",
                         "AGAIN_DOLL_4",
                         "TIME",
                         "MONSTERCOSTUME"};
    m_aHeaderTypes_Need = {"uint", "uint", "text", "uint", "uint", "uint", "uint", "uint", "uint", "uint",
                           "uint", "uint", "uint", "uint", "uint", "uint", "uint", "uint", "uint"};
    // Adds 15 columns to the 19 fixed ones. Each pass extends both lists in the same order, which
    // keeps every name level with its type: MON1_LV uint, MON1_CNT string, MON1_SCALE float. The
    // count is a string because the place of each digit matters, leading zeros included.
    for (int n = 1; n <= 5; ++n) {
        const std::string prefix = "MON" + std::to_string(n);
        m_aHeaderIDs_Need.insert(m_aHeaderIDs_Need.end(),
                                 {prefix + "_LV", prefix + "_CNT", prefix + "_SCALE"});
        m_aHeaderTypes_Need.insert(m_aHeaderTypes_Need.end(), {"uint", "string", "float"});
    }
}

std::vector<QJDataTable_ParallelVuzezuzo::cMonster> QJDataTable_ParallelVuzezuzo::getMonsterListValue(
    uint32_t uiLevel, std::string_view strCount, float fScale) {
    std::vector<cMonster> list;
    // A count that is not four digits is refused whole: any other character would make a wave of
    // thousands of monsters (or billions, below '0').
    bool digits = strCount.size() == 4;
    for (const char c : strCount)
        digits = digits && c >= '0' && c <= '9';
    // An empty cell fails the length test and lands here too. The refusal is logged and gives an
    // empty wave; the row itself is still added by the caller.
    if (!digits) {
        engine::Log::Error("getMonsterListValue error 2 : " + std::string(strCount));
        return list;
    }
    // One character per monster kind 2001 to 2004: how many of it the wave sends.
    list.reserve(4 - static_cast<size_t>(std::count(strCount.begin(), strCount.end(), '0')));
    // "2010" gives two entries: two of monster 2001 and one of 2003. "0000" is valid and gives an
    // empty wave without an error. Level and scale are the same for all kinds of the wave.
    for (size_t k = 0; k < 4; ++k) {
        const char c = strCount[k];
        if (c == '0') continue;
        cMonster monster;
        monster.m_uiID = 2001 + static_cast<uint32_t>(k);
        monster.m_uiLevel = uiLevel;
        monster.m_uiCount = static_cast<uint32_t>(c - '0');
        monster.m_fScale = fScale;
        list.push_back(monster);
    }
    return list;
}

bool QJDataTable_ParallelVuzezuzo::OnParsed_Header() { return checkHeader(); }

bool QJDataTable_ParallelVuzezuzo::OnParsed_Data(int /*nRow*/) {
    auto row = m_listTableData.Make(Texts());
    row->m_ID = getUInt32Value("ID");
    row->m_MAP_ID = getUInt32Value("MAP_ID");
    row->m_TEXT_MAPNAME = getTextView("TEXT_MAPNAME");
    row->m_CLEAR_INVADERLEVEL = getUInt32Value("CLEAR_INVADERLEVEL");
    row->m_CLEAR_PIGNOSE = getUInt32Value("CLEAR_PIGNOSE");
    row->m_CLEAR_DOLL.m_PROB = getUInt32Value("CLEAR_DOLL_PROB");
    // Array index 0 holds column CLEAR_DOLL_1, index 3 holds CLEAR_DOLL_4.
    for (size_t i = 0; i < 4; ++i)
        row->m_CLEAR_DOLL.m_DOLL[i] = getUInt32Value("CLEAR_DOLL_" + std::to_string(i + 1));
    row->m_AGAIN_INVADERLEVEL = getUInt32Value("AGAIN_INVADERLEVEL");
    row->m_AGAIN_PIGNOSE = getUInt32Value("AGAIN_PIGNOSE");
    row->m_AGAIN_DOLL.m_PROB = getUInt32Value("AGAIN_DOLL_PROB");
    for (size_t i = 0; i < 4; ++i)
        row->m_AGAIN_DOLL.m_DOLL[i] = getUInt32Value("AGAIN_DOLL_" + std::to_string(i + 1));
    row->m_TIME = getUInt32Value("TIME");
    row->m_MONSTERCOSTUME = getUInt32Value("MONSTERCOSTUME");
    // The pointers lead into the row object, so they are used up before row is moved into the list
    // below.
    std::vector<cMonster>* waves[5] = {&row->m_aMONSTERLIST_1, &row->m_aMONSTERLIST_2, &row->m_aMONSTERLIST_3,
                                       &row->m_aMONSTERLIST_4, &row->m_aMONSTERLIST_5};
    for (int n = 1; n <= 5; ++n) {
        const std::string prefix = "MON" + std::to_string(n);
        // Read into locals so that the cells are read in column order; as call arguments their
        // order would be unspecified.
        const uint32_t level = getUInt32Value(prefix + "_LV");
        const std::string_view count = getColumnData(prefix + "_CNT");
        const float scale = getFloatValue(prefix + "_SCALE");
        *waves[n - 1] = getMonsterListValue(level, count, scale);
    }
    const uint32_t id = row->m_ID;
    m_listTableData.Add(std::move(row), id);
    return true;
}

bool QJDataTable_ParallelVuzezuzo::OnParsed_End() {
    m_uiMax_NormalStageID = 0;
    // The special maximum starts at 10001, so it never ends lower, even with no special stage in
    // the table. Ids 1, 250 and 10003 give 250 and 10003; id 10000 counts as special but does not
    // change the maximum.
    m_uiMax_SpecialStageID = 10001;
    for (const auto& row : m_listTableData.Rows()) {
        if (row->m_ID < 10000) {
            if (row->m_ID > m_uiMax_NormalStageID) m_uiMax_NormalStageID = row->m_ID;
        } else if (row->m_ID > m_uiMax_SpecialStageID) {
            m_uiMax_SpecialStageID = row->m_ID;
        }
    }
    return true;
}

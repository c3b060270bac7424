/*
 * Loads small CSV tables from memory through subclasses of ZBDataTable_CSV and checks the stored
 * rows, the result of the load and the exact log text. LoadDataTable calls back into
 * OnParsed_Header, OnParsed_Data and OnParsed_End; the data hook reads cells by column name and
 * stores them in the subclass's own members. A LogCapture stands before the loads in each test so
 * that their errors can be counted and compared afterwards. Several bad cells in one row share a
 * single log entry, which starts with the table's name.
 */
#include <gtest/gtest.h>

#include "engine/LogCapture.h"
#include "engine/TextAsset.h"
#include "framework/ZBDataTable_CSV.h"

namespace {

enum class eKind { none_kind = 0, check_gold = 1, boss = 2 };
ZB_ENUM_ENTRIES_AT_NAMESPACE(eKind, {"none_kind", 0}, {"check_gold", 1}, {"boss", 2})

enum class eStat { ATK = 0, ASPD = 1, HEAL = 17 };
// Bonus items match these names by exact case: "ATK 5" is read, "atk 5" is an error. KIND cells
// ignore case, so CHECK_Gold gives check_gold. HEAL is 17 but third in the list, so a lookup that
// returned the list position would not pass.
ZB_ENUM_ENTRIES_AT_NAMESPACE(eStat, {"ATK", 0}, {"ASPD", 1}, {"HEAL", 17})

struct Bonus {
    eStat m_Type = eStat::ATK;
    float m_fValue = 0.0f;
};

struct Row {
    uint32_t id = 0;
    std::string name;
    eKind kind = eKind::none_kind;
    float value = 0.0f;
    std::vector<Bonus> bonus;
    std::vector<uint32_t> list;
    ZBBigDouble gold;
};

// A small design table in the way the game's tables are written.
class TestTable : public ZBDataTable_CSV {
public:
    // The two lists pair up by index: NAME must be declared "text". Further columns are allowed,
    // as in the seven-column kHeader, while fewer than three fail with "Column < 3".
    TestTable() {
        m_aHeaderIDs_Need = {"ID", "NAME", "KIND"};
        m_aHeaderTypes_Need = {"uint", "text", "enum"};
    }
    std::vector<Row> rows;
    // Must be false for tables without VALUE, BONUS, LIST and GOLD, because asking for a column
    // that the header lacks fails the load.
    bool readExtras = true;
    // Returned by OnParsed_End; false fails the load even when every row was read without error.
    bool endResult = true;
    // When not empty, each row also asks for a float in this column, which provokes the "Header
    // not found" error.
    std::string missingColumn;

protected:
    bool OnParsed_Header() override { return checkHeader(); }
    // Stores the row and returns true even if a getter failed. The getters' errors end the load
    // after this hook returns, so the tests show that a failure does not depend on the hook's own
    // result.
    bool OnParsed_Data(int /*nRow*/) override {
        Row r;
        r.id = getUInt32Value("ID");
        r.name = getTextValue("NAME");
        r.kind = getEnumValue<eKind>("KIND");
        if (readExtras) {
            r.value = getFloatValue("VALUE");
            // This getter takes the cell's text, not a column name as the others do, so the text
            // the tests look for in its log entry is the whole cell.
            r.bonus = getBonusStatArray<Bonus>(getStringValue("BONUS"));
            r.list = getUInt32Array("LIST");
            r.gold = getAlphabetNumber("GOLD");
        }
        if (!missingColumn.empty()) getFloatValue(missingColumn);
        rows.push_back(r);
        return true;
    }
    bool OnParsed_End() override { return endResult; }
};

const char* kStrings = "N1=Sword\nN2=Shield\nnone=Nothing\n";
// The type line comes before the name line. Each test puts the count line in front, columns first
// and then rows: "7,2" means seven columns and two rows.
const char* kHeader =
    "uint,text,enum,float,string,string,string\n"
    "ID,NAME,KIND,VALUE,BONUS,LIST,GOLD\n";

// Passing null for strings loads without a string table; the empty view is still built then but
// not handed over. The name "table_test" is the one expected at the start of the log entries.
bool Load(TestTable& t, const std::string& body, const char* strings = kStrings) {
    ZBTextAssetView table("table_test", body);
    ZBTextAssetView str("table_test_str", strings ? strings : "");
    return t.LoadDataTable(table, strings ? &str : nullptr);
}

TEST(ZBDataTable, LoadsRowsWithEveryGetter) {
    engine::LogCapture log;
    TestTable t;
    // Also covers loose layout: empty cells after the counts, mixed line endings, and a blank line
    // that does not count as a row, since the declared two rows match and nothing is logged.
    EXPECT_TRUE(Load(t, std::string("7,2,,,\r\n") + kHeader +
                            "1,N1,CHECK_Gold,2.5,ATK 5;HEAL 1.5,1;x;3,1.5A\r\n\r\n"
                            "2,N2,boss,none,none,none,none\n"));
    EXPECT_EQ(log.CountErrors(), 0);
    ASSERT_EQ(t.rows.size(), 2u);
    EXPECT_EQ(t.GetColumnCount(), 7);
    EXPECT_EQ(t.rows[0].name, "Sword");
    EXPECT_EQ(t.rows[0].kind, eKind::check_gold);
    EXPECT_EQ(t.rows[0].value, 2.5f);
    ASSERT_EQ(t.rows[0].bonus.size(), 2u);
    EXPECT_EQ(t.rows[0].bonus[1].m_Type, eStat::HEAL);
    EXPECT_EQ(t.rows[0].bonus[1].m_fValue, 1.5f);
    // The unreadable item x becomes 0 without a log entry and keeps its place in the list.
    EXPECT_EQ(t.rows[0].list, (std::vector<uint32_t>{1, 0, 3}));
    EXPECT_EQ(t.rows[0].gold, ZBBigDouble(1500.0));
    // In number, bonus, list and gold cells "none" means zero or empty and is not an error.
    EXPECT_EQ(t.rows[1].value, 0.0f);
    EXPECT_TRUE(t.rows[1].bonus.empty());
    EXPECT_TRUE(t.rows[1].list.empty());
    EXPECT_EQ(t.rows[1].gold, ZBBigDouble::Zero);
}

// Layout errors: one log line each, with the quoted text, and the load fails.
TEST(ZBDataTable, LayoutErrors) {
    struct Case {
        std::string asset;
        std::string error;
    };
    // A std::string, so that the literals below can be joined to it with +.
    const std::string h = kHeader;
    // Row numbers in the messages count from 0, so "row : 1" is the second data row. 4294967296 is
    // one above the largest uint32_t, and 1e99 is beyond the range of float. The key "N1 " fails
    // because text keys are not trimmed. The last case has three bad cells whose messages join
    // into one entry.
    const Case cases[] = {
        {"0,5\n" + h, "Column Count parsing failed..."},
        {"", "Column Count parsing failed..."},
        {"\xEF\xBB\xBF"
         "7,1\n" +
             h,
         "Column Count parsing failed..."},
        {"7,0\n" + h, "Row Count parsing failed..."},
        {"7\n" + h, "Row Count parsing failed..."},
        {"7,1\nuint,text\n", "Header Type column count error..  m_aHeaderTypes.Length = 2   m_nColumn = 7"},
        {"7,1\n", "Header Type column count error..  m_aHeaderTypes.Length = 0   m_nColumn = 7"},
        {"7,1\nuint,text,enum,float,string,string,string\nID,NAME\n",
         "Header ID column count error..  m_aHeaderIDs.Length = 2   m_nColumn = 7"},
        {"3,1\nuint,text,enum\nID,NAME,ID\n", "Header ID is duplicated : ID"},
        {"2,1\nuint,text\nID,NAME\n", "OnParsed_Header() -- Column < 3"},
        {"3,1\nuint,text,enum\nID,NAME,KINDS\n", "OnParsed_Header() -- Header ID not found : KIND"},
        {"3,1\nuint,string,enum\nID,NAME,KIND\n",
         "OnParsed_Header() -- Header Type is different : Header =NAME"},
        {"7,2\n" + h + "1,N1,boss,1,none,none,none\n1,N1,boss,1,none,none,none,extra\n",
         "Data column count error (row : 1)"},
        {"7,1\n" + h + "abc,N1,boss,1,none,none,none\n", "getUInt32Value [ID][0] abc\n"},
        {"7,1\n" + h + "-1,N1,boss,1,none,none,none\n", "getUInt32Value [ID][0] -1\n"},
        {"7,1\n" + h + "4294967296,N1,boss,1,none,none,none\n", "getUInt32Value [ID][0] 4294967296\n"},
        {"7,1\n" + h + "1,N1 ,boss,1,none,none,none\n",
         "getTextValue [NAME][0] could not found string : N1 \n"},
        {"7,1\n" + h + "1,N1,dragon,1e99,none,none,1x\n",
         "getEnumValue [KIND][0] dragon\ngetFloatValue [VALUE][0] 1e99\ngetAlphabetNumber [GOLD][0] 1x\n"},
    };
    // A new log and table for each case keep one case's errors and rows out of the next.
    for (const Case& c : cases) {
        engine::LogCapture log;
        TestTable t;
        EXPECT_FALSE(Load(t, c.asset)) << c.error;
        ASSERT_EQ(log.Errors().size(), 1u) << c.error;
        EXPECT_EQ(log.Errors()[0], "table_test parsing error : " + c.error);
    }
}

TEST(ZBDataTable, RowsBeforeAFailureStay) {
    engine::LogCapture log;
    TestTable t;
    // N9 is not in kStrings, so the third row fails and the fourth is never read.
    EXPECT_FALSE(Load(t, "7,3\n" + std::string(kHeader) +
                             "1,N1,boss,1,none,none,none\n2,N2,boss,1,none,none,none\n"
                             "3,N9,boss,1,none,none,none\n4,N1,boss,1,none,none,none\n"));
    // The failing row was stored by the class before its error ended the load.
    ASSERT_EQ(t.rows.size(), 3u);
    EXPECT_EQ(t.rows[2].name, "N9");
}

TEST(ZBDataTable, RowCountMismatchIsLoggedButLoads) {
    engine::LogCapture log;
    TestTable t;
    EXPECT_TRUE(Load(t, "7,5\n" + std::string(kHeader) +
                            "1,N1,boss,1,none,none,none\n2,N1,boss,1,none,none,none\n"
                            "3,N1,boss,1,none,none,none\n"));
    EXPECT_EQ(t.rows.size(), 3u);
    ASSERT_EQ(log.Errors().size(), 1u);
    EXPECT_EQ(log.Errors()[0],
              "table_test parsing error : Data row count error : m_nRow = 5 , m_nCurrentRowIdx = 3");
    // The row count is right this time, so only the false from OnParsed_End makes the load fail.
    t.endResult = false;
    t.rows.clear();
    EXPECT_FALSE(Load(t, "7,1\n" + std::string(kHeader) + "1,N1,boss,1,none,none,none\n"));
}

TEST(ZBDataTable, MissingColumnAndMissingStringTable) {
    engine::LogCapture log;
    TestTable t;
    // POWER is not among the needed headers, so checkHeader passes and the error comes only when
    // the first row asks for the column.
    t.missingColumn = "POWER";
    EXPECT_FALSE(Load(t, "7,1\n" + std::string(kHeader) + "1,N1,boss,1,none,none,none\n"));
    ASSERT_EQ(log.Errors().size(), 1u);
    EXPECT_EQ(log.Errors()[0], "table_test parsing error : Header not found [row : 0] : POWER");

    // Without a string table every text cell misses its key; "none" is a key like any other.
    log.Clear();
    TestTable u;
    u.readExtras = false;
    EXPECT_FALSE(Load(u, "3,1\nuint,text,enum\nID,NAME,KIND\n1,none,none\n", nullptr));
    EXPECT_EQ(log.Errors()[0],
              "table_test parsing error : getTextValue [NAME][0] could not found string : none\n");
    log.Clear();
    TestTable w;
    w.readExtras = false;
    // The same word is read by column type: as an id "none" gives 0, as a text key it finds
    // "Nothing" in kStrings.
    EXPECT_TRUE(Load(w, "3,1\nuint,text,enum\nID,NAME,KIND\nnone,none,none\n"));
    EXPECT_EQ(w.rows[0].name, "Nothing");
    EXPECT_EQ(w.rows[0].id, 0u);
    EXPECT_EQ(log.CountErrors(), 0);
}

TEST(ZBDataTable, BonusItems) {
    engine::LogCapture log;
    TestTable t;
    t.readExtras = true;
    // Three ';' split the cell into four items, and each keeps a place in the result, so indexes
    // match positions in the cell. Unlike a bad number or enum cell, a bad item is logged without
    // failing the load.
    EXPECT_TRUE(Load(t, "7,1\n" + std::string(kHeader) + "1,N1,boss,1,atk 5;ATK 5x;ATK 5;,none,none\n"));
    ASSERT_EQ(t.rows[0].bonus.size(), 4u);
    EXPECT_EQ(t.rows[0].bonus[0].m_fValue, 0.0f);  // bad name: logged, no bonus
    EXPECT_EQ(t.rows[0].bonus[1].m_fValue, 0.0f);  // bad value: 0, silently
    EXPECT_EQ(t.rows[0].bonus[2].m_Type, eStat::ATK);
    EXPECT_EQ(t.rows[0].bonus[2].m_fValue, 5.0f);
    EXPECT_EQ(t.rows[0].bonus[3].m_fValue, 0.0f);  // the empty item after ';'
    // One error for the unknown name and one for the empty last item; "5x" adds none.
    EXPECT_EQ(log.CountErrors(), 2);
    EXPECT_TRUE(log.Contains("getBonusStatArray error : atk 5;ATK 5x;ATK 5;"));
}

// The holder hands the engine's text assets over as they are.
TEST(ZBDataTable, LoadsFromTextAssets) {
    engine::LogCapture log;
    TestTable t;
    t.readExtras = false;
    engine::TextAsset table("table_asset", "3,1\nuint,text,enum\nID,NAME,KIND\n5,N2,boss\n");
    engine::TextAsset strings("table_asset_str", "N2=Shield\n");
    // Loading through the base class must still reach TestTable's hooks, which fill rows.
    ZBDataTable_Base& base = t;
    EXPECT_TRUE(base.LoadDataTable(table, &strings));
    ASSERT_EQ(t.rows.size(), 1u);
    EXPECT_EQ(t.rows[0].name, "Shield");
    EXPECT_EQ(t.GetTableName(), "table_asset");
    TestTable u;
    u.readExtras = false;
    EXPECT_FALSE(u.LoadDataTable(table, nullptr));  // no string table: the key is not found
    EXPECT_EQ(log.CountErrors(), 1);
}

// Reads each T cell as a key whose text is split at ';'. It sets no needed headers, so checkHeader
// accepts a single column.
class ArrayTable : public ZBDataTable_CSV {
public:
    std::vector<std::vector<std::string>> arrays;

protected:
    bool OnParsed_Header() override { return checkHeader(); }
    bool OnParsed_Data(int) override {
        arrays.push_back(getTextArrayValue("T"));
        return true;
    }
    bool OnParsed_End() override { return true; }
};

TEST(ZBDataTable, TextArraysLogBlankItems) {
    engine::LogCapture log;
    ArrayTable t;
    ZBTextAssetView table("arr", "1,3\ntext\nT\nK1\nK2\nK3\n");
    // K2 has a blank middle item, which is kept and logged while the load still succeeds. K3 has
    // no text at all and gives an empty array with no log entry.
    ZBTextAssetView str("arr_str", "K1=a;b\nK2=a;;b\nK3=\n");
    EXPECT_TRUE(t.LoadDataTable(table, &str));
    ASSERT_EQ(t.arrays.size(), 3u);
    EXPECT_EQ(t.arrays[0], (std::vector<std::string>{"a", "b"}));
    EXPECT_EQ(t.arrays[1], (std::vector<std::string>{"a", "", "b"}));
    EXPECT_TRUE(t.arrays[2].empty());
    ASSERT_EQ(log.Errors().size(), 1u);
    EXPECT_EQ(log.Errors()[0], "getTextArrayValue [T][1] : blank string : a;;b\n");
}

// The number and bool getters that no shipped table reads yet: their results and the exact texts
// that reach the log.
class ScalarTable : public ZBDataTable_CSV {
public:
    // i and d start at -1 so that an expected 0 proves the getter's result was stored.
    int32_t i = -1;
    double d = -1.0;
    bool b = false;

protected:
    bool OnParsed_Header() override { return checkHeader(); }
    bool OnParsed_Data(int) override {
        i = getIntValue("I");
        d = getDoubleValue("D");
        b = getBoolValue("B");
        return true;
    }
    bool OnParsed_End() override { return true; }
};

TEST(ZBDataTable, ScalarGetters) {
    struct Case {
        const char* row;
        int32_t i;
        double d;
        bool b;
        const char* error;  // "" when the row loads
    };
    // Integer cells may have spaces and a plus sign around the digits, and bool words ignore case,
    // but "1" and "yes" are not bools. 2147483648 is one above the int32_t maximum and 1e309
    // exceeds double; both give 0. An empty double cell is an error where "none" is not. A bad
    // cell does not stop the later getters in its row.
    const Case cases[] = {
        {"-7,2.5,TRUE", -7, 2.5, true, ""},
        {"none,none,none", 0, 0.0, false, ""},
        {" +3 ,1e3,False", 3, 1000.0, false, ""},
        {"2147483648,1,true", 0, 1.0, true, "getIntValue [I][0] 2147483648\n"},
        {"1,1e309,true", 1, 0.0, true, "getDoubleValue [D][0] 1e309\n"},
        {"1,1,yes", 1, 1.0, false, "getBoolValue [B][0] yes\n"},
        {"x,,1", 0, 0.0, false, "getIntValue [I][0] x\ngetDoubleValue [D][0] \ngetBoolValue [B][0] 1\n"},
    };
    for (const Case& c : cases) {
        engine::LogCapture log;
        ScalarTable t;
        // All columns are declared "string" yet read as int, double and bool: without needed
        // types, the declared type does not limit the getters.
        std::string body = std::string("3,1\nstring,string,string\nI,D,B\n") + c.row + "\n";
        ZBTextAssetView table("scalars", body);
        EXPECT_EQ(t.LoadDataTable(table, nullptr), c.error[0] == '\0') << c.row;
        EXPECT_EQ(t.i, c.i) << c.row;
        EXPECT_EQ(t.d, c.d) << c.row;
        EXPECT_EQ(t.b, c.b) << c.row;
        if (c.error[0] == '\0') {
            EXPECT_EQ(log.CountErrors(), 0) << c.row;
        } else {
            ASSERT_EQ(log.Errors().size(), 1u) << c.row;
            EXPECT_EQ(log.Errors()[0], std::string("scalars parsing error : ") + c.error);
        }
    }
}

}  // namespace

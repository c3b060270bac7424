// Every shipped table, read through the table base, gives exactly the cells and texts of a plain
// reference reading (each line decoded on its own, cells and dictionary values as owned strings),
// the way the loader read them before it worked on views of the asset.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "engine/LogCapture.h"
#include "framework/ZBByteReader.h"
#include "framework/ZBDataTable_CSV.h"
#include "framework/ZBString.h"

namespace {

using Rows = std::vector<std::vector<std::string>>;

std::string ReadFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

std::vector<std::string> ReferenceLines(std::string_view bytes) {
    std::vector<std::string> lines;
    size_t i = 0;
    for (;;) {
        while (i < bytes.size() && static_cast<unsigned char>(bytes[i]) < 32)
            i++;
        if (i >= bytes.size()) return lines;
        size_t end = i;
        while (end < bytes.size() && bytes[end] != '\n' && bytes[end] != '\r')
            end++;
        lines.push_back(ZBString::DecodeUtf8(bytes.substr(i, end - i)));
        i = end + 1;
    }
}

ZBTextDictionary ReferenceDictionary(std::string_view bytes) {
    ZBTextDictionary dict;
    for (const std::string& line : ReferenceLines(bytes)) {
        if (line.starts_with("//")) continue;
        std::string_view rest(line);
        rest.remove_prefix(std::min(rest.find_first_not_of('='), rest.size()));
        if (rest.empty()) continue;
        const size_t eq = rest.find('=');
        const std::string_view key = ZBString::TrimView(rest.substr(0, eq));
        if (eq == std::string_view::npos || eq + 1 == rest.size())
            dict.Set(key, "");
        else
            dict.Set(key, ZBString::Replace(ZBString::TrimView(rest.substr(eq + 1)), "\\n", "\n"));
    }
    return dict;
}

// Per data row: every cell, then the string table's text (or the cell) for each "text" column.
Rows ReferenceRows(std::string_view csv, std::string_view strings) {
    const ZBTextDictionary dict = ReferenceDictionary(strings);
    const std::vector<std::string> lines = ReferenceLines(csv);
    Rows rows;
    if (lines.size() < 3) return rows;
    const std::vector<std::string> types = ZBString::Split(lines[1], ',');
    for (size_t l = 3; l < lines.size(); ++l) {
        std::vector<std::string> row = ZBString::Split(lines[l], ',');
        if (row.size() != types.size()) break;
        for (size_t c = 0; c < types.size(); ++c) {
            if (types[c] != "text") continue;
            const std::string_view* text = dict.Find(row[c]);
            row.push_back(text ? std::string(*text) : row[c]);
        }
        rows.push_back(std::move(row));
    }
    return rows;
}

// Reads every column of every row with the getters the game's tables use.
class ProbeTable : public ZBDataTable_CSV {
public:
    Rows rows;

protected:
    bool OnParsed_Header() override { return true; }
    bool OnParsed_Data(int /*nRow*/) override {
        std::vector<std::string> row;
        for (const std::string& id : m_aHeaderIDs)
            row.push_back(getStringValue(id));
        for (size_t c = 0; c < m_aHeaderIDs.size(); ++c) {
            if (m_aHeaderTypes[c] == "text") row.push_back(getTextValue(m_aHeaderIDs[c]));
        }
        // A key missing from the string table is compared like any text; the rest of the table
        // is still read.
        m_strError.clear();
        rows.push_back(std::move(row));
        return true;
    }
    bool OnParsed_End() override { return true; }
};

void ExpectSameAsReference(const std::string& name, const std::string& csv, const std::string& strings) {
    SCOPED_TRACE(name);
    engine::LogCapture log;
    ProbeTable table;
    const ZBTextAssetView csvView{name, csv};
    const std::string stringsName = name + "_String";
    const ZBTextAssetView stringsView{stringsName, strings};
    table.LoadDataTable(csvView, &stringsView);
    const Rows expected = ReferenceRows(csv, strings);
    ASSERT_EQ(table.rows.size(), expected.size());
    for (size_t r = 0; r < expected.size(); ++r)
        ASSERT_EQ(table.rows[r], expected[r]) << "row " << r;
}

std::filesystem::path DataDir() {
    const char* dir = std::getenv("ZB_DATA_DIR");
    return dir && *dir ? dir : "data";
}

TEST(ZBDataTableShipped, EveryTableReadsAsTheReferenceDoes) {
    int tables = 0;
    for (const auto& entry : std::filesystem::directory_iterator(DataDir() / "table")) {
        if (entry.path().extension() != ".csv") continue;
        std::filesystem::path strings = entry.path();
        strings.replace_filename(entry.path().stem().string() + "_String.txt");
        ExpectSameAsReference(entry.path().stem().string(), ReadFile(entry.path()), ReadFile(strings));
        tables++;
    }
    EXPECT_GE(tables, 28);
}

TEST(ZBDataTableShipped, EveryTextFileReadsAsTheReferenceDoes) {
    for (const auto& entry : std::filesystem::directory_iterator(DataDir() / "text")) {
        SCOPED_TRACE(entry.path().string());
        const std::string bytes = ReadFile(entry.path());
        ZBByteReader reader(bytes);
        const ZBTextDictionary dict = reader.ReadDictionary();
        const ZBTextDictionary expected = ReferenceDictionary(bytes);
        ASSERT_TRUE(std::equal(dict.begin(), dict.end(), expected.begin(), expected.end()));
    }
}

// Bytes that are not UTF-8 are decoded once for the whole asset; lines, cells and texts still come
// out as when each line was decoded on its own, a truncated character at a line end included.
TEST(ZBDataTableShipped, AwkwardAssetsReadAsTheReferenceDoes) {
    const struct {
        const char* name;
        std::string csv;
        std::string strings;
    } cases[] = {
        {"crlf_blank_lines", "3,2\r\n\r\nuint,text,string\r\nID,NAME,NOTE\r\n\r\n1,k1,a\r\n\t2,k2,none\r\n",
         "k1 = one\\ntwo\r\n// k2 = no\r\nk2=first\r\nk2 = second\r\n"},
        {"bad_bytes",
         "2,5\nuint,text\nID,NAME\n1,k\xFF\n2,k\xE2\x82\n3,\xC0\xAF\n4,\xED\xA0\x80\xE0\x80\n"
         "5,\xF4\x90\x80\x80\xF0\x9F\x98\x80",
         "k\xEF\xBF\xBD = bad \xE2\x82\nk\xE3\x81\x82 = \xE3\x81\x82\n"},
        {"missing_keys_and_short_row", "2,3\nuint,text\nID,NAME\n1,absent\n2,k\n3\n4,k\n", "k=v\n=k2=w\n"},
        {"bom_in_strings", "2,2\nuint,text\nID,NAME\n7,k\n8,j\n", "\xEF\xBB\xBFk=v\nj=w\n"},
    };
    for (const auto& c : cases)
        ExpectSameAsReference(c.name, c.csv, c.strings);
}

}  // namespace

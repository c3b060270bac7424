#pragma once
// The base of the design tables: checks a comma-separated table's layout, calls the table class back
// once for the header and once per data row, and gives typed cell getters that collect a row's
// errors into one text. Every error goes to the log as "<table> parsing error : <text>", the only
// trace of a broken table, so the texts are fixed.
//
// The asset: line 1 "columns,rows" (further fields ignored); line 2 one type word per column ("uint",
// "string", "text", "float", "double", "enum"); line 3 one column id per column; then one row per
// line. Blank lines are skipped; a comma always separates cells (no quoting); no cell is trimmed.
// "none" is the empty cell. A text cell holds a key of the companion string table.
//
// A table class:
//   - fills m_aHeaderIDs_Need and m_aHeaderTypes_Need (parallel) in its constructor;
//   - implements OnParsed_Header() as `return checkHeader();`;
//   - implements OnParsed_Data(nRow): reads cells with the getters, stores one row record (or skips
//     the row) and returns true; false ends the load without a log; errors collected by the getters
//     (or added with addRowError) end the load after this row with one log;
//   - implements OnParsed_End(): post-passes; its result is the load's result (normally true).
// Rows stored before a failure stay: the holder installs the table with them all the same.
// The getters, the header arrays and the string table exist only during LoadDataTable. The views
// the getters give (cells, texts, text items) stay valid as long as the load's text store
// (Texts()): a table keeps it with its rows, so its string fields are views, not copies.

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "framework/ZBBigDouble.h"
#include "framework/ZBByteReader.h"
#include "framework/ZBDataTable_Base.h"
#include "framework/ZBEnum.h"
#include "framework/ZBTextStore.h"

class ZBDataTable_CSV : public ZBDataTable_Base {
public:
    using ZBDataTable_Base::LoadDataTable;
    ~ZBDataTable_CSV() override { destroyDatas(); }

    bool LoadDataTable(const ZBTextAssetView& table, const ZBTextAssetView* strings) final;

    const std::string& GetTableName() const { return m_strTableName; }
    int GetColumnCount() const { return m_nColumn; }
    int GetRowCount() const { return m_nRow; }

protected:
    // After the three header lines, before the string table is read. False ends the load (the class
    // logs its own reason; checkHeader does).
    virtual bool OnParsed_Header() = 0;
    // Once per data row, nRow counting from 0.
    virtual bool OnParsed_Data(int nRow) = 0;
    // After the last row; the result of the load.
    virtual bool OnParsed_End() = 0;

    // The standard header check against m_aHeaderIDs_Need / m_aHeaderTypes_Need, logging
    // "OnParsed_Header() -- Column < n", "... -- Row < 1", "... -- Header ID not found : id" or
    // "... -- Header Type is different : Header =id".
    bool checkHeader();

    // One error-log line: the table name, " parsing error : ", the text.
    void LoadError(std::string_view text) const;
    // Adds a message of the table's own to the current row's error text (ends the load after it).
    void addRowError(std::string_view text) { m_strError += text; }

    // The load's texts: every view the getters give lives as long as it does.
    const std::shared_ptr<ZBTextStore>& Texts() const { return m_texts; }

    // The raw cell of the current row; "none" with "Header not found [row : r] : id" collected when
    // the header lacks the column. A view into the kept asset.
    std::string_view getColumnData(std::string_view columnId);
    std::string getStringValue(std::string_view columnId) { return std::string(getColumnData(columnId)); }
    int32_t getIntValue(std::string_view columnId);
    uint32_t getUInt32Value(std::string_view columnId);
    float getFloatValue(std::string_view columnId);
    double getDoubleValue(std::string_view columnId);
    bool getBoolValue(std::string_view columnId);
    // The string table's text for the cell's key; the cell itself (and a collected error) when absent.
    std::string getTextValue(std::string_view columnId) { return std::string(getTextView(columnId)); }
    // The same as a view into the kept string table (or the row's cell).
    std::string_view getTextView(std::string_view columnId);
    // The text split at ';' (empty or "none": no items); blank items are logged, not collected.
    std::vector<std::string> getTextArrayValue(std::string_view columnId);
    // The same items as views into the kept texts.
    std::vector<std::string_view> getTextArrayView(std::string_view columnId);
    // The same into a list the caller reuses (cleared first), so a load splits without allocating.
    void getTextArrayView(std::string_view columnId, std::vector<std::string_view>& items);
    // The raw cell split at ';'; an item that does not parse is 0, silently.
    std::vector<uint32_t> getUInt32Array(std::string_view columnId);
    // A letter-unit number ("1.5A", "2500").
    ZBBigDouble getAlphabetNumber(std::string_view columnId);
    // A member name of T, letter case ignored, or its number; bad cells give the value 0.
    template <ZBNamedEnum T>
    T getEnumValue(std::string_view columnId) {
        return static_cast<T>(getEnumValueRaw(columnId, ZBEnumEntries(T{})));
    }
    // Items "NAME value" joined by ';'. The name must be a member of the bonus record's type enum,
    // letter case included. A bad item logs "getBonusStatArray error : <text>" (not collected) and
    // stays in the list as the first type with value 0, so it adds no bonus. TBonus has m_Type (a
    // ZBNamedEnum) and m_fValue (float).
    template <typename TBonus>
    std::vector<TBonus> getBonusStatArray(std::string_view text) {
        using TType = std::remove_cvref_t<decltype(TBonus{}.m_Type)>;
        const std::vector<std::pair<int, float>>& items = readBonusItems(text, ZBEnumEntries(TType{}));
        std::vector<TBonus> result(items.size());
        for (size_t i = 0; i < items.size(); ++i) {
            result[i].m_Type = static_cast<TType>(items[i].first);
            result[i].m_fValue = items[i].second;
        }
        return result;
    }

    // Filled by the table class's constructor.
    std::vector<std::string> m_aHeaderIDs_Need;
    std::vector<std::string> m_aHeaderTypes_Need;

    std::string m_strTableName;
    int m_nColumn = 0;
    int m_nRow = 0;
    std::vector<std::string> m_aHeaderTypes;
    std::vector<std::string> m_aHeaderIDs;
    // The string table as views into the kept texts (a value whose "\n" became a line break is
    // made in the store). Open addressing over entry numbers plus one (0 is empty), a power of two
    // at most half full: two allocations a load.
    std::vector<std::pair<std::string_view, std::string_view>> m_aStringEntries;
    std::vector<uint32_t> m_aStringSlots;
    std::shared_ptr<ZBTextStore> m_texts;
    int m_nCurrentRowIdx = 0;
    std::vector<std::string_view> m_aCurrentRowData;
    // A table class asks for its columns in the same order on every row: the column found by the
    // n-th getter of the last row, checked against the id before the hashed lookup is skipped.
    std::vector<int> m_aColumnByCall;
    size_t m_nCallInRow = 0;
    std::string m_strError;

private:
    void destroyDatas();
    // The column of the id, or -1. A scan: a table has a few dozen columns, and the getters ask
    // for each only until it is remembered by call order.
    int findHeader(std::string_view id) const;
    void readStringTable(ZBByteReader& reader, size_t nBytes);
    void growStringSlots();
    // The string table's slot of the key: the one that holds it, or the empty one where it goes.
    size_t stringSlotOf(std::string_view key) const;
    const std::string_view* findString(std::string_view key) const;
    bool fail(std::string_view text);
    int getEnumValueRaw(std::string_view columnId, std::span<const ZBEnumEntry> entries);
    // The items in a list reused from call to call (valid until the next call).
    const std::vector<std::pair<int, float>>& readBonusItems(std::string_view text,
                                                             std::span<const ZBEnumEntry> entries);
    std::vector<std::pair<int, float>> m_aBonusItems;
    void appendCellError(std::string_view getter, std::string_view columnId, std::string_view cell);
};

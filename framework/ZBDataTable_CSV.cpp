/*
 * Loads a comma-separated table in one pass: the count, type and id lines, the optional string
 * table, then the rows, calling the derived class back along the way. The bytes go into a fresh
 * text store first, and cells and texts are views into it, so whoever keeps such views has to keep
 * the store. The getters work on the current row and gather their errors in one string, which the
 * row loop turns into a failed load once the row callback returns. The working lists are emptied
 * at the start and on every way out of a load, while the store is left for the rows already made.
 */
#include "framework/ZBDataTable_CSV.h"

#include <algorithm>
#include <optional>

#include "engine/Log.h"
#include "framework/ZBByteReader.h"
#include "framework/ZBMath.h"
#include "framework/ZBParse.h"
#include "framework/ZBString.h"

namespace {
// Matched against the whole cell with letter case, so "None" goes to the parser like any other
// text. getColumnData also returns it for a missing column, which lets the number getters give
// zero without adding a second error.
constexpr std::string_view kNone = "none";

std::vector<std::string> SplitCells(const std::optional<std::string_view>& line) {
    // A missing line gives no cells, which the count checks in LoadDataTable then reject.
    if (!line) return {};
    return ZBString::Split(*line, ',');
}

// Calls fn(item) for each piece of the text between separators, empty pieces included; no copies.
template <class Fn>
void ForEachPiece(std::string_view text, char separator, Fn&& fn) {
    // "a;;b" gives "a", "" and "b"; an empty text gives one empty piece.
    size_t start = 0;
    for (;;) {
        const size_t p = text.find(separator, start);
        if (p == std::string_view::npos) {
            fn(text.substr(start));
            return;
        }
        fn(text.substr(start, p - start));
        start = p + 1;
    }
}

// One more than the separators, the same number of pieces that ForEachPiece hands out, so a
// reserve made from it is exact.
size_t PieceCount(std::string_view text, char separator) {
    return static_cast<size_t>(std::count(text.begin(), text.end(), separator)) + 1;
}

// Cells as views into the line, reusing the vector's storage row after row.
void SplitCellViews(std::string_view line, std::vector<std::string_view>& cells) {
    cells.clear();
    size_t start = 0;
    for (;;) {
        const size_t p = line.find(',', start);
        if (p == std::string_view::npos) {
            // The text after the last comma is a cell even when empty: "1,2," has three cells and
            // does not fit a two-column table.
            cells.push_back(line.substr(start));
            return;
        }
        cells.push_back(line.substr(start, p - start));
        start = p + 1;
    }
}
}  // namespace

void ZBDataTable_CSV::LoadError(std::string_view text) const {
    std::string msg = m_strTableName;
    msg += " parsing error : ";
    msg += text;
    engine::Log::Error(msg);
}

// The text store stays, because rows already stored may hold views into it; so do the table name
// and the counts. Emptying the slots matters for findString, which takes an empty slot list to
// mean that there is no string table.
void ZBDataTable_CSV::destroyDatas() {
    m_aHeaderTypes.clear();
    m_aHeaderIDs.clear();
    m_aStringEntries.clear();
    m_aStringSlots.clear();
    m_aCurrentRowData.clear();
    m_aColumnByCall.clear();
    m_nCallInRow = 0;
}

// Gives the first match, which the duplicate check in LoadDataTable relies on.
int ZBDataTable_CSV::findHeader(std::string_view id) const {
    for (size_t i = 0; i < m_aHeaderIDs.size(); ++i) {
        if (m_aHeaderIDs[i] == id) return static_cast<int>(i);
    }
    return -1;
}

size_t ZBDataTable_CSV::stringSlotOf(std::string_view key) const {
    // The slot count is a power of two, so the mask stands in for a modulo: with 16 slots, a probe
    // that starts at 15 goes on to 0. There must be slots before this is called.
    const size_t mask = m_aStringSlots.size() - 1;
    for (size_t slot = std::hash<std::string_view>{}(key)&mask;; slot = (slot + 1) & mask) {
        const uint32_t entry = m_aStringSlots[slot];
        // The search ends because at least half of the slots are kept empty. Filling them all
        // would make a lookup of an absent key run forever.
        if (entry == 0 || m_aStringEntries[entry - 1].first == key) return slot;
    }
}

// The result points into the entry list, so it must be read before the entries change or the load
// ends; getTextView copies the view out at once.
const std::string_view* ZBDataTable_CSV::findString(std::string_view key) const {
    if (m_aStringSlots.empty()) return nullptr;
    const uint32_t entry = m_aStringSlots[stringSlotOf(key)];
    return entry == 0 ? nullptr : &m_aStringEntries[entry - 1].second;
}

// A new size changes the mask and with it the place of each key, so the slots are zeroed and all
// entries placed again. The entries themselves do not move, and their numbers stay as they were.
void ZBDataTable_CSV::growStringSlots() {
    m_aStringSlots.assign(2 * m_aStringSlots.size(), 0);
    for (size_t i = 0; i < m_aStringEntries.size(); ++i)
        m_aStringSlots[stringSlotOf(m_aStringEntries[i].first)] = static_cast<uint32_t>(i + 1);
}

void ZBDataTable_CSV::readStringTable(ZBByteReader& reader, size_t nBytes) {
    // Sized for an entry every 32 bytes (the shipped tables have one every 40 to 140); the slots
    // double whenever they would fill past half.
    const size_t guess = nBytes / 32 + 1;
    // An asset of 3200 bytes gives a guess of 101 entries, so the slots double from 16 to 256, the
    // first size that is not below 202.
    size_t slots = 16;
    while (slots < 2 * guess)
        slots *= 2;
    m_aStringSlots.assign(slots, 0);
    m_aStringEntries.clear();
    m_aStringEntries.reserve(guess);
    reader.ForEachEntry([this](std::string_view key, std::string_view value) {
        // A backslash followed by an n in the asset stands for a line break. Only such a value is
        // copied into the store: the replaced text is a temporary, and the entry needs a view that
        // outlives it.
        if (value.find("\\n") != std::string_view::npos)
            value = m_texts->Copy(ZBString::Replace(value, "\\n", "\n"));
        // Done before the slot is looked up, since growing would make a slot number found earlier
        // wrong. With 16 slots the eighth entry still fits (2 * 8 = 16), and the ninth doubles
        // them to 32.
        if (2 * (m_aStringEntries.size() + 1) > m_aStringSlots.size()) growStringSlots();
        const size_t slot = stringSlotOf(key);
        if (m_aStringSlots[slot] != 0) {
            // A repeated key keeps its entry and takes the newer value, so the last one in the
            // asset wins.
            m_aStringEntries[m_aStringSlots[slot] - 1].second = value;
            return;
        }
        m_aStringEntries.emplace_back(key, value);
        // Taken after the entry is added, so the size is already the entry's index plus one.
        m_aStringSlots[slot] = static_cast<uint32_t>(m_aStringEntries.size());
    });
}

// Logs, clears and returns false, so that a check in LoadDataTable can end the load in one
// statement. Where a callback returns false, the load clears without coming here and logs nothing
// itself.
bool ZBDataTable_CSV::fail(std::string_view text) {
    LoadError(text);
    destroyDatas();
    return false;
}

bool ZBDataTable_CSV::LoadDataTable(const ZBTextAssetView& table, const ZBTextAssetView* strings) {
    destroyDatas();
    m_strTableName = std::string(table.name);
    m_nColumn = 0;
    m_nRow = 0;
    // A fresh store: rows of an earlier load keep theirs.
    m_texts = std::make_shared<ZBTextStore>();
    // The reader runs over the kept bytes and not the caller's, so views cut from its lines live
    // as long as the store.
    ZBByteReader reader(m_texts->Keep(table.bytes, table.owner), *m_texts);

    std::vector<std::string> counts = SplitCells(reader.ReadLineView());
    int32_t n = 0;
    if (counts.empty() || !ZBParse::TryParseInt32(counts[0], n) || n <= 0) {
        return fail("Column Count parsing failed...");
    }
    m_nColumn = n;
    if (counts.size() < 2 || !ZBParse::TryParseInt32(counts[1], n) || n <= 0) {
        return fail("Row Count parsing failed...");
    }
    m_nRow = n;

    m_aHeaderTypes = SplitCells(reader.ReadLineView());
    if (static_cast<int>(m_aHeaderTypes.size()) != m_nColumn) {
        return fail("Header Type column count error..  m_aHeaderTypes.Length = " +
                    std::to_string(m_aHeaderTypes.size()) + "   m_nColumn = " + std::to_string(m_nColumn));
    }
    m_aHeaderIDs = SplitCells(reader.ReadLineView());
    if (static_cast<int>(m_aHeaderIDs.size()) != m_nColumn) {
        return fail("Header ID column count error..  m_aHeaderIDs.Length = " +
                    std::to_string(m_aHeaderIDs.size()) + "   m_nColumn = " + std::to_string(m_nColumn));
    }
    // An id found at an index before its own is a repeat: with a, b, a, the third is found at 0.
    // Lookups by id would never reach the second of two equal columns.
    for (size_t i = 0; i < m_aHeaderIDs.size(); ++i) {
        if (findHeader(m_aHeaderIDs[i]) != static_cast<int>(i)) {
            return fail("Header ID is duplicated : " + m_aHeaderIDs[i]);
        }
    }
    if (!OnParsed_Header()) {
        destroyDatas();
        return false;
    }
    // Views into both readers live until destroyDatas, at the end of this load.
    if (strings != nullptr) {
        ZBByteReader stringReader(m_texts->Keep(strings->bytes, strings->owner), *m_texts);
        readStringTable(stringReader, strings->bytes.size());
    }

    m_nCurrentRowIdx = 0;
    // Text left by an earlier load or added by the header callback would otherwise fail the first
    // row.
    m_strError.clear();
    m_aCurrentRowData.reserve(static_cast<size_t>(m_nColumn));
    // A table asks for about one cell a column a row, a few twice.
    m_aColumnByCall.reserve(2 * static_cast<size_t>(m_nColumn));
    while (std::optional<std::string_view> line = reader.ReadLineView()) {
        SplitCellViews(*line, m_aCurrentRowData);
        // Starts the getter count again, so the n-th call of this row is compared with the n-th
        // call of the rows before it.
        m_nCallInRow = 0;
        if (static_cast<int>(m_aCurrentRowData.size()) != m_nColumn) {
            return fail("Data column count error (row : " + std::to_string(m_nCurrentRowIdx) + ")");
        }
        if (!OnParsed_Data(m_nCurrentRowIdx)) {
            destroyDatas();
            return false;
        }
        // Looked at only after the row callback, so one log holds all the bad cells of the row,
        // and the row may already be stored by then.
        if (!m_strError.empty()) {
            std::string error = std::move(m_strError);
            m_strError.clear();
            return fail(error);
        }
        m_nCurrentRowIdx++;
    }
    // A getter called from OnParsed_End now gets "none" and not a stale cell of the last row.
    m_aCurrentRowData.clear();
    // A wrong count is logged but does not fail the load: nine rows under a declared ten are all
    // kept.
    if (m_nCurrentRowIdx != m_nRow) {
        LoadError("Data row count error : m_nRow = " + std::to_string(m_nRow) +
                  " , m_nCurrentRowIdx = " + std::to_string(m_nCurrentRowIdx));
    }
    // Runs before the clearing, so the headers and the string table can still be used in it.
    bool result = OnParsed_End();
    destroyDatas();
    return result;
}

bool ZBDataTable_CSV::checkHeader() {
    if (m_nColumn < static_cast<int>(m_aHeaderIDs_Need.size())) {
        LoadError("OnParsed_Header() -- Column < " + std::to_string(m_aHeaderIDs_Need.size()));
        return false;
    }
    if (m_nRow < 1) {
        LoadError("OnParsed_Header() -- Row < 1");
        return false;
    }
    // Needed columns are found by id, so they may stand in any order and the table may have others
    // besides them.
    for (size_t i = 0; i < m_aHeaderIDs_Need.size(); ++i) {
        const std::string& id = m_aHeaderIDs_Need[i];
        const int column = findHeader(id);
        if (column < 0) {
            LoadError("OnParsed_Header() -- Header ID not found : " + id);
            return false;
        }
        // A class that lists fewer types than ids has a broken declaration: the type cannot match.
        if (i >= m_aHeaderTypes_Need.size() ||
            m_aHeaderTypes[static_cast<size_t>(column)] != m_aHeaderTypes_Need[i]) {
            LoadError("OnParsed_Header() -- Header Type is different : Header =" + id);
            return false;
        }
    }
    return true;
}

std::string_view ZBDataTable_CSV::getColumnData(std::string_view columnId) {
    // A class that reads "id" and then "name" makes calls 0 and 1 on each row. The first row scans
    // the header for both; later rows need one id comparison for each.
    const size_t call = m_nCallInRow++;
    if (call < m_aColumnByCall.size()) {
        const int guess = m_aColumnByCall[call];
        // The id is compared because a row may take another branch and ask in another order; a
        // wrong guess falls through to the scan, which corrects it.
        if (guess >= 0 && m_aHeaderIDs[static_cast<size_t>(guess)] == columnId &&
            static_cast<size_t>(guess) < m_aCurrentRowData.size())
            return m_aCurrentRowData[static_cast<size_t>(guess)];
    } else {
        // Minus one marks a call whose column is not known yet. The resize also makes the index
        // valid for the two writes below.
        m_aColumnByCall.resize(call + 1, -1);
    }
    const int column = findHeader(columnId);
    if (column < 0 || static_cast<size_t>(column) >= m_aCurrentRowData.size()) {
        m_aColumnByCall[call] = -1;
        m_strError += "Header not found [row : " + std::to_string(m_nCurrentRowIdx) + "] : ";
        m_strError += columnId;
        return kNone;
    }
    m_aColumnByCall[call] = column;
    return m_aCurrentRowData[static_cast<size_t>(column)];
}

// Each message ends in a line break so that several can follow one another, as in "getIntValue
// [hp][3] x" for a cell x in row 3.
void ZBDataTable_CSV::appendCellError(std::string_view getter, std::string_view columnId,
                                      std::string_view cell) {
    m_strError += getter;
    m_strError += " [";
    m_strError += columnId;
    m_strError += "][";
    m_strError += std::to_string(m_nCurrentRowIdx);
    m_strError += "] ";
    m_strError += cell;
    m_strError += '\n';
}

int32_t ZBDataTable_CSV::getIntValue(std::string_view columnId) {
    const std::string_view cell = getColumnData(columnId);
    if (cell == kNone) return 0;
    int32_t v;
    // A bad cell does not stop the row callback; the collected error ends the load after it
    // returns.
    if (!ZBParse::TryParseInt32(cell, v)) appendCellError("getIntValue", columnId, cell);
    return v;
}

uint32_t ZBDataTable_CSV::getUInt32Value(std::string_view columnId) {
    const std::string_view cell = getColumnData(columnId);
    if (cell == kNone) return 0;
    uint32_t v;
    if (!ZBParse::TryParseUInt32(cell, v)) appendCellError("getUInt32Value", columnId, cell);
    return v;
}

float ZBDataTable_CSV::getFloatValue(std::string_view columnId) {
    const std::string_view cell = getColumnData(columnId);
    if (cell == kNone) return 0.0f;
    float v;
    if (!ZBParse::TryParseFloat(cell, v)) appendCellError("getFloatValue", columnId, cell);
    return v;
}

double ZBDataTable_CSV::getDoubleValue(std::string_view columnId) {
    const std::string_view cell = getColumnData(columnId);
    if (cell == kNone) return 0.0;
    double v;
    if (!ZBParse::TryParseDouble(cell, v)) appendCellError("getDoubleValue", columnId, cell);
    return v;
}

bool ZBDataTable_CSV::getBoolValue(std::string_view columnId) {
    const std::string_view cell = getColumnData(columnId);
    if (cell == kNone) return false;
    bool v;
    if (!ZBParse::TryParseBool(cell, v)) appendCellError("getBoolValue", columnId, cell);
    return v;
}

std::string_view ZBDataTable_CSV::getTextView(std::string_view columnId) {
    const std::string_view cell = getColumnData(columnId);
    // "none" gets no special treatment here: it is looked up like any key, and without an entry
    // for it the row collects an error.
    if (const std::string_view* text = findString(cell)) return *text;
    m_strError += "getTextValue [";
    m_strError += columnId;
    m_strError += "][" + std::to_string(m_nCurrentRowIdx) + "] could not found string : ";
    m_strError += cell;
    m_strError += '\n';
    return cell;
}

std::vector<std::string> ZBDataTable_CSV::getTextArrayValue(std::string_view columnId) {
    const std::vector<std::string_view> items = getTextArrayView(columnId);
    return std::vector<std::string>(items.begin(), items.end());
}

std::vector<std::string_view> ZBDataTable_CSV::getTextArrayView(std::string_view columnId) {
    std::vector<std::string_view> items;
    getTextArrayView(columnId, items);
    return items;
}

void ZBDataTable_CSV::getTextArrayView(std::string_view columnId, std::vector<std::string_view>& items) {
    items.clear();
    const std::string_view text = getTextView(columnId);
    // This tests the text that was found, not the key in the cell.
    if (text.empty() || text == kNone) return;
    ForEachPiece(text, ';', [&items](std::string_view item) { items.push_back(item); });
    for (const std::string_view item : items) {
        // Blank when nothing is left after its leading white space (an item that starts with a
        // visible ASCII character never is).
        const auto first = item.empty() ? 0u : static_cast<unsigned char>(item[0]);
        // An empty item counts as 0, so it goes on to the trim and is reported as blank, as the
        // middle one of "a;;b" is.
        if (first > 0x20 && first < 0x80) continue;
        if (ZBString::TrimStartView(item).empty()) {
            std::string msg = "getTextArrayValue [";
            msg += columnId;
            msg += "][" + std::to_string(m_nCurrentRowIdx) + "] : blank string : ";
            msg += text;
            msg += "\n";
            // Logged directly and not added to the row's errors, so the load goes on and the blank
            // item stays in the list.
            engine::Log::Error(msg);
        }
    }
}

std::vector<uint32_t> ZBDataTable_CSV::getUInt32Array(std::string_view columnId) {
    const std::string_view cell = getColumnData(columnId);
    if (cell.empty() || cell == kNone) return {};
    std::vector<uint32_t> result;
    result.reserve(PieceCount(cell, ';'));
    // A piece that does not parse still takes its place, so later items keep their positions:
    // "5;x;7" gives 5, 0, 7.
    ForEachPiece(cell, ';', [&result](std::string_view item) {
        uint32_t v = 0;
        ZBParse::TryParseUInt32(item, v);
        result.push_back(v);
    });
    return result;
}

ZBBigDouble ZBDataTable_CSV::getAlphabetNumber(std::string_view columnId) {
    const std::string_view cell = getColumnData(columnId);
    if (cell == kNone) return ZBBigDouble::Zero;
    ZBBigDouble v;
    if (!ZBMath::TryParseAlphabetNumber(cell, v)) {
        appendCellError("getAlphabetNumber", columnId, cell);
        return ZBBigDouble::Zero;
    }
    return v;
}

// "none" and a bad cell both give 0, which getEnumValue casts to its type without checking that a
// member has that value.
int ZBDataTable_CSV::getEnumValueRaw(std::string_view columnId, std::span<const ZBEnumEntry> entries) {
    const std::string_view cell = getColumnData(columnId);
    if (cell == kNone) return 0;
    int v;
    if (!ZBEnum::TryParse(entries, cell, true, v)) {
        appendCellError("getEnumValue", columnId, cell);
        return 0;
    }
    return v;
}

const std::vector<std::pair<int, float>>& ZBDataTable_CSV::readBonusItems(
    std::string_view text, std::span<const ZBEnumEntry> entries) {
    // The list is a member so that its storage is reused. The next call overwrites it, so
    // getBonusStatArray copies the items out straight away.
    std::vector<std::pair<int, float>>& result = m_aBonusItems;
    result.clear();
    if (text.empty() || text == kNone) return result;
    ForEachPiece(text, ';', [&](std::string_view item) {
        // "NAME value": exactly one space.
        const size_t space = item.find(' ');
        int type = 0;
        // "ATK 5" splits at its single space; "ATK" has none and "ATK  5" has two, so both are
        // refused, as is a name that is not in the entries.
        if (space == std::string_view::npos || item.find(' ', space + 1) != std::string_view::npos ||
            !ZBEnum::FindExact(entries, item.substr(0, space), type)) {
            engine::Log::Error("getBonusStatArray error : " + std::string(text));
            result.emplace_back(0, 0.0f);
            return;
        }
        float value;
        ZBParse::TryParseFloat(item.substr(space + 1), value);
        result.emplace_back(type, value);
    });
    return result;
}

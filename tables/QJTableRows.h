#pragma once
// The row list of a design table: rows in file order, owned by the table and handed out as shared
// read-only records, with an id index built while the rows are appended. The index keeps the first
// row of every id, so a lookup gives what a scan from the front of the list would give.
//
// Rows made with Make live in one store of the table, a few blocks of rows (each twice the last),
// and every handed-out pointer shares the store's one count: a load allocates a handful of blocks
// rather than one record per row, and a row a caller still holds keeps the store alive, with the
// texts its string fields view (what Make was given to keep).

#include <cstddef>
#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

template <class Row>
class QJTableRows {
public:
    using List = std::vector<std::shared_ptr<const Row>>;

    const List& Rows() const { return m_list; }
    size_t Count() const { return m_list.size(); }

    // A fresh row in the store, to fill and then Add. A row made and not added is handed out again
    // (reset) by the next Make, so a skipped row costs nothing. keep (the table's texts) lives as
    // long as the store.
    std::shared_ptr<Row> Make(const std::shared_ptr<const void>& keep = nullptr) {
        if (!m_store) m_store = std::make_shared<Store>();
        if (keep != nullptr && (m_store->keeps.empty() || m_store->keeps.back() != keep))
            m_store->keeps.push_back(keep);
        Row* row = m_pending ? m_pending : m_store->Next();
        if (m_pending) *row = Row();
        m_pending = row;
        return std::shared_ptr<Row>(m_store, row);
    }

    // Appends the row and indexes it under uiKey unless an earlier row holds that key.
    const Row* Add(std::shared_ptr<const Row> row, uint32_t uiKey) {
        const Row* raw = row.get();
        if (raw == m_pending) m_pending = nullptr;
        m_list.push_back(std::move(row));
        insert(uiKey, raw);
        return raw;
    }

    // The first row of the key in list order; null when none.
    const Row* Find(uint32_t uiKey) const {
        if (m_slots.empty()) return nullptr;
        return m_slots[slotOf(uiKey)].second;
    }

    // For end steps that reorder the list; the caller rebuilds the index with Reindex.
    List& MutableRows() { return m_list; }
    template <class KeyOf>
    void Reindex(KeyOf keyOf) {
        m_slots.clear();
        m_filled = 0;
        for (const auto& row : m_list)
            insert(keyOf(*row), row.get());
    }

private:
    struct Store {
        // Destroyed after the rows, whose views point into them.
        std::vector<std::shared_ptr<const void>> keeps;
        std::vector<std::unique_ptr<Row[]>> blocks;
        size_t blockSize = 0;
        size_t used = 0;
        Row* Next() {
            if (used == blockSize) {
                blockSize = blockSize == 0 ? 16 : 2 * blockSize;
                blocks.push_back(std::make_unique<Row[]>(blockSize));
                used = 0;
            }
            return &blocks.back()[used++];
        }
    };

    // Open addressing on the key's Fibonacci hash, a power of two at most half full; a null row
    // is an empty slot.
    size_t slotOf(uint32_t uiKey) const {
        const size_t mask = m_slots.size() - 1;
        size_t slot = static_cast<size_t>((uiKey * 0x9E3779B97F4A7C15ull) >> 32) & mask;
        while (m_slots[slot].second != nullptr && m_slots[slot].first != uiKey)
            slot = (slot + 1) & mask;
        return slot;
    }
    void insert(uint32_t uiKey, const Row* row) {
        if (2 * (m_filled + 1) > m_slots.size()) grow();
        auto& slot = m_slots[slotOf(uiKey)];
        if (slot.second != nullptr) return;  // the first row of the key stays
        slot = {uiKey, row};
        ++m_filled;
    }
    void grow() {
        std::vector<std::pair<uint32_t, const Row*>> old = std::move(m_slots);
        m_slots.assign(old.empty() ? 32 : 2 * old.size(), {0, nullptr});
        for (const auto& [key, row] : old) {
            if (row != nullptr) m_slots[slotOf(key)] = {key, row};
        }
    }

    List m_list;
    std::vector<std::pair<uint32_t, const Row*>> m_slots;
    size_t m_filled = 0;
    std::shared_ptr<Store> m_store;
    Row* m_pending = nullptr;
};

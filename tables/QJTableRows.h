#pragma once
// The row list of a design table: rows in file order, owned by the table and handed out as shared
// read-only records, with an id index built while the rows are appended. The index keeps the first
// row of every id, so a lookup gives what a scan from the front of the list would give.

#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

template <class Row>
class QJTableRows {
public:
    using List = std::vector<std::shared_ptr<const Row>>;

    const List& Rows() const { return m_list; }
    size_t Count() const { return m_list.size(); }

    // Appends the row and indexes it under uiKey unless an earlier row holds that key.
    const Row* Add(std::shared_ptr<const Row> row, uint32_t uiKey) {
        const Row* raw = row.get();
        m_list.push_back(std::move(row));
        m_index.emplace(uiKey, raw);
        return raw;
    }

    // The first row of the key in list order; null when none.
    const Row* Find(uint32_t uiKey) const {
        auto it = m_index.find(uiKey);
        return it == m_index.end() ? nullptr : it->second;
    }

    // For end steps that reorder the list; the caller rebuilds the index with Reindex.
    List& MutableRows() { return m_list; }
    template <class KeyOf>
    void Reindex(KeyOf keyOf) {
        m_index.clear();
        for (const auto& row : m_list)
            m_index.emplace(keyOf(*row), row.get());
    }

private:
    List m_list;
    std::unordered_map<uint32_t, const Row*> m_index;
};

#pragma once
// A text-to-text dictionary that keeps its keys in the order they were first added (a later value
// for a key replaces the earlier one in place), with hashed lookup. The form of every key=value
// asset: interface texts, cutscene texts, balance constants and the tables' string tables.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

class ZBTextDictionary {
public:
    using Entry = std::pair<std::string, std::string>;

    // Adds the key or replaces its value.
    void Set(std::string_view key, std::string_view value);
    // Null when absent.
    const std::string* Find(std::string_view key) const;
    bool Contains(std::string_view key) const { return Find(key) != nullptr; }
    size_t Size() const { return m_entries.size(); }
    bool Empty() const { return m_entries.empty(); }
    void Clear();
    // Room for n entries without growing (a reader knows about how many lines it holds).
    void Reserve(size_t n);

    std::vector<Entry>::const_iterator begin() const { return m_entries.begin(); }
    std::vector<Entry>::const_iterator end() const { return m_entries.end(); }

private:
    // The slot of the key in m_slots: the one that holds it, or the empty one where it would go.
    size_t slotOf(std::string_view key) const;
    void rehash(size_t slotCount);
    Entry& add(std::string_view key, size_t slot);

    std::vector<Entry> m_entries;
    // Open addressing over entry numbers plus one (0 is an empty slot), a power of two at most
    // half full: the keys live once, in the entries.
    std::vector<uint32_t> m_slots;
};

#pragma once
// A text-to-text dictionary that keeps its keys in the order they were first added (a later value
// for a key replaces the earlier one in place), with hashed lookup. The form of every key=value
// asset: interface texts, cutscene texts, balance constants and the tables' string tables.
//
// Keys and values are views into the dictionary's own text store: Set copies into it, and a reader
// that hands over the asset's bytes (Keep) lets entries view them with no copy at all. Moving a
// dictionary keeps its views; copying it is not allowed.

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "framework/ZBTextStore.h"

class ZBTextDictionary {
public:
    using Entry = std::pair<std::string_view, std::string_view>;

    ZBTextDictionary() = default;
    ZBTextDictionary(ZBTextDictionary&&) = default;
    ZBTextDictionary& operator=(ZBTextDictionary&&) = default;

    // Adds the key or replaces its value (both copied into the dictionary).
    void Set(std::string_view key, std::string_view value);
    // Null when absent; the text lives as long as the dictionary.
    const std::string_view* Find(std::string_view key) const;
    bool Contains(std::string_view key) const { return Find(key) != nullptr; }
    size_t Size() const { return m_entries.size(); }
    bool Empty() const { return m_entries.empty(); }
    void Clear();
    // Room for n entries without growing (a reader knows about how many lines it holds).
    void Reserve(size_t n);

    // For readers: keeps the bytes for the dictionary's life (shared with their owner, else
    // copied) and returns where they now are; SetKept then adds views into them without a copy.
    std::string_view Keep(std::string_view bytes, std::shared_ptr<const std::string> owner);
    void SetKept(std::string_view key, std::string_view value);
    ZBTextStore& Texts() { return m_texts; }

    std::vector<Entry>::const_iterator begin() const { return m_entries.begin(); }
    std::vector<Entry>::const_iterator end() const { return m_entries.end(); }

private:
    // The slot of the key in m_slots: the one that holds it, or the empty one where it would go.
    size_t slotOf(std::string_view key) const;
    void rehash(size_t slotCount);

    ZBTextStore m_texts;
    std::vector<Entry> m_entries;
    // Open addressing over entry numbers plus one (0 is an empty slot), a power of two at most
    // half full: the keys live once, in the entries.
    std::vector<uint32_t> m_slots;
};

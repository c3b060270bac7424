#pragma once
// A text-to-text dictionary that keeps its keys in the order they were first added (a later value
// for a key replaces the earlier one in place), with hashed lookup. The form of every key=value
// asset: interface texts, cutscene texts, balance constants and the tables' string tables.

#include <cstddef>
#include <string>
#include <string_view>
#include <unordered_map>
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

    std::vector<Entry>::const_iterator begin() const { return m_entries.begin(); }
    std::vector<Entry>::const_iterator end() const { return m_entries.end(); }

private:
    struct Hash {
        using is_transparent = void;
        size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
    };
    std::vector<Entry> m_entries;
    std::unordered_map<std::string, size_t, Hash, std::equal_to<>> m_index;
};

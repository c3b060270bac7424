#include "framework/ZBTextDictionary.h"

void ZBTextDictionary::Set(std::string_view key, std::string_view value) {
    auto it = m_index.find(key);
    if (it != m_index.end()) {
        m_entries[it->second].second = std::string(value);
        return;
    }
    m_index.emplace(std::string(key), m_entries.size());
    m_entries.emplace_back(std::string(key), std::string(value));
}

const std::string* ZBTextDictionary::Find(std::string_view key) const {
    auto it = m_index.find(key);
    return it == m_index.end() ? nullptr : &m_entries[it->second].second;
}

void ZBTextDictionary::Clear() {
    m_entries.clear();
    m_index.clear();
}

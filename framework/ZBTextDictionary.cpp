/*
 * Maps text keys to values with linear probing: m_entries holds the pairs in insertion order, and
 * m_slots holds entry positions plus one, 0 marking a free slot. The slot count is a power of two,
 * so a mask can wrap the probe, and stays at least twice the entry count, so each probe ends.
 */
#include "framework/ZBTextDictionary.h"

#include <functional>

size_t ZBTextDictionary::slotOf(std::string_view key) const {
    // m_slots must not be empty, or the mask wraps around; callers check first.
    const size_t mask = m_slots.size() - 1;
    for (size_t slot = std::hash<std::string_view>{}(key)&mask;; slot = (slot + 1) & mask) {
        const uint32_t entry = m_slots[slot];
        if (entry == 0 || m_entries[entry - 1].first == key) return slot;
    }
}

void ZBTextDictionary::rehash(size_t slotCount) {
    m_slots.assign(slotCount, 0);
    const size_t mask = slotCount - 1;
    for (size_t i = 0; i < m_entries.size(); ++i) {
        size_t slot = std::hash<std::string_view>{}(m_entries[i].first) & mask;
        while (m_slots[slot] != 0)
            slot = (slot + 1) & mask;
        m_slots[slot] = static_cast<uint32_t>(i + 1);
    }
}

void ZBTextDictionary::Reserve(size_t n) {
    m_entries.reserve(n);
    size_t slots = 16;
    while (slots < 2 * n)
        slots *= 2;
    if (slots > m_slots.size()) rehash(slots);
}

std::string_view ZBTextDictionary::Keep(std::string_view bytes, std::shared_ptr<const std::string> owner) {
    return m_texts.Keep(bytes, std::move(owner));
}

// Keeps the value as a view without copying its bytes, which must stay alive as long as the entry.
void ZBTextDictionary::SetKept(std::string_view key, std::string_view value) {
    if (m_slots.empty()) rehash(16);
    const size_t slot = slotOf(key);
    if (m_slots[slot] != 0) {
        m_entries[m_slots[slot] - 1].second = value;
        return;
    }
    m_slots[slot] = static_cast<uint32_t>(m_entries.size() + 1);
    m_entries.emplace_back(key, value);
    if (2 * m_entries.size() > m_slots.size()) rehash(2 * m_slots.size());
}

void ZBTextDictionary::Set(std::string_view key, std::string_view value) {
    // A replaced value's old copy stays in the store until the dictionary goes.
    const uint32_t held = m_slots.empty() ? 0 : m_slots[slotOf(key)];
    // A known key reuses its stored text, so only the value is copied again.
    SetKept(held != 0 ? m_entries[held - 1].first : m_texts.Copy(key), m_texts.Copy(value));
}

// The returned pointer may dangle once a key is added or Clear runs.
const std::string_view* ZBTextDictionary::Find(std::string_view key) const {
    if (m_slots.empty()) return nullptr;
    const uint32_t entry = m_slots[slotOf(key)];
    return entry == 0 ? nullptr : &m_entries[entry - 1].second;
}

void ZBTextDictionary::Clear() {
    m_entries.clear();
    m_slots.clear();
    m_texts = ZBTextStore();
}

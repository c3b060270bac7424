/*
 * Holds all preferences in one JSON object, filled from disk by Reload, which the constructor
 * calls, and written back by Save. Changes set m_dirty; Save does nothing without it and clears it
 * only after a successful write, so a failed save can be tried again. m_values stays an object
 * throughout, which the key lookups rely on.
 */
#include "engine/Preferences.h"

#include <cstdint>
#include <limits>

#include "engine/Log.h"
#include "engine/PersistentData.h"

namespace engine {

using nlohmann::json;

Preferences::Preferences(const PersistentData& folder) : m_folder(folder) { Reload(); }

// Drops unsaved changes, as the store is emptied before the file is read.
void Preferences::Reload() {
    m_values = json::object();
    m_dirty = false;
    std::string text;
    if (!m_folder.Exists(kFileName) || !m_folder.Read(kFileName, text)) return;
    // With exceptions switched off, broken text comes back as a discarded value.
    json parsed = json::parse(text, nullptr, false);
    if (parsed.is_discarded() || !parsed.is_object()) {
        // Keep the broken file aside rather than overwrite it on the next save.
        Log::Error(std::string("Preferences: '") + kFileName + "' is broken; starting with none");
        m_folder.WriteAtomic(std::string(kFileName) + ".broken", text);
        return;
    }
    m_values = std::move(parsed);
}

int Preferences::GetInt(std::string_view key, int fallback) const {
    auto it = m_values.find(key);
    if (it == m_values.end() || !it->is_number_integer()) return fallback;
    // The parser stores non-negative integers as unsigned and negative ones as signed, so each
    // kind has its own range test. A stored 3000000000 gives the fallback instead of a wrapped
    // number.
    if (it->is_number_unsigned()) {
        const uint64_t v = it->get<uint64_t>();
        return v <= static_cast<uint64_t>(std::numeric_limits<int>::max()) ? static_cast<int>(v) : fallback;
    }
    const int64_t v = it->get<int64_t>();
    return v >= std::numeric_limits<int>::min() && v <= std::numeric_limits<int>::max() ? static_cast<int>(v)
                                                                                        : fallback;
}

float Preferences::GetFloat(std::string_view key, float fallback) const {
    auto it = m_values.find(key);
    // An integer in the file, such as 5, gives the fallback. SetFloat stores a double, which is
    // written as 5.0 and so reads back as a float.
    if (it == m_values.end() || !it->is_number_float()) return fallback;
    return it->get<float>();
}

std::string Preferences::GetString(std::string_view key, std::string_view fallback) const {
    auto it = m_values.find(key);
    if (it == m_values.end() || !it->is_string()) return std::string(fallback);
    return it->get<std::string>();
}

void Preferences::SetInt(std::string_view key, int value) {
    m_values[std::string(key)] = value;
    m_dirty = true;
}

void Preferences::SetFloat(std::string_view key, float value) {
    m_values[std::string(key)] = static_cast<double>(value);
    m_dirty = true;
}

void Preferences::SetString(std::string_view key, std::string_view value) {
    m_values[std::string(key)] = std::string(value);
    m_dirty = true;
}

bool Preferences::HasKey(std::string_view key) const { return m_values.contains(key); }

void Preferences::DeleteKey(std::string_view key) {
    // Removing an absent key leaves the store unchanged and needs no save.
    if (m_values.erase(std::string(key)) > 0) m_dirty = true;
}

void Preferences::DeleteAll() {
    m_values = json::object();
    m_dirty = true;
}

bool Preferences::Save() {
    if (!m_dirty) return true;
    // Text that is not UTF-8 is written with replacement characters rather than lost with the rest.
    if (!m_folder.WriteAtomic(kFileName, m_values.dump(2, ' ', false, json::error_handler_t::replace)))
        return false;
    m_dirty = false;
    return true;
}

}  // namespace engine

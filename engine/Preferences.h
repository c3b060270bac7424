#pragma once
// Key-value preference store (ints, floats, texts), kept as one JSON file in the persistent data
// folder. Changes are held in memory until Save(), which writes the file atomically.

#include <nlohmann/json.hpp>
#include <string>
#include <string_view>

namespace engine {

class PersistentData;

class Preferences {
public:
    static constexpr const char* kFileName = "preferences.json";

    explicit Preferences(const PersistentData& folder);

    int GetInt(std::string_view key, int fallback = 0) const;
    float GetFloat(std::string_view key, float fallback = 0.0f) const;
    std::string GetString(std::string_view key, std::string_view fallback = {}) const;
    void SetInt(std::string_view key, int value);
    void SetFloat(std::string_view key, float value);
    void SetString(std::string_view key, std::string_view value);
    bool HasKey(std::string_view key) const;
    void DeleteKey(std::string_view key);
    void DeleteAll();
    bool Save();
    void Reload();

private:
    const PersistentData& m_folder;
    nlohmann::json m_values = nlohmann::json::object();
    bool m_dirty = false;
};

}  // namespace engine

#pragma once
// Assets by resource path, relative to the data folder ("table/raider", "prefab/event/1").
// Absolute paths and ".." are refused with an error. Text assets try the path, then ".txt", ".csv"
// and ".bytes"; templates are "<path>.prefab.json" and stay cached until nothing holds them.

#include <map>
#include <string>
#include <string_view>

#include "engine/AssetRef.h"
#include "engine/Fields.h"
#include "engine/TextAsset.h"

namespace engine {

class Resources {
public:
    explicit Resources(std::string dataDir = "data");
    const std::string& DataDir() const { return m_dataDir; }
    void SetDataDir(std::string dir);

    // A relative path without ".." steps, NUL bytes or backslashes.
    static bool IsSafePath(std::string_view path);
    // The full file name of path + the first extension that exists; empty when none (or refused).
    std::string Resolve(std::string_view path, std::initializer_list<const char*> extensions) const;

    TextAsset LoadText(std::string_view path);
    TemplateRef LoadTemplate(std::string_view path);
    PictureAsset LoadPicture(std::string_view path);
    SoundAsset LoadSound(std::string_view path);
    // Reads a data file by its exact relative name.
    bool ReadFile(std::string_view relativeFile, std::string& out) const;
    // Parses JSON text; on a syntax error logs it with the file name and the position.
    static bool ParseJson(std::string_view text, const std::string& file, nlohmann::json& out);
    // Drops cached templates nothing refers to any more.
    void UnloadUnused();

private:
    std::string m_dataDir;
    std::map<std::string, TemplateRef, std::less<>> m_templates;
};

}  // namespace engine

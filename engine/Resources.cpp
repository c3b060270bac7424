/*
 * Finds and loads assets under the data folder. Resolve checks the path and picks the file, and
 * the loaders build on it: texts and templates are read here, while pictures and sounds only
 * receive their file name. Templates alone are cached, by resource path, and shared with the
 * callers through reference counts.
 */
#include "engine/Resources.h"

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "engine/Log.h"
#include "engine/Template.h"

namespace engine {

namespace fs = std::filesystem;

Resources::Resources(std::string dataDir) : m_dataDir(std::move(dataDir)) {}

void Resources::SetDataDir(std::string dir) {
    m_dataDir = std::move(dir);
    // The cache is keyed by path alone, so old entries would otherwise answer for the new folder.
    // Templates already handed out stay alive with their holders.
    m_templates.clear();
}

bool Resources::IsSafePath(std::string_view path) {
    if (path.empty() || path.front() == '/' || path.find('\\') != std::string_view::npos ||
        path.find('\0') != std::string_view::npos)
        return false;
    size_t start = 0;
    // Compares whole steps between slashes, so "a/../b" is refused and "a..b" passes. After a
    // trailing slash `start` equals the size, which substr still accepts, giving an empty last
    // step.
    while (start <= path.size()) {
        const size_t slash = path.find('/', start);
        const std::string_view step =
            path.substr(start, slash == std::string_view::npos ? std::string_view::npos : slash - start);
        if (step == "..") return false;
        if (slash == std::string_view::npos) break;
        start = slash + 1;
    }
    return true;
}

std::string Resources::Resolve(std::string_view path, std::initializer_list<const char*> extensions) const {
    if (!IsSafePath(path)) {
        Log::Error("Resources: refused path '" + std::string(path) + "'");
        return {};
    }
    // The order of the list is the priority: with both a.png and a.jpg present, LoadPicture("a")
    // takes the .png. A path that already has its extension matches through the "" entry.
    for (const char* ext : extensions) {
        std::string file = m_dataDir + "/" + std::string(path) + ext;
        std::error_code ec;
        if (fs::is_regular_file(file, ec)) return file;
    }
    return {};
}

namespace {
bool readWhole(const std::string& file, std::string& out) {
    std::ifstream in(file, std::ios::binary);
    if (!in) return false;
    std::ostringstream ss;
    ss << in.rdbuf();
    out = ss.str();
    return !in.bad();
}
}  // namespace

bool Resources::ReadFile(std::string_view relativeFile, std::string& out) const {
    const std::string file = Resolve(relativeFile, {""});
    return !file.empty() && readWhole(file, out);
}

TextAsset Resources::LoadText(std::string_view path) {
    const std::string file = Resolve(path, {"", ".txt", ".csv", ".bytes"});
    std::string bytes;
    if (file.empty() || !readWhole(file, bytes)) return TextAsset();
    // The asset is named after the file without folder and extension: "table/raider.csv" becomes
    // "raider".
    return TextAsset(fs::path(file).stem().string(), std::move(bytes));
}

bool Resources::ParseJson(std::string_view text, const std::string& file, nlohmann::json& out) {
    try {
        out = nlohmann::json::parse(text);
        return true;
    } catch (const nlohmann::json::exception& e) {  // syntax, and numbers beyond a double
        Log::Error(file + ": not valid JSON (" + e.what() + ")");
    }
    // A throwing parse leaves `out` as it was, so it is set to null to keep an earlier value from
    // passing as the result.
    out = nlohmann::json();
    return false;
}

TemplateRef Resources::LoadTemplate(std::string_view path) {
    if (auto it = m_templates.find(path); it != m_templates.end()) return it->second;
    const std::string file = Resolve(std::string(path) + ".prefab.json", {""});
    std::string text;
    // Failures are not cached, so a later call looks at the disk again.
    if (file.empty() || !readWhole(file, text)) return nullptr;
    nlohmann::json root;
    if (!ParseJson(text, file, root)) return nullptr;
    if (!root.is_object()) {
        Log::Error(file + ": a template file holds one object");
        return nullptr;
    }
    auto t = std::make_shared<const Template>(std::string(path), file, std::move(root));
    m_templates.emplace(std::string(path), t);
    return t;
}

PictureAsset Resources::LoadPicture(std::string_view path) {
    PictureAsset p;
    p.path = std::string(path);
    // When nothing matches, `file` stays empty while `path` still tells what was asked for.
    p.file = Resolve(path, {".png", ".jpg", ".jpeg", ""});
    return p;
}

SoundAsset Resources::LoadSound(std::string_view path) {
    SoundAsset s;
    s.path = std::string(path);
    s.file = Resolve(path, {".wav", ".ogg", ".mp3", ""});
    return s;
}

void Resources::UnloadUnused() {
    // A count of 1 means that only the cache itself still holds the template.
    std::erase_if(m_templates, [](const auto& entry) { return entry.second.use_count() == 1; });
}

}  // namespace engine

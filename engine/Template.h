#pragma once
// An object template ("prefab") loaded from data: resource path "prefab/event/1" is the file
// data/prefab/event/1.prefab.json, holding one object with its components and children.

#include <nlohmann/json.hpp>
#include <string>

namespace engine {

class Template {
public:
    Template(std::string path, std::string file, nlohmann::json root)
        : m_path(std::move(path)), m_file(std::move(file)), m_root(std::move(root)) {}
    const std::string& Path() const { return m_path; }
    const std::string& File() const { return m_file; }
    const nlohmann::json& Root() const { return m_root; }
    // The name of the template's root object.
    std::string Name() const {
        auto it = m_root.find("name");
        return it != m_root.end() && it->is_string() ? it->get<std::string>() : std::string();
    }

private:
    std::string m_path;
    std::string m_file;
    nlohmann::json m_root;
};

}  // namespace engine

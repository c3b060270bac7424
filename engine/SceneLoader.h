#pragma once
// Builds objects from scene and template files: objects, their components and each component's
// fields by binding name. References are resolved once the whole file is built; then the new
// objects wake. A missing binding or a bad value is logged with file, object and field, and the
// load goes on.
//
// A scene file is {"name": "...", "objects": [object, ...]}; a template file is one object:
//   {"name": "Window", "active": true, "layer": "UI", "tag": "Untagged",
//    "transform": {"position": [x, y, z], "rotation": degreesZ, "scale": [x, y, z]},
//    "rect": {"anchorMin": [x, y], "anchorMax": [x, y], "pivot": [x, y], "anchoredPosition": [x, y, z],
//             "sizeDelta": [w, h], "offsetMin": [x, y], "offsetMax": [x, y]},
//    "components": [{"type": "QJFoo", "enabled": true, "fields": {"m_n": 5,
//                    "m_TA_X": {"asset": "table/raider"}, "m_Obj": {"ref": "Window/Close"},
//                    "m_Button": {"ref": "Window/Close", "component": "ZBButton"}}}],
//    "children": [object, ...]}
// A reference path starts at a root object of the same file; failing that, at any loaded root.
// An object entry {"include": "prefab/ui/Menu", "name": "...", "active": false} places a copy of
// that template there (name and active optional); references inside the template may also start
// at the template's own root, wherever it is placed.

#include <functional>
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <vector>

#include "engine/Fields.h"

namespace engine {

class World;
class Object;
class Component;
class Template;

class SceneLoader : public FieldReader {
public:
    SceneLoader(World& world, std::string file);

    // Every object of a scene file ({"objects": [...]}) as roots of the scene.
    static bool LoadScene(World& world, const nlohmann::json& root, const std::string& file, int sceneId);
    // One object from a template, under parent (or a root of the active scene).
    static Object* Instantiate(World& world, const Template& source, Object* parent);

    void Error(std::string_view message) override;
    void DeferRef(const FieldValue& value, std::function<bool(Object*, std::string_view)> bind) override;
    TextAsset LoadText(std::string_view path) override;
    TemplateRef LoadTemplate(std::string_view path) override;
    PictureAsset LoadPicture(std::string_view path) override;
    SoundAsset LoadSound(std::string_view path) override;

private:
    struct Ref {
        std::string path;
        std::string component;
        std::function<bool(Object*, std::string_view)> bind;
        std::string context;   // where it was written, for the error
        Object* base;          // the included template's root the reference was written in, if any
        std::string baseName;  // that root's name in its template
    };

    Object* build(const nlohmann::json& desc, Object* parent, int sceneId);
    void readTransform(Object* o, const nlohmann::json& v);
    void readRect(Object* o, const nlohmann::json& v);
    void readComponent(Object* o, const nlohmann::json& v);
    Object* buildInclude(const nlohmann::json& desc, Object* parent, int sceneId);
    Object* resolve(const std::string& path, Object* base, const std::string& baseName) const;
    void finish();
    std::string context() const;

    World& m_world;
    std::string m_file;
    std::vector<Object*> m_roots;
    std::vector<Ref> m_refs;
    std::vector<std::string> m_includes;  // templates being included, innermost last
    // What is being read, for error texts.
    Object* m_object = nullptr;
    std::string m_component;
    std::string m_field;
};

}  // namespace engine

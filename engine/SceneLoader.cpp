/*
 * Builds object trees from JSON, for scenes through LoadScene and for templates through
 * Instantiate. Both create a loader for the one call, raise the world's m_deferAwake, let build
 * walk the tree, and bind the collected references in finish; only when the counter is back at
 * zero does syncActive run on the roots. The reading functions share m_object, m_component and
 * m_field, which context puts in front of messages. A faulty entry is logged and left out while
 * the rest still loads.
 */
#include "engine/SceneLoader.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "engine/Log.h"
#include "engine/World.h"

namespace engine {

using nlohmann::json;

SceneLoader::SceneLoader(World& world, std::string file) : m_world(world), m_file(std::move(file)) {}

bool SceneLoader::LoadScene(World& world, const json& root, const std::string& file, int sceneId) {
    SceneLoader loader(world, file);
    // Only a wrong overall shape makes the load fail. Errors in single entries are logged and the
    // result is still true.
    if (!root.is_object() || !root.contains("objects") || !root["objects"].is_array()) {
        Log::Error(file + ": a scene file holds {\"objects\": [...]}");
        return false;
    }
    for (auto it = root.begin(); it != root.end(); ++it) {
        if (it.key() != "objects" && it.key() != "name")
            Log::Error(file + ": unknown key '" + it.key() + "'");
    }
    // A counter rather than a flag, because loads can nest: an Instantiate inside this one goes
    // from 1 to 2 and back to 1, and so skips its own syncActive.
    ++world.m_deferAwake;
    for (const json& desc : root["objects"])
        if (Object* o = loader.build(desc, nullptr, sceneId)) loader.m_roots.push_back(o);
    // References are bound while Awake is still held back, so that fields already have their
    // targets when syncActive runs.
    loader.finish();
    --world.m_deferAwake;
    if (world.m_deferAwake == 0) {
        // An Awake may remove a later root at once.
        const std::vector<Handle<Object>> roots(loader.m_roots.begin(), loader.m_roots.end());
        for (const Handle<Object>& root : roots)
            if (Object* o = root.Get()) world.syncActive(o);
    }
    return true;
}

Object* SceneLoader::Instantiate(World& world, const Template& source, Object* parent) {
    SceneLoader loader(world, source.File());
    ++world.m_deferAwake;
    // Built without a parent and joined to it only after finish, but with the parent's scene id
    // from the start, or that of the active scene when there is no parent.
    Object* root = loader.build(source.Root(), nullptr, parent ? parent->SceneId() : world.ActiveSceneId());
    if (root) {
        loader.m_roots.push_back(root);
        loader.finish();
        if (parent) root->SetParent(parent);
    }
    --world.m_deferAwake;
    if (root && world.m_deferAwake == 0) world.syncActive(root);
    return root;
}

// Adds only the parts that are set at the moment, for example "x.json: object 'A/B' component C
// field 'f'". A stale m_component or m_field would therefore blame the wrong place.
std::string SceneLoader::context() const {
    std::string c = m_file;
    if (m_object) c += ": object '" + m_object->Path() + "'";
    if (!m_component.empty()) c += " component " + m_component;
    if (!m_field.empty()) c += " field '" + m_field + "'";
    return c;
}

void SceneLoader::Error(std::string_view message) { Log::Error(context() + ": " + std::string(message)); }

namespace {

// Writes only as many elements as the array has, so the caller's preset values stand for the
// missing ones: with sizes 2 to 3 allowed, [4, 5] leaves out[2] alone. After a false result `out`
// may be partly written, and the callers then ignore it.
bool readVec(const json& v, float* out, size_t minSize, size_t maxSize) {
    if (!v.is_array() || v.size() < minSize || v.size() > maxSize) return false;
    for (size_t i = 0; i < v.size(); ++i) {
        if (!v[i].is_number()) return false;
        out[i] = v[i].get<float>();
    }
    return true;
}

}  // namespace

Object* SceneLoader::build(const json& desc, Object* parent, int sceneId) {
    // Children make themselves the current object while they are built; restoring the old one on
    // return keeps later messages on the right object.
    Object* saved = m_object;
    if (!desc.is_object()) {
        Error("an object entry must be a JSON object");
        return nullptr;
    }
    // An include creates no object of its own here; the root of the template takes its place.
    if (desc.contains("include")) return buildInclude(desc, parent, sceneId);
    std::string name = "Object";
    if (auto it = desc.find("name"); it != desc.end()) {
        if (it->is_string())
            name = it->get<std::string>();
        else
            Error("'name' must be a text");
    }
    Object* o = m_world.newObject(name, parent ? parent->SceneId() : sceneId);
    // Joined to the parent and made current before the other keys are read, so that their errors
    // name this object.
    if (parent) o->SetParent(parent);
    m_object = o;
    for (auto it = desc.begin(); it != desc.end(); ++it) {
        const std::string& key = it.key();
        const json& v = it.value();
        // The JSON library walks the keys in sorted order, not file order, so "components" would
        // come before "layer" or "tag". Both lists wait until the object's own data is complete.
        if (key == "name" || key == "components" || key == "children") continue;
        if (key == "active") {
            if (v.is_boolean())
                o->m_activeSelf = v.get<bool>();
            else
                Error("'active' must be true or false");
        } else if (key == "layer") {
            if (v.is_string())
                o->m_layer = v.get<std::string>();
            else
                Error("'layer' must be a text");
        } else if (key == "tag") {
            if (v.is_string())
                o->m_tag = v.get<std::string>();
            else
                Error("'tag' must be a text");
        } else if (key == "transform") {
            readTransform(o, v);
        } else if (key == "rect") {
            readRect(o, v);
        } else {
            Error("unknown key '" + key + "'");
        }
    }
    // Hierarchy state without callbacks; they run once the whole file is built.
    o->m_activeInHierarchy = o->m_activeSelf && (!parent || parent->m_activeInHierarchy);
    if (auto it = desc.find("components"); it != desc.end()) {
        if (it->is_array()) {
            for (const json& c : *it)
                readComponent(o, c);
        } else {
            Error("'components' must be a list");
        }
    }
    // Children come after the active state is set, because each one combines its own with its
    // parent's: an active child under an inactive parent gets a false m_activeInHierarchy.
    if (auto it = desc.find("children"); it != desc.end()) {
        if (it->is_array()) {
            for (const json& c : *it)
                build(c, o, sceneId);
        } else {
            Error("'children' must be a list");
        }
    }
    m_object = saved;
    return o;
}

Object* SceneLoader::buildInclude(const json& desc, Object* parent, int sceneId) {
    const json& path = desc["include"];
    if (!path.is_string()) {
        Error("'include' must be a template path");
        return nullptr;
    }
    const std::string p = path.get<std::string>();
    // A template that includes itself, directly or not, would never end.
    if (m_includes.size() >= 16 || std::find(m_includes.begin(), m_includes.end(), p) != m_includes.end()) {
        Error("template '" + p + "' includes itself");
        return nullptr;
    }
    TemplateRef t = LoadTemplate(p);
    // LoadTemplate has already logged the failure.
    if (!t) return nullptr;
    // Holds the chain of includes now open, not every template used, so the same template may
    // appear twice side by side, while A including B including A is stopped at the second A. With
    // 16 open, a further include is refused as well.
    m_includes.push_back(p);
    // References from this index on were added while building this template. Those of an inner
    // include already have their base by the time the loop below runs, so it fills only the ones
    // still without.
    const size_t firstRef = m_refs.size();
    Object* o = build(t->Root(), parent, sceneId);
    m_includes.pop_back();
    if (!o) return nullptr;
    // References inside the template name paths from its own root, wherever it is placed.
    for (size_t i = firstRef; i < m_refs.size(); ++i)
        if (!m_refs[i].base) {
            m_refs[i].base = o;
            m_refs[i].baseName = o->Name();  // before a rename below
        }
    // The include entry may override the name and active state of the template's root. A value of
    // the wrong type ends in the same error as an unknown key.
    for (auto it = desc.begin(); it != desc.end(); ++it) {
        const std::string& key = it.key();
        const json& v = it.value();
        if (key == "include") continue;
        if (key == "name" && v.is_string()) {
            o->m_name = v.get<std::string>();
        } else if (key == "active" && v.is_boolean()) {
            o->m_activeSelf = v.get<bool>();
            o->m_activeInHierarchy = o->m_activeSelf && (!parent || parent->m_activeInHierarchy);
        } else {
            Error("an include takes only 'name' (a text) and 'active' (true or false), not '" + key + "'");
        }
    }
    return o;
}

void SceneLoader::readTransform(Object* o, const json& v) {
    if (!v.is_object()) return Error("'transform' must be an object");
    Transform& t = o->m_transform;
    for (auto it = v.begin(); it != v.end(); ++it) {
        float f[3] = {0.0f, 0.0f, 0.0f};
        if (it.key() == "position") {
            if (readVec(*it, f, 2, 3))
                t.localPosition = {f[0], f[1], f[2]};
            else
                Error("transform 'position' must be [x, y, z]");
        } else if (it.key() == "rotation") {
            if (it->is_number())
                t.localRotationZ = it->get<float>();
            else
                Error("transform 'rotation' must be a number (degrees about z)");
        } else if (it.key() == "scale") {
            // A scale given as [2, 2] keeps z at 1 instead of flattening it to 0.
            f[2] = 1.0f;
            if (readVec(*it, f, 2, 3))
                t.localScale = {f[0], f[1], f[2]};
            else
                Error("transform 'scale' must be [x, y, z]");
        } else {
            Error("unknown transform key '" + it.key() + "'");
        }
    }
}

void SceneLoader::readRect(Object* o, const json& v) {
    if (!v.is_object()) return Error("'rect' must be an object");
    RectData& r = o->m_rect;
    // Set even when the object is empty, so "rect": {} gives a rectangle with default values.
    o->m_hasRect = true;
    // The offsets are only noted during the walk, since sorted keys would bring them before
    // "pivot" and "sizeDelta". The pointers lead into `v`, which outlives their use.
    const json* offsetMin = nullptr;
    const json* offsetMax = nullptr;
    for (auto it = v.begin(); it != v.end(); ++it) {
        const std::string& k = it.key();
        float f[3] = {0.0f, 0.0f, 0.0f};
        Vec2* target = nullptr;
        if (k == "anchorMin")
            target = &r.anchorMin;
        else if (k == "anchorMax")
            target = &r.anchorMax;
        else if (k == "pivot")
            target = &r.pivot;
        else if (k == "sizeDelta")
            target = &r.sizeDelta;
        if (target) {
            if (readVec(*it, f, 2, 2))
                *target = {f[0], f[1]};
            else
                Error("rect '" + k + "' must be [x, y]");
        } else if (k == "anchoredPosition") {
            if (readVec(*it, f, 2, 3))
                r.anchoredPosition = {f[0], f[1], f[2]};
            else
                Error("rect 'anchoredPosition' must be [x, y, z]");
        } else if (k == "offsetMin") {
            offsetMin = &*it;
        } else if (k == "offsetMax") {
            offsetMax = &*it;
        } else {
            Error("unknown rect key '" + k + "'");
        }
    }
    // Offsets apply after position and size, as they are derived from them.
    float f[2];
    // Each setter keeps the opposite corner, so both offsets hold when both are given. On one axis
    // with pivot 0.5, position 0 and size 100, the corners are -50 and 50; an offsetMin of 10
    // gives size 40 and position 30, and an offsetMax of 90 then gives size 80 and position 50.
    if (offsetMin) {
        if (readVec(*offsetMin, f, 2, 2))
            r.SetOffsetMin({f[0], f[1]});
        else
            Error("rect 'offsetMin' must be [x, y]");
    }
    if (offsetMax) {
        if (readVec(*offsetMax, f, 2, 2))
            r.SetOffsetMax({f[0], f[1]});
        else
            Error("rect 'offsetMax' must be [x, y]");
    }
}

void SceneLoader::readComponent(Object* o, const json& v) {
    if (!v.is_object()) return Error("a component entry must be a JSON object");
    auto typeIt = v.find("type");
    if (typeIt == v.end() || !typeIt->is_string()) return Error("a component entry needs a \"type\"");
    const std::string type = typeIt->get<std::string>();
    const TypeInfo* info = ComponentTypes::Find(type);
    // A type that is registered without a create function cannot be built from a file either.
    if (!info || !info->create) return Error("unknown component type '" + type + "'");
    Component* c = o->attach(info->create(), info);
    // Set only once the component exists; earlier errors name just the object and carry the type
    // in their text.
    m_component = type;
    for (auto it = v.begin(); it != v.end(); ++it) {
        if (it.key() == "type" || it.key() == "fields") continue;
        if (it.key() == "enabled") {
            if (it->is_boolean())
                c->m_enabled = it->get<bool>();
            else
                Error("'enabled' must be true or false");
        } else {
            Error("unknown key '" + it.key() + "'");
        }
    }
    if (auto fields = v.find("fields"); fields != v.end()) {
        if (!fields->is_object()) {
            Error("'fields' must be an object");
        } else {
            // The bindings work on an untyped pointer, which the type's own info derives from the
            // component.
            void* self = info->self(c);
            for (auto it = fields->begin(); it != fields->end(); ++it) {
                const FieldBinding* b = info->bindings->FindField(it.key());
                if (!b) {
                    Error("no field binding '" + it.key() + "'");
                    continue;
                }
                // Set only around the read, so that errors raised by the binding, and the context
                // stored by DeferRef, name this field.
                m_field = it.key();
                b->read(self, FieldValue(&it.value()), *this);
                m_field.clear();
            }
        }
    }
    m_component.clear();
}

// The target may stand later in the file, so the reference is only recorded here and `bind` runs
// in finish.
void SceneLoader::DeferRef(const FieldValue& value, std::function<bool(Object*, std::string_view)> bind) {
    FieldValue path = value.Get("ref");
    FieldValue component = value.Get("component");
    if (!value.IsObject() || !path.IsString() || !(component.IsNull() || component.IsString())) {
        detail::ExpectedError(*this, "{\"ref\": \"Root/Path\"} with an optional \"component\"", value);
        return;
    }
    // The context is stored as text now, because object, component and field have moved on by the
    // time finish reports. The base stays null unless buildInclude fills it in.
    m_refs.push_back({path.AsString(), component.AsString(), std::move(bind), context(), nullptr, {}});
}

// "Raider/Gun" splits into the root name "Raider" and the rest "Gun". The search goes from the
// template's own root to the roots of this load and then to the whole world; a root with the right
// name but without the rest does not end it.
Object* SceneLoader::resolve(const std::string& path, Object* base, const std::string& baseName) const {
    const size_t slash = path.find('/');
    const std::string first = path.substr(0, slash);
    const std::string rest = slash == std::string::npos ? std::string() : path.substr(slash + 1);
    // Compares the name the root had inside its template, so "Raider/Gun" still resolves after the
    // include renamed that root.
    if (base && baseName == first)
        if (Object* o = base->Find(rest)) return o;
    for (Object* root : m_roots) {
        if (root->Name() != first) continue;
        if (Object* o = root->Find(rest)) return o;
    }
    // Objects of other loaded scenes (kept services and the like).
    return m_world.Find(path);
}

void SceneLoader::finish() {
    for (Ref& ref : m_refs) {
        Object* o = resolve(ref.path, ref.base, ref.baseName);
        if (!o) {
            Log::Error(ref.context + ": reference '" + ref.path + "' not found");
            // The bind function is not called, so the field is not touched, and the other
            // references are still bound.
            continue;
        }
        if (!ref.bind(o, ref.component)) {
            Log::Error(ref.context + ": '" + ref.path + "' has no component " +
                       (ref.component.empty() ? std::string("of the field's type") : ref.component));
        }
    }
    m_refs.clear();
}

// The loaders from here on log a missing asset with the current context and still return the empty
// result, so the caller must cope with it. Missing texts and templates are errors, missing
// pictures and sounds only warnings.
TextAsset SceneLoader::LoadText(std::string_view path) {
    TextAsset t = m_world.GetResources().LoadText(path);
    if (!t) Error("text asset '" + std::string(path) + "' not found");
    return t;
}

TemplateRef SceneLoader::LoadTemplate(std::string_view path) {
    TemplateRef t = m_world.GetResources().LoadTemplate(path);
    if (!t) Error("template '" + std::string(path) + "' not found");
    return t;
}

PictureAsset SceneLoader::LoadPicture(std::string_view path) {
    PictureAsset p = m_world.GetResources().LoadPicture(path);
    // Pictures may be missing in a headless data set; the window backend shows a placeholder.
    if (!p) Log::Warning(context() + ": picture '" + std::string(path) + "' not found");
    return p;
}

SoundAsset SceneLoader::LoadSound(std::string_view path) {
    SoundAsset s = m_world.GetResources().LoadSound(path);
    if (!s) Log::Warning(context() + ": sound '" + std::string(path) + "' not found");
    return s;
}

}  // namespace engine

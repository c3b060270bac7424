#pragma once
// A named node of a scene: parent, ordered children, its own active flag and the derived
// active-in-hierarchy, layer, tag, transform, UI rectangle data, and its components in the order
// they were added. Objects are made and owned by the World.

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Component.h"
#include "engine/RectData.h"
#include "engine/Transform.h"
#include "engine/TypeInfo.h"

namespace engine {

class World;

class Object {
public:
    ~Object();
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    uint64_t Id() const { return m_id; }
    World* GetWorld() const { return m_world; }
    const std::string& Name() const { return m_name; }
    void SetName(std::string_view name) { m_name = std::string(name); }

    // Hierarchy. SetParent(nullptr) makes the object a root of its scene.
    Object* Parent() const { return m_parent; }
    void SetParent(Object* parent, bool keepWorldPosition = false);
    const std::vector<Object*>& Children() const { return m_children; }
    size_t ChildCount() const { return m_children.size(); }
    Object* GetChild(size_t index) const { return index < m_children.size() ? m_children[index] : nullptr; }
    int SiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    void SetAsLastSibling();
    Object* Root();
    bool IsChildOf(const Object* ancestor) const;  // true for the object itself too

    // A hidden object stops the updates of everything below it.
    bool ActiveSelf() const { return m_activeSelf; }
    bool ActiveInHierarchy() const { return m_activeInHierarchy; }
    void SetActive(bool active);

    const std::string& Layer() const { return m_layer; }
    void SetLayer(std::string_view layer) { m_layer = std::string(layer); }
    void SetLayerRecursively(std::string_view layer);
    const std::string& Tag() const { return m_tag; }
    void SetTag(std::string_view tag) { m_tag = std::string(tag); }

    // Transform relative to the parent; world values follow the parent chain (scale, then
    // rotation about z, then position).
    Transform& GetTransform() {
        holdWrite();
        return m_transform;
    }
    const Transform& GetTransform() const { return m_transform; }
    Vec3 WorldPosition() const;
    void SetWorldPosition(Vec3 position);
    float WorldRotationZ() const;
    Vec3 LossyScale() const;
    Vec3 LocalToWorldPoint(Vec3 local) const;
    Vec3 WorldToLocalPoint(Vec3 world) const;

    // UI rectangle data (used by layout and drawing; kept here so it loads and clones with the object).
    // The writable forms (and the transform's) keep the values as they were; before the next layout
    // the world compares them with what was written and marks the object's canvas tree only if a
    // value changed, so code that writes the same rectangle or scale every frame costs no layout.
    RectData& Rect() {
        holdWrite();
        return m_rect;
    }
    const RectData& Rect() const { return m_rect; }
    // For the layout pass alone: it writes what it computes without marking the tree it lays out.
    RectData& LayoutRect() { return m_rect; }
    // For the layout pass alone: where it last placed this object (the inputs of its visit) and the
    // run of its subtree's graphics in its canvas's list (from its parent's run), so an unmarked
    // subtree placed as before is copied from the last pass's list instead of walked.
    struct LayoutMemo {
        uint64_t pass = 0;     // the last pass that walked or copied it
        uint64_t visited = 0;  // the last pass that walked it (and so wrote its children's memos)
        uint32_t offset = 0;   // its run's start from its parent's
        uint32_t count = 0;
        float input[13] = {};
    };
    LayoutMemo& LayoutMemoOf() { return m_layoutMemo; }
    bool HasRect() const { return m_hasRect; }
    void SetHasRect(bool has) {
        if (m_hasRect == has) return;
        m_hasRect = has;
        MarkLayoutDirty();
    }

    // Layout marks: a change to what a canvas lays out (rectangles, scale, activity, parents, sibling
    // order, components and their switches) marks the object and its ancestors with the current
    // layout epoch, so a canvas whose root holds no mark of it is laid out as it was. An ancestor
    // that holds the mark already had its own ancestors marked, so the walk stops there.
    void MarkLayoutDirty() {
        for (Object* o = this; o && o->m_layoutMark != s_layoutEpoch; o = o->m_parent)
            o->m_layoutMark = s_layoutEpoch;
    }
    bool LayoutDirty() const { return m_layoutMark == s_layoutEpoch; }
    // The epoch of the next pass; each whole layout pass ends it.
    static uint64_t LayoutEpoch() { return s_layoutEpoch; }
    static void EndLayoutEpoch() { ++s_layoutEpoch; }

    // Components.
    template <class T, class... Args>
    T* AddComponent(Args&&... args);
    // By registered type name; null (with an error) for unknown names.
    Component* AddComponent(std::string_view typeName);
    template <class T>
    T* GetComponent() const;
    template <class T>
    std::vector<T*> GetComponents() const;
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const;
    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;
    template <class T>
    T* GetComponentInParent() const;
    Component* GetComponentByTypeName(std::string_view typeName) const;
    const std::vector<std::unique_ptr<Component>>& Components() const { return m_components; }

    // "A/B/C" relative to this object (each step a direct child by name, first match).
    Object* Find(std::string_view path) const;
    Object* FindChild(std::string_view name) const;
    // Names from the scene root down to this object, joined with '/'.
    std::string Path() const;

    // Calls the method registered under `method` on every component of this object that declares
    // it, in component order, with `arg`. Returns the number of calls made.
    int SendMessage(std::string_view method, Object* arg = nullptr);

    bool IsDestroyPending() const { return m_destroyPending; }
    int SceneId() const { return m_sceneId; }
    std::weak_ptr<const void> LifeToken() const { return m_life; }

private:
    friend class World;
    friend class SceneLoader;
    Object(World* world, uint64_t id, std::string name, int sceneId);

    Component* attach(std::unique_ptr<Component> component, const TypeInfo* type);
    // The first writable access since the world last compared keeps the rectangle and transform.
    void holdWrite() {
        if (m_heldWrite == kNoHeldWrite) keepBeforeWrite();
    }
    void keepBeforeWrite();
    void refreshActive(bool parentActive);
    void removeChild(Object* child);

    World* m_world;
    uint64_t m_id;
    std::string m_name;
    std::string m_layer = "Default";
    std::string m_tag = "Untagged";
    int m_sceneId;
    size_t m_index = 0;  // slot in the world's creation-order list
    Object* m_parent = nullptr;
    std::vector<Object*> m_children;
    std::vector<std::unique_ptr<Component>> m_components;
    Transform m_transform;
    RectData m_rect;
    LayoutMemo m_layoutMemo;
    static inline uint64_t s_layoutEpoch = 1;

    uint64_t m_layoutMark = 0;
    static constexpr size_t kNoHeldWrite = static_cast<size_t>(-1);
    size_t m_heldWrite = kNoHeldWrite;  // slot in the world's kept values, while it has one
    bool m_hasRect = false;
    bool m_activeSelf = true;
    bool m_activeInHierarchy = true;
    bool m_destroyPending = false;
    bool m_dying = false;  // its destroy callbacks are running
    std::shared_ptr<const void> m_life;
};

template <class T, class... Args>
T* Object::AddComponent(Args&&... args) {
    static_assert(std::is_base_of_v<Component, T>, "AddComponent needs a Component class");
    auto component = std::make_unique<T>(std::forward<Args>(args)...);
    T* raw = component.get();
    attach(std::move(component), &TypeInfoOf<T>());
    return raw;
}

template <class T>
T* Object::GetComponent() const {
    for (const auto& c : m_components) {
        if (c->m_destroyPending) continue;
        if (T* t = c->template As<T>()) return t;
    }
    return nullptr;
}

template <class T>
std::vector<T*> Object::GetComponents() const {
    std::vector<T*> out;
    for (const auto& c : m_components) {
        if (c->m_destroyPending) continue;
        if (T* t = c->template As<T>()) out.push_back(t);
    }
    return out;
}

template <class T>
T* Object::GetComponentInChildren(bool includeInactive) const {
    if (!includeInactive && !m_activeInHierarchy) return nullptr;
    if (T* t = GetComponent<T>()) return t;
    for (Object* child : m_children) {
        if (T* t = child->GetComponentInChildren<T>(includeInactive)) return t;
    }
    return nullptr;
}

template <class T>
std::vector<T*> Object::GetComponentsInChildren(bool includeInactive) const {
    std::vector<T*> out;
    if (!includeInactive && !m_activeInHierarchy) return out;
    for (T* t : GetComponents<T>())
        out.push_back(t);
    for (Object* child : m_children) {
        for (T* t : child->GetComponentsInChildren<T>(includeInactive))
            out.push_back(t);
    }
    return out;
}

template <class T>
T* Object::GetComponentInParent() const {
    for (const Object* o = this; o; o = o->m_parent) {
        if (T* t = o->GetComponent<T>()) return t;
    }
    return nullptr;
}

template <class T>
T* Component::As() {
    using Kind = std::remove_const_t<T>;
    if (!m_type) return dynamic_cast<T*>(this);
    const size_t id = detail::KindId<Kind>();
    std::vector<std::ptrdiff_t>& kinds = m_type->kinds;
    if (id >= kinds.size()) kinds.resize(id + 1, detail::kKindUnknown);
    std::ptrdiff_t& entry = kinds[id];
    if (entry == detail::kKindUnknown) [[unlikely]] {
        // The class's type information is its most derived class's, so the answer and the place
        // of the part hold for every component of it.
        T* t = dynamic_cast<T*>(this);
        entry = t ? reinterpret_cast<const char*>(t) - reinterpret_cast<const char*>(this) : detail::kKindNot;
    }
    if (entry == detail::kKindNot) return nullptr;
    if constexpr (std::is_base_of_v<Component, Kind>) {
        return static_cast<T*>(this);
    } else {
        return reinterpret_cast<T*>(reinterpret_cast<char*>(this) + entry);
    }
}

template <class T>
T* Component::GetComponent() const {
    return m_object ? m_object->GetComponent<T>() : nullptr;
}

}  // namespace engine

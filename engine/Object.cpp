/*
 * Keeps the scene tree consistent: parent links and child lists change together, activity and
 * scene changes flow down the subtree, and layout marks climb to the ancestors. World positions
 * are not stored but worked out along the parent chain. Component registration, the awake deferral
 * and the values kept before writes belong to the world, which this code updates as it goes.
 * Component callbacks can remove the object being worked on, so the loops that run them watch its
 * life token.
 */
#include "engine/Object.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/Log.h"
#include "engine/World.h"

namespace engine {

Object::Object(World* world, uint64_t id, std::string name, int sceneId)
    : m_world(world),
      m_id(id),
      m_name(std::move(name)),
      m_sceneId(sceneId),
      m_life(std::make_shared<int>(0)) {}

Object::~Object() {
    // The kept entry points back here. It is blanked, not erased, because other objects hold their
    // slots as indexes into the same list.
    if (m_heldWrite != kNoHeldWrite) m_world->m_heldWrites[m_heldWrite].object = nullptr;
}

void Object::keepBeforeWrite() {
    // The size before the push is the index of the new entry. holdWrite() comes here only while no
    // slot is held, so later writes don't replace the first kept values.
    m_heldWrite = m_world->m_heldWrites.size();
    m_world->m_heldWrites.push_back({this, m_rect, m_transform});
}

bool Object::IsChildOf(const Object* ancestor) const {
    for (const Object* o = this; o; o = o->m_parent)
        if (o == ancestor) return true;
    return false;
}

Object* Object::Root() {
    Object* o = this;
    while (o->m_parent)
        o = o->m_parent;
    return o;
}

void Object::removeChild(Object* child) { std::erase(m_children, child); }

void Object::SetParent(Object* parent, bool keepWorldPosition) {
    if (parent == m_parent) return;
    // IsChildOf counts the object itself, so this also refuses to make an object its own parent.
    if (parent && parent->IsChildOf(this)) {
        Log::Error("SetParent: '" + Path() + "' cannot go under its own descendant '" + parent->Path() + "'");
        return;
    }
    if (parent && parent->m_world != m_world) {
        Log::Error("SetParent: '" + Path() + "' and '" + parent->Path() + "' belong to different worlds");
        return;
    }
    // Read before the relink, because it is computed through the old parent chain.
    const Vec3 world = WorldPosition();
    // Its run of graphics was placed within its old parent's: the next layout walks it.
    m_layoutMemo.pass = 0;
    if (m_parent) {
        m_parent->MarkLayoutDirty();
        m_parent->removeChild(this);
    }
    m_parent = parent;
    // This object may hold the mark already: its new ancestors are marked on their own.
    MarkLayoutDirty();
    if (parent) parent->MarkLayoutDirty();
    if (parent) {
        parent->m_children.push_back(this);
        if (parent->m_sceneId != m_sceneId) {
            // The whole subtree moves to the parent's scene.
            std::vector<Object*> stack{this};
            while (!stack.empty()) {
                Object* o = stack.back();
                stack.pop_back();
                o->m_sceneId = parent->m_sceneId;
                for (Object* c : o->m_children)
                    stack.push_back(c);
            }
        }
    }
    // Must follow the relink: it inverts the new parent's chain. Position alone is kept; local
    // rotation and scale stay as they are, so their world values may change.
    if (keepWorldPosition) SetWorldPosition(world);
    // Comes last because it can run callbacks that remove this object, and nothing after it
    // touches a member.
    refreshActive(parent ? parent->m_activeInHierarchy : true);
}

int Object::SiblingIndex() const {
    if (!m_parent) {
        const std::vector<Object*> roots = m_world->Roots(m_sceneId);
        auto it = std::find(roots.begin(), roots.end(), this);
        return it == roots.end() ? 0 : static_cast<int>(it - roots.begin());
    }
    auto& siblings = m_parent->m_children;
    return static_cast<int>(std::find(siblings.begin(), siblings.end(), this) - siblings.begin());
}

void Object::SetSiblingIndex(int index) {
    if (!m_parent) return;  // roots keep their creation order
    auto& siblings = m_parent->m_children;
    const int count = static_cast<int>(siblings.size());
    index = std::clamp(index, 0, count - 1);
    const int current = SiblingIndex();
    if (current == index) return;
    m_parent->MarkLayoutDirty();
    // The index names the final place, after removal: moving A to 2 in A B C D leaves B C D, then
    // gives B C A D.
    siblings.erase(siblings.begin() + current);
    siblings.insert(siblings.begin() + index, this);
}

void Object::SetAsLastSibling() {
    if (m_parent) SetSiblingIndex(static_cast<int>(m_parent->m_children.size()) - 1);
}

void Object::SetActive(bool active) {
    if (m_activeSelf == active) return;
    m_activeSelf = active;
    MarkLayoutDirty();
    refreshActive(m_parent ? m_parent->m_activeInHierarchy : true);
}

// Carries the derived flag down the tree. If it comes out unchanged the whole subtree is skipped:
// under a child that is switched off itself, showing or hiding the parent alters nothing.
void Object::refreshActive(bool parentActive) {
    const bool now = parentActive && m_activeSelf;
    if (now == m_activeInHierarchy) return;
    m_activeInHierarchy = now;
    for (const auto& c : m_components)
        m_world->relist(c.get());
    // A callback may remove this object, or a child, at once: stop, or stay on the same index.
    const std::weak_ptr<const void> life = m_life;
    // While the world defers awakes, the flags and lists are updated but no component is synced
    // here.
    if (m_world->m_deferAwake == 0) {
        for (size_t i = 0; i < m_components.size(); ++i) {
            m_world->syncComponent(m_components[i].get());
            if (life.expired()) return;
        }
    }
    for (size_t i = 0; i < m_children.size();) {
        Object* child = m_children[i];
        child->refreshActive(now);
        if (life.expired()) return;
        // If A removes itself from A B C, B slides to index 0 and is visited next. A child met
        // twice returns at once, as its flag already matches.
        if (i < m_children.size() && m_children[i] == child) ++i;
    }
}

void Object::SetLayerRecursively(std::string_view layer) {
    SetLayer(layer);
    for (Object* c : m_children)
        c->SetLayerRecursively(layer);
}

namespace {

// With scale 2, rotation 90 and position (10, 0), the point (1, 0) becomes (2, 0), then (0, 2),
// then (10, 2).
Vec3 applyLocal(const Transform& t, Vec3 p) {
    p = {p.x * t.localScale.x, p.y * t.localScale.y, p.z * t.localScale.z};
    if (t.localRotationZ != 0.0f) {
        const double r = static_cast<double>(t.localRotationZ) * std::numbers::pi / 180.0;
        const double c = std::cos(r), s = std::sin(r);
        const double x = p.x * c - p.y * s;
        const double y = p.x * s + p.y * c;
        p.x = static_cast<float>(x);
        p.y = static_cast<float>(y);
    }
    return {p.x + t.localPosition.x, p.y + t.localPosition.y, p.z + t.localPosition.z};
}

// Runs the steps of applyLocal backwards: with the same transform, (10, 2) becomes (0, 2), then
// (2, 0), then (1, 0).
Vec3 undoLocal(const Transform& t, Vec3 p) {
    p = {p.x - t.localPosition.x, p.y - t.localPosition.y, p.z - t.localPosition.z};
    if (t.localRotationZ != 0.0f) {
        const double r = -static_cast<double>(t.localRotationZ) * std::numbers::pi / 180.0;
        const double c = std::cos(r), s = std::sin(r);
        const double x = p.x * c - p.y * s;
        const double y = p.x * s + p.y * c;
        p.x = static_cast<float>(x);
        p.y = static_cast<float>(y);
    }
    // A zero scale has no inverse, so that axis gives 0 instead of an infinity or NaN.
    auto div = [](float v, float s) { return s == 0.0f ? 0.0f : v / s; };
    return {div(p.x, t.localScale.x), div(p.y, t.localScale.y), div(p.z, t.localScale.z)};
}

}  // namespace

// Starts with this object's own transform, so the point is in the space its children are placed
// in.
Vec3 Object::LocalToWorldPoint(Vec3 local) const {
    for (const Object* o = this; o; o = o->m_parent)
        local = applyLocal(o->m_transform, local);
    return local;
}

Vec3 Object::WorldToLocalPoint(Vec3 world) const {
    // Undo the chain from the root down to this object.
    const Object* chain[64];
    int n = 0;
    for (const Object* o = this; o && n < 64; o = o->m_parent)
        chain[n++] = o;
    for (int i = n - 1; i >= 0; --i)
        world = undoLocal(chain[i]->m_transform, world);
    return world;
}

Vec3 Object::WorldPosition() const {
    // The local position is already in the parent's space, so the walk starts at the parent;
    // starting here would apply this object's transform to it as well.
    return m_parent ? m_parent->LocalToWorldPoint(m_transform.localPosition) : m_transform.localPosition;
}

void Object::SetWorldPosition(Vec3 position) {
    m_transform.localPosition = m_parent ? m_parent->WorldToLocalPoint(position) : position;
}

float Object::WorldRotationZ() const {
    float r = 0.0f;
    for (const Object* o = this; o; o = o->m_parent)
        r += o->m_transform.localRotationZ;
    // A plain sum in degrees, not wrapped: 200 under 200 gives 400.
    return r;
}

// Multiplies the scales axis by axis and ignores rotations, so a parent's x scale counts towards x
// even for a child turned by 90 degrees.
Vec3 Object::LossyScale() const {
    Vec3 s{1.0f, 1.0f, 1.0f};
    for (const Object* o = this; o; o = o->m_parent) {
        s.x *= o->m_transform.localScale.x;
        s.y *= o->m_transform.localScale.y;
        s.z *= o->m_transform.localScale.z;
    }
    return s;
}

Component* Object::attach(std::unique_ptr<Component> component, const TypeInfo* type) {
    Component* c = component.get();
    // Owner and type are set before the world sees the component, since As() and GetComponent() on
    // it read them.
    c->m_object = this;
    c->m_type = type;
    m_components.push_back(std::move(component));
    MarkLayoutDirty();
    m_world->registerComponent(c);
    if (m_world->m_deferAwake == 0) m_world->syncComponent(c);
    return c;
}

Component* Object::AddComponent(std::string_view typeName) {
    const TypeInfo* type = ComponentTypes::Find(typeName);
    if (!type || !type->create) {
        Log::Error("AddComponent: unknown component type '" + std::string(typeName) + "'");
        return nullptr;
    }
    return attach(type->create(), type);
}

Component* Object::GetComponentByTypeName(std::string_view typeName) const {
    for (const auto& c : m_components) {
        // Components waiting to be destroyed are still in the list, so lookups pass over them.
        if (!c->m_destroyPending && c->TypeName() == typeName) return c.get();
    }
    return nullptr;
}

Object* Object::FindChild(std::string_view name) const {
    for (Object* c : m_children)
        if (c->m_name == name) return c;
    return nullptr;
}

// "A/B" looks for A here, then B under A. A missing step ends the walk with null, and an empty
// path returns this object.
Object* Object::Find(std::string_view path) const {
    const Object* o = this;
    while (!path.empty() && o) {
        const size_t slash = path.find('/');
        const std::string_view step = path.substr(0, slash);
        o = o->FindChild(step);
        path = slash == std::string_view::npos ? std::string_view() : path.substr(slash + 1);
    }
    return const_cast<Object*>(o);
}

std::string Object::Path() const {
    std::string path = m_name;
    for (const Object* o = m_parent; o; o = o->m_parent)
        path = o->m_name + "/" + path;
    return path;
}

int Object::SendMessage(std::string_view method, Object* arg) {
    int calls = 0;
    // A handler may remove this object at once (a row closing itself): then the dispatch ends.
    const std::weak_ptr<const void> life = m_life;
    // Indexing with a fresh size each round tolerates a handler that adds components: the list may
    // reallocate, and the added ones are reached too.
    for (size_t i = 0; i < m_components.size(); ++i) {
        Component* c = m_components[i].get();
        if (c->m_destroyPending) continue;
        if (c->CallMethod(method, arg)) ++calls;
        // The life token is a local copy, so it can be tested after the object is gone; the call
        // that removed it is already counted.
        if (life.expired()) break;
    }
    return calls;
}

}  // namespace engine

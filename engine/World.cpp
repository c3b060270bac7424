/*
 * Owns the objects and drives their life: creation, waking, frame phases, timers, scene changes
 * and destruction. Each Tick runs starts, updates, late updates, timers and async work, then
 * carries out the destroys and scene loads that were put off meanwhile. Components also sit in
 * per-phase lists sorted by creation number, which let callbacks switch things on or off in
 * mid-loop. Destroyed entries leave null slots in the main arrays until compact closes them
 * outside a frame, so loops over those arrays must skip nulls.
 */
#include "engine/World.h"

#include <algorithm>
#include <cstring>
#include <type_traits>

#include "engine/Log.h"
#include "engine/SceneLoader.h"

namespace engine {

namespace {
// Live worlds, oldest first; the current one is the newest. Worlds may end in any order.
std::vector<World*>& liveWorlds() {
    static std::vector<World*> worlds;
    return worlds;
}
}  // namespace

World::World(const WorldOptions& options)
    : m_random(options.seed),
      m_resources(options.dataDir),
      m_persistent(std::make_unique<PersistentData>(
          options.persistentDir.empty() ? PersistentData::DefaultFolder() : options.persistentDir)),
      m_preferences(std::make_unique<Preferences>(*m_persistent)) {
    // A clock passed in is borrowed and must outlive its use here; the system clock is made and
    // owned only when none is given.
    if (options.clock) {
        m_clock = options.clock;
    } else {
        m_ownClock = std::make_unique<SystemClock>();
        m_clock = m_ownClock.get();
    }
    // The kept scene takes the fixed id, and an unnamed scene becomes the active one, so objects
    // made before the first load have a scene to belong to.
    m_scenes.push_back({kKeptSceneId, "KeptAcrossScenes"});
    m_scenes.push_back({m_nextSceneId, ""});
    m_activeScene = m_nextSceneId++;
    liveWorlds().push_back(this);
}

World::~World() {
    // The callbacks run by Clear may still ask for the current world, so this one leaves the live
    // list only afterwards.
    Clear();
    std::erase(liveWorlds(), this);
}

World* World::Current() { return liveWorlds().empty() ? nullptr : liveWorlds().back(); }

void World::SetClock(Clock* clock) {
    if (clock) {
        m_clock = clock;
    } else {
        // Null goes back to the system clock, which is made on first need and then reused.
        if (!m_ownClock) m_ownClock = std::make_unique<SystemClock>();
        m_clock = m_ownClock.get();
    }
}

// ---- objects ---------------------------------------------------------------------------------

Object* World::newObject(std::string_view name, int sceneId) {
    auto o = std::unique_ptr<Object>(new Object(this, m_nextObjectId++, std::string(name), sceneId));
    Object* raw = o.get();
    // The index must equal the object's slot in m_objects: destroyNow uses it to find the slot to
    // empty, and compact rewrites it when objects move.
    raw->m_index = m_objects.size();
    m_objects.push_back(std::move(o));
    return raw;
}

Object* World::CreateObject(std::string_view name, Object* parent) {
    // A child belongs to its parent's scene and a root to the active one. Unloading collects roots
    // by this id.
    Object* o = newObject(name, parent ? parent->m_sceneId : m_activeScene);
    if (parent) o->SetParent(parent);
    return o;
}

void World::registerComponent(Component* c) {
    // runStarts compares this with the current frame, so a component made during a frame gets its
    // Start in a later one.
    c->m_createdFrame = m_time.FrameCount();
    c->m_index = m_components.size();
    // The number only grows and is the sort key of all three frame lists. Unlike m_index, it does
    // not change when the arrays are compacted.
    c->m_seq = m_nextComponentSeq++;
    m_components.push_back(c);
    // The lists never outgrow the components, so switching things on and off never allocates.
    for (FrameList* l : {&m_startList, &m_updateList, &m_lateList})
        if (l->items.capacity() < m_components.capacity()) l->items.reserve(m_components.capacity());
    // Waits for its Start whatever its object's state: a file or a copy switches objects on after
    // making their components, without telling the lists.
    list(m_startList, kStartList, c);
}

// Finds the first item whose number is not below seq, by binary search; it relies on the list
// being sorted by creation number.
std::vector<Component*>::iterator World::seqBound(std::vector<Component*>& items, uint64_t seq) {
    return std::lower_bound(items.begin(), items.end(), seq,
                            [](const Component* c, uint64_t s) { return c->m_seq < s; });
}

void World::list(FrameList& l, uint8_t bit, Component* c) {
    // The bit mirrors membership of this list, so listing twice changes nothing and leaves the
    // version alone.
    if (c->m_listed & bit) return;
    c->m_listed |= bit;
    // New and newly started components go last, so this is mostly an append.
    if (l.items.empty() || l.items.back()->m_seq < c->m_seq) {
        l.items.push_back(c);
    } else {
        // An older component that is switched on again returns to its creation place: number 4
        // goes between 2 and 7, not at the end.
        l.items.insert(seqBound(l.items, c->m_seq), c);
    }
    // The version tells a running runList that positions may have shifted.
    ++l.version;
}

void World::unlist(FrameList& l, uint8_t bit, Component* c) {
    if (!(c->m_listed & bit)) return;
    c->m_listed &= static_cast<uint8_t>(~bit);
    auto it = seqBound(l.items, c->m_seq);
    if (it != l.items.end() && *it == c) l.items.erase(it);
    ++l.version;
}

void World::unlistAll(Component* c) {
    unlist(m_startList, kStartList, c);
    unlist(m_updateList, kUpdateList, c);
    unlist(m_lateList, kLateList, c);
}

// Brings list membership in line with the component's state. One that has not started belongs on
// the start list alone; a started one belongs on the lists of the phases its class takes part in.
// Being off, through its own flag or its object's, takes it off the list concerned.
void World::relist(Component* c) {
    if (c->m_destroyPending || !c->m_object) {
        unlistAll(c);
        return;
    }
    const bool on = c->m_enabled && c->m_object->m_activeInHierarchy;
    if (!c->m_started) {
        if (on) {
            list(m_startList, kStartList, c);
        } else {
            unlist(m_startList, kStartList, c);
        }
        return;
    }
    // Without type information the component counts as taking part in both phases, so no update is
    // lost.
    const uint8_t phases = c->m_type ? c->m_type->phases : static_cast<uint8_t>(kAllPhases);
    if (on && (phases & kPhaseUpdate)) {
        list(m_updateList, kUpdateList, c);
    } else {
        unlist(m_updateList, kUpdateList, c);
    }
    if (on && (phases & kPhaseLateUpdate)) {
        list(m_lateList, kLateList, c);
    } else {
        unlist(m_lateList, kLateList, c);
    }
}

// Brings the callbacks in line with the object's active state. Awake runs once, at the first time
// the object is active, even if the component itself is disabled. m_enabledCalled pairs the other
// two: OnDisable follows only an OnEnable that was really delivered.
void World::syncComponent(Component* c) {
    if (!c || c->m_destroyPending) return;
    Object* o = c->m_object;
    if (o->m_activeInHierarchy) {
        if (!c->m_awoken) {
            // Set before the call, so a nested sync started from inside Awake does not wake the
            // component a second time.
            c->m_awoken = true;
            // A second singleton may remove its own object at once while it wakes.
            const std::weak_ptr<const void> life = c->m_life;
            c->Awake();
            if (life.expired()) return;
        }
        // Awake may have switched things off again.
        if (c->m_enabled && !c->m_enabledCalled && o->m_activeInHierarchy && !c->m_destroyPending) {
            c->m_enabledCalled = true;
            c->OnEnable();
        }
    } else if (c->m_enabledCalled) {
        c->m_enabledCalled = false;
        c->OnDisable();
    }
}

// Walks the tree in preorder: an object's own components are told before those of its children.
void World::syncActive(Object* o) {
    // Awake or OnEnable may remove this object, or a child, at once: stop, or stay on the index.
    const std::weak_ptr<const void> life = o->m_life;
    for (size_t i = 0; i < o->m_components.size(); ++i) {
        syncComponent(o->m_components[i].get());
        if (life.expired()) return;
    }
    for (size_t i = 0; i < o->m_children.size();) {
        Object* child = o->m_children[i];
        syncActive(child);
        if (life.expired()) return;
        // The index moves on only if the child is still in its place. If it was removed, the next
        // sibling has slid into this position and must not be skipped.
        if (i < o->m_children.size() && o->m_children[i] == child) ++i;
    }
}

// Only marks and queues the object; the callbacks and the freeing wait for flushDestroys, at the
// end of the frame. The flag makes a second request harmless.
void World::Destroy(Object* object) {
    if (!object || object->m_destroyPending) return;
    object->m_destroyPending = true;
    object->MarkLayoutDirty();
    m_destroyObjects.emplace_back(object);
}

void World::Destroy(Component* component) {
    if (!component || component->m_destroyPending) return;
    component->m_destroyPending = true;
    if (component->m_object) component->m_object->MarkLayoutDirty();
    // Off the lists at once, so a component destroyed early in a frame gets no further Update or
    // LateUpdate, although its OnDisable and OnDestroy come later.
    unlistAll(component);
    m_destroyComponents.emplace_back(component);
}

void World::DestroyImmediate(Object* object) {
    if (!object) return;
    destroyNow(object);
}

// Destroys a subtree in stages: mark it all, call OnDisable throughout, call OnDestroy throughout,
// cut the links to whatever survives, and free the memory last. The stages keep the objects in
// memory while callbacks of their neighbours may still reach them.
void World::destroyNow(Object* root) {
    // A callback that destroys an object already being taken down ends here, which stops the
    // recursion.
    if (!root || root->m_dying) return;
    root->MarkLayoutDirty();
    // Gather the subtree first: the callbacks below may change the hierarchy.
    std::vector<Object*> subtree;
    subtree.push_back(root);
    for (size_t i = 0; i < subtree.size(); ++i)
        for (Object* c : subtree[i]->m_children)
            if (!c->m_dying) subtree.push_back(c);
    std::vector<Handle<Object>> handles(subtree.begin(), subtree.end());
    for (Object* o : subtree) {
        o->m_destroyPending = true;
        o->m_dying = true;
    }
    for (const Handle<Object>& h : handles) {
        Object* o = h.Get();
        if (!o) continue;
        for (size_t i = 0; i < o->m_components.size(); ++i) {
            Component* c = o->m_components[i].get();
            // Clearing the flag before the call keeps a sync triggered by OnDisable from
            // delivering it again.
            if (c->m_enabledCalled) {
                c->m_enabledCalled = false;
                c->OnDisable();
            }
        }
    }
    for (const Handle<Object>& h : handles) {
        Object* o = h.Get();
        if (!o) continue;
        for (size_t i = 0; i < o->m_components.size(); ++i) {
            Component* c = o->m_components[i].get();
            c->m_destroyPending = true;
            unlistAll(c);
            removeTimersOf(c);
            // A component that never woke gets no OnDestroy, just as it got no Awake.
            if (c->m_awoken) c->OnDestroy();
        }
    }
    // Whatever is still alive goes now.
    std::vector<Object*> alive;
    for (const Handle<Object>& h : handles)
        if (Object* o = h.Get()) alive.push_back(o);
    // Only the root can have a parent outside the subtree at the time of gathering, so it is
    // unhooked here; objects moved during the callbacks are handled in the loop below.
    if (!alive.empty() && alive.front() == root && root->m_parent) {
        root->m_parent->removeChild(root);
        root->m_parent = nullptr;
    }
    for (Object* o : alive) {
        // Moved out of the subtree during the callbacks: its new parent must not keep a dead child.
        if (o != root && o->m_parent && std::find(alive.begin(), alive.end(), o->m_parent) == alive.end()) {
            o->m_parent->removeChild(o);
            o->m_parent = nullptr;
        }
        for (auto& c : o->m_components) {
            removeTimersOf(c.get());
            unlistAll(c.get());  // also those added during the callbacks
            c->m_life.reset();
            if (c->m_index < m_components.size() && m_components[c->m_index] == c.get()) {
                // The slot is emptied, not erased, so the stored indices of the other components
                // and any loop over the array stay valid.
                m_components[c->m_index] = nullptr;
                ++m_holes;
            }
        }
        // Children moved in from outside during the callbacks lose their parent but live on.
        for (Object* child : o->m_children)
            if (std::find(alive.begin(), alive.end(), child) == alive.end()) child->m_parent = nullptr;
        o->m_life.reset();
    }
    // Freeing waits for a loop of its own because the one above still reads the parent and child
    // pointers of other objects in the subtree.
    for (Object* o : alive) {
        if (o->m_index < m_objects.size() && m_objects[o->m_index].get() == o) {
            m_objects[o->m_index].reset();
            ++m_holes;
        }
    }
}

void World::destroyComponentNow(Component* c) {
    if (c->m_enabledCalled) {
        c->m_enabledCalled = false;
        c->OnDisable();
    }
    removeTimersOf(c);
    if (c->m_awoken) c->OnDestroy();
    // A second time, since OnDisable runs before the first removal but OnDestroy after it, and a
    // timer set there would point at a freed component.
    removeTimersOf(c);
    unlistAll(c);
    c->m_life.reset();
    if (c->m_index < m_components.size() && m_components[c->m_index] == c) {
        m_components[c->m_index] = nullptr;
        ++m_holes;
    }
    auto& list = c->m_object->m_components;
    auto it = std::find_if(list.begin(), list.end(), [c](const auto& p) { return p.get() == c; });
    // The object owns its components, so this erase frees c; nothing may touch it afterwards.
    if (it != list.end()) list.erase(it);
}

void World::flushDestroys() {
    // OnDestroy may destroy more; keep going until nothing is pending.
    for (int round = 0; round < 100 && (!m_destroyObjects.empty() || !m_destroyComponents.empty()); ++round) {
        // The handle is taken off the queue before the callbacks run, because they may add
        // entries. It yields null if the component has gone in the meantime.
        while (!m_destroyComponents.empty()) {
            Handle<Component> h = m_destroyComponents.back();
            m_destroyComponents.pop_back();
            if (Component* c = h.Get()) destroyComponentNow(c);
        }
        // Walked by index with the size read anew, so objects queued by a callback are handled in
        // the same pass. The limit of 100 rounds keeps callbacks that go on destroying new things
        // from hanging the frame; what is left waits for the next flush.
        for (size_t i = 0; i < m_destroyObjects.size(); ++i) {
            if (Object* o = m_destroyObjects[i].Get()) destroyNow(o);
        }
        m_destroyObjects.clear();
    }
    compact();
}

// Closes the null slots and keeps creation order: [A, null, B] becomes [A, B], and B's index
// changes from 2 to 1. Inside a frame it does nothing, since loops there may hold positions in
// these arrays.
void World::compact() {
    if (m_holes == 0 || m_inFrame) return;
    size_t n = 0;
    for (size_t i = 0; i < m_components.size(); ++i) {
        if (!m_components[i]) continue;
        m_components[i]->m_index = n;
        m_components[n++] = m_components[i];
    }
    m_components.resize(n);
    n = 0;
    for (size_t i = 0; i < m_objects.size(); ++i) {
        if (!m_objects[i]) continue;
        m_objects[i]->m_index = n;
        m_objects[n++] = std::move(m_objects[i]);
    }
    m_objects.resize(n);
    m_holes = 0;
}

Object* World::Instantiate(const Template& source, Object* parent) {
    return SceneLoader::Instantiate(*this, source, parent);
}

Object* World::Instantiate(std::string_view templatePath, Object* parent) {
    TemplateRef t = m_resources.LoadTemplate(templatePath);
    if (!t) {
        Log::Error("Instantiate: template '" + std::string(templatePath) + "' not found");
        return nullptr;
    }
    return Instantiate(*t, parent);
}

// Copies a live object in two passes: first the tree with its default-made components, then the
// field values. Waking comes last, so an Awake in the copy sees all of its fields filled in.
Object* World::Instantiate(const Object& original, Object* parent) {
    Remap remap;
    std::vector<std::pair<const Component*, Component*>> pairs;
    // Counted rather than a flag, so a copy made within another build leaves the waking to the
    // outermost one.
    ++m_deferAwake;
    // Copy the objects, preorder, children in order.
    std::function<Object*(const Object&, Object*)> copyTree = [&](const Object& src, Object* dstParent) {
        Object* o = newObject(src.m_name, dstParent ? dstParent->m_sceneId : m_activeScene);
        o->m_layer = src.m_layer;
        o->m_tag = src.m_tag;
        o->m_transform = src.m_transform;
        o->m_rect = src.m_rect;
        o->m_hasRect = src.m_hasRect;
        o->m_activeSelf = src.m_activeSelf;
        remap.objects[&src] = o;
        if (dstParent) o->SetParent(dstParent);
        for (const auto& c : src.m_components) {
            // A component already due for destruction is left out of the copy.
            if (c->m_destroyPending) continue;
            if (!c->m_type->create) {
                Log::Error("Instantiate: cannot copy component " + c->TypeName() + " of '" + src.Path() +
                           "' (no default constructor)");
                continue;
            }
            Component* copy = o->attach(c->m_type->create(), c->m_type);
            copy->m_enabled = c->m_enabled;
            remap.components[c.get()] = copy;
            pairs.emplace_back(c.get(), copy);
        }
        for (const Object* child : src.m_children)
            copyTree(*child, o);
        return o;
    };
    Object* root = copyTree(original, nullptr);
    // Fields wait until remap holds the whole tree; a field may refer to an object or component
    // that is copied later than its own.
    for (const auto& [src, dst] : pairs) {
        const TypeInfo& type = *src->m_type;
        void* d = type.self(dst);
        const void* s = type.self(const_cast<Component*>(src));
        for (const FieldBinding& f : type.bindings->fields)
            f.copy(d, s, remap);
    }
    // A root copy is active in hierarchy until it is parented.
    root->m_activeInHierarchy = root->m_activeSelf;
    {
        std::vector<Object*> stack{root};
        while (!stack.empty()) {
            Object* o = stack.back();
            stack.pop_back();
            for (Object* c : o->m_children) {
                // The parent's value is final before its children are pushed, so one switched-off
                // ancestor turns off the whole branch below it.
                c->m_activeInHierarchy = o->m_activeInHierarchy && c->m_activeSelf;
                stack.push_back(c);
            }
        }
    }
    if (parent) root->SetParent(parent);
    --m_deferAwake;
    if (m_deferAwake == 0) syncActive(root);
    return root;
}

void World::KeepAcrossScenes(Object* object) {
    if (!object) return;
    // Keeping applies to the whole tree, whichever object in it was passed, because unloading
    // picks out roots by scene id and takes everything beneath them.
    Object* root = object->Root();
    std::vector<Object*> stack{root};
    while (!stack.empty()) {
        Object* o = stack.back();
        stack.pop_back();
        o->m_sceneId = kKeptSceneId;
        for (Object* c : o->m_children)
            stack.push_back(c);
    }
}

Object* World::findPersistent(std::string_view name) {
    for (const auto& [n, h] : m_persistentObjects)
        if (n == name && h.Alive()) return h.Get();
    // A kept object of that name made some other way serves as well.
    for (const auto& o : m_objects) {
        // Only a root of the kept scene that is not being destroyed qualifies. It then replaces
        // any stale entry of that name, so the next lookup finds it directly.
        if (o && !o->m_parent && o->m_sceneId == kKeptSceneId && o->m_name == name && !o->m_destroyPending) {
            std::erase_if(m_persistentObjects, [&](const auto& p) { return p.first == name; });
            m_persistentObjects.emplace_back(std::string(name), Handle<Object>(o.get()));
            return o.get();
        }
    }
    return nullptr;
}

Object* World::makePersistent(std::string_view name) {
    Object* o = newObject(name, kKeptSceneId);
    std::erase_if(m_persistentObjects, [&](const auto& p) { return p.first == name; });
    m_persistentObjects.emplace_back(std::string(name), Handle<Object>(o));
    return o;
}

// Returns a separate list in creation order, so callers can destroy the roots while walking it.
std::vector<Object*> World::Roots(int sceneId) const {
    std::vector<Object*> out;
    for (const auto& o : m_objects)
        if (o && !o->m_parent && o->m_sceneId == sceneId) out.push_back(o.get());
    return out;
}

std::vector<Object*> World::AllRoots() const {
    std::vector<Object*> out;
    for (const auto& o : m_objects)
        if (o && !o->m_parent) out.push_back(o.get());
    return out;
}

size_t World::ObjectCount() const { return m_objects.size() - m_holes; }

Object* World::Find(std::string_view path) const {
    const size_t slash = path.find('/');
    const std::string_view first = path.substr(0, slash);
    const std::string_view rest =
        slash == std::string_view::npos ? std::string_view() : path.substr(slash + 1);
    for (const auto& o : m_objects) {
        if (!o || o->m_parent || o->m_name != first) continue;
        // Several roots may share a name; each is tried in creation order until one holds the rest
        // of the path. "Window/Close/Icon" looks for a root "Window" and then "Close/Icon" below
        // it.
        if (Object* found = o->Find(rest)) return found;
    }
    return nullptr;
}

// ---- scenes ----------------------------------------------------------------------------------

namespace {
// "Town" becomes "scenes/Town.scene.json", while "event/Town", having a slash, becomes
// "event/Town.scene.json".
std::string sceneFile(std::string_view name) {
    if (name.find('/') != std::string_view::npos) return std::string(name) + ".scene.json";
    return "scenes/" + std::string(name) + ".scene.json";
}
}  // namespace

int World::sceneIdFor(std::string_view name) const {
    for (const Scene& s : m_scenes)
        if (s.id != kKeptSceneId && s.name == name) return s.id;
    return -1;
}

// True means the scene was loaded or, when the request had to be queued, only that its file was
// found. Code that runs inside a frame or a waking component must not expect the new objects to be
// there on return.
bool World::LoadScene(std::string_view name, bool additive) {
    const std::string file = sceneFile(name);
    if (!Resources::IsSafePath(file) || m_resources.Resolve(file, {""}).empty()) {
        Log::Error("LoadScene: scene '" + std::string(name) + "' not found (" + file + ")");
        return false;
    }
    // Inside a frame, or asked by a component waking in another load: after that finishes.
    if (m_inFrame || m_loading > 0) {
        m_pendingLoads.push_back({std::string(name), additive, nullptr});
        return true;
    }
    const bool ok = loadSceneNow(std::string(name), additive);
    // Loads asked for while this one woke its objects come right after it.
    while (!m_pendingLoads.empty() && !m_pendingLoads.front().op) {
        PendingLoad load = std::move(m_pendingLoads.front());
        m_pendingLoads.erase(m_pendingLoads.begin());
        loadSceneNow(load.name, load.additive);
    }
    return ok;
}

namespace {
// Done when the world has loaded the scene; the world marks it.
class SceneLoadOperation : public AsyncOperation {
public:
    // The operation does no work itself; it reports the flag that runPendingLoads sets.
    bool Poll() override { return IsDone(); }
};
}  // namespace

// Always queued, even outside a frame, so the load happens at the end of a Tick. Null means the
// scene file was not found.
std::shared_ptr<AsyncOperation> World::LoadSceneAsync(std::string_view name, bool additive) {
    const std::string file = sceneFile(name);
    if (!Resources::IsSafePath(file) || m_resources.Resolve(file, {""}).empty()) {
        Log::Error("LoadScene: scene '" + std::string(name) + "' not found (" + file + ")");
        return nullptr;
    }
    auto op = std::make_shared<SceneLoadOperation>();
    m_pendingLoads.push_back({std::string(name), additive, op});
    return op;
}

void World::runPendingLoads() {
    while (!m_pendingLoads.empty() && !m_inFrame && m_loading == 0) {
        PendingLoad load = std::move(m_pendingLoads.front());
        // Moved out and erased before loading, since components waking in the new scene may add to
        // the queue.
        m_pendingLoads.erase(m_pendingLoads.begin());
        loadSceneNow(load.name, load.additive);
        // Marked whatever the load returned: done means finished, not successful.
        if (load.op) load.op->MarkDone();
        flushDestroys();
    }
}

bool World::loadSceneNow(const std::string& name, bool additive) {
    const std::string file = sceneFile(name);
    std::string text;
    if (!m_resources.ReadFile(file, text)) {
        Log::Error("LoadScene: scene '" + name + "' not found (" + file + ")");
        return false;
    }
    nlohmann::json root;
    // Reading and parsing come before any unloading, so a missing or malformed file leaves the
    // current scenes in place.
    if (!Resources::ParseJson(text, m_resources.DataDir() + "/" + file, root)) return false;
    if (!additive) {
        // The ids are copied first because unloading removes entries from m_scenes.
        std::vector<int> ids;
        for (const Scene& s : m_scenes)
            if (s.id != kKeptSceneId) ids.push_back(s.id);
        for (int id : ids)
            unloadSceneNow(id);
    }
    const int id = m_nextSceneId++;
    m_scenes.push_back({id, name});
    // Set before the objects are built, so roots they create while waking land in the new scene.
    if (!additive) m_activeScene = id;
    // While this is above zero, LoadScene queues its requests instead of starting a second load in
    // the middle of this one.
    ++m_loading;
    SceneLoader::LoadScene(*this, root, m_resources.DataDir() + "/" + file, id);
    --m_loading;
    return true;
}

void World::unloadSceneNow(int sceneId) {
    for (Object* root : Roots(sceneId))
        destroyNow(root);
    std::erase_if(m_scenes, [sceneId](const Scene& s) { return s.id == sceneId; });
    if (m_activeScene == sceneId) {
        // The last scene left in the list, the most recently added, takes over. With none left, an
        // unnamed one is made, so that new roots still have a scene to join.
        m_activeScene = -1;
        for (const Scene& s : m_scenes)
            if (s.id != kKeptSceneId) m_activeScene = s.id;
        if (m_activeScene < 0) {
            m_scenes.push_back({m_nextSceneId, ""});
            m_activeScene = m_nextSceneId++;
        }
    }
    compact();
}

bool World::UnloadScene(std::string_view name) {
    const int id = sceneIdFor(name);
    if (id < 0) return false;
    if (m_inFrame) {
        // Inside a frame the objects are only queued for destruction, but the scene's entry goes
        // at once: IsSceneLoaded can already say no while the objects live on to the end of the
        // frame.
        for (Object* root : Roots(id))
            Destroy(root);
        std::erase_if(m_scenes, [id](const Scene& s) { return s.id == id; });
        if (m_activeScene == id) {
            m_scenes.push_back({m_nextSceneId, ""});
            m_activeScene = m_nextSceneId++;
        }
        return true;
    }
    unloadSceneNow(id);
    return true;
}

const std::string& World::ActiveSceneName() const {
    static const std::string none;
    for (const Scene& s : m_scenes)
        if (s.id == m_activeScene) return s.name;
    return none;
}

bool World::IsSceneLoaded(std::string_view name) const { return sceneIdFor(name) >= 0; }

std::vector<std::string> World::LoadedScenes() const {
    std::vector<std::string> out;
    // Unnamed placeholder scenes and the kept scene are left out.
    for (const Scene& s : m_scenes)
        if (s.id != kKeptSceneId && !s.name.empty()) out.push_back(s.name);
    return out;
}

// ---- frame -----------------------------------------------------------------------------------

void World::Tick(float dt) {
    if (m_inFrame) {
        Log::Error("World::Tick: called inside a frame");
        return;
    }
    // From here on, scene loads are queued and compact does nothing, so the phase loops can rely
    // on stable arrays.
    m_inFrame = true;
    m_time.Advance(dt);
    m_clock->OnFrame(dt);
    // Starts come before the updates: a component started now is put on its phase lists and gets
    // its first Update in the same frame.
    runStarts();
    const float delta = m_time.DeltaTime();
    runList(m_updateList, kUpdateList, [delta](Component* c) { c->Update(delta); });
    runList(m_lateList, kLateList, [delta](Component* c) { c->LateUpdate(delta); });
    runTimers();
    runAsync();
    // Must be cleared before the two calls below, because compact and runPendingLoads both refuse
    // to work inside a frame.
    m_inFrame = false;
    flushDestroys();
    runPendingLoads();
    if (s_frameEndPass) s_frameEndPass(*this);
}

namespace {

// Bit for bit, so a value written as it was (zero included) counts as unchanged and any other,
// a NaN too, as changed.
template <class T>
bool SameBits(const T& a, const T& b) {
    static_assert(std::is_trivially_copyable_v<T>);
    return std::memcmp(&a, &b, sizeof(T)) == 0;
}
static_assert(sizeof(RectData) == 11 * sizeof(float) && sizeof(Transform) == 7 * sizeof(float),
              "no padding in the values compared bit for bit");

}  // namespace

// Compares each held object's rect and transform with the values saved earlier and marks the
// layout dirty only where they differ. A value changed and then put back within the same span
// therefore costs no new layout.
void World::SettleLayoutWrites() {
    for (const HeldWrite& h : m_heldWrites) {
        Object* o = h.object;
        if (!o) continue;
        o->m_heldWrite = Object::kNoHeldWrite;
        if (!SameBits(h.rect, o->m_rect) || !SameBits(h.transform, o->m_transform)) o->MarkLayoutDirty();
    }
    m_heldWrites.clear();
}

// Calls one phase on a list that the calls themselves may change. With numbers 3, 5, 8, suppose 5
// switches off 3: the list becomes 5, 8 and the version changes, so the search for the first
// number from 6 up lands on 8. Without it, the next index would run past 8.
template <class F>
void World::runList(FrameList& l, uint8_t bit, F&& phase) {
    std::vector<Component*>& items = l.items;
    for (size_t i = 0; i < items.size();) {
        Component* c = items[i];
        // A component that went inactive without the lists being told is dropped here, when its
        // turn comes.
        if (!c->m_started || !c->IsActiveAndEnabled()) {
            c->m_listed &= static_cast<uint8_t>(~bit);
            items.erase(items.begin() + static_cast<std::ptrdiff_t>(i));
            ++l.version;
            continue;
        }
        // Both are read before the call, since the component may no longer exist afterwards.
        const uint64_t seq = c->m_seq;
        const uint64_t version = l.version;
        phase(c);
        // The call may have switched components on or off: go on after this one by creation order.
        if (l.version == version) {
            ++i;
        } else {
            i = static_cast<size_t>(seqBound(items, seq + 1) - items.begin());
        }
    }
}

void World::runStarts() {
    const long long frame = m_time.FrameCount();
    std::vector<Component*>& items = m_startList.items;
    for (size_t i = 0; i < items.size();) {
        Component* c = items[i];
        // Made during this frame: from the next one.
        if (c->m_createdFrame >= frame) {
            ++i;
            continue;
        }
        // Taken off without a Start; relist puts it back once it is active again.
        if (c->m_started || !c->IsActiveAndEnabled()) {
            unlist(m_startList, kStartList, c);
            continue;
        }
        // A component destroyed before its first frame (a second singleton) never starts.
        if (c->m_object->m_destroyPending) {
            ++i;
            continue;
        }
        const uint64_t seq = c->m_seq;
        // Must come before relist, which would otherwise see an unstarted component and keep it on
        // this list.
        c->m_started = true;
        relist(c);  // off this list, onto its phases' lists
        c->Start();
        // Start may add or remove entries, so the position is found again by creation number, as
        // in runList.
        i = static_cast<size_t>(seqBound(items, seq + 1) - items.begin());
    }
}

void World::schedule(Component* c, const MethodBinding* m, double delay, double repeat) {
    // A delay below zero runs on the next pass; one that is not a number (a broken setting) would
    // otherwise leave the callback pending for ever.
    if (!(delay >= 0.0)) delay = 0.0;
    // The due time is in scaled seconds, so a time scale of zero holds the timer back. The
    // sequence number identifies the timer and settles ties between equal due times.
    m_timers.push_back({c, m, m_time.SinceStart() + delay, repeat, ++m_timerSeq});
}

// A null method stands for all timers of the component.
void World::cancel(const Component* c, const MethodBinding* m) {
    std::erase_if(m_timers, [&](const Timer& t) { return t.owner == c && (!m || t.method == m); });
}

bool World::pending(const Component* c, const MethodBinding* m) const {
    for (const Timer& t : m_timers)
        if (t.owner == c && (!m || t.method == m)) return true;
    return false;
}

void World::removeTimersOf(const Component* c) { cancel(c, nullptr); }

void World::runTimers() {
    if (m_timers.empty()) return;
    const double now = m_time.SinceStart();
    m_dueTimers.clear();
    // Works on a copy, since callbacks may schedule and cancel in m_timers. A timer set by a
    // callback waits for the next pass, even with a delay of zero.
    for (const Timer& t : m_timers)
        if (t.due <= now) m_dueTimers.push_back(t);
    if (m_dueTimers.empty()) return;
    std::sort(m_dueTimers.begin(), m_dueTimers.end(),
              [](const Timer& a, const Timer& b) { return a.due != b.due ? a.due < b.due : a.seq < b.seq; });
    for (const Timer& due : m_dueTimers) {
        // An earlier callback may have cancelled this one.
        auto it =
            std::find_if(m_timers.begin(), m_timers.end(), [&](const Timer& t) { return t.seq == due.seq; });
        if (it == m_timers.end()) continue;
        Component* c = it->owner;
        const MethodBinding* m = it->method;
        if (it->repeat > 0.0) {
            // Moved on by one interval before the call, so the callback can cancel its own repeat.
            // Only one call is made per pass: with a repeat of 0.5, due at 1.0 and a time of 2.2,
            // this pass leaves 1.5 and the next leaves 2.0, so missed calls are caught up one
            // frame at a time.
            it->due += it->repeat;
        } else {
            m_timers.erase(it);
        }
        m->call(c->m_type->self(c), nullptr);
    }
}

void World::StartAsync(std::shared_ptr<AsyncOperation> op, std::function<void(AsyncOperation&)> onDone,
                       Component* owner) {
    if (!op) return;
    // Whether there was an owner is stored apart, because the handle alone cannot tell an owner
    // that died from one never given.
    m_async.push_back({std::move(op), std::move(onDone), Handle<Component>(owner), owner != nullptr});
}

void World::runAsync() {
    for (size_t i = 0; i < m_async.size();) {
        Async& a = m_async[i];
        if (!a.op->IsDone() && a.op->Poll()) a.op->MarkDone();
        // Work whose owner has gone is dropped without its callback, even if it has just finished.
        if (a.hasOwner && !a.owner.Alive()) {
            m_async.erase(m_async.begin() + static_cast<std::ptrdiff_t>(i));
            continue;
        }
        if (!a.op->IsDone()) {
            ++i;
            continue;
        }
        // Moved out and erased before the callback, which may start more work and so reallocate
        // the array. The index stays, as the next entry has moved into this place.
        Async done = std::move(a);
        m_async.erase(m_async.begin() + static_cast<std::ptrdiff_t>(i));
        if (done.onDone) done.onDone(*done.op);
    }
}

// ---- application -----------------------------------------------------------------------------

void World::SetApplicationPaused(bool paused) {
    m_paused = paused;
    for (size_t i = 0; i < m_components.size(); ++i) {
        Component* c = m_components[i];
        // Components that have not woken or are due for destruction are not told.
        if (c && c->m_awoken && !c->m_destroyPending) c->OnApplicationPause(paused);
    }
}

void World::BroadcastQuit() {
    for (size_t i = 0; i < m_components.size(); ++i) {
        Component* c = m_components[i];
        if (c && c->m_awoken && !c->m_destroyPending) c->OnApplicationQuit();
    }
    // Saved after the handlers, so preferences they write on quitting are included.
    m_preferences->Save();
}

void World::Clear() {
    m_pendingLoads.clear();
    // OnDestroy may create new roots, so the sweep repeats until none are left, at most ten times.
    for (int round = 0; round < 10; ++round) {
        const std::vector<Object*> roots = AllRoots();
        if (roots.empty()) break;
        for (Object* r : roots)
            destroyNow(r);
        // The roots are already gone, so requests queued by their callbacks have nothing left to
        // do.
        m_destroyObjects.clear();
        m_destroyComponents.clear();
        compact();
    }
    m_timers.clear();
    m_async.clear();
    m_persistentObjects.clear();
    m_scenes.clear();
    // Back to the constructor's pair of scenes, but with a new id, so scene ids from before the
    // clear are not used again.
    m_scenes.push_back({kKeptSceneId, "KeptAcrossScenes"});
    m_scenes.push_back({m_nextSceneId, ""});
    m_activeScene = m_nextSceneId++;
}

}  // namespace engine

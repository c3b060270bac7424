#pragma once
// The registry of objects and components and the frame loop. Tick(dt) runs, in creation order:
// starts (components created before this frame), updates, late updates, then timed callbacks,
// polled asynchronous operations, end-of-frame destroys and any scene load asked for during the
// frame. One world is current at a time; tests make a fresh one per test.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/AsyncOperation.h"
#include "engine/Clock.h"
#include "engine/Component.h"
#include "engine/Handle.h"
#include "engine/Object.h"
#include "engine/PersistentData.h"
#include "engine/Preferences.h"
#include "engine/Random.h"
#include "engine/Resources.h"
#include "engine/Template.h"
#include "engine/Time.h"

namespace engine {

struct MethodBinding;

struct WorldOptions {
    std::string dataDir = "data";
    std::string persistentDir;  // empty: PersistentData::DefaultFolder()
    uint64_t seed = 1;
    Clock* clock = nullptr;  // not owned; null: the system clock
};

class World {
public:
    static constexpr int kKeptSceneId = 0;  // objects kept across scene loads live here

    explicit World(const WorldOptions& options = {});
    ~World();
    World(const World&) = delete;
    World& operator=(const World&) = delete;

    // The world made last that is still alive.
    static World* Current();
    // Run at the very end of every Tick, after destroys and scene loads: the UI lays its canvases
    // out there once a frame, so the tick's code and the drawing read the same pass.
    using FrameEndPass = void (*)(World&);
    static void SetFrameEndPass(FrameEndPass pass) { s_frameEndPass = pass; }

    // Objects.
    Object* CreateObject(std::string_view name, Object* parent = nullptr);
    // Takes effect at the end of the frame; handles report it from then on.
    void Destroy(Object* object);
    void Destroy(Component* component);
    // At once (for objects that must be gone before the next line runs).
    void DestroyImmediate(Object* object);
    // A copy of a template, or of a subtree, with references inside the copy remapped to the copy.
    Object* Instantiate(const Template& source, Object* parent = nullptr);
    Object* Instantiate(std::string_view templatePath, Object* parent = nullptr);
    Object* Instantiate(const Object& original, Object* parent);
    Object* Instantiate(const Object& original) { return Instantiate(original, original.Parent()); }
    void KeepAcrossScenes(Object* object);
    // A service object by name that survives scene loads, made with its component on first use
    // and made again if it has been destroyed.
    template <class T>
    T* GetOrCreatePersistent(std::string_view name);
    // "Root/A/B" from the roots of every loaded scene (first match).
    Object* Find(std::string_view path) const;
    // The first live component of a kind, in creation order (and all of them).
    template <class T>
    T* FindComponent() const;
    template <class T>
    std::vector<T*> FindComponents() const;
    std::vector<Object*> Roots(int sceneId) const;
    std::vector<Object*> AllRoots() const;
    size_t ObjectCount() const;

    // Scenes: "Name" is data/scenes/Name.scene.json; a name with a '/' is a resource path
    // ("engine_demo/Demo" is data/engine_demo/Demo.scene.json). Loading alone unloads every scene
    // but the kept objects. Called during a frame, the load happens at the end of that frame;
    // called by a component waking inside another load, right after that load.
    bool LoadScene(std::string_view name, bool additive = false);
    // Loads at the end of the current frame (or of the next one, when called between frames);
    // the operation is done once the scene is there. Null when the scene does not exist.
    std::shared_ptr<AsyncOperation> LoadSceneAsync(std::string_view name, bool additive = false);
    bool UnloadScene(std::string_view name);
    const std::string& ActiveSceneName() const;
    int ActiveSceneId() const { return m_activeScene; }
    bool IsSceneLoaded(std::string_view name) const;
    std::vector<std::string> LoadedScenes() const;

    // The frame.
    void Tick(float dt);
    bool InFrame() const { return m_inFrame; }

    // Application events, broadcast to every live component.
    void SetApplicationPaused(bool paused);
    void RequestQuit() { m_quitRequested = true; }
    bool QuitRequested() const { return m_quitRequested; }
    // A close of the window asked from inside the run (a replay's "close"): the frame loop takes it
    // as the window's close button, at the start of the next frame.
    void RequestClose() { m_closeRequested = true; }
    bool TakeCloseRequest() { return std::exchange(m_closeRequested, false); }
    // Work that waits on the outside world (a server's answer) says so each frame it waits. A run
    // stepping faster than real time steps those frames at real time, so the wait lasts as long in
    // game time as it does for a player instead of turning a slow answer into minutes of play.
    void WaitOnRealTime() { m_waitsOnRealTime = true; }
    bool TakeRealTimeWait() { return std::exchange(m_waitsOnRealTime, false); }
    // A close of the window (or a stop signal) is offered to the handler first: one that takes it
    // (returns true) finishes its quit-time work and then calls RequestQuit; without one the run
    // quits at once.
    void SetCloseHandler(std::function<bool()> handler) { m_closeHandler = std::move(handler); }
    bool OfferClose() { return m_closeHandler && m_closeHandler(); }
    void BroadcastQuit();

    // Polls op once per frame; onDone runs on completion unless owner (if given) is gone by then.
    void StartAsync(std::shared_ptr<AsyncOperation> op, std::function<void(AsyncOperation&)> onDone,
                    Component* owner = nullptr);

    Time& GetTime() { return m_time; }
    const Time& GetTime() const { return m_time; }
    Clock& GetClock() { return *m_clock; }
    void SetClock(Clock* clock);
    Random& GetRandom() { return m_random; }
    Resources& GetResources() { return m_resources; }
    PersistentData& GetPersistentData() { return *m_persistent; }
    Preferences& GetPreferences() { return *m_preferences; }

    // Destroys every object now (OnDestroy runs) and forgets all scenes and services.
    void Clear();

private:
    static inline FrameEndPass s_frameEndPass = nullptr;
    friend class Object;
    friend class Component;
    friend class SceneLoader;

    struct Scene {
        int id;
        std::string name;
    };
    struct Timer {
        Component* owner;
        const MethodBinding* method;
        double due;
        double repeat;  // <= 0: once
        uint64_t seq;
    };
    struct Async {
        std::shared_ptr<AsyncOperation> op;
        std::function<void(AsyncOperation&)> onDone;
        Handle<Component> owner;
        bool hasOwner;
    };

    // The components a frame visits, each list in creation order: those waiting for their Start
    // (made on an active object, or whose object or themselves came on since), and the started,
    // active and enabled ones of the update and the late-update phases. Kept up to date as
    // objects and components switch on and off, start and go, so hidden or pooled objects cost
    // nothing per frame. A visit still asks the component itself and drops an entry that no
    // longer takes part (a file or a copy sets flags directly while it is built).
    enum ListBit : uint8_t { kStartList = 1, kUpdateList = 2, kLateList = 4 };
    struct FrameList {
        std::vector<Component*> items;  // by Component::m_seq
        uint64_t version = 0;           // bumped by every change, so a pass can find its place again
    };
    // The first entry at or after seq.
    static std::vector<Component*>::iterator seqBound(std::vector<Component*>& items, uint64_t seq);
    void list(FrameList& l, uint8_t bit, Component* c);
    void unlist(FrameList& l, uint8_t bit, Component* c);
    void unlistAll(Component* c);
    // Puts c on the lists its state asks for and takes it off the others.
    void relist(Component* c);
    // Calls phase on each listed component that still takes part when its turn comes, including
    // those that come on during the pass after the current one, as the full scan in creation
    // order did.
    template <class F>
    void runList(FrameList& l, uint8_t bit, F&& phase);

    Object* newObject(std::string_view name, int sceneId);
    void registerComponent(Component* c);
    // Runs Awake/OnEnable (or OnDisable) so each component matches its object's state; recursive.
    void syncActive(Object* o);
    void syncComponent(Component* c);
    void runStarts();
    void runTimers();
    void runAsync();
    void flushDestroys();
    void destroyNow(Object* o);
    void destroyComponentNow(Component* c);
    void compact();
    void removeTimersOf(const Component* c);
    int sceneIdFor(std::string_view name) const;
    bool loadSceneNow(const std::string& name, bool additive);
    void unloadSceneNow(int sceneId);
    void runPendingLoads();
    Object* findPersistent(std::string_view name);
    Object* makePersistent(std::string_view name);

    // Timed callbacks (from Component).
    void schedule(Component* c, const MethodBinding* m, double delay, double repeat);
    void cancel(const Component* c, const MethodBinding* m);  // m null: all of c's
    bool pending(const Component* c, const MethodBinding* m) const;

    Time m_time;
    std::unique_ptr<Clock> m_ownClock;
    Clock* m_clock = nullptr;
    Random m_random;
    Resources m_resources;
    std::unique_ptr<PersistentData> m_persistent;
    std::unique_ptr<Preferences> m_preferences;

    std::vector<std::unique_ptr<Object>> m_objects;  // creation order; null once destroyed
    std::vector<Component*> m_components;            // creation order; null once destroyed
    FrameList m_startList;
    FrameList m_updateList;
    FrameList m_lateList;
    uint64_t m_nextComponentSeq = 1;
    std::vector<Handle<Object>> m_destroyObjects;
    std::vector<Handle<Component>> m_destroyComponents;
    std::vector<Timer> m_timers;
    std::vector<Timer> m_dueTimers;  // scratch, kept to avoid allocating per frame
    std::vector<Async> m_async;
    std::vector<Scene> m_scenes;
    std::vector<std::pair<std::string, Handle<Object>>> m_persistentObjects;
    struct PendingLoad {
        std::string name;
        bool additive;
        std::shared_ptr<AsyncOperation> op;  // set for asynchronous loads
    };
    std::vector<PendingLoad> m_pendingLoads;
    int m_activeScene = 0;
    int m_nextSceneId = 1;
    uint64_t m_nextObjectId = 1;
    uint64_t m_timerSeq = 0;
    size_t m_holes = 0;
    int m_loading = 0;     // > 0 while a scene file is being loaded
    int m_deferAwake = 0;  // > 0 while a file or a copy is being built
    bool m_inFrame = false;
    bool m_quitRequested = false;
    bool m_closeRequested = false;
    bool m_waitsOnRealTime = false;
    std::function<bool()> m_closeHandler;
    bool m_paused = false;
};

template <class T>
T* World::GetOrCreatePersistent(std::string_view name) {
    if (Object* o = findPersistent(name)) {
        if (T* t = o->GetComponent<T>()) return t;
        return o->AddComponent<T>();
    }
    return makePersistent(name)->AddComponent<T>();
}

template <class T>
T* World::FindComponent() const {
    for (Component* c : m_components) {
        if (!c || c->IsDestroyPending() || c->GetObject()->IsDestroyPending()) continue;
        if (T* t = c->template As<T>()) return t;
    }
    return nullptr;
}

template <class T>
std::vector<T*> World::FindComponents() const {
    std::vector<T*> out;
    for (Component* c : m_components) {
        if (!c || c->IsDestroyPending() || c->GetObject()->IsDestroyPending()) continue;
        if (T* t = c->template As<T>()) out.push_back(t);
    }
    return out;
}

}  // namespace engine

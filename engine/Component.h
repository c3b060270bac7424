#pragma once
// Base of every component: behaviour attached to an object. The world calls, in creation order:
// Awake when it is created (or when its object first becomes active), OnEnable/OnDisable as it
// becomes active or not, Start on the first frame after its creation (before that frame's Update),
// Update and LateUpdate every frame while its object is active in the hierarchy and it is enabled,
// and OnDestroy at the end of the frame it was destroyed in.

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>

namespace engine {

class Object;
class World;
struct TypeInfo;

class Component {
public:
    Component();
    virtual ~Component();
    Component(const Component&) = delete;
    Component& operator=(const Component&) = delete;

    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void Update(float /*dt*/) {}
    virtual void LateUpdate(float /*dt*/) {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    virtual void OnApplicationPause(bool /*paused*/) {}
    virtual void OnApplicationQuit() {}

    Object* GetObject() const { return m_object; }
    World* GetWorld() const;
    const TypeInfo& Type() const { return *m_type; }
    const std::string& TypeName() const;

    bool IsEnabled() const { return m_enabled; }
    void SetEnabled(bool enabled);
    bool IsActiveAndEnabled() const;
    bool IsDestroyPending() const { return m_destroyPending; }

    template <class T>
    T* GetComponent() const;  // defined in Object.h

    // This component as a T (a component class or an interface it implements), or null: looked up
    // by T's kind id in its class's type information, so only the first ask per class and kind
    // pays for a cast. Defined in Object.h.
    template <class T>
    T* As();
    template <class T>
    const T* As() const {
        return const_cast<Component*>(this)->As<std::remove_const_t<T>>();
    }

    // Named timed callbacks: the name is a method of the class's binding table. They run on scaled
    // time, also while the object is hidden, and end when the component is destroyed. One name
    // may be pending several times.
    void Invoke(std::string_view method, float seconds);
    void InvokeRepeating(std::string_view method, float firstSeconds, float repeatSeconds);
    void CancelInvoke();
    void CancelInvoke(std::string_view method);
    bool IsInvoking(std::string_view method) const;
    bool IsInvoking() const;

    // Calls a method of the binding table by name now; false when the class has no such method.
    bool CallMethod(std::string_view method, Object* arg = nullptr);

    std::weak_ptr<const void> LifeToken() const { return m_life; }

private:
    friend class World;
    friend class Object;
    friend class SceneLoader;

    Object* m_object = nullptr;
    const TypeInfo* m_type = nullptr;
    std::shared_ptr<const void> m_life;
    long long m_createdFrame = 0;
    size_t m_index = 0;    // slot in the world's creation-order list
    uint64_t m_seq = 0;    // creation order, unchanged when the world's list closes its holes
    uint8_t m_listed = 0;  // the world's frame lists this component is on (World::ListBit)
    bool m_enabled = true;
    bool m_awoken = false;
    bool m_started = false;
    bool m_destroyPending = false;
    bool m_enabledCalled = false;  // OnEnable ran and OnDisable has not
};

}  // namespace engine

#include "engine/Object.h"

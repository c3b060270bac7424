/*
 * Keeps a component's enabled state in step with its callbacks, and turns method names into
 * bindings for timed and direct calls. The timers themselves live in the world: a component looks
 * the name up in its class's binding table and hands the binding over, so a component without an
 * object cannot schedule anything.
 */
#include "engine/Component.h"

#include <string>

#include "engine/Log.h"
#include "engine/World.h"

namespace engine {

Component::Component() : m_life(std::make_shared<int>(0)) {}

Component::~Component() = default;

World* Component::GetWorld() const { return m_object ? m_object->GetWorld() : nullptr; }

const std::string& Component::TypeName() const {
    static const std::string unknown = "Component";
    return m_type ? m_type->name : unknown;
}

bool Component::IsActiveAndEnabled() const {
    return m_enabled && !m_destroyPending && m_object && m_object->ActiveInHierarchy();
}

// Hidden or not yet awoken components only have the flag changed here, with no callback.
// m_enabledCalled keeps OnEnable and OnDisable strictly paired, and it is set before the callback
// so that a nested SetEnabled sees the new state.
void Component::SetEnabled(bool enabled) {
    if (m_enabled == enabled) return;
    m_enabled = enabled;
    if (m_object) m_object->MarkLayoutDirty();
    if (m_object) m_object->GetWorld()->relist(this);
    if (!m_object || !m_object->ActiveInHierarchy() || !m_awoken) return;
    if (enabled && !m_enabledCalled) {
        m_enabledCalled = true;
        OnEnable();
    } else if (!enabled && m_enabledCalled) {
        m_enabledCalled = false;
        OnDisable();
    }
}

namespace {
const MethodBinding* lookup(const Component& c, std::string_view method, const char* what) {
    const MethodBinding* m = c.Type().bindings ? c.Type().bindings->FindMethod(method) : nullptr;
    if (!m) {
        Log::Error(std::string(what) + ": " + c.TypeName() + " has no method '" + std::string(method) + "'");
    }
    return m;
}
}  // namespace

// A one-off call is a repeating one with a repeat time of zero.
void Component::Invoke(std::string_view method, float seconds) { InvokeRepeating(method, seconds, 0.0f); }

void Component::InvokeRepeating(std::string_view method, float firstSeconds, float repeatSeconds) {
    World* w = GetWorld();
    if (!w || m_destroyPending) return;
    const MethodBinding* m = lookup(*this, method, "Invoke");
    if (!m) return;
    w->schedule(this, m, firstSeconds, repeatSeconds);
}

void Component::CancelInvoke() {
    // A null binding stands for all methods, here and in IsInvoking without a name.
    if (World* w = GetWorld()) w->cancel(this, nullptr);
}

void Component::CancelInvoke(std::string_view method) {
    World* w = GetWorld();
    const MethodBinding* m = m_type && m_type->bindings ? m_type->bindings->FindMethod(method) : nullptr;
    if (w && m) w->cancel(this, m);
}

bool Component::IsInvoking(std::string_view method) const {
    World* w = GetWorld();
    const MethodBinding* m = m_type && m_type->bindings ? m_type->bindings->FindMethod(method) : nullptr;
    return w && m && w->pending(this, m);
}

bool Component::IsInvoking() const {
    World* w = GetWorld();
    return w && w->pending(this, nullptr);
}

bool Component::CallMethod(std::string_view method, Object* arg) {
    const MethodBinding* m = m_type && m_type->bindings ? m_type->bindings->FindMethod(method) : nullptr;
    if (!m) return false;
    // The binding casts its void pointer straight to the concrete class, so it must get the
    // address that self() yields, not the Component base's.
    m->call(m_type->self(this), arg);
    return true;
}

}  // namespace engine

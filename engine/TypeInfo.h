#pragma once
// What the engine knows about a component class: its name, its binding table, and how to make one.
// Registering a class makes it creatable by name from scene and template files:
//
//   ENGINE_REGISTER_COMPONENT(QJFoo);        // at namespace scope in QJFoo.cpp
//   engine::RegisterComponent<QJFoo>();      // or explicitly, from a library's start-up function
//
// A class in a static library that nothing else references is only linked when its library is
// linked whole or its registration is called explicitly.

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/Fields.h"

namespace engine {

class Component;

// The frame phases a class takes part in (it overrides the method), so the world lists it only for
// those; a class whose override cannot be seen from here counts as taking part.
enum FramePhase : unsigned char {
    kPhaseUpdate = 1,
    kPhaseLateUpdate = 2,
    kAllPhases = kPhaseUpdate | kPhaseLateUpdate,
};

struct TypeInfo {
    std::string name;
    unsigned char phases = kAllPhases;
    // Per kind id (detail::KindId): whether a component of this class is of that kind, and where its
    // part of that kind lies; filled by one cast on the first ask (Component::As).
    mutable std::vector<std::ptrdiff_t> kinds;
    const BindingTable* bindings = nullptr;
    // The component as the pointer its binding table expects.
    void* (*self)(Component*) = nullptr;
    // Null for classes that are not default-constructible (they cannot be cloned or loaded).
    std::unique_ptr<Component> (*create)() = nullptr;
};

namespace detail {
// Entries of TypeInfo::kinds.
constexpr std::ptrdiff_t kKindUnknown = PTRDIFF_MIN;
constexpr std::ptrdiff_t kKindNot = PTRDIFF_MIN + 1;

// A small integer per class asked for as a kind (GetComponent<T> and the like), from 0 up in the
// order they are first asked for.
size_t NewKindId();
template <class T>
size_t KindId() {
    static const size_t id = NewKindId();
    return id;
}

// The class name without namespaces, from the compiler's type name ("QJFoo").
std::string ReadableTypeName(const char* mangled);

// Component's own (empty) method is found by name when no class on the way overrides it; a private
// or overloaded declaration hides the answer and counts as an override.
template <class T>
constexpr unsigned char PhasesOf() {
    unsigned char phases = 0;
    if constexpr (requires { &T::Update; }) {
        if constexpr (!std::is_same_v<decltype(&T::Update), void (Component::*)(float)>)
            phases |= kPhaseUpdate;
    } else {
        phases |= kPhaseUpdate;
    }
    if constexpr (requires { &T::LateUpdate; }) {
        if constexpr (!std::is_same_v<decltype(&T::LateUpdate), void (Component::*)(float)>)
            phases |= kPhaseLateUpdate;
    } else {
        phases |= kPhaseLateUpdate;
    }
    return phases;
}
}  // namespace detail

template <class T>
const TypeInfo& TypeInfoOf() {
    static const TypeInfo info = [] {
        TypeInfo t;
        t.name = detail::ReadableTypeName(typeid(T).name());
        t.bindings = &BindingsOf<T>();
        t.phases = detail::PhasesOf<T>();
        t.self = [](Component* c) -> void* { return static_cast<T*>(c); };
        if constexpr (std::is_default_constructible_v<T> && !std::is_abstract_v<T>) {
            t.create = []() -> std::unique_ptr<Component> { return std::make_unique<T>(); };
        }
        return t;
    }();
    return info;
}

// The registry of component classes creatable by name.
class ComponentTypes {
public:
    static void Add(const TypeInfo& type);
    static const TypeInfo* Find(std::string_view name);
    static std::vector<std::string> Names();
};

template <class T>
void RegisterComponent() {
    ComponentTypes::Add(TypeInfoOf<T>());
}

}  // namespace engine

#define ENGINE_CONCAT_INNER(a, b) a##b
#define ENGINE_CONCAT(a, b) ENGINE_CONCAT_INNER(a, b)
#define ENGINE_REGISTER_COMPONENT(T)                                                           \
    [[maybe_unused]] static const bool ENGINE_CONCAT(engine_registered_component_, __LINE__) = \
        (::engine::RegisterComponent<T>(), true)

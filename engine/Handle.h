#pragma once
// A weak handle to an object or a component: Get() is nullptr once the target has been destroyed
// (at the end of the frame it was destroyed in), so holders can tell a dead target from a live one.

#include <memory>

namespace engine {

template <class T>
class Handle {
public:
    Handle() = default;
    Handle(std::nullptr_t) {}
    Handle(T* target) : m_ptr(target) {
        if (target) m_life = target->LifeToken();
    }

    T* Get() const { return (m_ptr && !m_life.expired()) ? m_ptr : nullptr; }
    bool Alive() const { return Get() != nullptr; }
    void Reset() {
        m_ptr = nullptr;
        m_life.reset();
    }

    T* operator->() const { return Get(); }
    T& operator*() const { return *Get(); }
    explicit operator bool() const { return Alive(); }
    friend bool operator==(const Handle& a, const Handle& b) { return a.Get() == b.Get(); }
    friend bool operator==(const Handle& a, const T* b) { return a.Get() == b; }

private:
    T* m_ptr = nullptr;
    std::weak_ptr<const void> m_life;
};

}  // namespace engine

#pragma once
// The slot of an upward call. A library that must call a layer above it declares one small
// interface and one slot for it; the game's composition root (game/QJGameRoot.cpp) installs the one
// production implementation at start-up, tests install their fakes. A call through an empty slot is
// an error, logged once per slot, and answered by the interface's neutral defaults so that the
// player's state is never lost; ReportEmpty lists every empty slot at start-up.

#include <string>
#include <vector>

class ZBUpwardSlots {
public:
    struct Entry {
        const char* name;
        bool (*installed)();
    };
    // Every slot registers itself when its library is linked in.
    static bool Register(const char* name, bool (*installed)());
    // One error line per empty slot; the names of the empty slots.
    static std::vector<std::string> ReportEmpty();
    // The error line of a call through an empty slot, once until the slot is installed again.
    static void OnEmptyCall(const char* name, bool& reported);
};

// Storage of one slot: T is the interface, whose default-constructed instance is the neutral answer.
template <class T>
class ZBUpwardSlot {
public:
    explicit ZBUpwardSlot(const char* name) : m_name(name) {}
    T& Get() {
        if (m_installed != nullptr) return *m_installed;
        ZBUpwardSlots::OnEmptyCall(m_name, m_reported);
        return m_neutral;
    }
    // Not owned; null empties the slot (and gives the neutral answers a fresh state).
    void Install(T* p) {
        m_installed = p;
        m_reported = false;
        if (p == nullptr) m_neutral = T();
    }
    bool Installed() const { return m_installed != nullptr; }

private:
    const char* m_name;
    T* m_installed = nullptr;
    T m_neutral;
    bool m_reported = false;
};

// Defines T::Get, T::Install and T::IsInstalled over one registered slot, in T's own .cpp.
#define ZB_DEFINE_UPWARD_SLOT(T)                                             \
    namespace {                                                              \
    ZBUpwardSlot<T> g_##T##Slot(#T);                                         \
    [[maybe_unused]] const bool g_##T##Registered =                          \
        ZBUpwardSlots::Register(#T, [] { return g_##T##Slot.Installed(); }); \
    }                                                                        \
    T& T::Get() { return g_##T##Slot.Get(); }                                \
    void T::Install(T* p) { g_##T##Slot.Install(p); }                        \
    bool T::IsInstalled() { return g_##T##Slot.Installed(); }

#pragma once
// Explicit answers to upward slots (framework/ZBUpwardSlot.h) for tests that run a library without
// the layer above it. SlotWith<T, Impl> installs one implementation of T while it lives;
// NeutralSlots<T...> installs each interface's own neutral defaults, so the test says which slots
// it leaves unanswered (a call through any other empty slot is still an error).

#include <tuple>

template <class T, class Impl = T>
struct SlotWith {
    SlotWith() { T::Install(&impl); }
    ~SlotWith() { T::Install(nullptr); }
    SlotWith(const SlotWith&) = delete;
    SlotWith& operator=(const SlotWith&) = delete;
    Impl impl;
};

template <class... T>
struct NeutralSlots {
    std::tuple<SlotWith<T>...> slots;
};

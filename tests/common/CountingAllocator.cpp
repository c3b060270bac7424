/*
 * Replaces the global operator new and delete with malloc-based versions that can count
 * allocations. Each operator new goes through counted or countedAligned, which ask counts()
 * whether the current Take includes that form and then call note() to add one and, when tracing,
 * print the stack. Under the address sanitizer a malloc hook does the counting for Take::Heap
 * instead. Start, Count and Stop share one set of global atomics, so counts cannot be nested and
 * take in every thread.
 */
#include "tests/common/CountingAllocator.h"

#include <execinfo.h>

#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <new>

// The replacements below pair malloc with free on purpose; the compiler cannot see that.
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"

namespace {
using CountingAllocator::Take;

// Atomic because library threads may allocate while a count runs.
std::atomic<bool> g_counting{false};
std::atomic<Take> g_take{Take::All};
std::atomic<long> g_allocations{0};
// Only the variable's presence matters, so ZB_TRACE_ALLOC=0 turns traces on too. It is read once,
// at program start.
const bool g_trace = std::getenv("ZB_TRACE_ALLOC") != nullptr;
// Set while a thread prints a stack, whose own allocations are not counted.
thread_local bool t_inside = false;

void note() {
    // An allocation made by backtrace itself would otherwise come back here and recurse.
    if (t_inside) return;
    g_allocations.fetch_add(1, std::memory_order_relaxed);
    if (!g_trace) return;
    t_inside = true;
    void* frames[24];
    const int n = backtrace(frames, 24);
    // This variant writes straight to descriptor 2, standard error, without building a malloc'd
    // array of strings.
    backtrace_symbols_fd(frames, n, 2);
    std::fputs("----\n", stderr);
    t_inside = false;
}

#if defined(__SANITIZE_ADDRESS__)
constexpr bool kHeapHook = true;
extern "C" int __sanitizer_install_malloc_and_free_hooks(void (*malloc_hook)(const volatile void*, size_t),
                                                         void (*free_hook)(const volatile void*));
void onMalloc(const volatile void*, size_t) {
    if (g_counting.load(std::memory_order_relaxed) && g_take.load(std::memory_order_relaxed) == Take::Heap)
        note();
}
void onFree(const volatile void*) {}
// The variable exists for its initializer, which installs the hooks during static initialization.
[[maybe_unused]] const int g_hooks = __sanitizer_install_malloc_and_free_hooks(onMalloc, onFree);
#else
constexpr bool kHeapHook = false;
#endif

bool counts(bool aligned) {
    if (!g_counting.load(std::memory_order_relaxed)) return false;
    switch (g_take.load(std::memory_order_relaxed)) {
        case Take::All:
            return true;
        case Take::Unaligned:
            return !aligned;
        case Take::Heap:
            // Under the sanitizer a plain new in a Heap count gets false here, then its malloc
            // reaches onMalloc and is counted once; answering true would count it twice.
            return !aligned && !kHeapHook;  // the sanitizer's hook counts them itself
    }
    return false;
}

void* counted(std::size_t size) {
    if (counts(false)) note();
    // malloc(0) may return null, which operator new would take for a failure and throw, so an
    // empty request asks for one byte.
    return std::malloc(size ? size : 1);
}
void* countedAligned(std::size_t size, std::align_val_t align) {
    if (counts(true)) note();
    const std::size_t a = static_cast<std::size_t>(align);
    // The size is rounded up to a multiple of the alignment: 100 bytes at 64 become (100 + 63) /
    // 64 * 64 = 128.
    return std::aligned_alloc(a, (size + a - 1) / a * a);
}
}  // namespace

void* operator new(std::size_t size) {
    if (void* p = counted(size)) return p;
    throw std::bad_alloc();
}
void* operator new[](std::size_t size) {
    if (void* p = counted(size)) return p;
    throw std::bad_alloc();
}
void* operator new(std::size_t size, const std::nothrow_t&) noexcept { return counted(size); }
void* operator new[](std::size_t size, const std::nothrow_t&) noexcept { return counted(size); }
void* operator new(std::size_t size, std::align_val_t a) {
    if (void* p = countedAligned(size, a)) return p;
    throw std::bad_alloc();
}
void* operator new[](std::size_t size, std::align_val_t a) {
    if (void* p = countedAligned(size, a)) return p;
    throw std::bad_alloc();
}
void* operator new(std::size_t size, std::align_val_t a, const std::nothrow_t&) noexcept {
    return countedAligned(size, a);
}
void* operator new[](std::size_t size, std::align_val_t a, const std::nothrow_t&) noexcept {
    return countedAligned(size, a);
}
// free accepts blocks from both malloc and aligned_alloc, so every form of delete can ignore size
// and alignment. Frees never lower the count.
void operator delete(void* p) noexcept { std::free(p); }
void operator delete[](void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t) noexcept { std::free(p); }
void operator delete(void* p, const std::nothrow_t&) noexcept { std::free(p); }
void operator delete[](void* p, const std::nothrow_t&) noexcept { std::free(p); }
void operator delete(void* p, std::align_val_t) noexcept { std::free(p); }
void operator delete[](void* p, std::align_val_t) noexcept { std::free(p); }
void operator delete(void* p, std::size_t, std::align_val_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t, std::align_val_t) noexcept { std::free(p); }
void operator delete(void* p, std::align_val_t, const std::nothrow_t&) noexcept { std::free(p); }
void operator delete[](void* p, std::align_val_t, const std::nothrow_t&) noexcept { std::free(p); }

void CountingAllocator::Start(Take take) {
    g_take.store(take, std::memory_order_relaxed);
    g_allocations.store(0, std::memory_order_relaxed);
    // Counting is switched on last, after the mode and the zeroed total are stored. Calling Start
    // during a count discards its total.
    g_counting.store(true, std::memory_order_relaxed);
}

long CountingAllocator::Count() { return g_allocations.load(std::memory_order_relaxed); }

long CountingAllocator::Stop() {
    // The total stays in place, so Count still returns it until the next Start.
    g_counting.store(false, std::memory_order_relaxed);
    return g_allocations.load(std::memory_order_relaxed);
}

bool CountingAllocator::Tracing() { return g_trace; }

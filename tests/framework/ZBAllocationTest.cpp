// Counts heap allocations while a flag is set, to show that big-number arithmetic and comparisons
// allocate nothing (they run in every frame of the battles and the economy).
#include <gtest/gtest.h>

#include <cstdlib>
#include <new>

#include "framework/ZBBigDouble.h"

namespace {
bool g_counting = false;
long g_allocations = 0;
}  // namespace

// The replacements pair malloc with free throughout; GCC cannot see that for the sized forms.
#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
#endif

void* operator new(std::size_t size) {
    if (g_counting) g_allocations++;
    void* p = std::malloc(size == 0 ? 1 : size);
    if (p == nullptr) std::abort();
    return p;
}
void* operator new[](std::size_t size) { return operator new(size); }
void operator delete(void* p) noexcept { std::free(p); }
void operator delete[](void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t) noexcept { std::free(p); }

namespace {

TEST(ZBBigDoubleAllocation, ArithmeticAndComparisonsAllocateNothing) {
    ZBBigDouble values[] = {ZBBigDouble(0, 0.0),  ZBBigDouble(0, 1234.5), ZBBigDouble(1, 2.5e20),
                            ZBBigDouble(2, 3.0),  ZBBigDouble(3, 7.0),    ZBBigDouble(0, -5.0),
                            ZBBigDouble(1, 1e149)};
    volatile bool sink = false;
    ZBBigDouble acc = ZBBigDouble::One;
    g_allocations = 0;
    g_counting = true;
    for (const ZBBigDouble& a : values) {
        for (const ZBBigDouble& b : values) {
            acc = a + b;
            acc = a - b;
            acc = a * b;
            acc = a / b;
            acc = a * 2.5;
            acc = 2.5 * a;
            acc = a / 2.0;
            acc = a + 1.0;
            acc = a - 1.0;
            acc += b;
            acc -= b;
            acc.Multiply(1.5);
            acc.Divide(b);
            sink = (a < b) || (a <= b) || (a > b) || (a >= b) || (a == b) || (a != b);
            sink = a.CompareTo(b) == 0;
            acc = ZBBigDouble::Floor(a);
            sink = a.ToDouble() > 0.0;
        }
    }
    g_counting = false;
    (void)sink;
    EXPECT_EQ(g_allocations, 0);
    // The counter itself works.
    g_counting = true;
    std::string s = acc.ToString_G7() + "make this text long enough to live on the heap";
    g_counting = false;
    EXPECT_GT(g_allocations, 0);
}

}  // namespace

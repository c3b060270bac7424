// Counts heap allocations while a flag is set, to show that big-number arithmetic and comparisons
// allocate nothing (they run in every frame of the battles and the economy).
#include <gtest/gtest.h>

#include "framework/ZBBigDouble.h"
#include "tests/common/CountingAllocator.h"

namespace {

TEST(ZBBigDoubleAllocation, ArithmeticAndComparisonsAllocateNothing) {
    ZBBigDouble values[] = {ZBBigDouble(0, 0.0),  ZBBigDouble(0, 1234.5), ZBBigDouble(1, 2.5e20),
                            ZBBigDouble(2, 3.0),  ZBBigDouble(3, 7.0),    ZBBigDouble(0, -5.0),
                            ZBBigDouble(1, 1e149)};
    volatile bool sink = false;
    ZBBigDouble acc = ZBBigDouble::One;
    CountingAllocator::Start(CountingAllocator::Take::Unaligned);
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
    const long allocations = CountingAllocator::Stop();
    (void)sink;
    EXPECT_EQ(allocations, 0);
    // The counter itself works.
    CountingAllocator::Start(CountingAllocator::Take::Unaligned);
    std::string s = acc.ToString_G7() + "make this text long enough to live on the heap";
    EXPECT_GT(CountingAllocator::Stop(), 0);
}

}  // namespace

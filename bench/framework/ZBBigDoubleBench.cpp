// Big-number throughput on two mixed sets of values across exponents 0 to 3: 1024 pairs whose
// exponent steps follow a fixed pattern (i % 4 against (i / 4) % 4), and 65,536 pairs whose steps
// are drawn at random on both sides, which no branch predictor learns (the "_Random" lines). Each benchmark
// reports items per second (one item = one operation); bench/framework/compare-break-infinity.sh runs the
// same workload in a popular JavaScript big-number library and prints the ratios. Every result is
// consumed, so that nothing is optimised away.
#include <benchmark/benchmark.h>

#include <bit>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "framework/ZBBigDouble.h"
#include "framework/ZBMath.h"

namespace {

constexpr size_t kCount = 1024;
// The text benchmark walks 16 blocks of 1024 values, one block per round: formatting the same 1024
// numbers over and over would time the script's engine answering from its number-to-text cache.
constexpr size_t kTextBlocks = 16;
// The random workload: 65,536 pairs, exponent steps drawn from the sequence itself.
constexpr size_t kRandomCount = 65536;
constexpr uint32_t kRandomSeed = 424242u;

// The same values the comparison script makes: mantissa in [1, 1000), exponent step 0..3; block s
// of the text values comes from the sequence seeded with 12345 + 7919 s (block 0 is a).
struct Workload {
    std::vector<ZBBigDouble> a, b;
    std::vector<ZBBigDouble> textValues;
    std::vector<std::string> texts;
    static void Make(uint32_t seed, std::vector<ZBBigDouble>& a, std::vector<ZBBigDouble>* b) {
        auto next = [&seed]() {
            seed = seed * 1103515245u + 12345u;
            return (seed >> 8) & 0xFFFF;
        };
        for (size_t i = 0; i < kCount; ++i) {
            double m = 1.0 + (next() % 99900) / 100.0;
            int32_t e = static_cast<int32_t>(i % 4);
            a.emplace_back(e, m * 1e10);
            double m2 = 1.0 + (next() % 99900) / 100.0;
            int32_t e2 = static_cast<int32_t>((i / 4) % 4);
            if (b != nullptr) b->emplace_back(e2, m2 * 1e12);
        }
    }
    // Mantissas as above; each exponent step is the top two bits of the next state, a's before b's
    // (the low bits of this generator repeat within a few hundred draws, the top ones do not).
    std::vector<ZBBigDouble> ra, rb;
    static void MakeRandom(uint32_t seed, std::vector<ZBBigDouble>& a, std::vector<ZBBigDouble>& b) {
        auto step = [&seed]() {
            seed = seed * 1103515245u + 12345u;
            return seed;
        };
        auto next = [&step]() { return (step() >> 8) & 0xFFFF; };
        for (size_t i = 0; i < kRandomCount; ++i) {
            double m = 1.0 + (next() % 99900) / 100.0;
            int32_t e = static_cast<int32_t>(step() >> 30);
            a.emplace_back(e, m * 1e10);
            double m2 = 1.0 + (next() % 99900) / 100.0;
            int32_t e2 = static_cast<int32_t>(step() >> 30);
            b.emplace_back(e2, m2 * 1e12);
        }
    }
    Workload() {
        Make(12345u, a, &b);
        MakeRandom(kRandomSeed, ra, rb);
        for (size_t s = 0; s < kTextBlocks; ++s)
            Make(12345u + 7919u * static_cast<uint32_t>(s), textValues, nullptr);
        for (const ZBBigDouble& v : a)
            texts.push_back(v.ToString_G7());
    }
};

const Workload& Data() {
    static const Workload w;
    return w;
}

// One arithmetic operation over the whole workload; every result is used, as the script's loops
// use theirs.
template <class Op>
void binaryOp(benchmark::State& state, Op op, bool random = false) {
    const Workload& w = Data();
    const ZBBigDouble* pa = random ? w.ra.data() : w.a.data();
    const ZBBigDouble* pb = random ? w.rb.data() : w.b.data();
    const size_t count = random ? kRandomCount : kCount;
    for (auto _ : state) {
        int32_t mults = 0;
        uint64_t mantissas = 0;
        for (size_t i = 0; i < count; ++i) {
            const ZBBigDouble r = op(pa[i], pb[i]);
            mults ^= r.GetMult();
            mantissas ^= std::bit_cast<uint64_t>(r.GetValue());
        }
        benchmark::DoNotOptimize(mults);
        benchmark::DoNotOptimize(mantissas);
    }
    state.SetItemsProcessed(static_cast<int64_t>(state.iterations() * count));
}

void BM_Add(benchmark::State& state) { binaryOp(state, std::plus<>{}); }
BENCHMARK(BM_Add);

void BM_Subtract(benchmark::State& state) { binaryOp(state, std::minus<>{}); }
BENCHMARK(BM_Subtract);

void BM_Multiply(benchmark::State& state) { binaryOp(state, std::multiplies<>{}); }
BENCHMARK(BM_Multiply);

void compareOp(benchmark::State& state, bool random) {
    const Workload& w = Data();
    const ZBBigDouble* pa = random ? w.ra.data() : w.a.data();
    const ZBBigDouble* pb = random ? w.rb.data() : w.b.data();
    const size_t count = random ? kRandomCount : kCount;
    for (auto _ : state) {
        int r = 0;
        for (size_t i = 0; i < count; ++i)
            r ^= pa[i].CompareTo(pb[i]);
        benchmark::DoNotOptimize(r);
    }
    state.SetItemsProcessed(static_cast<int64_t>(state.iterations() * count));
}

void BM_Compare(benchmark::State& state) { compareOp(state, false); }
BENCHMARK(BM_Compare);

void BM_Add_Random(benchmark::State& state) { binaryOp(state, std::plus<>{}, true); }
BENCHMARK(BM_Add_Random);

void BM_Multiply_Random(benchmark::State& state) { binaryOp(state, std::multiplies<>{}, true); }
BENCHMARK(BM_Multiply_Random);

void BM_Compare_Random(benchmark::State& state) { compareOp(state, true); }
BENCHMARK(BM_Compare_Random);

// The text of the random workload's first side, 1024 values a round, walking all 65,536.
void BM_ToString_G7_Random(benchmark::State& state) {
    const Workload& w = Data();
    size_t block = 0;
    for (auto _ : state) {
        const ZBBigDouble* pa = w.ra.data() + block * kCount;
        block = (block + 1) % (kRandomCount / kCount);
        size_t lengths = 0;
        for (size_t i = 0; i < kCount; ++i) {
            std::string s = pa[i].ToString_G7();
            benchmark::DoNotOptimize(s);
            lengths += s.size();
        }
        benchmark::DoNotOptimize(lengths);
    }
    state.SetItemsProcessed(static_cast<int64_t>(state.iterations() * kCount));
}
BENCHMARK(BM_ToString_G7_Random);

// The floor of the comparison loop: the same loads and the same consumption around one double
// comparison and one subtraction, which is less than any ordering of two big numbers can do.
void BM_CompareLoopFloor(benchmark::State& state) {
    const Workload& w = Data();
    const ZBBigDouble* pa = w.a.data();
    const ZBBigDouble* pb = w.b.data();
    for (auto _ : state) {
        int r = 0;
        for (size_t i = 0; i < kCount; ++i)
            r ^= static_cast<int>(pa[i].GetValue() > pb[i].GetValue()) + pa[i].GetMult() - pb[i].GetMult();
        benchmark::DoNotOptimize(r);
    }
    state.SetItemsProcessed(static_cast<int64_t>(state.iterations() * kCount));
}
BENCHMARK(BM_CompareLoopFloor);

void BM_ToString_G7(benchmark::State& state) {
    const Workload& w = Data();
    size_t block = 0;
    for (auto _ : state) {
        const ZBBigDouble* pa = w.textValues.data() + block * kCount;
        block = (block + 1) % kTextBlocks;
        size_t lengths = 0;
        for (size_t i = 0; i < kCount; ++i) {
            std::string s = pa[i].ToString_G7();
            benchmark::DoNotOptimize(s);
            lengths += s.size();
        }
        benchmark::DoNotOptimize(lengths);
    }
    state.SetItemsProcessed(static_cast<int64_t>(state.iterations() * kCount));
}
BENCHMARK(BM_ToString_G7);

// The same 1024 values every round, as the first version of the comparison timed it.
void BM_ToString_G7_Repeated(benchmark::State& state) {
    const Workload& w = Data();
    const ZBBigDouble* pa = w.a.data();
    for (auto _ : state) {
        size_t lengths = 0;
        for (size_t i = 0; i < kCount; ++i) {
            std::string s = pa[i].ToString_G7();
            benchmark::DoNotOptimize(s);
            lengths += s.size();
        }
        benchmark::DoNotOptimize(lengths);
    }
    state.SetItemsProcessed(static_cast<int64_t>(state.iterations() * kCount));
}
BENCHMARK(BM_ToString_G7_Repeated);

void BM_TryParse(benchmark::State& state) {
    const Workload& w = Data();
    for (auto _ : state) {
        for (size_t i = 0; i < kCount; ++i) {
            ZBBigDouble v;
            bool ok = ZBBigDouble::TryParse(w.texts[i], v);
            benchmark::DoNotOptimize(ok);
            benchmark::DoNotOptimize(v);
        }
    }
    state.SetItemsProcessed(static_cast<int64_t>(state.iterations() * kCount));
}
BENCHMARK(BM_TryParse);

void BM_ToAlphabetNumber(benchmark::State& state) {
    const Workload& w = Data();
    const ZBBigDouble* pa = w.a.data();
    for (auto _ : state) {
        for (size_t i = 0; i < kCount; ++i) {
            std::string s = ZBMath::ToAlphabetNumber(pa[i]);
            benchmark::DoNotOptimize(s);
        }
    }
    state.SetItemsProcessed(static_cast<int64_t>(state.iterations() * kCount));
}
BENCHMARK(BM_ToAlphabetNumber);

}  // namespace

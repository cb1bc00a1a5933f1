#pragma once

#include <benchmark/benchmark.h>

#include <cstdint>

namespace OrvoCalcs::bench {

// Heap allocations made so far by this process (every operator new counts).
uint64_t allocationCount();

// Runs call once per benchmark iteration and reports, beside the time, the
// heap allocations per call ("allocs"; the target is 0).
template <typename Call>
void measure(benchmark::State& state, Call&& call) {
    const uint64_t before = allocationCount();
    for (auto _ : state) {
        benchmark::DoNotOptimize(call());
        benchmark::ClobberMemory();
    }
    const uint64_t after = allocationCount();
    state.counters["allocs"] =
        benchmark::Counter(static_cast<double>(after - before), benchmark::Counter::kAvgIterations);
}

}  // namespace OrvoCalcs::bench

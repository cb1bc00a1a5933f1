// Calls per second with 1, 2, 4, 8 and all hardware threads calling at once,
// each thread with inputs of its own. items_per_second is the total over
// all threads (wall-clock time); the ratio to the one-thread figure of the
// same run shows how throughput scales.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <thread>

#include "config_fixtures.hpp"
#include "gas_states.hpp"
#include "orvocalcs/orvocalcs.hpp"

namespace {

using OrvoCalcs::OrvoCalcsClass;
using OrvoCalcs::OrvoDbClass;
using namespace OrvoCalcs::bench;

constexpr const double* x = kNaturalGas;

// A state of the thread's own: 0.1 K apart per thread.
double threadTemperature(const benchmark::State& state) {
    return kTemperatureK + 0.1 * state.thread_index();
}

// A new state every call (the detail method keeps the results of recent
// states), each thread its own sequence of them.
void detailThreads(benchmark::State& state) {
    long k = 1000000L * state.thread_index();
    for (auto _ : state) {
        const GasState s = nthState(++k);
        benchmark::DoNotOptimize(OrvoCalcsClass::aga3Calc(s.pressureMPa, s.temperatureK, x[0], x[1], x[2], x[3], x[4],
                                                          x[5], x[6], x[7], x[8], x[9], x[10], x[11], x[12], x[13],
                                                          x[14], x[15], x[16], x[17], x[18], x[19], x[20]));
        benchmark::DoNotOptimize(OrvoCalcsClass::getCompFactor());
    }
    state.SetItemsProcessed(state.iterations());
}

void gerg88Threads(benchmark::State& state) {
    const double t = threadTemperature(state) - 273.15;
    for (auto _ : state) {
        benchmark::DoNotOptimize(
            OrvoCalcsClass::gerg88Calc(60.0, t, 0, kStandardDensity, kCalorificValue, kCarbonDioxide, 0.0));
        benchmark::DoNotOptimize(OrvoCalcsClass::getCompFactor());
    }
    state.SetItemsProcessed(state.iterations());
}

void checkConfigThreads(benchmark::State& state) {
    OrvoDbClass source = OrvoCalcs::fixtures::validFlowRecord();
    source.fcd_temperature_base_condition_value += 0.1f * static_cast<float>(state.thread_index());
    for (auto _ : state) {
        OrvoDbClass record = source;
        benchmark::DoNotOptimize(record.checkConfig());
        benchmark::DoNotOptimize(record.fcd_volume_flow_range_high_limit_value);
    }
    state.SetItemsProcessed(state.iterations());
}

void threadCounts(benchmark::internal::Benchmark* b) {
    const int all = static_cast<int>(std::max(1U, std::thread::hardware_concurrency()));
    for (int n : {1, 2, 4, 8}) b->Threads(n);
    if (all != 1 && all != 2 && all != 4 && all != 8) b->Threads(all);
    b->UseRealTime();
}

BENCHMARK(detailThreads)->Apply(threadCounts);
BENCHMARK(gerg88Threads)->Apply(threadCounts);
BENCHMARK(checkConfigThreads)->Apply(threadCounts);

}  // namespace

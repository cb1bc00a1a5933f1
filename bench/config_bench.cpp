// checkConfig of a liquid flow, a gas flow and a level configuration. Each
// iteration checks a fresh copy, as the check writes results into the record.
#include <benchmark/benchmark.h>

#include "allocation_counter.hpp"
#include "config_fixtures.hpp"
#include "orvocalcs/orvo_db_class.hpp"

namespace {

using OrvoCalcs::OrvoDbClass;

void checkBenchmark(benchmark::State& state, const OrvoDbClass& source) {
    OrvoDbClass record = source;
    state.counters["status"] = record.checkConfig();
    OrvoCalcs::bench::measure(state, [&] {
        record = source;
        return record.checkConfig();
    });
}

void checkFlow(benchmark::State& state) {
    checkBenchmark(state, OrvoCalcs::fixtures::validFlowRecord());
}
void checkGas(benchmark::State& state) {
    static const OrvoDbClass gas = OrvoCalcs::fixtures::gasFlowRecord();
    checkBenchmark(state, gas);
}
void checkLevel(benchmark::State& state) {
    checkBenchmark(state, OrvoCalcs::fixtures::validLevelRecord());
}

// The copy alone, to subtract from the figures above.
void copyRecord(benchmark::State& state) {
    const OrvoDbClass& source = OrvoCalcs::fixtures::validFlowRecord();
    OrvoDbClass record = source;
    OrvoCalcs::bench::measure(state, [&] {
        record = source;
        return record.gpd_calculation_type;
    });
}

}  // namespace

BENCHMARK(checkFlow);
BENCHMARK(checkGas);
BENCHMARK(checkLevel);
BENCHMARK(copyRecord);

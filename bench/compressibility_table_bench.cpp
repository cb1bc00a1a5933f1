// A 9 x 7 compressibility table, as a configuration tool fills it, by each
// model: 9 pressures from 2 to 18 bar, 7 temperatures from 0 to 60 degC.
#include <benchmark/benchmark.h>

#include "allocation_counter.hpp"
#include "gas_states.hpp"
#include "orvocalcs/orvocalcs.hpp"

namespace {

using OrvoCalcs::OrvoCalcsClass;
using namespace OrvoCalcs::bench;

// Times filling a whole table instead of a single call, so one iteration is 63 model calls and
// both time and allocations are per table. Each table function wraps its model in a lambda taking
// bar and degC and converts to the units that model expects. tableBenchmark passes the lambda to
// fillTable, which walks the grid and collects the compressibility factors.
constexpr int kPressureCount = 9;
constexpr int kTemperatureCount = 7;

// i from 0 to 8 gives 2, 4, ... 18 bar.
double barAt(int i) {
    return 2.0 + 2.0 * i;
}
double celsiusAt(int j) {
    return 10.0 * j;
}

// Fills the table with model(pressure in bar, temperature in degC) and
// returns the sum of the statuses (0 when every point succeeded).
template <typename Model>
int32_t fillTable(Model&& model, double* table) {
    int32_t statuses = 0;
    for (int i = 0; i < kPressureCount; ++i) {
        for (int j = 0; j < kTemperatureCount; ++j) {
            // A failing point does not stop the loop, so each fill makes the same number of calls.
            statuses += model(barAt(i), celsiusAt(j));
            // The factor is read before the next model call, which would replace it. Storage is
            // row by row with pressure as the row: i = 8, j = 6 lands at 8 * 7 + 6 = 62, the last
            // element.
            table[i * kTemperatureCount + j] = OrvoCalcsClass::getCompFactor();
        }
    }
    return statuses;
}

template <typename Model>
void tableBenchmark(benchmark::State& state, Model model) {
    // On the stack and reused by each iteration, so the table itself adds nothing to the
    // allocation count.
    double table[kPressureCount * kTemperatureCount] = {};
    measure(state, [&] { return fillTable(model, table); });
    // measure does not hand back the sums, so one more fill after the timed loop supplies the
    // counter. It affects neither the time nor the allocations reported.
    state.counters["status_sum"] = fillTable(model, table);
}

void tableSgerg88(benchmark::State& state) {
    tableBenchmark(state, [](double bar, double celsius) {
        return OrvoCalcsClass::gerg88Calc(bar, celsius, 0, kStandardDensity, kCalorificValue, kCarbonDioxide, 0.0);
    });
}
void tableDetail(benchmark::State& state) {
    tableBenchmark(state, [](double bar, double celsius) {
        const double* x = kNaturalGas;
        // MPa and K: the corner at 18 bar and 60 degC becomes 1.8 MPa and 333.15 K.
        return OrvoCalcsClass::aga3Calc(bar / 10.0, celsius + 273.15, x[0], x[1], x[2], x[3], x[4], x[5], x[6], x[7],
                                        x[8], x[9], x[10], x[11], x[12], x[13], x[14], x[15], x[16], x[17], x[18],
                                        x[19], x[20]);
    });
}
void tableGross1(benchmark::State& state) {
    tableBenchmark(state, [](double bar, double celsius) {
        return OrvoCalcsClass::aga8GrossMethod1Calc(bar / 10.0, celsius + 273.15, 0, kCalorificValue, kStandardDensity,
                                                    kCarbonDioxide, 0.0, 0.0);
    });
}
void tableGross2(benchmark::State& state) {
    tableBenchmark(state, [](double bar, double celsius) {
        return OrvoCalcsClass::aga8GrossMethod2Calc(bar / 10.0, celsius + 273.15, 0, kStandardDensity, kNitrogen,
                                                    kCarbonDioxide, 0.0, 0.0);
    });
}
void tableNx19(benchmark::State& state) {
    tableBenchmark(state, [](double bar, double celsius) {
        // Only the temperature is converted, as this model takes its pressure in bar.
        return OrvoCalcsClass::agaNx19Calc(bar, celsius + 273.15, 0, kStandardDensity, kNitrogen, kCarbonDioxide);
    });
}

}  // namespace

BENCHMARK(tableSgerg88)->Unit(benchmark::kMicrosecond);
BENCHMARK(tableDetail)->Unit(benchmark::kMicrosecond);
BENCHMARK(tableGross1)->Unit(benchmark::kMicrosecond);
BENCHMARK(tableGross2)->Unit(benchmark::kMicrosecond);
BENCHMARK(tableNx19)->Unit(benchmark::kMicrosecond);

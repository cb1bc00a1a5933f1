// Water and steam enthalpy, the operating density and one value conversion.
#include <benchmark/benchmark.h>

#include "allocation_counter.hpp"
#include "config_fixtures.hpp"
#include "numerics/iapws_if97.hpp"
#include "numerics/operating_density.hpp"
#include "units/value_conversions.hpp"

namespace {

void iapwsLiquid(benchmark::State& state) {
    OrvoCalcs::bench::measure(state, [] { return OrvoCalcs::iapws(1.0f, 300.0f, 0.0f); });
}
void iapwsVapour(benchmark::State& state) {
    OrvoCalcs::bench::measure(state, [] { return OrvoCalcs::iapws(1.0f, 500.0f, 0.0f); });
}

// The density of the gas that the gas configuration leaves in the image.
void operatingDensityGas(benchmark::State& state) {
    OrvoCalcs::OrvoDbClass record = OrvoCalcs::fixtures::gasFlowRecord();
    record.checkConfig();
    OrvoCalcs::bench::measure(state, [] { return OrvoCalcs::CalculateDensity(25.0f, 1.0f); });
}
// The density of water (the liquid flow configuration sets the medium).
void operatingDensityLiquid(benchmark::State& state) {
    OrvoCalcs::OrvoDbClass record = OrvoCalcs::fixtures::validFlowRecord();
    record.checkConfig();
    OrvoCalcs::bench::measure(state, [] { return OrvoCalcs::CalculateDensity(25.0f, 1.0f); });
}

void pressureToKilopascal(benchmark::State& state) {
    OrvoCalcs::bench::measure(state, [] {
        uint16_t result = 0;
        return OrvoCalcs::P_dpUnit_convToKPA_RESULT(137, 1.5f, &result);  // bar
    });
}

}  // namespace

BENCHMARK(iapwsLiquid);
BENCHMARK(iapwsVapour);
BENCHMARK(operatingDensityGas);
BENCHMARK(operatingDensityLiquid);
BENCHMARK(pressureToKilopascal);

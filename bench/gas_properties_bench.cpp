// The property models of the value API: GERG-2008 (Z and density alone,
// every property, at a given density, a state with two roots) and the detail
// method's properties, a new state every call (nthState) unless named
// otherwise.
#include <benchmark/benchmark.h>

#include "allocation_counter.hpp"
#include "gas_states.hpp"
#include "orvocalcs/gas_properties.hpp"

namespace {

using namespace OrvoCalcs;
using namespace OrvoCalcs::bench;

Composition naturalGas() {
    Composition c{};
    for (int i = 0; i < 21; ++i) c.moleFraction[i] = kNaturalGas[i];
    return c;
}

// A gas with two density roots at 2 MPa and 250 K.
Composition richGas() {
    Composition c{};
    c[Component::Methane] = 0.6;
    c[Component::Ethane] = 0.1;
    c[Component::Propane] = 0.15;
    c[Component::NormalButane] = 0.1;
    c[Component::NormalPentane] = 0.05;
    return c;
}

void gerg2008Density(benchmark::State& state) {
    const Composition gas = naturalGas();
    measure(state, [&gas] { return computeGerg2008Density({kPressureMPa, kTemperatureK, gas, DensityRoot::Stable}); });
}

void gerg2008DensityNewState(benchmark::State& state) {
    const Composition gas = naturalGas();
    long k = 0;
    measure(state, [&gas, &k] {
        const GasState s = nthState(++k);
        return computeGerg2008Density({s.pressureMPa, s.temperatureK, gas, DensityRoot::Stable});
    });
}

void gerg2008PropertiesNewState(benchmark::State& state) {
    const Composition gas = naturalGas();
    long k = 0;
    measure(state, [&gas, &k] {
        const GasState s = nthState(++k);
        return computeGerg2008({s.pressureMPa, s.temperatureK, gas, DensityRoot::Stable});
    });
}

void gerg2008AtDensityNewState(benchmark::State& state) {
    const Composition gas = naturalGas();
    long k = 0;
    measure(state, [&gas, &k] {
        const GasState s = nthState(++k);
        // 0.4 to 4.8 mol/dm3.
        return computeGerg2008AtDensity({0.4 * s.pressureMPa, s.temperatureK, gas});
    });
}

// Below its critical region the rich gas is scanned for both roots.
void gerg2008TwoRoots(benchmark::State& state) {
    const Composition gas = richGas();
    measure(state, [&gas] { return computeGerg2008({2.0, 250.0, gas, DensityRoot::Stable}); });
}

void detailPropertiesNewState(benchmark::State& state) {
    const Composition gas = naturalGas();
    long k = 0;
    measure(state, [&gas, &k] {
        const GasState s = nthState(++k);
        return computeAga8DetailProperties({s.pressureMPa, s.temperatureK, gas});
    });
}

}  // namespace

BENCHMARK(gerg2008Density);
BENCHMARK(gerg2008DensityNewState);
BENCHMARK(gerg2008PropertiesNewState);
BENCHMARK(gerg2008AtDensityNewState);
BENCHMARK(gerg2008TwoRoots);
BENCHMARK(detailPropertiesNewState);

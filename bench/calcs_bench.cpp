// The calculations of the facade at one representative state each, in the
// internal-unit and in the protocol form.
#include <benchmark/benchmark.h>

#include "allocation_counter.hpp"
#include "gas_states.hpp"
#include "orvocalcs/orvocalcs.hpp"

namespace {

using OrvoCalcs::OrvoCalcsClass;
using namespace OrvoCalcs::bench;

// Times the gas models and two unit conversions by handing measure a lambda that makes one library
// call per iteration. The Internal and Protocol functions of a model describe the same gas at the
// same state, so the gap between them is the cost of the protocol path. Most functions repeat
// identical arguments, while detailNewState and detailTwoGases move to another state on each call.
// The arguments must stay valid for the model, because measure times whatever comes back without
// looking at the status.
constexpr const double* x = kNaturalGas;

// This model takes bar and degC: 60 bar and 26.85 degC are the 6 MPa and 300 K that the detail and
// gross functions pass.
void gerg88Internal(benchmark::State& state) {
    measure(state, [] {
        return OrvoCalcsClass::gerg88Calc(60.0, 26.85, 0, kStandardDensity, kCalorificValue, kCarbonDioxide, 0.0);
    });
}
void gerg88Protocol(benchmark::State& state) {
    measure(state, [] {
        // The units differ from the model's on purpose, so both values change on the way: 6000 kPa
        // to 60 bar and 300 K to 26.85 degC.
        return OrvoCalcsClass::gerg88Calc(kHart, 6000.0, kHartKPa, 300.0, kHartKelvin, 0, kStandardDensity,
                                          kHartKgPerM3, kCalorificValue, 0, kCarbonDioxide, 0.0);
    });
}

void detailInternal(benchmark::State& state) {
    measure(state, [] {
        return OrvoCalcsClass::aga3Calc(kPressureMPa, kTemperatureK, x[0], x[1], x[2], x[3], x[4], x[5], x[6], x[7],
                                        x[8], x[9], x[10], x[11], x[12], x[13], x[14], x[15], x[16], x[17], x[18],
                                        x[19], x[20]);
    });
}
void detailProtocol(benchmark::State& state) {
    measure(state, [] {
        // The reverse of the GERG case: 60 bar has to become 6 MPa and 26.85 degC has to become
        // 300 K.
        return OrvoCalcsClass::aga3Calc(kHart, 60.0, kHartBar, 26.85, kHartCelsius, x[0], x[1], x[2], x[3], x[4], x[5],
                                        x[6], x[7], x[8], x[9], x[10], x[11], x[12], x[13], x[14], x[15], x[16], x[17],
                                        x[18], x[19], x[20]);
    });
}

// One gas, a new state every call; two gases alternating, new states.
void detailNewState(benchmark::State& state) {
    // Incremented before use, so the first state is k = 1, about 7.8 MPa and 325.5 K. The lambda
    // holds k by reference so that the sequence carries on between iterations.
    long k = 0;
    measure(state, [&k] {
        const GasState s = nthState(++k);
        return OrvoCalcsClass::aga3Calc(s.pressureMPa, s.temperatureK, x[0], x[1], x[2], x[3], x[4], x[5], x[6], x[7],
                                        x[8], x[9], x[10], x[11], x[12], x[13], x[14], x[15], x[16], x[17], x[18],
                                        x[19], x[20]);
    });
}
void detailTwoGases(benchmark::State& state) {
    // Static, so the gas is built before measure starts its loop and the lambda can name it
    // without a capture.
    static const SecondGas second;
    long k = 0;
    measure(state, [&k] {
        const GasState s = nthState(++k);
        // Odd k takes the second gas and even k the first, so consecutive calls differ in
        // composition as well as state. At k = 1, g[0] is 0.89 and g[3] is 0.05; at k = 2 they are
        // 0.9 and 0.04.
        const double* g = k % 2 == 0 ? x : second.x;
        return OrvoCalcsClass::aga3Calc(s.pressureMPa, s.temperatureK, g[0], g[1], g[2], g[3], g[4], g[5], g[6], g[7],
                                        g[8], g[9], g[10], g[11], g[12], g[13], g[14], g[15], g[16], g[17], g[18],
                                        g[19], g[20]);
    });
}

void gross1Internal(benchmark::State& state) {
    measure(state, [] {
        return OrvoCalcsClass::aga8GrossMethod1Calc(kPressureMPa, kTemperatureK, 0, kCalorificValue, kStandardDensity,
                                                    kCarbonDioxide, 0.0, 0.0);
    });
}
void gross1Protocol(benchmark::State& state) {
    measure(state, [] {
        // The codes name the units that gross1Internal already uses, so the state keeps its scale
        // here, unlike in gerg88Protocol.
        return OrvoCalcsClass::aga8GrossMethod1Calc(kHart, kPressureMPa, kHartMPa, kTemperatureK, kHartKelvin, 0,
                                                    kCalorificValue, 0, kStandardDensity, kHartKgPerM3, kCarbonDioxide,
                                                    0.0, 0.0);
    });
}

void gross2Internal(benchmark::State& state) {
    measure(state, [] {
        // Density comes first and nitrogen replaces the calorific value of method 1. All are
        // doubles, so arguments in the wrong order would still compile.
        return OrvoCalcsClass::aga8GrossMethod2Calc(kPressureMPa, kTemperatureK, 0, kStandardDensity, kNitrogen,
                                                    kCarbonDioxide, 0.0, 0.0);
    });
}
void gross2Protocol(benchmark::State& state) {
    measure(state, [] {
        return OrvoCalcsClass::aga8GrossMethod2Calc(kHart, kPressureMPa, kHartMPa, kTemperatureK, kHartKelvin, 0,
                                                    kStandardDensity, kHartKgPerM3, kNitrogen, kCarbonDioxide, 0.0,
                                                    0.0);
    });
}

void nx19Internal(benchmark::State& state) {
    measure(state, [] {
        // Pressure is in bar but temperature in K, a mix that neither gerg88Calc nor aga3Calc
        // takes.
        return OrvoCalcsClass::agaNx19Calc(60.0, kTemperatureK, 0, kStandardDensity, kNitrogen, kCarbonDioxide);
    });
}
void nx19Protocol(benchmark::State& state) {
    measure(state, [] {
        return OrvoCalcsClass::agaNx19Calc(kHart, 6000.0, kHartKPa, kTemperatureK, kHartKelvin, 0, kStandardDensity,
                                           kHartKgPerM3, kNitrogen, kCarbonDioxide);
    });
}

void pressureConversion(benchmark::State& state) {
    measure(state, [] { return OrvoCalcsClass::pressureConvertion(kHart, 1.5, kHartBar, kHartKPa); });
}
void temperatureConversion(benchmark::State& state) {
    // An offset rather than a factor: 21.5 degC is 294.65 K.
    measure(state, [] { return OrvoCalcsClass::temperatureConvertion(kHart, 21.5, kHartCelsius, kHartKelvin); });
}

}  // namespace

// The function name is also the name in the report and what a benchmark filter matches, so
// renaming a function breaks comparison with saved results.
BENCHMARK(gerg88Internal);
BENCHMARK(gerg88Protocol);
BENCHMARK(detailInternal);
BENCHMARK(detailProtocol);
BENCHMARK(detailNewState);
BENCHMARK(detailTwoGases);
BENCHMARK(gross1Internal);
BENCHMARK(gross1Protocol);
BENCHMARK(gross2Internal);
BENCHMARK(gross2Protocol);
BENCHMARK(nx19Internal);
BENCHMARK(nx19Protocol);
BENCHMARK(pressureConversion);
BENCHMARK(temperatureConversion);

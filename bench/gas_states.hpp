#pragma once

// Representative gases and states of the benchmarks.

namespace OrvoCalcs::bench {

// A 12-component natural gas, fractions in the 21-component order.
inline constexpr double kNaturalGas[21] = {
    0.9,   0.03,  0.01,  0.04,   0.01,   0.0, 0.0, 0.0, 0.0,    0.0, 0.003,
    0.003, 0.001, 0.001, 0.0005, 0.0003, 0.0, 0.0, 0.0, 0.0012, 0.0,
};

inline constexpr double kPressureMPa = 6.0;
inline constexpr double kTemperatureK = 300.0;
inline constexpr double kStandardDensity = 0.8;  // kg/m3
inline constexpr double kCalorificValue = 40.0;  // MJ/m3
inline constexpr double kNitrogen = 0.03;
inline constexpr double kCarbonDioxide = 0.01;

// The k-th state of a sequence that never repeats: 1 to 12 MPa, 250 to 350 K
// (fractional parts of multiples of two irrational numbers).
struct GasState {
    double pressureMPa;
    double temperatureK;
};
inline GasState nthState(long k) {
    const double a = 0.6180339887498949 * static_cast<double>(k);
    const double b = 0.7548776662466927 * static_cast<double>(k);
    return {1.0 + 11.0 * (a - static_cast<double>(static_cast<long>(a))),
            250.0 + 100.0 * (b - static_cast<double>(static_cast<long>(b)))};
}

// A second gas: kNaturalGas with 1 % of its methane as ethane.
struct SecondGas {
    double x[21];
    SecondGas() {
        for (int i = 0; i < 21; ++i) x[i] = kNaturalGas[i];
        x[0] -= 0.01;
        x[3] += 0.01;
    }
};

// HART codes of the protocol overloads.
inline constexpr unsigned char kHart = 0;
inline constexpr unsigned short kHartBar = 7;
inline constexpr unsigned short kHartKPa = 12;
inline constexpr unsigned short kHartMPa = 237;
inline constexpr unsigned short kHartCelsius = 32;
inline constexpr unsigned short kHartKelvin = 35;
inline constexpr unsigned short kHartKgPerM3 = 92;

}  // namespace OrvoCalcs::bench

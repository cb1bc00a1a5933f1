#pragma once

#include <cstdint>

namespace OrvoCalcs {

// Statuses of gergCalc, in the order the checks run: the inputs, then the
// characterization of the gas, then the state.
inline constexpr int32_t kSgergStatusOk = 0;
inline constexpr int32_t kSgergStatusPressure = 1;            // outside 0 to 120 bar
inline constexpr int32_t kSgergStatusTemperature = 2;         // outside -10.15 to 64.85 degC
inline constexpr int32_t kSgergStatusNitrogen = 4;            // N2 fraction found outside -0.01 to 0.5
inline constexpr int32_t kSgergStatusCarbonDioxide = 5;       // outside 0 to 0.3
inline constexpr int32_t kSgergStatusHydrogen = 10;           // outside 0 to 0.1
inline constexpr int32_t kSgergStatusRelativeDensity = 25;    // outside 0.55 to 0.9
inline constexpr int32_t kSgergStatusCalorificValue = 26;     // outside 20 to 48 MJ/m3
inline constexpr int32_t kSgergStatusRelDensForCo2H2 = 27;    // below 0.55 + 0.97 xCO2 - 0.45 xH2
inline constexpr int32_t kSgergStatusNitrogenPlusCo2 = 28;    // N2 + CO2 above 0.5
inline constexpr int32_t kSgergStatusRelDensForN2Co2H2 = 29;  // below 0.55 + 0.4 xN2 + 0.97 xCO2 - 0.45 xH2
inline constexpr int32_t kSgergStatusNoConvergence = 30;      // an iteration did not settle in 20 passes
inline constexpr int32_t kSgergStatusNegativeRoot = 31;       // a virial coefficient has no real value

// Compressibility factor and mass density of a natural gas by the SGERG-88
// virial equation, from relative density, superior calorific value and the CO2
// and H2 fractions.
//
// Pressure in bar (0 to 120), Temperature in degC (-10.15 to 64.85, limits held
// in single precision), RelDens the relative density at 0 degC and 1.01325 bar,
// CalorificVal the superior calorific value in MJ/m3 (25 degC combustion,
// 0 degC and 1.01325 bar metering), MCO2 and MH2 mole fractions of 1.
// Returns kSgergStatusOk on success, otherwise the status of the first failed
// check (below).
// A failure in the input checks or at normal conditions writes nothing; a
// failure at operating conditions still writes both outputs (without meaning).
// Not re-entrant within a thread: the model works in the thread's storage
// (sgerg88_internal.hpp). Threads never share it.
int32_t gergCalc(double Pressure, double Temperature, double RelDens, double CalorificVal, double MCO2, double MH2,
                 double* compFactor, double* MassDensity);

}  // namespace OrvoCalcs

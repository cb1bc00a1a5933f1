#pragma once

#include <cstdint>

namespace OrvoCalcs {

// Compressibility factor and mass density of a natural gas from its full
// 21-component analysis by the AGA-8 detail characterization equation of state.
//
// Units: pressure MPa, temperature K, molar density mol/dm3, molar mass g/mol,
// mass density kg/m3. Mole fractions are fractions of 1 in the fixed component
// order: methane, nitrogen, carbon dioxide, ethane, propane, water, hydrogen
// sulfide, hydrogen, carbon monoxide, oxygen, i-butane, n-butane, i-pentane,
// n-pentane, n-hexane, n-heptane, n-octane, n-nonane, n-decane, helium, argon.
//
// The working copy of the composition exists once per thread: calls on
// different threads never share it. The equation's constants and routines
// are in aga8_detail_internal.hpp.

inline constexpr int kAgaDetailComponentCount = 21;
// Statuses of agaCalc. Status 3 + i: the fraction of component i is outside
// its limits (3 methane ... 23 argon).
inline constexpr int32_t kAgaDetailOk = 0;
inline constexpr int32_t kAgaDetailPressureOutOfRange = 1;
inline constexpr int32_t kAgaDetailTemperatureOutOfRange = 2;
inline constexpr int32_t kAgaDetailFirstFractionStatus = 3;
inline constexpr int32_t kAgaDetailSumOutOfRange = 24;
// The density search found no density with a meaningful Z.
inline constexpr int32_t kAgaDetailNoDensityFound = 25;

// Z through compFactor and the mass density through density at pressure
// Press and temperature Temp of the gas moleFraction[0..20]. Returns 0, or
// 1 pressure outside 0 ... 65 MPa, 2 temperature outside 225 ... 350 K,
// 3 ... 23 a fraction outside its limits, 24 a sum outside 0.9999 ... 1.0001,
// 25 no density found; the checks run in that order and NaN fails each of
// them. Outputs are written only with status 0, and are then finite.
int32_t agaCalc(double Press, double Temp, const double* moleFraction, double* compFactor, double* density);

// The checks agaCalc makes before it computes anything, each without
// computing and keeping no state: 0 where they pass, else the status agaCalc
// returns. The state's (1 or 2) come first, then the fractions' (3 ... 24);
// inputs that pass both are solved, which may still end in status 25.
int32_t agaDetailStateStatus(double Press, double Temp);
int32_t agaDetailCompositionStatus(const double* moleFraction);

}  // namespace OrvoCalcs

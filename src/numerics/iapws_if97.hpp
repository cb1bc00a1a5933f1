#pragma once

#include <cstdint>

namespace OrvoCalcs {

// Specific enthalpy of water and steam by IAPWS-IF97, in single precision.

// Region codes of if97Region; 0 is a state outside every region with an
// enthalpy equation (the two-phase region 4 included).
inline constexpr uint8_t kIf97NoRegion = 0;
inline constexpr uint8_t kIf97Region1 = 1;  // liquid
inline constexpr uint8_t kIf97Region2 = 2;  // vapour
inline constexpr uint8_t kIf97Region3 = 3;  // dense fluid near the critical point
inline constexpr uint8_t kIf97Region5 = 5;  // high-temperature vapour

// The enthalpy iapws returns for a state in no region: no enthalpy is defined
// there, and a zero keeps the heat transfer rate built on it finite and
// visibly empty instead of spreading a NaN through the derived ranges.
inline constexpr float kIapwsNoRegionEnthalpy = 0.0f;

// Specific enthalpy in kJ/kg at pressure Pv (MPa) and temperature Tv (K).
// density (kg/m3) is read only for a state in region 3, whose equation takes
// the density as its variable.
float iapws(float Pv, float Tv, float density);

// mantissa to an integer power by repeated multiplication; power(0, 0) = 1,
// and 0 to a negative power is infinity.
float power(float mantissa, int16_t exponent);

// Saturation pressure (MPa) at temperature T (K), the region 4 equation.
float if97SaturationPressure(float T);

// The region whose enthalpy equation iapws uses for p (MPa) and T (K).
uint8_t if97Region(float p, float T);

}  // namespace OrvoCalcs

#pragma once

#include <cstdint>

namespace OrvoCalcs {

// Internal unit codes that the library passes by name: the model units of the
// gas calculations, the units the reference conditions are held in, and the
// units the numerics convert into. A code names a unit, not a quantity; each
// conversion knows only the codes of its own quantity (the tables in the
// *_units.cpp files hold the full list).

// Temperature.
inline constexpr uint16_t kInternalUnitKelvin = 0;
inline constexpr uint16_t kInternalUnitCelsius = 1;
inline constexpr uint16_t kInternalUnitFahrenheit = 2;
inline constexpr uint16_t kInternalUnitRankine = 3;

// Density.
inline constexpr uint16_t kInternalUnitKgPerM3 = 97;

// Pressure.
inline constexpr uint16_t kInternalUnitMPa = 132;
inline constexpr uint16_t kInternalUnitBar = 137;

// One Fahrenheit (or Rankine) degree in Celsius degrees, as every conversion
// into Celsius applies it, of a temperature and of a temperature difference
// alike: this ten-digit constant, not 5/9. Out of Celsius the temperature
// conversion multiplies by 1.8 instead; the two differ from exact inverses by
// 1e-10, which no single-precision result shows.
inline constexpr double kFahrenheitDegreeInCelsius = 0.5555555555;

}  // namespace OrvoCalcs

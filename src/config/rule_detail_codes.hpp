#pragma once

#include <cstdint>

namespace OrvoCalcs {

// The detail codes of the rule functions that report one: the result of a
// failed rule, 128 and above. A code means something only together with the
// rule's attribute, so the codes are grouped by rule and the same number
// recurs; the result texts (result_texts.cpp) are keyed by the same names.

// Pressure difference range (flowMaxMinDpMedia_PutRules): the sensor stage.
inline constexpr uint16_t kDpRangeHighAboveSensor = 128;
inline constexpr uint16_t kDpRangeLowBelowSensor = 129;
inline constexpr uint16_t kDpRangeLowNotBelowHigh = 130;
inline constexpr uint16_t kDpRangeSpanBelowMinimum = 131;

// Static pressure range (flowMaxMinSpMedia_PutRules): the medium's limits,
// then the sensor stage. 131 is not used.
inline constexpr uint16_t kSpRangeHighAboveDetailGasLimit = 128;
inline constexpr uint16_t kSpRangeHighAboveSgergGasLimit = 129;
inline constexpr uint16_t kSpRangeHighNegativeForGas = 130;
inline constexpr uint16_t kSpRangeHighAboveSaturatedSteamLimit = 132;
inline constexpr uint16_t kSpRangeHighNegative = 133;
inline constexpr uint16_t kSpRangeLowBelowWaterLimit = 134;
inline constexpr uint16_t kSpRangeLowBelowSaturatedSteamLimit = 135;
inline constexpr uint16_t kSpRangeLowNegative = 136;
inline constexpr uint16_t kSpRangeHighAboveSensor = 137;
inline constexpr uint16_t kSpRangeLowBelowSensor = 138;
inline constexpr uint16_t kSpRangeLowNotBelowHigh = 139;
inline constexpr uint16_t kSpRangeSpanBelowMinimum = 140;

// Temperature range (flowMaxMinTempMedia_PutRules): the medium's limits, then
// the sensor stage.
inline constexpr uint16_t kTempRangeHighAboveDetailGasLimit = 128;
inline constexpr uint16_t kTempRangeHighAboveSgergGasLimit = 129;
inline constexpr uint16_t kTempRangeHighNotBelowWaterLimit = 130;
inline constexpr uint16_t kTempRangeLowBelowDetailGasLimit = 131;
inline constexpr uint16_t kTempRangeLowBelowSgergGasLimit = 132;
inline constexpr uint16_t kTempRangeLowBelowWaterLimit = 133;
inline constexpr uint16_t kTempRangeLowBelowSuperheatedSteamLimit = 134;
inline constexpr uint16_t kTempRangeHighAboveSensor = 135;
inline constexpr uint16_t kTempRangeLowBelowSensor = 136;
inline constexpr uint16_t kTempRangeLowNotBelowHigh = 137;
inline constexpr uint16_t kTempRangeSpanBelowMinimum = 138;

// The abscissa tables (temperatures or pressures of the liquid density, gas
// viscosity, compressibility and specific heat tables).
inline constexpr uint16_t kAbscissaOutOfRange = 128;
inline constexpr uint16_t kAbscissaNotRising = 129;
// The liquid density table names a number of points outside 1 to 6.
inline constexpr uint16_t kLiquidTablePointCountInvalid = 130;

// Liquid viscosity constants (flowViscosityConsts_PutRules): a constant that
// the selection uses is not positive.
inline constexpr uint16_t kFiveViscosityConstantsNotPositive = 128;
inline constexpr uint16_t kThreeViscosityConstantsNotPositive = 129;

// Gas standard density (flowGasDensityStd_PutRules).
inline constexpr uint16_t kStandardDensityOutsideSgergRange = 128;
inline constexpr uint16_t kStandardDensityNotPositive = 129;

// Gas composition (flowMoleFractions_PutRules): the base plus the component's
// index (0 methane to 20 argon) for a fraction outside its limits.
inline constexpr uint16_t kFractionOutOfRangeBase = 128;
inline constexpr uint16_t kHeavyComponentsOutOfRange = 149;
inline constexpr uint16_t kTotalOutOfRange = 150;

}  // namespace OrvoCalcs

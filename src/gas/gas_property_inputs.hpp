#pragma once

#include <cstdint>

#include "orvocalcs/gas_properties.hpp"

namespace OrvoCalcs {

// The fractions must sum to 1 within this (and are then divided by the sum).
inline constexpr double kFractionSumTolerance = 1e-4;

// The checks every property calculation starts with, in this order: every
// input finite (kGasPropertiesNotFinite), temperature above 0 K, pressure or
// density above 0, no fraction negative, the fractions' sum within the
// tolerance. Returns kGasPropertiesOk or the first failure.
int32_t checkPropertyInputs(double pressureOrDensity, double temperatureK, const Composition& composition);

// The result of a calculation that refused its inputs: the status, every
// number 0.
GasProperties refusedProperties(int32_t status);

}  // namespace OrvoCalcs

// Pipe diameter, a length in base unit mm.
#include "units/linear_unit_table.hpp"
#include "units/value_conversions.hpp"

namespace OrvoCalcs {
namespace {

// mm per unit, and units per mm. Only these six length codes are diameters;
// km, um and the other level lengths are unknown here. Three factors out of
// mm are held in two parts and applied in that order.
constexpr LinearUnitFactor kDiameterUnits[] = {
    {{10}, 1000.0, 0.001},                // m
    {{12}, 10.0, 0.1},                    // cm
    {{13}, 1.0, 1.0},                     // mm
    {{18}, 304.8, 1.0, 3.28084, 0.001},   // ft
    {{19}, 25.4, 1.0, 3.9370079, 0.01},   // in
    {{20}, 914.4, 1.0, 1.093613, 0.001},  // yd
};
static_assert(unitCodesAreUnique(kDiameterUnits));

}  // namespace

float diameterUnit_convToMM_RESULT(uint16_t unit, float value, uint16_t* result) {
    return convertLinearUnit(kDiameterUnits, ConversionDirection::IntoBase, unit, value, result);
}

float diameterUnit_convFromMM_RESULT(uint16_t unit, float value, uint16_t* result) {
    return convertLinearUnit(kDiameterUnits, ConversionDirection::OutOfBase, unit, value, result);
}

}  // namespace OrvoCalcs

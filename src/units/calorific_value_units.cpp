// Calorific value, base unit MJ/m3.
#include "units/linear_unit_table.hpp"
#include "units/value_conversions.hpp"

namespace OrvoCalcs {
namespace {

// Both known codes name the base unit itself, so every call returns the value
// as it came; only the status tells a known code from any other.
constexpr LinearUnitFactor kCalorificValueUnits[] = {
    {{778, 780}, 1.0, 1.0},  // MJ/m3
};
static_assert(unitCodesAreUnique(kCalorificValueUnits));

}  // namespace

float Calorific_value_Unit_convToMJM3_RESULT(uint16_t unit, float value, uint16_t* result) {
    return convertLinearUnit(kCalorificValueUnits, ConversionDirection::IntoBase, unit, value, result);
}

float Calorific_value_Unit_convFromMJM3_RESULT(uint16_t unit, float value, uint16_t* result) {
    return convertLinearUnit(kCalorificValueUnits, ConversionDirection::OutOfBase, unit, value, result);
}

}  // namespace OrvoCalcs

// Mass, base unit kg.
#include "units/linear_unit_table.hpp"
#include "units/value_conversions.hpp"

namespace OrvoCalcs {
namespace {

// kg per unit, and units per kg.
constexpr LinearUnitFactor kMassUnits[] = {
    {{88}, 1.0, 1.0},                   // kg
    {{89}, 0.001, 1000.0},              // g
    {{90}, 1e-6, 1e6},                  // mg
    {{91, 92}, 1000.0, 0.001},          // Mg, t
    {{93}, 0.028349523, 35.273962},     // oz
    {{94}, 0.45359237, 2.2046226},      // lb
    {{777}, 453.59237, 0.0022046226},   // 1000 lb
    {{95}, 907.18474, 0.0011023113},    // short ton
    {{96}, 1016.0469088, 0.000984207},  // long ton
};
static_assert(unitCodesAreUnique(kMassUnits));

}  // namespace

float Mass_Unit_convToKg_RESULT(uint16_t unit, float value, uint16_t* result) {
    return convertLinearUnit(kMassUnits, ConversionDirection::IntoBase, unit, value, result);
}

float Mass_Unit_convFromKg_RESULT(uint16_t unit, float value, uint16_t* result) {
    return convertLinearUnit(kMassUnits, ConversionDirection::OutOfBase, unit, value, result);
}

}  // namespace OrvoCalcs

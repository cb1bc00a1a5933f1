// Specific heat capacity, base unit kJ/(kg K).
#include "units/linear_unit_table.hpp"
#include "units/value_conversions.hpp"

namespace OrvoCalcs {
namespace {

// kJ/(kg K) per unit, and units per kJ/(kg K).
constexpr LinearUnitFactor kSpecificHeatCapacityUnits[] = {
    {{204}, 0.001, 1000.0},  // J/(kg K)
    {{205}, 1.0, 1.0},       // kJ/(kg K)
};
static_assert(unitCodesAreUnique(kSpecificHeatCapacityUnits));

}  // namespace

float Sp_heat_capacity_Unit_convToKJKgK_RESULT(uint16_t unit, float value, uint16_t* result) {
    return convertLinearUnit(kSpecificHeatCapacityUnits, ConversionDirection::IntoBase, unit, value, result);
}

float Sp_heat_capacity_Unit_convFromKJKgK_RESULT(uint16_t unit, float value, uint16_t* result) {
    return convertLinearUnit(kSpecificHeatCapacityUnits, ConversionDirection::OutOfBase, unit, value, result);
}

}  // namespace OrvoCalcs

// Dynamic viscosity, base unit Pa s. Kinematic viscosity units (cSt and the
// like) are not known here.
#include "units/linear_unit_table.hpp"
#include "units/value_conversions.hpp"

namespace OrvoCalcs {
namespace {

// Pa s per unit, and units per Pa s.
constexpr LinearUnitFactor kViscosityUnits[] = {
    {{159}, 1.0, 1.0},       // Pa s
    {{161}, 0.1, 10.0},      // P (poise)
    {{162}, 0.001, 1000.0},  // cP
};
static_assert(unitCodesAreUnique(kViscosityUnits));

}  // namespace

float Viscosity_Unit_convToPAS_RESULT(uint16_t unit, float value, uint16_t* result) {
    return convertLinearUnit(kViscosityUnits, ConversionDirection::IntoBase, unit, value, result);
}

float Viscosity_Unit_convFromPAS_RESULT(uint16_t unit, float value, uint16_t* result) {
    return convertLinearUnit(kViscosityUnits, ConversionDirection::OutOfBase, unit, value, result);
}

}  // namespace OrvoCalcs

// Level, a length in base unit m.
#include "units/linear_unit_table.hpp"
#include "units/value_conversions.hpp"

namespace OrvoCalcs {
namespace {

// m per unit, and units per m. The foot into m is 0.3047999, the reciprocal
// of 3.2808399 cut after seven decimals, not 0.3048: a level in feet taken
// into m and back comes out 3.3e-7 smaller. The pipe diameter has its own
// length table with other codes and another foot.
constexpr LinearUnitFactor kLevelUnits[] = {
    {{10}, 1.0, 1.0},                    // m
    {{11}, 1000.0, 0.001},               // km
    {{692}, 0.1, 10.0},                  // dm
    {{12}, 0.01, 100.0},                 // cm
    {{13}, 0.001, 1000.0},               // mm
    {{14, 593}, 1e-6, 1e6},              // um
    {{15}, 1e-9, 1e9},                   // nm
    {{17}, 1e-10, 1e10},                 // angstrom
    {{16}, 1e-12, 1e12},                 // pm
    {{18}, 0.3047999, 3.2808399},        // ft
    {{19}, 0.0254, 39.3700787},          // in
    {{594}, 2.54e-5, 39370.07874},       // mil (0.001 in)
    {{20}, 0.9144, 1.093613},            // yd
    {{21}, 1609.344, 0.00062137119224},  // mile
    {{22}, 1852.0, 0.00053995680346},    // nautical mile
};
static_assert(unitCodesAreUnique(kLevelUnits));

}  // namespace

float Level_Unit_convToMeter_RESULT(uint16_t unit, float value, uint16_t* result) {
    return convertLinearUnit(kLevelUnits, ConversionDirection::IntoBase, unit, value, result);
}

float Level_Unit_convFromMeter_RESULT(uint16_t unit, float value, uint16_t* result) {
    return convertLinearUnit(kLevelUnits, ConversionDirection::OutOfBase, unit, value, result);
}

}  // namespace OrvoCalcs

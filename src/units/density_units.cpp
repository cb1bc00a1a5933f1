// Density, base unit kg/m3: a table of linear units and four specific-gravity
// scales that convert by formula.
#include "units/linear_unit_table.hpp"
#include "units/unit_status.hpp"
#include "units/value_conversions.hpp"

namespace OrvoCalcs {
namespace {

// kg/m3 per unit, and units per kg/m3. The specific gravity unit (114) is
// relative to 1000 kg/m3 and so is linear.
constexpr LinearUnitFactor kDensityUnits[] = {
    {{97, 105}, 1.0, 1.0},                               // kg/m3, g/L
    {{98, 99, 100, 102, 103, 104, 114}, 1000.0, 0.001},  // Mg/m3 .. g/mL, SG unit
    {{101, 607, 723}, 0.001, 1000.0},                    // g/m3
    {{671, 675}, 1e-6, 1e6},                             // 1e-6 kg/m3, ug/L
    {{676}, 1e-9, 1e9},                                  // ug/m3
    {{106}, 2.76799, 10000.0, 3.612729, 0.00001},        // lb/in3
    {{107}, 1.601846, 10.0, 6.242798, 0.01},             // lb/ft3
    {{108}, 1.198264, 100.0, 8.345406, 0.001},           // lb/US gallon
    {{109}, 1.186553, 1000.0, 8.427774, 0.0001},         // short ton/yd3
};
static_assert(unitCodesAreUnique(kDensityUnits));

// The specific-gravity scales, taken relative to 1000 kg/m3. Each formula
// is evaluated in double precision exactly in the order written; values
// outside a scale's sensible range are not refused, and a zero denominator
// gives the IEEE infinity.
constexpr uint16_t kTwaddell = 110;
constexpr uint16_t kBaumeHeavy = 111;
constexpr uint16_t kBaumeLight = 112;
constexpr uint16_t kApi = 113;

bool isGravityScale(uint16_t unit) {
    return unit >= kTwaddell && unit <= kApi;
}

double gravityScaleToKgm3(uint16_t unit, double v) {
    switch (unit) {
        case kTwaddell:
            return (v / 200.0 + 1.0) * 1000.0;
        case kBaumeHeavy:
            return 145.0 / (145.0 - v) * 1000.0;
        case kBaumeLight:
            return 140.0 / (130.0 + v) * 1000.0;
        default:
            return 141.5 / (v + 131.5) * 1000.0;  // kApi
    }
}

double gravityScaleFromKgm3(uint16_t unit, double v) {
    switch (unit) {
        case kTwaddell:
            return 200.0 * (v * 0.001 - 1.0);
        case kBaumeHeavy:
            return 145.0 - 145.0 / (v * 0.001);
        case kBaumeLight:
            return 140.0 / (v * 0.001) - 130.0;
        default:
            return 141.5 / (v * 0.001) - 131.5;  // kApi
    }
}

}  // namespace

float Density_Unit_convToKGM3_RESULT(uint16_t unit, float value, uint16_t* result) {
    if (isGravityScale(unit)) {
        if (result != nullptr) *result = kUnitStatusOk;
        return static_cast<float>(gravityScaleToKgm3(unit, value));
    }
    return convertLinearUnit(kDensityUnits, ConversionDirection::IntoBase, unit, value, result);
}

float Density_Unit_convFromKGM3_RESULT(uint16_t unit, float value, uint16_t* result) {
    if (isGravityScale(unit)) {
        if (result != nullptr) *result = kUnitStatusOk;
        return static_cast<float>(gravityScaleFromKgm3(unit, value));
    }
    return convertLinearUnit(kDensityUnits, ConversionDirection::OutOfBase, unit, value, result);
}

}  // namespace OrvoCalcs

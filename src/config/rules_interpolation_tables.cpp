// Rule checks of the interpolation tables: the liquid density table, the
// liquid viscosity constants, the gas viscosity table, the gas compressibility
// table and the specific heat table.
//
// An abscissa table (temperatures or pressures) must lie within its measuring
// range and, checked as a whole, rise strictly. A value table must hold
// positive values, or compressibility factors within [0, 2]. A call with
// attributeIndex -1 checks the whole table from ptrValue; any other
// attributeIndex checks the single element at ptrValue and skips the ordering.
//
// Comparisons are made in double precision on the widened single-precision
// values. A value (or a range limit) that is not a number fails every range
// and positivity test: written as "low <= v && v <= high" and "v > 0", each
// test is false for NaN.

#include <cstddef>
#include <cstdint>

#include "config/business_rules.hpp"
#include "config/device_parameter_image.hpp"
#include "config/rule_checks.hpp"
#include "config/rule_detail_codes.hpp"
#include "config/rule_findings.hpp"
#include "config/rule_functions.hpp"

namespace OrvoCalcs {

using namespace rulechecks;
namespace {

// Liquid viscosity constants: how many of them a liquid_viscosity_selection
// uses, and the detail code of one that is not positive. Other selections
// use none.
struct ViscosityConstantsUse {
    uint8_t selection;
    std::size_t constantsUsed;
    uint16_t notPositive;
};

constexpr ViscosityConstantsUse kViscosityConstantsUses[] = {
    {kViscosityFiveConstants, kLiquidViscosityConstants, kFiveViscosityConstantsNotPositive},
    {kViscosityThreeConstants, 3, kThreeViscosityConstantsNotPositive},
};

constexpr double kComprFactorLow = 0.0;
constexpr double kComprFactorHigh = 2.0;

// A measuring range of the image: its low and high limit fields.
struct Range {
    const float& low;
    const float& high;
};

Range temperatureRange() {
    return {image().temperature_range_low_limit_value, image().temperature_range_high_limit_value};
}

Range staticPressureRange() {
    return {image().static_pressure_range_low_limit_value, image().static_pressure_range_high_limit_value};
}

// The index of element i of a check: its place in the table, or for a check
// of one element the index it was called with.
int16_t elementIndex(int16_t attributeIndex, std::size_t i) {
    return attributeIndex == kWholeAttribute ? static_cast<int16_t>(i) : attributeIndex;
}

// Elements a check covers: the table's points, or the one element at ptrValue.
std::size_t elementsToCheck(int16_t attributeIndex, std::size_t tablePoints) {
    return attributeIndex == kWholeAttribute ? tablePoints : 1;
}

uint16_t checkAbscissae(int16_t attributeIndex, const void* ptrValue, std::size_t tablePoints, Range range) {
    const float* values = fieldAt(ptrValue);
    const std::size_t count = elementsToCheck(attributeIndex, tablePoints);
    for (std::size_t i = 0; i < count; ++i) {
        if (!isWithin(values[i], range.low, range.high)) {
            const float* broken =
                static_cast<double>(values[i]) > static_cast<double>(range.high) ? &range.high : &range.low;
            noteRuleFailure(imageValue(&values[i]), imageValue(broken), elementIndex(attributeIndex, i));
            return kAbscissaOutOfRange;
        }
    }
    if (attributeIndex == kWholeAttribute) {
        for (std::size_t i = 1; i < count; ++i) {
            if (static_cast<double>(values[i]) <= static_cast<double>(values[i - 1])) {
                noteRuleFailure(imageValue(&values[i]), imageValue(&values[i - 1]), static_cast<int16_t>(i));
                return kAbscissaNotRising;
            }
        }
    }
    return kRulePassed;
}

uint16_t checkPositiveValues(int16_t attributeIndex, const void* ptrValue, std::size_t tablePoints) {
    const float* values = fieldAt(ptrValue);
    const std::size_t count = elementsToCheck(attributeIndex, tablePoints);
    for (std::size_t i = 0; i < count; ++i) {
        if (!isPositive(values[i])) {
            noteRuleFailure(imageValue(&values[i]), computedValue(0.0), elementIndex(attributeIndex, i));
            return kRuleErrorNoDetail;
        }
    }
    return kRulePassed;
}

// --- Liquid density table --------------------------------------------------

bool liquidTableInUse() {
    return image().medium_selection == kMediumLiquid;
}

bool liquidPointCountValid() {
    const uint8_t points = image().spline_liquid_table_number_of_points;
    return points >= 1 && points <= kLiquidTablePoints;
}

// --- Gas viscosity table and specific heat table ---------------------------

bool viscosityTableInUse() {
    const auto& im = image();
    const bool mediumUsesTable = im.medium_selection == kMediumSuperheatedSteam || im.medium_selection == kMediumGas ||
                                 im.medium_selection == kMediumLiquid;
    const bool tableSelected =
        im.gas_viscosity_selection == kViscosityTable || im.liquid_viscosity_selection == kViscosityTable;
    return mediumUsesTable && tableSelected && im.viscosity_enable == 1;
}

// Any non-zero heat_transfer_rate_enable counts, as it does for the unit
// code, the table set-up and the rate itself: with only 1 counting here, a
// value such as 2 let an unchecked table through, whose failed set-up then
// left the rate to the second derivatives of an earlier check.
bool specificHeatInUse() {
    const auto& im = image();
    return im.heat_transfer_rate_enable != 0 && im.medium_selection == kMediumLiquid &&
           im.calculation_type == kCalculationTypeFlow;
}

// --- Gas compressibility table ---------------------------------------------

bool comprTableInUse() {
    return image().medium_selection == kMediumGas && image().gas_density_selection != kGasDensityNoTable;
}

// Points of the compressibility table that the rules test, by
// gas_density_selection; a selection not listed uses the full 9 x 7 table.
struct ComprTableShape {
    uint8_t selection;
    std::size_t pressures;
    std::size_t temperatures;
};

constexpr ComprTableShape kSmallComprTables[] = {
    {kGasDensityTable3x3, 3, 3},
    {kGasDensityTable4x3, 4, 3},
};
constexpr ComprTableShape kFullComprTable = {0, kGasTablePressures, kGasTableTemperatures};

ComprTableShape comprTableShape() {
    for (const ComprTableShape& shape : kSmallComprTables) {
        if (shape.selection == image().gas_density_selection) {
            return shape;
        }
    }
    return kFullComprTable;
}

static_assert(kGasTablePressures * kGasTableTemperatures == kGasTableFactors);

}  // namespace

uint16_t flowTempLiqDensTable_PutRules(uint16_t, int16_t attributeIndex, void* ptrValue) {
    if (!liquidTableInUse()) {
        return kRulePassed;
    }
    // The table holds 6 points; a count outside 1 to 6 cannot describe it,
    // and nothing is read beyond the table.
    if (!liquidPointCountValid()) {
        const uint8_t points = image().spline_liquid_table_number_of_points;
        noteRuleFailure(computedValue(points), computedValue(points < 1 ? 1.0 : double{kLiquidTablePoints}), kNoElement,
                        0, FindingScale::Plain);
        return kLiquidTablePointCountInvalid;
    }
    return checkAbscissae(attributeIndex, ptrValue, image().spline_liquid_table_number_of_points, temperatureRange());
}

uint16_t flowDensityLiqDensTable_PutRules(uint16_t, int16_t attributeIndex, void* ptrValue) {
    if (!liquidTableInUse()) {
        return kRulePassed;
    }
    // A count outside 1 to 6 is reported by the temperature rule; here the
    // densities are tested only as far as the table reaches (none for 0).
    std::size_t points = image().spline_liquid_table_number_of_points;
    if (points > kLiquidTablePoints) {
        points = kLiquidTablePoints;
    }
    return checkPositiveValues(attributeIndex, ptrValue, points);
}

uint16_t flowViscosityConsts_PutRules(uint16_t, int16_t attributeIndex, void* ptrValue) {
    const auto& im = image();
    if (im.medium_selection != kMediumLiquid || im.viscosity_enable != 1) {
        return kRulePassed;
    }
    const float* constants = fieldAt(ptrValue);
    for (const ViscosityConstantsUse& use : kViscosityConstantsUses) {
        if (use.selection != im.liquid_viscosity_selection) {
            continue;
        }
        if (attributeIndex != kWholeAttribute) {
            // One element: tested only if the selection uses it.
            const bool used = attributeIndex >= 0 && static_cast<std::size_t>(attributeIndex) < use.constantsUsed;
            if (used && !isPositive(constants[0])) {
                noteRuleFailure(imageValue(&constants[0]), computedValue(0.0), attributeIndex);
                return use.notPositive;
            }
            return kRulePassed;
        }
        for (std::size_t i = 0; i < use.constantsUsed; ++i) {
            if (!isPositive(constants[i])) {
                noteRuleFailure(imageValue(&constants[i]), computedValue(0.0), static_cast<int16_t>(i));
                return use.notPositive;
            }
        }
        return kRulePassed;
    }
    return kRulePassed;
}

uint16_t flowTempViscTable_PutRules(uint16_t, int16_t attributeIndex, void* ptrValue) {
    if (!viscosityTableInUse()) {
        return kRulePassed;
    }
    return checkAbscissae(attributeIndex, ptrValue, kGasViscosityTablePoints, temperatureRange());
}

uint16_t flowViscTable_PutRules(uint16_t, int16_t attributeIndex, void* ptrValue) {
    if (!viscosityTableInUse()) {
        return kRulePassed;
    }
    return checkPositiveValues(attributeIndex, ptrValue, kGasViscosityTablePoints);
}

uint16_t flowPressGasTable_PutRules(uint16_t, int16_t attributeIndex, void* ptrValue) {
    if (!comprTableInUse()) {
        return kRulePassed;
    }
    return checkAbscissae(attributeIndex, ptrValue, comprTableShape().pressures, staticPressureRange());
}

uint16_t flowTempGasTable_PutRules(uint16_t, int16_t attributeIndex, void* ptrValue) {
    if (!comprTableInUse()) {
        return kRulePassed;
    }
    return checkAbscissae(attributeIndex, ptrValue, comprTableShape().temperatures, temperatureRange());
}

uint16_t flowComprFactGasTable_PutRules(uint16_t, int16_t attributeIndex, void* ptrValue) {
    if (!comprTableInUse()) {
        return kRulePassed;
    }
    const ComprTableShape shape = comprTableShape();
    const float* factors = fieldAt(ptrValue);
    const std::size_t count = elementsToCheck(attributeIndex, shape.pressures * shape.temperatures);
    for (std::size_t i = 0; i < count; ++i) {
        const double factor = factors[i];
        if (!isWithin(factor, kComprFactorLow, kComprFactorHigh)) {
            noteRuleFailure(imageValue(&factors[i]),
                            computedValue(factor > kComprFactorHigh ? kComprFactorHigh : kComprFactorLow),
                            elementIndex(attributeIndex, i), 0, FindingScale::Plain);
            return kRuleErrorNoDetail;
        }
    }
    return kRulePassed;
}

uint16_t flowTempSpHeatTable_PutRules(uint16_t, int16_t attributeIndex, void* ptrValue) {
    if (!specificHeatInUse()) {
        return kRulePassed;
    }
    return checkAbscissae(attributeIndex, ptrValue, kSpecificHeatTablePoints, temperatureRange());
}

uint16_t flowHeatTrSpHeatTable_PutRules(uint16_t, int16_t attributeIndex, void* ptrValue) {
    if (!specificHeatInUse()) {
        return kRulePassed;
    }
    return checkPositiveValues(attributeIndex, ptrValue, kSpecificHeatTablePoints);
}

}  // namespace OrvoCalcs

// Rule checks of a closed tank in level measurement: the medium above the
// liquid, its base values, and the leg temperature substitute value.
//
// The level calculation type fixes the medium in the top of the tank: 1 and 3
// put a gas above the liquid, 2 saturated steam above water, 0 is an open
// tank. The top-tank base values of a gas are not tested when
// gas_density_selection is 4 to 8.
//
// Comparisons are made in double precision on the widened single-precision
// values; a value that is not a number fails every range and sign test.

#include <cstdint>

#include "config/business_rules.hpp"
#include "config/device_parameter_image.hpp"
#include "config/rule_checks.hpp"
#include "config/rule_findings.hpp"
#include "config/rule_functions.hpp"

namespace OrvoCalcs {

using namespace rulechecks;
namespace {

// gas_density_selection codes under which the top-tank base values are not tested.
constexpr uint8_t kUntestedSelectionFirst = kGasDensitySgerg88;
constexpr uint8_t kUntestedSelectionLast = kGasDensityRulesOnly;

// Top-tank medium each closed-tank level type requires.
struct TopTankRequirement {
    uint8_t levelCalculationType;
    uint8_t topTankMedium;
};

constexpr TopTankRequirement kTopTankRequirements[] = {
    {kLevelClosedTankGas, kMediumGas},
    {kLevelClosedTankSteam, kMediumSaturatedSteam},
    {kLevelClosedTankGasAlt, kMediumGas},
};

uint16_t withinTemperatureRange(const void* ptrValue) {
    return withinOrError(imageValue(fieldAt(ptrValue)), image().temperature_range_low_limit_value,
                         image().temperature_range_high_limit_value);
}

bool isTopTankGas() {
    const uint8_t selection = image().gas_density_selection;
    const bool untested = selection >= kUntestedSelectionFirst && selection <= kUntestedSelectionLast;
    return image().top_tank_medium_selection == kMediumGas && !untested;
}

bool isClosedTankBelowGas() {
    const uint8_t type = image().level_calculation_type;
    return type == kLevelClosedTankGas || type == kLevelClosedTankGasAlt;
}

}  // namespace

uint16_t flowTopTankMedium_PutRules(uint16_t, int16_t, void* ptrValue) {
    const uint8_t topTankMedium = *static_cast<const uint8_t*>(ptrValue);
    for (const TopTankRequirement& requirement : kTopTankRequirements) {
        if (requirement.levelCalculationType == image().level_calculation_type) {
            if (topTankMedium == requirement.topTankMedium) {
                return kRulePassed;
            }
            noteRuleFailure(computedValue(topTankMedium), computedValue(requirement.topTankMedium), kNoElement, 0,
                            FindingScale::Plain);
            return kRuleErrorNoDetail;
        }
    }
    return kRulePassed;
}

uint16_t flowStaticPresBaseValTop_PutRules(uint16_t, int16_t, void* ptrValue) {
    if (!isTopTankGas() || !isClosedTankBelowGas()) {
        return kRulePassed;
    }
    return withinOrError(imageValue(fieldAt(ptrValue)), image().static_pressure_range_low_limit_value,
                         image().static_pressure_range_high_limit_value);
}

uint16_t flowTempBaseValTop_PutRules(uint16_t, int16_t, void* ptrValue) {
    if (!isTopTankGas() || !isClosedTankBelowGas()) {
        return kRulePassed;
    }
    return withinTemperatureRange(ptrValue);
}

uint16_t flowDensityFluidBaseTop_PutRules(uint16_t, int16_t, void* ptrValue) {
    if (!isTopTankGas()) {
        return kRulePassed;
    }
    // A density of 0 is accepted; a negative one, or one that is not a
    // number, is not.
    if (isNotNegative(valueAt(ptrValue))) {
        return kRulePassed;
    }
    noteRuleFailure(imageValue(fieldAt(ptrValue)), computedValue(0.0));
    return kRuleErrorNoDetail;
}

uint16_t flowLegTempSubstVal_PutRules(uint16_t, int16_t, void* ptrValue) {
    const auto& im = image();
    if (im.level_calculation_type == kLevelOpenTank || im.leg_temperature_substitute_selection == 0) {
        return kRulePassed;
    }
    return withinTemperatureRange(ptrValue);
}

}  // namespace OrvoCalcs

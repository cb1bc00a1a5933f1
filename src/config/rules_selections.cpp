// Rule checks of the selections that must fit together: the medium of a
// level measurement and its level calculation type, a gas mass flow given as
// a standard volume flow, and flow in both directions.

#include <cstdint>

#include "config/business_rules.hpp"
#include "config/device_parameter_image.hpp"
#include "config/rule_checks.hpp"
#include "config/rule_findings.hpp"
#include "config/rule_functions.hpp"

namespace OrvoCalcs {

using namespace rulechecks;
namespace {

uint8_t selectionAt(const void* ptrValue) {
    return *static_cast<const uint8_t*>(ptrValue);
}

constexpr uint8_t mediumBit(uint8_t medium) {
    return static_cast<uint8_t>(1u << medium);
}

// The media each level calculation type allows. A gas is never measured by
// level.
struct LevelMedia {
    uint8_t levelCalculationType;
    uint8_t allowedMedia;  // one bit per medium code
};

constexpr LevelMedia kLevelMedia[] = {
    {kLevelOpenTank, static_cast<uint8_t>(mediumBit(kMediumWater) | mediumBit(kMediumLiquid))},
    {kLevelClosedTankGas, mediumBit(kMediumLiquid)},
    {kLevelClosedTankGasAlt, mediumBit(kMediumLiquid)},
};
// Any other level calculation type (the closed tank below steam among them).
constexpr uint8_t kOtherLevelMedia = mediumBit(kMediumWater);

uint8_t allowedLevelMedia(uint8_t levelCalculationType) {
    for (const LevelMedia& entry : kLevelMedia) {
        if (entry.levelCalculationType == levelCalculationType) {
            return entry.allowedMedia;
        }
    }
    return kOtherLevelMedia;
}

// A flow may not run in both directions through this element.
constexpr uint8_t kOneDirectionElement = 31;

}  // namespace

// Tested in level only.
uint16_t flowMedium_PutRules(uint16_t, int16_t, void* ptrValue) {
    if (image().calculation_type != kCalculationTypeLevel) {
        return kRulePassed;
    }
    const uint8_t medium = selectionAt(ptrValue);
    // Codes beyond the bit mask's width name no medium.
    const bool allowed = medium < 8 && (allowedLevelMedia(image().level_calculation_type) & mediumBit(medium)) != 0;
    if (allowed) {
        return kRulePassed;
    }
    noteRuleFailure(computedValue(medium), kNoElement, 0, FindingScale::Plain);
    return kRuleErrorNoDetail;
}

uint16_t flowSel_PutRules(uint16_t, int16_t, void* ptrValue) {
    const bool standardVolume = selectionAt(ptrValue) == kMassFlowGasAsStandardVolume;
    if (standardVolume && image().medium_selection != kMediumGas) {
        noteRuleFailure(computedValue(image().medium_selection), kNoElement, 0, FindingScale::Plain);
        return kRuleErrorNoDetail;
    }
    return kRulePassed;
}

uint16_t flowSqrFnType_PutRules(uint16_t, int16_t, void* ptrValue) {
    const bool bothDirections = selectionAt(ptrValue) == kSquareRootBothDirections;
    if (bothDirections && image().primary_element == kOneDirectionElement) {
        noteRuleFailure(computedValue(image().primary_element), kNoElement, 0, FindingScale::Plain);
        return kRuleErrorNoDetail;
    }
    return kRulePassed;
}

}  // namespace OrvoCalcs

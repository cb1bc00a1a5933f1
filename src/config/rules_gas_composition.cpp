// Rule check of a gas composition: the 21 mole fractions, in percent, in the
// component order of the detail calculation.
//
// With gas_density_selection 5 (21-component detail calculation) every
// fraction must lie within that method's composition limits, the heavy
// components n-octane to n-decane together within 0.05 %, and the total
// within 100 +/- 0.01 %. With selection 4 (SGERG-88) only carbon dioxide and
// hydrogen are limited. Other selections use no composition.
//
// Comparisons are made in double precision on the widened single-precision
// values; a fraction or a sum that is not a number fails its range test.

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

// Composition limits, percent, single precision.
struct T_MOLEFRACTIONLMT {
    float min;
    float max;
};

// Indexed by component: methane, nitrogen, carbon dioxide, ethane, propane,
// water, hydrogen sulphide, hydrogen, carbon monoxide, oxygen, isobutane,
// n-butane, isopentane, n-pentane, n-hexane, n-heptane, n-octane, n-nonane,
// n-decane, helium, argon.
constexpr T_MOLEFRACTIONLMT moleFractionLmt[kMoleFractionComponents] = {
    {50.0f, 100.0f}, {0.0f, 50.0f}, {0.0f, 30.0f}, {0.0f, 20.0f}, {0.0f, 5.0f},  {0.0f, 0.015f}, {0.0f, 1.0f},
    {0.0f, 10.0f},   {0.0f, 3.0f},  {0.0f, 1.0f},  {0.0f, 1.5f},  {0.0f, 1.5f},  {0.0f, 0.5f},   {0.0f, 0.5f},
    {0.0f, 0.1f},    {0.0f, 0.05f}, {0.0f, 0.05f}, {0.0f, 0.05f}, {0.0f, 0.05f}, {0.0f, 0.5f},   {0.0f, 1.0f},
};

constexpr std::size_t kCarbonDioxide = 2;
constexpr std::size_t kHydrogen = 7;
constexpr std::size_t kNOctane = 16;
constexpr std::size_t kNNonane = 17;
constexpr std::size_t kNDecane = 18;

constexpr double kHeavyComponentsHigh = static_cast<double>(0.05f);
constexpr double kTotalLow = static_cast<double>(99.99f);
constexpr double kTotalHigh = static_cast<double>(100.01f);

bool isWithinLimits(float fraction, std::size_t component) {
    return isWithin(fraction, moleFractionLmt[component].min, moleFractionLmt[component].max);
}

// The detail code of a component outside its limits, noting the fraction
// (x points at it) and the limit it broke.
uint16_t fractionOutOfRange(std::size_t component, const float* x) {
    const T_MOLEFRACTIONLMT& limit = moleFractionLmt[component];
    noteRuleFailure(imageValue(x), computedValue(static_cast<double>(*x) > limit.max ? limit.max : limit.min),
                    static_cast<int16_t>(component), 0, FindingScale::Percent);
    return static_cast<uint16_t>(kFractionOutOfRangeBase + component);
}

uint16_t checkDetailComposition(int16_t attributeIndex, const float* x) {
    if (attributeIndex != kWholeAttribute) {
        if (attributeIndex < 0 || static_cast<std::size_t>(attributeIndex) >= kMoleFractionComponents) {
            return kRuleErrorNoDetail;
        }
        const auto component = static_cast<std::size_t>(attributeIndex);
        return isWithinLimits(x[0], component) ? kRulePassed : fractionOutOfRange(component, x);
    }

    for (std::size_t i = 0; i < kMoleFractionComponents; ++i) {
        if (!isWithinLimits(x[i], i)) {
            // A component outside its limits is reported alone; the sums are
            // tested only for a composition whose components all pass.
            return fractionOutOfRange(i, &x[i]);
        }
    }

    uint16_t result = kRulePassed;
    const double heavy =
        static_cast<double>(x[kNOctane]) + static_cast<double>(x[kNNonane]) + static_cast<double>(x[kNDecane]);
    if (!isWithin(heavy, 0.0, kHeavyComponentsHigh)) {
        noteRuleFailure(computedValue(heavy), computedValue(heavy > kHeavyComponentsHigh ? kHeavyComponentsHigh : 0.0),
                        kNoElement, 0, FindingScale::Percent);
        result = kHeavyComponentsOutOfRange;
    }
    // The total is accumulated in single precision, in component order.
    float total = 0.0f;
    for (std::size_t i = 0; i < kMoleFractionComponents; ++i) {
        total += x[i];
    }
    if (!isWithin(total, kTotalLow, kTotalHigh)) {
        noteRuleFailure(computedValue(total),
                        computedValue(static_cast<double>(total) > kTotalHigh ? kTotalHigh : kTotalLow), kNoElement, 0,
                        FindingScale::Percent);
        result = kTotalOutOfRange;
    }
    return result;
}

uint16_t checkSgergComposition(int16_t attributeIndex, const float* x) {
    if (attributeIndex == static_cast<int16_t>(kCarbonDioxide)) {
        return isWithinLimits(x[0], kCarbonDioxide) ? kRulePassed : fractionOutOfRange(kCarbonDioxide, x);
    }
    if (attributeIndex == static_cast<int16_t>(kHydrogen)) {
        return isWithinLimits(x[0], kHydrogen) ? kRulePassed : fractionOutOfRange(kHydrogen, x);
    }
    if (attributeIndex != kWholeAttribute) {
        // SGERG-88 limits no other component.
        return kRulePassed;
    }
    uint16_t result = kRulePassed;
    if (!isWithinLimits(x[kCarbonDioxide], kCarbonDioxide)) {
        result = fractionOutOfRange(kCarbonDioxide, &x[kCarbonDioxide]);
    }
    if (!isWithinLimits(x[kHydrogen], kHydrogen)) {
        result = fractionOutOfRange(kHydrogen, &x[kHydrogen]);
    }
    return result;
}

}  // namespace

uint16_t flowMoleFractions_PutRules(uint16_t, int16_t attributeIndex, void* ptrValue) {
    if (flowReplaceStaticFrequentStaticDefault.medium_selection != kMediumGas) {
        return kRulePassed;
    }
    const float* x = fieldAt(ptrValue);
    switch (flowReplaceStaticFrequentStaticDefault.gas_density_selection) {
        case kGasDensityDetail:
            return checkDetailComposition(attributeIndex, x);
        case kGasDensitySgerg88:
            return checkSgergComposition(attributeIndex, x);
        default:
            return kRulePassed;
    }
}

}  // namespace OrvoCalcs

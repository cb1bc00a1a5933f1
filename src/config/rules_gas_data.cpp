// Rule checks of the gas data: the standard density, the compressibility
// factor at normal conditions and the calorific value.
//
// With gas_density_selection 4 the gas is calculated by SGERG-88, and the
// values must lie within that method's input ranges: a calorific value of 20
// to 48 MJ/m3 and a relative density of 0.55 to 0.9, here expressed as a
// standard density in kg/m3.
//
// Comparisons are made in double precision on the widened single-precision
// values; a value that is not a number fails every range and positivity test.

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

// The low limit is the single-precision 0.71 widened; the high limit is a
// double constant.
constexpr double kSgergStandardDensityLow = static_cast<double>(0.71f);
constexpr double kSgergStandardDensityHigh = 1.16364;

constexpr double kNormalComprFactorLow = 0.0;
constexpr double kNormalComprFactorHigh = 2.0;

constexpr double kSgergCalorificValueLow = 20.0;   // MJ/m3
constexpr double kSgergCalorificValueHigh = 48.0;  // MJ/m3

bool isGas() {
    return image().medium_selection == kMediumGas;
}

bool isSgergGas() {
    return isGas() && image().gas_density_selection == kGasDensitySgerg88;
}

// value within [low, high]; a failure notes the bound it broke.
bool withinOrNote(ComparedValue value, double low, double high, FindingScale scale) {
    if (isWithin(value.value, low, high)) {
        return true;
    }
    noteRuleFailure(value, computedValue(value.value > high ? high : low), kNoElement, 0, scale);
    return false;
}

}  // namespace

uint16_t flowGasDensityStd_PutRules(uint16_t, int16_t, void* ptrValue) {
    if (!isGas()) {
        return kRulePassed;
    }
    const float density = valueAt(ptrValue);
    const ComparedValue value = imageValue(fieldAt(ptrValue));
    if (image().gas_density_selection == kGasDensitySgerg88) {
        return withinOrNote(value, kSgergStandardDensityLow, kSgergStandardDensityHigh, FindingScale::Quantity)
                   ? kRulePassed
                   : kStandardDensityOutsideSgergRange;
    }
    if (isPositive(density)) {
        return kRulePassed;
    }
    noteRuleFailure(value, computedValue(0.0));
    return kStandardDensityNotPositive;
}

uint16_t flowComprFactGasNorm_PutRules(uint16_t, int16_t, void* ptrValue) {
    if (!isSgergGas()) {
        return kRulePassed;
    }
    return withinOrNote(imageValue(fieldAt(ptrValue)), kNormalComprFactorLow, kNormalComprFactorHigh,
                        FindingScale::Plain)
               ? kRulePassed
               : kRuleErrorNoDetail;
}

uint16_t flowCalorificVal_PutRules(uint16_t, int16_t, void* ptrValue) {
    if (!isSgergGas()) {
        return kRulePassed;
    }
    return withinOrNote(imageValue(fieldAt(ptrValue)), kSgergCalorificValueLow, kSgergCalorificValueHigh,
                        FindingScale::Quantity)
               ? kRulePassed
               : kRuleErrorNoDetail;
}

}  // namespace OrvoCalcs

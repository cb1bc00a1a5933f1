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
#include "config/rule_functions.hpp"

namespace OrvoCalcs {

using namespace rulechecks;
namespace {

constexpr uint16_t kStandardDensityOutsideSgergRange = 128;
constexpr uint16_t kStandardDensityNotPositive = 129;

// The low limit is the single-precision 0.71 widened; the high limit is a
// double constant.
constexpr double kSgergStandardDensityLow = static_cast<double>(0.71f);
constexpr double kSgergStandardDensityHigh = 1.16364;

constexpr double kNormalComprFactorLow = 0.0;
constexpr double kNormalComprFactorHigh = 2.0;

constexpr double kSgergCalorificValueLow = 20.0;   // MJ/m3
constexpr double kSgergCalorificValueHigh = 48.0;  // MJ/m3

bool isGas() { return image().medium_selection == kMediumGas; }

bool isSgergGas() { return isGas() && image().gas_density_selection == kGasDensitySgerg88; }

}  // namespace

uint16_t flowGasDensityStd_PutRules(uint16_t, int16_t, void* ptrValue) {
    if (!isGas()) {
        return kRulePassed;
    }
    const float density = valueAt(ptrValue);
    if (image().gas_density_selection == kGasDensitySgerg88) {
        return isWithin(density, kSgergStandardDensityLow, kSgergStandardDensityHigh)
                   ? kRulePassed
                   : kStandardDensityOutsideSgergRange;
    }
    return static_cast<double>(density) > 0.0 ? kRulePassed : kStandardDensityNotPositive;
}

uint16_t flowComprFactGasNorm_PutRules(uint16_t, int16_t, void* ptrValue) {
    if (!isSgergGas()) {
        return kRulePassed;
    }
    return isWithin(valueAt(ptrValue), kNormalComprFactorLow, kNormalComprFactorHigh)
               ? kRulePassed
               : kRuleErrorNoDetail;
}

uint16_t flowCalorificVal_PutRules(uint16_t, int16_t, void* ptrValue) {
    if (!isSgergGas()) {
        return kRulePassed;
    }
    return isWithin(valueAt(ptrValue), kSgergCalorificValueLow, kSgergCalorificValueHigh)
               ? kRulePassed
               : kRuleErrorNoDetail;
}

}  // namespace OrvoCalcs

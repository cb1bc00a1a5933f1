// Rule checks of the base (design) values of a flow: the pressure difference,
// static pressure, temperature and 100 % mass flow within their ranges, the
// mass flow percentage, the isentropic exponent and the base density.
//
// Two of them compute their value instead of taking it: for saturated steam
// the base temperature is the saturation temperature at the base static
// pressure, and for water and steam the base density follows from the base
// temperature and pressure. Both write the computed value into the image,
// where the later rules, the derived ranges and the read-back find it. The
// rules run in table order, so the base density of saturated steam is taken
// at the saturation temperature. A third one forces the mass flow percentage
// to 100 for the primary elements that measure at full flow only.
//
// Comparisons are made in double precision on the widened single-precision
// values; a value that is not a number fails every range and sign test.

#include <cstdint>

#include "config/business_rules.hpp"
#include "config/device_parameter_image.hpp"
#include "config/result_texts.hpp"
#include "config/rule_checks.hpp"
#include "config/rule_findings.hpp"
#include "config/rule_functions.hpp"
#include "numerics/operating_density.hpp"
#include "numerics/saturated_steam.hpp"

namespace OrvoCalcs {

using namespace rulechecks;
namespace {

uint16_t notNegativeOrError(ComparedValue value, uint8_t variant = 0, FindingScale scale = FindingScale::Quantity) {
    if (isNotNegative(value.value)) {
        return kRulePassed;
    }
    noteRuleFailure(value, computedValue(0.0), kNoElement, variant, scale);
    return kRuleErrorNoDetail;
}

bool isWaterOrSteam(uint8_t medium) {
    return medium == kMediumWater || medium == kMediumSuperheatedSteam || medium == kMediumSaturatedSteam;
}

constexpr float kFullFlowPercentage = 100.0f;
constexpr double kPercentageLow = 1.0;
constexpr double kPercentageHigh = 100.0;

// Primary elements whose base conditions always lie at 100 % of the flow:
// code 13 and codes 26 to 31.
constexpr uint8_t kFullFlowElement = 13;
constexpr uint8_t kFirstFullFlowElementOfRange = 26;
constexpr uint8_t kLastFullFlowElementOfRange = 31;

bool measuresAtFullFlowOnly(uint8_t element) {
    return element == kFullFlowElement ||
           (element >= kFirstFullFlowElementOfRange && element <= kLastFullFlowElementOfRange);
}

}  // namespace

uint16_t flowDiffPresBaseVal_PutRules(uint16_t, int16_t, void* ptrValue) {
    return withinOrError(imageValue(fieldAt(ptrValue)), image().p_dp_range_low_limit_value,
                         image().p_dp_range_high_limit_value);
}

uint16_t flowStaticPresBaseVal_PutRules(uint16_t, int16_t, void* ptrValue) {
    return withinOrError(imageValue(fieldAt(ptrValue)), image().static_pressure_range_low_limit_value,
                         image().static_pressure_range_high_limit_value);
}

// For saturated steam the host's base temperature is replaced by the
// saturation temperature at the base static pressure.
uint16_t flowTempBaseVal_PutRules(uint16_t, int16_t, void* ptrValue) {
    ComparedValue temperature = imageValue(fieldAt(ptrValue));
    uint8_t variant = kResultVariantGeneral;
    if (image().medium_selection == kMediumSaturatedSteam) {
        const float saturation = CalcSatSteamBndryTmp(image().static_pressure_base_condition_value);
        image().temperature_base_condition_value = saturation;
        temperature = computedValue(saturation);
        variant = kResultVariantSaturationTemperature;
    }
    return withinOrError(temperature, image().temperature_range_low_limit_value,
                         image().temperature_range_high_limit_value, variant);
}

// In flow the mass flow range is preset to (100 % mass flow, 0), so this in
// effect rejects a negative 100 % mass flow.
uint16_t flowStandard_PutRules(uint16_t, int16_t, void* ptrValue) {
    return withinOrError(imageValue(fieldAt(ptrValue)), image().mass_flow_range_low_limit_value,
                         image().mass_flow_range_high_limit_value);
}

// The image is set to 100 % for the full-flow elements, but the host's value
// is still the one tested.
uint16_t flowPercentMaxFlowBase_PutRules(uint16_t, int16_t, void* ptrValue) {
    const float percentage = valueAt(ptrValue);
    if (measuresAtFullFlowOnly(image().primary_element) && percentage != kFullFlowPercentage) {
        image().mass_flow_percentage_base_condition_value = kFullFlowPercentage;
    }
    if (isWithin(percentage, kPercentageLow, kPercentageHigh)) {
        return kRulePassed;
    }
    noteRuleFailure(computedValue(percentage),
                    computedValue(percentage > kPercentageHigh ? kPercentageHigh : kPercentageLow), kNoElement, 0,
                    FindingScale::Percent);
    return kRuleErrorNoDetail;
}

uint16_t flowIsentropicExpoBase_PutRules(uint16_t, int16_t, void* ptrValue) {
    return notNegativeOrError(imageValue(fieldAt(ptrValue)), kResultVariantGeneral, FindingScale::Plain);
}

// Water and steam take their base density from the base temperature and
// static pressure; a gas or a liquid keeps the host's.
uint16_t flowDensityFluidBase_PutRules(uint16_t, int16_t, void* ptrValue) {
    ComparedValue density = imageValue(fieldAt(ptrValue));
    uint8_t variant = kResultVariantGeneral;
    if (isWaterOrSteam(image().medium_selection)) {
        const float computed =
            CalculateDensity(image().temperature_base_condition_value, image().static_pressure_base_condition_value);
        image().density_base_condition_value = computed;
        density = computedValue(computed);
        variant = kResultVariantComputedDensity;
    }
    return notNegativeOrError(density, variant);
}

}  // namespace OrvoCalcs

#include "config/unit_normalisation.hpp"

#include <cstddef>

#include "config/business_rules.hpp"
#include "config/device_parameter_image.hpp"
#include "units/value_conversions.hpp"

namespace OrvoCalcs {

namespace {

using IntoBase = float (*)(uint16_t unit, float value, uint16_t* result);

// The conversion and the image unit field of each unit category, indexed by
// category; category 0 is never converted.
struct CategoryConversion {
    IntoBase convert;
    const uint16_t* unitField;
};

constexpr auto& img = flowReplaceStaticFrequentStaticDefault;

constexpr uint16_t kUnknownUnitCategory = 42;

constinit const CategoryConversion kCategoryConversions[] = {
    /*  0 none */ {nullptr, nullptr},
    /*  1 */ {P_dpUnit_convToKPA_RESULT, &flowExternal.p_dp_unit_internal},
    /*  2 */ {P_dpUnit_convToKPA_RESULT, &flowExternal.static_pressure_unit_internal},
    /*  3 */ {TemperatureUnit_convToCelsius_RESULT, &flowExternal.temperature_unit_internal},
    /*  4 */ {Mass_Flow_Unit_convToKGS_RESULT, &img.mass_flow_unit_internal},
    /*  5 */ {Vol_Flow_Unit_convToM3S_RESULT, &img.volume_flow_unit_internal},
    /*  6 */ {Density_Unit_convToKGM3_RESULT, &img.density_unit_internal},
    /*  7 */ {diameterUnit_convToMM_RESULT, &img.diameter_unit_internal},
    /*  8 */ {Viscosity_Unit_convToPAS_RESULT, &img.viscosity_unit_internal},
    /*  9 */ {Calorific_value_Unit_convToMJM3_RESULT, &img.calorific_value_unit_internal},
    /* 10 */ {Sp_heat_capacity_Unit_convToKJKgK_RESULT, &img.specific_heat_capacity_unit_internal},
    /* 11 */ {Heat_trans_rate_Unit_convToKJS_RESULT, &img.heat_transfer_rate_unit_internal},
    /* 12 */ {Level_Unit_convToMeter_RESULT, &img.level_unit_internal},
    /* 13 */ {Volume_Unit_convToM3_RESULT, &img.volume_unit_internal},
    /* 14 */ {Mass_Unit_convToKg_RESULT, &img.mass_unit_internal},
};
constexpr std::size_t kCategoryCount = sizeof(kCategoryConversions) / sizeof(kCategoryConversions[0]);
static_assert(kCategoryCount == kUnitCategoryMass + 1);

// kPa to MPa: the factor is the single-precision 0.001, widened.
constexpr double kKpaToMpa = static_cast<double>(0.001f);

// Degree ratio of a temperature difference into Celsius steps, by internal
// temperature unit code (K, degC, degF, degR). It is the ratio that the
// absolute temperature conversion uses.
struct SpanFactor {
    uint16_t unit;
    double factor;
};
constexpr SpanFactor kTemperatureSpanFactors[] = {
    {0, 1.0},           // K
    {1, 1.0},           // degC
    {2, 0.5555555555},  // degF
    {3, 0.5555555555},  // degR
};

// A gas mass flow may be given as a standard volume flow; then the mass flow
// values are volume flows in the unit held by mass_flow_gas_unit_internal.
float massFlowToBase(float value) {
    if (img.medium_selection == kMediumGas && img.mass_flow_gas_selection == kMassFlowGasAsStandardVolume) {
        return Vol_Flow_Unit_convToM3S_RESULT(img.mass_flow_gas_unit_internal, value, nullptr);
    }
    return Mass_Flow_Unit_convToKGS_RESULT(img.mass_flow_unit_internal, value, nullptr);
}

float convertToBase(uint8_t category, const float* attribute, float value) {
    // The minimum temperature span is a difference, not a temperature: an
    // absolute conversion would turn a 1 K span into -272.15 degC.
    if (attribute == &flowExternal.temperature_sensor_min_span_value) {
        return temperatureSpanToCelsius(flowExternal.temperature_unit_internal, value);
    }
    if (category == kUnitCategoryMassFlow) {
        return massFlowToBase(value);
    }
    const CategoryConversion& conversion = kCategoryConversions[category];
    const float converted = conversion.convert(*conversion.unitField, value, nullptr);
    if (category == kUnitCategoryStaticPressure) {
        return static_cast<float>(static_cast<double>(converted) * kKpaToMpa);
    }
    return converted;
}

}  // namespace

float temperatureSpanToCelsius(uint16_t unit, float value) {
    for (const SpanFactor& entry : kTemperatureSpanFactors) {
        if (entry.unit == unit) {
            return static_cast<float>(static_cast<double>(value) * entry.factor);
        }
    }
    return value;  // an unknown unit converts with factor 1, as every conversion does
}

uint16_t UnitConvertions() { return normaliseAttributes(stBsnRules, kBusinessRuleCount); }

uint16_t normaliseAttributes(const T_BsnRules* rules, std::size_t ruleCount) {
    uint16_t result = 0;
    for (std::size_t r = 0; r < ruleCount; ++r) {
        const T_BsnRules& rule = rules[r];
        if (rule.unitCategory == kUnitCategoryNone) {
            continue;
        }
        if (rule.unitCategory >= kCategoryCount) {
            result = kUnknownUnitCategory;
            continue;
        }
        // Every attribute with a unit category is an array of elementCount floats.
        float* values = static_cast<float*>(rule.ptrValue);
        for (uint8_t i = 0; i < rule.elementCount; ++i) {
            values[i] = convertToBase(rule.unitCategory, values, values[i]);
        }
    }
    return result;
}

}  // namespace OrvoCalcs

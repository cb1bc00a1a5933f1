#include "config/unit_normalisation.hpp"

#include <cstddef>

#include "config/business_rules.hpp"
#include "config/device_parameter_image.hpp"
#include "units/internal_unit_codes.hpp"
#include "units/value_conversions.hpp"

namespace OrvoCalcs {

namespace {

using IntoBase = float (*)(uint16_t unit, float value, uint16_t* result);

// The conversion and the image unit field of each unit category, indexed by
// category; category 0 is never converted.
// The unit field is named by its place in a block (one of the two member
// pointers is set), so that it is read from the calling thread's image.
struct CategoryConversion {
    IntoBase convert;
    IntoBase back;  // out of the base unit into the field's unit
    uint16_t _T_FLOW_EXTERNAL::*externalUnit;
    uint16_t _T_FLOW_REPLACE_STATIC_FREQUENT_STATIC_DEFAULT::*imageUnit;
};

// The calling thread's image block.
_T_FLOW_REPLACE_STATIC_FREQUENT_STATIC_DEFAULT& img() {
    return flowReplaceStaticFrequentStaticDefault;
}

using Image = _T_FLOW_REPLACE_STATIC_FREQUENT_STATIC_DEFAULT;

constexpr uint16_t kUnknownUnitCategory = 42;

constinit const CategoryConversion kCategoryConversions[] = {
    /*  0 none */ {nullptr, nullptr, nullptr, nullptr},
    /*  1 */ {P_dpUnit_convToKPA_RESULT, P_dpUnit_convFromKPA_RESULT, &_T_FLOW_EXTERNAL::p_dp_unit_internal, nullptr},
    /*  2 */
    {P_dpUnit_convToKPA_RESULT, P_dpUnit_convFromKPA_RESULT, &_T_FLOW_EXTERNAL::static_pressure_unit_internal, nullptr},
    /*  3 */
    {TemperatureUnit_convToCelsius_RESULT, TemperatureUnit_convFromCelsius_RESULT,
     &_T_FLOW_EXTERNAL::temperature_unit_internal, nullptr},
    /*  4 */
    {Mass_Flow_Unit_convToKGS_RESULT, Mass_Flow_Unit_convFromKGS_RESULT, nullptr, &Image::mass_flow_unit_internal},
    /*  5 */
    {Vol_Flow_Unit_convToM3S_RESULT, Vol_Flow_Unit_convFromM3S_RESULT, nullptr, &Image::volume_flow_unit_internal},
    /*  6 */ {Density_Unit_convToKGM3_RESULT, Density_Unit_convFromKGM3_RESULT, nullptr, &Image::density_unit_internal},
    /*  7 */ {diameterUnit_convToMM_RESULT, diameterUnit_convFromMM_RESULT, nullptr, &Image::diameter_unit_internal},
    /*  8 */
    {Viscosity_Unit_convToPAS_RESULT, Viscosity_Unit_convFromPAS_RESULT, nullptr, &Image::viscosity_unit_internal},
    /*  9 */
    {Calorific_value_Unit_convToMJM3_RESULT, Calorific_value_Unit_convFromMJM3_RESULT, nullptr,
     &Image::calorific_value_unit_internal},
    /* 10 */
    {Sp_heat_capacity_Unit_convToKJKgK_RESULT, Sp_heat_capacity_Unit_convFromKJKgK_RESULT, nullptr,
     &Image::specific_heat_capacity_unit_internal},
    /* 11 */
    {Heat_trans_rate_Unit_convToKJS_RESULT, Heat_trans_rate_Unit_convFromKJS_RESULT, nullptr,
     &Image::heat_transfer_rate_unit_internal},
    /* 12 */ {Level_Unit_convToMeter_RESULT, Level_Unit_convFromMeter_RESULT, nullptr, &Image::level_unit_internal},
    /* 13 */ {Volume_Unit_convToM3_RESULT, Volume_Unit_convFromM3_RESULT, nullptr, &Image::volume_unit_internal},
    /* 14 */ {Mass_Unit_convToKg_RESULT, Mass_Unit_convFromKg_RESULT, nullptr, &Image::mass_unit_internal},
};
constexpr std::size_t kCategoryCount = sizeof(kCategoryConversions) / sizeof(kCategoryConversions[0]);
static_assert(kCategoryCount == kUnitCategoryMass + 1);

// kPa to MPa: the factor is the single-precision 0.001, widened.
constexpr double kKpaToMpa = static_cast<double>(0.001f);

// Degree ratio of a temperature difference into Celsius steps, by internal
// temperature unit code: the ratio that the temperature conversion into
// Celsius uses.
struct SpanFactor {
    uint16_t unit;
    double factor;
};
constexpr SpanFactor kTemperatureSpanFactors[] = {
    {kInternalUnitKelvin, 1.0},
    {kInternalUnitCelsius, 1.0},
    {kInternalUnitFahrenheit, kFahrenheitDegreeInCelsius},
    {kInternalUnitRankine, kFahrenheitDegreeInCelsius},
};

// How the elements of one attribute are brought to the base unit: the
// conversion, the unit code it is given, and whether the result (kPa) is
// then taken to MPa. Resolved once per attribute, on the calling thread's
// image; no conversion writes a unit field or a selection, so every element
// of the attribute sees the same unit.
struct AttributeConversion {
    IntoBase convert;
    uint16_t unit;
    bool kpaToMpa;

    float apply(float value) const {
        const float converted = convert(unit, value, nullptr);
        return kpaToMpa ? static_cast<float>(static_cast<double>(converted) * kKpaToMpa) : converted;
    }
};

uint16_t unitOfCategory(const CategoryConversion& conversion) {
    return conversion.externalUnit != nullptr ? flowExternal.*conversion.externalUnit : img().*conversion.imageUnit;
}

float temperatureSpanConversion(uint16_t unit, float value, uint16_t*) {
    return temperatureSpanToCelsius(unit, value);
}

// Inlined into the loop over the rules, which calls it once per attribute.
[[gnu::always_inline]] inline AttributeConversion conversionOf(uint8_t category, const float* attribute) {
    // The minimum temperature span is a difference, not a temperature: an
    // absolute conversion would turn a 1 K span into -272.15 degC.
    if (attribute == &flowExternal.temperature_sensor_min_span_value) {
        return {temperatureSpanConversion, flowExternal.temperature_unit_internal, false};
    }
    // A gas mass flow may be given as a standard volume flow; then the mass
    // flow values are volume flows in the unit held by mass_flow_gas_unit_internal.
    if (category == kUnitCategoryMassFlow) {
        if (img().medium_selection == kMediumGas && img().mass_flow_gas_selection == kMassFlowGasAsStandardVolume) {
            return {Vol_Flow_Unit_convToM3S_RESULT, img().mass_flow_gas_unit_internal, false};
        }
        return {Mass_Flow_Unit_convToKGS_RESULT, img().mass_flow_unit_internal, false};
    }
    const CategoryConversion& conversion = kCategoryConversions[category];
    return {conversion.convert, unitOfCategory(conversion), category == kUnitCategoryStaticPressure};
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

float valueFromBase(uint8_t category, float value) {
    if (category == kUnitCategoryNone || category >= kCategoryCount) {
        return value;
    }
    if (category == kUnitCategoryMassFlow && img().medium_selection == kMediumGas &&
        img().mass_flow_gas_selection == kMassFlowGasAsStandardVolume) {
        return Vol_Flow_Unit_convFromM3S_RESULT(img().mass_flow_gas_unit_internal, value, nullptr);
    }
    const CategoryConversion& conversion = kCategoryConversions[category];
    if (category == kUnitCategoryStaticPressure) {
        value = static_cast<float>(static_cast<double>(value) / kKpaToMpa);
    }
    return conversion.back(unitOfCategory(conversion), value, nullptr);
}

float differenceFromBase(uint8_t category, float value) {
    if (category != kUnitCategoryTemperature) {
        return valueFromBase(category, value);
    }
    for (const SpanFactor& entry : kTemperatureSpanFactors) {
        if (entry.unit == flowExternal.temperature_unit_internal) {
            return static_cast<float>(static_cast<double>(value) / entry.factor);
        }
    }
    return value;
}

uint16_t UnitConvertions() {
    return normaliseAttributes(stBsnRules.data(), stBsnRules.size());
}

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
        const AttributeConversion conversion = conversionOf(rule.unitCategory, values);
        for (uint8_t i = 0; i < rule.elementCount; ++i) {
            values[i] = conversion.apply(values[i]);
        }
    }
    return result;
}

}  // namespace OrvoCalcs

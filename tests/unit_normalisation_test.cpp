// The unit normalisation of the device parameter image, called directly on a
// prepared image.

#include <gtest/gtest.h>

#include <cstdint>

#include "config/business_rules.hpp"
#include "config/device_parameter_image.hpp"
#include "config/unit_normalisation.hpp"
#include "test_support.hpp"

namespace OrvoCalcs {
namespace {

namespace attribute = testsupport::attribute;

// The calling thread's image block.
thread_local _T_FLOW_EXTERNAL& ext = flowExternal;
// The calling thread's image block.
thread_local _T_FLOW_REPLACE_STATIC_FREQUENT_STATIC_DEFAULT& img = flowReplaceStaticFrequentStaticDefault;

// Internal unit codes used below.
constexpr uint16_t kKelvin = 0, kCelsius = 1, kFahrenheit = 2, kRankine = 3;
// These are codes of the internal numbering, which differs from the HART numbering a device sends.
// Bar is 137 here, the number translateUnitCode gives for the HART bar code.
constexpr uint16_t kMetre = 10, kMillimetre = 13, kLitre = 38, kTonne = 92, kGramPerCm3 = 100;
constexpr uint16_t kKilopascal = 133, kBar = 137, kCentipoise = 162, kMegawatt = 189;
constexpr uint16_t kJoulePerKgK = 204, kKgPerH = 324, kM3PerH = 349;

// Both image blocks belong to the running thread and outlive a single test, so they are cleared
// before and after each one. A unit code left behind would make the next test convert values it
// never set up. After the clearing every unit field is 0, which for temperatures means kelvin.
class UnitNormalisationTest : public ::testing::Test {
protected:
    void SetUp() override {
        ext = {};
        img = {};
        // Normalisation ignores the calculation type: the level and mass
        // attributes below are converted in a flow image alike.
        img.calculation_type = kCalculationTypeFlow;
    }
    void TearDown() override {
        ext = {};
        img = {};
    }
};

// Each row sets one unit field and one attribute that depends on it, then normalises the whole
// image. The expected values show the internal units: 0.5 bar becomes 50 kPa for a pressure
// difference, but 10 bar becomes 1 MPa for a static pressure, so the same unit code scales
// differently by category.
TEST_F(UnitNormalisationTest, EachUnitCategoryConvertsWithItsUnitField) {
    // The pointers lead straight into the thread's image. They stay valid across the SetUp calls
    // in the loop because clearing assigns to the existing blocks and does not replace them.
    struct Case {
        const char* quantity;
        uint16_t* unitField;
        uint16_t unit;
        float* attribute;
        float value;
        float expected;
    };
    // Several attributes belong to rules without a function: they are
    // normalised all the same.
    const Case cases[] = {
        {"pressure difference", &ext.p_dp_unit_internal, kBar, &ext.p_dp_sensor_high_limit_value, 0.5f, 50.0f},
        {"static pressure", &ext.static_pressure_unit_internal, kKilopascal,
         &img.static_pressure_range_high_limit_value, 1000.0f, 1.0f},
        {"static pressure in bar", &ext.static_pressure_unit_internal, kBar, &img.static_pressure_substitute_value,
         10.0f, 1.0f},
        {"temperature", &ext.temperature_unit_internal, kKelvin, &img.temperature_base_condition_value, 293.15f, 20.0f},
        {"mass flow", &img.mass_flow_unit_internal, kKgPerH, &img.mass_flow_100_percent_base_condition_value, 7200.0f,
         2.0f},
        {"volume flow", &img.volume_flow_unit_internal, kM3PerH, &img.volume_flow_range_high_limit_value, 3600.0f,
         1.0f},
        {"density", &img.density_unit_internal, kGramPerCm3, &img.density_base_condition_value, 0.998f, 998.0f},
        {"diameter", &img.diameter_unit_internal, kMetre, &img.tube_diameter_base_condition_value, 0.1f, 100.0f},
        {"viscosity", &img.viscosity_unit_internal, kCentipoise, &img.viscosity_value, 1.0f, 0.001f},
        {"specific heat capacity", &img.specific_heat_capacity_unit_internal, kJoulePerKgK,
         img.spline_specific_heat_transfer_rate_table_values, 4180.0f, 4.18f},
        {"heat transfer rate", &img.heat_transfer_rate_unit_internal, kMegawatt,
         &img.heat_transfer_rate_range_high_limit_value, 1.5f, 1500.0f},
        {"level", &img.level_unit_internal, kMillimetre, &img.offset_value, 500.0f, 0.5f},
        {"volume", &img.volume_unit_internal, kLitre, &img.volume_range_high_limit_value, 1000.0f, 1.0f},
        {"mass", &img.mass_unit_internal, kTonne, &img.mass_range_high_limit_value, 2.0f, 2000.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.quantity);
        // gtest runs SetUp once per test, not once per row, so the loop calls it itself. Otherwise
        // the units of earlier rows would stay set, and their attributes, already converted, would
        // be converted again.
        SetUp();
        *c.unitField = c.unit;
        *c.attribute = c.value;
        EXPECT_EQ(UnitConvertions(), 0);
        EXPECT_FLOAT_EQ(*c.attribute, c.expected);
    }
}

// Covers attributes that are arrays. The pressures 10, 20 ... 90 bar must become 1, 2 ... 9 MPa,
// and the single value at index 5 shows that a table is not converted at its first element only.
// For temperature the offset counts too: (122 - 32) x 5/9 = 50 degC.
TEST_F(UnitNormalisationTest, EveryElementOfAnAttributeIsConverted) {
    ext.static_pressure_unit_internal = kBar;
    ext.temperature_unit_internal = kFahrenheit;
    for (int i = 0; i < 9; ++i) img.spline_gas_static_pressure_table_values[i] = 10.0f * static_cast<float>(i + 1);
    img.temperature_range_high_limit_value = 212.0f;
    img.temperature_range_low_limit_value = 32.0f;
    img.spline_liquid_density_temperature_table_values[5] = 122.0f;

    EXPECT_EQ(UnitConvertions(), 0);
    for (int i = 0; i < 9; ++i) {
        EXPECT_FLOAT_EQ(img.spline_gas_static_pressure_table_values[i], static_cast<float>(i + 1)) << i;
    }
    EXPECT_FLOAT_EQ(img.temperature_range_high_limit_value, 100.0f);
    EXPECT_FLOAT_EQ(img.temperature_range_low_limit_value, 0.0f);
    EXPECT_FLOAT_EQ(img.spline_liquid_density_temperature_table_values[5], 50.0f);
}

TEST_F(UnitNormalisationTest, StaticPressureTakesTheSinglePrecisionMilliFactorInDouble) {
    // kPa x 0.001f in double, rounded once: 0.37 kPa gives 3.7000002e-4 MPa,
    // where a division by 1000 would give 3.6999999e-4.
    ext.static_pressure_unit_internal = kKilopascal;
    img.static_pressure_base_condition_value = 0.37f;
    UnitConvertions();
    // Compared exactly, since the two candidates are neighbouring floats about 2.9e-11 apart.
    // EXPECT_FLOAT_EQ accepts four float steps and would let either of them pass.
    EXPECT_EQ(img.static_pressure_base_condition_value, 3.7000002339e-4f);
    EXPECT_NE(img.static_pressure_base_condition_value, static_cast<float>(0.37f / 1000.0));
}

// The conversion of a gas mass flow depends on the medium and the selection together. Only the
// first row has both, and there 3600 m3/h becomes 1 m3/s. In the other rows the value is treated
// as a mass flow, for which code 349 is unknown, so it stays 3600.
TEST_F(UnitNormalisationTest, GasMassFlowGivenAsStandardVolumeFlowConvertsAsAVolumeFlow) {
    struct Case {
        uint8_t medium;
        uint8_t gasSelection;
        float expected;  // of 3600 in code 349 (m3/h), which is no mass flow unit
    };
    const Case cases[] = {
        {kMediumGas, kMassFlowGasAsStandardVolume, 1.0f},
        {kMediumGas, 0, 3600.0f},
        {kMediumLiquid, kMassFlowGasAsStandardVolume, 3600.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "medium " << int{c.medium} << ", selection " << int{c.gasSelection});
        SetUp();
        img.medium_selection = c.medium;
        img.mass_flow_gas_selection = c.gasSelection;
        // Both unit fields get the same code, so the result does not depend on which one is read.
        // What separates the rows is whether the code is looked up as a volume flow or as a mass
        // flow.
        img.mass_flow_unit_internal = kM3PerH;
        img.mass_flow_gas_unit_internal = kM3PerH;
        img.mass_flow_100_percent_base_condition_value = 3600.0f;
        img.mass_flow_range_high_limit_value = 3600.0f;
        UnitConvertions();
        EXPECT_FLOAT_EQ(img.mass_flow_100_percent_base_condition_value, c.expected);
        EXPECT_FLOAT_EQ(img.mass_flow_range_high_limit_value, c.expected);
    }
}

// A span is the distance between two temperatures, so the zero point of the scale must not enter.
// With Fahrenheit a span of 9 becomes 9 x 5/9 = 5, while the limit 212 becomes (212 - 32) x 5/9 =
// 100. Applying the offset to the span as well would give about -12.8.
TEST_F(UnitNormalisationTest, MinimumTemperatureSpanConvertsAsADifference) {
    struct Case {
        uint16_t unit;
        float span, expectedSpan;  // a difference: scale only
        float high, expectedHigh;  // a temperature: scale and offset
    };
    const Case cases[] = {
        {kKelvin, 1.0f, 1.0f, 300.0f, 26.85f},
        {kCelsius, 2.0f, 2.0f, 100.0f, 100.0f},
        {kFahrenheit, 9.0f, 5.0f, 212.0f, 100.0f},
        {kRankine, 9.0f, 5.0f, 671.67f, 100.0f},
        {77, 3.0f, 3.0f, 3.0f, 3.0f},  // unknown unit: unchanged, as for every conversion
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "unit " << c.unit);
        SetUp();
        ext.temperature_unit_internal = c.unit;
        ext.temperature_sensor_min_span_value = c.span;
        ext.temperature_sensor_high_limit_value = c.high;
        UnitConvertions();
        // The tolerances are absolute because subtracting an offset magnifies float rounding: near
        // 671.67 neighbouring floats are already about 6e-5 apart.
        EXPECT_NEAR(ext.temperature_sensor_min_span_value, c.expectedSpan, 1e-5f);
        EXPECT_NEAR(ext.temperature_sensor_high_limit_value, c.expectedHigh, 1e-4f);
    }
}

// SetUp leaves the unit fields at 0, and the values must come through with no arithmetic at all,
// hence the exact comparisons. The call still returns 0, so an unfilled unit is not a failure.
TEST_F(UnitNormalisationTest, CalorificValueAndSpecificHeatPassUnchangedWithTheirUnfilledUnitFields) {
    img.calorific_value = 35.5f;
    img.spline_specific_heat_transfer_rate_table_values[0] = 4.18f;
    EXPECT_EQ(UnitConvertions(), 0);
    EXPECT_EQ(img.calorific_value, 35.5f);
    EXPECT_EQ(img.spline_specific_heat_transfer_rate_table_values[0], 4.18f);
}

TEST_F(UnitNormalisationTest, UnknownCategoryFailsAfterConvertingTheRest) {
    ext.p_dp_unit_internal = kBar;
    img.p_dp_base_condition_value = 1.0f;
    img.p_dp_substitute_value = 2.0f;
    img.p_dp_range_high_limit_value = 3.0f;
    // The rule list is built by hand so that a category the conversion does not know, 15, stands
    // between two good ones. A loop that stopped at the failure would leave the third value at 3.
    const T_BsnRules rules[] = {
        {&img.p_dp_base_condition_value, attribute::kBasePressureDifference, 1, nullptr,
         kUnitCategoryPressureDifference, kApplicationBoth},
        {&img.p_dp_substitute_value, attribute::kPressureDifferenceSubstitute, 1, nullptr, 15, kApplicationBoth},
        {&img.p_dp_range_high_limit_value, attribute::kPressureDifferenceRange, 1, nullptr,
         kUnitCategoryPressureDifference, kApplicationBoth},
    };
    // The failure is reported as 42 once the list is finished. The caller then holds a partly
    // converted image: 1 and 3 bar have become 100 and 300 kPa, while the value of the unknown
    // category keeps its 2. Normalising the same image a second time would scale the converted
    // values again.
    EXPECT_EQ(normaliseAttributes(rules, 3), 42);
    EXPECT_FLOAT_EQ(img.p_dp_base_condition_value, 100.0f);
    EXPECT_EQ(img.p_dp_substitute_value, 2.0f);
    EXPECT_FLOAT_EQ(img.p_dp_range_high_limit_value, 300.0f);
}

}  // namespace
}  // namespace OrvoCalcs

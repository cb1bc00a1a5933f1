// Every finding of a check: configurations with several faults each, checked
// against the full list expected (attribute, element, detail, severity,
// value and limit in the record's own units).
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "config_fixtures.hpp"
#include "orvocalcs/orvocalcs.hpp"
#include "test_support.hpp"

namespace OrvoCalcs {
namespace {

using fixtures::kFbFahrenheit;
using fixtures::kFbKelvin;
using testsupport::resultCode;
namespace attribute = testsupport::attribute;

struct Expected {
    uint16_t attribute;
    int16_t element;
    uint8_t detail;
    FindingSeverity severity;
    bool hasLimit;
    float value;
    float limit;
    uint16_t unitCode;
    std::string unit;
};

constexpr FindingSeverity E = FindingSeverity::Error;
constexpr FindingSeverity W = FindingSeverity::Warning;

void expectFindings(const char* name, const OrvoDbClass& record, uint16_t status,
                    const std::vector<Expected>& expected) {
    SCOPED_TRACE(name);
    const ConfigCheckResult result = checkConfiguration(record);
    EXPECT_EQ(result.status, status);
    ASSERT_EQ(result.findingCount, expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        SCOPED_TRACE(i);
        const CheckFinding& f = result.findings[i];
        const Expected& e = expected[i];
        EXPECT_EQ(f.attributeIndex, e.attribute);
        EXPECT_EQ(f.element, e.element);
        EXPECT_EQ(f.detail, e.detail);
        EXPECT_EQ(f.severity, e.severity);
        EXPECT_STRNE(f.text, "");
        EXPECT_STRNE(f.fields, "");
        EXPECT_TRUE(f.hasValue);
        // The values are those the check compared, in single precision: a
        // limit formed in the check's units carries the rounding of the way
        // back (102 bar is 101.999992).
        EXPECT_NEAR(f.value, e.value, 1e-6 * std::fabs(e.value));
        EXPECT_EQ(f.hasLimit, e.hasLimit);
        if (e.hasLimit) {
            EXPECT_NEAR(f.limit, e.limit, 1e-6 * std::fabs(e.limit));
        }
        EXPECT_EQ(f.unitCode, e.unitCode);
        EXPECT_EQ(std::string(f.unit), e.unit);
    }
}

TEST(CheckFindings, EveryFaultOfALiquidFlowInTableOrder) {
    OrvoDbClass r = fixtures::validFlowRecord();
    r.gpd_static_pressure_range_high_limit_value = 200.0f;             // sensor 100 bar
    r.fcd_p_dp_base_condition_value = 60.0f;                           // range 0 to 50 kPa
    r.fcd_diamter_ratio_value = 0.85f;                                 // orifice 0.3 to 0.8: a warning
    r.gpd_spline_liquid_density_temperature_table_values[2] = 160.0f;  // range 0 to 150 degC
    expectFindings("flow", r, resultCode(attribute::kStaticPressureRange, 137),
                   {{attribute::kStaticPressureRange, -1, 137, E, true, 200.0f, 102.0f, fixtures::kFbBar, ""},
                    {attribute::kBasePressureDifference, -1, 0, E, true, 60.0f, 50.0f, fixtures::kFbKilopascal, ""},
                    {attribute::kDiameterRatio, -1, 1, W, true, 0.85f, 0.8f, 0, ""},
                    {attribute::kLiquidTableTemperatures, 2, 128, E, true, 160.0f, 150.0f, fixtures::kFbCelsius, ""}});
}

TEST(CheckFindings, LimitsFormedInDegreesCelsiusAreGivenInTheRecordsUnit) {
    // In kelvin: 1.02 x a 400 K sensor limit is taken in degC, 402.537 K.
    OrvoDbClass kelvin = fixtures::validFlowRecord();
    kelvin.gpd_temperature_unit = kFbKelvin;
    kelvin.gpd_temperature_sensor_high_limit_value = 400.0f;
    kelvin.gpd_temperature_sensor_low_limit_value = 233.15f;
    kelvin.gpd_temperature_range_high_limit_value = 405.0f;
    kelvin.gpd_temperature_range_low_limit_value = 273.15f;
    kelvin.fcd_temperature_base_condition_value = 293.15f;
    kelvin.gpd_temperature_substitute_value = 293.15f;
    kelvin.gpd_spline_liquid_density_temperature_table_values = {293.15f, 313.15f, 333.15f, 0.0f, 0.0f, 0.0f};
    kelvin.fcd_spline_specific_heat_temperature_table_values = {273.15f, 298.15f, 323.15f, 348.15f, 373.15f};
    expectFindings("kelvin", kelvin, resultCode(attribute::kTemperatureRange, 135),
                   {{attribute::kTemperatureRange, -1, 135, E, true, 405.0f, 402.537f, kFbKelvin, ""}});

    // In degF, a span is a difference: 150 degC of span is 270 degF, and
    // 1.02 x a 300 degF minimum span is 306 degF.
    OrvoDbClass fahrenheit = fixtures::validFlowRecord();
    fahrenheit.gpd_temperature_unit = kFbFahrenheit;
    fahrenheit.gpd_temperature_sensor_high_limit_value = 400.0f;
    fahrenheit.gpd_temperature_sensor_low_limit_value = -40.0f;
    fahrenheit.gpd_temperature_sensor_min_span_value = 300.0f;
    fahrenheit.gpd_temperature_range_high_limit_value = 302.0f;
    fahrenheit.gpd_temperature_range_low_limit_value = 32.0f;
    fahrenheit.fcd_temperature_base_condition_value = 68.0f;
    fahrenheit.gpd_temperature_substitute_value = 68.0f;
    fahrenheit.gpd_spline_liquid_density_temperature_table_values = {68.0f, 104.0f, 140.0f, 0.0f, 0.0f, 0.0f};
    fahrenheit.fcd_spline_specific_heat_temperature_table_values = {32.0f, 77.0f, 122.0f, 167.0f, 212.0f};
    expectFindings("fahrenheit", fahrenheit, resultCode(attribute::kTemperatureRange, 138),
                   {{attribute::kTemperatureRange, -1, 138, E, true, 270.0f, 306.0f, kFbFahrenheit, ""}});
}

TEST(CheckFindings, TablesGiveTheElementAtFault) {
    OrvoDbClass gas = fixtures::gasFlowRecord();
    gas.gpd_spline_gas_static_pressure_table_values[8] = 21.0f;  // range high 20 bar
    gas.gpd_spline_gas_compr_factor_table_values[10] = 2.5f;
    gas.gpd_mole_fractions_table_values[0] = 45.0f;  // methane at least 50 %
    gas.gpd_mole_fractions_table_values[1] = 50.0f;
    expectFindings("gas", gas, resultCode(attribute::kCompressibilityTablePressures, 128),
                   {{attribute::kCompressibilityTablePressures, 8, 128, E, true, 21.0f, 20.0f, fixtures::kFbBar, ""},
                    {attribute::kCompressibilityFactors, 10, 0, E, true, 2.5f, 2.0f, 0, ""},
                    {attribute::kGasComposition, 0, 128, E, true, 45.0f, 50.0f, 0, "%"}});
}

TEST(CheckFindings, ComputedValuesAndTheFieldsThatDecideThem) {
    // Saturated steam: the base temperature is the saturation temperature at
    // 10 bar, which the base static pressure decides.
    OrvoDbClass steam = fixtures::validFlowRecord();
    steam.gpd_medium_selection = 2;
    const ConfigCheckResult result = checkConfiguration(steam);
    ASSERT_EQ(result.findingCount, 1U);
    EXPECT_EQ(result.findings[0].attributeIndex, 20);
    EXPECT_NEAR(result.findings[0].value, 179.893f, 0.001f);
    EXPECT_EQ(result.findings[0].limit, 150.0f);
    EXPECT_EQ(std::string(result.findings[0].fields).rfind("fcd_static_pressure_base_condition_value", 0), 0U)
        << result.findings[0].fields;

    // A nozzle whose Reynolds minimum is 170 beta^2 D = 21250, and one whose
    // D x beta limit of 12.5 mm sets D at least 62.5 mm at beta 0.2.
    OrvoDbClass nozzle = fixtures::validFlowRecord();
    nozzle.fcd_primary_element = 3;
    nozzle.fcd_tube_diameter_base_condition_value = 500.0f;
    nozzle.fcd_reynolds_number_base_condition_value = 3000.0f;
    expectFindings("nozzle", nozzle, 0, {{attribute::kReynoldsNumber, -1, 1, W, true, 3000.0f, 21250.0f, 0, ""}});
    OrvoDbClass narrow = fixtures::validFlowRecord();
    narrow.fcd_primary_element = 2;
    narrow.fcd_tube_diameter_base_condition_value = 50.0f;
    narrow.fcd_diamter_ratio_value = 0.2f;
    expectFindings("D x beta", narrow, 0,
                   {{attribute::kTubeDiameter, -1, 1, W, true, 50.0f, 62.5f, fixtures::kFbMillimetre, ""}});
}

TEST(CheckFindings, SelectionsAndEqualLimitsHaveNoLimit) {
    OrvoDbClass level = fixtures::validLevelRecord();
    level.gpd_medium_selection = 3;  // a gas is never measured by level
    level.lcd_volume_range_low_limit_value = 10.0f;
    expectFindings("level", level, resultCode(attribute::kGasStandardDensity, 129),
                   {{attribute::kGasStandardDensity, -1, 129, E, true, 0.0f, 0.0f, fixtures::kFbKgPerM3, ""},
                    {attribute::kMedium, -1, 0, E, false, 3.0f, 0.0f, 0, ""},
                    {attribute::kVolumeRange, -1, 0, E, true, 10.0f, 10.0f, fixtures::kFbCubicMetre, ""}});
}

TEST(CheckFindings, NoFindingsWhenTheCheckStopsBeforeTheRules) {
    OrvoDbClass r = fixtures::validFlowRecord();
    r.gpd_static_pressure_range_high_limit_value = 200.0f;
    r.gpd_density_unit = fixtures::kUnknownCode;
    const ConfigCheckResult result = checkConfiguration(r);
    EXPECT_EQ(result.status, 131);
    EXPECT_EQ(result.findingCount, 0U);
    EXPECT_FALSE(result.densityBase.derived);
    EXPECT_STRNE(result.densityBase.notDerived, "");
}

// The record checkConfig leaves is the same with and without the findings
// being collected.
TEST(CheckFindings, CheckConfigWritesWhatItAlwaysWrote) {
    OrvoDbClass faulty = fixtures::validFlowRecord();
    faulty.gpd_static_pressure_range_high_limit_value = 200.0f;
    faulty.fcd_diamter_ratio_value = 0.85f;
    OrvoDbClass member = faulty;
    const uint16_t status = member.checkConfig();
    const ConfigCheckResult value = checkConfiguration(faulty);
    EXPECT_EQ(value.status, status);
    EXPECT_EQ(value.error.code, member.gpd_configuration_result);
    EXPECT_EQ(value.warning.code, member.gpd_warning_result);
    EXPECT_EQ(member.gpd_warning_result, 0);  // hidden by the error, but a finding
    EXPECT_EQ(value.findings[1].severity, FindingSeverity::Warning);
}

}  // namespace
}  // namespace OrvoCalcs

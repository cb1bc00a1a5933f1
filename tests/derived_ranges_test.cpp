// The ranges that a passed configuration check derives, and the base values
// that the rules recompute, seen through whole checks: values in the host's
// units, normalised, checked, derived and handed back.

#include <gtest/gtest.h>

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <iterator>

#include "config/device_parameter_image.hpp"
#include "config_fixtures.hpp"
#include "numerics/heat_transfer_rate.hpp"
#include "numerics/operating_density.hpp"
#include "numerics/saturated_steam.hpp"
#include "orvocalcs/orvo_db_class.hpp"
#include "test_support.hpp"
#include "units/value_conversions.hpp"

namespace OrvoCalcs {
namespace {

using namespace OrvoCalcs::fixtures;
using testsupport::resultCode;
namespace attribute = testsupport::attribute;

// The calling thread's image block.
thread_local _T_FLOW_REPLACE_STATIC_FREQUENT_STATIC_DEFAULT& img = flowReplaceStaticFrequentStaticDefault;

// Internal codes of units the fixtures give in Fieldbus codes.
constexpr uint16_t kKelvin = 0;
constexpr uint16_t kM3PerH = 349;
constexpr uint16_t kGramPerCm3 = 100;
constexpr uint16_t kPound = 94;

class DerivedRangesTest : public ::testing::Test {
protected:
    void SetUp() override { clearImage(); }
    void TearDown() override { clearImage(); }

    static void clearImage() {
        flowExternal = {};
        img = {};
        flowUnprotected = {};
        ramTbl = {};
    }
};

// Water through an orifice: 10 kg/s at 20 degC and 10 bar.
OrvoDbClass waterFlowRecord() {
    OrvoDbClass r = validFlowRecord();
    r.gpd_medium_selection = kMediumWater;
    r.fcd_mass_flow_100_percent_base_condition_value = 10.0f;
    return r;
}

// Every absolute temperature of a record in kelvin; the minimum span is a
// difference and stays.
void useKelvin(OrvoDbClass& r) {
    const auto k = [](float& t) { t += 273.15f; };
    r.gpd_temperature_unit = kFbKelvin;
    k(r.gpd_temperature_sensor_high_limit_value);
    k(r.gpd_temperature_sensor_low_limit_value);
    k(r.gpd_temperature_range_high_limit_value);
    k(r.gpd_temperature_range_low_limit_value);
    k(r.gpd_temperature_substitute_value);
    k(r.fcd_temperature_base_condition_value);
    for (float& t : r.gpd_spline_liquid_density_temperature_table_values) k(t);
    for (float& t : r.fcd_spline_specific_heat_temperature_table_values) k(t);
}

TEST_F(DerivedRangesTest, WaterVolumeFlowAndHeatTransferRateRanges) {
    OrvoDbClass record = waterFlowRecord();
    ASSERT_EQ(record.checkConfig(), 0);

    // The base density is recomputed for water, and the volume flow range is
    // 10 kg/s over it, in m3/h.
    EXPECT_NEAR(img.density_base_condition_value, 998.6f, 0.5f);
    const float volumeM3s = static_cast<float>(10.0 / static_cast<double>(img.density_base_condition_value));
    EXPECT_EQ(record.fcd_volume_flow_range_high_limit_value,
              Vol_Flow_Unit_convFromM3S_RESULT(kM3PerH, volumeM3s, nullptr));
    EXPECT_NEAR(record.fcd_volume_flow_range_high_limit_value, 36.05f, 0.05f);
    EXPECT_EQ(record.fcd_volume_flow_range_low_limit_value, 0.0f);

    // 10 kg/s of water with an enthalpy of about 84.8 kJ/kg, in kW.
    EXPECT_NEAR(record.fcd_heat_transfer_rate_range_high_limit_value, 848.0f, 2.0f);
    EXPECT_EQ(record.fcd_heat_transfer_rate_range_low_limit_value, 0.0f);

    // The mass flow range keeps its preset; the density is read back.
    EXPECT_EQ(record.fcd_mass_flow_range_high_limit_value, 10.0f);
    EXPECT_EQ(record.fcd_mass_flow_range_low_limit_value, 0.0f);
    EXPECT_EQ(record.fcd_density_base_condition_value, img.density_base_condition_value);
}

TEST_F(DerivedRangesTest, SaturatedSteamBaseTemperatureAndDensityAreReadBackInTheHostUnits) {
    OrvoDbClass record = waterFlowRecord();
    record.gpd_medium_selection = kMediumSaturatedSteam;
    record.gpd_static_pressure_range_low_limit_value = 2.0f;  // bar; saturated steam: at least 0.1 MPa
    record.gpd_temperature_range_high_limit_value = 200.0f;   // room for the saturation temperature
    record.fcd_temperature_base_condition_value = 20.0f;      // replaced: 10 bar boils at 180 degC
    record.fcd_density_base_condition_value = 0.998f;         // replaced
    record.gpd_density_unit = kFbGramPerCm3;
    useKelvin(record);

    ASSERT_EQ(record.checkConfig(), 0);
    ASSERT_FLOAT_EQ(img.static_pressure_base_condition_value, 1.0f);  // MPa
    const float saturation = CalcSatSteamBndryTmp(img.static_pressure_base_condition_value);
    EXPECT_EQ(img.temperature_base_condition_value, saturation);
    EXPECT_EQ(record.fcd_temperature_base_condition_value,
              TemperatureUnit_convFromCelsius_RESULT(kKelvin, saturation, nullptr));
    EXPECT_NEAR(record.fcd_temperature_base_condition_value, 453.05f, 0.3f);

    EXPECT_NEAR(img.density_base_condition_value, 5.14f, 0.03f);
    EXPECT_EQ(record.fcd_density_base_condition_value,
              Density_Unit_convFromKGM3_RESULT(kGramPerCm3, img.density_base_condition_value, nullptr));
    EXPECT_NEAR(record.fcd_density_base_condition_value, 0.00514f, 0.00003f);

    // The volume flow range follows the recomputed density: 10 kg/s of steam
    // at 5.14 kg/m3 is about 7000 m3/h.
    EXPECT_NEAR(record.fcd_volume_flow_range_high_limit_value, 10.0f / 5.14f * 3600.0f, 40.0f);
    // Its heat transfer rate is taken at the derived base temperature and
    // density.
    EXPECT_EQ(
        record.fcd_heat_transfer_rate_range_high_limit_value,
        HeatTransferRateCalcultaion(saturation, img.static_pressure_base_condition_value,
                                    img.density_base_condition_value, img.mass_flow_100_percent_base_condition_value));
}

TEST_F(DerivedRangesTest, FlowInBothDirectionsNegatesTheHighLimits) {
    OrvoDbClass record = waterFlowRecord();
    record.fcd_square_root_direction_selection = kSquareRootBothDirections;
    ASSERT_EQ(record.checkConfig(), 0);
    EXPECT_EQ(record.fcd_mass_flow_range_high_limit_value, 10.0f);
    EXPECT_EQ(record.fcd_mass_flow_range_low_limit_value, -10.0f);
    EXPECT_GT(record.fcd_volume_flow_range_high_limit_value, 36.0f);
    EXPECT_EQ(record.fcd_volume_flow_range_low_limit_value, -record.fcd_volume_flow_range_high_limit_value);
    EXPECT_GT(record.fcd_heat_transfer_rate_range_high_limit_value, 840.0f);
    EXPECT_EQ(record.fcd_heat_transfer_rate_range_low_limit_value,
              -record.fcd_heat_transfer_rate_range_high_limit_value);
}

TEST_F(DerivedRangesTest, BothDirectionsThroughElement31AreRejectedAndNothingIsDerived) {
    OrvoDbClass record = waterFlowRecord();
    record.fcd_square_root_direction_selection = kSquareRootBothDirections;
    record.fcd_primary_element = 31;
    EXPECT_EQ(record.checkConfig(), resultCode(attribute::kSquareRootDirection, 0));
    EXPECT_EQ(record.fcd_mass_flow_range_low_limit_value, 0.0f);
    EXPECT_EQ(record.fcd_volume_flow_range_high_limit_value, 100.0f);  // the presets
    EXPECT_EQ(record.fcd_volume_flow_range_low_limit_value, 0.0f);
    EXPECT_EQ(record.fcd_heat_transfer_rate_range_high_limit_value, 100.0f);
    EXPECT_EQ(record.fcd_heat_transfer_rate_range_low_limit_value, 0.0f);
}

TEST_F(DerivedRangesTest, GasStandardVolumeFlowIsScaledByTheStandardDensity) {
    // 1 m3/s at standard conditions of a gas with 0.8 kg/m3 there and
    // 40 kg/m3 at base conditions: 0.8 kg/s, 0.02 m3/s at base conditions.
    OrvoDbClass record = validFlowRecord();
    record.gpd_medium_selection = kMediumGas;
    record.gpd_gas_density_selection = kGasDensityNoTable;
    record.gpd_gas_density_standard_condition_value = 0.8f;
    record.fcd_density_base_condition_value = 40.0f;
    record.fcd_mass_flow_gas_selection = kMassFlowGasAsStandardVolume;
    record.fcd_mass_flow_unit = kFbM3PerS;
    record.fcd_volume_flow_unit = kFbM3PerS;
    record.fcd_mass_flow_100_percent_base_condition_value = 1.0f;
    ASSERT_EQ(record.checkConfig(), 0);
    EXPECT_FLOAT_EQ(record.fcd_volume_flow_range_high_limit_value, 0.02f);
    // A gas carries no heat transfer rate.
    EXPECT_EQ(record.fcd_heat_transfer_rate_range_high_limit_value, 0.0f);

    // Given as a mass flow, the same number is 1 kg/s over 40 kg/m3.
    record.fcd_mass_flow_gas_selection = 0;
    record.fcd_mass_flow_unit = kFbKgPerS;
    ASSERT_EQ(record.checkConfig(), 0);
    EXPECT_FLOAT_EQ(record.fcd_volume_flow_range_high_limit_value, 0.025f);
}

// A base density of 0 passes its rule but gives no volume flow: the range is
// written as empty, (0, 0), rather than infinite.
TEST_F(DerivedRangesTest, ZeroBaseDensityGivesAnEmptyVolumeFlowRange) {
    OrvoDbClass record = validFlowRecord();  // a liquid keeps the host's density
    record.fcd_density_base_condition_value = 0.0f;
    record.fcd_square_root_direction_selection = kSquareRootBothDirections;
    ASSERT_EQ(record.checkConfig(), 0);
    EXPECT_EQ(record.fcd_volume_flow_range_high_limit_value, 0.0f);
    EXPECT_EQ(record.fcd_volume_flow_range_low_limit_value, 0.0f);
    // The heat transfer rate of a liquid does not depend on it.
    EXPECT_GT(record.fcd_heat_transfer_rate_range_high_limit_value, 6000.0f);
    EXPECT_EQ(record.fcd_heat_transfer_rate_range_low_limit_value,
              -record.fcd_heat_transfer_rate_range_high_limit_value);
    EXPECT_EQ(record.fcd_mass_flow_range_low_limit_value, -5.0f);
}

TEST_F(DerivedRangesTest, LevelMassRangeFromTheVolumeRangeAndTheDensityAtTheUpperTemperature) {
    OrvoDbClass record = validLevelRecord();
    record.gpd_medium_selection = kMediumWater;
    record.lcd_mass_unit = kFbPound;
    ASSERT_EQ(record.checkConfig(), 0);

    // Water at 150 degC and 0.10133 MPa, about 917 kg/m3, times 10 m3, in lb.
    const float density = CalculateDensity(150.0f, 0.10133f);
    EXPECT_NEAR(density, 917.0f, 2.0f);
    const float massKg = static_cast<float>(10.0 * static_cast<double>(density));
    EXPECT_EQ(record.lcd_mass_range_high_limit_value, Mass_Unit_convFromKg_RESULT(kPound, massKg, nullptr));
    EXPECT_NEAR(record.lcd_mass_range_high_limit_value, 9170.0f / 0.45359237f, 50.0f);
    EXPECT_EQ(record.lcd_mass_range_low_limit_value, 0.0f);  // 2 m3 x 0
}

TEST_F(DerivedRangesTest, LevelLiquidTakesItsDensityFromTheTable) {
    OrvoDbClass record = validLevelRecord();
    record.gpd_spline_liquid_table_number_of_points = 1;  // 998 kg/m3 at any temperature
    ASSERT_EQ(record.checkConfig(), 0);
    EXPECT_FLOAT_EQ(record.lcd_mass_range_high_limit_value, 9980.0f);
    EXPECT_EQ(record.lcd_mass_range_low_limit_value, 0.0f);
}

// Calculation type 1 runs no rule but still derives the mass range, for any
// medium: a gas without a base pressure has no density, and the range is
// written as empty rather than as a NaN.
TEST_F(DerivedRangesTest, MassRangeThatCannotBeDerivedIsWrittenAsEmpty) {
    struct Case {
        const char* what;
        float baseDensity;
    };
    const Case cases[] = {{"no base density: 0 / 0", 0.0f}, {"base density 1.2: 1.2 / 0", 1.2f}};
    for (const Case& c : cases) {
        OrvoDbClass record = validLevelRecord();
        record.gpd_calculation_type = kCalculationTypeNone;
        record.gpd_medium_selection = kMediumGas;
        record.fcd_density_base_condition_value = c.baseDensity;
        record.fcd_static_pressure_base_condition_value = 0.0f;
        ASSERT_EQ(record.checkConfig(), 0) << c.what;
        EXPECT_FALSE(std::isfinite(CalculateDensity(150.0f, 0.10133f))) << c.what;
        EXPECT_EQ(record.lcd_mass_range_high_limit_value, 0.0f) << c.what;
        EXPECT_EQ(record.lcd_mass_range_low_limit_value, 0.0f) << c.what;
    }
}

// --- Rule results of whole checks -------------------------------------------

struct CheckCase {
    const char* what;
    std::function<void(OrvoDbClass&)> change;
    uint16_t status;
    uint16_t warning;
    bool derived;  // the volume flow range left its preset of 100 m3/h
};

void expectChecks(const CheckCase* cases, std::size_t count) {
    for (std::size_t i = 0; i < count; ++i) {
        const CheckCase& c = cases[i];
        OrvoDbClass record = validFlowRecord();
        c.change(record);
        EXPECT_EQ(record.checkConfig(), c.status) << c.what;
        EXPECT_EQ(record.gpd_configuration_result, c.status) << c.what;
        EXPECT_EQ(record.gpd_warning_result, c.warning) << c.what;
        EXPECT_EQ(record.fcd_volume_flow_range_high_limit_value != 100.0f, c.derived) << c.what;
    }
}

TEST_F(DerivedRangesTest, PrimaryElementWarningsPassAndErrorsFail) {
    const auto withViscosity = [](OrvoDbClass& r) {
        r.fcd_viscosity_enable = 1;
        r.fcd_viscosity_unit = kFbPascalSecond;
        r.fcd_liquid_viscosity_table_values = {1e-3f, 1e-3f, 1e-3f, 0.0f, 0.0f};
        r.fcd_spline_gas_viscosity_temperature_table_values = {0.0f, 50.0f, 100.0f};
        r.fcd_spline_gas_viscosity_table_values = {1e-3f, 0.6e-3f, 0.3e-3f};
    };
    const auto element10 = [](OrvoDbClass& r, float reynolds) {
        r.fcd_primary_element = 10;
        r.fcd_tube_diameter_base_condition_value = 30.0f;
        r.fcd_reynolds_number_base_condition_value = reynolds;
    };
    const CheckCase cases[] = {
        {"valid", [](OrvoDbClass&) {}, 0, 0, true},
        {"diameter ratio 0.85: warning", [](OrvoDbClass& r) { r.fcd_diamter_ratio_value = 0.85f; }, 0,
         resultCode(attribute::kDiameterRatio, 1), true},
        {"diameter ratio 0.95: error", [](OrvoDbClass& r) { r.fcd_diamter_ratio_value = 0.95f; },
         resultCode(attribute::kDiameterRatio, 0), 0, false},
        {"tube diameter 40 mm: warning", [](OrvoDbClass& r) { r.fcd_tube_diameter_base_condition_value = 40.0f; }, 0,
         resultCode(attribute::kTubeDiameter, 1), true},
        {"element 10, Reynolds number 500: warning", [&](OrvoDbClass& r) { element10(r, 500.0f); }, 0,
         resultCode(attribute::kReynoldsNumber, 1), true},
        {"element 10, Reynolds number 50: error", [&](OrvoDbClass& r) { element10(r, 50.0f); },
         resultCode(attribute::kReynoldsNumber, 0), 0, false},
        {"element 10, Reynolds number 50 with a viscosity",
         [&](OrvoDbClass& r) {
             element10(r, 50.0f);
             withViscosity(r);
         },
         0, 0, true},
        {"warning and error: only the error",
         [&](OrvoDbClass& r) {
             element10(r, 50.0f);
             r.fcd_tube_diameter_base_condition_value = 45.0f;
         },
         resultCode(attribute::kReynoldsNumber, 0), 0, false},
    };
    expectChecks(cases, std::size(cases));
}

TEST_F(DerivedRangesTest, MassFlowPercentageAndMassFlowRange) {
    const CheckCase cases[] = {
        {"element 27 with 50 %",
         [](OrvoDbClass& r) {
             r.fcd_primary_element = 27;
             r.fcd_mass_flow_percentage_base_condition_value = 50.0f;
         },
         0, 0, true},
        {"element 27 with 0.5 %",
         [](OrvoDbClass& r) {
             r.fcd_primary_element = 27;
             r.fcd_mass_flow_percentage_base_condition_value = 0.5f;
         },
         resultCode(attribute::kMassFlowPercentage, 0), 0, false},
        {"100 % mass flow 0: an empty mass flow range",
         [](OrvoDbClass& r) { r.fcd_mass_flow_100_percent_base_condition_value = 0.0f; },
         resultCode(attribute::kMassFlowRange, 0), 0, false},
        {"negative 100 % mass flow", [](OrvoDbClass& r) { r.fcd_mass_flow_100_percent_base_condition_value = -5.0f; },
         resultCode(attribute::kMassFlow100Percent, 0), 0, false},
    };
    expectChecks(cases, std::size(cases));

    // Element 27 measures at full flow only: the image holds 100 %.
    OrvoDbClass record = validFlowRecord();
    record.fcd_primary_element = 27;
    record.fcd_mass_flow_percentage_base_condition_value = 50.0f;
    ASSERT_EQ(record.checkConfig(), 0);
    EXPECT_EQ(img.mass_flow_percentage_base_condition_value, 100.0f);
    record.fcd_primary_element = 12;
    ASSERT_EQ(record.checkConfig(), 0);
    EXPECT_EQ(img.mass_flow_percentage_base_condition_value, 50.0f);
}

TEST_F(DerivedRangesTest, MeasuringRangesOfTheMediumInWholeChecks) {
    const CheckCase cases[] = {
        {"saturated steam static pressure low 0.5 bar",
         [](OrvoDbClass& r) {
             r.gpd_medium_selection = kMediumSaturatedSteam;
             r.gpd_temperature_range_high_limit_value = 200.0f;
             r.gpd_static_pressure_range_low_limit_value = 0.5f;
         },
         resultCode(attribute::kStaticPressureRange, 135), 0, false},
        {"water temperature range up to 190 degC, sensor 200 degC",
         [](OrvoDbClass& r) {
             r.gpd_medium_selection = kMediumWater;
             r.gpd_temperature_range_high_limit_value = 190.0f;
         },
         0, 0, true},
        {"water temperature range up to 400 degC",
         [](OrvoDbClass& r) {
             r.gpd_medium_selection = kMediumWater;
             r.gpd_temperature_range_high_limit_value = 400.0f;
         },
         resultCode(attribute::kTemperatureRange, 130), 0, false},
        {"static pressure range above the sensor",
         [](OrvoDbClass& r) { r.gpd_static_pressure_range_high_limit_value = 103.0f; },
         resultCode(attribute::kStaticPressureRange, 137), 0, false},
    };
    expectChecks(cases, std::size(cases));
}

}  // namespace
}  // namespace OrvoCalcs

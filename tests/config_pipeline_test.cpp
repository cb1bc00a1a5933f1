// The configuration check end to end: unit code translation, the copy into
// the shared device parameter image, normalisation, table validation, the
// business rules and the results composed into the record.

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>

#include "config/business_rules.hpp"
#include "config/device_parameter_image.hpp"
#include "config/spline_table_validation.hpp"
#include "config_fixtures.hpp"
#include "numerics/cubic_spline.hpp"
#include "orvocalcs/orvo_db_class.hpp"
#include "test_support.hpp"

namespace OrvoCalcs {
namespace {

using namespace OrvoCalcs::fixtures;
using testsupport::resultCode;
namespace attribute = testsupport::attribute;

// The calling thread's image block.
thread_local _T_FLOW_EXTERNAL& ext = flowExternal;
// The calling thread's image block.
thread_local _T_FLOW_REPLACE_STATIC_FREQUENT_STATIC_DEFAULT& img = flowReplaceStaticFrequentStaticDefault;

// The detail code of a table temperature outside the temperature range.
constexpr uint16_t kAbscissaOutOfRange = 128;

// Gives each test a zeroed device parameter image. checkConfig() writes into thread-local globals
// that outlive the record, so without this a test that expects zeros, or an image untouched by a
// failed check, would depend on which test ran before it.
class ConfigPipelineTest : public ::testing::Test {
protected:
    void SetUp() override { clearImage(); }
    void TearDown() override { clearImage(); }

    // ext and img are references, so assigning {} through them resets the globals themselves for
    // the calling thread. A new global that checkConfig() fills and a test reads back belongs in
    // this list too.
    static void clearImage() {
        ext = {};
        img = {};
        flowReplaceStaticFrequentConstantDefault = {};
        flowUnprotected = {};
        ramTbl = {};
        // A plain counter outside the structures above, so it needs its own reset. Otherwise a 3
        // left by an earlier liquid check could satisfy the spline test without the validation
        // having run.
        liquidSplineTableSize = 0;
    }
};

// The whole temperature side of a record in degF: temperatures with offset,
// the minimum span as a difference.
void useFahrenheit(OrvoDbClass& r) {
    // Expects a record still in degC, as the fixtures build it, and converts in place, so a second
    // call would convert twice: 20 becomes 68 and then 154.4.
    auto f = [](float c) { return c * 1.8f + 32.0f; };
    r.gpd_temperature_unit = kFbFahrenheit;
    r.gpd_temperature_sensor_high_limit_value = f(r.gpd_temperature_sensor_high_limit_value);
    r.gpd_temperature_sensor_low_limit_value = f(r.gpd_temperature_sensor_low_limit_value);
    // Scaled without the offset: 5 K becomes 9 degF. Using f() here would give 41, which comes
    // back as a span of about 22.8 K.
    r.gpd_temperature_sensor_min_span_value *= 1.8f;
    r.gpd_temperature_range_high_limit_value = f(r.gpd_temperature_range_high_limit_value);
    r.gpd_temperature_range_low_limit_value = f(r.gpd_temperature_range_low_limit_value);
    r.gpd_temperature_substitute_value = f(r.gpd_temperature_substitute_value);
    r.fcd_temperature_base_condition_value = f(r.fcd_temperature_base_condition_value);
    // Converts the unused entries behind the third point as well: their 0 becomes 32 degF, which
    // is 0 degC again after normalisation.
    for (float& t : r.gpd_spline_liquid_density_temperature_table_values) t = f(t);
    for (float& t : r.fcd_spline_specific_heat_temperature_table_values) t = f(t);
}

TEST_F(ConfigPipelineTest, ValidFlowAndLevelConfigurationsPass) {
    OrvoDbClass flow = validFlowRecord();
    // Seeded with values other than zero, so that the zeros expected below prove that the check
    // wrote both results.
    flow.gpd_configuration_result = 77;
    flow.gpd_warning_result = 78;
    EXPECT_EQ(flow.checkConfig(), 0);
    EXPECT_EQ(flow.gpd_configuration_result, 0);
    EXPECT_EQ(flow.gpd_warning_result, 0);
    // The image holds the record in base units.
    EXPECT_EQ(img.calculation_type, kCalculationTypeFlow);
    // The image works in MPa: 20 bar become 2, and the sensor's minimum span of 0.5 bar becomes
    // 0.05.
    EXPECT_FLOAT_EQ(img.static_pressure_range_high_limit_value, 2.0f);
    EXPECT_FLOAT_EQ(ext.static_pressure_sensor_min_span_value, 0.05f);
    // The fixture enters no volume flow range. This is the preset of 100 m3/h, converted to m3/s,
    // so the line covers the preset and the conversion together.
    EXPECT_FLOAT_EQ(img.volume_flow_range_high_limit_value, 100.0f / 3600.0f);
    // The internal code is the Fieldbus code less 1000: 1322 gives 322.
    EXPECT_EQ(img.mass_flow_unit_internal, 322);
    EXPECT_EQ(img.mass_flow_gas_unit_internal, 322);

    // Runs on the image the flow check has just filled, without clearing it, so the calculation
    // type read at the end must come from this second copy.
    OrvoDbClass level = validLevelRecord();
    EXPECT_EQ(level.checkConfig(), 0);
    EXPECT_EQ(level.gpd_configuration_result, 0);
    EXPECT_EQ(img.calculation_type, kCalculationTypeLevel);
}

// Each case breaks one code together with those translated after it, so the status shows which one
// is reached first. The order is dp, static pressure, temperature, density, then diameter, mass
// flow, volume flow, heat transfer rate and viscosity in flow, or level, volume and mass in level.
// The status numbers do not follow that order: diameter gives 139 but comes before mass flow with
// 132.
TEST_F(ConfigPipelineTest, FirstUntranslatableUnitCodeDecidesTheStatus) {
    struct Case {
        const char* what;
        // Holding a reference is fine because both fixture records are function-local statics that
        // outlive the table. The loop copies the record before changing it.
        const OrvoDbClass& base;
        std::function<void(OrvoDbClass&)> change;
        uint16_t expected;
    };
    // Breaks the general codes from index from to the last. With from = 2, dp and static pressure
    // stay valid while temperature and density fail, so 130 is expected. The array has to keep the
    // translation order for this to work.
    const auto badGeneral = [](OrvoDbClass& r, int from) {
        uint16_t* codes[] = {&r.gpd_p_dp_unit, &r.gpd_static_pressure_unit, &r.gpd_temperature_unit,
                             &r.gpd_density_unit};
        for (int i = from; i < 4; ++i) *codes[i] = kUnknownCode;
    };
    const auto badFlow = [](OrvoDbClass& r) {
        r.fcd_diameter_unit = r.fcd_mass_flow_unit = r.fcd_volume_flow_unit = kUnknownCode;
        r.fcd_heat_transfer_rate_unit = r.fcd_viscosity_unit = kUnknownCode;
        // The viscosity code is translated only when viscosity is enabled, and the fixture has it
        // off. Heat transfer rate needs no such line because the fixture already enables it.
        r.fcd_viscosity_enable = 1;
    };
    const auto badLevel = [](OrvoDbClass& r) { r.lcd_level_unit = r.lcd_volume_unit = r.lcd_mass_unit = kUnknownCode; };
    const OrvoDbClass& flow = validFlowRecord();
    const OrvoDbClass& level = validLevelRecord();
    const Case cases[] = {
        {"every flow code", flow,
         [&](OrvoDbClass& r) {
             badGeneral(r, 0);
             badFlow(r);
         },
         128},
        {"static pressure on", flow,
         [&](OrvoDbClass& r) {
             badGeneral(r, 1);
             badFlow(r);
         },
         129},
        {"temperature on", flow,
         [&](OrvoDbClass& r) {
             badGeneral(r, 2);
             badFlow(r);
         },
         130},
        {"density on", flow,
         [&](OrvoDbClass& r) {
             badGeneral(r, 3);
             badFlow(r);
         },
         131},
        {"diameter before mass flow", flow, badFlow, 139},
        {"mass flow on", flow,
         [&](OrvoDbClass& r) {
             badFlow(r);
             r.fcd_diameter_unit = kFbMillimetre;
         },
         132},
        {"volume flow on", flow,
         [&](OrvoDbClass& r) {
             badFlow(r);
             r.fcd_diameter_unit = kFbMillimetre;
             r.fcd_mass_flow_unit = kFbKgPerS;
         },
         133},
        {"heat transfer rate, enabled", flow, [](OrvoDbClass& r) { r.fcd_heat_transfer_rate_unit = kUnknownCode; },
         134},
        {"viscosity, enabled", flow,
         [](OrvoDbClass& r) {
             r.fcd_viscosity_enable = 1;
             r.fcd_viscosity_unit = kUnknownCode;
         },
         135},
        {"every level code", level,
         [&](OrvoDbClass& r) {
             badLevel(r);
             // The flow codes are broken too, and the result is still the level status 136: a
             // level check does not reach them.
             badFlow(r);
         },
         136},
        {"volume on", level,
         [&](OrvoDbClass& r) {
             badLevel(r);
             r.lcd_level_unit = kFbMetre;
         },
         137},
        {"mass", level, [](OrvoDbClass& r) { r.lcd_mass_unit = kUnknownCode; }, 138},
        {"unknown protocol", flow, [](OrvoDbClass& r) { r.gpd_communication_type = 3; }, 128},
        {"HART code in a Fieldbus record", flow, [](OrvoDbClass& r) { r.gpd_p_dp_unit = 12; }, 128},
        // Codes that the check does not need are not translated.
        {"heat transfer rate, disabled", flow,
         [](OrvoDbClass& r) {
             r.fcd_heat_transfer_rate_enable = 0;
             r.fcd_heat_transfer_rate_unit = kUnknownCode;
         },
         0},
        {"viscosity, disabled", flow, [](OrvoDbClass& r) { r.fcd_viscosity_unit = kUnknownCode; }, 0},
        {"level codes in flow", flow, badLevel, 0},
        {"flow codes in level", level, badFlow, 0},
        {"flow and level codes, calculation type 1", flow,
         [&](OrvoDbClass& r) {
             // With this type neither the flow group nor the level group is translated, so
             // breaking both still gives 0. The general codes stay valid here.
             r.gpd_calculation_type = kCalculationTypeNone;
             badFlow(r);
             badLevel(r);
         },
         0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        OrvoDbClass record = c.base;
        c.change(record);
        // Both results start at 1 and must end at 0 even when a code fails: the translation status
        // is reported through the return value alone and is not composed into the record.
        record.gpd_configuration_result = 1;
        record.gpd_warning_result = 1;
        EXPECT_EQ(record.checkConfig(), c.expected);
        EXPECT_EQ(record.gpd_configuration_result, 0);
        EXPECT_EQ(record.gpd_warning_result, 0);
    }
}

TEST_F(ConfigPipelineTest, UnitCodeFailureLeavesTheImageAndTheHostValuesAlone) {
    OrvoDbClass first = validFlowRecord();
    // Differs from the fixture's 998, so the image can be recognised as holding this record and
    // not simply another copy of the fixture.
    first.fcd_density_base_condition_value = 850.0f;
    ASSERT_EQ(first.checkConfig(), 0);

    // Every value changed here differs from what a wrong step would leave: a copy would put 40 in
    // place of 50 into the image, a read-back would return 850 and 20, and a preset would turn 12
    // into 100.
    OrvoDbClass second = validFlowRecord();
    second.gpd_p_dp_unit = kUnknownCode;
    second.gpd_p_dp_range_high_limit_value = 40.0f;
    second.fcd_density_base_condition_value = 1010.0f;
    second.fcd_temperature_base_condition_value = 35.0f;
    second.fcd_volume_flow_range_high_limit_value = 12.0f;
    EXPECT_EQ(second.checkConfig(), 128);
    // Nothing copied: the image still holds the first record.
    EXPECT_FLOAT_EQ(img.p_dp_range_high_limit_value, 50.0f);
    EXPECT_FLOAT_EQ(img.density_base_condition_value, 850.0f);
    // The host's entries are not overwritten with the first record's values,
    // and the ranges are not preset.
    EXPECT_EQ(second.fcd_density_base_condition_value, 1010.0f);
    EXPECT_EQ(second.fcd_temperature_base_condition_value, 35.0f);
    EXPECT_EQ(second.fcd_volume_flow_range_high_limit_value, 12.0f);
}

// Here the image is still all zero, so a read-back after the failure would wipe the host's 998 and
// 20. Density is the last of the general codes, so the failure comes after three successful
// translations.
TEST_F(ConfigPipelineTest, UnitCodeFailureOnTheFirstCallKeepsTheHostValues) {
    OrvoDbClass record = validFlowRecord();
    record.gpd_density_unit = kUnknownCode;
    EXPECT_EQ(record.checkConfig(), 131);
    EXPECT_EQ(record.fcd_density_base_condition_value, 998.0f);  // not the image's zero
    EXPECT_EQ(record.fcd_temperature_base_condition_value, 20.0f);
}

TEST_F(ConfigPipelineTest, ReadBackReturnsTheBaseValuesInTheHostUnits) {
    OrvoDbClass record = validFlowRecord();
    useFahrenheit(record);
    record.gpd_density_unit = kFbGramPerCm3;
    record.fcd_density_base_condition_value = 0.998f;
    // One density unit governs both the base value and the table, so the table is scaled along
    // with it: 998 kg/m3 is 0.998 g/cm3.
    for (float& d : record.gpd_spline_liquid_density_table_values) d *= 0.001f;

    EXPECT_EQ(record.checkConfig(), 0);
    EXPECT_FLOAT_EQ(img.temperature_base_condition_value, 20.0f);
    EXPECT_FLOAT_EQ(img.density_base_condition_value, 998.0f);
    // 9 degF as a difference is 5 K. Treated as a temperature it would be (9 - 32) / 1.8, about
    // -12.8.
    EXPECT_FLOAT_EQ(ext.temperature_sensor_min_span_value, 5.0f);  // a span, not a temperature
    EXPECT_FLOAT_EQ(record.fcd_temperature_base_condition_value, 68.0f);
    EXPECT_FLOAT_EQ(record.fcd_density_base_condition_value, 0.998f);
}

TEST_F(ConfigPipelineTest, ReadBackRunsAfterRuleErrorsAndOnlyInFlow) {
    // lb/ft3 into kg/m3 and back is not exact: 50 comes back as 50.000004,
    // which shows whether the value was handed back.
    constexpr uint16_t kFbPoundPerCubicFoot = 1107;
    constexpr float kEntered = 50.0f;
    OrvoDbClass flow = validFlowRecord();
    // The table numbers are left as they are and now count as lb/ft3. They stay positive, so the
    // zero set below is the only density that breaks the rule.
    flow.gpd_density_unit = kFbPoundPerCubicFoot;
    flow.fcd_density_base_condition_value = kEntered;
    flow.gpd_spline_liquid_density_table_values[2] = 0.0f;  // the densities fail
    EXPECT_EQ(flow.checkConfig(), resultCode(attribute::kLiquidTableDensities, 0));
    // The two comparisons work as a pair: not bit-identical proves that the value went through the
    // image and back, and equal within float tolerance proves that it is still the same density.
    EXPECT_NE(flow.fcd_density_base_condition_value, kEntered);
    EXPECT_FLOAT_EQ(flow.fcd_density_base_condition_value, kEntered);

    OrvoDbClass level = validLevelRecord();
    level.gpd_density_unit = kFbPoundPerCubicFoot;
    level.fcd_density_base_condition_value = kEntered;
    ASSERT_EQ(level.checkConfig(), 0);
    // Exact equality on purpose: had the level check handed the value back, the rounding seen in
    // the flow case would show here.
    EXPECT_EQ(level.fcd_density_base_condition_value, kEntered);
}

TEST_F(ConfigPipelineTest, CalculationTypeNoneRunsNoRule) {
    OrvoDbClass record = validFlowRecord();
    record.gpd_calculation_type = kCalculationTypeNone;
    // Both table faults would give errors in flow or level, so a result of 0 means the rules were
    // not run, not that the data passed.
    record.gpd_spline_liquid_density_table_values[0] = -1.0f;               // a density below 0
    record.gpd_spline_liquid_density_temperature_table_values[2] = 900.0f;  // a temperature outside the range
    record.fcd_volume_flow_range_high_limit_value = 12.0f;
    record.lcd_mass_range_high_limit_value = 4.0f;
    record.lcd_mass_range_low_limit_value = 1.0f;
    EXPECT_EQ(record.checkConfig(), 0);
    EXPECT_EQ(record.gpd_configuration_result, 0);
    // Looks at the registers as well as the result, to show that no rule recorded anything.
    EXPECT_EQ(errorRegister->count, 0);
    EXPECT_EQ(warningRegister->count, 0);
    // Ranges are preset and derived as for level: this flow record has no
    // volume range, so its mass range becomes (0, 0); the flow ranges stay
    // as entered.
    EXPECT_EQ(record.lcd_mass_range_high_limit_value, 0.0f);
    EXPECT_EQ(record.lcd_mass_range_low_limit_value, 0.0f);
    EXPECT_EQ(record.fcd_volume_flow_range_high_limit_value, 12.0f);
}

TEST_F(ConfigPipelineTest, FlowRangesArePresetEvenWhenTheRulesFail) {
    OrvoDbClass record = validFlowRecord();
    // All entries differ from the expected presets, and the low limits are not zero, so each limit
    // has to be overwritten for its comparison to hold.
    record.fcd_mass_flow_range_high_limit_value = 1.0f;
    record.fcd_mass_flow_range_low_limit_value = -1.0f;
    record.fcd_volume_flow_range_high_limit_value = 2.0f;
    record.fcd_volume_flow_range_low_limit_value = -2.0f;
    record.fcd_heat_transfer_rate_range_high_limit_value = 3.0f;
    record.fcd_heat_transfer_rate_range_low_limit_value = -3.0f;
    record.lcd_mass_range_high_limit_value = 4.0f;
    record.gpd_spline_liquid_density_table_values[1] = 0.0f;  // the densities fail
    EXPECT_NE(record.checkConfig(), 0);
    EXPECT_EQ(record.fcd_mass_flow_range_high_limit_value, 5.0f);  // the 100 % mass flow
    EXPECT_EQ(record.fcd_mass_flow_range_low_limit_value, 0.0f);
    EXPECT_EQ(record.fcd_volume_flow_range_high_limit_value, 100.0f);
    EXPECT_EQ(record.fcd_volume_flow_range_low_limit_value, 0.0f);
    EXPECT_EQ(record.fcd_heat_transfer_rate_range_high_limit_value, 100.0f);
    EXPECT_EQ(record.fcd_heat_transfer_rate_range_low_limit_value, 0.0f);
    EXPECT_EQ(record.lcd_mass_range_high_limit_value, 4.0f);  // the level preset is not made in flow

    OrvoDbClass level = validLevelRecord();
    level.lcd_mass_range_high_limit_value = 4.0f;
    level.lcd_mass_range_low_limit_value = 1.0f;
    // The counterpart for level: the flow range keeps its 2, while the mass range's low limit is
    // reset from 1 to 0.
    level.fcd_volume_flow_range_high_limit_value = 2.0f;
    level.checkConfig();
    EXPECT_EQ(level.lcd_mass_range_low_limit_value, 0.0f);
    EXPECT_EQ(level.fcd_volume_flow_range_high_limit_value, 2.0f);
}

TEST_F(ConfigPipelineTest, FirstErrorOfTheTableBecomesTheResult) {
    struct Case {
        const char* what;
        const OrvoDbClass& base;
        bool temperaturesOutOfRange;  // the temperatures, detail 128
        bool densityNotPositive;      // the densities, error without detail
        uint16_t expected;
    };
    // The result combines the rule's attribute with a detail code. The temperature rule supplies
    // 128, while the density rule gives none and therefore uses 0.
    const uint16_t temperatures = resultCode(attribute::kLiquidTableTemperatures, kAbscissaOutOfRange);
    const uint16_t densities = resultCode(attribute::kLiquidTableDensities, 0);
    const Case cases[] = {
        {"flow, the temperatures alone", validFlowRecord(), true, false, temperatures},
        {"flow, the densities alone: detail 0", validFlowRecord(), false, true, densities},
        {"flow, both: the earlier rule", validFlowRecord(), true, true, temperatures},
        {"level, both", validLevelRecord(), true, true, temperatures},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        OrvoDbClass record = c.base;
        // 900 degC lies above the range's 150, but the points 20, 40, 900 still rise, so only the
        // range part of the rule fails. Index 2 is the last of the three points in use.
        if (c.temperaturesOutOfRange) record.gpd_spline_liquid_density_temperature_table_values[2] = 900.0f;
        if (c.densityNotPositive) record.gpd_spline_liquid_density_table_values[2] = 0.0f;
        EXPECT_EQ(record.checkConfig(), c.expected);
        EXPECT_EQ(record.gpd_configuration_result, c.expected);
        EXPECT_EQ(record.gpd_warning_result, 0);
        // Both errors are recorded even though only the first becomes the result: with both faults
        // the count is 2.
        EXPECT_EQ(errorRegister->count, (c.temperaturesOutOfRange ? 1 : 0) + (c.densityNotPositive ? 1 : 0));
    }
}

TEST_F(ConfigPipelineTest, UntranslatedCodesKeepTheirEarlierValueInTheSharedImage) {
    // One record checked as flow and then as level keeps its flow unit codes;
    // a second record that never translated them copies zeros.
    OrvoDbClass first = validFlowRecord();
    // The level data is entered up front so that the same record passes as level later. Limits of
    // 5 and 10 against lows of 0 satisfy the rule that high and low differ.
    first.lcd_level_unit = kFbMetre;
    first.lcd_volume_unit = kFbCubicMetre;
    first.lcd_mass_unit = kFbKilogram;
    first.lcd_level_range_high_limit_value = 5.0f;
    first.lcd_volume_range_high_limit_value = 10.0f;
    ASSERT_EQ(first.checkConfig(), 0);
    EXPECT_EQ(img.level_unit_internal, 0);  // level codes are not translated in flow

    // The same object is checked again, because the translated codes are kept with the record: its
    // 322 is copied once more although a level check does not translate it.
    first.gpd_calculation_type = kCalculationTypeLevel;
    ASSERT_EQ(first.checkConfig(), 0);
    EXPECT_EQ(img.mass_flow_unit_internal, 322);
    EXPECT_EQ(img.level_unit_internal, 10);

    // A fresh record has no translated flow codes, and its copy replaces the 322 in the image with
    // 0. The image itself does not preserve them.
    OrvoDbClass second = validLevelRecord();
    ASSERT_EQ(second.checkConfig(), 0);
    EXPECT_EQ(img.mass_flow_unit_internal, 0);
    EXPECT_EQ(img.heat_transfer_rate_unit_internal, 0);
}

// Guards against normalising values that are already normalised: converting 2 MPa once more as bar
// would give 0.2 on the second call.
TEST_F(ConfigPipelineTest, EachCheckConvertsTheRecordOnce) {
    OrvoDbClass record = validFlowRecord();
    for (int call = 0; call < 2; ++call) {
        SCOPED_TRACE(call);
        ASSERT_EQ(record.checkConfig(), 0);
        EXPECT_FLOAT_EQ(img.static_pressure_range_high_limit_value, 2.0f);
        EXPECT_FLOAT_EQ(ext.static_pressure_sensor_high_limit_value, 10.0f);
    }
    // A different range, 15 bar, shows that the image is refilled from the record being checked
    // and does not keep the previous 2 MPa.
    OrvoDbClass other = validFlowRecord();
    other.gpd_static_pressure_range_high_limit_value = 15.0f;
    ASSERT_EQ(other.checkConfig(), 0);
    EXPECT_FLOAT_EQ(img.static_pressure_range_high_limit_value, 1.5f);
}

TEST_F(ConfigPipelineTest, TableValidationPreparesTheSpecificHeatSplineForALiquid) {
    OrvoDbClass record = validFlowRecord();
    // Viscosity on: its table is validated after the specific heat spline
    // and must not overwrite it.
    record.fcd_viscosity_enable = 1;
    record.fcd_viscosity_unit = kFbPascalSecond;
    record.fcd_liquid_viscosity_table_values = {1e-3f, 1e-3f, 1e-3f, 0.0f, 0.0f};
    record.fcd_spline_gas_viscosity_temperature_table_values = {0.0f, 50.0f, 100.0f};
    record.fcd_spline_gas_viscosity_table_values = {1e-3f, 0.6e-3f, 0.3e-3f};
    ASSERT_EQ(record.checkConfig(), 0);

    EXPECT_EQ(liquidSplineTableSize, 3);
    // 50 identifies the viscosity table: the same index holds 40 in the density table and 25 in
    // the specific heat table. It confirms that the later validation really ran before the spline
    // is compared.
    EXPECT_EQ(ramTbl.strucTbl2.temperature[1], 50.0f);
    float expected[5];
    const float temperatures[5] = {0.0f, 25.0f, 50.0f, 75.0f, 100.0f};
    const float capacities[5] = {4.22f, 4.18f, 4.18f, 4.19f, 4.22f};
    // Calls the same routine on the same five points, so the comparison can be exact without
    // hand-computed second derivatives.
    spline1d(temperatures, capacities, 5, expected);
    for (int i = 0; i < 5; ++i) EXPECT_EQ(ramTbl.structSpline.specificHeat2ndDer[i], expected[i]) << i;
}

TEST_F(ConfigPipelineTest, InvalidLiquidTableSkipsTheSpecificHeatSpline) {
    OrvoDbClass record = validFlowRecord();
    record.gpd_spline_liquid_density_table_values[0] = -1.0f;
    // Marks the output after SetUp() has cleared it and before the check. A spline calculated
    // despite the negative density would replace the 7s.
    for (float& d : ramTbl.structSpline.specificHeat2ndDer) d = 7.0f;
    record.checkConfig();
    for (float d : ramTbl.structSpline.specificHeat2ndDer) EXPECT_EQ(d, 7.0f);
}

TEST_F(ConfigPipelineTest, TableRejectedByTheValidationAloneDoesNotFailTheCheck) {
    // Compressibility selection 8: the table validation rejects it at once,
    // while the rules test the full 9 x 7 table and pass.
    OrvoDbClass record = validFlowRecord();
    record.gpd_medium_selection = kMediumGas;
    record.gpd_gas_density_selection = kGasDensityRulesOnly;
    record.gpd_gas_density_standard_condition_value = 0.8f;
    for (int i = 0; i < 9; ++i) {
        // 2 to 18 bar, inside the measuring range of 1 to 20 bar. The temperatures below run from
        // 0 to 120 degC, inside 0 to 150, so the rules find no fault in the axes.
        record.gpd_spline_gas_static_pressure_table_values[i] = 2.0f * static_cast<float>(i + 1);  // bar
    }
    for (int i = 0; i < 7; ++i) {
        record.gpd_spline_gas_temperature_table_values[i] = 20.0f * static_cast<float>(i);
    }
    record.gpd_spline_gas_compr_factor_table_values.fill(0.95f);
    // A viscosity table that would come next: the validation stops at the
    // rejected compressibility table, so the scratch area keeps its copy.
    record.fcd_viscosity_enable = 1;
    record.fcd_gas_viscosity_selection = kViscosityTable;
    record.fcd_viscosity_unit = kFbPascalSecond;
    record.fcd_spline_gas_viscosity_temperature_table_values = {0.0f, 50.0f, 100.0f};
    record.fcd_spline_gas_viscosity_table_values = {1.1e-5f, 1.2e-5f, 1.3e-5f};

    EXPECT_EQ(record.checkConfig(), 0);
    EXPECT_EQ(record.gpd_configuration_result, 0);
    // The first pressure, 2 bar, is still there as 0.2 MPa, so no later table has been copied over
    // it.
    EXPECT_FLOAT_EQ(ramTbl.strucTbl3.pressure[0], 0.2f);
    // Called directly on the image the check left behind, to show that the validation does reject
    // this table with 42 although checkConfig() returned 0.
    EXPECT_EQ(SplineComprFactorTableValidation(), 42);
}

}  // namespace
}  // namespace OrvoCalcs

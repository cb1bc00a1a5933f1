// The table, gas and closed-tank rules seen through a whole configuration
// check: values in the host's units, normalised before the rules run, and the
// first violation reported as attribute index x 256 + detail.

#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <functional>

#include "config_fixtures.hpp"
#include "orvocalcs/orvo_db_class.hpp"
#include "test_support.hpp"

namespace OrvoCalcs {
namespace {

using fixtures::gasFlowRecord;
using fixtures::validFlowRecord;
using fixtures::validLevelRecord;
using testsupport::resultCode;
namespace attribute = testsupport::attribute;

// Runs a complete configuration check on records that differ from a valid one by a small change,
// and compares the result code. Each table entry holds a name, a function that alters the record
// and the expected code, with 0 for an accepted record. The shared helper copies the base record,
// applies the change and calls checkConfig. The tests differ in their base record: flow and level
// for the liquid table, gas flow for the gas data, and a level record extended to a closed tank.
struct Case {
    const char* name;
    std::function<void(OrvoDbClass&)> change;
    uint16_t expected;
};

// The tables have different lengths, so the helper takes a pointer and a count, which the callers
// get from std::size.
void expectResults(const OrvoDbClass& base, const Case* cases, std::size_t count) {
    for (std::size_t i = 0; i < count; ++i) {
        // A fresh copy for each case keeps one change from reaching the next case and leaves the
        // base record untouched.
        OrvoDbClass record = base;
        cases[i].change(record);
        EXPECT_EQ(record.checkConfig(), cases[i].expected) << cases[i].name;
        // The code must also be stored in the record, not just returned, for callers that read it
        // there later.
        EXPECT_EQ(record.gpd_configuration_result, cases[i].expected) << cases[i].name;
    }
}

TEST(RulesEndToEnd, LiquidTableInFlowAndLevel) {
    // The detail tells the faults of one attribute apart: 128 for a temperature outside the range,
    // 129 for equal temperatures and 130 for a bad point count. A count of 0 or 7 is reported
    // under the table temperatures, not under an attribute of its own.
    const Case cases[] = {
        {"valid", [](OrvoDbClass&) {}, 0},
        {"equal temperatures", [](OrvoDbClass& r) { r.gpd_spline_liquid_density_temperature_table_values[2] = 40.0f; },
         resultCode(attribute::kLiquidTableTemperatures, 129)},
        {"temperature above the range",
         [](OrvoDbClass& r) { r.gpd_spline_liquid_density_temperature_table_values[2] = 160.0f; },
         resultCode(attribute::kLiquidTableTemperatures, 128)},
        {"zero density", [](OrvoDbClass& r) { r.gpd_spline_liquid_density_table_values[1] = 0.0f; },
         resultCode(attribute::kLiquidTableDensities, 0)},
        {"points unused beyond the count",
         [](OrvoDbClass& r) {
             // Index 3 is the fourth point, beyond the count in both base records. Neither the
             // temperature of -50 nor the negative density may be reported.
             r.gpd_spline_liquid_density_temperature_table_values[3] = -50.0f;
             r.gpd_spline_liquid_density_table_values[3] = -1.0f;
         },
         0},
        {"no points", [](OrvoDbClass& r) { r.gpd_spline_liquid_table_number_of_points = 0; },
         resultCode(attribute::kLiquidTableTemperatures, 130)},
        {"seven points", [](OrvoDbClass& r) { r.gpd_spline_liquid_table_number_of_points = 7; },
         resultCode(attribute::kLiquidTableTemperatures, 130)},
    };
    // The same cases run on a flow and on a level record, so both base records need the same
    // liquid table for the expected codes to match.
    expectResults(validFlowRecord(), cases, std::size(cases));
    expectResults(validLevelRecord(), cases, std::size(cases));
}

TEST(RulesEndToEnd, GasDataAndComposition) {
    // Fractions are in percent and addressed by position: methane is at 0, carbon dioxide at 2 and
    // hydrogen at 7. The details separate the faults of the composition, such as 128 for methane
    // at 45 % and 150 for a wrong total.
    const Case cases[] = {
        {"valid", [](OrvoDbClass&) {}, 0},
        {"compressibility table pressure above the range",
         [](OrvoDbClass& r) { r.gpd_spline_gas_static_pressure_table_values[8] = 21.0f; },
         resultCode(attribute::kCompressibilityTablePressures, 128)},
        {"factor 2.5 at position 10 of a full table",
         [](OrvoDbClass& r) { r.gpd_spline_gas_compr_factor_table_values[10] = 2.5f; },
         resultCode(attribute::kCompressibilityFactors, 0)},
        {"factor 2.5 at position 10 of a 3 x 3 table",
         [](OrvoDbClass& r) {
             // A 3 x 3 table uses nine factors, positions 0 to 8. Position 10 lies outside it, so
             // the same 2.5 that fails in the full table is ignored here.
             r.gpd_gas_density_selection = 1;
             r.gpd_spline_gas_compr_factor_table_values[10] = 2.5f;
         },
         0},
        {"methane 45 %", [](OrvoDbClass& r) { r.gpd_mole_fractions_table_values[0] = 45.0f; },
         resultCode(attribute::kGasComposition, 128)},
        {"heavy components 0.09 %",
         [](OrvoDbClass& r) {
             // Three components of 0.03 add up to the 0.09 under test. Together with 2.91 they
             // make 3.00, so the small additions are balanced here and the total is not what gets
             // reported.
             r.gpd_mole_fractions_table_values[3] = 2.91f;
             r.gpd_mole_fractions_table_values[16] = 0.03f;
             r.gpd_mole_fractions_table_values[17] = 0.03f;
             r.gpd_mole_fractions_table_values[18] = 0.03f;
         },
         resultCode(attribute::kGasComposition, 149)},
        {"total 99 %", [](OrvoDbClass& r) { r.gpd_mole_fractions_table_values[0] = 89.0f; },
         resultCode(attribute::kGasComposition, 150)},
        {"SGERG-88 with 35 % carbon dioxide and 12 % hydrogen",
         [](OrvoDbClass& r) {
             // The detail 135 belongs to this calculation method, so the selection has to change
             // along with the fractions.
             r.gpd_gas_density_selection = 4;
             r.gpd_mole_fractions_table_values[0] = 53.0f;
             r.gpd_mole_fractions_table_values[2] = 35.0f;
             r.gpd_mole_fractions_table_values[7] = 12.0f;
         },
         resultCode(attribute::kGasComposition, 135)},
        {"SGERG-88 standard density 1.2 is reported before the composition",
         [](OrvoDbClass& r) {
             // Two values are changed at once to pin the order of the rules: the check reports one
             // violation, and the standard density comes before the composition.
             r.gpd_gas_density_selection = 4;
             r.gpd_gas_density_standard_condition_value = 1.2f;
             r.gpd_mole_fractions_table_values[2] = 35.0f;
         },
         resultCode(attribute::kGasStandardDensity, 128)},
        {"SGERG-88 calorific value 50 MJ/m3",
         [](OrvoDbClass& r) {
             // The calorific value is entered in MJ/m3, and 50 is refused with detail 0.
             r.gpd_gas_density_selection = 4;
             r.fcd_calorific_value = 50.0f;
         },
         resultCode(attribute::kCalorificValue, 0)},
    };
    expectResults(gasFlowRecord(), cases, std::size(cases));
}

// A liquid below a gas in a closed tank; top-tank values in bar, degC, kg/m3.
OrvoDbClass closedTankRecord() {
    // Starts from the valid level record, so the liquid table and the ranges stay as they are and
    // just the top-tank data are added.
    OrvoDbClass r = validLevelRecord();
    // Level type 1 and top medium 3, a gas, belong together; with 2 as the medium the check
    // reports the top-tank medium.
    r.lcd_level_calculation_type = 1;
    r.lcd_top_tank_medium_selection = 3;
    // Half of the 20 bar range, so the unchanged record passes and 25 bar fails.
    r.lcd_top_tank_static_pressure_base_condition_value = 10.0f;
    r.lcd_top_tank_temperature_base_condition_value = 20.0f;
    r.lcd_top_tank_density_base_condition_value = 1.2f;
    return r;
}

TEST(RulesEndToEnd, ClosedTank) {
    const Case cases[] = {
        {"valid", [](OrvoDbClass&) {}, 0},
        {"top-tank pressure 25 bar above the 20 bar range",
         [](OrvoDbClass& r) { r.lcd_top_tank_static_pressure_base_condition_value = 25.0f; },
         resultCode(attribute::kTopTankBaseStaticPressure, 0)},
        {"top-tank pressure not tested for the detail calculation",
         [](OrvoDbClass& r) {
             // Selection 5 switches off the tests of the top-tank pressure and density, so 25 bar
             // and the negative density are both accepted.
             r.gpd_gas_density_selection = 5;
             r.lcd_top_tank_static_pressure_base_condition_value = 25.0f;
             r.lcd_top_tank_density_base_condition_value = -1.0f;
         },
         0},
        {"negative top-tank density", [](OrvoDbClass& r) { r.lcd_top_tank_density_base_condition_value = -1.0f; },
         resultCode(attribute::kTopTankBaseDensity, 0)},
        {"steam above a liquid", [](OrvoDbClass& r) { r.lcd_top_tank_medium_selection = 2; },
         resultCode(attribute::kTopTankMedium, 0)},
        {"leg temperature substitute above the range",
         [](OrvoDbClass& r) {
             // The substitute must be selected, or its value of 151 would not be tested.
             r.lcd_leg_temperature_substitute_selection = 1;
             r.lcd_leg_temperature_substitute_value = 151.0f;
         },
         resultCode(attribute::kLegTemperatureSubstitute, 0)},
        {"open tank: top-tank pressure, leg temperature and medium not tested",
         [](OrvoDbClass& r) {
             // Type 0 turns off the tests of the values changed below, each of which is out of
             // range for a closed tank. The top-tank density keeps its valid 1.2, because its rule
             // does not depend on the level type.
             r.lcd_level_calculation_type = 0;
             r.lcd_top_tank_static_pressure_base_condition_value = 25.0f;
             r.lcd_top_tank_temperature_base_condition_value = 500.0f;
             r.lcd_leg_temperature_substitute_selection = 1;
             r.lcd_leg_temperature_substitute_value = 151.0f;
         },
         0},
    };
    expectResults(closedTankRecord(), cases, std::size(cases));
}

}  // namespace
}  // namespace OrvoCalcs

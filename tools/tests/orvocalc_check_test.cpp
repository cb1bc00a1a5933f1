// End-to-end tests of orvocalc check: each runs it with arguments and
// reads its stdout, stderr and exit status.

#include <gtest/gtest.h>

#include <orvocalcs/orvocalcs.hpp>

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "tool_run.hpp"

namespace {

using OrvoCalcs::OrvoCalcsClass;
using namespace orvocalc_test;

// ---- check -----------------------------------------------------------------

TEST(CheckCommand, TheExamplesReportTheirOutcomeInTheHostsUnits) {
    struct Case {
        const char* file;
        int exitCode;
        std::vector<std::string> lines;
    };
    const Case cases[] = {
        {"water_flow.json", 0,
         {"status: 0 (passed)", "  fcd_mass_flow_range_high_limit_value: 18 t/h",
          "  fcd_temperature_base_condition_value: 20 degC"}},
        {"gas_flow_ztable.json", 0,
         {"status: 0 (passed)", "  fcd_mass_flow_range_high_limit_value: 5000 Nm3/h",
          "  fcd_density_base_condition_value: 33.49 kg/m3"}},
        {"level.json", 0, {"status: 0 (passed)", "  lcd_mass_range_low_limit_value: 0 t"}},
        {"water_flow_error.json", 1,
         {"status: 6786 (failed)",
          "error: temperature range: high limit at or above 374 \u00b0C for water (attribute 26, detail 130)",
          "findings: 1", "     value 400 degC, limit 374 degC",
          "     fields: gpd_temperature_range_high_limit_value, gpd_medium_selection",
          "derived ranges: not derivable (the check found an error: ranges are derived only when it passes)"}},
    };
    for (const Case& c : cases) {
        const ToolRun run = orvocalc({"check", example(c.file)});
        EXPECT_EQ(run.exitCode, c.exitCode) << c.file << '\n' << run.out << run.err;
        for (const std::string& line : c.lines) {
            EXPECT_NE(run.out.find(line + "\n"), std::string::npos) << c.file << ": " << line << '\n' << run.out;
        }
    }
}

TEST(CheckCommand, DerivedRangesAndReadBackAgreeInTheirUnits) {
    // Water: volume flow (m3/h) = mass flow (t/h) x 1000 / density (kg/m3).
    const ToolRun water = orvocalc({"check", example("water_flow.json")});
    ASSERT_EQ(water.exitCode, 0);
    const float mass = leadingNumber(field(water.out, "fcd_mass_flow_range_high_limit_value"));
    const float volume = leadingNumber(field(water.out, "fcd_volume_flow_range_high_limit_value"));
    const float density = leadingNumber(field(water.out, "fcd_density_base_condition_value"));
    EXPECT_NEAR(volume, mass * 1000.0 / density, 1e-4 * volume);
    EXPECT_GT(density, 990.0f);
    EXPECT_LT(density, 1000.0f);
    // Level: the mass range (t) is the volume range (40 m3) times a water density.
    const ToolRun level = orvocalc({"check", example("level.json")});
    const float tonnes = leadingNumber(field(level.out, "lcd_mass_range_high_limit_value"));
    EXPECT_GT(tonnes, 40 * 0.95f);
    EXPECT_LT(tonnes, 40 * 1.0f);
}

TEST(CheckCommand, JsonReportCarriesTheSameOutcome) {
    const ToolRun failed = orvocalc({"check", "--json", example("water_flow_error.json")});
    EXPECT_EQ(failed.exitCode, 1);
    const nlohmann::json report = nlohmann::json::parse(failed.out);
    EXPECT_EQ(report["status"], 6786);
    EXPECT_EQ(report["passed"], false);
    EXPECT_EQ(report["configuration_result"], 6786);
    EXPECT_EQ(report["error"]["attribute_index"], 26);
    EXPECT_EQ(report["error"]["detail"], 130);
    EXPECT_EQ(report["error"]["attribute"], "temperature range");
    EXPECT_EQ(report["derived_ranges"]["fcd_volume_flow_range_high_limit_value"]["derived"], false);
    EXPECT_TRUE(report["derived_ranges"]["fcd_volume_flow_range_high_limit_value"]["value"].is_null());
    ASSERT_EQ(report["findings"].size(), 1U);
    const nlohmann::json& finding = report["findings"][0];
    EXPECT_EQ(finding["severity"], "error");
    EXPECT_EQ(finding["attribute_index"], 26);
    EXPECT_EQ(finding["detail"], 130);
    EXPECT_TRUE(finding["element"].is_null());
    EXPECT_EQ(finding["value"], 400.0);
    EXPECT_EQ(finding["limit"], 374.0);
    EXPECT_EQ(finding["unit"], "degC");
    EXPECT_EQ(finding["unit_code"], 1001);
    EXPECT_EQ(finding["fields"], nlohmann::json::array({"gpd_temperature_range_high_limit_value", "gpd_medium_selection"}));
    EXPECT_EQ(report["read_back"]["fcd_temperature_base_condition_value"]["value"], 20.0);
    EXPECT_EQ(report["read_back"]["fcd_temperature_base_condition_value"]["unit"], "degC");
    EXPECT_EQ(report["read_back"]["fcd_temperature_base_condition_value"]["unit_code"], 1001);

    const ToolRun passed = orvocalc({"check", "--json", example("gas_flow_ztable.json")});
    EXPECT_EQ(passed.exitCode, 0);
    const nlohmann::json ok = nlohmann::json::parse(passed.out);
    EXPECT_TRUE(ok["error"].is_null());
    EXPECT_EQ(ok["derived_ranges"]["fcd_mass_flow_range_high_limit_value"]["unit"], "Nm3/h");
    EXPECT_EQ(ok["derived_ranges"]["fcd_mass_flow_range_high_limit_value"]["value"], 5000.0);
}

nlohmann::json waterFlow() {
    std::ifstream file(example("water_flow.json"));
    return nlohmann::json::parse(file);
}

ToolRun checkJson(const std::string& name, const nlohmann::json& configuration, bool json = false) {
    const std::string path = writeFile(name, configuration.dump());
    return json ? orvocalc({"check", "--json", path}) : orvocalc({"check", path});
}

TEST(CheckCommand, UnitSymbolsBecomeCodesOfTheRecordsProtocol) {
    const ToolRun symbols = checkJson("symbols.json", waterFlow());
    ASSERT_EQ(symbols.exitCode, 0) << symbols.err;

    nlohmann::json fieldbusCodes = waterFlow();
    fieldbusCodes.update({{"gpd_p_dp_unit", 1133}, {"gpd_static_pressure_unit", 1137}, {"gpd_temperature_unit", 1001},
                          {"gpd_density_unit", 1097}, {"fcd_mass_flow_unit", 1328}, {"fcd_volume_flow_unit", 1349},
                          {"fcd_diameter_unit", 1013}, {"fcd_heat_transfer_rate_unit", 1190}});
    EXPECT_EQ(checkJson("fieldbus_codes.json", fieldbusCodes).out, symbols.out);

    // The same symbols with HART: the report is unchanged, the codes are HART's.
    nlohmann::json hart = waterFlow();
    hart["gpd_communication_type"] = 0;
    EXPECT_EQ(checkJson("hart.json", hart).out, symbols.out);
    const nlohmann::json hartReport = nlohmann::json::parse(checkJson("hart.json", hart, true).out);
    EXPECT_EQ(hartReport["read_back"]["fcd_temperature_base_condition_value"]["unit_code"], 32);
}

TEST(CheckCommand, AWarningLeavesThePassingStatus) {
    nlohmann::json configuration = waterFlow();
    configuration["fcd_diamter_ratio_value"] = 0.85;  // outside 0.3 to 0.8 for an orifice, inside 0.01 to 0.9
    const ToolRun run = checkJson("warning.json", configuration);
    EXPECT_EQ(run.exitCode, 0) << run.out;
    EXPECT_NE(run.out.find("status: 0 (passed)\nwarning: diameter ratio: outside the limits of the primary "
                           "element (but within 0.01 to 0.9) (attribute 82, detail 1)\n"),
              std::string::npos)
        << run.out;
    EXPECT_NE(run.out.find("derived ranges:"), std::string::npos);
}

TEST(CheckCommand, AnUntranslatableUnitCodeNamesItsField) {
    nlohmann::json badCode = waterFlow();
    badCode["fcd_diameter_unit"] = 9999;
    const ToolRun run = checkJson("bad_code.json", badCode);
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_EQ(run.out,
              "status: 139 (failed)\nerror: fcd_diameter_unit: unit code 9999 is not a Fieldbus unit code\n"
              "derived ranges: not derivable (the check stopped before the rules (a unit code or the unit "
              "normalisation failed))\n"
              "read back: not derivable (the check stopped before the rules (a unit code or the unit "
              "normalisation failed))\n");

    nlohmann::json badProtocol = waterFlow();
    badProtocol["gpd_communication_type"] = 7;
    for (const char* unit : {"gpd_p_dp_unit", "gpd_static_pressure_unit", "gpd_temperature_unit", "gpd_density_unit",
                             "fcd_mass_flow_unit", "fcd_volume_flow_unit", "fcd_diameter_unit",
                             "fcd_heat_transfer_rate_unit"}) {
        badProtocol[unit] = 1;
    }
    const ToolRun protocol = checkJson("bad_protocol.json", badProtocol);
    EXPECT_EQ(protocol.exitCode, 1);
    EXPECT_NE(protocol.out.find("error: gpd_p_dp_unit: gpd_communication_type 7 is not 0 (HART)"), std::string::npos)
        << protocol.out;
}

TEST(CheckCommand, AFileThatIsNotAUsableConfigurationIsNotChecked) {
    const std::pair<std::string, std::string> cases[] = {
        {R"({"gpd_calculation_typ": 2})", "gpd_calculation_typ: not a field of the configuration record"},
        {R"({"gpd_p_dp_unit_internal": 133})", "gpd_p_dp_unit_internal: not a field"},
        {R"({"gpd_calculation_type": "flow"})", "gpd_calculation_type: expected an integer of 0 to 255, found a string"},
        {R"({"gpd_calculation_type": 256})", "gpd_calculation_type: 256 is outside 0 to 255"},
        {R"({"gpd_calculation_type": -1})", "gpd_calculation_type: -1 is outside 0 to 255"},
        {R"({"gpd_calculation_type": 2.0})", "gpd_calculation_type: expected an integer of 0 to 255, found a number"},
        {R"({"gpd_p_dp_unit": 65536})", "gpd_p_dp_unit: 65536 is outside 0 to 65535"},
        {R"({"gpd_p_dp_unit": "degC"})", "gpd_p_dp_unit: 'degC' is not a pressure unit"},
        {R"({"gpd_communication_type": 5, "gpd_p_dp_unit": "kPa"})",
         "gpd_p_dp_unit: 'kPa' needs communication type 0 (HART), 1 (PROFIBUS) or 2 (Fieldbus), not 5"},
        {R"({"fcd_mass_flow_unit": "Nm3/h"})", "fcd_mass_flow_unit: 'Nm3/h' is not a mass-flow unit"},
        {R"({"gpd_p_dp_range_high_limit_value": true})",
         "gpd_p_dp_range_high_limit_value: expected a number, found a boolean"},
        {R"({"gpd_p_dp_range_high_limit_value": 1e39})",
         "gpd_p_dp_range_high_limit_value: 1e39 is beyond the single-precision range"},
        {R"({"fcd_spline_gas_viscosity_table_values": [1, 2]})",
         "fcd_spline_gas_viscosity_table_values: expected an array of 3 numbers, found 2"},
        {R"({"fcd_spline_gas_viscosity_table_values": [1, "2", 3]})",
         "fcd_spline_gas_viscosity_table_values[1]: expected a number, found a string"},
        {R"({"fcd_spline_gas_viscosity_table_values": 1})",
         "fcd_spline_gas_viscosity_table_values: expected an array of 3 numbers, found an integer"},
        {R"({"gpd_medium_selection": 0, "gpd_medium_selection": 3})", "gpd_medium_selection: given more than once"},
        {R"([1, 2])", "a configuration is a JSON object of record fields, found an array"},
        {R"({"gpd_calculation_type": 2,})", "not valid JSON"},
        // Beyond the range of a double: refused with the reason, not a crash.
        {R"({"lcd_offset_value": 1e400})", "lcd_offset_value: 1e400 is beyond the single-precision range"},
    };
    for (const auto& [text, message] : cases) {
        const ToolRun run = orvocalc({"check", writeFile("bad.json", text)});
        EXPECT_EQ(run.exitCode, 2) << text;
        EXPECT_NE(run.err.find(message), std::string::npos) << text << "\nexpected: " << message << "\ngot: " << run.err;
        EXPECT_EQ(run.out, "") << text;
    }
    // Every problem of a file is listed, not only the first.
    const ToolRun two = orvocalc({"check", writeFile("two.json", R"({"x": 1, "gpd_calculation_type": 300})")});
    EXPECT_NE(two.err.find("x: not a field"), std::string::npos) << two.err;
    EXPECT_NE(two.err.find("gpd_calculation_type: 300 is outside"), std::string::npos) << two.err;

    const ToolRun missing = orvocalc({"check", scratchPath("no_such_file.json")});
    EXPECT_EQ(missing.exitCode, 2);
    EXPECT_NE(missing.err.find("cannot be read"), std::string::npos) << missing.err;
}

TEST(CheckCommand, AGasStandardVolumeFlowTakesVolumeFlowSymbolsForTheMassFlowUnit) {
    // The medium and the gas selection decide, whatever their place in the
    // file: here the unit comes first and they come last.
    std::ifstream file(example("gas_flow_ztable.json"));
    const nlohmann::ordered_json gas = nlohmann::ordered_json::parse(file);
    const std::string later[] = {"gpd_medium_selection", "fcd_mass_flow_gas_selection", "gpd_communication_type"};
    nlohmann::ordered_json reordered;
    reordered["fcd_mass_flow_unit"] = gas["fcd_mass_flow_unit"];
    for (const auto& [key, value] : gas.items()) {
        if (key != "fcd_mass_flow_unit" && std::find(std::begin(later), std::end(later), key) == std::end(later)) {
            reordered[key] = value;
        }
    }
    for (const std::string& key : later) reordered[key] = gas[key];
    const ToolRun run = orvocalc({"check", writeFile("order.json", reordered.dump())});
    EXPECT_EQ(run.exitCode, 0) << run.err;
    EXPECT_NE(run.out.find("fcd_mass_flow_range_high_limit_value: 5000 Nm3/h\n"), std::string::npos) << run.out;
}

// ---- help and version --------------------------------------------------------

}  // namespace

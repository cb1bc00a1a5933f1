// End-to-end tests of orvocalc check: each runs it with arguments and
// reads its stdout, stderr and exit status.

#include <gtest/gtest.h>

#include <orvocalcs/orvocalcs.hpp>

#include <nlohmann/json.hpp>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <optional>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "tool_run.hpp"

namespace {

using OrvoCalcs::OrvoCalcsClass;
using namespace orvocalc_test;

// ---- check -----------------------------------------------------------------

TEST(CheckCommand, TheExamplesReportTheirOutcomeInTheHostsUnits) {
    // What a run on an example must give: its exit status and some lines of its report. Each line
    // is searched for together with its line break, so it has to match up to the end, and "18 t/h"
    // followed by more text would not do.
    struct Case {
        const char* file;
        int exitCode;
        std::vector<std::string> lines;
    };
    // The status of the failing example combines the two numbers in its message: attribute 26
    // times 256 plus detail 130 is 6786. A configuration that fails still gets its report on
    // stdout, with exit status 1.
    const Case cases[] = {
        {"water_flow.json",
         0,
         {"status: 0 (passed)", "  fcd_mass_flow_range_high_limit_value: 18 t/h",
          "  fcd_temperature_base_condition_value: 20 degC"}},
        {"gas_flow_ztable.json",
         0,
         {"status: 0 (passed)", "  fcd_mass_flow_range_high_limit_value: 5000 Nm3/h",
          "  fcd_density_base_condition_value: 33.49 kg/m3"}},
        {"level.json", 0, {"status: 0 (passed)", "  lcd_mass_range_low_limit_value: 0 t"}},
        {"water_flow_error.json",
         1,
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

// Checks the derived numbers against physics rather than against stored results, which also
// catches a value that is printed with the wrong unit.
TEST(CheckCommand, DerivedRangesAndReadBackAgreeInTheirUnits) {
    // Water: volume flow (m3/h) = mass flow (t/h) x 1000 / density (kg/m3).
    const ToolRun water = orvocalc({"check", example("water_flow.json")});
    ASSERT_EQ(water.exitCode, 0);
    const float mass = leadingNumber(field(water.out, "fcd_mass_flow_range_high_limit_value"));
    const float volume = leadingNumber(field(water.out, "fcd_volume_flow_range_high_limit_value"));
    const float density = leadingNumber(field(water.out, "fcd_density_base_condition_value"));
    // A tonne is 1000 kg, so 18 t/h at a density of 998 kg/m3 would be 18000 / 998, about 18.04
    // m3/h. The three values come from printed text, hence the tolerance of one part in ten
    // thousand.
    EXPECT_NEAR(volume, mass * 1000.0 / density, 1e-4 * volume);
    EXPECT_GT(density, 990.0f);
    EXPECT_LT(density, 1000.0f);
    // Level: the mass range (t) is the volume range (40 m3) times a water density.
    const ToolRun level = orvocalc({"check", example("level.json")});
    const float tonnes = leadingNumber(field(level.out, "lcd_mass_range_high_limit_value"));
    // Water weighs a little less than 1 t/m3, so 40 m3 must come to between 38 t and 40 t. The
    // bounds allow for the density at the configured state without naming it.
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
    EXPECT_EQ(report["error"]["fields"],
              nlohmann::json::array({"gpd_temperature_range_high_limit_value", "gpd_medium_selection"}));
    EXPECT_EQ(report["warnings"], nlohmann::json::array());
    // A failed check derives no ranges: each one is marked as not derived and its value is null,
    // so that no number can be taken for a range. The values read back, further down, are given
    // all the same.
    EXPECT_EQ(report["derived_ranges"]["fcd_volume_flow_range_high_limit_value"]["derived"], false);
    EXPECT_TRUE(report["derived_ranges"]["fcd_volume_flow_range_high_limit_value"]["value"].is_null());
    ASSERT_EQ(report["findings"].size(), 1U);
    const nlohmann::json& finding = report["findings"][0];
    EXPECT_EQ(finding["severity"], "error");
    EXPECT_EQ(finding["attribute_index"], 26);
    EXPECT_EQ(finding["detail"], 130);
    // This finding concerns a single value and not an entry of a table, so there is no element to
    // name and the key is present with null.
    EXPECT_TRUE(finding["element"].is_null());
    EXPECT_EQ(finding["value"], 400.0);
    EXPECT_EQ(finding["limit"], 374.0);
    EXPECT_EQ(finding["unit"], "degC");
    EXPECT_EQ(finding["unit_code"], 1001);
    EXPECT_EQ(finding["fields"],
              nlohmann::json::array({"gpd_temperature_range_high_limit_value", "gpd_medium_selection"}));
    // Reading back the values does not depend on the rules being met, so the base temperature is
    // reported here although the temperature range failed.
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

nlohmann::json exampleJson(const std::string& name) {
    // Parses the file anew for each call, so callers are free to change the result. If the example
    // cannot be opened, the parse throws and the test fails there instead of going on with an
    // empty object.
    std::ifstream file(example(name));
    return nlohmann::json::parse(file);
}

nlohmann::json waterFlow() {
    return exampleJson("water_flow.json");
}

// Writes the configuration and checks it in the text or the JSON form. A name used twice
// overwrites the earlier file, which is fine because each run has ended before the next one is
// prepared.
ToolRun checkJson(const std::string& name, const nlohmann::json& configuration, bool json = false) {
    const std::string path = writeFile(name, configuration.dump());
    return json ? orvocalc({"check", "--json", path}) : orvocalc({"check", path});
}

TEST(CheckCommand, UnitSymbolsBecomeCodesOfTheRecordsProtocol) {
    // The run with unit symbols is the reference. The later runs are compared with its whole
    // stdout, so the report may show neither the file name nor how a unit was written in the file.
    const ToolRun symbols = checkJson("symbols.json", waterFlow());
    ASSERT_EQ(symbols.exitCode, 0) << symbols.err;

    nlohmann::json fieldbusCodes = waterFlow();
    // Replaces the eight unit symbols by the numeric codes of the same units, so nothing but the
    // spelling differs from the reference run.
    fieldbusCodes.update({{"gpd_p_dp_unit", 1133},
                          {"gpd_static_pressure_unit", 1137},
                          {"gpd_temperature_unit", 1001},
                          {"gpd_density_unit", 1097},
                          {"fcd_mass_flow_unit", 1328},
                          {"fcd_volume_flow_unit", 1349},
                          {"fcd_diameter_unit", 1013},
                          {"fcd_heat_transfer_rate_unit", 1190}});
    EXPECT_EQ(checkJson("fieldbus_codes.json", fieldbusCodes).out, symbols.out);

    // The same symbols with HART: the report is unchanged, the codes are HART's.
    nlohmann::json hart = waterFlow();
    // With the other protocol the symbols have to turn into other codes. The text report prints
    // symbols and therefore stays the same; the change shows in the JSON form, where degC has code
    // 32 here and 1001 with Fieldbus.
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
    // The status and the warning are searched for as one text, so the warning must follow the
    // status directly and the status must be 0: a warning alone never makes the check fail.
    EXPECT_NE(run.out.find("status: 0 (passed)\nwarning: diameter ratio: outside the limits of the primary "
                           "element (but within 0.01 to 0.9) (attribute 82, detail 1)\n"),
              std::string::npos)
        << run.out;
    // The ranges are still derived, since what prevents that is an error and not a warning.
    EXPECT_NE(run.out.find("derived ranges:"), std::string::npos);
}

TEST(CheckCommand, AnUntranslatableUnitCodeNamesItsField) {
    nlohmann::json badCode = waterFlow();
    badCode["fcd_diameter_unit"] = 9999;
    const ToolRun run = checkJson("bad_code.json", badCode);
    EXPECT_EQ(run.exitCode, 1);
    // Compares the complete report. The bad code stops the check before its rules, so there is
    // neither a list of findings nor a value read back; both sections remain and give the reason
    // instead.
    EXPECT_EQ(run.out,
              "status: 139 (failed)\nerror: fcd_diameter_unit: unit code 9999 is not a Fieldbus unit code\n"
              "derived ranges: not derivable (the check stopped before the rules (a unit code or the unit "
              "normalisation failed))\n"
              "read back: not derivable (the check stopped before the rules (a unit code or the unit "
              "normalisation failed))\n");

    // With an unknown protocol a unit symbol could not be turned into a code, and the file would
    // be refused as unusable with exit status 2. The units are therefore given as numbers, so that
    // the configuration reaches the check and fails there with 1.
    nlohmann::json badProtocol = waterFlow();
    badProtocol["gpd_communication_type"] = 7;
    for (const char* unit :
         {"gpd_p_dp_unit", "gpd_static_pressure_unit", "gpd_temperature_unit", "gpd_density_unit", "fcd_mass_flow_unit",
          "fcd_volume_flow_unit", "fcd_diameter_unit", "fcd_heat_transfer_rate_unit"}) {
        badProtocol[unit] = 1;
    }
    const ToolRun protocol = checkJson("bad_protocol.json", badProtocol);
    EXPECT_EQ(protocol.exitCode, 1);
    // None of the units can be translated with protocol 7, and the message names the first one in
    // the order of the record.
    EXPECT_NE(protocol.out.find("error: gpd_p_dp_unit: gpd_communication_type 7 is not 0 (HART)"), std::string::npos)
        << protocol.out;
}

// Each unit field the check translates fails with a status of its own, 128
// to 139 in the order of the record; the tool names the field of that
// status, in text and in JSON. The water flow has its viscosity enabled so
// that its viscosity unit is translated too; the level is a HART record.
TEST(CheckCommand, EachUntranslatableUnitCodeNamesItsOwnField) {
    nlohmann::json flow = waterFlow();
    flow["fcd_viscosity_enable"] = 1;
    flow["fcd_viscosity_unit"] = "Pa.s";
    // The starting configuration must pass, viscosity included. Only then is a failure in the loop
    // below due to the one code that was replaced.
    ASSERT_EQ(checkJson("viscous.json", flow).exitCode, 0);
    const nlohmann::json level = exampleJson("level.json");
    // One row for each translated unit field. The configuration is held by pointer, so the two
    // base objects above have to outlive the table; the loop makes its own copy before changing
    // anything.
    struct Case {
        const nlohmann::json* configuration;
        const char* field;
        int status;
        const char* protocol;
    };
    const Case cases[] = {
        {&flow, "gpd_p_dp_unit", 128, "Fieldbus"},
        {&flow, "gpd_static_pressure_unit", 129, "Fieldbus"},
        {&flow, "gpd_temperature_unit", 130, "Fieldbus"},
        {&flow, "gpd_density_unit", 131, "Fieldbus"},
        {&flow, "fcd_mass_flow_unit", 132, "Fieldbus"},
        {&flow, "fcd_volume_flow_unit", 133, "Fieldbus"},
        {&flow, "fcd_heat_transfer_rate_unit", 134, "Fieldbus"},
        {&flow, "fcd_viscosity_unit", 135, "Fieldbus"},
        {&level, "lcd_level_unit", 136, "HART"},
        {&level, "lcd_volume_unit", 137, "HART"},
        {&level, "lcd_mass_unit", 138, "HART"},
        {&flow, "fcd_diameter_unit", 139, "Fieldbus"},
    };
    for (const Case& c : cases) {
        nlohmann::json configuration = *c.configuration;
        configuration[c.field] = 9999;
        const ToolRun text = checkJson("unit_code.json", configuration);
        EXPECT_EQ(text.exitCode, 1) << c.field;
        // The text is cut where the derived ranges begin, so the status and the error line are
        // compared exactly, without repeating the fixed explanations that follow.
        EXPECT_EQ(text.out.substr(0, text.out.find("derived ranges:")),
                  "status: " + std::to_string(c.status) + " (failed)\nerror: " + c.field +
                      ": unit code 9999 is not a " + c.protocol + " unit code\n")
            << c.field;
        const ToolRun json = checkJson("unit_code.json", configuration, true);
        const nlohmann::json report = nlohmann::json::parse(json.out);
        EXPECT_EQ(report["status"], c.status) << c.field;
        // An error of this kind is described by the field and its code, where a broken rule has an
        // attribute and a detail.
        EXPECT_EQ(report["error"]["field"], c.field);
        EXPECT_EQ(report["error"]["unit_code"], 9999) << c.field;
    }
}

// A gas computes no heat transfer rate: its range is reported as not
// derivable, with the reason, and never as a number (the record holds 0
// there), whether or not the heat transfer rate is enabled.
TEST(CheckCommand, AGasHasNoHeatTransferRateRange) {
    nlohmann::json gas = exampleJson("gas_flow_ztable.json");
    // Runs with the heat transfer rate disabled and enabled, because the reason is the medium:
    // switching the rate on must not turn the stored 0 into a reported range.
    for (const int enable : {0, 1}) {
        gas["fcd_heat_transfer_rate_enable"] = enable;
        gas["fcd_heat_transfer_rate_unit"] = "kW";
        const ToolRun text = checkJson("gas_heat.json", gas);
        ASSERT_EQ(text.exitCode, 0) << text.out << text.err;
        for (const char* limit :
             {"fcd_heat_transfer_rate_range_high_limit_value", "fcd_heat_transfer_rate_range_low_limit_value"}) {
            EXPECT_EQ(field(text.out, std::string("  ") + limit),
                      "not derivable (no heat transfer rate is computed (it is disabled, or the medium is a gas))")
                << "enable " << enable;
        }
        const nlohmann::json report = nlohmann::json::parse(checkJson("gas_heat.json", gas, true).out);
        for (const char* limit :
             {"fcd_heat_transfer_rate_range_high_limit_value", "fcd_heat_transfer_rate_range_low_limit_value"}) {
            const nlohmann::json& range = report["derived_ranges"][limit];
            EXPECT_EQ(range["derived"], false) << limit << ", enable " << enable;
            EXPECT_TRUE(range["value"].is_null()) << limit << ", enable " << enable;
        }
    }
    // A water flow computes one, and derives its range.
    const nlohmann::json report = nlohmann::json::parse(checkJson("water_heat.json", waterFlow(), true).out);
    // The counterpart of the gas: a medium for which the rate is computed. Without it, a tool that
    // called this range not derivable for all media would pass the test.
    const nlohmann::json& range = report["derived_ranges"]["fcd_heat_transfer_rate_range_high_limit_value"];
    EXPECT_EQ(range["derived"], true);
    EXPECT_GT(range["value"].get<double>(), 0.0);
}

TEST(CheckCommand, AFileThatIsNotAUsableConfigurationIsNotChecked) {
    // The files are written out as raw text, since several depend on a spelling that a JSON
    // library would not keep or could not hold, such as 2.0 for an integer, a repeated key, a
    // trailing comma or 1e400.
    const std::pair<std::string, std::string> cases[] = {
        {R"({"gpd_calculation_typ": 2})", "gpd_calculation_typ: not a field of the configuration record"},
        {R"({"gpd_p_dp_unit_internal": 133})", "gpd_p_dp_unit_internal: not a field"},
        {R"({"gpd_calculation_type": "flow"})",
         "gpd_calculation_type: expected an integer of 0 to 255, found a string"},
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
        // These small files may also lack required fields, so stderr can hold further lines; the
        // expected message is searched for and not compared with the whole.
        EXPECT_NE(run.err.find(message), std::string::npos)
            << text << "\nexpected: " << message << "\ngot: " << run.err;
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
    // The ordered variant keeps the keys in the order of insertion. The plain json type sorts them
    // by name, which would put fcd_mass_flow_gas_selection ahead of fcd_mass_flow_unit and undo
    // the order this test is about.
    const nlohmann::ordered_json gas = nlohmann::ordered_json::parse(file);
    const std::string later[] = {"gpd_medium_selection", "fcd_mass_flow_gas_selection", "gpd_communication_type"};
    nlohmann::ordered_json reordered;
    reordered["fcd_mass_flow_unit"] = gas["fcd_mass_flow_unit"];
    for (const auto& [key, value] : gas.items()) {
        // Copies the keys that play no part in the question and leaves out the unit, which is
        // already in first place, and the three deciding ones, which are added after the loop.
        if (key != "fcd_mass_flow_unit" && std::find(std::begin(later), std::end(later), key) == std::end(later)) {
            reordered[key] = value;
        }
    }
    for (const std::string& key : later) reordered[key] = gas[key];
    const ToolRun run = orvocalc({"check", writeFile("order.json", reordered.dump())});
    EXPECT_EQ(run.exitCode, 0) << run.err;
    // Nm3/h is a volume flow symbol and is refused for an ordinary mass flow. It is accepted here
    // only if the tool reads the deciding fields before it interprets the unit, even though they
    // stand last.
    EXPECT_NE(run.out.find("fcd_mass_flow_range_high_limit_value: 5000 Nm3/h\n"), std::string::npos) << run.out;
}

// ---- reading the file ------------------------------------------------------

constexpr std::size_t kSizeLimit = std::size_t{16} << 20;

// Bytes that must never reach a terminal raw: C0 controls but the line
// break, DEL, and the C1 controls (C2 80 to C2 9F in UTF-8).
bool hasRawControl(const std::string& text) {
    for (std::size_t i = 0; i < text.size(); ++i) {
        // The cast matters where char is signed: a byte from 0x80 up would be negative there and
        // count as below 0x20, so ordinary UTF-8 text would be reported as a control character.
        const auto c = static_cast<unsigned char>(text[i]);
        if ((c < 0x20 && c != '\n') || c == 0x7F) return true;
        // The mask keeps the top three bits, so it matches second bytes from 0x80 to 0x9F. The
        // byte 0x9B gives 0x80 and is a control; the degree sign, C2 B0, gives 0xA0 and passes.
        // The length is tested first, so a text that ends in C2 is not read past its end.
        if (c == 0xC2 && i + 1 < text.size() && (static_cast<unsigned char>(text[i + 1]) & 0xE0) == 0x80) return true;
    }
    return false;
}

std::string exampleText(const std::string& name) {
    // The text as it is in the file, not parsed and written again, so that its size and the
    // spelling of its numbers are kept.
    return readFile(example(name));
}

// An example with members replaced or added (the value as raw JSON text, so
// that numbers keep their spelling) or removed (nullopt); the order of the
// others is kept.
using Changes = std::vector<std::pair<std::string, std::optional<std::string>>>;

std::string edited(const std::string& name, const Changes& changes) {
    // Ordered, so that the edited file differs from the example in the named members and not in
    // the sequence of the rest.
    nlohmann::ordered_json configuration = nlohmann::ordered_json::parse(exampleText(name));
    for (std::size_t i = 0; i < changes.size(); ++i) {
        const auto& [key, value] = changes[i];
        if (value) {
            // A raw value such as -1e400 or 2E+39 cannot pass through the JSON object, which would
            // refuse it or spell it anew. A marker string takes its place: change 0 becomes
            // "@@0@@" and is replaced once the object has been written out as text.
            configuration[key] = "@@" + std::to_string(i) + "@@";
        } else {
            // Removing a member that the example does not have changes nothing, so a test may ask
            // for it without looking first.
            configuration.erase(key);
        }
    }
    std::string text = configuration.dump(1);
    for (std::size_t i = 0; i < changes.size(); ++i) {
        if (!changes[i].second) continue;
        const std::string placeholder = "\"@@" + std::to_string(i) + "@@\"";
        // The quotes of the marker are replaced with it, so the value lands as bare JSON: "@@0@@"
        // becomes -1e400, and a string value has to bring its own quotes. A key may be changed
        // only once in a list: the second marker would overwrite the first, the search would find
        // nothing, and replace would throw.
        text.replace(text.find(placeholder), placeholder.size(), *changes[i].second);
    }
    return text;
}

ToolRun checkText(const std::string& text, bool json = false) {
    // One file name serves for all texts and is overwritten by each call. This works as long as a
    // run is over before the next call, so two texts cannot be kept side by side through this
    // helper.
    const std::string path = writeFile("config.json", text);
    return json ? orvocalc({"check", "--json", path}) : orvocalc({"check", path});
}

TEST(CheckInput, TheFileIsReadUpToSixteenMebibytes) {
    const ToolRun reference = orvocalc({"check", example("water_flow.json")});
    std::string text = exampleText("water_flow.json");
    // Trailing spaces are allowed in JSON, so the padded file means the same as the example while
    // being exactly 16 MiB long. It must give the same report, which shows that the limit itself
    // is still accepted.
    text.resize(kSizeLimit, ' ');
    const ToolRun atLimit = orvocalc({"check", writeFile("at_limit.json", text)});
    EXPECT_EQ(atLimit.exitCode, 0) << atLimit.err;
    EXPECT_EQ(atLimit.out, reference.out);

    // One byte more is the smallest file that has to be refused.
    text.push_back(' ');
    const std::string over = writeFile("over_limit.json", text);
    const auto start = std::chrono::steady_clock::now();
    // This device never ends, so a tool that reads to the end before it looks at the size would
    // not come back. The run is timed, and ten seconds is a generous bound for reading 16 MiB.
    const ToolRun zero = orvocalc({"check", "/dev/zero"});
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    EXPECT_LT(seconds, 10.0) << "/dev/zero is read without bound";
    const ToolRun runs[] = {orvocalc({"check", over}), zero, orvocalc({"check", "-"}, text)};
    for (const ToolRun& run : runs) {
        EXPECT_EQ(run.exitCode, 2) << run.err;
        EXPECT_EQ(run.out, "");
        // The same message is expected from a file, a device and stdin. The device delivers
        // nothing but NUL bytes, which would otherwise be reported as invalid JSON, so the size
        // has to be judged before the content.
        EXPECT_NE(run.err.find(": not checked:\n  larger than 16 MiB, the limit for a configuration: not read\n"),
                  std::string::npos)
            << run.err;
    }
}

TEST(CheckInput, StdinIsReadForADash) {
    const ToolRun file = orvocalc({"check", example("gas_flow_ztable.json")});
    const ToolRun piped = orvocalc({"check", "-"}, exampleText("gas_flow_ztable.json"));
    EXPECT_EQ(piped.exitCode, 0) << piped.err;
    // Equal output for a path and for a dash means that the report itself does not tell where the
    // configuration came from. In a message about an unusable input the source is called stdin, as
    // the last case shows.
    EXPECT_EQ(piped.out, file.out);
    const ToolRun json = orvocalc({"check", "--json", "-"}, exampleText("water_flow_error.json"));
    EXPECT_EQ(json.exitCode, 1);
    EXPECT_EQ(nlohmann::json::parse(json.out)["status"], 6786);
    const ToolRun bad = orvocalc({"check", "-"}, "{\"gpd_calculation_typ\": 2}");
    EXPECT_NE(bad.err.find("orvocalc: stdin: not checked:\n"), std::string::npos) << bad.err;
}

TEST(CheckInput, WhatCannotBeReadIsNamed) {
    const std::pair<std::string, std::string> cases[] = {
        {::testing::TempDir(), "cannot be read: it is a directory"},
        {scratchPath("no_such_file.json"), "cannot be read: No such file or directory"},
    };
    for (const auto& [path, message] : cases) {
        const ToolRun run = orvocalc({"check", path});
        EXPECT_EQ(run.exitCode, 2) << path;
        // The complete stderr is compared: the path, then a single line with the reason. Nothing
        // may be added about missing fields, since no content was read.
        EXPECT_EQ(run.err, "orvocalc: " + path + ": not checked:\n  " + message + "\n");
        EXPECT_EQ(run.out, "");
    }
}

TEST(CheckInput, NulBytesAndIllFormedUtf8AreInvalidJson) {
    const std::string water = exampleText("water_flow.json");
    const std::string start = "{\"lcd_offset_value\": 1, \"x\": \"";  // 30 bytes
    // The offsets count from 0 and point to the first byte of a bad sequence, even when a later
    // byte reveals it: after the 30 bytes of the start, the cases with two to four bytes are all
    // reported at 30. The strings with a NUL are built with a length, because a plain literal
    // would end at it; {"a": 1, takes 8 bytes, so the NUL after it is at offset 8.
    const std::pair<std::string, std::string> cases[] = {
        {start + std::string(1, '\0') + "\"}", "a NUL byte at byte offset 30"},
        {std::string("{\"a\": 1,\0 \"b\": 2}", 17), "a NUL byte at byte offset 8"},
        {water + std::string(1, '\0'), "a NUL byte at byte offset " + std::to_string(water.size())},
        {start + "\xff\"}", "invalid UTF-8 at byte offset 30"},
        {start + "\xc0\xaf\"}", "invalid UTF-8 at byte offset 30"},          // overlong '/'
        {start + "\xed\xa0\x80\"}", "invalid UTF-8 at byte offset 30"},      // a surrogate
        {start + "\xf4\x90\x80\x80\"}", "invalid UTF-8 at byte offset 30"},  // above U+10FFFF
        {start + "\xe2\x82\"}", "invalid UTF-8 at byte offset 30"},          // cut short
        {start + "\x80\"}", "invalid UTF-8 at byte offset 30"},              // a lone continuation
    };
    for (const auto& [text, message] : cases) {
        const ToolRun run = checkText(text);
        EXPECT_EQ(run.exitCode, 2);
        EXPECT_NE(run.err.find("  not valid JSON: " + message + "\n"), std::string::npos) << message << '\n' << run.err;
        // The bad bytes themselves must not be echoed, so the message describes them by their
        // offset.
        EXPECT_FALSE(hasRawControl(run.err)) << message;
    }
    // Well-formed UTF-8 is read: the degree sign and the Celsius sign as units.
    for (const char* unit : {"\"\u00b0C\"", "\"\u2103\""}) {
        // The unit is inserted with its quotes as raw text. Both spellings, a degree sign followed
        // by C and the one-character Celsius sign, must be taken as the temperature unit.
        const ToolRun run = checkText(edited("water_flow.json", {{"gpd_temperature_unit", unit}}));
        EXPECT_EQ(run.exitCode, 0) << unit << run.err;
    }
}

TEST(CheckInput, ControlCharactersAreEscapedInTextAndJson) {
    struct Case {
        std::string text;     // the configuration
        std::string escaped;  // what stderr shows
        std::string jsonKey;  // the problem's key as JSON decodes it
    };
    // The raw strings hold JSON escapes, so the files are plain ASCII and the controls arise only
    // when the tool decodes them. The expected key with a NUL needs its length of 8, and it is
    // split into pieces because a hexadecimal escape would swallow a following b or c as a further
    // digit.
    const Case cases[] = {
        {R"({"gpd_\u001b[31m": 1})", "gpd_\\u001b[31m: not a field", "gpd_\x1b[31m"},
        {R"({"a\u007fb\u009bc\u0000d": 1})", "a\\u007fb\\u009bc\\u0000d: not a field",
         std::string("a\x7f"
                     "b\xc2\x9b"
                     "c\0d",
                     8)},
        {R"({"gpd_p_dp_unit": "k\u001b]0;title\u0007Pa"})", "'k\\u001b]0;title\\u0007Pa' is not a pressure unit",
         "gpd_p_dp_unit"},
        {R"({"gpd_p_dp_unit": "\u009b31m"})", "'\\u009b31m' is not a pressure unit", "gpd_p_dp_unit"},
    };
    for (const Case& c : cases) {
        const ToolRun text = checkText(c.text);
        EXPECT_EQ(text.exitCode, 2);
        EXPECT_NE(text.err.find(c.escaped), std::string::npos) << c.escaped << '\n' << text.err;
        EXPECT_FALSE(hasRawControl(text.err)) << text.err;

        const ToolRun json = checkText(c.text, true);
        EXPECT_EQ(json.exitCode, 2);
        // JSON demands escapes only for the characters below 0x20. DEL and the C1 controls would
        // be valid as raw bytes, so the report has to escape them beyond what the format asks for.
        EXPECT_FALSE(hasRawControl(json.out)) << json.out;
        const nlohmann::json report = nlohmann::json::parse(json.out);
        // Reading element 0 of an empty constant array is undefined in this library, so the test
        // has to stop here if there is no problem to look at.
        ASSERT_FALSE(report["problems"].empty()) << json.out;
        // The key decodes to the exact characters of the file, so a program can find the member
        // again, whereas the message stays escaped even after decoding because it is meant to be
        // shown.
        EXPECT_EQ(report["problems"][0]["key"], c.jsonKey);
        EXPECT_FALSE(hasRawControl(report["problems"][0]["message"].get<std::string>()));
    }
    // A file name with an escape sequence, in text and in JSON.
    const std::string name = scratchPath("name\x1b[2J\x7f.json");
    // No such file exists, so its name appears in the message, which is the case of interest: a
    // name can carry controls just as a key can.
    const ToolRun text = orvocalc({"check", name});
    EXPECT_NE(text.err.find("name\\u001b[2J\\u007f.json: not checked"), std::string::npos) << text.err;
    EXPECT_FALSE(hasRawControl(text.err));
    const ToolRun json = orvocalc({"check", "--json", name});
    EXPECT_FALSE(hasRawControl(json.out));
    EXPECT_NE(nlohmann::json::parse(json.out)["file"].get<std::string>().find("name\\u001b[2J\\u007f.json"),
              std::string::npos);
}

// ---- required fields -------------------------------------------------------

// The fields the tool lists as required for an example's calculation type.
std::vector<std::string> requiredFor(const std::string& name) {
    // The report lists the required fields only when one of them is missing. Removing the
    // communication type brings the list out, since it is required for every calculation type, and
    // it leaves the calculation type in place, on which the rest of the list depends.
    const ToolRun run = checkText(edited(name, {{"gpd_communication_type", std::nullopt}}), true);
    const nlohmann::json report = nlohmann::json::parse(run.out);
    return report["required"]["fields"].get<std::vector<std::string>>();
}

TEST(CheckRequiredFields, AMissingFieldIsReportedAsMissingAndNothingIsChecked) {
    struct Case {
        std::string example;
        Changes changes;
        std::vector<std::string> lines;  // of stderr
    };
    // The examples are complete, so what is missing is what the changes take away or what a flag
    // newly asks for: switching the viscosity on makes its unit required although nothing was
    // removed. Without a calculation type, only the fields common to all types can be listed.
    const Case cases[] = {
        {"water_flow.json",
         {{"gpd_calculation_type", std::nullopt}},
         {"  gpd_calculation_type: missing: required for every calculation type",
          "  required for every calculation type: gpd_communication_type, gpd_calculation_type, gpd_p_dp_unit, "
          "gpd_static_pressure_unit, gpd_temperature_unit, gpd_density_unit; the others depend on "
          "gpd_calculation_type (see orvocalc check --help)"}},
        {"water_flow.json",
         {{"gpd_static_pressure_unit", std::nullopt}},
         {"  gpd_static_pressure_unit: missing: required for every calculation type"}},
        {"water_flow.json",
         {{"fcd_diameter_unit", std::nullopt}, {"fcd_primary_element", std::nullopt}},
         {"  fcd_diameter_unit: missing: required for calculation type 2 (flow)",
          "  fcd_primary_element: missing: required for calculation type 2 (flow)"}},
        {"water_flow.json",
         {{"fcd_heat_transfer_rate_unit", std::nullopt}},
         {"  fcd_heat_transfer_rate_unit: missing: required for calculation type 2 (flow) when "
          "fcd_heat_transfer_rate_enable is not 0"}},
        {"water_flow.json",
         {{"fcd_viscosity_enable", "1"}},
         {"  fcd_viscosity_unit: missing: required for calculation type 2 (flow) when fcd_viscosity_enable is not 0"}},
        {"gas_flow_ztable.json",
         {{"gpd_temperature_range_low_limit_value", std::nullopt}},
         {"  gpd_temperature_range_low_limit_value: missing: required for calculation type 2 (flow)"}},
        {"level.json",
         {{"lcd_mass_unit", std::nullopt}, {"gpd_medium_selection", std::nullopt}},
         {"  gpd_medium_selection: missing: required for calculation type 3 (level)",
          "  lcd_mass_unit: missing: required for calculation type 3 (level)"}},
        // An unusable calculation type is not missing; the fields of every
        // type still are.
        {"level.json",
         {{"gpd_calculation_type", "\"level\""}, {"gpd_density_unit", std::nullopt}},
         {"  gpd_calculation_type: expected an integer of 0 to 255, found a string",
          "  gpd_density_unit: missing: required for every calculation type"}},
    };
    for (const Case& c : cases) {
        const ToolRun run = checkText(edited(c.example, c.changes));
        EXPECT_EQ(run.exitCode, 2) << c.lines.front();
        EXPECT_EQ(run.out, "") << c.lines.front();
        for (const std::string& line : c.lines) {
            // The line breaks on both sides force a match of the whole line with its indent, so a
            // longer explanation or another field with the same ending does not count.
            EXPECT_NE(run.err.find("\n" + line + "\n"), std::string::npos) << line << '\n' << run.err;
        }
        // A missing unit must not be taken for code 0 and then reported as a code that cannot be
        // translated; the user would look for a value that is not in the file.
        EXPECT_EQ(run.err.find("unit code 0"), std::string::npos) << run.err;
    }
    const ToolRun level = checkText(edited("level.json", {{"lcd_mass_unit", std::nullopt}}));
    EXPECT_NE(level.err.find("\n  required for calculation type 3 (level): gpd_communication_type, "),
              std::string::npos)
        << level.err;
}

TEST(CheckRequiredFields, EachListedFieldOfTheExamplesIsRequiredAndNoOther) {
    for (const std::string name : {"water_flow.json", "gas_flow_ztable.json", "level.json", "water_flow_error.json"}) {
        const std::vector<std::string> required = requiredFor(name);
        ASSERT_FALSE(required.empty()) << name;
        const nlohmann::ordered_json configuration = nlohmann::ordered_json::parse(exampleText(name));
        // The complete example may pass or fail the rules, but it must be usable. A run that ends
        // with 2 after one key was removed then owes this to the removal.
        const int exitCode = checkText(exampleText(name)).exitCode;
        ASSERT_NE(exitCode, 2) << name;
        for (const std::string& field : required) {
            EXPECT_TRUE(configuration.contains(field)) << name << " lacks the required " << field;
        }
        // Removes one key at a time and compares the outcome with the list in both directions: a
        // listed field has to be reported, and a field that is not listed must not be.
        for (const auto& [key, value] : configuration.items()) {
            // Exactly this field is missing when it is required, none when
            // not (another field may become unusable: without the gas
            // selection, Nm3/h is no mass flow unit).
            const ToolRun json = checkText(edited(name, {{key, std::nullopt}}), true);
            const bool isRequired = std::find(required.begin(), required.end(), key) != required.end();
            std::vector<std::string> missing;
            // A problem list exists only for an unusable file. With any other exit status nothing
            // was missing, and the list stays empty.
            if (json.exitCode == 2) {
                const nlohmann::json report = nlohmann::json::parse(json.out);
                for (const nlohmann::json& problem : report["problems"]) {
                    // True when the message starts with the prefix: the search may begin only at
                    // position 0. Problems of another kind, caused indirectly by the removal, are
                    // passed over.
                    if (problem["message"].get<std::string>().rfind("missing: ", 0) == 0) {
                        missing.push_back(problem["key"].get<std::string>());
                    }
                }
            }
            EXPECT_EQ(missing, isRequired ? std::vector<std::string>{key} : std::vector<std::string>{})
                << name << " without " << key << '\n'
                << json.out;
        }
    }
}

TEST(CheckRequiredFields, FlagsDecideWhichUnitsAndValuesFlowNeeds) {
    // The first two files lack a field that their flags make needless and must pass with 0. The
    // third switches the viscosity on without giving its unit, so it is unusable even though the
    // missing Reynolds number would be no problem.
    const std::pair<Changes, int> cases[] = {
        // Heat transfer off: its unit is not read.
        {{{"fcd_heat_transfer_rate_enable", "0"}, {"fcd_heat_transfer_rate_unit", std::nullopt}}, 0},
        // Viscosity on: the Reynolds number is not read, the viscosity unit is.
        {{{"fcd_viscosity_enable", "1"},
          {"fcd_viscosity_unit", "\"Pa.s\""},
          {"fcd_reynolds_number_base_condition_value", std::nullopt}},
         0},
        {{{"fcd_viscosity_enable", "1"}, {"fcd_reynolds_number_base_condition_value", std::nullopt}}, 2},
    };
    for (const auto& [changes, exitCode] : cases) {
        const ToolRun run = checkText(edited("water_flow.json", changes));
        EXPECT_EQ(run.exitCode, exitCode) << changes.front().first << '\n' << run.err;
    }
}

// ---- unknown keys ----------------------------------------------------------

TEST(CheckUnknownKeys, TheNearestFieldNamesAreSuggested) {
    // Covers a lost letter, capitals, a missing or wrong prefix, swapped letters and a key close
    // to two fields at once. Short or general keys such as x get no suggestion. The last key has
    // 1048576 characters, well within the file limit, so it reaches the comparison of names and
    // must not slow it down.
    const std::pair<std::string, std::vector<std::string>> cases[] = {
        {"gpd_calculation_typ", {"gpd_calculation_type"}},
        {"GPD_CALCULATION_TYPE", {"gpd_calculation_type"}},
        {"density_unit", {"gpd_density_unit"}},
        {"fcd_diameter_ratio_value", {"fcd_diamter_ratio_value"}},
        // Nearest first; a field without its prefix counts as near.
        {"gpd_temprature_unit", {"gpd_temperature_unit", "lcd_leg_temperature_unit"}},
        {"lcd_volume_range_hihg_limit_value",
         {"lcd_volume_range_high_limit_value", "lcd_volume_range_low_limit_value"}},
        {"fcd_mass_flow_unti", {"fcd_mass_flow_unit"}},
        {"gpd_p_dp_sensor_xx_limit_value", {"gpd_p_dp_sensor_low_limit_value", "gpd_p_dp_sensor_high_limit_value"}},
        {"fcd_mass_unit", {"lcd_mass_unit"}},
        {"x", {}},
        {"gpd_pressure", {}},
        {std::string(1 << 20, 'k'), {}},  // a long key is compared with nothing
    };
    for (const auto& [key, suggestions] : cases) {
        const std::string text = "{\"" + key + "\": 1}";
        const ToolRun json = checkText(text, true);
        // Copies the element out of the parsed report, which is a temporary and gone after this
        // statement; a reference would be left dangling. The unknown key comes first, before the
        // problems of the fields that this small file lacks.
        const nlohmann::json problem = nlohmann::json::parse(json.out)["problems"][0];
        EXPECT_EQ(problem["key"], key);
        if (suggestions.empty()) {
            // Without a near name the member is left out of the report altogether instead of being
            // an empty array, and the message ends without a question.
            EXPECT_FALSE(problem.contains("did_you_mean")) << key.substr(0, 40) << ": " << problem.dump();
            EXPECT_EQ(problem["message"], "not a field of the configuration record");
        } else {
            EXPECT_EQ(problem["did_you_mean"], suggestions) << key;
            // Joins the names as the message does: one name stands alone, two give "A or B", three
            // would give "A, B or C". The order is that of the array, so the text and the JSON
            // form must agree on which name is nearest.
            std::string alternatives = suggestions.front();
            for (std::size_t i = 1; i < suggestions.size(); ++i) {
                alternatives += (i + 1 == suggestions.size() ? " or " : ", ") + suggestions[i];
            }
            const ToolRun run = checkText(text);
            EXPECT_NE(run.err.find("  " + key + ": not a field of the configuration record; did you mean " +
                                   alternatives + "?\n"),
                      std::string::npos)
                << run.err;
        }
    }
    const ToolRun internal = checkText(R"({"gpd_temperature_unit_internal": 1001})");
    // An internal unit field exists in the record but is set by the check, so the message names
    // the field to fill in rather than a similar spelling.
    EXPECT_NE(internal.err.find("  gpd_temperature_unit_internal: not a field of the configuration record: the check "
                                "sets it from gpd_temperature_unit\n"),
              std::string::npos)
        << internal.err;
}

// ---- findings --------------------------------------------------------------

TEST(CheckFindings, EveryFindingIsListedInTextAndJson) {
    // Three rules fail or warn, in the order of the rules table: the static
    // pressure range (25), the temperature range (26), the diameter ratio (82).
    const std::string text = edited("water_flow.json", {{"gpd_static_pressure_range_high_limit_value", "200"},
                                                        {"gpd_temperature_sensor_high_limit_value", "450"},
                                                        {"gpd_temperature_range_high_limit_value", "400"},
                                                        {"fcd_diamter_ratio_value", "0.85"}});
    const ToolRun run = checkText(text);
    EXPECT_EQ(run.exitCode, 1) << run.err;
    // The status is that of the first finding: 25 times 256 plus 137 is 6537. The later ones do
    // not change it, and a warning is numbered in the same list as the errors.
    for (const char* line : {"status: 6537 (failed)\n", "findings: 3\n", "  1. error: static pressure range: ",
                             "  2. error: temperature range: ", "  3. warning: diameter ratio: ",
                             "     value 200 bar, limit 101.99999 bar\n", "     value 0.85, limit 0.8\n"}) {
        EXPECT_NE(run.out.find(line), std::string::npos) << line << '\n' << run.out;
    }
    const nlohmann::json report = nlohmann::json::parse(checkText(text, true).out);
    ASSERT_EQ(report["findings"].size(), 3U);
    // Attribute index, severity and detail of each finding. The order is part of what is tested.
    const std::tuple<int, const char*, int> expected[] = {{25, "error", 137}, {26, "error", 130}, {82, "warning", 1}};
    for (std::size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(report["findings"][i]["attribute_index"], std::get<0>(expected[i]));
        EXPECT_EQ(report["findings"][i]["severity"], std::get<1>(expected[i]));
        EXPECT_EQ(report["findings"][i]["detail"], std::get<2>(expected[i]));
        EXPECT_TRUE(report["findings"][i]["fields"].is_array());
    }
    // The error object repeats the first error, so a reader that looks only there still sees the
    // one that set the status.
    EXPECT_EQ(report["error"]["attribute_index"], 25);
}

// ---- JSON for files that cannot be checked ---------------------------------

TEST(CheckJson, AFileThatCannotBeCheckedIsReportedAsJsonOnStdout) {
    // The key is a JSON value and not a string, because a problem that concerns the whole file has
    // null there; otherwise it is the name of the field.
    struct Case {
        std::string path;
        nlohmann::json key;  // of the first problem
        std::string message;
    };
    const std::string water = exampleText("water_flow.json");
    // The files are all written while this table is built, before the first run, so each needs a
    // name of its own. The syntax error is placed by a column counted from 1: the brace after the
    // comma is the 28th character of the line.
    const Case cases[] = {
        {::testing::TempDir(), nullptr, "cannot be read: it is a directory"},
        {scratchPath("no_such_file.json"), nullptr, "cannot be read: No such file or directory"},
        {"/dev/zero", nullptr, "larger than 16 MiB, the limit for a configuration: not read"},
        {writeFile("syntax.json", "{\"gpd_calculation_type\": 2,}"), nullptr,
         "not valid JSON: parse error at line 1, column 28: syntax error while parsing object key - unexpected '}'; "
         "expected string literal"},
        {writeFile("nul.json", std::string("{\0}", 3)), nullptr, "not valid JSON: a NUL byte at byte offset 1"},
        {writeFile("array.json", "[1]"), nullptr, "a configuration is a JSON object of record fields, found an array"},
        {writeFile("type.json", edited("water_flow.json", {{"fcd_primary_element", "true"}})), "fcd_primary_element",
         "expected an integer of 0 to 255, found a boolean"},
        {writeFile("missing.json", edited("water_flow.json", {{"fcd_volume_flow_unit", std::nullopt}})),
         "fcd_volume_flow_unit", "missing: required for calculation type 2 (flow)"},
    };
    for (const Case& c : cases) {
        const ToolRun run = orvocalc({"check", "--json", c.path});
        EXPECT_EQ(run.exitCode, 2) << c.message;
        // In the JSON form the problems go to stdout and stderr stays empty, so a program has one
        // stream to read whether or not the configuration could be checked.
        EXPECT_EQ(run.err, "") << c.message;
        const nlohmann::json report = nlohmann::json::parse(run.out);
        // The status is a string here, while a configuration that was checked has a number. A
        // reader has to tell the two apart before using it.
        EXPECT_EQ(report["status"], "unusable");
        EXPECT_EQ(report["passed"], false);
        EXPECT_EQ(report["file"], c.path);
        ASSERT_EQ(report["problems"].size(), 1U) << run.out;
        EXPECT_EQ(report["problems"][0]["key"], c.key);
        EXPECT_EQ(report["problems"][0]["message"], c.message);
        EXPECT_EQ(report["warnings"], nlohmann::json::array());
        if (c.message.rfind("missing", 0) == 0) {
            EXPECT_EQ(report["required"]["for"], "calculation type 2 (flow)");
            // The helper removes another field to obtain the list, so this also shows that the
            // list depends on the calculation type and not on which field is missing.
            EXPECT_EQ(report["required"]["fields"], nlohmann::json(requiredFor("water_flow.json")));
        } else {
            EXPECT_TRUE(report["required"].is_null());
        }
    }
    // Several problems, each with its key; suggestions as an array.
    const ToolRun several = checkText(R"({"gpd_calculation_typ": 2, "gpd_p_dp_unit": "degC"})", true);
    const nlohmann::json problems = nlohmann::json::parse(several.out)["problems"];
    EXPECT_EQ(problems[0]["did_you_mean"], nlohmann::json::array({"gpd_calculation_type"}));
    EXPECT_EQ(problems[1]["key"], "gpd_p_dp_unit");
    EXPECT_EQ(problems[2]["message"], "missing: required for every calculation type");
}

// ---- numbers ---------------------------------------------------------------

TEST(CheckNumbers, EveryNumberIsReadFromItsText) {
    struct Case {
        std::string field;
        std::string text;
        std::string problem;  // "" when accepted
    };
    // The largest float is about 3.40282347e38, and a decimal is taken if it rounds to it, which
    // holds up to about 3.40282357e38: 3.4028235e38 lies below that bound and 3.4028236e38 above.
    // At the other end 1e-40 is still a subnormal float, while 1e-50 would become 0 and is refused
    // instead of being changed silently.
    const Case cases[] = {
        // Single precision: what rounds to a finite float is taken, the
        // largest float as the tool prints it included.
        {"lcd_offset_value", "3.4028235e38", ""},
        {"lcd_offset_value", "-3.4028235e38", ""},
        {"lcd_offset_value", "3.4028236e38",
         "3.4028236e38 is beyond the single-precision range (largest 3.4028235e38)"},
        {"lcd_offset_value", "1e39", "1e39 is beyond the single-precision range (largest 3.4028235e38)"},
        {"lcd_offset_value", "1e-40", ""},  // a subnormal float
        {"lcd_offset_value", "1e-50", "1e-50 underflows: it is too small for single precision and would become 0"},
        {"lcd_offset_value", "1e-400", "1e-400 underflows: it is too small to be held and would become 0"},
        {"lcd_offset_value", "-0", ""},
        {"lcd_offset_value", "-0.0e5", ""},
        {"lcd_offset_value", "18446744073709551616", ""},  // beyond 64 bits: still a number
        {"fcd_spline_gas_viscosity_table_values", "[1, 1e-50, 2E+39]",
         "fcd_spline_gas_viscosity_table_values[1]: 1e-50 underflows"},
        {"fcd_spline_gas_viscosity_table_values", "[1, 1e-50, 2E+39]",
         "fcd_spline_gas_viscosity_table_values[2]: 2E+39 is beyond the single-precision range"},
        // Integers: -0 is 0.
        {"fcd_primary_element", "-0", ""},
        {"fcd_primary_element", "-1", "-1 is outside 0 to 255"},
        {"fcd_primary_element", "256", "256 is outside 0 to 255"},
        {"fcd_primary_element", "123456789012345678901234567890", "123456789012345678901234567890 is outside 0 to 255"},
        {"fcd_primary_element", "0.0", "expected an integer of 0 to 255, found a number"},
        {"fcd_primary_element", "1e2", "expected an integer of 0 to 255, found a number"},
        {"gpd_p_dp_unit", "-0", ""},  // unit code 0: read, then refused by the check
        {"gpd_p_dp_unit", "65536", "65536 is outside 0 to 65535"},
        {"gpd_p_dp_unit", "true", "expected a unit symbol or a unit code of 0 to 65535, found a boolean"},
    };
    for (const Case& c : cases) {
        const ToolRun run = checkText(edited("water_flow.json", {{c.field, c.text}}));
        if (c.problem.empty()) {
            // Accepted means that the number was read. The check may still fail the configuration
            // by its rules, so any exit status but 2 will do.
            EXPECT_NE(run.exitCode, 2) << c.field << " = " << c.text << '\n' << run.err;
        } else {
            EXPECT_EQ(run.exitCode, 2) << c.field << " = " << c.text;
            EXPECT_NE(
                run.err.find("\n  " + (c.problem.find('[') == std::string::npos ? c.field + ": " : "") + c.problem),
                std::string::npos)
                << c.problem << '\n'
                << run.err;
        }
    }
    // A number beyond a double ends the reading: it is named, and no
    // required field is claimed missing.
    const ToolRun huge = checkText(edited("water_flow.json", {{"fcd_diamter_ratio_value", "-1e400"}}));
    EXPECT_EQ(huge.exitCode, 2);
    EXPECT_NE(huge.err.find("\n  fcd_diamter_ratio_value: -1e400 is beyond the single-precision range"),
              std::string::npos)
        << huge.err;
    // The fields after the bad number were never read, so the tool does not know whether they are
    // there and must not claim that they are missing.
    EXPECT_EQ(huge.err.find("missing"), std::string::npos) << huge.err;

    // -0 reads as 0 and prints as 0.
    const ToolRun zero = checkText(edited("water_flow.json", {{"fcd_temperature_base_condition_value", "-0.0"}}));
    EXPECT_EQ(zero.exitCode, 0) << zero.err;
    // The sign of a negative zero must not reach the report: the line has to read 0 and not -0.
    EXPECT_NE(zero.out.find("  fcd_temperature_base_condition_value: 0 degC\n"), std::string::npos) << zero.out;
}

// ---- warnings --------------------------------------------------------------

TEST(CheckWarnings, AUnitCodeOfAnotherQuantityIsWarnedOfAndTheCheckRunsOn) {
    struct Case {
        std::string example;
        Changes changes;
        std::string field;
        std::string warning;  // "" for none
    };
    // The expected warning depends on what the record means, not on the field's name alone: code
    // 1349 is wrong for the mass flow of water but right for a gas whose flow is a standard volume
    // flow, and 1328 the other way round. The codes are those of the protocol of each example, so
    // 32 is degC in the level file.
    const Case cases[] = {
        {"water_flow.json",
         {{"gpd_static_pressure_unit", "1001"}},
         "gpd_static_pressure_unit",
         "unit code 1001 is a temperature unit (degC), not a pressure unit: the check accepts it and takes the "
         "values in this unit as they stand"},
        {"water_flow.json",
         {{"fcd_mass_flow_unit", "1349"}},
         "fcd_mass_flow_unit",
         "unit code 1349 is a volume-flow unit (m3/h), not a mass-flow unit"},
        // A gas whose mass flow is a standard volume flow takes volume flow codes.
        {"gas_flow_ztable.json",
         {{"fcd_mass_flow_unit", "1328"}},
         "fcd_mass_flow_unit",
         "unit code 1328 is a mass-flow unit (t/h), not a volume-flow unit"},
        {"level.json",
         {{"gpd_density_unit", "32"}},
         "gpd_density_unit",
         "unit code 32 is a temperature unit (degC), not a density unit"},  // HART
        {"water_flow.json", {{"gpd_static_pressure_unit", "1137"}}, "", ""},
        {"gas_flow_ztable.json", {{"fcd_mass_flow_unit", "1349"}}, "", ""},
        // An unknown code is the check's error, not a warning, and leaves
        // the warnings of other fields.
        {"water_flow.json", {{"gpd_static_pressure_unit", "1999"}}, "", ""},
        {"water_flow.json",
         {{"gpd_p_dp_unit", "1999"}, {"gpd_density_unit", "1001"}},
         "gpd_density_unit",
         "unit code 1001 is a temperature unit (degC), not a density unit"},
    };
    for (const Case& c : cases) {
        // Both forms are run on the same file, so that their exit statuses can be compared and the
        // path in the text warning is known.
        const std::string path = writeFile("units.json", edited(c.example, c.changes));
        const ToolRun json = orvocalc({"check", "--json", path});
        const ToolRun text = orvocalc({"check", path});
        ASSERT_NE(text.exitCode, 2) << text.err;
        const nlohmann::json report = nlohmann::json::parse(json.out);
        // A wrong kind of unit may or may not make a rule fail, so the exit status is not fixed
        // for each case but has to agree with the outcome in the report.
        EXPECT_EQ(text.exitCode, report["passed"] ? 0 : 1);
        EXPECT_EQ(json.exitCode, text.exitCode);
        EXPECT_EQ(json.err, "");
        // In the text form the warning goes to stderr, and stdout begins with the status as usual.
        // In the JSON form the warning is part of the report, and stderr stays empty.
        EXPECT_EQ(text.out.rfind("status: ", 0), 0U) << text.out;
        if (c.warning.empty()) {
            EXPECT_EQ(text.err, "") << text.err;
            EXPECT_EQ(report["warnings"], nlohmann::json::array());
            continue;
        }
        // Compares the start of stderr, so a table row may give just the beginning of a warning;
        // the first one also spells out the consequence.
        EXPECT_EQ(text.err.rfind("orvocalc: " + path + ": warning: " + c.field + ": " + c.warning, 0), 0U) << text.err;
        ASSERT_EQ(report["warnings"].size(), 1U) << json.out;
        EXPECT_EQ(report["warnings"][0]["key"], c.field);
        EXPECT_EQ(report["warnings"][0]["message"].get<std::string>().rfind(c.warning, 0), 0U);
    }
}

// ---- the example script ----------------------------------------------------

TEST(CheckExampleScript, AFileIsNamedFromWhereTheScriptIsCalled) {
    const std::string folder = scratchPath("caller");
    // With -p an existing folder is no error, so the test can be repeated in the same scratch
    // directory. The quotes allow for spaces in the path.
    ASSERT_EQ(std::system(("mkdir -p '" + folder + "/sub'").c_str()), 0);
    // The stream is a temporary and is closed at the end of this statement, so the file is
    // complete on disk before the script reads it.
    std::ofstream(folder + "/sub/my.json") << exampleText("level.json");
    const std::string script = std::string(ORVOCALC_SOURCE_DIR) + "/scripts/check-example.sh";
    const std::string out = folder + "/out.txt";
    // Runs the script from the caller's folder; the change of directory happens in the child shell
    // and leaves the test program where it was. The file is put in without quotes, so an empty
    // text passes no argument at all. Both output streams go to one file.
    const auto runScript = [&](const std::string& file) {
        const std::string command = "cd '" + folder + "' && ORVOCALC='" + ORVOCALC_BINARY + "' bash '" + script + "' " +
                                    file + " >'" + out + "' 2>&1";
        const int status = std::system(command.c_str());
        // A script that was ended by a signal has no exit status; -1 stands for that and matches
        // none of the expected values.
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    };
    EXPECT_EQ(runScript("sub/my.json"), 0) << readFile(out);
    // The copy holds the text of the level example, so both runs must report the same. As stderr
    // is captured too, this also proves that the script adds no output of its own.
    EXPECT_EQ(readFile(out), orvocalc({"check", example("level.json")}).out);
    EXPECT_EQ(runScript("sub/none.json"), 2);
    // The message has the full path under the calling folder, which shows that the relative name
    // was resolved there and not in the directory of the script.
    EXPECT_NE(readFile(out).find(folder + "/sub/none.json: not checked:"), std::string::npos) << readFile(out);
    EXPECT_EQ(runScript(""), 0) << readFile(out);  // the default, in the repository
    EXPECT_EQ(readFile(out), orvocalc({"check", example("water_flow.json")}).out);
}

// ---- help and version --------------------------------------------------------

}  // namespace

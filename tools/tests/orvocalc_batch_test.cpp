// End-to-end tests of orvocalc's machine-readable and batch forms: gas
// --format, --states, --relative-density, calorific value units, --output,
// and ztable's checks and --from-config.

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <string>
#include <vector>

#include <orvocalcs/orvocalcs.hpp>

#include "tool_run.hpp"

namespace {

using namespace orvocalc_test;
using nlohmann::json;

// Builds a single-state run at 60 bar and 10 degC and puts the extra options after it. Tests that
// set one run against another rest on this one state, and the expected CSV texts "60,10,0,," and
// "2,60,10,0" quote it, so a change of the numbers here has to be carried over to them.
std::vector<std::string> sgergState(std::vector<std::string> extra) {
    std::vector<std::string> args{"gas", "sgerg88", "--pressure", "60", "bar", "--temperature", "10", "degC"};
    args.insert(args.end(), extra.begin(), extra.end());
    return args;
}

// The calorific value is given without a unit, which the tool takes as MJ/m3: the test of the
// units below pins this by comparing a bare 36 with 36 MJ/m3.
const std::vector<std::string> kSgergGas{
    "--standard-density", "0.8", "kg/m3", "--calorific-value", "40", "--co2", "0.015"};

// Takes the first list by value and appends to that copy, so shared lists such as kSgergGas stay
// as they are and can be extended differently by each run. The added options come last on the
// command line.
std::vector<std::string> with(std::vector<std::string> args, const std::vector<std::string>& more) {
    args.insert(args.end(), more.begin(), more.end());
    return args;
}

// ",value," as a CSV row holds a value between others. Built by appending:
// GCC 12 warns falsely (-Wrestrict) on literal + std::string chains.
std::string cell(const std::string& value) {
    // The commas on both sides make the search match a whole field: ",0.87," is found neither in
    // ",0.871," nor in ",10.87,". In return, a value in the first or last column of a row is never
    // found, because it lacks one of the two commas.
    std::string text(",");
    text.append(value).append(",");
    return text;
}

// Runs one state in the three output forms and takes the text form as the reference. Numbers are
// compared as printed strings and not within a tolerance, so a form that rounds differently from
// the others fails here.
TEST(GasFormats, TextJsonAndCsvCarryTheSameNumbers) {
    const ToolRun text = orvocalc(sgergState(kSgergGas));
    const ToolRun js = orvocalc(with(sgergState(kSgergGas), {"--format", "json"}));
    const ToolRun csv = orvocalc(with(sgergState(kSgergGas), {"--format", "csv"}));
    // The exit codes are asserted before the outputs are read, because a failed run may leave
    // nothing to parse; the streamed stderr then tells why.
    ASSERT_EQ(text.exitCode, 0) << text.err;
    ASSERT_EQ(js.exitCode, 0) << js.err;
    ASSERT_EQ(csv.exitCode, 0) << csv.err;
    const json report = json::parse(js.out);
    EXPECT_EQ(report["model"], "sgerg88");
    EXPECT_EQ(report["status"], 0);
    EXPECT_EQ(shortest(report["Z"].get<double>()), field(text.out, "Z"));
    // JSON keeps the density as a bare number while the text form prints the unit behind it, so
    // the unit is appended before the two are compared.
    EXPECT_EQ(shortest(report["density"].get<double>()).append(" kg/m3"), field(text.out, "density"));
    const std::vector<std::string> rows = lines(csv.out);
    ASSERT_EQ(rows.size(), 2U) << csv.out;
    EXPECT_EQ(rows[0],
              "pressure [bar],temperature [degC],status,text,Z,density [kg/m3],relative density,"
              "calorific value [MJ/m3]");
    // Cuts the row just after Z. In "60,10,0,,Z,..." the empty text column shows as ",," at index
    // 7; adding 2 gives index 9, where Z starts, and the next comma from there ends it. What
    // remains is "60,10,0,," followed by Z, which also proves that status 0 leaves the text column
    // empty.
    EXPECT_EQ(rows[1].substr(0, rows[1].find(",", rows[1].find(",,") + 2)),
              std::string("60,10,0,,").append(field(text.out, "Z")));

    // A failure: status and text in every form, and what the model was given.
    const std::vector<std::string> wrong{"--standard-density", "0.8", "g/L", "--calorific-value", "60"};
    const ToolRun failedText = orvocalc(sgergState(wrong));
    const ToolRun failedJson = orvocalc(with(sgergState(wrong), {"--format", "json"}));
    // Exit status 1 means that the model was run and refused the state or the gas. The report then
    // still goes to stdout, in the form asked for, whereas an option that cannot be used gives 2
    // and a message on stderr, as the xml case below shows.
    EXPECT_EQ(failedText.exitCode, 1);
    EXPECT_EQ(failedJson.exitCode, 1);
    EXPECT_NE(failedText.out.find("calorific value given to the model: "), std::string::npos) << failedText.out;
    const json failed = json::parse(failedJson.out);
    EXPECT_NE(failed["status"], 0);
    EXPECT_FALSE(failed["text"].get<std::string>().empty());
    // A failed run has a null Z and not a 0 or a leftover number, so a program reading the JSON
    // cannot mistake it for a result. The input values are still reported beside it.
    EXPECT_TRUE(failed["Z"].is_null());
    EXPECT_GT(failed["calorific_value_mj_per_m3"].get<double>(), 48.0);

    const ToolRun bad = orvocalc(with(sgergState(kSgergGas), {"--format", "xml"}));
    EXPECT_EQ(bad.exitCode, 2);
    EXPECT_NE(bad.err.find("--format: 'xml' is not text, json or csv"), std::string::npos) << bad.err;
}

// Checks the inputs by their effect: one gas described in different ways has to give the same
// result. The relative density is taken from the report of a first run and fed back into a second
// one in place of the standard density.
TEST(GasInputs, RelativeDensityAndCalorificValueUnitsReachTheModelAsMeant) {
    const ToolRun standard = orvocalc(with(sgergState(kSgergGas), {"--format", "json"}));
    ASSERT_EQ(standard.exitCode, 0) << standard.err;
    const double relative = json::parse(standard.out)["relative_density"].get<double>();
    const ToolRun fromRelative = orvocalc(sgergState(
        {"--relative-density", shortest(relative), "--calorific-value", "40", "--co2", "0.015", "--format", "json"}));
    ASSERT_EQ(fromRelative.exitCode, 0) << fromRelative.err;
    const json r = json::parse(fromRelative.out);
    // Through a single-precision standard density: equal to 1e-7.
    EXPECT_NEAR(r["relative_density"].get<double>(), relative, relative * 1e-7);
    // This tolerance is absolute, while the one for the relative density above is scaled by the
    // value itself. Z is not expected to match digit for digit, since the standard density of the
    // second run went through a conversion and a rounding.
    EXPECT_NEAR(r["Z"].get<double>(), json::parse(standard.out)["Z"].get<double>(), 1e-7);

    // The reference is a calorific value of 36 without a unit. One kWh is 3.6 MJ, so 10 kWh/m3 is
    // 36 MJ/m3 and must print the very same Z; the strings are compared, so the conversion may not
    // leave a difference that shows in the printed digits.
    const std::string z =
        field(orvocalc(sgergState({"--standard-density", "0.8", "kg/m3", "--calorific-value", "36"})).out, "Z");
    EXPECT_EQ(
        field(orvocalc(sgergState({"--standard-density", "0.8", "kg/m3", "--calorific-value", "10", "kWh/m3"})).out,
              "Z"),
        z);
    EXPECT_EQ(
        field(orvocalc(sgergState({"--standard-density", "0.8", "kg/m3", "--calorific-value", "36", "MJ/m3"})).out,
              "Z"),
        z);
    const ToolRun btu = orvocalc(
        sgergState({"--standard-density", "0.8", "kg/m3", "--calorific-value", "1000", "BTU/ft3", "--format", "json"}));
    // One BTU is about 1055.05585 J and a cubic foot about 0.0283168466 m3, so 1000 BTU/ft3 is
    // 1055055.85 J / 0.0283168466 m3, or about 37.2589458 MJ/m3. The report gives the value in
    // MJ/m3 whatever unit was typed.
    EXPECT_NEAR(json::parse(btu.out)["calorific_value_mj_per_m3"].get<double>(), 37.2589458, 1e-6);

    // The density must be given in exactly one of its two ways: the first case gives neither, the
    // second both. The third has a complete gas but a calorific value unit outside the three
    // accepted ones.
    const std::pair<std::vector<std::string>, std::string> refused[] = {
        {sgergState({"--calorific-value", "40"}), "--standard-density or --relative-density is required"},
        {sgergState({"--standard-density", "0.8", "kg/m3", "--relative-density", "0.6", "--calorific-value", "40"}),
         "not both"},
        {sgergState({"--standard-density", "0.8", "kg/m3", "--calorific-value", "40", "kcal/m3"}),
         "--calorific-value: 'kcal/m3' is not MJ/m3, kWh/m3 or BTU/ft3"},
    };
    for (const auto& [args, message] : refused) {
        const ToolRun run = orvocalc(args);
        EXPECT_EQ(run.exitCode, 2) << message;
        EXPECT_NE(run.err.find(message), std::string::npos) << run.err;
    }
}

// A states file: good rows, rows that cannot be read, a row the model
// refuses, blank and comment lines.
const char* const kStates =
    "pressure [bar], temperature [degC], co2\n"
    "60,10,0.015\n"
    "\n"
    "# a comment\n"
    "40,0,0.02\n"
    "abc,10,0\n"
    "70,20\n"
    "60,99,0.015\n"
    "\"50\",5,0.01\n";

TEST(GasStates, EveryRowGivesOneOutputRowWithItsStatusAndTheRunGoesOn) {
    const std::string path = writeFile("states.csv", kStates);
    const std::vector<std::string> gas{"--standard-density", "0.8", "kg/m3", "--calorific-value", "40"};
    const ToolRun run = orvocalc(with({"gas", "sgerg88", "--states", path}, gas));
    EXPECT_EQ(run.exitCode, 1) << run.err;  // some rows failed
    const std::vector<std::string> rows = lines(run.out);
    ASSERT_EQ(rows.size(), 7U) << run.out;
    EXPECT_EQ(rows[0].substr(0, 45), "line,pressure [bar],temperature [degC],status");
    // Each computed row carries what the single-state command prints.
    const std::string z60 = field(orvocalc(sgergState(with(gas, {"--co2", "0.015"}))).out, "Z");
    EXPECT_EQ(rows[1].substr(0, rows[1].find(',', 10 + 1)).substr(0, 9), "2,60,10,0");
    // The co2 column takes the part of the --co2 option: the row with 0.015 in the file has to
    // hold the Z of a single run given --co2 0.015.
    EXPECT_NE(rows[1].find(cell(z60)), std::string::npos) << rows[1];
    EXPECT_EQ(rows[2].substr(0, 9), "5,40,0,0,");
    // The status is empty and not 0, because the model was never run on this row. The reason
    // stands in the text column, the cells that were found are echoed as written, and the four
    // result columns stay empty, so the row keeps the nine columns of the header.
    EXPECT_EQ(rows[3], "6,abc,10,,pressure: 'abc' is not a number,,,,");
    // With too few fields, none of the cells is echoed; only the line number and the reason
    // remain. The reason contains a comma and is therefore quoted, or it would split into two
    // columns.
    EXPECT_EQ(rows[4], "7,,,,\"2 fields, the header has 3\",,,,");
    EXPECT_EQ(rows[5].substr(0, 10), "8,60,99,2,") << rows[5];  // temperature above the model's range
    EXPECT_EQ(rows[6].substr(0, 9), "9,50,5,0,");

    // stdin, JSON, and any number of threads give the same rows.
    const ToolRun one = orvocalc(with({"gas", "sgerg88", "--states", "-", "--threads", "1"}, gas), kStates);
    const ToolRun many = orvocalc(with({"gas", "sgerg88", "--states", path, "--threads", "4"}, gas));
    // The whole outputs are compared, so the rows must come in the order of the input even when
    // four threads compute them, and neither the source of the data nor the number of threads may
    // show in the output.
    EXPECT_EQ(one.out, run.out);
    EXPECT_EQ(many.out, run.out);
    const ToolRun js = orvocalc(with({"gas", "sgerg88", "--states", path, "--format", "json"}, gas));
    const json array = json::parse(js.out);
    // JSON has one element for each data row and none for the header. The empty status cell of the
    // CSV form becomes null here, so a row that could not be read stays distinct from one that
    // passed with 0.
    ASSERT_EQ(array.size(), 6U);
    EXPECT_EQ(array[0]["line"], 2);
    EXPECT_EQ(shortest(array[0]["Z"].get<double>()), z60);
    EXPECT_TRUE(array[2]["status"].is_null());
    EXPECT_EQ(array[2]["text"], "pressure: 'abc' is not a number");
}

TEST(GasStates, CompositionColumnsAndGaugeHeadersForEachModel) {
    // Detail method: component columns replace the option's fractions.
    const std::string detail = "pressure [MPa],temperature [K],methane,CO2\n6,283.15,0.95,0.05\n";
    // The option says pure methane while the row says 0.95 methane and 0.05 CO2. If the option
    // won, or were mixed in, Z would differ from the single run below, which is given the
    // fractions of the row. The two runs also spell the second component differently, CO2 and
    // carbon-dioxide, so both names have to lead to the same component.
    const ToolRun rows = orvocalc({"gas", "aga8-detail", "--states", "-", "--composition", "methane=1"}, detail);
    ASSERT_EQ(rows.exitCode, 0) << rows.err;
    const ToolRun single = orvocalc({"gas", "aga8-detail", "--pressure", "6", "MPa", "--temperature", "283.15", "K",
                                     "--composition", "methane=0.95,carbon-dioxide=0.05"});
    EXPECT_NE(lines(rows.out).at(1).find(cell(field(single.out, "Z"))), std::string::npos) << rows.out;

    // A gauge header needs the atmospheric pressure, which every row gets.
    const std::string gauge = "pressure [barg],temperature [degC]\n59,10\n";
    const std::vector<std::string> gas{"gas", "sgerg88", "--states",          "-", "--standard-density",
                                       "0.8", "kg/m3",   "--calorific-value", "40"};
    const ToolRun refused = orvocalc(gas, gauge);
    EXPECT_EQ(refused.exitCode, 2);
    EXPECT_NE(refused.err.find("pressure column: 'barg' is a gauge unit"), std::string::npos) << refused.err;
    // A reading of 59 bar above an atmosphere of 1 bar is an absolute 60 bar. Both numbers and
    // their sum are exact in binary, so the result can be compared without a tolerance.
    const ToolRun made = orvocalc(with(gas, {"--atmospheric-pressure", "1", "bar", "--format", "json"}), gauge);
    ASSERT_EQ(made.exitCode, 0) << made.err;
    const json row = json::parse(made.out).at(0);
    EXPECT_EQ(row["absolute_pressure"]["value"], 60.0);
    EXPECT_EQ(row["absolute_pressure"]["unit"], "bar");
}

TEST(GasStates, AFileOrHeaderThatCannotBeUsedStopsTheRunWithExitTwo) {
    const std::vector<std::string> gas{"gas", "sgerg88", "--states",          "-", "--standard-density",
                                       "0.8", "kg/m3",   "--calorific-value", "40"};
    // Each header breaks one rule: a missing unit, a column the model does not take, no
    // temperature column, a repeated column, an unknown unit, no header at all. Some cases have no
    // data rows, so the header alone must be enough to stop the run, and stdout must stay empty
    // rather than hold part of a table.
    const std::pair<std::string, std::string> cases[] = {
        {"pressure,temperature [degC]\n60,10\n", "the pressure column needs its unit: pressure [UNIT]"},
        {"pressure [bar],temperature [degC],methane\n60,10,1\n",
         "column 'methane' is not one of pressure [UNIT], "
         "temperature [UNIT], co2, h2"},
        {"pressure [bar]\n60\n", "needs a pressure [UNIT] and a temperature [UNIT] column"},
        {"pressure [bar],pressure [bar],temperature [degC]\n", "column 'pressure' is given twice"},
        {"pressure [furlong],temperature [degC]\n", "'furlong' is not a pressure unit"},
        {"", "has no header line"},
    };
    for (const auto& [content, message] : cases) {
        const ToolRun run = orvocalc(gas, content);
        EXPECT_EQ(run.exitCode, 2) << message;
        EXPECT_NE(run.err.find(message), std::string::npos) << run.err;
        EXPECT_EQ(run.out, "");
    }
    const ToolRun directory = orvocalc({"gas", "sgerg88", "--states", ::testing::TempDir(), "--standard-density", "0.8",
                                        "kg/m3", "--calorific-value", "40"});
    EXPECT_EQ(directory.exitCode, 2);
    // A states file brings its own pressures and temperatures, so it cannot be combined with those
    // of a single state; the message tells which options to drop.
    const ToolRun both = orvocalc(with(sgergState(kSgergGas), {"--states", "-"}));
    EXPECT_EQ(both.exitCode, 2);
    EXPECT_NE(both.err.find("drop --pressure and --temperature"), std::string::npos) << both.err;
    const ToolRun text = orvocalc(with(gas, {"--format", "text"}), "pressure [bar],temperature [degC]\n");
    EXPECT_EQ(text.exitCode, 2);
}

TEST(Output, GoesToTheFileWholeAndNothingToStdout) {
    const std::string path = scratchPath("table.csv");
    const ToolRun table =
        orvocalc({"ztable", "sgerg88", "--pressures", "10,30,60", "bar", "--temperatures", "0,10,20", "degC",
                  "--standard-density", "0.8", "kg/m3", "--calorific-value", "40", "--output", path});
    ASSERT_EQ(table.exitCode, 0) << table.err;
    EXPECT_EQ(table.out, "");
    // Three pressures by three temperatures give one heading line and three rows. The table is
    // square, so this count does not tell which of the two quantities runs down the rows.
    EXPECT_EQ(lines(readFile(path)).size(), 4U);
    const ToolRun gas = orvocalc(with(sgergState(kSgergGas), {"--output", path}));
    EXPECT_EQ(gas.out, "");
    // The same path is written again by a different command. The text of 15 characters must stand
    // at the very start, so the run has to replace the earlier table and not append to it.
    EXPECT_EQ(readFile(path).substr(0, 15), "model: SGERG-88");
    const ToolRun units = orvocalc({"units", "mass", "--output", path});
    EXPECT_EQ(units.out, "");
    EXPECT_NE(readFile(path).find("kilogram"), std::string::npos);
    // A directory cannot be opened as an output file, which counts as unusable input (2) and not
    // as a failed calculation (1), although the gas itself is a good one.
    const ToolRun unwritable = orvocalc(with(sgergState(kSgergGas), {"--output", ::testing::TempDir()}));
    EXPECT_EQ(unwritable.exitCode, 2);
    EXPECT_NE(unwritable.err.find("cannot be written"), std::string::npos) << unwritable.err;
}

std::vector<std::string> ztable(const std::string& pressures, const std::string& temperatures) {
    return {"ztable",     "sgerg88", "--pressures",        pressures, "bar",   "--temperatures",
            temperatures, "degC",    "--standard-density", "0.8",     "kg/m3", "--calorific-value",
            "40"};
}

TEST(ZTableCommand, AxesThatDoNotRiseStrictlyOrGaugeUnitsAreRefused) {
    // The message names the first pair that breaks the order: 60,30,10 stops at 30 after 60. The
    // second case shows that equal neighbours are refused as well. In the last case both axes
    // rise, so the gauge unit alone is the reason.
    const std::pair<std::vector<std::string>, std::string> cases[] = {
        {ztable("60,30,10", "0,10,20"), "--pressures: the values must rise strictly; 30 follows 60"},
        {ztable("10,10,60", "0,10,20"), "--pressures: the values must rise strictly; 10 follows 10"},
        {ztable("10,30,60", "0,20,10"), "--temperatures: the values must rise strictly; 10 follows 20"},
        {{"ztable", "sgerg88", "--pressures", "10,30,60", "psig", "--temperatures", "0,10,20", "degC",
          "--standard-density", "0.8", "kg/m3", "--calorific-value", "40"},
         "--pressures: 'psig' is a gauge unit"},
    };
    for (const auto& [args, message] : cases) {
        const ToolRun run = orvocalc(args);
        EXPECT_EQ(run.exitCode, 2) << message;
        EXPECT_NE(run.err.find(message), std::string::npos) << run.err;
        EXPECT_EQ(run.out, "");
    }
}

// The example gas configuration with SGERG-88 selected: its gas data, and a
// temperature range inside the model's.
json sgergConfiguration() {
    // Reads the file anew on each call, so a test may change what it gets without affecting the
    // others, and can call again for the unchanged values to compare with.
    json config = json::parse(readFile(example("gas_flow_ztable.json")));
    config["gpd_gas_density_selection"] = 4;
    config["fcd_calorific_value"] = 40;
    config["gpd_temperature_range_low_limit_value"] = 0;
    config["gpd_temperature_range_high_limit_value"] = 40;
    return config;
}

TEST(ZTableCommand, FromConfigWritesATableOverTheRangesThatTheCheckAccepts) {
    const std::string input = writeFile("sgerg.json", sgergConfiguration().dump());
    const std::string output = scratchPath("sgerg_table.json");
    // The result goes to a second file, so the input stays as written; the table is then read from
    // that file and later handed to the check command.
    const ToolRun run = orvocalc({"ztable", "--from-config", input, "--output", output});
    ASSERT_EQ(run.exitCode, 0) << run.err;
    const json table = json::parse(readFile(output));
    const std::vector<double> pressures = table["gpd_spline_gas_static_pressure_table_values"];
    const std::vector<double> temperatures = table["gpd_spline_gas_temperature_table_values"];
    ASSERT_EQ(pressures.size(), 9U);
    ASSERT_EQ(temperatures.size(), 7U);
    EXPECT_EQ(pressures.front(), 1.0);  // the static pressure range, 1 to 70 bar
    EXPECT_EQ(pressures.back(), 70.0);
    EXPECT_EQ(temperatures.front(), 0.0);
    EXPECT_EQ(temperatures.back(), 40.0);
    // Every other key as it was.
    EXPECT_EQ(table["fcd_density_base_condition_value"], sgergConfiguration()["fcd_density_base_condition_value"]);
    // The first factor is the model's Z at the lowest pressure and temperature.
    const ToolRun corner = orvocalc({"gas", "sgerg88", "--pressure", "1", "bar", "--temperature", "0", "degC",
                                     "--standard-density", "0.8", "kg/m3", "--calorific-value", "40"});
    // The printed Z is narrowed to float before the comparison, so the stored factor is matched in
    // single precision and not at the further digits that the printed double may have.
    EXPECT_EQ(shortest(table["gpd_spline_gas_compr_factor_table_values"][0].get<double>()),
              shortest(static_cast<float>(std::stod(field(corner.out, "Z")))));
    const ToolRun check = orvocalc({"check", output});
    EXPECT_EQ(check.exitCode, 0) << check.out << check.err;

    // Only the gas density selection is changed. A configuration that selects no model the table
    // can be computed from is refused as unusable input, before any state is tried.
    json other = sgergConfiguration();
    other["gpd_gas_density_selection"] = 1;
    const ToolRun refused = orvocalc({"ztable", "--from-config", writeFile("table1.json", other.dump())});
    EXPECT_EQ(refused.exitCode, 2);
    EXPECT_NE(refused.err.find("gpd_gas_density_selection is 1"), std::string::npos) << refused.err;
    json outside = sgergConfiguration();
    // The range now starts at -20 degC, below what the model takes. The message names the first
    // corner of the table, 1 bar and -20 degC, and the exit status is 1 because the model, not the
    // configuration file, turned it down.
    outside["gpd_temperature_range_low_limit_value"] = -20;
    const ToolRun failed = orvocalc({"ztable", "--from-config", writeFile("outside.json", outside.dump())});
    EXPECT_EQ(failed.exitCode, 1);
    EXPECT_NE(failed.out.find("at 1 bar, -20 degC"), std::string::npos) << failed.out;
}

namespace gerg {

using namespace OrvoCalcs;

// The same gas as composition() below, once as the tool's argument and once as the library's type.
// The two must be changed together, or the exact comparisons fail. The fractions add up to 1, as
// the model demands within 1e-4.
const std::string kGas = "methane=0.9,ethane=0.05,nitrogen=0.03,CO2=0.015,propane=0.005";

Composition composition() {
    Composition x{};
    x[Component::Methane] = 0.9;
    x[Component::Ethane] = 0.05;
    x[Component::Nitrogen] = 0.03;
    x[Component::CarbonDioxide] = 0.015;
    x[Component::Propane] = 0.005;
    return x;
}

// The tool hands the state to the library in single precision, as every
// protocol value.
double single(double v) {
    // 283.15 has no exact float and becomes 283.149993896..., so the library has to be given that
    // value too, or the tests would compare two slightly different states. A pressure of 6.0 is
    // exact in a float and needs no such step.
    return static_cast<double>(static_cast<float>(v));
}

TEST(Gerg2008Command, PrintsTheLibrarysZDensityAndEveryPropertyWithItsUnit) {
    const ToolRun text = orvocalc({"gas", "gerg2008", "--pressure", "6", "MPa", "--temperature", "283.15", "K",
                                   "--composition", kGas, "--properties"});
    ASSERT_EQ(text.exitCode, 0) << text.err;
    const GasProperties p = computeGerg2008(Gerg2008Input{6.0, single(283.15), composition(), DensityRoot::Stable});
    EXPECT_EQ(field(text.out, "Z"), shortest(p.compressibilityFactor));
    EXPECT_EQ(field(text.out, "density"), shortest(p.massDensityKgPerM3) + " kg/m3");
    EXPECT_EQ(field(text.out, "speed of sound"), shortest(p.speedOfSoundMPerS) + " m/s");
    EXPECT_EQ(field(text.out, "isentropic exponent"), shortest(p.isentropicExponent));
    EXPECT_EQ(field(text.out, "Joule-Thomson coefficient"), shortest(p.jouleThomsonKPerMPa) + " K/MPa");
    EXPECT_EQ(field(text.out, "isobaric heat capacity"), shortest(p.isobaricHeatCapacityJPerMolK) + " J/(mol K)");
    // The same in bar and degC: the same state after the conversions.
    const ToolRun bar =
        orvocalc({"gas", "gerg2008", "--pressure", "60", "bar", "--temperature", "10", "degC", "--composition", kGas});
    // 60 bar and 10 degC reach the model through conversions that may round differently from 6 MPa
    // and 283.15 K, so this comparison has a tolerance where those above demand equal text.
    EXPECT_NEAR(std::stod(field(bar.out, "Z")), p.compressibilityFactor, 1e-6);

    const ToolRun js = orvocalc({"gas", "aga8-detail", "--pressure", "6", "MPa", "--temperature", "283.15", "K",
                                 "--composition", kGas, "--properties", "--format", "json"});
    ASSERT_EQ(js.exitCode, 0) << js.err;
    const json report = json::parse(js.out);
    const GasProperties d = computeAga8DetailProperties(Aga8DetailInput{6.0, single(283.15), composition()});
    // Compared as doubles without a tolerance: the JSON number has to carry enough digits to read
    // back as the very value the library returned.
    EXPECT_EQ(report["properties"]["speed_of_sound_m_per_s"].get<double>(), d.speedOfSoundMPerS);
    EXPECT_EQ(report["properties"]["enthalpy_j_per_mol"].get<double>(), d.enthalpyJPerMol);
    // Pins the size of the object, so a property that is added to or dropped from the report has
    // to be entered here as well.
    EXPECT_EQ(report["properties"].size(), 19U);  // 17 properties and the two root numbers
}

TEST(Gerg2008Command, RangeWarningsKeepTheValuesAndBadInputIsNamed) {
    const ToolRun beyond = orvocalc(
        {"gas", "gerg2008", "--pressure", "50", "MPa", "--temperature", "400", "K", "--composition", "methane=1"});
    EXPECT_EQ(beyond.exitCode, 0) << beyond.err;
    EXPECT_NE(beyond.out.find("warning 50: state outside the normal range of GERG-2008"), std::string::npos)
        << beyond.out;
    EXPECT_NE(field(beyond.out, "Z"), "<no Z>");
    // The detail method's properties have statuses of their own.
    const ToolRun detail = orvocalc({"gas", "aga8-detail", "--pressure", "6", "MPa", "--temperature", "400", "K",
                                     "--composition", "methane=1", "--properties"});
    EXPECT_EQ(detail.exitCode, 0) << detail.err;
    EXPECT_NE(detail.out.find("warning 50: state or composition outside the range of the detail method"),
              std::string::npos)
        << detail.out;
    // The fractions sum to 0.9, which misses 1 by far more than the allowed 1e-4. The option
    // itself can be read, so this is a refusal by the model, with exit status 1 and the status on
    // stdout, unlike the unknown root below, which ends with 2.
    const ToolRun sum = orvocalc(
        {"gas", "gerg2008", "--pressure", "6", "MPa", "--temperature", "300", "K", "--composition", "methane=0.9"});
    EXPECT_EQ(sum.exitCode, 1);
    EXPECT_NE(sum.out.find("status 52: the mole fractions do not sum to 1 within 1e-4"), std::string::npos) << sum.out;
    const std::pair<std::vector<std::string>, std::string> refused[] = {
        {{"gas", "gerg2008", "--pressure", "6", "MPa", "--temperature", "300", "K", "--composition", "methane=1",
          "--root", "vapour"},
         "--root: 'vapour' is not stable, gas or liquid"},
        {{"gas", "sgerg88", "--pressure", "60", "bar", "--temperature", "10", "degC", "--standard-density", "0.8",
          "kg/m3", "--calorific-value", "40", "--properties"},
         "--properties"},
    };
    for (const auto& [args, message] : refused) {
        const ToolRun run = orvocalc(args);
        EXPECT_EQ(run.exitCode, 2) << message;
        EXPECT_NE(run.err.find(message), std::string::npos) << run.err;
    }
    // A table of GERG-2008 (the states table takes every property too).
    const ToolRun table = orvocalc({"ztable", "gerg2008", "--pressures", "10,30,60", "bar", "--temperatures", "0,10,20",
                                    "degC", "--composition", kGas});
    EXPECT_EQ(table.exitCode, 0) << table.err;
    EXPECT_EQ(lines(table.out).size(), 4U);
    // A row that fails does not take the rest with it: 283.15 K is computed with its properties,
    // while -3 K leaves a status and a text, and the whole run ends with 1.
    const ToolRun rows = orvocalc({"gas", "gerg2008", "--states", "-", "--composition", kGas, "--properties"},
                                  "pressure [MPa],temperature [K]\n6,283.15\n6,-3\n");
    EXPECT_EQ(rows.exitCode, 1);  // the second row: temperature at or below 0 K
    const std::vector<std::string> csv = lines(rows.out);
    ASSERT_EQ(csv.size(), 3U);
    EXPECT_NE(csv[0].find("speed of sound [m/s]"), std::string::npos);
    EXPECT_NE(csv[1].find(
                  cell(shortest(computeGerg2008(Gerg2008Input{6.0, single(283.15), composition(), DensityRoot::Stable})
                                    .speedOfSoundMPerS))),
              std::string::npos)
        << csv[1];
    EXPECT_EQ(csv[2].substr(0, 12), "3,6,-3,55,te");
}

}  // namespace gerg

}  // namespace

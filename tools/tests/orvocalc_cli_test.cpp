// End-to-end tests of the orvocalc binary: each runs it with arguments and
// reads its stdout, stderr and exit status.

#include <gtest/gtest.h>

#include <orvocalcs/orvocalcs.hpp>

#include <nlohmann/json.hpp>

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <fstream>
#include <string>
#include <vector>

#include "tool_run.hpp"

namespace {

using OrvoCalcs::OrvoCalcsClass;
using namespace orvocalc_test;

// ---- gas -------------------------------------------------------------------

struct ModelCase {
    // Only labels the case in SCOPED_TRACE; the model the tool runs is named by the second entry
    // of args.
    const char* name;
    std::vector<std::string> args;
    // Returns the library's status, 0 on success. The results stay behind in the class and are
    // read afterwards through getCompFactor and getDensity. A plain function pointer is enough
    // because the lambdas capture nothing.
    int32_t (*direct)();  // the same calculation called on the library
    // Label of the density line the tool prints for this model, which also decides the unit
    // expected after the number. Null means the model yields no density, and the tool must say so
    // on its "density" line.
    const char* densityLine;
};

// Each entry states the same inputs twice, as command-line text and as library arguments, so a
// change to one side needs the same change on the other. Fractions within a case differ from each
// other, which makes an exchange of two of them show up in Z.
const ModelCase kModelCases[] = {
    {"sgerg88",
     {"gas", "sgerg88", "--pressure", "60", "bar", "--temperature", "10", "degC", "--standard-density", "0.8", "kg/m3",
      "--calorific-value", "40", "--co2", "0.015", "--h2", "0.01", "--reference-condition", "2"},
     [] {
         // The 2 after the temperature unit is the --reference-condition of the command line; the
         // last two arguments are the CO2 and H2 fractions.
         return OrvoCalcsClass::gerg88Calc(kFieldbus, 60.0, kBar, 10.0, kCelsius, 2, 0.8, kKgPerM3, 40.0, 0, 0.015,
                                           0.01);
     },
     "density"},
    {"aga8-gross1",
     {"gas", "aga8-gross1", "--pressure", "6", "MPa", "--temperature", "283.15", "K", "--standard-density", "0.8",
      "kg/m3", "--calorific-value", "40", "--co2", "0.015", "--h2", "0.01", "--co", "0.005"},
     [] {
         // Here the calorific value comes before the standard density, the reverse of gerg88Calc,
         // and a CO fraction follows H2.
         return OrvoCalcsClass::aga8GrossMethod1Calc(kFieldbus, 6.0, kMPa, 283.15, kKelvin, 0, 40.0, 0, 0.8, kKgPerM3,
                                                     0.015, 0.01, 0.005);
     },
     "molar density"},
    {"aga8-gross2",
     {"gas", "aga8-gross2", "--pressure", "6", "MPa", "--temperature", "283.15", "K", "--standard-density", "0.8",
      "kg/m3", "--n2", "0.03", "--co2", "0.015", "--h2", "0.01", "--co", "0.005"},
     [] {
         // This method takes an N2 fraction and no calorific value, so the fractions run N2, CO2,
         // H2, CO.
         return OrvoCalcsClass::aga8GrossMethod2Calc(kFieldbus, 6.0, kMPa, 283.15, kKelvin, 0, 0.8, kKgPerM3, 0.03,
                                                     0.015, 0.01, 0.005);
     },
     "molar density"},
    {"nx19",
     {"gas", "nx19", "--pressure", "60", "bar", "--temperature", "283.15", "K", "--standard-density", "0.8", "kg/m3",
      "--n2", "0.03", "--co2", "0.015"},
     [] { return OrvoCalcsClass::agaNx19Calc(kFieldbus, 60.0, kBar, 283.15, kKelvin, 0, 0.8, kKgPerM3, 0.03, 0.015); },
     nullptr},
    {"aga8-detail",
     // Any order; components not named are 0.
     {"gas", "aga8-detail", "--pressure", "6", "MPa", "--temperature", "283.15", "K", "--composition",
      "ethane=0.05,methane=0.9,N2=0.03,carbon-dioxide=0.015,propane=0.005"},
     [] {
         // The library takes fractions by position: methane, nitrogen, carbon dioxide, ethane,
         // propane, then the rest as 0. The command line lists ethane first, so the test also
         // proves that names are mapped to the right positions. The five fractions sum to 1.
         return OrvoCalcsClass::aga3Calc(kFieldbus, 6.0, kMPa, 283.15, kKelvin, 0.9, 0.03, 0.015, 0.05, 0.005, 0, 0, 0,
                                         0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0);
     },
     "density"},
};

// Runs the tool, then repeats the calculation in the test process and compares the printed text
// with the library's numbers. The ASSERT checks end the whole test at the first failing model, so
// later models are then not tried.
TEST(GasCommand, EachModelPrintsExactlyWhatTheLibraryComputesForTheSameInputs) {
    for (const ModelCase& model : kModelCases) {
        SCOPED_TRACE(model.name);
        const ToolRun run = orvocalc(model.args);
        ASSERT_EQ(run.exitCode, 0) << run.err;
        EXPECT_EQ(run.err, "");
        // Must come before the getters below: they report the last calculation made in this
        // process, and the tool's run leaves nothing here. Without it they would return the
        // previous model's values.
        ASSERT_EQ(model.direct(), 0);
        // Shortest round-trip text: equal text means equal doubles, so a
        // swapped or dropped argument shows.
        EXPECT_EQ(field(run.out, "Z"), shortest(OrvoCalcsClass::getCompFactor()));
        if (model.densityLine == nullptr) {
            EXPECT_EQ(field(run.out, "density"), "not computed by this model");
        } else {
            // The label is wrapped in std::string because == on two const char pointers would
            // compare addresses, not text. "density" is a mass density in kg/m3, "molar density"
            // is in mol/dm3.
            const std::string unit = std::string(model.densityLine) == "density" ? " kg/m3" : " mol/dm3";
            EXPECT_EQ(field(run.out, model.densityLine), shortest(OrvoCalcsClass::getDensity()) + unit);
        }
    }
}

// One state is written in several ways and the complete stdout must match, so the output may not
// depend on the units or protocol the inputs were given in.
TEST(GasCommand, TheSameStateInOtherUnitsOrProtocolsGivesTheSameResult) {
    // The gas data stay fixed while the state varies. 0.05 lb/ft3 is about 0.801 kg/m3, so the
    // density goes through a conversion in every run.
    const std::vector<std::string> gas{
        "--standard-density", "0.05", "lb/ft3", "--calorific-value", "40", "--co2", "0.01"};
    // Puts the state options between the model name and the shared gas data, so two runs can
    // differ only in what the caller passes.
    const auto sgerg = [&](std::vector<std::string> state) {
        std::vector<std::string> args{"gas", "sgerg88"};
        args.insert(args.end(), state.begin(), state.end());
        args.insert(args.end(), gas.begin(), gas.end());
        return orvocalc(args);
    };
    // Checked for success first: if the reference failed, variants failing in the same way could
    // still print equal text.
    const ToolRun reference = sgerg({"--pressure", "60", "bar", "--temperature", "10", "degC"});
    ASSERT_EQ(reference.exitCode, 0) << reference.err;
    // The values are equal by conversion: 60 bar is 6 MPa or 6000 kPa, and 10 degC is 50 degF. The
    // failure message below reads entries 1, 2, 4 and 5, so each variant must begin with pressure,
    // value, unit, temperature, value, unit.
    const std::vector<std::vector<std::string>> variants{
        {"--pressure", "6", "MPa", "--temperature", "10", "degC"},
        {"--pressure", "6000", "kPa", "--temperature", "10", "degC"},
        {"--pressure", "60", "bar", "--temperature", "50", "degF"},
        {"--pressure", "60", "bar", "--temperature", "10", "degC", "--protocol", "hart"},
        {"--pressure", "60", "bar", "--temperature", "10", "degC", "--protocol", "profibus"},
        // A unit given as digits is a code of the protocol: HART 7 is bar.
        {"--pressure", "60", "7", "--temperature", "10", "32", "--protocol", "hart"},
    };
    for (const std::vector<std::string>& state : variants) {
        const ToolRun run = sgerg(state);
        EXPECT_EQ(run.exitCode, 0) << run.err;
        EXPECT_EQ(run.out, reference.out) << state[1] << ' ' << state[2] << ", " << state[4] << ' ' << state[5];
    }
}

// A status from the model is a result, not a usage error: it goes to stdout with exit code 1,
// whereas input the tool cannot use gives 2.
TEST(GasCommand, AModelStatusIsPrintedWithItsMeaningAndExitsOne) {
    struct Case {
        std::vector<std::string> args;
        std::string statusLine;
    };
    // Each case breaks one rule and keeps clear of the others. In the two composition cases, 0.4 +
    // 0.6 sums to 1, so only the methane range fails, while methane at 0.9 is in range but leaves
    // the sum at 0.9.
    const Case cases[] = {
        {{"gas", "sgerg88", "--pressure", "130", "bar", "--temperature", "10", "degC", "--standard-density", "0.8",
          "kg/m3", "--calorific-value", "40"},
         "status 1: pressure above 120 bar or below 0 bar"},
        {{"gas", "sgerg88", "--pressure", "60", "bar", "--temperature", "10", "degC", "--standard-density", "0.8",
          "kg/m3", "--calorific-value", "10"},
         "status 26: calorific value (at 25 \u00b0C / 0 \u00b0C, 1.01325 bar) outside 20 to 48 MJ/m3"},
        {{"gas", "aga8-detail", "--pressure", "6", "MPa", "--temperature", "283.15", "K", "--composition",
          "methane=0.4,ethane=0.6"},
         "status 3: mole fraction of methane outside 0.5 to 1"},
        {{"gas", "aga8-detail", "--pressure", "6", "MPa", "--temperature", "283.15", "K", "--composition",
          "methane=0.9"},
         "status 24: the mole fractions sum to less than 0.9999 or more than 1.0001"},
        // Status 27 of NX-19 is not the 27 of SGERG-88.
        {{"gas", "nx19", "--pressure", "400", "bar", "--temperature", "250", "K", "--standard-density", "0.8", "kg/m3"},
         "status 27: the reduced state lies outside every region of the method, or Z is not finite"},
    };
    for (const Case& c : cases) {
        const ToolRun run = orvocalc(c.args);
        EXPECT_EQ(run.exitCode, 1) << c.statusLine;
        // The added newline pins the end of the line, so extra text after the expected meaning
        // fails the test.
        EXPECT_NE(run.out.find(c.statusLine + "\n"), std::string::npos) << run.out;
        // A rejected state must not print a compressibility factor that could be taken for a valid
        // one.
        EXPECT_EQ(run.out.find("Z:"), std::string::npos);
    }
}

TEST(GasCommand, AFailedCharacterizationShowsWhatTheModelWasGiven) {
    // A standard density in lb/ft3 taken for kg/m3 reaches the model as a
    // relative density far outside its range: the value shows it.
    const ToolRun run = orvocalc({"gas", "sgerg88", "--pressure", "60", "bar", "--temperature", "10", "degC",
                                  "--standard-density", "0.8", "lb/ft3", "--calorific-value", "40"});
    // 0.8 lb/ft3 is about 12.81 kg/m3; divided by about 1.293 kg/m3 for air, that gives the
    // relative density of about 9.911 expected below.
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_NE(run.out.find("status 25: "), std::string::npos) << run.out;
    // Without a newline at the end this matches leading digits only, so further digits may follow.
    // The calorific value below is matched up to the end of its line.
    EXPECT_NE(run.out.find("relative density given to the model: 9.91147"), std::string::npos) << run.out;
    EXPECT_NE(run.out.find("calorific value given to the model: 40 MJ/m3\n"), std::string::npos) << run.out;
}

// Input that cannot be turned into a calculation exits with 2 and leaves stdout empty, so a script
// reading stdout never receives a partial result.
TEST(GasCommand, UnusableInputExitsTwoWithAMessageOnStderrOnly) {
    // A valid state and valid gas data. Each sgerg case replaces one of the two with a faulty
    // version, so the fault under test is the only one present.
    const std::vector<std::string> state{"--pressure", "60", "bar", "--temperature", "10", "degC"};
    const std::vector<std::string> gas{"--standard-density", "0.8", "kg/m3", "--calorific-value", "40"};
    struct Case {
        std::vector<std::string> args;
        std::string message;
    };
    // Joins the state and gas options behind the model name and returns the arguments without
    // running the tool, because the cases are built first and run in the loop.
    const auto sgerg = [&](std::vector<std::string> a, std::vector<std::string> b) {
        std::vector<std::string> args{"gas", "sgerg88"};
        args.insert(args.end(), a.begin(), a.end());
        args.insert(args.end(), b.begin(), b.end());
        return args;
    };
    // Ends with --composition still waiting for its value, which the lambda below appends.
    const std::vector<std::string> detailState{"gas",    "aga8-detail", "--pressure",   "6", "MPa", "--temperature",
                                               "283.15", "K",           "--composition"};
    const auto detail = [&](const std::string& composition) {
        std::vector<std::string> args = detailState;
        args.push_back(composition);
        return args;
    };
    // The messages are searched for as substrings, so some cases name only the option at fault.
    // Both two-component compositions sum to 1, so a failure can't come from the sum; CH4 and
    // methane count as the same component.
    const Case cases[] = {
        {sgerg({"--pressure", "60", "furlong", "--temperature", "10", "degC"}, gas),
         "--pressure: 'furlong' is not a pressure unit"},
        {sgerg({"--pressure", "60", "degC", "--temperature", "10", "degC"}, gas),
         "--pressure: 'degC' is not a pressure unit"},
        {sgerg({"--pressure", "sixty", "bar", "--temperature", "10", "degC"}, gas),
         "--pressure: 'sixty' is not a number"},
        {sgerg({"--pressure", "nan", "bar", "--temperature", "10", "degC"}, gas),
         "--pressure: 'nan' is not a finite number"},
        {sgerg(state, {"--calorific-value", "40"}), "--standard-density or --relative-density is required"},
        {sgerg(state, {"--standard-density", "0.8", "kg/m3", "--calorific-value", "40", "--n2", "0.1"}), "--n2"},
        {sgerg(state, {"--standard-density", "0.8", "kg/m3", "--calorific-value", "40", "--reference-condition", "5"}),
         "--reference-condition"},
        {sgerg(state, {"--standard-density", "0.8", "kg/m3", "--calorific-value", "40", "--protocol", "modbus"}),
         "--protocol: 'modbus' is not hart, profibus or fieldbus"},
        {detail("methane=0.9,butane=0.1"), "--composition: 'butane' is not a component"},
        {detail("methane=0.9,CH4=0.1"), "--composition: methane is given twice"},
        {detail("methane"), "--composition: 'methane' is not NAME=FRACTION"},
        {{"gas", "gerg2088"}, "gas: 'gerg2088' is not a model"},
    };
    for (const Case& c : cases) {
        const ToolRun run = orvocalc(c.args);
        EXPECT_EQ(run.exitCode, 2) << c.message;
        // The expected and received text are both printed, since a plain find failure would show
        // only two positions.
        EXPECT_NE(run.err.find(c.message), std::string::npos) << "expected: " << c.message << "\ngot: " << run.err;
        EXPECT_EQ(run.out, "") << c.message;
    }
}

// ---- ztable ----------------------------------------------------------------

const std::vector<std::string> kSgergGas{
    "--standard-density", "0.8", "kg/m3", "--calorific-value", "40", "--co2", "0.01"};

// Builds the arguments of a ztable run with the shared gas. The lists are in bar and degC, with
// the unit following each list; extra goes last and can add options such as --format.
std::vector<std::string> ztable(const std::string& pressures, const std::string& temperatures,
                                std::vector<std::string> extra = {}) {
    std::vector<std::string> args{"ztable", "sgerg88",        "--pressures", pressures,
                                  "bar",    "--temperatures", temperatures,  "degC"};
    args.insert(args.end(), kSgergGas.begin(), kSgergGas.end());
    args.insert(args.end(), extra.begin(), extra.end());
    return args;
}

// Recomputes each table point through the library and compares whole CSV rows, so order,
// separators and digits are all checked.
TEST(ZTableCommand, CsvHasOneRowPerPressureWithTheFactorsAsTheRecordStoresThem) {
    const ToolRun run = orvocalc(ztable("10,30,60,70", "-10,10,40"));
    ASSERT_EQ(run.exitCode, 0) << run.err;
    const std::vector<std::string> rows = lines(run.out);
    // One heading row plus four pressures. This is an ASSERT because the loop below indexes up to
    // rows[4].
    ASSERT_EQ(rows.size(), 5U) << run.out;
    EXPECT_EQ(rows[0], "pressure (bar) \\ temperature (degC),-10,10,40");
    const double pressures[] = {10, 30, 60, 70};
    const double temperatures[] = {-10, 10, 40};
    for (std::size_t i = 0; i < 4; ++i) {
        // Narrowed to float before formatting, as the table holds single precision; the shortest
        // text of the double would usually have more digits.
        std::string expected = shortest(static_cast<float>(pressures[i]));
        for (const double t : temperatures) {
            // The getter after this call reads the result of the latest calculation, so each point
            // has to be computed and read before the next. The 0 after the unit matches a command
            // line without --reference-condition, and the final 0.0 one without --h2.
            ASSERT_EQ(OrvoCalcsClass::gerg88Calc(kFieldbus, pressures[i], kBar, t, kCelsius, 0, 0.8, kKgPerM3, 40.0, 0,
                                                 0.01, 0.0),
                      0);
            expected.append(",").append(shortest(static_cast<float>(OrvoCalcsClass::getCompFactor())));
        }
        // Row 0 is the heading, so pressure i is found in row i + 1.
        EXPECT_EQ(rows[i + 1], expected);
    }
}

// Checks the layout of the JSON table first, then lets the check command judge it inside a full
// configuration.
TEST(ZTableCommand, JsonIsConfigurationKeysThatACheckAccepts) {
    const ToolRun run = orvocalc(ztable("10,30,60,70", "-10,10,40", {"--format", "json"}));
    ASSERT_EQ(run.exitCode, 0) << run.err;
    const nlohmann::json table = nlohmann::json::parse(run.out);
    EXPECT_EQ(table["gpd_gas_density_selection"], 2);  // 4 pressures x 3 temperatures
    EXPECT_EQ(table["gpd_static_pressure_unit"], "bar");
    EXPECT_EQ(table["gpd_temperature_unit"], "degC");
    const nlohmann::json& factors = table["gpd_spline_gas_compr_factor_table_values"];
    // The arrays have the size of the largest table whatever was asked for: 9 pressures x 7
    // temperatures = 63 factors. Unused places are filled with 0.
    ASSERT_EQ(factors.size(), 63U);
    ASSERT_EQ(table["gpd_spline_gas_static_pressure_table_values"].size(), 9U);
    ASSERT_EQ(table["gpd_spline_gas_temperature_table_values"].size(), 7U);
    EXPECT_EQ(table["gpd_spline_gas_static_pressure_table_values"][3], 70.0);
    EXPECT_EQ(table["gpd_spline_gas_static_pressure_table_values"][4], 0.0);
    for (std::size_t i = 0; i < 63; ++i) {
        // 4 x 3 = 12 factors are packed at the front without gaps, so indices 0 to 11 hold values
        // and 12 to 62 are 0.
        if (i < 12) {
            EXPECT_GT(factors[i].get<double>(), 0.5) << i;
        } else {
            EXPECT_EQ(factors[i].get<double>(), 0.0) << i;
        }
    }

    // Pasted over the table of the gas example, the check still passes.
    std::ifstream exampleFile(example("gas_flow_ztable.json"));
    nlohmann::json configuration = nlohmann::json::parse(exampleFile);
    // update replaces the keys present in table and keeps the rest of the example, just as pasting
    // the output over a configuration would.
    configuration.update(table);
    const ToolRun check = orvocalc({"check", writeFile("pasted.json", configuration.dump())});
    EXPECT_EQ(check.exitCode, 0) << check.out << check.err;
}

// Each table size is written with the selection that takes it: 3 x 3 is 1,
// 4 x 3 is 2, and 9 x 7, which the selections 3 to 7 all take, is the plain
// table 3 (4 and 5 would have the check test a model's input ranges and gas
// data instead). Pasted over the gas example, every one passes the check and
// is the table the record holds.
TEST(ZTableCommand, EachTableSizeIsWrittenWithItsSelection) {
    struct Case {
        const char* pressures;
        const char* temperatures;
        int selection;
        // Pressures times temperatures: the number of leading factors that must be filled.
        std::size_t points;
    };
    // The lists give 3 x 3 = 9, 4 x 3 = 12 and 9 x 7 = 63 points. The temperatures need not be
    // evenly spaced.
    const Case cases[] = {
        {"10,30,60", "-10,10,40", 1, 9},
        {"10,30,60,70", "-10,10,40", 2, 12},
        {"2,5,10,20,30,40,50,60,70", "-10,0,10,20,30,40,60", 3, 63},
    };
    std::ifstream exampleFile(example("gas_flow_ztable.json"));
    // Parsed once and copied for each case, so a table pasted for one size can't leave keys behind
    // in the next.
    const nlohmann::json gas = nlohmann::json::parse(exampleFile);
    for (const Case& c : cases) {
        const ToolRun run = orvocalc(ztable(c.pressures, c.temperatures, {"--format", "json"}));
        ASSERT_EQ(run.exitCode, 0) << c.pressures << '\n' << run.err;
        const nlohmann::json table = nlohmann::json::parse(run.out);
        EXPECT_EQ(table["gpd_gas_density_selection"], c.selection) << c.pressures;
        const nlohmann::json& factors = table["gpd_spline_gas_compr_factor_table_values"];
        for (std::size_t i = 0; i < factors.size(); ++i) {
            // Comparing two booleans tests both directions: factors before c.points must be above
            // 0.5 and those after must not. With 9 points, index 8 must be filled and index 9 must
            // not.
            EXPECT_EQ(factors[i].get<double>() > 0.5, i < c.points) << c.pressures << ", factor " << i;
        }
        nlohmann::json configuration = gas;
        configuration.update(table);
        const ToolRun check = orvocalc({"check", "--json", writeFile("sized.json", configuration.dump())});
        EXPECT_EQ(check.exitCode, 0) << c.pressures << '\n' << check.out << check.err;
    }
}

// The sizes tried are 5 x 3, 3 x 4 and 1 x 1. The second shows that pressures and temperatures are
// not interchangeable, since 4 x 3 is accepted.
TEST(ZTableCommand, ATableOfAnotherSizeIsRejected) {
    for (const auto& [pressures, temperatures] :
         {std::pair{"10,20,30,40,50", "0,10,20"}, std::pair{"10,20,30", "0,10,20,30"}, std::pair{"10", "0"}}) {
        const ToolRun run = orvocalc(ztable(pressures, temperatures));
        EXPECT_EQ(run.exitCode, 2) << pressures << " / " << temperatures;
        EXPECT_NE(run.err.find("3 pressures x 3 temperatures, 4 x 3 or 9 x 7"), std::string::npos) << run.err;
    }
    // With the blank counted, the list has three entries and would fit a 3 x 3 table, so the
    // message must be about the empty item, not the size.
    const ToolRun badItem = orvocalc(ztable("10,,30", "0,10,20"));
    EXPECT_EQ(badItem.exitCode, 2);
    EXPECT_NE(badItem.err.find("--pressures: '' is empty"), std::string::npos) << badItem.err;
}

// 10 and 60 bar lie within the model's range and 130 bar does not. One bad point fails the whole
// table, and the message names the first temperature at that pressure.
TEST(ZTableCommand, APointTheModelRejectsNamesItsStateAndExitsOne) {
    const ToolRun run = orvocalc(ztable("10,60,130", "-10,10,40"));
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_NE(run.out.find("status 1 at 130 bar, -10 degC: pressure above 120 bar"), std::string::npos) << run.out;
    // The first comma in the output must be the one inside the message. Any CSV row or heading
    // printed earlier would contain a comma before it.
    EXPECT_EQ(run.out.find(','), run.out.find(", -10"));  // no table rows
}

// ---- convert ---------------------------------------------------------------

TEST(ConvertCommand, ConvertsThroughTheLibraryInSinglePrecision) {
    struct Case {
        std::vector<std::string> args;
        std::string out;
    };
    // The expected text is exact, so it fixes both the conversion factors and the number of digits
    // printed. The offsets are covered too: (212 - 32) x 5 / 9 = 100, and -40 is the same in both
    // scales. "-40" also has to be read as a value, not as an option.
    const Case cases[] = {
        {{"1.5", "bar", "kPa"}, "150 kPa\n"},     {{"212", "degF", "degC"}, "100 degC\n"},
        {{"-40", "degF", "degC"}, "-40 degC\n"},  {{"0", "K", "degC"}, "-273.15 degC\n"},
        {{"100", "degC", "K"}, "373.15 K\n"},     {{"1", "psi", "kPa", "--protocol", "hart"}, "6.894745 kPa\n"},
        {{"1", "torr", "kPa"}, "0.133322 kPa\n"},
    };
    for (const Case& c : cases) {
        std::vector<std::string> args{"convert"};
        args.insert(args.end(), c.args.begin(), c.args.end());
        const ToolRun run = orvocalc(args);
        EXPECT_EQ(run.exitCode, 0) << run.err;
        EXPECT_EQ(run.out, c.out) << c.args[0] << ' ' << c.args[1];
    }
}

// Both units must belong to the same quantity. FROM decides which one, so an error in TO is worded
// relative to it.
TEST(ConvertCommand, UnitsOfDifferentOrUnknownQuantitiesAreRejected) {
    // The last case leaves out the target unit, which the argument parser reports by name. The
    // case with 1133 fixes only the start of the message.
    const std::pair<std::vector<std::string>, std::string> cases[] = {
        {{"convert", "1", "bar", "degC"}, "TO: 'degC' is not a pressure unit like FROM"},
        {{"convert", "1", "furlong", "bar"}, "FROM: 'furlong' is not a unit symbol of pressure, temperature"},
        {{"convert", "1", "kg/m3", "bar"}, "TO: 'bar' is not a density unit like FROM"},
        {{"convert", "1", "bar", "1133"}, "TO: '1133'"},
        {{"convert", "one", "bar", "kPa"}, "VALUE: 'one' is not a number"},
        {{"convert", "1", "bar"}, "to is required"},
    };
    for (const auto& [args, message] : cases) {
        const ToolRun run = orvocalc(args);
        EXPECT_EQ(run.exitCode, 2) << message;
        EXPECT_NE(run.err.find(message), std::string::npos) << run.err;
        EXPECT_EQ(run.out, "");
    }
}

// ---- units -----------------------------------------------------------------

std::vector<std::string> words(const std::string& line) {
    // Splits at any run of whitespace, so the padding that aligns the columns yields no empty
    // words and w[n] is the n-th column.
    std::vector<std::string> result;
    std::istringstream in(line);
    for (std::string word; in >> word;) {
        result.push_back(word);
    }
    return result;
}

TEST(UnitsCommand, ListsEachSymbolWithTheCodeOfEveryProtocol) {
    const ToolRun run = orvocalc({"units", "volume-flow"});
    ASSERT_EQ(run.exitCode, 0) << run.err;
    // Without this flag the test would pass even if the Nm3/h line were missing, because its codes
    // are compared only when that line is met.
    bool found = false;
    for (const std::string& line : lines(run.out)) {
        // The table ends at the first blank line; what follows it is not in columns and must not
        // be parsed as such.
        if (line.empty()) break;
        const std::vector<std::string> w = words(line);
        // Guards the indexing below, which reads up to w[4]: quantity, symbol and three protocol
        // codes.
        ASSERT_GE(w.size(), 5U) << line;
        if (w[0] == "quantity") {
            continue;
        }
        EXPECT_EQ(w[0], "volume-flow") << line;
        if (w[1] == "Nm3/h") {
            // PROFIBUS has no code 1524; its normal cubic metre per hour is 1590.
            EXPECT_EQ((std::vector<std::string>{w[2], w[3], w[4]}), (std::vector<std::string>{"121", "1590", "1524"}));
            found = true;
        }
    }
    EXPECT_TRUE(found) << run.out;

    const ToolRun all = orvocalc({"units"});
    ASSERT_EQ(all.exitCode, 0);
    // The leading newline and trailing space match a whole first column, so "volume " is not
    // satisfied by a volume-flow line, nor "mass " by a mass-flow one.
    for (const char* quantity : {"pressure ", "temperature ", "density ", "mass-flow ", "volume-flow ",
                                 "heat-transfer-rate ", "level ", "diameter ", "volume ", "mass ", "viscosity "}) {
        EXPECT_NE(all.out.find(std::string("\n") + quantity), std::string::npos) << quantity;
    }
    const ToolRun bad = orvocalc({"units", "speed"});
    EXPECT_EQ(bad.exitCode, 2);
    EXPECT_NE(bad.err.find("QUANTITY: 'speed' is not one of pressure"), std::string::npos) << bad.err;
}

// Help exits with 0 and writes to stdout, for the tool itself, its commands and single models,
// even though required options are absent.
TEST(HelpAndVersion, EveryCommandHasHelpOnStdout) {
    const std::vector<std::vector<std::string>> commands{
        {"--help"},
        {"gas", "--help"},
        {"ztable", "--help"},
        {"convert", "--help"},
        {"check", "--help"},
        {"units", "--help"},
        {"gas", "sgerg88", "--help"},
        {"gas", "aga8-gross1", "--help"},
        {"gas", "aga8-gross2", "--help"},
        {"gas", "nx19", "--help"},
        {"gas", "aga8-detail", "--help"},
        {"ztable", "aga8-detail", "--help"},
    };
    for (const std::vector<std::string>& command : commands) {
        const ToolRun run = orvocalc(command);
        EXPECT_EQ(run.exitCode, 0) << command[0];
        EXPECT_NE(run.out.find("Usage:"), std::string::npos) << command[0];
    }
    EXPECT_NE(orvocalc({"gas", "aga8-detail", "--help"}).out.find("--composition"), std::string::npos);

    const ToolRun version = orvocalc({"--version"});
    EXPECT_EQ(version.exitCode, 0);
    // rfind with position 0 can match only at the start, so this tests a prefix without fixing the
    // version that follows.
    EXPECT_EQ(version.out.rfind("orvocalc ", 0), 0U) << version.out;
    EXPECT_NE(version.out.find("library revision 2"), std::string::npos);

    // Running with no arguments is a usage error, unlike asking for help: exit code 2 and a
    // message on stderr.
    const ToolRun nothing = orvocalc({});
    EXPECT_EQ(nothing.exitCode, 2);
    EXPECT_NE(nothing.err.find("subcommand"), std::string::npos) << nothing.err;
}

}  // namespace

// End-to-end tests of the orvocalc binary: each runs it with arguments and
// reads its stdout, stderr and exit status.

#include <gtest/gtest.h>

#include <orvocalcs/orvocalcs.hpp>

#include <nlohmann/json.hpp>

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

extern char** environ;

namespace {

using OrvoCalcs::OrvoCalcsClass;

struct ToolRun {
    int exitCode = -1;
    std::string out;
    std::string err;
};

std::string scratchPath(const std::string& name) {
    return ::testing::TempDir() + "orvocalc_" + std::to_string(::getpid()) + "_" + name;
}

std::string readFile(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    std::ostringstream content;
    content << file.rdbuf();
    return content.str();
}

std::string writeFile(const std::string& name, const std::string& content) {
    const std::string path = scratchPath(name);
    std::ofstream(path, std::ios::binary) << content;
    return path;
}

ToolRun orvocalc(const std::vector<std::string>& args) {
    static int runs = 0;
    const std::string outPath = scratchPath("out" + std::to_string(runs));
    const std::string errPath = scratchPath("err" + std::to_string(runs));
    ++runs;

    std::vector<std::string> argv{ORVOCALC_BINARY};
    argv.insert(argv.end(), args.begin(), args.end());
    std::vector<char*> pointers;
    for (std::string& arg : argv) {
        pointers.push_back(arg.data());
    }
    pointers.push_back(nullptr);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, outPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, errPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    pid_t pid = 0;
    ToolRun run;
    if (posix_spawn(&pid, pointers[0], &actions, nullptr, pointers.data(), environ) == 0) {
        int status = 0;
        if (waitpid(pid, &status, 0) == pid && WIFEXITED(status)) {
            run.exitCode = WEXITSTATUS(status);
        }
    }
    posix_spawn_file_actions_destroy(&actions);
    run.out = readFile(outPath);
    run.err = readFile(errPath);
    return run;
}

std::string example(const std::string& name) { return std::string(ORVOCALC_EXAMPLES_DIR) + "/" + name; }

std::string shortest(double value) {
    std::array<char, 64> text{};
    const auto result = std::to_chars(text.data(), text.data() + text.size(), value);
    return std::string(text.data(), result.ptr);
}

std::string shortest(float value) {
    std::array<char, 64> text{};
    const auto result = std::to_chars(text.data(), text.data() + text.size(), value);
    return std::string(text.data(), result.ptr);
}

// The text after "label: " up to the end of its line.
std::string field(const std::string& out, const std::string& label) {
    const std::size_t start = out.find(label + ": ");
    if (start == std::string::npos) {
        return "<no " + label + ">";
    }
    const std::size_t from = start + label.size() + 2;
    return out.substr(from, out.find('\n', from) - from);
}

float leadingNumber(const std::string& text) { return std::stof(text); }

// Fieldbus unit codes: the internal code + 1000 for these units.
constexpr uint8_t kFieldbus = 2;
constexpr uint16_t kBar = 1137;
constexpr uint16_t kMPa = 1132;
constexpr uint16_t kCelsius = 1001;
constexpr uint16_t kKelvin = 1000;
constexpr uint16_t kKgPerM3 = 1097;

// ---- gas -------------------------------------------------------------------

struct ModelCase {
    const char* name;
    std::vector<std::string> args;
    int32_t (*direct)();  // the same calculation called on the library
    const char* densityLine;
};

const ModelCase kModelCases[] = {
    {"sgerg88",
     {"gas", "sgerg88", "--pressure", "60", "bar", "--temperature", "10", "degC", "--standard-density",
      "0.8", "kg/m3", "--calorific-value", "40", "--co2", "0.015", "--h2", "0.01", "--reference-condition", "2"},
     [] {
         return OrvoCalcsClass::gerg88Calc(kFieldbus, 60.0, kBar, 10.0, kCelsius, 2, 0.8, kKgPerM3, 40.0, 0,
                                           0.015, 0.01);
     },
     "density"},
    {"aga8-gross1",
     {"gas", "aga8-gross1", "--pressure", "6", "MPa", "--temperature", "283.15", "K", "--standard-density",
      "0.8", "kg/m3", "--calorific-value", "40", "--co2", "0.015", "--h2", "0.01", "--co", "0.005"},
     [] {
         return OrvoCalcsClass::aga8GrossMethod1Calc(kFieldbus, 6.0, kMPa, 283.15, kKelvin, 0, 40.0, 0, 0.8,
                                                     kKgPerM3, 0.015, 0.01, 0.005);
     },
     "molar density"},
    {"aga8-gross2",
     {"gas", "aga8-gross2", "--pressure", "6", "MPa", "--temperature", "283.15", "K", "--standard-density",
      "0.8", "kg/m3", "--n2", "0.03", "--co2", "0.015", "--h2", "0.01", "--co", "0.005"},
     [] {
         return OrvoCalcsClass::aga8GrossMethod2Calc(kFieldbus, 6.0, kMPa, 283.15, kKelvin, 0, 0.8, kKgPerM3,
                                                     0.03, 0.015, 0.01, 0.005);
     },
     "molar density"},
    {"nx19",
     {"gas", "nx19", "--pressure", "60", "bar", "--temperature", "283.15", "K", "--standard-density", "0.8",
      "kg/m3", "--n2", "0.03", "--co2", "0.015"},
     [] {
         return OrvoCalcsClass::agaNx19Calc(kFieldbus, 60.0, kBar, 283.15, kKelvin, 0, 0.8, kKgPerM3, 0.03,
                                            0.015);
     },
     nullptr},
    {"aga8-detail",
     // Any order; components not named are 0.
     {"gas", "aga8-detail", "--pressure", "6", "MPa", "--temperature", "283.15", "K", "--composition",
      "ethane=0.05,methane=0.9,N2=0.03,carbon-dioxide=0.015,propane=0.005"},
     [] {
         return OrvoCalcsClass::aga3Calc(kFieldbus, 6.0, kMPa, 283.15, kKelvin, 0.9, 0.03, 0.015, 0.05, 0.005,
                                         0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0);
     },
     "density"},
};

TEST(GasCommand, EachModelPrintsExactlyWhatTheLibraryComputesForTheSameInputs) {
    for (const ModelCase& model : kModelCases) {
        SCOPED_TRACE(model.name);
        const ToolRun run = orvocalc(model.args);
        ASSERT_EQ(run.exitCode, 0) << run.err;
        EXPECT_EQ(run.err, "");
        ASSERT_EQ(model.direct(), 0);
        // Shortest round-trip text: equal text means equal doubles, so a
        // swapped or dropped argument shows.
        EXPECT_EQ(field(run.out, "Z"), shortest(OrvoCalcsClass::getCompFactor()));
        if (model.densityLine == nullptr) {
            EXPECT_EQ(field(run.out, "density"), "not computed by this model");
        } else {
            const std::string unit = std::string(model.densityLine) == "density" ? " kg/m3" : " mol/dm3";
            EXPECT_EQ(field(run.out, model.densityLine), shortest(OrvoCalcsClass::getDensity()) + unit);
        }
    }
}

TEST(GasCommand, TheSameStateInOtherUnitsOrProtocolsGivesTheSameResult) {
    const std::vector<std::string> gas{"--standard-density", "0.05", "lb/ft3", "--calorific-value", "40",
                                       "--co2", "0.01"};
    const auto sgerg = [&](std::vector<std::string> state) {
        std::vector<std::string> args{"gas", "sgerg88"};
        args.insert(args.end(), state.begin(), state.end());
        args.insert(args.end(), gas.begin(), gas.end());
        return orvocalc(args);
    };
    const ToolRun reference = sgerg({"--pressure", "60", "bar", "--temperature", "10", "degC"});
    ASSERT_EQ(reference.exitCode, 0) << reference.err;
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

TEST(GasCommand, AModelStatusIsPrintedWithItsMeaningAndExitsOne) {
    struct Case {
        std::vector<std::string> args;
        std::string statusLine;
    };
    const Case cases[] = {
        {{"gas", "sgerg88", "--pressure", "130", "bar", "--temperature", "10", "degC", "--standard-density",
          "0.8", "kg/m3", "--calorific-value", "40"},
         "status 1: pressure above 120 bar or below 0 bar"},
        {{"gas", "sgerg88", "--pressure", "60", "bar", "--temperature", "10", "degC", "--standard-density",
          "0.8", "kg/m3", "--calorific-value", "10"},
         "status 26: calorific value (at 25 \u00b0C / 0 \u00b0C, 1.01325 bar) outside 20 to 48 MJ/m3"},
        {{"gas", "aga8-detail", "--pressure", "6", "MPa", "--temperature", "283.15", "K", "--composition",
          "methane=0.4,ethane=0.6"},
         "status 3: mole fraction of methane outside 0.5 to 1"},
        {{"gas", "aga8-detail", "--pressure", "6", "MPa", "--temperature", "283.15", "K", "--composition",
          "methane=0.9"},
         "status 24: the mole fractions sum to less than 0.9999 or more than 1.0001"},
        // Status 27 of NX-19 is not the 27 of SGERG-88.
        {{"gas", "nx19", "--pressure", "400", "bar", "--temperature", "250", "K", "--standard-density", "0.8",
          "kg/m3"},
         "status 27: the reduced state lies outside every region of the method, or Z is not finite"},
    };
    for (const Case& c : cases) {
        const ToolRun run = orvocalc(c.args);
        EXPECT_EQ(run.exitCode, 1) << c.statusLine;
        EXPECT_NE(run.out.find(c.statusLine + "\n"), std::string::npos) << run.out;
        EXPECT_EQ(run.out.find("Z:"), std::string::npos);
    }
}

TEST(GasCommand, AFailedCharacterizationShowsWhatTheModelWasGiven) {
    // A standard density in lb/ft3 taken for kg/m3 reaches the model as a
    // relative density far outside its range: the value shows it.
    const ToolRun run = orvocalc({"gas", "sgerg88", "--pressure", "60", "bar", "--temperature", "10", "degC",
                                  "--standard-density", "0.8", "lb/ft3", "--calorific-value", "40"});
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_NE(run.out.find("status 25: "), std::string::npos) << run.out;
    EXPECT_NE(run.out.find("relative density given to the model: 9.91147"), std::string::npos) << run.out;
    EXPECT_NE(run.out.find("calorific value given to the model: 40 MJ/m3\n"), std::string::npos) << run.out;
}

TEST(GasCommand, UnusableInputExitsTwoWithAMessageOnStderrOnly) {
    const std::vector<std::string> state{"--pressure", "60", "bar", "--temperature", "10", "degC"};
    const std::vector<std::string> gas{"--standard-density", "0.8", "kg/m3", "--calorific-value", "40"};
    struct Case {
        std::vector<std::string> args;
        std::string message;
    };
    const auto sgerg = [&](std::vector<std::string> a, std::vector<std::string> b) {
        std::vector<std::string> args{"gas", "sgerg88"};
        args.insert(args.end(), a.begin(), a.end());
        args.insert(args.end(), b.begin(), b.end());
        return args;
    };
    const std::vector<std::string> detailState{"gas", "aga8-detail", "--pressure", "6", "MPa",
                                               "--temperature", "283.15", "K", "--composition"};
    const auto detail = [&](const std::string& composition) {
        std::vector<std::string> args = detailState;
        args.push_back(composition);
        return args;
    };
    const Case cases[] = {
        {sgerg({"--pressure", "60", "furlong", "--temperature", "10", "degC"}, gas),
         "--pressure: 'furlong' is not a pressure unit"},
        {sgerg({"--pressure", "60", "degC", "--temperature", "10", "degC"}, gas),
         "--pressure: 'degC' is not a pressure unit"},
        {sgerg({"--pressure", "sixty", "bar", "--temperature", "10", "degC"}, gas),
         "--pressure: 'sixty' is not a finite number"},
        {sgerg({"--pressure", "nan", "bar", "--temperature", "10", "degC"}, gas),
         "--pressure: 'nan' is not a finite number"},
        {sgerg(state, {"--calorific-value", "40"}), "--standard-density is required"},
        {sgerg(state, {"--standard-density", "0.8", "kg/m3", "--calorific-value", "40", "--n2", "0.1"}),
         "--n2"},
        {sgerg(state, {"--standard-density", "0.8", "kg/m3", "--calorific-value", "40", "--reference-condition",
                       "5"}),
         "--reference-condition"},
        {sgerg(state, {"--standard-density", "0.8", "kg/m3", "--calorific-value", "40", "--protocol", "modbus"}),
         "--protocol: 'modbus' is not hart, profibus or fieldbus"},
        {detail("methane=0.9,butane=0.1"), "--composition: 'butane' is not a component"},
        {detail("methane=0.9,CH4=0.1"), "--composition: methane is given twice"},
        {detail("methane"), "--composition: 'methane' is not NAME=FRACTION"},
        {{"gas", "gerg2008"}, "gerg2008"},
    };
    for (const Case& c : cases) {
        const ToolRun run = orvocalc(c.args);
        EXPECT_EQ(run.exitCode, 2) << c.message;
        EXPECT_NE(run.err.find(c.message), std::string::npos) << "expected: " << c.message << "\ngot: " << run.err;
        EXPECT_EQ(run.out, "") << c.message;
    }
}

// ---- ztable ----------------------------------------------------------------

const std::vector<std::string> kSgergGas{"--standard-density", "0.8", "kg/m3", "--calorific-value", "40",
                                         "--co2", "0.01"};

std::vector<std::string> ztable(const std::string& pressures, const std::string& temperatures,
                                std::vector<std::string> extra = {}) {
    std::vector<std::string> args{"ztable", "sgerg88", "--pressures", pressures, "bar", "--temperatures",
                                  temperatures, "degC"};
    args.insert(args.end(), kSgergGas.begin(), kSgergGas.end());
    args.insert(args.end(), extra.begin(), extra.end());
    return args;
}

std::vector<std::string> csvRows(const std::string& out) {
    std::vector<std::string> rows;
    std::istringstream lines(out);
    for (std::string line; std::getline(lines, line);) {
        rows.push_back(line);
    }
    return rows;
}

TEST(ZTableCommand, CsvHasOneRowPerPressureWithTheFactorsAsTheRecordStoresThem) {
    const ToolRun run = orvocalc(ztable("10,30,60,70", "-10,10,40"));
    ASSERT_EQ(run.exitCode, 0) << run.err;
    const std::vector<std::string> rows = csvRows(run.out);
    ASSERT_EQ(rows.size(), 5U) << run.out;
    EXPECT_EQ(rows[0], "pressure (bar) \\ temperature (degC),-10,10,40");
    const double pressures[] = {10, 30, 60, 70};
    const double temperatures[] = {-10, 10, 40};
    for (std::size_t i = 0; i < 4; ++i) {
        std::string expected = shortest(static_cast<float>(pressures[i]));
        for (const double t : temperatures) {
            ASSERT_EQ(OrvoCalcsClass::gerg88Calc(kFieldbus, pressures[i], kBar, t, kCelsius, 0, 0.8, kKgPerM3,
                                                 40.0, 0, 0.01, 0.0),
                      0);
            expected.append(",").append(shortest(static_cast<float>(OrvoCalcsClass::getCompFactor())));
        }
        EXPECT_EQ(rows[i + 1], expected);
    }
}

TEST(ZTableCommand, JsonIsConfigurationKeysThatACheckAccepts) {
    const ToolRun run = orvocalc(ztable("10,30,60,70", "-10,10,40", {"--format", "json"}));
    ASSERT_EQ(run.exitCode, 0) << run.err;
    const nlohmann::json table = nlohmann::json::parse(run.out);
    EXPECT_EQ(table["gpd_gas_density_selection"], 2);  // 4 pressures x 3 temperatures
    EXPECT_EQ(table["gpd_static_pressure_unit"], "bar");
    EXPECT_EQ(table["gpd_temperature_unit"], "degC");
    const nlohmann::json& factors = table["gpd_spline_gas_compr_factor_table_values"];
    ASSERT_EQ(factors.size(), 63U);
    ASSERT_EQ(table["gpd_spline_gas_static_pressure_table_values"].size(), 9U);
    ASSERT_EQ(table["gpd_spline_gas_temperature_table_values"].size(), 7U);
    EXPECT_EQ(table["gpd_spline_gas_static_pressure_table_values"][3], 70.0);
    EXPECT_EQ(table["gpd_spline_gas_static_pressure_table_values"][4], 0.0);
    for (std::size_t i = 0; i < 63; ++i) {
        if (i < 12) {
            EXPECT_GT(factors[i].get<double>(), 0.5) << i;
        } else {
            EXPECT_EQ(factors[i].get<double>(), 0.0) << i;
        }
    }

    // Pasted over the table of the gas example, the check still passes.
    std::ifstream exampleFile(example("gas_flow_ztable.json"));
    nlohmann::json configuration = nlohmann::json::parse(exampleFile);
    configuration.update(table);
    const ToolRun check = orvocalc({"check", writeFile("pasted.json", configuration.dump())});
    EXPECT_EQ(check.exitCode, 0) << check.out << check.err;
}

TEST(ZTableCommand, ATableOfAnotherSizeIsRejected) {
    for (const auto& [pressures, temperatures] :
         {std::pair{"10,20,30,40,50", "0,10,20"}, std::pair{"10,20,30", "0,10,20,30"}, std::pair{"10", "0"}}) {
        const ToolRun run = orvocalc(ztable(pressures, temperatures));
        EXPECT_EQ(run.exitCode, 2) << pressures << " / " << temperatures;
        EXPECT_NE(run.err.find("3 pressures x 3 temperatures, 4 x 3 or 9 x 7"), std::string::npos) << run.err;
    }
    const ToolRun badItem = orvocalc(ztable("10,,30", "0,10,20"));
    EXPECT_EQ(badItem.exitCode, 2);
    EXPECT_NE(badItem.err.find("--pressures: '' is not a finite number"), std::string::npos) << badItem.err;
}

TEST(ZTableCommand, APointTheModelRejectsNamesItsStateAndExitsOne) {
    const ToolRun run = orvocalc(ztable("10,60,130", "-10,10,40"));
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_NE(run.out.find("status 1 at 130 bar, -10 degC: pressure above 120 bar"), std::string::npos) << run.out;
    EXPECT_EQ(run.out.find(','), run.out.find(", -10"));  // no table rows
}

// ---- convert ---------------------------------------------------------------

TEST(ConvertCommand, ConvertsThroughTheLibraryInSinglePrecision) {
    struct Case {
        std::vector<std::string> args;
        std::string out;
    };
    const Case cases[] = {
        {{"1.5", "bar", "kPa"}, "150 kPa\n"},
        {{"212", "degF", "degC"}, "100 degC\n"},
        {{"-40", "degF", "degC"}, "-40 degC\n"},
        {{"0", "K", "degC"}, "-273.15 degC\n"},
        {{"100", "degC", "K"}, "373.15 K\n"},
        {{"1", "psi", "kPa", "--protocol", "hart"}, "6.894745 kPa\n"},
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

TEST(ConvertCommand, UnitsOfDifferentOrUnknownQuantitiesAreRejected) {
    const std::pair<std::vector<std::string>, std::string> cases[] = {
        {{"convert", "1", "bar", "degC"}, "TO: 'degC' is not a pressure unit like FROM"},
        {{"convert", "1", "kg/m3", "bar"}, "FROM: 'kg/m3' is not a pressure or temperature unit"},
        {{"convert", "1", "bar", "1133"}, "TO: '1133'"},
        {{"convert", "one", "bar", "kPa"}, "VALUE: 'one' is not a finite number"},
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
    bool found = false;
    std::istringstream lines(run.out);
    for (std::string line; std::getline(lines, line);) {
        const std::vector<std::string> w = words(line);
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
    for (const char* quantity : {"pressure ", "temperature ", "density ", "mass-flow ", "volume-flow ",
                                 "heat-transfer-rate ", "level ", "diameter ", "volume ", "mass ", "viscosity "}) {
        EXPECT_NE(all.out.find(std::string("\n") + quantity), std::string::npos) << quantity;
    }
    const ToolRun bad = orvocalc({"units", "speed"});
    EXPECT_EQ(bad.exitCode, 2);
    EXPECT_NE(bad.err.find("QUANTITY: 'speed' is not one of pressure"), std::string::npos) << bad.err;
}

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
         "gpd_p_dp_range_high_limit_value: 1e+39 is beyond the single-precision range"},
        {R"({"fcd_spline_gas_viscosity_table_values": [1, 2]})",
         "fcd_spline_gas_viscosity_table_values: expected an array of 3 numbers, found 2"},
        {R"({"fcd_spline_gas_viscosity_table_values": [1, "2", 3]})",
         "fcd_spline_gas_viscosity_table_values[1]: expected a number, found a string"},
        {R"({"fcd_spline_gas_viscosity_table_values": 1})",
         "fcd_spline_gas_viscosity_table_values: expected an array of 3 numbers, found an integer"},
        {R"({"gpd_medium_selection": 0, "gpd_medium_selection": 3})", "gpd_medium_selection: given more than once"},
        {R"([1, 2])", "a configuration is a JSON object of record fields, found an array"},
        {R"({"gpd_calculation_type": 2,})", "not valid JSON"},
        // Beyond the range of a double: refused, not a crash.
        {R"({"lcd_offset_value": 1e400})", "not valid JSON"},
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
    // The medium and the gas selection decide, whatever their place in the file.
    const ToolRun run = orvocalc({"check", writeFile("order.json", R"({"fcd_mass_flow_unit": "Nm3/h",
        "fcd_mass_flow_gas_selection": 1, "gpd_medium_selection": 3, "gpd_communication_type": 2})")});
    EXPECT_NE(run.exitCode, 2) << run.err;
}

// ---- help and version --------------------------------------------------------

TEST(HelpAndVersion, EveryCommandHasHelpOnStdout) {
    const std::vector<std::vector<std::string>> commands{
        {"--help"}, {"gas", "--help"}, {"ztable", "--help"}, {"convert", "--help"}, {"check", "--help"},
        {"units", "--help"}, {"gas", "sgerg88", "--help"}, {"gas", "aga8-gross1", "--help"},
        {"gas", "aga8-gross2", "--help"}, {"gas", "nx19", "--help"}, {"gas", "aga8-detail", "--help"},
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
    EXPECT_EQ(version.out.rfind("orvocalc ", 0), 0U) << version.out;
    EXPECT_NE(version.out.find("library revision 2"), std::string::npos);

    const ToolRun nothing = orvocalc({});
    EXPECT_EQ(nothing.exitCode, 2);
    EXPECT_NE(nothing.err.find("subcommand"), std::string::npos) << nothing.err;
}

}  // namespace

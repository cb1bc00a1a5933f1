// End-to-end tests of how orvocalc reads what engineers type: unit spellings,
// gauge and absolute pressures, numbers, conversions of every quantity, and
// misspelt model names.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tool_run.hpp"

namespace {

using namespace orvocalc_test;

// Builds the command line of one sgerg88 run. Only the state varies: standard density and
// calorific value are fixed, so a difference in Z between two calls comes from the state or from
// `extra`.
std::vector<std::string> sgerg(const std::string& pressure, const std::string& pressureUnit,
                               const std::string& temperature, const std::string& temperatureUnit,
                               std::vector<std::string> extra = {}) {
    std::vector<std::string> args{
        "gas",       "sgerg88",       "--pressure",         pressure, pressureUnit, "--temperature",
        temperature, temperatureUnit, "--standard-density", "0.8",    "kg/m3",      "--calorific-value",
        "40"};
    args.insert(args.end(), extra.begin(), extra.end());
    return args;
}

// A helper that returns a value cannot use ASSERT_*, so a failed run is only recorded here and the
// caller goes on with whatever field() finds, "<no Z>" when the label is missing.
std::string zOf(const std::vector<std::string>& args) {
    const ToolRun run = orvocalc(args);
    EXPECT_EQ(run.exitCode, 0) << run.err;
    return field(run.out, "Z");
}

TEST(UnitSpelling, EverySpellingOfOneStateGivesTheSameZ) {
    const std::string reference = zOf(sgerg("60", "bar", "10", "degC"));
    // Without this guard a missing label would make both sides of each comparison below read "<no
    // Z>", and they would match.
    ASSERT_NE(reference, "<no Z>");
    struct Case {
        std::string pressure, pressureUnit, temperature, temperatureUnit;
    };
    const Case cases[] = {
        {"60", "bara", "10", "degC"},  {"60", "bar(a)", "10", "degC"},     {"60", "Bar", "10", "degC"},
        {"60", "BAR", "10", "degC"},   {"60", "BARA", "10", "degC"},       {"6000", "kPa(a)", "10", "degC"},
        {"6000", "kpa", "10", "degC"}, {"6000", "kPa(abs)", "10", "degC"}, {"60", "bar", "10", "C"},
        {"60", "bar", "10", "\u2103"}, {"60", "bar", "10", "\u00b0C"},     {"60", "bar", "10", "degc"},
        {"60", "bar", "10", "DEGC"},   {"60", "bar", "10", "°c"},          {"60", "bar", "50", "F"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(zOf(sgerg(c.pressure, c.pressureUnit, c.temperature, c.temperatureUnit)), reference)
            << c.pressureUnit << ' ' << c.temperatureUnit;
    }
    // The kelvin runs are compared with each other and not with the reference, so rounding in the
    // step from 283.15 K to 10 degC cannot matter. Likewise 870 psi is about 59.98 bar, not quite
    // the reference pressure.
    EXPECT_EQ(zOf(sgerg("60", "bar", "283.15", "k")), zOf(sgerg("60", "bar", "283.15", "K")));
    // psia and psi are both absolute.
    EXPECT_EQ(zOf(sgerg("870", "psia", "10", "degC")), zOf(sgerg("870", "psi", "10", "degC")));
}

TEST(UnitSpelling, CaseIsIgnoredOnlyWhereNoOtherUnitIsMeant) {
    // In these symbols the case of a letter carries meaning: M is mega and m is milli, so reading
    // 'Mbar' as mbar or 'mpa' as MPa would be wrong by a factor of 1e9. They must be refused and
    // not matched loosely.
    const std::pair<std::vector<std::string>, std::string> cases[] = {
        {{"convert", "1", "Mbar", "bar"}, "FROM: 'Mbar' is not a unit symbol"},
        {{"convert", "1", "mpa", "bar"}, "FROM: 'mpa' is not a unit symbol"},
        {{"convert", "1", "nm3", "m3"}, "FROM: 'nm3' is not a unit symbol"},
    };
    for (const auto& [args, message] : cases) {
        const ToolRun run = orvocalc(args);
        EXPECT_EQ(run.exitCode, 2) << message;
        EXPECT_NE(run.err.find(message), std::string::npos) << run.err;
    }
    // The exact spellings next to the refused ones do work: 1 mbar is 100 Pa and 1 MPa is 10 bar.
    // KG/M3 shows that case is still ignored where nothing else could be meant.
    EXPECT_EQ(orvocalc({"convert", "1", "mbar", "Pa"}).out, "100 Pa\n");
    EXPECT_EQ(orvocalc({"convert", "1", "MPa", "bar"}).out, "10 bar\n");
    EXPECT_EQ(orvocalc({"convert", "1", "KG/M3", "g/L"}).out, "1 g/L\n");
}

TEST(GaugePressure, IsRefusedInAGasStateUnlessTheAtmosphericPressureIsGiven) {
    const std::vector<std::string> air{"--atmospheric-pressure", "1.01325", "bar"};
    // The first three rows give no atmospheric pressure at all. The fourth gives one that is
    // itself a gauge value, and the fifth one that is negative, so neither can turn 60 barg into
    // an absolute pressure.
    const struct {
        std::vector<std::string> args;
        std::string message;
    } refused[] = {
        {sgerg("870", "psig", "10", "degC"), "--pressure: 'psig' is a gauge unit"},
        {sgerg("60", "barg", "10", "degC"), "--pressure: 'barg' is a gauge unit"},
        {sgerg("6000", "kPa(g)", "10", "degC"), "--pressure: 'kPa(g)' is a gauge unit"},
        {sgerg("60", "barg", "10", "degC", {"--atmospheric-pressure", "1", "barg"}),
         "--atmospheric-pressure: 'barg' is a gauge unit"},
        {sgerg("60", "barg", "10", "degC", {"--atmospheric-pressure", "-1", "bar"}), "is not above 0"},
    };
    for (const auto& c : refused) {
        const ToolRun run = orvocalc(c.args);
        EXPECT_EQ(run.exitCode, 2) << c.message;
        EXPECT_NE(run.err.find(c.message), std::string::npos) << run.err;
        // A refusal must leave stdout empty, so that a script reading it never picks up a partial
        // result.
        EXPECT_EQ(run.out, "");
    }
    // Made absolute: the same Z as the absolute pressure, and the pressure
    // the model was given is shown.
    std::vector<std::string> gauge = sgerg("60", "barg", "10", "degC", air);
    const ToolRun made = orvocalc(gauge);
    ASSERT_EQ(made.exitCode, 0) << made.err;
    // 60 barg + 1.01325 bar = 61.01325 bar, shown in the plain unit because the sum is no longer a
    // gauge pressure.
    EXPECT_EQ(field(made.out, "absolute pressure"), "61.01325 bar");
    EXPECT_EQ(field(made.out, "Z"), zOf(sgerg("61.01325", "bar", "10", "degC")));
    // The same in psi: 870 + 14.7 = 884.7, reported as psia.
    const ToolRun psig = orvocalc(sgerg("870", "psig", "10", "degC", {"--atmospheric-pressure", "14.7", "psi"}));
    ASSERT_EQ(psig.exitCode, 0) << psig.err;
    EXPECT_EQ(field(psig.out, "absolute pressure"), "884.7 psia");
    EXPECT_EQ(field(psig.out, "Z"), zOf(sgerg("884.7", "psia", "10", "degC")));
    // Shows that the atmospheric pressure really reaches the model: if it were dropped, the Z of
    // 870 psig would equal that of 870 psia.
    EXPECT_NE(field(psig.out, "Z"), zOf(sgerg("870", "psia", "10", "degC")));
}

TEST(GaugePressure, ConvertTakesGaugeCodesAsTheTablesDoAndSaysSo) {
    // Unlike the gas command, convert adds no atmosphere: 10 psig becomes 10 psi. The note follows
    // on a later line, so the value is compared up to the first line break only.
    const ToolRun psig = orvocalc({"convert", "10", "psig", "psi"});
    EXPECT_EQ(psig.exitCode, 0) << psig.err;
    EXPECT_EQ(psig.out.substr(0, psig.out.find('\n')), "10 psi");
    EXPECT_NE(psig.out.find("a gauge unit converts as its plain unit"), std::string::npos) << psig.out;
    const ToolRun barg = orvocalc({"convert", "1", "barg", "kPa"});
    EXPECT_EQ(barg.out.substr(0, barg.out.find('\n')), "100 kPa");
    EXPECT_NE(barg.out.find("note:"), std::string::npos);
    // A gauge spelling without its own code cannot go into a configuration.
    const std::string config =
        writeFile("barg.json", R"({"gpd_communication_type": 2, "gpd_static_pressure_unit": "barg"})");
    // The unit is given as text for communication type 2, Fieldbus. The check has to stop with a
    // message naming the spelling instead of storing the code of plain bar.
    const ToolRun check = orvocalc({"check", config});
    EXPECT_EQ(check.exitCode, 2);
    EXPECT_NE(check.err.find("'barg' is a gauge pressure"), std::string::npos) << check.err;
}

TEST(ConvertCommand, ConvertsEveryQuantityTheToolLists) {
    // Each row holds the arguments after "convert" and the exact text expected. The printed digits
    // show the float result: near 1000 neighbouring floats lie about 0.00006 apart, so 1000.00006
    // is the next float above 1000.
    const std::pair<std::vector<std::string>, std::string> cases[] = {
        {{"1", "g/cm3", "kg/m3"}, "1000 kg/m3"},  // density
        // Rates go through the per-second base unit in single precision.
        {{"1", "t/h", "kg/h"}, "1000.00006 kg/h"},      // mass flow
        {{"1", "1000m3/d", "m3/d"}, "999.99963 m3/d"},  // volume flow
        {{"1", "MW", "kW"}, "1000 kW"},                 // heat transfer rate
        {{"1", "km", "m"}, "1000 m"},                   // level
        {{"1", "m", "mm"}, "1000 mm"},                  // diameter and level alike
        {{"1", "m3", "L"}, "1000 L"},                   // volume
        {{"4", "qt", "gal"}, "1 gal"},                  // US quarts
        {{"1", "t", "kg"}, "1000 kg"},                  // mass
        {{"1", "mPa.s", "cP"}, "1 cP"},                 // viscosity
        {{"1", "inH2O", "Pa"}, "249.089 Pa"},           // the conventional inch of water
        {{"1", "inH2O@68degF", "Pa"}, "248.666 Pa"},
        {{"1", "mmH2O", "Pa"}, "9.80665 Pa"},
        {{"3.4028235e38", "Pa", "Pa"}, "3.4028235e+38 Pa"},  // the largest float reads back
        {{"3.4028235e+38", "Pa", "Pa"}, "3.4028235e+38 Pa"},
        {{"-0", "bar", "kPa"}, "0 kPa"},
    };
    for (const auto& [args, out] : cases) {
        std::vector<std::string> full{"convert"};
        full.insert(full.end(), args.begin(), args.end());
        const ToolRun run = orvocalc(full);
        EXPECT_EQ(run.exitCode, 0) << args[1] << ": " << run.err;
        // Compares the whole of stdout, so an unexpected note after the value would fail here too.
        EXPECT_EQ(run.out, out + "\n") << args[1];
    }
}

TEST(ConvertCommand, RefusesWhatSinglePrecisionCannotHoldAndTemperaturesBelowAbsoluteZero) {
    // The limits are met at different stages. 1e40 exceeds the largest float, about 3.4e38, as
    // typed; 3.4028235e38 bar fits but not once multiplied by about 14.5 for psi. 1e-400 is too
    // small even for a double, whereas 1e-50 fits a double but not a float. -300 degC is -300 +
    // 273.15 = -26.85 K.
    const std::pair<std::vector<std::string>, std::string> cases[] = {
        {{"1e40", "bar", "Pa"}, "VALUE: '1e40' is beyond the single-precision range"},
        {{"3.4028235e38", "bar", "psi"}, "is beyond the single-precision range in psi"},
        {{"-300", "degC", "K"}, "VALUE: -300 degC is below absolute zero (-26.85 K)"},
        {{"-500", "degF", "degC"}, "is below absolute zero"},
        {{"1e-400", "bar", "Pa"}, "VALUE: '1e-400' underflows"},
        {{"1e-50", "bar", "Pa"}, "VALUE: '1e-50' underflows"},
    };
    for (const auto& [args, message] : cases) {
        std::vector<std::string> full{"convert"};
        full.insert(full.end(), args.begin(), args.end());
        const ToolRun run = orvocalc(full);
        EXPECT_EQ(run.exitCode, 2) << message;
        EXPECT_NE(run.err.find(message), std::string::npos) << run.err;
        EXPECT_EQ(run.out, "");
    }
}

TEST(Numbers, EveryOptionRefusesSignErrorsAndHexWithOneMessage) {
    // The tails of the messages are shared by every row, and only the option or argument named in
    // front differs. This pins one wording for lists, whole numbers, pressures and fractions
    // alike.
    const std::string twoSigns = "'+-60' has two signs";
    const std::string hex = "is hexadecimal: numbers are written in decimal";
    const std::pair<std::vector<std::string>, std::string> cases[] = {
        {sgerg("+-60", "bar", "10", "degC"), "--pressure: " + twoSigns},
        {{"convert", "+-60", "bar", "Pa"}, "VALUE: " + twoSigns},
        {{"ztable", "sgerg88", "--pressures", "10,+-60,70", "bar", "--temperatures", "0,10,20", "degC",
          "--standard-density", "0.8", "kg/m3", "--calorific-value", "40"},
         "--pressures: " + twoSigns},
        {sgerg("60", "bar", "10", "degC", {"--reference-condition", "0x3"}), "--reference-condition: '0x3' " + hex},
        {sgerg("0x3C", "bar", "10", "degC"), "--pressure: '0x3C' " + hex},
        {sgerg("60", "bar", "10", "degC", {"--co2", "0x1"}), "--co2: '0x1' " + hex},
    };
    for (const auto& [args, message] : cases) {
        const ToolRun run = orvocalc(args);
        EXPECT_EQ(run.exitCode, 2) << message;
        EXPECT_NE(run.err.find(message), std::string::npos) << run.err;
    }
}

// A leading + is a sign like -: every option that takes a number takes it,
// once, and the value is the one without it.
TEST(Numbers, ALeadingPlusIsTakenAsASignOnce) {
    // The baseline has no plus signs. The next run repeats it with a plus on each number that
    // sgerg() lets a caller set.
    const std::string z = zOf(sgerg("60", "bar", "10", "degC", {"--co2", "0.01", "--reference-condition", "0"}));
    ASSERT_NE(z, "<no Z>");
    EXPECT_EQ(zOf(sgerg("+60", "bar", "+10", "degC", {"--co2", "+0.01", "--reference-condition", "+0"})), z);
    // Written out in full because sgerg() fixes the density and the calorific value without a
    // sign. It leaves out --reference-condition, so the match with z also requires the default to
    // give the same Z as 0.
    const std::vector<std::string> signedGas{
        "gas",  "sgerg88", "--pressure",        "60",  "bar",   "--temperature", "10", "degC", "--standard-density",
        "+0.8", "kg/m3",   "--calorific-value", "+40", "--co2", "0.01"};
    EXPECT_EQ(zOf(signedGas), z);
    EXPECT_EQ(orvocalc({"convert", "+1.5", "bar", "kPa"}).out, "150 kPa\n");
    // The plus inside the exponent belongs to the exponent and does not count as a second sign:
    // +1.5e+1 bar is 15 bar, or 1500 kPa.
    EXPECT_EQ(orvocalc({"convert", "+1.5e+1", "bar", "kPa"}).out, "1500 kPa\n");
    const std::vector<std::string> table{
        "ztable",         "sgerg88",           "--pressures", "10,30,60",           "bar",
        "--temperatures", "-10,10,40",         "degC",        "--standard-density", "0.8",
        "kg/m3",          "--calorific-value", "40"};
    std::vector<std::string> signedTable = table;
    // Indices 3 and 6 are the pressure and temperature lists in `table`, so they must follow any
    // change to its order. The sign is taken per list element, and -10 keeps its minus.
    signedTable[3] = "+10,+30,+60";
    signedTable[6] = "-10,+10,+40";
    const ToolRun plain = orvocalc(table);
    // The plain run must succeed first, or two failed runs with empty output would count as equal
    // below.
    ASSERT_EQ(plain.exitCode, 0) << plain.err;
    EXPECT_EQ(orvocalc(signedTable).out, plain.out);

    // Two different messages are kept apart: a second leading sign is "two signs", while a sign
    // without digits or one after the number is "not a number".
    const std::pair<std::vector<std::string>, std::string> refused[] = {
        {{"convert", "++1.5", "bar", "kPa"}, "VALUE: '++1.5' has two signs"},
        {{"convert", "+", "bar", "kPa"}, "VALUE: '+' is not a number"},
        {{"convert", "1.5+", "bar", "kPa"}, "VALUE: '1.5+' is not a number"},
        {sgerg("++60", "bar", "10", "degC"), "--pressure: '++60' has two signs"},
        {sgerg("60", "bar", "10", "degC", {"--reference-condition", "++0"}),
         "--reference-condition: '++0' has two signs"},
        {sgerg("60", "bar", "10", "degC", {"--reference-condition", "+"}),
         "--reference-condition: '+' is not a number"},
    };
    for (const auto& [args, message] : refused) {
        const ToolRun run = orvocalc(args);
        EXPECT_EQ(run.exitCode, 2) << message;
        EXPECT_NE(run.err.find(message), std::string::npos) << run.err;
        EXPECT_EQ(run.out, "") << message;
    }
}

TEST(Numbers, NegativeZeroIsZeroInAndOut) {
    const ToolRun run = orvocalc({"gas", "aga8-detail", "--pressure", "-0", "MPa", "--temperature", "283.15", "K",
                                  "--composition", "methane=1"});
    ASSERT_EQ(run.exitCode, 0) << run.err;
    // The text is compared, so a density of negative zero printed as "-0 kg/m3" would fail.
    EXPECT_EQ(field(run.out, "density"), "0 kg/m3");
    const ToolRun reference = orvocalc(sgerg("60", "bar", "10", "degC", {"--reference-condition", "-0"}));
    EXPECT_EQ(reference.exitCode, 0) << reference.err;
}

TEST(UnknownModel, IsNamedWhateverFollowsIt) {
    // Several rows lack options that a calculation needs, so the model name has to be judged
    // before the rest of the command line. 'steam' resembles no model, and its message lists the
    // models instead of suggesting one.
    const std::pair<std::vector<std::string>, std::string> cases[] = {
        {{"gas", "sgergg", "--pressure", "60", "bar", "--temperature", "10", "degC"},
         "gas: 'sgergg' is not a model (did you mean sgerg88?)"},
        {{"gas", "aga8-detial"}, "gas: 'aga8-detial' is not a model (did you mean aga8-detail?)"},
        {{"ztable", "nx91", "--pressures", "1,2,3", "bar"}, "ztable: 'nx91' is not a model (did you mean nx19?)"},
        {{"gas", "steam"}, "gas: 'steam' is not a model; the models: sgerg88"},
    };
    for (const auto& [args, message] : cases) {
        const ToolRun run = orvocalc(args);
        EXPECT_EQ(run.exitCode, 2) << message;
        EXPECT_NE(run.err.find(message), std::string::npos) << run.err;
        // The error about the name must stand alone, without a further complaint about the
        // arguments after it.
        EXPECT_EQ(run.err.find("not expected"), std::string::npos) << run.err;
        EXPECT_EQ(run.out, "");
    }
}

TEST(Messages, ControlCharactersOfTheInputReachTheTerminalEscaped) {
    // ESC [31m switches a terminal to red text, so echoing it raw would let the input change the
    // display.
    const std::string escape = "\x1b[31m";
    // Each row brings the sequence in through a different kind of error, since every message that
    // quotes input has to escape it.
    const std::vector<std::string> cases[] = {
        {"gas", "sg" + escape},                    // an unknown model
        {"convert", "1", "bar" + escape, "Pa"},    // an unknown unit
        {"units", "--colour" + escape},            // an option the parser does not know
        sgerg("6" + escape, "bar", "10", "degC"),  // no number
    };
    for (const std::vector<std::string>& args : cases) {
        const ToolRun run = orvocalc(args);
        EXPECT_EQ(run.exitCode, 2) << args[1];
        EXPECT_EQ(run.err.find('\x1b'), std::string::npos) << run.err;
        EXPECT_NE(run.err.find("\\u001b[31m"), std::string::npos) << run.err;
    }
}

}  // namespace

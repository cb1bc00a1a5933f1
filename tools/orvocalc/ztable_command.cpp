/*
 * Computes tables of gas compressibility factors over a grid of pressures and temperatures. There
 * are two routes: runZTable takes the axes and gas data from the command line and writes CSV or
 * configuration keys, while runZTableFromConfig takes gas data and ranges from a configuration and
 * writes that configuration back with new tables. Both check their input first, fill a ZTable's
 * axes, let computeFactors run the model at each point, and hand the finished text to writeOutput.
 * A point that the model rejects ends either route with kExitFailed before writeOutput is reached,
 * so no partial table is written.
 */
#include "orvocalc/ztable_command.hpp"

#include <orvocalcs/orvo_db_class.hpp>

#include <nlohmann/json.hpp>

#include <array>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "orvocalc/command_support.hpp"
#include "orvocalc/config_reader.hpp"
#include "orvocalc/gas_options.hpp"
#include "orvocalc/input_file.hpp"
#include "orvocalc/model_subcommands.hpp"
#include "orvocalc/number_format.hpp"
#include "orvocalc/output_file.hpp"
#include "orvocalc/protocol_codes.hpp"

namespace OrvoCalcs::cli {

namespace {

// The table sizes that a configuration's compressibility selection takes:
// pressures x temperatures and the selection code for it.
struct TableShape {
    std::size_t pressures;
    std::size_t temperatures;
    // Written out as gpd_gas_density_selection in the JSON format.
    int selection;
};

// A 9 x 7 table fits the selections 3 to 7; 4 and 5 would also make the
// check test the input ranges of a model and need its gas data, so the plain
// table selection 3 is the one written out for a table from the command line.
constexpr std::array<TableShape, 3> kTableShapes{{{3, 3, 1}, {4, 3, 2}, {9, 7, 3}}};
// Lengths of the configuration's arrays, whatever the table's size: 9 pressures, 7 temperatures
// and 9 x 7 = 63 factors. Smaller tables are filled up with zeros by paddedArray.
constexpr std::size_t kTablePressureSlots = 9;
constexpr std::size_t kTableTemperatureSlots = 7;
constexpr std::size_t kTableFactorSlots = 63;

// The compressibility selections whose gas data a configuration holds, and
// the model each names.
constexpr uint8_t kSelectionSgerg88 = 4;
constexpr uint8_t kSelectionDetail = 5;
// Both are indexes into gpd_mole_fractions_table_values, so they must follow the component order
// of the record.
constexpr std::size_t kCarbonDioxide = 2;  // in the 21-component order
constexpr std::size_t kHydrogen = 7;

// Configuration keys shared by both routes, so that a pasted table and a rewritten configuration
// use the same names.
constexpr const char* kStaticPressureTable = "gpd_spline_gas_static_pressure_table_values";
constexpr const char* kTemperatureTable = "gpd_spline_gas_temperature_table_values";
constexpr const char* kFactorTable = "gpd_spline_gas_compr_factor_table_values";

// The axes stay double because the model is run with them; they are narrowed to float for output.
// After a successful computeFactors, the factor for pressure i and temperature j is at i *
// temperatures.size() + j: in a 4 x 3 table, pressure 1 and temperature 2 are at 1 * 3 + 2 = 5.
struct ZTable {
    std::vector<double> pressures;
    std::vector<double> temperatures;
    std::vector<float> factors;  // row by row per pressure, as the record stores them
};

// Compares each value with the one before it, so 10,20,20 is refused at the second 20. Lists of no
// or one value pass; runZTable has checked the counts by then.
void requireStrictlyRising(const std::string& what, const std::vector<double>& values) {
    for (std::size_t i = 1; i < values.size(); ++i) {
        // Written as a negated "greater than" so that a NaN, for which each comparison is false,
        // is refused as well.
        if (!(values[i] > values[i - 1])) {
            throw InputError(what + ": the values must rise strictly; " + formatDouble(values[i]) + " follows " +
                             formatDouble(values[i - 1]) + " (the configuration check refuses such a table)");
        }
    }
}

// Keeps the values in the order given, without sorting or dropping duplicates; "10,20,30" gives
// three values. The option name is passed along for readNumber to use.
std::vector<double> readList(const std::string& option, std::string_view text) {
    std::vector<double> values;
    for (const std::string_view item : splitList(text, ',')) {
        values.push_back(readNumber(option, item));
    }
    return values;
}

// Fills the factors; on a point the model rejects, prints it and returns false.
bool computeFactors(const GasModelInfo& model, const GasInputs& inputs, uint16_t pressureUnit, uint16_t temperatureUnit,
                    const std::string& pressureLabel, const std::string& temperatureLabel, ZTable& table) {
    // Pressure is the outer loop and temperature the inner, which gives the row order that the CSV
    // output and the configuration rely on. Factors are appended, so the table must come in with
    // none; after a rejected point it holds just those computed before it.
    for (const double p : table.pressures) {
        for (const double t : table.temperatures) {
            const GasResult result = runGasModel(model.model, inputs, {p, pressureUnit}, {t, temperatureUnit});
            // A non-zero status flagged as a warning still comes with a usable factor, so the
            // point is kept and the loop goes on.
            if (result.status != 0 && !result.warning) {
                std::cout << "model: " << model.title << '\n'
                          << "status " << result.status << " at " << formatDouble(p) << ' ' << pressureLabel << ", "
                          << formatDouble(t) << ' ' << temperatureLabel << ": "
                          << gasStatusMeaning(model.model, result.status) << '\n';
                return false;
            }
            table.factors.push_back(static_cast<float>(result.compressibilityFactor));
        }
    }
    return true;
}

nlohmann::json paddedArray(const std::vector<float>& values, std::size_t slots) {
    nlohmann::json array = nlohmann::json::array();
    // The values are packed at the front and zeros follow. A 3 x 3 table therefore fills factor
    // slots 0 to 8 without gaps between its rows, and slots 9 to 62 are 0. Values beyond the slot
    // count would be dropped.
    for (std::size_t i = 0; i < slots; ++i) {
        array.push_back(i < values.size() ? floatAsShortDouble(values[i]) : 0.0);
    }
    return array;
}

std::vector<float> asFloats(const std::vector<double>& values) {
    // The braces pick the iterator-range constructor, as iterators cannot be float elements; each
    // double is narrowed on the way.
    return {values.begin(), values.end()};
}

// One key per line and each value on one line, ready to paste into (or to
// be) a configuration file.
std::string keysPerLine(const nlohmann::ordered_json& object) {
    // The count of remaining keys falls to 0 at the last one, which gets no comma, as JSON
    // demands. dump() without an indent keeps an array or nested object on one line, and dumping
    // the key as well quotes and escapes it. An empty object gives just the two braces.
    std::string text = "{\n";
    std::size_t remaining = object.size();
    for (const auto& [key, value] : object.items()) {
        text += "  " + nlohmann::json(key).dump() + ": " + value.dump() + (--remaining == 0 ? "\n" : ",\n");
    }
    return text + "}\n";
}

// The unit as the user gave it, for the unit field of a configuration: a
// symbol stays a symbol, a code becomes a number.
nlohmann::json unitForConfiguration(std::string_view text) {
    // The code is tried first, so a text that parses as a number is written as a JSON number and
    // not as a quoted string.
    if (const std::optional<unsigned> code = parseCode(text)) {
        return *code;
    }
    return std::string(text);
}

// Refuses a gauge spelling such as barg or psig before the ordinary unit reading. A plain "bar",
// whose reference is unstated, passes and is taken as absolute.
uint16_t readTableUnit(const std::string& option, Quantity quantity, std::string_view text, uint8_t communicationType) {
    if (quantity == Quantity::kPressure && findPressureSpelling(text).reference == PressureReference::Gauge) {
        throw InputError(option + ": '" + std::string(text) +
                         "' is a gauge unit; the models take absolute pressures, and so does the table");
    }
    return readUnit(option, quantity, text, communicationType);
}

// Each check on the lists, units, shape and format comes before computeFactors, so wrong input
// ends in an InputError without a model run.
int runZTable(const GasModelInfo& model, const GasOptionText& text) {
    // Checked here and not by the option parser, because ztable --from-config does without both
    // options.
    if (text.pressures.empty() || text.temperatures.empty()) {
        throw InputError(std::string(text.pressures.empty() ? "--pressures" : "--temperatures") +
                         " is required (or ztable --from-config FILE)");
    }
    // Read before the units, since its communicationType is needed to read them.
    const GasInputs inputs = readGasInputs(model, text);
    ZTable table;
    // Each option holds two arguments, the list and then the unit: "10,20,30 bar" arrives as
    // "10,20,30" at 0 and "bar" at 1.
    table.pressures = readList("--pressures", text.pressures.at(0));
    table.temperatures = readList("--temperatures", text.temperatures.at(0));
    const uint16_t pressureUnit =
        readTableUnit("--pressures", Quantity::kPressure, text.pressures.at(1), inputs.communicationType);
    const uint16_t temperatureUnit =
        readTableUnit("--temperatures", Quantity::kTemperature, text.temperatures.at(1), inputs.communicationType);
    const TableShape* shape = nullptr;
    for (const TableShape& candidate : kTableShapes) {
        // The order of the two counts matters: 4 pressures x 3 temperatures fits selection 2,
        // while 3 x 4 fits no shape and is refused below.
        if (candidate.pressures == table.pressures.size() && candidate.temperatures == table.temperatures.size()) {
            shape = &candidate;
        }
    }
    if (shape == nullptr) {
        throw InputError("a compressibility table has 3 pressures x 3 temperatures, 4 x 3 or 9 x 7; given " +
                         std::to_string(table.pressures.size()) + " x " + std::to_string(table.temperatures.size()));
    }
    requireStrictlyRising("--pressures", table.pressures);
    requireStrictlyRising("--temperatures", table.temperatures);
    const std::string format = text.format.empty() ? "csv" : text.format;
    if (format != "csv" && format != "json") {
        throw InputError("--format: '" + format + "' is not csv or json");
    }

    if (!computeFactors(model, inputs, pressureUnit, temperatureUnit, text.pressures[1], text.temperatures[1], table)) {
        return kExitFailed;
    }

    std::ostringstream out;
    if (format == "json") {
        // ordered_json keeps the keys in the order they are added here; the plain json type would
        // sort them by name.
        nlohmann::ordered_json keys;
        keys["gpd_static_pressure_unit"] = unitForConfiguration(text.pressures[1]);
        keys["gpd_temperature_unit"] = unitForConfiguration(text.temperatures[1]);
        keys["gpd_gas_density_selection"] = shape->selection;
        keys[kStaticPressureTable] = paddedArray(asFloats(table.pressures), kTablePressureSlots);
        keys[kTemperatureTable] = paddedArray(asFloats(table.temperatures), kTableTemperatureSlots);
        keys[kFactorTable] = paddedArray(table.factors, kTableFactorSlots);
        out << keysPerLine(keys);
    } else {
        out << "pressure (" << text.pressures[1] << ") \\ temperature (" << text.temperatures[1] << ")";
        for (const double t : table.temperatures) {
            // The axes are printed as the floats a configuration would store, though the model was
            // run with the doubles read from the command line.
            out << ',' << formatFloat(static_cast<float>(t));
        }
        out << '\n';
        for (std::size_t i = 0; i < table.pressures.size(); ++i) {
            out << formatFloat(static_cast<float>(table.pressures[i]));
            for (std::size_t j = 0; j < table.temperatures.size(); ++j) {
                out << ',' << formatFloat(table.factors[i * table.temperatures.size() + j]);
            }
            out << '\n';
        }
    }
    writeOutput(text.output, out.str());
    return kExitSuccess;
}

// n points from low to high, evenly spaced, each a float as the record
// stores it; the ends are the range limits exactly.
std::vector<double> grid(float low, float high, std::size_t n) {
    // With limits 10 and 90 and n = 9, point 3 is 10 + 80 * 3 / 8 = 40. The last point takes the
    // high limit directly, so rounding in the formula cannot move it. Each point is rounded to
    // float before the model sees it, so the factors belong to exactly the axis values that are
    // stored.
    std::vector<double> points;
    for (std::size_t i = 0; i < n; ++i) {
        const double point = i + 1 == n ? high
                                        : static_cast<double>(low) +
                                              (static_cast<double>(high) - low) * static_cast<double>(i) / (n - 1);
        points.push_back(static_cast<float>(point));
    }
    return points;
}

// An empty path means that --from-config was not given.
struct FromConfigText {
    std::string path;
    std::string output;
};

// Takes the model, gas data, units and ranges from the configuration's record, then puts the new
// tables into the original JSON text. The result is a 9 x 7 table, whatever table the
// configuration held before.
int runZTableFromConfig(const FromConfigText& text) {
    const InputText content = readInput(text.path, kConfigSizeLimit);
    if (!content.text) {
        throw InputError("--from-config: '" + text.path + "' " + content.problem);
    }
    OrvoDbClass record;
    const std::vector<std::string> problems = readConfigText(*content.text, record);
    if (!problems.empty()) {
        // The problems are gathered into one message, so that a user can mend them in a single
        // pass.
        std::string message = "--from-config: '" + text.path + "' is not a usable configuration:";
        for (const std::string& problem : problems) message += "\n  " + problem;
        throw InputError(message);
    }

    const GasModelInfo* model = nullptr;
    GasInputs inputs;
    // The record's unit codes are handed on as they are, together with the communication type they
    // are stored under.
    inputs.communicationType = record.gpd_communication_type;
    if (record.gpd_gas_density_selection == kSelectionSgerg88) {
        model = &gasModelInfo(GasModel::kSgerg88);
        // The reference condition of the standard density and calorific
        // value, 0 to 4 as for the gas command.
        if (record.gpd_temperature_reference_condition_for_gerg_selection > 4) {
            throw InputError("--from-config: gpd_temperature_reference_condition_for_gerg_selection is " +
                             std::to_string(record.gpd_temperature_reference_condition_for_gerg_selection) +
                             ", not a reference condition 0 to 4");
        }
        inputs.referenceCondition = record.gpd_temperature_reference_condition_for_gerg_selection;
        inputs.standardDensity = {record.gpd_gas_density_standard_condition_value, record.gpd_density_unit};
        inputs.calorificValue = record.fcd_calorific_value;
        // The record holds mole fractions in percent and the model input takes them as parts of
        // one: 2.5 becomes 0.025.
        inputs.co2 = static_cast<double>(record.gpd_mole_fractions_table_values[kCarbonDioxide]) / 100.0;
        inputs.h2 = static_cast<double>(record.gpd_mole_fractions_table_values[kHydrogen]) / 100.0;
    } else if (record.gpd_gas_density_selection == kSelectionDetail) {
        model = &gasModelInfo(GasModel::kDetail);
        // The detail model takes the whole composition, copied in the record's own component
        // order.
        for (std::size_t i = 0; i < kGasComponentCount; ++i) {
            inputs.composition[i] = static_cast<double>(record.gpd_mole_fractions_table_values[i]) / 100.0;
        }
    } else {
        throw InputError("--from-config: gpd_gas_density_selection is " +
                         std::to_string(record.gpd_gas_density_selection) +
                         "; the table is computed for 4 (SGERG-88) or 5 (AGA-8 detail), whose gas data the "
                         "configuration holds");
    }
    // Negating "low is below high" refuses equal limits and NaN as well as reversed ones. With
    // equal limits, all points of an axis would coincide.
    if (!(record.gpd_static_pressure_range_low_limit_value < record.gpd_static_pressure_range_high_limit_value) ||
        !(record.gpd_temperature_range_low_limit_value < record.gpd_temperature_range_high_limit_value)) {
        throw InputError(
            "--from-config: the static pressure and temperature ranges must each have a low limit "
            "below the high limit");
    }
    ZTable table;
    table.pressures = grid(record.gpd_static_pressure_range_low_limit_value,
                           record.gpd_static_pressure_range_high_limit_value, kTablePressureSlots);
    table.temperatures = grid(record.gpd_temperature_range_low_limit_value,
                              record.gpd_temperature_range_high_limit_value, kTableTemperatureSlots);
    const Quantity pressureQuantity[] = {Quantity::kPressure};
    const Quantity temperatureQuantity[] = {Quantity::kTemperature};
    // The labels serve just the message about a rejected point; the calculation uses the unit
    // codes.
    if (!computeFactors(*model, inputs, record.gpd_static_pressure_unit, record.gpd_temperature_unit,
                        unitLabel(pressureQuantity, inputs.communicationType, record.gpd_static_pressure_unit),
                        unitLabel(temperatureQuantity, inputs.communicationType, record.gpd_temperature_unit), table)) {
        return kExitFailed;
    }

    // The configuration as it came, with the three tables replaced.
    nlohmann::ordered_json configuration = nlohmann::ordered_json::parse(*content.text);
    // Working on the parsed text, and not on the record, keeps the other keys and their order. A
    // table key that is already there is replaced in place, and one that is absent is added at the
    // end. The selection stays at 4 or 5, as it was.
    configuration[kStaticPressureTable] = paddedArray(asFloats(table.pressures), kTablePressureSlots);
    configuration[kTemperatureTable] = paddedArray(asFloats(table.temperatures), kTableTemperatureSlots);
    configuration[kFactorTable] = paddedArray(table.factors, kTableFactorSlots);
    writeOutput(text.output, keysPerLine(configuration));
    return kExitSuccess;
}

// The options are the same for each model, so the model argument goes unused. They write into
// text, which must still exist when the command line is parsed.
void addTableOptions(CLI::App& sub, const GasModelInfo& /*model*/, GasOptionText& text) {
    // Exactly two arguments are taken, the comma-separated list and the unit. The REQUIRED in the
    // help text is enforced by runZTable and not by the parser.
    sub.add_option("--pressures", text.pressures,
                   "Absolute static pressures of the table, rising, with their unit (e.g. 10,20,30 bar)")
        ->expected(2)
        ->option_text("LIST UNIT REQUIRED");
    sub.add_option("--temperatures", text.temperatures,
                   "Temperatures of the table, rising, with their unit (e.g. 0,10,20 degC)")
        ->expected(2)
        ->option_text("LIST UNIT REQUIRED");
    sub.add_option("--format", text.format, "csv (default) or json (configuration keys)");
    sub.add_option("--output", text.output, "Write the table to FILE instead of stdout")->type_name("FILE");
}

}  // namespace

void addZTableCommand(CLI::App& app, int& exitCode) {
    CLI::App* command = app.add_subcommand(
        "ztable",
        "Compressibility factor table for a configuration (rows per pressure), from the command line "
        "or from a configuration's own gas data and ranges (--from-config)");
    // Shared because the options write into it during parsing, after this function has returned;
    // the copy in the lambda below keeps it alive.
    auto fromConfig = std::make_shared<FromConfigText>();
    command
        ->add_option("--from-config", fromConfig->path,
                     "Configuration (JSON) with compressibility selection 4 (SGERG-88) or 5 (AGA-8 detail): "
                     "a 9 x 7 table over its static pressure and temperature ranges, written back into "
                     "the configuration")
        ->type_name("FILE");
    // This --output belongs to the ztable command itself and feeds the configuration route; the
    // --output from addTableOptions fills a separate field, which runZTable reads.
    command->add_option("--output", fromConfig->output, "With --from-config: write to FILE instead of stdout")
        ->type_name("FILE");
    // The lambda returns false, leaving exitCode alone, when --from-config was not given, and true
    // once that route has run and set exitCode.
    addModelSubcommands(*command, exitCode, addTableOptions, runZTable, [fromConfig, &exitCode] {
        if (fromConfig->path.empty()) return false;
        exitCode = runZTableFromConfig(*fromConfig);
        return true;
    });
}

}  // namespace OrvoCalcs::cli

#include "orvocalc/gas_command.hpp"

#include <nlohmann/json.hpp>

#include <iostream>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "orvocalc/command_support.hpp"
#include "orvocalc/gas_models.hpp"
#include "orvocalc/number_format.hpp"
#include "orvocalc/protocol_codes.hpp"
#include "orvocalc/unit_symbols.hpp"

namespace OrvoCalcs::cli {

namespace {

constexpr const char* kReferenceConditionHelp =
    "Reference condition of the standard density and calorific value: 0 = 25 degC / 0 degC, "
    "1.01325 bar; 1 = 0 degC / 0 degC, 1.01325 bar; 2 = 15 degC / 15 degC, 1.01325 bar; "
    "3 = 60 degF / 60 degF, 1.01592 bar; 4 = 60 degF / 60 degF, 1.0156 bar";

// The options of one model, as typed; read into GasInputs after parsing.
struct GasOptionText {
    std::string protocol = "fieldbus";
    std::vector<std::string> pressure;     // VALUE UNIT
    std::vector<std::string> temperature;  // VALUE UNIT
    std::vector<std::string> standardDensity;
    int referenceCondition = 0;
    std::string calorificValue;
    std::string n2 = "0";
    std::string co2 = "0";
    std::string h2 = "0";
    std::string co = "0";
    std::string composition;
    // ztable only
    std::vector<std::string> pressures;     // LIST UNIT
    std::vector<std::string> temperatures;  // LIST UNIT
    std::string format = "csv";
};

double readNumber(const std::string& option, std::string_view text,
                  Precision precision = Precision::Single) {
    const ParsedNumber number = parseNumber(text, precision);
    if (!number.value) {
        throw InputError(option + ": '" + std::string(text) + "' " + number.problem);
    }
    return *number.value;
}

uint16_t readUnit(const std::string& option, Quantity quantity, std::string_view text,
                  uint8_t communicationType) {
    const Quantity quantities[] = {quantity};
    const UnitResolution unit = resolveUnit(quantities, text, communicationType);
    if (!unit.protocolCode) {
        throw InputError(option + ": " + unit.error);
    }
    return *unit.protocolCode;
}

ProtocolValue readValueWithUnit(const std::string& option, const std::vector<std::string>& tokens,
                                Quantity quantity, uint8_t communicationType) {
    // CLI11 has already insisted on exactly two tokens.
    return {readNumber(option, tokens.at(0)), readUnit(option, quantity, tokens.at(1), communicationType)};
}

std::vector<double> readList(const std::string& option, std::string_view text) {
    std::vector<double> values;
    for (const std::string_view item : splitList(text, ',')) {
        values.push_back(readNumber(option, item));
    }
    return values;
}

std::array<double, kGasComponentCount> readComposition(std::string_view text) {
    std::array<double, kGasComponentCount> fractions{};
    std::array<bool, kGasComponentCount> seen{};
    for (const std::string_view item : splitList(text, ',')) {
        const std::size_t equals = item.find('=');
        if (equals == std::string_view::npos) {
            throw InputError("--composition: '" + std::string(item) + "' is not NAME=FRACTION");
        }
        const std::string_view name = item.substr(0, equals);
        const std::size_t index = findGasComponent(name);
        if (index == kGasComponentCount) {
            throw InputError("--composition: '" + std::string(name) +
                             "' is not a component (methane, nitrogen, carbon-dioxide, ethane, "
                             "propane, water, hydrogen-sulfide, hydrogen, carbon-monoxide, oxygen, "
                             "i-butane, n-butane, i-pentane, n-pentane, n-hexane, n-heptane, "
                             "n-octane, n-nonane, n-decane, helium, argon, or their formulas)");
        }
        if (seen[index]) {
            throw InputError("--composition: " + std::string(kGasComponents[index].name) +
                             " is given twice");
        }
        seen[index] = true;
        fractions[index] = readNumber("--composition", item.substr(equals + 1), Precision::Double);
    }
    return fractions;
}

GasInputs readGasInputs(const GasModelInfo& model, const GasOptionText& text) {
    GasInputs inputs;
    const std::optional<uint8_t> communicationType = communicationTypeFromText(text.protocol);
    if (!communicationType) {
        throw InputError("--protocol: '" + text.protocol + "' is not hart, profibus or fieldbus");
    }
    inputs.communicationType = *communicationType;
    inputs.referenceCondition = static_cast<uint8_t>(text.referenceCondition);
    if ((model.inputs & kInputStandardDensity) != 0) {
        inputs.standardDensity = readValueWithUnit("--standard-density", text.standardDensity,
                                                   Quantity::kDensity, inputs.communicationType);
    }
    if ((model.inputs & kInputCalorificValue) != 0) {
        inputs.calorificValue = readNumber("--calorific-value", text.calorificValue, Precision::Double);
    }
    if ((model.inputs & kInputN2) != 0) {
        inputs.n2 = readNumber("--n2", text.n2, Precision::Double);
    }
    if ((model.inputs & kInputCo2) != 0) {
        inputs.co2 = readNumber("--co2", text.co2, Precision::Double);
    }
    if ((model.inputs & kInputH2) != 0) {
        inputs.h2 = readNumber("--h2", text.h2, Precision::Double);
    }
    if ((model.inputs & kInputCo) != 0) {
        inputs.co = readNumber("--co", text.co, Precision::Double);
    }
    if ((model.inputs & kInputComposition) != 0) {
        inputs.composition = readComposition(text.composition);
    }
    return inputs;
}

void addModelOptions(CLI::App& command, const GasModelInfo& model, GasOptionText& text) {
    command.add_option("--protocol", text.protocol,
                       "Protocol whose unit codes the unit symbols map to: hart, profibus or "
                       "fieldbus; a unit given as a number is a code of this protocol")
        ->capture_default_str();
    if ((model.inputs & kInputStandardDensity) != 0) {
        command.add_option("--reference-condition", text.referenceCondition, kReferenceConditionHelp)
            ->check(CLI::Range(0, 4))
            ->capture_default_str();
        command.add_option("--standard-density", text.standardDensity,
                           "Standard density at the reference condition, with its unit (e.g. 0.8 kg/m3)")
            ->expected(2)
            ->option_text("VALUE UNIT REQUIRED")
            ->required();
    }
    if ((model.inputs & kInputCalorificValue) != 0) {
        command.add_option("--calorific-value", text.calorificValue,
                           "Superior calorific value in MJ/m3 at the reference condition")
            ->type_name("MJ/m3")
            ->required();
    }
    if ((model.inputs & kInputN2) != 0) {
        command.add_option("--n2", text.n2, "Nitrogen mole fraction (fraction of 1)")
            ->type_name("FRACTION")
            ->capture_default_str();
    }
    if ((model.inputs & kInputCo2) != 0) {
        command.add_option("--co2", text.co2, "Carbon dioxide mole fraction (fraction of 1)")
            ->type_name("FRACTION")
            ->capture_default_str();
    }
    if ((model.inputs & kInputH2) != 0) {
        command.add_option("--h2", text.h2, "Hydrogen mole fraction (fraction of 1)")
            ->type_name("FRACTION")
            ->capture_default_str();
    }
    if ((model.inputs & kInputCo) != 0) {
        command.add_option("--co", text.co, "Carbon monoxide mole fraction (fraction of 1)")
            ->type_name("FRACTION")
            ->capture_default_str();
    }
    if ((model.inputs & kInputComposition) != 0) {
        command.add_option("--composition", text.composition,
                           "Mole fractions (fractions of 1) as NAME=FRACTION,...; any order, "
                           "missing components are 0")
            ->type_name("LIST")
            ->required();
    }
}

std::string_view densityUnit(DensityKind kind) {
    return kind == DensityKind::kMolar ? "mol/dm3" : "kg/m3";
}

std::string_view densityLabel(DensityKind kind) {
    return kind == DensityKind::kMolar ? "molar density" : "density";
}

// After a failure: what the model was given, from the standard density and
// calorific value after the reference-condition correction, so that a value
// in the wrong unit or at another reference state shows.
void printModelInputs(const GasModelInfo& model, const GasResult& result) {
    if (result.relativeDensity != 0.0) {
        std::cout << "relative density given to the model: " << formatDouble(result.relativeDensity) << '\n';
    }
    if (result.calorificValue != 0.0 && (model.inputs & kInputCalorificValue) != 0) {
        std::cout << "calorific value given to the model: " << formatDouble(result.calorificValue) << " MJ/m3\n";
    }
}

int runGas(const GasModelInfo& model, const GasOptionText& text) {
    const GasInputs inputs = readGasInputs(model, text);
    const ProtocolValue pressure =
        readValueWithUnit("--pressure", text.pressure, Quantity::kPressure, inputs.communicationType);
    const ProtocolValue temperature = readValueWithUnit("--temperature", text.temperature,
                                                        Quantity::kTemperature, inputs.communicationType);
    const GasResult result = runGasModel(model.model, inputs, pressure, temperature);
    std::cout << "model: " << model.title << '\n';
    if (result.status != 0) {
        std::cout << "status " << result.status << ": " << gasStatusMeaning(model.model, result.status)
                  << '\n';
        printModelInputs(model, result);
        return kExitFailed;
    }
    std::cout << "Z: " << formatDouble(result.compressibilityFactor) << '\n';
    if (model.density == DensityKind::kNone) {
        std::cout << "density: not computed by this model\n";
    } else {
        std::cout << densityLabel(model.density) << ": " << formatDouble(result.density) << ' '
                  << densityUnit(model.density) << '\n';
    }
    return kExitSuccess;
}

// The table sizes that a configuration's compressibility selection takes:
// pressures x temperatures and the selection code for it.
struct TableShape {
    std::size_t pressures;
    std::size_t temperatures;
    int selection;
};

// A 9 x 7 table fits the selections 3 to 7; 4 and 5 would also make the
// check test the input ranges of a model and need its gas data, so the plain
// table selection 3 is the one written out.
constexpr std::array<TableShape, 3> kTableShapes{{{3, 3, 1}, {4, 3, 2}, {9, 7, 3}}};
constexpr std::size_t kTablePressureSlots = 9;
constexpr std::size_t kTableTemperatureSlots = 7;
constexpr std::size_t kTableFactorSlots = 63;

// The unit as the user gave it, for the unit field of a configuration: a
// symbol stays a symbol, a code becomes a number.
nlohmann::json unitForConfiguration(std::string_view text) {
    if (const std::optional<unsigned> code = parseCode(text)) {
        return *code;
    }
    return std::string(text);
}

nlohmann::json paddedArray(const std::vector<float>& values, std::size_t slots) {
    nlohmann::json array = nlohmann::json::array();
    for (std::size_t i = 0; i < slots; ++i) {
        array.push_back(i < values.size() ? floatAsShortDouble(values[i]) : 0.0);
    }
    return array;
}

int runZTable(const GasModelInfo& model, const GasOptionText& text) {
    const GasInputs inputs = readGasInputs(model, text);
    const std::vector<double> pressures = readList("--pressures", text.pressures.at(0));
    const std::vector<double> temperatures = readList("--temperatures", text.temperatures.at(0));
    const uint16_t pressureUnit =
        readUnit("--pressures", Quantity::kPressure, text.pressures.at(1), inputs.communicationType);
    const uint16_t temperatureUnit = readUnit("--temperatures", Quantity::kTemperature,
                                              text.temperatures.at(1), inputs.communicationType);
    const TableShape* shape = nullptr;
    for (const TableShape& candidate : kTableShapes) {
        if (candidate.pressures == pressures.size() && candidate.temperatures == temperatures.size()) {
            shape = &candidate;
        }
    }
    if (shape == nullptr) {
        throw InputError("a compressibility table has 3 pressures x 3 temperatures, 4 x 3 or 9 x 7; "
                         "given " + std::to_string(pressures.size()) + " x " +
                         std::to_string(temperatures.size()));
    }
    if (text.format != "csv" && text.format != "json") {
        throw InputError("--format: '" + text.format + "' is not csv or json");
    }

    // Row by row per pressure, as the configuration stores the factors. Each
    // factor is kept as the single-precision value the record will hold.
    std::vector<float> factors;
    for (const double p : pressures) {
        for (const double t : temperatures) {
            const GasResult result =
                runGasModel(model.model, inputs, {p, pressureUnit}, {t, temperatureUnit});
            if (result.status != 0) {
                std::cout << "model: " << model.title << '\n'
                          << "status " << result.status << " at " << formatDouble(p) << ' '
                          << text.pressures[1] << ", " << formatDouble(t) << ' ' << text.temperatures[1]
                          << ": " << gasStatusMeaning(model.model, result.status) << '\n';
                return kExitFailed;
            }
            factors.push_back(static_cast<float>(result.compressibilityFactor));
        }
    }

    if (text.format == "json") {
        std::vector<float> pressureValues(pressures.begin(), pressures.end());
        std::vector<float> temperatureValues(temperatures.begin(), temperatures.end());
        nlohmann::ordered_json out;
        out["gpd_static_pressure_unit"] = unitForConfiguration(text.pressures[1]);
        out["gpd_temperature_unit"] = unitForConfiguration(text.temperatures[1]);
        out["gpd_gas_density_selection"] = shape->selection;
        out["gpd_spline_gas_static_pressure_table_values"] = paddedArray(pressureValues, kTablePressureSlots);
        out["gpd_spline_gas_temperature_table_values"] =
            paddedArray(temperatureValues, kTableTemperatureSlots);
        out["gpd_spline_gas_compr_factor_table_values"] = paddedArray(factors, kTableFactorSlots);
        // One key per line and each table on one line, ready to paste into
        // a configuration file.
        std::cout << "{\n";
        std::size_t remaining = out.size();
        for (const auto& [key, value] : out.items()) {
            std::cout << "  " << nlohmann::json(key).dump() << ": " << value.dump()
                      << (--remaining == 0 ? "\n" : ",\n");
        }
        std::cout << "}\n";
        return kExitSuccess;
    }

    std::cout << "pressure (" << text.pressures[1] << ") \\ temperature (" << text.temperatures[1] << ")";
    for (const double t : temperatures) {
        std::cout << ',' << formatFloat(static_cast<float>(t));
    }
    std::cout << '\n';
    for (std::size_t i = 0; i < pressures.size(); ++i) {
        std::cout << formatFloat(static_cast<float>(pressures[i]));
        for (std::size_t j = 0; j < temperatures.size(); ++j) {
            std::cout << ',' << formatFloat(factors[i * temperatures.size() + j]);
        }
        std::cout << '\n';
    }
    return kExitSuccess;
}

template <typename Run>
void addModelSubcommands(CLI::App& command, int& exitCode, bool table, Run run) {
    // Each model is a subcommand with its own options. A word that names no
    // model lands in MODEL and is reported with the list of models.
    std::string models;
    for (const GasModelInfo& model : gasModels()) {
        models += (models.empty() ? "" : ", ");
        models += model.name;
    }
    auto unknownModel = std::make_shared<std::string>();
    command.add_option("model", *unknownModel, "The model: " + models);
    command.require_subcommand(0, 1);
    CLI::App* parent = &command;
    command.callback([parent, unknownModel, models] {
        if (parent->get_subcommands().empty()) {
            throw InputError(parent->get_name() + ": " +
                             (unknownModel->empty() ? std::string("name a model")
                                                    : "'" + *unknownModel + "' is not a model") +
                             " (" + models + ")");
        }
    });
    for (const GasModelInfo& model : gasModels()) {
        CLI::App* sub = command.add_subcommand(std::string(model.name), std::string(model.title));
        auto text = std::make_shared<GasOptionText>();
        if (table) {
            sub->add_option("--pressures", text->pressures,
                            "Static pressures of the table, with their unit (e.g. 10,20,30 bar)")
                ->expected(2)
                ->option_text("LIST UNIT REQUIRED")
                ->required();
            sub->add_option("--temperatures", text->temperatures,
                            "Temperatures of the table, with their unit (e.g. 0,10,20 degC)")
                ->expected(2)
                ->option_text("LIST UNIT REQUIRED")
                ->required();
            sub->add_option("--format", text->format, "csv or json (configuration keys)")
                ->capture_default_str();
        } else {
            sub->add_option("--pressure", text->pressure, "Pressure, with its unit (e.g. 60 bar)")
                ->expected(2)
                ->option_text("VALUE UNIT REQUIRED")
                ->required();
            sub->add_option("--temperature", text->temperature, "Temperature, with its unit (e.g. 10 degC)")
                ->expected(2)
                ->option_text("VALUE UNIT REQUIRED")
                ->required();
        }
        addModelOptions(*sub, model, *text);
        const GasModelInfo* info = &model;
        sub->callback([info, text, &exitCode, run] { exitCode = run(*info, *text); });
    }
}

}  // namespace

void addGasCommand(CLI::App& app, int& exitCode) {
    CLI::App* gas = app.add_subcommand("gas", "Compressibility factor Z and density of a gas at one state");
    addModelSubcommands(*gas, exitCode, false, runGas);
}

void addZTableCommand(CLI::App& app, int& exitCode) {
    CLI::App* table = app.add_subcommand(
        "ztable", "Compressibility factor table for a configuration (rows per pressure)");
    addModelSubcommands(*table, exitCode, true, runZTable);
}

}  // namespace OrvoCalcs::cli

/*
 * Takes a gas calculation from command-line text to a written report. addGasCommand hands
 * addStateOptions and runGas to addModelSubcommands; the options fill a GasOptionText, and runGas
 * turns its strings into numbers and unit codes. With --states the rest is left to runGasStates;
 * otherwise one state goes through runGasModel or runGasProperties into a StateReport, which is
 * formatted in memory and handed to writeOutput in one piece.
 */
#include "orvocalc/gas_command.hpp"

#include <sstream>
#include <string>

#include "orvocalc/command_support.hpp"
#include "orvocalc/gas_options.hpp"
#include "orvocalc/gas_report.hpp"
#include "orvocalc/gas_states.hpp"
#include "orvocalc/model_subcommands.hpp"
#include "orvocalc/output_file.hpp"

namespace OrvoCalcs::cli {

namespace {

// The inputs are read first because their communicationType decides which unit codes the pressure
// and temperature texts below turn into.
int runGas(const GasModelInfo& model, const GasOptionText& text) {
    const GasInputs inputs = readGasInputs(model, text);
    if (!text.states.empty()) {
        if (!text.pressure.empty() || !text.temperature.empty()) {
            throw InputError("--states gives the pressures and temperatures: drop --pressure and --temperature");
        }
        return runGasStates(model, text, inputs);
    }
    // Besides asking for the options, this keeps the index reads below valid: a given option holds
    // two strings, value and unit, through expected(2). When both are missing, the message names
    // --pressure.
    if (text.pressure.empty() || text.temperature.empty()) {
        throw InputError(std::string(text.pressure.empty() ? "--pressure" : "--temperature") +
                         " is required (or --states FILE)");
    }
    // An empty format means the option was not given. The default is filled in here and not in the
    // option, since --states has another one.
    const ReportFormat format = reportFormatFromText(text.format.empty() ? "text" : text.format);
    const StatePressure pressure = readStatePressure(text.pressure.at(0), text.pressure.at(1), inputs.communicationType,
                                                     readAtmosphericPressure(text, inputs.communicationType));
    if (!pressure.problem.empty()) {
        throw InputError("--pressure: " + pressure.problem);
    }
    const ProtocolValue temperature{
        readNumber("--temperature", text.temperature.at(0)),
        readUnit("--temperature", Quantity::kTemperature, text.temperature.at(1), inputs.communicationType)};

    StateReport report;
    report.pressureText = text.pressure[0];
    report.temperatureText = text.temperature[0];
    // The typed number stays in pressureText; the absolute value is reported beside it only when
    // an atmospheric pressure was added. For example, 60 barg with 1.01325 bar is 61.01325 bar
    // absolute.
    if (pressure.madeAbsolute) {
        report.absolutePressure = pressure.pressure.value;
        report.absolutePressureUnit = pressure.absoluteUnit;
    }
    // Both branches have to leave their status in report.result, which decides the exit code at
    // the end.
    if (text.properties) {
        setProperties(report, model, runGasProperties(model.model, inputs, pressure.pressure, temperature));
    } else {
        report.result = runGasModel(model.model, inputs, pressure.pressure, temperature);
    }

    ReportLayout layout{&model, text.pressure[1], text.temperature[1], false, {}};
    layout.properties = text.properties;
    if (pressure.madeAbsolute) layout.absolutePressureUnit = pressure.absoluteUnit;
    std::ostringstream out;
    switch (format) {
        case ReportFormat::Text:
            writeTextReport(out, model, report);
            break;
        case ReportFormat::Csv:
            // Header and row get the same layout, so that their columns agree.
            writeCsvHeader(out, layout);
            writeCsvRow(out, layout, report);
            break;
        case ReportFormat::Json:
            out << reportAsJson(layout, report).dump(2) << '\n';
            break;
    }
    writeOutput(text.output, out.str());
    // A warning has a nonzero status but still counts as success. The report is written before
    // this, so a failed calculation shows its status too.
    return report.result.status == 0 || report.result.warning ? kExitSuccess : kExitFailed;
}

// The options keep references to the members of text, which must therefore outlive the parsing.
void addStateOptions(CLI::App& sub, const GasModelInfo& model, GasOptionText& text) {
    sub.add_option("--pressure", text.pressure,
                   "Absolute pressure, with its unit (e.g. 60 bar, 60 bara, 870 psia); a gauge unit "
                   "(barg, psig, kPa(g)) needs --atmospheric-pressure")
        ->expected(2)
        ->option_text("VALUE UNIT");
    sub.add_option("--temperature", text.temperature, "Temperature, with its unit (e.g. 10 degC)")
        ->expected(2)
        ->option_text("VALUE UNIT");
    sub.add_option("--atmospheric-pressure", text.atmosphericPressure,
                   "Atmospheric pressure to add to a gauge pressure (e.g. 1.01325 bar)")
        ->expected(2)
        ->option_text("VALUE UNIT");
    sub.add_option("--states", text.states,
                   "CSV file (or - for stdin) of states, one per row: columns \"pressure [UNIT]\", "
                   "\"temperature [UNIT]\" and optional composition columns; one output row per input row")
        ->type_name("FILE");
    // For a model without property functions the flag does not exist, so the parser rejects it
    // before runGas is reached.
    if (hasProperties(model.model)) {
        sub.add_flag("--properties", text.properties,
                     "Every property of the state: pressure derivatives, U, H, S, Cv, Cp, speed of sound, G, "
                     "Joule-Thomson coefficient, isentropic exponent, A (each with its unit)");
    }
    sub.add_option("--threads", text.threads, "Threads for --states (0: one per core)")->capture_default_str();
    sub.add_option("--format", text.format, "text (default; csv with --states), json or csv");
    sub.add_option("--output", text.output, "Write the result to FILE instead of stdout")->type_name("FILE");
}

}  // namespace

void addGasCommand(CLI::App& app, int& exitCode) {
    CLI::App* gas = app.add_subcommand(
        "gas", "Compressibility factor Z and density of a gas at one state, or at every state of a CSV file");
    addModelSubcommands(*gas, exitCode, addStateOptions, runGas);
}

}  // namespace OrvoCalcs::cli

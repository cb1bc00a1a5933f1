/*
 * Implements the `check` subcommand: it reads a configuration into an OrvoDbClass record, checks
 * it and prints the outcome as text or JSON. The path splits early. Reading fills the record and
 * an Unusable, and one with problems ends the run before the check, since the record may then be
 * incomplete. Otherwise runCheck turns the result of checkConfiguration into a CheckReport, which
 * either output form prints without deciding anything anew. The exit code follows from the
 * report's status alone. Registration only binds options and a callback, so the work happens while
 * the command line is parsed.
 */
#include "orvocalc/check_command.hpp"

#include <orvocalcs/configuration_check.hpp>
#include <orvocalcs/orvo_db_class.hpp>
#include <orvocalcs/result_texts.hpp>

#include <nlohmann/json.hpp>

#include <algorithm>
#include <iostream>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "orvocalc/command_support.hpp"
#include "orvocalc/config_fields.hpp"
#include "orvocalc/config_messages.hpp"
#include "orvocalc/config_reader.hpp"
#include "orvocalc/config_required.hpp"
#include "orvocalc/input_file.hpp"
#include "orvocalc/number_format.hpp"
#include "orvocalc/protocol_codes.hpp"
#include "orvocalc/text_escape.hpp"
#include "orvocalc/unit_symbols.hpp"

namespace OrvoCalcs::cli {

namespace {

// Selects which results runCheck reports: 2 gives the flow ranges and base conditions, and every
// other calculation type takes the mass range branch.
constexpr uint8_t kCalculationTypeFlow = 2;

// Filled by the option parser and read by the callback, so it has to outlive addCheckCommand,
// which holds it in a shared pointer.
struct CheckText {
    std::string path;
    bool json = false;
};

// A value of the record in the host's unit, or why the check could not
// derive it.
struct ReportValue {
    // A view, not a copy: runCheck passes string literals here, which live as long as the program.
    // A name built at run time would dangle.
    std::string_view field;
    float value;
    std::string unit;
    uint16_t unitCode;
    // Decides which of the others counts: when true, value is printed; when false, value is
    // ignored and notDerived gives the reason.
    bool derived;
    std::string notDerived;
};

// Why the check failed. At most one of decoded and unitField is set, and with neither, message is
// all there is to say. The brace initialisers in runCheck depend on the order of these members.
struct Problem {
    std::string message;
    std::optional<DecodedResult> decoded;  // for a rule result
    std::optional<std::string> unitField;  // for an untranslated unit code
    uint16_t unitCode = 0;
};

// Everything the printers need from one check. The error and the warning are independent, so a
// report can hold both, either or neither, and an empty readBack means the calculation type has
// none.
struct CheckReport {
    uint16_t status = 0;
    uint16_t configurationResult = 0;
    uint16_t warningResult = 0;
    std::optional<Problem> error;
    std::optional<DecodedResult> warning;
    std::vector<CheckFinding> findings;
    std::vector<ReportValue> derivedRanges;
    std::vector<ReportValue> readBack;
};

// Every quantity: a finding's unit code is looked up among all of them.
constexpr Quantity kAllQuantities[] = {
    Quantity::kPressure, Quantity::kTemperature, Quantity::kDensity,
    Quantity::kMassFlow, Quantity::kVolumeFlow,  Quantity::kHeatTransferRate,
    Quantity::kLevel,    Quantity::kDiameter,    Quantity::kVolume,
    Quantity::kMass,     Quantity::kViscosity,
};

// Pairs a checked value with the unit it is expressed in. The label depends on the communication
// type as well as the code, and the quantities limit which units the code is looked up among.
ReportValue valueOf(const OrvoDbClass& record, std::string_view field, const CheckedValue& value, uint16_t unitCode,
                    std::span<const Quantity> quantities) {
    return {field,    value.value,   unitLabel(quantities, record.gpd_communication_type, unitCode),
            unitCode, value.derived, value.notDerived};
}

// Explains a unit code that could not be translated. The code is fetched from the record by field
// name, and the message blames the communication type first when that is itself out of range,
// because no unit code can be judged without it.
Problem unitCodeProblem(const OrvoDbClass& record, std::string_view field) {
    Problem problem;
    problem.unitField = std::string(field);
    for (const ConfigField& candidate : configFields()) {
        if (candidate.name == field) {
            // The table stores members of several types. Asking for the uint16_t one is right for
            // unit fields only, so a field passed here must be a unit code; a name the table does
            // not hold leaves the code at 0.
            problem.unitCode = record.*std::get<uint16_t OrvoDbClass::*>(candidate.member);
        }
    }
    const uint8_t comm = record.gpd_communication_type;
    // Tested before communicationTypeName is called below, so that function receives only types
    // under the count.
    if (comm >= kCommunicationTypeCount) {
        problem.message = std::string(field) + ": gpd_communication_type " + std::to_string(comm) +
                          " is not 0 (HART), 1 (PROFIBUS) or 2 (Fieldbus)";
    } else {
        problem.message = std::string(field) + ": unit code " + std::to_string(problem.unitCode) + " is not a " +
                          communicationTypeName(comm) + " unit code";
    }
    return problem;
}

// The unit of a finding's value and limit, as the tool names units.
std::string findingUnit(const OrvoDbClass& record, const CheckFinding& finding) {
    // Code 0 stands for a finding without a unit code, whose unit is then the text it carries
    // itself.
    if (finding.unitCode != 0) {
        return unitLabel(kAllQuantities, record.gpd_communication_type, finding.unitCode);
    }
    return finding.unit;
}

// Runs the check and reshapes its result for printing. Derived values are collected whatever the
// status, so a failed check still shows the ranges that could be worked out and the reasons for
// the others.
CheckReport runCheck(const OrvoDbClass& record) {
    // The value form of the check: the record stays as it is, and every
    // finding comes with its value and limit.
    const ConfigCheckResult checked = checkConfiguration(record);
    CheckReport report;
    report.status = checked.status;
    report.configurationResult = checked.error.code;
    report.warningResult = checked.warning.code;
    // Copies only the first findingCount entries, the part of the array that is filled.
    report.findings.assign(checked.findings, checked.findings + checked.findingCount);

    // The order matters: statuses for an untranslated unit and for failed normalisation are picked
    // out first, because the last branch treats whatever is left as a broken rule and decodes
    // configurationResult to describe it.
    const std::optional<std::string_view> unitField = untranslatedUnitField(report.status);
    if (unitField) {
        report.error = unitCodeProblem(record, *unitField);
    } else if (report.status == kCheckNormalisationFailed) {
        report.error = Problem{"the conversion of the configuration into base units failed", {}, {}, 0};
    } else if (report.status != kCheckPassed) {
        const DecodedResult decoded = decodeResult(report.configurationResult);
        report.error = Problem{describeResult(decoded), decoded, {}, 0};
    }
    // Not tied to the status: a configuration that passes can still carry a warning, with 0
    // meaning none.
    if (report.warningResult != 0) {
        report.warning = decodeResult(report.warningResult);
    }

    const Quantity density[] = {Quantity::kDensity};
    const Quantity temperature[] = {Quantity::kTemperature};
    const Quantity volumeFlow[] = {Quantity::kVolumeFlow};
    const Quantity heatRate[] = {Quantity::kHeatTransferRate};
    const Quantity mass[] = {Quantity::kMass};
    const OrvoDbClass& r = record;
    if (r.gpd_calculation_type == kCalculationTypeFlow) {
        // The quantities for the mass flow unit depend on the record, unlike those of the other
        // units, which are fixed.
        const std::span<const Quantity> massFlow = massFlowUnitQuantities(r);
        report.derivedRanges = {
            valueOf(r, "fcd_mass_flow_range_high_limit_value", checked.massFlowRangeHigh, r.fcd_mass_flow_unit,
                    massFlow),
            valueOf(r, "fcd_mass_flow_range_low_limit_value", checked.massFlowRangeLow, r.fcd_mass_flow_unit, massFlow),
            valueOf(r, "fcd_volume_flow_range_high_limit_value", checked.volumeFlowRangeHigh, r.fcd_volume_flow_unit,
                    volumeFlow),
            valueOf(r, "fcd_volume_flow_range_low_limit_value", checked.volumeFlowRangeLow, r.fcd_volume_flow_unit,
                    volumeFlow),
            valueOf(r, "fcd_heat_transfer_rate_range_high_limit_value", checked.heatTransferRateRangeHigh,
                    r.fcd_heat_transfer_rate_unit, heatRate),
            valueOf(r, "fcd_heat_transfer_rate_range_low_limit_value", checked.heatTransferRateRangeLow,
                    r.fcd_heat_transfer_rate_unit, heatRate),
        };
        // Only the flow calculation fills this. In the other branch it stays empty, which JSON
        // shows as null and the text output leaves out.
        report.readBack = {
            valueOf(r, "fcd_density_base_condition_value", checked.densityBase, r.gpd_density_unit, density),
            valueOf(r, "fcd_temperature_base_condition_value", checked.temperatureBase, r.gpd_temperature_unit,
                    temperature),
        };
    } else {
        report.derivedRanges = {
            valueOf(r, "lcd_mass_range_high_limit_value", checked.massRangeHigh, r.lcd_mass_unit, mass),
            valueOf(r, "lcd_mass_range_low_limit_value", checked.massRangeLow, r.lcd_mass_unit, mass),
        };
    }
    return report;
}

// "a, b, c" as ["a", "b", "c"].
nlohmann::ordered_json fieldList(std::string_view fields) {
    nlohmann::ordered_json out = nlohmann::ordered_json::array();
    // Each pass takes the text before the next separator and drops it with its two characters: "a,
    // b" gives "a" and leaves "b". The next search finds nothing, so substr takes the whole rest
    // and the view becomes empty, which ends the loop. An empty input gives an empty array.
    while (!fields.empty()) {
        const std::size_t comma = fields.find(", ");
        out.push_back(std::string(fields.substr(0, comma)));
        fields = comma == std::string_view::npos ? std::string_view{} : fields.substr(comma + 2);
    }
    return out;
}

// Shared by the error and the warning, so both have the same keys. The ordered type keeps keys in
// the order they are assigned, here and in the other builders.
nlohmann::ordered_json decodedJson(const DecodedResult& decoded) {
    nlohmann::ordered_json out;
    out["attribute_index"] = decoded.attributeIndex;
    out["attribute"] = decoded.attribute;
    out["detail"] = decoded.detail;
    out["message"] = decoded.message;
    out["fields"] = fieldList(decoded.fields);
    return out;
}

nlohmann::ordered_json findingsJson(const OrvoDbClass& record, const std::vector<CheckFinding>& findings) {
    nlohmann::ordered_json out = nlohmann::ordered_json::array();
    for (const CheckFinding& f : findings) {
        nlohmann::ordered_json finding;
        finding["severity"] = f.severity == FindingSeverity::Warning ? "warning" : "error";
        finding["attribute_index"] = f.attributeIndex;
        finding["attribute"] = attributeName(f.attributeIndex);
        // A negative element means the finding does not concern a table entry. Null keeps that
        // apart from element 0, which is a real one.
        finding["element"] = f.element < 0 ? nlohmann::ordered_json(nullptr) : nlohmann::ordered_json(f.element);
        finding["detail"] = f.detail;
        finding["text"] = f.text;
        finding["fields"] = fieldList(f.fields);
        // An absent value or limit becomes null, so a reader cannot mistake it for a measured 0.
        finding["value"] = f.hasValue ? nlohmann::ordered_json(floatAsShortDouble(f.value)) : nullptr;
        finding["limit"] = f.hasLimit ? nlohmann::ordered_json(floatAsShortDouble(f.limit)) : nullptr;
        finding["unit"] = findingUnit(record, f);
        finding["unit_code"] = f.unitCode == 0 ? nlohmann::ordered_json(nullptr) : nlohmann::ordered_json(f.unitCode);
        out.push_back(finding);
    }
    return out;
}

nlohmann::ordered_json valuesJson(const std::vector<ReportValue>& values) {
    // Null rather than an empty object, so that a group the calculation type does not have is told
    // apart from one whose values could not be derived.
    if (values.empty()) {
        return nullptr;
    }
    nlohmann::ordered_json out = nlohmann::ordered_json::object();
    for (const ReportValue& v : values) {
        nlohmann::ordered_json entry;
        // The entry is kept even when nothing was derived: the value is null, the unit is still
        // named, and not_derivable is added with the reason.
        entry["value"] = v.derived ? nlohmann::ordered_json(floatAsShortDouble(v.value)) : nullptr;
        entry["unit"] = v.unit;
        entry["unit_code"] = v.unitCode;
        entry["derived"] = v.derived;
        if (!v.derived) entry["not_derivable"] = v.notDerived;
        // The field name is the key, so names within one group must differ or the later entry
        // would replace the earlier.
        out[std::string(v.field)] = entry;
    }
    return out;
}

// Keys and messages of the reading; a key of the text as a whole is null.
nlohmann::ordered_json problemsJson(const std::vector<ConfigProblem>& problems) {
    nlohmann::ordered_json out = nlohmann::ordered_json::array();
    for (const ConfigProblem& problem : problems) {
        nlohmann::ordered_json entry;
        entry["key"] = problem.key.empty() ? nlohmann::ordered_json(nullptr) : nlohmann::ordered_json(problem.key);
        entry["message"] = problem.message;
        // The key appears only when there are suggestions, so a reader has to treat it as
        // optional.
        if (!problem.suggestions.empty()) entry["did_you_mean"] = problem.suggestions;
        out.push_back(entry);
    }
    return out;
}

// JSON on stdout: control characters that nlohmann::json leaves raw are
// escaped as well, and text that is no UTF-8 cannot stop the output.
void writeJson(const nlohmann::ordered_json& out) {
    // The replace handler substitutes invalid UTF-8 where the default one would throw. The
    // escaping runs on the finished dump, so it covers every string in the document, keys
    // included.
    std::cout << escapeJsonControls(out.dump(2, ' ', false, nlohmann::ordered_json::error_handler_t::replace)) << '\n';
}

// Writes the whole report as one document. The singular warning is the check's own result, while
// warnings lists what the reading of the file noticed.
void printJson(const OrvoDbClass& record, const CheckReport& report, const std::vector<ConfigProblem>& warnings) {
    nlohmann::ordered_json out;
    out["status"] = report.status;
    out["passed"] = report.status == kCheckPassed;
    out["configuration_result"] = report.configurationResult;
    out["warning_result"] = report.warningResult;
    if (report.error) {
        nlohmann::ordered_json error;
        // The error object takes one of three shapes: the decoded rule result, the field with its
        // unit code, or, when normalisation failed, the text alone. The text key is present in all
        // three.
        if (report.error->decoded) {
            error = decodedJson(*report.error->decoded);
        } else if (report.error->unitField) {
            error["field"] = *report.error->unitField;
            error["unit_code"] = report.error->unitCode;
        }
        error["text"] = report.error->message;
        out["error"] = error;
    } else {
        out["error"] = nullptr;
    }
    // The explicit null type gives both branches of the conditional the same type.
    out["warning"] = report.warning ? decodedJson(*report.warning) : nlohmann::ordered_json(nullptr);
    out["findings"] = findingsJson(record, report.findings);
    out["derived_ranges"] = valuesJson(report.derivedRanges);
    out["read_back"] = valuesJson(report.readBack);
    out["warnings"] = problemsJson(warnings);
    writeJson(out);
}

void printValues(std::string_view title, const std::vector<ReportValue>& values) {
    if (values.empty()) {
        return;
    }
    // One line when no value could be derived, all for the same reason.
    const bool noneDerived = std::all_of(values.begin(), values.end(), [&](const ReportValue& v) {
        // Reasons are compared with the first one, which exists because an empty list has already
        // returned. A single derived value or a differing reason brings back the full list.
        return !v.derived && v.notDerived == values.front().notDerived;
    });
    if (noneDerived) {
        std::cout << title << ": not derivable (" << values.front().notDerived << ")\n";
        return;
    }
    std::cout << title << ":\n";
    for (const ReportValue& v : values) {
        std::cout << "  " << v.field << ": ";
        if (v.derived) {
            std::cout << formatFloat(v.value) << ' ' << v.unit << '\n';
        } else {
            std::cout << "not derivable (" << v.notDerived << ")\n";
        }
    }
}

// "value 200 bar, limit 102 bar", with the element of a table.
std::string valueAndLimit(const OrvoDbClass& record, const CheckFinding& f) {
    // Without a value nothing is printed, not even a limit. The empty string tells printFindings
    // to leave the line out.
    if (!f.hasValue) return "";
    const std::string unit = findingUnit(record, f);
    // The space belongs to the suffix, so a value without a unit does not end in a blank.
    const std::string suffix = unit.empty() ? "" : " " + unit;
    // Element 3 with value 200, limit 102 and unit bar reads "element 3: value 200 bar, limit 102
    // bar"; with a negative element the prefix is dropped.
    std::string text = f.element >= 0 ? "element " + std::to_string(f.element) + ": " : "";
    text += "value " + formatFloat(f.value) + suffix;
    if (f.hasLimit) text += ", limit " + formatFloat(f.limit) + suffix;
    return text;
}

void printFindings(const OrvoDbClass& record, const std::vector<CheckFinding>& findings) {
    if (findings.empty()) return;
    std::cout << "findings: " << findings.size() << '\n';
    for (std::size_t i = 0; i < findings.size(); ++i) {
        const CheckFinding& f = findings[i];
        const std::string_view name = attributeName(f.attributeIndex);
        std::cout << "  " << (i + 1) << ". " << (f.severity == FindingSeverity::Warning ? "warning" : "error") << ": "
                  << name << ": " << f.text << " (attribute " << f.attributeIndex << ", detail "
                  << static_cast<int>(f.detail) << ")\n";
        const std::string values = valueAndLimit(record, f);
        if (!values.empty()) std::cout << "     " << values << '\n';
        std::cout << "     fields: " << f.fields << '\n';
    }
}

// Covers the check only: warnings from reading the file have already gone to stderr by the time
// this runs.
void printText(const OrvoDbClass& record, const CheckReport& report) {
    std::cout << "status: " << report.status << (report.status == kCheckPassed ? " (passed)" : " (failed)") << '\n';
    if (report.error) {
        std::cout << "error: " << report.error->message << '\n';
    }
    if (report.warning) {
        std::cout << "warning: " << describeResult(*report.warning) << '\n';
    }
    printFindings(record, report.findings);
    printValues("derived ranges", report.derivedRanges);
    printValues("read back", report.readBack);
}

// A file that cannot be checked: what is wrong with it, and for missing
// fields the whole list of the required ones.
struct Unusable {
    // Empty means the record can be checked; this is the only member runCheckCommand tests.
    std::vector<ConfigProblem> problems;
    // Unset when the reading did not yield a calculation type, in which case the list of required
    // fields is only partial.
    std::optional<std::uint8_t> calculationType;
    std::vector<std::string_view> required;  // empty when nothing is missing
};

// Keeps the keys passed and warnings of the normal report, but status is the string "unusable"
// here and a number there, so a reader must accept both types.
void printUnusableJson(const CheckText& text, const Unusable& unusable, const std::vector<ConfigProblem>& warnings) {
    nlohmann::ordered_json out;
    out["status"] = "unusable";
    out["passed"] = false;
    out["file"] = escapeControls(text.path);
    out["problems"] = problemsJson(unusable.problems);
    if (unusable.required.empty()) {
        out["required"] = nullptr;
    } else {
        nlohmann::ordered_json required;
        required["for"] = calculationTypeName(unusable.calculationType);
        required["fields"] = unusable.required;
        out["required"] = required;
    }
    out["warnings"] = problemsJson(warnings);
    writeJson(out);
}

// Builds one message of several lines, because it travels in a single exception: the label, one
// indented line per problem, then the required fields on one line.
std::string unusableText(const std::string& label, const Unusable& unusable) {
    std::string message = label + ": not checked:";
    for (const ConfigProblem& problem : unusable.problems) {
        message += "\n  " + problemText(problem);
    }
    if (!unusable.required.empty()) {
        message += "\n  required for " + calculationTypeName(unusable.calculationType) + ":";
        for (std::size_t i = 0; i < unusable.required.size(); ++i) {
            // The first name follows the colon after a space, later ones after a comma: ": a, b,
            // c".
            message += (i == 0 ? " " : ", ") + std::string(unusable.required[i]);
        }
        if (!unusable.calculationType) {
            message += "; the others depend on gpd_calculation_type (see orvocalc check --help)";
        }
    }
    return message;
}

// Reads the file into the record; every problem, and for a configuration
// that is otherwise read completely, every required field it leaves out.
Unusable readRecord(const std::string& path, OrvoDbClass& record, std::vector<ConfigProblem>& warnings) {
    // A file that cannot be read yields one problem with an empty key, as it concerns no single
    // field, and the record is left alone.
    Unusable unusable;
    const InputText input = readInput(path, kConfigSizeLimit);
    if (!input.text) {
        unusable.problems.push_back({"", input.problem, {}});
        return unusable;
    }
    ConfigReading reading = readConfiguration(*input.text, record);
    warnings = std::move(reading.warnings);
    unusable.problems = std::move(reading.problems);
    unusable.calculationType = reading.calculationType;
    if (reading.complete) {
        // Missing fields join the problems found while reading, so one absent field is enough to
        // stop the check. The record is passed along with the given fields, so this has to come
        // after readConfiguration has filled it.
        const std::vector<MissingField> missing = missingFields(reading.calculationType, record, reading.givenFields);
        for (const MissingField& field : missing) {
            unusable.problems.push_back({std::string(field.name), "missing: " + field.reason, {}});
        }
        // Filled only when something is missing, since both printers take an empty list to mean
        // that nothing is.
        if (!missing.empty()) unusable.required = requiredFields(reading.calculationType, record);
    }
    return unusable;
}

// Drives one run: read, report the reading's warnings, stop if the file is unusable, otherwise
// check and print. The returned exit code is the caller's to pass on.
int runCheckCommand(const CheckText& text) {
    // Used in messages only; the JSON output gives the path itself, so stdin appears there as "-".
    const std::string label = text.path == "-" ? "stdin" : escapeControls(text.path);
    OrvoDbClass record;
    std::vector<ConfigProblem> warnings;
    const Unusable unusable = readRecord(text.path, record, warnings);
    // In JSON mode the warnings are part of the document instead, so they are not printed twice.
    if (!text.json) {
        for (const ConfigProblem& warning : warnings) {
            std::cerr << "orvocalc: " << label << ": warning: " << problemText(warning) << '\n';
        }
    }
    if (!unusable.problems.empty()) {
        // Text mode leaves by exception, so the message is printed further up and nothing after
        // this runs. JSON mode has to put its document on stdout and therefore returns the exit
        // code itself.
        if (!text.json) throw InputError(unusableText(label, unusable));
        printUnusableJson(text, unusable, warnings);
        return kExitBadInput;
    }
    const CheckReport report = runCheck(record);
    if (text.json) {
        printJson(record, report, warnings);
    } else {
        printText(record, report);
    }
    // Warnings do not affect the exit code: a configuration that passes with one still counts as a
    // success.
    return report.status == kCheckPassed ? kExitSuccess : kExitFailed;
}

// The size limit is taken from the constant that readRecord enforces, so the help follows it. The
// shift by 20 turns bytes into whole MiB: 1048576 becomes 1, and a remainder would be cut off.
std::string checkFooter() {
    return "The file is a JSON object of record fields; - reads stdin. Files over " +
           std::to_string(kConfigSizeLimit >> 20) +
           " MiB are refused.\n"
           "Exit status: 0 passed (warnings allowed), 1 failed, 2 not checked: the file cannot be read, is\n"
           "not valid JSON, has a key or value that cannot be used, or lacks a required field. With --json\n"
           "such a file is reported on stdout as\n"
           "  {\"status\": \"unusable\", \"passed\": false, \"file\": ...,\n"
           "   \"problems\": [{\"key\": name or null, \"message\": ..., \"did_you_mean\": [names]}],\n"
           "   \"required\": {\"for\": ..., \"fields\": [names]} or null, \"warnings\": [{\"key\", \"message\"}]}\n"
           "Messages escape control characters (\\u001b); keys are given as the file has them.\n\n" +
           requiredFieldsDescription();
}

}  // namespace

// The callback keeps a reference to exitCode and runs after this function has returned, so the
// caller's variable must live until parsing is over.
void addCheckCommand(CLI::App& app, int& exitCode) {
    CLI::App* check =
        app.add_subcommand("check", "Check a configuration (a JSON object of record fields) and explain the result");
    // The options are bound to members of this object, and the callback's copy of the pointer
    // keeps it alive until they are parsed. A local object would be gone by then.
    auto text = std::make_shared<CheckText>();
    check->add_option("file", text->path, "The configuration, e.g. examples/water_flow.json, or - for stdin")
        ->required();
    check->add_flag("--json", text->json, "Print the report as JSON, also for a file that cannot be checked");
    check->footer(checkFooter());
    check->callback([text, &exitCode] { exitCode = runCheckCommand(*text); });
}

}  // namespace OrvoCalcs::cli

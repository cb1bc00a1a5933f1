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
#include "orvocalc/number_format.hpp"
#include "orvocalc/protocol_codes.hpp"
#include "orvocalc/unit_symbols.hpp"

namespace OrvoCalcs::cli {

namespace {

constexpr uint8_t kCalculationTypeFlow = 2;

struct CheckText {
    std::string path;
    bool json = false;
};

// A value of the record in the host's unit, or why the check could not
// derive it.
struct ReportValue {
    std::string_view field;
    float value;
    std::string unit;
    uint16_t unitCode;
    bool derived;
    std::string notDerived;
};

struct Problem {
    std::string message;
    std::optional<DecodedResult> decoded;  // for a rule result
    std::optional<std::string> unitField;  // for an untranslated unit code
    uint16_t unitCode = 0;
};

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
    Quantity::kPressure,  Quantity::kTemperature, Quantity::kDensity,  Quantity::kMassFlow,
    Quantity::kVolumeFlow, Quantity::kHeatTransferRate, Quantity::kLevel, Quantity::kDiameter,
    Quantity::kVolume,    Quantity::kMass,        Quantity::kViscosity,
};

ReportValue valueOf(const OrvoDbClass& record, std::string_view field, const CheckedValue& value,
                    uint16_t unitCode, std::span<const Quantity> quantities) {
    return {field,         value.value, unitLabel(quantities, record.gpd_communication_type, unitCode),
            unitCode,      value.derived, value.notDerived};
}

Problem unitCodeProblem(const OrvoDbClass& record, std::string_view field) {
    Problem problem;
    problem.unitField = std::string(field);
    for (const ConfigField& candidate : configFields()) {
        if (candidate.name == field) {
            problem.unitCode = record.*std::get<uint16_t OrvoDbClass::*>(candidate.member);
        }
    }
    const uint8_t comm = record.gpd_communication_type;
    if (comm >= kCommunicationTypeCount) {
        problem.message = std::string(field) + ": gpd_communication_type " + std::to_string(comm) +
                          " is not 0 (HART), 1 (PROFIBUS) or 2 (Fieldbus)";
    } else {
        problem.message = std::string(field) + ": unit code " + std::to_string(problem.unitCode) +
                          " is not a " + communicationTypeName(comm) + " unit code";
    }
    return problem;
}

// The unit of a finding's value and limit, as the tool names units.
std::string findingUnit(const OrvoDbClass& record, const CheckFinding& finding) {
    if (finding.unitCode != 0) {
        return unitLabel(kAllQuantities, record.gpd_communication_type, finding.unitCode);
    }
    return finding.unit;
}

CheckReport runCheck(const OrvoDbClass& record) {
    // The value form of the check: the record stays as it is, and every
    // finding comes with its value and limit.
    const ConfigCheckResult checked = checkConfiguration(record);
    CheckReport report;
    report.status = checked.status;
    report.configurationResult = checked.error.code;
    report.warningResult = checked.warning.code;
    report.findings.assign(checked.findings, checked.findings + checked.findingCount);

    const std::optional<std::string_view> unitField = untranslatedUnitField(report.status);
    if (unitField) {
        report.error = unitCodeProblem(record, *unitField);
    } else if (report.status == kCheckNormalisationFailed) {
        report.error = Problem{"the conversion of the configuration into base units failed", {}, {}, 0};
    } else if (report.status != kCheckPassed) {
        const DecodedResult decoded = decodeResult(report.configurationResult);
        report.error = Problem{describeResult(decoded), decoded, {}, 0};
    }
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
        const std::span<const Quantity> massFlow = massFlowUnitQuantities(r);
        report.derivedRanges = {
            valueOf(r, "fcd_mass_flow_range_high_limit_value", checked.massFlowRangeHigh, r.fcd_mass_flow_unit,
                    massFlow),
            valueOf(r, "fcd_mass_flow_range_low_limit_value", checked.massFlowRangeLow, r.fcd_mass_flow_unit,
                    massFlow),
            valueOf(r, "fcd_volume_flow_range_high_limit_value", checked.volumeFlowRangeHigh,
                    r.fcd_volume_flow_unit, volumeFlow),
            valueOf(r, "fcd_volume_flow_range_low_limit_value", checked.volumeFlowRangeLow, r.fcd_volume_flow_unit,
                    volumeFlow),
            valueOf(r, "fcd_heat_transfer_rate_range_high_limit_value", checked.heatTransferRateRangeHigh,
                    r.fcd_heat_transfer_rate_unit, heatRate),
            valueOf(r, "fcd_heat_transfer_rate_range_low_limit_value", checked.heatTransferRateRangeLow,
                    r.fcd_heat_transfer_rate_unit, heatRate),
        };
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

nlohmann::ordered_json decodedJson(const DecodedResult& decoded) {
    nlohmann::ordered_json out;
    out["attribute_index"] = decoded.attributeIndex;
    out["attribute"] = decoded.attribute;
    out["detail"] = decoded.detail;
    out["message"] = decoded.message;
    out["fields"] = decoded.fields;
    return out;
}

// "a, b, c" as ["a", "b", "c"].
nlohmann::ordered_json fieldList(std::string_view fields) {
    nlohmann::ordered_json out = nlohmann::ordered_json::array();
    while (!fields.empty()) {
        const std::size_t comma = fields.find(", ");
        out.push_back(std::string(fields.substr(0, comma)));
        fields = comma == std::string_view::npos ? std::string_view{} : fields.substr(comma + 2);
    }
    return out;
}

nlohmann::ordered_json findingsJson(const OrvoDbClass& record, const std::vector<CheckFinding>& findings) {
    nlohmann::ordered_json out = nlohmann::ordered_json::array();
    for (const CheckFinding& f : findings) {
        nlohmann::ordered_json finding;
        finding["severity"] = f.severity == FindingSeverity::Warning ? "warning" : "error";
        finding["attribute_index"] = f.attributeIndex;
        finding["attribute"] = attributeName(f.attributeIndex);
        finding["element"] = f.element < 0 ? nlohmann::ordered_json(nullptr) : nlohmann::ordered_json(f.element);
        finding["detail"] = f.detail;
        finding["text"] = f.text;
        finding["fields"] = fieldList(f.fields);
        finding["value"] = f.hasValue ? nlohmann::ordered_json(floatAsShortDouble(f.value)) : nullptr;
        finding["limit"] = f.hasLimit ? nlohmann::ordered_json(floatAsShortDouble(f.limit)) : nullptr;
        finding["unit"] = findingUnit(record, f);
        finding["unit_code"] = f.unitCode == 0 ? nlohmann::ordered_json(nullptr) : nlohmann::ordered_json(f.unitCode);
        out.push_back(finding);
    }
    return out;
}

nlohmann::ordered_json valuesJson(const std::vector<ReportValue>& values) {
    if (values.empty()) {
        return nullptr;
    }
    nlohmann::ordered_json out = nlohmann::ordered_json::object();
    for (const ReportValue& v : values) {
        nlohmann::ordered_json entry;
        entry["value"] = v.derived ? nlohmann::ordered_json(floatAsShortDouble(v.value)) : nullptr;
        entry["unit"] = v.unit;
        entry["unit_code"] = v.unitCode;
        entry["derived"] = v.derived;
        if (!v.derived) entry["not_derivable"] = v.notDerived;
        out[std::string(v.field)] = entry;
    }
    return out;
}

void printJson(const OrvoDbClass& record, const CheckReport& report) {
    nlohmann::ordered_json out;
    out["status"] = report.status;
    out["passed"] = report.status == kCheckPassed;
    out["configuration_result"] = report.configurationResult;
    out["warning_result"] = report.warningResult;
    if (report.error) {
        nlohmann::ordered_json error;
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
    out["warning"] = report.warning ? decodedJson(*report.warning) : nlohmann::ordered_json(nullptr);
    out["findings"] = findingsJson(record, report.findings);
    out["derived_ranges"] = valuesJson(report.derivedRanges);
    out["read_back"] = valuesJson(report.readBack);
    std::cout << out.dump(2) << '\n';
}

void printValues(std::string_view title, const std::vector<ReportValue>& values) {
    if (values.empty()) {
        return;
    }
    // One line when no value could be derived, all for the same reason.
    const bool noneDerived = std::all_of(values.begin(), values.end(), [&](const ReportValue& v) {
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
    if (!f.hasValue) return "";
    const std::string unit = findingUnit(record, f);
    const std::string suffix = unit.empty() ? "" : " " + unit;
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
        std::cout << "  " << (i + 1) << ". " << (f.severity == FindingSeverity::Warning ? "warning" : "error")
                  << ": " << name << ": " << f.text << " (attribute " << f.attributeIndex << ", detail "
                  << static_cast<int>(f.detail) << ")\n";
        const std::string values = valueAndLimit(record, f);
        if (!values.empty()) std::cout << "     " << values << '\n';
        std::cout << "     fields: " << f.fields << '\n';
    }
}

void printText(const OrvoDbClass& record, const CheckReport& report) {
    std::cout << "status: " << report.status << (report.status == kCheckPassed ? " (passed)" : " (failed)")
              << '\n';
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

int runCheckCommand(const CheckText& text) {
    OrvoDbClass record;
    const std::vector<std::string> errors = readConfigFile(text.path, record);
    if (!errors.empty()) {
        std::string message = text.path + ": not checked:";
        for (const std::string& error : errors) {
            message += "\n  " + error;
        }
        throw InputError(message);
    }
    const CheckReport report = runCheck(record);
    if (text.json) {
        printJson(record, report);
    } else {
        printText(record, report);
    }
    return report.status == kCheckPassed ? kExitSuccess : kExitFailed;
}

}  // namespace

void addCheckCommand(CLI::App& app, int& exitCode) {
    CLI::App* check = app.add_subcommand(
        "check", "Check a configuration (a JSON object of record fields) and explain the result");
    auto text = std::make_shared<CheckText>();
    check->add_option("file", text->path, "The configuration, e.g. examples/water_flow.json")->required();
    check->add_flag("--json", text->json, "Print the report as JSON");
    check->callback([text, &exitCode] { exitCode = runCheckCommand(*text); });
}

}  // namespace OrvoCalcs::cli

#include "orvocalc/check_command.hpp"

#include <orvocalcs/orvo_db_class.hpp>

#include <nlohmann/json.hpp>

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
constexpr uint8_t kMediumGas = 3;

struct CheckText {
    std::string path;
    bool json = false;
};

// A value of the record in the host's unit.
struct ReportValue {
    std::string_view field;
    float value;
    std::string unit;
    uint16_t unitCode;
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
    std::vector<ReportValue> derivedRanges;
    std::vector<ReportValue> readBack;
};

ReportValue valueOf(const OrvoDbClass& record, std::string_view field, float value, uint16_t unitCode,
                    std::span<const Quantity> quantities) {
    return {field, value, unitLabel(quantities, record.gpd_communication_type, unitCode), unitCode};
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

CheckReport runCheck(OrvoDbClass& record) {
    CheckReport report;
    report.status = record.checkConfig();
    report.configurationResult = record.gpd_configuration_result;
    report.warningResult = record.gpd_warning_result;

    const std::optional<std::string_view> unitField = untranslatedUnitField(report.status);
    // The record's values were taken into the check (and the read-back is
    // meaningful) unless a unit code failed or the normalisation did.
    const bool recordChecked = !unitField && report.status != kCheckNormalisationFailed;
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
    const bool flow = record.gpd_calculation_type == kCalculationTypeFlow;
    const OrvoDbClass& r = record;
    if (report.status == kCheckPassed) {
        if (flow) {
            const std::span<const Quantity> massFlow = massFlowUnitQuantities(r);
            report.derivedRanges = {
                valueOf(r, "fcd_mass_flow_range_high_limit_value", r.fcd_mass_flow_range_high_limit_value,
                        r.fcd_mass_flow_unit, massFlow),
                valueOf(r, "fcd_mass_flow_range_low_limit_value", r.fcd_mass_flow_range_low_limit_value,
                        r.fcd_mass_flow_unit, massFlow),
                valueOf(r, "fcd_volume_flow_range_high_limit_value", r.fcd_volume_flow_range_high_limit_value,
                        r.fcd_volume_flow_unit, volumeFlow),
                valueOf(r, "fcd_volume_flow_range_low_limit_value", r.fcd_volume_flow_range_low_limit_value,
                        r.fcd_volume_flow_unit, volumeFlow),
            };
            // The library computes no heat transfer rate when it is disabled
            // or for a gas; the range it leaves then means nothing.
            if (r.fcd_heat_transfer_rate_enable != 0 && r.gpd_medium_selection != kMediumGas) {
                report.derivedRanges.push_back(valueOf(r, "fcd_heat_transfer_rate_range_high_limit_value",
                                                       r.fcd_heat_transfer_rate_range_high_limit_value,
                                                       r.fcd_heat_transfer_rate_unit, heatRate));
                report.derivedRanges.push_back(valueOf(r, "fcd_heat_transfer_rate_range_low_limit_value",
                                                       r.fcd_heat_transfer_rate_range_low_limit_value,
                                                       r.fcd_heat_transfer_rate_unit, heatRate));
            }
        } else {
            report.derivedRanges = {
                valueOf(r, "lcd_mass_range_high_limit_value", r.lcd_mass_range_high_limit_value,
                        r.lcd_mass_unit, mass),
                valueOf(r, "lcd_mass_range_low_limit_value", r.lcd_mass_range_low_limit_value,
                        r.lcd_mass_unit, mass),
            };
        }
    }
    if (flow && recordChecked) {
        report.readBack = {
            valueOf(r, "fcd_density_base_condition_value", r.fcd_density_base_condition_value,
                    r.gpd_density_unit, density),
            valueOf(r, "fcd_temperature_base_condition_value", r.fcd_temperature_base_condition_value,
                    r.gpd_temperature_unit, temperature),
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

nlohmann::ordered_json valuesJson(const std::vector<ReportValue>& values, bool present) {
    if (!present) {
        return nullptr;
    }
    nlohmann::ordered_json out = nlohmann::ordered_json::object();
    for (const ReportValue& v : values) {
        out[std::string(v.field)] = {{"value", floatAsShortDouble(v.value)}, {"unit", v.unit},
                                     {"unit_code", v.unitCode}};
    }
    return out;
}

void printJson(const CheckReport& report) {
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
    out["derived_ranges"] = valuesJson(report.derivedRanges, !report.derivedRanges.empty());
    out["read_back"] = valuesJson(report.readBack, !report.readBack.empty());
    std::cout << out.dump(2) << '\n';
}

void printValues(std::string_view title, const std::vector<ReportValue>& values) {
    if (values.empty()) {
        return;
    }
    std::cout << title << ":\n";
    for (const ReportValue& v : values) {
        std::cout << "  " << v.field << ": " << formatFloat(v.value) << ' ' << v.unit << '\n';
    }
}

void printText(const CheckReport& report) {
    std::cout << "status: " << report.status << (report.status == kCheckPassed ? " (passed)" : " (failed)")
              << '\n';
    if (report.error) {
        std::cout << "error: " << report.error->message << '\n';
        if (report.error->decoded && !report.error->decoded->fields.empty()) {
            std::cout << "  fields: " << report.error->decoded->fields << '\n';
        }
    }
    if (report.warning) {
        std::cout << "warning: " << describeResult(*report.warning) << '\n';
        if (!report.warning->fields.empty()) {
            std::cout << "  fields: " << report.warning->fields << '\n';
        }
    }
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
        printJson(report);
    } else {
        printText(report);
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

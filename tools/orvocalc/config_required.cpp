#include "orvocalc/config_required.hpp"

#include <algorithm>
#include <array>
#include <variant>

#include "orvocalc/config_fields.hpp"

namespace OrvoCalcs::cli {

namespace {

// The calculation types a required field belongs to. Calculation type 1
// runs no rule, so it reads the unit codes alone; the rules that flow and
// level share run for every other type.
enum class Types : uint8_t { Every, WithRules, Flow, Level };

// A field read only when a flag of the record is set, or only when it is 0.
enum class When : uint8_t { Always, FlagSet, FlagClear };

struct RequiredField {
    std::string_view name;
    Types types;
    When when = When::Always;
    std::string_view flag = {};
};

constexpr uint8_t kCalculationNone = 1;
constexpr uint8_t kCalculationFlow = 2;
constexpr uint8_t kCalculationLevel = 3;

// What the check reads in every configuration of its calculation type: the
// unit codes it translates (those of heat transfer and viscosity only when
// enabled), and what every rule of the type compares whatever the other
// selections say (sensor limits, measuring ranges, base values, primary
// element data, level and volume ranges), with the selections those rules
// go by (medium, primary element, level calculation type). A selection or
// flag whose 0 means "off" or the plain case (substitute values, gas
// density selection, square root direction, gas mass flow as standard
// volume flow, heat transfer, viscosity) may be left out, and so may the
// values only such a selection brings in; the rules judge those.
constexpr std::array kRequiredFields{
    RequiredField{"gpd_communication_type", Types::Every},
    RequiredField{"gpd_calculation_type", Types::Every},
    RequiredField{"gpd_p_dp_unit", Types::Every},
    RequiredField{"gpd_static_pressure_unit", Types::Every},
    RequiredField{"gpd_temperature_unit", Types::Every},
    RequiredField{"gpd_density_unit", Types::Every},

    RequiredField{"gpd_medium_selection", Types::WithRules},
    RequiredField{"gpd_p_dp_sensor_high_limit_value", Types::WithRules},
    RequiredField{"gpd_p_dp_sensor_low_limit_value", Types::WithRules},
    RequiredField{"gpd_p_dp_sensor_min_span_value", Types::WithRules},
    RequiredField{"gpd_static_pressure_sensor_high_limit_value", Types::WithRules},
    RequiredField{"gpd_static_pressure_sensor_low_limit_value", Types::WithRules},
    RequiredField{"gpd_static_pressure_sensor_min_span_value", Types::WithRules},
    RequiredField{"gpd_temperature_sensor_high_limit_value", Types::WithRules},
    RequiredField{"gpd_temperature_sensor_low_limit_value", Types::WithRules},
    RequiredField{"gpd_temperature_sensor_min_span_value", Types::WithRules},
    RequiredField{"gpd_p_dp_range_high_limit_value", Types::WithRules},
    RequiredField{"gpd_p_dp_range_low_limit_value", Types::WithRules},
    RequiredField{"gpd_static_pressure_range_high_limit_value", Types::WithRules},
    RequiredField{"gpd_static_pressure_range_low_limit_value", Types::WithRules},
    RequiredField{"gpd_temperature_range_high_limit_value", Types::WithRules},
    RequiredField{"gpd_temperature_range_low_limit_value", Types::WithRules},

    RequiredField{"fcd_diameter_unit", Types::Flow},
    RequiredField{"fcd_mass_flow_unit", Types::Flow},
    RequiredField{"fcd_volume_flow_unit", Types::Flow},
    RequiredField{"fcd_heat_transfer_rate_unit", Types::Flow, When::FlagSet, "fcd_heat_transfer_rate_enable"},
    RequiredField{"fcd_viscosity_unit", Types::Flow, When::FlagSet, "fcd_viscosity_enable"},
    RequiredField{"fcd_p_dp_base_condition_value", Types::Flow},
    RequiredField{"fcd_static_pressure_base_condition_value", Types::Flow},
    RequiredField{"fcd_temperature_base_condition_value", Types::Flow},
    RequiredField{"fcd_mass_flow_100_percent_base_condition_value", Types::Flow},
    RequiredField{"fcd_mass_flow_percentage_base_condition_value", Types::Flow},
    RequiredField{"fcd_isentropic_exponent_base_condition_value", Types::Flow},
    RequiredField{"fcd_primary_element", Types::Flow},
    RequiredField{"fcd_tube_diameter_base_condition_value", Types::Flow},
    RequiredField{"fcd_diamter_ratio_value", Types::Flow},
    RequiredField{"fcd_reynolds_number_base_condition_value", Types::Flow, When::FlagClear, "fcd_viscosity_enable"},

    RequiredField{"lcd_level_unit", Types::Level},
    RequiredField{"lcd_volume_unit", Types::Level},
    RequiredField{"lcd_mass_unit", Types::Level},
    RequiredField{"lcd_level_calculation_type", Types::Level},
    RequiredField{"lcd_level_range_high_limit_value", Types::Level},
    RequiredField{"lcd_level_range_low_limit_value", Types::Level},
    RequiredField{"lcd_volume_range_high_limit_value", Types::Level},
    RequiredField{"lcd_volume_range_low_limit_value", Types::Level},
};

bool appliesTo(Types types, std::optional<uint8_t> calculationType) {
    switch (types) {
        case Types::Every:
            return true;
        case Types::WithRules:
            return calculationType && *calculationType != kCalculationNone;
        case Types::Flow:
            return calculationType == kCalculationFlow;
        case Types::Level:
            return calculationType == kCalculationLevel;
    }
    return false;
}

bool flagSet(const OrvoDbClass& record, std::string_view flag) {
    const ConfigField* field = findConfigField(flag);
    const auto* member = field == nullptr ? nullptr : std::get_if<uint8_t OrvoDbClass::*>(&field->member);
    return member != nullptr && record.**member != 0;
}

bool required(const RequiredField& field, std::optional<uint8_t> calculationType, const OrvoDbClass& record) {
    if (!appliesTo(field.types, calculationType)) return false;
    switch (field.when) {
        case When::Always:
            return true;
        case When::FlagSet:
            return flagSet(record, field.flag);
        case When::FlagClear:
            return !flagSet(record, field.flag);
    }
    return false;
}

std::string condition(const RequiredField& field) {
    switch (field.when) {
        case When::Always:
            return "";
        case When::FlagSet:
            return std::string(" when ").append(field.flag).append(" is not 0");
        case When::FlagClear:
            return std::string(" when ").append(field.flag).append(" is 0");
    }
    return "";
}

std::string_view typesTitle(Types types) {
    switch (types) {
        case Types::Every:
            return "every calculation type";
        case Types::WithRules:
            return "every calculation type but 1 (none)";
        case Types::Flow:
            return "calculation type 2 (flow)";
        case Types::Level:
            return "calculation type 3 (level)";
    }
    return "";
}

// Words joined by ", " into lines of at most `width` characters, each
// starting with `indent`.
std::string wrapped(const std::vector<std::string>& words, std::string_view indent, std::size_t width) {
    std::string text;
    std::string line(indent);
    for (std::size_t i = 0; i < words.size(); ++i) {
        const std::string word = words[i] + (i + 1 < words.size() ? "," : "");
        if (line.size() > indent.size() && line.size() + 1 + word.size() > width) {
            text += line + "\n";
            line = indent;
        }
        if (line.size() > indent.size()) line += ' ';
        line += word;
    }
    return text + line + "\n";
}

}  // namespace

std::vector<std::string_view> requiredFields(std::optional<uint8_t> calculationType, const OrvoDbClass& record) {
    std::vector<std::string_view> names;
    for (const RequiredField& field : kRequiredFields) {
        if (required(field, calculationType, record)) names.push_back(field.name);
    }
    return names;
}

std::vector<MissingField> missingFields(std::optional<uint8_t> calculationType, const OrvoDbClass& record,
                                        std::span<const std::string_view> given) {
    std::vector<MissingField> missing;
    for (const RequiredField& field : kRequiredFields) {
        if (!required(field, calculationType, record) ||
            std::find(given.begin(), given.end(), field.name) != given.end()) {
            continue;
        }
        const std::optional<uint8_t> forType = field.types == Types::Every ? std::nullopt : calculationType;
        missing.push_back({field.name, "required for " + calculationTypeName(forType) + condition(field)});
    }
    return missing;
}

std::string calculationTypeName(std::optional<uint8_t> calculationType) {
    if (!calculationType) return "every calculation type";
    const std::string number = "calculation type " + std::to_string(*calculationType);
    switch (*calculationType) {
        case kCalculationNone:
            return number + " (none)";
        case kCalculationFlow:
            return number + " (flow)";
        case kCalculationLevel:
            return number + " (level)";
        default:
            return number;
    }
}

std::string requiredFieldsDescription() {
    constexpr std::size_t kWidth = 100;
    std::string text = "Required fields (any other field may be left out, and is then 0):\n";
    for (const Types types : {Types::Every, Types::WithRules, Types::Flow, Types::Level}) {
        std::vector<std::string> names;
        for (const RequiredField& field : kRequiredFields) {
            if (field.types == types) names.push_back(std::string(field.name) + condition(field));
        }
        text += "  " + std::string(typesTitle(types)) + ":\n" + wrapped(names, "    ", kWidth);
    }
    return text;
}

}  // namespace OrvoCalcs::cli

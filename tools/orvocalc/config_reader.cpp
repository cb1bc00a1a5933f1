#include "orvocalc/config_reader.hpp"

#include <nlohmann/json.hpp>

#include <cmath>
#include <fstream>
#include <limits>
#include <set>
#include <sstream>
#include <type_traits>

#include "orvocalc/config_fields.hpp"
#include "orvocalc/protocol_codes.hpp"

namespace OrvoCalcs::cli {

namespace {

using nlohmann::json;

std::string typeOf(const json& value) {
    if (value.is_number_integer()) {
        return "an integer";
    }
    if (value.is_number()) {
        return "a number";
    }
    if (value.is_array() || value.is_object()) {
        return std::string("an ") + value.type_name();
    }
    return std::string("a ") + value.type_name();
}

// A single-precision value from a JSON number; nothing when the number lies
// beyond the single-precision range (it would become infinite).
std::optional<float> toFloat(const json& value) {
    const double number = value.get<double>();
    if (std::fabs(number) > static_cast<double>(std::numeric_limits<float>::max())) {
        return std::nullopt;
    }
    return static_cast<float>(number);
}

template <typename Int>
std::optional<std::string> readInteger(const std::string& key, const json& value, Int& target) {
    constexpr auto kMax = static_cast<std::int64_t>(std::numeric_limits<Int>::max());
    if (!value.is_number_integer()) {
        return key + ": expected an integer of 0 to " + std::to_string(kMax) + ", found " + typeOf(value);
    }
    // The parser keeps every integer without a sign as unsigned, so a signed
    // one is negative.
    if (!value.is_number_unsigned() || value.get<std::uint64_t>() > static_cast<std::uint64_t>(kMax)) {
        return key + ": " + value.dump() + " is outside 0 to " + std::to_string(kMax);
    }
    target = static_cast<Int>(value.get<std::uint64_t>());
    return std::nullopt;
}

std::optional<std::string> readFloat(const std::string& key, const json& value, float& target) {
    if (!value.is_number()) {
        return key + ": expected a number, found " + typeOf(value);
    }
    const std::optional<float> number = toFloat(value);
    if (!number) {
        return key + ": " + value.dump() + " is beyond the single-precision range";
    }
    target = *number;
    return std::nullopt;
}

template <std::size_t N>
std::optional<std::string> readTable(const std::string& key, const json& value, std::array<float, N>& target) {
    if (!value.is_array()) {
        return key + ": expected an array of " + std::to_string(N) + " numbers, found " + typeOf(value);
    }
    if (value.size() != N) {
        return key + ": expected an array of " + std::to_string(N) + " numbers, found " +
               std::to_string(value.size());
    }
    std::array<float, N> table{};
    for (std::size_t i = 0; i < N; ++i) {
        const std::string element = key + "[" + std::to_string(i) + "]";
        if (const std::optional<std::string> error = readFloat(element, value[i], table[i])) {
            return error;
        }
    }
    target = table;
    return std::nullopt;
}

std::optional<std::string> readUnitField(const ConfigField& field, const json& value, OrvoDbClass& record) {
    uint16_t& target = record.*std::get<uint16_t OrvoDbClass::*>(field.member);
    const std::string key(field.name);
    if (!value.is_string()) {
        return readInteger(key, value, target);
    }
    const Quantity single[] = {*field.unit};
    const std::span<const Quantity> quantities =
        *field.unit == Quantity::kMassFlow ? massFlowUnitQuantities(record) : std::span<const Quantity>(single);
    const UnitResolution unit = resolveUnit(quantities, value.get<std::string>(), record.gpd_communication_type);
    if (!unit.protocolCode) {
        return key + ": " + unit.error;
    }
    target = *unit.protocolCode;
    return std::nullopt;
}

std::optional<std::string> readField(const ConfigField& field, const json& value, OrvoDbClass& record) {
    if (field.unit) {
        return readUnitField(field, value, record);
    }
    const std::string key(field.name);
    return std::visit(
        [&](auto member) -> std::optional<std::string> {
            auto& target = record.*member;
            using Target = std::remove_reference_t<decltype(target)>;
            if constexpr (std::is_same_v<Target, float>) {
                return readFloat(key, value, target);
            } else if constexpr (std::is_integral_v<Target>) {
                return readInteger(key, value, target);
            } else {
                return readTable(key, value, target);
            }
        },
        field.member);
}

// Unit symbols are read with the record's communication type, and the mass
// flow unit's quantity depends on the medium and the gas selection; these
// fields are therefore read before all others.
constexpr std::array<std::string_view, 3> kReadFirst{"gpd_communication_type", "gpd_medium_selection",
                                                     "fcd_mass_flow_gas_selection"};

}  // namespace

std::vector<std::string> readConfigText(const std::string& text, OrvoDbClass& record) {
    std::vector<std::string> errors;
    std::set<std::string> keys;
    // The parser keeps the last of two equal keys; the callback sees both, so
    // that a repeated key is reported instead of silently dropped.
    const json::parser_callback_t noteKeys = [&](int depth, json::parse_event_t event, json& parsed) {
        if (depth == 1 && event == json::parse_event_t::key) {
            const std::string key = parsed.get<std::string>();
            if (!keys.insert(key).second) {
                errors.push_back(key + ": given more than once");
            }
        }
        return true;
    };
    json document;
    try {
        document = json::parse(text, noteKeys);
    } catch (const json::exception& e) {
        // Syntax errors, and numbers beyond the range of a double (1e400),
        // which the parser reports as out of range rather than as a syntax error.
        return {std::string("not valid JSON: ") + e.what()};
    }
    if (!document.is_object()) {
        return {"a configuration is a JSON object of record fields, found " + typeOf(document)};
    }

    const auto readKey = [&](const std::string& key, const json& value) {
        const ConfigField* field = findConfigField(key);
        if (field == nullptr) {
            errors.push_back(key + ": not a field of the configuration record");
            return;
        }
        if (const std::optional<std::string> error = readField(*field, value, record)) {
            errors.push_back(*error);
        }
    };
    for (const std::string_view first : kReadFirst) {
        const auto found = document.find(std::string(first));
        if (found != document.end()) {
            readKey(found.key(), found.value());
        }
    }
    for (const auto& [key, value] : document.items()) {
        bool alreadyRead = false;
        for (const std::string_view first : kReadFirst) {
            alreadyRead = alreadyRead || key == first;
        }
        if (!alreadyRead) {
            readKey(key, value);
        }
    }
    return errors;
}

std::vector<std::string> readConfigFile(const std::string& path, OrvoDbClass& record) {
    std::ifstream file(path, std::ios::binary);
    if (!file) {
        return {path + ": cannot be read"};
    }
    std::ostringstream content;
    content << file.rdbuf();
    if (file.bad()) {
        return {path + ": cannot be read"};
    }
    return readConfigText(content.str(), record);
}

}  // namespace OrvoCalcs::cli

#pragma once

#include <orvocalcs/orvo_db_class.hpp>

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace OrvoCalcs::cli {

// A problem or warning of a configuration: the key it concerns ("" for the
// text as a whole, "name[2]" for an element of a table, the key exactly as
// the text has it) and what is wrong, in words that are safe to print
// (control characters escaped, see escapeControls).
struct ConfigProblem {
    std::string key;
    std::string message;
    std::vector<std::string> suggestions;  // for a key that is no field: the nearest field names
};

// "key: message" with the key escaped, or the message alone.
std::string problemText(const ConfigProblem& problem);

struct ConfigReading {
    // Why the record cannot be used: a key that is no field, a key given
    // twice, a wrong type, a table of the wrong length, a number that is no
    // single-precision value or an integer outside its field's range, a unit
    // symbol that does not fit. The record is only meaningful when there is
    // none.
    std::vector<ConfigProblem> problems;
    // What the check takes but was probably not meant: a unit code of
    // another quantity.
    std::vector<ConfigProblem> warnings;
    // The fields the text gives, usable or not; the whole list only when
    // `complete` (the text was read to its end as an object).
    std::vector<std::string_view> givenFields;
    bool complete = false;
    std::optional<uint8_t> calculationType;  // as read; nothing when missing or unusable
};

// Fills the record from a configuration: a JSON object whose keys are the
// record's public field names. Every number is read from its text with
// parseNumber (single precision) or parseInteger. Fields left out stay as
// they are; whether required ones are missing is for the caller to ask
// (config_required.hpp).
ConfigReading readConfiguration(std::string_view text, OrvoDbClass& record);

// The problems of readConfiguration as "key: message" lines.
std::vector<std::string> readConfigText(const std::string& text, OrvoDbClass& record);

// The same for a file (at most kConfigSizeLimit bytes; "-" is stdin).
std::vector<std::string> readConfigFile(const std::string& path, OrvoDbClass& record);

}  // namespace OrvoCalcs::cli

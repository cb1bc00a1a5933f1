#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace OrvoCalcs::cli {

// The low byte of a result: 0 an error without detail, 1 a warning, 128 and
// above an error with that detail code.
inline constexpr uint8_t kDetailNone = 0;
inline constexpr uint8_t kDetailWarning = 1;

// An error or warning result taken apart and put into words (the library's
// texts, orvocalcs/result_texts.hpp).
struct DecodedResult {
    uint16_t attributeIndex = 0;
    uint8_t detail = 0;
    std::string attribute;  // its name
    std::string message;    // what the detail means
    std::string fields;     // record fields to look at
};

DecodedResult decodeResult(uint16_t result);

// "temperature range: high limit at or above 374 °C for water (attribute 26,
// detail 130)".
std::string describeResult(const DecodedResult& decoded);

// The record field whose protocol unit code a status of 128 to 139 reports,
// or nothing for any other status.
std::optional<std::string_view> untranslatedUnitField(uint16_t status);

inline constexpr uint16_t kCheckPassed = 0;
inline constexpr uint16_t kCheckNormalisationFailed = 140;

}  // namespace OrvoCalcs::cli

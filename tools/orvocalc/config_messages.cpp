/*
 * Splits a 16-bit result into its two bytes and words them with the library's text functions,
 * falling back to fixed wording where the library returns an empty text.
 */
#include "orvocalc/config_messages.hpp"

#include <orvocalcs/result_texts.hpp>

namespace OrvoCalcs::cli {

DecodedResult decodeResult(uint16_t result) {
    DecodedResult decoded;
    // For 6786 the index is 26 and the detail 130, as 26 * 256 + 130 = 6786.
    decoded.attributeIndex = static_cast<uint16_t>(result >> 8);
    decoded.detail = static_cast<uint8_t>(result & 0xFFU);
    const std::string_view name = attributeName(decoded.attributeIndex);
    // An index without a name is shown by its number.
    decoded.attribute = name.empty() ? "attribute " + std::to_string(decoded.attributeIndex) : std::string(name);
    decoded.fields = resultFields(decoded.attributeIndex, decoded.detail);
    const std::string_view text = resultText(decoded.attributeIndex, decoded.detail);
    decoded.message = text.empty() ? "a result this tool does not know" : std::string(text);
    return decoded;
}

std::string describeResult(const DecodedResult& decoded) {
    return decoded.attribute + ": " + decoded.message + " (attribute " + std::to_string(decoded.attributeIndex) +
           ", detail " + std::to_string(decoded.detail) + ")";
}

std::optional<std::string_view> untranslatedUnitField(uint16_t status) {
    const std::string_view field = unitFieldOfCheckStatus(status);
    if (field.empty()) return std::nullopt;
    return field;
}

}  // namespace OrvoCalcs::cli

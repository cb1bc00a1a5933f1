#pragma once

#include <cstdint>

namespace OrvoCalcs {

// The texts of the configuration results. A rule can fail for one (attribute,
// detail) pair for more than one reason that the pair does not tell apart
// (the base temperature of saturated steam is computed, not given); the
// variant names such a reason, 0 being the pair's general text.
inline constexpr uint8_t kResultVariantGeneral = 0;
inline constexpr uint8_t kResultVariantSaturationTemperature = 1;  // base temperature of saturated steam
inline constexpr uint8_t kResultVariantComputedDensity = 2;        // base density of water and steam
inline constexpr uint8_t kResultVariantDiameterTimesRatio = 3;     // D x beta outside the element's limit

struct ResultTextEntry {
    uint16_t attribute;
    uint8_t detail;
    uint8_t variant;
    const char* text;
    const char* fields;
};

// The entry of the pair and variant; the general entry when the pair has no
// such variant; nullptr for a pair no rule reports.
const ResultTextEntry* findResultText(uint16_t attributeIndex, uint8_t detail, uint8_t variant);

}  // namespace OrvoCalcs

#pragma once

#include <cstdint>

namespace OrvoCalcs {

// One row of a protocol translation table: protocol code -> internal code.
struct CONVERT_UNIT_CODES_TABLE {
    uint16_t extCode;
    uint16_t intCode;
};

inline constexpr uint8_t kCommunicationHart = 0;
inline constexpr uint8_t kCommunicationProfibus = 1;
inline constexpr uint8_t kCommunicationFieldbus = 2;

// Each search returns 0 and writes the internal code through `intCode` when
// `extCode` is in its protocol's table, else returns 42 and leaves it untouched.
uint16_t hartUnitCodesConvertionToInternal(uint16_t extCode, uint16_t* intCode);
uint16_t profibusUnitCodesConvertionToInternal(uint16_t extCode, uint16_t* intCode);
uint16_t fieldbusUnitCodesConvertionToInternal(uint16_t extCode, uint16_t* intCode);

}  // namespace OrvoCalcs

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

// The internal code of a protocol code of the communication type (0 HART,
// 1 PROFIBUS, 2 Fieldbus); 0 for a code the table does not hold or another
// communication type. `result`, when not null, receives 0 or 42.
uint16_t protocolUnitCodeToInternal(uint8_t communicationType, uint16_t externCode, uint16_t* result);

}  // namespace OrvoCalcs

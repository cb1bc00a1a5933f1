#pragma once

#include <cstdint>

namespace OrvoCalcs {

// Status of the unit code searches and value conversions.
inline constexpr uint16_t kUnitStatusOk = 0;
inline constexpr uint16_t kUnitStatusUnknownCode = 42;

}  // namespace OrvoCalcs

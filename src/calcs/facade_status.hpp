#pragma once

#include <cstdint>

namespace OrvoCalcs {

// Statuses produced by the calculation facade itself; every other non-zero
// status of a calculation comes unchanged from its model.
inline constexpr int32_t kFacadeOk = 0;
inline constexpr int32_t kFacadePressureCodeUnknown = 35;
inline constexpr int32_t kFacadeTemperatureCodeUnknown = 36;
inline constexpr int32_t kFacadeDensityCodeUnknown = 37;
inline constexpr int32_t kFacadePressureUnitInvalid = 39;
inline constexpr int32_t kFacadeTemperatureUnitInvalid = 40;
inline constexpr int32_t kFacadeDensityUnitInvalid = 41;
inline constexpr int32_t kFacadeReferenceConditionInvalid = 42;

// Which model a reference-condition correction works for.
inline constexpr uint8_t kCalculationTypeGross = 0;
inline constexpr uint8_t kCalculationTypeSgerg = 1;
inline constexpr uint8_t kCalculationTypeNx19 = 2;

}  // namespace OrvoCalcs

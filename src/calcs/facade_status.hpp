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

// The model whose reference state a reference-condition correction works
// for: the CalculationType argument of referenceConditionCorrection, as
// calculationTypeOf gives it. It has nothing to do with the calculation_type
// of a configuration (kCalculationTypeNone, Flow, Level of the device image),
// and as a scoped enumeration it cannot be compared with one.
enum class ReferenceCorrectionModel : uint8_t {
    Gross = 0,  // the AGA-8 gross methods
    Sgerg = 1,  // SGERG-88
    Nx19 = 2,   // NX-19, also every code above 1 on the way in
};

constexpr uint8_t calculationTypeOf(ReferenceCorrectionModel model) {
    return static_cast<uint8_t>(model);
}

}  // namespace OrvoCalcs

// Temperature, base unit degree Celsius. Every unit is an offset scale, so
// each has a small formula in each direction rather than a factor.
#include "units/internal_unit_codes.hpp"
#include "units/unit_status.hpp"
#include "units/value_conversions.hpp"

namespace OrvoCalcs {
namespace {

constexpr double kKelvinOffset = 273.15;
constexpr double kFahrenheitOffset = 32.0;
constexpr double kRankineOffset = 491.67;
// Into Celsius the degree ratio is kFahrenheitDegreeInCelsius; out of
// Celsius it is 1.8.
constexpr double kCelsiusToFahrenheit = 1.8;

void setStatus(uint16_t* result, uint16_t status) {
    if (result != nullptr) *result = status;
}

}  // namespace

float TemperatureUnit_convToCelsius_RESULT(uint16_t unit, float value, uint16_t* result) {
    const double v = value;
    setStatus(result, kUnitStatusOk);
    switch (unit) {
        case kInternalUnitKelvin:
            return static_cast<float>(v - kKelvinOffset);
        case kInternalUnitCelsius:
            return static_cast<float>(v);
        case kInternalUnitFahrenheit:
            return static_cast<float>((v - kFahrenheitOffset) * kFahrenheitDegreeInCelsius);
        case kInternalUnitRankine:
            return static_cast<float>((v - kRankineOffset) * kFahrenheitDegreeInCelsius);
        default:
            break;
    }
    setStatus(result, kUnitStatusUnknownCode);
    return value;
}

float TemperatureUnit_convFromCelsius_RESULT(uint16_t unit, float value, uint16_t* result) {
    const double v = value;
    setStatus(result, kUnitStatusOk);
    switch (unit) {
        case kInternalUnitKelvin:
            return static_cast<float>(v + kKelvinOffset);
        case kInternalUnitCelsius:
            return static_cast<float>(v);
        case kInternalUnitFahrenheit:
            return static_cast<float>(v * kCelsiusToFahrenheit + kFahrenheitOffset);
        case kInternalUnitRankine:
            return static_cast<float>(v * kCelsiusToFahrenheit + kRankineOffset);
        default:
            break;
    }
    setStatus(result, kUnitStatusUnknownCode);
    return value;
}

}  // namespace OrvoCalcs

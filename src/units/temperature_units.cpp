// Temperature, base unit degree Celsius. Every unit is an offset scale, so
// each has a small formula in each direction rather than a factor.
#include "units/unit_status.hpp"
#include "units/value_conversions.hpp"

namespace OrvoCalcs {
namespace {

constexpr uint16_t kKelvin = 0;
constexpr uint16_t kCelsius = 1;
constexpr uint16_t kFahrenheit = 2;
constexpr uint16_t kRankine = 3;

constexpr double kKelvinOffset = 273.15;
constexpr double kFahrenheitOffset = 32.0;
constexpr double kRankineOffset = 491.67;
// Into Celsius the degree ratio is this ten-digit constant, not 5/9; out of
// Celsius it is 1.8. The two differ from exact inverses by 1e-10, far below
// what a single-precision result can show.
constexpr double kFahrenheitToCelsius = 0.5555555555;
constexpr double kCelsiusToFahrenheit = 1.8;

void setStatus(uint16_t* result, uint16_t status) {
    if (result != nullptr) *result = status;
}

}  // namespace

float TemperatureUnit_convToCelsius_RESULT(uint16_t unit, float value, uint16_t* result) {
    const double v = value;
    setStatus(result, kUnitStatusOk);
    switch (unit) {
        case kKelvin: return static_cast<float>(v - kKelvinOffset);
        case kCelsius: return static_cast<float>(v);
        case kFahrenheit: return static_cast<float>((v - kFahrenheitOffset) * kFahrenheitToCelsius);
        case kRankine: return static_cast<float>((v - kRankineOffset) * kFahrenheitToCelsius);
        default: break;
    }
    setStatus(result, kUnitStatusUnknownCode);
    return value;
}

float TemperatureUnit_convFromCelsius_RESULT(uint16_t unit, float value, uint16_t* result) {
    const double v = value;
    setStatus(result, kUnitStatusOk);
    switch (unit) {
        case kKelvin: return static_cast<float>(v + kKelvinOffset);
        case kCelsius: return static_cast<float>(v);
        case kFahrenheit: return static_cast<float>(v * kCelsiusToFahrenheit + kFahrenheitOffset);
        case kRankine: return static_cast<float>(v * kCelsiusToFahrenheit + kRankineOffset);
        default: break;
    }
    setStatus(result, kUnitStatusUnknownCode);
    return value;
}

}  // namespace OrvoCalcs

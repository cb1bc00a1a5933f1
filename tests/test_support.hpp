#pragma once

// Small helpers shared by the test files: the element selectors of the rule
// functions, values that are not finite, the neighbours of a floating-point
// value, comparisons bit for bit, the attribute indices of the business
// rules and the result code of a check.

#include <array>
#include <bit>
#include <charconv>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <string>
#include <string_view>

namespace OrvoCalcs::testsupport {

// attributeIndex of a rule function: every element, or the high (0) or the
// low (1) element of a range pair.
inline constexpr int16_t kAll = -1;
inline constexpr int16_t kHighOnly = 0;
inline constexpr int16_t kLowOnly = 1;

// Single precision, as the device parameter image holds its values.
inline constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();
inline constexpr float kInf = std::numeric_limits<float>::infinity();
// Double precision, as the gas models take their inputs.
inline constexpr double kNaNd = std::numeric_limits<double>::quiet_NaN();
inline constexpr double kInfd = std::numeric_limits<double>::infinity();

// The next value up or down in the value's own precision.
inline float above(float v) {
    return std::nextafter(v, kInf);
}
inline float below(float v) {
    return std::nextafter(v, -kInf);
}
inline double above(double v) {
    return std::nextafter(v, kInfd);
}
inline double below(double v) {
    return std::nextafter(v, -kInfd);
}

inline uint32_t bitsOf(float v) {
    return std::bit_cast<uint32_t>(v);
}
inline uint64_t bitsOf(double v) {
    return std::bit_cast<uint64_t>(v);
}

// Equal bit for bit: a NaN equals the same NaN, and 0 differs from -0.
inline bool sameBits(float a, float b) {
    return bitsOf(a) == bitsOf(b);
}
inline bool sameBits(double a, double b) {
    return bitsOf(a) == bitsOf(b);
}

// A constant as written with its last digit one lower and one higher:
// 0.01666667 gives 0.01666666 and 0.01666668, 3.6e6 gives 3.5e6 and 3.7e6.
// The shortest decimal form of the double decides which digit is the last.
struct DigitNeighbours {
    double lower;
    double upper;
    int significantDigits;
};

inline DigitNeighbours lastDigitNeighbours(double constant) {
    std::array<char, 48> text{};
    const char* end =
        std::to_chars(text.data(), text.data() + text.size(), constant, std::chars_format::scientific).ptr;
    const std::string_view written(text.data(), static_cast<std::size_t>(end - text.data()));
    const std::size_t e = written.find('e');
    std::string digits;
    for (const char c : written.substr(0, e)) {
        if (c != '.') digits += c;
    }
    const int exponent = std::stoi(std::string(written.substr(e + 1)));
    const long long mantissa = std::stoll(digits);
    const int significant = static_cast<int>(digits.size());
    const auto withMantissa = [&](long long m) {
        return std::stod(std::to_string(m) + "e" + std::to_string(exponent - significant + 1));
    };
    return {withMantissa(mantissa - 1), withMantissa(mantissa + 1), significant};
}

// value x factor in double precision, rounded once to single precision: the
// result of a conversion by that factor.
inline float convertedBy(float value, double factor) {
    return static_cast<float>(static_cast<double>(value) * factor);
}

// HART unit codes of the quantities the gas calculations take (communication
// type 0).
inline constexpr uint8_t kHart = 0;
inline constexpr uint16_t kHartPsi = 6;
inline constexpr uint16_t kHartBar = 7;
inline constexpr uint16_t kHartKPa = 12;
inline constexpr uint16_t kHartMPa = 237;
inline constexpr uint16_t kHartCelsius = 32;
inline constexpr uint16_t kHartFahrenheit = 33;
inline constexpr uint16_t kHartKelvin = 35;
inline constexpr uint16_t kHartLitre = 41;  // translates, but is no unit of pressure, temperature or density
inline constexpr uint16_t kHartKgPerM3 = 92;
inline constexpr uint16_t kHartLbPerFt3 = 94;
inline constexpr uint16_t kHartNotACode = 156;  // no HART unit code

// The attribute index of each business rule, as the rules report it (the
// high byte of an error or warning result). The sensor limits and minimum
// spans share one index.
namespace attribute {
inline constexpr uint16_t kSensorLimits = 203;
inline constexpr uint16_t kPressureDifferenceRange = 24;
inline constexpr uint16_t kStaticPressureRange = 25;
inline constexpr uint16_t kTemperatureRange = 26;
inline constexpr uint16_t kBasePressureDifference = 19;
inline constexpr uint16_t kBaseStaticPressure = 17;
inline constexpr uint16_t kBaseTemperature = 20;
inline constexpr uint16_t kMassFlow100Percent = 30;
inline constexpr uint16_t kMassFlowRange = 27;
inline constexpr uint16_t kVolumeFlowRange = 28;
inline constexpr uint16_t kPressureDifferenceSubstitute = 40;
inline constexpr uint16_t kStaticPressureSubstitute = 41;
inline constexpr uint16_t kTemperatureSubstitute = 42;
inline constexpr uint16_t kMassFlowPercentage = 49;
inline constexpr uint16_t kIsentropicExponent = 48;
inline constexpr uint16_t kBaseDensity = 50;
inline constexpr uint16_t kTubeDiameter = 81;
inline constexpr uint16_t kDiameterRatio = 82;
inline constexpr uint16_t kReynoldsNumber = 83;
inline constexpr uint16_t kLiquidTableTemperatures = 54;
inline constexpr uint16_t kLiquidTableDensities = 55;
inline constexpr uint16_t kLiquidViscosityConstants = 57;
inline constexpr uint16_t kViscosityTableTemperatures = 62;
inline constexpr uint16_t kViscosityTableViscosities = 63;
inline constexpr uint16_t kGasViscosityConstants = 64;
inline constexpr uint16_t kGasStandardDensity = 66;
inline constexpr uint16_t kCompressibilityTablePressures = 68;
inline constexpr uint16_t kCompressibilityTableTemperatures = 69;
inline constexpr uint16_t kCompressibilityFactors = 70;
inline constexpr uint16_t kNormalCompressibilityFactor = 71;
inline constexpr uint16_t kCalorificValue = 72;
inline constexpr uint16_t kGasComposition = 74;
inline constexpr uint16_t kSpecificHeatTemperatures = 75;
inline constexpr uint16_t kSpecificHeatCapacities = 76;
inline constexpr uint16_t kLegTemperatureSubstitute = 134;
inline constexpr uint16_t kTopTankBaseStaticPressure = 18;
inline constexpr uint16_t kTopTankBaseTemperature = 21;
inline constexpr uint16_t kTopTankBaseDensity = 51;
inline constexpr uint16_t kHeatTransferRateRange = 29;
inline constexpr uint16_t kTopTankMedium = 133;
inline constexpr uint16_t kMedium = 15;
inline constexpr uint16_t kOffset = 137;
inline constexpr uint16_t kLegHeight = 138;
inline constexpr uint16_t kMountingPosition = 139;
inline constexpr uint16_t kLevelRange = 140;
inline constexpr uint16_t kVolumeRange = 141;
inline constexpr uint16_t kMassRange = 142;
inline constexpr uint16_t kSquareRootDirection = 158;
inline constexpr uint16_t kViscosity = 201;
inline constexpr uint16_t kMassFlowGasSelection = 47;
}  // namespace attribute

// An error or warning result of the check: attribute index x 256 + detail
// (detail 0 for an error without detail, 1 for a warning).
constexpr uint16_t resultCode(uint16_t attributeIndex, uint16_t detail) {
    return static_cast<uint16_t>(attributeIndex * 256 + detail);
}

}  // namespace OrvoCalcs::testsupport

// Rule checks of the three measuring ranges (pressure difference, static
// pressure, temperature) against the sensor limits and against the limits
// that the medium sets.
//
// Each attribute is a pair: the high limit, followed in the image by the low
// limit. The sensor stage tests the pair against the sensor's limits and
// minimum span, each multiplied by 1.02: that widens a positive high limit
// and a negative low limit, and narrows a positive low limit or a negative
// high limit (a limit of 0 gets no allowance). The medium stages then test the high
// limit (attributeIndex 0 or -1) and the low limit (attributeIndex 1 or -1).
//
// Comparisons are made in double precision on the scaled single-precision
// values. Every test is written as the condition that passes, so that a value
// (or a sensor limit) that is not a number fails it.

#include <cmath>
#include <cstddef>
#include <cstdint>

#include "config/business_rules.hpp"
#include "config/device_parameter_image.hpp"
#include "config/rule_checks.hpp"
#include "config/rule_detail_codes.hpp"
#include "config/rule_findings.hpp"
#include "config/rule_functions.hpp"

namespace OrvoCalcs {

using namespace rulechecks;
namespace {

using Image = _T_FLOW_REPLACE_STATIC_FREQUENT_STATIC_DEFAULT;

// The rules read the low limit right behind the high limit.
static_assert(offsetof(Image, p_dp_range_low_limit_value) ==
              offsetof(Image, p_dp_range_high_limit_value) + sizeof(float));
static_assert(offsetof(Image, static_pressure_range_low_limit_value) ==
              offsetof(Image, static_pressure_range_high_limit_value) + sizeof(float));
static_assert(offsetof(Image, temperature_range_low_limit_value) ==
              offsetof(Image, temperature_range_high_limit_value) + sizeof(float));

constexpr int16_t kHighElement = 0;
constexpr int16_t kLowElement = 1;

// The sensor limits and the minimum span are multiplied by the
// single-precision factor 1.02 (see the top of this file for which way that
// moves each).
constexpr double kSensorTolerance = static_cast<double>(1.02f);

// The device holds 0 degC as the single-precision 273.15; the gas temperature
// limits are kelvin limits less that offset, in single precision.
constexpr float kZeroCelsiusInKelvin = 273.15f;

// The range's two limits in the image: the high one, then the low one.
struct Pair {
    const float* fields;
    double high;
    double low;
};

Pair pairAt(const void* ptrValue) {
    const float* values = fieldAt(ptrValue);
    return {values, values[0], values[1]};
}

struct SensorLimits {
    const float& high;
    const float& low;
    const float& minSpan;
};

// Detail codes of the sensor stage, in the order it tests.
struct SensorCodes {
    uint16_t highAboveSensor;
    uint16_t lowBelowSensor;
    uint16_t lowNotBelowHigh;
    uint16_t spanBelowMinimum;
};

uint16_t checkAgainstSensor(Pair range, SensorLimits sensor, SensorCodes codes) {
    if (!isAtMost(range.high, sensor.high * kSensorTolerance)) {
        noteRuleFailure(imageValue(&range.fields[kHighElement]), computedValue(sensor.high * kSensorTolerance),
                        kHighElement);
        return codes.highAboveSensor;
    }
    if (!isAtLeast(range.low, sensor.low * kSensorTolerance)) {
        noteRuleFailure(imageValue(&range.fields[kLowElement]), computedValue(sensor.low * kSensorTolerance),
                        kLowElement);
        return codes.lowBelowSensor;
    }
    if (!isBelow(range.low, range.high)) {
        noteRuleFailure(imageValue(&range.fields[kLowElement]), imageValue(&range.fields[kHighElement]), kLowElement);
        return codes.lowNotBelowHigh;
    }
    // The span is stored in single precision before it is taken absolute.
    const float span = static_cast<float>(range.high - range.low);
    if (!isAtLeast(std::fabs(static_cast<double>(span)), sensor.minSpan * kSensorTolerance)) {
        noteRuleFailure(computedValue(std::fabs(static_cast<double>(span))),
                        computedValue(sensor.minSpan * kSensorTolerance), kNoElement, 0, FindingScale::Difference);
        return codes.spanBelowMinimum;
    }
    return kRulePassed;
}

// A limit the medium sets: the detail code of a value beyond it (0 when the
// value passes) and the limit itself.
struct MediumTest {
    uint16_t code;
    double limit;
};

constexpr MediumTest kMediumPasses = {kRulePassed, 0.0};

MediumTest atMost(double value, double limit, uint16_t code) {
    return isAtMost(value, limit) ? kMediumPasses : MediumTest{code, limit};
}
MediumTest below(double value, double limit, uint16_t code) {
    return isBelow(value, limit) ? kMediumPasses : MediumTest{code, limit};
}
MediumTest atLeast(double value, double limit, uint16_t code) {
    return isAtLeast(value, limit) ? kMediumPasses : MediumTest{code, limit};
}

// The medium's test of one limit of the range, noted when it fails.
uint16_t noted(MediumTest test, const Pair& range, int16_t element) {
    if (test.code != kRulePassed) {
        noteRuleFailure(imageValue(&range.fields[element]), computedValue(test.limit), element);
    }
    return test.code;
}

bool checksHigh(int16_t attributeIndex) {
    return attributeIndex == kHighElement || attributeIndex == kWholeAttribute;
}

bool checksLow(int16_t attributeIndex) {
    return attributeIndex == kLowElement || attributeIndex == kWholeAttribute;
}

// --- Pressure difference (kPa) ---------------------------------------------

constexpr SensorCodes kPressureDifferenceSensorCodes = {kDpRangeHighAboveSensor, kDpRangeLowBelowSensor,
                                                        kDpRangeLowNotBelowHigh, kDpRangeSpanBelowMinimum};

// --- Static pressure (MPa) -------------------------------------------------

constexpr SensorCodes kStaticPressureSensorCodes = {kSpRangeHighAboveSensor, kSpRangeLowBelowSensor,
                                                    kSpRangeLowNotBelowHigh, kSpRangeSpanBelowMinimum};

constexpr double kSaturatedSteamPressureHigh = 22.0;
constexpr double kDetailGasPressureHigh = 65.0;
constexpr double kSgergGasPressureHigh = 12.0;
constexpr double kWaterPressureLow = static_cast<double>(0.00061f);
constexpr double kSaturatedSteamPressureLow = static_cast<double>(0.1f);

MediumTest checkStaticPressureHigh(double high) {
    switch (image().medium_selection) {
        case kMediumSaturatedSteam:
            return atMost(high, kSaturatedSteamPressureHigh, kSpRangeHighAboveSaturatedSteamLimit);
        case kMediumGas:
            if (image().gas_density_selection == kGasDensityDetail && !isAtMost(high, kDetailGasPressureHigh)) {
                return {kSpRangeHighAboveDetailGasLimit, kDetailGasPressureHigh};
            }
            if (image().gas_density_selection == kGasDensitySgerg88 && !isAtMost(high, kSgergGasPressureHigh)) {
                return {kSpRangeHighAboveSgergGasLimit, kSgergGasPressureHigh};
            }
            return atLeast(high, 0.0, kSpRangeHighNegativeForGas);
        default:
            return atLeast(high, 0.0, kSpRangeHighNegative);
    }
}

MediumTest checkStaticPressureLow(double low) {
    switch (image().medium_selection) {
        case kMediumWater:
            return atLeast(low, kWaterPressureLow, kSpRangeLowBelowWaterLimit);
        case kMediumSaturatedSteam:
            return atLeast(low, kSaturatedSteamPressureLow, kSpRangeLowBelowSaturatedSteamLimit);
        default:
            return atLeast(low, 0.0, kSpRangeLowNegative);
    }
}

// --- Temperature (degC) ----------------------------------------------------

constexpr SensorCodes kTemperatureSensorCodes = {kTempRangeHighAboveSensor, kTempRangeLowBelowSensor,
                                                 kTempRangeLowNotBelowHigh, kTempRangeSpanBelowMinimum};

constexpr double kWaterTemperatureHigh = 374.0;  // exclusive
// The input ranges of the 21-component detail calculation (225 K to 350 K)
// and of SGERG-88 (263 K to 338 K).
constexpr double kDetailGasTemperatureHigh = static_cast<double>(350.0f - kZeroCelsiusInKelvin);
constexpr double kDetailGasTemperatureLow = static_cast<double>(-48.16f);
constexpr double kSgergGasTemperatureHigh = static_cast<double>(338.0f - kZeroCelsiusInKelvin);
constexpr double kSgergGasTemperatureLow = static_cast<double>(263.0f - kZeroCelsiusInKelvin);
constexpr double kWaterTemperatureLow = 0.0;
constexpr double kSuperheatedSteamTemperatureLow = 10.0;

// A high limit that the medium does not allow, with its code, or a pass.
MediumTest checkTemperatureHigh(double high) {
    switch (image().medium_selection) {
        case kMediumWater:
            return below(high, kWaterTemperatureHigh, kTempRangeHighNotBelowWaterLimit);
        case kMediumGas:
            if (image().gas_density_selection == kGasDensityDetail) {
                return atMost(high, kDetailGasTemperatureHigh, kTempRangeHighAboveDetailGasLimit);
            }
            if (image().gas_density_selection == kGasDensitySgerg88) {
                return atMost(high, kSgergGasTemperatureHigh, kTempRangeHighAboveSgergGasLimit);
            }
            return kMediumPasses;
        default:
            return kMediumPasses;
    }
}

MediumTest checkTemperatureLow(double low) {
    switch (image().medium_selection) {
        case kMediumWater:
            return atLeast(low, kWaterTemperatureLow, kTempRangeLowBelowWaterLimit);
        case kMediumSuperheatedSteam:
            return atLeast(low, kSuperheatedSteamTemperatureLow, kTempRangeLowBelowSuperheatedSteamLimit);
        case kMediumGas:
            if (image().gas_density_selection == kGasDensityDetail) {
                return atLeast(low, kDetailGasTemperatureLow, kTempRangeLowBelowDetailGasLimit);
            }
            if (image().gas_density_selection == kGasDensitySgerg88) {
                return atLeast(low, kSgergGasTemperatureLow, kTempRangeLowBelowSgergGasLimit);
            }
            return kMediumPasses;
        default:
            return kMediumPasses;
    }
}

}  // namespace

// The pressure difference range: the sensor stage alone.
uint16_t flowMaxMinDpMedia_PutRules(uint16_t, int16_t, void* ptrValue) {
    const _T_FLOW_EXTERNAL& ext = flowExternal;
    return checkAgainstSensor(
        pairAt(ptrValue),
        {ext.p_dp_sensor_high_limit_value, ext.p_dp_sensor_low_limit_value, ext.p_dp_sensor_min_span_value},
        kPressureDifferenceSensorCodes);
}

// The static pressure range: the sensor stage, then the medium's limits on
// the high and the low end, each only while nothing has failed.
uint16_t flowMaxMinSpMedia_PutRules(uint16_t, int16_t attributeIndex, void* ptrValue) {
    const _T_FLOW_EXTERNAL& ext = flowExternal;
    const Pair range = pairAt(ptrValue);
    uint16_t result =
        checkAgainstSensor(range,
                           {ext.static_pressure_sensor_high_limit_value, ext.static_pressure_sensor_low_limit_value,
                            ext.static_pressure_sensor_min_span_value},
                           kStaticPressureSensorCodes);
    if (result == kRulePassed && checksHigh(attributeIndex)) {
        result = noted(checkStaticPressureHigh(range.high), range, kHighElement);
    }
    if (result == kRulePassed && checksLow(attributeIndex)) {
        result = noted(checkStaticPressureLow(range.low), range, kLowElement);
    }
    return result;
}

// The temperature range. The medium's high limit is tested also after a
// sensor failure, and its code then replaces the sensor's: a range above what
// the medium allows is reported as such.
uint16_t flowMaxMinTempMedia_PutRules(uint16_t, int16_t attributeIndex, void* ptrValue) {
    const _T_FLOW_EXTERNAL& ext = flowExternal;
    const Pair range = pairAt(ptrValue);
    uint16_t result =
        checkAgainstSensor(range,
                           {ext.temperature_sensor_high_limit_value, ext.temperature_sensor_low_limit_value,
                            ext.temperature_sensor_min_span_value},
                           kTemperatureSensorCodes);
    if (checksHigh(attributeIndex)) {
        const uint16_t highResult = noted(checkTemperatureHigh(range.high), range, kHighElement);
        if (highResult != kRulePassed) {
            result = highResult;
        }
    }
    if (result == kRulePassed && checksLow(attributeIndex)) {
        result = noted(checkTemperatureLow(range.low), range, kLowElement);
    }
    return result;
}

}  // namespace OrvoCalcs

// The limits that the business rules restate from the gas models, against
// the models themselves: for a gas with density selection 4 (SGERG-88) or 5
// (the 21-component detail method) the rules hold the configuration to the
// input ranges of that model, so that a configuration that passes never
// feeds the model a state it refuses. Each limit is taken at the rule's own
// limit and one single-precision step beyond, once through the rule and once
// through the model, the way the device feeds it: the image's values (MPa,
// degC, kg/m3, MJ/m3, percent) through the protocol overloads of the facade.
//
// Where the two do not agree the table says so; these are the places where a
// configuration that passes can still describe states the model refuses:
//   - SGERG-88 temperature high: the rule allows 64.85000610 degC (338 K less
//     the single-precision 273.15), the model refuses above 64.84999847
//     (64.85 in single precision), one step lower;
//   - SGERG-88 temperature low: the rule refuses below -10.14999390, the
//     model accepts down to -10.14999962: the rule is the stricter;
//   - detail temperature high: the rule refuses above 76.85000610 degC, the
//     model accepts the next step too (76.85001373 degC is still 350 K in
//     single precision): the rule is the stricter;
//   - detail temperature low: the rule allows -48.16 degC, the model refuses
//     below 225 K, which is -48.15 degC;
//   - SGERG-88 standard density: the rule allows 0.71 to 1.16364 kg/m3, the
//     model's relative density 0.55 to 0.9 is 0.7111 to 1.16363 kg/m3 at
//     reference condition 0.
// The composition limits agree exactly, in percent and in fractions.

#include <gtest/gtest.h>

#include <array>
#include <cstddef>
#include <cstdint>

#include "config/business_rules.hpp"
#include "config/device_parameter_image.hpp"
#include "config/rule_functions.hpp"
#include "orvocalcs/orvocalcs.hpp"
#include "test_support.hpp"

namespace OrvoCalcs {
namespace {

using namespace testsupport;

constexpr uint8_t kFieldbus = 2;
constexpr uint16_t kFbCelsius = 1001;
constexpr uint16_t kFbMegapascal = 1132;
constexpr uint16_t kFbKgPerM3 = 1097;

// A gas both models accept at 5 MPa and 20 degC: SGERG-88 with reference
// condition 0 (relative density 0.6, 38 MJ/m3, 1 % CO2), the detail method
// with 95 % methane and 5 % ethane.
constexpr double kPressureMPa = 5.0;
constexpr double kTemperatureC = 20.0;
constexpr double kStandardDensity = 0.6 * 1.292923;
constexpr double kCalorificValue = 38.0;
constexpr double kCarbonDioxide = 0.01;

struct SgergInputs {
    double pressureMPa = kPressureMPa;
    double temperatureC = kTemperatureC;
    double standardDensity = kStandardDensity;
    double calorificValue = kCalorificValue;
};

int32_t sgerg(const SgergInputs& in) {
    return OrvoCalcsClass::gerg88Calc(kFieldbus, in.pressureMPa, kFbMegapascal, in.temperatureC, kFbCelsius, 0,
                                      in.standardDensity, kFbKgPerM3, in.calorificValue, 0, kCarbonDioxide, 0.0);
}

int32_t detail(double pressureMPa, double temperatureC, const std::array<double, kMoleFractionComponents>& x) {
    return OrvoCalcsClass::aga3Calc(kFieldbus, pressureMPa, kFbMegapascal, temperatureC, kFbCelsius, x[0], x[1], x[2],
                                    x[3], x[4], x[5], x[6], x[7], x[8], x[9], x[10], x[11], x[12], x[13], x[14], x[15],
                                    x[16], x[17], x[18], x[19], x[20]);
}

constexpr std::array<double, kMoleFractionComponents> kDetailGas = {0.95, 0.0, 0.0, 0.05};

// SGERG-88 and detail statuses of the limits tested here.
constexpr int32_t kModelPressure = 1;
constexpr int32_t kModelTemperature = 2;
constexpr int32_t kSgergRelativeDensity = 25;
constexpr int32_t kSgergCalorificValue = 26;

// One limit: the value in the image's unit, whether the rule lets it pass,
// and whether the model accepts it.
struct LimitCase {
    const char* what;
    float value;
    bool rulePasses;
    bool modelAccepts;
};

class RuleLimitsAgainstModels : public ::testing::Test {
protected:
    _T_FLOW_EXTERNAL& ext = flowExternal;
    _T_FLOW_REPLACE_STATIC_FREQUENT_STATIC_DEFAULT& im = flowReplaceStaticFrequentStaticDefault;

    void SetUp() override {
        ext = {};
        im = {};
        im.calculation_type = kCalculationTypeFlow;
        im.medium_selection = kMediumGas;
        // Sensors wide enough that only the medium's limits decide.
        ext.static_pressure_sensor_high_limit_value = 1000.0f;
        ext.static_pressure_sensor_low_limit_value = -1.0f;
        ext.static_pressure_sensor_min_span_value = 1e-6f;
        ext.temperature_sensor_high_limit_value = 1000.0f;
        ext.temperature_sensor_low_limit_value = -1000.0f;
        ext.temperature_sensor_min_span_value = 1e-6f;
    }
    void TearDown() override {
        ext = {};
        im = {};
    }

    bool pressureHighPasses(float high) {
        im.static_pressure_range_high_limit_value = high;
        im.static_pressure_range_low_limit_value = 0.5f;
        return flowMaxMinSpMedia_PutRules(attribute::kStaticPressureRange, kHighOnly,
                                          &im.static_pressure_range_high_limit_value) == kRulePassed;
    }
    bool temperatureHighPasses(float high) {
        im.temperature_range_high_limit_value = high;
        im.temperature_range_low_limit_value = 0.0f;
        return flowMaxMinTempMedia_PutRules(attribute::kTemperatureRange, kHighOnly,
                                            &im.temperature_range_high_limit_value) == kRulePassed;
    }
    bool temperatureLowPasses(float low) {
        im.temperature_range_high_limit_value = 30.0f;
        im.temperature_range_low_limit_value = low;
        return flowMaxMinTempMedia_PutRules(attribute::kTemperatureRange, kLowOnly,
                                            &im.temperature_range_high_limit_value) == kRulePassed;
    }
};

TEST_F(RuleLimitsAgainstModels, Sgerg88PressureAndTemperature) {
    im.gas_density_selection = kGasDensitySgerg88;
    const float ruleHigh = 338.0f - 273.15f;  // 64.85000610
    const float ruleLow = 263.0f - 273.15f;   // -10.14999390
    const LimitCase pressures[] = {
        {"12 MPa", 12.0f, true, true},
        {"above 12 MPa", above(12.0f), false, false},
    };
    for (const LimitCase& c : pressures) {
        EXPECT_EQ(pressureHighPasses(c.value), c.rulePasses) << c.what;
        EXPECT_EQ(sgerg({.pressureMPa = c.value}) != kModelPressure, c.modelAccepts) << c.what;
    }
    const LimitCase highs[] = {
        {"the rule's high", ruleHigh, true, false},  // one step above the model's
        {"the model's high", below(ruleHigh), true, true},
        {"above the rule's high", above(ruleHigh), false, false},
    };
    for (const LimitCase& c : highs) {
        EXPECT_EQ(temperatureHighPasses(c.value), c.rulePasses) << c.what;
        EXPECT_EQ(sgerg({.temperatureC = c.value}) != kModelTemperature, c.modelAccepts) << c.what;
    }
    const LimitCase lows[] = {
        {"the rule's low", ruleLow, true, true},
        {"below the rule's low", below(ruleLow), false, true},  // the rule is the stricter
        {"below the model's low", below(-10.15f), false, false},
    };
    for (const LimitCase& c : lows) {
        EXPECT_EQ(temperatureLowPasses(c.value), c.rulePasses) << c.what;
        EXPECT_EQ(sgerg({.temperatureC = c.value}) != kModelTemperature, c.modelAccepts) << c.what;
    }
}

TEST_F(RuleLimitsAgainstModels, DetailPressureAndTemperature) {
    im.gas_density_selection = kGasDensityDetail;
    const float ruleHigh = 350.0f - 273.15f;  // 76.85000610: 350 K again through single precision
    const LimitCase pressures[] = {
        {"65 MPa", 65.0f, true, true},
        {"above 65 MPa", above(65.0f), false, false},
    };
    for (const LimitCase& c : pressures) {
        EXPECT_EQ(pressureHighPasses(c.value), c.rulePasses) << c.what;
        EXPECT_EQ(detail(c.value, kTemperatureC, kDetailGas) != kModelPressure, c.modelAccepts) << c.what;
    }
    const LimitCase temperatures[] = {
        {"the high", ruleHigh, true, true},
        {"above the high", above(ruleHigh), false, true},  // still 350 K in single precision
        {"two steps above the high", above(above(ruleHigh)), false, false},
    };
    for (const LimitCase& c : temperatures) {
        EXPECT_EQ(temperatureHighPasses(c.value), c.rulePasses) << c.what;
        EXPECT_EQ(detail(kPressureMPa, c.value, kDetailGas) != kModelTemperature, c.modelAccepts) << c.what;
    }
    const LimitCase lows[] = {
        {"the rule's low, -48.16 degC", -48.16f, true, false},  // 224.99 K
        {"below the rule's low", below(-48.16f), false, false},
        {"the model's low, 225 K", 225.0f - 273.15f, true, true},
    };
    for (const LimitCase& c : lows) {
        EXPECT_EQ(temperatureLowPasses(c.value), c.rulePasses) << c.what;
        EXPECT_EQ(detail(kPressureMPa, c.value, kDetailGas) != kModelTemperature, c.modelAccepts) << c.what;
    }
}

TEST_F(RuleLimitsAgainstModels, Sgerg88StandardDensityAndCalorificValue) {
    im.gas_density_selection = kGasDensitySgerg88;
    const LimitCase densities[] = {
        {"the rule's low, 0.71 kg/m3", 0.71f, true, false},  // relative density 0.5491
        {"below the rule's low", below(0.71f), false, false},
        {"the model's low, 0.55 x 1.292923", 0.7111077f, true, true},
        {"the model's high, 0.9 x 1.292923", 1.1636306f, true, true},
        {"below the rule's high", below(1.16364f), true, false},  // relative density 0.9000007
        {"the rule's high, 1.16364 kg/m3", 1.16364f, false, false},
    };
    for (const LimitCase& c : densities) {
        im.gas_density_standard_condition_value = c.value;
        EXPECT_EQ(flowGasDensityStd_PutRules(attribute::kGasStandardDensity, kAll,
                                             &im.gas_density_standard_condition_value) == kRulePassed,
                  c.rulePasses)
            << c.what;
        EXPECT_EQ(sgerg({.standardDensity = c.value}) != kSgergRelativeDensity, c.modelAccepts) << c.what;
    }
    const LimitCase calorificValues[] = {
        {"20 MJ/m3", 20.0f, true, true},
        {"below 20 MJ/m3", below(20.0f), false, false},
        {"48 MJ/m3", 48.0f, true, true},
        {"above 48 MJ/m3", above(48.0f), false, false},
    };
    for (const LimitCase& c : calorificValues) {
        im.calorific_value = c.value;
        EXPECT_EQ(flowCalorificVal_PutRules(attribute::kCalorificValue, kAll, &im.calorific_value) == kRulePassed,
                  c.rulePasses)
            << c.what;
        EXPECT_EQ(sgerg({.calorificValue = c.value}) != kSgergCalorificValue, c.modelAccepts) << c.what;
    }
}

// The composition limits of the detail method, in fractions as the model
// holds them; the rules hold the same limits in percent, in single
// precision.
struct ComponentLimits {
    const char* name;
    double minimum;
    double maximum;
};
constexpr ComponentLimits kDetailComposition[kMoleFractionComponents] = {
    {"methane", 0.5, 1.0},
    {"nitrogen", 0.0, 0.5},
    {"carbon dioxide", 0.0, 0.3},
    {"ethane", 0.0, 0.2},
    {"propane", 0.0, 0.05},
    {"water", 0.0, 0.00015},
    {"hydrogen sulfide", 0.0, 0.01},
    {"hydrogen", 0.0, 0.1},
    {"carbon monoxide", 0.0, 0.03},
    {"oxygen", 0.0, 0.01},
    {"i-butane", 0.0, 0.015},
    {"n-butane", 0.0, 0.015},
    {"i-pentane", 0.0, 0.005},
    {"n-pentane", 0.0, 0.005},
    {"n-hexane", 0.0, 0.001},
    {"n-heptane", 0.0, 0.0005},
    {"n-octane", 0.0, 0.0005},
    {"n-nonane", 0.0, 0.0005},
    {"n-decane", 0.0, 0.0005},
    {"helium", 0.0, 0.005},
    {"argon", 0.0, 0.01},
};

// Component i at `fraction`, near its limit `limit`; methane (nitrogen for
// methane itself) makes up the rest to the limit, so that only component i
// can fail and the sum stays within its bounds.
std::array<double, kMoleFractionComponents> gasWith(std::size_t i, double limit, double fraction) {
    std::array<double, kMoleFractionComponents> x{};
    x[i] = fraction;
    x[i == 0 ? 1 : 0] = 1.0 - limit;
    return x;
}

TEST_F(RuleLimitsAgainstModels, DetailCompositionInPercentAndInFractions) {
    im.gas_density_selection = kGasDensityDetail;
    float* const x = im.mole_fractions_table_values;
    for (std::size_t i = 0; i < kMoleFractionComponents; ++i) {
        const ComponentLimits& limits = kDetailComposition[i];
        const int32_t outside = 3 + static_cast<int32_t>(i);
        // The model, in fractions: the limits themselves pass, the next
        // values beyond them fail.
        const double max = limits.maximum;
        const double min = limits.minimum;
        EXPECT_EQ(detail(kPressureMPa, kTemperatureC, gasWith(i, max, max)), 0) << limits.name;
        EXPECT_EQ(detail(kPressureMPa, kTemperatureC, gasWith(i, max, above(max))), outside) << limits.name;
        EXPECT_EQ(detail(kPressureMPa, kTemperatureC, gasWith(i, min, min)), 0) << limits.name;
        EXPECT_EQ(detail(kPressureMPa, kTemperatureC, gasWith(i, min, below(min))), outside) << limits.name;
        // The rule, in percent: the same limits in single precision.
        const auto percentMax = static_cast<float>(limits.maximum * 100.0);
        const auto percentMin = static_cast<float>(limits.minimum * 100.0);
        const auto index = static_cast<int16_t>(i);
        const auto ruleOf = [&](float percent) {
            x[i] = percent;
            return flowMoleFractions_PutRules(attribute::kGasComposition, index, &x[i]);
        };
        const auto code = static_cast<uint16_t>(128 + i);
        EXPECT_EQ(ruleOf(percentMax), kRulePassed) << limits.name;
        EXPECT_EQ(ruleOf(above(percentMax)), code) << limits.name;
        EXPECT_EQ(ruleOf(percentMin), kRulePassed) << limits.name;
        EXPECT_EQ(ruleOf(below(percentMin)), code) << limits.name;
    }
}

}  // namespace
}  // namespace OrvoCalcs

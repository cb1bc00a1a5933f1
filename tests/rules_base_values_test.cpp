// Rule checks of the base values of a flow, the values that the rules derive
// for water and steam, and the selections that must fit together, called
// directly on a prepared image.

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>

#include "config/device_parameter_image.hpp"
#include "config/rule_functions.hpp"
#include "numerics/operating_density.hpp"
#include "numerics/saturated_steam.hpp"
#include "test_support.hpp"

namespace OrvoCalcs {
namespace {

using namespace testsupport;

// Calls the rule functions directly on one global parameter image and checks the code they return,
// 0 for a pass and 11 for a violation. A test writes the medium, limits and values into the image,
// then hands the rule an attribute index, kAll and the address of the value. The rules take limits
// and selections from that same image, so these must be set before the call. For water, steam and
// some primary elements a rule also overwrites the value under test, and those tests read the
// image back afterwards.
class BaseValueRulesTest : public ::testing::Test {
protected:
    // A reference, not a copy: the rules work on the global image itself, so they see what a test
    // writes through im.
    _T_FLOW_REPLACE_STATIC_FREQUENT_STATIC_DEFAULT& im = flowReplaceStaticFrequentStaticDefault;

    void SetUp() override {
        // Zeroes the whole image first, so a limit or selection that a test leaves alone is 0.
        // Liquid is then chosen because the temperature and density rules keep the entered value
        // for it.
        im = {};
        im.calculation_type = kCalculationTypeFlow;
        im.medium_selection = kMediumLiquid;
    }
    // The global image outlives the test object, so it is cleared for whatever runs next in the
    // same process.
    void TearDown() override { im = {}; }
};

// --- Base values within their ranges -----------------------------------------

TEST_F(BaseValueRulesTest, BaseValueMustLieWithinItsRange) {
    // The pointers let one loop fill four different sets of value and limits. The rule receives
    // just the address of the value and finds the limits in the image by itself.
    struct BaseValue {
        const char* name;
        RuleFunction rule;
        uint16_t attribute;
        float* value;
        float* rangeHigh;
        float* rangeLow;
    };
    // The temperature row relies on the liquid set in SetUp: with saturated steam the rule would
    // replace the value before testing it.
    const BaseValue values[] = {
        {"pressure difference", flowDiffPresBaseVal_PutRules, attribute::kBasePressureDifference,
         &im.p_dp_base_condition_value, &im.p_dp_range_high_limit_value, &im.p_dp_range_low_limit_value},
        {"static pressure", flowStaticPresBaseVal_PutRules, attribute::kBaseStaticPressure,
         &im.static_pressure_base_condition_value, &im.static_pressure_range_high_limit_value,
         &im.static_pressure_range_low_limit_value},
        {"temperature", flowTempBaseVal_PutRules, attribute::kBaseTemperature, &im.temperature_base_condition_value,
         &im.temperature_range_high_limit_value, &im.temperature_range_low_limit_value},
        {"100 % mass flow", flowStandard_PutRules, attribute::kMassFlow100Percent,
         &im.mass_flow_100_percent_base_condition_value, &im.mass_flow_range_high_limit_value,
         &im.mass_flow_range_low_limit_value},
    };
    struct Case {
        float value;
        float low;
        float high;
        uint16_t expected;
    };
    // Both limits belong to the range, so 0 and 10 pass in [0, 10]. A NaN fails whether it is the
    // value or one of the limits. Infinity passes when the upper limit is infinite too, so there
    // is no separate test for finite values.
    const Case cases[] = {
        {5.0f, 0.0f, 10.0f, 0},
        {0.0f, 0.0f, 10.0f, 0},
        {10.0f, 0.0f, 10.0f, 0},
        {below(0.0f), 0.0f, 10.0f, 11},
        {above(10.0f), 0.0f, 10.0f, 11},
        {-3.0f, -5.0f, -1.0f, 0},
        {kNaN, 0.0f, 10.0f, 11},
        {5.0f, kNaN, 10.0f, 11},
        {5.0f, 0.0f, kNaN, 11},
        {kInf, 0.0f, kInf, 0},
        // The 100 % mass flow range is preset to (100 % mass flow, 0): only a
        // negative one fails.
        {-2.0f, 0.0f, -2.0f, 11},
    };
    for (const BaseValue& v : values) {
        // Value and both limits are rewritten for each case, so no case depends on the one before
        // it.
        for (const Case& c : cases) {
            *v.value = c.value;
            *v.rangeLow = c.low;
            *v.rangeHigh = c.high;
            EXPECT_EQ(v.rule(v.attribute, kAll, v.value), c.expected)
                << v.name << ": " << c.value << " in [" << c.low << ", " << c.high << "]";
        }
    }
}

// --- Saturated steam: base temperature and density derived -----------------

TEST_F(BaseValueRulesTest, SaturatedSteamTakesTheSaturationTemperatureAtTheBasePressure) {
    // This selection makes the temperature rule derive its value from the base pressure instead of
    // testing the entered one.
    im.medium_selection = kMediumSaturatedSteam;
    im.static_pressure_base_condition_value = 1.0f;  // MPa
    im.temperature_range_low_limit_value = 0.0f;
    im.temperature_range_high_limit_value = 200.0f;
    im.temperature_base_condition_value = 20.0f;  // what the host entered
    // The rule replaces 20 by about 179.9 and then tests it, which passes in the range 0 to 200.
    EXPECT_EQ(flowTempBaseVal_PutRules(attribute::kBaseTemperature, kAll, &im.temperature_base_condition_value), 0);
    const float saturation = CalcSatSteamBndryTmp(1.0f);
    // Exact equality holds because the rule stores the unrounded result of the same function for
    // the same pressure.
    EXPECT_EQ(im.temperature_base_condition_value, saturation);
    // Ties the result to a fixed number, since the equality above would also hold if the function
    // itself were off.
    EXPECT_NEAR(saturation, 179.9, 0.3);

    // The derived value is the one tested: 20 would pass, 179.9 does not.
    im.temperature_base_condition_value = 20.0f;
    // The range is now 0 to 150, which separates the two values: the entered 20 lies inside it,
    // the derived 179.9 outside.
    im.temperature_range_high_limit_value = 150.0f;
    EXPECT_EQ(flowTempBaseVal_PutRules(attribute::kBaseTemperature, kAll, &im.temperature_base_condition_value), 11);
    // The derived temperature stays in the image even though the rule has reported a violation.
    EXPECT_EQ(im.temperature_base_condition_value, saturation);
}

TEST_F(BaseValueRulesTest, OtherMediaKeepTheirBaseTemperature) {
    // The same pressure as for saturated steam, with an upper limit of 150: a medium that wrongly
    // took the saturation temperature of about 179.9 would fail the rule as well as change the
    // value.
    im.static_pressure_base_condition_value = 1.0f;
    im.temperature_range_high_limit_value = 150.0f;
    for (uint8_t medium : {kMediumWater, kMediumSuperheatedSteam, kMediumGas, kMediumLiquid}) {
        im.medium_selection = medium;
        // Set again for each medium, so that a changed value could not carry over into the next
        // pass.
        im.temperature_base_condition_value = 20.0f;
        EXPECT_EQ(flowTempBaseVal_PutRules(attribute::kBaseTemperature, kAll, &im.temperature_base_condition_value), 0)
            << int{medium};
        // Exact comparison is right here, because the value must come back untouched and not
        // merely close.
        EXPECT_EQ(im.temperature_base_condition_value, 20.0f) << int{medium};
    }
}

TEST_F(BaseValueRulesTest, WaterAndSteamTakeTheirDensityAtTheBaseConditions) {
    struct Case {
        const char* what;
        uint8_t medium;
        float temperature;
        float pressure;  // MPa
        float nearDensity;
        float tolerance;
    };
    // The expected densities are rounded figures with a tolerance per row, wider for hot water.
    // The saturated steam row uses 179.9 degC, the saturation temperature at its pressure of 1
    // MPa.
    const Case cases[] = {
        {"water at 20 degC and atmospheric pressure", kMediumWater, 20.0f, 0.101325f, 998.0f, 1.0f},
        {"water at 300 degC and 10 MPa", kMediumWater, 300.0f, 10.0f, 715.0f, 2.0f},
        {"superheated steam at 200 degC and 1 MPa", kMediumSuperheatedSteam, 200.0f, 1.0f, 4.85f, 0.03f},
        {"saturated steam at 1 MPa", kMediumSaturatedSteam, 179.9f, 1.0f, 5.14f, 0.03f},
    };
    for (const Case& c : cases) {
        im.medium_selection = c.medium;
        im.temperature_base_condition_value = c.temperature;
        im.static_pressure_base_condition_value = c.pressure;
        im.density_base_condition_value = -5.0f;  // what the host entered: replaced, so it passes
        EXPECT_EQ(flowDensityFluidBase_PutRules(attribute::kBaseDensity, kAll, &im.density_base_condition_value), 0)
            << c.what;
        // Checks the size of the density against a number that does not come from the code under
        // test.
        EXPECT_NEAR(im.density_base_condition_value, c.nearDensity, c.tolerance) << c.what;
        // The rule must store exactly what CalculateDensity returns. Temperature comes before
        // pressure; both are floats, so swapped arguments would still compile.
        EXPECT_EQ(im.density_base_condition_value, CalculateDensity(c.temperature, c.pressure)) << c.what;
    }
}

TEST_F(BaseValueRulesTest, DerivedDensityThatIsNotANumberFails) {
    // Above 22.12 MPa the saturated steam fit has no density.
    im.medium_selection = kMediumSaturatedSteam;
    im.temperature_base_condition_value = 370.0f;
    im.static_pressure_base_condition_value = 23.0f;
    // A density of 100 would pass if it were tested as entered, so the 11 below can come only from
    // the derived value.
    im.density_base_condition_value = 100.0f;
    EXPECT_EQ(flowDensityFluidBase_PutRules(attribute::kBaseDensity, kAll, &im.density_base_condition_value), 11);
    // The NaN is left in the image. It has to be found with isnan, because a NaN compares unequal
    // even to itself.
    EXPECT_TRUE(std::isnan(im.density_base_condition_value));
}

TEST_F(BaseValueRulesTest, GasAndLiquidKeepTheirBaseDensityWhichMustNotBeNegative) {
    struct Case {
        float density;
        uint16_t expected;
    };
    // Zero is allowed, and -0.0 passes because it compares equal to zero. There is no upper limit,
    // so infinity passes, while a NaN fails.
    const Case cases[] = {{850.0f, 0}, {0.0f, 0}, {-0.0f, 0}, {below(0.0f), 11}, {kNaN, 11}, {kInf, 0}};
    // The result follows the entered density for both media, which shows that no derived value
    // takes its place before the test.
    for (uint8_t medium : {kMediumGas, kMediumLiquid}) {
        im.medium_selection = medium;
        for (const Case& c : cases) {
            im.density_base_condition_value = c.density;
            EXPECT_EQ(flowDensityFluidBase_PutRules(attribute::kBaseDensity, kAll, &im.density_base_condition_value),
                      c.expected)
                << int{medium} << ": " << c.density;
        }
    }
}

// --- Isentropic exponent and mass flow percentage ---------------------------

TEST_F(BaseValueRulesTest, IsentropicExponentMustNotBeNegative) {
    struct Case {
        float exponent;
        uint16_t expected;
    };
    // Zero is the lowest value that passes; a NaN counts as a violation.
    const Case cases[] = {{1.4f, 0}, {0.0f, 0}, {below(0.0f), 11}, {kNaN, 11}};
    for (const Case& c : cases) {
        // The medium is still the liquid from SetUp, so the exponent is tested for a liquid as
        // well as for a gas or steam.
        im.isentropic_exponent_base_condition_value = c.exponent;
        EXPECT_EQ(flowIsentropicExpoBase_PutRules(attribute::kIsentropicExponent, kAll,
                                                  &im.isentropic_exponent_base_condition_value),
                  c.expected)
            << c.exponent;
    }
}

TEST_F(BaseValueRulesTest, PercentageIsForcedTo100ForFullFlowElementsButTheEnteredValueIsTested) {
    struct Case {
        uint8_t element;
        float percentage;
        uint16_t expected;
        float imageAfter;
    };
    // The allowed percentages run from 1 to 100 with both ends included. Elements 13, 26, 27 and
    // 31 force the image to 100, while 0, 12, 25 and 32 leave it alone. With element 27 an entered
    // 0.5 still gives 11, although the image holds 100 afterwards: the rule judges the entered
    // value, not its replacement.
    const Case cases[] = {
        {27, 50.0f, 0, 100.0f},
        {27, 0.5f, 11, 100.0f},
        {27, kNaN, 11, 100.0f},
        {27, 100.0f, 0, 100.0f},
        {13, 150.0f, 11, 100.0f},
        {26, 50.0f, 0, 100.0f},
        {31, 1.0f, 0, 100.0f},
        {12, 50.0f, 0, 50.0f},
        {25, 50.0f, 0, 50.0f},
        {32, 50.0f, 0, 50.0f},
        {0, 0.5f, 11, 0.5f},
        {0, 1.0f, 0, 1.0f},
        {0, below(1.0f), 11, below(1.0f)},
        {0, above(100.0f), 11, above(100.0f)},
    };
    for (const Case& c : cases) {
        im.primary_element = c.element;
        im.mass_flow_percentage_base_condition_value = c.percentage;
        // The address passed is that of the field the rule overwrites, so the rule has to read the
        // entered percentage before it stores 100.
        EXPECT_EQ(flowPercentMaxFlowBase_PutRules(attribute::kMassFlowPercentage, kAll,
                                                  &im.mass_flow_percentage_base_condition_value),
                  c.expected)
            << int{c.element} << ": " << c.percentage;
        // Plain equality works for the NaN row too, since its element forces the image to 100.
        EXPECT_EQ(im.mass_flow_percentage_base_condition_value, c.imageAfter) << int{c.element} << ": " << c.percentage;
    }
}

// --- Selections --------------------------------------------------------------

TEST_F(BaseValueRulesTest, LevelMediumMustFitTheLevelCalculationType) {
    // Replaces the flow type from SetUp, under which the medium would not be tested.
    im.calculation_type = kCalculationTypeLevel;
    struct Case {
        uint8_t levelType;
        uint8_t medium;
        uint16_t expected;
    };
    // An open tank takes water or liquid, a closed tank with gas takes liquid, and one with steam
    // takes water. Level type 9 still accepts water and refuses superheated steam. The medium
    // numbers 7 and 200 fail for an open tank.
    const Case cases[] = {
        {kLevelOpenTank, kMediumWater, 0},
        {kLevelOpenTank, kMediumLiquid, 0},
        {kLevelOpenTank, kMediumSaturatedSteam, 11},
        {kLevelOpenTank, kMediumGas, 11},
        {kLevelClosedTankGas, kMediumLiquid, 0},
        {kLevelClosedTankGas, kMediumWater, 11},
        {kLevelClosedTankGasAlt, kMediumLiquid, 0},
        {kLevelClosedTankGasAlt, kMediumGas, 11},
        {kLevelClosedTankSteam, kMediumWater, 0},
        {kLevelClosedTankSteam, kMediumLiquid, 11},
        {kLevelClosedTankSteam, kMediumGas, 11},
        {9, kMediumWater, 0},
        {9, kMediumSuperheatedSteam, 11},
        {kLevelOpenTank, 7, 11},
        {kLevelOpenTank, 200, 11},
    };
    for (const Case& c : cases) {
        im.level_calculation_type = c.levelType;
        im.medium_selection = c.medium;
        EXPECT_EQ(flowMedium_PutRules(attribute::kMedium, kAll, &im.medium_selection), c.expected)
            << "level type " << int{c.levelType} << ", medium " << int{c.medium};
    }
}

TEST_F(BaseValueRulesTest, MediumIsTestedInLevelOnly) {
    // Gas fails for an open tank in level, so a pass here shows that the calculation type switches
    // the test off.
    im.medium_selection = kMediumGas;
    for (uint8_t type : {uint8_t{1}, uint8_t{2}, uint8_t{4}}) {
        im.calculation_type = type;
        EXPECT_EQ(flowMedium_PutRules(attribute::kMedium, kAll, &im.medium_selection), 0) << int{type};
    }
}

TEST_F(BaseValueRulesTest, StandardVolumeFlowOnlyForAGas) {
    struct Case {
        uint8_t selection;
        uint8_t medium;
        uint16_t expected;
    };
    // Selection 1 ties the flow to a gas; selections 0 and 2 pass with water, so the medium does
    // not matter to them.
    const Case cases[] = {
        {1, kMediumGas, 0}, {1, kMediumWater, 11}, {1, kMediumLiquid, 11}, {0, kMediumWater, 0}, {2, kMediumWater, 0},
    };
    for (const Case& c : cases) {
        im.mass_flow_gas_selection = c.selection;
        im.medium_selection = c.medium;
        EXPECT_EQ(flowSel_PutRules(attribute::kMassFlowGasSelection, kAll, &im.mass_flow_gas_selection), c.expected)
            << int{c.selection} << ", medium " << int{c.medium};
    }
}

}  // namespace
}  // namespace OrvoCalcs

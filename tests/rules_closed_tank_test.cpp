// Rule checks of the closed-tank level data, called directly on a prepared
// image.

#include <gtest/gtest.h>

#include <cstdint>

#include "config/device_parameter_image.hpp"
#include "config/rule_functions.hpp"
#include "test_support.hpp"

namespace OrvoCalcs {
namespace {

using namespace testsupport;

// Checks the rules for the space above the liquid in a closed tank and for the leg temperature
// substitute, by direct calls on the global image. SetUp prepares a record that passes; a test
// then changes selections or values and calls small helpers that return the code of one rule, 0 or
// 11. The level type, the top-tank medium and the gas density selection decide whether a value is
// tested at all. The tests therefore pair bad values with settings that switch a rule on and with
// settings that switch it off.
class ClosedTankRulesTest : public ::testing::Test {
protected:
    // Bound to the global image that the rules read, so the helpers below need no other input.
    _T_FLOW_REPLACE_STATIC_FREQUENT_STATIC_DEFAULT& im = flowReplaceStaticFrequentStaticDefault;

    // A liquid below a gas whose base values are tested.
    void SetUp() override {
        im = {};
        im.calculation_type = kCalculationTypeLevel;
        im.medium_selection = kMediumLiquid;
        im.level_calculation_type = kLevelClosedTankGas;
        im.top_tank_medium_selection = kMediumGas;
        im.gas_density_selection = kGasDensityNoTable;
        // The top-tank values share the ranges of the ordinary static pressure and temperature;
        // they have no limits of their own.
        im.static_pressure_range_low_limit_value = 0.1f;
        im.static_pressure_range_high_limit_value = 1.0f;
        im.temperature_range_low_limit_value = -10.0f;
        im.temperature_range_high_limit_value = 60.0f;
        // These three values pass: 0.5 lies in 0.1 to 1.0, 20 in -10 to 60, and the density 1.2 is
        // not negative.
        im.top_tank_static_pressure_base_condition_value = 0.5f;
        im.top_tank_temperature_base_condition_value = 20.0f;
        im.top_tank_density_base_condition_value = 1.2f;
    }

    // Like the other helpers, passes the address of the image field, so the image must be set
    // before the call.
    uint16_t topTankMedium() {
        return flowTopTankMedium_PutRules(attribute::kTopTankMedium, kAll, &im.top_tank_medium_selection);
    }
    uint16_t topPressure() {
        return flowStaticPresBaseValTop_PutRules(attribute::kTopTankBaseStaticPressure, kAll,
                                                 &im.top_tank_static_pressure_base_condition_value);
    }
    uint16_t topTemperature() {
        return flowTempBaseValTop_PutRules(attribute::kTopTankBaseTemperature, kAll,
                                           &im.top_tank_temperature_base_condition_value);
    }
    uint16_t topDensity() {
        return flowDensityFluidBaseTop_PutRules(attribute::kTopTankBaseDensity, kAll,
                                                &im.top_tank_density_base_condition_value);
    }
    // The selection that turns the substitute on is read from the image and is 0 after SetUp, so a
    // test has to set it.
    uint16_t legTemperature() {
        return flowLegTempSubstVal_PutRules(attribute::kLegTemperatureSubstitute, kAll,
                                            &im.leg_temperature_substitute_value);
    }
};

TEST_F(ClosedTankRulesTest, TopTankMediumFollowsTheLevelType) {
    struct Case {
        uint8_t levelType;
        uint8_t topMedium;
        uint16_t expected;
    };
    // Level types 1 and 3 require gas on top, and type 2 requires saturated steam; superheated
    // steam is refused there. For types 0, 4 and 255 the medium is not tested, so even the number
    // 9 passes.
    const Case cases[] = {
        {1, kMediumGas, 0},
        {1, kMediumSaturatedSteam, 11},
        {3, kMediumGas, 0},
        {3, kMediumWater, 11},
        {2, kMediumSaturatedSteam, 0},
        {2, kMediumGas, 11},
        {2, kMediumSuperheatedSteam, 11},
        {0, 9, 0},
        {4, 9, 0},
        {255, 0, 0},
    };
    for (const Case& c : cases) {
        im.level_calculation_type = c.levelType;
        im.top_tank_medium_selection = c.topMedium;
        EXPECT_EQ(topTankMedium(), c.expected) << int{c.levelType} << " " << int{c.topMedium};
    }
}

TEST_F(ClosedTankRulesTest, TopTankValuesAreTestedOnlyForAClosedTankBelowAGas) {
    struct Case {
        uint8_t topMedium;
        uint8_t gasSelection;
        uint8_t levelType;
        bool baseValuesTested;  // pressure and temperature
        bool densityTested;
    };
    // Pressure and temperature are tested for gas on top, level type 1 or 3, and a gas selection
    // other than 4, 5 or 8. The density does not depend on the level type: with types 2 and 0 it
    // is still tested while the other two are not.
    const Case cases[] = {
        {kMediumGas, 0, 1, true, true},
        {kMediumGas, 3, 3, true, true},
        {kMediumGas, 9, 1, true, true},
        {kMediumGas, 0, 2, false, true},
        {kMediumGas, 0, 0, false, true},
        {kMediumGas, 4, 1, false, false},
        {kMediumGas, 5, 1, false, false},
        {kMediumGas, 8, 3, false, false},
        {kMediumSaturatedSteam, 0, 1, false, false},
        {kMediumLiquid, 0, 1, false, false},
    };
    for (const Case& c : cases) {
        // Restores the valid values. Without this the out-of-range values of the previous case
        // would still be there and the first three checks would fail.
        SetUp();
        im.top_tank_medium_selection = c.topMedium;
        im.gas_density_selection = c.gasSelection;
        im.level_calculation_type = c.levelType;
        // Valid values pass whatever the selections are, so a later 11 is due to the value and not
        // to the combination.
        EXPECT_EQ(topPressure(), 0);
        EXPECT_EQ(topTemperature(), 0);
        EXPECT_EQ(topDensity(), 0);
        // All three are now out of bounds: 2.0 is above 1.0, 100 is above 60, and -1 is negative.
        // A result of 0 below therefore means that the rule did not test the value.
        im.top_tank_static_pressure_base_condition_value = 2.0f;
        im.top_tank_temperature_base_condition_value = 100.0f;
        im.top_tank_density_base_condition_value = -1.0f;
        EXPECT_EQ(topPressure(), c.baseValuesTested ? 11 : 0) << int{c.gasSelection} << int{c.levelType};
        EXPECT_EQ(topTemperature(), c.baseValuesTested ? 11 : 0) << int{c.gasSelection} << int{c.levelType};
        EXPECT_EQ(topDensity(), c.densityTested ? 11 : 0) << int{c.gasSelection} << int{c.levelType};
    }
}

TEST_F(ClosedTankRulesTest, TopTankLimits) {
    struct Case {
        float value;
        bool pressureOk;
        bool temperatureOk;
        bool densityOk;
    };
    // One number is tried as pressure, temperature and density at once. For example, 0.09 is below
    // the pressure limit 0.1 but fine as a temperature and a density, and -10 is just allowed as a
    // temperature. The range ends pass, -0.0 counts as zero, and a NaN fails all three.
    const Case cases[] = {
        {0.1f, true, true, true},    {1.0f, true, true, true},      {0.09f, false, true, true},
        {1.01f, false, true, true},  {-10.0f, false, true, false},  {60.0f, false, true, true},
        {60.5f, false, false, true}, {-10.5f, false, false, false}, {0.0f, false, true, true},
        {-0.0f, false, true, true},  {kNaN, false, false, false},
    };
    // SetUp's gas above a liquid with level type 1 stays in place, so none of the three rules is
    // switched off.
    for (const Case& c : cases) {
        im.top_tank_static_pressure_base_condition_value = c.value;
        im.top_tank_temperature_base_condition_value = c.value;
        im.top_tank_density_base_condition_value = c.value;
        EXPECT_EQ(topPressure(), c.pressureOk ? 0 : 11) << c.value;
        EXPECT_EQ(topTemperature(), c.temperatureOk ? 0 : 11) << c.value;
        EXPECT_EQ(topDensity(), c.densityOk ? 0 : 11) << c.value;
    }
}

TEST_F(ClosedTankRulesTest, LegTemperatureSubstitute) {
    im.leg_temperature_substitute_selection = 1;
    struct Case {
        uint8_t levelType;
        uint8_t selection;
        float value;
        uint16_t expected;
    };
    // The value is tested when both the level type and the selection are nonzero, as with type 7
    // or selection 2. The limits -10 and 60 are included, so 60 passes and 61 fails. With
    // selection 0, or in an open tank, 500 passes, and in an open tank even a NaN does.
    const Case cases[] = {
        {1, 1, 20.0f, 0}, {1, 1, 60.0f, 0},  {2, 1, -10.0f, 0}, {2, 1, 61.0f, 11}, {3, 2, -11.0f, 11},
        {7, 1, kNaN, 11}, {1, 0, 500.0f, 0}, {0, 1, 500.0f, 0}, {0, 1, kNaN, 0},
    };
    for (const Case& c : cases) {
        im.level_calculation_type = c.levelType;
        im.leg_temperature_substitute_selection = c.selection;
        im.leg_temperature_substitute_value = c.value;
        EXPECT_EQ(legTemperature(), c.expected) << int{c.levelType} << " " << int{c.selection} << " " << c.value;
    }
}

}  // namespace
}  // namespace OrvoCalcs

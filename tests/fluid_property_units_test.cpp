// Dynamic viscosity, calorific value and specific heat capacity conversions.
#include <gtest/gtest.h>

#include <cstdint>

#include "units/value_conversions.hpp"

namespace {

using namespace OrvoCalcs;

TEST(ViscosityUnits, PoiseAndCentipoise) {
    EXPECT_EQ(Viscosity_Unit_convToPAS_RESULT(162, 1.0f, nullptr), 0.001f);
    EXPECT_EQ(Viscosity_Unit_convFromPAS_RESULT(162, 0.001f, nullptr), 1.0f);
    EXPECT_EQ(Viscosity_Unit_convToPAS_RESULT(161, 10.0f, nullptr), 1.0f);
    EXPECT_EQ(Viscosity_Unit_convFromPAS_RESULT(161, 1.0f, nullptr), 10.0f);
    // a kinematic unit (cSt) is no dynamic viscosity
    uint16_t status = 0;
    EXPECT_EQ(Viscosity_Unit_convToPAS_RESULT(164, 3.0f, &status), 3.0f);
    EXPECT_EQ(status, 42);
}

// Both calorific value codes name the base unit: the value never changes and
// only the status tells them from any other code.
TEST(CalorificValueUnits, BaseUnitCodesPassTheValueWithStatusZero) {
    for (const uint16_t code : {uint16_t{778}, uint16_t{780}}) {
        for (const auto f : {Calorific_value_Unit_convToMJM3_RESULT, Calorific_value_Unit_convFromMJM3_RESULT}) {
            uint16_t status = 42;
            EXPECT_EQ(f(code, 7.0f, &status), 7.0f);
            EXPECT_EQ(status, 0);
            EXPECT_EQ(f(code, 38.123457f, nullptr), 38.123457f);
        }
    }
    uint16_t status = 0;
    EXPECT_EQ(Calorific_value_Unit_convToMJM3_RESULT(0, 7.0f, &status), 7.0f);
    EXPECT_EQ(status, 42);
}

TEST(SpecificHeatCapacityUnits, JoulesAndKilojoules) {
    EXPECT_EQ(Sp_heat_capacity_Unit_convToKJKgK_RESULT(204, 1000.0f, nullptr), 1.0f);
    EXPECT_EQ(Sp_heat_capacity_Unit_convFromKJKgK_RESULT(204, 4.186f, nullptr), 4186.0f);
    EXPECT_EQ(Sp_heat_capacity_Unit_convToKJKgK_RESULT(205, 4.186f, nullptr), 4.186f);
}

}  // namespace

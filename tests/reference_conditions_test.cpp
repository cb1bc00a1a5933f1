// Correction of standard densities and calorific values between reference
// conditions, and the reference temperatures and pressure of each condition.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>

#include "orvocalcs/orvo_calcs_class.hpp"

namespace OrvoCalcs {

// Reaches the private reference-condition helpers.
struct OrvoCalcsClassTestAccess {
    static int32_t correct(uint8_t code, uint8_t type, double standardDensity, double* rd, double* cv) {
        return OrvoCalcsClass::referenceConditionCorrection(code, type, standardDensity, rd, cv);
    }
    static void values(uint8_t code, double* t1, uint16_t t1Unit, double* t2, uint16_t t2Unit, double* p2,
                       uint16_t p2Unit) {
        OrvoCalcsClass::referenceConditionValues(code, t1, t1Unit, t2, t2Unit, p2, p2Unit);
    }
};

namespace {

using Access = OrvoCalcsClassTestAccess;

constexpr uint8_t kGross = 0;
constexpr uint8_t kSgerg = 1;
constexpr uint8_t kNx19 = 2;

// The physical meaning of each row: reference temperature, pressure and the
// compressibility ratio against 0 degC / 1.01325 bar, and the calorific factor.
struct Row {
    uint8_t code;
    double t;
    double p;
    double zf;
    double cf;
};
constexpr Row kRows[] = {
    {0, 273.15, 1.01325, 1.0, 1.0},         {1, 273.15, 1.01325, 1.0, 0.9974},     {2, 288.15, 1.01325, 1.0002, 1.0543},
    {3, 288.7056, 1.01592, 1.0002, 1.0535}, {4, 288.7056, 1.0156, 1.0002, 1.0539},
};

// The ideal-gas transfer from the code's state to a target state, divided by
// the air density there; the target state's own Zf is 1 at 0 degC and 1.0002
// at 15 degC and 60 degF.
double expectedRelativeDensity(const Row& row, double sd, double air, double targetT, double targetP, double targetZf) {
    return sd * (row.t / targetT) * (targetP / row.p) * (row.zf / targetZf) / air;
}

TEST(ReferenceConditionCorrection, EachCodeAndModel) {
    const double sd = 0.8;
    for (const Row& row : kRows) {
        SCOPED_TRACE(int(row.code));
        double rd = -1.0;
        double cv = 40.0;
        ASSERT_EQ(Access::correct(row.code, kSgerg, sd, &rd, &cv), 0);
        EXPECT_NEAR(rd, expectedRelativeDensity(row, sd, 1.292923, 273.15, 1.01325, 1.0), 1e-15);
        EXPECT_DOUBLE_EQ(cv, 40.0 * row.cf);

        cv = 40.0;
        ASSERT_EQ(Access::correct(row.code, kGross, sd, &rd, &cv), 0);
        EXPECT_NEAR(rd, expectedRelativeDensity(row, sd, 1.2261, 288.7056, 1.0156, 1.0002), 1e-15);
        EXPECT_DOUBLE_EQ(cv, 40.0 * row.cf / 1.0539);

        cv = 40.0;
        ASSERT_EQ(Access::correct(row.code, kNx19, sd, &rd, &cv), 0);
        EXPECT_NEAR(rd, expectedRelativeDensity(row, sd, 1.225515, 288.15, 1.01325, 1.0002), 1e-15);
        EXPECT_EQ(cv, 40.0);  // NX-19 takes no calorific value
    }
}

TEST(ReferenceConditionCorrection, TargetStatesNeedNoCorrection) {
    double rd = 0.0;
    double cv = 38.0;
    // Code 0 is SGERG-88's own state: only the division by the air density.
    ASSERT_EQ(Access::correct(0, kSgerg, 0.75, &rd, &cv), 0);
    EXPECT_NEAR(rd, 0.75 / 1.292923, 2e-16);
    EXPECT_EQ(cv, 38.0);
    // Code 4 is the gross methods' own state.
    ASSERT_EQ(Access::correct(4, kGross, 0.75, &rd, &cv), 0);
    EXPECT_NEAR(rd, 0.75 / 1.2261, 2e-16);
    EXPECT_NEAR(cv, 38.0, 1e-14);
    // Code 2 is NX-19's own state.
    ASSERT_EQ(Access::correct(2, kNx19, 0.75, &rd, nullptr), 0);
    EXPECT_NEAR(rd, 0.75 / 1.225515, 2e-16);
}

TEST(ReferenceConditionCorrection, UnknownCalculationTypesActAsNx19) {
    for (uint8_t type : {uint8_t{2}, uint8_t{3}, uint8_t{7}, uint8_t{255}}) {
        double rd = 0.0;
        double cv = 40.0;
        ASSERT_EQ(Access::correct(3, type, 0.8, &rd, &cv), 0);
        double rdNx19 = 0.0;
        Access::correct(3, kNx19, 0.8, &rdNx19, nullptr);
        EXPECT_EQ(rd, rdNx19);
        EXPECT_EQ(cv, 40.0);
    }
}

TEST(ReferenceConditionCorrection, CodeAboveFourWritesNothing) {
    for (uint8_t code : {uint8_t{5}, uint8_t{6}, uint8_t{255}}) {
        for (uint8_t type : {kGross, kSgerg, kNx19}) {
            double rd = -3.0;
            double cv = -4.0;
            EXPECT_EQ(Access::correct(code, type, 0.8, &rd, &cv), 42);
            EXPECT_EQ(rd, -3.0);
            EXPECT_EQ(cv, -4.0);
        }
    }
}

TEST(ReferenceConditionCorrection, AbsentCalorificValueIsAccepted) {
    for (uint8_t type : {kGross, kSgerg, kNx19}) {
        double rd = 0.0;
        EXPECT_EQ(Access::correct(1, type, 0.8, &rd, nullptr), 0);
        EXPECT_GT(rd, 0.6);
    }
}

TEST(ReferenceConditionValues, TemperaturesAndPressureInTheAskedUnits) {
    constexpr uint16_t kKelvin = 0;
    constexpr uint16_t kCelsius = 1;
    constexpr uint16_t kMPa = 132;
    constexpr uint16_t kBar = 137;
    double t1 = 0.0;
    double t2 = 0.0;
    double p2 = 0.0;
    // Values pass through single precision.
    Access::values(0, &t1, kKelvin, &t2, kKelvin, &p2, kMPa);
    EXPECT_EQ(t1, 298.1499938964844);
    EXPECT_EQ(t2, 273.1499938964844);
    EXPECT_NEAR(p2, 0.101325, 1e-8);
    EXPECT_EQ(static_cast<double>(static_cast<float>(p2)), p2);

    Access::values(3, &t1, kKelvin, &t2, kKelvin, &p2, kBar);
    EXPECT_EQ(t1, 288.70556640625);
    EXPECT_EQ(t2, 288.70556640625);
    EXPECT_EQ(p2, static_cast<double>(1.01592f));

    Access::values(4, &t1, kCelsius, &t2, kCelsius, &p2, kMPa);
    EXPECT_NEAR(t1, 15.5556, 1e-4);
    EXPECT_NEAR(p2, 0.10156, 1e-8);

    Access::values(2, &t1, kCelsius, &t2, kKelvin, &p2, kBar);
    EXPECT_EQ(t1, 15.0);
    EXPECT_EQ(t2, static_cast<double>(288.15f));
}

TEST(ReferenceConditionValues, UnitOfAnotherQuantityLeavesTheHeldValue) {
    double t1 = 0.0;
    double t2 = 0.0;
    double p2 = 0.0;
    // 97 is a density unit: T1 and T2 stay in degF, P2 in bar.
    Access::values(4, &t1, 97, &t2, 97, &p2, 97);
    EXPECT_EQ(t1, 60.0);
    EXPECT_EQ(t2, 60.0);
    EXPECT_EQ(p2, 1.0156);
}

}  // namespace
}  // namespace OrvoCalcs

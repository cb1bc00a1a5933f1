// Water and steam: IF97 enthalpy, its region selection, the integer power it
// uses, and the saturation temperature fit.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>

#include "config/device_parameter_image.hpp"
#include "numerics/iapws_if97.hpp"
#include "numerics/saturated_steam.hpp"
#include "test_support.hpp"

namespace {

using namespace OrvoCalcs;
using namespace OrvoCalcs::testsupport;

struct EnthalpyCase {
    float p;        // MPa
    float T;        // K
    float density;  // kg/m3, region 3 only
    uint8_t region;
    double h;  // kJ/kg
};

// The verification values published with IF97 (the region 3 pressures are
// those the formulation gives at the listed density and temperature).
constexpr EnthalpyCase kVerification[] = {
    {3.0f, 300.0f, 0.0f, kIf97Region1, 115.331273},          {80.0f, 300.0f, 0.0f, kIf97Region1, 184.142828},
    {3.0f, 500.0f, 0.0f, kIf97Region1, 975.542239},          {0.0035f, 300.0f, 0.0f, kIf97Region2, 2549.91145},
    {0.0035f, 700.0f, 0.0f, kIf97Region2, 3335.68375},       {30.0f, 700.0f, 0.0f, kIf97Region2, 2631.49474},
    {25.5837018f, 650.0f, 500.0f, kIf97Region3, 1863.43019}, {22.2930643f, 650.0f, 200.0f, kIf97Region3, 2375.12401},
    {78.3095639f, 750.0f, 500.0f, kIf97Region3, 2258.68845}, {0.5f, 1500.0f, 0.0f, kIf97Region5, 5219.76855},
    {30.0f, 1500.0f, 0.0f, kIf97Region5, 5167.23514},        {30.0f, 2000.0f, 0.0f, kIf97Region5, 6571.22604},
};

TEST(Iapws, ReproducesThePublishedVerificationEnthalpies) {
    for (const EnthalpyCase& c : kVerification) {
        EXPECT_EQ(if97Region(c.p, c.T), c.region) << c.p << " MPa, " << c.T << " K";
        EXPECT_NEAR(iapws(c.p, c.T, c.density), c.h, 1e-3) << c.p << " MPa, " << c.T << " K";
    }
}

// Region 2 above about 40 MPa: in single precision pi^I overflows while
// (tau - 0.5)^(J - 1) underflows. References from the same equation in
// double precision.
TEST(Iapws, HighPressureVapourStaysFinite) {
    constexpr EnthalpyCase kHighPressure[] = {
        {50.0f, 900.0f, 0.0f, kIf97Region2, 3358.22396},
        {100.0f, 900.0f, 0.0f, kIf97Region2, 3000.54013},
        {100.0f, 1073.15f, 0.0f, kIf97Region2, 3715.18894},
    };
    for (const EnthalpyCase& c : kHighPressure) {
        EXPECT_EQ(if97Region(c.p, c.T), c.region) << c.p << " MPa, " << c.T << " K";
        EXPECT_NEAR(iapws(c.p, c.T, 0.0f), c.h, 1e-3) << c.p << " MPa, " << c.T << " K";
    }
}

TEST(Iapws, SaturationPressureMatchesPublishedValues) {
    // T in K, p in MPa, from the verification table of the region 4 equation.
    constexpr double kSaturation[][2] = {{300.0, 0.00353658941}, {500.0, 2.63889776}, {600.0, 12.3443146}};
    for (const auto& s : kSaturation) {
        EXPECT_NEAR(if97SaturationPressure(static_cast<float>(s[0])), s[1], s[1] * 1e-6) << s[0] << " K";
    }
}

TEST(Iapws, TheSaturationLineItselfIsVapour) {
    const float T = 273.15f + 100.0f;
    const float ps = if97SaturationPressure(T);
    EXPECT_NEAR(ps, 0.101418, 1e-6);
    EXPECT_EQ(if97Region(ps, T), kIf97Region2);
    EXPECT_NEAR(iapws(ps, T, 0.0f), 2675.57, 0.01);
    const float above = ps * (1.0f + 1e-6f);
    EXPECT_EQ(if97Region(above, T), kIf97Region1);
    EXPECT_NEAR(iapws(above, T, 0.0f), 419.10, 0.01);
}

TEST(Iapws, RegionBoundaries) {
    struct Case {
        float p;
        float T;
        uint8_t region;
    };
    const Case kCases[] = {
        // 0 degC as converted to K (273.15f) is inside; 100 MPa inclusive.
        {100.0f, 273.15f, kIf97Region1},
        {0.0005f, 273.15f, kIf97Region2},
        {std::nextafter(100.0f, 200.0f), 300.0f, kIf97NoRegion},
        {1e-9f, 300.0f, kIf97Region2},
        {0.0f, 300.0f, kIf97NoRegion},
        {-1.0f, 500.0f, kIf97NoRegion},
        {1.0f, 273.0f, kIf97NoRegion},
        // 623.15 K: below the 2-3 boundary vapour, above it region 3.
        {10.0f, 623.15f, kIf97Region2},
        {17.0f, 623.15f, kIf97Region3},
        {17.0f, 623.2f, kIf97Region3},
        // Between 623.15 and 863.15 K the 2-3 boundary divides 2 from 3.
        {80.0f, 850.0f, kIf97Region2},
        {95.0f, 850.0f, kIf97Region3},
        {100.0f, 860.0f, kIf97Region3},
        {100.0f, 866.0f, kIf97Region2},
        // 1073.15 K belongs to region 5 up to 50 MPa, to region 2 above.
        {50.0f, 1073.15f, kIf97Region5},
        {60.0f, 1073.15f, kIf97Region2},
        {60.0f, 1100.0f, kIf97NoRegion},
        {0.1f, 2273.15f, kIf97Region5},
        {0.1f, 2274.0f, kIf97NoRegion},
        {kNaN, 500.0f, kIf97NoRegion},
        {1.0f, kNaN, kIf97NoRegion},
        {kInf, 500.0f, kIf97NoRegion},
        {1.0f, kInf, kIf97NoRegion},
    };
    for (const Case& c : kCases) {
        EXPECT_EQ(if97Region(c.p, c.T), c.region) << c.p << " MPa, " << c.T << " K";
        const float h = iapws(c.p, c.T, 400.0f);
        if (c.region == kIf97NoRegion) {
            EXPECT_EQ(h, kIapwsNoRegionEnthalpy) << c.p << " MPa, " << c.T << " K";
        } else {
            EXPECT_TRUE(std::isfinite(h) && h > 0.0f) << c.p << " MPa, " << c.T << " K";
        }
    }
}

TEST(Power, IntegerPowers) {
    struct Case {
        float mantissa;
        int16_t exponent;
        float expected;
    };
    constexpr Case kCases[] = {
        {2.0f, 10, 1024.0f},      {2.0f, -2, 0.25f},         {0.0f, 0, 1.0f},
        {kNaN, 0, 1.0f},          {0.0f, 3, 0.0f},           {-1.5f, 3, -3.375f},
        {0.0f, -1, kInf},         {-2.0f, 25, -33554432.0f}, {2.0f, -24, 1.0f / 16777216.0f},
        {3.0f, 17, 129140163.0f},  // 3^7 pass, then one pass of 3^10
        {2.0f, 32767, kInf},      {2.0f, -32768, 0.0f},
    };
    for (const Case& c : kCases) {
        EXPECT_EQ(power(c.mantissa, c.exponent), c.expected) << c.mantissa << "^" << c.exponent;
    }
    EXPECT_TRUE(std::isnan(power(kNaN, 3)));
    // Every pass shape against the real power; the single-precision roundings
    // of m^5, squared once per pass, bound the error near 18 float epsilons.
    for (int16_t e = -58; e <= 58; ++e) {
        const double exact = std::pow(static_cast<double>(1.07f), e);
        EXPECT_NEAR(power(1.07f, e), exact, exact * 1.2e-6) << "1.07^" << e;
    }
}

class SaturationTemperature : public ::testing::Test {
protected:
    void SetUp() override { saved_ = flowReplaceStaticFrequentStaticDefault.medium_selection; }
    void TearDown() override { flowReplaceStaticFrequentStaticDefault.medium_selection = saved_; }
    uint8_t saved_ = 0;
};

TEST_F(SaturationTemperature, FollowsTheSaturationLineOfWater) {
    struct Case {
        float pressureMpa;
        float celsius;
        float tolerance;
    };
    constexpr Case kCases[] = {
        {0.101325f, 100.0f, 0.05f},
        {1.0f, 179.9f, 0.05f},
        {10.0f, 311.0f, 0.05f},
    };
    for (uint8_t medium : {kMediumWater, kMediumSuperheatedSteam, kMediumSaturatedSteam}) {
        flowReplaceStaticFrequentStaticDefault.medium_selection = medium;
        for (const Case& c : kCases) {
            EXPECT_NEAR(CalcSatSteamBndryTmp(c.pressureMpa), c.celsius, c.tolerance)
                << c.pressureMpa << " MPa, medium " << int(medium);
        }
    }
}

TEST_F(SaturationTemperature, PressuresOutsideTheFitAreTakenAtItsLimits) {
    flowReplaceStaticFrequentStaticDefault.medium_selection = kMediumSaturatedSteam;
    const float atTriplePoint = CalcSatSteamBndryTmp(0.00061f);
    const float atTop = CalcSatSteamBndryTmp(22.08f);
    EXPECT_NEAR(atTriplePoint, 0.59f, 0.01f);
    EXPECT_NEAR(atTop, 374.1f, 0.1f);
    EXPECT_EQ(CalcSatSteamBndryTmp(0.0f), atTriplePoint);
    EXPECT_EQ(CalcSatSteamBndryTmp(-1.0f), atTriplePoint);
    EXPECT_EQ(CalcSatSteamBndryTmp(30.0f), atTop);
    EXPECT_EQ(CalcSatSteamBndryTmp(kInf), atTop);
    EXPECT_TRUE(std::isnan(CalcSatSteamBndryTmp(kNaN)));
}

TEST_F(SaturationTemperature, OtherMediaGetNoTemperature) {
    for (uint8_t medium : {kMediumGas, kMediumLiquid, uint8_t{5}, uint8_t{255}}) {
        flowReplaceStaticFrequentStaticDefault.medium_selection = medium;
        EXPECT_EQ(CalcSatSteamBndryTmp(1.0f), kSatSteamNoMediumTemperature) << "medium " << int(medium);
    }
}

}  // namespace

#include <gtest/gtest.h>

#include <cmath>

#include "gas/nx19_internal.hpp"
#include "test_support.hpp"

namespace {

using namespace OrvoCalcs::testsupport;

using OrvoCalcs::agaNx19;
using OrvoCalcs::kNx19StatusOk;
using OrvoCalcs::kNx19StatusOutsideRegions;
using OrvoCalcs::nx19Region;

// With relative density 0.6 and no diluents both adjustment factors are 1 to
// within 2e-8, so a reduced state (pi, tau) is reached at about these P, T.
double pressureFor(double pi) {
    return (pi - 0.0147) * 68.94757;
}
double temperatureFor(double tau) {
    return tau * 500.0 / 1.8;
}

struct Nx19Case {
    double p;  // bar
    double t;  // K
    double rd;
    double n2;
    double co2;
    double z;
};

TEST(Nx19, CompressibilityInEachRegion) {
    // Values computed independently from the published equations, in the
    // same order of evaluation: they agree to the last bits, so a changed
    // order or a double where a single-precision constant belongs shows.
    // The first eight states lie in regions 1 to 8 in turn (pi, tau noted).
    const Nx19Case cases[] = {
        {67.934040721, 333.3333333333333, 0.6, 0, 0, 0.9176765630365594},         // 1.0, 1.2
        {54.144526721, 263.88888888888886, 0.6, 0, 0, 0.8295992325474618},        // 0.8, 0.95
        {109.30258272100001, 277.77777777777777, 0.6, 0, 0, 0.7458709950541432},  // 1.6, 1.0
        {109.30258272100001, 238.88888888888889, 0.6, 0, 0, 0.5339979014491117},  // 1.6, 0.86
        {205.829180721, 238.88888888888889, 0.6, 0, 0, 0.6645166193019223},       // 3.0, 0.86
        {240.302965721, 277.77777777777777, 0.6, 0, 0, 0.7901319726736744},       // 3.5, 1.0
        {274.776750721, 333.3333333333333, 0.6, 0, 0, 0.920734277999814},         // 4.0, 1.2
        {205.829180721, 377.77777777777777, 0.6, 0, 0, 0.939903194335819},        // 3.0, 1.36
        // Near atmospheric at 0 C (region 2), about 0.997.
        {1.01325, 273.15, 0.6, 0, 0, 0.9972665958330669},
        {100.0, 288.15, 0.6, 0, 0, 0.7947827860290344},  // region 3
        {200.0, 300.0, 0.6, 0, 0, 0.7999291086704488},   // region 6
        // Zero pressure still has pi = 0.0147, so Z lies slightly above 1.
        {0.0, 288.15, 0.6, 0, 0, 1.0000876360447655},
        // Nitrogen and carbon dioxide shift both adjustment factors.
        {50.0, 300.0, 0.65, 0.02, 0.01, 0.8928303589472578},
    };
    for (const Nx19Case& c : cases) {
        double z = -1.0;
        EXPECT_EQ(agaNx19(c.p, c.t, c.rd, c.n2, c.co2, &z), kNx19StatusOk) << c.p << " bar " << c.t << " K";
        EXPECT_DOUBLE_EQ(z, c.z) << c.p << " bar " << c.t << " K";
    }
}

TEST(Nx19, RegionBoundsAndTheirInclusion) {
    struct Case {
        double pi;
        double tau;
        int32_t region;
    };
    const Case cases[] = {
        {0.0, 1.2, 1},        {below(0.0), 1.2, 0},  {below(2.0), 1.2, 1},  {2.0, 1.2, 7},         {5.0, 1.2, 7},
        {above(5.0), 1.2, 0}, {1.0, 1.09, 1},        {1.0, below(1.09), 2}, {1.0, 1.4, 1},         {1.0, above(1.4), 0},
        {3.0, 1.09, 7},       {3.0, below(1.32), 7}, {3.0, 1.32, 8},        {3.0, 1.4, 8},         {3.0, above(1.4), 0},
        {below(1.3), 1.0, 2}, {1.3, 1.0, 3},         {1.3, 0.88, 3},        {1.3, below(0.88), 4}, {1.3, 0.84, 4},
        {0.5, 0.84, 2},       {0.5, below(0.84), 0}, {3.0, 0.84, 5},        {3.0, 0.88, 6},        {2.0, 1.0, 6},
        {below(2.0), 1.0, 3}, {2.0, 0.86, 5},        {kNaNd, 1.0, 0},       {1.0, kNaNd, 0},       {kInfd, 1.0, 0},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(nx19Region(c.pi, c.tau), c.region) << "pi " << c.pi << " tau " << c.tau;
    }
}

TEST(Nx19, CompressibilityIsContinuousAcrossRegionBoundaries) {
    // The region forms meet without a step; a wrong form or a misplaced
    // bound shows as a jump between the two sides.
    struct Crossing {
        bool alongPi;  // the boundary is a value of pi (else of tau)
        double boundary;
        double other;  // the coordinate held fixed
    };
    const Crossing crossings[] = {
        {true, 1.3, 0.95},  {true, 1.3, 0.86},  {true, 2.0, 1.2},   {true, 2.0, 1.36},
        {true, 2.0, 1.0},   {true, 2.0, 0.86},  {false, 1.09, 0.8}, {false, 1.09, 1.6},
        {false, 1.09, 3.0}, {false, 0.88, 1.6}, {false, 0.88, 3.0}, {false, 1.32, 3.0},
    };
    constexpr double kStep = 1e-7;
    for (const Crossing& c : crossings) {
        const double lo = c.boundary - kStep;
        const double hi = c.boundary + kStep;
        const double piLo = c.alongPi ? lo : c.other;
        const double piHi = c.alongPi ? hi : c.other;
        const double tauLo = c.alongPi ? c.other : lo;
        const double tauHi = c.alongPi ? c.other : hi;
        ASSERT_NE(nx19Region(piLo, tauLo), nx19Region(piHi, tauHi));
        double zLo = 0.0;
        double zHi = 0.0;
        ASSERT_EQ(agaNx19(pressureFor(piLo), temperatureFor(tauLo), 0.6, 0, 0, &zLo), kNx19StatusOk);
        ASSERT_EQ(agaNx19(pressureFor(piHi), temperatureFor(tauHi), 0.6, 0, 0, &zHi), kNx19StatusOk);
        EXPECT_NEAR(zLo, zHi, 2e-6) << (c.alongPi ? "pi " : "tau ") << c.boundary << " at " << c.other;
    }
}

TEST(Nx19, StatesOutsideEveryRegionGive27) {
    struct Case {
        const char* what;
        double p;
        double t;
        double rd;
        double n2;
        double co2;
    };
    const Case cases[] = {
        {"reduced pressure above 5", 400.0, 250.0, 0.6, 0, 0},
        {"reduced temperature above 1.4", 250.0, 400.0, 0.6, 0, 0},
        {"reduced temperature below 0.84", 50.0, 220.0, 0.6, 0, 0},
        {"reduced pressure below 0", -5.0, 288.15, 0.6, 0, 0},
        {"infinite pressure", kInfd, 288.15, 0.6, 0, 0},
        {"NaN pressure", kNaNd, 288.15, 0.6, 0, 0},
        {"NaN temperature", 50.0, kNaNd, 0.6, 0, 0},
        {"NaN relative density", 50.0, 288.15, kNaNd, 0, 0},
        {"NaN nitrogen", 50.0, 288.15, 0.6, kNaNd, 0},
        {"NaN carbon dioxide", 50.0, 288.15, 0.6, 0, kNaNd},
        // Inside region 2 (pi about 1e-6), but a root of a negative number
        // leaves no real factor.
        {"no real root", (1e-6 - 0.0147) * 68.94757, 288.15, 0.6, 0, 0},
    };
    for (const Case& c : cases) {
        double z = -1.0;
        EXPECT_EQ(agaNx19(c.p, c.t, c.rd, c.n2, c.co2, &z), kNx19StatusOutsideRegions) << c.what;
        EXPECT_EQ(z, 0.0) << c.what;
    }
}

TEST(Nx19, StatusZeroComesOnlyWithAFiniteFactor) {
    // Each input in turn takes an extreme value; the others stay ordinary.
    const double base[5] = {50.0, 288.15, 0.6, 0.01, 0.01};
    const double extremes[] = {kNaNd, kInfd, -kInfd, 0.0, -1.0, 1e300, -1e300, 5.0};
    for (int i = 0; i < 5; ++i) {
        for (double e : extremes) {
            double in[5];
            for (int k = 0; k < 5; ++k) in[k] = base[k];
            in[i] = e;
            double z = -1.0;
            const int32_t status = agaNx19(in[0], in[1], in[2], in[3], in[4], &z);
            if (status == kNx19StatusOk) {
                EXPECT_TRUE(std::isfinite(z) && z > 0.0) << "input " << i << " = " << e;
            } else {
                EXPECT_EQ(status, kNx19StatusOutsideRegions);
            }
        }
    }
}

}  // namespace

#include <gtest/gtest.h>

#include <cmath>

#include "gas/aga8_gross.hpp"
#include "gas/aga8_gross_internal.hpp"
#include "test_support.hpp"

namespace {

using namespace OrvoCalcs::testsupport;

using namespace OrvoCalcs;

constexpr double kGasConstant = 0.00831451;

// Reference state of heating value and relative density: 15 C, 1.01325 bar.
constexpr double kTRef = 288.15;
constexpr double kPRef = 0.101325;

struct Result {
    int32_t status;
    double z;
    double d;
};

struct Method1Gas {
    double hv;
    double rd;
    double co2;
    double h2;
    double co;
};

struct Method2Gas {
    double rd;
    double n2;
    double co2;
    double h2;
    double co;
};

// Combustion temperature, metering temperature and pressure of the heating
// value, reference temperature and pressure of the relative density.
struct ReferenceState {
    double th, td, pd, tgr, pgr;
};

Result method1(double p, double t, const Method1Gas& g, double tRef = kTRef, double pRef = kPRef) {
    Result r{-1, kNaNd, kNaNd};
    r.status = agaGrossMethod1Calc(p, t, g.hv, g.rd, g.co2, g.h2, g.co, tRef, tRef, pRef, tRef, pRef, &r.z, &r.d);
    return r;
}

Result method2(double p, double t, const Method2Gas& g, double tRef = kTRef, double pRef = kPRef) {
    Result r{-1, kNaNd, kNaNd};
    r.status = agaGrossMethod2Calc(p, t, g.rd, g.n2, g.co2, g.h2, g.co, tRef, pRef, tRef, pRef, &r.z, &r.d);
    return r;
}

TEST(AgaGross, ReproducesTheReferenceStates) {
    // A rich gas at 263 K and 12 MPa, reference state 60 F and 14.73 psia,
    // computed with the published reference code (whose air molar mass
    // differs slightly: agreement within 5e-6).
    constexpr double kTr = 288.7056;
    constexpr double kPr = 0.10156;
    const Method1Gas gas1{40.58497464189832, 0.6373509478455617, 0.015, 0.0, 0.0};
    const Method2Gas gas2{0.6373509478455617, 0.01, 0.015, 0.0, 0.0};

    const Result r1 = method1(12.0, 263.0, gas1, kTr, kPr);
    ASSERT_EQ(r1.status, kGrossStatusOk);
    EXPECT_NEAR(r1.z / 0.6259690246298091, 1.0, 5e-6);
    EXPECT_NEAR(r1.d / 8.766696958549005, 1.0, 5e-6);

    const Result r2 = method2(12.0, 263.0, gas2, kTr, kPr);
    ASSERT_EQ(r2.status, kGrossStatusOk);
    EXPECT_NEAR(r2.z / 0.6263767861044205, 1.0, 5e-6);
    EXPECT_NEAR(r2.d / 8.760989976172596, 1.0, 5e-6);
}

TEST(AgaGross, AgreesWithAnIndependentEvaluation) {
    // Values from a separate evaluation of the same equations with the
    // published coefficients, covering every component and distinct
    // combustion, metering and relative density reference states. The last
    // state, close to the temperature limit, takes the density search
    // through more than six iterations.
    struct Case {
        int method;
        double p, t;
        double hv;           // method 1
        Method2Gas gas;      // n2 read by method 2 only
        ReferenceState ref;  // th read by method 1 only
        double z, d;
    };
    const Case cases[] = {
        {1,
         6.0,
         288.15,
         38.0,
         {0.6, 0.0, 0.01, 0.08, 0.01},
         {288.15, 288.15, 0.101325, 288.15, 0.101325},
         0.8813101498467748,
         2.84162748265329},
        {1,
         9.0,
         310.0,
         36.5,
         {0.64, 0.0, 0.04, 0.0, 0.02},
         {298.15, 273.15, 0.101325, 273.15, 0.101325},
         0.8815300093466354,
         3.9610201740375115},
        {1,
         20.0,
         400.0,
         41.0,
         {0.66, 0.0, 0.02, 0.0, 0.0},
         {273.15, 288.15, 0.101325, 293.15, 0.101325},
         0.9119182606021708,
         6.594432573813101},
        {1,
         5.0,
         280.0,
         39.0,
         {0.61, 0.0, 0.015, 0.01, 0.0},
         {288.7056, 288.7056, 0.10156, 273.15, 0.101325},
         0.8750108129342862,
         2.4544932184220203},
        {2,
         8.0,
         300.0,
         0,
         {0.62, 0.05, 0.02, 0.1, 0.02},
         {288.15, 288.15, 0.101325, 288.15, 0.101325},
         0.8819743339502831,
         3.6364374794896097},
        {2,
         3.0,
         250.0,
         0,
         {0.7, 0.1, 0.12, 0.0, 0.0},
         {293.15, 293.15, 0.101325, 293.15, 0.101325},
         0.9060377901299013,
         1.5929358033365744},
        {2,
         15.0,
         340.0,
         0,
         {0.58, 0.01, 0.005, 0.03, 0.0},
         {288.7056, 288.7056, 0.10156, 288.7056, 0.10156},
         0.8959367276326372,
         5.922408256064726},
        {2,
         14.6,
         458.64,
         0,
         {0.793, 0.07, 0.076, 0.0, 0.0},
         {288.15, 288.15, 0.101325, 288.15, 0.101325},
         0.8258280146419356,
         4.636119861692978},
    };
    for (const Case& c : cases) {
        const ReferenceState& f = c.ref;
        Result r{-1, kNaNd, kNaNd};
        if (c.method == 1) {
            r.status = agaGrossMethod1Calc(c.p, c.t, c.hv, c.gas.rd, c.gas.co2, c.gas.h2, c.gas.co, f.th, f.td, f.pd,
                                           f.tgr, f.pgr, &r.z, &r.d);
        } else {
            r.status = agaGrossMethod2Calc(c.p, c.t, c.gas.rd, c.gas.n2, c.gas.co2, c.gas.h2, c.gas.co, f.td, f.pd,
                                           f.tgr, f.pgr, &r.z, &r.d);
        }
        ASSERT_EQ(r.status, kGrossStatusOk) << c.p << " MPa " << c.t << " K";
        EXPECT_NEAR(r.z / c.z, 1.0, 1e-12) << c.p << " MPa " << c.t << " K";
        EXPECT_NEAR(r.d / c.d, 1.0, 1e-12) << c.p << " MPa " << c.t << " K";
    }
}

// Gases and states across the method's range, used by several tests.
struct GrossState {
    double p;  // MPa
    double t;  // K
    Method1Gas gas;
};
constexpr GrossState kStates[] = {
    {0.5, 273.15, {37.0, 0.58, 0.005, 0.0, 0.0}},    // lean, near atmospheric
    {6.0, 288.15, {40.0, 0.65, 0.02, 0.0, 0.0}},     // typical pipeline gas
    {10.0, 320.0, {34.0, 0.62, 0.06, 0.0, 0.0}},     // carbon dioxide rich
    {8.0, 300.0, {38.0, 0.60, 0.01, 0.08, 0.01}},    // with hydrogen and carbon monoxide
    {12.0, 263.0, {43.0, 0.68, 0.015, 0.0, 0.0}},    // rich, above 8 mol/dm3
    {25.0, 330.0, {39.0, 0.62, 0.01, 0.02, 0.005}},  // high pressure
    {4.0, 460.0, {38.0, 0.61, 0.01, 0.0, 0.0}},      // hot, below the C limit
};

TEST(AgaGross, BothMethodsSolveTheEquationOfStateAtTheOperatingPressure) {
    // Method 2 is fed the nitrogen fraction that method 1 found: the two then
    // describe one gas and must agree; and the density found must give back
    // the operating pressure within the search tolerance.
    for (const GrossState& s : kStates) {
        const Result r1 = method1(s.p, s.t, s.gas);
        ASSERT_EQ(r1.status, kGrossStatusOk) << s.p << " MPa " << s.t << " K";
        const double n2 = aga8gross::X[2];
        EXPECT_GT(n2, 0.0);
        const Method2Gas gas2{s.gas.rd, n2, s.gas.co2, s.gas.h2, s.gas.co};
        const Result r2 = method2(s.p, s.t, gas2);
        ASSERT_EQ(r2.status, kGrossStatusOk) << s.p << " MPa " << s.t << " K";

        EXPECT_NEAR(r2.z / r1.z, 1.0, 1e-9) << s.p << " MPa " << s.t << " K";
        EXPECT_NEAR(r2.d / r1.d, 1.0, 1e-9) << s.p << " MPa " << s.t << " K";
        for (const Result& r : {r1, r2}) {
            EXPECT_GT(r.d, 0.0);
            EXPECT_NEAR(r.d * kGasConstant * s.t * r.z, s.p, 1e-6) << s.p << " MPa " << s.t << " K";
        }
    }
}

TEST(AgaGross, DensitiesAboveEightAreFoundUpToTheBracketEnd) {
    // At 263 K this gas has 16.5 MPa at the upper end of the search, about
    // 11.6 mol/dm3. Below that the root is found, also above 8 mol/dm3;
    // above it no density is found.
    const Method2Gas gas{0.60, 0.0, 0.0, 0.0, 0.0};
    const Result dense = method2(16.0, 263.0, gas);
    ASSERT_EQ(dense.status, kGrossStatusOk);
    EXPECT_GT(dense.d, 8.0);
    EXPECT_NEAR(dense.d * kGasConstant * 263.0 * dense.z, 16.0, 1e-6);

    EXPECT_EQ(method2(20.0, 263.0, gas).status, kGrossStatusNoDensity);
}

TEST(AgaGross, ZeroPressureGivesZeroDensityAndIdealZ) {
    const Method2Gas gas{0.60, 0.01, 0.01, 0.0, 0.0};
    const Result r = method2(0.0, 288.15, gas);
    EXPECT_EQ(r.status, kGrossStatusOk);
    EXPECT_EQ(r.d, 0.0);
    EXPECT_EQ(r.z, 1.0);
}

TEST(AgaGross, FailuresReportTheirCause) {
    struct Case {
        const char* what;
        int method;
        double p;
        double t;
        double hv;       // method 1 only
        Method2Gas gas;  // n2 read by method 2 only
        int32_t status;
    };
    const Case cases[] = {
        // Heating value too high for the relative density: negative nitrogen.
        {"too much heating value", 1, 6.0, 300.0, 40.0, {0.60, 0, 0.01, 0, 0}, 27},
        // Negative heating value and density: nitrogen clipped, and the
        // hydrocarbon's B turns positive too; the nitrogen status wins.
        {"27 before 33", 1, 6.0, 300.0, -5.0, {-5.0, 0, 0.01, 0, 0}, 27},
        // Too little heating value: the hydrocarbon's B is positive.
        {"no heating value", 1, 6.0, 300.0, 0.0, {0.60, 0, 0.01, 0, 0}, 33},
        {"very light gas", 2, 6.0, 300.0, 0, {0.20, 0, 0, 0, 0}, 33},
        // Successive passes keep swinging between two values.
        {"passes do not settle", 2, 5.0, 300.0, 0, {3.6, 0.70, 0.25, 0, 0}, 30},
        // The CO2 third virial coefficient turns negative at about 469 K.
        {"below the C limit", 2, 6.0, 465.0, 0, {0.60, 0.01, 0.01, 0, 0}, 0},
        {"above the C limit", 2, 6.0, 470.0, 0, {0.60, 0.01, 0.01, 0, 0}, 34},
        {"500 K, method 1", 1, 6.0, 500.0, 38.0, {0.60, 0, 0.01, 0, 0}, 34},
        {"500 K, zero pressure", 2, 0.0, 500.0, 0, {0.60, 0.01, 0.01, 0, 0}, 34},
        {"negative pressure", 2, -1.0, 300.0, 0, {0.60, 0.01, 0.01, 0, 0}, 32},
        {"no temperature", 2, 6.0, 0.0, 0, {0.60, 0.01, 0.01, 0, 0}, 32},
        {"NaN pressure", 2, kNaNd, 300.0, 0, {0.60, 0.01, 0.01, 0, 0}, 32},
        {"infinite pressure", 1, kInfd, 300.0, 38.0, {0.60, 0, 0.01, 0, 0}, 32},
        {"NaN temperature", 1, 6.0, kNaNd, 38.0, {0.60, 0, 0.01, 0, 0}, 32},
        {"NaN heating value", 1, 6.0, 300.0, kNaNd, {0.60, 0, 0.01, 0, 0}, 30},
        {"NaN relative density", 2, 6.0, 300.0, 0, {kNaNd, 0.01, 0.01, 0, 0}, 30},
        {"NaN nitrogen", 2, 6.0, 300.0, 0, {0.60, kNaNd, 0.01, 0, 0}, 30},
        {"NaN hydrogen", 1, 6.0, 300.0, 38.0, {0.60, 0, 0.01, kNaNd, 0}, 30},
    };
    for (const Case& c : cases) {
        const Result r = c.method == 1 ? method1(c.p, c.t, {c.hv, c.gas.rd, c.gas.co2, c.gas.h2, c.gas.co})
                                       : method2(c.p, c.t, c.gas);
        EXPECT_EQ(r.status, c.status) << c.what;
    }
}

TEST(AgaGross, StatusZeroComesOnlyWithFiniteResults) {
    // Each input in turn takes an extreme value, the others stay ordinary.
    // Method 2 never reports a negative nitrogen fraction.
    const double base1[12] = {6.0, 300.0, 38.0, 0.60, 0.01, 0.02, 0.01, kTRef, kTRef, kPRef, kTRef, kPRef};
    const double base2[11] = {6.0, 300.0, 0.60, 0.01, 0.01, 0.02, 0.01, kTRef, kPRef, kTRef, kPRef};
    const double extremes[] = {kNaNd, kInfd, -kInfd, 0.0, -1.0, 1e300, -1e300, 1.0};
    for (int i = 0; i < 12; ++i) {
        for (double e : extremes) {
            double a[12];
            for (int k = 0; k < 12; ++k) a[k] = base1[k];
            a[i] = e;
            double z = kNaNd;
            double d = kNaNd;
            const int32_t s =
                agaGrossMethod1Calc(a[0], a[1], a[2], a[3], a[4], a[5], a[6], a[7], a[8], a[9], a[10], a[11], &z, &d);
            if (s == kGrossStatusOk) {
                EXPECT_TRUE(std::isfinite(z) && z > 0.0 && std::isfinite(d) && d >= 0.0)
                    << "method 1 input " << i << " = " << e;
            }
        }
    }
    for (int i = 0; i < 11; ++i) {
        for (double e : extremes) {
            double a[11];
            for (int k = 0; k < 11; ++k) a[k] = base2[k];
            a[i] = e;
            double z = kNaNd;
            double d = kNaNd;
            const int32_t s =
                agaGrossMethod2Calc(a[0], a[1], a[2], a[3], a[4], a[5], a[6], a[7], a[8], a[9], a[10], &z, &d);
            EXPECT_NE(s, kGrossStatusNegativeNitrogen) << "method 2 input " << i << " = " << e;
            if (s == kGrossStatusOk) {
                EXPECT_TRUE(std::isfinite(z) && z > 0.0 && std::isfinite(d) && d >= 0.0)
                    << "method 2 input " << i << " = " << e;
            }
        }
    }
}

TEST(AgaGross, SuccessiveCallsAreIndependent) {
    // Calls at one operating temperature with different gases must not see
    // each other's coefficients, nor those left by a failed characterization.
    const Method2Gas lean{0.58, 0.02, 0.005, 0.05, 0.01};
    const Method2Gas rich{0.70, 0.005, 0.03, 0.0, 0.0};
    const Method1Gas tooRich{40.0, 0.60, 0.01, 0.0, 0.0};  // heating value too high: 27
    constexpr double kP = 7.0;
    constexpr double kT = 290.0;

    const Result first = method2(kP, kT, lean);
    ASSERT_EQ(first.status, kGrossStatusOk);
    ASSERT_EQ(method2(kP, kT, rich).status, kGrossStatusOk);
    const Result afterRich = method2(kP, kT, lean);
    ASSERT_EQ(method1(kP, kT, tooRich).status, kGrossStatusNegativeNitrogen);
    const Result afterFailure = method2(kP, kT, lean);
    for (const Result& r : {afterRich, afterFailure}) {
        EXPECT_EQ(r.status, kGrossStatusOk);
        EXPECT_EQ(r.z, first.z);
        EXPECT_EQ(r.d, first.d);
    }
}

TEST(AgaGross, ZeroKelvinTakesNoCoefficientsOfAnEarlierCall) {
    // 0 marks the coefficient cache empty; at an operating temperature of
    // 0 K (or -0) Z must be computed, not read from what an earlier call
    // left in the cache (here a NaN, or a finite leftover).
    const Method2Gas gas{0.58, 0.02, 0.005, 0.05, 0.01};
    const double savedB = aga8gross::BBMIX;
    const double savedC = aga8gross::CCMIX;
    for (const double zeroKelvin : {0.0, -0.0}) {
        aga8gross::BBMIX = kNaNd;
        aga8gross::CCMIX = kNaNd;
        const Result afterNaN = method2(0.0, zeroKelvin, gas);
        aga8gross::BBMIX = 1.0;
        aga8gross::CCMIX = 1.0;
        const Result afterFinite = method2(0.0, zeroKelvin, gas);
        EXPECT_EQ(afterNaN.status, afterFinite.status);
        EXPECT_EQ(afterNaN.z, afterFinite.z);
        EXPECT_EQ(afterNaN.d, afterFinite.d);
    }
    aga8gross::BBMIX = savedB;
    aga8gross::CCMIX = savedC;
}

// Drives the density search on a chosen equation of state: the coefficient
// cache is filled so that the pressure is P(D) = D (1 - D + D^2 / 4) =
// D (1 - D/2)^2, with the upper search end at P(4) = 4. The storage it
// changes is restored afterwards.
class DensitySearch : public ::testing::Test {
protected:
    void SetUp() override {
        saved_ = {aga8gross::RGAS, aga8gross::TOLD, aga8gross::BBMIX, aga8gross::CCMIX, aga8gross::DHIGH};
        aga8gross::RGAS = 1.0;
        aga8gross::TOLD = 1.0;
        aga8gross::BBMIX = -1.0;
        aga8gross::CCMIX = 0.25;
        aga8gross::DHIGH = 4.0;
    }
    void TearDown() override {
        aga8gross::RGAS = saved_.rgas;
        aga8gross::TOLD = saved_.told;
        aga8gross::BBMIX = saved_.bbmix;
        aga8gross::CCMIX = saved_.ccmix;
        aga8gross::DHIGH = saved_.dhigh;
    }

private:
    struct Saved {
        double rgas, told, bbmix, ccmix, dhigh;
    } saved_{};
};

TEST_F(DensitySearch, DegenerateFirstInterpolationFindsNoDensity) {
    // For P = 2 the first secant point is D = 2, where P(2) = 0 equals the
    // pressure at the lower end: the interpolation stops before any estimate
    // exists, and no density may be claimed.
    int32_t status = -1;
    EXPECT_EQ(aga8gross::DGROSS(2.0, 1.0, &status), 0.0);
    EXPECT_EQ(status, kGrossStatusNoDensity);
}

TEST_F(DensitySearch, BracketedRootIsFoundAndUnbracketedIsNot) {
    int32_t status = -1;
    const double d = aga8gross::DGROSS(3.0, 1.0, &status);
    EXPECT_EQ(status, kGrossStatusOk);
    EXPECT_NEAR(d * (1.0 - d / 2.0) * (1.0 - d / 2.0), 3.0, 1e-6);
    EXPECT_GT(d, 2.0);

    status = -1;
    EXPECT_EQ(aga8gross::DGROSS(5.0, 1.0, &status), 0.0);
    EXPECT_EQ(status, kGrossStatusNoDensity);
}

}  // namespace

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>

#include "gas/sgerg88_internal.hpp"
#include "test_support.hpp"

namespace {

using namespace OrvoCalcs::testsupport;

using namespace OrvoCalcs;  // gergCalc and its statuses
namespace sg = OrvoCalcs::sgerg88;

constexpr double kUnwritten = -12345.0;

struct Gas {
    double relDens;
    double calorificVal;
    double co2;
    double h2;
};

// ISO 12213-3 test gas 1.
constexpr Gas kIsoGas1 = {0.581, 40.66, 0.006, 0.0};

struct Result {
    int32_t status;
    double z;
    double density;
};

Result run(double pressure, double temperature, const Gas& gas) {
    Result r{-1, kUnwritten, kUnwritten};
    r.status = gergCalc(pressure, temperature, gas.relDens, gas.calorificVal, gas.co2, gas.h2, &r.z, &r.density);
    return r;
}

TEST(Sgerg88, ReproducesIsoTestGas1At60Bar) {
    struct Point {
        double temperature;
        double z;
    };
    constexpr Point kPoints[] = {
        {-3.15, 0.84084}, {6.85, 0.86202}, {16.85, 0.88007}, {36.85, 0.90881}, {56.85, 0.92996},
    };
    for (const Point& point : kPoints) {
        SCOPED_TRACE(point.temperature);
        const Result r = run(60.0, point.temperature, kIsoGas1);
        ASSERT_EQ(r.status, kSgergStatusOk);
        EXPECT_NEAR(r.z, point.z, 1.5e-5);
        // Real-gas density from the molar mass of the gas (relative density
        // times that of air); the normal density of air is itself non-ideal
        // by about 0.06 %, hence the loose tolerance.
        const double molarMass = kIsoGas1.relDens * 28.9626;
        const double expected = molarMass * 60.0 / (r.z * 0.0831451 * (point.temperature + 273.15));
        EXPECT_NEAR(r.density / expected, 1.0, 2e-3);
    }
}

TEST(Sgerg88, NormalStateGivesTheNormalDensity) {
    constexpr Gas kGases[] = {kIsoGas1, {0.55, 32.0, 0.0, 0.1}, {0.8, 24.5, 0.3, 0.1}};
    for (const Gas& gas : kGases) {
        SCOPED_TRACE(gas.relDens);
        const Result r = run(1.01325, 0.0, gas);
        ASSERT_EQ(r.status, kSgergStatusOk);
        EXPECT_EQ(r.z, sg::Zn);
        EXPECT_GT(r.z, 0.99);
        EXPECT_LT(r.z, 1.0);
        EXPECT_NEAR(r.density, gas.relDens * 1.292923, 1e-14);
    }
}

TEST(Sgerg88, ZeroPressureIsIdealGasWithZeroDensity) {
    // Both signs of zero pass the lower pressure limit.
    for (const double pressure : {0.0, -0.0}) {
        const Result r = run(pressure, 10.0, kIsoGas1);
        ASSERT_EQ(r.status, kSgergStatusOk);
        EXPECT_EQ(r.z, 1.0);
        EXPECT_EQ(r.density, 0.0);
    }
}

// Each limit is accepted; the nearest value beyond it is rejected with its own
// status and leaves the outputs unwritten. Each row's gas is valid with the
// value under test at its limit.
TEST(Sgerg88, RangeLimitsAreInclusive) {
    struct Case {
        const char* name;
        double pressure;
        double temperature;
        Gas gas;
        int32_t status;
    };
    const double maxT = static_cast<double>(64.85f);
    const double minT = static_cast<double>(-10.15f);
    const Case kCases[] = {
        {"p max", 120.0, 10.0, kIsoGas1, kSgergStatusOk},
        {"p above", 120.0000001, 10.0, kIsoGas1, kSgergStatusPressure},
        {"p below", -0.0000001, 10.0, kIsoGas1, kSgergStatusPressure},
        // The temperature limits are the single-precision values of 64.85 and
        // -10.15, compared in double precision.
        {"T max", 60.0, maxT, kIsoGas1, kSgergStatusOk},
        {"T 64.85", 60.0, 64.85, kIsoGas1, kSgergStatusTemperature},
        {"T above", 60.0, std::nextafter(maxT, kInfd), kIsoGas1, kSgergStatusTemperature},
        {"T min", 60.0, minT, kIsoGas1, kSgergStatusOk},
        {"T -10.15", 60.0, -10.15, kIsoGas1, kSgergStatusTemperature},
        {"T below", 60.0, std::nextafter(minT, -kInfd), kIsoGas1, kSgergStatusTemperature},
        {"rd min", 60.0, 10.0, {0.55, 32.0, 0.0, 0.1}, kSgergStatusOk},
        {"rd below", 60.0, 10.0, {std::nextafter(0.55, 0.0), 32.0, 0.0, 0.1}, kSgergStatusRelativeDensity},
        {"rd max", 60.0, 10.0, {0.9, 20.0, 0.24, 0.1}, kSgergStatusOk},
        {"rd above", 60.0, 10.0, {std::nextafter(0.9, 1.0), 20.0, 0.24, 0.1}, kSgergStatusRelativeDensity},
        {"hs min", 60.0, 10.0, {0.67, 20.0, 0.0, 0.1}, kSgergStatusOk},
        {"hs below", 60.0, 10.0, {0.67, std::nextafter(20.0, 0.0), 0.0, 0.1}, kSgergStatusCalorificValue},
        {"hs max", 60.0, 10.0, {0.68, 48.0, 0.0, 0.0}, kSgergStatusOk},
        {"hs above", 60.0, 10.0, {0.68, std::nextafter(48.0, 49.0), 0.0, 0.0}, kSgergStatusCalorificValue},
        {"co2 min", 60.0, 10.0, {0.581, 40.66, 0.0, 0.0}, kSgergStatusOk},
        {"co2 below", 60.0, 10.0, {0.581, 40.66, -1e-9, 0.0}, kSgergStatusCarbonDioxide},
        {"co2 max", 60.0, 10.0, {0.8, 24.5, 0.3, 0.1}, kSgergStatusOk},
        {"co2 above", 60.0, 10.0, {0.8, 24.5, std::nextafter(0.3, 1.0), 0.1}, kSgergStatusCarbonDioxide},
        {"h2 min", 60.0, 10.0, {0.581, 40.66, 0.006, 0.0}, kSgergStatusOk},
        {"h2 below", 60.0, 10.0, {0.581, 40.66, 0.006, -1e-9}, kSgergStatusHydrogen},
        {"h2 max", 60.0, 10.0, {0.55, 32.0, 0.0, 0.1}, kSgergStatusOk},
        {"h2 above", 60.0, 10.0, {0.55, 32.0, 0.0, std::nextafter(0.1, 1.0)}, kSgergStatusHydrogen},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.name);
        const Result r = run(c.pressure, c.temperature, c.gas);
        EXPECT_EQ(r.status, c.status);
        if (c.status == 0) {
            EXPECT_TRUE(std::isfinite(r.z) && r.z > 0.5 && r.z < 1.0);
        } else {
            EXPECT_EQ(r.z, kUnwritten);
            EXPECT_EQ(r.density, kUnwritten);
        }
    }
}

// The first failing check decides: pressure, temperature, then the input
// composition in a fixed order, then the composition the model derives.
TEST(Sgerg88, FirstFailingCheckDecidesTheStatus) {
    struct Case {
        const char* name;
        double pressure;
        double temperature;
        Gas gas;
        int32_t status;
    };
    const Case kCases[] = {
        {"p before T", 130.0, 70.0, kIsoGas1, kSgergStatusPressure},
        {"p before rd", 130.0, 10.0, {0.5, 40.66, 0.006, 0.0}, kSgergStatusPressure},
        {"T before rd", 60.0, 70.0, {0.5, 40.66, 0.006, 0.0}, kSgergStatusTemperature},
        {"rd before hs", 60.0, 10.0, {0.5, 10.0, 0.006, 0.0}, kSgergStatusRelativeDensity},
        {"hs before co2", 60.0, 10.0, {0.6, 10.0, 0.4, 0.0}, kSgergStatusCalorificValue},
        {"co2 before h2", 60.0, 10.0, {0.6, 40.0, 0.4, 0.2}, kSgergStatusCarbonDioxide},
        {"h2 before rd for co2", 60.0, 10.0, {0.6, 40.0, 0.1, 0.2}, kSgergStatusHydrogen},
        {"rd too low for co2", 60.0, 10.0, {0.6, 40.66, 0.1, 0.0}, kSgergStatusRelDensForCo2H2},
        {"n2 too high", 60.0, 10.0, {0.9, 20.0, 0.0, 0.0}, kSgergStatusNitrogen},
        {"n2 too low", 60.0, 10.0, {0.55, 40.0, 0.0, 0.1}, kSgergStatusNitrogen},
        {"n2 plus co2", 60.0, 10.0, {0.8, 20.0, 0.05, 0.0}, kSgergStatusNitrogenPlusCo2},
        {"rd too low for n2", 60.0, 10.0, {0.55, 20.0, 0.0, 0.0}, kSgergStatusRelDensForN2Co2H2},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.name);
        const Result r = run(c.pressure, c.temperature, c.gas);
        EXPECT_EQ(r.status, c.status);
        EXPECT_EQ(r.z, kUnwritten);
        EXPECT_EQ(r.density, kUnwritten);
    }
}

TEST(Sgerg88, NonFiniteInputsFailTheirOwnCheck) {
    struct Case {
        int input;  // 0 pressure, 1 temperature, 2 rd, 3 hs, 4 co2, 5 h2
        int32_t status;
    };
    constexpr Case kCases[] = {{0, 1}, {1, 2}, {2, 25}, {3, 26}, {4, 5}, {5, 10}};
    for (const Case& c : kCases) {
        for (const double bad : {kNaNd, kInfd, -kInfd}) {
            SCOPED_TRACE(testing::Message() << "input " << c.input << " = " << bad);
            double in[6] = {60.0, 10.0, kIsoGas1.relDens, kIsoGas1.calorificVal, kIsoGas1.co2, kIsoGas1.h2};
            in[c.input] = bad;
            const Result r = run(in[0], in[1], {in[2], in[3], in[4], in[5]});
            EXPECT_EQ(r.status, c.status);
            EXPECT_EQ(r.z, kUnwritten);
        }
    }
}

// A rich gas near its dew line: the volume iteration oscillates and closes
// in too slowly for 20 passes. The outputs are still written.
TEST(Sgerg88, VolumeIterationBoundGivesStatus30) {
    const Result r = run(120.0, -10.0, {0.8, 48.0, 0.05, 0.0});
    EXPECT_EQ(r.status, kSgergStatusNoConvergence);
    EXPECT_NE(r.z, kUnwritten);
    EXPECT_NE(r.density, kUnwritten);
}

TEST(Sgerg88, SuccessiveCallsAreIndependent) {
    const Gas other = {0.55, 32.0, 0.0, 0.1};
    const Result first = run(60.0, 16.85, kIsoGas1);
    ASSERT_EQ(first.status, 0);
    EXPECT_EQ(run(100.0, 40.0, other).status, 0);
    EXPECT_EQ(run(120.0, -10.0, {0.8, 48.0, 0.05, 0.0}).status, kSgergStatusNoConvergence);
    EXPECT_EQ(run(60.0, 10.0, {0.9, 20.0, 0.0, 0.0}).status, 4);
    EXPECT_EQ(run(130.0, 10.0, kIsoGas1).status, 1);
    const Result again = run(60.0, 16.85, kIsoGas1);
    ASSERT_EQ(again.status, 0);
    EXPECT_EQ(again.z, first.z);
    EXPECT_EQ(again.density, first.density);
}

// The volume iteration converges to the state whose virial pressure
// Z * R * T / V is the given pressure, within 1e-5 bar.
TEST(Sgerg88Iter, ConvergesToTheGivenPressure) {
    struct Case {
        double p;
        double t;
        double b;
        double c;
    };
    constexpr Case kCases[] = {
        {1.01325, 273.15, -0.05, 0.003}, {60.0, 283.15, -0.05, 0.003}, {120.0, 338.0, -0.03, 0.002}};
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.p);
        double v = 0.0;
        double z = 0.0;
        ASSERT_EQ(sg::ITER(c.p, c.t, c.b, c.c, &v, &z), 0);
        const double virialZ = 1.0 + c.b / v + c.c / (v * v);
        EXPECT_NEAR(virialZ * 0.0831451 * c.t / v, c.p, 1e-5);
        EXPECT_NEAR(z, virialZ, 1e-9);
    }
}

TEST(Sgerg88Iter, NaNPressureNeverConverges) {
    double v = 0.0;
    double z = 0.0;
    EXPECT_EQ(sg::ITER(kNaNd, 283.15, -0.05, 0.003, &v, &z), kSgergStatusNoConvergence);
}

// A negative product under a root is refused before the root is taken, and
// the output is left alone.
TEST(Sgerg88Virial, NegativeRootProductGivesStatus31) {
    double out = kUnwritten;
    // A positive B11 against the negative B33 of CO2.
    EXPECT_EQ(sg::BBER(273.15, 0.1, &out), kSgergStatusNegativeRoot);
    EXPECT_EQ(out, kUnwritten);
    // With H = 0 the hydrocarbon C111 is negative at 273.15 K.
    EXPECT_EQ(sg::CBER(273.15, 0.0, &out), kSgergStatusNegativeRoot);
    EXPECT_EQ(out, kUnwritten);
}

// The working fractions CBER reads, all 0 but those given.
struct ThirdVirialFractions {
    double x1 = 0, x2 = 0, x3 = 0, x5 = 0, x7 = 0;
    double x11 = 0, x13 = 0, x15 = 0, x22 = 0, x33 = 0, x55 = 0;
};

double thirdVirial(double t, double h, const ThirdVirialFractions& f) {
    sg::x1 = f.x1;
    sg::x2 = f.x2;
    sg::x3 = f.x3;
    sg::x5 = f.x5;
    sg::x7 = f.x7;
    sg::x11 = f.x11;
    sg::x13 = f.x13;
    sg::x15 = f.x15;
    sg::x22 = f.x22;
    sg::x33 = f.x33;
    sg::x55 = f.x55;
    double c = kUnwritten;
    EXPECT_EQ(sg::CBER(t, h, &c), 0) << t << " K";
    return c;
}

// The hydrocarbon-nitrogen terms of the third virial coefficient carry the
// factor y12 = 0.92 + (T - 270) x 0.0013, its slope held in single precision
// (0.0013000000035390258). With the working fractions chosen so that CBER
// returns one term at a time, C111 (x1 = x11 = 1), C222 (x2 = x22 = 1) and
// 3 cbrt(C111^2 C222) y12 (x11 = x2 = 1) give y12 itself; the double 0.0013
// would move it by 3.5e-12 per kelvin from 270 K.
TEST(Sgerg88Virial, HydrocarbonNitrogenTermsTakeTheSinglePrecisionSlope) {
    const double h = 900.0;  // kJ/mol, the equivalent hydrocarbon of a natural gas
    for (const double t : {263.15, 270.0, 300.0, 338.0}) {
        const double c111 = thirdVirial(t, h, {.x1 = 1, .x11 = 1});
        const double c222 = thirdVirial(t, h, {.x2 = 1, .x22 = 1});
        const double term = thirdVirial(t, h, {.x2 = 1, .x11 = 1});
        const double y12 = term / (3.0 * std::cbrt(c111 * c111 * c222));
        const double singleSlope = 0.92 + (t - 270.0) * static_cast<double>(0.0013f);
        const double doubleSlope = 0.92 + (t - 270.0) * 0.0013;
        EXPECT_NEAR(y12, singleSlope, 2e-15) << t << " K";
        if (t != 270.0) {
            EXPECT_GT(std::fabs(y12 - doubleSlope), 1e-11) << t << " K";
        }
    }
}

}  // namespace

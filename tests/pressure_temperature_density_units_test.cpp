// Pressure, temperature and density conversions against physical values and
// the values that are easy to get wrong.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <iterator>
#include <limits>
#include <vector>

#include "test_support.hpp"
#include "units/value_conversions.hpp"

namespace {

using namespace OrvoCalcs;
using testsupport::convertedBy;
using testsupport::lastDigitNeighbours;
using testsupport::sameBits;

using Conversion = float (*)(uint16_t, float, uint16_t*);

// A unit's size in base units from its definition, with the codes that name it.
struct PhysicalUnit {
    std::vector<uint16_t> codes;
    double baseUnitsPerUnit;
};

// 1 of the unit into the base unit, and 1 base unit out into the unit,
// against the defined size, to `tolerance` relative.
void expectPhysical(Conversion into, Conversion outOf, const std::vector<PhysicalUnit>& units, double tolerance) {
    for (const PhysicalUnit& u : units) {
        for (const uint16_t code : u.codes) {
            EXPECT_NEAR(into(code, 1.0f, nullptr) / u.baseUnitsPerUnit, 1.0, tolerance) << "into base, code " << code;
            EXPECT_NEAR(outOf(code, 1.0f, nullptr) * u.baseUnitsPerUnit, 1.0, tolerance)
                << "out of base, code " << code;
        }
    }
}

constexpr double kStandardGravity = 9.80665;                 // m/s2
constexpr double kPound = 0.45359237;                        // kg
constexpr double kInch = 0.0254;                             // m
constexpr double kUsGallon = 231.0 * kInch * kInch * kInch;  // m3

// Pressure units with an exact or conventional definition, in kPa. The
// printed factors carry six significant digits (torr 0.133322, kg/cm2 out
// 0.0101972, psi 6.8947448), so six digits is what this can hold them to;
// the round trip tests hold the two columns to each other more tightly.
TEST(PressureUnits, AgreeWithDefinedSizes) {
    const double torr = 101.325 / 760.0;
    const double kgfPerCm2 = kStandardGravity * 10.0;  // 1 kgf on 1 cm2, in kPa
    const std::vector<PhysicalUnit> units = {
        {{130, 541, 542}, 1e-3},
        {{131, 543, 544}, 1e6},
        {{132, 545, 546}, 1e3},
        {{133, 547, 548}, 1.0},
        {{134, 549, 550}, 1e-6},
        {{135, 551, 552}, 1e-9},
        {{136, 553, 554}, 0.1},
        {{137, 589, 596}, 100.0},
        {{138, 590, 645}, 0.1},
        {{674}, 1e-4},
        {{140}, 101.325},
        {{139, 158, 583, 584}, torr},
        {{684}, torr * 1e-3},
        {{141, 142, 143}, kPound * kStandardGravity / (kInch * kInch) * 1e-3},
        {{145, 557, 558}, kgfPerCm2},
        {{144, 555, 556}, kgfPerCm2 * 1e-3},
        {{150, 567, 568}, kStandardGravity * 1e-3},  // 1 mm of water at 1000 kg/m3
        {{147, 561, 562}, kStandardGravity * kInch},
        {{156, 579, 580}, 3.386389},  // conventional inHg at 0 degC
    };
    expectPhysical(P_dpUnit_convToKPA_RESULT, P_dpUnit_convFromKPA_RESULT, units, 5e-6);
}

TEST(PressureUnits, EdgeValues) {
    struct Case {
        Conversion f;
        uint16_t code;
        float value;
        float expected;
    };
    const std::vector<Case> cases = {
        {P_dpUnit_convToKPA_RESULT, 137, 1.5f, 150.0f},
        {P_dpUnit_convFromKPA_RESULT, 137, 150.0f, 1.5f},
        {P_dpUnit_convToKPA_RESULT, 541, 1000.0f, 1.0f},
        {P_dpUnit_convToKPA_RESULT, 542, 1000.0f, 1.0f},
        // psi, psia and psig alike, and 6.8947448 rather than 6.894757
        {P_dpUnit_convToKPA_RESULT, 141, 1.0f, 6.894745f},
        {P_dpUnit_convToKPA_RESULT, 142, 1.0f, 6.894745f},
        {P_dpUnit_convToKPA_RESULT, 143, 1.0f, 6.894745f},
        {P_dpUnit_convFromKPA_RESULT, 158, 1.0f, 7.50062f},
        // no atmospheric offset for a gauge code
        {P_dpUnit_convToKPA_RESULT, 143, 0.0f, 0.0f},
        // mmHg and mmHg at 0 degC are different units
        {P_dpUnit_convToKPA_RESULT, 157, 1000.0f, 133.3219565f},
        {P_dpUnit_convToKPA_RESULT, 158, 1000.0f, 133.322f},
    };
    for (const Case& c : cases) {
        uint16_t status = 42;
        EXPECT_EQ(c.f(c.code, c.value, &status), c.expected) << "code " << c.code;
        EXPECT_EQ(status, 0);
    }
}

// psi, psia and psig convert by 6.8947448 kPa per psi and 0.145038 psi per
// kPa, each held as a double: one multiplication in double precision, one
// rounding to single precision. Most inputs do not show the last digit of
// 6.8947448 (a change of 1.5e-8 relative); these do, each in one direction,
// and some show a change of the double factor by one unit in its last
// place. A factor typed with another last digit, or a product formed in
// single precision, moves their results.
TEST(PressureUnits, PsiConvertsByItsFactorsToTheLastBit) {
    constexpr double kKpaPerPsi = 6.8947448;
    constexpr double kPsiPerKpa = 0.145038;
    struct Case {
        Conversion f;
        double factor;
        float value;
    };
    const Conversion in = P_dpUnit_convToKPA_RESULT;
    const Conversion out = P_dpUnit_convFromKPA_RESULT;
    const Case cases[] = {
        {in, kKpaPerPsi, 1.6f},             // last digit one higher; the single-precision product
        {in, kKpaPerPsi, 2.7f},             // last digit one higher
        {in, kKpaPerPsi, 870.0f},           // last digit one higher
        {in, kKpaPerPsi, 4.1f},             // last digit one lower
        {in, kKpaPerPsi, 8.7f},             // last digit one lower
        {in, kKpaPerPsi, 0x1.c9c38p+3f},    // 14.3051147: the double factor one unit higher
        {in, kKpaPerPsi, 0x1.c9c38p+6f},    // 114.440918: the same mantissa
        {out, kPsiPerKpa, 100.0f},          // last digit one lower or higher
        {out, kPsiPerKpa, 6000.0f},         // last digit one lower or higher
        {out, kPsiPerKpa, 0x1.0089d4p+0f},  // 1.00210309: the double factor one unit lower
        {out, kPsiPerKpa, 0x1.02721cp+0f},  // 1.00955367: the double factor one unit higher
    };
    for (const Case& c : cases) {
        const float expected = convertedBy(c.value, c.factor);
        // The case is one that a neighbouring factor would change.
        const auto digit = lastDigitNeighbours(c.factor);
        const double neighbours[] = {digit.lower, digit.upper, std::nextafter(c.factor, 0.0),
                                     std::nextafter(c.factor, 10.0)};
        bool shows = std::any_of(std::begin(neighbours), std::end(neighbours),
                                 [&](double n) { return !sameBits(convertedBy(c.value, n), expected); });
        shows = shows || !sameBits(static_cast<float>(c.value * static_cast<float>(c.factor)), expected);
        EXPECT_TRUE(shows) << c.value << " does not show the factor " << c.factor;
        for (const uint16_t code : {141, 142, 143}) {
            uint16_t status = 42;
            const float converted = c.f(code, c.value, &status);
            EXPECT_TRUE(sameBits(converted, expected))
                << "code " << code << ", " << c.value << ": " << converted << " (" << std::hexfloat << converted
                << "), expected " << expected << std::defaultfloat;
            EXPECT_EQ(status, 0);
        }
    }
}

// Water columns: mmH2O and mmH2O at 68 degF convert alike, and so do ftH2O
// and ftH2O at 68 degF; inH2O and inH2O at 68 degF do not.
TEST(PressureUnits, WaterColumnsThatShareAFactor) {
    for (const Conversion f : {P_dpUnit_convToKPA_RESULT, P_dpUnit_convFromKPA_RESULT}) {
        EXPECT_EQ(f(149, 2.5f, nullptr), f(151, 2.5f, nullptr));
        EXPECT_EQ(f(152, 2.5f, nullptr), f(154, 2.5f, nullptr));
        EXPECT_NE(f(146, 2.5f, nullptr), f(148, 2.5f, nullptr));
    }
}

TEST(TemperatureUnits, EdgeValues) {
    struct Case {
        Conversion f;
        uint16_t code;
        float value;
        float expected;
    };
    const Conversion in = TemperatureUnit_convToCelsius_RESULT;
    const Conversion out = TemperatureUnit_convFromCelsius_RESULT;
    const std::vector<Case> cases = {
        {in, 2, 212.0f, 100.0f},
        {in, 2, 32.0f, 0.0f},
        {in, 2, -40.0f, -40.0f},
        {out, 2, 100.0f, 212.0f},
        {out, 2, -40.0f, -40.0f},
        {out, 0, 100.0f, 373.15f},
        {in, 0, 0.0f, -273.149994f},
        {in, 3, 0.0f, -273.149994f},
        {out, 3, 0.0f, 491.670013f},
        {in, 1, 21.3f, 21.3f},
        {out, 1, -7.25f, -7.25f},
        // below absolute zero is converted all the same
        {in, 0, -10.0f, -283.15f},
    };
    for (const Case& c : cases) {
        uint16_t status = 42;
        EXPECT_EQ(c.f(c.code, c.value, &status), c.expected) << "code " << c.code << " value " << c.value;
        EXPECT_EQ(status, 0);
    }
}

// The offset is a double and the value arrives in single precision, so the
// single-precision 491.67 degR is not quite 0 degC.
TEST(TemperatureUnits, RankineOffsetIsNotRoundedToTheValue) {
    const float c = TemperatureUnit_convToCelsius_RESULT(3, 491.67f, nullptr);
    EXPECT_GT(c, 0.0f);
    EXPECT_NEAR(c, 7.46e-6, 0.01e-6);
}

TEST(DensityUnits, AgreeWithDefinedSizes) {
    const double cubicInch = kInch * kInch * kInch;
    const double cubicFoot = 1728.0 * cubicInch;
    const double cubicYard = 27.0 * cubicFoot;
    const std::vector<PhysicalUnit> units = {
        {{97, 105}, 1.0},
        {{98, 99, 100, 102, 103, 104, 114}, 1000.0},
        {{101, 607, 723}, 1e-3},
        {{671, 675}, 1e-6},
        {{676}, 1e-9},
        {{106}, kPound / cubicInch},
        {{107}, kPound / cubicFoot},
        {{108}, kPound / kUsGallon},
        {{109}, 2000.0 * kPound / cubicYard},
    };
    expectPhysical(Density_Unit_convToKGM3_RESULT, Density_Unit_convFromKGM3_RESULT, units, 3e-7);
}

// The specific-gravity scales, relative to 1000 kg/m3, at their fixed points
// and where a denominator vanishes.
TEST(DensityUnits, GravityScalesAtFixedPointsAndPoles) {
    struct Case {
        Conversion f;
        uint16_t code;
        float value;
        float expected;
    };
    const Conversion in = Density_Unit_convToKGM3_RESULT;
    const Conversion out = Density_Unit_convFromKGM3_RESULT;
    const float inf = std::numeric_limits<float>::infinity();
    const std::vector<Case> cases = {
        {in, 113, 10.0f, 1000.0f},  // API
        {out, 113, 1000.0f, 10.0f},
        {in, 110, 0.0f, 1000.0f},  // Twaddell
        {out, 110, 1000.0f, 0.0f},
        {in, 111, 0.0f, 1000.0f},  // Baume heavy
        {out, 111, 1000.0f, 0.0f},
        {in, 112, 10.0f, 1000.0f},  // Baume light
        {out, 112, 1000.0f, 10.0f},
        {in, 114, 1.0f, 1000.0f},  // specific gravity unit
        {in, 111, 145.0f, inf},
        {out, 113, 0.0f, inf},
        {out, 111, 0.0f, -inf},
        {out, 110, 0.0f, -200.0f},
        {out, 112, 0.0f, inf},
        // an infinite density or scale value, by the same formulas
        {in, 110, inf, inf},
        {out, 113, inf, -131.5f},
        {out, 111, inf, 145.0f},
        {in, 106, 1.0f, 27679.9f},
    };
    for (const Case& c : cases) {
        uint16_t status = 42;
        EXPECT_EQ(c.f(c.code, c.value, &status), c.expected) << "code " << c.code << " value " << c.value;
        EXPECT_EQ(status, 0);
    }
}

// Known liquids on each scale: 60 degree API is 0.7389 SG, concentrated
// sulfuric acid is 66 degree Baume heavy and 168 degree Twaddell (1.835 and
// 1.84 SG), and 45 degree Baume light is 0.8 SG.
TEST(DensityUnits, GravityScalesAgreeWithTabulatedLiquids) {
    struct Case {
        uint16_t code;
        float scale;
        double kgm3;
    };
    const Case cases[] = {
        {113, 60.0f, 738.9034},
        {111, 66.0f, 1835.443},
        {110, 168.0f, 1840.0},
        {112, 45.0f, 800.0},
    };
    for (const Case& c : cases) {
        EXPECT_NEAR(Density_Unit_convToKGM3_RESULT(c.code, c.scale, nullptr), c.kgm3, c.kgm3 * 1e-6)
            << "code " << c.code;
        EXPECT_NEAR(Density_Unit_convFromKGM3_RESULT(c.code, static_cast<float>(c.kgm3), nullptr), c.scale, 1e-3)
            << "code " << c.code;
    }
}

}  // namespace

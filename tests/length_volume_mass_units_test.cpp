// Level, pipe diameter, volume and mass conversions against defined sizes and
// the values that are easy to get wrong.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "units/value_conversions.hpp"

namespace {

using namespace OrvoCalcs;

using Conversion = float (*)(uint16_t, float, uint16_t*);

// A unit's size in base units from its definition, with the codes that name
// it, and how closely its printed factors follow that size.
struct PhysicalUnit {
    // A list because several codes can name one size: 34, 517, 521 and 526 are all one cubic
    // metre, and each is checked on its own.
    std::vector<uint16_t> codes;
    double baseUnitsPerUnit;
    // Relative, about five float epsilons. An entry that gives no third value gets this one. The
    // cubic inch needs its own: 1.6387e-5 against 1.6387064e-5 is off by 3.9e-6.
    double tolerance = 6e-7;
};

// Converting 1.0 yields the bare factor, so each direction is held against the definition by
// itself. A round trip alone would let two wrong factors cancel. For a level in inches, 0.0254 /
// 0.0254 and 39.37 * 0.0254 must both come out near 1.
void expectPhysical(Conversion into, Conversion outOf, const std::vector<PhysicalUnit>& units) {
    for (const PhysicalUnit& u : units) {
        for (const uint16_t code : u.codes) {
            // Taking the ratio to 1 makes the tolerance relative, so one limit serves sizes from
            // 1e-18 to 1e18.
            EXPECT_NEAR(into(code, 1.0f, nullptr) / u.baseUnitsPerUnit, 1.0, u.tolerance) << "into base, code " << code;
            EXPECT_NEAR(outOf(code, 1.0f, nullptr) * u.baseUnitsPerUnit, 1.0, u.tolerance)
                << "out of base, code " << code;
        }
    }
}

struct Case {
    // A pointer per row lets one table mix both directions and different quantities.
    Conversion f;
    uint16_t code;
    float value;
    float expected;
};

// Compares floats exactly, unlike expectPhysical, so a changed last digit in a factor shows here.
void expectCases(const std::vector<Case>& cases) {
    for (const Case& c : cases) {
        // Starts non-zero, so the 0 expected below proves that the conversion wrote the status.
        uint16_t status = 42;
        EXPECT_EQ(c.f(c.code, c.value, &status), c.expected) << "code " << c.code << " value " << c.value;
        EXPECT_EQ(status, 0);
    }
}

constexpr double kInch = 0.0254;                             // m
constexpr double kFoot = 0.3048;                             // m
constexpr double kYard = 0.9144;                             // m
constexpr double kMile = 1609.344;                           // m
constexpr double kPound = 0.45359237;                        // kg
// 231 cubic inches, 0.003785411784 m3; the larger and smaller US measures below are multiples of
// it.
constexpr double kUsGallon = 231.0 * kInch * kInch * kInch;  // m3
constexpr double kImperialGallon = 0.00454609;               // m3

TEST(LevelUnits, AgreeWithDefinedSizes) {
    // Sizes in metres. The foot passes although its factor is 0.30479991: that is 3e-7 short of
    // 0.3048, inside the default 6e-7.
    const std::vector<PhysicalUnit> units = {
        {{10}, 1.0},       {{11}, 1e3},           {{692}, 0.1},  {{12}, 1e-2},  {{13}, 1e-3},
        {{14, 593}, 1e-6}, {{15}, 1e-9},          {{17}, 1e-10}, {{16}, 1e-12}, {{18}, kFoot},
        {{19}, kInch},     {{594}, 1e-3 * kInch}, {{20}, kYard}, {{21}, kMile}, {{22}, 1852.0},
    };
    expectPhysical(Level_Unit_convToMeter_RESULT, Level_Unit_convFromMeter_RESULT, units);
}

TEST(DiameterUnits, AgreeWithDefinedSizes) {
    // The base is the millimetre here, so code 10 has size 1e3 where the level table has 1.0.
    const std::vector<PhysicalUnit> units = {
        {{10}, 1e3}, {{12}, 10.0}, {{13}, 1.0}, {{18}, 1e3 * kFoot}, {{19}, 1e3 * kInch}, {{20}, 1e3 * kYard},
    };
    expectPhysical(diameterUnit_convToMM_RESULT, diameterUnit_convFromMM_RESULT, units);
}

TEST(VolumeUnits, AgreeWithDefinedSizes) {
    const double cubicInch = kInch * kInch * kInch;
    const double cubicFoot = kFoot * kFoot * kFoot;
    // 42 US gallons, about 0.159 m3. The 31, 31.5 and 36 gallon barrels are separate entries, the
    // last in imperial gallons.
    const double barrel = 42.0 * kUsGallon;
    const std::vector<PhysicalUnit> units = {
        {{34, 517, 521, 526}, 1.0},
        {{644}, 1e3},
        {{776}, 1e9},
        {{667}, 1e18},
        {{774}, 1e-18},
        {{35, 38, 531, 536}, 1e-3},
        {{41}, 0.1},
        {{39}, 1e-5},
        {{36, 40}, 1e-6},
        {{37}, 1e-9},
        // the cubic inch into m3 is held to five digits, 1.6387e-5
        {{42}, cubicInch, 4e-6},
        {{43, 53}, cubicFoot},
        {{768}, 1e-9 * cubicFoot},
        {{769}, 1e9 * cubicFoot},
        {{662}, 1e18 * cubicFoot},
        {{44}, kYard * kYard * kYard},
        {{45}, kMile * kMile * kMile},
        {{727}, kUsGallon / 128.0},
        {{46}, kUsGallon / 8.0},
        {{47}, kUsGallon / 4.0},
        {{48}, kUsGallon},
        {{770}, 1e-6 * kUsGallon},
        {{772}, 1e-3 * kUsGallon},
        {{647, 767}, 1e3 * kUsGallon},
        {{666, 771}, 1e6 * kUsGallon},
        {{49}, kImperialGallon},
        {{765}, 1e-6 * kImperialGallon},
        {{766}, 1e-3 * kImperialGallon},
        {{648}, 1e3 * kImperialGallon},
        {{773}, 1e6 * kImperialGallon},
        {{50}, 2150.42 * cubicInch},  // US bushel
        {{51}, barrel},
        {{762}, 1e-6 * barrel},
        {{763}, 1e-3 * barrel},
        {{764}, 1e3 * barrel},
        {{663}, 1e6 * barrel},
        {{52}, 31.5 * kUsGallon},
        {{761}, 31.0 * kUsGallon},
        {{775}, 36.0 * kImperialGallon},
    };
    expectPhysical(Volume_Unit_convToM3_RESULT, Volume_Unit_convFromM3_RESULT, units);
}

TEST(MassUnits, AgreeWithDefinedSizes) {
    // Sizes in kilograms. The two tons in pounds differ: 2000 lb is 907.18 kg, 2240 lb is 1016.05
    // kg.
    const std::vector<PhysicalUnit> units = {
        {{88}, 1.0},
        {{89}, 1e-3},
        {{90}, 1e-6},
        {{91, 92}, 1e3},
        {{93}, kPound / 16.0},
        {{94}, kPound},
        {{777}, 1e3 * kPound},
        {{95}, 2000.0 * kPound},
        {{96}, 2240.0 * kPound},
    };
    expectPhysical(Mass_Unit_convToKg_RESULT, Mass_Unit_convFromKg_RESULT, units);
}

// Level and diameter are separate length quantities, and the foot differs:
// 0.3047999 m as a level, 304.8 mm as a diameter.
TEST(LengthUnits, TheFootAsLevelAndAsDiameter) {
    expectCases({
        {Level_Unit_convToMeter_RESULT, 18, 1.0f, 0.30479991f},
        {Level_Unit_convFromMeter_RESULT, 18, 1.0f, 3.2808399f},
        {diameterUnit_convToMM_RESULT, 18, 1.0f, 304.79999f},
        {diameterUnit_convFromMM_RESULT, 18, 1.0f, 0.00328084f},
        {Level_Unit_convToMeter_RESULT, 17, 1.0f, 1e-10f},
        {Level_Unit_convFromMeter_RESULT, 17, 1.0f, 1e10f},
    });
    // 10 ft as a level, into m and back, comes out about 4e-6 short.
    const float back = Level_Unit_convFromMeter_RESULT(18, Level_Unit_convToMeter_RESULT(18, 10.0f, nullptr), nullptr);
    EXPECT_LT(back, 10.0f);
    // Floats just below 10 lie 9.54e-7 apart, so only the fourth step down, 3.81e-6, fits this
    // window. A level foot of exactly 0.3048 would fail here.
    EXPECT_NEAR(10.0 - back, 4e-6, 0.5e-6);
    // A diameter in feet survives the round trip.
    EXPECT_EQ(diameterUnit_convFromMM_RESULT(18, diameterUnit_convToMM_RESULT(18, 10.0f, nullptr), nullptr), 10.0f);
}

// The 1e6 gallon factor 3785.413 is 3.2e-7 from the defined 3785.4118, which expectPhysical
// accepts either way; only the exact comparison here tells them apart.
TEST(VolumeUnits, EdgeValues) {
    expectCases({
        {Volume_Unit_convToM3_RESULT, 48, 1.0f, 0.0037854118f},
        {Volume_Unit_convFromM3_RESULT, 48, 1.0f, 264.172052f},
        {Volume_Unit_convFromM3_RESULT, 647, 1.0f, 0.26417205f},
        {Volume_Unit_convFromM3_RESULT, 767, 1.0f, 0.26417205f},
        // the 1e6 gallons use the shorter set of gallon digits
        {Volume_Unit_convToM3_RESULT, 666, 1.0f, 3785.413f},
        {Volume_Unit_convToM3_RESULT, 771, 1.0f, 3785.413f},
        {Volume_Unit_convToM3_RESULT, 53, 1.0f, 0.028316847f},
        {Volume_Unit_convToM3_RESULT, 43, 1.0f, 0.028316847f},
    });
}

// Pins the pound to the same digits at both scales, 0.45359237 and 453.59237, and its inverse to
// the nearest float.
TEST(MassUnits, EdgeValues) {
    expectCases({
        {Mass_Unit_convToKg_RESULT, 94, 1.0f, 0.45359237f},
        {Mass_Unit_convToKg_RESULT, 777, 1.0f, 453.59237f},
        {Mass_Unit_convFromKg_RESULT, 94, 1.0f, 2.2046226f},
    });
}

}  // namespace

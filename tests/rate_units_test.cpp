// Mass flow, volume flow and heat transfer rate conversions: every code of
// the size-by-time-base grids against the defined size over the time base,
// and the values that show the rounded time-base factors.
#include <gtest/gtest.h>

#include <array>
#include <cfloat>
#include <cstdint>
#include <vector>

#include "units/value_conversions.hpp"

namespace {

using namespace OrvoCalcs;

using Conversion = float (*)(uint16_t, float, uint16_t*);

constexpr std::array<double, 4> kSecondsPer = {1.0, 60.0, 3600.0, 86400.0};  // s, min, h, d

// One size (a mass, volume or energy in base units) with the codes of its
// rates per s, min, h and d; an empty cell has no code.
struct RateRow {
    const char* size;
    double baseUnits;
    std::array<std::vector<uint16_t>, 4> codes;
};

// 1 of each rate into the base rate and 1 base rate out into each, against
// size / time base. The time-base parts into the base unit are rounded to
// seven digits, so the tolerance is a few parts in 1e7, not 1e-15.
void expectRates(Conversion into, Conversion outOf, const std::vector<RateRow>& rows,
                 double tolerance) {
    for (const RateRow& row : rows) {
        for (std::size_t t = 0; t < kSecondsPer.size(); ++t) {
            const double perSecond = row.baseUnits / kSecondsPer[t];
            for (const uint16_t code : row.codes[t]) {
                EXPECT_NEAR(into(code, 1.0f, nullptr) / perSecond, 1.0, tolerance)
                    << row.size << " code " << code;
                EXPECT_NEAR(outOf(code, 1.0f, nullptr) * perSecond, 1.0, tolerance)
                    << row.size << " code " << code;
            }
        }
    }
}

constexpr double kPound = 0.45359237;                         // kg
constexpr double kInch = 0.0254;                              // m
constexpr double kCubicFoot = 1728.0 * kInch * kInch * kInch; // m3
constexpr double kUsGallon = 231.0 * kInch * kInch * kInch;   // m3
constexpr double kImperialGallon = 0.00454609;                // m3
constexpr double kBarrel = 42.0 * kUsGallon;
constexpr double kBeerBarrel = 31.0 * kUsGallon;

TEST(MassFlowUnits, EveryCodeIsItsMassOverItsTimeBase) {
    const std::vector<RateRow> rows = {
        {"g", 1e-3, {{{318}, {319}, {320}, {321}}}},
        {"kg", 1.0, {{{322}, {323}, {324}, {325}}}},
        {"t", 1000.0, {{{326}, {327}, {328}, {329}}}},
        {"lb", kPound, {{{330}, {331}, {332}, {333}}}},
        {"short ton", 2000.0 * kPound, {{{334}, {335}, {336}, {337}}}},
        {"long ton", 2240.0 * kPound, {{{338}, {339}, {340}, {341}}}},
        {"0.0295073909 kg", 0.0295073909, {{{731}, {732}, {733}, {734}}}},
        {"oz", kPound / 16.0, {{{737}, {738}, {739}, {740}}}},
    };
    // long ton per day is the farthest, 1.04e-6 below its defined size
    expectRates(Mass_Flow_Unit_convToKGS_RESULT, Mass_Flow_Unit_convFromKGS_RESULT, rows, 1.1e-6);
}

TEST(VolumeFlowUnits, EveryCodeIsItsVolumeOverItsTimeBase) {
    const std::vector<RateRow> rows = {
        {"m3, normal m3, standard m3", 1.0,
         {{{347, 522, 527, 618}, {348, 523, 528}, {349, 524, 529}, {350, 525, 530}}}},
        {"kL", 1.0, {{{}, {518}, {519}, {520}}}},
        {"L, normal L, standard L", 1e-3,
         {{{351, 532, 537}, {352, 533, 538}, {353, 534, 539}, {354, 535, 540}}}},
        {"cm3", 1e-6, {{{511, 728}, {512, 683, 722}, {513, 729}, {514, 730}}}},
        {"hL", 0.1, {{{746}, {747}, {748}, {749}}}},
        {"1000 m3", 1e3, {{{}, {617}, {616}, {355}}}},
        {"ft3, standard ft3", kCubicFoot, {{{356, 735}, {357, 360}, {358, 361}, {359, 736}}}},
        {"US gallon", kUsGallon, {{{362}, {363}, {364}, {365}}}},
        {"1e-6 US gallon", 1e-6 * kUsGallon, {{{448}, {452}, {456}, {460}}}},
        {"1e-3 US gallon", 1e-3 * kUsGallon, {{{449}, {453}, {457}, {461}}}},
        {"1000 US gallons", 1e3 * kUsGallon, {{{450}, {454}, {458}, {462}}}},
        {"1e6 US gallons", 1e6 * kUsGallon, {{{451}, {455}, {459}, {366}}}},
        {"imperial gallon", kImperialGallon, {{{367}, {368}, {369}, {370}}}},
        {"1e-6 imperial gallon", 1e-6 * kImperialGallon, {{{463}, {467}, {471}, {475}}}},
        {"1e-3 imperial gallon", 1e-3 * kImperialGallon, {{{464}, {468}, {472}, {476}}}},
        {"1000 imperial gallons", 1e3 * kImperialGallon, {{{465}, {469}, {473}, {477}}}},
        {"1e6 imperial gallons", 1e6 * kImperialGallon, {{{466}, {470}, {474}, {478}}}},
        {"barrel", kBarrel, {{{371}, {372}, {373}, {374}}}},
        {"1e-6 barrel", 1e-6 * kBarrel, {{{479}, {483}, {487}, {491}}}},
        {"1e-3 barrel", 1e-3 * kBarrel, {{{480}, {484}, {488}, {492}}}},
        {"1000 barrels", 1e3 * kBarrel, {{{481}, {485}, {489}, {493}}}},
        {"1e6 barrels", 1e6 * kBarrel, {{{482}, {486}, {490}, {494}}}},
        {"1e-18 m3", 1e-18, {{{495}, {499}, {503}, {507}}}},
        {"1e-9 m3", 1e-9, {{{496}, {500}, {504}, {508}}}},
        {"1e9 m3", 1e9, {{{497}, {501}, {505}, {509}}}},
        {"1e18 m3", 1e18, {{{498}, {502}, {506}, {510}}}},
        // the following sizes are numbered per d, h, min, s
        {"1e9 ft3", 1e9 * kCubicFoot, {{{622}, {621}, {620}, {619}}}},
        {"1e-9 ft3", 1e-9 * kCubicFoot, {{{626}, {625}, {624}, {623}}}},
        {"1e18 ft3", 1e18 * kCubicFoot, {{{}, {}, {}, {652}}}},
        {"beer barrel", kBeerBarrel, {{{633}, {632}, {631}, {630}}}},
        {"1000 beer barrels", 1e3 * kBeerBarrel, {{{}, {629}, {628}, {627}}}},
        {"1e-3 beer barrel", 1e-3 * kBeerBarrel, {{{637}, {636}, {635}, {634}}}},
        {"1e-6 beer barrel", 1e-6 * kBeerBarrel, {{{639}, {638}, {}, {}}}},
    };
    // seven-digit factors: US gallon per h (1.051504e-6) is 6.9e-7 above its
    // size, before the rounding of the result
    expectRates(Vol_Flow_Unit_convToM3S_RESULT, Vol_Flow_Unit_convFromM3S_RESULT, rows, 8e-7);
}

TEST(HeatTransferRateUnits, EveryCodeIsItsPowerOrEnergyOverItsTimeBase) {
    const double horsepower = 550.0 * 0.3048 * kPound * 9.80665 * 1e-3;  // kW
    const double btu = 1.05505585262;                                     // kJ, IT
    const std::vector<RateRow> rows = {
        {"W", 1e-3, {{{186}, {}, {}, {}}}},
        {"TW", 1e9, {{{187}, {}, {}, {}}}},
        {"GW", 1e6, {{{188}, {}, {}, {}}}},
        {"MW, MJ", 1e3, {{{189, 442}, {443}, {196}, {444}}}},
        {"kW, kJ", 1.0, {{{190, 438}, {439}, {440}, {441}}}},
        {"mW", 1e-6, {{{191}, {}, {}, {}}}},
        {"uW", 1e-9, {{{192}, {}, {}, {}}}},
        {"nW", 1e-12, {{{193}, {}, {}, {}}}},
        {"pW", 1e-15, {{{194}, {}, {}, {}}}},
        {"hp", horsepower, {{{198}, {}, {}, {}}}},
        {"kcal", 4.1868, {{{431}, {432}, {433}, {434}}}},
        {"Mcal", 4186.8, {{{435}, {436}, {195}, {437}}}},
        {"Btu", btu, {{{445}, {446}, {197}, {447}}}},
    };
    // kcal per s out of kJ/s (0.238846) is 4.3e-7 above its size
    expectRates(Heat_trans_rate_Unit_convToKJS_RESULT, Heat_trans_rate_Unit_convFromKJS_RESULT,
                rows, 5e-7);
}

// Single-precision results in units in the last place from 1: the rounded
// time-base factors show (a computed 1/60 would give exactly 1), while the
// exact factors out of the base unit do not.
TEST(RateUnits, RoundedTimeBasesShowInTheLastBits) {
    struct Case {
        Conversion f;
        uint16_t code;
        float value;
        int ulpsFromOne;  // positive above 1 (2^-23 each), negative below (2^-24 each)
    };
    const Conversion massIn = Mass_Flow_Unit_convToKGS_RESULT;
    const Conversion volIn = Vol_Flow_Unit_convToM3S_RESULT;
    const std::vector<Case> cases = {
        {massIn, 323, 60.0f, 2},
        {massIn, 324, 3600.0f, 1},
        {massIn, 325, 86400.0f, -6},
        {volIn, 349, 3600.0f, 1},
        {volIn, 524, 3600.0f, 1},
        {volIn, 351, 1000.0f, 0},
    };
    for (const Case& c : cases) {
        const float expected = c.ulpsFromOne >= 0 ? 1.0f + c.ulpsFromOne * FLT_EPSILON
                                                  : 1.0f + c.ulpsFromOne * (FLT_EPSILON / 2);
        EXPECT_EQ(c.f(c.code, c.value, nullptr), expected) << "code " << c.code;
    }
}

TEST(RateUnits, EdgeValues) {
    struct Case {
        Conversion f;
        uint16_t code;
        float value;
        float expected;
    };
    const Conversion massIn = Mass_Flow_Unit_convToKGS_RESULT;
    const Conversion massOut = Mass_Flow_Unit_convFromKGS_RESULT;
    const Conversion volIn = Vol_Flow_Unit_convToM3S_RESULT;
    const Conversion volOut = Vol_Flow_Unit_convFromM3S_RESULT;
    const Conversion heatIn = Heat_trans_rate_Unit_convToKJS_RESULT;
    const Conversion heatOut = Heat_trans_rate_Unit_convFromKJS_RESULT;
    const std::vector<Case> cases = {
        {massOut, 323, 1.0f, 60.0f},
        {massOut, 324, 1.0f, 3600.0f},
        {massIn, 330, 1.0f, 0.45359239f},
        {massOut, 331, 1.0f, 132.2774f},
        {volIn, 618, 2.5f, 2.5f},
        {volIn, 357, 1.0f, 0.0004719474f},
        {volIn, 360, 1.0f, 0.0004719474f},
        {volIn, 361, 1.0f, 7.865792e-6f},
        {volOut, 361, 1.0f, 127132.8f},
        {heatIn, 186, 1000.0f, 1.0f},
        {heatIn, 188, 1.0f, 1e6f},
        {heatIn, 195, 1.0f, 1.163f},
        {heatIn, 198, 1.0f, 0.74569988f},
        {heatOut, 197, 1.0f, 3412.141632f},
        {heatOut, 445, 1.0f, 0.94781712f},
    };
    for (const Case& c : cases) {
        uint16_t status = 42;
        EXPECT_EQ(c.f(c.code, c.value, &status), c.expected) << "code " << c.code;
        EXPECT_EQ(status, 0);
    }
}

}  // namespace

// Mass flow, volume flow and heat transfer rate conversions: every code of
// the size-by-time-base grids against the defined size over the time base,
// and the values that show the rounded time-base factors.
#include <gtest/gtest.h>

#include <array>
#include <cfloat>
#include <cstdint>
#include <optional>
#include <vector>

#include "test_support.hpp"
#include "units/value_conversions.hpp"

namespace {

using namespace OrvoCalcs;
using testsupport::convertedBy;
using testsupport::lastDigitNeighbours;
using testsupport::sameBits;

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
void expectRates(Conversion into, Conversion outOf, const std::vector<RateRow>& rows, double tolerance) {
    for (const RateRow& row : rows) {
        for (std::size_t t = 0; t < kSecondsPer.size(); ++t) {
            const double perSecond = row.baseUnits / kSecondsPer[t];
            for (const uint16_t code : row.codes[t]) {
                EXPECT_NEAR(into(code, 1.0f, nullptr) / perSecond, 1.0, tolerance) << row.size << " code " << code;
                EXPECT_NEAR(outOf(code, 1.0f, nullptr) * perSecond, 1.0, tolerance) << row.size << " code " << code;
            }
        }
    }
}

constexpr double kPound = 0.45359237;                          // kg
constexpr double kInch = 0.0254;                               // m
constexpr double kCubicFoot = 1728.0 * kInch * kInch * kInch;  // m3
constexpr double kUsGallon = 231.0 * kInch * kInch * kInch;    // m3
constexpr double kImperialGallon = 0.00454609;                 // m3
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
        {"m3, normal m3, standard m3",
         1.0,
         {{{347, 522, 527, 618}, {348, 523, 528}, {349, 524, 529}, {350, 525, 530}}}},
        {"kL", 1.0, {{{}, {518}, {519}, {520}}}},
        {"L, normal L, standard L", 1e-3, {{{351, 532, 537}, {352, 533, 538}, {353, 534, 539}, {354, 535, 540}}}},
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
    const double btu = 1.05505585262;                                    // kJ, IT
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
    expectRates(Heat_trans_rate_Unit_convToKJS_RESULT, Heat_trans_rate_Unit_convFromKJS_RESULT, rows, 5e-7);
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
        {massIn, 323, 60.0f, 2},  {massIn, 324, 3600.0f, 1}, {massIn, 325, 86400.0f, -6},
        {volIn, 349, 3600.0f, 1}, {volIn, 524, 3600.0f, 1},  {volIn, 351, 1000.0f, 0},
    };
    for (const Case& c : cases) {
        const float expected =
            c.ulpsFromOne >= 0 ? 1.0f + c.ulpsFromOne * FLT_EPSILON : 1.0f + c.ulpsFromOne * (FLT_EPSILON / 2);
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
        {massOut, 323, 1.0f, 60.0f},       {massOut, 324, 1.0f, 3600.0f},      {massIn, 330, 1.0f, 0.45359239f},
        {massOut, 331, 1.0f, 132.2774f},   {volIn, 618, 2.5f, 2.5f},           {volIn, 357, 1.0f, 0.0004719474f},
        {volIn, 360, 1.0f, 0.0004719474f}, {volIn, 361, 1.0f, 7.865792e-6f},   {volOut, 361, 1.0f, 127132.8f},
        {heatIn, 186, 1000.0f, 1.0f},      {heatIn, 188, 1.0f, 1e6f},          {heatIn, 195, 1.0f, 1.163f},
        {heatIn, 198, 1.0f, 0.74569988f},  {heatOut, 197, 1.0f, 3412.141632f}, {heatOut, 445, 1.0f, 0.94781712f},
    };
    for (const Case& c : cases) {
        uint16_t status = 42;
        EXPECT_EQ(c.f(c.code, c.value, &status), c.expected) << "code " << c.code;
        EXPECT_EQ(status, 0);
    }
}

// The factors of every rate per minute, hour and day as published, into the
// base unit and out of it. The tests above hold them to a few parts in 1e7
// only; here each is held to its last digit: for each factor, inputs are
// chosen whose single-precision result moves when that digit is one lower or
// one higher, and the conversion must give the product in double precision
// rounded once. Digits beyond what single precision can show at such inputs
// (the twelve- to fourteen-digit barrel factors) are not asserted.
struct PublishedFactor {
    std::vector<uint16_t> codes;
    double intoBase;
    double outOfBase;
};

struct QuantityFactors {
    const char* quantity;
    Conversion into;
    Conversion outOf;
    std::vector<PublishedFactor> factors;
};

// The first of 1, 1.0001, 1.0002, ... below 3 whose result by `factor`
// differs from its result by `neighbour`.
std::optional<float> inputShowing(double factor, double neighbour) {
    for (int k = 0; k < 20000; ++k) {
        const auto value = static_cast<float>(1.0 + k * 1e-4);
        if (!sameBits(convertedBy(value, factor), convertedBy(value, neighbour))) return value;
    }
    return std::nullopt;
}

void expectToTheLastDigit(const char* quantity, const char* direction, Conversion f, uint16_t code, double factor) {
    const auto digit = lastDigitNeighbours(factor);
    std::vector<float> inputs{1.0f};
    for (const double neighbour : {digit.lower, digit.upper}) {
        const std::optional<float> shows = inputShowing(factor, neighbour);
        if (shows) {
            inputs.push_back(*shows);
        } else {
            // Only a factor longer than single precision can hide a digit.
            EXPECT_GT(digit.significantDigits, 10)
                << quantity << " code " << code << " " << direction << ": no input shows " << factor;
        }
    }
    for (const float value : inputs) {
        uint16_t status = 42;
        const float converted = f(code, value, &status);
        EXPECT_TRUE(sameBits(converted, convertedBy(value, factor)))
            << quantity << " code " << code << " " << direction << " of " << value << ": " << converted << ", expected "
            << convertedBy(value, factor) << " (factor " << factor << ")";
        EXPECT_EQ(status, 0) << quantity << " code " << code;
    }
}

TEST(RateUnits, EveryRatePerMinuteHourAndDayConvertsByItsPublishedFactor) {
    const QuantityFactors quantities[] = {
        {"mass flow",
         Mass_Flow_Unit_convToKGS_RESULT,
         Mass_Flow_Unit_convFromKGS_RESULT,
         {
             // g
             {{319}, 1.666667e-5, 60000.0},
             {{320}, 2.777778e-7, 3.6e6},
             {{321}, 1.15740741e-8, 8.64e7},
             // kg
             {{323}, 0.01666667, 60.0},
             {{324}, 0.0002777778, 3600.0},
             {{325}, 1.157407e-5, 86400.0},
             // t
             {{327}, 16.66667, 0.06},
             {{328}, 0.2777778, 3.6},
             {{329}, 0.01157407, 86.4},
             // lb
             {{331}, 0.007559873, 132.2774},
             {{332}, 0.0001259979, 7936.643},
             {{333}, 5.249912e-6, 190479.4},
             // short ton
             {{335}, 15.11975, 0.06613866},
             {{336}, 0.2519958, 3.96832},
             {{337}, 0.01049982, 95.23967},
             // long ton
             {{339}, 16.9341151, 0.0590523917},
             {{340}, 0.2822353, 3.543143},
             {{341}, 0.01175979, 85.035432},
             // 0.0295073909 kg
             {{732}, 0.000491789901, 2033.38864},
             {{733}, 8.19649838e-6, 122003.318},
             {{734}, 3.41520766e-7, 2.92807963e6},
             // oz
             {{738}, 0.00047249205, 2116.43772},
             {{739}, 7.87486753e-6, 126986.263},
             {{740}, 3.28119481e-7, 3.04767031e6},
         }},
        {"volume flow",
         Vol_Flow_Unit_convToM3S_RESULT,
         Vol_Flow_Unit_convFromM3S_RESULT,
         {
             // m3, normal m3, standard m3
             {{348, 523, 528}, 0.01666667, 60.0},
             {{349, 524, 529}, 0.0002777778, 3600.0},
             {{350, 525, 530}, 1.157407e-5, 86400.0},
             // kL
             {{518}, 0.01666667, 60.0},
             {{519}, 0.0002777778, 3600.0},
             {{520}, 1.157407e-5, 86400.0},
             // L, normal L, standard L
             {{352, 533, 538}, 1.666667e-5, 60000.0},
             {{353, 534, 539}, 2.777778e-7, 3.6e6},
             {{354, 535, 540}, 1.157407e-8, 8.64e7},
             // cm3
             {{512, 683, 722}, 1.666667e-8, 6e7},
             {{513, 729}, 2.777778e-10, 3.6e9},
             {{514, 730}, 1.157407e-11, 8.64e10},
             // hL
             {{747}, 0.001666667, 600.0},
             {{748}, 2.777778e-5, 36000.0},
             {{749}, 1.157407e-6, 864000.0},
             // 1000 m3
             {{617}, 16.66667, 0.06},
             {{616}, 0.2777778, 3.6},
             {{355}, 0.01157407, 86.4},
             // ft3, standard ft3
             {{357, 360}, 0.0004719474, 2118.879},
             {{358, 361}, 7.865792e-6, 127132.8},
             {{359, 736}, 3.277413e-7, 3.051187e6},
             // US gallon
             {{363}, 6.309021e-5, 15850.32},
             {{364}, 1.051504e-6, 951019.2},
             {{365}, 4.381265e-8, 2.282446e7},
             // imperial gallon
             {{368}, 7.576815e-5, 13198.16},
             {{369}, 1.262803e-6, 791889.5},
             {{370}, 5.261677e-8, 1.900535e7},
             // barrel
             {{372}, 0.00264978825, 377.388646226},
             {{373}, 4.41631375e-5, 22643.318773556},
             {{374}, 1.84013073e-6, 543439.65056533},
             // 1e-6 US gallon
             {{452}, 6.309021e-11, 1.585032e10},
             {{456}, 1.051504e-12, 9.510192e11},
             {{460}, 4.381265e-14, 2.282446e13},
             // 1e-3 US gallon
             {{453}, 6.309021e-8, 1.585032e7},
             {{457}, 1.051504e-9, 9.510192e8},
             {{461}, 4.381265e-11, 2.282446e10},
             // 1000 US gallons
             {{454}, 0.06309021, 15.85032},
             {{458}, 0.001051504, 951.0192},
             {{462}, 4.381265e-5, 22824.46},
             // 1e6 US gallons
             {{455}, 63.09021, 0.01585032},
             {{459}, 1.051504, 0.9510192},
             {{366}, 0.04381265, 22.82446},
             // 1e-6 imperial gallon
             {{467}, 7.576815e-11, 1.319816e10},
             {{471}, 1.262803e-12, 7.918895e11},
             {{475}, 5.261677e-14, 1.900535e13},
             // 1e-3 imperial gallon
             {{468}, 7.576815e-8, 1.319816e7},
             {{472}, 1.262803e-9, 7.918895e8},
             {{476}, 5.261677e-11, 1.900535e10},
             // 1000 imperial gallons
             {{469}, 0.07576815, 13.19816},
             {{473}, 0.001262803, 791.8895},
             {{477}, 5.261677e-5, 19005.35},
             // 1e6 imperial gallons
             {{470}, 75.76815, 0.01319816},
             {{474}, 1.262803, 0.7918895},
             {{478}, 0.05261677, 19.00535},
             // 1e-6 barrel
             {{483}, 2.64978825e-9, 3.77388646226e8},
             {{487}, 4.41631375e-11, 2.2643318773556e10},
             {{491}, 1.84013073e-12, 5.4343965056533e11},
             // 1e-3 barrel
             {{484}, 2.64978825e-6, 377388.646226},
             {{488}, 4.41631375e-8, 2.2643318773556e7},
             {{492}, 1.84013073e-9, 5.4343965056533e8},
             // 1000 barrels
             {{485}, 2.64978825, 0.377388646226},
             {{489}, 0.0441631375, 22.643318773556},
             {{493}, 0.00184013073, 543.43965056533},
             // 1e6 barrels
             {{486}, 2649.78825, 0.000377388646226},
             {{490}, 44.1631375, 0.022643318773556},
             {{494}, 1.84013073, 0.54343965056533},
             // 1e-18 m3
             {{499}, 1.666667e-20, 6e19},
             {{503}, 2.777778e-22, 3.6e21},
             {{507}, 1.157407e-23, 8.64e22},
             // 1e-9 m3
             {{500}, 1.666667e-11, 6e10},
             {{504}, 2.777778e-13, 3.6e12},
             {{508}, 1.157407e-14, 8.64e13},
             // 1e9 m3
             {{501}, 1.666667e7, 6e-8},
             {{505}, 277777.8, 3.6e-6},
             {{509}, 11574.07, 8.64e-5},
             // 1e18 m3
             {{502}, 1.666667e16, 6e-17},
             {{506}, 2.777778e14, 3.6e-15},
             {{510}, 1.157407e13, 8.64e-14},
             // 1e9 ft3
             {{621}, 471947.4, 2.118879e-6},
             {{620}, 7865.792, 0.0001271328},
             {{619}, 327.7413, 0.003051187},
             // 1e-9 ft3
             {{625}, 4.719474e-13, 2.118879e12},
             {{624}, 7.865792e-15, 1.271328e14},
             {{623}, 3.277413e-16, 3.051187e15},
             // 1e18 ft3
             {{652}, 3.277413e11, 3.051187e-12},
             // beer barrel
             {{632}, 0.0019557960884, 511.3007465},
             {{631}, 3.2596601473e-5, 30678.04479},
             {{630}, 1.3581917281e-6, 736273.07494},
             // 1000 beer barrels
             {{629}, 1.9557960884, 0.5113007465},
             {{628}, 0.032596601473, 30.67804479},
             {{627}, 0.0013581917281, 736.27307494},
             // 1e-3 beer barrel
             {{636}, 1.9557960884e-6, 511300.7465},
             {{635}, 3.2596601473e-8, 3.067804479e7},
             {{634}, 1.3581917281e-9, 7.3627307494e8},
             // 1e-6 beer barrel
             {{638}, 1.9557960884e-9, 5.113007465e8},
         }},
        {"heat transfer rate",
         Heat_trans_rate_Unit_convToKJS_RESULT,
         Heat_trans_rate_Unit_convFromKJS_RESULT,
         {
             // kcal
             {{432}, 0.06978, 14.33075},
             {{433}, 0.001163, 859.8452},
             {{434}, 4.845833e-5, 20636.29},
             // Mcal
             {{436}, 69.78, 0.01433075},
             {{195}, 1.163, 0.8598452},
             {{437}, 0.04845833, 20.63629},
             // kJ
             {{439}, 0.01666667, 60.0},
             {{440}, 0.0002777778, 3600.0},
             {{441}, 1.157407e-5, 86400.0},
             // MJ
             {{443}, 16.66667, 0.06},
             {{196}, 0.2777778, 3.6},
             {{444}, 0.01157407, 86.4},
             // Btu
             {{446}, 0.017584264, 56.869027},
             {{197}, 2.930710703e-4, 3412.141632},
             {{447}, 1.221129e-5, 81891.4},
         }},
    };
    for (const QuantityFactors& q : quantities) {
        for (const PublishedFactor& factor : q.factors) {
            for (const uint16_t code : factor.codes) {
                expectToTheLastDigit(q.quantity, "into the base unit", q.into, code, factor.intoBase);
                expectToTheLastDigit(q.quantity, "out of the base unit", q.outOf, code, factor.outOfBase);
            }
        }
    }
}

}  // namespace

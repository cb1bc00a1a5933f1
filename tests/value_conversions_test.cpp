// The contract shared by all 26 value conversions: which codes each pair
// knows, what an unknown code does, the status pointer, IEEE special values,
// and how closely a value taken into the base unit and back returns.
#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <initializer_list>
#include <limits>
#include <set>
#include <string_view>
#include <utility>
#include <vector>

#include "test_support.hpp"
#include "units/value_conversions.hpp"

namespace {

using namespace OrvoCalcs;
using testsupport::sameBits;

using Conversion = float (*)(uint16_t, float, uint16_t*);

// Inclusive ranges of codes.
std::set<uint16_t> codes(std::initializer_list<std::pair<uint16_t, uint16_t>> ranges) {
    std::set<uint16_t> out;
    for (const auto& [first, last] : ranges) {
        for (uint32_t c = first; c <= last; ++c) out.insert(static_cast<uint16_t>(c));
    }
    return out;
}

struct Quantity {
    const char* name;
    Conversion into;
    Conversion outOf;
    std::set<uint16_t> known;
    // Largest relative error of a value taken into the base unit and back,
    // from how far the product of a unit's two factors may stray from 1.
    double roundTripBound;
};

// The codes of each quantity as the unit vocabulary lists them. Level and
// diameter share length codes; the diameter knows only six of them.
const std::vector<Quantity>& quantities() {
    static const std::vector<Quantity> all = {
        {"pressure", P_dpUnit_convToKPA_RESULT, P_dpUnit_convFromKPA_RESULT,
         codes({{130, 158}, {541, 584}, {589, 590}, {596, 596}, {645, 645}, {674, 674}, {684, 684}}), 1e-6},
        {"temperature", TemperatureUnit_convToCelsius_RESULT, TemperatureUnit_convFromCelsius_RESULT, codes({{0, 3}}),
         0.0},  // offset scales, below
        {"density", Density_Unit_convToKGM3_RESULT, Density_Unit_convFromKGM3_RESULT,
         codes({{97, 114}, {607, 607}, {723, 723}, {671, 671}, {675, 676}}), 2.3e-7},
        {"mass flow", Mass_Flow_Unit_convToKGS_RESULT, Mass_Flow_Unit_convFromKGS_RESULT,
         codes({{318, 341}, {731, 734}, {737, 740}}), 1.2e-6},
        {"volume flow", Vol_Flow_Unit_convToM3S_RESULT, Vol_Flow_Unit_convFromM3S_RESULT,
         codes({{347, 374},
                {448, 514},
                {518, 520},
                {522, 525},
                {527, 530},
                {532, 535},
                {537, 540},
                {616, 639},
                {652, 652},
                {683, 683},
                {722, 722},
                {728, 730},
                {735, 736},
                {746, 749}}),
         5.7e-7},
        {"heat transfer rate", Heat_trans_rate_Unit_convToKJS_RESULT, Heat_trans_rate_Unit_convFromKJS_RESULT,
         codes({{186, 198}, {431, 447}}), 4.4e-7},
        {"level", Level_Unit_convToMeter_RESULT, Level_Unit_convFromMeter_RESULT,
         codes({{10, 22}, {593, 594}, {692, 692}}), 5e-7},
        {"volume", Volume_Unit_convToM3_RESULT, Volume_Unit_convFromM3_RESULT,
         codes({{34, 53},
                {517, 517},
                {521, 521},
                {526, 526},
                {531, 531},
                {536, 536},
                {644, 644},
                {647, 648},
                {662, 663},
                {666, 667},
                {727, 727},
                {761, 776}}),
         5e-7},
        {"mass", Mass_Unit_convToKg_RESULT, Mass_Unit_convFromKg_RESULT, codes({{88, 96}, {777, 777}}), 5e-7},
        {"viscosity", Viscosity_Unit_convToPAS_RESULT, Viscosity_Unit_convFromPAS_RESULT,
         codes({{159, 159}, {161, 162}}), 5e-7},
        {"calorific value", Calorific_value_Unit_convToMJM3_RESULT, Calorific_value_Unit_convFromMJM3_RESULT,
         codes({{778, 778}, {780, 780}}), 5e-7},
        {"diameter", diameterUnit_convToMM_RESULT, diameterUnit_convFromMM_RESULT,
         codes({{10, 10}, {12, 13}, {18, 20}}), 5e-7},
        {"specific heat capacity", Sp_heat_capacity_Unit_convToKJKgK_RESULT, Sp_heat_capacity_Unit_convFromKJKgK_RESULT,
         codes({{204, 205}}), 5e-7},
    };
    return all;
}

// Codes whose conversion is a formula with an offset rather than a factor;
// their round trip is an absolute matter and is checked on its own.
bool isFormulaCode(const Quantity& q, uint16_t code) {
    const std::string_view name = q.name;
    return name == "temperature" || (name == "density" && code >= 110 && code <= 113);
}

// Every code of the 16-bit range, through both functions of every pair: the
// known set must be exactly the vocabulary's; an unknown code returns the
// value bit for bit with status 42; the status is written on every call (a
// stale 42 becomes 0, a stale 7 becomes 0 or 42); a null status pointer
// changes nothing in the result.
TEST(ValueConversions, EachPairKnowsExactlyItsOwnCodes) {
    const float input = 1234.5f;
    for (const Quantity& q : quantities()) {
        for (const Conversion f : {q.into, q.outOf}) {
            std::set<uint16_t> known;
            int faults = 0;
            for (uint32_t c = 0; c <= 0xFFFF && faults < 5; ++c) {
                const auto code = static_cast<uint16_t>(c);
                uint16_t fresh = 7;
                uint16_t stale = 42;
                const float out = f(code, input, &fresh);
                const float outAfterStale = f(code, input, &stale);
                const float outWithoutStatus = f(code, input, nullptr);
                const bool ok = fresh == 0 && stale == 0;
                const bool unknown = fresh == 42 && stale == 42 && sameBits(out, input);
                if (!(ok || unknown) || !sameBits(out, outAfterStale) || !sameBits(out, outWithoutStatus)) {
                    ++faults;
                    ADD_FAILURE() << q.name << " code " << code << ": status " << fresh << "/" << stale << ", result "
                                  << out;
                }
                if (ok) known.insert(code);
            }
            EXPECT_EQ(known, q.known) << q.name;
        }
    }
}

// A quiet NaN with a payload, and infinities, through unknown codes: the
// value is handed back as it came.
TEST(ValueConversions, UnknownCodeHandsBackSpecialValuesUntouched) {
    const float payloadNan = std::bit_cast<float>(uint32_t{0x7FC01234});
    const float inputs[] = {payloadNan, std::numeric_limits<float>::infinity(), -0.0f,
                            std::numeric_limits<float>::denorm_min()};
    for (const Quantity& q : quantities()) {
        for (const Conversion f : {q.into, q.outOf}) {
            for (const float v : inputs) {
                uint16_t status = 0;
                EXPECT_TRUE(sameBits(f(0xFFFF, v, &status), v)) << q.name;
                EXPECT_EQ(status, 42) << q.name;
            }
        }
    }
}

// Known codes follow IEEE arithmetic: NaN stays NaN and, since every factor
// is positive and every offset finite, an infinity keeps its sign. The four
// specific-gravity scales divide by the value and are checked with density.
TEST(ValueConversions, KnownCodesCarryNanAndInfinity) {
    const float inf = std::numeric_limits<float>::infinity();
    for (const Quantity& q : quantities()) {
        for (const uint16_t code : q.known) {
            for (const Conversion f : {q.into, q.outOf}) {
                uint16_t status = 42;
                EXPECT_TRUE(std::isnan(f(code, std::numeric_limits<float>::quiet_NaN(), &status)))
                    << q.name << " code " << code;
                EXPECT_EQ(status, 0);
                if (std::string_view(q.name) == "density" && code >= 110 && code <= 113) continue;
                EXPECT_EQ(f(code, inf, nullptr), inf) << q.name << " code " << code;
                EXPECT_EQ(f(code, -inf, nullptr), -inf) << q.name << " code " << code;
            }
        }
    }
}

// Units whose two factors are further apart than their quantity's bound: the
// round trip misses by about this much, in this direction.
struct RoundTripException {
    const char* quantity;
    std::vector<uint16_t> codes;
    double expectedRelativeError;
};

const std::vector<RoundTripException>& roundTripExceptions() {
    static const std::vector<RoundTripException> all = {
        // torr, mmHg at 0 degC, 0.133322 Pa: 2.3e-6 low
        {"pressure", {139, 158, 583, 584, 684}, -2.3e-6},
        // g/cm2, kg/cm2, mmH2O at 4 degC: 3.7e-6 high
        {"pressure", {144, 555, 556, 145, 557, 558, 150, 567, 568}, 3.7e-6},
        // the level foot, 0.3047999 m: 3.3e-7 low (within the bound, but
        // one-sided and large enough to see)
        {"level", {18}, -3.3e-7},
        // long ton per day, the farthest mass flow unit
        {"mass flow", {341}, -1.2e-6},
    };
    return all;
}

const RoundTripException* exceptionFor(const Quantity& q, uint16_t code) {
    for (const RoundTripException& e : roundTripExceptions()) {
        if (std::string_view(e.quantity) != q.name) continue;
        for (const uint16_t c : e.codes) {
            if (c == code) return &e;
        }
    }
    return nullptr;
}

// Two roundings to single precision, each up to half a unit in the last place.
constexpr double kTwoRoundings = 2.0 * 0.5 * std::numeric_limits<float>::epsilon();

TEST(ValueConversions, RoundTripReturnsWithinTheQuantityBound) {
    const float values[] = {1.0f, 0.7f, 3.0f, 123.456f, 9876.5f};
    for (const Quantity& q : quantities()) {
        for (const uint16_t code : q.known) {
            if (isFormulaCode(q, code)) continue;
            const RoundTripException* exception = exceptionFor(q, code);
            for (const float v : values) {
                // From the unit through the base unit and back, and from the
                // base unit through the unit and back.
                const double viaBase = q.outOf(code, q.into(code, v, nullptr), nullptr);
                const double viaUnit = q.into(code, q.outOf(code, v, nullptr), nullptr);
                for (const double back : {viaBase, viaUnit}) {
                    const double relative = back / v - 1.0;
                    if (exception != nullptr) {
                        EXPECT_NEAR(relative, exception->expectedRelativeError, 0.2e-6)
                            << q.name << " code " << code << " value " << v;
                    } else {
                        EXPECT_LE(std::abs(relative), q.roundTripBound + kTwoRoundings)
                            << q.name << " code " << code << " value " << v;
                    }
                }
            }
        }
    }
}

// Offset scales are compared in absolute terms: the value through the
// formula and its inverse, at the precision single precision allows there.
TEST(ValueConversions, FormulaScalesRoundTrip) {
    struct Case {
        Conversion into;
        Conversion outOf;
        uint16_t code;
        std::vector<float> values;
        double tolerance;
    };
    const std::vector<Case> cases = {
        {TemperatureUnit_convToCelsius_RESULT,
         TemperatureUnit_convFromCelsius_RESULT,
         0,
         {0.0f, 77.35f, 273.15f, 300.0f, 1200.0f},
         1e-4},
        {TemperatureUnit_convToCelsius_RESULT,
         TemperatureUnit_convFromCelsius_RESULT,
         1,
         {-50.0f, 0.0f, 21.5f, 600.0f},
         0.0},
        {TemperatureUnit_convToCelsius_RESULT,
         TemperatureUnit_convFromCelsius_RESULT,
         2,
         {-40.0f, 0.0f, 32.0f, 98.6f, 1000.0f},
         1e-4},
        {TemperatureUnit_convToCelsius_RESULT,
         TemperatureUnit_convFromCelsius_RESULT,
         3,
         {0.0f, 491.67f, 671.67f, 1500.0f},
         2e-4},
        // degree Twaddell, Baume heavy, Baume light, API over their working ranges
        {Density_Unit_convToKGM3_RESULT, Density_Unit_convFromKGM3_RESULT, 110, {0.0f, 50.0f, 168.0f}, 1e-4},
        {Density_Unit_convToKGM3_RESULT, Density_Unit_convFromKGM3_RESULT, 111, {0.0f, 20.0f, 66.0f}, 1e-4},
        {Density_Unit_convToKGM3_RESULT, Density_Unit_convFromKGM3_RESULT, 112, {10.0f, 45.0f, 100.0f}, 1e-4},
        {Density_Unit_convToKGM3_RESULT, Density_Unit_convFromKGM3_RESULT, 113, {10.0f, 35.0f, 60.0f, 80.0f}, 1e-4},
    };
    for (const Case& c : cases) {
        for (const float v : c.values) {
            EXPECT_NEAR(c.outOf(c.code, c.into(c.code, v, nullptr), nullptr), v, c.tolerance)
                << "code " << c.code << " value " << v;
        }
    }
}

}  // namespace

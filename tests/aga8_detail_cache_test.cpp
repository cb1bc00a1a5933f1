// The detail method's caches are invisible: every call in a sequence built to
// confuse them gives, bit for bit, what the same call gives on a thread whose
// caches are empty.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <string>
#include <thread>
#include <vector>

#include "gas/aga8_detail.hpp"

namespace {

using Gas = std::array<double, OrvoCalcs::kAgaDetailComponentCount>;

struct Call {
    double pressure;
    double temperature;
    Gas gas;
};

struct Outcome {
    int32_t status;
    double compFactor;
    double density;

    bool operator==(const Outcome& other) const {
        return status == other.status && std::memcmp(&compFactor, &other.compFactor, sizeof(double)) == 0 &&
               std::memcmp(&density, &other.density, sizeof(double)) == 0;
    }
};

Outcome run(const Call& c) {
    Outcome o{0, -1.0, -1.0};
    o.status = OrvoCalcs::agaCalc(c.pressure, c.temperature, c.gas.data(), &o.compFactor, &o.density);
    return o;
}

// The call alone: a new thread starts with empty caches.
Outcome alone(const Call& c) {
    Outcome o{};
    std::thread([&] { o = run(c); }).join();
    return o;
}

constexpr Gas kLean = {0.965222, 0.002595, 0.005956, 0.018186, 0.004596, 0.0, 0.0,
                       0.0,      0.0,      0.0,      0.000977, 0.001007, 0.000473, 0.000324,
                       0.000664, 0.0,      0.0,      0.0,      0.0,      0.0,      0.0};
constexpr Gas kRich = {0.859063, 0.010068, 0.014954, 0.084919, 0.023015, 0.0, 0.0,
                       0.0,      0.0,      0.0,      0.003486, 0.003506, 0.000509, 0.00048,
                       0.0,      0.0,      0.0,      0.0,      0.0,      0.0,      0.0};

Gas withLastBitChanged(Gas gas, int component) {
    gas[component] = std::nextafter(gas[component], 1.0);
    return gas;
}

// A family of gases, more than the composition cache holds.
Gas variant(int k) {
    Gas gas = kLean;
    gas[0] -= 0.001 * k;
    gas[3] += 0.001 * k;
    return gas;
}

TEST(DetailCaches, SequencesThatWouldConfuseACacheGiveTheUncachedResults) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double t = 300.0;
    const double tUp = std::nextafter(t, 400.0);
    const Gas leanMethaneBit = withLastBitChanged(kLean, 0);
    const Gas leanArgonBit = withLastBitChanged(kLean, 20);  // 0 becomes the smallest subnormal
    Gas leanNegativeZero = kLean;
    leanNegativeZero[9] = -0.0;
    Gas tooMuchWater = kLean;
    tooMuchWater[5] = 0.01;

    std::vector<Call> calls = {
        {6.0, t, kLean},     {6.0, t, kRich},         {6.0, t, kLean},           // A B A
        {6.0, t, leanMethaneBit}, {6.0, t, kLean},    {6.0, t, leanArgonBit},    // one bit away
        {6.0, t, leanNegativeZero}, {6.0, t, kLean},                             // -0 for +0
        {6.0, tUp, kLean},   {6.0, t, kLean},         {6.0, tUp, kLean},         // T one ulp away
        {std::nextafter(6.0, 7.0), t, kLean}, {6.0, t, kLean},                   // P one ulp away
        {70.0, t, kLean},    {6.0, t, kLean},         {6.0, 100.0, kLean},       // failing between good
        {6.0, t, tooMuchWater}, {6.0, t, kLean},      {6.0, 0.0, kLean},         // 0 K
        {6.0, nan, kLean},   {nan, t, kLean},         {6.0, t, kLean},           // NaN
        {0.0, t, kLean},     {1e-12, t, kLean},       {6.0, t, kLean},           // below the bracket
        {60.0, 225.0, kRich}, {6.0, t, kRich},                                   // no density / dense
    };
    // More gases and temperatures than the caches hold, then the first again.
    for (int k = 0; k < 7; ++k) calls.push_back({5.0, 280.0, variant(k)});
    for (int k = 0; k < 12; ++k) calls.push_back({5.0, 260.0 + 5.0 * k, kLean});
    for (int k = 0; k < 7; ++k) calls.push_back({5.0, 260.0 + 5.0 * k, variant(k % 3)});
    calls.push_back({5.0, 280.0, variant(0)});
    calls.push_back({6.0, t, kLean});

    // Twice through, so that the second pass meets every entry the first left.
    for (int pass = 0; pass < 2; ++pass) {
        for (std::size_t i = 0; i < calls.size(); ++i) {
            const Outcome cached = run(calls[i]);
            const Outcome fresh = alone(calls[i]);
            EXPECT_TRUE(cached == fresh) << "pass " << pass << ", call " << i << ": status " << cached.status
                                         << " vs " << fresh.status << ", Z " << cached.compFactor << " vs "
                                         << fresh.compFactor;
        }
    }
}

// A failing call writes nothing, also when the same state succeeded before.
TEST(DetailCaches, AFailingCallWritesNoOutputsAfterACachedSuccess) {
    const Call good{6.0, 300.0, kLean};
    ASSERT_EQ(run(good).status, 0);
    Gas tooMuchWater = kLean;
    tooMuchWater[5] = 0.01;
    const Outcome failed = run({6.0, 300.0, tooMuchWater});
    EXPECT_EQ(failed.status, OrvoCalcs::kAgaDetailFirstFractionStatus + 5);
    EXPECT_EQ(failed.compFactor, -1.0);
    EXPECT_EQ(failed.density, -1.0);
}

}  // namespace

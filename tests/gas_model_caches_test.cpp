// The gas models' caches are invisible: a sequence of calls built to confuse
// them gives, bit for bit (status, and both outputs also after a failure),
// what the same sequence gives when every call computes in full.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <functional>
#include <thread>
#include <vector>

#include "gas/aga8_detail.hpp"
#include "gas/aga8_gross.hpp"
#include "gas/model_caches.hpp"
#include "gas/sgerg88.hpp"
#include "test_support.hpp"

namespace OrvoCalcs {
namespace {

using namespace testsupport;

// Both outputs are kept even when status reports a failure. The builders below start them at -1.0,
// so an output the model leaves alone stays -1.0 and takes part in the comparison.
struct Outcome {
    int32_t status;
    double z;
    double density;
};

// The doubles are compared by their bytes because == is both too loose and too strict here: it
// takes -0.0 for 0.0, and it calls a NaN different from the same NaN.
bool same(const Outcome& a, const Outcome& b) {
    return a.status == b.status && std::memcmp(&a.z, &b.z, sizeof(double)) == 0 &&
           std::memcmp(&a.density, &b.density, sizeof(double)) == 0;
}

using Call = std::function<Outcome()>;

// The sequence on a fresh thread, with the caches at work or emptied before
// every call.
std::vector<Outcome> runSequence(const std::vector<Call>& calls, bool uncached) {
    std::vector<Outcome> outcomes;
    std::thread([&] {
        for (const Call& call : calls) {
            // The clearing happens inside the thread that makes the calls, so a call in the
            // uncached run starts without entries from the one before it.
            if (uncached) clearGasModelCaches();
            outcomes.push_back(call());
        }
    }).join();
    // join() has ended the only writer by now, so outcomes can be read without a lock.
    return outcomes;
}

// Runs the same calls with and without caches and compares them by position. A mismatch at index i
// >= calls.size() belongs to the second pass, to call i - calls.size().
void expectCachesInvisible(const std::vector<Call>& calls) {
    // Twice through, so that the second pass meets every entry the first left.
    std::vector<Call> twice = calls;
    // The second copy is taken from calls, not from twice itself, since inserting a vector's own
    // range into it is not allowed.
    twice.insert(twice.end(), calls.begin(), calls.end());
    const std::vector<Outcome> cached = runSequence(twice, false);
    const std::vector<Outcome> full = runSequence(twice, true);
    for (std::size_t i = 0; i < twice.size(); ++i) {
        EXPECT_TRUE(same(cached[i], full[i]))
            << "call " << i << ": status " << cached[i].status << " vs " << full[i].status << ", Z " << cached[i].z
            << " vs " << full[i].z << ", density " << cached[i].density << " vs " << full[i].density;
    }
}

using Gas = std::array<double, kAgaDetailComponentCount>;

// The fractions add up to 1. By position, 0 is methane, 5 water and 20 argon, which the variants
// in the test below rely on.
constexpr Gas kLean = {0.965222, 0.002595, 0.005956, 0.018186, 0.004596, 0.0, 0.0, 0.0, 0.0, 0.0, 0.000977,
                       0.001007, 0.000473, 0.000324, 0.000664, 0.0,      0.0, 0.0, 0.0, 0.0, 0.0};
constexpr Gas kRich = {0.859063, 0.010068, 0.014954, 0.084919, 0.023015, 0.0, 0.0, 0.0, 0.0, 0.0, 0.003486,
                       0.003506, 0.000509, 0.00048,  0.0,      0.0,      0.0, 0.0, 0.0, 0.0, 0.0};

// The lambda holds its own copy of gas, so the call stays valid after a loop's local array has
// gone.
Call detail(double p, double t, const Gas& gas) {
    return [=] {
        Outcome o{0, -1.0, -1.0};
        o.status = agaCalc(p, t, gas.data(), &o.z, &o.density);
        return o;
    };
}

TEST(GasModelCaches, DetailMethod) {
    // Each variant differs from kLean in a single fraction and is called between repeats of kLean.
    // A cache that compared gases by tolerance, or skipped a component, would hand one gas the
    // result of the other.
    Gas methaneBit = kLean;
    methaneBit[0] = above(methaneBit[0]);
    Gas argonBit = kLean;
    argonBit[20] = above(0.0);  // the smallest subnormal instead of 0
    Gas negativeZero = kLean;
    // -0.0 equals 0.0 under == but has other bits. Whether or not a cache treats the two gases as
    // one, the result must match the full computation.
    negativeZero[9] = -0.0;
    Gas tooMuchWater = kLean;
    tooMuchWater[5] = 0.01;
    std::vector<Call> calls = {
        detail(6, 300, kLean),        detail(6, 300, kRich),          detail(6, 300, kLean),  // A B A
        detail(6, 300, methaneBit),   detail(6, 300, kLean),          detail(6, 300, argonBit),
        detail(6, 300, negativeZero), detail(6, 300, kLean),          detail(6, above(300.0), kLean),
        detail(6, 300, kLean),        detail(above(6.0), 300, kLean), detail(70, 300, kLean),
        detail(6, 300, kLean),        detail(6, 100, kLean),                                  // failing between
        detail(6, 300, tooMuchWater), detail(6, 300, kLean),          detail(6, 0, kLean),    // 0 K
        detail(6, kNaNd, kLean),      detail(kNaNd, 300, kLean),      detail(6, 300, kLean),  // NaN
        detail(0, 300, kLean),        detail(1e-12, 300, kLean),      detail(60, 225, kRich),
    };
    // More gases and temperatures than the caches hold, then the first again.
    for (int k = 0; k < 7; ++k) {
        Gas gas = kLean;
        // What is taken from entry 0 is added to entry 3, so the sum stays 1: for k = 6 they
        // become 0.959222 and 0.024186. For k = 0 the gas is kLean itself.
        gas[0] -= 0.001 * k;
        gas[3] += 0.001 * k;
        calls.push_back(detail(5, 280, gas));
        // The two series change gas on every call and temperature on every round: 260 to 290 K for
        // kLean, 300 to 330 K for kRich.
        calls.push_back(detail(5, 260 + 5.0 * k, kLean));
        calls.push_back(detail(5, 300 + 5.0 * k, kRich));
    }
    calls.push_back(detail(6, 300, kLean));
    expectCachesInvisible(calls);
}

// Each method uses a part of these: gross1 passes hv and leaves n2 out, gross2 passes n2 and
// leaves hv out.
struct GrossInputs {
    double hv = 40.0, rd = 0.6, n2 = 0.0, co2 = 0.01, h2 = 0.0, co = 0.0;
};

Call gross1(double p, double t, GrossInputs g) {
    return [=] {
        Outcome o{0, -1.0, -1.0};
        o.status = agaGrossMethod1Calc(p, t, g.hv, g.rd, g.co2, g.h2, g.co, 288.7056, 288.7056, 0.101560, 288.7056,
                                       0.101560, &o.z, &o.density);
        return o;
    };
}

Call gross2(double p, double t, GrossInputs g) {
    return [=] {
        Outcome o{0, -1.0, -1.0};
        // Method 2 receives nitrogen where method 1 receives hv. With the default n2 = 0 it gets
        // 0.02.
        o.status = agaGrossMethod2Calc(p, t, g.rd, g.n2 + 0.02, g.co2, g.h2, g.co, 288.7056, 0.101560, 288.7056,
                                       0.101560, &o.z, &o.density);
        return o;
    };
}

// Calls to the two methods alternate on equal inputs, so an entry left by one must not change what
// the other returns. Failing inputs stand between repeats of base for the same reason.
TEST(GasModelCaches, GrossMethods) {
    const GrossInputs base;
    GrossInputs hvBit = base;
    hvBit.hv = above(hvBit.hv);
    GrossInputs negativeNitrogen = base;
    negativeNitrogen.hv = 60.0;  // more than the hydrocarbon can carry
    GrossInputs other = base;
    other.rd = 0.65;
    other.co2 = 0.03;
    GrossInputs nan = base;
    nan.rd = kNaNd;
    std::vector<Call> calls = {
        gross1(6, 300, base),  gross1(6, 300, other),         gross1(6, 300, base),
        gross1(6, 300, hvBit), gross1(6, 300, base),          gross2(6, 300, base),
        gross1(6, 300, base),  gross1(6, above(300.0), base), gross1(6, 300, negativeNitrogen),
        gross1(6, 300, base),  gross1(6, 600, base),          gross1(6, 300, base),
        gross1(6, 0, base),    gross1(6, 300, nan),           gross1(6, 300, base),
        gross2(6, 300, nan),   gross2(6, 300, other),         gross2(above(6.0), 300, other),
        gross2(-1, 300, base), gross2(6, 300, base),
    };
    for (int k = 0; k < 6; ++k) {
        GrossInputs g = base;
        // rd runs from 0.60 to 0.65 and gives six gases. gross1 stays at 280 while gross2 moves
        // from 280 to 285, so gas and temperature change together there.
        g.rd += 0.01 * k;
        calls.push_back(gross1(5, 280, g));
        calls.push_back(gross2(5, 280 + k, g));
    }
    calls.push_back(gross1(6, 300, base));
    expectCachesInvisible(calls);
}

struct SgergInputs {
    double rd = 0.6, hs = 40.0, co2 = 0.01, h2 = 0.0;
};

// The usual state here is p = 60 and t = 10, against 6 and 300 in the tests above, so values
// cannot be moved between the builders unchanged.
Call sgerg(double p, double t, SgergInputs g) {
    return [=] {
        Outcome o{0, -1.0, -1.0};
        o.status = gergCalc(p, t, g.rd, g.hs, g.co2, g.h2, &o.z, &o.density);
        return o;
    };
}

TEST(GasModelCaches, Sgerg88) {
    const SgergInputs base;
    SgergInputs hsBit = base;
    hsBit.hs = above(hsBit.hs);
    SgergInputs other = base;
    other.rd = 0.65;
    other.h2 = 0.05;
    SgergInputs tooLight = base;
    tooLight.rd = 0.5;
    // This set and tooLight are each followed by base, so whatever such a call leaves behind must
    // not reach the next ordinary result.
    SgergInputs noConvergence = base;
    noConvergence.hs = 20.0;
    noConvergence.rd = 0.9;
    SgergInputs nan = base;
    nan.co2 = kNaNd;
    std::vector<Call> calls = {
        sgerg(60, 10, base), sgerg(60, 10, other),         sgerg(60, 10, base),          sgerg(60, 10, hsBit),
        sgerg(60, 10, base), sgerg(60, above(10.0), base), sgerg(above(60.0), 10, base), sgerg(60, 10, tooLight),
        sgerg(60, 10, base), sgerg(130, 10, base),         sgerg(60, 10, base),          sgerg(60, 10, noConvergence),
        sgerg(60, 10, base), sgerg(60, 10, nan),           sgerg(60, 0, base),           sgerg(60, kNaNd, base),
        sgerg(0, 10, base),  sgerg(120, -10, other),
    };
    for (int k = 0; k < 6; ++k) {
        SgergInputs g = base;
        g.rd += 0.01 * k;
        // Gas and temperature both change on every call, with t from 0 to 25, before base returns
        // for the last time.
        calls.push_back(sgerg(50, 5.0 * k, g));
    }
    calls.push_back(sgerg(60, 10, base));
    expectCachesInvisible(calls);
}

}  // namespace
}  // namespace OrvoCalcs

// Fuzz target: aga3Calc in both forms (AGA-8 detail method, 21 components).

#include <array>

#include "calc_fuzz.hpp"

using namespace OrvoCalcs;
using namespace OrvoCalcs::fuzz;

namespace {

// 0 and the model's own statuses; the protocol form adds the code and unit
// failures of pressure and temperature (it has no standard density and no
// reference condition).
std::vector<int32_t> internalStatuses() {
    std::vector<int32_t> statuses = {0, 1, 2};
    for (int32_t s = 3; s <= 25; ++s) statuses.push_back(s);
    return statuses;
}
const std::vector<int32_t> kInternalStatuses = internalStatuses();
const std::vector<int32_t> kProtocolStatuses = [] {
    std::vector<int32_t> statuses = internalStatuses();
    statuses.insert(statuses.end(), {35, 36, 39, 40});
    return statuses;
}();

// Upper limits of the components, a little beyond the model's, so that both
// sides of each limit are reached.
constexpr std::array<double, 21> kTypicalUpper = {1.0,    0.52,    0.31,    0.21,    0.052,   0.00016, 0.011,
                                                  0.11,   0.031,   0.011,   0.016,   0.016,   0.0052,  0.0052,
                                                  0.0011, 0.00052, 0.00052, 0.00052, 0.00052, 0.0052,  0.011};

struct Arguments {
    double pressure, temperature;
    std::array<double, 21> x;
};

// The fractions are mostly a drawn composition scaled to sum to 1 (so that
// the sum check passes and the density iteration runs), sometimes taken
// as drawn.
std::array<double, 21> readFractions(FuzzReader& in) {
    std::array<double, 21> x{};
    const bool normalise = in.u8() < 192;
    x[0] = in.number(0.45, 1.0);
    for (size_t i = 1; i < x.size(); ++i) {
        x[i] = in.u8() < 160 ? 0.0 : in.number(0.0, kTypicalUpper[i]);
    }
    if (normalise) {
        double sum = 0.0;
        for (double v : x) sum += v;
        if (std::isfinite(sum) && sum > 0.0) {
            for (double& v : x) v /= sum;
        }
    }
    return x;
}

Arguments readArguments(FuzzReader& in) {
    Arguments a;
    a.pressure = in.number(-1.0, 70.0);
    a.temperature = in.number(220.0, 355.0);
    a.x = readFractions(in);
    return a;
}

int32_t callInternal(double p, double t, const std::array<double, 21>& x) {
    return OrvoCalcsClass::aga3Calc(p, t, x[0], x[1], x[2], x[3], x[4], x[5], x[6], x[7], x[8], x[9], x[10], x[11],
                                    x[12], x[13], x[14], x[15], x[16], x[17], x[18], x[19], x[20]);
}

CalcOutcome runInternal(const Arguments& a) {
    const double densityBefore = OrvoCalcsClass::getDensity();
    const CalcOutcome outcome = runCalc([&] { return callInternal(a.pressure, a.temperature, a.x); });
    checkOutcome(outcome, kInternalStatuses, true, densityBefore);
    return outcome;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    FuzzReader in(data, size);
    const Arguments first = readArguments(in);
    const Arguments other = readArguments(in);

    checkInternalRepeats(first, other, runInternal, true);

    const uint8_t type = pickCommunicationType(in);
    const CodedValue pressure = pressureCodes().pickValue(in, type, -1.0, 70.0, kInternalUnitMPa);
    const CodedValue temperature = temperatureCodes().pickValue(in, type, 220.0, 355.0, kInternalUnitKelvin);
    const ProtocolExpectation expected =
        expectProtocol(type, pressure, kInternalUnitMPa, temperature, kInternalUnitKelvin, nullptr);
    const std::array<double, 21>& x = first.x;
    checkProtocol(
        expected,
        [&] {
            return OrvoCalcsClass::aga3Calc(type, pressure.value, pressure.code, temperature.value, temperature.code,
                                            x[0], x[1], x[2], x[3], x[4], x[5], x[6], x[7], x[8], x[9], x[10], x[11],
                                            x[12], x[13], x[14], x[15], x[16], x[17], x[18], x[19], x[20]);
        },
        [&] { return callInternal(expected.pressure, expected.temperature, x); }, kProtocolStatuses, true);
    return 0;
}

// Runs one library call a given number of times, for instruction counts under
// valgrind --tool=callgrind (see README.md). The count of one call is
// (Ir at N + 1 runs - Ir at 1 run) / N, which leaves out start-up and the
// one-time tables built by the first call.
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "config_fixtures.hpp"
#include "gas_states.hpp"
#include "orvocalcs/orvocalcs.hpp"

namespace {

using OrvoCalcs::OrvoCalcsClass;
using OrvoCalcs::OrvoDbClass;
using namespace OrvoCalcs::bench;

// Looks up one entry of kCalls by the name on the command line and runs it the requested number of
// times in a single process. Each entry returns a status widened to long, and main turns the sum
// into the exit code. Entries that need fresh input draw it from the shared counter calls. As only
// one entry runs per process and the counter starts at 0, the inputs are the same from one
// execution to the next, which makes instruction counts comparable.
constexpr const double* x = kNaturalGas;

// One run is 63 model calls, so the count per run must be divided by 63 to compare it with a
// single call. Each run repeats the same gas and the same grid.
long detailTable() {
    long statuses = 0;
    for (int i = 0; i < 9; ++i) {
        for (int j = 0; j < 7; ++j) {
            // Bar to MPa and degC to K: i = 8, j = 6 gives 1.8 MPa and 333.15 K.
            statuses += OrvoCalcsClass::aga3Calc((2.0 + 2.0 * i) / 10.0, 10.0 * j + 273.15, x[0], x[1], x[2], x[3],
                                                 x[4], x[5], x[6], x[7], x[8], x[9], x[10], x[11], x[12], x[13], x[14],
                                                 x[15], x[16], x[17], x[18], x[19], x[20]);
        }
    }
    return statuses;
}

// gas must point to 21 fractions in the order of kNaturalGas.
long detailAt(GasState s, const double* gas) {
    const double* g = gas;
    return OrvoCalcsClass::aga3Calc(s.pressureMPa, s.temperatureK, g[0], g[1], g[2], g[3], g[4], g[5], g[6], g[7], g[8],
                                    g[9], g[10], g[11], g[12], g[13], g[14], g[15], g[16], g[17], g[18], g[19], g[20]);
}

// Incremented before use, so the first value is 1 and the first new gas already differs from x. It
// lives at namespace scope because the entries are plain function pointers and cannot carry state.
long calls = 0;

const double* secondGas() {
    // Built on the first call. In aga3-two-gases that is run 1, so the cost drops out when the
    // one-run count is subtracted.
    static const SecondGas gas;
    return gas.x;
}

// The table of one gas that no call has seen: methane traded for nitrogen in
// steps of 1e-9.
long detailTableNewGas() {
    // Copied from x each time, so the steps do not add up: the gas depends only on the current
    // value of calls.
    double gas[21];
    for (int i = 0; i < 21; ++i) gas[i] = x[i];
    // At calls = 1000 the step is 1e-6: methane goes from 0.9 to 0.899999 and nitrogen from 0.03
    // to 0.030001, and the total is unchanged.
    const double step = 1e-9 * static_cast<double>(++calls);
    gas[0] -= step;
    gas[1] += step;
    long statuses = 0;
    for (int i = 0; i < 9; ++i) {
        // All 63 points share this gas, so work done once per composition is spread over them. In
        // detailNewGas a single call bears it.
        for (int j = 0; j < 7; ++j) statuses += detailAt({(2.0 + 2.0 * i) / 10.0, 10.0 * j + 273.15}, gas);
    }
    return statuses;
}

// One call of a gas that no call has seen, at a fixed state.
long detailNewGas() {
    double gas[21];
    for (int i = 0; i < 21; ++i) gas[i] = x[i];
    const double step = 1e-9 * static_cast<double>(++calls);
    gas[0] -= step;
    gas[1] += step;
    return detailAt({kPressureMPa, kTemperatureK}, gas);
}

// The 12-component gas as a Composition, for the value API's property models.
const OrvoCalcs::Composition& naturalGas() {
    // Static, so it is filled once and the returned reference stays valid until the program ends.
    static const OrvoCalcs::Composition gas = [] {
        OrvoCalcs::Composition c{};
        for (int i = 0; i < 21; ++i) c.moleFraction[i] = x[i];
        return c;
    }();
    return gas;
}

OrvoCalcs::Gerg2008Input gergInput(GasState s) {
    return {s.pressureMPa, s.temperatureK, naturalGas(), OrvoCalcs::DensityRoot::Stable};
}

// The check runs on a copy, so each run starts from the same unchecked record. The count therefore
// includes the copy.
long checkRecord(const OrvoDbClass& source) {
    OrvoDbClass record = source;
    return record.checkConfig();
}

// run is a plain function pointer, so an entry must be a function or a lambda without captures
// that returns exactly long.
struct Call {
    const char* name;
    long (*run)();
};

// Names are the command-line arguments and must be unique, as main takes the first match. The
// long{...} in the lambdas gives them the return type that the pointer needs.
const Call kCalls[] = {
    {"gerg88",
     [] {
         return long{
             OrvoCalcsClass::gerg88Calc(60.0, 26.85, 0, kStandardDensity, kCalorificValue, kCarbonDioxide, 0.0)};
     }},
    {"aga3",
     [] {
         return long{OrvoCalcsClass::aga3Calc(kPressureMPa, kTemperatureK, x[0], x[1], x[2], x[3], x[4], x[5], x[6],
                                              x[7], x[8], x[9], x[10], x[11], x[12], x[13], x[14], x[15], x[16], x[17],
                                              x[18], x[19], x[20])};
     }},
    {"gross1",
     [] {
         return long{OrvoCalcsClass::aga8GrossMethod1Calc(kPressureMPa, kTemperatureK, 0, kCalorificValue,
                                                          kStandardDensity, kCarbonDioxide, 0.0, 0.0)};
     }},
    {"gross2",
     [] {
         return long{OrvoCalcsClass::aga8GrossMethod2Calc(kPressureMPa, kTemperatureK, 0, kStandardDensity, kNitrogen,
                                                          kCarbonDioxide, 0.0, 0.0)};
     }},
    {"nx19",
     [] {
         return long{OrvoCalcsClass::agaNx19Calc(60.0, kTemperatureK, 0, kStandardDensity, kNitrogen, kCarbonDioxide)};
     }},
    {"aga3-new-state", [] { return detailAt(nthState(++calls), x); }},
    {"aga3-two-gases",
     [] {
         // Incremented in its own statement because the next line reads calls twice, and argument
         // evaluation order is not fixed. Odd values take the second gas.
         ++calls;
         return detailAt(nthState(calls), calls % 2 == 0 ? x : secondGas());
     }},
    {"aga3-new-gas", detailNewGas},
    {"table-aga3", detailTable},
    {"table-aga3-new-gas", detailTableNewGas},
    {"check-flow", [] { return checkRecord(OrvoCalcs::fixtures::validFlowRecord()); }},
    {"check-gas",
     [] {
         // Static, so building the record falls in the first run only.
         static const OrvoDbClass gas = OrvoCalcs::fixtures::gasFlowRecord();
         return checkRecord(gas);
     }},
    {"check-level", [] { return checkRecord(OrvoCalcs::fixtures::validLevelRecord()); }},
    {"gerg2008-new-state", [] { return long{OrvoCalcs::computeGerg2008Density(gergInput(nthState(++calls))).status}; }},
    {"gerg2008-properties-new-state",
     [] { return long{OrvoCalcs::computeGerg2008(gergInput(nthState(++calls))).status}; }},
    {"aga3-properties-new-state",
     [] {
         const GasState s = nthState(++calls);
         return long{OrvoCalcs::computeAga8DetailProperties({s.pressureMPa, s.temperatureK, naturalGas()}).status};
     }},
    {"aga3-properties-new-gas",
     [] {
         // Methane traded for nitrogen in steps of 1e-9, as for aga3-new-gas.
         OrvoCalcs::Composition gas = naturalGas();
         // Here the trade is made on a copied Composition, at a fixed state, so only the gas
         // changes between runs.
         const double step = 1e-9 * static_cast<double>(++calls);
         gas.moleFraction[0] -= step;
         gas.moleFraction[1] += step;
         return long{OrvoCalcs::computeAga8DetailProperties({kPressureMPa, kTemperatureK, gas}).status};
     }},
};

}  // namespace

// Exits with 0 when the statuses sum to 0, 1 when they do not, and 2 for wrong usage or an unknown
// name.
int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: %s CALL RUNS\ncalls:", argv[0]);
        for (const Call& call : kCalls) std::fprintf(stderr, " %s", call.name);
        std::fprintf(stderr, "\n");
        return 2;
    }
    const long runs = std::strtol(argv[2], nullptr, 10);
    for (const Call& call : kCalls) {
        // The lookup happens once, ahead of the loop, so it costs the same for 1 run and for N + 1
        // runs and cancels out.
        if (std::strcmp(call.name, argv[1]) == 0) {
            long statuses = 0;
            for (long r = 0; r < runs; ++r) statuses += call.run();
            return statuses == 0 ? 0 : 1;
        }
    }
    std::fprintf(stderr, "unknown call %s\n", argv[1]);
    return 2;
}

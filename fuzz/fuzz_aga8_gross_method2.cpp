// Fuzz target: aga8GrossMethod2Calc in both forms (relative density and
// nitrogen).

#include "calc_fuzz.hpp"

using namespace OrvoCalcs;
using namespace OrvoCalcs::fuzz;

namespace {

// Method 2 has no nitrogen to find, so no 27.
const std::vector<int32_t> kInternalStatuses = {0, 30, 32, 33, 34, 42};
// Adds 35, 36, 37, 39, 40 and 41 to the internal list. The AGA-3 target, which takes no standard
// density, leaves out 37 and 41, so a form without the density needs the shorter list.
const std::vector<int32_t> kProtocolStatuses = {0, 30, 32, 33, 34, 35, 36, 37, 39, 40, 41, 42};

struct Arguments {
    double pressure, temperature;
    uint8_t referenceCondition;
    double standardDensity, n2, co2, h2, co;
};

// The order of the reads decides which input bytes feed which argument, so reordering them changes
// what a saved input means. The lower limits of -0.5 and -0.01 lie just below zero, so negative
// pressures and fractions are drawn as well.
Arguments readArguments(FuzzReader& in) {
    Arguments a;
    a.pressure = in.number(-0.5, 20.0);
    a.temperature = in.number(240.0, 500.0);
    a.referenceCondition = pickReferenceCondition(in);
    a.standardDensity = in.number(0.5, 1.3);
    a.n2 = in.number(-0.01, 0.55);
    a.co2 = in.number(-0.01, 0.35);
    a.h2 = in.number(-0.01, 0.15);
    a.co = in.number(-0.01, 0.05);
    return a;
}

CalcOutcome runInternal(const Arguments& a) {
    // Has to be read before the call, because the calculation can replace the shared density and
    // checkOutcome needs the earlier value.
    const double densityBefore = OrvoCalcsClass::getDensity();
    const CalcOutcome outcome = runCalc([&] {
        return OrvoCalcsClass::aga8GrossMethod2Calc(a.pressure, a.temperature, a.referenceCondition, a.standardDensity,
                                                    a.n2, a.co2, a.h2, a.co);
    });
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
    // The limits are those of readArguments, in MPa here, so both forms are driven over the same
    // span.
    const CodedValue pressure = pressureCodes().pickValue(in, type, -0.5, 20.0, kInternalUnitMPa);
    const CodedValue temperature = temperatureCodes().pickValue(in, type, 240.0, 500.0, kInternalUnitKelvin);
    const CodedValue density = densityCodes().pickValue(in, type, 0.5, 1.3, kInternalUnitKgPerM3);
    // The density goes in by address because this method takes one; a method without it passes
    // nullptr.
    const ProtocolExpectation expected =
        expectProtocol(type, pressure, kInternalUnitMPa, temperature, kInternalUnitKelvin, &density);
    // Only the reference condition and the four fractions are reused from the first set. Pressure,
    // temperature and density come from the coded values.
    const Arguments& a = first;
    checkProtocol(
        expected,
        [&] {
            return OrvoCalcsClass::aga8GrossMethod2Calc(type, pressure.value, pressure.code, temperature.value,
                                                        temperature.code, a.referenceCondition, density.value,
                                                        density.code, a.n2, a.co2, a.h2, a.co);
        },
        [&] {
            // The internal form gets the expected values in internal units, so its outcome is the
            // reference for the protocol call above.
            return OrvoCalcsClass::aga8GrossMethod2Calc(expected.pressure, expected.temperature, a.referenceCondition,
                                                        expected.density, a.n2, a.co2, a.h2, a.co);
        },
        kProtocolStatuses, true);
    return 0;
}

// Fuzz target: agaNx19Calc in both forms. NX-19 writes Z only: the density
// of an earlier calculation must survive every call.

#include "calc_fuzz.hpp"

using namespace OrvoCalcs;
using namespace OrvoCalcs::fuzz;

namespace {

const std::vector<int32_t> kInternalStatuses = {0, 27, 42};
// Again the internal statuses plus 35 to 37 and 39 to 41, as this form also carries codes for
// pressure, temperature and density.
const std::vector<int32_t> kProtocolStatuses = {0, 27, 35, 36, 37, 39, 40, 41, 42};

struct Arguments {
    double pressure, temperature;
    uint8_t referenceCondition;
    double standardDensity, n2, co2;
};

// Pressure is in bar here, so the upper limit of 120 equals 12 MPa. A limit changed here has to be
// changed in the matching pickValue call too, or the two forms cover different spans.
Arguments readArguments(FuzzReader& in) {
    Arguments a;
    a.pressure = in.number(-1.0, 120.0);
    a.temperature = in.number(220.0, 420.0);
    a.referenceCondition = pickReferenceCondition(in);
    a.standardDensity = in.number(0.5, 1.3);
    a.n2 = in.number(-0.01, 0.3);
    a.co2 = in.number(-0.01, 0.3);
    return a;
}

CalcOutcome runInternal(const Arguments& a) {
    const double densityBefore = OrvoCalcsClass::getDensity();
    const CalcOutcome outcome = runCalc([&] {
        return OrvoCalcsClass::agaNx19Calc(a.pressure, a.temperature, a.referenceCondition, a.standardDensity, a.n2,
                                           a.co2);
    });
    // The false marks a model that leaves the density alone, so densityBefore is the value that
    // must still be there after the call, whatever the status.
    checkOutcome(outcome, kInternalStatuses, false, densityBefore);
    return outcome;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    FuzzReader in(data, size);
    const Arguments first = readArguments(in);
    const Arguments other = readArguments(in);

    // A density left by another model, which NX-19 must not touch.
    OrvoCalcsClass::gerg88Calc(in.number(0.0, 120.0), 10.0, 0, 0.75, 40.0, 0.01, 0.0);

    // Has to come after the gerg88Calc call, whose density is the one these runs must preserve.
    // That call also takes a number from the input, so moving it shifts the bytes all later picks
    // receive.
    checkInternalRepeats(first, other, runInternal, false);

    const uint8_t type = pickCommunicationType(in);
    // The unit constant must agree with the one given to expectProtocol below; with MPa in one of
    // them the expected pressure would be off by a factor of 10.
    const CodedValue pressure = pressureCodes().pickValue(in, type, -1.0, 120.0, kInternalUnitBar);
    const CodedValue temperature = temperatureCodes().pickValue(in, type, 220.0, 420.0, kInternalUnitKelvin);
    const CodedValue density = densityCodes().pickValue(in, type, 0.5, 1.3, kInternalUnitKgPerM3);
    const ProtocolExpectation expected =
        expectProtocol(type, pressure, kInternalUnitBar, temperature, kInternalUnitKelvin, &density);
    const Arguments& a = first;
    checkProtocol(
        expected,
        [&] {
            return OrvoCalcsClass::agaNx19Calc(type, pressure.value, pressure.code, temperature.value, temperature.code,
                                               a.referenceCondition, density.value, density.code, a.n2, a.co2);
        },
        [&] {
            // Uses the converted values but the same reference condition and fractions as the
            // protocol call, so a difference between the two points to the code or unit handling.
            return OrvoCalcsClass::agaNx19Calc(expected.pressure, expected.temperature, a.referenceCondition,
                                               expected.density, a.n2, a.co2);
        },
        kProtocolStatuses, false);
    return 0;
}

// Fuzz target: gerg88Calc in both forms (SGERG-88).

#include "calc_fuzz.hpp"

using namespace OrvoCalcs;
using namespace OrvoCalcs::fuzz;

namespace {

const std::vector<int32_t> kInternalStatuses = {0, 1, 2, 4, 5, 10, 25, 26, 27, 28, 29, 30, 31, 42};
const std::vector<int32_t> kProtocolStatuses = {0,  1,  2,  4,  5,  10, 25, 26, 27, 28,
                                                29, 30, 31, 35, 36, 37, 39, 40, 41, 42};

struct Arguments {
    double pressure, temperature;
    uint8_t referenceCondition;
    double standardDensity, calorificValue, co2, h2;
};

Arguments readArguments(FuzzReader& in) {
    Arguments a;
    a.pressure = in.number(-5.0, 130.0);
    a.temperature = in.number(-15.0, 70.0);
    a.referenceCondition = pickReferenceCondition(in);
    a.standardDensity = in.number(0.6, 1.25);
    a.calorificValue = in.number(18.0, 50.0);
    a.co2 = in.number(-0.01, 0.32);
    a.h2 = in.number(-0.01, 0.11);
    return a;
}

CalcOutcome runInternal(const Arguments& a) {
    const double densityBefore = OrvoCalcsClass::getDensity();
    const CalcOutcome outcome = runCalc([&] {
        return OrvoCalcsClass::gerg88Calc(a.pressure, a.temperature, a.referenceCondition, a.standardDensity,
                                          a.calorificValue, a.co2, a.h2);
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
    const CodedValue pressure = pressureCodes().pickValue(in, type, -5.0, 130.0, kInternalUnitBar);
    const CodedValue temperature = temperatureCodes().pickValue(in, type, -15.0, 70.0, kInternalUnitCelsius);
    const CodedValue density = densityCodes().pickValue(in, type, 0.6, 1.25, kInternalUnitKgPerM3);
    const uint16_t calorificUnit = in.u16();
    const ProtocolExpectation expected =
        expectProtocol(type, pressure, kInternalUnitBar, temperature, kInternalUnitCelsius, &density);
    checkProtocol(
        expected,
        [&] {
            return OrvoCalcsClass::gerg88Calc(type, pressure.value, pressure.code, temperature.value, temperature.code,
                                              first.referenceCondition, density.value, density.code,
                                              first.calorificValue, calorificUnit, first.co2, first.h2);
        },
        [&] {
            return OrvoCalcsClass::gerg88Calc(expected.pressure, expected.temperature, first.referenceCondition,
                                              expected.density, first.calorificValue, first.co2, first.h2);
        },
        kProtocolStatuses, true);
    return 0;
}

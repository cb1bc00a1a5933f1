#pragma once

// The properties every gas calculation of OrvoCalcsClass must keep, shared by
// the five calculation targets:
// - the status is one that the operation documents;
// - status 0 comes with a finite Z (and a finite density where the model
//   writes one); NX-19 never touches the density;
// - the same arguments give the same status, and after status 0 the same
//   bits, also after a call with other arguments in between;
// - a protocol overload equals its own chain: translate the codes, convert
//   the values through the base unit in single precision, then call the
//   internal-unit overload; a failure before the model leaves the results
//   as they were.

#include <algorithm>
#include <cstdint>
#include <vector>

#include "calcs/facade_status.hpp"
#include "fuzz_support.hpp"
#include "orvocalcs/orvocalcs.hpp"
#include "units/internal_unit_codes.hpp"
#include "units/value_conversions.hpp"

namespace OrvoCalcs::fuzz {

struct CalcOutcome {
    int32_t status;
    double compFactor;
    double density;
};

template <typename Call>
CalcOutcome runCalc(Call call) {
    const int32_t status = call();
    return {status, OrvoCalcsClass::getCompFactor(), OrvoCalcsClass::getDensity()};
}

// A documented status, finite results after status 0, and the density left
// alone by a model that has none.
inline void checkOutcome(const CalcOutcome& outcome, const std::vector<int32_t>& allowed, bool writesDensity,
                         double densityBefore) {
    FUZZ_CHECK(std::find(allowed.begin(), allowed.end(), outcome.status) != allowed.end());
    if (outcome.status == 0) {
        FUZZ_CHECK(std::isfinite(outcome.compFactor));
        if (writesDensity) {
            FUZZ_CHECK(std::isfinite(outcome.density));
        }
    }
    if (!writesDensity) {
        FUZZ_CHECK(sameBits(outcome.density, densityBefore));
    }
}

// Results after a non-zero status carry no meaning, so only the status has
// to repeat then.
inline void checkRepeats(const CalcOutcome& first, const CalcOutcome& again, bool writesDensity) {
    FUZZ_CHECK(first.status == again.status);
    if (first.status == 0) {
        FUZZ_CHECK(sameBits(first.compFactor, again.compFactor));
        if (writesDensity) {
            FUZZ_CHECK(sameBits(first.density, again.density));
        }
    }
}

// The internal-unit form on `first`, again, on `other`, and on `first` once
// more: the same arguments give the same outcome, whatever ran in between.
template <typename Arguments, typename RunInternal>
void checkInternalRepeats(const Arguments& first, const Arguments& other, RunInternal runInternal, bool writesDensity) {
    const CalcOutcome once = runInternal(first);
    checkRepeats(once, runInternal(first), writesDensity);
    runInternal(other);
    checkRepeats(once, runInternal(first), writesDensity);
}

// One value with its protocol code, on its way into the model unit.
struct CodedValue {
    double value;
    uint16_t code;
};

// Protocol codes of one quantity for each communication type: every code
// whose translation is a unit that the quantity's conversion knows. Built
// once by a sweep of all 16-bit codes.
class QuantityCodes {
public:
    using Conversion = float (*)(uint16_t, float, uint16_t*);

    QuantityCodes(Conversion intoBase, Conversion outOfBase) : intoBase_(intoBase), outOfBase_(outOfBase) {
        for (uint8_t type = 0; type < 3; ++type) {
            for (uint32_t code = 0; code <= 0xFFFF; ++code) {
                uint16_t status = 0;
                const uint16_t internal =
                    OrvoDbClass::communicationUnitCodeConvertion(type, static_cast<uint16_t>(code), &status);
                if (status != 0) continue;
                intoBase(internal, 1.0f, &status);
                if (status == 0) codes_[type].push_back(static_cast<uint16_t>(code));
            }
        }
    }

    // Mostly a code of the quantity, sometimes any 16-bit code.
    uint16_t pick(FuzzReader& in, uint8_t communicationType) const {
        const uint8_t selector = in.u8();
        const uint16_t raw = in.u16();
        if (communicationType < 3 && selector < 224 && !codes_[communicationType].empty()) {
            return codes_[communicationType][raw % codes_[communicationType].size()];
        }
        return raw;
    }

    // A protocol code and a value in that unit: mostly a value drawn in
    // the model unit over [lo, hi] and converted into the code's unit, so
    // that protocol calls reach the model as often as internal ones.
    CodedValue pickValue(FuzzReader& in, uint8_t communicationType, double lo, double hi, uint16_t modelUnit) const {
        const uint16_t code = pick(in, communicationType);
        const double modelValue = in.number(lo, hi);
        uint16_t status = 0;
        const uint16_t internal = OrvoDbClass::communicationUnitCodeConvertion(communicationType, code, &status);
        if (status != 0 || !std::isfinite(modelValue)) return {modelValue, code};
        const float base = intoBase_(modelUnit, static_cast<float>(modelValue), &status);
        return {outOfBase_(internal, base, &status), code};
    }

private:
    Conversion intoBase_;
    Conversion outOfBase_;
    std::vector<uint16_t> codes_[3];
};

inline const QuantityCodes& pressureCodes() {
    static const QuantityCodes codes(P_dpUnit_convToKPA_RESULT, P_dpUnit_convFromKPA_RESULT);
    return codes;
}
inline const QuantityCodes& temperatureCodes() {
    static const QuantityCodes codes(TemperatureUnit_convToCelsius_RESULT, TemperatureUnit_convFromCelsius_RESULT);
    return codes;
}
inline const QuantityCodes& densityCodes() {
    static const QuantityCodes codes(Density_Unit_convToKGM3_RESULT, Density_Unit_convFromKGM3_RESULT);
    return codes;
}

// Mostly 0..2, sometimes any byte.
inline uint8_t pickCommunicationType(FuzzReader& in) {
    const uint8_t raw = in.u8();
    return raw < 240 ? static_cast<uint8_t>(raw % 3) : raw;
}

// Mostly 0..4, sometimes any byte.
inline uint8_t pickReferenceCondition(FuzzReader& in) {
    const uint8_t raw = in.u8();
    return raw < 224 ? static_cast<uint8_t>(raw % 5) : raw;
}

// The expected effect of the protocol chain, computed independently of the
// facade: the status it must stop with (0 when the model runs) and the
// converted values.
struct ProtocolExpectation {
    int32_t status = 0;
    double pressure = 0.0;
    double temperature = 0.0;
    double density = 0.0;
};

inline ProtocolExpectation expectProtocol(uint8_t communicationType, const CodedValue& pressure,
                                          uint16_t modelPressureUnit, const CodedValue& temperature,
                                          uint16_t modelTemperatureUnit, const CodedValue* density) {
    ProtocolExpectation e;
    uint16_t pressureUnit = 0;
    uint16_t temperatureUnit = 0;
    uint16_t densityUnit = 0;
    uint16_t s = 0;
    pressureUnit = OrvoDbClass::communicationUnitCodeConvertion(communicationType, pressure.code, &s);
    if (s != 0) return {kFacadePressureCodeUnknown};
    temperatureUnit = OrvoDbClass::communicationUnitCodeConvertion(communicationType, temperature.code, &s);
    if (s != 0) return {kFacadeTemperatureCodeUnknown};
    if (density != nullptr) {
        densityUnit = OrvoDbClass::communicationUnitCodeConvertion(communicationType, density->code, &s);
        if (s != 0) return {kFacadeDensityCodeUnknown};
    }
    float base = P_dpUnit_convToKPA_RESULT(pressureUnit, static_cast<float>(pressure.value), &s);
    if (s != 0) return {kFacadePressureUnitInvalid};
    e.pressure = P_dpUnit_convFromKPA_RESULT(modelPressureUnit, base, nullptr);
    base = TemperatureUnit_convToCelsius_RESULT(temperatureUnit, static_cast<float>(temperature.value), &s);
    if (s != 0) return {kFacadeTemperatureUnitInvalid};
    e.temperature = TemperatureUnit_convFromCelsius_RESULT(modelTemperatureUnit, base, nullptr);
    if (density != nullptr) {
        base = Density_Unit_convToKGM3_RESULT(densityUnit, static_cast<float>(density->value), &s);
        if (s != 0) return {kFacadeDensityUnitInvalid};
        e.density = Density_Unit_convFromKGM3_RESULT(kInternalUnitKgPerM3, base, nullptr);
    }
    return e;
}

// Checks a protocol call against its expectation: a failure before the model
// returns the expected status and leaves the results; otherwise the call
// equals the internal-unit overload on the converted values, bit for bit.
template <typename ProtocolCall, typename InternalCall>
void checkProtocol(const ProtocolExpectation& expected, ProtocolCall protocolCall, InternalCall internalCall,
                   const std::vector<int32_t>& allowed, bool writesDensity) {
    const double zBefore = OrvoCalcsClass::getCompFactor();
    const double dBefore = OrvoCalcsClass::getDensity();
    const CalcOutcome protocol = runCalc(protocolCall);
    checkOutcome(protocol, allowed, writesDensity, dBefore);
    if (expected.status != 0) {
        FUZZ_CHECK(protocol.status == expected.status);
        FUZZ_CHECK(sameBits(protocol.compFactor, zBefore));
        FUZZ_CHECK(sameBits(protocol.density, dBefore));
        return;
    }
    const CalcOutcome internal = runCalc(internalCall);
    checkRepeats(internal, protocol, writesDensity);
}

}  // namespace OrvoCalcs::fuzz

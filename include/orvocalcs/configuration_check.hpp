#pragma once

#include "orvocalcs/export.h"

#include <cstddef>
#include <cstdint>

#include "orvocalcs/orvo_db_class.hpp"

namespace OrvoCalcs {

// The configuration check as a function of its record: the caller's record
// is read, never written, and the result depends on the record alone. Each
// call checks on a device parameter image of its own, zeroed first, so that
// no earlier check (on this thread or any other) can change the outcome;
// the calling thread's own image, which OrvoDbClass::checkConfig uses, is
// left as it was. Safe from any number of threads at once.

// A result code of the check taken apart: attribute index x 256 + detail.
// code 0: nothing to report (attributeIndex and detail are then 0).
struct CheckResultCode {
    uint16_t code;
    uint16_t attributeIndex;  // the attribute in the transmitter's attribute list
    uint8_t detail;           // 0 no detail, 1 a warning, 128..150 what was wrong
};

// A value the check computes, in the record's units. derived is false when
// the check did not compute it (it stopped at an error, the record's
// calculation type has no such value, or the value could not be formed, for
// example a volume flow from a base density of 0); value is then what the
// record would hold after OrvoDbClass::checkConfig, which carries no meaning,
// and notDerived says why ("" when derived).
struct CheckedValue {
    float value;
    bool derived;
    const char* notDerived;
};

enum class FindingSeverity : uint8_t { Error = 0, Warning = 1 };

// One rule that did not pass. value and limit are in the unit of the record
// field they belong to (unitCode, a protocol code of the record's
// communication type), or in `unit` where the quantity has no unit field
// ("MJ/m3", "kJ/(kg K)", "%"; "" for ratios, counts and codes).
//
// value is the host's own number where the rule tested a field as given
// (the element of a table at `element`); a value the rule computed (a span,
// the saturation temperature of saturated steam, the density of water at the
// base conditions, a sum of fractions) is converted into that unit. limit is
// the bound the value broke, converted likewise; a limit the check forms in
// its own units (1.02 x a sensor limit in degC, a Reynolds minimum of
// 170 beta^2 D, the D limit that a D x beta limit sets) is given as the value
// it takes. Rules of selections (media, square root direction, gas mass flow
// selection) and equal range limits give a value but no limit; a point count
// outside 1 to 6 gives the count and the bound.
struct CheckFinding {
    uint16_t attributeIndex;
    int16_t element;  // the table element at fault, from 0; -1 for a single value
    uint8_t detail;   // 0 error without detail, 1 warning, 128 and above
    FindingSeverity severity;
    const char* text;    // what is wrong, never null
    const char* fields;  // the record fields that decide it for this record
    bool hasValue;
    bool hasLimit;
    float value;
    float limit;
    uint16_t unitCode;  // 0 when `unit` names the unit
    const char* unit;
};

// At most one finding per rule of the rules table.
constexpr std::size_t kMaxCheckFindings = 55;

struct ConfigCheckResult {
    // What OrvoDbClass::checkConfig returns: 0 passed (warnings allowed),
    // 128..139 a unit code of the record not translated, 140 the unit
    // normalisation failed, otherwise the error result.
    uint16_t status;
    CheckResultCode error;    // gpd_configuration_result: the first violated rule
    CheckResultCode warning;  // gpd_warning_result: the first warning

    // Derived ranges (flow: mass flow, volume flow, heat transfer rate;
    // level and every other calculation type: mass), high and low limits.
    CheckedValue massFlowRangeHigh;
    CheckedValue massFlowRangeLow;
    CheckedValue volumeFlowRangeHigh;
    CheckedValue volumeFlowRangeLow;
    CheckedValue heatTransferRateRangeHigh;
    CheckedValue heatTransferRateRangeLow;
    CheckedValue massRangeHigh;
    CheckedValue massRangeLow;

    // Flow: the base density and base temperature read back from the
    // normalised image into the record's units.
    CheckedValue densityBase;
    CheckedValue temperatureBase;

    // Every rule that did not pass, errors and warnings, in the order of
    // the rules table (the first error is the one `error` reports). Empty
    // when the check stopped before the rules (status 128 to 140).
    uint8_t findingCount;
    CheckFinding findings[kMaxCheckFindings];
};

ORVOCALCS_API ConfigCheckResult checkConfiguration(const OrvoDbClass& record) noexcept;

}  // namespace OrvoCalcs

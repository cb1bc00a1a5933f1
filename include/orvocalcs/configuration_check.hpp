#pragma once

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
// record would hold after OrvoDbClass::checkConfig, which carries no meaning.
struct CheckedValue {
    float value;
    bool derived;
};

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
};

ConfigCheckResult checkConfiguration(const OrvoDbClass& record) noexcept;

}  // namespace OrvoCalcs

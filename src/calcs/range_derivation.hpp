#pragma once

namespace OrvoCalcs {

// Which limits the latest configuration check on this thread derived: set by
// the range calculation for every limit it computed as a finite number,
// cleared at the start of every check. A limit it could not form is written
// into the record as 0, which alone does not tell it from a derived 0.
struct RangeDerivation {
    bool massFlowHigh;
    bool massFlowLow;
    bool volumeFlowHigh;
    bool volumeFlowLow;
    bool heatTransferRateHigh;
    bool heatTransferRateLow;
    bool massHigh;
    bool massLow;
};

extern constinit thread_local RangeDerivation lastRangeDerivation;

}  // namespace OrvoCalcs

#pragma once

// Small tests shared by the rule functions.
//
// Every test is written as the condition that passes, in double precision on
// the widened single-precision values, so a value that is not a number (or a
// limit that is not a number) fails it.

#include "config/device_parameter_image.hpp"

namespace OrvoCalcs::rulechecks {

// The image block most rules read (and a few rewrite).
inline _T_FLOW_REPLACE_STATIC_FREQUENT_STATIC_DEFAULT& image() {
    return flowReplaceStaticFrequentStaticDefault;
}

// The single-precision value a rule function's ptrValue points at.
inline float valueAt(const void* ptrValue) { return *static_cast<const float*>(ptrValue); }

inline bool isWithin(double value, double low, double high) {
    return low <= value && value <= high;
}

inline bool isPositive(double value) { return value > 0.0; }

inline bool isNotNegative(double value) { return value >= 0.0; }

}  // namespace OrvoCalcs::rulechecks

#pragma once

// Small tests shared by the rule functions.
//
// Every test is written as the condition that passes, in double precision on
// the widened single-precision values, so a value that is not a number (or a
// limit that is not a number) fails it.

#include <cstdint>

#include "config/business_rules.hpp"
#include "config/device_parameter_image.hpp"
#include "config/rule_findings.hpp"

namespace OrvoCalcs::rulechecks {

// The image block most rules read (and a few rewrite).
inline _T_FLOW_REPLACE_STATIC_FREQUENT_STATIC_DEFAULT& image() {
    return flowReplaceStaticFrequentStaticDefault;
}

// The single-precision field a rule function's ptrValue points at (the first
// element of a table), and its value.
inline const float* fieldAt(const void* ptrValue) {
    return static_cast<const float*>(ptrValue);
}
inline float valueAt(const void* ptrValue) {
    return *fieldAt(ptrValue);
}

inline bool isWithin(double value, double low, double high) {
    return low <= value && value <= high;
}

inline bool isAtLeast(double value, double limit) {
    return value >= limit;
}

inline bool isAtMost(double value, double limit) {
    return value <= limit;
}

inline bool isAbove(double value, double limit) {
    return value > limit;
}

inline bool isBelow(double value, double limit) {
    return value < limit;
}

inline bool isPositive(double value) {
    return value > 0.0;
}

inline bool isNotNegative(double value) {
    return value >= 0.0;
}

// value within the range of two image fields [low, high], or an error without
// detail that notes the limit it broke: the high one for a value above it,
// the low one otherwise (NaN included).
inline uint16_t withinOrError(ComparedValue value, const float& low, const float& high, uint8_t variant = 0) {
    if (isWithin(value.value, low, high)) {
        return kRulePassed;
    }
    noteRuleFailure(value, imageValue(value.value > high ? &high : &low), kNoElement, variant);
    return kRuleErrorNoDetail;
}

}  // namespace OrvoCalcs::rulechecks

#pragma once

#include <cstddef>
#include <cstdint>

#include "config/business_rules.hpp"

namespace OrvoCalcs {

// What a failing rule compared, so that a finding can show the offending
// value and the limit it broke. The rule functions note it on their failure
// paths only (a passing rule costs nothing); the rules engine takes it into
// the findings log after each rule that did not pass.

// How a value converts into the host's unit: as a value of the attribute's
// quantity, as a difference of it (a temperature span converts by the degree
// ratio alone), or not at all (a percentage; a ratio, count or code).
enum class FindingScale : uint8_t { Quantity, Difference, Percent, Plain };

// A compared value: an element of the device image (its value as the host
// gave it is then known exactly), or a value the rule computed, in the
// check's units.
struct ComparedValue {
    const float* field;  // nullptr for a computed value
    double value;
};

inline ComparedValue imageValue(const float* field) {
    return {field, static_cast<double>(*field)};
}
inline ComparedValue computedValue(double value) {
    return {nullptr, value};
}

inline constexpr int16_t kNoElement = -1;

struct RuleComparison {
    bool noted;
    bool hasLimit;
    int16_t element;  // the offending element of a table, or kNoElement
    uint8_t variant;  // the text variant (config/result_texts.hpp)
    FindingScale scale;
    ComparedValue value;
    ComparedValue limit;
};

extern constinit thread_local RuleComparison ruleComparison;

// A failed test of value against limit.
void noteRuleFailure(ComparedValue value, ComparedValue limit, int16_t element = kNoElement, uint8_t variant = 0,
                     FindingScale scale = FindingScale::Quantity);
// A failed test without a limit to show (a selection, equal range limits).
void noteRuleFailure(ComparedValue value, int16_t element = kNoElement, uint8_t variant = 0,
                     FindingScale scale = FindingScale::Quantity);

// Every rule that did not pass in the latest run of the rules engine on this
// thread, in table order.
struct RuleFinding {
    const T_BsnRules* rule;
    uint16_t result;  // 1 warning, 11 error without detail, 128 and above
    RuleComparison comparison;
};

struct RuleFindingLog {
    std::size_t count;
    RuleFinding entries[kBusinessRuleCount];
};

extern constinit thread_local RuleFindingLog ruleFindings;

// Called by the engine: the log is emptied when a run starts, and a rule's
// result goes in with what it noted.
void startRuleFindings();
void logRuleFinding(const T_BsnRules* rule, uint16_t result);

}  // namespace OrvoCalcs

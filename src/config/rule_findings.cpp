/*
 * Each thread has one comparison slot, which a failing rule fills and logging copies into that
 * thread's findings list.
 */
#include "config/rule_findings.hpp"

namespace OrvoCalcs {

constinit thread_local RuleComparison ruleComparison{};
constinit thread_local RuleFindingLog ruleFindings{};

void noteRuleFailure(ComparedValue value, ComparedValue limit, int16_t element, uint8_t variant, FindingScale scale) {
    ruleComparison = RuleComparison{true, true, element, variant, scale, value, limit};
}

void noteRuleFailure(ComparedValue value, int16_t element, uint8_t variant, FindingScale scale) {
    // The zero limit is only filler; hasLimit false marks it as absent.
    ruleComparison = RuleComparison{true, false, element, variant, scale, value, ComparedValue{nullptr, 0.0}};
}

void startRuleFindings() {
    ruleFindings.count = 0;
    ruleComparison.noted = false;
}

void logRuleFinding(const T_BsnRules* rule, uint16_t result) {
    if (ruleFindings.count < kBusinessRuleCount) {
        ruleFindings.entries[ruleFindings.count++] = RuleFinding{rule, result, ruleComparison};
    }
    // Only the flag is cleared, so the other fields keep old values that count only while noted is
    // true.
    ruleComparison.noted = false;
}

}  // namespace OrvoCalcs

// Rule check of the ranges of the computed process values (mass flow, volume
// flow, level, volume): a range must not be empty.
//
// The attribute is a pair, the high limit followed in the image by the low
// limit. The test is written as the condition that passes, so that a limit
// that is not a number fails it as well: such a range spans nothing either.

#include <cstddef>
#include <cstdint>

#include "config/business_rules.hpp"
#include "config/device_parameter_image.hpp"
#include "config/rule_checks.hpp"
#include "config/rule_findings.hpp"
#include "config/rule_functions.hpp"

namespace OrvoCalcs {

using namespace rulechecks;
namespace {

using Image = _T_FLOW_REPLACE_STATIC_FREQUENT_STATIC_DEFAULT;

// The rule reads the low limit right behind the high limit.
static_assert(offsetof(Image, mass_flow_range_low_limit_value) ==
              offsetof(Image, mass_flow_range_high_limit_value) + sizeof(float));
static_assert(offsetof(Image, volume_flow_range_low_limit_value) ==
              offsetof(Image, volume_flow_range_high_limit_value) + sizeof(float));
static_assert(offsetof(Image, level_range_low_limit_value) ==
              offsetof(Image, level_range_high_limit_value) + sizeof(float));
static_assert(offsetof(Image, volume_range_low_limit_value) ==
              offsetof(Image, volume_range_high_limit_value) + sizeof(float));

}  // namespace

uint16_t flowMaxMinRanges_PutRules(uint16_t, int16_t, void* ptrValue) {
    const float* values = fieldAt(ptrValue);
    const double high = values[0];
    const double low = values[1];
    if (isBelow(high, low) || isAbove(high, low)) {
        return kRulePassed;
    }
    noteRuleFailure(imageValue(&values[0]), imageValue(&values[1]), 0);
    return kRuleErrorNoDetail;
}

}  // namespace OrvoCalcs

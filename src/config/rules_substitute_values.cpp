// Rule checks of the substitute values: a static pressure or temperature that
// stands in for a missing measurement must lie within its measuring range.
// A substitute that is not in use is not tested.
//
// Comparisons are made in double precision on the widened single-precision
// values; a value that is not a number fails the range test.

#include <cstdint>

#include "config/business_rules.hpp"
#include "config/device_parameter_image.hpp"
#include "config/rule_checks.hpp"
#include "config/rule_findings.hpp"
#include "config/rule_functions.hpp"

namespace OrvoCalcs {

using namespace rulechecks;
namespace {

uint16_t checkSubstitute(uint8_t selection, const void* ptrValue, const float& low, const float& high) {
    if (selection == 0) {
        return kRulePassed;
    }
    return withinOrError(imageValue(fieldAt(ptrValue)), low, high);
}

}  // namespace

uint16_t flowStaticPresSubstVal_PutRules(uint16_t, int16_t, void* ptrValue) {
    return checkSubstitute(image().static_pressure_substitute_selection, ptrValue,
                           image().static_pressure_range_low_limit_value,
                           image().static_pressure_range_high_limit_value);
}

uint16_t flowTempSubstVal_PutRules(uint16_t, int16_t, void* ptrValue) {
    return checkSubstitute(image().temperature_substitute_selection, ptrValue,
                           image().temperature_range_low_limit_value, image().temperature_range_high_limit_value);
}

}  // namespace OrvoCalcs

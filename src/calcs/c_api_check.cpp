// The C API of the configuration check: the C record copied field by field
// into an OrvoDbClass (one list of fields makes both), the result back.
#include <cstddef>
#include <cstring>
#include <type_traits>

#include "orvocalcs/configuration_check.hpp"
#include "orvocalcs/orvo_db_class.hpp"
#include "orvocalcs/orvocalcs.h"

namespace {

using namespace OrvoCalcs;

// Every field of the list is a field of OrvoDbClass of that type.
#define ORVO_CHECK_U8_(name) static_assert(std::is_same_v<decltype(OrvoDbClass::name), uint8_t>);
// The exact type matters: without this check an assignment between different number types would
// compile and could silently change values.
#define ORVO_CHECK_U16_(name) static_assert(std::is_same_v<decltype(OrvoDbClass::name), uint16_t>);
#define ORVO_CHECK_F32_(name) static_assert(std::is_same_v<decltype(OrvoDbClass::name), float>);
#define ORVO_CHECK_TABLE_(name, length) \
    static_assert(std::is_same_v<decltype(OrvoDbClass::name), std::array<float, length>>);
// Expands to one static_assert per listed field, so a renamed or retyped field stops the build
// here, before the copy in recordOf is reached.
ORVOCALCS_CONFIG_RECORD_FIELDS(ORVO_CHECK_U8_, ORVO_CHECK_U16_, ORVO_CHECK_F32_, ORVO_CHECK_TABLE_)
#undef ORVO_CHECK_U8_
#undef ORVO_CHECK_U16_
#undef ORVO_CHECK_F32_
#undef ORVO_CHECK_TABLE_

static_assert(ORVO_MAX_CHECK_FINDINGS == kMaxCheckFindings);

// Starts from a default OrvoDbClass and overwrites the listed fields. A field of the class outside
// the list keeps its default value and is not visible to C callers.
OrvoDbClass recordOf(const orvo_config_record& c) {
    OrvoDbClass r;
// One macro serves the three scalar kinds, since a plain assignment reads the same for each.
// Tables need the loop below, because a C array cannot be assigned to a std::array.
#define ORVO_COPY_(name) r.name = c.name;
#define ORVO_COPY_TABLE_(name, length) \
    for (std::size_t i = 0; i < (length); ++i) r.name[i] = c.name[i];
    ORVOCALCS_CONFIG_RECORD_FIELDS(ORVO_COPY_, ORVO_COPY_, ORVO_COPY_, ORVO_COPY_TABLE_)
#undef ORVO_COPY_
#undef ORVO_COPY_TABLE_
    return r;
}

orvo_result_code toC(const CheckResultCode& code) {
    return {code.code, code.attributeIndex, code.detail};
}

orvo_checked_value toC(const CheckedValue& v) {
    return {v.value, static_cast<uint8_t>(v.derived ? 1 : 0), v.notDerived};
}

// The values are matched to the C struct by position, so a change in the struct's member order
// must be repeated here. Flags become 1 or 0.
orvo_check_finding toC(const CheckFinding& f) {
    return {f.attributeIndex,
            f.element,
            f.detail,
            static_cast<uint8_t>(f.severity),
            f.text,
            f.fields,
            static_cast<uint8_t>(f.hasValue ? 1 : 0),
            static_cast<uint8_t>(f.hasLimit ? 1 : 0),
            f.value,
            f.limit,
            f.unitCode,
            f.unit};
}

}  // namespace

extern "C" {

// Callers start with this, so that fields they do not set are zero and not leftover memory.
void orvo_config_record_init(orvo_config_record* record) {
    std::memset(record, 0, sizeof *record);
}

// Both pointers must be valid. The caller owns the result.
void orvo_check_config(const orvo_config_record* record, orvo_check_result* result) {
    const ConfigCheckResult r = checkConfiguration(recordOf(*record));
    result->status = r.status;
    result->error = toC(r.error);
    result->warning = toC(r.warning);
    result->mass_flow_range_high = toC(r.massFlowRangeHigh);
    result->mass_flow_range_low = toC(r.massFlowRangeLow);
    result->volume_flow_range_high = toC(r.volumeFlowRangeHigh);
    result->volume_flow_range_low = toC(r.volumeFlowRangeLow);
    result->heat_transfer_rate_range_high = toC(r.heatTransferRateRangeHigh);
    result->heat_transfer_rate_range_low = toC(r.heatTransferRateRangeLow);
    result->mass_range_high = toC(r.massRangeHigh);
    result->mass_range_low = toC(r.massRangeLow);
    result->density_base = toC(r.densityBase);
    result->temperature_base = toC(r.temperatureBase);
    result->finding_count = r.findingCount;
    // Entries from finding_count on are not written and keep their old contents, so callers must
    // stop at that count.
    for (std::size_t i = 0; i < r.findingCount; ++i) result->findings[i] = toC(r.findings[i]);
}

}  // extern "C"

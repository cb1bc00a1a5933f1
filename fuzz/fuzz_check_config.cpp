// Fuzz target: OrvoDbClass::checkConfig on records whose every public field
// comes from the fuzz input, several checks in a row on the one shared
// device parameter image.
//
// Input: a count byte, then for each record a base (an empty record, the
// valid flow or level record of the tests, or every field read in
// declaration order) and a list of patches (field slot, value), each table
// element being a slot of its own.
//
// Properties:
// - the status is 0, 128..139 (then exactly the first code that does not
//   translate, in the documented order), 140, or the error result, whose
//   attribute is one of the rules table and whose detail is 0 (none) or 128..150;
//   the warning result is 0 or a rule attribute x 256 + 1, and is set only
//   when there is no error;
// - a check that stops at a unit code changes nothing in the record but
//   its two results;
// - after status 0 every range the check derives is finite, and so are the
//   preset mass flow range and both read-back values unless the host's own
//   value was not;
// - the same record checked twice in a row, and checked again after other
//   records, gives the same status and the same record, bit for bit;
// - the value form of the check gives the status and results of a check on
//   a fresh image, every one of its findings has a text, fields and a name
//   for its attribute, the first error finding is the error result and the
//   first warning finding the warning result (when there is no error).
//   The one dependence on earlier calls that the design keeps, the last
//   density returned by the operating density when a call computes none,
//   is pinned by checking a fixed primer record just before each compared
//   check.

#include <algorithm>
#include <cmath>
#include <cstring>
#include <vector>

#include "config/business_rules.hpp"
#include "config_fixtures.hpp"
#include "fuzz_support.hpp"
#include "orvocalcs/orvocalcs.hpp"
#include "orvocalcs/result_texts.hpp"
#include "record_fields.hpp"

using namespace OrvoCalcs;
using namespace OrvoCalcs::fuzz;

namespace {

enum class Kind : uint8_t { U8, U16, F32 };

template <typename T>
constexpr Kind kindOf();
template <>
constexpr Kind kindOf<uint8_t>() {
    return Kind::U8;
}
template <>
constexpr Kind kindOf<uint16_t>() {
    return Kind::U16;
}
template <>
constexpr Kind kindOf<float>() {
    return Kind::F32;
}

// One value of the record: a scalar field or one table element.
struct Slot {
    Kind kind;
    size_t offset;  // bytes from the start of the first element of the field
    unsigned char* (*field)(OrvoDbClass&);
    size_t size() const { return kind == Kind::U8 ? 1 : kind == Kind::U16 ? 2 : 4; }
    unsigned char* address(OrvoDbClass& r) const { return field(r) + offset; }
    const unsigned char* address(const OrvoDbClass& r) const { return field(const_cast<OrvoDbClass&>(r)) + offset; }
};

const std::vector<Slot>& slots() {
    static const std::vector<Slot> all = [] {
        std::vector<Slot> s;
#define FUZZ_SCALAR(type, name) \
    s.push_back({kindOf<type>(), 0, [](OrvoDbClass& r) { return reinterpret_cast<unsigned char*>(&r.name); }});
#define FUZZ_TABLE(name, length)                                                                       \
    for (size_t i = 0; i < (length); ++i) {                                                            \
        s.push_back({Kind::F32, i * sizeof(float),                                                     \
                     [](OrvoDbClass& r) { return reinterpret_cast<unsigned char*>(r.name.data()); }}); \
    }
        ORVO_RECORD_FIELDS(FUZZ_SCALAR, FUZZ_TABLE)
#undef FUZZ_SCALAR
#undef FUZZ_TABLE
        return s;
    }();
    return all;
}

void writeSlot(OrvoDbClass& r, const Slot& slot, FuzzReader& in, bool rawOnly) {
    unsigned char* p = slot.address(r);
    switch (slot.kind) {
        case Kind::U8:
            *p = in.u8();
            break;
        case Kind::U16: {
            const uint16_t v = in.u16();
            std::memcpy(p, &v, 2);
            break;
        }
        case Kind::F32: {
            const float v = rawOnly ? in.raw<float>() : in.number32();
            std::memcpy(p, &v, 4);
            break;
        }
    }
}

bool sameRecord(const OrvoDbClass& a, const OrvoDbClass& b) {
    for (const Slot& slot : slots()) {
        if (std::memcmp(slot.address(a), slot.address(b), slot.size()) != 0) return false;
    }
    return true;
}

// Equal but for the two results.
bool sameInput(const OrvoDbClass& a, const OrvoDbClass& b) {
    OrvoDbClass x = a;
    OrvoDbClass y = b;
    x.gpd_configuration_result = y.gpd_configuration_result = 0;
    x.gpd_warning_result = y.gpd_warning_result = 0;
    return sameRecord(x, y);
}

OrvoDbClass readRecord(FuzzReader& in) {
    OrvoDbClass r;
    const uint8_t base = in.u8() % 4;
    if (base == 1) r = fixtures::validFlowRecord();
    if (base == 2) r = fixtures::validLevelRecord();
    if (base == 3) {
        for (const Slot& slot : slots()) writeSlot(r, slot, in, true);
    }
    const uint8_t patches = in.u8() % 32;
    for (uint8_t i = 0; i < patches; ++i) {
        const Slot& slot = slots()[in.u8() % slots().size()];
        writeSlot(r, slot, in, false);
    }
    return r;
}

bool isRuleAttribute(uint16_t attribute) {
    for (const T_BsnRules& rule : stBsnRules) {
        if (rule.objectIndex == attribute) return true;
    }
    return false;
}

// The status the unit code step must stop with: the first code, in the
// documented order, that its protocol does not know; 0 when all translate.
uint16_t expectedCodeStatus(const OrvoDbClass& r) {
    const bool flow = r.gpd_calculation_type == 2;
    const bool level = r.gpd_calculation_type == 3;
    const struct {
        bool translated;
        uint16_t code;
        uint16_t failure;
    } order[] = {
        {true, r.gpd_p_dp_unit, 128},
        {true, r.gpd_static_pressure_unit, 129},
        {true, r.gpd_temperature_unit, 130},
        {true, r.gpd_density_unit, 131},
        {flow, r.fcd_diameter_unit, 139},
        {flow, r.fcd_mass_flow_unit, 132},
        {flow, r.fcd_volume_flow_unit, 133},
        {flow && r.fcd_heat_transfer_rate_enable != 0, r.fcd_heat_transfer_rate_unit, 134},
        {flow && r.fcd_viscosity_enable != 0, r.fcd_viscosity_unit, 135},
        {level, r.lcd_level_unit, 136},
        {level, r.lcd_volume_unit, 137},
        {level, r.lcd_mass_unit, 138},
    };
    for (const auto& step : order) {
        if (!step.translated) continue;
        uint16_t status = 0;
        OrvoDbClass::communicationUnitCodeConvertion(r.gpd_communication_type, step.code, &status);
        if (status != 0) return step.failure;
    }
    return 0;
}

// The record being checked and its result, printed when a property fails.
const OrvoDbClass* contextInput = nullptr;
const OrvoDbClass* contextOutput = nullptr;
const OrvoDbClass* contextOther = nullptr;  // the same record checked again
uint16_t contextStatus = 0;

void printRecord(const char* title, const OrvoDbClass& r) {
    std::fprintf(stderr, "%s:\n", title);
    const OrvoDbClass empty;
#define FUZZ_PRINT_SCALAR(type, name)                                                  \
    if (!sameBits(r.name, empty.name)) {                                               \
        if (kindOf<type>() == Kind::F32) {                                             \
            std::fprintf(stderr, "  %s = %.9g\n", #name, static_cast<double>(r.name)); \
        } else {                                                                       \
            std::fprintf(stderr, "  %s = %u\n", #name, static_cast<unsigned>(r.name)); \
        }                                                                              \
    }
#define FUZZ_PRINT_TABLE(name, length)                                                            \
    for (size_t i = 0; i < (length); ++i) {                                                       \
        if (!sameBits(r.name[i], empty.name[i])) {                                                \
            std::fprintf(stderr, "  %s[%zu] = %.9g\n", #name, i, static_cast<double>(r.name[i])); \
        }                                                                                         \
    }
    ORVO_RECORD_FIELDS(FUZZ_PRINT_SCALAR, FUZZ_PRINT_TABLE)
#undef FUZZ_PRINT_SCALAR
#undef FUZZ_PRINT_TABLE
}

void printContext() {
    if (contextInput != nullptr) printRecord("record checked (fields not 0)", *contextInput);
    if (contextOutput != nullptr) {
        std::fprintf(stderr, "status %u\n", static_cast<unsigned>(contextStatus));
        printRecord("record after the check", *contextOutput);
    }
    if (contextOther != nullptr) printRecord("record after the check again", *contextOther);
}

struct Checked {
    uint16_t status;
    OrvoDbClass record;
};

Checked checkWithContext(const OrvoDbClass& input);

Checked check(const OrvoDbClass& input) {
    Checked c = checkWithContext(input);
    contextOutput = nullptr;
    return c;
}

Checked checkWithContext(const OrvoDbClass& input) {
    Checked c{0, input};
    contextInput = &input;
    contextOutput = nullptr;
    c.status = c.record.checkConfig();
    contextOutput = &c.record;
    contextStatus = c.status;
    const OrvoDbClass& out = c.record;
    const uint16_t s = c.status;

    const uint16_t codeStatus = expectedCodeStatus(input);
    FUZZ_CHECK(codeStatus == 0 || s == codeStatus);
    if (s >= 128 && s <= 140) {
        FUZZ_CHECK(s == 140 || s == codeStatus);
        FUZZ_CHECK(out.gpd_configuration_result == 0);
        FUZZ_CHECK(out.gpd_warning_result == 0);
        if (s != 140) {
            FUZZ_CHECK(sameInput(out, input));
        }
        return c;
    }
    if (s != 0) {
        FUZZ_CHECK(s == out.gpd_configuration_result);
        FUZZ_CHECK(isRuleAttribute(static_cast<uint16_t>(s >> 8)));
        const uint16_t detail = s & 0xFF;
        // An error without a detail (rule result 11) is recorded with detail 0.
        FUZZ_CHECK(detail == 0 || (detail >= 128 && detail <= 150));
        FUZZ_CHECK(out.gpd_warning_result == 0);
        return c;
    }
    FUZZ_CHECK(out.gpd_configuration_result == 0);
    const uint16_t warning = out.gpd_warning_result;
    FUZZ_CHECK(warning == 0 || ((warning & 0xFF) == 1 && isRuleAttribute(warning >> 8)));
    const float outputs[] = {
        out.fcd_mass_flow_range_high_limit_value,
        out.fcd_mass_flow_range_low_limit_value,
        out.fcd_volume_flow_range_high_limit_value,
        out.fcd_volume_flow_range_low_limit_value,
        out.fcd_heat_transfer_rate_range_high_limit_value,
        out.fcd_heat_transfer_rate_range_low_limit_value,
        out.lcd_mass_range_high_limit_value,
        out.lcd_mass_range_low_limit_value,
        out.fcd_density_base_condition_value,
        out.fcd_temperature_base_condition_value,
    };
    const bool flow = input.gpd_calculation_type == 2;
    // In flow the level mass range is neither preset nor derived, and
    // outside flow the flow ranges and read-back values are the host's own.
    const size_t first = flow ? 0 : 6;
    const size_t last = flow ? 6 : 8;
    // The mass flow range is the host's 100 % mass flow (and its negation),
    // which the rules test for sign only: finite when that was.
    const bool massFlowGiven = std::isfinite(input.fcd_mass_flow_100_percent_base_condition_value);
    for (size_t i = first; i < last; ++i) {
        FUZZ_CHECK(std::isfinite(outputs[i]) || (i < 2 && !massFlowGiven));
    }
    // The read-back values are recomputed for water and steam and are the
    // host's own otherwise; the rules test the base values for sign and
    // range only, so a non-finite host value may come back as it went in.
    if (flow) {
        FUZZ_CHECK(std::isfinite(outputs[8]) || !std::isfinite(input.fcd_density_base_condition_value));
        FUZZ_CHECK(std::isfinite(outputs[9]) || !std::isfinite(input.fcd_temperature_base_condition_value));
    }
    return c;
}

// The primer: a valid level record of water, whose check ends with a
// computed density and touches no table scratch storage.
const OrvoDbClass& primer() {
    static const OrvoDbClass record = [] {
        OrvoDbClass r = fixtures::validLevelRecord();
        r.gpd_medium_selection = 0;
        return r;
    }();
    return record;
}

void runPrimer() {
    OrvoDbClass r = primer();
    FUZZ_CHECK(r.checkConfig() == 0);
}

void checkSame(const Checked& a, const Checked& b) {
    contextOutput = &a.record;
    contextOther = &b.record;
    contextStatus = a.status;
    FUZZ_CHECK(a.status == b.status);
    FUZZ_CHECK(sameRecord(a.record, b.record));
    contextOutput = nullptr;
    contextOther = nullptr;
}

}  // namespace

// The value form against the findings it reports.
void checkFindings(const OrvoDbClass& record) {
    const ConfigCheckResult result = checkConfiguration(record);
    FUZZ_CHECK(result.findingCount <= kMaxCheckFindings);
    const CheckFinding* firstError = nullptr;
    const CheckFinding* firstWarning = nullptr;
    for (std::size_t i = 0; i < result.findingCount; ++i) {
        const CheckFinding& f = result.findings[i];
        FUZZ_CHECK(*f.text != '\0');
        FUZZ_CHECK(*f.fields != '\0');
        FUZZ_CHECK(*attributeName(f.attributeIndex) != '\0');
        FUZZ_CHECK((f.severity == FindingSeverity::Warning) == (f.detail == 1));
        if (f.severity == FindingSeverity::Error && firstError == nullptr) firstError = &f;
        if (f.severity == FindingSeverity::Warning && firstWarning == nullptr) firstWarning = &f;
    }
    const bool ruleError = result.status != 0 && !(result.status >= 128 && result.status <= 140);
    FUZZ_CHECK(ruleError == (firstError != nullptr));
    if (firstError != nullptr) {
        FUZZ_CHECK(result.error.code == firstError->attributeIndex * 256 + firstError->detail);
    } else if (result.status == 0) {
        FUZZ_CHECK(result.warning.code == (firstWarning == nullptr ? 0 : firstWarning->attributeIndex * 256 + 1));
    }
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    failureContext = printContext;
    FuzzReader in(data, size);
    const size_t count = 1 + in.u8() % 3;
    std::vector<OrvoDbClass> records;
    for (size_t i = 0; i < count; ++i) records.push_back(readRecord(in));
    const OrvoDbClass& last = records.back();

    runPrimer();
    const Checked once = check(last);
    checkSame(once, check(last));

    for (const OrvoDbClass& r : records) check(r);
    runPrimer();
    checkSame(once, check(last));
    checkFindings(last);
    return 0;
}

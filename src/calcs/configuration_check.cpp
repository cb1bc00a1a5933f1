// checkConfiguration: the configuration check as a function of its record,
// on a device parameter image of its own.
#include "orvocalcs/configuration_check.hpp"

#include <cmath>
#include <cstddef>

#include "calcs/image_as_given.hpp"
#include "calcs/range_derivation.hpp"
#include "config/business_rules.hpp"
#include "config/device_parameter_image.hpp"
#include "config/result_texts.hpp"
#include "config/rule_findings.hpp"
#include "config/unit_normalisation.hpp"
#include "numerics/heat_transfer_rate.hpp"
#include "numerics/operating_density.hpp"

namespace OrvoCalcs {

namespace {

// Everything a configuration check reads or writes besides the record: the
// calling thread's device parameter image with its registers and spline
// scratch area, the last operating density and the derivation flags. A
// snapshot of it, taken on construction and put back on destruction, lets a
// check start from zero without disturbing the image that the thread's
// OrvoDbClass::checkConfig calls work on.
class DeviceImageScope {
public:
    // saved_ is filled in the initialiser list, before the body runs, so the snapshot holds the
    // caller's state. Installing first would save the blank image and lose the caller's values for
    // good. Image{} value-initialises the members, so nothing from an earlier check carries over.
    DeviceImageScope() : saved_(capture()) { install(Image{}); }
    // Runs on every way out of the enclosing scope, after the return value has been formed, so
    // code in that scope still sees the check's own state up to its return statement.
    ~DeviceImageScope() { install(saved_); }
    // A copy would hold the same snapshot and install it a second time when destroyed, overwriting
    // whatever the thread had written since the first restore.
    DeviceImageScope(const DeviceImageScope&) = delete;
    DeviceImageScope& operator=(const DeviceImageScope&) = delete;

private:
    // Each member pairs with one live variable in transfer(). A new piece of state needs both a
    // member here and a line there: with the member alone it compiles, but the live variable is
    // neither cleared for the check nor restored after it.
    struct Image {
        _T_FLOW_EXTERNAL external;
        _T_FLOW_REPLACE_STATIC_FREQUENT_STATIC_DEFAULT staticDefault;
        _T_FLOW_REPLACE_STATIC_FREQUENT_STATIC_DEFAULT staticDefaultDefault;
        _T_FLOW_REPLACE_STATIC_FREQUENT_CONSTANT_DEFAULT constantDefault;
        _T_FLOW_UNPROTECTED unprotected;
        _T_FLOW_PROTECTED protectedBlock;
        _T_FLOW_REPLACE_STATIC_CYCLIC cyclic;
        _T_FLOW_DYNAMIC_DUPLICATED dynamicDuplicated;
        _T_FLOW_CONSTANT constant;
        T_RAM_TBL splineScratch;
        uint8_t liquidTableSize;
        T_ZTABLE comprFactorTable;
        float baseCompFactor;
        float staticPressure;
        float molarMassSum;
        float liquidDensity2ndDer[kLiquidTablePoints];
        float gasViscosity2ndDer[kGasViscosityTablePoints];
        float comprFactor2ndDer[kGasTableFactors];
        float heatCapacity2ndDer[kSpecificHeatTablePoints];
        float lastDensity;
        RangeDerivation derivation;
    };

    // Serves scalars and structs by plain assignment. Arrays match this template too, but overload
    // resolution prefers the more specialised array form below, which is needed because arrays
    // cannot be assigned.
    template <typename T>
    static void copy(const T& from, T& to) {
        to = from;
    }
    // N is deduced from both arguments, so a snapshot array whose length differs from its live
    // table fails to compile instead of being copied in part.
    template <typename T, std::size_t N>
    static void copy(const T (&from)[N], T (&to)[N]) {
        for (std::size_t i = 0; i < N; ++i) to[i] = from[i];
    }

    // Both directions of the copy list every piece of the state once, in
    // the same order, through this one function.
    template <typename ImageRef, typename Copy>
    static void transfer(ImageRef& image, Copy copyPair) {
        // The image member is the first argument and the live variable the second, whichever way
        // the data flows; the callable decides the direction. ImageRef deduces to const Image when
        // called from install(), so a callable that tried to write into the snapshot there would
        // not compile.
        copyPair(image.external, flowExternal);
        copyPair(image.staticDefault, flowReplaceStaticFrequentStaticDefault);
        copyPair(image.staticDefaultDefault, flowReplaceStaticFrequentStaticDefaultDefault);
        copyPair(image.constantDefault, flowReplaceStaticFrequentConstantDefault);
        copyPair(image.unprotected, flowUnprotected);
        copyPair(image.protectedBlock, flowProtected);
        copyPair(image.cyclic, flowReplaceStaticCyclic);
        copyPair(image.dynamicDuplicated, flowDynamicDuplicated);
        copyPair(image.constant, flowConstant);
        copyPair(image.splineScratch, ramTbl);
        copyPair(image.liquidTableSize, liquidSplineTableSize);
        copyPair(image.comprFactorTable, zTable);
        copyPair(image.baseCompFactor, z_BaseCompFact);
        copyPair(image.staticPressure, sp_StaticPress);
        copyPair(image.molarMassSum, molMassSum);
        copyPair(image.liquidDensity2ndDer, liqDensTbl2ndDer);
        copyPair(image.gasViscosity2ndDer, gasViscTbl2ndDer);
        copyPair(image.comprFactor2ndDer, gasZCompFctTbl2ndDer);
        copyPair(image.heatCapacity2ndDer, heatCapacityTbl2ndDer);
        copyPair(image.lastDensity, retValDensity);
        // Part of the state because checkConfiguration reads these flags after the check. They
        // have to start cleared, or a limit derived for an earlier record could pass as derived
        // for this one.
        copyPair(image.derivation, lastRangeDerivation);
    }

    static Image capture() {
        Image image{};
        // Copies live to saved, the reverse of the argument order in which transfer() hands over
        // the pair.
        transfer(image, [](auto& saved, auto& live) { copy(live, saved); });
        return image;
    }

    static void install(const Image& image) {
        transfer(image, [](const auto& saved, auto& live) { copy(saved, live); });
    }

    Image saved_;
};

// Splits a packed code into its high and low byte and keeps the whole as well: 3077 is 0x0C05 and
// gives {3077, 12, 5}.
CheckResultCode decode(uint16_t code) {
    return CheckResultCode{code, static_cast<uint16_t>(code >> 8), static_cast<uint8_t>(code & 0xFFU)};
}

// Statuses with which the record never reached the rules: a unit code that
// was not translated, or a failed unit normalisation.
constexpr uint16_t kFirstUnitCodeStatus = 128;
constexpr uint16_t kUnitNormalisationStatus = 140;

// Both ends belong to the range, so 128 and 140 stop before the rules while 127 and 141 do not.
// Status 0 is outside it too, which lets callers test this first and success afterwards.
bool stoppedBeforeRules(uint16_t status) {
    return status >= kFirstUnitCodeStatus && status <= kUnitNormalisationStatus;
}

constexpr const char* kStoppedBeforeRules =
    "the check stopped before the rules (a unit code or the unit normalisation failed)";
constexpr const char* kRuleError = "the check found an error: ranges are derived only when it passes";
constexpr const char* kNotFlow = "the record's calculation type is not flow";
constexpr const char* kNotLevel = "the record's calculation type is not level";
constexpr const char* kNeitherFlowNorLevel =
    "the calculation type is neither flow nor level: the mass unit is not translated, and the range is "
    "left in kg";
constexpr const char* kNoHeatRate = "no heat transfer rate is computed (it is disabled, or the medium is a gas)";
constexpr const char* kNotFinite =
    "it could not be formed: the result is not finite (a base density or standard density of 0, an "
    "overflow beyond the single-precision range, or a value that is not a number)";
constexpr const char* kHighNotDerived = "its high limit could not be formed";
constexpr const char* kOverflowsInUnit = "it is not finite in the record's unit (it overflows)";

CheckedValue derivedValue(float value) {
    return CheckedValue{value, true, ""};
}
// The number is handed on even though it does not count as derived, and it may be infinite or NaN.
// The flag has to be looked at before the value is used.
CheckedValue notDerived(float value, const char* why) {
    return CheckedValue{value, false, why};
}

// A derived range limit: why it is not derived, in the order the reasons
// arise, or derived.
CheckedValue rangeLimit(float value, uint16_t status, bool rightType, const char* wrongType, bool derivedByCheck,
                        const char* notFormed) {
    // The order of the tests decides which reason is reported. Status 130 is also non-zero, so
    // testing for a rule error first would blame the rules for a failed unit code. In the same way
    // a record of the wrong type that also failed a rule reports the failure, not its type.
    if (stoppedBeforeRules(status)) return notDerived(value, kStoppedBeforeRules);
    if (status != 0) return notDerived(value, kRuleError);
    if (!rightType) return notDerived(value, wrongType);
    // Both conditions are needed: the flag tells whether the check derived the limit at all, and
    // the finiteness test catches one that was flagged as derived but came out infinite or NaN.
    if (!derivedByCheck || !std::isfinite(value)) return notDerived(value, notFormed);
    return derivedValue(value);
}

// The record unit field of each unit category (see business_rules.hpp), and
// the unit of the categories without one.
struct CategoryUnit {
    // A pointer to member, so one constant table serves any record; it is applied with
    // record.*field. Null means the category has no unit code in the record, and fixed then holds
    // the unit text, or an empty string.
    uint16_t OrvoDbClass::*field;
    const char* fixed;
};
// Indexed directly by the category number, so the position of a row is its meaning. Rows must not
// be reordered or left out.
constexpr CategoryUnit kCategoryUnits[] = {
    /*  0 */ {nullptr, ""},
    /*  1 */ {&OrvoDbClass::gpd_p_dp_unit, ""},
    /*  2 */ {&OrvoDbClass::gpd_static_pressure_unit, ""},
    /*  3 */ {&OrvoDbClass::gpd_temperature_unit, ""},
    /*  4 */ {&OrvoDbClass::fcd_mass_flow_unit, ""},
    /*  5 */ {&OrvoDbClass::fcd_volume_flow_unit, ""},
    /*  6 */ {&OrvoDbClass::gpd_density_unit, ""},
    /*  7 */ {&OrvoDbClass::fcd_diameter_unit, ""},
    /*  8 */ {&OrvoDbClass::fcd_viscosity_unit, ""},
    /*  9 */ {nullptr, "MJ/m3"},
    /* 10 */ {nullptr, "kJ/(kg K)"},
    /* 11 */ {&OrvoDbClass::fcd_heat_transfer_rate_unit, ""},
    /* 12 */ {&OrvoDbClass::lcd_level_unit, ""},
    /* 13 */ {&OrvoDbClass::lcd_volume_unit, ""},
    /* 14 */ {&OrvoDbClass::lcd_mass_unit, ""},
};
// Catches a category added or removed without its row. It compares only the count, so two swapped
// rows would still compile.
static_assert(sizeof(kCategoryUnits) / sizeof(kCategoryUnits[0]) == kUnitCategoryMass + 1);

// A compared value in the host's unit.
float inHostUnit(const ComparedValue& compared, uint8_t category, FindingScale scale) {
    // A value that stands in a field is looked up as the host gave it, which avoids the rounding
    // of a conversion to the base unit and back. Only computed values take the conversions below.
    if (compared.field != nullptr) return valueAsGiven(compared.field);
    const auto value = static_cast<float>(compared.value);
    switch (scale) {
        case FindingScale::Quantity:
            return valueFromBase(category, value);
        // A difference must be scaled without the unit's zero offset: 10 K of difference is 10
        // degrees Celsius, whereas converting it as a temperature would give -263.15.
        case FindingScale::Difference:
            return differenceFromBase(category, value);
        case FindingScale::Percent:
        case FindingScale::Plain:
            break;
    }
    return value;
}

// Joins three sources: the rule gives the attribute and unit category, the log entry gives the
// result and the compared numbers, and the text table gives the wording. The record supplies only
// the unit codes.
CheckFinding findingOf(const RuleFinding& logged, const OrvoDbClass& record) {
    const T_BsnRules& rule = *logged.rule;
    const RuleComparison& comparison = logged.comparison;
    CheckFinding finding{};
    finding.attributeIndex = rule.objectIndex;
    finding.detail = logged.result == kRuleErrorNoDetail ? uint8_t{0} : static_cast<uint8_t>(logged.result);
    finding.severity = logged.result == kRuleWarning ? FindingSeverity::Warning : FindingSeverity::Error;
    // A range pair is its two named fields; only tables show an element.
    constexpr uint8_t kLargestPair = 2;
    // An element count of 1 or 2 reports no element, 3 or more reports the one that was compared.
    // Without a noted comparison there is no element to show, whatever the rule's count is.
    finding.element = comparison.noted && rule.elementCount > kLargestPair ? comparison.element : kNoElement;
    // The variant counts only if a comparison was noted; otherwise the lookup uses variant 0. A
    // null result is turned into empty strings below.
    const ResultTextEntry* text =
        findResultText(finding.attributeIndex, finding.detail, comparison.noted ? comparison.variant : 0);
    finding.text = text != nullptr ? text->text : "";
    finding.fields = text != nullptr ? text->fields : "";
    finding.unit = "";
    // Rules that noted no comparison end here with text but no numbers; value, limit and their
    // flags stay as finding{} set them.
    if (!comparison.noted) return finding;

    // The table has 15 rows, so a category of 15 or more falls back to the one without a unit
    // instead of reading past the end.
    const uint8_t category =
        rule.unitCategory < sizeof(kCategoryUnits) / sizeof(kCategoryUnits[0]) ? rule.unitCategory : kUnitCategoryNone;
    finding.hasValue = true;
    finding.value = inHostUnit(comparison.value, category, comparison.scale);
    finding.hasLimit = comparison.hasLimit;
    if (comparison.hasLimit) finding.limit = inHostUnit(comparison.limit, category, comparison.scale);
    if (comparison.scale == FindingScale::Percent) {
        finding.unit = "%";
    } else if (comparison.scale != FindingScale::Plain) {
        const CategoryUnit& unit = kCategoryUnits[category];
        // A unit comes either as a code or as text: category 1 gives the record's own code and an
        // empty text, category 9 gives code 0 and "MJ/m3".
        finding.unitCode = unit.field != nullptr ? record.*unit.field : uint16_t{0};
        finding.unit = unit.fixed;
    }
    return finding;
}

// Takes the findings log of the rules engine, and clears the copy of the
// image as given, while the check's image is still in place.
void collectFindings(const OrvoDbClass& record, uint16_t status, ConfigCheckResult* result) {
    result->findingCount = 0;
    if (stoppedBeforeRules(status)) return;
    // Bounded by the log and by the room in the result. Findings beyond kMaxCheckFindings are
    // dropped, and the rest keep the order in which they were logged.
    for (std::size_t i = 0; i < ruleFindings.count && i < kMaxCheckFindings; ++i) {
        result->findings[result->findingCount++] = findingOf(ruleFindings.entries[i], record);
    }
}

}  // namespace

ConfigCheckResult checkConfiguration(const OrvoDbClass& record) noexcept {
    // Has to be the first object here and live to the end: the flags read through
    // lastRangeDerivation belong to this check only until its destructor puts the caller's state
    // back.
    const DeviceImageScope freshImage;
    // checkConfig writes result codes and derived limits into the object it runs on, so it gets a
    // copy and the caller's record stays unchanged.
    OrvoDbClass checkedRecord = record;
    ConfigCheckResult result{};
    // imageAsGiven is not among the members DeviceImageScope saves, so it is set by hand: captured
    // is cleared so that a copy from an earlier check is not taken for this one, and wanted is
    // true only around the call.
    imageAsGiven.wanted = true;
    imageAsGiven.captured = false;
    result.status = checkedRecord.checkConfig();
    imageAsGiven.wanted = false;
    result.error = decode(checkedRecord.gpd_configuration_result);
    result.warning = decode(checkedRecord.gpd_warning_result);
    // Passes the caller's record, not the checked copy, so the unit codes in the findings are
    // those the caller supplied.
    collectFindings(record, result.status, &result);

    const RangeDerivation& derived = lastRangeDerivation;
    const uint16_t status = result.status;
    const bool flow = checkedRecord.gpd_calculation_type == kCalculationTypeFlow;
    const bool level = checkedRecord.gpd_calculation_type == kCalculationTypeLevel;
    // Matters only when level is false: a flow record is told it is not level, any other type that
    // neither unit is translated. For a level record rangeLimit never gets as far as this text.
    const char* massNotDerived = flow ? kNotLevel : kNeitherFlowNorLevel;
    const OrvoDbClass& r = checkedRecord;
    result.massFlowRangeHigh =
        rangeLimit(r.fcd_mass_flow_range_high_limit_value, status, flow, kNotFlow, derived.massFlowHigh, kNotFinite);
    // If the high limit failed, the low one names that as its reason; only with a derived high
    // limit is its own result called not finite.
    result.massFlowRangeLow = rangeLimit(r.fcd_mass_flow_range_low_limit_value, status, flow, kNotFlow,
                                         derived.massFlowLow, derived.massFlowHigh ? kNotFinite : kHighNotDerived);
    result.volumeFlowRangeHigh = rangeLimit(r.fcd_volume_flow_range_high_limit_value, status, flow, kNotFlow,
                                            derived.volumeFlowHigh, kNotFinite);
    result.volumeFlowRangeLow =
        rangeLimit(r.fcd_volume_flow_range_low_limit_value, status, flow, kNotFlow, derived.volumeFlowLow,
                   derived.volumeFlowHigh ? kNotFinite : kHighNotDerived);
    // With no heat rate computed, a missing limit is expected, so that reason takes the place of
    // the numeric one.
    result.heatTransferRateRangeHigh =
        rangeLimit(r.fcd_heat_transfer_rate_range_high_limit_value, status, flow, kNotFlow,
                   derived.heatTransferRateHigh, heatTransferRateComputed() ? kNotFinite : kNoHeatRate);
    result.heatTransferRateRangeLow =
        rangeLimit(r.fcd_heat_transfer_rate_range_low_limit_value, status, flow, kNotFlow, derived.heatTransferRateLow,
                   heatTransferRateComputed() ? kHighNotDerived : kNoHeatRate);
    // Unlike the flow ranges, each mass limit gives its own reason and does not refer to the
    // other.
    result.massRangeHigh =
        rangeLimit(r.lcd_mass_range_high_limit_value, status, level, massNotDerived, derived.massHigh, kNotFinite);
    result.massRangeLow =
        rangeLimit(r.lcd_mass_range_low_limit_value, status, level, massNotDerived, derived.massLow, kNotFinite);

    // The read-back runs also after a rule error, from the normalised image.
    auto readBack = [&](float value) {
        if (stoppedBeforeRules(status)) return notDerived(value, kStoppedBeforeRules);
        if (!flow) return notDerived(value, kNotFlow);
        if (!std::isfinite(value)) return notDerived(value, kOverflowsInUnit);
        return derivedValue(value);
    };
    result.densityBase = readBack(r.fcd_density_base_condition_value);
    result.temperatureBase = readBack(r.fcd_temperature_base_condition_value);
    return result;
}

}  // namespace OrvoCalcs

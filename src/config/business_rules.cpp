/*
 * Runs the table of configuration rules against the calling thread's device parameter image and
 * condenses the outcome into one code. ValidateCofiguration hands the thread's table to
 * validateRuleTable, which passes each row to ValidateBusinessRule; that one filters by
 * calculation type and then calls the row's function on its attribute. Violations go to the
 * thread's error, warning and details registers, which keep the first ten and are emptied at the
 * start of a run. The image therefore has to be filled, the rules run and the codes read on one
 * and the same thread.
 */
#include "config/business_rules.hpp"

#include <array>
#include <tuple>

#include "config/rule_findings.hpp"

namespace OrvoCalcs {

namespace {

// The calling thread's image blocks.
_T_FLOW_EXTERNAL& ext() {
    return flowExternal;
}
_T_FLOW_REPLACE_STATIC_FREQUENT_STATIC_DEFAULT& img() {
    return flowReplaceStaticFrequentStaticDefault;
}

// A category other than kNone declares the attribute to be floats. Rows 44, 45, 52 and 54 point at
// single selection bytes and so must keep kNone.
constexpr uint8_t kNone = kUnitCategoryNone;
constexpr uint8_t kDp = kUnitCategoryPressureDifference;
constexpr uint8_t kSp = kUnitCategoryStaticPressure;
constexpr uint8_t kTemp = kUnitCategoryTemperature;
constexpr uint8_t kMassFlow = kUnitCategoryMassFlow;
constexpr uint8_t kVolFlow = kUnitCategoryVolumeFlow;
constexpr uint8_t kDens = kUnitCategoryDensity;
constexpr uint8_t kDiam = kUnitCategoryDiameter;
constexpr uint8_t kVisc = kUnitCategoryViscosity;
constexpr uint8_t kCalVal = kUnitCategoryCalorificValue;
constexpr uint8_t kSpHeat = kUnitCategorySpecificHeatCapacity;
constexpr uint8_t kHeatRate = kUnitCategoryHeatTransferRate;
constexpr uint8_t kLevel = kUnitCategoryLevel;
constexpr uint8_t kVolume = kUnitCategoryVolume;
constexpr uint8_t kMass = kUnitCategoryMass;

constexpr uint8_t kFlow = kApplicationFlow;
constexpr uint8_t kLvl = kApplicationLevel;
constexpr uint8_t kBoth = kApplicationBoth;

// The business rules in table order. An attribute of two elements is a high
// limit followed by its low limit. A rule without a function never reports;
// its attribute is still normalised. Each thread has its own copy of the
// table, built when the thread first uses it, whose attributes are that
// thread's image fields.
//
// Each row: {attribute, objectIndex, elementCount,
//            rule function, unit category, application}.
// The rows are counted where they are written: a table of other than
// kBusinessRuleCount rows does not compile, so a missing row cannot become an
// empty rule. A row with a field left out is a -Wmissing-field-initializers
// warning, an error under ORVOCALCS_WERROR as in CI.
auto businessRuleRows() {
    // The position of a row decides when its rule runs, and so which violation becomes entry 0 of
    // a register. A limit pair names only its high limit, so the low limit has to stay the next
    // float in the image. Names without & are arrays and give the address of their first element;
    // their counts repeat the image's table lengths, such as 63 for 9 pressures by 7 temperatures.
    // An objectIndex need not be unique: rows 0 to 5 share 203, and none of them has a function.
    return std::to_array<T_BsnRules>({
        /*  0 */ {&ext().p_dp_sensor_high_limit_value, 203, 2, nullptr, kDp, kBoth},
        /*  1 */ {&ext().static_pressure_sensor_high_limit_value, 203, 2, nullptr, kSp, kBoth},
        /*  2 */ {&ext().temperature_sensor_high_limit_value, 203, 2, nullptr, kTemp, kBoth},
        /*  3 */ {&ext().p_dp_sensor_min_span_value, 203, 1, nullptr, kDp, kBoth},
        /*  4 */ {&ext().static_pressure_sensor_min_span_value, 203, 1, nullptr, kSp, kBoth},
        /*  5 */ {&ext().temperature_sensor_min_span_value, 203, 1, nullptr, kTemp, kBoth},
        /*  6 */ {&img().p_dp_range_high_limit_value, 24, 2, flowMaxMinDpMedia_PutRules, kDp, kBoth},
        /*  7 */ {&img().static_pressure_range_high_limit_value, 25, 2, flowMaxMinSpMedia_PutRules, kSp, kBoth},
        /*  8 */ {&img().temperature_range_high_limit_value, 26, 2, flowMaxMinTempMedia_PutRules, kTemp, kBoth},
        /*  9 */ {&img().p_dp_base_condition_value, 19, 1, flowDiffPresBaseVal_PutRules, kDp, kFlow},
        /* 10 */ {&img().static_pressure_base_condition_value, 17, 1, flowStaticPresBaseVal_PutRules, kSp, kFlow},
        /* 11 */ {&img().temperature_base_condition_value, 20, 1, flowTempBaseVal_PutRules, kTemp, kFlow},
        /* 12 */ {&img().mass_flow_100_percent_base_condition_value, 30, 1, flowStandard_PutRules, kMassFlow, kFlow},
        /* 13 */ {&img().mass_flow_range_high_limit_value, 27, 2, flowMaxMinRanges_PutRules, kMassFlow, kFlow},
        /* 14 */ {&img().volume_flow_range_high_limit_value, 28, 2, flowMaxMinRanges_PutRules, kVolFlow, kFlow},
        /* 15 */ {&img().p_dp_substitute_value, 40, 1, nullptr, kDp, kBoth},
        /* 16 */ {&img().static_pressure_substitute_value, 41, 1, flowStaticPresSubstVal_PutRules, kSp, kBoth},
        /* 17 */ {&img().temperature_substitute_value, 42, 1, flowTempSubstVal_PutRules, kTemp, kBoth},
        /* 18 */
        {&img().mass_flow_percentage_base_condition_value, 49, 1, flowPercentMaxFlowBase_PutRules, kNone, kFlow},
        /* 19 */
        {&img().isentropic_exponent_base_condition_value, 48, 1, flowIsentropicExpoBase_PutRules, kNone, kFlow},
        /* 20 */ {&img().density_base_condition_value, 50, 1, flowDensityFluidBase_PutRules, kDens, kBoth},
        /* 21 */ {&img().tube_diameter_base_condition_value, 81, 1, flowTubeBaseDia_PutRules, kDiam, kFlow},
        /* 22 */ {&img().diamter_ratio_value, 82, 1, flowDiaRatio_PutRules, kNone, kFlow},
        /* 23 */ {&img().reynolds_number_base_condition_value, 83, 1, flowReyNrBase_PutRules, kNone, kFlow},
        /* 24 */
        {img().spline_liquid_density_temperature_table_values, 54, 6, flowTempLiqDensTable_PutRules, kTemp, kBoth},
        /* 25 */ {img().spline_liquid_density_table_values, 55, 6, flowDensityLiqDensTable_PutRules, kDens, kBoth},
        /* 26 */ {img().liquid_viscosity_table_values, 57, 5, flowViscosityConsts_PutRules, kVisc, kFlow},
        /* 27 */ {img().spline_gas_viscosity_temperature_table_values, 62, 3, flowTempViscTable_PutRules, kTemp, kFlow},
        /* 28 */ {img().spline_gas_viscosity_table_values, 63, 3, flowViscTable_PutRules, kVisc, kFlow},
        /* 29 */ {img().gas_viscosity_aiche_constant_table_values, 64, 4, nullptr, kVisc, kFlow},
        /* 30 */ {&img().gas_density_standard_condition_value, 66, 1, flowGasDensityStd_PutRules, kDens, kBoth},
        /* 31 */ {img().spline_gas_static_pressure_table_values, 68, 9, flowPressGasTable_PutRules, kSp, kBoth},
        /* 32 */ {img().spline_gas_temperature_table_values, 69, 7, flowTempGasTable_PutRules, kTemp, kBoth},
        /* 33 */ {img().spline_gas_compr_factor_table_values, 70, 63, flowComprFactGasTable_PutRules, kNone, kBoth},
        /* 34 */ {&img().gas_compr_factor_normal_condition, 71, 1, flowComprFactGasNorm_PutRules, kNone, kBoth},
        /* 35 */ {&img().calorific_value, 72, 1, flowCalorificVal_PutRules, kCalVal, kBoth},
        /* 36 */ {img().mole_fractions_table_values, 74, 21, flowMoleFractions_PutRules, kNone, kBoth},
        /* 37 */
        {img().spline_specific_heat_temperature_table_values, 75, 5, flowTempSpHeatTable_PutRules, kTemp, kFlow},
        /* 38 */
        {img().spline_specific_heat_transfer_rate_table_values, 76, 5, flowHeatTrSpHeatTable_PutRules, kSpHeat, kFlow},
        /* 39 */ {&img().leg_temperature_substitute_value, 134, 1, flowLegTempSubstVal_PutRules, kTemp, kLvl},
        /* 40 */
        {&img().top_tank_static_pressure_base_condition_value, 18, 1, flowStaticPresBaseValTop_PutRules, kSp, kLvl},
        /* 41 */ {&img().top_tank_temperature_base_condition_value, 21, 1, flowTempBaseValTop_PutRules, kTemp, kLvl},
        /* 42 */ {&img().top_tank_density_base_condition_value, 51, 1, flowDensityFluidBaseTop_PutRules, kDens, kLvl},
        /* 43 */ {&img().heat_transfer_rate_range_high_limit_value, 29, 2, nullptr, kHeatRate, kFlow},
        /* 44 */ {&img().top_tank_medium_selection, 133, 1, flowTopTankMedium_PutRules, kNone, kLvl},
        /* 45 */ {&img().medium_selection, 15, 1, flowMedium_PutRules, kNone, kBoth},
        /* 46 */ {&img().offset_value, 137, 1, nullptr, kLevel, kLvl},
        /* 47 */ {&img().leg_height_value, 138, 1, nullptr, kLevel, kLvl},
        /* 48 */ {&img().mounting_position_value, 139, 1, nullptr, kLevel, kLvl},
        /* 49 */ {&img().level_range_high_limit_value, 140, 2, flowMaxMinRanges_PutRules, kLevel, kLvl},
        /* 50 */ {&img().volume_range_high_limit_value, 141, 2, flowMaxMinRanges_PutRules, kVolume, kLvl},
        /* 51 */ {&img().mass_range_high_limit_value, 142, 2, nullptr, kMass, kLvl},
        /* 52 */ {&img().square_root_direction_selection, 158, 1, flowSqrFnType_PutRules, kNone, kFlow},
        /* 53 */ {&img().viscosity_value, 201, 1, nullptr, kVisc, kFlow},
        /* 54 */ {&img().mass_flow_gas_selection, 47, 1, flowSel_PutRules, kNone, kFlow},
    });
}

// decltype looks only at the return type and never calls the function, so the count is checked at
// compile time although the row addresses exist only at run time.
static_assert(std::tuple_size_v<decltype(businessRuleRows())> == kBusinessRuleCount, "one row per business rule");

}  // namespace

// The const covers the rows, not the image: ptrValue is a void*, so the fields stay writable
// through it. The addresses are valid only as long as the thread that built the table.
thread_local const std::array<T_BsnRules, kBusinessRuleCount> stBsnRules = businessRuleRows();

// Hands on the function's result unchanged, so a detail code reaches validateRuleTable as it is. A
// rule that does not apply looks the same to the caller as one that passed.
uint16_t ValidateBusinessRule(T_BsnRules stBussinessRule) {
    if (stBussinessRule.putRules == nullptr) {
        return kRulePassed;
    }
    // Read from the image on every call, so the calculation type has to be in place before the
    // rules run.
    const uint8_t calculationType = flowReplaceStaticFrequentStaticDefault.calculation_type;
    const uint8_t application = stBussinessRule.application;
    // Type 2 runs the rows marked kFlow or kBoth, type 3 those marked kLvl or kBoth, and type 1
    // none. Any other type, such as the 0 of a fresh image, runs the kBoth rows alone.
    const bool applies = (calculationType == kCalculationTypeFlow && application == kApplicationFlow) ||
                         (calculationType == kCalculationTypeLevel && application == kApplicationLevel) ||
                         (calculationType != kCalculationTypeNone && application == kApplicationBoth);
    if (!applies) {
        return kRulePassed;
    }
    // elementCount is not passed on, so the function has to know the length of its attribute. One
    // function can serve several rows, as flowMaxMinRanges_PutRules does for rows 13, 14, 49 and
    // 50; only the index and the address tell it which one is meant.
    return stBussinessRule.putRules(stBussinessRule.objectIndex, kWholeAttribute, stBussinessRule.ptrValue);
}

uint16_t ValidateCofiguration() {
    return validateRuleTable(stBsnRules.data(), stBsnRules.size());
}

// Every rule runs, also after a violation; the error and details registers are
// appended together, so their entries correspond one to one.
uint16_t validateRuleTable(const T_BsnRules* rules, std::size_t ruleCount) {
    // The thread's registers, looked up once.
    T_ERROR_REG* const errors = errorRegister;
    T_ERROR_REG* const warnings = warningRegister;
    T_ERROR_REG* const details = detailsRegister;
    // The counts start at 0 so that the code returned at the end reflects this run alone. The
    // error and details registers have to be emptied together, or their entries would no longer
    // pair up.
    resetRuleViolationCount(errors);
    startRuleFindings();
    resetRuleViolationCount(warnings);
    resetRuleViolationCount(details);

    for (std::size_t r = 0; r < ruleCount; ++r) {
        const T_BsnRules& rule = rules[r];
        const uint16_t result = ValidateBusinessRule(rule);
        if (result == kRulePassed) {
            continue;
        }
        // Called ahead of the registers and their limit of ten, so an eleventh violation is still
        // passed on here, warnings included.
        logRuleFinding(&rule, result);
        // A warning leaves before the details register is touched; an entry there would shift the
        // details against the errors.
        if (result == kRuleWarning) {
            registerRuleViolation(warnings, rule.objectIndex);
            continue;
        }
        registerRuleViolation(errors, rule.objectIndex);
        // An error without detail still takes a slot, as 0. If rule 24 returns 11 and rule 50
        // returns 12, the errors are 24, 50 and the details 0, 12; without the 0, the 12 would
        // stand beside 24.
        registerRuleViolation(details, result == kRuleErrorNoDetail ? uint16_t{0} : result);
    }

    // Errors outrank warnings, so 42 can also mean that both were found. The count is a sufficient
    // test because the first violation always fits into an emptied register.
    if (errors->count > 0) {
        return kRulesErrors;
    }
    if (warnings->count > 0) {
        return kRuleWarning;
    }
    return kRulePassed;
}

// The bound keeps count at 10 or below and the write inside entries. Since later violations are
// dropped, the ones kept are the earliest in table order.
void registerRuleViolation(T_ERROR_REG* registerPtr, uint16_t objectIndex) {
    if (registerPtr->count < kRegisterEntries) {
        registerPtr->entries[registerPtr->count] = objectIndex;
        ++registerPtr->count;
    }
}

void resetRuleViolationCount(T_ERROR_REG* registerPtr) {
    registerPtr->count = 0;
}

// After a run that returned 42 this is the first rule in table order that reported an error. After
// other runs it says nothing about the run: it is 0 or a leftover, because a reset clears only the
// count.
uint16_t GetErrorCode() {
    return errorRegister->entries[0];
}
// Errors do not suppress warnings, so this register can also be filled when the run returned 42;
// its count tells.
uint16_t GetWarningCode() {
    return warningRegister->entries[0];
}
// Belongs to the rule named by GetErrorCode; after a run that returned 42, a 0 here means an error
// without detail.
uint16_t GetDetailCode() {
    return detailsRegister->entries[0];
}

}  // namespace OrvoCalcs

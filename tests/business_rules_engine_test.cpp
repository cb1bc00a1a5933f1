// The business rules engine: which rules run, how violations are recorded in
// the three registers, and the shape of the rules table that the engine and
// the unit normalisation walk.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <iterator>
#include <vector>

#include "config/business_rules.hpp"
#include "config/device_parameter_image.hpp"
#include "test_support.hpp"

namespace OrvoCalcs {
namespace {

namespace attribute = testsupport::attribute;

// The calling thread's image block.
thread_local _T_FLOW_REPLACE_STATIC_FREQUENT_STATIC_DEFAULT& img = flowReplaceStaticFrequentStaticDefault;

// A rule function whose result the test sets, and which records its calls.
struct ScriptedRule {
    // The script is static because a table entry holds only the plain function run, with no object
    // to read from. All scripted tables therefore share one list of results: filling it for a
    // second table also changes what the rules of the first return.
    static inline std::vector<uint16_t> results;  // by objectIndex
    static inline int calls = 0;
    static inline uint16_t lastObjectIndex = 0;
    static inline int16_t lastAttributeIndex = 0;
    static inline void* lastPtrValue = nullptr;

    // Has the signature the table expects of a rule function. The value behind ptrValue is not
    // read, only its address is kept, so a rule may point at any field. An objectIndex past the
    // end of results passes with 0 instead of reading outside the list.
    static uint16_t run(uint16_t objectIndex, int16_t attributeIndex, void* ptrValue) {
        ++calls;
        lastObjectIndex = objectIndex;
        lastAttributeIndex = attributeIndex;
        lastPtrValue = ptrValue;
        return objectIndex < results.size() ? results[objectIndex] : uint16_t{0};
    }
};

// The tests work on the calling thread's own image and on the shared registers, not on copies.
// SetUp resets only the script and the calculation type; every other image field keeps its value
// from one test to the next, so a test that changes one must clear it again itself.
class BusinessRulesEngineTest : public ::testing::Test {
protected:
    void SetUp() override {
        ScriptedRule::results.clear();
        ScriptedRule::calls = 0;
        // Rules of application "both" run under this type. With kCalculationTypeNone they would
        // all be skipped and no scripted violation would reach a register.
        img.calculation_type = kCalculationTypeFlow;
    }

    // A table of rules 0 .. results.size()-1 of application "both", rule i
    // with objectIndex i returning results[i].
    std::vector<T_BsnRules> scriptedTable(const std::vector<uint16_t>& results) {
        // The script has to outlive this call, since the rules look up their result only when the
        // engine runs them.
        ScriptedRule::results = results;
        std::vector<T_BsnRules> table;
        for (std::size_t i = 0; i < results.size(); ++i) {
            // objectIndex equals the position in the table, so an entry of the error or warning
            // register can be read directly as an index into results.
            table.push_back({&img.p_dp_base_condition_value, static_cast<uint16_t>(i), 1, ScriptedRule::run,
                             kUnitCategoryNone, kApplicationBoth});
        }
        return table;
    }

    // Copies only the first count entries, because the slots behind them may still hold values of
    // an earlier run. Being a copy, the result stays valid when the next run overwrites the
    // register.
    static std::vector<uint16_t> entries(const T_ERROR_REG* reg) { return {reg->entries, reg->entries + reg->count}; }
};

TEST_F(BusinessRulesEngineTest, RuleRunsByCalculationTypeAndApplication) {
    struct Case {
        uint8_t calculationType;
        uint8_t application;
        bool runs;
    };
    // Only kCalculationTypeNone stops a rule of application "both"; unknown types such as 0, 4 and
    // 255 let it run. Rules of one application need exactly their own type, so type 4 runs neither
    // flow nor level rules. An application of 0 does not run under flow either.
    const Case cases[] = {
        {kCalculationTypeNone, kApplicationFlow, false},
        {kCalculationTypeNone, kApplicationLevel, false},
        {kCalculationTypeNone, kApplicationBoth, false},
        {kCalculationTypeFlow, kApplicationFlow, true},
        {kCalculationTypeFlow, kApplicationLevel, false},
        {kCalculationTypeFlow, kApplicationBoth, true},
        {kCalculationTypeLevel, kApplicationFlow, false},
        {kCalculationTypeLevel, kApplicationLevel, true},
        {kCalculationTypeLevel, kApplicationBoth, true},
        {0, kApplicationBoth, true},
        {4, kApplicationFlow, false},
        {4, kApplicationLevel, false},
        {255, kApplicationBoth, true},
        {kCalculationTypeFlow, 0, false},
    };
    // Of the 21 results only the last, at index 20, is 1. The 1 expected below therefore comes
    // back only if the rule passes on an objectIndex of 20; any other index yields 0.
    ScriptedRule::results = {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "calculation type " << int{c.calculationType} << ", application "
                                        << int{c.application});
        img.calculation_type = c.calculationType;
        // Reset for each case, so that the count below is 0 or 1 and not a running total.
        ScriptedRule::calls = 0;
        const T_BsnRules rule{&img.temperature_base_condition_value,
                              attribute::kBaseTemperature,
                              1,
                              ScriptedRule::run,
                              kUnitCategoryTemperature,
                              c.application};
        // A skipped rule and a passed rule both return 0. The result alone cannot tell them apart,
        // which is why the number of calls is checked as well.
        EXPECT_EQ(ValidateBusinessRule(rule), c.runs ? 1 : 0);
        EXPECT_EQ(ScriptedRule::calls, c.runs ? 1 : 0);
        if (c.runs) {
            EXPECT_EQ(ScriptedRule::lastObjectIndex, attribute::kBaseTemperature);
            EXPECT_EQ(ScriptedRule::lastAttributeIndex, -1);  // the engine always checks every element
            EXPECT_EQ(ScriptedRule::lastPtrValue, &img.temperature_base_condition_value);
        }
    }
}

TEST_F(BusinessRulesEngineTest, RuleWithoutFunctionNeverReports) {
    // Application "both" under the flow type set by SetUp would let this rule run, so the null
    // function is the only reason for the 0. The engine has to test the pointer before calling it.
    const T_BsnRules rule{&img.p_dp_substitute_value,
                          attribute::kPressureDifferenceSubstitute,
                          1,
                          nullptr,
                          kUnitCategoryPressureDifference,
                          kApplicationBoth};
    EXPECT_EQ(ValidateBusinessRule(rule), 0);
}

TEST_F(BusinessRulesEngineTest, ViolationsAreRecordedInTableOrder) {
    // Rule 1 warns, 2 errs without detail, 3 errs with detail 130, 5 warns.
    const auto table = scriptedTable({0, 1, 11, 130, 0, 1, 0});
    // Errors outrank warnings: the run holds two of each, and the result names only the errors.
    EXPECT_EQ(validateRuleTable(table.data(), table.size()), kRulesErrors);
    // Errors and details are parallel lists: entry i of one belongs to entry i of the other. That
    // is why result 11 still takes a detail slot, as 0. Without it, 130 would move to slot 0 and
    // seem to belong to rule 2. Warnings get no detail entry.
    EXPECT_EQ(entries(errorRegister), (std::vector<uint16_t>{2, 3}));
    EXPECT_EQ(entries(detailsRegister), (std::vector<uint16_t>{0, 130}));  // 11 is recorded as detail 0
    EXPECT_EQ(entries(warningRegister), (std::vector<uint16_t>{1, 5}));
    // The getters return entry 0, the first violation in table order, and not the latest or the
    // gravest.
    EXPECT_EQ(GetErrorCode(), 2);
    EXPECT_EQ(GetDetailCode(), 0);
    EXPECT_EQ(GetWarningCode(), 1);
    EXPECT_EQ(ScriptedRule::calls, 7);  // every rule runs, also after a violation
}

TEST_F(BusinessRulesEngineTest, ResultIsWarningOnlyWithoutErrorsAndZeroWithoutViolations) {
    auto table = scriptedTable({0, 0, 1, 0});
    EXPECT_EQ(validateRuleTable(table.data(), table.size()), kRuleWarning);
    EXPECT_EQ(errorRegister->count, 0);
    EXPECT_EQ(detailsRegister->count, 0);

    // The registers still hold the warning of the run above. The count of 0 expected below shows
    // that validateRuleTable empties them before it starts.
    table = scriptedTable({0, 0, 0});
    EXPECT_EQ(validateRuleTable(table.data(), table.size()), kRulePassed);
    EXPECT_EQ(warningRegister->count, 0);
}

TEST_F(BusinessRulesEngineTest, FullRegisterKeepsItsFirstTenEntries) {
    // Twelve errors for a register of ten entries, so rules 10 and 11 find it full.
    std::vector<uint16_t> results(12, 140);
    // A distinct first detail reveals a register that wraps round: rule 10 would then replace slot
    // 0, and the getters would return 10 and 140 instead of 0 and 128.
    results[0] = 128;
    const auto table = scriptedTable(results);
    EXPECT_EQ(validateRuleTable(table.data(), table.size()), kRulesErrors);
    EXPECT_EQ(entries(errorRegister), (std::vector<uint16_t>{0, 1, 2, 3, 4, 5, 6, 7, 8, 9}));
    EXPECT_EQ(detailsRegister->count, 10);
    // 0 is a real objectIndex here, that of the first rule, and does not mean "no error".
    EXPECT_EQ(GetErrorCode(), 0);
    EXPECT_EQ(GetDetailCode(), 128);
}

TEST_F(BusinessRulesEngineTest, ResetEmptiesTheCountButLeavesTheEntries) {
    // A local register keeps this part independent of the image and of whatever earlier runs left
    // there.
    T_ERROR_REG reg{};
    for (uint16_t v : {7, 8, 9}) registerRuleViolation(&reg, v);
    resetRuleViolationCount(&reg);
    EXPECT_EQ(reg.count, 0);
    EXPECT_EQ(reg.entries[0], 7);
    EXPECT_EQ(reg.entries[2], 9);
    // The new entry goes to slot 0 because the count was reset. Slot 1 keeps its 8, now behind the
    // count and no longer valid.
    registerRuleViolation(&reg, 4);
    EXPECT_EQ(reg.count, 1);
    EXPECT_EQ(reg.entries[0], 4);
    EXPECT_EQ(reg.entries[1], 8);

    // The getters read entry 0 whatever the count: after a clean run they
    // still show the previous run's first violation.
    auto table = scriptedTable({0, 135});
    // This run only serves to leave objectIndex 1 and detail 135 in slot 0; its result does not
    // matter.
    validateRuleTable(table.data(), table.size());
    table = scriptedTable({0, 0});
    EXPECT_EQ(validateRuleTable(table.data(), table.size()), 0);
    EXPECT_EQ(errorRegister->count, 0);
    // Stale values from the run before. A caller must look at the result or at the count first,
    // and use the getters only when there is a violation.
    EXPECT_EQ(GetErrorCode(), 1);
    EXPECT_EQ(GetDetailCode(), 135);
}

TEST_F(BusinessRulesEngineTest, RegistersAreThoseOfTheImage) {
    // Compares addresses, not contents: what the engine records through these pointers lands
    // directly in the image blocks. The details live in another block than the errors and
    // warnings.
    EXPECT_EQ(errorRegister, &flowUnprotected.error_register);
    EXPECT_EQ(warningRegister, &flowUnprotected.warning_register);
    EXPECT_EQ(detailsRegister, &flowExternal.details_register);
}

TEST_F(BusinessRulesEngineTest, CalculationTypeNoneRunsNoRuleOfTheTable) {
    // An image that violates rules of both applications: a liquid whose
    // table lies outside the measuring range and whose densities are negative.
    img = {};
    img.medium_selection = kMediumLiquid;
    // The low limit stays 0 from the clearing above, so the range is 0 to 10 and both table
    // temperatures, 20 and 40, lie outside it.
    img.temperature_range_high_limit_value = 10.0f;
    img.spline_liquid_table_number_of_points = 2;
    img.spline_liquid_density_temperature_table_values[0] = 20.0f;
    img.spline_liquid_density_temperature_table_values[1] = 40.0f;
    img.spline_liquid_density_table_values[0] = -1.0f;
    img.spline_liquid_density_table_values[1] = -1.0f;

    img.calculation_type = kCalculationTypeNone;
    EXPECT_EQ(ValidateCofiguration(), kRulePassed);
    EXPECT_EQ(errorRegister->count, 0);
    EXPECT_EQ(warningRegister->count, 0);

    // Nothing but the type changes, so the errors found now show that the clean result above came
    // from skipping the rules and not from a valid image.
    img.calculation_type = kCalculationTypeLevel;
    EXPECT_EQ(ValidateCofiguration(), kRulesErrors);
    const auto errors = entries(errorRegister);
    // Looks for the two expected attributes instead of comparing the whole list, so that further
    // errors on this almost empty image do not matter.
    EXPECT_NE(std::find(errors.begin(), errors.end(), attribute::kLiquidTableTemperatures), errors.end());
    EXPECT_NE(std::find(errors.begin(), errors.end(), attribute::kLiquidTableDensities), errors.end());
    // SetUp does not clear these fields, so later tests on this thread would otherwise start with
    // the faulty liquid table.
    img = {};
}

// --- The table itself ------------------------------------------------------

struct ByteRange {
    const uint8_t* begin;
    const uint8_t* end;
};

// The table stores no element type, so the width is derived: a single element without unit
// category counts as one byte, as the 8-bit selections need, and everything else as floats. With
// 4-byte floats, a two-element temperature range spans 8 bytes.
ByteRange attributeBytes(const T_BsnRules& rule) {
    const auto* begin = static_cast<const uint8_t*>(rule.ptrValue);
    const std::size_t width = rule.unitCategory == kUnitCategoryNone && rule.elementCount == 1 ? 1 : sizeof(float);
    return {begin, begin + rule.elementCount * width};
}

// A template, so that sizeof sees the real block type behind the reference and one function serves
// both image blocks.
template <typename Block>
bool inside(ByteRange r, const Block& block) {
    const auto* b = reinterpret_cast<const uint8_t*>(&block);
    return r.begin >= b && r.end <= b + sizeof(Block);
}

TEST(BusinessRulesTable, EveryAttributeLiesInTheImageAndIsNamedOnce) {
    // The normalisation converts every attribute of the table: an attribute
    // named twice, or overlapping another, would be converted twice.
    std::vector<ByteRange> ranges;
    for (const T_BsnRules& rule : stBsnRules) {
        const ByteRange r = attributeBytes(rule);
        EXPECT_TRUE(inside(r, flowExternal) || inside(r, flowReplaceStaticFrequentStaticDefault))
            << "objectIndex " << rule.objectIndex;
        ranges.push_back(r);
    }
    // Once sorted by start, comparing neighbours is enough: if each range ends before the next
    // begins, no two ranges of the table can overlap.
    std::sort(ranges.begin(), ranges.end(), [](ByteRange a, ByteRange b) { return a.begin < b.begin; });
    for (std::size_t i = 1; i < ranges.size(); ++i) {
        // A field named twice gives the same range twice, say bytes 0 to 4, and fails because 4 is
        // greater than 0. Adjacent fields, 0 to 4 and 4 to 8, pass.
        EXPECT_LE(ranges[i - 1].end, ranges[i].begin);
    }
}

TEST(BusinessRulesTable, SelectionFieldsAreNeverConverted) {
    // The 8-bit selections must carry category 0, or the normalisation would
    // write a float over them and their neighbours.
    const void* selections[] = {&img.top_tank_medium_selection, &img.medium_selection,
                                &img.square_root_direction_selection, &img.mass_flow_gas_selection};
    for (const T_BsnRules& rule : stBsnRules) {
        // Matches by field address. A selection without any rule would go unnoticed here; the test
        // of the attribute names below catches that.
        if (std::find(std::begin(selections), std::end(selections), rule.ptrValue) != std::end(selections)) {
            EXPECT_EQ(rule.unitCategory, kUnitCategoryNone) << "objectIndex " << rule.objectIndex;
            EXPECT_EQ(rule.elementCount, 1);
        }
    }
}

TEST(BusinessRulesTable, TwoElementAttributesAreAHighLimitFollowedByItsLowLimit) {
    struct Pair {
        const float* high;
        const float* low;
    };
    const _T_FLOW_EXTERNAL& ext = flowExternal;
    const Pair pairs[] = {
        {&ext.p_dp_sensor_high_limit_value, &ext.p_dp_sensor_low_limit_value},
        {&ext.static_pressure_sensor_high_limit_value, &ext.static_pressure_sensor_low_limit_value},
        {&ext.temperature_sensor_high_limit_value, &ext.temperature_sensor_low_limit_value},
        {&img.p_dp_range_high_limit_value, &img.p_dp_range_low_limit_value},
        {&img.static_pressure_range_high_limit_value, &img.static_pressure_range_low_limit_value},
        {&img.temperature_range_high_limit_value, &img.temperature_range_low_limit_value},
        {&img.mass_flow_range_high_limit_value, &img.mass_flow_range_low_limit_value},
        {&img.volume_flow_range_high_limit_value, &img.volume_flow_range_low_limit_value},
        {&img.heat_transfer_rate_range_high_limit_value, &img.heat_transfer_rate_range_low_limit_value},
        {&img.level_range_high_limit_value, &img.level_range_low_limit_value},
        {&img.volume_range_high_limit_value, &img.volume_range_low_limit_value},
        {&img.mass_range_high_limit_value, &img.mass_range_low_limit_value},
    };
    int pairRules = 0;
    for (const T_BsnRules& rule : stBsnRules) {
        if (rule.elementCount != 2) continue;
        ++pairRules;
        // The rule points only at the high limit and reaches the low one as the next float. The
        // order and adjacency of the two fields in the image are therefore part of the contract.
        const auto* high = static_cast<const float*>(rule.ptrValue);
        const auto found = std::find_if(std::begin(pairs), std::end(pairs), [&](Pair p) { return p.high == high; });
        // Must be an ASSERT, since found is dereferenced next.
        ASSERT_NE(found, std::end(pairs)) << "objectIndex " << rule.objectIndex;
        EXPECT_EQ(high + 1, found->low) << "objectIndex " << rule.objectIndex;
    }
    // A range rule whose elementCount is no longer 2 is skipped by the loop, and only this count
    // reveals it.
    EXPECT_EQ(pairRules, 12);
}

// The attribute names the tests use are those of the table: each is the
// attribute index of the rule on its field. Rules are found by their field,
// never by their place in the table.
TEST(BusinessRulesTable, TheTestsAttributeNamesAreThoseOfTheTable) {
    const _T_FLOW_EXTERNAL& ext = flowExternal;
    // The field is an untyped address because the list mixes floats, arrays and 8-bit selections.
    struct Named {
        uint16_t attribute;
        const void* field;
    };
    // Six rules share kSensorLimits, so an attribute index does not identify a rule; its field
    // does.
    const Named named[] = {
        {attribute::kSensorLimits, &ext.p_dp_sensor_high_limit_value},
        {attribute::kSensorLimits, &ext.static_pressure_sensor_high_limit_value},
        {attribute::kSensorLimits, &ext.temperature_sensor_high_limit_value},
        {attribute::kSensorLimits, &ext.p_dp_sensor_min_span_value},
        {attribute::kSensorLimits, &ext.static_pressure_sensor_min_span_value},
        {attribute::kSensorLimits, &ext.temperature_sensor_min_span_value},
        {attribute::kPressureDifferenceRange, &img.p_dp_range_high_limit_value},
        {attribute::kStaticPressureRange, &img.static_pressure_range_high_limit_value},
        {attribute::kTemperatureRange, &img.temperature_range_high_limit_value},
        {attribute::kBasePressureDifference, &img.p_dp_base_condition_value},
        {attribute::kBaseStaticPressure, &img.static_pressure_base_condition_value},
        {attribute::kBaseTemperature, &img.temperature_base_condition_value},
        {attribute::kMassFlow100Percent, &img.mass_flow_100_percent_base_condition_value},
        {attribute::kMassFlowRange, &img.mass_flow_range_high_limit_value},
        {attribute::kVolumeFlowRange, &img.volume_flow_range_high_limit_value},
        {attribute::kPressureDifferenceSubstitute, &img.p_dp_substitute_value},
        {attribute::kStaticPressureSubstitute, &img.static_pressure_substitute_value},
        {attribute::kTemperatureSubstitute, &img.temperature_substitute_value},
        {attribute::kMassFlowPercentage, &img.mass_flow_percentage_base_condition_value},
        {attribute::kIsentropicExponent, &img.isentropic_exponent_base_condition_value},
        {attribute::kBaseDensity, &img.density_base_condition_value},
        {attribute::kTubeDiameter, &img.tube_diameter_base_condition_value},
        {attribute::kDiameterRatio, &img.diamter_ratio_value},
        {attribute::kReynoldsNumber, &img.reynolds_number_base_condition_value},
        {attribute::kLiquidTableTemperatures, img.spline_liquid_density_temperature_table_values},
        {attribute::kLiquidTableDensities, img.spline_liquid_density_table_values},
        {attribute::kLiquidViscosityConstants, img.liquid_viscosity_table_values},
        {attribute::kViscosityTableTemperatures, img.spline_gas_viscosity_temperature_table_values},
        {attribute::kViscosityTableViscosities, img.spline_gas_viscosity_table_values},
        {attribute::kGasViscosityConstants, img.gas_viscosity_aiche_constant_table_values},
        {attribute::kGasStandardDensity, &img.gas_density_standard_condition_value},
        {attribute::kCompressibilityTablePressures, img.spline_gas_static_pressure_table_values},
        {attribute::kCompressibilityTableTemperatures, img.spline_gas_temperature_table_values},
        {attribute::kCompressibilityFactors, img.spline_gas_compr_factor_table_values},
        {attribute::kNormalCompressibilityFactor, &img.gas_compr_factor_normal_condition},
        {attribute::kCalorificValue, &img.calorific_value},
        {attribute::kGasComposition, img.mole_fractions_table_values},
        {attribute::kSpecificHeatTemperatures, img.spline_specific_heat_temperature_table_values},
        {attribute::kSpecificHeatCapacities, img.spline_specific_heat_transfer_rate_table_values},
        {attribute::kLegTemperatureSubstitute, &img.leg_temperature_substitute_value},
        {attribute::kTopTankBaseStaticPressure, &img.top_tank_static_pressure_base_condition_value},
        {attribute::kTopTankBaseTemperature, &img.top_tank_temperature_base_condition_value},
        {attribute::kTopTankBaseDensity, &img.top_tank_density_base_condition_value},
        {attribute::kHeatTransferRateRange, &img.heat_transfer_rate_range_high_limit_value},
        {attribute::kTopTankMedium, &img.top_tank_medium_selection},
        {attribute::kMedium, &img.medium_selection},
        {attribute::kOffset, &img.offset_value},
        {attribute::kLegHeight, &img.leg_height_value},
        {attribute::kMountingPosition, &img.mounting_position_value},
        {attribute::kLevelRange, &img.level_range_high_limit_value},
        {attribute::kVolumeRange, &img.volume_range_high_limit_value},
        {attribute::kMassRange, &img.mass_range_high_limit_value},
        {attribute::kSquareRootDirection, &img.square_root_direction_selection},
        {attribute::kViscosity, &img.viscosity_value},
        {attribute::kMassFlowGasSelection, &img.mass_flow_gas_selection},
    };
    // The fields listed are all different. With equal sizes and each of them found below, no rule
    // of the table is left out, so a rule added to the table fails here until it is listed too.
    ASSERT_EQ(std::size(named), kBusinessRuleCount);
    for (const Named& n : named) {
        const auto rule = std::find_if(std::begin(stBsnRules), std::end(stBsnRules),
                                       [&](const T_BsnRules& r) { return r.ptrValue == n.field; });
        ASSERT_NE(rule, std::end(stBsnRules)) << "attribute " << n.attribute << ": no rule on its field";
        EXPECT_EQ(rule->objectIndex, n.attribute);
    }
}

}  // namespace
}  // namespace OrvoCalcs

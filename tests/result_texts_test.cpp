// The library's words for its numbers: every configuration result a rule
// can report has a text and the fields that decide it, no text exists for a
// pair no rule reports, and every status of every gas model has words.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <initializer_list>
#include <set>
#include <utility>
#include <vector>

#include "config/business_rules.hpp"
#include "config/rule_functions.hpp"
#include "orvocalcs/result_texts.hpp"
#include "test_support.hpp"

namespace OrvoCalcs {
namespace {

namespace attribute = testsupport::attribute;

// Both ends count, and the extra codes follow in the order given, unsorted, which is enough for
// the linear search that reads them. For the detail method, 0 to 25 with 35, 36, 39 and 40 gives
// 30 codes.
std::vector<int32_t> allOf(int32_t first, int32_t last, std::initializer_list<int32_t> more) {
    std::vector<int32_t> codes;
    for (int32_t code = first; code <= last; ++code) codes.push_back(code);
    codes.insert(codes.end(), more.begin(), more.end());
    return codes;
}

// What each rule function can return when the engine calls it (with
// attributeIndex -1): 1 a warning, 11 an error without detail, other values
// an error with that detail code.
struct RuleResults {
    // Compared by address with the putRules pointer of a rules table row, so one entry serves
    // every row that calls the same function.
    RuleFunction function;
    std::vector<uint16_t> results;
};

// Inclusive at both ends: range(128, 131) gives 128, 129, 130 and 131. The last value must stay
// below 65535, because the 16-bit counter would wrap to 0 and the loop would not end.
std::vector<uint16_t> range(uint16_t first, uint16_t last) {
    std::vector<uint16_t> codes;
    for (uint16_t code = first; code <= last; ++code) {
        codes.push_back(code);
    }
    return codes;
}

// The lists are kept by hand and must follow the rule functions: a new function needs a row here,
// and a new detail code must be added to its row. The static vector is built on the first call and
// then kept, so pointers to its entries stay valid for the caller.
const std::vector<RuleResults>& ruleResults() {
    static const std::vector<RuleResults> table{
        {flowMaxMinDpMedia_PutRules, range(128, 131)},
        {flowMaxMinSpMedia_PutRules, {128, 129, 130, 132, 133, 134, 135, 136, 137, 138, 139, 140}},
        {flowMaxMinTempMedia_PutRules, range(128, 138)},
        {flowDiffPresBaseVal_PutRules, {11}},
        {flowStaticPresBaseVal_PutRules, {11}},
        {flowTempBaseVal_PutRules, {11}},
        {flowStandard_PutRules, {11}},
        {flowMaxMinRanges_PutRules, {11}},
        {flowStaticPresSubstVal_PutRules, {11}},
        {flowTempSubstVal_PutRules, {11}},
        {flowPercentMaxFlowBase_PutRules, {11}},
        {flowIsentropicExpoBase_PutRules, {11}},
        {flowDensityFluidBase_PutRules, {11}},
        {flowTubeBaseDia_PutRules, {1, 11}},
        {flowDiaRatio_PutRules, {1, 11}},
        {flowReyNrBase_PutRules, {1, 11}},
        {flowMedium_PutRules, {11}},
        {flowSqrFnType_PutRules, {11}},
        {flowSel_PutRules, {11}},
        {flowTempLiqDensTable_PutRules, {128, 129, 130}},
        {flowDensityLiqDensTable_PutRules, {11}},
        {flowViscosityConsts_PutRules, {128, 129}},
        {flowTempViscTable_PutRules, {128, 129}},
        {flowViscTable_PutRules, {11}},
        {flowGasDensityStd_PutRules, {128, 129}},
        {flowPressGasTable_PutRules, {128, 129}},
        {flowTempGasTable_PutRules, {128, 129}},
        {flowComprFactGasTable_PutRules, {11}},
        {flowComprFactGasNorm_PutRules, {11}},
        {flowCalorificVal_PutRules, {11}},
        // 128 + component index for the 21 components, then the sums.
        {flowMoleFractions_PutRules, range(128, 150)},
        {flowTempSpHeatTable_PutRules, {128, 129}},
        {flowHeatTrSpHeatTable_PutRules, {11}},
        {flowLegTempSubstVal_PutRules, {11}},
        {flowStaticPresBaseValTop_PutRules, {11}},
        {flowTempBaseValTop_PutRules, {11}},
        {flowDensityFluidBaseTop_PutRules, {11}},
        {flowTopTankMedium_PutRules, {11}},
    };
    return table;
}

// The (attribute, low byte) pairs that the rules table can report: the low
// byte of a warning result is 1, of an error without detail 0.
std::set<std::pair<uint16_t, uint16_t>> reportablePairs() {
    // As a set, it merges the duplicates that arise when rows of the rules table share an
    // attribute and a result.
    std::set<std::pair<uint16_t, uint16_t>> pairs;
    for (const T_BsnRules& rule : stBsnRules) {
        // A row without a rule function can report nothing, so it adds no pair; its attribute must
        // still have a name, which a later test checks.
        if (rule.putRules == nullptr) {
            continue;
        }
        const RuleResults* known = nullptr;
        for (const RuleResults& entry : ruleResults()) {
            // The search runs on after a match, which changes nothing as long as each function has
            // one entry in the table.
            known = entry.function == rule.putRules ? &entry : known;
        }
        // A fatal assertion can't be used in a function that returns a value, so the failure is
        // only recorded here and the null pointer is skipped below.
        EXPECT_NE(known, nullptr) << "rule of attribute " << rule.objectIndex
                                  << " calls a function whose results this test does not list";
        if (known == nullptr) {
            continue;
        }
        for (const uint16_t result : known->results) {
            // With the results {1, 11}, an attribute gets the pairs with low byte 1 for the
            // warning and 0 for the error; a detail code such as 128 is kept as it is.
            const uint16_t lowByte = result == kRuleErrorNoDetail ? uint16_t{0} : result;
            pairs.emplace(rule.objectIndex, lowByte);
        }
    }
    return pairs;
}

TEST(ResultTexts, EveryPairThatARuleCanReportHasWordsAndFields) {
    const std::set<std::pair<uint16_t, uint16_t>> pairs = reportablePairs();
    // With an empty set the loop below would check nothing and the test would pass.
    ASSERT_FALSE(pairs.empty());
    for (const auto& [attribute, detail] : pairs) {
        EXPECT_STRNE(resultText(attribute, static_cast<uint8_t>(detail)), "")
            << "attribute " << attribute << ", detail " << detail;
        EXPECT_STRNE(resultFields(attribute, static_cast<uint8_t>(detail)), "")
            << "attribute " << attribute << ", detail " << detail;
    }
}

TEST(ResultTexts, NoTextForAPairThatNoRuleReports) {
    // A text keyed to the wrong attribute or detail would never be shown and
    // would hide the missing one.
    const std::set<std::pair<uint16_t, uint16_t>> pairs = reportablePairs();
    // The counters are 16 bits wide although the values fit in 8: an 8-bit counter could never
    // exceed 255, so neither loop would end.
    for (uint16_t attribute = 0; attribute <= 255; ++attribute) {
        for (uint16_t detail = 0; detail <= 255; ++detail) {
            // Reading the first character requires resultText to return a valid string, empty
            // rather than null, for all 65536 pairs.
            if (*resultText(attribute, static_cast<uint8_t>(detail)) != '\0') {
                EXPECT_TRUE(pairs.contains({attribute, detail})) << attribute << ", detail " << detail;
            }
        }
    }
}

TEST(ResultTexts, EveryAttributeOfTheRulesTableHasAName) {
    for (const T_BsnRules& rule : stBsnRules) {
        EXPECT_STRNE(attributeName(rule.objectIndex), "") << "attribute " << rule.objectIndex;
    }
    // A number without a name must give an empty string; a null pointer would fail this
    // comparison.
    EXPECT_STREQ(attributeName(250), "");
}

TEST(ResultTexts, TextsOfSomePairs) {
    EXPECT_STREQ(resultText(attribute::kTemperatureRange, 130), "high limit at or above 374 \u00b0C for water");
    // Composition details are 128 plus the component index, so 133 is index 5, water, and 128 is
    // index 0, methane.
    EXPECT_STREQ(resultText(attribute::kGasComposition, 133), "water outside 0 to 0.015 %");
    EXPECT_STREQ(resultText(attribute::kGasComposition, 128), "methane outside 50 to 100 %");
    EXPECT_STREQ(resultText(attribute::kLiquidTableTemperatures, 130), "the number of points is not 1 to 6");
    EXPECT_STREQ(resultText(250, 7), "");
}

TEST(StatusTexts, CheckStatuses) {
    EXPECT_STREQ(unitFieldOfCheckStatus(128), "gpd_p_dp_unit");
    EXPECT_STREQ(unitFieldOfCheckStatus(139), "fcd_diameter_unit");
    // Status 140 has no unit field, yet the loop below requires words for it.
    EXPECT_STREQ(unitFieldOfCheckStatus(140), "");
    for (uint16_t status : {0, 128, 135, 139, 140, 6537}) EXPECT_STRNE(checkStatusText(status), "") << status;
}

// Every status a model can return has words for that model, and the
// numbers a model never returns have none.
TEST(StatusTexts, EveryStatusOfEveryModel) {
    struct ModelStatuses {
        GasModel model;
        std::vector<int32_t> statuses;
    };
    const ModelStatuses models[] = {
        {GasModel::Sgerg88, {0, 1, 2, 4, 5, 10, 25, 26, 27, 28, 29, 30, 31, 35, 36, 37, 39, 40, 41, 42}},
        {GasModel::Aga8GrossMethod1, {0, 27, 30, 32, 33, 34, 35, 36, 37, 39, 40, 41, 42}},
        {GasModel::Aga8GrossMethod2, {0, 30, 32, 33, 34, 35, 36, 37, 39, 40, 41, 42}},
        {GasModel::AgaNx19, {0, 27, 35, 36, 37, 39, 40, 41, 42}},
        {GasModel::Aga8Detail, allOf(0, 25, {35, 36, 39, 40})},
        {GasModel::Gerg2008, {0, 50, 51, 52, 53, 54, 55, 56, 57, 58, 59}},
        {GasModel::Aga8DetailProperties, {0, 50, 52, 53, 54, 55, 56, 57, 59}},
    };
    for (const ModelStatuses& m : models) {
        EXPECT_STRNE(gasModelName(m.model), "");
        // The sweep starts below the lowest listed status and ends above the highest, 59, so
        // numbers just outside the lists are tested too.
        for (int32_t status = -1; status <= 60; ++status) {
            const bool returned = std::find(m.statuses.begin(), m.statuses.end(), status) != m.statuses.end();
            // Comparing the two truth values catches both faults: a listed status without words,
            // and words for a status that is not listed.
            EXPECT_EQ(*gasStatusText(m.model, status) != '\0', returned)
                << gasModelName(m.model) << ", status " << status;
        }
    }
    // The detail method reports component i as status 3 + i, so water at index 5 gives 8.
    EXPECT_STREQ(gasStatusText(GasModel::Aga8Detail, 8), "mole fraction of water outside 0 to 0.00015");
    EXPECT_STREQ(gasStatusText(static_cast<GasModel>(7), 0), "");
    EXPECT_STREQ(gasStatusText(GasModel::AgaNx19, 27),
                 "the reduced state lies outside every region of the method, or Z is not finite");
}

}  // namespace
}  // namespace OrvoCalcs

// Rule checks of the gas data and the gas composition, called directly on a
// prepared image.

#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <limits>

#include "config/device_parameter_image.hpp"
#include "config/rule_functions.hpp"
#include "test_support.hpp"

namespace OrvoCalcs {
namespace {

using namespace testsupport;

// Checks the rule functions for standard density, normal compressibility factor, calorific value
// and gas composition by comparing their returned codes with expected numbers, 0 meaning accepted.
// The rules get only an attribute, an element index and a pointer, and take the density selection
// and the medium from the global image, so a test has to fill that image before it calls a check
// helper. SetUp clears the image and selects a flow calculation with gas. The derived composition
// fixture adds the detail selection and a mixture that passes, which its tests then disturb in one
// place at a time.
class GasRulesTest : public ::testing::Test {
protected:
    // A reference to the global that the rules read, not a copy: a write through im is what the
    // next rule call sees. The global outlives each test, so SetUp has to clear what an earlier
    // test left.
    _T_FLOW_REPLACE_STATIC_FREQUENT_STATIC_DEFAULT& im = flowReplaceStaticFrequentStaticDefault;

    void SetUp() override {
        // Clearing comes first; after the two assignments below it would wipe them again.
        im = {};
        im.calculation_type = kCalculationTypeFlow;
        im.medium_selection = kMediumGas;
    }

    uint16_t checkStandardDensity() {
        return flowGasDensityStd_PutRules(attribute::kGasStandardDensity, kAll,
                                          &im.gas_density_standard_condition_value);
    }
    uint16_t checkNormalCompressibilityFactor() {
        return flowComprFactGasNorm_PutRules(attribute::kNormalCompressibilityFactor, kAll,
                                             &im.gas_compr_factor_normal_condition);
    }
    uint16_t checkCalorificValue() {
        return flowCalorificVal_PutRules(attribute::kCalorificValue, kAll, &im.calorific_value);
    }
};

// --- Standard density, normal compressibility factor, calorific value --------

TEST_F(GasRulesTest, StandardDensity) {
    struct Case {
        uint8_t selection;
        float density;
        uint16_t expected;
    };
    // Selection 4 accepts 0.71 up to just below 1.16364 and answers 128 otherwise; selection 3
    // only asks for a density above zero and answers 129. With selection 5 even infinity passes.
    // The NaN rows need a rule that rejects whatever is not shown to be inside, because a NaN is
    // neither below nor above a limit.
    const Case cases[] = {
        {4, 0.8f, 0},           {4, 0.71f, 0},  // the low limit is 0.71 in single precision
        {4, below(0.71f), 128}, {4, below(1.16364f), 0}, {4, 1.16364f, 128},  // rounds above the double high limit
        {4, 1.2f, 128},         {4, kNaN, 128},          {3, 1.2f, 0},       {3, 0.0f, 129}, {3, -0.5f, 129},
        {3, kNaN, 129},         {0, 1e-30f, 0},          {5, 30.0f, 0},      {5, kInf, 0},
    };
    for (const Case& c : cases) {
        im.gas_density_selection = c.selection;
        im.gas_density_standard_condition_value = c.density;
        EXPECT_EQ(checkStandardDensity(), c.expected) << int{c.selection} << " " << c.density;
    }
}

TEST_F(GasRulesTest, SgergValuesAreTestedOnlyForSelectionFour) {
    struct Case {
        float value;
        bool compressibilityOk;
        bool calorificOk;
    };
    // One number goes into both fields. The accepted ranges, 0 to 2 for the compressibility factor
    // and 20 to 48 for the calorific value, both ends included, do not overlap, so 2.0 passes the
    // first rule and fails the second, and 20.0 does the reverse.
    const Case cases[] = {
        {0.0f, true, false},          {2.0f, true, false},          {above(2.0f), false, false},
        {-1e-6f, false, false},       {20.0f, false, true},         {48.0f, false, true},
        {below(20.0f), false, false}, {above(48.0f), false, false}, {kNaN, false, false},
    };
    for (const Case& c : cases) {
        im.gas_density_selection = kGasDensitySgerg88;
        im.gas_compr_factor_normal_condition = c.value;
        im.calorific_value = c.value;
        EXPECT_EQ(checkNormalCompressibilityFactor(), c.compressibilityOk ? 0 : 11) << c.value;
        EXPECT_EQ(checkCalorificValue(), c.calorificOk ? 0 : 11) << c.value;
    }
    // -5 lies outside both ranges, so a 0 from here on can only mean that the value was not
    // tested.
    im.gas_compr_factor_normal_condition = -5.0f;
    im.calorific_value = -5.0f;
    for (uint8_t selection : {0, 3, 5, 8}) {
        im.gas_density_selection = selection;
        EXPECT_EQ(checkNormalCompressibilityFactor(), 0);
        EXPECT_EQ(checkCalorificValue(), 0);
    }
    // Back to the selection that does test these values, so that the medium alone accounts for the
    // 0.
    im.gas_density_selection = kGasDensitySgerg88;
    im.medium_selection = kMediumLiquid;
    EXPECT_EQ(checkNormalCompressibilityFactor(), 0);
    EXPECT_EQ(checkCalorificValue(), 0);
}

TEST_F(GasRulesTest, OnlyAGasHasGasData) {
    im.gas_density_standard_condition_value = -1.0f;
    for (uint8_t medium : {kMediumWater, kMediumSuperheatedSteam, kMediumSaturatedSteam, kMediumLiquid}) {
        im.medium_selection = medium;
        EXPECT_EQ(checkStandardDensity(), 0);
    }
}

// --- Composition ------------------------------------------------------------

class CompositionRulesTest : public GasRulesTest {
protected:
    // Points into the image itself. Clearing the image resets the fractions but leaves the pointer
    // valid.
    float* x = im.mole_fractions_table_values;

    // Also called from inside the tests to get the passing mixture back between cases. The base
    // version must run first, since it clears the whole image, including the selection and
    // fractions set here.
    void SetUp() override {
        GasRulesTest::SetUp();
        im.gas_density_selection = kGasDensityDetail;
        for (std::size_t i = 0; i < kMoleFractionComponents; ++i) x[i] = 0.0f;
        // The four fractions add up to 100 % and each lies within its own limits, so a failure
        // comes from what a test changes.
        x[0] = 90.0f;  // methane
        x[1] = 5.0f;   // nitrogen
        x[2] = 2.0f;   // carbon dioxide
        x[3] = 3.0f;   // ethane
    }
    uint16_t check() { return flowMoleFractions_PutRules(attribute::kGasComposition, kAll, x); }
    // Hands over the address of the component itself, where check() hands over the start of the
    // table. The index must lie inside the table for the pointer to be valid.
    uint16_t checkOne(int16_t component) {
        return flowMoleFractions_PutRules(attribute::kGasComposition, component, x + component);
    }
};

// Upper composition limits of the detail calculation, percent.
constexpr float kMaxima[kMoleFractionComponents] = {
    100.0f, 50.0f, 30.0f, 20.0f, 5.0f,  0.015f, 1.0f,  10.0f, 3.0f, 1.0f, 1.5f,
    1.5f,   0.5f,  0.5f,  0.1f,  0.05f, 0.05f,  0.05f, 0.05f, 0.5f, 1.0f,
};

TEST_F(CompositionRulesTest, ValidCompositionPasses) {
    EXPECT_EQ(check(), 0);
}

TEST_F(CompositionRulesTest, EachComponentHasItsLimitsAndCode) {
    for (std::size_t i = 0; i < kMoleFractionComponents; ++i) {
        // The code is 128 plus the index, so the 21 components take 128 to 148, for example 147
        // for helium at index 19. The codes 149 and 150 that follow belong to the two sums.
        const auto code = static_cast<uint16_t>(128 + i);
        SetUp();
        x[i] = kMaxima[i];
        // Only the component's own code is ruled out, because the maximum may upset the total:
        // nitrogen at 50 makes 145 % and fails with 150, not with 129.
        EXPECT_NE(check(), code) << "component " << i << " at its maximum";
        x[i] = above(kMaxima[i]);
        EXPECT_EQ(check(), code) << "component " << i << " above its maximum";
        x[i] = kNaN;
        EXPECT_EQ(check(), code) << "component " << i << " not a number";
        // Methane is left out because its lower limit is 50, not zero; it is tested after the
        // loop. The value used is the negative number closest to zero, so a limit with the
        // slightest tolerance would let it through.
        if (i > 0) {
            x[i] = -std::numeric_limits<float>::denorm_min();
            EXPECT_EQ(check(), code) << "component " << i << " below zero";
        }
    }
    SetUp();
    // 50 + 45 + 2 + 3 is 100 %, so methane is tested exactly at its lower limit with the total in
    // order.
    x[0] = 50.0f;
    x[1] = 45.0f;
    EXPECT_EQ(check(), 0);
    x[0] = below(50.0f);
    EXPECT_EQ(check(), 128);
}

TEST_F(CompositionRulesTest, FirstFailingComponentIsReportedAndSumsAreNotTested) {
    x[0] = 45.0f;
    EXPECT_EQ(check(), 128) << "total of 60 % is not reported";
    x[0] = 90.0f;
    // Propane exceeds its 5 and helium its 0.5. The lower index wins, giving 128 + 4 = 132 instead
    // of 147.
    x[4] = 6.0f;   // propane
    x[19] = 0.6f;  // helium
    EXPECT_EQ(check(), 132);
}

// n-octane, n-nonane and n-decane together at most 0.05 %: each case is one
// where leaving one of the three out of the sum, or counting one twice in
// place of another, changes the result. Ethane gives up what they take, so
// the total stays 100 %.
TEST_F(CompositionRulesTest, HeavyComponentsCountEachOfTheThreeOnce) {
    struct Case {
        float octane;
        float nonane;
        float decane;
        uint16_t expected;
    };
    const Case cases[] = {
        {0.02f, 0.02f, 0.02f, 149},  // 0.06: any two of them pass
        {0.0f, 0.01f, 0.045f, 149},  // n-decane carries the excess
        {0.03f, 0.0f, 0.03f, 149},   // n-nonane counted in n-decane's place would pass
        {0.045f, 0.01f, 0.0f, 149},  // n-octane carries the excess
        {0.0f, 0.0f, 0.05f, 0},      // n-decane alone at its limit
        {0.0f, 0.03f, 0.0f, 0},      // n-nonane counted twice would fail
        {0.0f, 0.025f, 0.025f, 0},   // 0.05 in all
        {0.01f, 0.01f, 0.03f, 0},
    };
    for (const Case& c : cases) {
        SetUp();
        x[16] = c.octane;
        x[17] = c.nonane;
        x[18] = c.decane;
        // Without this the first case would total 100.06 %, and code 150 for the total would
        // replace the expected 149.
        x[3] = 3.0f - (c.octane + c.nonane + c.decane);  // ethane
        EXPECT_EQ(check(), c.expected) << c.octane << " + " << c.nonane << " + " << c.decane << " %";
    }
}

TEST_F(CompositionRulesTest, HeavyComponentsAndTotal) {
    x[3] = 2.91f;
    x[16] = x[17] = x[18] = 0.03f;
    EXPECT_EQ(check(), 149) << "total is 100 %";
    // Both sums fail now, 0.09 % of heavy components and 99 % in all, and the later test
    // overwrites the earlier code. Among single components it is the first failure that stays.
    x[0] = 89.0f;
    EXPECT_EQ(check(), 150) << "total of 99 % replaces the heavy-component code";
    x[16] = 0.05f;
    x[17] = x[18] = 0.0f;
    x[3] = 2.95f;
    x[0] = 90.0f;
    EXPECT_EQ(check(), 0) << "0.05 % of heavy components is allowed";
}

TEST_F(CompositionRulesTest, TotalLimits) {
    x[0] = 90.02f;
    EXPECT_EQ(check(), 150);
    x[0] = 89.98f;
    EXPECT_EQ(check(), 150);
    // A deviation of 0.005 is tolerated, while 0.02 to either side is not.
    x[0] = 90.005f;
    EXPECT_EQ(check(), 0);
}

TEST_F(CompositionRulesTest, TotalIsAccumulatedInSinglePrecisionInComponentOrder) {
    // 99 + 1.01 rounds to the high limit 100.01 in single precision; each
    // later 3e-6 is below half a unit there and is lost. Summed in double,
    // or in another order, the total lies above the limit.
    x[0] = 99.0f;
    x[1] = 1.01f;
    // Floats near 100 are about 7.6e-6 apart, so adding 3e-6 changes nothing. Added up first, the
    // nineteen small values would make 5.7e-5 and lift the total over the limit.
    for (std::size_t i = 2; i < kMoleFractionComponents; ++i) x[i] = 3e-6f;
    EXPECT_EQ(check(), 0);
}

TEST_F(CompositionRulesTest, SingleComponentOfTheDetailMethod) {
    x[0] = 45.0f;
    x[3] = 25.0f;
    // Together 0.09 %, which fails with 149 when the whole table is checked.
    x[16] = x[17] = x[18] = 0.03f;
    EXPECT_EQ(checkOne(0), 128);
    EXPECT_EQ(checkOne(3), 131);
    EXPECT_EQ(checkOne(16), 0) << "no sums for a single component";
    EXPECT_EQ(checkOne(20), 0);
    // Index 21 is one past the last component. The rule is called directly because checkOne would
    // form a pointer outside the table.
    for (int16_t bad : {int16_t{21}, int16_t{-2}, int16_t{1000}}) {
        EXPECT_EQ(flowMoleFractions_PutRules(attribute::kGasComposition, bad, x), 11) << bad;
    }
}

TEST_F(CompositionRulesTest, SgergLimitsCarbonDioxideAndHydrogenOnly) {
    im.gas_density_selection = kGasDensitySgerg88;
    x[0] = 45.0f;  // not tested for SGERG-88
    x[16] = 1.0f;
    EXPECT_EQ(check(), 0);
    x[2] = 35.0f;
    EXPECT_EQ(check(), 130);
    // Both components fail here and the later one is reported, the reverse of the detail
    // selection, where the first failure stays.
    x[7] = 12.0f;
    EXPECT_EQ(check(), 135) << "hydrogen replaces carbon dioxide";
    x[2] = 30.0f;
    EXPECT_EQ(check(), 135);
    x[7] = kNaN;
    EXPECT_EQ(check(), 135);

    // Hydrogen is still NaN, yet asking for carbon dioxide alone returns 130: a single-component
    // check does not look at the other one.
    x[2] = 35.0f;
    EXPECT_EQ(checkOne(2), 130);
    EXPECT_EQ(checkOne(7), 135);
    EXPECT_EQ(checkOne(0), 0);
    // An index outside the table passes here, whereas the detail selection answers 11.
    EXPECT_EQ(flowMoleFractions_PutRules(attribute::kGasComposition, 99, x), 0);
}

TEST_F(CompositionRulesTest, OtherSelectionsAndMediaHaveNoComposition) {
    // Methane at 45 would fail the detail limits and carbon dioxide at 35 the limits of both
    // methods, so a 0 shows that no component was tested.
    x[0] = 45.0f;
    x[2] = 35.0f;
    for (uint8_t selection : {0, 1, 3, 6, 8}) {
        im.gas_density_selection = selection;
        EXPECT_EQ(check(), 0) << int{selection};
    }
    im.gas_density_selection = kGasDensityDetail;
    im.medium_selection = kMediumLiquid;
    EXPECT_EQ(check(), 0);
}

}  // namespace
}  // namespace OrvoCalcs

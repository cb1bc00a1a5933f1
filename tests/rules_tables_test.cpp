// Rule checks of the interpolation tables, called directly on a prepared image.

#include <gtest/gtest.h>

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <limits>

#include "config/device_parameter_image.hpp"
#include "config/rule_functions.hpp"
#include "test_support.hpp"

namespace OrvoCalcs {
namespace {

using namespace testsupport;

// Shared base of the rule fixtures below. A test puts values into the image through `im`, then a
// fixture helper passes a rule function the attribute, an index and a pointer into the table, and
// the returned detail code is compared. 0 means accepted or not applicable. For table axes, 128 is
// a value out of range, 129 an axis that doesn't rise strictly and 130 a bad point count; 11 is a
// bad table value. The viscosity constants use 128 and 129 differently.
class TableRulesTest : public ::testing::Test {
protected:
    // Refers to the global image, not a copy. The rule functions receive no image argument, so the
    // settings a test makes here reach them through that global.
    _T_FLOW_REPLACE_STATIC_FREQUENT_STATIC_DEFAULT& im = flowReplaceStaticFrequentStaticDefault;

    // The image outlives each fixture object, so it is cleared first; otherwise values from an
    // earlier test would remain. Some tests also call SetUp inside a loop to start each case from
    // the same state. Derived fixtures must call this version before writing their own values,
    // because the reset wipes the whole image.
    void SetUp() override {
        im = {};
        im.calculation_type = kCalculationTypeFlow;
        // These limits bound the axis values, and both ends are inclusive: 0 and 200 pass as
        // temperatures, while -0.5 and 201 give 128.
        im.temperature_range_low_limit_value = 0.0f;
        im.temperature_range_high_limit_value = 200.0f;
        im.static_pressure_range_low_limit_value = 0.0f;
        im.static_pressure_range_high_limit_value = 10.0f;
    }
};

// --- Liquid density table ---------------------------------------------------

class LiquidTableRulesTest : public TableRulesTest {
protected:
    void SetUp() override {
        TableRulesTest::SetUp();
        im.medium_selection = kMediumLiquid;
        setTable({10.0f, 20.0f, 30.0f, 40.0f}, {998.0f, 992.0f, 983.0f, 970.0f});
    }

    // Both lists must have the same length, at most six, since the point count is taken from the
    // densities alone. Entries past the new list keep their old values: three points written over
    // the four of SetUp leave 40 in the fourth temperature, which the count of 3 then excludes.
    void setTable(std::initializer_list<float> temperatures, std::initializer_list<float> densities) {
        std::size_t i = 0;
        for (float t : temperatures) im.spline_liquid_density_temperature_table_values[i++] = t;
        i = 0;
        for (float d : densities) im.spline_liquid_density_table_values[i++] = d;
        im.spline_liquid_table_number_of_points = static_cast<uint8_t>(i);
    }

    // The index and the pointer have to name the same element. For a whole-table check the index
    // is negative, and the pointer is set to the start of the table instead of being offset by it.
    uint16_t temperatures(int16_t index = kAll) {
        float* p = im.spline_liquid_density_temperature_table_values + (index < 0 ? 0 : index);
        return flowTempLiqDensTable_PutRules(attribute::kLiquidTableTemperatures, index, p);
    }
    uint16_t densities(int16_t index = kAll) {
        float* p = im.spline_liquid_density_table_values + (index < 0 ? 0 : index);
        return flowDensityLiqDensTable_PutRules(attribute::kLiquidTableDensities, index, p);
    }
};

TEST_F(LiquidTableRulesTest, TemperaturesInRangeAndRisingPass) {
    EXPECT_EQ(temperatures(), 0);
    EXPECT_EQ(densities(), 0);
    // The range limits themselves belong to the range.
    setTable({0.0f, 100.0f, 200.0f}, {1.0f, 1.0f, 1.0f});
    EXPECT_EQ(temperatures(), 0);
}

TEST_F(LiquidTableRulesTest, TemperatureDetailCodes) {
    setTable({10.0f, 20.0f, 20.0f, 30.0f}, {1.0f, 1.0f, 1.0f, 1.0f});
    EXPECT_EQ(temperatures(), 129) << "equal neighbours do not rise strictly";

    // Out of range is found before the ordering is looked at.
    setTable({10.0f, 20.0f, 30.0f, 500.0f}, {1.0f, 1.0f, 1.0f, 1.0f});
    EXPECT_EQ(temperatures(), 128);
    // The fall from 40 to 30 comes earlier in the table than -0.5, yet 128 is expected. The range
    // test therefore has to cover all the points before the first neighbours are compared; testing
    // both point by point would give 129.
    setTable({40.0f, 30.0f, -0.5f}, {1.0f, 1.0f, 1.0f});
    EXPECT_EQ(temperatures(), 128);
    setTable({40.0f, 30.0f, 20.0f}, {1.0f, 1.0f, 1.0f});
    EXPECT_EQ(temperatures(), 129);
}

TEST_F(LiquidTableRulesTest, OnlyTheConfiguredPointsAreTested) {
    im.spline_liquid_density_temperature_table_values[4] = 5.0f;  // would fall back
    im.spline_liquid_density_table_values[4] = -1.0f;
    EXPECT_EQ(temperatures(), 0);
    EXPECT_EQ(densities(), 0);

    // The fifth point now counts. 5 lies within 0 to 200 but follows 40, so the code is 129 and
    // not 128, and the density of -1 gives 11.
    im.spline_liquid_table_number_of_points = 5;
    EXPECT_EQ(temperatures(), 129);
    EXPECT_EQ(densities(), 11);

    // A single point has no ordering to test.
    setTable({150.0f}, {700.0f});
    EXPECT_EQ(temperatures(), 0);
    EXPECT_EQ(densities(), 0);
}

TEST_F(LiquidTableRulesTest, DensitiesMustBePositive) {
    // Negative zero compares equal to zero, so it is rejected like 0. NaN makes every ordered
    // comparison false, so the rule has to accept what is greater than zero; rejecting what is at
    // most zero would let NaN through.
    for (float bad : {0.0f, -0.0f, -1.0f, kNaN}) {
        im.spline_liquid_density_table_values[3] = bad;
        EXPECT_EQ(densities(), 11) << bad;
    }
}

TEST_F(LiquidTableRulesTest, NotANumberFailsTheRangeTest) {
    // NaN is neither below the low limit nor above the high one. It is caught only if a value has
    // to prove that it lies inside the range, and 128 rather than 129 shows that this happens
    // before the ordering test.
    im.spline_liquid_density_temperature_table_values[2] = kNaN;
    EXPECT_EQ(temperatures(), 128);
    // A range limit that is not a number contains no value either.
    setTable({10.0f, 20.0f}, {1.0f, 1.0f});
    im.temperature_range_high_limit_value = kNaN;
    EXPECT_EQ(temperatures(), 128);
}

TEST_F(LiquidTableRulesTest, PointCountOutsideTheTableIsAnError) {
    for (uint8_t count : {uint8_t{0}, uint8_t{7}, uint8_t{255}}) {
        im.spline_liquid_table_number_of_points = count;
        EXPECT_EQ(temperatures(), 130) << int{count};
        // A single-element check still depends on the count: element 2 holds 30, which is in
        // range, but the bad count is reported first.
        EXPECT_EQ(temperatures(2), 130) << int{count};
    }
    // The densities are tested as far as the table reaches: none for 0,
    // all six for a count above 6.
    for (float& d : im.spline_liquid_density_table_values) d = 900.0f;
    im.spline_liquid_table_number_of_points = 0;
    im.spline_liquid_density_table_values[0] = -1.0f;
    // A count of 0 is reported by the temperature check alone; the density check finds nothing to
    // test and returns 0.
    EXPECT_EQ(densities(), 0);
    im.spline_liquid_density_table_values[0] = 900.0f;
    // With a count of 200 the density check reads six entries and stops. SetUp fills just four and
    // leaves the last two at zero, so without the 900 written above this would already return 11.
    im.spline_liquid_table_number_of_points = 200;
    EXPECT_EQ(densities(), 0);
    im.spline_liquid_density_table_values[5] = -1.0f;
    EXPECT_EQ(densities(), 11);

    // Six points is a full, valid table.
    setTable({1.0f, 2.0f, 3.0f, 4.0f, 5.0f, 6.0f}, {1.0f, 1.0f, 1.0f, 1.0f, 1.0f, 1.0f});
    EXPECT_EQ(temperatures(), 0);
}

TEST_F(LiquidTableRulesTest, SingleElementSkipsTheOrdering) {
    // One table serves several cases: 30 to 20 is a fall, 300 exceeds the limit of 200, and the
    // third density is negative. Checked as a whole it gives 128, while element 2 passes alone
    // because its neighbours are not consulted.
    setTable({10.0f, 30.0f, 20.0f, 300.0f}, {1.0f, 1.0f, -1.0f, 1.0f});
    EXPECT_EQ(temperatures(), 128);
    EXPECT_EQ(temperatures(2), 0) << "20 lies in range; order not tested";
    EXPECT_EQ(temperatures(3), 128);
    EXPECT_EQ(densities(1), 0);
    EXPECT_EQ(densities(2), 11);
}

TEST_F(LiquidTableRulesTest, OnlyALiquidUsesTheTable) {
    // For a liquid these values would give 129 and 11, so a result of 0 shows that the medium
    // switched the check off.
    setTable({50.0f, 10.0f}, {-1.0f, -1.0f});
    for (uint8_t medium : {kMediumWater, kMediumSuperheatedSteam, kMediumSaturatedSteam, kMediumGas}) {
        im.medium_selection = medium;
        EXPECT_EQ(temperatures(), 0);
        EXPECT_EQ(densities(), 0);
    }
    im.medium_selection = kMediumLiquid;
    // The medium is looked at before the count: a count of 0 gives 130 for a liquid but 0 for a
    // gas.
    im.spline_liquid_table_number_of_points = 0;
    EXPECT_EQ(temperatures(), 130);
    im.medium_selection = kMediumGas;
    EXPECT_EQ(temperatures(), 0);
}

// --- Liquid viscosity constants ------------------------------------------------

class ViscosityConstantsRulesTest : public TableRulesTest {
protected:
    // Fills the constants with a positive value that passes under each selection tried here. The
    // selection itself stays at zero after the reset, so each test sets its own.
    void SetUp() override {
        TableRulesTest::SetUp();
        im.medium_selection = kMediumLiquid;
        im.viscosity_enable = 1;
        for (float& c : im.liquid_viscosity_table_values) c = 0.001f;
    }
    uint16_t check(int16_t index = kAll) {
        float* p = im.liquid_viscosity_table_values + (index < 0 ? 0 : index);
        return flowViscosityConsts_PutRules(attribute::kLiquidViscosityConstants, index, p);
    }
};

TEST_F(ViscosityConstantsRulesTest, SelectionDecidesWhichConstantsMustBePositive) {
    struct Case {
        uint8_t selection;
        std::size_t badIndex;
        float badValue;
        uint16_t expected;
    };
    // The code tells which selection failed: 128 when the five constants are in use, 129 for the
    // three. With three constants, indexes 3 and 4 are ignored even when negative. The table
    // selection and the unassigned value 9 test no constant at all.
    const Case cases[] = {
        {kViscosityFiveConstants, 0, 0.0f, 128},
        {kViscosityFiveConstants, 4, -1e-9f, 128},
        {kViscosityFiveConstants, 3, kNaN, 128},
        {kViscosityThreeConstants, 2, 0.0f, 129},
        {kViscosityThreeConstants, 0, kNaN, 129},
        {kViscosityThreeConstants, 3, -1.0f, 0},
        {kViscosityThreeConstants, 4, -1.0f, 0},
        {kViscosityTable, 0, -1.0f, 0},
        {9, 0, -1.0f, 0},
    };
    for (const Case& c : cases) {
        SetUp();
        im.liquid_viscosity_selection = c.selection;
        // The untouched constants have to pass first, so that the code expected below can come
        // only from the one value changed next.
        EXPECT_EQ(check(), 0) << int{c.selection};
        im.liquid_viscosity_table_values[c.badIndex] = c.badValue;
        EXPECT_EQ(check(), c.expected) << int{c.selection} << " at " << c.badIndex;
    }
}

TEST_F(ViscosityConstantsRulesTest, RunsOnlyForAnEnabledLiquidViscosity) {
    im.liquid_viscosity_selection = kViscosityFiveConstants;
    im.liquid_viscosity_table_values[1] = -1.0f;
    EXPECT_EQ(check(), 128);
    im.viscosity_enable = 0;
    EXPECT_EQ(check(), 0);
    im.viscosity_enable = 1;
    im.medium_selection = kMediumGas;
    EXPECT_EQ(check(), 0);
}

TEST_F(ViscosityConstantsRulesTest, SingleElementIsTestedOnlyWhenTheSelectionUsesIt) {
    im.liquid_viscosity_selection = kViscosityThreeConstants;
    im.liquid_viscosity_table_values[1] = -1.0f;
    // Element 4 is bad but lies beyond the three constants in use, so checking it alone returns 0
    // until the selection changes to five constants.
    im.liquid_viscosity_table_values[4] = -1.0f;
    EXPECT_EQ(check(1), 129);
    EXPECT_EQ(check(0), 0);
    EXPECT_EQ(check(4), 0);
    im.liquid_viscosity_selection = kViscosityFiveConstants;
    EXPECT_EQ(check(4), 128);
}

// --- Gas viscosity table and specific heat table --------------------------------

class ViscosityTableRulesTest : public TableRulesTest {
protected:
    // Sets a gas with the table selected and viscosity enabled, the state in which both checks
    // run. Three rising temperatures are enough for a pass; no point count is set, unlike for the
    // liquid density table.
    void SetUp() override {
        TableRulesTest::SetUp();
        im.medium_selection = kMediumGas;
        im.gas_viscosity_selection = kViscosityTable;
        im.viscosity_enable = 1;
        const float t[] = {10.0f, 50.0f, 90.0f};
        for (std::size_t i = 0; i < 3; ++i) {
            im.spline_gas_viscosity_temperature_table_values[i] = t[i];
            im.spline_gas_viscosity_table_values[i] = 1.5e-5f;
        }
    }
    uint16_t temperatures() {
        return flowTempViscTable_PutRules(attribute::kViscosityTableTemperatures, kAll,
                                          im.spline_gas_viscosity_temperature_table_values);
    }
    uint16_t viscosities() {
        return flowViscTable_PutRules(attribute::kViscosityTableViscosities, kAll,
                                      im.spline_gas_viscosity_table_values);
    }
};

TEST_F(ViscosityTableRulesTest, DetailCodes) {
    EXPECT_EQ(temperatures(), 0);
    EXPECT_EQ(viscosities(), 0);
    im.spline_gas_viscosity_temperature_table_values[2] = 201.0f;
    EXPECT_EQ(temperatures(), 128);
    // 50 is in range but equals the point before it, so this is an ordering error.
    im.spline_gas_viscosity_temperature_table_values[2] = 50.0f;
    EXPECT_EQ(temperatures(), 129);
    im.spline_gas_viscosity_table_values[2] = 0.0f;
    EXPECT_EQ(viscosities(), 11);
}

TEST_F(ViscosityTableRulesTest, RunsOnlyWhenTheTableIsInUse) {
    struct Case {
        uint8_t medium;
        uint8_t gasSelection;
        uint8_t liquidSelection;
        uint8_t enable;
        bool inUse;
    };
    // The table is in use when the enable is exactly 1, the medium is superheated steam, gas or
    // liquid, and either selection is 2. The fourth row shows that a gas counts as using it
    // through the liquid selection alone. An enable of 2 counts as off here.
    const Case cases[] = {
        {kMediumSuperheatedSteam, 2, 0, 1, true},
        {kMediumGas, 2, 0, 1, true},
        {kMediumLiquid, 0, 2, 1, true},
        {kMediumGas, 1, 2, 1, true},
        {kMediumWater, 2, 2, 1, false},
        {kMediumSaturatedSteam, 2, 2, 1, false},
        {kMediumGas, 1, 1, 1, false},
        {kMediumGas, 2, 2, 0, false},
        {kMediumGas, 2, 2, 2, false},
    };
    for (const Case& c : cases) {
        SetUp();
        im.medium_selection = c.medium;
        im.gas_viscosity_selection = c.gasSelection;
        im.liquid_viscosity_selection = c.liquidSelection;
        im.viscosity_enable = c.enable;
        // 5 is within range but below the 10 before it, so a running check answers 129; the
        // negative viscosity gives 11.
        im.spline_gas_viscosity_temperature_table_values[1] = 5.0f;
        im.spline_gas_viscosity_table_values[1] = -1.0f;
        EXPECT_EQ(temperatures(), c.inUse ? 129 : 0) << int{c.medium} << int{c.gasSelection};
        EXPECT_EQ(viscosities(), c.inUse ? 11 : 0) << int{c.medium} << int{c.gasSelection};
    }
}

class SpecificHeatRulesTest : public TableRulesTest {
protected:
    void SetUp() override {
        TableRulesTest::SetUp();
        im.medium_selection = kMediumLiquid;
        im.heat_transfer_rate_enable = 1;
        for (std::size_t i = 0; i < kSpecificHeatTablePoints; ++i) {
            // Gives 20, 40, 60, 80 and 100, strictly rising and within the limit of 200.
            im.spline_specific_heat_temperature_table_values[i] = 20.0f * static_cast<float>(i + 1);
            im.spline_specific_heat_transfer_rate_table_values[i] = 4.18f;
        }
    }
    uint16_t temperatures(int16_t index = kAll) {
        float* p = im.spline_specific_heat_temperature_table_values + (index < 0 ? 0 : index);
        return flowTempSpHeatTable_PutRules(attribute::kSpecificHeatTemperatures, index, p);
    }
    uint16_t values(int16_t index = kAll) {
        float* p = im.spline_specific_heat_transfer_rate_table_values + (index < 0 ? 0 : index);
        return flowHeatTrSpHeatTable_PutRules(attribute::kSpecificHeatCapacities, index, p);
    }
};

TEST_F(SpecificHeatRulesTest, AllFivePointsAreTested) {
    EXPECT_EQ(temperatures(), 0);
    EXPECT_EQ(values(), 0);
    // Equal to the fourth point, so the last pair no longer rises. This fails only if the
    // comparison reaches the end of the table.
    im.spline_specific_heat_temperature_table_values[4] = 80.0f;
    EXPECT_EQ(temperatures(), 129);
    im.spline_specific_heat_temperature_table_values[4] = 200.5f;
    EXPECT_EQ(temperatures(), 128);
    // Element 3 still holds a valid 80, so the bad fifth point does not affect a check of it
    // alone.
    EXPECT_EQ(temperatures(3), 0);
    im.spline_specific_heat_transfer_rate_table_values[4] = -4.18f;
    EXPECT_EQ(values(), 11);
    EXPECT_EQ(values(3), 0);
    EXPECT_EQ(values(4), 11);
}

TEST_F(SpecificHeatRulesTest, RunsOnlyForTheHeatTransferRateOfALiquidFlow) {
    struct Case {
        uint8_t enable;
        uint8_t medium;
        uint8_t calculationType;
        bool inUse;
    };
    const Case cases[] = {
        {1, kMediumLiquid, kCalculationTypeFlow, true}, {0, kMediumLiquid, kCalculationTypeFlow, false},
        {2, kMediumLiquid, kCalculationTypeFlow, true},  // any non-zero enable
        {1, kMediumGas, kCalculationTypeFlow, false},   {1, kMediumLiquid, kCalculationTypeLevel, false},
    };
    for (const Case& c : cases) {
        SetUp();
        im.heat_transfer_rate_enable = c.enable;
        im.medium_selection = c.medium;
        im.calculation_type = c.calculationType;
        // One value below the range and one zero capacity, so each check has an error to report
        // whenever it runs.
        im.spline_specific_heat_temperature_table_values[0] = -1.0f;
        im.spline_specific_heat_transfer_rate_table_values[0] = 0.0f;
        EXPECT_EQ(temperatures(), c.inUse ? 128 : 0);
        EXPECT_EQ(values(), c.inUse ? 11 : 0);
    }
}

// --- Gas compressibility table --------------------------------------------------

class ComprTableRulesTest : public TableRulesTest {
protected:
    void SetUp() override {
        TableRulesTest::SetUp();
        im.medium_selection = kMediumGas;
        // The range is moved below zero because the temperature axis set below starts at -10,
        // which the base limit of 0 would reject.
        im.temperature_range_low_limit_value = -20.0f;
        im.temperature_range_high_limit_value = 80.0f;
        for (std::size_t i = 0; i < kGasTablePressures; ++i) {
            // Pressures run from 1 to 9, inside the limits of 0 and 10.
            im.spline_gas_static_pressure_table_values[i] = static_cast<float>(i + 1);
        }
        for (std::size_t i = 0; i < kGasTableTemperatures; ++i) {
            // Temperatures run from -10 to 50 in steps of 10. That leaves room below the first
            // point for a value such as -15, which breaks the order without leaving the range.
            im.spline_gas_temperature_table_values[i] = -10.0f + 10.0f * static_cast<float>(i);
        }
        for (float& z : im.spline_gas_compr_factor_table_values) z = 0.95f;
    }
    uint16_t pressures() {
        return flowPressGasTable_PutRules(attribute::kCompressibilityTablePressures, kAll,
                                          im.spline_gas_static_pressure_table_values);
    }
    uint16_t temperatures() {
        return flowTempGasTable_PutRules(attribute::kCompressibilityTableTemperatures, kAll,
                                         im.spline_gas_temperature_table_values);
    }
    uint16_t factors(int16_t index = kAll) {
        float* p = im.spline_gas_compr_factor_table_values + (index < 0 ? 0 : index);
        return flowComprFactGasTable_PutRules(attribute::kCompressibilityFactors, index, p);
    }
};

TEST_F(ComprTableRulesTest, SelectionFixesHowMuchOfTheTableIsTested) {
    struct Shape {
        uint8_t selection;
        std::size_t pressures;
        std::size_t temperatures;
    };
    // Selection 1 tests 3 by 3 points, selection 2 tests 4 by 3, and the listed values from 3
    // upwards, even 250, test the full 9 by 7.
    const Shape shapes[] = {{1, 3, 3}, {2, 4, 3}, {3, 9, 7}, {4, 9, 7}, {5, 9, 7}, {7, 9, 7}, {8, 9, 7}, {250, 9, 7}};
    for (const Shape& s : shapes) {
        // One factor belongs to each pressure and temperature pair, so the tested lengths are 9,
        // 12 and 63. The factors are checked as one run from the start of the array.
        const std::size_t nFactors = s.pressures * s.temperatures;
        SetUp();
        im.gas_density_selection = s.selection;
        EXPECT_EQ(pressures(), 0);
        EXPECT_EQ(temperatures(), 0);
        EXPECT_EQ(factors(), 0);

        // Just past the tested points: a fall and a bad factor go unseen.
        if (s.pressures < kGasTablePressures) {
            im.spline_gas_static_pressure_table_values[s.pressures] = 0.5f;
            EXPECT_EQ(pressures(), 0) << int{s.selection};
        }
        if (s.temperatures < kGasTableTemperatures) {
            im.spline_gas_temperature_table_values[s.temperatures] = -15.0f;
            EXPECT_EQ(temperatures(), 0) << int{s.selection};
        }
        if (nFactors < kGasTableFactors) {
            im.spline_gas_compr_factor_table_values[nFactors] = 2.5f;
            EXPECT_EQ(factors(), 0) << int{s.selection};
        }

        // The last tested element is seen.
        im.spline_gas_static_pressure_table_values[s.pressures - 1] = 0.5f;
        // 0.5 is inside the pressure range but below the preceding point, so this is 129; 10.5 in
        // the same place passes the upper limit of 10 and gives 128.
        EXPECT_EQ(pressures(), 129) << int{s.selection};
        im.spline_gas_static_pressure_table_values[s.pressures - 1] = 10.5f;
        EXPECT_EQ(pressures(), 128) << int{s.selection};
        im.spline_gas_temperature_table_values[s.temperatures - 1] = -15.0f;
        EXPECT_EQ(temperatures(), 129) << int{s.selection};
        im.spline_gas_temperature_table_values[s.temperatures - 1] = 80.5f;
        EXPECT_EQ(temperatures(), 128) << int{s.selection};
        im.spline_gas_compr_factor_table_values[nFactors - 1] = 2.5f;
        EXPECT_EQ(factors(), 11) << int{s.selection};
    }
}

TEST_F(ComprTableRulesTest, FactorAtPositionTenDependsOnTheSelection) {
    // Selection 1 tests 3 times 3 factors, indexes 0 to 8, so index 10 is out of its reach.
    // Selection 3 tests indexes 0 to 62 and finds it.
    im.spline_gas_compr_factor_table_values[10] = 2.5f;
    im.gas_density_selection = 1;
    EXPECT_EQ(factors(), 0);
    im.gas_density_selection = 3;
    EXPECT_EQ(factors(), 11);
}

TEST_F(ComprTableRulesTest, FactorsLieWithinZeroAndTwo) {
    im.gas_density_selection = 3;
    struct Case {
        float z;
        uint16_t expected;
    };
    // Both ends are allowed. The nearest float above 2 and a tiny negative value show that no
    // tolerance is applied, and NaN and infinity are rejected as well.
    const Case cases[] = {{0.0f, 0},     {2.0f, 0},  {std::nextafter(2.0f, 3.0f), 11},
                          {-1e-30f, 11}, {kNaN, 11}, {std::numeric_limits<float>::infinity(), 11}};
    for (const Case& c : cases) {
        im.spline_gas_compr_factor_table_values[30] = c.z;
        EXPECT_EQ(factors(), c.expected) << c.z;
        EXPECT_EQ(factors(30), c.expected) << c.z;
        // The neighbour keeps 0.95 and passes while element 30 is bad, so a single-element check
        // looks at its own factor only.
        EXPECT_EQ(factors(29), 0);
    }
}

TEST_F(ComprTableRulesTest, RunsOnlyForAGasWithATable) {
    // Each table starts with a value outside its limits: -1 is below 0, -30 is below -20 and 3 is
    // above 2. The zeros that follow therefore come from the selection or the medium, and the last
    // three checks confirm that the errors are found once both apply.
    im.spline_gas_static_pressure_table_values[0] = -1.0f;
    im.spline_gas_temperature_table_values[0] = -30.0f;
    im.spline_gas_compr_factor_table_values[0] = 3.0f;
    im.gas_density_selection = 0;
    EXPECT_EQ(pressures(), 0);
    EXPECT_EQ(temperatures(), 0);
    EXPECT_EQ(factors(), 0);
    im.gas_density_selection = 1;
    im.medium_selection = kMediumLiquid;
    EXPECT_EQ(pressures(), 0);
    EXPECT_EQ(temperatures(), 0);
    EXPECT_EQ(factors(), 0);
    im.medium_selection = kMediumGas;
    EXPECT_EQ(pressures(), 128);
    EXPECT_EQ(temperatures(), 128);
    EXPECT_EQ(factors(), 11);
}

}  // namespace
}  // namespace OrvoCalcs

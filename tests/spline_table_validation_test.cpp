// Validation of the interpolation tables in the spline scratch area, called
// directly on a prepared (normalised) image.

#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <initializer_list>

#include "config/device_parameter_image.hpp"
#include "config/spline_table_validation.hpp"
#include "numerics/cubic_spline.hpp"
#include "test_support.hpp"

namespace OrvoCalcs {
namespace {

using namespace testsupport;

// Result codes that the validation functions must return exactly: a rejected table has to give 42,
// so any other nonzero value fails these tests too.
constexpr uint16_t kValid = 0;
constexpr uint16_t kInvalid = 42;

// The calling thread's image block.
thread_local _T_FLOW_REPLACE_STATIC_FREQUENT_STATIC_DEFAULT& img = flowReplaceStaticFrequentStaticDefault;

// Writes the list from element 0 on and leaves the remaining elements as they were. With {20.0f}
// on a table that held 20, 40, 60, the 40 and 60 stay. The list must hold at most N values, since
// the index is not checked.
template <std::size_t N>
void fill(float (&to)[N], std::initializer_list<float> values) {
    std::size_t i = 0;
    for (float v : values) to[i++] = v;
}

// Fixture that puts a complete set of valid tables in the image before each test. A test then
// spoils one thing, so a rejection has one cause.
class SplineTableValidationTest : public ::testing::Test {
protected:
    // The image and the scratch area outlive a single test, so both are cleared before being
    // filled. The table-driven tests also call this directly between cases to drop the previous
    // case's changes.
    void SetUp() override {
        img = {};
        ramTbl = {};
        // The tables below fit these limits: gas pressures run from 0.2 to about 1.8 within 0.1 to
        // 2.0. The viscosity and specific heat temperatures touch both 0 and 100, so they pass
        // only while the limits count as inside the range.
        img.temperature_range_low_limit_value = 0.0f;
        img.temperature_range_high_limit_value = 100.0f;
        img.static_pressure_range_low_limit_value = 0.1f;
        img.static_pressure_range_high_limit_value = 2.0f;
        // A valid table of each kind.
        img.spline_liquid_table_number_of_points = 3;
        fill(img.spline_liquid_density_temperature_table_values, {20.0f, 40.0f, 60.0f});
        fill(img.spline_liquid_density_table_values, {998.0f, 992.0f, 983.0f});
        fill(img.spline_gas_viscosity_temperature_table_values, {0.0f, 50.0f, 100.0f});
        fill(img.spline_gas_viscosity_table_values, {1.1e-5f, 1.2e-5f, 1.3e-5f});
        fill(img.spline_specific_heat_temperature_table_values, {0.0f, 25.0f, 50.0f, 75.0f, 100.0f});
        fill(img.spline_specific_heat_transfer_rate_table_values, {4.22f, 4.18f, 4.18f, 4.19f, 4.22f});
        // This selection uses the full storage: 9 pressures times 7 temperatures make 63 factors.
        // Tests that need a smaller table change the selection after SetUp.
        img.gas_density_selection = kGasDensityTable9x7;
        for (int i = 0; i < 9; ++i) img.spline_gas_static_pressure_table_values[i] = 0.2f * static_cast<float>(i + 1);
        for (int i = 0; i < 7; ++i) img.spline_gas_temperature_table_values[i] = 15.0f * static_cast<float>(i);
        for (float& z : img.spline_gas_compr_factor_table_values) z = 0.95f;
    }
    // Leaves nothing behind for later tests that run on the same thread.
    void TearDown() override {
        img = {};
        ramTbl = {};
    }
};

// Looks mostly at the last element of each view, which shows that the copy reaches the end of the
// table. Exact comparison is right because copying does no arithmetic.
TEST_F(SplineTableValidationTest, ValidTablesAreCopiedIntoTheirViews) {
    EXPECT_EQ(SplineLiquidTableValidation(), kValid);
    EXPECT_EQ(liquidSplineTableSize, 3);
    EXPECT_EQ(ramTbl.strucTbl1.temperature[2], 60.0f);
    EXPECT_EQ(ramTbl.strucTbl1.density[0], 998.0f);

    EXPECT_EQ(SplineViscosityTableValidation(), kValid);
    EXPECT_EQ(ramTbl.strucTbl2.viscosity[2], 1.3e-5f);

    EXPECT_EQ(SplineHeatTransferRateTableValidation(), kValid);
    EXPECT_EQ(ramTbl.strucTbl4.temperature[4], 100.0f);
    EXPECT_EQ(ramTbl.strucTbl4.specificHeat[1], 4.18f);

    EXPECT_EQ(SplineComprFactorTableValidation(), kValid);
    // Compared with the image and not with 1.8f, because 0.2f times 9 need not round to the same
    // float.
    EXPECT_EQ(ramTbl.strucTbl3.pressure[8], img.spline_gas_static_pressure_table_values[8]);
    EXPECT_EQ(ramTbl.strucTbl3.temperature[6], 90.0f);
    EXPECT_EQ(ramTbl.strucTbl3.comprFactor[62], 0.95f);
}

TEST_F(SplineTableValidationTest, LiquidTableMustLieWithinTheMeasuringRangeAndRise) {
    // The arrays behind the two lists live as long as the cases array, because each case is
    // initialised in place there. A Case copied elsewhere would not keep them alive.
    struct Case {
        const char* what;
        float lowLimit, highLimit;
        uint8_t points;
        std::initializer_list<float> temperatures, densities;
        uint16_t expected;
    };
    // Each case departs from a valid table in the way its name says. In the first, the last
    // temperature 60 exceeds the high limit 50. Comparisons with NaN are false, so a test of the
    // form "reject if above the limit" would let NaN through; the NaN cases hold the validation to
    // rejecting it at the first and at a later point, and in a limit.
    const Case cases[] = {
        {"last point above the range", 0.0f, 50.0f, 3, {20.0f, 40.0f, 60.0f}, {998.0f, 992.0f, 983.0f}, kInvalid},
        {"first point below the range", 25.0f, 100.0f, 3, {20.0f, 40.0f, 60.0f}, {998.0f, 992.0f, 983.0f}, kInvalid},
        {"within the range", 0.0f, 100.0f, 3, {20.0f, 40.0f, 60.0f}, {998.0f, 992.0f, 983.0f}, kValid},
        {"range limits are inclusive", 20.0f, 60.0f, 3, {20.0f, 40.0f, 60.0f}, {998.0f, 992.0f, 983.0f}, kValid},
        {"repeated temperature", 0.0f, 100.0f, 3, {20.0f, 20.0f, 60.0f}, {998.0f, 992.0f, 983.0f}, kInvalid},
        {"falling temperature", 0.0f, 100.0f, 3, {20.0f, 50.0f, 40.0f}, {998.0f, 992.0f, 983.0f}, kInvalid},
        {"zero density", 0.0f, 100.0f, 3, {20.0f, 40.0f, 60.0f}, {998.0f, 0.0f, 983.0f}, kInvalid},
        {"negative first density", 0.0f, 100.0f, 3, {20.0f, 40.0f, 60.0f}, {-1.0f, 992.0f, 983.0f}, kInvalid},
        {"points beyond the count are not read",
         0.0f,
         100.0f,
         2,
         {20.0f, 40.0f, 500.0f},
         {998.0f, 992.0f, -1.0f},
         kValid},
        {"one point: only the first tests", 0.0f, 100.0f, 1, {20.0f, 10.0f, 5.0f}, {998.0f, -1.0f, 0.0f}, kValid},
        {"one point out of range", 30.0f, 100.0f, 1, {20.0f}, {998.0f}, kInvalid},
        {"no points", 0.0f, 100.0f, 0, {20.0f, 40.0f}, {998.0f, 992.0f}, kInvalid},
        {"more points than the table holds", 0.0f, 100.0f, 7, {10, 20, 30, 40, 50, 60}, {9, 8, 7, 6, 5, 4}, kInvalid},
        {"NaN first temperature", 0.0f, 100.0f, 3, {kNaN, 40.0f, 60.0f}, {998.0f, 992.0f, 983.0f}, kInvalid},
        {"NaN last temperature", 0.0f, 100.0f, 3, {20.0f, 40.0f, kNaN}, {998.0f, 992.0f, 983.0f}, kInvalid},
        {"NaN first density", 0.0f, 100.0f, 3, {20.0f, 40.0f, 60.0f}, {kNaN, 992.0f, 983.0f}, kInvalid},
        {"NaN later density", 0.0f, 100.0f, 3, {20.0f, 40.0f, 60.0f}, {998.0f, 992.0f, kNaN}, kInvalid},
        {"NaN range limit", kNaN, 100.0f, 3, {20.0f, 40.0f, 60.0f}, {998.0f, 992.0f, 983.0f}, kInvalid},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Needed because fill leaves elements beyond a short list alone: without it, values from
        // the previous case would remain there.
        SetUp();
        img.temperature_range_low_limit_value = c.lowLimit;
        img.temperature_range_high_limit_value = c.highLimit;
        img.spline_liquid_table_number_of_points = c.points;
        fill(img.spline_liquid_density_temperature_table_values, c.temperatures);
        fill(img.spline_liquid_density_table_values, c.densities);
        EXPECT_EQ(SplineLiquidTableValidation(), c.expected);
        // The size takes the image's count even when the table is rejected, as with 0 and 7
        // points. The size alone therefore does not tell whether the table can be used.
        EXPECT_EQ(liquidSplineTableSize, c.points);
    }
}

// Sets up neighbouring storage so that only a check of the count itself can reject the table.
TEST_F(SplineTableValidationTest, PointCountBeyondTheTableIsRejectedWithoutReadingOn) {
    // Read on past six points, this table would pass: the seventh
    // temperature would be the first density (70) and the seventh density
    // the positive value stored after the liquid view.
    img.spline_liquid_table_number_of_points = 7;
    fill(img.spline_liquid_density_temperature_table_values, {10.0f, 20.0f, 30.0f, 40.0f, 50.0f, 60.0f});
    // The 70 continues the rising temperatures 10 to 60 and is still below the high limit 100, so
    // neither the order nor the range test would stop at a seventh point.
    fill(img.spline_liquid_density_table_values, {70.0f, 8.0f, 7.0f, 6.0f, 5.0f, 4.0f});
    // SetUp leaves zeros here, and a zero density is rejected anyway, which would hide a read past
    // the end.
    ramTbl.strucTbl3.temperature[3] = 1.0f;  // the storage right after strucTbl1
    EXPECT_EQ(SplineLiquidTableValidation(), kInvalid);
    // The count must be refused here as well, where the table is chosen by number.
    EXPECT_EQ(SplineTableValidate(1), kInvalid);
}

// Each table is spoiled in two ways, and the first fault is undone before the second is set.
// Otherwise the second expectation would pass because of the first fault.
TEST_F(SplineTableValidationTest, ViscosityAndSpecificHeatTablesFollowTheSameTests) {
    fill(img.spline_gas_viscosity_temperature_table_values, {0.0f, 50.0f, 120.0f});
    EXPECT_EQ(SplineViscosityTableValidation(), kInvalid);
    fill(img.spline_gas_viscosity_temperature_table_values, {0.0f, 50.0f, 100.0f});
    fill(img.spline_gas_viscosity_table_values, {1.1e-5f, 1.2e-5f, kNaN});
    EXPECT_EQ(SplineViscosityTableValidation(), kInvalid);

    // The repeated 50 breaks the strict rise, although both ends still lie on the range limits.
    fill(img.spline_specific_heat_temperature_table_values, {0.0f, 25.0f, 50.0f, 50.0f, 100.0f});
    EXPECT_EQ(SplineHeatTransferRateTableValidation(), kInvalid);
    fill(img.spline_specific_heat_temperature_table_values, {0.0f, 25.0f, 50.0f, 75.0f, 100.0f});
    img.spline_specific_heat_transfer_rate_table_values[4] = 0.0f;
    EXPECT_EQ(SplineHeatTransferRateTableValidation(), kInvalid);
}

// A factor of 2.5 lies above the highest accepted value, 2. Moving it across the end of a table
// shows how many factors a selection uses.
TEST_F(SplineTableValidationTest, CompressibilityTableSizeFollowsTheSelection) {
    struct Case {
        uint8_t selection;
        std::size_t badFactor;  // a factor of 2.5 at this position; 63: none
        uint16_t expected;
    };
    // The last used position is the number of factors less one: 3 x 3 gives 8, 4 x 3 gives 11 and
    // 9 x 7 gives 62. A bad factor there is rejected, while one further on is ignored.
    const Case cases[] = {
        {kGasDensityNoTable, 0, kValid},  // no table: nothing tested
        {kGasDensityTable3x3, 63, kValid},
        {kGasDensityTable3x3, 8, kInvalid},
        {kGasDensityTable3x3, 10, kValid},  // beyond the first 9
        {kGasDensityTable4x3, 11, kInvalid},
        {kGasDensityTable4x3, 12, kValid},
        {kGasDensityTable9x7, 10, kInvalid},
        {kGasDensityLastTable, 62, kInvalid},
        {kGasDensityLastTable, 63, kValid},
        {kGasDensityRulesOnly, 63, kInvalid},  // 8: rejected at once
        {9, 63, kInvalid},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "selection " << int{c.selection} << ", bad factor " << c.badFactor);
        SetUp();
        img.gas_density_selection = c.selection;
        // Position 63 is one past the last factor, so it must not be written.
        if (c.badFactor < 63) img.spline_gas_compr_factor_table_values[c.badFactor] = 2.5f;
        EXPECT_EQ(SplineComprFactorTableValidation(), c.expected);
    }

    // Selection 2 is 4 pressures by 3 temperatures, not the other way round.
    SetUp();
    img.gas_density_selection = kGasDensityTable4x3;
    // With three temperatures in use this fourth one is ignored. Read as 3 pressures by 4
    // temperatures, the table would fail, since 500 is above 100.
    img.spline_gas_temperature_table_values[3] = 500.0f;
    EXPECT_EQ(SplineComprFactorTableValidation(), kValid);
    // The fourth pressure is the last one in use, and 2.5 exceeds the limit 2.0. The 500 is still
    // in place and was accepted just before, so the pressure alone changes the result.
    img.spline_gas_static_pressure_table_values[3] = 2.5f;
    EXPECT_EQ(SplineComprFactorTableValidation(), kInvalid);
}

TEST_F(SplineTableValidationTest, CompressibilityTableLimitsAndOrdering) {
    // The field pointers refer to this thread's image. They stay valid across SetUp, which assigns
    // new values to the same object.
    struct Case {
        const char* what;
        float* field;
        float value;
        uint16_t expected;
    };
    // The unspoiled 3 x 3 table has pressures 0.2, 0.4, 0.6 and temperatures 0, 15, 30. Setting
    // p[1] to 0.2 or t[1] to 0 repeats the value before it. Unlike a density, a factor may be
    // exactly 0.
    const Case cases[] = {
        // With selection 1 the table is 3 pressures by 3 temperatures: the
        // limits apply to p[2] and t[2], not to the last stored entries.
        {"last used pressure above the range", &img.spline_gas_static_pressure_table_values[2], 2.5f, kInvalid},
        {"unused pressure", &img.spline_gas_static_pressure_table_values[3], 0.0f, kValid},
        {"first pressure below the range", &img.spline_gas_static_pressure_table_values[0], 0.05f, kInvalid},
        {"last used temperature above the range", &img.spline_gas_temperature_table_values[2], 101.0f, kInvalid},
        {"first temperature below the range", &img.spline_gas_temperature_table_values[0], -1.0f, kInvalid},
        {"pressures not rising", &img.spline_gas_static_pressure_table_values[1], 0.2f, kInvalid},
        {"temperatures not rising", &img.spline_gas_temperature_table_values[1], 0.0f, kInvalid},
        {"negative factor", &img.spline_gas_compr_factor_table_values[4], -0.1f, kInvalid},
        {"factor of exactly 2", &img.spline_gas_compr_factor_table_values[4], 2.0f, kValid},
        {"factor of exactly 0", &img.spline_gas_compr_factor_table_values[4], 0.0f, kValid},
        {"NaN factor", &img.spline_gas_compr_factor_table_values[8], kNaN, kInvalid},
        {"NaN first pressure", &img.spline_gas_static_pressure_table_values[0], kNaN, kInvalid},
        {"NaN pressure range limit", &img.static_pressure_range_high_limit_value, kNaN, kInvalid},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SetUp();
        // Must follow SetUp, which selects the 9 x 7 table again.
        img.gas_density_selection = kGasDensityTable3x3;
        *c.field = c.value;
        EXPECT_EQ(SplineComprFactorTableValidation(), c.expected);
    }
}

TEST_F(SplineTableValidationTest, UnknownTableSelectionFails) {
    for (uint8_t select : {0, 5, 255}) {
        // Printed as an int because a uint8_t would be streamed as a character.
        EXPECT_EQ(SplineTableValidate(select), kInvalid) << int{select};
    }
}

// Checks the derivatives by shape and against spline1d, and checks which copy of the table they
// come from.
TEST_F(SplineTableValidationTest, SpecificHeatInitialisationSplinesTheImageTable) {
    // A straight line has no curvature; a bent table gives the natural
    // spline's second derivatives, zero at both ends.
    fill(img.spline_specific_heat_transfer_rate_table_values, {4.0f, 4.1f, 4.2f, 4.3f, 4.4f});
    // The values rise by 0.1 every 25 degrees. Tenths are not exact in single precision, hence the
    // small tolerance instead of a comparison with zero.
    SplineHeatTransferRateTableInitialization();
    for (float d : ramTbl.structSpline.specificHeat2ndDer) EXPECT_NEAR(d, 0.0f, 1e-7f);

    fill(img.spline_specific_heat_temperature_table_values, {0.0f, 1.0f, 2.0f, 3.0f, 4.0f});
    // For this zigzag with unit spacing the natural spline has second derivatives 0, -30/7, 36/7,
    // -30/7, 0, about -4.29 at the peaks and 5.14 at the trough.
    fill(img.spline_specific_heat_transfer_rate_table_values, {1.0f, 2.0f, 1.0f, 2.0f, 1.0f});
    // The copy in the scratch area must not be what is read.
    fill(ramTbl.strucTbl4.temperature, {9.0f, 8.0f, 7.0f, 6.0f, 5.0f});
    SplineHeatTransferRateTableInitialization();
    float expected[5];
    // The same function on the image's table must give identical floats, so the comparison below
    // has no tolerance. Derivatives taken from the falling temperatures in the scratch area would
    // not match.
    spline1d(img.spline_specific_heat_temperature_table_values, img.spline_specific_heat_transfer_rate_table_values, 5,
             expected);
    for (int i = 0; i < 5; ++i) EXPECT_EQ(ramTbl.structSpline.specificHeat2ndDer[i], expected[i]) << i;
    EXPECT_EQ(ramTbl.structSpline.specificHeat2ndDer[0], 0.0f);
    EXPECT_EQ(ramTbl.structSpline.specificHeat2ndDer[4], 0.0f);
    EXPECT_LT(ramTbl.structSpline.specificHeat2ndDer[1], 0.0f);  // a peak at x = 1
    EXPECT_GT(ramTbl.structSpline.specificHeat2ndDer[2], 0.0f);  // a trough at x = 2
}

// Pins down an overlap in the scratch area: the compressibility factors and the specific heat
// derivatives share storage.
TEST_F(SplineTableValidationTest, OnlyTheCompressibilityCopyReachesTheSpecificHeatDerivatives) {
    SplineHeatTransferRateTableInitialization();
    float kept[5];
    for (int i = 0; i < 5; ++i) kept[i] = ramTbl.structSpline.specificHeat2ndDer[i];
    // SetUp cleared the scratch area, so a nonzero value proves that the derivatives were written
    // and that the comparisons below are not just zero against zero.
    ASSERT_NE(kept[1], 0.0f);

    SplineLiquidTableValidation();
    SplineHeatTransferRateTableValidation();
    SplineViscosityTableValidation();
    for (int i = 0; i < 5; ++i) EXPECT_EQ(ramTbl.structSpline.specificHeat2ndDer[i], kept[i]) << i;

    // This copy overwrites derivatives, so code that needs them afterwards has to run the specific
    // heat initialisation again.
    SplineComprFactorTableValidation();
    EXPECT_EQ(ramTbl.structSpline.specificHeat2ndDer[4], 0.95f);  // the end of the factors
}

}  // namespace
}  // namespace OrvoCalcs

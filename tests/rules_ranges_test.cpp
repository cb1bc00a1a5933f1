// Rule checks of the measuring ranges, of the ranges of the computed process
// values and of the substitute values, called directly on a prepared image.

#include <gtest/gtest.h>

#include <cstdint>

#include "config/device_parameter_image.hpp"
#include "config/rule_functions.hpp"
#include "test_support.hpp"

namespace OrvoCalcs {
namespace {

using namespace testsupport;

// Checks the rules for measuring ranges, computed process value ranges and substitute values by
// comparing their returned codes with expected numbers, 0 meaning accepted. Sensor limits sit in
// one global image, ext, and the configured ranges, medium and selections in another, im; a test
// fills both and then calls a rule with the address of the value or of a range's high limit. A
// measuring range is held against the sensor first and then, for static pressure and temperature,
// against the medium, and many cases fix which code survives when several limits are broken. Both
// images are cleared before and after each test.
class RangeRulesTest : public ::testing::Test {
protected:
    _T_FLOW_EXTERNAL& ext = flowExternal;
    _T_FLOW_REPLACE_STATIC_FREQUENT_STATIC_DEFAULT& im = flowReplaceStaticFrequentStaticDefault;

    void SetUp() override {
        // Cleared sensor limits are all zero, so a test of a measuring range has to set the high
        // limit, low limit and minimum span itself before it calls the rule.
        ext = {};
        im = {};
        im.calculation_type = kCalculationTypeFlow;
        im.medium_selection = kMediumLiquid;  // no medium limits on the temperature
    }
    // Both images are globals that outlive the fixture, so NaNs and odd limits left here would be
    // visible to whatever test runs next in the same program.
    void TearDown() override {
        ext = {};
        im = {};
    }

    uint16_t checkPressureDifferenceRange(int16_t element) {
        return flowMaxMinDpMedia_PutRules(attribute::kPressureDifferenceRange, element,
                                          &im.p_dp_range_high_limit_value);
    }
    // The address passed is that of the high limit even when only the low one is to be tested; the
    // element argument alone selects kAll, kHighOnly or kLowOnly.
    uint16_t checkStaticPressureRange(int16_t element) {
        return flowMaxMinSpMedia_PutRules(attribute::kStaticPressureRange, element,
                                          &im.static_pressure_range_high_limit_value);
    }
    uint16_t checkTemperatureRange(int16_t element) {
        return flowMaxMinTempMedia_PutRules(attribute::kTemperatureRange, element,
                                            &im.temperature_range_high_limit_value);
    }
};

// --- Sensor stage ------------------------------------------------------------

// The three measuring ranges share the sensor stage; each has its own fields
// and detail codes.
struct MeasuringRange {
    const char* name;
    // The three rules share one signature, which lets a single table of cases run against each of
    // them.
    RuleFunction rule;
    uint16_t attribute;
    // Must point at a high limit whose low limit is the very next float in the image, because the
    // test writes the pair as range[0] and range[1].
    float* range;  // high, then low
    float* sensorHigh;
    float* sensorLow;
    float* sensorMinSpan;
    // The offsets are 0 for the high limit, 1 for the low limit, 2 for a low that is not below the
    // high and 3 for too small a span. Temperature starts at 135, so its span failure is 138.
    uint16_t firstCode;  // high above the sensor; the next three follow
};

TEST_F(RangeRulesTest, SensorStageOfEachMeasuringRange) {
    const MeasuringRange ranges[] = {
        {"pressure difference", flowMaxMinDpMedia_PutRules, attribute::kPressureDifferenceRange,
         &im.p_dp_range_high_limit_value, &ext.p_dp_sensor_high_limit_value, &ext.p_dp_sensor_low_limit_value,
         &ext.p_dp_sensor_min_span_value, 128},
        {"static pressure", flowMaxMinSpMedia_PutRules, attribute::kStaticPressureRange,
         &im.static_pressure_range_high_limit_value, &ext.static_pressure_sensor_high_limit_value,
         &ext.static_pressure_sensor_low_limit_value, &ext.static_pressure_sensor_min_span_value, 137},
        {"temperature", flowMaxMinTempMedia_PutRules, attribute::kTemperatureRange,
         &im.temperature_range_high_limit_value, &ext.temperature_sensor_high_limit_value,
         &ext.temperature_sensor_low_limit_value, &ext.temperature_sensor_min_span_value, 135},
    };
    // Sensor (100, 0), minimum span 1; every limit is widened by the
    // single-precision factor 1.02 (100 x 1.02 = 101.99999809 < 102).
    struct Case {
        const char* what;
        float sensorLow;
        float high;
        float low;
        // Added to the range's first code, so one row serves three rules with different code
        // numbers.
        int codeOffset;  // -1: passes
    };
    // Where a row breaks several limits, the lowest offset is expected: low 50 over high 40 also
    // has too small a span but reports 2, and a NaN high spoils the order and the span too but
    // reports 0. Widening multiplies the limit by 1.02, which relaxes a negative low, -50 becoming
    // about -51, but tightens a positive one: 10 becomes about 10.2, so 10.1 is refused.
    const Case cases[] = {
        {"inside", 0.0f, 50.0f, 10.0f, -1},
        {"high at 100 x 1.02 in single precision", 0.0f, 101.99999f, 10.0f, -1},
        {"high 102", 0.0f, 102.0f, 10.0f, 0},
        {"high not a number", 0.0f, kNaN, 10.0f, 0},
        {"low below a negative sensor low widened", -50.0f, 50.0f, -51.01f, 1},
        {"low at a negative sensor low widened", -50.0f, 50.0f, -50.99999f, -1},
        {"low above a positive sensor low, below it widened", 10.0f, 50.0f, 10.1f, 1},
        {"low not a number", 0.0f, 50.0f, kNaN, 1},
        {"low equals high", 0.0f, 50.0f, 50.0f, 2},
        {"low above high", 0.0f, 40.0f, 50.0f, 2},
        {"span at the minimum widened", 0.0f, 11.02f, 10.0f, -1},
        {"span below the minimum widened", 0.0f, below(11.02f), 10.0f, 3},
        // The span is rounded to single precision before the test: 1.02 less
        // 5e-8 rounds up to the minimum 1.02 widened (a float itself), 1.02
        // less 6e-8 rounds down, one step below it.
        {"span rounded up to the minimum widened", 0.0f, 1.02f, 5e-8f, -1},
        {"span rounded down below the minimum widened", 0.0f, 1.02f, 6e-8f, 3},
    };
    for (const MeasuringRange& r : ranges) {
        for (const Case& c : cases) {
            *r.sensorHigh = 100.0f;
            *r.sensorLow = c.sensorLow;
            *r.sensorMinSpan = 1.0f;
            r.range[0] = c.high;
            r.range[1] = c.low;
            // For static pressure, whose first code is 137, offset 3 gives 140 and offset -1 gives
            // 0. The sum is an int and is cast back to the width of the rule's result.
            const uint16_t expected = c.codeOffset < 0 ? 0 : static_cast<uint16_t>(r.firstCode + c.codeOffset);
            // High only: the sensor stage tests the whole pair all the same,
            // while the static pressure's low stage, which rejects any
            // negative low, stays out.
            EXPECT_EQ(r.rule(r.attribute, kHighOnly, r.range), expected) << r.name << ": " << c.what;
        }
    }
}

TEST_F(RangeRulesTest, SensorLimitThatIsNotANumberFailsTheSensorStage) {
    // The range (50, 0) would pass with a usable high limit, so the NaN alone causes the failure.
    // Each comparison with a NaN is false, which means the rule has to fail whatever it cannot
    // confirm as inside.
    ext.p_dp_sensor_high_limit_value = kNaN;
    ext.p_dp_sensor_low_limit_value = -100.0f;
    ext.p_dp_sensor_min_span_value = 1.0f;
    im.p_dp_range_high_limit_value = 50.0f;
    im.p_dp_range_low_limit_value = 0.0f;
    EXPECT_EQ(checkPressureDifferenceRange(kAll), 128);
    // With the high limit usable again the check gets as far as the span, and 131 is 128 plus
    // offset 3.
    ext.p_dp_sensor_high_limit_value = 100.0f;
    ext.p_dp_sensor_min_span_value = kNaN;
    EXPECT_EQ(checkPressureDifferenceRange(kAll), 131);
}

TEST_F(RangeRulesTest, PressureDifferenceHasNoMediumLimits) {
    ext.p_dp_sensor_high_limit_value = 100.0f;
    ext.p_dp_sensor_low_limit_value = -100.0f;
    ext.p_dp_sensor_min_span_value = 1.0f;
    // Both limits are negative but inside the sensor's, and their span is 40. The static pressure
    // rule would refuse such a pair because of its negative high.
    im.p_dp_range_high_limit_value = -10.0f;
    im.p_dp_range_low_limit_value = -50.0f;
    // Runs over the numbers from 0 to kMediumLiquid, so a medium numbered higher would not be
    // covered.
    for (uint8_t medium = 0; medium <= kMediumLiquid; ++medium) {
        im.medium_selection = medium;
        EXPECT_EQ(checkPressureDifferenceRange(kAll), 0) << int{medium};
    }
}

// --- Static pressure against the medium ------------------------------------

TEST_F(RangeRulesTest, StaticPressureAgainstTheMedium) {
    ext.static_pressure_sensor_high_limit_value = 100.0f;  // MPa
    // The sensor limits are wide enough for each pair in the table, from a low of -2 to a high of
    // 80, so the sensor stage passes and the codes come from the medium.
    ext.static_pressure_sensor_low_limit_value = -10.0f;
    ext.static_pressure_sensor_min_span_value = 0.001f;
    struct Case {
        const char* what;
        uint8_t medium;
        uint8_t gasSelection;
        float high;
        float low;
        int16_t attributeIndex;
        uint16_t expected;
    };
    // High limit failures give 128 to 130 for gas, 132 for saturated steam and 133 for a negative
    // high of water or liquid; low limit failures give 134 to 136. The high is tested first and
    // ends the check: detail gas with (-1, -2) returns 130, although its low is negative as well.
    // Boundary values themselves pass, as 22, 65 and 12 MPa do.
    const Case cases[] = {
        {"saturated steam at 22 MPa", kMediumSaturatedSteam, 0, 22.0f, 1.0f, kAll, 0},
        {"saturated steam above 22 MPa", kMediumSaturatedSteam, 0, above(22.0f), 1.0f, kAll, 132},
        {"saturated steam low at 0.1 MPa", kMediumSaturatedSteam, 0, 1.0f, 0.1f, kAll, 0},
        {"saturated steam low 0.05 MPa", kMediumSaturatedSteam, 0, 1.0f, 0.05f, kAll, 135},
        {"high failure hides the low", kMediumSaturatedSteam, 0, 30.0f, 0.05f, kAll, 132},
        {"detail gas at 65 MPa", kMediumGas, 5, 65.0f, 1.0f, kAll, 0},
        {"detail gas above 65 MPa", kMediumGas, 5, above(65.0f), 1.0f, kAll, 128},
        {"SGERG-88 gas at 12 MPa", kMediumGas, 4, 12.0f, 1.0f, kAll, 0},
        {"SGERG-88 gas above 12 MPa", kMediumGas, 4, above(12.0f), 1.0f, kAll, 129},
        {"table gas has no upper limit", kMediumGas, 3, 80.0f, 1.0f, kAll, 0},
        {"detail gas with a negative high", kMediumGas, 5, -1.0f, -2.0f, kAll, 130},
        {"gas with a negative low", kMediumGas, 3, 1.0f, -0.5f, kAll, 136},
        {"water low at 0.00061 MPa", kMediumWater, 0, 1.0f, 0.00061f, kAll, 0},
        {"water low below 0.00061 MPa", kMediumWater, 0, 1.0f, below(0.00061f), kAll, 134},
        {"water with a negative high", kMediumWater, 0, -1.0f, -2.0f, kAll, 133},
        {"liquid with a negative high", kMediumLiquid, 0, -1.0f, -2.0f, kAll, 133},
        {"superheated steam with a negative low", kMediumSuperheatedSteam, 0, 1.0f, -0.5f, kAll, 136},
        {"liquid at 0 MPa", kMediumLiquid, 0, 0.5f, 0.0f, kAll, 0},
        {"high only: the low is not tested", kMediumSaturatedSteam, 0, 1.0f, 0.05f, kHighOnly, 0},
        {"low only: the high is not tested", kMediumSaturatedSteam, 0, 30.0f, 0.5f, kLowOnly, 0},
        {"low only still tests the low", kMediumSaturatedSteam, 0, 30.0f, 0.05f, kLowOnly, 135},
    };
    for (const Case& c : cases) {
        im.medium_selection = c.medium;
        im.gas_density_selection = c.gasSelection;
        im.static_pressure_range_high_limit_value = c.high;
        im.static_pressure_range_low_limit_value = c.low;
        EXPECT_EQ(checkStaticPressureRange(c.attributeIndex), c.expected) << c.what;
    }
}

TEST_F(RangeRulesTest, StaticPressureSensorFailureStopsTheMediumStages) {
    // (1, 0.05) MPa for saturated steam inside the sensor: the low limit of
    // the medium fails; above the sensor, the sensor code wins.
    ext.static_pressure_sensor_high_limit_value = 10.0f;
    ext.static_pressure_sensor_low_limit_value = 0.0f;
    ext.static_pressure_sensor_min_span_value = 0.01f;
    im.medium_selection = kMediumSaturatedSteam;
    // Inside the sensor's limits, so the check reaches the medium, where 0.05 lies below the 0.1
    // MPa that saturated steam needs.
    im.static_pressure_range_high_limit_value = 1.0f;
    im.static_pressure_range_low_limit_value = 0.05f;
    EXPECT_EQ(checkStaticPressureRange(kAll), 135);
    // 30 MPa breaks both the sensor limit, 10 widened to about 10.2, and the steam limit of 22.
    // The sensor code 137 is returned, not 132; the temperature rule settles the same conflict the
    // other way round.
    im.static_pressure_range_high_limit_value = 30.0f;
    EXPECT_EQ(checkStaticPressureRange(kAll), 137);
}

// --- Temperature against the medium ----------------------------------------

TEST_F(RangeRulesTest, TemperatureAgainstTheMedium) {
    // Wide enough for each pair in the table, from -90 to 480, so that no sensor code gets in the
    // way of the medium limits.
    ext.temperature_sensor_high_limit_value = 500.0f;
    ext.temperature_sensor_low_limit_value = -100.0f;
    ext.temperature_sensor_min_span_value = 1.0f;
    // The gas limits are kelvin limits less the single-precision 273.15.
    const float detailHigh = 350.0f - 273.15f;  // 76.850006
    // Derived by the subtraction instead of being typed in, because the boundary cases need the
    // exact float. The literal 64.85f is one step lower, so above(64.85f) would land on the limit
    // itself and pass.
    const float sgergHigh = 338.0f - 273.15f;   // 64.850006
    const float sgergLow = 263.0f - 273.15f;    // -10.149994
    struct Case {
        const char* what;
        uint8_t medium;
        uint8_t gasSelection;
        float high;
        float low;
        int16_t attributeIndex;
        uint16_t expected;
    };
    // High limit failures give 128 for detail gas, 129 for SGERG-88 and 130 for water; low limit
    // failures give 131 and 132 for the two gas methods, 133 for water and 134 for superheated
    // steam. Water must stay below 374, so 374 itself fails, while the gas limits are still
    // allowed. As with static pressure, a failing high ends the check: water at (400, -5) returns
    // 130 and not 133.
    const Case cases[] = {
        {"water just below 374", kMediumWater, 0, below(374.0f), 0.0f, kAll, 0},
        {"water at 374", kMediumWater, 0, 374.0f, 0.0f, kAll, 130},
        {"water low 0", kMediumWater, 0, 100.0f, 0.0f, kAll, 0},
        {"water low below 0", kMediumWater, 0, 100.0f, -0.001f, kAll, 133},
        {"superheated steam low 10", kMediumSuperheatedSteam, 0, 400.0f, 10.0f, kAll, 0},
        {"superheated steam low below 10", kMediumSuperheatedSteam, 0, 400.0f, below(10.0f), kAll, 134},
        {"superheated steam has no high limit", kMediumSuperheatedSteam, 0, 480.0f, 20.0f, kAll, 0},
        {"detail gas at its high", kMediumGas, 5, detailHigh, 0.0f, kAll, 0},
        {"detail gas above its high", kMediumGas, 5, above(detailHigh), 0.0f, kAll, 128},
        {"detail gas (80, 20)", kMediumGas, 5, 80.0f, 20.0f, kAll, 128},
        {"detail gas at -48.16", kMediumGas, 5, 20.0f, -48.16f, kAll, 0},
        {"detail gas below -48.16", kMediumGas, 5, 20.0f, below(-48.16f), kAll, 131},
        {"SGERG-88 gas at its high", kMediumGas, 4, sgergHigh, 0.0f, kAll, 0},
        {"SGERG-88 gas above its high", kMediumGas, 4, above(sgergHigh), 0.0f, kAll, 129},
        {"SGERG-88 gas at its low", kMediumGas, 4, 20.0f, sgergLow, kAll, 0},
        {"SGERG-88 gas (60, -20)", kMediumGas, 4, 60.0f, -20.0f, kAll, 132},
        {"table gas has no limits", kMediumGas, 3, 200.0f, -90.0f, kAll, 0},
        {"saturated steam has no limits", kMediumSaturatedSteam, 0, 450.0f, -50.0f, kAll, 0},
        {"high failure hides the low", kMediumWater, 0, 400.0f, -5.0f, kAll, 130},
        {"high only", kMediumWater, 0, 100.0f, -5.0f, kHighOnly, 0},
        {"low only", kMediumWater, 0, 400.0f, 0.0f, kLowOnly, 0},
        {"low only still tests the low", kMediumWater, 0, 400.0f, -5.0f, kLowOnly, 133},
    };
    for (const Case& c : cases) {
        im.medium_selection = c.medium;
        im.gas_density_selection = c.gasSelection;
        im.temperature_range_high_limit_value = c.high;
        im.temperature_range_low_limit_value = c.low;
        EXPECT_EQ(checkTemperatureRange(c.attributeIndex), c.expected) << c.what;
    }
}

TEST_F(RangeRulesTest, TemperatureHighLimitOfTheMediumReplacesASensorFailure) {
    // Widened by 1.02, the sensor accepts about -40.8 to 306. This is narrower than the medium
    // limits of water at the top, so 400 breaks both and 200 breaks neither.
    ext.temperature_sensor_high_limit_value = 300.0f;
    ext.temperature_sensor_low_limit_value = -40.0f;
    ext.temperature_sensor_min_span_value = 1.0f;
    struct Case {
        const char* what;
        uint8_t medium;
        float high;
        float low;
        int16_t attributeIndex;
        uint16_t expected;
    };
    // Only a failing high limit of the medium may overwrite a sensor code, and only when the high
    // is being tested: water at 400 gives 130 with kAll but keeps 135 with kLowOnly. The low limit
    // never gets that far. Water at (200, -50) is below the sensor and below the 0 allowed for
    // water, and still returns the sensor's 136.
    const Case cases[] = {
        {"water 400 above the sensor and the medium", kMediumWater, 400.0f, 0.0f, kAll, 130},
        {"liquid 400: the sensor code stays", kMediumLiquid, 400.0f, 0.0f, kAll, 135},
        {"water low below the sensor, high allowed", kMediumWater, 200.0f, -50.0f, kAll, 136},
        {"water high not a number", kMediumWater, kNaN, 0.0f, kAll, 130},
        {"liquid high not a number", kMediumLiquid, kNaN, 0.0f, kAll, 135},
        {"low only: the sensor code stays", kMediumWater, 400.0f, 0.0f, kLowOnly, 135},
        {"sensor failure stops the low stage", kMediumWater, 400.0f, -5.0f, kLowOnly, 135},
    };
    for (const Case& c : cases) {
        im.medium_selection = c.medium;
        im.temperature_range_high_limit_value = c.high;
        im.temperature_range_low_limit_value = c.low;
        EXPECT_EQ(checkTemperatureRange(c.attributeIndex), c.expected) << c.what;
    }
}

// --- Ranges of the computed process values ---------------------------------

TEST_F(RangeRulesTest, ProcessValueRangeMustNotBeEmpty) {
    struct Pair {
        uint16_t attribute;
        // The low limit must directly follow the high one in the image, since the test writes both
        // through this pointer.
        float* values;  // high, then low
    };
    // All four ranges go through the same rule function, which is told by the attribute number
    // which one it is given.
    const Pair pairs[] = {{attribute::kMassFlowRange, &im.mass_flow_range_high_limit_value},
                          {attribute::kVolumeFlowRange, &im.volume_flow_range_high_limit_value},
                          {attribute::kLevelRange, &im.level_range_high_limit_value},
                          {attribute::kVolumeRange, &im.volume_range_high_limit_value}};
    struct Case {
        float high;
        float low;
        uint16_t expected;
    };
    // Only equal limits are refused, so an inverted range such as (0, 5) passes and a difference
    // of one float step is enough. 0 and -0 compare equal and fail, as do two infinities. A NaN is
    // unequal to everything, so a plain test for inequality would accept it; the expected 11
    // demands more than that.
    const Case cases[] = {
        {5.0f, 0.0f, 0},  {0.0f, 5.0f, 0},  {-1.0f, -2.0f, 0}, {2.0f, 2.0f, 11}, {0.0f, -0.0f, 11},
        {kNaN, 0.0f, 11}, {0.0f, kNaN, 11}, {kInf, 0.0f, 0},   {kInf, kInf, 11}, {above(2.0f), 2.0f, 0},
    };
    for (const Pair& pair : pairs) {
        for (const Case& c : cases) {
            pair.values[0] = c.high;
            pair.values[1] = c.low;
            EXPECT_EQ(flowMaxMinRanges_PutRules(pair.attribute, kAll, pair.values), c.expected)
                << "attribute " << pair.attribute << ": (" << c.high << ", " << c.low << ")";
        }
        // Puts the pair back to the cleared state before the next one is tried. A pair of zeros
        // would itself fail, so the passing cases also show that the rule looks at the range it is
        // given and not at the other three.
        pair.values[0] = pair.values[1] = 0.0f;
    }
}

// --- Substitute values -------------------------------------------------------

TEST_F(RangeRulesTest, SubstituteInUseMustLieWithinItsRange) {
    struct Substitute {
        const char* name;
        RuleFunction rule;
        uint16_t attribute;
        // Points at the field that switches the substitute on. It is not passed to the rule, which
        // has to find it in the image, as it does the range limits.
        uint8_t* selection;
        float* value;
        float* rangeHigh;
        float* rangeLow;
    };
    const Substitute substitutes[] = {
        {"static pressure", flowStaticPresSubstVal_PutRules, attribute::kStaticPressureSubstitute,
         &im.static_pressure_substitute_selection, &im.static_pressure_substitute_value,
         &im.static_pressure_range_high_limit_value, &im.static_pressure_range_low_limit_value},
        {"temperature", flowTempSubstVal_PutRules, attribute::kTemperatureSubstitute,
         &im.temperature_substitute_selection, &im.temperature_substitute_value, &im.temperature_range_high_limit_value,
         &im.temperature_range_low_limit_value},
    };
    struct Case {
        uint8_t selection;
        float value;
        float rangeLow;
        uint16_t expected;
    };
    // The range runs from rangeLow to 10 with both ends allowed and no widening, so one float step
    // outside already fails, unlike in the sensor stage. A NaN as value or as range limit fails
    // while the substitute is in use; with selection 0 nothing is tested and even a NaN value
    // passes. The sensor limits stay zero throughout, so they have no part in the result.
    const Case cases[] = {
        {1, 5.0f, 1.0f, 0},          {1, 1.0f, 1.0f, 0},   {1, 10.0f, 1.0f, 0}, {1, below(1.0f), 1.0f, 11},
        {1, above(10.0f), 1.0f, 11}, {2, 50.0f, 1.0f, 11},  // any selection but 0 means in use
        {1, kNaN, 1.0f, 11},         {1, 5.0f, kNaN, 11},  {0, 50.0f, 1.0f, 0}, {0, kNaN, 1.0f, 0},
    };
    for (const Substitute& s : substitutes) {
        for (const Case& c : cases) {
            *s.selection = c.selection;
            *s.value = c.value;
            *s.rangeHigh = 10.0f;
            *s.rangeLow = c.rangeLow;
            EXPECT_EQ(s.rule(s.attribute, kAll, s.value), c.expected)
                << s.name << ": selection " << int{c.selection} << ", " << c.value << " in [" << c.rangeLow << ", 10]";
        }
    }
}

}  // namespace
}  // namespace OrvoCalcs

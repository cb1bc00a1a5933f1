// Rule checks of the primary element data (tube diameter, diameter ratio,
// Reynolds number) and of flow in both directions, called directly on a
// prepared image.

#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>

#include "config/device_parameter_image.hpp"
#include "config/rule_functions.hpp"
#include "test_support.hpp"

namespace OrvoCalcs {
namespace {

using namespace testsupport;

constexpr uint16_t kPass = 0;
constexpr uint16_t kWarn = 1;
constexpr uint16_t kError = 11;

// One configuration of the element data and the result expected of the rule
// under test.
struct Case {
    uint8_t element;
    float diameter;  // mm
    float ratio;
    float reynolds;
    uint16_t expected;
};

class PrimaryElementRulesTest : public ::testing::Test {
protected:
    _T_FLOW_REPLACE_STATIC_FREQUENT_STATIC_DEFAULT& im = flowReplaceStaticFrequentStaticDefault;

    void SetUp() override {
        im = {};
        im.calculation_type = kCalculationTypeFlow;
        im.medium_selection = kMediumWater;
    }
    void TearDown() override { im = {}; }

    void prepare(const Case& c) {
        im.primary_element = c.element;
        im.tube_diameter_base_condition_value = c.diameter;
        im.diamter_ratio_value = c.ratio;
        im.reynolds_number_base_condition_value = c.reynolds;
    }

    template <std::size_t N>
    void expectAll(RuleFunction rule, float* attribute, const Case (&cases)[N]) {
        for (const Case& c : cases) {
            prepare(c);
            EXPECT_EQ(rule(0, kAll, attribute), c.expected) << "element " << int{c.element} << ", D " << c.diameter
                                                            << ", beta " << c.ratio << ", Re " << c.reynolds;
        }
    }
};

TEST_F(PrimaryElementRulesTest, TubeDiameter) {
    // An error becomes a warning while D > 5 mm.
    const Case cases[] = {
        {0, 50.0f, 0.5f, 0, kPass},
        {0, 500.0f, 0.5f, 0, kPass},
        {0, below(50.0f), 0.5f, 0, kWarn},
        {0, above(500.0f), 0.5f, 0, kWarn},
        {0, above(5.0f), 0.5f, 0, kWarn},
        {0, 5.0f, 0.5f, 0, kError},
        {0, kNaN, 0.5f, 0, kError},
        // Nozzles: also D x beta >= 12.5 mm.
        {2, 1000.0f, 0.5f, 0, kPass},
        {2, above(1000.0f), 0.5f, 0, kWarn},
        {2, 50.0f, 0.25f, 0, kPass},
        {2, 50.0f, 0.24f, 0, kWarn},
        {6, 50.0f, 0.24f, 0, kWarn},
        {7, 50.0f, kNaN, 0, kWarn},
        // D >= 50.8 and D x beta >= 11.43, both single precision.
        {8, 50.8f, 0.5f, 0, kPass},
        {9, below(50.8f), 0.5f, 0, kWarn},
        {8, 1e6f, 0.5f, 0, kPass},
        {8, 60.0f, 0.19f, 0, kWarn},
        // The D x beta limit is 11.429999351501465, just below float(11.43):
        // 50.8f x 0.225f = 11.4299995 passes, the next lower ratio does not.
        {8, 50.8f, 0.225f, 0, kPass},
        {8, 50.8f, below(0.225f), 0, kWarn},
        {10, 25.0f, 0.5f, 0, kPass},
        {10, 40.0f, 0.5f, 0, kPass},
        {10, 41.0f, 0.5f, 0, kWarn},
        {10, 4.0f, 0.5f, 0, kError},
        // Element 11 limits D x beta alone, in double precision:
        // 100 x 0.12f = 11.99999973 < 12, 100 x 0.4f = 40.0000006 > 40.
        {11, 200.0f, 0.1f, 0, kPass},
        {11, 100.0f, 0.12f, 0, kWarn},
        {11, 100.0f, 0.4f, 0, kWarn},
        {11, 80.0f, 0.5f, 0, kPass},
        {11, 3.0f, 0.5f, 0, kError},
        {14, 630.0f, 0.5f, 0, kPass},
        {17, above(630.0f), 0.5f, 0, kWarn},
        {18, 100.0f, 0.5f, 0, kPass},
        {18, 801.0f, 0.5f, 0, kWarn},
        {19, 250.0f, 0.5f, 0, kPass},
        {19, 251.0f, 0.5f, 0, kWarn},
        {20, 1200.0f, 0.5f, 0, kPass},
        {20, 199.0f, 0.5f, 0, kWarn},
        {21, 100.0f, 0.5f, 0, kPass},
        {25, 100.0f, 0.49f, 0, kWarn},
        {21, 64.0f, 0.9f, 0, kWarn},
        {22, 100.0f, 0.5f, 0, kPass},
        {24, 1201.0f, 0.5f, 0, kWarn},
        {23, 49.0f, 0.5f, 0, kWarn},
        // Elements without diameter limits.
        {12, 1.0f, 0.5f, 0, kPass},
        {13, kNaN, kNaN, 0, kPass},
        {26, 1.0f, 0.5f, 0, kPass},
        {31, -1.0f, 0.5f, 0, kPass},
        {200, 1.0f, 0.5f, 0, kPass},
    };
    expectAll(flowTubeBaseDia_PutRules, &im.tube_diameter_base_condition_value, cases);
}

TEST_F(PrimaryElementRulesTest, DiameterRatio) {
    // An error becomes a warning while 0.01 < beta < 0.9.
    const Case
        cases
            [] =
                {
                    {0, 100.0f, 0.3f, 0, kPass},
                    {1, 100.0f, 0.8f, 0, kPass},  // the single-precision 0.8 is above the double 0.8
                    {0, 100.0f, below(0.3f), 0, kWarn},
                    {0, 100.0f, above(0.8f), 0, kWarn},
                    {0, 100.0f, 0.85f, 0, kWarn},
                    {0, 100.0f, 0.95f, 0, kError},
                    {0, 100.0f, 0.9f, 0, kWarn},  // the single-precision 0.9 lies below the double band end
                    {0, 100.0f, above(0.9f), 0, kError},
                    {0, 100.0f, 0.01f, 0, kError},
                    {0, 100.0f, 0.0101f, 0, kWarn},
                    {0, 100.0f, kNaN, 0, kError},
                    {2, 100.0f, 0.1f, 0, kPass},
                    {4, 100.0f, 0.75f, 0, kPass},
                    {5, 100.0f, above(0.75f), 0, kWarn},
                    {3, 100.0f, below(0.1f), 0, kWarn},
                    {8, 100.0f, 0.75f, 0, kPass},
                    {9, 100.0f, 0.05f, 0, kWarn},
                    {10, 30.0f, 0.15f, 0, kPass},
                    {10, 30.0f, 0.7f, 0, kPass},
                    {10, 30.0f, 0.71f, 0, kWarn},
                    {11, 100.0f, 0.8f, 0, kPass},
                    {11, 100.0f, 0.81f, 0, kWarn},
                    {14, 100.0f, 0.2f, 0, kPass},
                    {15, 100.0f, 0.19f, 0, kWarn},
                    {18, 100.0f, 0.29f, 0, kWarn},
                    {19, 100.0f, 0.4f, 0, kPass},
                    {19, 100.0f, 0.39f, 0, kWarn},
                    {20, 300.0f, 0.7f, 0, kPass},
                    {20, 300.0f, 0.72f, 0, kWarn},
                    {21, 100.0f, 0.316f, 0, kPass},
                    {25, 100.0f, 0.775f, 0, kPass},
                    {21, 100.0f, 0.315f, 0, kWarn},
                    {22, 100.0f, 0.76f, 0, kWarn},
                    {24, 100.0f, 0.3f, 0, kPass},
                    {23, 100.0f, 0.76f, 0, kWarn},
                    {12, 100.0f, 0.99f, 0, kPass},
                    {13, 100.0f, 5.0f, 0, kPass},
                    {30, 100.0f, kNaN, 0, kPass},
                };
    expectAll(flowDiaRatio_PutRules, &im.diamter_ratio_value, cases);
}

TEST_F(PrimaryElementRulesTest, ReynoldsNumberByElement) {
    // An error becomes a warning while Re > 100.
    const Case cases[] = {
        // Orifice: at least 70000 for 0.3 <= beta < 0.44 (double bounds),
        // else at least 20000; at most 1e7.
        {0, 100.0f, 0.5f, 20000.0f, kPass},
        {0, 100.0f, 0.5f, 19999.0f, kWarn},
        {0, 100.0f, 0.5f, 1e7f, kPass},
        {1, 100.0f, 0.5f, 1.1e7f, kWarn},
        {0, 100.0f, 0.35f, 70000.0f, kPass},
        {0, 100.0f, 0.35f, 69999.0f, kWarn},
        {0, 100.0f, 0.3f, 50000.0f, kWarn},   // 0.3f lies above the double 0.3
        {0, 100.0f, 0.44f, 50000.0f, kWarn},  // 0.44f lies below the double 0.44
        {0, 100.0f, 0.4401f, 50000.0f, kPass},
        {0, 100.0f, 0.29f, 50000.0f, kPass},
        {0, 100.0f, 0.5f, kNaN, kError},
        {0, 100.0f, 0.5f, 100.0f, kError},
        {0, 100.0f, 0.5f, 100.001f, kWarn},
        // Nozzles: Re >= 5000 for 0.1 <= beta <= 0.56, Re > 16000 beta^2 above.
        {2, 100.0f, 0.5f, 5000.0f, kPass},
        {4, 100.0f, 0.5f, 4999.0f, kWarn},
        {5, 100.0f, 0.1f, 5000.0f, kPass},
        {7, 100.0f, 0.56f, 5000.0f, kWarn},  // 0.56f lies above 0.56: 16000 beta^2 = 5017.6
        {2, 100.0f, 0.56f, 5018.0f, kPass},
        {2, 100.0f, 0.7f, 7900.0f, kPass},
        {2, 100.0f, 0.7f, 7800.0f, kWarn},
        {2, 100.0f, 0.05f, 1e6f, kWarn},  // beta below 0.1 passes neither test
        // Nozzles: Re >= 5000 and Re >= 170 beta^2 D.
        {3, 100.0f, 0.5f, 5000.0f, kPass},
        {6, 100.0f, 0.5f, 4999.0f, kWarn},
        {3, 1000.0f, 0.5f, 42500.0f, kPass},
        {3, 1000.0f, 0.5f, 42499.0f, kWarn},
        {10, 30.0f, 0.5f, 1000.0f, kPass},
        {10, 30.0f, 0.5f, 500.0f, kWarn},
        {10, 30.0f, 0.5f, 50.0f, kError},
        {11, 100.0f, 0.5f, 999.0f, kWarn},
        {12, 100.0f, 0.5f, 4000.0f, kPass},
        {12, 100.0f, 0.5f, 3999.0f, kWarn},
        {14, 100.0f, 0.5f, 1e4f, kPass},
        {16, 100.0f, 0.5f, above(1e7f), kWarn},
        {18, 100.0f, 0.5f, 2e6f, kPass},
        {18, 100.0f, 0.5f, 199999.0f, kWarn},
        {19, 100.0f, 0.5f, 1e6f, kPass},
        {19, 100.0f, 0.5f, 1000001.0f, kWarn},
        {20, 300.0f, 0.5f, 2000001.0f, kWarn},
        {21, 100.0f, 0.5f, 1.5e5f, kPass},
        {25, 100.0f, 0.5f, 149999.0f, kWarn},
        {22, 100.0f, 0.5f, 6e6f, kPass},
        {24, 100.0f, 0.5f, 6000001.0f, kWarn},
        {23, 100.0f, 0.5f, 199999.0f, kWarn},
        // Elements without a Reynolds test.
        {8, 100.0f, 0.5f, 1.0f, kPass},
        {9, 100.0f, 0.5f, kNaN, kPass},
        {13, 100.0f, 0.5f, 1.0f, kPass},
        {26, 100.0f, 0.5f, 1.0f, kPass},
        {31, 100.0f, 0.5f, 1.0f, kPass},
    };
    expectAll(flowReyNrBase_PutRules, &im.reynolds_number_base_condition_value, cases);
}

TEST_F(PrimaryElementRulesTest, ReynoldsNumberIsNotTestedWithAViscosity) {
    // Any viscosity_enable but 0 means a viscosity is configured, and the
    // Reynolds number is then computed rather than given.
    struct Enable {
        uint8_t viscosityEnable;
        uint16_t tooLow;   // element 10, Re 50: an error when tested
        uint16_t noValue;  // element 0, Re not a number: an error when tested
    };
    const Enable cases[] = {{0, kError, kError}, {1, kPass, kPass}, {2, kPass, kPass}, {255, kPass, kPass}};
    for (const Enable& c : cases) {
        im.viscosity_enable = c.viscosityEnable;
        prepare({10, 30.0f, 0.5f, 50.0f, kPass});
        EXPECT_EQ(flowReyNrBase_PutRules(attribute::kReynoldsNumber, kAll, &im.reynolds_number_base_condition_value),
                  c.tooLow)
            << "viscosity_enable " << int{c.viscosityEnable};
        prepare({0, 100.0f, 0.5f, kNaN, kPass});
        EXPECT_EQ(flowReyNrBase_PutRules(attribute::kReynoldsNumber, kAll, &im.reynolds_number_base_condition_value),
                  c.noValue)
            << "viscosity_enable " << int{c.viscosityEnable};
    }
}

TEST_F(PrimaryElementRulesTest, BothDirectionsAreNotAllowedThroughElement31) {
    struct Direction {
        uint8_t selection;
        uint8_t element;
        uint16_t expected;
    };
    const Direction cases[] = {{1, 31, kError}, {1, 30, kPass}, {1, 0, kPass}, {0, 31, kPass}, {2, 31, kPass}};
    for (const Direction& c : cases) {
        im.square_root_direction_selection = c.selection;
        im.primary_element = c.element;
        EXPECT_EQ(flowSqrFnType_PutRules(attribute::kSquareRootDirection, kAll, &im.square_root_direction_selection),
                  c.expected)
            << int{c.selection} << ", element " << int{c.element};
    }
}

}  // namespace
}  // namespace OrvoCalcs

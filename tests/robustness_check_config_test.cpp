// Faults that fuzzing of checkConfig found, each shown on the smallest
// record that has it.

#include <gtest/gtest.h>

#include <array>
#include <cstdint>

#include "config_fixtures.hpp"
#include "orvocalcs/orvo_db_class.hpp"
#include "test_support.hpp"

namespace {

using namespace OrvoCalcs;

using testsupport::resultCode;
namespace attribute = testsupport::attribute;

// The detail of a table whose temperatures do not rise.
constexpr uint16_t kNotRising = 129;

TEST(CheckConfigRobustness, AnyEnabledHeatTransferRateHasItsTableChecked) {
    // The table set-up runs for every non-zero enable. With only 1 checked by
    // the rules, enable 2 let a table through that the set-up rejects; the
    // heat transfer rate range then came, with status 0, from the spline of
    // whichever check had set one up before.
    OrvoDbClass earlier = fixtures::validFlowRecord();
    ASSERT_EQ(earlier.checkConfig(), 0);
    for (const uint8_t enable : {1, 2, 255}) {
        OrvoDbClass r = fixtures::validFlowRecord();
        r.fcd_heat_transfer_rate_enable = enable;
        r.fcd_spline_specific_heat_temperature_table_values = {0.0f, 50.0f, 25.0f, 75.0f, 100.0f};
        EXPECT_EQ(r.checkConfig(), resultCode(attribute::kSpecificHeatTemperatures, kNotRising)) << int{enable};
        EXPECT_EQ(r.gpd_configuration_result, resultCode(attribute::kSpecificHeatTemperatures, kNotRising));
    }
}

}  // namespace

// Heat transfer rate of the configured medium.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>

#include "config/device_parameter_image.hpp"
#include "numerics/cubic_spline.hpp"
#include "numerics/heat_transfer_rate.hpp"
#include "numerics/iapws_if97.hpp"
#include "numerics/saturated_steam.hpp"

namespace {

using namespace OrvoCalcs;

class HeatTransferRate : public ::testing::Test {
protected:
    void SetUp() override {
        savedImage_ = flowReplaceStaticFrequentStaticDefault;
        std::memcpy(&savedRamTbl_, &ramTbl, sizeof ramTbl);
        flowReplaceStaticFrequentStaticDefault = {};
        image().heat_transfer_rate_enable = 1;
    }
    void TearDown() override {
        flowReplaceStaticFrequentStaticDefault = savedImage_;
        std::memcpy(&ramTbl, &savedRamTbl_, sizeof ramTbl);
    }
    static _T_FLOW_REPLACE_STATIC_FREQUENT_STATIC_DEFAULT& image() { return flowReplaceStaticFrequentStaticDefault; }
    // A liquid whose specific heat table is prepared as the configuration
    // check prepares it.
    static void setSpecificHeatTable(const float (&temperatures)[5], const float (&heats)[5]) {
        image().medium_selection = kMediumLiquid;
        for (int i = 0; i < 5; ++i) {
            image().spline_specific_heat_temperature_table_values[i] = temperatures[i];
            image().spline_specific_heat_transfer_rate_table_values[i] = heats[i];
        }
        spline1d(image().spline_specific_heat_temperature_table_values,
                 image().spline_specific_heat_transfer_rate_table_values, 5, ramTbl.structSpline.specificHeat2ndDer);
    }

private:
    _T_FLOW_REPLACE_STATIC_FREQUENT_STATIC_DEFAULT savedImage_{};
    T_RAM_TBL savedRamTbl_{};
};

TEST_F(HeatTransferRate, WaterAndSteamCarryTheIf97Enthalpy) {
    for (uint8_t medium : {kMediumWater, kMediumSuperheatedSteam, kMediumSaturatedSteam}) {
        image().medium_selection = medium;
        // Liquid water at 20 degC and 1 MPa: h = 84.8585 kJ/kg.
        EXPECT_NEAR(HeatTransferRateCalcultaion(20.0f, 1.0f, 998.0f, 1.0f), 84.8585, 1e-3) << "medium " << int(medium);
        EXPECT_NEAR(HeatTransferRateCalcultaion(20.0f, 1.0f, 998.0f, 2.5f), 2.5 * 84.8585, 3e-3);
        // Vapour at 200 degC and 1 MPa.
        EXPECT_NEAR(HeatTransferRateCalcultaion(200.0f, 1.0f, 4.85f, 1.0f), 2828.26, 0.01);
    }
}

TEST_F(HeatTransferRate, TheDensityServesTheDenseFluidRegion) {
    image().medium_selection = kMediumWater;
    // 360 degC at 25 MPa lies in IF97 region 3, whose enthalpy follows the
    // given density.
    const float T = 360.0f + 273.15f;
    const float low = HeatTransferRateCalcultaion(360.0f, 25.0f, 500.0f, 2.0f);
    const float high = HeatTransferRateCalcultaion(360.0f, 25.0f, 600.0f, 2.0f);
    EXPECT_FLOAT_EQ(low, 2.0f * iapws(25.0f, T, 500.0f));
    EXPECT_FLOAT_EQ(high, 2.0f * iapws(25.0f, T, 600.0f));
    EXPECT_GT(low, high);
}

TEST_F(HeatTransferRate, SaturatedSteamAtTheFittedBaseTemperatureIsLiquid) {
    image().medium_selection = kMediumSaturatedSteam;
    // The fit puts the saturation temperature just below the IF97 line, so
    // the state is the saturated liquid (about 505 kJ/kg, not 2706).
    const float base = CalcSatSteamBndryTmp(0.2f);
    EXPECT_NEAR(HeatTransferRateCalcultaion(base, 0.2f, 1.13f, 1.0f), 504.648, 0.01);
}

TEST_F(HeatTransferRate, LiquidUsesTheSpecificHeatTableAndAbsoluteTemperature) {
    setSpecificHeatTable({0.0f, 20.0f, 40.0f, 60.0f, 80.0f}, {4.18f, 4.18f, 4.18f, 4.18f, 4.18f});
    EXPECT_FLOAT_EQ(HeatTransferRateCalcultaion(20.0f, 1.0f, 1000.0f, 2.0f), 2.0f * 4.18f * (20.0f + 273.15f));

    // A curved table, 2.0 and 2.5 alternating every 25 degC: the natural
    // spline's second derivative at 25 degC is -0.048/14, which lifts the
    // heat at 12.5 degC above the chord's 2.25 by 11.25/84.
    setSpecificHeatTable({0.0f, 25.0f, 50.0f, 75.0f, 100.0f}, {2.0f, 2.5f, 2.0f, 2.5f, 2.0f});
    const double heat = 2.25 + 11.25 / 84.0;
    EXPECT_NEAR(HeatTransferRateCalcultaion(12.5f, 1.0f, 1000.0f, 3.0f), 3.0 * heat * (12.5 + 273.15), 1e-3);
    EXPECT_NEAR(HeatTransferRateCalcultaion(87.5f, 1.0f, 1000.0f, 3.0f), 3.0 * heat * (87.5 + 273.15), 1e-3);
}

TEST_F(HeatTransferRate, NoRateWhereNoneIsComputed) {
    image().medium_selection = kMediumWater;
    image().heat_transfer_rate_enable = 0;
    EXPECT_EQ(HeatTransferRateCalcultaion(20.0f, 1.0f, 998.0f, 1.0f), kNoHeatTransferRate);

    image().heat_transfer_rate_enable = 1;
    for (uint8_t medium : {kMediumGas, uint8_t{5}, uint8_t{255}}) {
        image().medium_selection = medium;
        EXPECT_EQ(HeatTransferRateCalcultaion(20.0f, 1.0f, 1.2f, 1.0f), kNoHeatTransferRate)
            << "medium " << int(medium);
    }

    // Water outside every IF97 region: below 0 degC, no pressure, too high.
    image().medium_selection = kMediumWater;
    EXPECT_EQ(HeatTransferRateCalcultaion(-10.0f, 1.0f, 998.0f, 1.0f), 0.0f);
    EXPECT_EQ(HeatTransferRateCalcultaion(20.0f, 0.0f, 998.0f, 1.0f), 0.0f);
    EXPECT_EQ(HeatTransferRateCalcultaion(20.0f, 150.0f, 998.0f, 1.0f), 0.0f);
}

}  // namespace

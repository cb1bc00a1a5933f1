// Density of the configured medium at operating conditions.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <initializer_list>

#include "config/device_parameter_image.hpp"
#include "numerics/cubic_spline.hpp"
#include "numerics/operating_density.hpp"
#include "test_support.hpp"

namespace {

using namespace OrvoCalcs;
using testsupport::kNaN;
constexpr float kAtmosphereMpa = 0.101325f;

// Each test starts from an empty image and leaves the image as it found it.
class OperatingDensity : public ::testing::Test {
protected:
    void SetUp() override {
        savedImage_ = flowReplaceStaticFrequentStaticDefault;
        std::memcpy(&savedRamTbl_, &ramTbl, sizeof ramTbl);
        savedZTable_ = zTable;
        savedZBase_ = z_BaseCompFact;
        savedPressure_ = sp_StaticPress;
        flowReplaceStaticFrequentStaticDefault = {};
        // Whatever the table validations left: nothing here may be read
        // before it has been computed.
        for (float& v : ramTbl.structSpline.comprFactor2ndDer) {
            v = kNaN;
        }
        for (float& v : ramTbl.structSpline.liquidDensity2ndDer) {
            v = kNaN;
        }
        zTable = {};
        z_BaseCompFact = 0.0f;
        sp_StaticPress = 0.0f;
    }
    void TearDown() override {
        flowReplaceStaticFrequentStaticDefault = savedImage_;
        std::memcpy(&ramTbl, &savedRamTbl_, sizeof ramTbl);
        zTable = savedZTable_;
        z_BaseCompFact = savedZBase_;
        sp_StaticPress = savedPressure_;
    }
    static _T_FLOW_REPLACE_STATIC_FREQUENT_STATIC_DEFAULT& image() { return flowReplaceStaticFrequentStaticDefault; }

private:
    _T_FLOW_REPLACE_STATIC_FREQUENT_STATIC_DEFAULT savedImage_{};
    T_RAM_TBL savedRamTbl_{};
    T_ZTABLE savedZTable_{};
    float savedZBase_ = 0.0f;
    float savedPressure_ = 0.0f;
};

struct StateCase {
    float celsius;
    float mpa;
    double density;    // kg/m3
    double tolerance;  // kg/m3
};

TEST_F(OperatingDensity, WaterFollowsTheIf97LiquidDensity) {
    image().medium_selection = kMediumWater;
    // Densities of liquid water by IF97 region 1; the fit holds them to a
    // few tenths of a kg/m3.
    constexpr StateCase kCases[] = {
        {0.0f, kAtmosphereMpa, 999.844, 0.25},   {20.0f, kAtmosphereMpa, 998.206, 0.25},
        {100.0f, kAtmosphereMpa, 958.354, 0.25}, {150.0f, 1.0f, 917.304, 0.25},
        {250.0f, 5.0f, 800.081, 0.25},           {300.0f, 10.0f, 715.290, 0.25},
        {340.0f, 20.0f, 637.221, 1.0},
    };
    for (const StateCase& c : kCases) {
        EXPECT_NEAR(CalculateDensity(c.celsius, c.mpa), c.density, c.tolerance)
            << c.celsius << " degC, " << c.mpa << " MPa";
    }
}

TEST_F(OperatingDensity, WaterPiecesMeetAndTemperaturesAreClamped) {
    image().medium_selection = kMediumWater;
    for (float boundary : {250.0f, 340.0f}) {
        const float below = CalculateDensity(boundary, 15.0f);
        const float above = CalculateDensity(std::nextafter(boundary, 1000.0f), 15.0f);
        EXPECT_NEAR(above, below, below * 0.002) << boundary << " degC";
    }
    EXPECT_EQ(CalculateDensity(-5.0f, kAtmosphereMpa), CalculateDensity(0.0f, kAtmosphereMpa));
    EXPECT_EQ(CalculateDensity(400.0f, 25.0f), CalculateDensity(374.0f, 25.0f));
}

// A temperature exactly at 250 or 340 degC belongs to the piece below it:
// its density is that of the next lower temperature (the piece is
// continuous there), while the piece above starts up to a kg/m3 away.
TEST_F(OperatingDensity, WaterAtAPieceBoundaryTakesThePieceBelow) {
    image().medium_selection = kMediumWater;
    struct Case {
        float boundary;  // degC
        float mpa;
    };
    const Case cases[] = {{250.0f, 1.0f}, {250.0f, 10.0f}, {250.0f, 15.0f}, {340.0f, 10.0f}, {340.0f, 20.0f}};
    for (const Case& c : cases) {
        const float at = CalculateDensity(c.boundary, c.mpa);
        const float justBelow = CalculateDensity(std::nextafter(c.boundary, 0.0f), c.mpa);
        const float justAbove = CalculateDensity(std::nextafter(c.boundary, 1000.0f), c.mpa);
        EXPECT_NEAR(at, justBelow, 1e-3) << c.boundary << " degC, " << c.mpa << " MPa";
        // The case is one where the two pieces differ.
        EXPECT_GT(std::fabs(at - justAbove), 0.1) << c.boundary << " degC, " << c.mpa << " MPa";
    }
}

TEST_F(OperatingDensity, SuperheatedSteamFollowsTheIf97VapourDensity) {
    image().medium_selection = kMediumSuperheatedSteam;
    // IF97 region 2 densities; the fit is within about 0.15 %.
    constexpr StateCase kCases[] = {
        {200.0f, 1.0f, 4.85428, 0.006}, {150.0f, 0.1f, 0.516335, 0.0007}, {300.0f, 2.0f, 7.96805, 0.01},
        {400.0f, 5.0f, 17.2891, 0.03},  {500.0f, 10.0f, 30.4759, 0.05},
    };
    for (const StateCase& c : kCases) {
        EXPECT_NEAR(CalculateDensity(c.celsius, c.mpa), c.density, c.tolerance)
            << c.celsius << " degC, " << c.mpa << " MPa";
    }
}

TEST_F(OperatingDensity, SaturatedSteamDependsOnPressureAlone) {
    image().medium_selection = kMediumSaturatedSteam;
    // Saturated vapour densities by IF97, one case in each pressure piece
    // and beside both piece boundaries (7 and 180 bar).
    constexpr StateCase kCases[] = {
        {0.0f, 0.1f, 0.59031, 0.001}, {0.0f, 0.5f, 2.66806, 0.003}, {0.0f, 1.0f, 5.14539, 0.008},
        {0.0f, 10.0f, 55.4521, 0.05}, {0.0f, 15.0f, 96.7109, 0.1},  {0.0f, 20.0f, 168.439, 2.0},
    };
    for (const StateCase& c : kCases) {
        for (float celsius : {-40.0f, 100.0f, 600.0f}) {
            EXPECT_NEAR(CalculateDensity(celsius, c.mpa), c.density, c.tolerance)
                << c.mpa << " MPa at " << celsius << " degC";
        }
    }
    for (float boundary : {0.7f, 18.0f}) {
        const float below = CalculateDensity(0.0f, boundary);
        const float above = CalculateDensity(0.0f, std::nextafter(boundary, 100.0f));
        EXPECT_NEAR(above, below, below * 0.001) << boundary << " MPa";
    }
    // Beyond the critical pressure the fit has no value.
    EXPECT_TRUE(std::isnan(CalculateDensity(0.0f, 22.2f)));
}

TEST_F(OperatingDensity, CallsThatComputeNothingReturnThePreviousDensity) {
    image().medium_selection = kMediumSaturatedSteam;
    const float previous = CalculateDensity(0.0f, 1.0f);
    EXPECT_EQ(CalculateDensity(0.0f, kNaN), previous);  // no pressure piece holds
    image().medium_selection = kMediumWater;
    EXPECT_EQ(CalculateDensity(kNaN, 1.0f), previous);  // no temperature piece holds
    for (uint8_t medium : {uint8_t{5}, uint8_t{200}}) {
        image().medium_selection = medium;
        EXPECT_EQ(CalculateDensity(20.0f, 1.0f), previous) << "medium " << int(medium);
    }
}

TEST_F(OperatingDensity, LiquidTableOfOneOrTwoPoints) {
    image().medium_selection = kMediumLiquid;
    float* const x = image().spline_liquid_density_temperature_table_values;
    float* const y = image().spline_liquid_density_table_values;
    x[0] = 10.0f;
    y[0] = 1000.0f;
    x[1] = 30.0f;
    y[1] = 980.0f;

    image().spline_liquid_table_number_of_points = 1;
    for (float t : {-50.0f, 10.0f, 90.0f}) {
        EXPECT_EQ(CalculateDensity(t, 1.0f), 1000.0f) << t << " degC";
    }

    image().spline_liquid_table_number_of_points = 2;
    EXPECT_FLOAT_EQ(CalculateDensity(20.0f, 1.0f), 990.0f);
    EXPECT_FLOAT_EQ(CalculateDensity(-10.0f, 1.0f), 1020.0f);
    EXPECT_FLOAT_EQ(CalculateDensity(50.0f, 1.0f), 960.0f);
    x[1] = 10.0f;  // both points at one temperature: no line
    EXPECT_EQ(CalculateDensity(20.0f, 1.0f), 0.0f);
}

// The line through two points is slope and intercept, each rounded to
// single precision before the line is evaluated. (20, 998.2) and (80, 971.8)
// give the slope -0.44000041 and the intercept 1007.0000205, held as 1007:
// with the unrounded intercept each of its densities below lies one step
// higher. Through (-20, 870.5) and (80, 801.3), 150 degC also shows the
// rounding of the slope.
TEST_F(OperatingDensity, LiquidTableOfTwoPointsRoundsSlopeAndIntercept) {
    image().medium_selection = kMediumLiquid;
    image().spline_liquid_table_number_of_points = 2;
    float* const x = image().spline_liquid_density_temperature_table_values;
    float* const y = image().spline_liquid_density_table_values;
    struct Case {
        float x1, y1, x2, y2;
        float celsius;
        float density;
    };
    const Case cases[] = {
        {20.0f, 998.2f, 80.0f, 971.8f, 5.0f, 1004.79999f},    // extrapolated below the table
        {20.0f, 998.2f, 80.0f, 971.8f, 45.0f, 987.199951f},   // between the points
        {20.0f, 998.2f, 80.0f, 971.8f, 100.0f, 962.999939f},  // above; unrounded, 963
        {-20.0f, 870.5f, 80.0f, 801.3f, 20.0f, 842.819946f},
        {-20.0f, 870.5f, 80.0f, 801.3f, 150.0f, 752.859924f},  // unrounded slope or intercept: 752.859985
    };
    for (const Case& c : cases) {
        x[0] = c.x1;
        y[0] = c.y1;
        x[1] = c.x2;
        y[1] = c.y2;
        EXPECT_EQ(CalculateDensity(c.celsius, 1.0f), c.density)
            << "(" << c.x1 << ", " << c.y1 << ") to (" << c.x2 << ", " << c.y2 << ") at " << c.celsius << " degC";
    }
}

TEST_F(OperatingDensity, LiquidTableOfThreeOrMorePointsIsSplined) {
    image().medium_selection = kMediumLiquid;
    float* const x = image().spline_liquid_density_temperature_table_values;
    float* const y = image().spline_liquid_density_table_values;
    // (0, 1000), (10, 1010), (20, 1000): a natural spline with second
    // derivative -0.3 at the middle, 1000 + 10 * 11/16 at 5 degC.
    const float table[3][2] = {{0.0f, 1000.0f}, {10.0f, 1010.0f}, {20.0f, 1000.0f}};
    for (int i = 0; i < 3; ++i) {
        x[i] = table[i][0];
        y[i] = table[i][1];
    }
    image().spline_liquid_table_number_of_points = 3;
    EXPECT_FLOAT_EQ(CalculateDensity(5.0f, 1.0f), 1006.875f);
    EXPECT_FLOAT_EQ(CalculateDensity(10.0f, 1.0f), 1010.0f);
    EXPECT_FLOAT_EQ(ramTbl.structSpline.liquidDensity2ndDer[1], -0.3f);

    // Six points on a straight line, the largest table: exact everywhere,
    // extrapolated beyond its ends.
    for (int i = 0; i < 6; ++i) {
        x[i] = 20.0f * i;
        y[i] = 1000.0f - 0.5f * x[i];
    }
    image().spline_liquid_table_number_of_points = 6;
    for (float t : {-20.0f, 0.0f, 33.0f, 100.0f, 130.0f}) {
        EXPECT_NEAR(CalculateDensity(t, 1.0f), 1000.0f - 0.5f * t, 1e-3f) << t << " degC";
    }
}

TEST_F(OperatingDensity, LiquidPointCountsOutsideTheTableGiveZero) {
    image().medium_selection = kMediumLiquid;
    for (int i = 0; i < 6; ++i) {
        image().spline_liquid_density_temperature_table_values[i] = 10.0f * i;
        image().spline_liquid_density_table_values[i] = 900.0f;
    }
    for (uint8_t n : {uint8_t{0}, uint8_t{7}, uint8_t{255}}) {
        image().spline_liquid_table_number_of_points = n;
        EXPECT_EQ(CalculateDensity(15.0f, 1.0f), 0.0f) << int(n) << " points";
    }
}

// A gas at base conditions 0.8 kg/m3, 15 degC, 0.101325 MPa.
class GasDensity : public OperatingDensity {
protected:
    void SetUp() override {
        OperatingDensity::SetUp();
        image().medium_selection = kMediumGas;
        image().density_base_condition_value = 0.8f;
        image().temperature_base_condition_value = 15.0f;
        image().static_pressure_base_condition_value = kBasePressure;
    }
    static double idealGas(double pressure, double celsius) {
        return 0.8 * (15.0 + 273.15) / kBasePressure * pressure / (celsius + 273.15);
    }
    // Fills an m x n table with factors z(p, t), row by row per pressure.
    template <typename Z>
    static void fillTable(uint8_t selection, std::initializer_list<float> pressures,
                          std::initializer_list<float> temperatures, Z z) {
        image().gas_density_selection = selection;
        int j = 0;
        for (float p : pressures) {
            image().spline_gas_static_pressure_table_values[j] = p;
            int i = 0;
            for (float t : temperatures) {
                image().spline_gas_temperature_table_values[i] = t;
                image().spline_gas_compr_factor_table_values[j * temperatures.size() + i] = z(p, t);
                ++i;
            }
            ++j;
        }
    }
    static constexpr float kBasePressure = 0.101325f;
};

// Without a table the ideal-gas law scales the base density to the pressure
// asked for; nothing else sets the process pressure, which would otherwise
// hold 0 (or the pressure of an earlier call).
TEST_F(GasDensity, WithoutATableTheIdealGasLawUsesTheAskedPressure) {
    sp_StaticPress = 2.0f;
    for (uint8_t selection : {uint8_t{0}, uint8_t{8}, uint8_t{200}}) {
        image().gas_density_selection = selection;
        for (float press : {0.5f, 5.0f}) {
            EXPECT_NEAR(CalculateDensity(40.0f, press), idealGas(press, 40.0), 1e-5)
                << "selection " << int(selection) << ", " << press << " MPa";
            EXPECT_EQ(sp_StaticPress, press);
        }
    }
}

// With a table the spline is prepared on the call: nothing before it filled
// the dimensions, the derivatives, the process pressure or the base factor.
TEST_F(GasDensity, WithATableTheFactorsCorrectTheIdealGasLaw) {
    struct Case {
        uint8_t selection;
        T_ZTABLE size;
    };
    constexpr Case kCases[] = {{1, {3, 3}}, {2, {4, 3}}, {3, {9, 7}}, {7, {9, 7}}};
    // Linear in both variables, so both spline directions reproduce it.
    auto z = [](double p, double t) { return 1.0 - 0.02 * p + 0.0004 * (t - 20.0); };
    for (const Case& c : kCases) {
        SCOPED_TRACE(::testing::Message() << "selection " << int(c.selection));
        const std::initializer_list<float> pressures9{0.1f, 0.5f, 1.0f, 2.0f, 3.0f, 4.0f, 5.0f, 6.0f, 8.0f};
        const std::initializer_list<float> temperatures7{-20.0f, 0.0f, 15.0f, 30.0f, 50.0f, 70.0f, 100.0f};
        if (c.size.pressurePoints == 3) {
            fillTable(c.selection, {0.1f, 2.0f, 6.0f}, {-10.0f, 20.0f, 60.0f},
                      [&](float p, float t) { return static_cast<float>(z(p, t)); });
        } else if (c.size.pressurePoints == 4) {
            fillTable(c.selection, {0.1f, 1.0f, 3.0f, 6.0f}, {-10.0f, 20.0f, 60.0f},
                      [&](float p, float t) { return static_cast<float>(z(p, t)); });
        } else {
            fillTable(c.selection, pressures9, temperatures7,
                      [&](float p, float t) { return static_cast<float>(z(p, t)); });
        }
        const float density = CalculateDensity(40.0f, 4.5f);
        EXPECT_EQ(zTable.pressurePoints, c.size.pressurePoints);
        EXPECT_EQ(zTable.temperaturePoints, c.size.temperaturePoints);
        EXPECT_EQ(sp_StaticPress, 4.5f);
        EXPECT_NEAR(z_BaseCompFact, z(kBasePressure, 15.0), 2e-6);
        const double expected = idealGas(4.5, 40.0) * z(kBasePressure, 15.0) / z(4.5, 40.0);
        EXPECT_NEAR(density, expected, expected * 2e-6);
    }
}

TEST_F(GasDensity, AFactorCurvedInPressureIsSplinedAlongThePressures) {
    // z = 1 - 0.1 p^2 at every temperature, on pressures 0, 1, 2: the
    // natural spline through 1, 0.9, 0.6 gives 0.76875 at 1.5 MPa (the
    // curve itself 0.775).
    fillTable(1, {0.0f, 1.0f, 2.0f}, {0.0f, 20.0f, 40.0f}, [](float p, float) { return 1.0f - 0.1f * p * p; });
    image().static_pressure_base_condition_value = 1.0f;
    const float density = CalculateDensity(15.0f, 1.5f);
    EXPECT_FLOAT_EQ(z_BaseCompFact, 0.9f);
    const double expected = 0.8 * 1.5 / 1.0 * 0.9 / 0.76875;
    EXPECT_NEAR(density, expected, expected * 2e-6);
}

}  // namespace

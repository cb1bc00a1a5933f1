#include "numerics/operating_density.hpp"

#include <cmath>
#include <cstdint>
#include <iterator>

#include "config/device_parameter_image.hpp"
#include "numerics/cubic_spline.hpp"
#include "units/internal_unit_codes.hpp"
#include "units/value_conversions.hpp"

namespace OrvoCalcs {
namespace {

constexpr double kKpaPerMpa = 1000.0;

// Each formula is evaluated in double precision; every named intermediate is
// rounded to single precision where it is stored and then widened again.
// Coefficients with a fraction are single-precision constants (the f
// literals); whole numbers are exact.
double f32(double value) {
    return static_cast<float>(value);
}

// Table dimensions (pressures, temperatures) by gas_density_selection 1..7.
constexpr T_ZTABLE kCompressibilityTableSize[] = {
    {3, 3}, {4, 3}, {9, 7}, {9, 7}, {9, 7}, {9, 7}, {9, 7},
};
static_assert(std::size(kCompressibilityTableSize) == kGasDensityLastTable);

// Straight line through (x1, y1) and (x2, y2) at Input, extrapolated outside;
// two points at one abscissa give 0.
float interpolate(float x1, float y1, float x2, float y2, float Input) {
    if (x2 == x1) {
        return 0.0f;
    }
    const double slope = f32((static_cast<double>(y2) - y1) / (static_cast<double>(x2) - x1));
    const double intercept = f32(y1 - slope * x1);
    return static_cast<float>(slope * Input + intercept);
}

// Specific volume fit of liquid water in three temperature pieces; false for
// a temperature that falls in none of them (NaN).
bool waterDensity(double t, double p, float* density) {
    if (t < 0.0) {
        t = 0.0;
    }
    if (t <= 250.0) {
        const double x = f32(t / 250.0);
        const double d = f32(p - 40.0);
        const double vr = f32(
            ((((0.04108602f * x + 0.1134707f) * x - 0.2585033f) * x + 0.3588383f) * x - 0.001870785f) * x + 0.9982264f);
        const double k =
            f32(((((1.432308f * x - 1.041705f) * x - 1.11976f) * x + 2.291656f) * x - 0.7324988f) * x + 0.49f);
        const double v = f32(vr * (0.001f - d * k * 1e-07f));
        *density = static_cast<float>(1.0 / v);
        return true;
    }
    if (t <= 340.0) {
        const double x = f32((t - 250.0) / 90.0);
        const double q = f32((220.0 - p) / (475.0 - 1.18f * t));
        const double vr =
            f32(((((0.132095f * x - 0.1940611f) * x + 0.1694232f) * x + 0.03460129f) * x + 0.1877676f) * x + 1.221796f);
        const double k =
            f32(((((9.216592f * x - 19.11444f) * x + 16.38554f) * x - 5.12462f) * x + 1.686926f) * x + 2.43f);
        const double v = f32(vr * (0.001f + k * (2e-06f * q + 8e-06f) * q));
        *density = static_cast<float>(1.0 / v);
        return true;
    }
    if (t > 340.0) {
        if (t > 374.0) {
            t = 374.0;
        }
        const double x = f32((t - 340.0) / 30.0);
        const double q = f32((220.0 - p) / (856.0 - 2.3f * t));
        double r = f32(((((-1.770749f * x + 6.191879f) * x - 8.789229f) * x + 6.419691f) * x - 2.560787f) * x);
        r = f32((((r + 0.5174447f) * x - 0.07157736f) * x - 0.08944978f) * x + 0.644496f);
        const double v = f32(((1.666e-05f * q + 3.963e-05f) * q + 0.001f) / r);
        *density = static_cast<float>(1.0 / v);
        return true;
    }
    return false;
}

// Specific volume fit of superheated steam over reduced pressure and
// temperature.
float superheatedSteamDensity(double t, double p) {
    const double pi = f32(p / 221.287f);
    const double pi2 = f32(pi * pi);
    const double theta = f32((t + 273.15f) / 647.3f);
    const double theta2 = f32(theta * theta);
    const double theta14 = f32(theta2 * theta2 * theta2 * theta2 * theta2 * theta2 * theta2);
    const double theta32 = f32(theta14 * theta14 * theta2 * theta2);
    double a = f32(0.0134992f * theta / pi - 0.0047331f / theta2 / ((0.986f - 0.08f * theta) * theta + 0.0954f));
    a = f32(a + 3.17362e-05f * (1.55108f - pi) * theta2);
    double b = f32((0.00293945f - (1.26591f * pi - theta * theta2) * 0.000670126f * pi) / theta14);
    b = f32((b + 4.35507e-06f / theta32) * pi2 + (1.0 - 1.32735f * pi) * 8.06867e-05f * theta);
    const double v = f32(a - b);
    return static_cast<float>(1.0 / v);
}

// Density fit of saturated steam over pressure alone, in three pieces; false
// for a pressure in none of them (NaN).
bool saturatedSteamDensity(double p, float* density) {
    if (p <= 7.0) {
        *density = static_cast<float>((((-9.095061e-05f * p + 0.00194775f) * p - 0.0177162f) * p + 0.579732f) * p +
                                      0.0265402f);
        return true;
    }
    if (p <= 180.0) {
        const double x = f32(p / 180.0);
        *density = static_cast<float>(
            ((((77.71945f * x - 133.3963f) * x + 120.9056f) * x - 21.80797f) * x + 89.67371f) * x + 0.2061459f);
        return true;
    }
    if (p > 180.0) {
        // Above 221.2 bar the root's argument is negative and the result NaN.
        const double x = f32(std::sqrt(f32((221.2f - p) / 41.2f)));
        *density = static_cast<float>(
            ((((-28.00157f * x + 143.6964f) * x - 305.9706f) * x + 355.0403f) * x - 350.5156f) * x + 319.1213f);
        return true;
    }
    return false;
}

float gasDensity(float temp, float Press, double temperatureK) {
    _T_FLOW_REPLACE_STATIC_FREQUENT_STATIC_DEFAULT& image = flowReplaceStaticFrequentStaticDefault;
    const double baseDensity = image.density_base_condition_value;
    const double basePressure = image.static_pressure_base_condition_value;
    const double baseTemperatureK =
        TemperatureUnit_convFromCelsius_RESULT(kInternalUnitKelvin, image.temperature_base_condition_value, nullptr);

    // The operating pressure of the gas is the static pressure process value,
    // which nothing else in the configuration check sets: it is the pressure
    // the caller asks for, with or without a compressibility table (left at
    // 0 it would make every gas density 0).
    sp_StaticPress = Press;

    // The quotient chains run left to right in double precision and are
    // rounded once.
    const uint8_t selection = image.gas_density_selection;
    if (selection < 1 || selection > kGasDensityLastTable) {
        return static_cast<float>(baseDensity * baseTemperatureK / basePressure * sp_StaticPress / temperatureK);
    }

    // No step of the configuration check prepares the compressibility
    // spline, so it is set up here from the configured table just before it
    // is read: the dimensions that the selection names, the second
    // derivatives of every pressure row along the temperatures, and the
    // factor at base conditions taken from the same table. The derivatives' storage ends
    // where that of the specific heat spline begins.
    zTable = kCompressibilityTableSize[selection - 1];
    float* const secondDerivatives = ramTbl.structSpline.comprFactor2ndDer;
    spline2d(image.spline_gas_static_pressure_table_values, image.spline_gas_temperature_table_values,
             image.spline_gas_compr_factor_table_values, zTable.pressurePoints, zTable.temperaturePoints,
             secondDerivatives);
    splineInterpolate2d(image.spline_gas_static_pressure_table_values, image.spline_gas_temperature_table_values,
                        image.spline_gas_compr_factor_table_values, secondDerivatives, zTable.pressurePoints,
                        zTable.temperaturePoints, image.static_pressure_base_condition_value,
                        image.temperature_base_condition_value, &z_BaseCompFact);

    float z = 0.0f;
    splineInterpolate2d(image.spline_gas_static_pressure_table_values, image.spline_gas_temperature_table_values,
                        image.spline_gas_compr_factor_table_values, secondDerivatives, zTable.pressurePoints,
                        zTable.temperaturePoints, sp_StaticPress, temp, &z);
    return static_cast<float>(baseDensity * baseTemperatureK / basePressure * sp_StaticPress / temperatureK *
                              z_BaseCompFact / z);
}

// The density a liquid table without a valid point count gives: such a table
// describes no liquid, and 0 is returned rather than a stale density or one
// read from beyond the table.
constexpr float kNoTableDensity = 0.0f;

float liquidDensity(float t) {
    _T_FLOW_REPLACE_STATIC_FREQUENT_STATIC_DEFAULT& image = flowReplaceStaticFrequentStaticDefault;
    const uint8_t n = image.spline_liquid_table_number_of_points;
    const float* const x = image.spline_liquid_density_temperature_table_values;
    const float* const y = image.spline_liquid_density_table_values;
    if (n == 0 || n > kLiquidTablePoints) {
        return kNoTableDensity;
    }
    if (n == 1) {
        return y[0];
    }
    if (n == 2) {
        return interpolate(x[0], y[0], x[1], y[1], t);
    }
    // The second derivatives are computed here from the table itself, just
    // before they are read: no step of the configuration check fills them,
    // and their storage does not reach the specific heat spline's.
    float* const secondDerivatives = ramTbl.structSpline.liquidDensity2ndDer;
    spline1d(x, y, n, secondDerivatives);
    float density = 0.0f;
    splineInterpolate1d(x, y, secondDerivatives, n, t, &density);
    return density;
}

}  // namespace

constinit thread_local float retValDensity = 0.0f;

float CalculateDensity(float temp, float Press) {
    const float temperatureK = TemperatureUnit_convFromCelsius_RESULT(kInternalUnitKelvin, temp, nullptr);
    const float pressureKpa = static_cast<float>(Press * kKpaPerMpa);
    const float pressureBar = P_dpUnit_convFromKPA_RESULT(kInternalUnitBar, pressureKpa, nullptr);

    float density = 0.0f;
    switch (flowReplaceStaticFrequentStaticDefault.medium_selection) {
        case kMediumWater:
            if (waterDensity(temp, pressureBar, &density)) {
                retValDensity = density;
            }
            break;
        case kMediumSuperheatedSteam:
            retValDensity = superheatedSteamDensity(temp, pressureBar);
            break;
        case kMediumSaturatedSteam:
            if (saturatedSteamDensity(pressureBar, &density)) {
                retValDensity = density;
            }
            break;
        case kMediumGas:
            retValDensity = gasDensity(temp, Press, temperatureK);
            break;
        case kMediumLiquid:
            retValDensity = liquidDensity(temp);
            break;
        default:
            break;
    }
    return retValDensity;
}

}  // namespace OrvoCalcs

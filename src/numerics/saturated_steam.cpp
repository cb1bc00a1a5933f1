#include "numerics/saturated_steam.hpp"

#include <cmath>

#include "config/device_parameter_image.hpp"
#include "units/internal_unit_codes.hpp"
#include "units/value_conversions.hpp"

namespace OrvoCalcs {
namespace {

constexpr double kKpaPerMpa = 1000.0;

// Range of the fit, bar: the triple point up to just below the critical point.
constexpr float kPressureMinBar = 0.0061f;
constexpr float kPressureMaxBar = 220.8f;

// Coefficients c0..c7 of the fit in x = p^0.25, single precision.
constexpr float kFit[8] = {
    -61.40369f, 267.7328f, -198.5586f, 138.2403f, -59.76797f, 15.47673f, -2.183608f, 0.1283961f,
};

}  // namespace

float CalcSatSteamBndryTmp(float sp_StaticPress) {
    const float pressureKpa = static_cast<float>(sp_StaticPress * kKpaPerMpa);
    float p = P_dpUnit_convFromKPA_RESULT(kInternalUnitBar, pressureKpa, nullptr);

    const uint8_t medium = flowReplaceStaticFrequentStaticDefault.medium_selection;
    if (medium != kMediumWater && medium != kMediumSuperheatedSteam && medium != kMediumSaturatedSteam) {
        return kSatSteamNoMediumTemperature;
    }

    if (p < kPressureMinBar) {
        p = kPressureMinBar;
    }
    if (p > kPressureMaxBar) {
        p = kPressureMaxBar;
    }
    const double x = static_cast<float>(std::pow(static_cast<double>(p), 0.25));
    // Horner's scheme in two statements, the first rounded to single
    // precision after its multiplication by x that follows c4.
    const double high = static_cast<float>((((kFit[7] * x + kFit[6]) * x + kFit[5]) * x + kFit[4]) * x);
    return static_cast<float>((((high + kFit[3]) * x + kFit[2]) * x + kFit[1]) * x + kFit[0]);
}

}  // namespace OrvoCalcs

#include "numerics/iapws_if97.hpp"

#include <cmath>
#include <iterator>

#include "numerics/iapws_if97_coefficients.hpp"

namespace OrvoCalcs {
namespace {

using namespace if97;

static_assert(std::size(n1) == 34 && std::size(I1) == 34 && std::size(J1) == 34);
static_assert(std::size(n2o) == 9 && std::size(J2o) == 9);
static_assert(std::size(n2) == 43 && std::size(I2) == 43 && std::size(J2) == 43);
static_assert(std::size(n3) == 40 && std::size(I3) == 40 && std::size(J3) == 40);
static_assert(std::size(n5o) == 6 && std::size(J5o) == 6);
static_assert(std::size(n5) == 6 && std::size(I5) == 6 && std::size(J5) == 6);

// Specific gas constant, kJ/(kg K), single precision like every coefficient.
constexpr float kR = 0.461526f;

// Reducing constants. Those of region 1 and the temperature of region 3 are
// single-precision values; the whole numbers are exact either way.
constexpr float kRegion1PressureStar = 16.53f;  // MPa
constexpr float kRegion1PiShift = 7.1f;
constexpr float kRegion1TauShift = 1.222f;
constexpr double kRegion1TemperatureStar = 1386.0;  // K
constexpr double kRegion2TemperatureStar = 540.0;   // K, pressure star 1 MPa
constexpr double kRegion2TauShift = 0.5;
constexpr double kRegion3DensityStar = 322.0;        // kg/m3
constexpr float kRegion3TemperatureStar = 647.096f;  // K
constexpr double kRegion5TemperatureStar = 1000.0;   // K, pressure star 1 MPa

// Saturation-pressure equation (region 4), n1..n10, in double precision.
constexpr double kSaturation[10] = {
    0.11670521452767e4, -0.72421316703206e6, -0.17073846940092e2, 0.12020824702470e5, -0.32325550322333e7,
    0.14915108613530e2, -0.48232657361591e4, 0.40511340542057e6,  -0.23855557567849,  0.65017534844798e3,
};

// Boundary between regions 2 and 3, in double precision.
constexpr double kB23[5] = {
    0.34805185628969e3, -0.11671859879975e1, 0.10192970039326e-2, 0.57254459862746e3, 0.1391883977887e2,
};

// Region limits. They are compared with the single-precision arguments as
// single-precision values, so that a temperature converted from degC (0 degC
// is 273.15f, just below the decimal 273.15) falls inside its region.
constexpr float kTemperatureMin = 273.15f;
constexpr float kTemperatureRegion13 = 623.15f;
constexpr float kTemperatureRegion2High = 863.15f;
constexpr float kTemperatureRegion25 = 1073.15f;
constexpr float kTemperatureMax = 2273.15f;
constexpr float kPressureMax = 100.0f;
constexpr float kPressureMaxRegion5 = 50.0f;

float boundary23Pressure(float T) {
    const double t = T;
    return static_cast<float>(kB23[0] + kB23[1] * t + kB23[2] * t * t);
}

float boundary23Temperature(float p) {
    return static_cast<float>(kB23[3] + std::sqrt((static_cast<double>(p) - kB23[4]) / kB23[2]));
}

// Integer power in double precision, for the terms that overflow in single.
double powerDouble(double m, int e) {
    const int a = e < 0 ? -e : e;
    double value = 1.0;
    for (int i = 0; i < a; ++i) {
        value *= m;
    }
    return e < 0 ? 1.0 / value : value;
}

// In each sum below a term is a double product of single-precision powers,
// added to the single-precision running sum and rounded when stored.

float region1Enthalpy(float p, float T) {
    const float pi = static_cast<float>(static_cast<double>(p) / kRegion1PressureStar);
    const float tau = static_cast<float>(kRegion1TemperatureStar / T);
    const float a = static_cast<float>(static_cast<double>(kRegion1PiShift) - pi);
    const float b = static_cast<float>(static_cast<double>(tau) - kRegion1TauShift);
    float gammaTau = 0.0f;
    for (std::size_t i = 0; i < std::size(n1); ++i) {
        gammaTau =
            static_cast<float>(gammaTau + static_cast<double>(n1[i]) * power(a, I1[i]) * static_cast<double>(J1[i]) *
                                              power(b, static_cast<int16_t>(J1[i] - 1)));
    }
    return static_cast<float>(static_cast<double>(kR) * tau * T * gammaTau);
}

float region2Enthalpy(float p, float T) {
    const float tau = static_cast<float>(kRegion2TemperatureStar / T);
    const float pi = p;
    const float tauShifted = static_cast<float>(tau - kRegion2TauShift);
    float gammaIdealTau = 0.0f;
    for (std::size_t i = 0; i < std::size(n2o); ++i) {
        gammaIdealTau = static_cast<float>(gammaIdealTau + static_cast<double>(n2o[i]) * static_cast<double>(J2o[i]) *
                                                               power(tau, static_cast<int16_t>(J2o[i] - 1)));
    }
    float gammaResidualTau = 0.0f;
    for (std::size_t i = 0; i < std::size(n2); ++i) {
        const int16_t tauExponent = static_cast<int16_t>(J2[i] - 1);
        double term =
            static_cast<double>(n2[i]) * power(pi, I2[i]) * static_cast<double>(J2[i]) * power(tauShifted, tauExponent);
        if (!std::isfinite(term)) {
            // Above about 40 MPa pi^I overflows single precision while
            // (tau - 0.5)^(J - 1) underflows to 0, and their product is
            // inf * 0 = NaN for a valid state. Such a term alone is formed
            // in double precision and rounded to single.
            term = static_cast<float>(static_cast<double>(n2[i]) * powerDouble(pi, I2[i]) * static_cast<double>(J2[i]) *
                                      powerDouble(tauShifted, tauExponent));
        }
        gammaResidualTau = static_cast<float>(gammaResidualTau + term);
    }
    return static_cast<float>(static_cast<double>(kR) * kRegion2TemperatureStar *
                              (static_cast<double>(gammaIdealTau) + gammaResidualTau));
}

float region3Enthalpy(float T, float density) {
    const float delta = static_cast<float>(static_cast<double>(density) / kRegion3DensityStar);
    const float tau = static_cast<float>(static_cast<double>(kRegion3TemperatureStar) / T);
    const float inverseDelta = static_cast<float>(1.0 / delta);
    const float inverseTau = static_cast<float>(1.0 / tau);
    float sumTau = 0.0f;
    float sumDelta = static_cast<float>(static_cast<double>(n3[0]) / delta);
    // Term 1 is the logarithmic term, already in sumDelta; it has no tau part.
    for (std::size_t i = 1; i < std::size(n3); ++i) {
        const double deltaPower = power(delta, I3[i]);
        const double tauPower = power(tau, J3[i]);
        sumTau = static_cast<float>(sumTau + static_cast<double>(n3[i]) * deltaPower * static_cast<double>(J3[i]) *
                                                 tauPower * inverseTau);
        sumDelta = static_cast<float>(sumDelta + static_cast<double>(n3[i]) * static_cast<double>(I3[i]) * deltaPower *
                                                     inverseDelta * tauPower);
    }
    return static_cast<float>(static_cast<double>(kR) * T *
                              (static_cast<double>(tau) * sumTau + static_cast<double>(sumDelta) * delta));
}

float region5Enthalpy(float p, float T) {
    const float tau = static_cast<float>(kRegion5TemperatureStar / T);
    const float pi = p;
    float gammaIdealTau = 0.0f;
    float gammaResidualTau = 0.0f;
    for (std::size_t i = 0; i < std::size(n5); ++i) {
        gammaIdealTau = static_cast<float>(gammaIdealTau + static_cast<double>(n5o[i]) * static_cast<double>(J5o[i]) *
                                                               power(tau, static_cast<int16_t>(J5o[i] - 1)));
        gammaResidualTau = static_cast<float>(gammaResidualTau + static_cast<double>(n5[i]) * power(pi, I5[i]) *
                                                                     static_cast<double>(J5[i]) *
                                                                     power(tau, static_cast<int16_t>(J5[i] - 1)));
    }
    return static_cast<float>(static_cast<double>(kR) * kRegion5TemperatureStar *
                              (static_cast<double>(gammaIdealTau) + gammaResidualTau));
}

}  // namespace

float power(float mantissa, int16_t exponent) {
    if (exponent == 0) {
        return 1.0f;
    }
    const double m = mantissa;
    // A wide count: every int16_t exponent is served, at most 3277 passes.
    const int a = exponent < 0 ? -static_cast<int>(exponent) : exponent;
    float value = 0.0f;
    if (mantissa != 0.0f) {
        value = 1.0f;
        // One pass for the last decimal digit of the exponent, then one pass
        // of m^10 per ten; each pass is rounded to single precision, and so
        // is the inner m^3, m^4 or m^5 that the higher powers square.
        switch (a % 10) {
            case 0:
                break;
            case 1:
                value = static_cast<float>(value * m);
                break;
            case 2:
                value = static_cast<float>(value * (m * m));
                break;
            case 3:
                value = static_cast<float>(value * (m * m * m));
                break;
            case 4:
                value = static_cast<float>(value * (m * m * m * m));
                break;
            case 5:
                value = static_cast<float>(value * (m * m * m * m * m));
                break;
            case 6: {
                const double m3 = static_cast<float>(m * m * m);
                value = static_cast<float>(value * (m3 * m3));
                break;
            }
            case 7: {
                const double m3 = static_cast<float>(m * m * m);
                value = static_cast<float>(value * (m3 * m3 * m));
                break;
            }
            case 8: {
                const double m4 = static_cast<float>(m * m * m * m);
                value = static_cast<float>(value * (m4 * m4));
                break;
            }
            default: {
                const double m4 = static_cast<float>(m * m * m * m);
                value = static_cast<float>(value * (m4 * m4 * m));
                break;
            }
        }
        const double m5 = static_cast<float>(m * m * m * m * m);
        for (int pass = 0; pass < a / 10; ++pass) {
            value = static_cast<float>(value * (m5 * m5));
        }
    }
    if (exponent < 0) {
        return static_cast<float>(1.0 / value);
    }
    return value;
}

float if97SaturationPressure(float T) {
    const double t = T;
    const double theta = static_cast<float>(t + kSaturation[8] / (t - kSaturation[9]));
    const double a = static_cast<float>(theta * theta + kSaturation[0] * theta + kSaturation[1]);
    const double b = static_cast<float>(kSaturation[2] * theta * theta + kSaturation[3] * theta + kSaturation[4]);
    const double c = static_cast<float>(kSaturation[5] * theta * theta + kSaturation[6] * theta + kSaturation[7]);
    const double root = std::sqrt(static_cast<double>(static_cast<float>(b * b - 4.0 * a * c)));
    const double q = 2.0 * c / (-b + root);
    return static_cast<float>(q * q * q * q);
}

uint8_t if97Region(float p, float T) {
    uint8_t region = kIf97NoRegion;
    // Each test that holds overrides an earlier one: a state on the
    // saturation line is vapour, T = 623.15 K above the 2-3 boundary is
    // region 3, and T = 1073.15 K up to 50 MPa is region 5.
    if (T >= kTemperatureMin && T <= kTemperatureRegion13) {
        const float saturation = if97SaturationPressure(T);
        if (p >= saturation && p <= kPressureMax) {
            region = kIf97Region1;
        }
        if (p > 0.0f && p <= saturation) {
            region = kIf97Region2;
        }
    }
    const float boundaryPressure = boundary23Pressure(T);
    if (T >= kTemperatureRegion13 && T <= kTemperatureRegion2High && p > 0.0f && p <= boundaryPressure) {
        region = kIf97Region2;
    }
    if (T >= kTemperatureRegion2High && T <= kTemperatureRegion25 && p > 0.0f && p <= kPressureMax) {
        region = kIf97Region2;
    }
    if (T >= kTemperatureRegion13 && T <= boundary23Temperature(p) && p >= boundaryPressure && p <= kPressureMax) {
        region = kIf97Region3;
    }
    if (T >= kTemperatureRegion25 && T <= kTemperatureMax && p > 0.0f && p <= kPressureMaxRegion5) {
        region = kIf97Region5;
    }
    return region;
}

float iapws(float Pv, float Tv, float density) {
    switch (if97Region(Pv, Tv)) {
        case kIf97Region1:
            return region1Enthalpy(Pv, Tv);
        case kIf97Region2:
            return region2Enthalpy(Pv, Tv);
        case kIf97Region3:
            return region3Enthalpy(Tv, density);
        case kIf97Region5:
            return region5Enthalpy(Pv, Tv);
        default:
            return kIapwsNoRegionEnthalpy;
    }
}

}  // namespace OrvoCalcs

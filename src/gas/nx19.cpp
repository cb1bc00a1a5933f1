#include "gas/nx19_internal.hpp"

#include <cmath>

namespace OrvoCalcs {

namespace {

// The method writes every e^x as the power 2.7182818^x; keeping that truncated
// base (rather than std::exp) reproduces its published results.
constexpr double kE = 2.7182818;
double ePow(double x) {
    return std::pow(kE, x);
}

// Two constants are published as single-precision values; they are used here
// widened to double, exactly as stored.
constexpr double kFpDenominatorBase = static_cast<double>(160.8f);  // 160.8000030517578
constexpr double kOneThird = static_cast<double>(1.0f / 3.0f);      // 0.3333333432674408

// Reduced-state regions, tested in this order; the first that holds wins.
// Lower bounds are inclusive, upper bounds inclusive only where flagged.
struct Nx19RegionBounds {
    double piMin;
    double piMax;
    bool piMaxIncluded;
    double tauMin;
    double tauMax;
    bool tauMaxIncluded;
};

constexpr Nx19RegionBounds kRegions[] = {
    {0.0, 2.0, false, 1.09, 1.4, true},    // 1
    {0.0, 1.3, false, 0.84, 1.09, false},  // 2
    {1.3, 2.0, false, 0.88, 1.09, false},  // 3
    {1.3, 2.0, false, 0.84, 0.88, false},  // 4
    {2.0, 5.0, true, 0.84, 0.88, false},   // 5
    {2.0, 5.0, true, 0.88, 1.09, false},   // 6
    {2.0, 5.0, true, 1.09, 1.32, false},   // 7
    {2.0, 5.0, true, 1.32, 1.4, true},     // 8
};

bool within(double v, double lo, double hi, bool hiIncluded) {
    // Written so that a NaN satisfies no bound.
    return v >= lo && (hiIncluded ? v <= hi : v < hi);
}

// Deviation term above the critical temperature (delta = tau - 1.09 >= 0).
double e1(double pi, double delta) {
    const double rootDelta = std::pow(delta, 0.5);
    const double s = 2.17 + 1.4 * rootDelta - pi;
    return 1.0 - 0.00075 * std::pow(pi, 2.3) * ePow(-20.0 * delta) - 0.0011 * rootDelta * (pi * pi) * (s * s);
}

// Below the critical temperature at low reduced pressure (cap = 1.09 - tau).
double e2(double pi, double cap) {
    const double cap4 = cap * cap * cap * cap;
    return 1.0 - 0.00075 * std::pow(pi, 2.3) * (2.0 - ePow(-20.0 * cap)) - 1.317 * cap4 * pi * (1.69 - pi * pi);
}

// Below the critical temperature at higher reduced pressure; w is the
// polynomial W of cap = 1.09 - tau.
double e3(double pi, double k, double cap, double w) {
    return 1.0 - 0.00075 * std::pow(pi, 2.3) * (2.0 - ePow(-20.0 * cap)) +
           0.455 * w * (pi - 1.3) * (1.69 * std::pow(2.0, k) - pi * pi);
}

}  // namespace

int32_t nx19Region(double pi, double tau) {
    int32_t region = 1;
    for (const Nx19RegionBounds& r : kRegions) {
        if (within(pi, r.piMin, r.piMax, r.piMaxIncluded) && within(tau, r.tauMin, r.tauMax, r.tauMaxIncluded)) {
            return region;
        }
        ++region;
    }
    return 0;
}

int32_t agaNx19(double P, double T, double RD, double MN2, double MCO2, double* Z) {
    // Adjustment factors for the diluents; each denominator is summed left to right.
    const double fp = 156.468 / (kFpDenominatorBase - 7.22 * RD + 100.0 * MCO2 - 39.2 * MN2);
    const double ft = 226.29 / (99.15 + 211.9 * RD - 100.0 * MCO2 - 168.1 * MN2);

    // Reduced pressure (P / 68.94757 is in thousands of psi) and temperature
    // (T * 1.8 is in degrees Rankine).
    const double pi = P * fp / 68.94757 + 0.0147;
    const double tau = T * ft * 1.8 / 500.0;

    const int32_t region = nx19Region(pi, tau);
    if (region == 0) {
        // Outside every region there is no valid E; the factor is reported as 0.
        *Z = 0.0;
        return kNx19StatusOutsideRegions;
    }

    const double tau2 = tau * tau;
    const double tau3 = tau2 * tau;
    const double tau4 = tau3 * tau;
    const double tau5 = tau4 * tau;
    const double m = 0.0330378 * (1.0 / tau2) - 0.0221323 * (1.0 / tau3) + 0.0161353 * (1.0 / tau5);
    const double n = (0.265827 * (1.0 / tau2) + 0.0457697 * (1.0 / tau4) - 0.133185 * (1.0 / tau)) / m;
    const double pi2 = pi * pi;
    const double pi3 = pi2 * pi;
    const double bigB = (3.0 - m * (n * n)) / (9.0 * m * pi2);

    const double p2 = pi - 2.0;
    const double p2Sq = p2 * p2;
    const double p2Cu = p2Sq * p2;
    const double p2Qu = p2Cu * p2;
    const double t132 = tau - 1.32;
    const double v = t132 * t132 * p2 * (3.0 - 1.483 * p2 - 0.1 * p2Sq + 0.0833 * p2Cu);
    const double a1 = 1.7172 - 2.33123 * tau - 1.56796 * tau2 + 3.47644 * tau3 - 1.28603 * tau4;
    const double a2 = 0.016299 - 0.028094 * tau + 0.48782 * tau2 - 0.728221 * tau3 + 0.27839 * tau4;
    const double a3 = -0.35978 + 0.51419 * tau + 0.16453 * tau2 - 0.52216 * tau3 + 0.19687 * tau4;
    const double a4 = 0.075255 - 0.10573 * tau - 0.058598 * tau2 + 0.14416 * tau3 - 0.054533 * tau4;
    const double u = a1 * p2 + a2 * p2Sq + a3 * p2Cu + a4 * p2Qu;

    const double delta = tau - 1.09;
    const double cap = 1.09 - tau;
    const double cap2 = cap * cap;
    const double cap3 = cap2 * cap;
    const double cap4 = cap3 * cap;
    const double cap6 = cap4 * cap * cap;
    const double w = 200.0 * cap6 - 0.03249 * cap + 2.0167 * cap2 - 18.028 * cap3 + 42.844 * cap4;
    const double t088 = 0.88 - tau;
    const double kLow = 1.25 + 80.0 * (t088 * t088);

    double e = 0.0;
    switch (region) {
        case 1:
            e = e1(pi, delta);
            break;
        case 2:
            e = e2(pi, cap);
            break;
        case 3:
            e = e3(pi, 1.25, cap, w);
            break;
        case 4:
            e = e3(pi, kLow, cap, w);
            break;
        case 5:
            e = e3(2.0, kLow, cap, w) - u;
            break;
        case 6:
            e = e3(2.0, 1.25, cap, w) - u;
            break;
        case 7:
            e = e1(2.0, delta) - u;
            break;
        default:
            e = e1(2.0, delta) - u - v;
            break;  // region 8
    }

    const double b = (9.0 * n - 2.0 * m * (n * n * n)) / (54.0 * m * pi3) - e / (2.0 * m * pi2);
    const double d = std::pow(b + std::sqrt(b * b + bigB * bigB * bigB), kOneThird);
    const double fpv = std::sqrt(bigB / d - d + n / (3.0 * pi)) / (1.0 + 0.00132 / std::pow(tau, 3.25));
    const double z = 1.0 / (fpv * fpv);
    if (!std::isfinite(z)) {
        // A negative value under a root (or a zero divisor) leaves no real
        // factor: reported like a state outside the regions.
        *Z = 0.0;
        return kNx19StatusOutsideRegions;
    }
    *Z = z;
    return kNx19StatusOk;
}

}  // namespace OrvoCalcs

// Mixture virial coefficients and the truncated virial equation of state.

#include <cmath>

#include "gas/aga8_gross.hpp"
#include "gas/aga8_gross_internal.hpp"

namespace OrvoCalcs::aga8gross {

namespace {

// The double-precision products 3 * 0.92, 3 * 1.2 and 6 * 1.1 of the
// combining rules (2.7600000000000002, 3.5999999999999996, 6.6000000000000005).
constexpr double kK1 = 3.0 * 0.92;
constexpr double kK2 = 3.0 * 1.2;
constexpr double kK3 = 6.0 * 1.1;

double secondVirial(int i, int j, double T) {
    return B0[i][j] + T * (B1[i][j] + B2[i][j] * T);
}
double thirdVirial(int i, int j, double T) {
    return C0[i][j] + T * (C1[i][j] + C2[i][j] * T);
}
double cubeRoot(double v) {
    return std::pow(v, 1.0 / 3.0);
}

// The mixture coefficients at a temperature the cache does not hold. Kept
// out of line: the density search calls VIRGS at one temperature many times,
// and the cached path then stays a few instructions long instead of paying
// for this function's register saves on every call.
[[gnu::noinline]] void mixtureVirials(double T, const double* X, double* BMIX, double* CMIX, double* BCH, int32_t OPT,
                                      int32_t* ERRNUM) {
    double bCh = 0.0;
    if (OPT == 1) {
        if (BCH != nullptr) bCh = *BCH;
    } else {
        bCh = secondVirial(1, 1, T);
        if (BCH != nullptr) *BCH = bCh;
    }
    const double bN2 = secondVirial(2, 2, T);
    const double bCo2 = secondVirial(3, 3, T);
    const double bH2 = secondVirial(4, 4, T);
    const double bCo = secondVirial(5, 5, T);
    if (bCo2 * bCh < 0.0) {
        *ERRNUM = kGrossStatusNoCrossCoefficient;
        return;
    }

    const double dT = 320.0 - T;
    const double bChN2 = (0.72 + 1.875e-05 * dT * dT) * (bN2 + bCh) / 2.0;
    const double bChCo2 = -0.865 * std::sqrt(bCo2 * bCh);
    const double bChH2 = secondVirial(1, 4, T);
    const double bChCo = secondVirial(1, 5, T);
    const double bN2Co2 = secondVirial(2, 3, T);
    const double bN2H2 = B0[2][4];

    const double x1 = X[1];
    const double x2 = X[2];
    const double x3 = X[3];
    const double x4 = X[4];
    const double x5 = X[5];
    const double bMix = bCh * (x1 * x1) + bN2 * (x2 * x2) + bCo2 * (x3 * x3) + bH2 * (x4 * x4) + bCo * (x5 * x5) +
                        2.0 * bChN2 * x1 * x2 + 2.0 * bChCo2 * x1 * x3 + 2.0 * bChH2 * x1 * x4 + 2.0 * bChCo * x1 * x5 +
                        2.0 * bN2Co2 * x2 * x3 + 2.0 * bN2H2 * x2 * x4;
    if (BMIX != nullptr) *BMIX = bMix;
    if (OPT == 1) {
        return;
    }

    const double y = 0.92 + 0.0013 * (T - 270.0);
    const double cCh = thirdVirial(1, 1, T);
    const double cN2 = thirdVirial(2, 2, T);
    const double cCo2 = thirdVirial(3, 3, T);
    const double cH2 = thirdVirial(4, 4, T);
    if (cCh < 0.0 || cCo2 < 0.0) {
        *ERRNUM = kGrossStatusNegativeThirdVirial;
        return;
    }
    const double cN2N2Co2 = thirdVirial(2, 3, T);
    const double cCo2Co2N2 = thirdVirial(3, 2, T);
    const double cChChCo = thirdVirial(1, 5, T);

    // Squares are formed first, as written (C_CH x C_N2^2 is C_CH x (C_N2 x C_N2)).
    const double cMix =
        cCh * (x1 * x1 * x1) + cN2 * (x2 * x2 * x2) + cCo2 * (x3 * x3 * x3) + cH2 * (x4 * x4 * x4) +
        3.0 * cN2N2Co2 * (x2 * x2) * x3 + 3.0 * cCo2Co2N2 * (x3 * x3) * x2 + 3.0 * cChChCo * (x1 * x1) * x5 +
        3.0 * y * (x1 * x1) * x2 * cubeRoot(cCh * cCh * cN2) + 3.0 * y * (x2 * x2) * x1 * cubeRoot(cCh * (cN2 * cN2)) +
        kK1 * (x1 * x1) * x3 * cubeRoot(cCh * cCh * cCo2) + kK1 * (x3 * x3) * x1 * cubeRoot(cCh * (cCo2 * cCo2)) +
        kK2 * (x1 * x1) * x4 * cubeRoot(cCh * cCh * cH2) + kK3 * x1 * x2 * x3 * cubeRoot(cCh * cN2 * cCo2);
    if (CMIX != nullptr) *CMIX = cMix;

    TOLD = T;
    BBMIX = bMix;
    CCMIX = cMix;
}

}  // namespace

void VIRGS(double T, const double* X, double* BMIX, double* CMIX, double* BCH, int32_t OPT, int32_t* ERRNUM) {
    *ERRNUM = 0;
    // TOLD = 0 marks the cache empty, so it must never match: a temperature
    // of 0 K (or -0) would otherwise take the coefficients of an earlier
    // call, and one gas's result would depend on the gas before it.
    if (TOLD != 0.0 && T == TOLD) {
        if (BMIX != nullptr) *BMIX = BBMIX;
        if (CMIX != nullptr) *CMIX = CCMIX;
        return;
    }
    mixtureVirials(T, X, BMIX, CMIX, BCH, OPT, ERRNUM);
}

double ZGROSS(double D, double T, int32_t* ERRNUM) {
    double b = 0.0;
    double c = 0.0;
    int32_t status = 0;
    VIRGS(T, X, &b, &c, nullptr, 0, &status);
    if (ERRNUM != nullptr) *ERRNUM = status;
    if (status != 0) {
        return 0.0;
    }
    return 1.0 + b * D + c * D * D;
}

double PGROSS(double D, double T, int32_t* ERRNUM) {
    return (D * RGAS * T) * ZGROSS(D, T, ERRNUM);
}

}  // namespace OrvoCalcs::aga8gross

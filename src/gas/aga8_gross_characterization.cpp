// Characterization of the gas: the equivalent hydrocarbon's heating value,
// molar mass and virial coefficients, and in method 1 the nitrogen fraction.

#include <cmath>

#include "gas/aga8_gross.hpp"
#include "gas/aga8_gross_internal.hpp"

namespace OrvoCalcs::aga8gross {

namespace {

// Molar mass of the equivalent hydrocarbon as a line in its molar heating
// value: M_CH = kG1 + kG2 * H.
constexpr double kG1 = -2.709328;
constexpr double kG2 = 0.021062199;
// Molar gross heating values (kJ/mol) of hydrogen and carbon monoxide.
constexpr double kHeatH2 = 285.83;
constexpr double kHeatCo = 282.98;
// Passes end once successive Z at the relative density's reference state
// agree this closely.
constexpr double kPassTolerance = 5e-11;

// Second virial coefficient of the equivalent hydrocarbon at T for the molar
// heating value h, from BB.
double hydrocarbonB(double T, double h) {
    const double b0 = BB[0][0] + T * (BB[0][1] + BB[0][2] * T);
    const double b1 = BB[1][0] + T * (BB[1][1] + BB[1][2] * T);
    const double b2 = BB[2][0] + T * (BB[2][1] + BB[2][2] * T);
    return b0 + b1 * h + b2 * (h * h);
}

// True when one more pass is due. Ordered comparison: a NaN ends the passes.
bool anotherPass(double zOld, double zGr) {
    return std::fabs(zOld / zGr - 1.0) > kPassTolerance;
}

}  // namespace

void CHARGS(int32_t METHOD, double HV, double GR, double* X, double TH, double TD, double PD, double TGR, double PGR,
            int32_t* ERRNUM) {
    TOLD = 0.0;  // the hydrocarbon coefficients change: empty the cache
    int32_t status = 0;

    // Density of air at the relative density's reference state.
    const double bAir = -0.12527 + 0.000591 * TGR - 6.62e-07 * TGR * TGR;
    const double rhoAir = 28.96256 / (RGAS * TGR / PGR + bAir);

    double h = 0.0;
    // B_mix stays at its previous value after a failed virial evaluation; a
    // failure before any success leaves that of an ideal gas (0, so Z = 1).
    double bMix = 0.0;
    double zGr = 1.0;
    // A pass that meets the tolerance ends the loop with settled = true; a NaN
    // or the pass limit ends it unsettled.
    bool settled = false;

    if (METHOD == 1) {
        double zD = 1.0;
        bool clipped = false;
        for (int pass = 0; pass < kMaxCharacterizationPasses; ++pass) {
            const double zOld = zGr;
            const double hMix = HV * zD * RGAS * TD / PD * (1.0 + 0.0001027 * (TH - 298.15));
            const double m = GR * zOld * RGAS * TGR / PGR * rhoAir;
            const double s = X[3] * (MW[2] - MW[3]) + X[4] * (MW[2] - MW[4] + kG2 * kHeatH2) +
                             X[5] * (MW[2] - MW[5] + kG2 * kHeatCo);
            X[1] = (m - kG2 * hMix - MW[2] + s) / (kG1 - MW[2]);
            X[2] = 1.0 - X[1] - X[3] - X[4] - X[5];
            clipped = false;
            if (X[2] < 0.0) {
                clipped = true;
                X[2] = 0.0;
                X[1] = 1.0 - X[2] - X[3] - X[4] - X[5];
            }
            h = (hMix - X[4] * kHeatH2 - X[5] * kHeatCo) / X[1];
            if (h < 0.0) {
                h = 0.0;
            }
            MW[1] = kG1 + kG2 * h;

            double bCh = hydrocarbonB(TD, h);
            VIRGS(TD, X, &bMix, nullptr, &bCh, 1, &status);
            zD = 1.0 + bMix * PD / RGAS / TD;
            bCh = hydrocarbonB(TGR, h);
            VIRGS(TGR, X, &bMix, nullptr, &bCh, 1, &status);
            zGr = 1.0 + bMix * PGR / RGAS / TGR;
            if (!anotherPass(zOld, zGr)) {
                settled = !std::isnan(zOld / zGr);
                break;
            }
        }
        X[2] = 1.0 - X[1] - X[3] - X[4] - X[5];
        if (X[2] < 0.0 || clipped) {
            // A negative nitrogen fraction outranks every other failure.
            *ERRNUM = kGrossStatusNegativeNitrogen;
            return;
        }
    } else {
        // Method 2 (the entry points pass no other METHOD).
        X[1] = 1.0 - X[2] - X[3] - X[4] - X[5];
        for (int pass = 0; pass < kMaxCharacterizationPasses; ++pass) {
            const double zOld = zGr;
            const double m = GR * zOld * RGAS * TGR / PGR * rhoAir;
            MW[1] = (m - X[2] * MW[2] - X[3] * MW[3] - X[4] * MW[4] - X[5] * MW[5]) / X[1];
            h = (MW[1] - kG1) / kG2;
            double bCh = hydrocarbonB(TGR, h);
            VIRGS(TGR, X, &bMix, nullptr, &bCh, 1, &status);
            zGr = 1.0 + bMix * PGR / RGAS / TGR;
            if (!anotherPass(zOld, zGr)) {
                settled = !std::isnan(zOld / zGr);
                break;
            }
        }
    }

    // The status of the last virial evaluation names the cause more precisely
    // than the failure to settle that it may bring about, so it comes first.
    if (status == 0 && !settled) {
        status = kGrossStatusNotConverged;
    }
    *ERRNUM = status;
    if (status != 0) {
        return;
    }

    // The hydrocarbon's virial coefficients as polynomials in T.
    B0[1][1] = BB[0][0] + h * (BB[1][0] + BB[2][0] * h);
    B1[1][1] = BB[0][1] + h * (BB[1][1] + BB[2][1] * h);
    B2[1][1] = BB[0][2] + h * (BB[1][2] + BB[2][2] * h);
    C0[1][1] = -0.302488 + h * (0.000646422 - 3.32805e-07 * h);
    C1[1][1] = 0.00195861 + h * (-4.22876e-06 + 2.2316e-09 * h);
    C2[1][1] = -3.16302e-06 + h * (6.88157e-09 - 3.67713e-12 * h);
    DHIGH = 8.0;
}

}  // namespace OrvoCalcs::aga8gross

#include "gas/sgerg88_internal.hpp"

#include <bit>
#include <cmath>
#include <cstdint>

#include "gas/exact_key_cache.hpp"
#include "gas/model_caches.hpp"

namespace OrvoCalcs {
namespace sgerg88 {

constinit thread_local double RM = 0.0, HS = 0.0, x3 = 0.0, x5 = 0.0;
constinit thread_local double Press = 0.0, Temp = 0.0;
constinit thread_local double x1 = 0.0, x2 = 0.0, x7 = 0.0;
constinit thread_local double x11 = 0.0, x12 = 0.0, x13 = 0.0, x15 = 0.0, x17 = 0.0, x22 = 0.0, x23 = 0.0, x25 = 0.0,
                              x33 = 0.0, x55 = 0.0, x77 = 0.0;
constinit thread_local double AMOL = 0.0;
constinit thread_local double B = 0.0, C = 0.0, V = 0.0;
constinit thread_local double Zn = 0.0, Dn = 0.0, x2n = 0.0;
constinit thread_local double Z = 0.0, Dm = 0.0;
constinit thread_local double Mass_Density = 0.0;

namespace {

constexpr int kMaxPasses = 20;
constexpr double kNormalPressure = 1.01325;  // bar

// The temperature limits are single-precision values (263.0 K and 338.0 K
// taken as degC in float), compared in double precision.
constexpr double kMaxTemperature = static_cast<double>(64.85f);
constexpr double kMinTemperature = static_cast<double>(-10.15f);

// Temperature coefficients a0 + a1*T + a2*T^2, T in K. BR11Hk and CR111Hk
// multiply H^k in B11 and C111.
using TempCoeffs = double[3];
constexpr TempCoeffs BR11H0 = {-0.425468, 0.002865, -4.62073e-06};
constexpr TempCoeffs BR11H1 = {0.000877118, -5.56281e-06, 8.8151e-09};
constexpr TempCoeffs BR11H2 = {-8.24747e-07, 4.31436e-09, -6.08319e-12};
constexpr TempCoeffs BR22 = {-0.1446, 0.00074091, -9.1195e-07};
constexpr TempCoeffs BR23 = {-0.339693, 0.00161176, -2.04429e-06};
// a0 is the published -0.86834 as it was held in single precision.
constexpr TempCoeffs BR33 = {static_cast<double>(-0.86834f), 0.0040376, -5.1657e-06};
constexpr TempCoeffs BR15 = {-0.052128, 0.00027157, -2.5e-07};
constexpr TempCoeffs BR55 = {-0.00110596, 8.13385e-05, -9.8722e-08};
constexpr TempCoeffs BR17 = {-0.068729, -2.39381e-06, 5.18195e-07};
constexpr TempCoeffs BR77 = {-0.13082, 0.00060254, -6.443e-07};
constexpr TempCoeffs CR111H0 = {-0.302488, 0.00195861, -3.16302e-06};
constexpr TempCoeffs CR111H1 = {0.000646422, -4.22876e-06, 6.88157e-09};
constexpr TempCoeffs CR111H2 = {-3.32805e-07, 2.2316e-09, -3.67713e-12};
constexpr TempCoeffs CR222 = {0.0078498, -3.9895e-05, 6.1187e-08};
constexpr TempCoeffs CR223 = {0.00552066, -1.68609e-05, 1.57169e-08};
constexpr TempCoeffs CR233 = {0.00358783, 8.06674e-06, -3.25798e-08};
constexpr TempCoeffs CR333 = {0.0020513, 3.4888e-05, -8.3703e-08};
constexpr TempCoeffs CR555 = {0.00104711, -3.64887e-06, 4.67095e-09};
constexpr TempCoeffs CR117 = {0.00736748, -2.76578e-05, 3.43051e-08};

// T2 is T * T, formed once by the caller.
double atTemperature(const TempCoeffs& a, double T, double T2) {
    return a[0] + a[1] * T + a[2] * T2;
}

double cubeRoot(double value) {
    return std::pow(value, 1.0 / 3.0);
}

// Range checks are written as "inside" tests so that a NaN fails them.
bool inside(double value, double low, double high) {
    return value >= low && value <= high;
}

}  // namespace

void SMBER(double Hval, double* SM1) {
    const double a0 = GM1R0 + GM1R1 * Hval;
    x1 = (HS - (x5 * H5 + x7 * H7) * AMOL) / (Hval * AMOL);
    x2 = 1.0 - (x1 + x3 + x5 + x7);
    *SM1 = (x1 * a0 + x2 * GM2 + x3 * GM3 + x5 * GM5 + x7 * GM7) * AMOL;
}

void B11BER(double T1, double Hval, double* B11) {
    const double T2 = T1 * T1;
    *B11 = atTemperature(BR11H0, T1, T2) + atTemperature(BR11H1, T1, T2) * Hval +
           atTemperature(BR11H2, T1, T2) * Hval * Hval;
}

int32_t BBER(double T1val, double B11val, double* BEFF) {
    const double T2 = T1val * T1val;
    const double B22 = atTemperature(BR22, T1val, T2);
    const double B23 = atTemperature(BR23, T1val, T2);
    const double B33 = atTemperature(BR33, T1val, T2);
    const double B15 = atTemperature(BR15, T1val, T2);
    const double B55 = atTemperature(BR55, T1val, T2);
    const double B17 = atTemperature(BR17, T1val, T2);
    const double B77 = atTemperature(BR77, T1val, T2);
    if (B11val * B33 < 0.0) {
        return kSgergStatusNegativeRoot;
    }
    const double dT = 320.0 - T1val;
    const double z12 = Z12 + dT * dT * 1.875e-05;
    *BEFF = x11 * B11val + x12 * z12 * (B11val + B22) + 2.0 * x13 * Z13 * std::sqrt(B11val * B33) + x22 * B22 +
            2.0 * x23 * B23 + x33 * B33 + x55 * B55 + 2.0 * x15 * B15 + 2.0 * x25 * B25 + 2.0 * x17 * B17 + x77 * B77;
    return kSgergStatusOk;
}

int32_t CBER(double Tval, double Hval, double* CEFF) {
    const double T2 = Tval * Tval;
    const double C111 = atTemperature(CR111H0, Tval, T2) + atTemperature(CR111H1, Tval, T2) * Hval +
                        atTemperature(CR111H2, Tval, T2) * Hval * Hval;
    const double C222 = atTemperature(CR222, Tval, T2);
    const double C223 = atTemperature(CR223, Tval, T2);
    const double C233 = atTemperature(CR233, Tval, T2);
    const double C333 = atTemperature(CR333, Tval, T2);
    const double C555 = atTemperature(CR555, Tval, T2);
    const double C117 = atTemperature(CR117, Tval, T2);

    const double K1 = C111 * C111 * C222;
    const double K2 = C111 * C111 * C333;
    const double K3 = C111 * (C222 * C222);
    const double K4 = C111 * C222 * C333;
    const double K5 = C111 * (C333 * C333);
    const double K6 = C111 * C111 * C555;
    const double products[] = {K1, K2, K3, K4, K5, K6};
    for (const double k : products) {
        if (k < 0.0) {
            return kSgergStatusNegativeRoot;
        }
    }

    // 0.0013 was held in single precision.
    const double y12 = Y12 + (Tval - 270.0) * static_cast<double>(0.0013f);
    *CEFF = x1 * x11 * C111 + 3.0 * x11 * x2 * cubeRoot(K1) * y12 + 3.0 * x1 * x13 * cubeRoot(K2) * Y13 +
            3.0 * x1 * x15 * cubeRoot(K6) * Y115 + 3.0 * x1 * x22 * cubeRoot(K3) * y12 +
            6.0 * x1 * x2 * x3 * cubeRoot(K4) * Y123 + 3.0 * x1 * x33 * cubeRoot(K5) * Y13 + x22 * x2 * C222 +
            3.0 * x22 * x3 * C223 + 3.0 * x2 * x33 * C233 + x3 * x33 * C333 + x5 * x55 * C555 + 3.0 * x11 * x7 * C117;
    return kSgergStatusOk;
}

int32_t ITER(double Pval, double Tval, double Bval, double Cval, double* V, double* Z) {
    const double RT = Rgerg * Tval;
    *V = RT / Pval + Bval;
    for (int pass = 1;; ++pass) {
        *V = (RT / Pval) * (1.0 + Bval / *V + Cval / (*V * *V));
        if (pass > kMaxPasses) {
            return kSgergStatusNoConvergence;
        }
        *Z = 1.0 + Bval / *V + Cval / (*V * *V);
        // The pressure the virial equation gives at this volume is Z*RT/V.
        const double pressure = *Z * RT / *V;
        // A NaN difference never counts as converged.
        if (std::fabs(pressure - Pval) <= 1e-05) {
            return kSgergStatusOk;
        }
    }
}

int32_t characterizeGas(double* Hydrocarbon) {
    double H = 1000.0;     // kJ/mol
    double Beff = -0.065;  // m3/kmol
    double Hcalc = 0.0;
    int passes = 0;
    int updates = 0;

    if (!inside(RM, 0.55, 0.9)) {
        return kSgergStatusRelativeDensity;
    }
    if (!inside(HS, 20.0, 48.0)) {
        return kSgergStatusCalorificValue;
    }
    if (!inside(x3, 0.0, 0.3)) {
        return kSgergStatusCarbonDioxide;
    }
    if (!inside(x5, 0.0, 0.1)) {
        return kSgergStatusHydrogen;
    }
    if (0.55 + 0.97 * x3 - 0.45 * x5 > RM) {
        return kSgergStatusRelDensForCo2H2;
    }

    const double rhoN = RM * RL;
    x7 = x5 * 0.0964;
    x33 = x3 * x3;
    x55 = x5 * x5;
    x77 = x7 * x7;
    AMOL = 1.0 / (FA + Beff);

    // Find the hydrocarbon calorific value H whose composition matches the
    // normal density (secant steps), then refresh the normal molar density
    // with that composition, until the calorific value matches as well.
    // Hcalc changes only in the refresh branch, so x1 and x2 belong to the
    // final H when the loop ends.
    do {
        ++passes;
        double SM1 = 0.0;
        SMBER(H, &SM1);
        if (std::fabs(rhoN - SM1) > 1e-06) {
            double SM2 = 0.0;
            SMBER(H + 1.0, &SM2);
            H = H + (rhoN - SM1) / (SM2 - SM1);
            if (passes > kMaxPasses) {
                return kSgergStatusNoConvergence;
            }
        } else {
            ++updates;
            x11 = x1 * x1;
            x12 = x1 * x2;
            x13 = x1 * x3;
            x15 = x1 * x5;
            x17 = x1 * x7;
            x22 = x2 * x2;
            x23 = x2 * x3;
            x25 = x2 * x5;
            double B11 = 0.0;
            B11BER(T0, H, &B11);
            const int32_t status = BBER(T0, B11, &Beff);
            if (status != kSgergStatusOk) {
                return status;
            }
            AMOL = 1.0 / (FA + Beff);
            Hcalc = (x1 * H + x5 * H5 + x7 * H7) * AMOL;
            if (updates > kMaxPasses) {
                return kSgergStatusNoConvergence;
            }
        }
    } while (std::fabs(HS - Hcalc) > 0.0001);

    // -0.01, 0.55, 0.4 and 0.97 were held in single precision; 0.45 was not.
    if (x2 < static_cast<double>(-0.01f) || x2 > 0.5) {
        return kSgergStatusNitrogen;
    }
    if (x2 + x3 > 0.5) {
        return kSgergStatusNitrogenPlusCo2;
    }
    if (static_cast<double>(0.55f) + static_cast<double>(0.4f) * x2 + static_cast<double>(0.97f) * x3 - 0.45 * x5 >
        RM) {
        return kSgergStatusRelDensForN2Co2H2;
    }
    *Hydrocarbon = H;
    return kSgergStatusOk;
}

int32_t evaluateState(double H, double* Z, double* D) {
    const double Tk = Temp + T0;
    double B11 = 0.0;
    B11BER(Tk, H, &B11);
    int32_t status = BBER(Tk, B11, &B);
    if (status != kSgergStatusOk) {
        return status;
    }
    status = CBER(Tk, H, &C);
    if (status != kSgergStatusOk) {
        return status;
    }
    status = ITER(Press, Tk, B, C, &V, Z);
    *D = 1.0 / V;
    return status;
}

int32_t SGERG(double* Q2, double* Z, double* D) {
    double H = 0.0;
    const int32_t status = characterizeGas(&H);
    if (status != kSgergStatusOk) {
        return status;
    }
    *Q2 = x2;
    return evaluateState(H, Z, D);
}

}  // namespace sgerg88

namespace {

uint64_t bitsOf(double value) {
    return std::bit_cast<uint64_t>(value);
}

struct GasKey {
    uint64_t inputs[4];  // RM, HS, x3, x5
};

// What characterizing a gas and evaluating it at normal conditions leaves in
// the working storage, for a gas that passed both.
struct NormalState {
    double H;  // the hydrocarbon's calorific value found
    double x1, x2, x7;
    double x11, x12, x13, x15, x17, x22, x23, x25, x33, x55, x77;
    double AMOL;
    double B, C, V;
    double x2n, Zn, Dn;
};

// The last few gases of this thread at normal conditions.
constinit thread_local ExactKeyCache<GasKey, NormalState, 4> normalStates{};

NormalState storedNormalState(double H) {
    using namespace sgerg88;
    return NormalState{H,   x1,  x2,  x7,  x11,  x12, x13, x15, x17, x22, x23,
                       x25, x33, x55, x77, AMOL, B,   C,   V,   x2n, Zn,  Dn};
}

void restoreNormalState(const NormalState& n) {
    using namespace sgerg88;
    x1 = n.x1, x2 = n.x2, x7 = n.x7;
    x11 = n.x11, x12 = n.x12, x13 = n.x13, x15 = n.x15, x17 = n.x17;
    x22 = n.x22, x23 = n.x23, x25 = n.x25, x33 = n.x33, x55 = n.x55, x77 = n.x77;
    AMOL = n.AMOL;
    B = n.B, C = n.C, V = n.V;
    x2n = n.x2n, Zn = n.Zn, Dn = n.Dn;
}

}  // namespace

void sgerg88::clearNormalStates() {
    normalStates.clear();
}

int32_t gergCalc(double Pressure, double Temperature, double RelDens, double CalorificVal, double MCO2, double MH2,
                 double* compFactor, double* MassDensity) {
    using namespace sgerg88;

    if (!inside(Pressure, 0.0, 120.0)) {
        return kSgergStatusPressure;
    }
    if (!inside(Temperature, kMinTemperature, kMaxTemperature)) {
        return kSgergStatusTemperature;
    }
    RM = RelDens;
    HS = CalorificVal;
    x3 = MCO2;
    x5 = MH2;

    // The gas at normal conditions. A gas seen before leaves the working
    // storage as computing it would; only gases that pass are kept.
    Press = kNormalPressure;
    Temp = 0.0;
    double H = 0.0;
    const GasKey key{{bitsOf(RM), bitsOf(HS), bitsOf(x3), bitsOf(x5)}};
    if (const NormalState* known = normalStates.find(key)) {
        restoreNormalState(*known);
        H = known->H;
    } else {
        int32_t normalStatus = characterizeGas(&H);
        if (normalStatus == kSgergStatusOk) {
            x2n = x2;
            normalStatus = evaluateState(H, &Zn, &Dn);
        }
        if (normalStatus != kSgergStatusOk) {
            return normalStatus;
        }
        normalStates.insert(key) = storedNormalState(H);
    }

    // The operating state. Its characterization would be that of normal
    // conditions again (the same inputs, and it reads nothing else), so the
    // working storage already holds it.
    Press = Pressure;
    Temp = Temperature;
    int32_t status = evaluateState(H, &Z, &Dm);

    Mass_Density = RM * RL * Press * Zn * T0 / (kNormalPressure * Z * (Temp + T0));
    *MassDensity = Mass_Density;
    *compFactor = Z;
    if (status == kSgergStatusOk && !(std::isfinite(Z) && std::isfinite(Mass_Density))) {
        // Never report a non-finite result as a success.
        status = kSgergStatusNoConvergence;
    }
    return status;
}

}  // namespace OrvoCalcs

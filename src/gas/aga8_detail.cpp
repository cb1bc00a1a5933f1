#include "gas/aga8_detail.hpp"

#include <cmath>
#include <utility>

#include "gas/aga8_detail_coefficients.hpp"
#include "gas/aga8_detail_constant_terms.hpp"

namespace OrvoCalcs {

namespace {

namespace coef = aga8detail;

// Working copy of the caller's mole fractions, normalised in place; one per
// thread.
constinit thread_local double x[kAgaDetailComponentCount];

// Input limits of the fractions, inclusive; component i fails with status 3 + i.
struct FractionLimits {
    double minimum;
    double maximum;
};

constexpr FractionLimits kFractionLimits[kAgaDetailComponentCount] = {
    {0.5, 1.0},     // methane
    {0.0, 0.5},     // nitrogen
    {0.0, 0.3},     // carbon dioxide
    {0.0, 0.2},     // ethane
    {0.0, 0.05},    // propane
    {0.0, 0.00015}, // water
    {0.0, 0.01},    // hydrogen sulfide
    {0.0, 0.1},     // hydrogen
    {0.0, 0.03},    // carbon monoxide
    {0.0, 0.01},    // oxygen
    {0.0, 0.015},   // i-butane
    {0.0, 0.015},   // n-butane
    {0.0, 0.005},   // i-pentane
    {0.0, 0.005},   // n-pentane
    {0.0, 0.001},   // n-hexane
    {0.0, 0.0005},  // n-heptane
    {0.0, 0.0005},  // n-octane
    {0.0, 0.0005},  // n-nonane
    {0.0, 0.0005},  // n-decane
    {0.0, 0.005},   // helium
    {0.0, 0.01},    // argon
};

constexpr int32_t kFractionStatus[kAgaDetailComponentCount] = {
    3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21, 22, 23,
};

constexpr double kMinPressure = 0.0;
constexpr double kMaxPressure = 65.0;
constexpr double kMinTemperature = 225.0;
constexpr double kMaxTemperature = 350.0;
constexpr double kMinFractionSum = 0.9999;
constexpr double kMaxFractionSum = 1.0001;

// The mixture size and energy parameters are fifth roots taken with the
// single-precision value of 0.2 (0.20000000298023224), not the double 0.2.
constexpr double kFifthRootExponent = static_cast<double>(0.2f);

// Density search: bracket ends in mol/dm3 (the lower end is the
// single-precision value of 1e-6), pressure tolerance in MPa.
constexpr double kLowerDensity = static_cast<double>(1e-6f);
constexpr double kUpperDensity = 40.0;
constexpr double kPressureTolerance = 5e-10;
constexpr int kMaxSearchIterations = 50;

using coef::flaggedFactor;

// Several terms share an exponent u_n. pow of the same operands gives the same
// bits, so each distinct exponent is raised once per call: term n reads the
// power of the first term (from `from` on) with its exponent. pow(x, 0) is 1
// for every x, and pow(x, 1) is x (an exact result, which pow, accurate to
// within an ulp, returns), so those two need no call at all.
constexpr int firstTermWithExponent(int n, int from) {
    for (int m = from; m < n; ++m) {
        if (coef::u[m] == coef::u[n]) {
            return m;
        }
    }
    return n;
}

struct ExponentMap {
    int first[kAgaDetailTermCount];
};

constexpr ExponentMap exponentMap(int from) {
    ExponentMap map{};
    for (int n = from; n < kAgaDetailTermCount; ++n) {
        map.first[n] = firstTermWithExponent(n, from);
    }
    return map;
}

constexpr ExponentMap kAllTermsExponents = exponentMap(0);
constexpr ExponentMap kDensityTermsExponents = exponentMap(kAgaDetailFirstDensityTerm - 1);

// base^u_n for the terms n = from ... 57 (power[n]; lower entries untouched).
void powersOfExponents(double base, int from, const ExponentMap& map, double* power) {
    for (int n = from; n < kAgaDetailTermCount; ++n) {
        const int first = map.first[n];
        if (first != n) {
            power[n] = power[first];
        } else if (coef::u[n] == 0.0) {
            power[n] = 1.0;
        } else if (coef::u[n] == 1.0) {
            power[n] = base;
        } else {
            power[n] = std::pow(base, coef::u[n]);
        }
    }
}

// The density terms carry exp(-c_n D^k_n) with c_n = 1 exactly where k_n is
// not 0 (for k_n = 0 the exponential is exp(0) = 1). Hence one exponential per
// distinct k, shared by every term with that k.
constexpr int kMaxDensityExponentK = 4;
constexpr int kMaxDensityExponentB = 9;

constexpr bool densityFactorsAsAssumed() {
    for (int n = kAgaDetailFirstDensityTerm - 1; n < kAgaDetailTermCount; ++n) {
        if (coef::c[n] != (coef::k[n] != 0 ? 1 : 0) || coef::k[n] < 0 ||
            coef::k[n] > kMaxDensityExponentK || coef::b[n] < 0 ||
            coef::b[n] > kMaxDensityExponentB) {
            return false;
        }
    }
    return true;
}
constexpr bool flagsAreZeroOrOne() {
    for (int n = 0; n < kAgaDetailTermCount; ++n) {
        const int32_t flags[] = {coef::g[n], coef::q[n], coef::f[n], coef::s[n], coef::w[n]};
        for (int32_t flag : flags) {
            if (flag != 0 && flag != 1) {
                return false;
            }
        }
    }
    return true;
}
static_assert(flagsAreZeroOrOne(), "term flags must be 0 or 1");
static_assert(densityFactorsAsAssumed(), "density terms: c_n, k_n or b_n outside the shortcut");

// Everything in a pressure evaluation that depends on the temperature alone.
struct TemperatureTerms {
    double virial;                                         // sum of B_n / T^u_n
    double power[kAgaDetailDensityTermCount];              // T^u_n
    double coefficient[kAgaDetailDensityTermCount];        // C*_n / T^u_n
};

TemperatureTerms temperatureTerms(double T, const double* B, const double* Cn) {
    double powerT[kAgaDetailTermCount];
    powersOfExponents(T, 0, kAllTermsExponents, powerT);
    TemperatureTerms terms;
    terms.virial = 0.0;
    for (int n = 0; n < kAgaDetailVirialTermCount; ++n) {
        terms.virial += B[n] / powerT[n];
    }
    for (int m = 0; m < kAgaDetailDensityTermCount; ++m) {
        terms.power[m] = powerT[kAgaDetailFirstDensityTerm - 1 + m];
        terms.coefficient[m] = Cn[m] / terms.power[m];
    }
    return terms;
}

// Density term m (term n = 13 + m of the equation):
//   C*_n / T^u_n (b_n - c_n k_n D^k_n) D^b_n exp(-c_n D^k_n).
// Written as a template on m so b_n, c_n and k_n are compile-time constants
// and the table look-ups of D^k_n and D^b_n become fixed registers; the
// expression and its order are those of a plain loop over m.
template <int m>
double densityTerm(const double* coefficient, const double* densityPower,
                   const double* exponential) {
    constexpr int n = kAgaDetailFirstDensityTerm - 1 + m;
    const double densityPowerK = densityPower[coef::k[n]];
    return coefficient[m] * (coef::b[n] - coef::c[n] * coef::k[n] * densityPowerK) *
           densityPower[coef::b[n]] * exponential[coef::k[n]];
}

// z + term 0 + term 1 + ... + term 45, added one at a time in that order (a
// comma fold is sequenced left to right).
template <int... m>
double addDensityTerms(double z, const double* coefficient, const double* densityPower,
                       const double* exponential, std::integer_sequence<int, m...>) {
    ((z = z + densityTerm<m>(coefficient, densityPower, exponential)), ...);
    return z;
}

void pressureAndZ(double Dm, double T, double Kcal, const TemperatureTerms& terms,
                  const double* Cn, double* P, double* Z) {
    const double reducedDensity = Kcal * Kcal * Kcal * Dm;

    // reducedDensity^j built by the same multiplications, from 1, that an
    // integer power of j steps performs, so every power has the same bits.
    double densityPower[kMaxDensityExponentB + 1];
    densityPower[0] = 1.0;
    for (int j = 1; j <= kMaxDensityExponentB; ++j) {
        densityPower[j] = densityPower[j - 1] * reducedDensity;
    }
    // exp(-c D^k): -1 * x is exactly -x, and k = 0 goes with c = 0.
    double exponential[kMaxDensityExponentK + 1];
    exponential[0] = std::exp(0.0 * densityPower[0]);
    for (int j = 1; j <= kMaxDensityExponentK; ++j) {
        exponential[j] = std::exp(-1.0 * densityPower[j]);
    }

    double z = 1.0 + terms.virial * Dm;
    // Terms 13 ... 18 take back the part of their density term that the
    // second virial coefficient already holds.
    const int overlapCount = kAgaDetailVirialTermCount - (kAgaDetailFirstDensityTerm - 1);
    for (int m = 0; m < overlapCount; ++m) {
        z = z - reducedDensity * Cn[m] / terms.power[m];
    }
    z = addDensityTerms(z, terms.coefficient, densityPower, exponential,
                        std::make_integer_sequence<int, kAgaDetailDensityTermCount>{});
    *P = Dm * kAgaDetailGasConstant * T * z;
    *Z = z;
}

}  // namespace

// Every sum below runs in index order and every product left to right, as the
// results are fixed to the last bit.
void calcOneTimeCompOfAGA3(double* B, double* Cn, double* Kcal, double* molMass) {
    // Powers of the component and pair parameters come from the constant
    // tables; each entry is the value the expression here would give.
    const coef::ConstantTerms& constant = coef::constantTerms();

    double sum = 0.0;
    for (int i = 0; i < kAgaDetailComponentCount; ++i) {
        sum += x[i];
    }
    for (int i = 0; i < kAgaDetailComponentCount; ++i) {
        x[i] = x[i] / sum;
    }

    double mixtureMass = 0.0;
    for (int i = 0; i < kAgaDetailComponentCount; ++i) {
        mixtureMass += x[i] * coef::M[i];
    }

    double sizeSum = 0.0;
    double energySum = 0.0;
    double orientation = 0.0;
    double quadrupole = 0.0;
    double highTemperature = 0.0;
    for (int i = 0; i < kAgaDetailComponentCount; ++i) {
        sizeSum += x[i] * constant.sizePower25[i];
        energySum += x[i] * constant.energyPower25[i];
        orientation += x[i] * coef::G[i];
        quadrupole += x[i] * coef::Q[i];
        highTemperature += x[i] * x[i] * coef::F[i];
    }
    double size5 = sizeSum * sizeSum;
    double energy5 = energySum * energySum;

    // The pair sums below skip every pair with x_i x_j = 0. A gas has few of
    // its 21 components, so the pairs are formed from the list of components
    // present (rising index, so pairs come in the same order as over all i, j);
    // the test of the product stays for products that underflow to 0.
    int present[kAgaDetailComponentCount];
    int presentCount = 0;
    for (int i = 0; i < kAgaDetailComponentCount; ++i) {
        if (x[i] != 0.0) {
            present[presentCount++] = i;
        }
    }

    for (int p = 0; p < presentCount && present[p] <= coef::kLastBinaryRow; ++p) {
        const int i = present[p];
        for (int r = p + 1; r < presentCount && present[r] <= coef::kLastBinaryColumn; ++r) {
            const int j = present[r];
            if (x[i] * x[j] == 0.0) {
                continue;
            }
            size5 += 2.0 * x[i] * x[j] * constant.sizeCorrection[i][j] *
                     constant.sizePairPower[i][j];
            energy5 += 2.0 * x[i] * x[j] * constant.energyCorrection[i][j] *
                       constant.energyPairPower[i][j];
            orientation += x[i] * x[j] * (coef::Gij[i][j] - 1.0) * (coef::G[i] + coef::G[j]);
        }
    }

    // Summed in a local array (the same additions in the same order as into
    // B): B may alias the working composition, so sums kept in B itself would
    // be stored and reloaded on every term.
    double virial[kAgaDetailVirialTermCount] = {};
    for (int p = 0; p < presentCount; ++p) {
        const int i = present[p];
        for (int r = p; r < presentCount; ++r) {
            const int j = present[r];
            double weight = x[i] * x[j];
            if (weight == 0.0) {
                continue;
            }
            if (i != j) {
                weight = 2.0 * weight;
            }
            const coef::PairVirialFactors& pair = constant.pair[coef::pairIndex(i, j)];
            for (int n = 0; n < kAgaDetailVirialTermCount; ++n) {
                virial[n] +=
                    coef::a[n] * weight * pair.energyPower[n] * pair.sizePower * pair.shape[n];
            }
        }
    }
    for (int n = 0; n < kAgaDetailVirialTermCount; ++n) {
        B[n] = virial[n];
    }

    const double mixtureSize = std::pow(size5, kFifthRootExponent);
    const double mixtureEnergy = std::pow(energy5, kFifthRootExponent);

    // Only the density terms (13 ... 58) need the powers of the energy.
    double energyPower[kAgaDetailTermCount];
    powersOfExponents(mixtureEnergy, kAgaDetailFirstDensityTerm - 1, kDensityTermsExponents,
                      energyPower);
    // The flags are 0 or 1, so each parameter has just two factors.
    const double orientationFactor[2] = {flaggedFactor(orientation, 0),
                                         flaggedFactor(orientation, 1)};
    const double quadrupoleFactor[2] = {flaggedFactor(quadrupole * quadrupole, 0),
                                        flaggedFactor(quadrupole * quadrupole, 1)};
    const double highTemperatureFactor[2] = {flaggedFactor(highTemperature, 0),
                                             flaggedFactor(highTemperature, 1)};
    for (int m = 0; m < kAgaDetailDensityTermCount; ++m) {
        const int n = kAgaDetailFirstDensityTerm - 1 + m;
        Cn[m] = coef::a[n] * orientationFactor[coef::g[n]] * quadrupoleFactor[coef::q[n]] *
                highTemperatureFactor[coef::f[n]] * energyPower[n];
    }

    *Kcal = mixtureSize;
    *molMass = mixtureMass;
}

void determinePandZfromDm(double Dm, double T, double* P, double Kcal, double* Z,
                          const double* B, const double* Cn) {
    pressureAndZ(Dm, T, Kcal, temperatureTerms(T, B, Cn), Cn, P, Z);
}

DensitySearch calcCompFctAndMolDensAGA3(const double* B, const double* Cn, double P, double T,
                                        double Kcal, double* Z, double* Dm) {
    // The temperature is fixed during the search: its terms are formed once.
    const TemperatureTerms terms = temperatureTerms(T, B, Cn);
    // Each evaluation writes its Z, so *Z always belongs to the latest density.
    auto residual = [&](double density) {
        double pressure = 0.0;
        pressureAndZ(density, T, Kcal, terms, Cn, &pressure, Z);
        return pressure - P;
    };

    double d1 = kLowerDensity;
    double d2 = kUpperDensity;
    double r1 = residual(d1);
    double r2 = residual(d2);
    if (r1 * r2 >= 0.0) {
        return r1 >= 0.0 ? DensitySearch::kBelowLowerEnd : DensitySearch::kNoSignChange;
    }

    for (int iteration = 0; iteration < kMaxSearchIterations; ++iteration) {
        // False position, then inverse quadratic interpolation through the
        // three points; bisection when that leaves the bracket.
        const double d3 = d1 - r1 * (d2 - d1) / (r2 - r1);
        const double r3 = residual(d3);

        double d = d1 * r2 * r3 / ((r1 - r2) * (r1 - r3)) +
                   d2 * r1 * r3 / ((r2 - r1) * (r2 - r3)) +
                   d3 * r1 * r2 / ((r3 - r1) * (r3 - r2));
        if ((d - d1) * (d - d2) >= 0.0) {
            d = (d1 + d2) / 2.0;
        }
        const double r = residual(d);
        if (std::fabs(r) <= kPressureTolerance) {
            *Dm = d;
            return DensitySearch::kFound;
        }

        if (std::fabs(r3) < std::fabs(r) && r * r3 > 0.0) {
            // The false-position point is the better one, on the same side.
            if (r3 * r1 > 0.0) {
                d1 = d3;
                r1 = r3;
            } else {
                d2 = d3;
                r2 = r3;
            }
        } else if (r * r3 < 0.0) {
            d1 = d;
            r1 = r;
            d2 = d3;
            r2 = r3;
        } else if (r3 * r1 > 0.0) {
            d1 = d;
            r1 = r;
        } else {
            d2 = d;
            r2 = r;
        }
    }
    *Dm = 0.0;
    return DensitySearch::kNotConverged;
}

int32_t agaCalc(double Press, double Temp, const double* moleFraction, double* compFactor,
                double* density) {
    for (int i = 0; i < kAgaDetailComponentCount; ++i) {
        x[i] = moleFraction[i];
    }

    // Each range is tested as "inside", so that NaN fails it.
    if (!(Press >= kMinPressure && Press <= kMaxPressure)) {
        return kAgaDetailPressureOutOfRange;
    }
    if (!(Temp >= kMinTemperature && Temp <= kMaxTemperature)) {
        return kAgaDetailTemperatureOutOfRange;
    }
    for (int i = 0; i < kAgaDetailComponentCount; ++i) {
        if (!(x[i] >= kFractionLimits[i].minimum && x[i] <= kFractionLimits[i].maximum)) {
            return kFractionStatus[i];
        }
    }
    double sum = 0.0;
    for (int i = 0; i < kAgaDetailComponentCount; ++i) {
        sum += x[i];
    }
    if (!(sum >= kMinFractionSum && sum <= kMaxFractionSum)) {
        return kAgaDetailSumOutOfRange;
    }

    double B[kAgaDetailVirialTermCount];
    double Cn[kAgaDetailDensityTermCount];
    double mixtureSize = 0.0;
    double molMass = 0.0;
    calcOneTimeCompOfAGA3(B, Cn, &mixtureSize, &molMass);

    double z = 0.0;
    double molarDensity = 0.0;
    double massDensity = 0.0;
    switch (calcCompFctAndMolDensAGA3(B, Cn, Press, Temp, mixtureSize, &z, &molarDensity)) {
        case DensitySearch::kFound:
            massDensity = molMass * molarDensity;
            break;
        case DensitySearch::kBelowLowerEnd:
            // Below the pressure of the lowest density searched the gas is
            // ideal to within the tolerance: report its low-density limit.
            z = 1.0;
            massDensity = Press == 0.0 ? 0.0 : molMass * Press / (kAgaDetailGasConstant * Temp);
            break;
        case DensitySearch::kNoSignChange:
        case DensitySearch::kNotConverged:
            // No density solves the state (the bracket ends do not differ in
            // sign above the lower end's pressure, or 50 iterations pass):
            // report it, rather than a density of 0 with status 0.
            return kAgaDetailNoDensityFound;
    }
    // Status 0 only ever comes with a finite Z and density.
    if (!std::isfinite(z) || !std::isfinite(massDensity)) {
        return kAgaDetailNoDensityFound;
    }

    *compFactor = z;
    *density = massDensity;
    return kAgaDetailOk;
}

}  // namespace OrvoCalcs

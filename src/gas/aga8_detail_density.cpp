// The detail equation of state at a given molar density, and the search for
// the density that gives a pressure.
#include <cmath>
#include <utility>

#include "gas/aga8_detail.hpp"
#include "gas/aga8_detail_coefficients.hpp"
#include "gas/aga8_detail_internal.hpp"

namespace OrvoCalcs {
namespace aga8detail {

namespace {

namespace coef = aga8detail;

// Pressure tolerance of the density search, MPa, and its iteration limit.
constexpr double kPressureTolerance = 5e-10;
constexpr int kMaxSearchIterations = 50;

// Several terms share an exponent u_n. pow of the same operands gives the same
// bits, so each distinct exponent is raised once: term n takes the power of
// the first term (from `from` on) with its exponent. pow(x, 0) is 1 for every
// x, and pow(x, 1) is x (an exact result, which pow, accurate to within an
// ulp, returns), so those two need no call at all.
constexpr int firstTermWithExponent(int n, int from) {
    for (int m = from; m < n; ++m) {
        if (coef::u[m] == coef::u[n]) {
            return m;
        }
    }
    return n;
}

// base^u_n of term n, chosen at compile time.
template <int from, int n>
double powerOfTerm(double base, const double* power) {
    constexpr int first = firstTermWithExponent(n, from);
    if constexpr (first != n) {
        return power[first];
    } else if constexpr (coef::u[n] == 0.0) {
        return 1.0;
    } else if constexpr (coef::u[n] == 1.0) {
        return base;
    } else {
        return std::pow(base, coef::u[n]);
    }
}

// power[n] = base^u_n for n = from ... 57, in rising n (a comma fold is
// sequenced left to right, so a shared power is written before it is read).
template <int from, int... i>
void powersOfExponents(double base, double* power, std::integer_sequence<int, i...>) {
    ((power[from + i] = powerOfTerm<from, from + i>(base, power)), ...);
}

// The density terms carry exp(-c_n D^k_n) with c_n = 1 exactly where k_n is
// not 0 (for k_n = 0 the exponential is exp(0) = 1). Hence one exponential per
// distinct k, shared by every term with that k.
constexpr int kMaxDensityExponentK = 4;
constexpr int kMaxDensityExponentB = 9;

constexpr bool densityFactorsAsAssumed() {
    for (int n = kAgaDetailFirstDensityTerm - 1; n < kAgaDetailTermCount; ++n) {
        if (coef::c[n] != (coef::k[n] != 0 ? 1 : 0) || coef::k[n] < 0 || coef::k[n] > kMaxDensityExponentK ||
            coef::b[n] < 0 || coef::b[n] > kMaxDensityExponentB) {
            return false;
        }
    }
    return true;
}
static_assert(densityFactorsAsAssumed(), "density terms: c_n, k_n or b_n outside the shortcut");

// Density term m (term n = 13 + m of the equation):
//   C*_n / T^u_n (b_n - c_n k_n D^k_n) D^b_n exp(-c_n D^k_n).
// Written as a template on m so b_n, c_n and k_n are compile-time constants
// and the table look-ups of D^k_n and D^b_n become fixed registers; the
// expression and its order are those of a plain loop over m.
template <int m>
double densityTerm(const double* coefficient, const double* densityPower, const double* exponential) {
    constexpr int n = kAgaDetailFirstDensityTerm - 1 + m;
    const double densityPowerK = densityPower[coef::k[n]];
    return coefficient[m] * (coef::b[n] - coef::c[n] * coef::k[n] * densityPowerK) * densityPower[coef::b[n]] *
           exponential[coef::k[n]];
}

// z + term 0 + term 1 + ... + term 45, added one at a time in that order.
template <int... m>
double addDensityTerms(double z, const double* coefficient, const double* densityPower, const double* exponential,
                       std::integer_sequence<int, m...>) {
    ((z = z + densityTerm<m>(coefficient, densityPower, exponential)), ...);
    return z;
}

}  // namespace

void densityTermEnergyPowers(double mixtureEnergy, double* power) {
    powersOfExponents<kAgaDetailFirstDensityTerm - 1>(
        mixtureEnergy, power,
        std::make_integer_sequence<int, kAgaDetailTermCount - (kAgaDetailFirstDensityTerm - 1)>{});
}

TemperatureTerms temperatureTerms(double T, const double* B, const double* Cn) {
    double powerT[kAgaDetailTermCount];
    powersOfExponents<0>(T, powerT, std::make_integer_sequence<int, kAgaDetailTermCount>{});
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

void pressureAndZ(double Dm, double T, double Kcal, const TemperatureTerms& terms, const double* Cn, double* P,
                  double* Z) {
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

SearchStart searchStart(double T, const double* B, const double* Cn, double Kcal) {
    SearchStart start;
    start.terms = temperatureTerms(T, B, Cn);
    pressureAndZ(kLowerDensity, T, Kcal, start.terms, Cn, &start.lowPressure, &start.lowZ);
    pressureAndZ(kUpperDensity, T, Kcal, start.terms, Cn, &start.highPressure, &start.highZ);
    return start;
}

DensitySearch searchDensity(const SearchStart& start, const double* Cn, double P, double T, double Kcal, double* Z,
                            double* Dm) {
    // Each evaluation writes its Z, so *Z always belongs to the latest density.
    auto residual = [&](double density) {
        double pressure = 0.0;
        pressureAndZ(density, T, Kcal, start.terms, Cn, &pressure, Z);
        return pressure - P;
    };

    // The bracket ends, evaluated low then high as the search starts.
    double d1 = kLowerDensity;
    double d2 = kUpperDensity;
    double r1 = start.lowPressure - P;
    double r2 = start.highPressure - P;
    *Z = start.highZ;
    if (r1 * r2 >= 0.0) {
        return r1 >= 0.0 ? DensitySearch::kBelowLowerEnd : DensitySearch::kNoSignChange;
    }

    for (int iteration = 0; iteration < kMaxSearchIterations; ++iteration) {
        // False position, then inverse quadratic interpolation through the
        // three points; bisection when that leaves the bracket.
        const double d3 = d1 - r1 * (d2 - d1) / (r2 - r1);
        const double r3 = residual(d3);

        double d = d1 * r2 * r3 / ((r1 - r2) * (r1 - r3)) + d2 * r1 * r3 / ((r2 - r1) * (r2 - r3)) +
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

}  // namespace aga8detail

void determinePandZfromDm(double Dm, double T, double* P, double Kcal, double* Z, const double* B, const double* Cn) {
    aga8detail::pressureAndZ(Dm, T, Kcal, aga8detail::temperatureTerms(T, B, Cn), Cn, P, Z);
}

DensitySearch calcCompFctAndMolDensAGA3(const double* B, const double* Cn, double P, double T, double Kcal, double* Z,
                                        double* Dm) {
    // The temperature is fixed during the search: its terms are formed once.
    return aga8detail::searchDensity(aga8detail::searchStart(T, B, Cn, Kcal), Cn, P, T, Kcal, Z, Dm);
}

}  // namespace OrvoCalcs

/*
 * Computes the input-independent factors of the mixing rules once and returns a reference to the
 * single stored copy. The first call of constantTerms runs the build, which fills one entry per
 * pair through pairVirialFactors, then the single-component powers, then the binary corrections.
 * C++ initializes a function-local static once even when threads race for it, and the result is
 * const, so threads can share it.
 */
#include "gas/aga8_detail_constant_terms.hpp"

#include <cmath>

#include "gas/aga8_detail_coefficients.hpp"

namespace OrvoCalcs::aga8detail {

namespace {

// value^exponent by repeated multiplication, starting from 1.
double integerPower(double value, int exponent) {
    double result = 1.0;
    // A zero exponent skips the loop and leaves exactly 1, which flaggedFactor relies on for a
    // clear flag.
    for (int m = 0; m < exponent; ++m) {
        result *= value;
    }
    return result;
}

double fifthPower(double value) {
    return value * value * value * value * value;
}

PairVirialFactors pairVirialFactors(int i, int j) {
    const double energy = Eij[i][j] * std::sqrt(E[i] * E[j]);
    const double orientation = Gij[i][j] * (G[i] + G[j]) / 2.0;
    const double quadrupole = Q[i] * Q[j];
    const double highTemperature = std::sqrt(F[i] * F[j]);
    const double dipole = S[i] * S[j];
    const double association = W[i] * W[j];

    PairVirialFactors factors{};
    factors.sizePower = std::pow(K[i] * K[j], 1.5);
    for (int n = 0; n < kAgaDetailVirialTermCount; ++n) {
        factors.energyPower[n] = std::pow(energy, u[n]);
        factors.shape[n] = flaggedFactor(orientation, g[n]) * flaggedFactor(quadrupole, q[n]) *
                           flaggedFactor(highTemperature, f[n]) * flaggedFactor(dipole, s[n]) *
                           flaggedFactor(association, w[n]);
        // Nothing resets rareShapes to false, so this relies on the value-initialized factors
        // above.
        if (rareVirialTerm(n) && factors.shape[n] != 0.0) factors.rareShapes = true;
    }
    return factors;
}

ConstantTerms buildConstantTerms() {
    ConstantTerms terms{};
    for (int i = 0; i < kAgaDetailComponentCount; ++i) {
        // Starting at j = i includes the pair of a component with itself and visits pairs in
        // pairIndex order: (0, 20) is 20, (1, 1) is 21.
        for (int j = i; j < kAgaDetailComponentCount; ++j) {
            terms.pair[pairIndex(i, j)] = pairVirialFactors(i, j);
        }
        terms.sizePower25[i] = std::pow(K[i], 2.5);
        terms.energyPower25[i] = std::pow(E[i], 2.5);
    }
    for (int i = 0; i <= kLastBinaryRow; ++i) {
        for (int j = i + 1; j <= kLastBinaryColumn; ++j) {
            // A K_ij of 1 gives exactly 0 here, so the test for binaryCorrection can compare
            // without a tolerance.
            terms.sizeCorrection[i][j] = fifthPower(Kij[i][j]) - 1.0;
            terms.sizePairPower[i][j] = std::pow(K[i] * K[j], 2.5);
            terms.energyCorrection[i][j] = fifthPower(Uij[i][j]) - 1.0;
            terms.energyPairPower[i][j] = std::pow(E[i] * E[j], 2.5);
            terms.binaryCorrection[i][j] =
                terms.sizeCorrection[i][j] != 0.0 || terms.energyCorrection[i][j] != 0.0 || Gij[i][j] != 1.0;
        }
    }
    return terms;
}

}  // namespace

double flaggedFactor(double value, int flag) {
    return integerPower((value + 1.0) - flag, flag);
}

const ConstantTerms& constantTerms() {
    // Built on the first call (static storage, no heap), about 4200 powers.
    static const ConstantTerms terms = buildConstantTerms();
    return terms;
}

}  // namespace OrvoCalcs::aga8detail

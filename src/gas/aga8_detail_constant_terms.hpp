#pragma once

#include "gas/aga8_detail_coefficients.hpp"
#include "gas/aga8_detail_internal.hpp"

namespace OrvoCalcs::aga8detail {

// The parts of the detail method's mixing rules that depend on no input, built
// once on first use. Each is computed by exactly the expression a call would
// otherwise evaluate, and kept as its own factor (never pre-multiplied with
// another), so a sum that reads it keeps its order and every rounding.

// Second virial factors of the pair (i, j): E_ij^u_n, (K_i K_j)^1.5 and the
// shape factor B*_nij of terms 1 ... 18.
struct PairVirialFactors {
    double energyPower[kAgaDetailVirialTermCount];
    double sizePower;
    double shape[kAgaDetailVirialTermCount];
    // Whether a term that carries the quadrupole, high-temperature, dipole or
    // association parameter has a shape factor other than 0 for this pair
    // (most pairs have none of those parameters).
    bool rareShapes;
};

// The shape factor of a second virial term n < 18 is exactly 1 when it
// carries no parameter; a rare term carries one of those few components have.
constexpr bool plainVirialTerm(int n) {
    return g[n] == 0 && q[n] == 0 && f[n] == 0 && s[n] == 0 && w[n] == 0;
}
constexpr bool rareVirialTerm(int n) {
    return q[n] != 0 || f[n] != 0 || s[n] != 0 || w[n] != 0;
}

// Binary rows and columns that can carry a K, U or G correction.
inline constexpr int kLastBinaryRow = 7;
inline constexpr int kLastBinaryColumn = 18;

struct ConstantTerms {
    // Pairs i <= j, row by row: index pairIndex(i, j).
    PairVirialFactors pair[kAgaDetailComponentCount * (kAgaDetailComponentCount + 1) / 2];
    double sizePower25[kAgaDetailComponentCount];    // K_i^2.5
    double energyPower25[kAgaDetailComponentCount];  // E_i^2.5
    // Binary corrections of the pairs i < j up to the last row and column.
    double sizeCorrection[kLastBinaryRow + 1][kLastBinaryColumn + 1];    // K_ij^5 - 1
    double sizePairPower[kLastBinaryRow + 1][kLastBinaryColumn + 1];     // (K_i K_j)^2.5
    double energyCorrection[kLastBinaryRow + 1][kLastBinaryColumn + 1];  // U_ij^5 - 1
    double energyPairPower[kLastBinaryRow + 1][kLastBinaryColumn + 1];   // (E_i E_j)^2.5
    // Whether the pair has any of the three corrections: K_ij, U_ij or
    // G_ij other than exactly 1.
    bool binaryCorrection[kLastBinaryRow + 1][kLastBinaryColumn + 1];
};

constexpr int pairIndex(int i, int j) {
    return i * kAgaDetailComponentCount - i * (i - 1) / 2 + (j - i);
}

const ConstantTerms& constantTerms();

// Term n carries the parameter when its flag is set: ((value + 1) - flag)
// raised to the flag, so a clear flag gives exactly 1 and a set one the value
// after adding and subtracting 1.
double flaggedFactor(double value, int flag);

}  // namespace OrvoCalcs::aga8detail

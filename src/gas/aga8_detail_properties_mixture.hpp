#pragma once

#include "gas/aga8_detail_double_coefficients.hpp"

// The composition terms of the detail equation of state by its mixing rules,
// in double precision from the published coefficients
// (aga8_detail_double_coefficients.hpp), for the property calculation. The
// detail method's own Z and density form the same terms from its
// single-precision coefficients (calcOneTimeCompOfAGA3) and never read these.
namespace OrvoCalcs::aga8detail {

struct MixtureTerms {
    // B_n = a_n sum_ij x_i x_j E_ij^u_n (K_i K_j)^(3/2) B*_nij of terms
    // 1 ... 18: the second virial coefficient is sum_n B_n / T^u_n, dm3/mol.
    double virial[published::kVirialTermCount];
    // C*_n = a_n (G + 1 - g_n)^g_n (Q^2 + 1 - q_n)^q_n (F + 1 - f_n)^f_n U^u_n
    // of terms 13 ... 58 (element n - 13).
    double coefficient[published::kDensityTermCount];
    double size;       // the mixture size parameter K, (dm3/mol)^(1/3)
    double molarMass;  // g/mol
};

// x: mole fractions indexed by Component, summing to 1.
MixtureTerms mixtureTermsOf(const double* x);

}  // namespace OrvoCalcs::aga8detail

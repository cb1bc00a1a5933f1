#pragma once

#include <cstdint>

#include "gas/gerg2008_terms.hpp"
#include "gas/ideal_gas_mixture.hpp"

namespace OrvoCalcs::gerg2008 {

// Every term a composition can have: all pure-fluid and departure terms.
inline constexpr int kMaxMixtureTerms = [] {
    int count = 0;
    for (const FamilyTerms& family : kFamilies) count += family.count;
    for (const DepartureTerms& function : kDepartureFunctions) count += function.count;
    return count;
}();

// What GERG-2008 needs of a composition, formed once per gas: the reducing
// functions and the residual terms of the components and pairs present,
// each term's coefficient weighted with the fractions (sum_i x_i n_ik over
// the components that share the term, x_i x_j F_ij n_k over the pairs that
// share a departure function).
struct Mixture {
    double x[kComponentCount];   // normalised fractions, indexed by Component
    double molarMass;            // g/mol
    double reducingDensity;      // rho_r, mol/dm3
    double reducingTemperature;  // T_r, K
    int termCount;
    double coefficient[kMaxMixtureTerms];
    TermIndex term[kMaxMixtureTerms];
    // The exponents, shapes and density factors the terms use.
    int exponentCount;
    int shapeCount;
    int factorCount;
    uint8_t exponent[kMaxExponents];
    uint8_t shape[kMaxShapes];
    uint8_t factor[kMaxFactors];
    idealgas::Mixture ideal;
};

// The mixture of moleFraction[0..20] (Component order; finite, at least 0,
// summing to 1 within the tolerance the inputs are checked against), taken
// from this thread's cache when the same bits were seen recently. The
// reference stays valid until the next call on this thread.
const Mixture& mixtureOf(const double* moleFraction);

// Empties this thread's cache (results never depend on it).
void clearMixtures();

}  // namespace OrvoCalcs::gerg2008

#pragma once

#include "gas/gerg2008_residual.hpp"

namespace OrvoCalcs::gerg2008 {

// The density search covers reduced densities delta = rho/rho_r up to this.
inline constexpr double kMaxReducedDensity = 5.0;

// Far enough above the mixture's reducing temperature (tau = T_r/T at most
// this) the pressure rises with density everywhere up to
// kMaxReducedDensity, so a state has one root, found from the ideal-gas
// density. The pressure first falls somewhere at tau of about 0.97 for the
// mixtures most prone to it (methane with hydrogen) and at 1 for the pure
// components; tests/gerg2008_test checks the margin. Colder states are
// first scanned for the densities where the pressure falls.
inline constexpr double kSingleRootTau = 0.9;

inline constexpr int kMaxDensityRoots = 8;

// The reduced densities where the pressure delta (1 + D alphaR), in units of
// rho_r R T, equals reducedPressure and rises with density, lowest first:
// none, one, or (below the critical region) a gas-like and a liquid-like
// one. A root where the pressure falls with density is never one of them,
// nor one on a rising stretch of a wave of the equation between the
// gas-like and the liquid-like branch where either branch has a root.
struct DensityRoots {
    int count;
    double delta[kMaxDensityRoots];
};

DensityRoots densityRoots(const Mixture& mixture, const TemperatureTerms& terms, double reducedPressure);

}  // namespace OrvoCalcs::gerg2008

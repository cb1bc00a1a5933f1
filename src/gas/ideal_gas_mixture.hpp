#pragma once

#include "orvocalcs/value_types.hpp"

// The ideal-gas part of the reduced Helmholtz energy of a mixture, from the
// component terms of ideal_gas_coefficients.hpp:
//   alpha0 = ln(rho/rho0) + sum_i x_i ln x_i + sum_i x_i r [bracket of i]
//            + (r - 1) T0/T
// An equation of state brings its own r, T0 and rho0 = p0/(R T0).
namespace OrvoCalcs::idealgas {

struct Constants {
    double r;                 // multiplies each component's bracket
    double shiftTemperature;  // (r - 1) T0, K
    double referenceDensity;  // rho0, mol/dm3
};

// The composition's terms, formed once per gas.
struct Mixture {
    double constant;          // sum x ln x + r sum x n0
    double inverseT;          // r sum x n1 + (r - 1) T0: the coefficient of 1/T
    double logT;              // r sum x (n2 - 1): the coefficient of -ln T
    double referenceDensity;  // rho0
    // The terms r x_i n_k ln|sinh(theta_k/T)| (the first sinhCount) and
    // -r x_i n_k ln cosh(theta_k/T) (the rest) of the components present.
    int sinhCount;
    int termCount;
    double coefficient[4 * kComponentCount];  // r x_i n_k
    double theta[4 * kComponentCount];        // K
};

// x: mole fractions indexed by Component, summing to 1.
Mixture mixtureOf(const double* x, const Constants& constants);

// alpha0 and its temperature derivatives at constant density,
// theta1 = T d(alpha0)/dT and theta2 = T d/dT (T d(alpha0)/dT).
struct Part {
    double alpha;
    double theta1;
    double theta2;
};

// At temperature T (K) and molar density rho (mol/dm3, above 0).
Part evaluate(const Mixture& mixture, double T, double rho);

}  // namespace OrvoCalcs::idealgas

#pragma once

#include "orvocalcs/gas_properties.hpp"

namespace OrvoCalcs {

// The reduced Helmholtz energy alpha = a/(RT) of a gas of fixed
// composition and the derivatives its properties are made of, at one
// temperature and molar density. D = rho d/d(rho) at constant temperature,
// Theta = T d/dT at constant density. The ideal-gas part has D alpha0 = 1 and
// D^2 alpha0 = 0, so the density derivatives are the residual part's alone.
struct HelmholtzDerivatives {
    double alpha;     // alpha0 + alphaR
    double theta1;    // Theta alpha
    double theta2;    // Theta^2 alpha
    double d1;        // D alphaR
    double d2;        // D^2 alphaR
    double d3;        // D^3 alphaR
    double theta1d1;  // Theta D alphaR
    double theta1d2;  // Theta D^2 alphaR
};

// Pressure, Z, densities, molar mass and every property at temperature T
// (K) and molar density rho (mol/dm3), with gas constant R (J/(mol K)) and
// molar mass M (g/mol); one density root. Status 0, or
// kGasPropertiesNoFiniteResult where a number is not finite or dP/drho is
// not positive (a mechanically unstable state).
GasProperties propertiesFrom(const HelmholtzDerivatives& h, double R, double T, double rho, double M);

}  // namespace OrvoCalcs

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

// Writes pressure, Z, densities, molar mass and every property of *out
// (status and root fields left alone) for temperature T (K), molar density
// rho (mol/dm3), gas constant R (J/(mol K)) and molar mass M (g/mol).
void fillProperties(const HelmholtzDerivatives& h, double R, double T, double rho, double M,
                    GasProperties* out);

// Whether every number fillProperties writes is finite.
bool propertiesFinite(const GasProperties& properties);

}  // namespace OrvoCalcs

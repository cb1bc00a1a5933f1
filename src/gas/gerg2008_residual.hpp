#pragma once

#include "gas/gerg2008_mixture.hpp"

// GERG-2008's residual part alphaR(delta, tau) of one mixture, with
// delta = rho/rho_r and tau = T_r/T. Derivatives are taken with
// D = delta d/d(delta) at constant tau and Theta = T d/dT at constant delta
// (Theta = -tau d/d(tau)).
namespace OrvoCalcs::gerg2008 {

// What a temperature fixes: tau and, per shape, the sum of n tau^t over the
// shape's terms.
struct TemperatureTerms {
    double tau;
    double tauPower[kExponentCount];       // set for the mixture's exponents
    double shapeCoefficient[kShapeCount];  // set for the mixture's shapes
};

TemperatureTerms temperatureTerms(const Mixture& mixture, double T);

// D alphaR and D^2 alphaR: the pressure, delta (1 + d1), and its slope,
// 1 + d1 + d2, in units of rho_r R T.
struct PressureTerms {
    double d1;
    double d2;
};

PressureTerms pressureTerms(const Mixture& mixture, const TemperatureTerms& terms, double delta);

struct ResidualTerms {
    double alpha;     // alphaR
    double d1;        // D alphaR
    double d2;        // D^2 alphaR
    double d3;        // D^3 alphaR
    double theta1;    // Theta alphaR
    double theta2;    // Theta^2 alphaR
    double theta1d1;  // Theta D alphaR
    double theta1d2;  // Theta D^2 alphaR
};

ResidualTerms residualTerms(const Mixture& mixture, const TemperatureTerms& terms, double delta);

}  // namespace OrvoCalcs::gerg2008

#include "gas/ideal_gas_mixture.hpp"

#include <cmath>
#include <cstddef>

#include "gas/ideal_gas_coefficients.hpp"

namespace OrvoCalcs::idealgas {

Mixture mixtureOf(const double* x, const Constants& constants) {
    Mixture mixture{};
    const double r = constants.r;
    double mixing = 0.0;
    double constant = 0.0;
    double inverseT = 0.0;
    double logT = 0.0;
    for (std::size_t i = 0; i < kComponentCount; ++i) {
        if (x[i] == 0.0) continue;
        const ComponentTerms& c = kComponentTerms[i];
        mixing += x[i] * std::log(x[i]);
        constant += x[i] * c.n[0];
        inverseT += x[i] * c.n[1];
        logT += x[i] * (c.n[2] - 1.0);
        // Terms 0 and 2 are sinh terms, 1 and 3 cosh terms.
        for (int k = 0; k < 4; ++k) {
            const double coefficient = r * x[i] * c.n[3 + k];
            if (c.theta[k] == 0.0 || coefficient == 0.0) continue;
            if (k % 2 == 0) {
                mixture.sinhCoefficient[mixture.sinhCount] = coefficient;
                mixture.sinhTheta[mixture.sinhCount++] = c.theta[k];
            } else {
                mixture.coshCoefficient[mixture.coshCount] = coefficient;
                mixture.coshTheta[mixture.coshCount++] = c.theta[k];
            }
        }
    }
    mixture.constant = mixing + r * constant;
    mixture.inverseT = r * inverseT + constants.shiftTemperature;
    mixture.logT = r * logT;
    mixture.referenceDensity = constants.referenceDensity;
    return mixture;
}

Part evaluate(const Mixture& mixture, double T, double rho) {
    Part part{};
    part.alpha = std::log(rho / mixture.referenceDensity) + mixture.constant +
                 mixture.inverseT / T - mixture.logT * std::log(T);
    part.theta1 = -mixture.inverseT / T - mixture.logT;
    part.theta2 = mixture.inverseT / T;
    // With x = theta/T and e = exp(-2x): sinh x = e^x (1 - e)/2 and
    // cosh x = e^x (1 + e)/2, so one exponential and one logarithm give each
    // term and its derivatives without overflow.
    for (int k = 0; k < mixture.sinhCount; ++k) {
        const double a = mixture.sinhCoefficient[k];
        const double x = mixture.sinhTheta[k] / T;
        const double e = std::exp(-2.0 * x);
        const double oneMinus = 1.0 - e;
        const double coth = (1.0 + e) / oneMinus;
        const double xOverSinh2 = x * 4.0 * e / (oneMinus * oneMinus);
        part.alpha += a * (x + std::log(0.5 * oneMinus));
        part.theta1 -= a * x * coth;
        part.theta2 += a * x * (coth - xOverSinh2);
    }
    for (int k = 0; k < mixture.coshCount; ++k) {
        const double b = mixture.coshCoefficient[k];
        const double x = mixture.coshTheta[k] / T;
        const double e = std::exp(-2.0 * x);
        const double onePlus = 1.0 + e;
        const double tanh = (1.0 - e) / onePlus;
        const double xOverCosh2 = x * 4.0 * e / (onePlus * onePlus);
        part.alpha -= b * (x + std::log(0.5 * onePlus));
        part.theta1 += b * x * tanh;
        part.theta2 -= b * x * (tanh + xOverCosh2);
    }
    return part;
}

}  // namespace OrvoCalcs::idealgas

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
    }
    // Terms 0 and 2 of each component are sinh terms, 1 and 3 cosh terms.
    for (int kind = 0; kind < 2; ++kind) {
        for (std::size_t i = 0; i < kComponentCount; ++i) {
            const ComponentTerms& c = kComponentTerms[i];
            for (int k = kind; k < 4; k += 2) {
                const double coefficient = r * x[i] * c.n[3 + k];
                if (c.theta[k] == 0.0 || coefficient == 0.0) continue;
                mixture.coefficient[mixture.termCount] = coefficient;
                mixture.theta[mixture.termCount++] = c.theta[k];
            }
        }
        if (kind == 0) mixture.sinhCount = mixture.termCount;
    }
    mixture.constant = mixing + r * constant;
    mixture.inverseT = r * inverseT + constants.shiftTemperature;
    mixture.logT = r * logT;
    mixture.referenceDensity = constants.referenceDensity;
    return mixture;
}

Part evaluate(const Mixture& mixture, double T, double rho) {
    Part part{};
    part.alpha =
        std::log(rho / mixture.referenceDensity) + mixture.constant + mixture.inverseT / T - mixture.logT * std::log(T);
    part.theta1 = -mixture.inverseT / T - mixture.logT;
    part.theta2 = mixture.inverseT / T;

    // With x = theta/T and e = exp(-2x): sinh x = e^x (1 - e)/2 and
    // cosh x = e^x (1 + e)/2, so one exponential and one logarithm give each
    // term and its derivatives without overflow. The library calls come
    // first, in loops of their own, and the arithmetic after them.
    const int count = mixture.termCount;
    double x[4 * kComponentCount];
    double e[4 * kComponentCount];
    double logHalf[4 * kComponentCount];  // ln((1 -+ e)/2)
    for (int k = 0; k < count; ++k) {
        x[k] = mixture.theta[k] / T;
        e[k] = std::exp(-2.0 * x[k]);
    }
    for (int k = 0; k < mixture.sinhCount; ++k) logHalf[k] = std::log(0.5 * (1.0 - e[k]));
    for (int k = mixture.sinhCount; k < count; ++k) logHalf[k] = std::log(0.5 * (1.0 + e[k]));

    for (int k = 0; k < mixture.sinhCount; ++k) {
        // a ln sinh x: Theta gives -a x coth x, Theta^2 a x (coth x - x/sinh^2 x).
        const double a = mixture.coefficient[k];
        const double q = 1.0 / (1.0 - e[k]);
        const double coth = (1.0 + e[k]) * q;
        const double xOverSinh2 = 4.0 * x[k] * e[k] * q * q;
        part.alpha += a * (x[k] + logHalf[k]);
        part.theta1 -= a * x[k] * coth;
        part.theta2 += a * x[k] * (coth - xOverSinh2);
    }
    for (int k = mixture.sinhCount; k < count; ++k) {
        // -b ln cosh x: Theta gives b x tanh x, Theta^2 -b x (tanh x + x/cosh^2 x).
        const double b = mixture.coefficient[k];
        const double q = 1.0 / (1.0 + e[k]);
        const double tanh = (1.0 - e[k]) * q;
        const double xOverCosh2 = 4.0 * x[k] * e[k] * q * q;
        part.alpha -= b * (x[k] + logHalf[k]);
        part.theta1 += b * x[k] * tanh;
        part.theta2 -= b * x[k] * (tanh + xOverCosh2);
    }
    return part;
}

}  // namespace OrvoCalcs::idealgas

#include "gas/gerg2008_residual.hpp"

#include <cmath>

namespace OrvoCalcs::gerg2008 {

namespace {

// tau^t. Every pure-fluid exponent is a multiple of 1/8: tau^t is then a
// power of tau by repeated multiplication times a product of square roots
// of tau. The departure functions' exponents (multiples of 0.05, one of
// them negative) take pow.
struct ExponentPlan {
    bool general;  // pow(tau, t)
    int whole;     // otherwise tau^whole * tau^(eighths/8)
    int eighths;
};

constexpr ExponentPlan planOf(double t) {
    if (t < 0.0) return {true, 0, 0};
    const int whole = static_cast<int>(t);
    const double eighths = (t - whole) * 8.0;
    const int eighthsWhole = static_cast<int>(eighths);
    if (eighths != eighthsWhole) return {true, 0, 0};
    return {false, whole, eighthsWhole};
}

struct ExponentPlans {
    ExponentPlan plan[kExponentCount];
    int highestWhole;
};

constexpr ExponentPlans buildPlans() {
    ExponentPlans plans{};
    for (int e = 0; e < kExponentCount; ++e) {
        plans.plan[e] = planOf(kTermTables.exponents[e]);
        if (plans.plan[e].whole > plans.highestWhole) plans.highestWhole = plans.plan[e].whole;
    }
    return plans;
}

constexpr ExponentPlans kPlans = buildPlans();

// F(delta) of each factor the mixture uses and, with a = D ln F,
// g1 = a, g2 = D a, g3 = D^2 a.
struct Factors {
    double value[kFactorCount];
    double g1[kFactorCount];
    double g2[kFactorCount];
    double g3[kFactorCount];
};

// delta^0 ... delta^kHighestDensityPower by repeated multiplication.
struct DensityPowers {
    double power[kHighestDensityPower + 1];
};

DensityPowers densityPowers(double delta) {
    DensityPowers powers;
    powers.power[0] = 1.0;
    for (int j = 1; j <= kHighestDensityPower; ++j) powers.power[j] = powers.power[j - 1] * delta;
    return powers;
}

// For exp(-delta^c): D ln F = -c delta^c, so g_k = -c^k delta^c. For
// exp(-eta (delta - epsilon)^2 - beta (delta - gamma)):
//   g1 = -delta (2 eta (delta - epsilon) + beta),
//   g2 = -delta (4 eta delta - 2 eta epsilon + beta),
//   g3 = -delta (8 eta delta - 2 eta epsilon + beta).
Factors factors(const Mixture& mixture, const DensityPowers& powers, double delta, bool third) {
    Factors f;
    for (int k = 0; k < mixture.factorCount; ++k) {
        const int index = mixture.factor[k];
        const DensityFactor& factor = kTermTables.factors[index];
        if (factor.c > 0) {
            const double p = powers.power[factor.c];
            const double c = factor.c;
            f.value[index] = std::exp(-p);
            f.g1[index] = -c * p;
            f.g2[index] = -c * c * p;
            f.g3[index] = third ? -c * c * c * p : 0.0;
        } else if (factor.beta > 0.0) {
            const double u = delta - factor.epsilon;
            const double etaEpsilon = 2.0 * factor.eta * factor.epsilon;
            f.value[index] = std::exp(-factor.eta * u * u - factor.beta * (delta - factor.gamma));
            f.g1[index] = -delta * (2.0 * factor.eta * u + factor.beta);
            f.g2[index] = -delta * (4.0 * factor.eta * delta - etaEpsilon + factor.beta);
            f.g3[index] = third ? -delta * (8.0 * factor.eta * delta - etaEpsilon + factor.beta) : 0.0;
        } else {
            f.value[index] = 1.0;
            f.g1[index] = 0.0;
            f.g2[index] = 0.0;
            f.g3[index] = 0.0;
        }
    }
    return f;
}

}  // namespace

TemperatureTerms temperatureTerms(const Mixture& mixture, double T) {
    TemperatureTerms terms;
    const double tau = mixture.reducingTemperature / T;
    terms.tau = tau;

    double whole[kPlans.highestWhole + 1];
    whole[0] = 1.0;
    for (int n = 1; n <= kPlans.highestWhole; ++n) whole[n] = whole[n - 1] * tau;
    // tau^(k/8), k = 0 ... 7.
    double eighth[8];
    eighth[0] = 1.0;
    eighth[4] = std::sqrt(tau);
    eighth[2] = std::sqrt(eighth[4]);
    eighth[1] = std::sqrt(eighth[2]);
    eighth[3] = eighth[2] * eighth[1];
    eighth[5] = eighth[4] * eighth[1];
    eighth[6] = eighth[4] * eighth[2];
    eighth[7] = eighth[6] * eighth[1];

    for (int k = 0; k < mixture.exponentCount; ++k) {
        const int e = mixture.exponent[k];
        const ExponentPlan& plan = kPlans.plan[e];
        terms.tauPower[e] =
            plan.general ? std::pow(tau, kTermTables.exponents[e]) : whole[plan.whole] * eighth[plan.eighths];
    }
    for (int k = 0; k < mixture.shapeCount; ++k) terms.shapeCoefficient[mixture.shape[k]] = 0.0;
    for (int k = 0; k < mixture.termCount; ++k) {
        const TermIndex index = mixture.term[k];
        terms.shapeCoefficient[index.shape] += mixture.coefficient[k] * terms.tauPower[index.exponent];
    }
    return terms;
}

PressureTerms pressureTerms(const Mixture& mixture, const TemperatureTerms& terms, double delta) {
    const DensityPowers powers = densityPowers(delta);
    const Factors f = factors(mixture, powers, delta, false);
    PressureTerms result{0.0, 0.0};
    for (int k = 0; k < mixture.shapeCount; ++k) {
        const int s = mixture.shape[k];
        const Shape& shape = kTermTables.shapes[s];
        const double value = terms.shapeCoefficient[s] * powers.power[shape.d] * f.value[shape.factor];
        const double a = shape.d + f.g1[shape.factor];
        result.d1 += a * value;
        result.d2 += (a * a + f.g2[shape.factor]) * value;
    }
    return result;
}

ResidualTerms residualTerms(const Mixture& mixture, const TemperatureTerms& terms, double delta) {
    // The temperature derivatives need sum t n tau^t and sum t^2 n tau^t per
    // shape as well: Theta tau^t = -t tau^t.
    double first[kShapeCount];
    double second[kShapeCount];
    for (int k = 0; k < mixture.shapeCount; ++k) {
        first[mixture.shape[k]] = 0.0;
        second[mixture.shape[k]] = 0.0;
    }
    for (int k = 0; k < mixture.termCount; ++k) {
        const TermIndex index = mixture.term[k];
        const double t = kTermTables.exponents[index.exponent];
        const double v = mixture.coefficient[k] * terms.tauPower[index.exponent];
        first[index.shape] += t * v;
        second[index.shape] += t * t * v;
    }

    const DensityPowers powers = densityPowers(delta);
    const Factors f = factors(mixture, powers, delta, true);
    ResidualTerms r{};
    for (int k = 0; k < mixture.shapeCount; ++k) {
        const int s = mixture.shape[k];
        const Shape& shape = kTermTables.shapes[s];
        const double power = powers.power[shape.d];
        const double factor = f.value[shape.factor];
        const double a = shape.d + f.g1[shape.factor];
        const double g2 = f.g2[shape.factor];
        const double d2 = a * a + g2;                                     // D^2 f / f
        const double d3 = a * a * a + 3.0 * a * g2 + f.g3[shape.factor];  // D^3 f / f
        // Formed as pressureTerms forms it, so both give Z to the same bits.
        const double value = terms.shapeCoefficient[s] * power * factor;
        const double firstValue = first[s] * power * factor;
        r.alpha += value;
        r.d1 += a * value;
        r.d2 += d2 * value;
        r.d3 += d3 * value;
        r.theta1 -= firstValue;
        r.theta2 += second[s] * power * factor;
        r.theta1d1 -= a * firstValue;
        r.theta1d2 -= d2 * firstValue;
    }
    return r;
}

}  // namespace OrvoCalcs::gerg2008

#include "gas/aga8_detail_properties.hpp"

#include <cmath>
#include <cstdint>
#include <utility>

#include "gas/aga8_detail.hpp"
#include "gas/aga8_detail_double_coefficients.hpp"
#include "gas/aga8_detail_internal.hpp"
#include "gas/aga8_detail_properties_mixture.hpp"
#include "gas/bracketed_newton.hpp"
#include "gas/composition_key.hpp"
#include "gas/exact_key_cache.hpp"
#include "gas/gas_property_inputs.hpp"
#include "gas/helmholtz_properties.hpp"
#include "gas/ideal_gas_coefficients.hpp"
#include "gas/ideal_gas_mixture.hpp"

// The equation of state in double precision from the published coefficients
// (aga8_detail_double_coefficients.hpp). The detail method's own Z and density
// (agaCalc) keep their single-precision ones: the two solve the same equation
// but differ by that rounding, which the terms in T^-23 and U^23 magnify at
// low temperature (tests/aga8_detail_properties_test.cpp states the bound).
namespace OrvoCalcs::aga8detail {

namespace {

using published::kDensityTermCount;
using published::kFirstDensityTerm;
using published::kTerms;
using published::kVirialTermCount;

// The method's gas constant in J/(mol K) and in MPa dm3/(mol K).
constexpr double kGasConstant = published::kGasConstant;
constexpr double kGasConstantMPa = published::kGasConstant / 1000.0;

constexpr idealgas::Constants kIdealGasConstants = {
    1.0,
    0.0,
    idealgas::kReferencePressureKPa / (kGasConstant * idealgas::kReferenceTemperatureK),
};

// What the properties need of one composition.
struct Gas {
    MixtureTerms terms;
    idealgas::Mixture ideal;
    // Whether the detail method takes the fractions (each within its
    // limits, the sum within its band).
    bool detailAccepts;
};

Gas buildGas(const double* moleFraction) {
    double sum = 0.0;
    for (int i = 0; i < published::kComponentCount; ++i) sum += moleFraction[i];
    double x[published::kComponentCount];
    for (int i = 0; i < published::kComponentCount; ++i) x[i] = moleFraction[i] / sum;
    return {mixtureTermsOf(x), idealgas::mixtureOf(x, kIdealGasConstants),
            agaDetailCompositionStatus(moleFraction) == kAgaDetailOk};
}

// A few gases per thread, keyed on the caller's fractions before
// normalising.
constinit thread_local ExactKeyCache<CompositionKey, Gas, 4> gases{};

const Gas& gasOf(const double* moleFraction) {
    const CompositionKey key = compositionKeyOf(moleFraction);
    if (const Gas* known = gases.find(key)) return *known;
    Gas& entry = gases.insert(key);
    entry = buildGas(moleFraction);
    return entry;
}

// The largest |u_n|: the powers of T the temperature terms need.
constexpr int highestTemperaturePower() {
    double highest = 0.0;
    for (const published::Term& term : kTerms) {
        const double magnitude = term.u < 0.0 ? -term.u : term.u;
        if (magnitude > highest) highest = magnitude;
    }
    return static_cast<int>(highest);
}

// The exponents u_n as one array: the temperature loops read it faster than
// the rows of kTerms.
struct TemperatureExponents {
    double u[published::kTermCount];
};
constexpr TemperatureExponents temperatureExponents() {
    TemperatureExponents exponents{};
    for (int n = 0; n < published::kTermCount; ++n) exponents.u[n] = kTerms[n].u;
    return exponents;
}
constexpr TemperatureExponents kExponents = temperatureExponents();

// Everything the temperature fixes. With T^-u_n in each term,
// Theta (C*_n/T^u_n) = -u_n C*_n/T^u_n.
struct Temperature {
    double virial;                          // B = sum_{n=1}^{18} B_n/T^u_n
    double virialTheta;                     // Theta B
    double virialTheta2;                    // Theta^2 B
    double coefficient[kDensityTermCount];  // C*_n/T^u_n, n = 13 ... 58
    // The same sums over n = 13 ... 18, the terms whose density part the
    // second virial coefficient already holds.
    double overlap;
    double overlapTheta;
    double overlapTheta2;
};

Temperature temperatureTerms(const Gas& gas, double T) {
    // Every u_n is a multiple of 1/2: T^u_n is a power of T by repeated
    // multiplication, times the square root for the half.
    double whole[highestTemperaturePower() + 1];
    whole[0] = 1.0;
    for (int j = 1; j <= highestTemperaturePower(); ++j) whole[j] = whole[j - 1] * T;
    const double rootT = std::sqrt(T);
    auto power = [&](double un) {
        const double magnitude = std::fabs(un);
        const int w = static_cast<int>(magnitude);
        const double p = magnitude != w ? whole[w] * rootT : whole[w];
        return un < 0.0 ? 1.0 / p : p;
    };

    Temperature t{};
    for (int n = 0; n < kVirialTermCount; ++n) {
        const double un = kExponents.u[n];
        const double term = gas.terms.virial[n] / power(un);
        t.virial += term;
        t.virialTheta -= un * term;
        t.virialTheta2 += un * un * term;
    }
    const int overlapCount = kVirialTermCount - (kFirstDensityTerm - 1);
    for (int m = 0; m < kDensityTermCount; ++m) {
        const double un = kExponents.u[kFirstDensityTerm - 1 + m];
        t.coefficient[m] = gas.terms.coefficient[m] / power(un);
        if (m < overlapCount) {
            t.overlap += t.coefficient[m];
            t.overlapTheta -= un * t.coefficient[m];
            t.overlapTheta2 += un * un * t.coefficient[m];
        }
    }
    return t;
}

// Density keeps Dr^j for j = 0 ... 9 and exp(-Dr^j) for j = 0 ... 4, and
// takes c_n = 1 exactly where k_n is not 0.
constexpr bool densityExponentsFit() {
    for (int n = kFirstDensityTerm - 1; n < published::kTermCount; ++n) {
        const published::Term& term = kTerms[n];
        if (term.b < 0 || term.b > 9 || term.k < 0 || term.k > 4 || term.c != (term.k != 0 ? 1 : 0)) {
            return false;
        }
    }
    return true;
}
static_assert(densityExponentsFit(), "density terms: b_n, c_n or k_n outside what Density holds");

// The residual part at molar density D:
//   alphaR = B D - Dr sum_{n=13}^{18} C*_n/T^u_n
//            + sum_{n=13}^{58} C*_n/T^u_n Dr^b_n exp(-c_n Dr^k_n),  Dr = K^3 D,
// whose D d/dD is the method's Z - 1. A part linear in density is its own
// D derivative of every order. A density term g = Dr^b exp(-c Dr^k) has
// D g = a g with a = b - c k Dr^k, D a = -c k^2 Dr^k, D^2 a = -c k^3 Dr^k.
class Density {
public:
    Density(const Gas& gas, const Temperature& t, double D)
        : t_(t), reduced_(gas.terms.size * gas.terms.size * gas.terms.size * D) {
        linear_ = t.virial * D - reduced_ * t.overlap;
        linearTheta_ = t.virialTheta * D - reduced_ * t.overlapTheta;
        linearTheta2_ = t.virialTheta2 * D - reduced_ * t.overlapTheta2;
        power_[0] = 1.0;
        for (int j = 1; j < 10; ++j) power_[j] = power_[j - 1] * reduced_;
        exponential_[0] = 1.0;
        for (int j = 1; j < 5; ++j) exponential_[j] = std::exp(-power_[j]);
    }

    // D alphaR and D^2 alphaR.
    void pressureTerms(double* d1, double* d2) const {
        double first = linear_;
        double second = linear_;
        forEachTerm([&](const Term& term) {
            first += term.a * term.value;
            second += (term.a * term.a + term.da) * term.value;
        });
        *d1 = first;
        *d2 = second;
    }

    HelmholtzDerivatives derivatives() const {
        HelmholtzDerivatives h = {linear_, linearTheta_, linearTheta2_, linear_,
                                  linear_, linear_,      linearTheta_,  linearTheta_};
        forEachTerm([&](const Term& term) {
            const double a = term.a;
            const double second = a * a + term.da;
            const double third = a * a * a + 3.0 * a * term.da + term.da * term.k;
            h.alpha += term.value;
            h.d1 += a * term.value;
            h.d2 += second * term.value;
            h.d3 += third * term.value;
            h.theta1 -= term.u * term.value;
            h.theta2 += term.u * term.u * term.value;
            h.theta1d1 -= term.u * a * term.value;
            h.theta1d2 -= term.u * second * term.value;
        });
        return h;
    }

private:
    struct Term {
        double value;  // C*_n/T^u_n g
        double a;
        double da;
        double k;
        double u;
    };

    // Term m (term n = 13 + m of the equation), its exponents fixed at
    // compile time.
    template <int m>
    Term termOf() const {
        constexpr published::Term term = kTerms[kFirstDensityTerm - 1 + m];
        constexpr double ck = term.c * term.k;
        const double powerK = power_[term.k];
        // c_n is 1 exactly where k_n is not 0, and exponential_[0] is 1.
        return {t_.coefficient[m] * power_[term.b] * exponential_[term.k], term.b - ck * powerK, -ck * term.k * powerK,
                static_cast<double>(term.k), term.u};
    }

    // visit(term m) for m = 0 ... 45 in rising order.
    template <typename Visit, int... m>
    void visitTerms(Visit&& visit, std::integer_sequence<int, m...>) const {
        (visit(termOf<m>()), ...);
    }
    template <typename Visit>
    void forEachTerm(Visit&& visit) const {
        visitTerms(visit, std::make_integer_sequence<int, kDensityTermCount>{});
    }

    const Temperature& t_;
    double reduced_;
    double linear_;
    double linearTheta_;
    double linearTheta2_;
    double power_[10];
    double exponential_[5];
};

// The search's bracket ends, mol/dm3, the relative step that ends it, and
// how close the pressure of the root must come to the one asked for.
constexpr double kMaxDensity = kUpperDensity;
constexpr double kStepTolerance = 1e-13;
constexpr int kMaxIterations = 100;
constexpr double kPressureTolerance = 1e-9;

// The molar density at which the equation gives pressure P (MPa), by
// Newton's method from the density of the second virial coefficient; 0
// where the search does not settle (the caller checks the pressure at the
// density found).
double solveDensity(const Gas& gas, const Temperature& t, double P, double T) {
    // Reduced pressure D (1 + D alphaR) = P/(R T).
    const double target = P / (kGasConstantMPa * T);
    auto excess = [&](double D) {
        double d1 = 0.0;
        double d2 = 0.0;
        Density(gas, t, D).pressureTerms(&d1, &d2);
        return NewtonSample{D * (1.0 + d1) - target, 1.0 + d1 + d2};
    };
    const double virialFactor = 1.0 + t.virial * target;
    const double start = virialFactor > 0.5 ? target / virialFactor : target;
    double D = 0.0;
    return bracketedNewton(excess, 0.0, kMaxDensity, start, kStepTolerance, kMaxIterations, &D) ? D : 0.0;
}

}  // namespace

GasProperties properties(const Aga8DetailInput& input) {
    const int32_t status = checkPropertyInputs(input.pressureMPa, input.temperatureK, input.composition);
    if (status != kGasPropertiesOk) return refusedProperties(status);

    const Gas& gas = gasOf(input.composition.moleFraction);
    const double P = input.pressureMPa;
    const double T = input.temperatureK;
    const Temperature t = temperatureTerms(gas, T);
    const double D = solveDensity(gas, t, P, T);
    if (!(D > 0.0)) return refusedProperties(kGasPropertiesNoDensity);

    HelmholtzDerivatives h = Density(gas, t, D).derivatives();
    // The search ends at a density; it is a root when its pressure is the
    // one asked for and rises with density.
    // A pressure so large that P/(R T) overflows compares with anything, so
    // the reduced pressure must be finite as well.
    const double target = P / (kGasConstantMPa * T);
    if (!std::isfinite(target) || !(std::fabs(D * (1.0 + h.d1) - target) <= kPressureTolerance * target) ||
        !(1.0 + h.d1 + h.d2 > 0.0)) {
        return refusedProperties(kGasPropertiesNoDensity);
    }
    const idealgas::Part ideal = idealgas::evaluate(gas.ideal, T, D);
    h.alpha += ideal.alpha;
    h.theta1 += ideal.theta1;
    h.theta2 += ideal.theta2;

    GasProperties result = propertiesFrom(h, kGasConstant, T, D, gas.terms.molarMass);
    result.pressureMPa = P;
    // A state or gas the detail method itself refuses (its pressure and
    // temperature ranges, the fractions' limits) still has its values.
    if (result.status == kGasPropertiesOk && (!gas.detailAccepts || agaDetailStateStatus(P, T) != kAgaDetailOk)) {
        result.status = kGasPropertiesOutsideNormalRange;
    }
    return result;
}

void clearPropertyCaches() {
    gases.clear();
}

}  // namespace OrvoCalcs::aga8detail

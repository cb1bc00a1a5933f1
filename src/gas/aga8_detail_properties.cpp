#include "gas/aga8_detail_properties.hpp"

#include <bit>
#include <cmath>
#include <cstdint>

#include "gas/aga8_detail.hpp"
#include "gas/aga8_detail_coefficients.hpp"
#include "gas/aga8_detail_internal.hpp"
#include "gas/exact_key_cache.hpp"
#include "gas/gas_property_inputs.hpp"
#include "gas/helmholtz_properties.hpp"
#include "gas/ideal_gas_coefficients.hpp"
#include "gas/ideal_gas_mixture.hpp"

namespace OrvoCalcs::aga8detail {

namespace {

// The method's gas constant (kAgaDetailGasConstant) in J/(mol K).
constexpr double kGasConstant = 8.31451;

constexpr idealgas::Constants kIdealGasConstants = {
    1.0,
    0.0,
    idealgas::kReferencePressureKPa / (kGasConstant * idealgas::kReferenceTemperatureK),
};

// The pressure and temperature ranges in which agaCalc computes, MPa and K
// (tests/aga8_detail_properties_test checks them against agaCalc).
constexpr double kMaxPressureMPa = 65.0;
constexpr double kMinTemperatureK = 225.0;
constexpr double kMaxTemperatureK = 350.0;

// A pressure agaCalc refuses before it does anything but copy the analysis
// into its working composition, which calcOneTimeCompOfAGA3 then reads.
constexpr double kRefusedPressure = -1.0;

// What the properties need of one composition.
struct Gas {
    double B[kAgaDetailVirialTermCount];
    double Cn[kAgaDetailDensityTermCount];
    double size;     // the mixture size parameter K
    double molMass;  // g/mol
    // Whether agaCalc accepts the fractions (each within its limits, the
    // sum within its band).
    bool withinLimits;
    idealgas::Mixture ideal;
};

Gas buildGas(const double* moleFraction) {
    Gas gas{};
    // agaCalc at a state inside its ranges says whether it takes the
    // fractions; its Z and density there are not needed.
    double z = 0.0;
    double density = 0.0;
    const int32_t status = agaCalc(0.0, 300.0, moleFraction, &z, &density);
    gas.withinLimits = status < kAgaDetailFirstFractionStatus || status > kAgaDetailSumOutOfRange;
    // The composition terms exactly as agaCalc forms them for this input.
    agaCalc(kRefusedPressure, 300.0, moleFraction, &z, &density);
    calcOneTimeCompOfAGA3(gas.B, gas.Cn, &gas.size, &gas.molMass);

    double sum = 0.0;
    for (int i = 0; i < kAgaDetailComponentCount; ++i) sum += moleFraction[i];
    double x[kAgaDetailComponentCount];
    for (int i = 0; i < kAgaDetailComponentCount; ++i) x[i] = moleFraction[i] / sum;
    gas.ideal = idealgas::mixtureOf(x, kIdealGasConstants);
    return gas;
}

struct CompositionKey {
    uint64_t moleFraction[kAgaDetailComponentCount];  // the caller's, before normalising
};

constinit thread_local ExactKeyCache<CompositionKey, Gas, 4> gases{};

const Gas& gasOf(const double* moleFraction) {
    CompositionKey key;
    for (int i = 0; i < kAgaDetailComponentCount; ++i) {
        key.moleFraction[i] = std::bit_cast<uint64_t>(moleFraction[i]);
    }
    if (const Gas* known = gases.find(key)) return *known;
    Gas& entry = gases.insert(key);
    entry = buildGas(moleFraction);
    return entry;
}

// T^u for an exponent u that is a multiple of 1/2: a power by repeated
// multiplication, times the square root for the half.
double halfIntegerPower(double T, double rootT, double u) {
    const double magnitude = std::fabs(u);
    const int whole = static_cast<int>(magnitude);
    double power = 1.0;
    for (int j = 0; j < whole; ++j) power *= T;
    if (magnitude != whole) power *= rootT;
    return u < 0.0 ? 1.0 / power : power;
}

// The residual part at molar density D, from the temperature terms of the
// density search:
//   alphaR = B D - K^3 D sum_{n=13}^{18} C*_n/T^u_n
//            + sum_{n=13}^{58} C*_n/T^u_n Dr^b_n exp(-c_n Dr^k_n),  Dr = K^3 D,
// whose D d/dD is the method's Z - 1. Each term's temperature derivative
// follows from T^-u_n: Theta (C*_n/T^u_n) = -u_n C*_n/T^u_n.
HelmholtzDerivatives residual(const Gas& gas, const TemperatureTerms& terms, double T,
                              double D) {
    const double rootT = std::sqrt(T);
    double virialTheta = 0.0;   // Theta B
    double virialTheta2 = 0.0;  // Theta^2 B
    for (int n = 0; n < kAgaDetailVirialTermCount; ++n) {
        const double term = gas.B[n] / halfIntegerPower(T, rootT, u[n]);
        virialTheta -= u[n] * term;
        virialTheta2 += u[n] * u[n] * term;
    }

    const double Dr = gas.size * gas.size * gas.size * D;
    // The terms 13 ... 18 that the second virial coefficient already holds.
    const int overlapCount = kAgaDetailVirialTermCount - (kAgaDetailFirstDensityTerm - 1);
    double overlap = 0.0;
    double overlapTheta = 0.0;
    double overlapTheta2 = 0.0;
    for (int m = 0; m < overlapCount; ++m) {
        const double un = u[kAgaDetailFirstDensityTerm - 1 + m];
        overlap += terms.coefficient[m];
        overlapTheta -= un * terms.coefficient[m];
        overlapTheta2 += un * un * terms.coefficient[m];
    }
    // A part linear in density is its own D derivative of every order.
    const double linear = terms.virial * D - Dr * overlap;
    const double linearTheta = virialTheta * D - Dr * overlapTheta;
    const double linearTheta2 = virialTheta2 * D - Dr * overlapTheta2;

    double densityPower[10];
    densityPower[0] = 1.0;
    for (int j = 1; j < 10; ++j) densityPower[j] = densityPower[j - 1] * Dr;
    double exponential[5];
    exponential[0] = 1.0;
    for (int j = 1; j < 5; ++j) exponential[j] = std::exp(-densityPower[j]);

    HelmholtzDerivatives h = {linear, linearTheta, linearTheta2, linear,
                              linear, linear,      linearTheta,  linearTheta};
    for (int m = 0; m < kAgaDetailDensityTermCount; ++m) {
        const int n = kAgaDetailFirstDensityTerm - 1 + m;
        // g = Dr^b exp(-c Dr^k): D g = a g with a = b - c k Dr^k, and
        // D a = -c k^2 Dr^k, D^2 a = -c k^3 Dr^k.
        const double ck = c[n] * k[n];
        const double powerK = densityPower[k[n]];
        const double a = b[n] - ck * powerK;
        const double da = -ck * k[n] * powerK;
        const double dda = da * k[n];
        // c_n is 1 exactly where k_n is not 0, and exponential[0] is 1.
        const double value = terms.coefficient[m] * densityPower[b[n]] * exponential[k[n]];
        const double first = a;
        const double second = a * a + da;
        const double third = a * a * a + 3.0 * a * da + dda;
        h.alpha += value;
        h.d1 += first * value;
        h.d2 += second * value;
        h.d3 += third * value;
        h.theta1 -= u[n] * value;
        h.theta2 += u[n] * u[n] * value;
        h.theta1d1 -= u[n] * first * value;
        h.theta1d2 -= u[n] * second * value;
    }
    return h;
}

GasProperties refused(int32_t status) {
    GasProperties result{};
    result.status = status;
    return result;
}

}  // namespace

GasProperties properties(const Aga8DetailInput& input) {
    const int32_t status =
        checkPropertyInputs(input.pressureMPa, input.temperatureK, input.composition);
    if (status != kGasPropertiesOk) return refused(status);

    const Gas& gas = gasOf(input.composition.moleFraction);
    const double P = input.pressureMPa;
    const double T = input.temperatureK;
    // The density search of agaCalc: the same iterates, the same Z and
    // density.
    const SearchStart start = searchStart(T, gas.B, gas.Cn, gas.size);
    double z = 0.0;
    double D = 0.0;
    double massDensity = 0.0;
    switch (searchDensity(start, gas.Cn, P, T, gas.size, &z, &D)) {
        case DensitySearch::kFound:
            massDensity = gas.molMass * D;
            break;
        case DensitySearch::kBelowLowerEnd:
            // agaCalc's low-density limit.
            z = 1.0;
            D = P / (kAgaDetailGasConstant * T);
            massDensity = gas.molMass * P / (kAgaDetailGasConstant * T);
            break;
        case DensitySearch::kNoSignChange:
        case DensitySearch::kNotConverged:
            return refused(kGasPropertiesNoDensity);
    }
    if (!std::isfinite(z) || !(D > 0.0) || !std::isfinite(massDensity)) {
        return refused(kGasPropertiesNoDensity);
    }

    HelmholtzDerivatives h = residual(gas, start.terms, T, D);
    const idealgas::Part ideal = idealgas::evaluate(gas.ideal, T, D);
    h.alpha += ideal.alpha;
    h.theta1 += ideal.theta1;
    h.theta2 += ideal.theta2;

    GasProperties result{};
    fillProperties(h, kGasConstant, T, D, gas.molMass, &result);
    result.densityRootCount = 1;
    result.pressureMPa = P;
    result.compressibilityFactor = z;
    result.massDensityKgPerM3 = massDensity;
    if (!propertiesFinite(result) || !(result.dPdRhoMPaDm3PerMol > 0.0)) {
        result.status = kGasPropertiesNoFiniteResult;
    } else if (!gas.withinLimits || P > kMaxPressureMPa || T < kMinTemperatureK ||
               T > kMaxTemperatureK) {
        result.status = kGasPropertiesOutsideNormalRange;
    }
    return result;
}

void clearPropertyCaches() { gases.clear(); }

}  // namespace OrvoCalcs::aga8detail

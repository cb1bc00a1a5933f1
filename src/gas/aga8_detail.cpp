#include "gas/aga8_detail.hpp"

#include <bit>
#include <cmath>
#include <cstdint>
#include <utility>

#include "gas/aga8_detail_coefficients.hpp"
#include "gas/aga8_detail_constant_terms.hpp"
#include "gas/aga8_detail_internal.hpp"
#include "gas/composition_key.hpp"
#include "gas/exact_key_cache.hpp"
#include "gas/model_caches.hpp"

namespace OrvoCalcs {

namespace {

namespace coef = aga8detail;

// Working copy of the caller's mole fractions, normalised in place; one per
// thread.
constinit thread_local double x[kAgaDetailComponentCount];

// Input limits of the fractions, inclusive; component i fails with status 3 + i.
struct FractionLimits {
    double minimum;
    double maximum;
};

constexpr FractionLimits kFractionLimits[kAgaDetailComponentCount] = {
    {0.5, 1.0},      // methane
    {0.0, 0.5},      // nitrogen
    {0.0, 0.3},      // carbon dioxide
    {0.0, 0.2},      // ethane
    {0.0, 0.05},     // propane
    {0.0, 0.00015},  // water
    {0.0, 0.01},     // hydrogen sulfide
    {0.0, 0.1},      // hydrogen
    {0.0, 0.03},     // carbon monoxide
    {0.0, 0.01},     // oxygen
    {0.0, 0.015},    // i-butane
    {0.0, 0.015},    // n-butane
    {0.0, 0.005},    // i-pentane
    {0.0, 0.005},    // n-pentane
    {0.0, 0.001},    // n-hexane
    {0.0, 0.0005},   // n-heptane
    {0.0, 0.0005},   // n-octane
    {0.0, 0.0005},   // n-nonane
    {0.0, 0.0005},   // n-decane
    {0.0, 0.005},    // helium
    {0.0, 0.01},     // argon
};

constexpr int32_t kFractionStatus[kAgaDetailComponentCount] = {
    3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21, 22, 23,
};

constexpr double kMinPressure = 0.0;
constexpr double kMaxPressure = 65.0;
constexpr double kMinTemperature = 225.0;
constexpr double kMaxTemperature = 350.0;
constexpr double kMinFractionSum = 0.9999;
constexpr double kMaxFractionSum = 1.0001;

// The mixture size and energy parameters are fifth roots taken with the
// single-precision value of 0.2 (0.20000000298023224), not the double 0.2.
constexpr double kFifthRootExponent = static_cast<double>(0.2f);

using coef::flaggedFactor;

// The composition terms take two factors per parameter, for flags 0 and 1.
constexpr bool flagsAreZeroOrOne() {
    for (int n = 0; n < kAgaDetailTermCount; ++n) {
        const int32_t flags[] = {coef::g[n], coef::q[n], coef::f[n], coef::s[n], coef::w[n]};
        for (int32_t flag : flags) {
            if (flag != 0 && flag != 1) {
                return false;
            }
        }
    }
    return true;
}
static_assert(flagsAreZeroOrOne(), "term flags must be 0 or 1");

// Term n of the pair's second virial part, a[n] weight E^u_n K^1.5 times the
// shape factor, added to virial[n]. A shape factor of exactly 1 (a term
// without parameters) leaves the product as it is and is not multiplied.
template <int n>
void addVirialTerm(double* virial, double weight, const coef::PairVirialFactors& pair) {
    if constexpr (coef::plainVirialTerm(n)) {
        virial[n] += coef::a[n] * weight * pair.energyPower[n] * pair.sizePower;
    } else {
        virial[n] += coef::a[n] * weight * pair.energyPower[n] * pair.sizePower * pair.shape[n];
    }
}

// The terms of one pair, each into its own sum. A rare term whose shape
// factor is 0 for the pair would add an exact 0 (its other factors are
// finite), which leaves its sum as it is (the sum starts at +0 and, in
// round-to-nearest, never becomes -0): such terms are added only when the
// pair has a rare parameter at all. Every sum still takes its terms in pair
// order.
template <int... n>
void addVirialTerms(double* virial, double weight, const coef::PairVirialFactors& pair,
                    std::integer_sequence<int, n...>) {
    ((coef::rareVirialTerm(n) ? void() : addVirialTerm<n>(virial, weight, pair)), ...);
    if (pair.rareShapes) {
        ((coef::rareVirialTerm(n) ? addVirialTerm<n>(virial, weight, pair) : void()), ...);
    }
}

}  // namespace

// Every sum below runs in index order and every product left to right, as the
// results are fixed to the last bit.
void calcOneTimeCompOfAGA3(double* B, double* Cn, double* Kcal, double* molMass) {
    // Powers of the component and pair parameters come from the constant
    // tables; each entry is the value the expression here would give.
    const coef::ConstantTerms& constant = coef::constantTerms();

    double sum = 0.0;
    for (int i = 0; i < kAgaDetailComponentCount; ++i) {
        sum += x[i];
    }
    for (int i = 0; i < kAgaDetailComponentCount; ++i) {
        x[i] = x[i] / sum;
    }

    double mixtureMass = 0.0;
    for (int i = 0; i < kAgaDetailComponentCount; ++i) {
        mixtureMass += x[i] * coef::M[i];
    }

    double sizeSum = 0.0;
    double energySum = 0.0;
    double orientation = 0.0;
    double quadrupole = 0.0;
    double highTemperature = 0.0;
    for (int i = 0; i < kAgaDetailComponentCount; ++i) {
        sizeSum += x[i] * constant.sizePower25[i];
        energySum += x[i] * constant.energyPower25[i];
        orientation += x[i] * coef::G[i];
        quadrupole += x[i] * coef::Q[i];
        highTemperature += x[i] * x[i] * coef::F[i];
    }
    double size5 = sizeSum * sizeSum;
    double energy5 = energySum * energySum;

    // The pair sums below skip every pair with x_i x_j = 0. A gas has few of
    // its 21 components, so the pairs are formed from the list of components
    // present (rising index, so pairs come in the same order as over all i, j);
    // the test of the product stays for products that underflow to 0.
    int present[kAgaDetailComponentCount];
    int presentCount = 0;
    for (int i = 0; i < kAgaDetailComponentCount; ++i) {
        if (x[i] != 0.0) {
            present[presentCount++] = i;
        }
    }

    for (int p = 0; p < presentCount && present[p] <= coef::kLastBinaryRow; ++p) {
        const int i = present[p];
        for (int r = p + 1; r < presentCount && present[r] <= coef::kLastBinaryColumn; ++r) {
            const int j = present[r];
            // A pair without corrections adds exact zeros (finite factors
            // times 0) to sums that are not -0: no bit changes.
            if (x[i] * x[j] == 0.0 || !constant.binaryCorrection[i][j]) {
                continue;
            }
            size5 += 2.0 * x[i] * x[j] * constant.sizeCorrection[i][j] * constant.sizePairPower[i][j];
            energy5 += 2.0 * x[i] * x[j] * constant.energyCorrection[i][j] * constant.energyPairPower[i][j];
            orientation += x[i] * x[j] * (coef::Gij[i][j] - 1.0) * (coef::G[i] + coef::G[j]);
        }
    }

    // Summed in a local array (the same additions in the same order as into
    // B): B may alias the working composition, so sums kept in B itself would
    // be stored and reloaded on every term.
    double virial[kAgaDetailVirialTermCount] = {};
    for (int p = 0; p < presentCount; ++p) {
        const int i = present[p];
        for (int r = p; r < presentCount; ++r) {
            const int j = present[r];
            double weight = x[i] * x[j];
            if (weight == 0.0) {
                continue;
            }
            if (i != j) {
                weight = 2.0 * weight;
            }
            const coef::PairVirialFactors& pair = constant.pair[coef::pairIndex(i, j)];
            addVirialTerms(virial, weight, pair, std::make_integer_sequence<int, kAgaDetailVirialTermCount>{});
        }
    }
    for (int n = 0; n < kAgaDetailVirialTermCount; ++n) {
        B[n] = virial[n];
    }

    const double mixtureSize = std::pow(size5, kFifthRootExponent);
    const double mixtureEnergy = std::pow(energy5, kFifthRootExponent);

    // Only the density terms (13 ... 58) need the powers of the energy.
    double energyPower[kAgaDetailTermCount];
    coef::densityTermEnergyPowers(mixtureEnergy, energyPower);
    // The flags are 0 or 1, so each parameter has just two factors.
    const double orientationFactor[2] = {flaggedFactor(orientation, 0), flaggedFactor(orientation, 1)};
    const double quadrupoleFactor[2] = {flaggedFactor(quadrupole * quadrupole, 0),
                                        flaggedFactor(quadrupole * quadrupole, 1)};
    const double highTemperatureFactor[2] = {flaggedFactor(highTemperature, 0), flaggedFactor(highTemperature, 1)};
    for (int m = 0; m < kAgaDetailDensityTermCount; ++m) {
        const int n = kAgaDetailFirstDensityTerm - 1 + m;
        Cn[m] = coef::a[n] * orientationFactor[coef::g[n]] * quadrupoleFactor[coef::q[n]] *
                highTemperatureFactor[coef::f[n]] * energyPower[n];
    }

    *Kcal = mixtureSize;
    *molMass = mixtureMass;
}

namespace {

// ---------------------------------------------------------------------------
// Caches of this thread's recent work, keyed on the exact bits of what the
// work depends on (see ExactKeyCache): a hit gives what computing would.

// Bits of a double, for keys.
uint64_t bitsOf(double value) {
    return std::bit_cast<uint64_t>(value);
}

// The composition terms of one gas; serial names the entry for the caches
// below it (never reused, so an entry replaced by another gas matches no
// temperature of the old one).
struct CompositionTerms {
    uint64_t serial;
    double x[kAgaDetailComponentCount];  // the normalised working composition
    double B[kAgaDetailVirialTermCount];
    double Cn[kAgaDetailDensityTermCount];
    double mixtureSize;
    double molMass;
};

struct TemperatureKey {
    uint64_t serial;
    uint64_t temperature;
};

struct StateKey {
    uint64_t serial;
    uint64_t temperature;
    uint64_t pressure;
};

// The outcome of agaCalc for a state that passed the input checks.
struct StateOutcome {
    int32_t status;
    double compFactor;
    double density;
};

// A few gases (two alternating is common), the temperatures of a whole
// compressibility table (7), and a few states.
struct DetailCaches {
    ExactKeyCache<CompositionKey, CompositionTerms, 4> compositions;
    ExactKeyCache<TemperatureKey, coef::SearchStart, 8> temperatures;
    ExactKeyCache<StateKey, StateOutcome, 4> states;
    uint64_t lastSerial;
};

constinit thread_local DetailCaches caches{};

// The terms of the gas the working composition holds (not yet normalised),
// computed or, for a gas seen before, taken from the cache; either way the
// working composition ends normalised.
const CompositionTerms& compositionTermsOf(const double* moleFraction) {
    // The caller's fractions, before normalising.
    const CompositionKey key = compositionKeyOf(moleFraction);
    if (const CompositionTerms* known = caches.compositions.find(key)) {
        for (int i = 0; i < kAgaDetailComponentCount; ++i) x[i] = known->x[i];
        return *known;
    }
    CompositionTerms terms;
    calcOneTimeCompOfAGA3(terms.B, terms.Cn, &terms.mixtureSize, &terms.molMass);
    for (int i = 0; i < kAgaDetailComponentCount; ++i) terms.x[i] = x[i];
    terms.serial = ++caches.lastSerial;
    CompositionTerms& entry = caches.compositions.insert(key);
    entry = terms;
    return entry;
}

const coef::SearchStart& searchStartOf(const CompositionTerms& gas, double T) {
    const TemperatureKey key{gas.serial, bitsOf(T)};
    if (const coef::SearchStart* known = caches.temperatures.find(key)) return *known;
    coef::SearchStart& entry = caches.temperatures.insert(key);
    entry = coef::searchStart(T, gas.B, gas.Cn, gas.mixtureSize);
    return entry;
}

StateOutcome solveState(const CompositionTerms& gas, double Press, double Temp) {
    double z = 0.0;
    double molarDensity = 0.0;
    double massDensity = 0.0;
    switch (coef::searchDensity(searchStartOf(gas, Temp), gas.Cn, Press, Temp, gas.mixtureSize, &z, &molarDensity)) {
        case DensitySearch::kFound:
            massDensity = gas.molMass * molarDensity;
            break;
        case DensitySearch::kBelowLowerEnd:
            // Below the pressure of the lowest density searched the gas is
            // ideal to within the tolerance: report its low-density limit.
            z = 1.0;
            massDensity = Press == 0.0 ? 0.0 : gas.molMass * Press / (kAgaDetailGasConstant * Temp);
            break;
        case DensitySearch::kNoSignChange:
        case DensitySearch::kNotConverged:
            // No density solves the state (the bracket ends do not differ in
            // sign above the lower end's pressure, or 50 iterations pass):
            // report it, rather than a density of 0 with status 0.
            return {kAgaDetailNoDensityFound, 0.0, 0.0};
    }
    // Status 0 only ever comes with a finite Z and density.
    if (!std::isfinite(z) || !std::isfinite(massDensity)) {
        return {kAgaDetailNoDensityFound, 0.0, 0.0};
    }
    return {kAgaDetailOk, z, massDensity};
}

}  // namespace

void aga8detail::clearCaches() {
    caches.compositions.clear();
    caches.temperatures.clear();
    caches.states.clear();
}

// Each range is tested as "inside", so that NaN fails it.
int32_t agaDetailStateStatus(double Press, double Temp) {
    if (!(Press >= kMinPressure && Press <= kMaxPressure)) {
        return kAgaDetailPressureOutOfRange;
    }
    if (!(Temp >= kMinTemperature && Temp <= kMaxTemperature)) {
        return kAgaDetailTemperatureOutOfRange;
    }
    return kAgaDetailOk;
}

int32_t agaDetailCompositionStatus(const double* moleFraction) {
    for (int i = 0; i < kAgaDetailComponentCount; ++i) {
        if (!(moleFraction[i] >= kFractionLimits[i].minimum && moleFraction[i] <= kFractionLimits[i].maximum)) {
            return kFractionStatus[i];
        }
    }
    double sum = 0.0;
    for (int i = 0; i < kAgaDetailComponentCount; ++i) {
        sum += moleFraction[i];
    }
    if (!(sum >= kMinFractionSum && sum <= kMaxFractionSum)) {
        return kAgaDetailSumOutOfRange;
    }
    return kAgaDetailOk;
}

int32_t agaCalc(double Press, double Temp, const double* moleFraction, double* compFactor, double* density) {
    for (int i = 0; i < kAgaDetailComponentCount; ++i) {
        x[i] = moleFraction[i];
    }

    const int32_t refusedState = agaDetailStateStatus(Press, Temp);
    if (refusedState != kAgaDetailOk) {
        return refusedState;
    }
    const int32_t refusedComposition = agaDetailCompositionStatus(moleFraction);
    if (refusedComposition != kAgaDetailOk) {
        return refusedComposition;
    }

    // Only inputs that passed every check reach the caches.
    const CompositionTerms& gas = compositionTermsOf(moleFraction);
    const StateKey key{gas.serial, bitsOf(Temp), bitsOf(Press)};
    const StateOutcome* known = caches.states.find(key);
    StateOutcome outcome{};
    if (known != nullptr) {
        outcome = *known;
    } else {
        outcome = solveState(gas, Press, Temp);
        caches.states.insert(key) = outcome;
    }
    if (outcome.status != kAgaDetailOk) return outcome.status;
    *compFactor = outcome.compFactor;
    *density = outcome.density;
    return kAgaDetailOk;
}

}  // namespace OrvoCalcs

/*
 * Turns mole fractions into everything in the equation that depends on composition alone: the
 * reducing density and temperature, a flat list of weighted residual terms, and the lists of table
 * entries those terms use. No temperature or pressure enters, so mixtureOf can keep the result per
 * thread and build again only for a composition it does not hold. On a miss buildMixture
 * normalises the fractions, reduces over the components present and their pairs, then adds
 * pure-fluid and departure terms. The lists of used entries are read off the finished term list,
 * so they have to come after both.
 */
#include "gas/gerg2008_mixture.hpp"

#include <cmath>
#include <cstdint>

#include "gas/composition_key.hpp"
#include "gas/exact_key_cache.hpp"
#include "gas/ideal_gas_coefficients.hpp"

namespace OrvoCalcs::gerg2008 {

namespace {

// The ideal-gas part of GERG-2008: r = R*/R and its (r - 1) T0/T term, the
// reference density from R.
constexpr double kIdealGasRatio = kIdealGasConstant / kGasConstant;
constexpr idealgas::Constants kIdealGasConstants = {
    kIdealGasRatio,
    (kIdealGasRatio - 1.0) * idealgas::kReferenceTemperatureK,
    idealgas::kReferencePressureKPa / (kGasConstant * idealgas::kReferenceTemperatureK),
};

// kReducingPairs by component: the entry of the pair with `first` first as
// published, or -1.
struct ReducingLookup {
    int16_t entry[kComponentCount][kComponentCount];
};

constexpr ReducingLookup buildReducingLookup() {
    ReducingLookup lookup{};
    for (auto& row : lookup.entry) {
        // 0 is a valid index into kReducingPairs, so the zeroed table has to be filled with -1
        // before any pair is entered.
        for (int16_t& entry : row) entry = -1;
    }
    int16_t index = 0;
    for (const ReducingPair& pair : kReducingPairs) {
        lookup.entry[static_cast<int>(pair.first)][static_cast<int>(pair.second)] = index++;
    }
    return lookup;
}

constexpr ReducingLookup kReducingLookup = buildReducingLookup();

// One published pair at most for any two components, never with itself.
constexpr bool reducingPairsDistinct() {
    for (int i = 0; i < kComponentCount; ++i) {
        if (kReducingLookup.entry[i][i] >= 0) return false;
        for (int j = 0; j < kComponentCount; ++j) {
            // With both orders set, buildMixture would silently take whichever it tests first.
            if (kReducingLookup.entry[i][j] >= 0 && kReducingLookup.entry[j][i] >= 0) return false;
        }
    }
    return true;
}
static_assert(reducingPairsDistinct(), "a GERG-2008 reducing pair is listed twice");

// A pair that is not listed: all four parameters 1 (its components are not
// read).
constexpr ReducingPair kUnlistedPair = {Component::Methane, Component::Methane, 1.0, 1.0, 1.0, 1.0};

// x_i x_j beta gamma (x_i + x_j) / (beta^2 x_i + x_j), i first as published.
double pairWeight(double xi, double xj, double beta, double gamma) {
    // Not symmetric unless beta is 1, so the order of the arguments matters: with beta 2, gamma 1
    // and fractions 0.25 and 0.75 it gives 0.375 / 1.75 = 0.214, but swapped 0.375 / 3.25 = 0.115.
    // At least one fraction must be nonzero, or this is 0/0.
    return xi * xj * beta * gamma * (xi + xj) / (beta * beta * xi + xj);
}

// The two arrays run in parallel, so termCount may advance only once both are written. There is no
// bounds check: the arrays must have room for every term a mixture can add.
void addTerm(Mixture& mixture, double coefficient, TermIndex index) {
    mixture.coefficient[mixture.termCount] = coefficient;
    mixture.term[mixture.termCount++] = index;
}

Mixture buildMixture(const double* moleFraction) {
    // Zeroed because the molar mass and all the counts below are accumulated in place.
    Mixture mixture{};
    double sum = 0.0;
    for (int i = 0; i < kComponentCount; ++i) sum += moleFraction[i];
    int present[kComponentCount];
    int presentCount = 0;
    for (int i = 0; i < kComponentCount; ++i) {
        // Fractions may come in any scale, 2, 1, 1 giving 0.5, 0.25, 0.25, but their sum must not
        // be 0.
        mixture.x[i] = moleFraction[i] / sum;
        // The test is for exact zero, so even a trace component brings in its pairs and terms.
        if (mixture.x[i] != 0.0) present[presentCount++] = i;
    }
    const double* x = mixture.x;

    double inverseCubeRoot[kComponentCount] = {};  // rho_c^(-1/3)
    double volume = 0.0;                           // 1/rho_r
    double temperature = 0.0;                      // T_r
    for (int p = 0; p < presentCount; ++p) {
        const int i = present[p];
        const ComponentConstants& c = kComponents[i];
        mixture.molarMass += x[i] * c.molarMass;
        inverseCubeRoot[i] = 1.0 / std::cbrt(c.criticalDensity);
        // The diagonal of a double sum over components. The loop below visits each unordered pair
        // once and so doubles it.
        volume += x[i] * x[i] / c.criticalDensity;
        temperature += x[i] * x[i] * c.criticalTemperature;
    }
    for (int p = 0; p < presentCount; ++p) {
        for (int q = p + 1; q < presentCount; ++q) {
            int first = present[p];
            int second = present[q];
            const ReducingPair* pair = &kUnlistedPair;
            if (kReducingLookup.entry[first][second] >= 0) {
                pair = &kReducingPairs[kReducingLookup.entry[first][second]];
            } else if (kReducingLookup.entry[second][first] >= 0) {
                pair = &kReducingPairs[kReducingLookup.entry[second][first]];
                // The parameters belong to the published order, so the fractions are swapped to
                // match it.
                first = present[q];
                second = present[p];
            }
            // The cube over 8 averages the two critical volumes through their cube roots. Two
            // equal densities of 8 give (0.5 + 0.5)^3 / 8 = 1/8, the volume of either one.
            const double rootSum = inverseCubeRoot[first] + inverseCubeRoot[second];
            volume +=
                2.0 * pairWeight(x[first], x[second], pair->betaV, pair->gammaV) * (rootSum * rootSum * rootSum / 8.0);
            temperature += 2.0 * pairWeight(x[first], x[second], pair->betaT, pair->gammaT) *
                           std::sqrt(kComponents[first].criticalTemperature * kComponents[second].criticalTemperature);
        }
    }
    mixture.reducingDensity = 1.0 / volume;
    mixture.reducingTemperature = temperature;

    // Pure-fluid terms: the components of one family share each term.
    for (int family = 0; family < kFamilyCount; ++family) {
        double coefficient[kMaxPureTerms] = {};
        bool any = false;
        for (int p = 0; p < presentCount; ++p) {
            const PureFluid& fluid = kPureFluids[present[p]];
            if (static_cast<int>(fluid.family) != family) continue;
            any = true;
            for (int k = 0; k < kFamilies[family].count; ++k) {
                // Terms of one family differ between fluids only in n, so a mole-fraction-weighted
                // sum of n replaces a separate set of terms for each fluid.
                coefficient[k] += x[present[p]] * fluid.n[k];
            }
        }
        if (!any) continue;
        for (int k = 0; k < kFamilies[family].count; ++k) {
            addTerm(mixture, coefficient[k], kTermTables.pure[family][k]);
        }
    }

    // Departure terms: the pairs of one function share each term.
    for (int function = 0; function < kDepartureFunctionCount; ++function) {
        double weight = 0.0;
        bool any = false;
        for (const DeparturePair& pair : kDeparturePairs) {
            const double xi = x[static_cast<int>(pair.first)];
            const double xj = x[static_cast<int>(pair.second)];
            // The product of the fractions is symmetric, so unlike the reducing pairs these need
            // no particular order.
            if (static_cast<int>(pair.function) != function || xi == 0.0 || xj == 0.0) continue;
            any = true;
            weight += xi * xj * pair.F;
        }
        // Decided by presence, not by the weight, so which terms a mixture has depends only on
        // which components it contains.
        if (!any) continue;
        const DepartureTerms& terms = kDepartureFunctions[function];
        for (int k = 0; k < terms.count; ++k) {
            addTerm(mixture, weight * terms.terms[k].n, kTermTables.departure[function][k]);
        }
    }

    // What the terms use, in table order.
    bool exponentUsed[kMaxExponents] = {};
    bool shapeUsed[kMaxShapes] = {};
    bool factorUsed[kMaxFactors] = {};
    for (int k = 0; k < mixture.termCount; ++k) {
        exponentUsed[mixture.term[k].exponent] = true;
        shapeUsed[mixture.term[k].shape] = true;
        // A term names no factor itself; it is reached through the term's shape.
        factorUsed[kTermTables.shapes[mixture.term[k].shape].factor] = true;
    }
    for (int e = 0; e < kExponentCount; ++e) {
        // Walking the whole table lists each used entry once and in ascending order, however many
        // terms share it. The indices are stored in 8 bits, so the tables must stay within 256
        // entries.
        if (exponentUsed[e]) mixture.exponent[mixture.exponentCount++] = static_cast<uint8_t>(e);
    }
    for (int s = 0; s < kShapeCount; ++s) {
        if (shapeUsed[s]) mixture.shape[mixture.shapeCount++] = static_cast<uint8_t>(s);
    }
    for (int f = 0; f < kFactorCount; ++f) {
        if (factorUsed[f]) mixture.factor[mixture.factorCount++] = static_cast<uint8_t>(f);
    }

    mixture.ideal = idealgas::mixtureOf(x, kIdealGasConstants);
    return mixture;
}

// A few gases per thread (two alternating is common), keyed on the caller's
// fractions before normalising.
constinit thread_local ExactKeyCache<CompositionKey, Mixture, 4> mixtures{};

}  // namespace

// The result lives in the calling thread's cache, so copy it if it must outlast later calls with
// other compositions or clearMixtures.
const Mixture& mixtureOf(const double* moleFraction) {
    const CompositionKey key = compositionKeyOf(moleFraction);
    if (const Mixture* known = mixtures.find(key)) return *known;
    Mixture& entry = mixtures.insert(key);
    // Assigns the whole Mixture, so nothing of what the entry held before survives.
    entry = buildMixture(moleFraction);
    return entry;
}

// Empties the calling thread's cache only; other threads keep theirs.
void clearMixtures() {
    mixtures.clear();
}

}  // namespace OrvoCalcs::gerg2008

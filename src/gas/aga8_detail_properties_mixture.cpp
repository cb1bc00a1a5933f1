#include "gas/aga8_detail_properties_mixture.hpp"

#include <cmath>
#include <cstdint>
#include <iterator>

namespace OrvoCalcs::aga8detail {

namespace {

using published::kComponentCount;
using published::kComponents;
using published::kDensityTermCount;
using published::kFirstDensityTerm;
using published::kTerms;
using published::kVirialTermCount;

constexpr int kBinaryPairCount = static_cast<int>(std::size(published::kBinaryPairs));

// Every flag is 0 or 1, so a parameter p enters a term as (p + 1 - flag)^flag,
// which is p where the flag is set and 1 where it is not.
constexpr bool flagsAreZeroOrOne() {
    for (const published::Term& term : kTerms) {
        const int32_t flags[] = {term.g, term.q, term.f, term.s, term.w};
        for (int32_t flag : flags) {
            if (flag != 0 && flag != 1) return false;
        }
    }
    return true;
}
static_assert(flagsAreZeroOrOne(), "term flags must be 0 or 1");

// p itself, not (p + 1) - 1, which would round away the low bits of a small p.
double flagged(double value, int32_t flag) {
    return flag != 0 ? value : 1.0;
}

// The pairs i <= j, row by row.
constexpr int kPairCount = kComponentCount * (kComponentCount + 1) / 2;
constexpr int pairIndex(int i, int j) {
    return i * kComponentCount - i * (i - 1) / 2 + (j - i);
}

// The parts of the mixing rules that depend on no composition.
struct Constants {
    // a_n E_ij^u_n (K_i K_j)^(3/2) B*_nij of terms 1 ... 18 for the pair
    // i <= j, doubled where i != j (the double sum over i and j meets such a
    // pair twice).
    double pairVirial[kPairCount][kVirialTermCount];
    double sizePower[kComponentCount];    // K_i^(5/2)
    double energyPower[kComponentCount];  // E_i^(5/2)
    // What each listed binary pair adds, times x_i x_j, to K^5, U^5 and G:
    // 2 (K_ij^5 - 1) (K_i K_j)^(5/2), 2 (U_ij^5 - 1) (E_i E_j)^(5/2) and
    // (G*_ij - 1) (G_i + G_j).
    double sizeCorrection[kBinaryPairCount];
    double energyCorrection[kBinaryPairCount];
    double orientationCorrection[kBinaryPairCount];
};

double fifthPower(double value) {
    return value * value * value * value * value;
}

Constants buildConstants() {
    // E*_ij and G*_ij of every pair i <= j, 1 where none is listed.
    double energyFactor[kComponentCount][kComponentCount];
    double orientationFactor[kComponentCount][kComponentCount];
    for (int i = 0; i < kComponentCount; ++i) {
        for (int j = 0; j < kComponentCount; ++j) {
            energyFactor[i][j] = 1.0;
            orientationFactor[i][j] = 1.0;
        }
    }
    for (const published::BinaryParameters& pair : published::kBinaryPairs) {
        const int i = static_cast<int>(pair.first);
        const int j = static_cast<int>(pair.second);
        energyFactor[i][j] = pair.E;
        orientationFactor[i][j] = pair.G;
    }

    Constants constants{};
    for (int i = 0; i < kComponentCount; ++i) {
        const published::ComponentParameters& ci = kComponents[i];
        constants.sizePower[i] = std::pow(ci.K, 2.5);
        constants.energyPower[i] = std::pow(ci.E, 2.5);
        for (int j = i; j < kComponentCount; ++j) {
            const published::ComponentParameters& cj = kComponents[j];
            const double energy = energyFactor[i][j] * std::sqrt(ci.E * cj.E);
            const double orientation = orientationFactor[i][j] * (ci.G + cj.G) / 2.0;
            const double quadrupole = ci.Q * cj.Q;
            const double highTemperature = std::sqrt(ci.F * cj.F);
            const double dipole = ci.S * cj.S;
            const double association = ci.W * cj.W;
            const double size = std::pow(ci.K * cj.K, 1.5);
            const double both = i == j ? 1.0 : 2.0;
            for (int n = 0; n < kVirialTermCount; ++n) {
                const published::Term& t = kTerms[n];
                constants.pairVirial[pairIndex(i, j)][n] =
                    both * t.a * std::pow(energy, t.u) * size * flagged(orientation, t.g) * flagged(quadrupole, t.q) *
                    flagged(highTemperature, t.f) * flagged(dipole, t.s) * flagged(association, t.w);
            }
        }
    }
    for (int p = 0; p < kBinaryPairCount; ++p) {
        const published::BinaryParameters& pair = published::kBinaryPairs[p];
        const published::ComponentParameters& ci = kComponents[static_cast<int>(pair.first)];
        const published::ComponentParameters& cj = kComponents[static_cast<int>(pair.second)];
        constants.sizeCorrection[p] = 2.0 * (fifthPower(pair.K) - 1.0) * std::pow(ci.K * cj.K, 2.5);
        constants.energyCorrection[p] = 2.0 * (fifthPower(pair.U) - 1.0) * std::pow(ci.E * cj.E, 2.5);
        constants.orientationCorrection[p] = (pair.G - 1.0) * (ci.G + cj.G);
    }
    return constants;
}

const Constants& constants() {
    // Built on the first call (static storage, no heap), about 4400 powers.
    static const Constants built = buildConstants();
    return built;
}

}  // namespace

MixtureTerms mixtureTermsOf(const double* x) {
    const Constants& c = constants();
    MixtureTerms terms{};

    // The components present, in rising order; the pair sums skip the rest.
    int present[kComponentCount];
    int presentCount = 0;
    double sizeSum = 0.0;
    double energySum = 0.0;
    double orientation = 0.0;
    double quadrupole = 0.0;
    double highTemperature = 0.0;
    for (int i = 0; i < kComponentCount; ++i) {
        if (x[i] == 0.0) continue;
        present[presentCount++] = i;
        terms.molarMass += x[i] * kComponents[i].M;
        sizeSum += x[i] * c.sizePower[i];
        energySum += x[i] * c.energyPower[i];
        orientation += x[i] * kComponents[i].G;
        quadrupole += x[i] * kComponents[i].Q;
        highTemperature += x[i] * x[i] * kComponents[i].F;
    }

    double size5 = sizeSum * sizeSum;
    double energy5 = energySum * energySum;
    for (int p = 0; p < kBinaryPairCount; ++p) {
        const published::BinaryParameters& pair = published::kBinaryPairs[p];
        const double weight = x[static_cast<int>(pair.first)] * x[static_cast<int>(pair.second)];
        size5 += weight * c.sizeCorrection[p];
        energy5 += weight * c.energyCorrection[p];
        orientation += weight * c.orientationCorrection[p];
    }

    for (int p = 0; p < presentCount; ++p) {
        const int i = present[p];
        for (int r = p; r < presentCount; ++r) {
            const int j = present[r];
            const double weight = x[i] * x[j];
            const double* pair = c.pairVirial[pairIndex(i, j)];
            for (int n = 0; n < kVirialTermCount; ++n) terms.virial[n] += weight * pair[n];
        }
    }

    // Fifth roots by the double nearest 0.2 (off by 1e-17, which moves the
    // root by 1e-17 of its logarithm).
    terms.size = std::pow(size5, 0.2);
    const double energy = std::pow(energy5, 0.2);
    for (int m = 0; m < kDensityTermCount; ++m) {
        const published::Term& t = kTerms[kFirstDensityTerm - 1 + m];
        terms.coefficient[m] = t.a * flagged(orientation, t.g) * flagged(quadrupole * quadrupole, t.q) *
                               flagged(highTemperature, t.f) * std::pow(energy, t.u);
    }
    return terms;
}

}  // namespace OrvoCalcs::aga8detail

#pragma once

#include <cstdint>

#include "gas/gerg2008_coefficients.hpp"

// The terms of GERG-2008's residual part, sorted at compile time by what
// they need at run time. Every pure-fluid and departure term has the form
//   n tau^t delta^d F(delta),
// F = 1, exp(-delta^c) or exp(-eta (delta - epsilon)^2 - beta (delta - gamma)).
// At a given temperature the terms of one (d, F), a shape, add into one
// coefficient, so a density iteration evaluates each shape once and each
// distinct F once, however many components and pairs use them.
namespace OrvoCalcs::gerg2008 {

struct DensityFactor {
    int c;  // above 0: exp(-delta^c)
    double eta;
    double epsilon;
    double beta;
    double gamma;  // all 0 with c = 0: F = 1
};

struct Shape {
    int d;
    int factor;  // index into TermTables::factors
};

struct TermIndex {
    uint8_t exponent;  // index into TermTables::exponents
    uint8_t shape;     // index into TermTables::shapes
};

inline constexpr int kMaxFactors = 16;
inline constexpr int kMaxShapes = 64;
inline constexpr int kMaxExponents = 128;
inline constexpr int kMaxDepartureTerms = 12;

struct TermTables {
    DensityFactor factors[kMaxFactors];  // factors[0] is F = 1
    int factorCount;
    Shape shapes[kMaxShapes];
    int shapeCount;
    double exponents[kMaxExponents];  // the distinct t
    int exponentCount;
    TermIndex pure[kFamilyCount][kMaxPureTerms];
    TermIndex departure[kDepartureFunctionCount][kMaxDepartureTerms];
};

namespace terms_detail {

constexpr bool sameFactor(const DensityFactor& a, const DensityFactor& b) {
    return a.c == b.c && a.eta == b.eta && a.epsilon == b.epsilon && a.beta == b.beta && a.gamma == b.gamma;
}

constexpr TermIndex indexTerm(TermTables& tables, int d, double t, const DensityFactor& factor) {
    int f = 0;
    while (f < tables.factorCount && !sameFactor(tables.factors[f], factor)) ++f;
    if (f == tables.factorCount) tables.factors[tables.factorCount++] = factor;
    int s = 0;
    while (s < tables.shapeCount && (tables.shapes[s].d != d || tables.shapes[s].factor != f)) ++s;
    if (s == tables.shapeCount) tables.shapes[tables.shapeCount++] = Shape{d, f};
    int e = 0;
    while (e < tables.exponentCount && tables.exponents[e] != t) ++e;
    if (e == tables.exponentCount) tables.exponents[tables.exponentCount++] = t;
    return TermIndex{static_cast<uint8_t>(e), static_cast<uint8_t>(s)};
}

constexpr TermTables buildTermTables() {
    TermTables tables{};
    tables.factorCount = 1;  // F = 1
    for (int family = 0; family < kFamilyCount; ++family) {
        for (int k = 0; k < kFamilies[family].count; ++k) {
            const PureTerm& term = kFamilies[family].terms[k];
            tables.pure[family][k] = indexTerm(tables, term.d, term.t, DensityFactor{term.c, 0.0, 0.0, 0.0, 0.0});
        }
    }
    for (int function = 0; function < kDepartureFunctionCount; ++function) {
        for (int k = 0; k < kDepartureFunctions[function].count; ++k) {
            const DepartureTerm& term = kDepartureFunctions[function].terms[k];
            tables.departure[function][k] =
                indexTerm(tables, term.d, term.t, DensityFactor{0, term.eta, term.epsilon, term.beta, term.gamma});
        }
    }
    return tables;
}

}  // namespace terms_detail

inline constexpr TermTables kTermTables = terms_detail::buildTermTables();
inline constexpr int kFactorCount = kTermTables.factorCount;
inline constexpr int kShapeCount = kTermTables.shapeCount;
inline constexpr int kExponentCount = kTermTables.exponentCount;

// The highest d and c of any term: the powers of delta an evaluation forms.
constexpr int highestDensityPower() {
    int highest = 0;
    for (int s = 0; s < kShapeCount; ++s) {
        if (kTermTables.shapes[s].d > highest) highest = kTermTables.shapes[s].d;
    }
    for (int f = 0; f < kFactorCount; ++f) {
        if (kTermTables.factors[f].c > highest) highest = kTermTables.factors[f].c;
    }
    return highest;
}
inline constexpr int kHighestDensityPower = highestDensityPower();

// A departure function's polynomial terms have F = 1, its others a factor
// with beta > 0; no term may have eta or beta without an exponential.
constexpr bool factorsWellFormed() {
    for (int f = 1; f < kFactorCount; ++f) {
        const DensityFactor& factor = kTermTables.factors[f];
        if ((factor.c > 0) == (factor.beta > 0.0)) return false;
    }
    return kTermTables.factors[0].c == 0 && kTermTables.factors[0].beta == 0.0;
}
static_assert(factorsWellFormed(), "GERG-2008 density factors of an unexpected form");

}  // namespace OrvoCalcs::gerg2008

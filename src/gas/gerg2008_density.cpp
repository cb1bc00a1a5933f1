// The densities of a GERG-2008 mixture at a given pressure and temperature.
#include "gas/gerg2008_density.hpp"

#include "gas/bracketed_newton.hpp"

namespace OrvoCalcs::gerg2008 {

namespace {

// The scan's grid of reduced densities.
constexpr double kScanStep = 0.05;
constexpr int kScanPoints = static_cast<int>(kMaxReducedDensity / kScanStep + 0.5);

// A root is converged when a step changes it by no more than this relative
// amount, a few units in the last place: on a liquid-like branch at low
// pressure the pressure changes 1e5 times faster than the density, and it is
// still to come out right to 1e-10. Newton's steps shrink quadratically, so
// this costs at most one step more than a looser bound.
constexpr double kStepTolerance = 1e-15;
constexpr int kMaxIterations = 100;

class Search {
public:
    Search(const Mixture& mixture, const TemperatureTerms& terms, double reducedPressure)
        : mixture_(mixture), terms_(terms), target_(reducedPressure) {}

    // The pressure's excess over the target and its slope.
    NewtonSample pressure(double delta) const {
        const PressureTerms p = pressureTerms(mixture_, terms_, delta);
        return {delta * (1.0 + p.d1) - target_, 1.0 + p.d1 + p.d2};
    }

    // The slope of the pressure (where it is 0 the pressure has a maximum or
    // a minimum) and its own slope.
    NewtonSample slope(double delta) const {
        const ResidualTerms r = residualTerms(mixture_, terms_, delta);
        return {1.0 + r.d1 + r.d2, (r.d2 + r.d3) / delta};
    }

    bool rootIn(double lo, double hi, double start, double* root) const {
        return bracketedNewton([this](double d) { return pressure(d); }, lo, hi, start, kStepTolerance, kMaxIterations,
                               root);
    }

    // Where the slope falls through 0 (falling: the pressure's maximum) or
    // rises through it (the minimum), in [lo, hi].
    bool turnIn(double lo, double hi, bool falling, double* turn) const {
        if (falling) {
            return bracketedNewton(
                [this](double d) {
                    const NewtonSample s = slope(d);
                    return NewtonSample{-s.value, -s.slope};
                },
                lo, hi, 0.5 * (lo + hi), kStepTolerance, kMaxIterations, turn);
        }
        return bracketedNewton([this](double d) { return slope(d); }, lo, hi, 0.5 * (lo + hi), kStepTolerance,
                               kMaxIterations, turn);
    }

    double target() const { return target_; }

private:
    const Mixture& mixture_;
    const TemperatureTerms& terms_;
    double target_;
};

void addRoot(DensityRoots& roots, double delta) {
    // Never more than a few; should the equation wave more often, the
    // highest one stays the last.
    if (roots.count == kMaxDensityRoots) --roots.count;
    roots.delta[roots.count++] = delta;
}

// The root in [lo, hi] where the pressure rises through the target, as far
// as the samples at the two ends show one: the pressure below the target at
// lo and not below it at hi, or a maximum between two samples below it that
// reaches it, or a minimum between two samples above it that dips below it.
bool risingRootIn(const Search& search, double lo, const NewtonSample& atLo, double hi, const NewtonSample& atHi,
                  double* root) {
    if (atLo.value < 0.0 && atHi.value >= 0.0) {
        const double start = lo - atLo.value * (hi - lo) / (atHi.value - atLo.value);
        return search.rootIn(lo, hi, start, root);
    }
    double turn = 0.0;
    if (atLo.value < 0.0 && atHi.value < 0.0 && atLo.slope > 0.0 && !(atHi.slope > 0.0)) {
        return search.turnIn(lo, hi, true, &turn) && search.pressure(turn).value >= 0.0 &&
               search.rootIn(lo, turn, lo, root);
    }
    if (atLo.value >= 0.0 && atHi.value >= 0.0 && !(atLo.slope > 0.0) && atHi.slope > 0.0) {
        return search.turnIn(lo, hi, false, &turn) && search.pressure(turn).value < 0.0 &&
               search.rootIn(turn, hi, hi, root);
    }
    return false;
}

// The roots of a state that may have a loop, from the pressure on a grid of
// densities. The gas-like branch runs from no density to the first grid
// point where the pressure falls, the liquid-like branch from the last one
// on; below the critical region the equation can wave between the two, and
// a root on a rising stretch of a wave is no state of the fluid. Such roots
// count only where neither branch has one: near the critical region, where
// the fluid's own branch can lie between two small loops.
DensityRoots scanForRoots(const Search& search) {
    struct Found {
        double delta;
        int interval;  // k: between grid points k - 1 and k
    };
    Found found[kScanPoints];
    int foundCount = 0;
    int firstFall = kScanPoints + 1;
    int lastFall = 0;
    double lo = 0.0;
    NewtonSample atLo{-search.target(), 1.0};  // no pressure at no density
    for (int k = 1; k <= kScanPoints; ++k) {
        const double hi = k * kScanStep;
        const NewtonSample atHi = search.pressure(hi);
        if (!(atHi.slope > 0.0)) {
            if (firstFall > kScanPoints) firstFall = k;
            lastFall = k;
        }
        double root = 0.0;
        if (risingRootIn(search, lo, atLo, hi, atHi, &root)) found[foundCount++] = {root, k};
        lo = hi;
        atLo = atHi;
    }

    DensityRoots roots{};
    for (int k = 0; k < foundCount; ++k) {
        if (found[k].interval <= firstFall || found[k].interval > lastFall) {
            addRoot(roots, found[k].delta);
        }
    }
    if (roots.count == 0) {
        for (int k = 0; k < foundCount; ++k) addRoot(roots, found[k].delta);
    }
    return roots;
}

}  // namespace

DensityRoots densityRoots(const Mixture& mixture, const TemperatureTerms& terms, double reducedPressure) {
    const Search search(mixture, terms, reducedPressure);
    if (terms.tau > kSingleRootTau) return scanForRoots(search);
    DensityRoots roots{};
    double root = 0.0;
    // The ideal-gas density is reducedPressure itself.
    if (search.rootIn(0.0, kMaxReducedDensity, reducedPressure, &root)) addRoot(roots, root);
    return roots;
}

}  // namespace OrvoCalcs::gerg2008

// The densities of a GERG-2008 mixture at a given pressure and temperature.
#include "gas/gerg2008_density.hpp"

#include "gas/bracketed_newton.hpp"

namespace OrvoCalcs::gerg2008 {

namespace {

// The scan's grid of reduced densities.
constexpr double kScanStep = 0.05;
constexpr int kScanPoints = static_cast<int>(kMaxReducedDensity / kScanStep + 0.5);

// A root is converged when a step changes it by no more than this relative
// amount: Newton's steps shrink quadratically, so what error remains after
// such a step is far below it.
constexpr double kStepTolerance = 1e-13;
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
        return bracketedNewton([this](double d) { return pressure(d); }, lo, hi, start,
                               kStepTolerance, kMaxIterations, root);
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
        return bracketedNewton([this](double d) { return slope(d); }, lo, hi, 0.5 * (lo + hi),
                               kStepTolerance, kMaxIterations, turn);
    }

    double target() const { return target_; }

private:
    const Mixture& mixture_;
    const TemperatureTerms& terms_;
    double target_;
};

void addRoot(DensityRoots& roots, double delta) { roots.delta[roots.count++] = delta; }

// The roots of a state that may have a loop: the pressure on a grid of
// densities, the gas-like branch below the first point where the pressure
// falls, the liquid-like branch above the last one.
DensityRoots scanForRoots(const Search& search) {
    DensityRoots roots{};
    double excess[kScanPoints + 1];  // pressure minus the target
    excess[0] = -search.target();
    int firstFall = -1;
    int lastFall = -1;
    for (int k = 1; k <= kScanPoints; ++k) {
        const NewtonSample s = search.pressure(k * kScanStep);
        excess[k] = s.value;
        if (!(s.slope > 0.0)) {
            if (firstFall < 0) firstFall = k;
            lastFall = k;
        }
    }
    auto firstReaching = [&](int from, int to) {
        for (int k = from; k <= to; ++k) {
            if (excess[k] >= 0.0) return k;
        }
        return -1;
    };
    double root = 0.0;

    if (firstFall < 0) {
        // The pressure rises everywhere on the grid: one root.
        const int k = firstReaching(1, kScanPoints);
        if (k > 0 && search.rootIn((k - 1) * kScanStep, k * kScanStep, k * kScanStep, &root)) {
            addRoot(roots, root);
        }
        return roots;
    }

    // Gas-like branch: up to the pressure's first maximum.
    const int gas = firstReaching(1, firstFall - 1);
    if (gas > 0) {
        if (search.rootIn((gas - 1) * kScanStep, gas * kScanStep, gas * kScanStep, &root)) {
            addRoot(roots, root);
        }
    } else {
        double top = 0.0;
        const double lo = (firstFall - 1) * kScanStep;
        if (search.turnIn(lo, firstFall * kScanStep, true, &top) &&
            search.pressure(top).value >= 0.0 && search.rootIn(lo, top, lo, &root)) {
            addRoot(roots, root);
        }
    }

    // Liquid-like branch: from the pressure's last minimum on.
    if (lastFall == kScanPoints) return roots;
    double from = lastFall * kScanStep;
    if (excess[lastFall] >= 0.0) {
        // The minimum lies between lastFall and the next point: the branch
        // has a root only if the minimum is below the target.
        double bottom = 0.0;
        if (!search.turnIn(from, (lastFall + 1) * kScanStep, false, &bottom) ||
            search.pressure(bottom).value >= 0.0) {
            return roots;
        }
        from = bottom;
    }
    const int liquid = firstReaching(lastFall + 1, kScanPoints);
    if (liquid > 0) {
        const double lo = liquid - 1 == lastFall ? from : (liquid - 1) * kScanStep;
        if (search.rootIn(lo, liquid * kScanStep, liquid * kScanStep, &root)) addRoot(roots, root);
    }
    return roots;
}

}  // namespace

DensityRoots densityRoots(const Mixture& mixture, const TemperatureTerms& terms,
                          double reducedPressure) {
    const Search search(mixture, terms, reducedPressure);
    if (terms.tau > kSingleRootTau) return scanForRoots(search);
    DensityRoots roots{};
    double root = 0.0;
    // The ideal-gas density is reducedPressure itself.
    if (search.rootIn(0.0, kMaxReducedDensity, reducedPressure, &root)) addRoot(roots, root);
    return roots;
}

}  // namespace OrvoCalcs::gerg2008

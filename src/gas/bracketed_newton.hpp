#pragma once

#include <cmath>

namespace OrvoCalcs {

// A value of a function and its derivative.
struct NewtonSample {
    double value;
    double slope;
};

// The x in [lo, hi] where g(x) = 0, g rising through 0 once in between
// (g(lo) < 0 <= g(hi)): Newton's method from start, with a bisection of the
// bracket whenever a step would leave it or the slope is not positive. The
// bracket shrinks with every sample, so the search ends; it succeeds when a
// step changes x by no more than relativeTolerance of it, or a sample is an
// exact zero. Returns false after maxIterations samples without that.
template <typename Function>
bool bracketedNewton(Function&& g, double lo, double hi, double start, double relativeTolerance, int maxIterations,
                     double* root) {
    double x = start > lo && start < hi ? start : 0.5 * (lo + hi);
    for (int iteration = 0; iteration < maxIterations; ++iteration) {
        const NewtonSample sample = g(x);
        if (sample.value == 0.0) {
            *root = x;
            return true;
        }
        if (sample.value < 0.0) {
            lo = x;
        } else {
            hi = x;
        }
        double next = x - sample.value / sample.slope;
        if (!(sample.slope > 0.0) || !(next > lo && next < hi)) next = 0.5 * (lo + hi);
        if (std::fabs(next - x) <= relativeTolerance * next) {
            *root = next;
            return true;
        }
        x = next;
    }
    return false;
}

}  // namespace OrvoCalcs

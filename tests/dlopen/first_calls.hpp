/*
 * Runs one gas calculation chosen by index and flattens its result into four doubles. run builds
 * the fixed input, taking the mixture from gas() for four of the six calculations, and the type of
 * the result selects the fill overload. Inputs and output layout are the same wherever the header
 * is compiled, so results can be compared number by number.
 */
#pragma once

// The calculations of the dlopen test, each filling kNumbers doubles: the
// same code in the plugin and in the test executable.
#include <orvocalcs/orvocalcs.hpp>

#include <cstddef>

namespace firstcalls {

inline constexpr int kCalls = 6;
// Both fill overloads write exactly this many elements, so an output array must have at least this
// size.
inline constexpr std::size_t kNumbers = 4;

inline OrvoCalcs::Composition gas() {
    using OrvoCalcs::Component;
    // Components not set below stay zero; the five fractions add up to 1.
    OrvoCalcs::Composition x{};
    x[Component::Methane] = 0.9;
    x[Component::Nitrogen] = 0.03;
    x[Component::CarbonDioxide] = 0.015;
    x[Component::Ethane] = 0.045;
    x[Component::Propane] = 0.01;
    return x;
}

inline void fill(const OrvoCalcs::GasResult& r, double* out) {
    out[0] = r.status;
    out[1] = r.compressibilityFactor;
    out[2] = r.density;
    out[3] = r.relativeDensity;
}

inline void fill(const OrvoCalcs::GasProperties& p, double* out) {
    out[0] = p.status;
    out[1] = p.compressibilityFactor;
    out[2] = p.molarMassGPerMol;
    out[3] = p.speedOfSoundMPerS;
}

inline void run(int which, double* out) {
    using namespace OrvoCalcs;
    switch (which) {
        case 0:
            fill(computeGerg2008(Gerg2008Input{6.0, 283.15, gas(), DensityRoot::Stable}), out);
            break;
        case 1:
            fill(computeGerg2008Density(Gerg2008Input{6.0, 283.15, gas(), DensityRoot::Stable}), out);
            break;
        case 2:
            fill(computeAga8DetailProperties(Aga8DetailInput{6.0, 283.15, gas()}), out);
            break;
        case 3:
            fill(computeAga8Detail(Aga8DetailInput{6.0, 283.15, gas()}), out);
            break;
        case 4:
            fill(computeSgerg88(Sgerg88Input{60.0, 10.0, 0, 0.8, 40.0, 0.015, 0.0}), out);
            break;
        // Index 5 arrives here, as would any other unlisted value, so a new calculation needs its
        // own case and a larger kCalls.
        default:
            fill(computeAga8GrossMethod2(Aga8GrossMethod2Input{6.0, 283.15, 0, 0.8, 0.03, 0.015, 0.0, 0.0}), out);
            break;
    }
}

}  // namespace firstcalls

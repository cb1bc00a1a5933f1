#pragma once

#include <cstdint>

namespace OrvoCalcs {

// Status of agaNx19.
inline constexpr int32_t kNx19StatusOk = 0;
// The reduced state lies outside every region of the method, or the equations
// gave no real compressibility factor there.
inline constexpr int32_t kNx19StatusOutsideRegions = 27;

// Compressibility factor of a natural gas by the NX-19 supercompressibility
// equations (gravity method). P in bar (absolute), T in K, RD the relative
// density, MN2 and MCO2 mole fractions (fractions of 1). Z must not be null;
// it receives the factor with status 0, and 0 with status 27.
// Keeps no state: safe to call from anywhere.
int32_t agaNx19(double P, double T, double RD, double MN2, double MCO2, double* Z);

}  // namespace OrvoCalcs

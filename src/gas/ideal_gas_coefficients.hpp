#pragma once

#include <cstddef>

#include "orvocalcs/value_types.hpp"

// The ideal-gas Helmholtz energy of each of the 21 components, as published
// with GERG-2008 (decimal literals, full double precision); the detail
// method's caloric properties use the same numbers. With x = theta/T:
//   alpha0_i = ln(rho/rho0) + r [n0 + n1/T - (n2 - 1) ln T
//              + n3 ln|sinh x0| - n4 ln cosh x1 + n5 ln|sinh x2| - n6 ln cosh x3]
// (r and rho0 belong to the equation of state that uses it; see
// ideal_gas_mixture.hpp). n0 and n1 make h = 0 at 298.15 K and s = 0 at
// 298.15 K, 101.325 kPa for each pure ideal gas; n2 is the constant part of
// c_p/R. A theta of 0 goes with an n of 0: the term is absent.
namespace OrvoCalcs::idealgas {

// The reference state of n0 and n1.
inline constexpr double kReferenceTemperatureK = 298.15;
inline constexpr double kReferencePressureKPa = 101.325;

struct ComponentTerms {
    Component component;
    double n[7];
    double theta[4];  // K: theta[k] belongs to n[3 + k]
};

inline constexpr ComponentTerms kComponentTerms[kComponentCount] = {
    {Component::Methane,
     {29.83843397, -15999.69151, 4.00088, 0.76315, 0.0046, 8.74432, -4.46921},
     {820.659, 178.41, 1062.82, 1090.53}},
    {Component::Nitrogen,
     {17.56770785, -2801.729072, 3.50031, 0.13732, -0.1466, 0.90066, 0.0},
     {662.738, 680.562, 1740.06, 0.0}},
    {Component::CarbonDioxide,
     {20.65844696, -4902.171516, 3.50002, 2.04452, -1.06044, 2.03366, 0.01393},
     {919.306, 865.07, 483.553, 341.109}},
    {Component::Ethane,
     {36.73005938, -23639.65301, 4.00263, 4.33939, 1.23722, 13.1974, -6.01989},
     {559.314, 223.284, 1031.38, 1071.29}},
    {Component::Propane,
     {44.70909619, -31236.63551, 4.02939, 6.60569, 3.197, 19.1921, -8.37267},
     {479.856, 200.893, 955.312, 1027.29}},
    {Component::Water,
     {21.57882705, -7766.733078, 4.00392, 0.01059, 0.98763, 3.06904, 0.0},
     {268.795, 1141.41, 2507.37, 0.0}},
    {Component::HydrogenSulfide,
     {21.5830944, -6069.035869, 4.0, 3.11942, 1.00243, 0.0, 0.0},
     {1833.63, 847.181, 0.0, 0.0}},
    {Component::Hydrogen,
     {13.07520288, -5836.943696, 2.47906, 0.95806, 0.45444, 1.56039, -1.3756},
     {228.734, 326.843, 1651.71, 1671.69}},
    {Component::CarbonMonoxide,
     {17.45786899, -2635.244116, 3.50055, 1.02865, 0.00493, 0.0, 0.0},
     {1550.45, 704.525, 0.0, 0.0}},
    {Component::Oxygen, {16.8017173, -2318.32269, 3.50146, 1.07558, 1.01334, 0.0, 0.0}, {2235.71, 1116.69, 0.0, 0.0}},
    {Component::IsoButane,
     {34.30180349, -38525.50276, 4.06714, 8.97575, 5.25156, 25.1423, 16.1388},
     {438.27, 198.018, 1905.02, 893.765}},
    {Component::NormalButane,
     {36.53237783, -38957.80933, 4.33944, 9.44893, 6.89406, 24.4618, 14.7824},
     {468.27, 183.636, 1914.1, 903.185}},
    {Component::IsoPentane,
     {43.17218626, -51198.30946, 4.0, 11.7618, 20.1101, 33.1688, 0.0},
     {292.503, 910.237, 1919.37, 0.0}},
    {Component::NormalPentane,
     {42.67837089, -45215.83, 4.0, 8.95043, 21.836, 33.4032, 0.0},
     {178.67, 840.538, 1774.25, 0.0}},
    {Component::NormalHexane,
     {46.99717188, -52746.83318, 4.0, 11.6977, 26.8142, 38.6164, 0.0},
     {182.326, 859.207, 1826.59, 0.0}},
    {Component::NormalHeptane,
     {52.07631631, -57104.81056, 4.0, 13.7266, 30.4707, 43.5561, 0.0},
     {169.789, 836.195, 1760.46, 0.0}},
    {Component::NormalOctane,
     {57.25830934, -60546.76385, 4.0, 15.6865, 33.8029, 48.1731, 0.0},
     {158.922, 815.064, 1693.07, 0.0}},
    {Component::NormalNonane,
     {62.09646901, -66600.12837, 4.0, 18.0241, 38.1235, 53.3415, 0.0},
     {156.854, 814.882, 1693.79, 0.0}},
    {Component::NormalDecane,
     {65.93909154, -74131.45483, 4.0, 21.0069, 43.4931, 58.3657, 0.0},
     {164.947, 836.264, 1750.24, 0.0}},
    {Component::Helium, {10.04639507, -745.375, 2.5, 0.0, 0.0, 0.0, 0.0}, {0.0, 0.0, 0.0, 0.0}},
    {Component::Argon, {10.04639507, -745.375, 2.5, 0.0, 0.0, 0.0, 0.0}, {0.0, 0.0, 0.0, 0.0}},
};

constexpr bool rowsInComponentOrder() {
    for (std::size_t i = 0; i < kComponentCount; ++i) {
        if (static_cast<std::size_t>(kComponentTerms[i].component) != i) return false;
    }
    return true;
}
static_assert(rowsInComponentOrder(), "ideal-gas rows out of component order");

}  // namespace OrvoCalcs::idealgas

#pragma once

#include "orvocalcs/export.h"

#include <cstdint>

#include "orvocalcs/gas_calculations.hpp"
#include "orvocalcs/value_types.hpp"

namespace OrvoCalcs {

// Thermodynamic properties of a natural gas from its full 21-component
// analysis, as functions of values: an input struct in, a GasProperties out.
// Two equations of state:
//
//  - GERG-2008 (ISO 20765-2): a multi-fluid Helmholtz energy model of the
//    21 components. computeGerg2008 takes pressure and temperature and
//    solves for the density; computeGerg2008AtDensity takes molar density
//    and temperature and gives the pressure with everything else;
//    computeGerg2008Density gives Z and density alone.
//  - The AGA-8 detail characterization equation with an ideal-gas part for
//    its caloric properties: computeAga8DetailProperties. It solves the
//    equation of computeAga8Detail with the published coefficients in double
//    precision (computeAga8Detail keeps their single-precision roundings) for
//    the density to 1e-13. Their Z and density differ by that rounding: by
//    up to 1e-7 from 280 K up and up to 2e-6 at 225 to 250 K, where the high
//    powers of 1/T in the equation magnify it. Densities up to 40 mol/dm3.
//
// Units (every member name carries its unit as well):
//   pressure MPa; temperature K; molar density mol/dm3; mass density kg/m3;
//   molar mass g/mol; pressure derivatives MPa dm3/mol (dP/drho),
//   MPa dm6/mol2 (d2P/drho2), MPa/K (dP/dT), MPa dm3/(mol K) (d2P/dT drho);
//   energies J/mol; entropy and heat capacities J/(mol K); speed of sound
//   m/s; Joule-Thomson coefficient K/MPa; isentropic exponent and Z
//   dimensionless. Mole fractions are fractions of 1, indexed by Component.
//   rho is the molar density; the derivatives with respect to it are at
//   constant temperature and composition, those with respect to T at
//   constant molar density.
//
// Reference state of the caloric values: h = 0 at 298.15 K and s = 0 at
// 298.15 K and 101.325 kPa, for each component as an ideal gas (the entropy
// of mixing, -R sum x ln x, included); u, g and a follow from h and s.
//
// Mole fractions: each at least 0; they must sum to 1 within 1e-4 (0.9999
// to 1.0001) and are then divided by their sum. An input outside these
// bounds, or one that is not a finite number, is refused.
//
// Range of validity.
//   GERG-2008: normal range 90 K to 450 K at pressures up to 35 MPa;
//   extended range 60 K to 700 K up to 70 MPa. The stated uncertainties of
//   the equation hold in the normal range. A state in the extended range
//   but outside the normal one returns status 50, a state outside the
//   extended range status 51: every value is then
//   computed and finite as usual, but carries a larger (51: unknown)
//   uncertainty. The equation holds for any mixture of the 21 components.
//   Detail method: the range in which computeAga8Detail computes (0 to
//   65 MPa, 225 K to 350 K, each fraction within the method's limits, see
//   gasStatusText); outside it the values come with status 50.
//
// Density roots (GERG-2008). At a given pressure and temperature a gas
// below its critical region can have three densities: a gas-like one, a
// liquid-like one, and between them one where dP/drho < 0, which is never
// returned. The gas-like root lies below the first density at which the
// pressure falls with density, the liquid-like root above the last one.
// Between them the equation may wave further, far below the critical region
// with a Gibbs energy far below both: a rising stretch of such a wave is no
// state of the fluid and counts only near the critical region, where
// neither branch has a root. By default (DensityRoot::Stable) the result is
// the root of lowest Gibbs energy; a caller can ask for the gas-like or the
// liquid-like root instead. Where the state has a single root, every choice
// gives it. The result says how many roots the state has and which one it
// carries. The search covers densities up to 5 times the mixture's reducing
// density (its pseudo-critical density), and takes the shortcut of a single
// root when T is above 1/0.9 times the mixture's reducing temperature.
//
// Statuses (named below; gasStatusText gives the texts):
//    0  success
//   50  warning: state outside the normal range of the model (values valid)
//   51  warning: state outside the extended range of GERG-2008 (values valid)
//   52  the mole fractions do not sum to 1 within 1e-4
//   53  a mole fraction is negative
//   54  an input is not a finite number
//   55  temperature at or below 0 K
//   56  pressure (or, at a given density, molar density) at or below 0
//   57  no density gives the pressure at this temperature
//   58  the root choice is not a DensityRoot value
//   59  a property has no finite value at the state (at a given density:
//       the fluid is mechanically unstable there, dP/drho <= 0)
// With status 0, 50 or 51 every number of GasProperties is finite. After any
// other status the numbers carry no meaning: they are 0 when the inputs were
// refused, otherwise what the model left.
//
// Safe from any number of threads at once. Each thread keeps the terms of
// the last few compositions it computed, keyed on the exact bits of the
// fractions, so a hit gives the bits that computing would.

constexpr int32_t kGasPropertiesOk = 0;
constexpr int32_t kGasPropertiesOutsideNormalRange = 50;
constexpr int32_t kGasPropertiesOutsideExtendedRange = 51;
constexpr int32_t kGasPropertiesFractionSum = 52;
constexpr int32_t kGasPropertiesNegativeFraction = 53;
constexpr int32_t kGasPropertiesNotFinite = 54;
constexpr int32_t kGasPropertiesTemperatureNotPositive = 55;
constexpr int32_t kGasPropertiesPressureNotPositive = 56;
constexpr int32_t kGasPropertiesNoDensity = 57;
constexpr int32_t kGasPropertiesUnknownRoot = 58;
constexpr int32_t kGasPropertiesNoFiniteResult = 59;

// Which density root, where a state has two (see above).
enum class DensityRoot : uint8_t {
    Stable = 0,      // the one of lowest Gibbs energy
    GasLike = 1,     // the one of lowest density
    LiquidLike = 2,  // the one of highest density
};

struct GasProperties {
    int32_t status;
    uint8_t densityRootCount;  // roots at this pressure (see above): 1, or 2 below
                               // the critical region
    uint8_t densityRootIndex;  // 0 the lower-density root (or the only one), 1 the higher
    double pressureMPa;
    double compressibilityFactor;
    double molarDensityMolPerDm3;
    double massDensityKgPerM3;
    double molarMassGPerMol;
    double dPdRhoMPaDm3PerMol;      // (dP/drho) at constant T
    double d2PdRho2MPaDm6PerMol2;   // (d2P/drho2) at constant T
    double d2PdTdRhoMPaDm3PerMolK;  // d2P/(dT drho)
    double dPdTMPaPerK;             // (dP/dT) at constant rho
    double internalEnergyJPerMol;
    double enthalpyJPerMol;
    double entropyJPerMolK;
    double isochoricHeatCapacityJPerMolK;  // Cv
    double isobaricHeatCapacityJPerMolK;   // Cp
    double speedOfSoundMPerS;
    double gibbsEnergyJPerMol;
    double jouleThomsonKPerMPa;  // (dT/dP) at constant enthalpy
    double isentropicExponent;   // (rho/P) (dP/drho) at constant entropy
    double helmholtzEnergyJPerMol;
};

struct Gerg2008Input {
    double pressureMPa;
    double temperatureK;
    Composition composition;
    DensityRoot root;  // Stable in a value-initialised input
};

struct Gerg2008DensityInput {
    double molarDensityMolPerDm3;
    double temperatureK;
    Composition composition;
};

// GERG-2008 at pressure and temperature: the density, then every property.
ORVOCALCS_API GasProperties computeGerg2008(const Gerg2008Input& input) noexcept;

// GERG-2008 at pressure and temperature, Z and mass density (kg/m3) only, in
// the shape of the other gas models (DensityKind::MassKgPerM3; relative
// density and calorific value 0). The same root, Z and density, bit for
// bit, as computeGerg2008, and the same statuses but one: where
// computeGerg2008 finds a property with no finite value (59, at absurd
// states), Z and density are still finite and come with the range status.
ORVOCALCS_API GasResult computeGerg2008Density(const Gerg2008Input& input) noexcept;

// GERG-2008 at molar density and temperature: the pressure and every
// property (densityRootCount 1, densityRootIndex 0). The range statuses
// take the pressure found.
ORVOCALCS_API GasProperties computeGerg2008AtDensity(const Gerg2008DensityInput& input) noexcept;

// The detail method at pressure and temperature (model units: MPa, K).
// densityRootCount 1, densityRootIndex 0.
ORVOCALCS_API GasProperties computeAga8DetailProperties(const Aga8DetailInput& input) noexcept;

}  // namespace OrvoCalcs

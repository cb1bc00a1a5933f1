#pragma once

#include <cstdint>

namespace OrvoCalcs {

// Compressibility factor and mass density of a natural gas from its full
// 21-component analysis by the AGA-8 detail characterization equation of state.
//
// Units: pressure MPa, temperature K, molar density mol/dm3, molar mass g/mol,
// mass density kg/m3. Mole fractions are fractions of 1 in the fixed component
// order: methane, nitrogen, carbon dioxide, ethane, propane, water, hydrogen
// sulfide, hydrogen, carbon monoxide, oxygen, i-butane, n-butane, i-pentane,
// n-pentane, n-hexane, n-heptane, n-octane, n-nonane, n-decane, helium, argon.
//
// The working copy of the composition exists once per thread: calls on
// different threads never share it.

inline constexpr int kAgaDetailComponentCount = 21;
inline constexpr int kAgaDetailTermCount = 58;
// Terms 1 ... 18 carry a second virial part, terms 13 ... 58 a density part.
inline constexpr int kAgaDetailVirialTermCount = 18;
inline constexpr int kAgaDetailFirstDensityTerm = 13;
inline constexpr int kAgaDetailDensityTermCount = 46;

// Gas constant, MPa dm3/(mol K).
inline constexpr double kAgaDetailGasConstant = 0.00831451;

// Statuses of agaCalc. Status 3 + i: the fraction of component i is outside
// its limits (3 methane ... 23 argon).
inline constexpr int32_t kAgaDetailOk = 0;
inline constexpr int32_t kAgaDetailPressureOutOfRange = 1;
inline constexpr int32_t kAgaDetailTemperatureOutOfRange = 2;
inline constexpr int32_t kAgaDetailFirstFractionStatus = 3;
inline constexpr int32_t kAgaDetailSumOutOfRange = 24;
// The density search found no density with a meaningful Z.
inline constexpr int32_t kAgaDetailNoDensityFound = 25;

// Z through compFactor and the mass density through density at pressure
// Press and temperature Temp of the gas moleFraction[0..20]. Returns 0, or
// 1 pressure outside 0 ... 65 MPa, 2 temperature outside 225 ... 350 K,
// 3 ... 23 a fraction outside its limits, 24 a sum outside 0.9999 ... 1.0001,
// 25 no density found; the checks run in that order and NaN fails each of
// them. Outputs are written only with status 0, and are then finite.
int32_t agaCalc(double Press, double Temp, const double* moleFraction, double* compFactor,
                double* density);

// The checks agaCalc makes before it computes anything, each without
// computing and keeping no state: 0 where they pass, else the status agaCalc
// returns. The state's (1 or 2) come first, then the fractions' (3 ... 24);
// inputs that pass both are solved, which may still end in status 25.
int32_t agaDetailStateStatus(double Press, double Temp);
int32_t agaDetailCompositionStatus(const double* moleFraction);

// The composition-dependent terms: normalises the working composition and
// writes the temperature-independent second virial parts B[0..17] (terms
// 1 ... 18), the coefficients Cn[0..45] (terms 13 ... 58), the mixture size
// parameter *Kcal and the mixture molar mass *molMass. Works on the
// composition that the latest agaCalc copied.
void calcOneTimeCompOfAGA3(double* B, double* Cn, double* Kcal, double* molMass);

// How the density search ended.
enum class DensitySearch : int32_t {
    kFound,          // *Dm is the density and *Z belongs to it
    kBelowLowerEnd,  // the pressure is at or below that of the lowest density searched
    kNoSignChange,   // no root between the bracket ends, pressure above the lower end's
    kNotConverged,   // 50 iterations without meeting the tolerance; *Dm is 0
};

// Molar density *Dm at which the equation of state gives pressure P at
// temperature T. Every pressure evaluation writes its Z through Z; unless the
// search returns kFound or kNotConverged, *Dm is not written.
DensitySearch calcCompFctAndMolDensAGA3(const double* B, const double* Cn, double P, double T,
                                        double Kcal, double* Z, double* Dm);

// Pressure *P and compressibility factor *Z at molar density Dm and
// temperature T.
void determinePandZfromDm(double Dm, double T, double* P, double Kcal, double* Z,
                          const double* B, const double* Cn);

}  // namespace OrvoCalcs

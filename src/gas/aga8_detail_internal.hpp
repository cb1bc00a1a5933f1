#pragma once

// The inside of the detail method (agaCalc in aga8_detail.hpp): the
// equation's constants and routines, for the model's own code, its property
// functions and its tests.
#include <cstdint>

#include "gas/aga8_detail.hpp"

namespace OrvoCalcs {

inline constexpr int kAgaDetailTermCount = 58;
// Terms 1 ... 18 carry a second virial part, terms 13 ... 58 a density part.
inline constexpr int kAgaDetailVirialTermCount = 18;
inline constexpr int kAgaDetailFirstDensityTerm = 13;
inline constexpr int kAgaDetailDensityTermCount = 46;

// Gas constant, MPa dm3/(mol K).
inline constexpr double kAgaDetailGasConstant = 0.00831451;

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
DensitySearch calcCompFctAndMolDensAGA3(const double* B, const double* Cn, double P, double T, double Kcal, double* Z,
                                        double* Dm);

// Pressure *P and compressibility factor *Z at molar density Dm and
// temperature T.
void determinePandZfromDm(double Dm, double T, double* P, double Kcal, double* Z, const double* B, const double* Cn);

namespace aga8detail {

// Everything in a pressure evaluation of the detail equation that depends on
// the temperature (and the gas) alone.
struct TemperatureTerms {
    double virial;                                   // sum of B_n / T^u_n
    double power[kAgaDetailDensityTermCount];        // T^u_n of the density terms
    double coefficient[kAgaDetailDensityTermCount];  // C*_n / T^u_n
};

// Where every density search of one gas at one temperature starts: the
// temperature terms and the pressure and Z at both ends of the bracket.
struct SearchStart {
    TemperatureTerms terms;
    double lowPressure;  // at kLowerDensity
    double lowZ;
    double highPressure;  // at kUpperDensity
    double highZ;
};

// The bracket of the density search, mol/dm3: the lower end is the
// single-precision value of 1e-6.
inline constexpr double kLowerDensity = static_cast<double>(1e-6f);
inline constexpr double kUpperDensity = 40.0;

// power[n] = mixtureEnergy^u_n for the density terms n = 12 ... 57 (lower
// entries untouched).
void densityTermEnergyPowers(double mixtureEnergy, double* power);

TemperatureTerms temperatureTerms(double T, const double* B, const double* Cn);

// Pressure *P and Z *Z at molar density Dm.
void pressureAndZ(double Dm, double T, double Kcal, const TemperatureTerms& terms, const double* Cn, double* P,
                  double* Z);

SearchStart searchStart(double T, const double* B, const double* Cn, double Kcal);

// The density search of calcCompFctAndMolDensAGA3 from a prepared start: the
// same iterates, the same bits.
DensitySearch searchDensity(const SearchStart& start, const double* Cn, double P, double T, double Kcal, double* Z,
                            double* Dm);

}  // namespace aga8detail
}  // namespace OrvoCalcs

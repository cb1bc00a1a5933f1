#pragma once

#include "gas/aga8_detail.hpp"

namespace OrvoCalcs::aga8detail {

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
    double lowPressure;   // at kLowerDensity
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
void pressureAndZ(double Dm, double T, double Kcal, const TemperatureTerms& terms,
                  const double* Cn, double* P, double* Z);

SearchStart searchStart(double T, const double* B, const double* Cn, double Kcal);

// The density search of calcCompFctAndMolDensAGA3 from a prepared start: the
// same iterates, the same bits.
DensitySearch searchDensity(const SearchStart& start, const double* Cn, double P, double T,
                            double Kcal, double* Z, double* Dm);

}  // namespace OrvoCalcs::aga8detail

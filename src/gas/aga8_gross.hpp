#pragma once

#include <cstdint>

namespace OrvoCalcs {

// Status of the gross characterization methods.
inline constexpr int32_t kGrossStatusOk = 0;
// Method 1: the nitrogen fraction found is negative.
inline constexpr int32_t kGrossStatusNegativeNitrogen = 27;
// The characterization passes did not settle (or gave no number) within the
// pass limit.
inline constexpr int32_t kGrossStatusNotConverged = 30;
// No density satisfies the operating pressure within the search.
inline constexpr int32_t kGrossStatusNoDensity = 32;
// The second virial coefficients of CO2 and of the equivalent hydrocarbon
// differ in sign, so their cross coefficient has no real value.
inline constexpr int32_t kGrossStatusNoCrossCoefficient = 33;
// A third virial coefficient (hydrocarbon or CO2) is negative at the
// operating temperature.
inline constexpr int32_t kGrossStatusNegativeThirdVirial = 34;

// Compressibility factor and molar density of a natural gas by the gross
// characterization method 1 (heating value, relative density, CO2, H2, CO).
// PMP operating pressure (MPa), TK operating temperature (K), HV volumetric
// gross heating value (MJ/m3) for combustion at TH and metering at TD, PD;
// RD relative density at TGR, PGR; MC02, MH2, MCO mole fractions (fractions
// of 1); temperatures in K, pressures in MPa. ZVAL and DVAL must not be null;
// they receive Z and the molar density (mol/dm3), which carry meaning only
// with status 0 and are finite then.
// Returns 0, 27, 30, 32, 33 or 34 (see above).
int32_t agaGrossMethod1Calc(double PMP, double TK, double HV, double RD, double MC02, double MH2, double MCO, double TH,
                            double TD, double PD, double TGR, double PGR, double* ZVAL, double* DVAL);

// The same by method 2 (relative density, N2, CO2, H2, CO). Returns 0, 30,
// 32, 33 or 34.
int32_t agaGrossMethod2Calc(double PMP, double TK, double RD, double MN2, double MC02, double MH2, double MCO,
                            double TD, double PD, double TGR, double PGR, double* ZVAL, double* DVAL);

}  // namespace OrvoCalcs

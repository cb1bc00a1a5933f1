#pragma once

// The inside of SGERG-88 (gergCalc in sgerg88.hpp): its constants, the
// working storage its routines share, and the routines. For the model's own
// code and its tests.
#include <cstdint>

#include "gas/sgerg88.hpp"

namespace OrvoCalcs {
namespace sgerg88 {

// Physical constants of the model.
inline constexpr double T0 = 273.15;        // normal temperature, K
inline constexpr double Rgerg = 0.0831451;  // bar m3 / (kmol K)
inline constexpr double FA = 22.414097;     // ideal molar volume at 0 degC, 1.01325 bar, m3/kmol
inline constexpr double RL = 1.292923;      // density of air at normal conditions, kg/m3
inline constexpr double H5 = 285.83;        // superior calorific value of H2, kJ/mol
inline constexpr double H7 = 282.98;        // superior calorific value of CO, kJ/mol
inline constexpr double GM1R0 = -2.709328;  // molar mass of the hydrocarbon: GM1R0 + GM1R1 * H
inline constexpr double GM1R1 = 0.021062199;
inline constexpr double GM2 = 28.0135;  // N2, kg/kmol
inline constexpr double GM3 = 44.01;    // CO2
inline constexpr double GM5 = 2.0159;   // H2
inline constexpr double GM7 = 28.01;    // CO
inline constexpr double Z12 = 0.72;
inline constexpr double Z13 = -0.865;
inline constexpr double Y12 = 0.92;
inline constexpr double Y13 = 0.92;
inline constexpr double Y123 = 1.1;
inline constexpr double Y115 = 1.2;
inline constexpr double B25 = 0.012;  // N2-H2 cross virial coefficient, constant in T

// Working storage shared by the routines below, one copy per thread; zero
// when the thread starts and only ever overwritten by them. Indices: 1
// equivalent hydrocarbon, 2 N2, 3 CO2, 5 H2, 7 CO; xij = xi * xj.
extern constinit thread_local double RM, HS, x3, x5;  // inputs of the current call
extern constinit thread_local double Press, Temp;     // bar, degC of the current evaluation
extern constinit thread_local double x1, x2, x7;
extern constinit thread_local double x11, x12, x13, x15, x17, x22, x23, x25, x33, x55, x77;
extern constinit thread_local double AMOL;          // molar density at normal conditions, kmol/m3
extern constinit thread_local double B, C, V;       // mixture virial coefficients, molar volume at operating state
extern constinit thread_local double Zn, Dn, x2n;   // from the evaluation at normal conditions
extern constinit thread_local double Z, Dm;         // from the evaluation at operating conditions
extern constinit thread_local double Mass_Density;  // last density result, kg/m3

// One evaluation at Press/Temp for the inputs RM, HS, x3, x5: writes the N2
// fraction, Z and the molar density (kmol/m3) and returns a status. It is
// characterizeGas followed by evaluateState.
int32_t SGERG(double* Q2, double* Z, double* D);
// The checks of RM, HS, x3, x5 and the characterization of the gas: finds
// the hydrocarbon's calorific value (*H, kJ/mol) and the composition, and
// checks the N2 fraction found. Reads neither Press nor Temp.
int32_t characterizeGas(double* H);
// Z and the molar density at Press/Temp of the characterized gas.
int32_t evaluateState(double H, double* Z, double* D);
// Normal density (kg/m3) of the trial composition for hydrocarbon calorific
// value Hval (kJ/mol); sets x1 and x2.
void SMBER(double Hval, double* SM1);
// Second virial coefficient of the equivalent hydrocarbon at T1 (K).
void B11BER(double T1, double Hval, double* B11);
// Second virial coefficient of the mixture; 31 (nothing written) when
// B11 * B33 is negative.
int32_t BBER(double T1val, double B11val, double* BEFF);
// Third virial coefficient of the mixture; 31 (nothing written) when a product
// under a cube root is negative.
int32_t CBER(double Tval, double Hval, double* CEFF);
// Molar volume and Z at Pval (bar), Tval (K) by successive substitution;
// 30 when 20 passes do not converge.
int32_t ITER(double Pval, double Tval, double Bval, double Cval, double* V, double* Z);

}  // namespace sgerg88
}  // namespace OrvoCalcs

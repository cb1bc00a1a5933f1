#pragma once

#include <cstdint>

// Internal operations and per-thread working storage of the gross
// characterization methods. Component indices of every array: 1 equivalent
// hydrocarbon, 2 nitrogen, 3 carbon dioxide, 4 hydrogen, 5 carbon monoxide;
// index 0 is never used. Units: MPa, K, mol/dm3, kJ/mol, g/mol.
// None of this is re-entrant within a thread: one calculation must finish
// before the next. Each thread has its own working storage.

namespace OrvoCalcs::aga8gross {

// Upper bound on the characterization passes.
inline constexpr int kMaxCharacterizationPasses = 100;

// Working storage, one copy per thread, zero when the thread starts.
extern constinit thread_local double X[6];      // mole fractions
extern constinit thread_local double MW[6];     // molar masses; [1] written by the characterization
extern constinit thread_local double B0[6][6];  // second virial coefficient of pair (i, j):
extern constinit thread_local double B1[6][6];  //   B0 + T * (B1 + B2 * T)
extern constinit thread_local double B2[6][6];
extern constinit thread_local double C0[6][6];  // third virial coefficient of triple (i, i, j):
extern constinit thread_local double C1[6][6];  //   C0 + T * (C1 + C2 * T)
extern constinit thread_local double C2[6][6];
extern constinit thread_local double BB[3][3];  // coefficient of H^n T^m in the hydrocarbon's B
extern constinit thread_local double RGAS;      // gas constant, MPa dm3 / (mol K)
extern constinit thread_local double TOLD;      // temperature of the cached BBMIX, CCMIX; 0 = empty
extern constinit thread_local double BBMIX;
extern constinit thread_local double CCMIX;
extern constinit thread_local double DHIGH;  // density that sets the upper end of the density search

// The common sequence of both methods: coefficients, characterization,
// density and Z at PMP, TK. ERRNUM receives the status.
void agaGrossMethods(double PMP, double TK, int32_t METHOD, double HV, double RD, double MN2, double MC02, double MH2,
                     double MCO, double TH, double TD, double PD, double TGR, double PGR, double* ZVAL, double* DVAL,
                     int32_t* ERRNUM);

// Clears the coefficient arrays and writes every fixed coefficient.
void PARAMGS();

// Characterizes the gas by METHOD 1 or 2: completes X and MW[1] and, on
// success, writes the hydrocarbon coefficients and DHIGH. GR is the relative
// density. ERRNUM receives 0, 27, 30 or 33.
void CHARGS(int32_t METHOD, double HV, double GR, double* X, double TH, double TD, double PD, double TGR, double PGR,
            int32_t* ERRNUM);

// Mixture virial coefficients at T. With OPT 1 the hydrocarbon's B is taken
// from BCH and only BMIX is formed; with OPT 0 it is computed from B0..B2 and
// written through BCH, and CMIX is formed too. BMIX, CMIX and BCH may be null
// (BCH not with OPT 1). ERRNUM receives 0, 33 or 34.
void VIRGS(double T, const double* X, double* BMIX, double* CMIX, double* BCH, int32_t OPT, int32_t* ERRNUM);

// Z at molar density D and temperature T for the composition in X; 0 when
// the virial coefficients fail. ERRNUM (may be null) receives the status of
// the virial coefficients.
double ZGROSS(double D, double T, int32_t* ERRNUM);

// Pressure (MPa) at molar density D and temperature T. ERRNUM as for ZGROSS.
double PGROSS(double D, double T, int32_t* ERRNUM);

// Molar density (mol/dm3) at pressure P and temperature T; 0 when none is
// found. ERRNUM (may be null) receives 0, 32 (no density found) or the status
// of a failed virial coefficient evaluation.
double DGROSS(double P, double T, int32_t* ERRNUM);

}  // namespace OrvoCalcs::aga8gross

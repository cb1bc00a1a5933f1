// Fixed coefficients of the gross characterization methods and their set-up.

#include <cstring>

#include "gas/aga8_gross_internal.hpp"

namespace OrvoCalcs::aga8gross {

namespace {

constexpr double kGasConstant = 0.00831451;  // MPa dm3 / (mol K)

// Molar masses (g/mol) of the fixed components; the equivalent hydrocarbon's
// comes from the characterization.
struct MolarMass {
    int index;
    double value;
};
constexpr MolarMass kMolarMasses[] = {
    {2, 28.0135},  // N2
    {3, 44.01},    // CO2
    {4, 2.0159},   // H2
    {5, 28.01},    // CO
};

// Temperature polynomial c0 + T * (c1 + c2 * T) of one stored coefficient,
// with the array position it goes to.
struct VirialEntry {
    int i;
    int j;
    double c0;
    double c1;
    double c2;
};

// Second virial coefficients (dm3/mol) of pair (i, j). CH-CH follows from the
// characterization; CH-N2 and CH-CO2 come from combining rules.
constexpr VirialEntry kSecondVirial[] = {
    {2, 2, -0.1446, 0.00074091, -0.00000091195},    // N2-N2
    {3, 3, -0.86834, 0.0040376, -0.0000051657},     // CO2-CO2
    {4, 4, -0.00110596, 8.13385e-05, -9.8722e-08},  // H2-H2
    {5, 5, -0.13082, 0.00060254, -6.443e-07},       // CO-CO
    {2, 3, -0.339693, 0.00161176, -0.00000204429},  // N2-CO2
    {1, 4, -0.052128, 0.00027157, -2.5e-07},        // CH-H2
    {1, 5, -0.068729, -2.39381e-06, 5.18195e-07},   // CH-CO
    {2, 4, 0.012, 0.0, 0.0},                        // N2-H2, constant
};

// Third virial coefficients (dm6/mol2) of triple (i, i, j), stored at [i][j].
// CH-CH-CH follows from the characterization.
constexpr VirialEntry kThirdVirial[] = {
    {2, 2, 0.0078498, -0.000039895, 0.000000061187},      // N2-N2-N2
    {3, 3, 0.0020513, 0.000034888, -0.000000083703},      // CO2-CO2-CO2
    {4, 4, 0.00104711, -3.64887e-06, 4.67095e-09},        // H2-H2-H2
    {2, 3, 0.00552066, -0.0000168609, 0.0000000157169},   // N2-N2-CO2
    {3, 2, 0.00358783, 0.00000806674, -0.0000000325798},  // CO2-CO2-N2
    {1, 5, 0.00736748, -2.76578e-05, 3.43051e-08},        // CH-CH-CO
};

// Coefficient of H^n T^m in the equivalent hydrocarbon's second virial
// coefficient, [n][m].
constexpr double kHydrocarbonSecondVirial[3][3] = {
    {-0.425468, 0.002865, -0.00000462073},
    {0.000877118, -0.00000556281, 0.0000000088151},
    {-0.000000824747, 0.00000000431436, -6.08319E-12},
};

}  // namespace

void PARAMGS() {
    std::memset(MW, 0, sizeof MW);
    std::memset(B0, 0, sizeof B0);
    std::memset(B1, 0, sizeof B1);
    std::memset(B2, 0, sizeof B2);
    std::memset(C0, 0, sizeof C0);
    std::memset(C1, 0, sizeof C1);
    std::memset(C2, 0, sizeof C2);

    RGAS = kGasConstant;
    for (const MolarMass& m : kMolarMasses) {
        MW[m.index] = m.value;
    }
    for (const VirialEntry& e : kSecondVirial) {
        B0[e.i][e.j] = e.c0;
        B1[e.i][e.j] = e.c1;
        B2[e.i][e.j] = e.c2;
    }
    for (const VirialEntry& e : kThirdVirial) {
        C0[e.i][e.j] = e.c0;
        C1[e.i][e.j] = e.c1;
        C2[e.i][e.j] = e.c2;
    }
    for (int n = 0; n < 3; ++n) {
        for (int m = 0; m < 3; ++m) {
            BB[n][m] = kHydrocarbonSecondVirial[n][m];
        }
    }
}

}  // namespace OrvoCalcs::aga8gross

/*
 * Holds the table of gas components with their limits and finds a row by either of its two
 * spellings.
 */
#include "orvocalc/gas_components.hpp"

namespace OrvoCalcs::cli {

const std::array<GasComponent, kGasComponentCount> kGasComponents{{
    {"methane", "CH4", 0.5, 1.0},
    {"nitrogen", "N2", 0.0, 0.5},
    {"carbon-dioxide", "CO2", 0.0, 0.3},
    {"ethane", "C2H6", 0.0, 0.2},
    {"propane", "C3H8", 0.0, 0.05},
    {"water", "H2O", 0.0, 0.00015},
    {"hydrogen-sulfide", "H2S", 0.0, 0.01},
    {"hydrogen", "H2", 0.0, 0.1},
    {"carbon-monoxide", "CO", 0.0, 0.03},
    {"oxygen", "O2", 0.0, 0.01},
    {"i-butane", "iC4", 0.0, 0.015},
    {"n-butane", "nC4", 0.0, 0.015},
    {"i-pentane", "iC5", 0.0, 0.005},
    {"n-pentane", "nC5", 0.0, 0.005},
    {"n-hexane", "nC6", 0.0, 0.001},
    {"n-heptane", "nC7", 0.0, 0.0005},
    {"n-octane", "nC8", 0.0, 0.0005},
    {"n-nonane", "nC9", 0.0, 0.0005},
    {"n-decane", "nC10", 0.0, 0.0005},
    {"helium", "He", 0.0, 0.005},
    {"argon", "Ar", 0.0, 0.01},
}};

// The match is exact, so "co2" finds nothing and gives 21, which must not be used as an index.
std::size_t findGasComponent(std::string_view nameOrFormula) {
    for (std::size_t i = 0; i < kGasComponentCount; ++i) {
        if (kGasComponents[i].name == nameOrFormula || kGasComponents[i].formula == nameOrFormula) {
            return i;
        }
    }
    return kGasComponentCount;
}

}  // namespace OrvoCalcs::cli

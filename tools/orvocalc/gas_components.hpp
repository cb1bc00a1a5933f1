#pragma once

#include <array>
#include <cstddef>
#include <string_view>

namespace OrvoCalcs::cli {

inline constexpr std::size_t kGasComponentCount = 21;

// A component of a full gas analysis, in the library's component order, with
// the mole-fraction limits (fractions of 1) of the detail method, which the
// configuration check applies in percent.
struct GasComponent {
    std::string_view name;
    std::string_view formula;
    double minFraction;
    double maxFraction;
};

extern const std::array<GasComponent, kGasComponentCount> kGasComponents;

// Index of a component named by its name or formula ("carbon-dioxide", "CO2").
std::size_t findGasComponent(std::string_view nameOrFormula);  // kGasComponentCount if none

}  // namespace OrvoCalcs::cli

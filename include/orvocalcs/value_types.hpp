#pragma once

#include "orvocalcs/export.h"

#include <cstddef>
#include <cstdint>

namespace OrvoCalcs {

// Plain value types shared by the value API (gas_calculations.hpp,
// conversions.hpp, configuration_check.hpp).

// A value with a protocol unit code.
struct ProtocolValue {
    double value;
    uint16_t unitCode;
};

// The 21 components of a full gas analysis, in the order of the detail method.
enum class Component : uint8_t {
    Methane = 0,
    Nitrogen,
    CarbonDioxide,
    Ethane,
    Propane,
    Water,
    HydrogenSulfide,
    Hydrogen,
    CarbonMonoxide,
    Oxygen,
    IsoButane,
    NormalButane,
    IsoPentane,
    NormalPentane,
    NormalHexane,
    NormalHeptane,
    NormalOctane,
    NormalNonane,
    NormalDecane,
    Helium,
    Argon,
};

constexpr std::size_t kComponentCount = 21;

// Mole fractions (fractions of 1) indexed by Component. `Composition gas{};`
// starts with every fraction 0.
struct Composition {
    double moleFraction[kComponentCount];

    double& operator[](Component c) { return moleFraction[static_cast<std::size_t>(c)]; }
    const double& operator[](Component c) const { return moleFraction[static_cast<std::size_t>(c)]; }
};

// The component's name ("methane", "carbon-dioxide", "i-butane") and formula
// ("CH4", "CO2", "iC4"): static strings, never null; "" for a value outside
// the enumeration.
ORVOCALCS_API const char* componentName(Component component) noexcept;
ORVOCALCS_API const char* componentFormula(Component component) noexcept;

// The component with this name or formula, as componentName and
// componentFormula spell them (case-insensitive for names, exact for
// formulas). Returns false, and leaves *component alone, when there is none
// or an argument is null.
ORVOCALCS_API bool findComponent(const char* nameOrFormula, Component* component) noexcept;

}  // namespace OrvoCalcs

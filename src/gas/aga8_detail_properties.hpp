#pragma once

#include "orvocalcs/gas_properties.hpp"

// The detail method's thermodynamic properties for the value API
// (orvocalcs/gas_properties.hpp): the Helmholtz energy whose density
// derivative is the detail equation's Z, with an ideal-gas part of the same
// form as GERG-2008's (R = 8.31451 J/(mol K), no R*/R factor).
namespace OrvoCalcs::aga8detail {

GasProperties properties(const Aga8DetailInput& input);

// Empties this thread's cache of compositions (results never depend on it).
void clearPropertyCaches();

}  // namespace OrvoCalcs::aga8detail

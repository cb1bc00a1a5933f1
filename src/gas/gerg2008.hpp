#pragma once

#include "orvocalcs/gas_properties.hpp"

// GERG-2008 for the value API (orvocalcs/gas_properties.hpp says what the
// results mean): the input checks, the density, the root choice and the
// properties.
namespace OrvoCalcs::gerg2008 {

GasResult densityAtPressure(const Gerg2008Input& input);
GasProperties propertiesAtPressure(const Gerg2008Input& input);
GasProperties propertiesAtDensity(const Gerg2008DensityInput& input);

// Empties this thread's cache of compositions (results never depend on it).
void clearCaches();

}  // namespace OrvoCalcs::gerg2008

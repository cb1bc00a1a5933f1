#pragma once

namespace OrvoCalcs {

// Density (kg/m3) of the medium the device parameter image describes, at
// temperature temp (degC) and static pressure Press (MPa). Water and steam use
// built-in fits, a gas its base density scaled to the operating state, a
// liquid its density table. A call that computes no density (an unknown
// medium, a NaN where a fit needs a number) returns the previous call's.
float CalculateDensity(float temp, float Press);

// The last density CalculateDensity computed on this thread, returned again
// by a call that computes none; 0 when the thread starts.
extern constinit thread_local float retValDensity;

}  // namespace OrvoCalcs

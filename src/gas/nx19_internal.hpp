#pragma once

// The inside of NX-19 (agaNx19 in nx19.hpp), for the model's own code and its
// tests.
#include <cstdint>

#include "gas/nx19.hpp"

namespace OrvoCalcs {

// Region 1 to 8 of the method that holds the reduced pressure `pi` and the
// reduced temperature `tau`, or 0 when none does (NaN holds none).
int32_t nx19Region(double pi, double tau);

}  // namespace OrvoCalcs

#pragma once

#include <string_view>
#include <vector>

namespace OrvoCalcs::cli {

// The record fields nearest to a key that is no field, for "did you mean":
// at most three, nearest first, by nearestNames against each field's name
// and its name without the gpd_/fcd_/lcd_ prefix ("density_unit" finds
// gpd_density_unit).
std::vector<std::string_view> nearestFieldNames(std::string_view key);

}  // namespace OrvoCalcs::cli

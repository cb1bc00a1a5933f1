#pragma once

#include <string_view>
#include <vector>

namespace OrvoCalcs::cli {

// The record fields nearest to a key that is no field, for "did you mean":
// at most three, nearest first, by the edit distance (insertions, deletions,
// substitutions and swaps of neighbours, ignoring case) to the field's name
// or to its name without the gpd_/fcd_/lcd_ prefix. Only close names are
// given: within a quarter of the key's length (at least 2) and within 2 of
// the nearest.
std::vector<std::string_view> nearestFieldNames(std::string_view key);

}  // namespace OrvoCalcs::cli

#pragma once

#include <cstddef>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace OrvoCalcs::cli {

// The candidates nearest to a misspelt word, for "did you mean": those within
// an edit distance (insertions, deletions, substitutions, swaps of two
// neighbours; case ignored) of a third of the word's length, at least 1 and
// at most 4, nearest first, at most `limit`; none when nothing is that near.
std::vector<std::string_view> nearestNames(std::string_view word, std::span<const std::string_view> candidates,
                                           std::size_t limit = 3);

// "a", "a or b", "a, b or c".
std::string joinAlternatives(std::span<const std::string_view> names);

}  // namespace OrvoCalcs::cli

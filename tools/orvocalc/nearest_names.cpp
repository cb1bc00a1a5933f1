/*
 * Picks suggestions for a mistyped word and joins them into a phrase. nearestNames measures each
 * candidate with editDistance, keeps those within a limit that grows with the word, sorts by
 * distance and cuts the list; joinAlternatives words the result. The returned views point at the
 * candidates' characters, which must outlive them.
 */
#include "orvocalc/nearest_names.hpp"

#include <algorithm>

#include "orvocalc/ascii_case.hpp"

namespace OrvoCalcs::cli {

namespace {

// Optimal string alignment distance, case ignored.
std::size_t editDistance(std::string_view a, std::string_view b) {
    const std::size_t n = a.size();
    const std::size_t m = b.size();
    // Three rows of the distance table are enough: a swap of neighbours looks two rows back, the
    // other edits one.
    std::vector<std::size_t> previous2(m + 1), previous(m + 1), current(m + 1);
    for (std::size_t j = 0; j <= m; ++j) previous[j] = j;
    for (std::size_t i = 1; i <= n; ++i) {
        current[0] = i;
        for (std::size_t j = 1; j <= m; ++j) {
            const std::size_t cost = lowerAscii(a[i - 1]) == lowerAscii(b[j - 1]) ? 0 : 1;
            current[j] = std::min({previous[j] + 1, current[j - 1] + 1, previous[j - 1] + cost});
            if (i > 1 && j > 1 && lowerAscii(a[i - 1]) == lowerAscii(b[j - 2]) &&
                lowerAscii(a[i - 2]) == lowerAscii(b[j - 1])) {
                current[j] = std::min(current[j], previous2[j - 2] + 1);
            }
        }
        // Rotates the rows: previous now holds row i, previous2 row i-1, and current the oldest
        // row, to be overwritten.
        previous2.swap(previous);
        previous.swap(current);
    }
    return previous[m];
}

}  // namespace

std::vector<std::string_view> nearestNames(std::string_view word, std::span<const std::string_view> candidates,
                                           std::size_t limit) {
    // "sgergg" has 6 letters, so 2 edits are allowed, just enough for sgerg88 (one substitution,
    // one insertion).
    const std::size_t allowed = std::clamp<std::size_t>(word.size() / 3, 1, 4);
    std::vector<std::pair<std::size_t, std::string_view>> near;
    for (const std::string_view candidate : candidates) {
        const std::size_t distance = editDistance(word, candidate);
        if (distance <= allowed) near.emplace_back(distance, candidate);
    }
    // A stable sort leaves equally near names in the order of the candidates.
    std::stable_sort(near.begin(), near.end(), [](const auto& x, const auto& y) { return x.first < y.first; });
    std::vector<std::string_view> names;
    for (std::size_t i = 0; i < near.size() && i < limit; ++i) names.push_back(near[i].second);
    return names;
}

std::string joinAlternatives(std::span<const std::string_view> names) {
    std::string text;
    for (std::size_t i = 0; i < names.size(); ++i) {
        if (i > 0) text += i + 1 == names.size() ? " or " : ", ";
        text += names[i];
    }
    return text;
}

}  // namespace OrvoCalcs::cli

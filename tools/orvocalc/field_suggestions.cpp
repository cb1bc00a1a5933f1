#include "orvocalc/field_suggestions.hpp"

#include <algorithm>
#include <cstddef>
#include <limits>
#include <vector>

#include "orvocalc/config_fields.hpp"

namespace OrvoCalcs::cli {

namespace {

constexpr std::size_t kMaxSuggestions = 3;
constexpr std::size_t kSlackOverNearest = 2;
constexpr std::size_t kNoMatch = std::numeric_limits<std::size_t>::max();

char folded(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

// Edit distance with swaps of neighbours (optimal string alignment), or
// kNoMatch when it must exceed `bound`.
std::size_t distance(std::string_view a, std::string_view b, std::size_t bound) {
    const std::size_t gap = a.size() > b.size() ? a.size() - b.size() : b.size() - a.size();
    if (gap > bound) return kNoMatch;
    std::vector<std::size_t> twoBack(b.size() + 1), previous(b.size() + 1), current(b.size() + 1);
    for (std::size_t j = 0; j <= b.size(); ++j) previous[j] = j;
    for (std::size_t i = 1; i <= a.size(); ++i) {
        current[0] = i;
        for (std::size_t j = 1; j <= b.size(); ++j) {
            const bool same = folded(a[i - 1]) == folded(b[j - 1]);
            current[j] = std::min({previous[j] + 1, current[j - 1] + 1, previous[j - 1] + (same ? 0 : 1)});
            if (i > 1 && j > 1 && folded(a[i - 1]) == folded(b[j - 2]) && folded(a[i - 2]) == folded(b[j - 1])) {
                current[j] = std::min(current[j], twoBack[j - 2] + 1);
            }
        }
        std::swap(twoBack, previous);
        std::swap(previous, current);
    }
    return previous[b.size()] > bound ? kNoMatch : previous[b.size()];
}

// Every field name starts with a prefix of its block ("gpd_" and the like).
std::string_view withoutPrefix(std::string_view name) {
    const std::size_t underscore = name.find('_');
    return underscore == std::string_view::npos ? name : name.substr(underscore + 1);
}

}  // namespace

std::vector<std::string_view> nearestFieldNames(std::string_view key) {
    const std::size_t bound = std::max<std::size_t>(2, key.size() / 4);
    struct Candidate {
        std::size_t distance;
        std::size_t order;
        std::string_view name;
    };
    std::vector<Candidate> candidates;
    const std::span<const ConfigField> fields = configFields();
    for (std::size_t i = 0; i < fields.size(); ++i) {
        const std::string_view name = fields[i].name;
        const std::size_t d = std::min(distance(key, name, bound), distance(key, withoutPrefix(name), bound));
        if (d != kNoMatch) candidates.push_back({d, i, name});
    }
    std::sort(candidates.begin(), candidates.end(), [](const Candidate& x, const Candidate& y) {
        return x.distance != y.distance ? x.distance < y.distance : x.order < y.order;
    });
    std::vector<std::string_view> names;
    for (const Candidate& c : candidates) {
        if (names.size() == kMaxSuggestions || c.distance > candidates.front().distance + kSlackOverNearest) break;
        names.push_back(c.name);
    }
    return names;
}

}  // namespace OrvoCalcs::cli

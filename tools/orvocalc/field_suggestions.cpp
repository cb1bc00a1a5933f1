#include "orvocalc/field_suggestions.hpp"

#include <algorithm>
#include <cstddef>

#include "orvocalc/config_fields.hpp"
#include "orvocalc/nearest_names.hpp"

namespace OrvoCalcs::cli {

namespace {

constexpr std::size_t kMaxSuggestions = 3;
// nearestNames accepts no more than 4 edits: a longer key is near no field,
// and is not compared at all (a key may be megabytes long).
constexpr std::size_t kMaxEdits = 4;

// Every field name starts with the prefix of its block and an underscore.
std::string_view withoutPrefix(std::string_view name) {
    const std::size_t underscore = name.find('_');
    return underscore == std::string_view::npos ? name : name.substr(underscore + 1);
}

// The field names and their names without prefix, as views into the table's
// names, so that a match leads back to its field.
const std::vector<std::string_view>& candidateNames() {
    static const std::vector<std::string_view> names = [] {
        std::vector<std::string_view> all;
        for (const ConfigField& field : configFields()) {
            all.push_back(field.name);
            all.push_back(withoutPrefix(field.name));
        }
        return all;
    }();
    return names;
}

std::string_view fieldOf(std::string_view candidate) {
    for (const ConfigField& field : configFields()) {
        if (candidate.data() == field.name.data() || candidate.data() == withoutPrefix(field.name).data()) {
            return field.name;
        }
    }
    return candidate;
}

}  // namespace

std::vector<std::string_view> nearestFieldNames(std::string_view key) {
    std::size_t longest = 0;
    for (const ConfigField& field : configFields()) longest = std::max(longest, field.name.size());
    if (key.size() > longest + kMaxEdits) return {};

    std::vector<std::string_view> fields;
    for (const std::string_view near : nearestNames(key, candidateNames(), 2 * kMaxSuggestions)) {
        const std::string_view field = fieldOf(near);
        if (fields.size() < kMaxSuggestions && std::find(fields.begin(), fields.end(), field) == fields.end()) {
            fields.push_back(field);
        }
    }
    return fields;
}

}  // namespace OrvoCalcs::cli

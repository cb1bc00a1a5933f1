// Names and formulas of the 21 components of a full gas analysis.
#include <cstddef>

#include "orvocalcs/value_types.hpp"

namespace OrvoCalcs {

namespace {

// Both strings are literals with static storage, so the pointers handed out by the lookups stay
// valid for the whole run.
struct ComponentText {
    const char* name;
    const char* formula;
};

// Indexed by Component.
constexpr ComponentText kComponentTexts[] = {
    {"methane", "CH4"},        {"nitrogen", "N2"},   {"carbon-dioxide", "CO2"},   {"ethane", "C2H6"},
    {"propane", "C3H8"},       {"water", "H2O"},     {"hydrogen-sulfide", "H2S"}, {"hydrogen", "H2"},
    {"carbon-monoxide", "CO"}, {"oxygen", "O2"},     {"i-butane", "iC4"},         {"n-butane", "nC4"},
    {"i-pentane", "iC5"},      {"n-pentane", "nC5"}, {"n-hexane", "nC6"},         {"n-heptane", "nC7"},
    {"n-octane", "nC8"},       {"n-nonane", "nC9"},  {"n-decane", "nC10"},        {"helium", "He"},
    {"argon", "Ar"},
};
// A row added or dropped stops the build, so the index tests against kComponentCount below also
// bound this table.
static_assert(sizeof(kComponentTexts) / sizeof(kComponentTexts[0]) == kComponentCount);

char lowerCase(char c) {
    return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
}

// Folds only ASCII letters, so the locale has no influence.
bool equalIgnoringCase(const char* a, const char* b) {
    for (; *a != '\0' && *b != '\0'; ++a, ++b) {
        if (lowerCase(*a) != lowerCase(*b)) return false;
    }
    // One string has ended here; equality means both have, so "hex" does not match "n-hexane" and
    // "propan" does not match "propane".
    return *a == *b;
}

bool equal(const char* a, const char* b) {
    for (; *a != '\0' && *a == *b; ++a, ++b) {}
    return *a == *b;
}

}  // namespace

const char* componentName(Component component) noexcept {
    // The unsigned type lets one comparison reject values on either side of the range.
    const auto i = static_cast<std::size_t>(component);
    return i < kComponentCount ? kComponentTexts[i].name : "";
}

const char* componentFormula(Component component) noexcept {
    const auto i = static_cast<std::size_t>(component);
    return i < kComponentCount ? kComponentTexts[i].formula : "";
}

// Names match in any case, formulas exactly: "CO2" gives index 2, "co2" gives false and leaves
// *component untouched.
bool findComponent(const char* nameOrFormula, Component* component) noexcept {
    if (nameOrFormula == nullptr || component == nullptr) return false;
    for (std::size_t i = 0; i < kComponentCount; ++i) {
        if (equalIgnoringCase(nameOrFormula, kComponentTexts[i].name) ||
            equal(nameOrFormula, kComponentTexts[i].formula)) {
            *component = static_cast<Component>(i);
            return true;
        }
    }
    return false;
}

}  // namespace OrvoCalcs

#include "calcs/image_as_given.hpp"

#include <cstddef>
#include <cstdint>
#include <cstring>

namespace OrvoCalcs {

constinit thread_local ImageAsGiven imageAsGiven{};

void captureImageAsGiven() {
    if (!imageAsGiven.wanted) return;
    imageAsGiven.external = flowExternal;
    imageAsGiven.staticDefault = flowReplaceStaticFrequentStaticDefault;
    imageAsGiven.captured = true;
}

namespace {

// The copy's float at the same place as `field` in `live`, if it lies there.
template <typename Block>
bool fromCopy(const float* field, const Block& live, const Block& copy, float* value) {
    // Compared as addresses: the field may belong to another object.
    const auto begin = reinterpret_cast<std::uintptr_t>(&live);
    const auto at = reinterpret_cast<std::uintptr_t>(field);
    if (at < begin || at + sizeof(float) > begin + sizeof(Block)) return false;
    std::memcpy(value, reinterpret_cast<const unsigned char*>(&copy) + (at - begin), sizeof(float));
    return true;
}

}  // namespace

float valueAsGiven(const float* field) {
    float value = *field;
    if (!imageAsGiven.captured) return value;
    if (fromCopy(field, flowExternal, imageAsGiven.external, &value)) return value;
    fromCopy(field, flowReplaceStaticFrequentStaticDefault, imageAsGiven.staticDefault, &value);
    return value;
}

}  // namespace OrvoCalcs

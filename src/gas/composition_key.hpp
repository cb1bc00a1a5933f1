#pragma once

#include <bit>
#include <cstdint>

#include "orvocalcs/value_types.hpp"

namespace OrvoCalcs {

// The exact bits of a caller's 21 mole fractions, as the key of a
// per-thread cache of composition terms (see exact_key_cache.hpp).
struct CompositionKey {
    uint64_t moleFraction[kComponentCount];
};

inline CompositionKey compositionKeyOf(const double* moleFraction) {
    CompositionKey key;
    for (std::size_t i = 0; i < kComponentCount; ++i) {
        key.moleFraction[i] = std::bit_cast<uint64_t>(moleFraction[i]);
    }
    return key;
}

}  // namespace OrvoCalcs

#pragma once

#include <cstddef>
#include <cstring>
#include <type_traits>

namespace OrvoCalcs {

// A small fixed-size cache of computed values, looked up by the exact bytes
// of their key: two keys match only when every bit agrees (a double one ulp
// away, -0 against +0, another NaN payload are all different keys), so a hit
// always returns what computing from that key gives. No tolerance, no
// allocation; the oldest entry is replaced when the cache is full. Meant to
// be a thread_local object: it is not safe to share.
template <typename Key, typename Value, std::size_t Capacity>
class ExactKeyCache {
    static_assert(std::has_unique_object_representations_v<Key>, "a key must have no padding: its bytes are compared");
    static_assert(std::is_trivially_copyable_v<Value>);

public:
    // The value stored under key, or nullptr. The newest entry is tried first.
    const Value* find(const Key& key) const {
        std::size_t slot = next_;
        for (std::size_t i = 0; i < count_; ++i) {
            slot = slot == 0 ? Capacity - 1 : slot - 1;
            if (std::memcmp(&keys_[slot], &key, sizeof(Key)) == 0) return &values_[slot];
        }
        return nullptr;
    }

    // A slot for the value of key, replacing the oldest entry when full. The
    // caller fills the value before the next find.
    Value& insert(const Key& key) {
        const std::size_t slot = next_;
        keys_[slot] = key;
        next_ = next_ + 1 == Capacity ? 0 : next_ + 1;
        if (count_ < Capacity) ++count_;
        return values_[slot];
    }

    void clear() { count_ = 0; }

private:
    Key keys_[Capacity]{};
    Value values_[Capacity]{};
    std::size_t next_ = 0;   // the slot the next insert takes
    std::size_t count_ = 0;  // slots in use
};

}  // namespace OrvoCalcs

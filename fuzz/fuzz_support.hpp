#pragma once

// Shared pieces of the fuzz targets: a reader that turns the fuzz input into
// typed values, and a check that stops the run with a message when a
// property of the library fails.

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <limits>

namespace OrvoCalcs::fuzz {

// What a target prints about the case in hand when a property fails (the
// arguments or the record), to make a finding readable; may be null.
inline void (*failureContext)() = nullptr;

// A failed property is a finding: print where and why, then abort so that
// libFuzzer keeps the input as a crash reproducer.
[[noreturn]] inline void fail(const char* file, int line, const char* what) {
    std::fprintf(stderr, "%s:%d: property failed: %s\n", file, line, what);
    if (failureContext != nullptr) failureContext();
    std::abort();
}

#define FUZZ_CHECK(condition)                                        \
    do {                                                             \
        if (!(condition)) {                                          \
            ::OrvoCalcs::fuzz::fail(__FILE__, __LINE__, #condition); \
        }                                                            \
    } while (false)

// Bit-for-bit equality, so that two NaNs of one pattern compare equal and
// 0.0 and -0.0 do not.
template <typename T>
bool sameBits(const T& a, const T& b) {
    return std::memcmp(&a, &b, sizeof(T)) == 0;
}

// Values that tend to break numeric code: signed zeros, NaNs, infinities,
// denormals, the extremes of each type and a few round numbers.
inline constexpr double kSpecialDoubles[] = {
    0.0,
    -0.0,
    1.0,
    -1.0,
    std::numeric_limits<double>::quiet_NaN(),
    -std::numeric_limits<double>::quiet_NaN(),
    std::numeric_limits<double>::infinity(),
    -std::numeric_limits<double>::infinity(),
    std::numeric_limits<double>::denorm_min(),
    -std::numeric_limits<double>::denorm_min(),
    std::numeric_limits<double>::min(),
    std::numeric_limits<double>::max(),
    -std::numeric_limits<double>::max(),
    static_cast<double>(std::numeric_limits<float>::max()),
    static_cast<double>(std::numeric_limits<float>::denorm_min()),
    1.0e30,
    -1.0e30,
    1.0e-30,
    100.0,
    1000.0,
    273.15,
    -273.15,
    0.5,
    1.0e9,
};
inline constexpr size_t kSpecialDoubleCount = sizeof(kSpecialDoubles) / sizeof(kSpecialDoubles[0]);

inline constexpr float kSpecialFloats[] = {
    0.0f,
    -0.0f,
    1.0f,
    -1.0f,
    std::numeric_limits<float>::quiet_NaN(),
    -std::numeric_limits<float>::quiet_NaN(),
    std::numeric_limits<float>::infinity(),
    -std::numeric_limits<float>::infinity(),
    std::numeric_limits<float>::denorm_min(),
    -std::numeric_limits<float>::denorm_min(),
    std::numeric_limits<float>::min(),
    std::numeric_limits<float>::max(),
    -std::numeric_limits<float>::max(),
    1.0e30f,
    -1.0e30f,
    1.0e-30f,
    100.0f,
    1000.0f,
    273.15f,
    -273.15f,
    0.5f,
    1.0e9f,
};
inline constexpr size_t kSpecialFloatCount = sizeof(kSpecialFloats) / sizeof(kSpecialFloats[0]);

// Reads typed values from the fuzz input; past its end every read gives
// zero bytes, so any input decodes into a complete set of arguments.
class FuzzReader {
public:
    FuzzReader(const uint8_t* data, size_t size) : data_(data), size_(size) {}

    bool empty() const { return pos_ >= size_; }

    template <typename T>
    T raw() {
        unsigned char bytes[sizeof(T)] = {};
        for (size_t i = 0; i < sizeof(T); ++i) {
            bytes[i] = pos_ < size_ ? data_[pos_++] : 0;
        }
        T value;
        std::memcpy(&value, bytes, sizeof(T));
        return value;
    }

    uint8_t u8() { return raw<uint8_t>(); }
    uint16_t u16() { return raw<uint16_t>(); }

    // A double drawn in one of three ways by a selector byte: a special
    // value, a value spread over the plausible range [lo, hi] of the
    // argument (so that most inputs get past the range checks and into the
    // iterations), or any bit pattern.
    double number(double lo, double hi) {
        const uint8_t selector = u8();
        if (selector < 48) {
            return kSpecialDoubles[selector % kSpecialDoubleCount];
        }
        if (selector < 200) {
            const double fraction = static_cast<double>(u16()) / 65535.0;
            return lo + (hi - lo) * fraction;
        }
        return raw<double>();
    }

    // A float in the same three ways; the plausible values are small whole
    // numbers and tenths, which cover most configuration values.
    float number32() {
        const uint8_t selector = u8();
        if (selector < 48) {
            return kSpecialFloats[selector % kSpecialFloatCount];
        }
        if (selector < 200) {
            return static_cast<float>(static_cast<int16_t>(u16())) / 10.0f;
        }
        return raw<float>();
    }

private:
    const uint8_t* data_;
    size_t size_;
    size_t pos_ = 0;
};

}  // namespace OrvoCalcs::fuzz

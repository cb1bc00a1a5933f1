// The to_chars replacement of the WebAssembly build against the host's own
// std::to_chars: for random bit patterns and for the values where shortest
// output is hardest (powers of two, values next to powers of ten, the ends
// of the range), both must write the same text.
#include <charconv>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <limits>
#include <random>
#include <string>
#include <vector>

#define ORVOCALCS_COMPAT_TEST  // the replacement without its std:: overloads
#include "../toolchain_compat.hpp"

namespace {

int failures = 0;
long checked = 0;

template <typename T>
void compare(T value) {
    char expected[512];
    char actual[512];
    const auto e = std::to_chars(expected, expected + sizeof expected, value);
    const auto a = orvocalcs_compat::toChars(actual, actual + sizeof actual, value);
    const std::string want(expected, e.ptr);
    const std::string got(actual, a.ptr);
    ++checked;
    if (want != got && ++failures <= 20) {
        std::printf("%s %a: expected %s, got %s\n", sizeof(T) == 4 ? "float" : "double", static_cast<double>(value),
                    want.c_str(), got.c_str());
    }
}

template <typename T, typename Bits>
void sweep(std::mt19937_64& random, int count) {
    for (int i = 0; i < count; ++i) {
        const auto bits = static_cast<Bits>(random());
        T value;
        std::memcpy(&value, &bits, sizeof value);
        if (value == value) compare(value);  // NaN texts carry a payload choice
    }
    for (int e = std::numeric_limits<T>::min_exponent - std::numeric_limits<T>::digits;
         e < std::numeric_limits<T>::max_exponent; ++e) {
        const T power = std::ldexp(T(1), e);
        for (T v : {power, std::nextafter(power, T(0)), std::nextafter(power, std::numeric_limits<T>::max())}) {
            compare(v);
            compare(-v);
        }
    }
    for (int e = -40; e <= 40; ++e) {
        const T ten = static_cast<T>(std::pow(10.0, e));
        for (T v : {ten, std::nextafter(ten, T(0)), std::nextafter(ten, std::numeric_limits<T>::max())}) {
            compare(v);
        }
    }
    for (T v : {T(0), T(-0.0), T(1), T(0.1), T(0.3), T(1e20), T(1e-5), T(123456789012.0), std::numeric_limits<T>::max(),
                std::numeric_limits<T>::min(), std::numeric_limits<T>::denorm_min(), std::numeric_limits<T>::infinity(),
                -std::numeric_limits<T>::infinity()}) {
        compare(v);
    }
}

}  // namespace

int main() {
    std::mt19937_64 random(18);
    sweep<float, uint32_t>(random, 100000);
    sweep<double, uint64_t>(random, 100000);
    std::printf("to_chars replacement: %ld values, %d differ\n", checked, failures);
    return failures == 0 ? 0 : 1;
}

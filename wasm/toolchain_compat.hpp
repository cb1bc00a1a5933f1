#pragma once

// Included before every source of the WebAssembly build (-include). The C++
// library that Emscripten 3.1.6 ships (libc++ 13) lacks two C++20/17 pieces
// that the sources use: std::bit_cast and std::to_chars of floating-point
// values. Both are supplied here, only where the library lacks them, with
// the meaning the standard gives them, so that the sources build unchanged.

#include <bit>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <system_error>
#include <type_traits>

#if defined(_LIBCPP_VERSION) && !defined(__cpp_lib_bit_cast)
namespace std {
template <class To, class From>
requires(sizeof(To) == sizeof(From) && is_trivially_copyable_v<To> && is_trivially_copyable_v<From>) constexpr To
    bit_cast(const From& from) noexcept {
    return __builtin_bit_cast(To, from);
}
}  // namespace std
#endif

#if defined(_LIBCPP_VERSION) && _LIBCPP_VERSION < 14000
#define ORVOCALCS_COMPAT_TO_CHARS 1
#else
#define ORVOCALCS_COMPAT_TO_CHARS 0
#endif

#if ORVOCALCS_COMPAT_TO_CHARS || defined(ORVOCALCS_COMPAT_TEST)
namespace orvocalcs_compat {

// Reads a decimal back in the type of the value.
template <typename T>
T readBack(const char* text) {
    if constexpr (std::is_same_v<T, float>) {
        return std::strtof(text, nullptr);
    } else {
        return std::strtod(text, nullptr);
    }
}

// The shortest decimal that reads back as `value` (finite, not 0, positive):
// its significant digits without trailing zeros, and the decimal exponent of
// the first digit. Of two equally short decimals the nearer one is taken.
//
// For each length the nearest decimal of that length comes from printf. When
// it does not read back but one of that length does, that one lies on the
// other side of the value (just above a power of two the gap below is half
// the gap above), and is the nearest decimal's neighbour across the value.
template <typename T>
void shortestDigits(T value, char* digits, int& exponent) {
    constexpr int kMaxDigits = std::is_same_v<T, float> ? 9 : 17;
    char text[48];
    for (int length = 1; length <= kMaxDigits; ++length) {
        std::snprintf(text, sizeof text, "%.*e", length - 1, static_cast<double>(value));
        // text: d[.ddd]e[+-]XX
        unsigned long long mantissa = 0;
        const char* p = text;
        for (; *p != 'e'; ++p) {
            if (*p != '.') mantissa = mantissa * 10 + static_cast<unsigned>(*p - '0');
        }
        int exp10 = std::atoi(p + 1);
        bool found = readBack<T>(text) == value;
        if (!found) {
            const T nearest = readBack<T>(text);
            unsigned long long neighbour = nearest < value ? mantissa + 1 : mantissa - 1;
            int neighbourExp = exp10;
            unsigned long long limit = 1;
            for (int i = 0; i < length; ++i) limit *= 10;
            if (neighbour == limit) {  // 9.99 -> 10.0: one digit more, so 1.00 x 10
                neighbour /= 10;
                ++neighbourExp;
            } else if (neighbour < limit / 10) {  // 1.00 -> 0.999: 9.99 x 10^-1
                neighbour = neighbour * 10 + 9;
                --neighbourExp;
            }
            char candidate[48];
            std::snprintf(candidate, sizeof candidate, "%llue%d", neighbour, neighbourExp - (length - 1));
            if (readBack<T>(candidate) == value) {
                mantissa = neighbour;
                exp10 = neighbourExp;
                found = true;
            }
        }
        if (found) {
            char all[32];
            std::snprintf(all, sizeof all, "%llu", mantissa);
            std::size_t n = std::strlen(all);
            while (n > 1 && all[n - 1] == '0') --n;
            std::memcpy(digits, all, n);
            digits[n] = '\0';
            exponent = exp10;
            return;
        }
    }
    // Not reached: kMaxDigits digits always read back.
    std::snprintf(digits, 32, "0");
    exponent = 0;
}

// std::to_chars(first, last, value) for float and double: the shortest
// decimal that reads back as value, in fixed or scientific notation,
// whichever is shorter (fixed when both are as long), as printf writes them.
template <typename T>
std::to_chars_result toChars(char* first, char* last, T value) {
    char out[64];
    std::size_t n = 0;
    if (std::isnan(value)) {
        std::snprintf(out, sizeof out, "%s", std::signbit(value) ? "-nan" : "nan");
        n = std::strlen(out);
    } else if (std::isinf(value)) {
        std::snprintf(out, sizeof out, "%s", value < 0 ? "-inf" : "inf");
        n = std::strlen(out);
    } else {
        const bool negative = std::signbit(value);
        const T magnitude = negative ? -value : value;
        char digits[32];
        int exponent = 0;
        if (magnitude == 0) {
            std::snprintf(digits, sizeof digits, "0");
        } else {
            shortestDigits(magnitude, digits, exponent);
        }
        const int count = static_cast<int>(std::strlen(digits));

        char scientific[64];
        int s = 0;
        if (negative) scientific[s++] = '-';
        scientific[s++] = digits[0];
        if (count > 1) {
            scientific[s++] = '.';
            for (int i = 1; i < count; ++i) scientific[s++] = digits[i];
        }
        s += std::snprintf(scientific + s, sizeof scientific - static_cast<std::size_t>(s), "e%c%02d",
                           exponent < 0 ? '-' : '+', exponent < 0 ? -exponent : exponent);

        char fixed[400];
        int f = 0;
        if (negative) fixed[f++] = '-';
        if (exponent >= count - 1) {
            // A whole number: of the texts of this length that read back,
            // the value's own digits are the nearest.
            f += std::snprintf(fixed + f, sizeof fixed - static_cast<std::size_t>(f), "%.0f",
                               static_cast<double>(magnitude));
        } else if (exponent >= 0) {
            for (int i = 0; i < count; ++i) {
                if (i == exponent + 1) fixed[f++] = '.';
                fixed[f++] = digits[i];
            }
        } else {
            fixed[f++] = '0';
            fixed[f++] = '.';
            for (int i = 0; i < -exponent - 1; ++i) fixed[f++] = '0';
            for (int i = 0; i < count; ++i) fixed[f++] = digits[i];
        }
        const bool useFixed = f <= s;
        n = static_cast<std::size_t>(useFixed ? f : s);
        std::memcpy(out, useFixed ? fixed : scientific, n);
    }
    if (static_cast<std::size_t>(last - first) < n) {
        return {last, std::errc::value_too_large};
    }
    std::memcpy(first, out, n);
    return {first + n, std::errc{}};
}

}  // namespace orvocalcs_compat
#endif

#if ORVOCALCS_COMPAT_TO_CHARS
namespace std {
inline to_chars_result to_chars(char* first, char* last, float value) {
    return orvocalcs_compat::toChars(first, last, value);
}
inline to_chars_result to_chars(char* first, char* last, double value) {
    return orvocalcs_compat::toChars(first, last, value);
}
}  // namespace std
#endif

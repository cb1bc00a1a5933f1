/*
 * Turns numbers into their shortest text and reads numbers back under strict rules. parseNumber
 * checks the form of the whole text, converts it and leaves the range test to problemOfValue;
 * parseInteger does its own digit arithmetic and calls parseNumber just to word a refusal. Bad
 * input is reported through an empty optional, with a reason except from parseCode, and no state
 * is kept between calls.
 */
#include "orvocalc/number_format.hpp"

#include <array>
#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <system_error>

namespace OrvoCalcs::cli {

namespace {

// The type decides the digits: 0.9f gives "0.9" as a float, but widened to double first it would
// give "0.8999999761581421".
template <typename T>
std::string shortest(T value) {
    if (value == 0) {
        return "0";  // -0 too
    }
    std::array<char, 64> buffer{};
    const auto [end, error] = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value);
    if (error != std::errc{}) {
        return "?";
    }
    return std::string(buffer.data(), end);
}

bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

// The length of the decimal number at the start of text: digits with an
// optional fraction and exponent, no sign. 0 when there is none.
std::size_t decimalLength(std::string_view text) {
    std::size_t i = 0;
    std::size_t digits = 0;
    while (i < text.size() && isDigit(text[i])) ++i, ++digits;
    if (i < text.size() && text[i] == '.') {
        ++i;
        while (i < text.size() && isDigit(text[i])) ++i, ++digits;
    }
    // "." and ".e5" end here, while "5." and ".5" hold a digit and go on.
    if (digits == 0) return 0;
    if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
        std::size_t j = i + 1;
        if (j < text.size() && (text[j] == '+' || text[j] == '-')) ++j;
        const std::size_t exponentStart = j;
        while (j < text.size() && isDigit(text[j])) ++j;
        // An exponent without digits spoils the whole number: "1e+" gives 0, not the length of
        // "1".
        if (j == exponentStart) return 0;
        i = j;
    }
    return i;
}

// Why the text is no number: the common mistakes by name.
std::string whyNotANumber(std::string_view text) {
    std::string_view unsigned_ = text;
    if (!unsigned_.empty() && (unsigned_.front() == '+' || unsigned_.front() == '-')) {
        unsigned_.remove_prefix(1);
        if (!unsigned_.empty() && (unsigned_.front() == '+' || unsigned_.front() == '-')) {
            return "has two signs";
        }
    }
    if (unsigned_.size() > 1 && unsigned_[0] == '0' && (unsigned_[1] == 'x' || unsigned_[1] == 'X')) {
        return "is hexadecimal: numbers are written in decimal";
    }
    const std::string lower = [&] {
        std::string s(unsigned_);
        for (char& c : s) c = static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
        return s;
    }();
    if (lower == "inf" || lower == "infinity" || lower == "nan") {
        return "is not a finite number";
    }
    return "is not a number";
}

}  // namespace

std::string formatDouble(double value) {
    return shortest(value);
}

std::string formatFloat(float value) {
    return shortest(value);
}

double floatAsShortDouble(float value) {
    if (!std::isfinite(value)) {
        return static_cast<double>(value);
    }
    // Reading the short text back gives the double nearest to those digits, which a plain cast
    // would not.
    return std::strtod(formatFloat(value).c_str(), nullptr);
}

std::string problemOfValue(double value, Precision precision) {
    if (!std::isfinite(value)) {
        return "is not a finite number";
    }
    if (precision == Precision::Single) {
        // 3.4028235e38 lies slightly above the largest float but rounds to it and passes; 1e39
        // becomes infinity and is refused.
        const auto single = static_cast<float>(value);
        if (!std::isfinite(single)) {
            return "is beyond the single-precision range (largest 3.4028235e38)";
        }
        // 1e-50 becomes 0 and is refused, while 1e-40 survives as a subnormal float.
        if (single == 0.0f && value != 0.0) {
            return "underflows: it is too small for single precision and would become 0";
        }
    }
    return "";
}

ParsedNumber parseNumber(std::string_view text, Precision precision) {
    if (text.empty()) {
        return {std::nullopt, "is empty"};
    }
    std::size_t start = 0;
    if (text[0] == '+' || text[0] == '-') start = 1;
    const std::size_t length = decimalLength(text.substr(start));
    // strtod would stop at the first bad character and would also take hexadecimal and "inf", so
    // the form must match to the last character before it is called.
    if (length == 0 || start + length != text.size()) {
        return {std::nullopt, whyNotANumber(text)};
    }
    const std::string token(text);
    errno = 0;
    char* end = nullptr;
    const double value = std::strtod(token.c_str(), &end);
    if (errno == ERANGE) {
        // strtod sets ERANGE at both ends of the range. An overflow returns a huge value, an
        // underflow at most the smallest normal double, so the size of the result tells them
        // apart.
        if (std::fabs(value) <= std::numeric_limits<double>::min()) {
            return {std::nullopt, "underflows: it is too small to be held and would become 0"};
        }
        return {std::nullopt, precision == Precision::Single
                                  ? "is beyond the single-precision range (largest 3.4028235e38)"
                                  : "is beyond the range of a double"};
    }
    std::string problem = problemOfValue(value, precision);
    if (!problem.empty()) {
        return {std::nullopt, problem};
    }
    // -0.0 compares equal to 0.0, so this drops the sign of a negative zero.
    return {value == 0.0 ? 0.0 : value, ""};
}

ParsedInteger parseInteger(std::string_view text, long long first, long long last) {
    const std::string range = " is outside " + std::to_string(first) + " to " + std::to_string(last);
    if (text.empty()) {
        return {std::nullopt, "is empty"};
    }
    std::size_t start = 0;
    bool negative = false;
    if (text[0] == '+' || text[0] == '-') {
        negative = text[0] == '-';
        start = 1;
    }
    std::size_t i = start;
    while (i < text.size() && isDigit(text[i])) ++i;
    if (i == start || i != text.size()) {
        // Parsed again only to choose the reason: "2.5" and "1e3" are numbers but not whole ones,
        // "abc" is no number at all.
        const ParsedNumber asNumber = parseNumber(text, Precision::Double);
        if (asNumber.value) {
            return {std::nullopt, "is not a whole number"};
        }
        return {std::nullopt, asNumber.problem};
    }
    // Eighteen digits stay below 10^18, which a long long holds, so neither the sum below nor its
    // negation can overflow.
    if (i - start > 18) {
        return {std::nullopt, range.substr(1)};
    }
    long long value = 0;
    for (std::size_t k = start; k < i; ++k) value = value * 10 + (text[k] - '0');
    if (negative) value = -value;
    if (value < first || value > last) {
        return {std::nullopt, range.substr(1)};
    }
    return {value, ""};
}

std::optional<unsigned> parseCode(std::string_view text) {
    // Five digits give at most 99999, so the sum cannot overflow; 70000 gets through the loop and
    // is refused by the check after it.
    if (text.empty() || text.size() > 5) {
        return std::nullopt;
    }
    unsigned value = 0;
    for (const char c : text) {
        if (!isDigit(c)) {
            return std::nullopt;
        }
        value = value * 10U + static_cast<unsigned>(c - '0');
    }
    if (value > 65535U) {
        return std::nullopt;
    }
    return value;
}

// "a,,b" gives "a", an empty item and "b"; empty text gives one empty item, so the result has at
// least one. The items are views into text, which must outlive them.
std::vector<std::string_view> splitList(std::string_view text, char separator) {
    std::vector<std::string_view> items;
    std::size_t start = 0;
    while (true) {
        const std::size_t next = text.find(separator, start);
        if (next == std::string_view::npos) {
            items.push_back(text.substr(start));
            return items;
        }
        items.push_back(text.substr(start, next - start));
        start = next + 1;
    }
}

}  // namespace OrvoCalcs::cli

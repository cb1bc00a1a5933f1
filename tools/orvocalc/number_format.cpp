#include "orvocalc/number_format.hpp"

#include <array>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <system_error>

namespace OrvoCalcs::cli {

namespace {

template <typename T>
std::string shortest(T value) {
    std::array<char, 64> buffer{};
    const auto [end, error] = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value);
    if (error != std::errc{}) {
        return "?";
    }
    return std::string(buffer.data(), end);
}

}  // namespace

std::string formatDouble(double value) { return shortest(value); }

std::string formatFloat(float value) { return shortest(value); }

double floatAsShortDouble(float value) {
    if (!std::isfinite(value)) {
        return static_cast<double>(value);
    }
    return std::strtod(formatFloat(value).c_str(), nullptr);
}

std::optional<double> parseNumber(std::string_view text) {
    // from_chars takes no leading '+'; accept it, as a user may well write it.
    if (!text.empty() && text.front() == '+') {
        text.remove_prefix(1);
    }
    if (text.empty()) {
        return std::nullopt;
    }
    double value = 0.0;
    const char* const end = text.data() + text.size();
    const auto [last, error] = std::from_chars(text.data(), end, value);
    if (error != std::errc{} || last != end || !std::isfinite(value)) {
        return std::nullopt;
    }
    return value;
}

std::optional<unsigned> parseCode(std::string_view text) {
    if (text.empty() || text.size() > 5) {
        return std::nullopt;
    }
    unsigned value = 0;
    for (const char c : text) {
        if (c < '0' || c > '9') {
            return std::nullopt;
        }
        value = value * 10U + static_cast<unsigned>(c - '0');
    }
    if (value > 65535U) {
        return std::nullopt;
    }
    return value;
}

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

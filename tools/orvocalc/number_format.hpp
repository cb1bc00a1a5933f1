#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace OrvoCalcs::cli {

// The shortest decimal text that reads back as exactly this value.
std::string formatDouble(double value);
std::string formatFloat(float value);

// A double that carries the digits of formatFloat(value): written to JSON it
// shows 0.9 rather than the widened 0.8999999761581421.
double floatAsShortDouble(float value);

// A finite decimal number filling the whole text, or nothing.
std::optional<double> parseNumber(std::string_view text);

// A whole number of 0 to 65535 written in decimal digits only, or nothing.
std::optional<unsigned> parseCode(std::string_view text);

// Splits "a,b,c" at the separator; empty items are kept (and rejected by the
// caller's parser).
std::vector<std::string_view> splitList(std::string_view text, char separator);

}  // namespace OrvoCalcs::cli

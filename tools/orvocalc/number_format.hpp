#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace OrvoCalcs::cli {

// The shortest decimal text that reads back as exactly this value; zero is
// "0", whatever its sign.
std::string formatDouble(double value);
std::string formatFloat(float value);

// A double that carries the digits of formatFloat(value): written to JSON it
// shows 0.9 rather than the widened 0.8999999761581421.
double floatAsShortDouble(float value);

// Where a number goes: into a single-precision value (every value the library
// takes with a unit, every value of a configuration) or into a double (mole
// fractions, the calorific value).
enum class Precision : uint8_t { Single, Double };

// The one reading of a number, for every option and every number of a file:
// a decimal number (one optional sign, digits, an optional fraction and
// exponent) that rounds to a finite value of the precision. Refused, with the
// reason: hexadecimal, two signs, infinity or NaN, a value beyond the range
// (the largest float, 3.4028235e38, is accepted: it is what the tool prints),
// and a value so small that it would become 0 (underflow). "-0" is 0.
struct ParsedNumber {
    std::optional<double> value;
    std::string problem;  // "is not a number", ... (to follow the quoted text)
};
ParsedNumber parseNumber(std::string_view text, Precision precision);

// A whole number of first to last in decimal digits, with an optional sign
// ("-0" is 0); the reason when not.
struct ParsedInteger {
    std::optional<long long> value;
    std::string problem;
};
ParsedInteger parseInteger(std::string_view text, long long first, long long last);

// A whole number of 0 to 65535 written in decimal digits only, or nothing.
std::optional<unsigned> parseCode(std::string_view text);

// The number of a finite double as the tool reads it, for a value already
// parsed elsewhere (a JSON integer): the same range and underflow rules.
std::string problemOfValue(double value, Precision precision);

// Splits "a,b,c" at the separator; empty items are kept (and rejected by the
// caller's parser).
std::vector<std::string_view> splitList(std::string_view text, char separator);

}  // namespace OrvoCalcs::cli

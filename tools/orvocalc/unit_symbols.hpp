#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string_view>

namespace OrvoCalcs::cli {

// The physical quantities whose units a user names by symbol.
enum class Quantity : uint8_t {
    kPressure,
    kTemperature,
    kDensity,
    kMassFlow,
    kVolumeFlow,
    kHeatTransferRate,
    kLevel,
    kDiameter,
    kVolume,
    kMass,
    kViscosity,
};

inline constexpr std::size_t kQuantityCount = 11;

// The library's internal codes of the units the tool names in its own code
// (the symbol table below holds them all).
namespace internalunit {
inline constexpr uint16_t kKelvin = 0;
inline constexpr uint16_t kCelsius = 1;
inline constexpr uint16_t kKgPerM3 = 97;
inline constexpr uint16_t kMPa = 132;
inline constexpr uint16_t kBar = 137;
inline constexpr uint16_t kPsia = 142;
inline constexpr uint16_t kPsig = 143;
}  // namespace internalunit

// A unit symbol of the tool and the library's internal unit code it stands
// for. Several symbols may share one code (aliases).
struct UnitSymbol {
    Quantity quantity;
    std::string_view symbol;
    uint16_t internalCode;
    std::string_view name;
    bool anyCase = false;  // also matched in another case (see unit_symbols.cpp)
};

std::span<const UnitSymbol> unitSymbols();

// Name of a quantity on the command line ("mass-flow") and back.
std::string_view quantityName(Quantity quantity);
std::optional<Quantity> quantityFromName(std::string_view name);

// The symbol of the quantity spelt so: exactly, or in another case where the
// symbol allows it (bar, BAR) and no other unit matches; null for none.
const UnitSymbol* findUnitSymbol(Quantity quantity, std::string_view symbol);

// What a pressure unit as written says of its zero.
enum class PressureReference : uint8_t { Unstated, Absolute, Gauge };

struct PressureSpelling {
    const UnitSymbol* unit = nullptr;  // null: no pressure unit
    PressureReference reference = PressureReference::Unstated;
    bool suffixed = false;  // the reference came from a suffix, not from the symbol itself
};

// A pressure unit as engineers write it: a symbol (psia and psig carry their
// reference in the symbol itself), or a symbol followed by an absolute
// suffix, "a", "(a)" or "(abs)" (bara, bar(a), kPa(a)), or by a gauge
// suffix, "g" or "(g)" (barg, mbarg, kPa(g)). The suffix is matched in any
// case; the symbol as findUnitSymbol matches it.
PressureSpelling findPressureSpelling(std::string_view text);

// The first symbol of the quantity for an internal code, or null.
const UnitSymbol* findUnitByInternalCode(Quantity quantity, uint16_t internalCode);

}  // namespace OrvoCalcs::cli

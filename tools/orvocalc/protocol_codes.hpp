#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "orvocalc/unit_symbols.hpp"

namespace OrvoCalcs::cli {

// Communication types of the library: 0 HART, 1 PROFIBUS, 2 Fieldbus.
inline constexpr uint8_t kHart = 0;
inline constexpr uint8_t kProfibus = 1;
inline constexpr uint8_t kFieldbus = 2;
inline constexpr uint8_t kCommunicationTypeCount = 3;

// "HART", "PROFIBUS", "Fieldbus", or "communication type N" for any other.
std::string communicationTypeName(uint8_t communicationType);

// "hart", "profibus", "fieldbus" (any case) or the digits 0, 1, 2.
std::optional<uint8_t> communicationTypeFromText(std::string_view text);

// The library's internal code for a protocol unit code, or nothing when the
// protocol's table does not hold the code.
std::optional<uint16_t> internalCodeOf(uint8_t communicationType, uint16_t protocolCode);

// The lowest protocol code that translates to the internal code, or nothing
// when the protocol has none.
std::optional<uint16_t> protocolCodeFor(uint8_t communicationType, uint16_t internalCode);

// The outcome of reading a unit written on the command line or in a file.
struct UnitResolution {
    std::optional<uint16_t> protocolCode;                       // set on success
    std::string error;                                          // why not, on failure
    PressureReference reference = PressureReference::Unstated;  // of a pressure spelling
    const UnitSymbol* unit = nullptr;                           // the symbol, when one was named
    bool suffixed = false;  // a pressure symbol with a reference suffix (bara, barg)
};

// What a gauge pressure spelling may stand for.
enum class GaugeUse : uint8_t {
    // Only a code that the protocol holds as gauge (psig) is taken; barg and
    // the like are refused, for the protocols hold no gauge code for them.
    CodesOnly,
    // Any gauge spelling is taken as the plain unit and reported in
    // `reference`, for a caller that adds the atmospheric pressure or says
    // that it does not.
    Flagged,
};

// A unit given as a symbol of one of the quantities (for pressure any
// spelling of findPressureSpelling), or as a protocol code in decimal
// digits, which is taken as it stands.
UnitResolution resolveUnit(std::span<const Quantity> quantities, std::string_view text, uint8_t communicationType,
                           GaugeUse gaugeUse);
inline UnitResolution resolveUnit(std::span<const Quantity> quantities, std::string_view text,
                                  uint8_t communicationType) {
    return resolveUnit(quantities, text, communicationType, GaugeUse::CodesOnly);
}

// The symbol of a protocol unit code for printing: the tool's symbol when it
// has one for the quantity, else "unit code N".
std::string unitLabel(std::span<const Quantity> quantities, uint8_t communicationType, uint16_t protocolCode);

}  // namespace OrvoCalcs::cli

/*
 * Translates between protocol unit codes, the library's internal codes and the symbols people
 * type. resolveUnit goes from text to a protocol code: digits are taken directly, a symbol is
 * looked up for its internal code and then sent through protocolCodeFor. unitLabel goes the other
 * way, through internalCodeOf. The inverse tables behind protocolCodeFor are the one shared state;
 * they are filled on first use and kept for the rest of the run.
 */
#include "orvocalc/protocol_codes.hpp"

#include <orvocalcs/orvo_db_class.hpp>

#include <array>
#include <limits>
#include <vector>

#include "orvocalc/ascii_case.hpp"
#include "orvocalc/number_format.hpp"

namespace OrvoCalcs::cli {

namespace {

constexpr uint16_t kUnitStatusOk = 0;
// Lies outside 0 to 65535, so it cannot be mistaken for a code; this is why the tables hold
// int32_t.
constexpr int32_t kNoCode = -1;

// Internal code -> lowest protocol code, for one communication type. The
// library offers the translation in one direction only, so the inverse is
// built once by asking it about every 16-bit code.
const std::vector<int32_t>& inverseTable(uint8_t communicationType) {
    static std::array<std::vector<int32_t>, kCommunicationTypeCount> tables;
    // The index is not checked here: protocolCodeFor refuses types of 3 and above before it calls.
    std::vector<int32_t>& table = tables[communicationType];
    if (table.empty()) {
        table.assign(std::size_t{std::numeric_limits<uint16_t>::max()} + 1, kNoCode);
        // The counter is wider than the code: a uint16_t would wrap from 65535 to 0 and the loop
        // would not end.
        for (uint32_t code = 0; code <= std::numeric_limits<uint16_t>::max(); ++code) {
            uint16_t status = 0;
            const uint16_t internal =
                OrvoDbClass::communicationUnitCodeConvertion(communicationType, static_cast<uint16_t>(code), &status);
            // Codes are tried upwards and a filled entry is left alone, so the lowest protocol
            // code wins when several translate to one internal code.
            if (status == kUnitStatusOk && table[internal] == kNoCode) {
                table[internal] = static_cast<int32_t>(code);
            }
        }
    }
    return table;
}

std::string quantityList(std::span<const Quantity> quantities) {
    std::string names;
    for (const Quantity quantity : quantities) {
        if (!names.empty()) {
            names += " or ";
        }
        names += quantityName(quantity);
    }
    return names;
}

}  // namespace

std::string communicationTypeName(uint8_t communicationType) {
    switch (communicationType) {
        case kHart:
            return "HART";
        case kProfibus:
            return "PROFIBUS";
        case kFieldbus:
            return "Fieldbus";
        default:
            return "communication type " + std::to_string(communicationType);
    }
}

std::optional<uint8_t> communicationTypeFromText(std::string_view text) {
    static constexpr std::array<std::string_view, kCommunicationTypeCount> kNames{"hart", "profibus", "fieldbus"};
    const std::string name = lowerAscii(text);
    for (uint8_t type = 0; type < kCommunicationTypeCount; ++type) {
        if (name == kNames[type] || name == std::to_string(type)) {
            return type;
        }
    }
    return std::nullopt;
}

std::optional<uint16_t> internalCodeOf(uint8_t communicationType, uint16_t protocolCode) {
    uint16_t status = 0;
    const uint16_t internal = OrvoDbClass::communicationUnitCodeConvertion(communicationType, protocolCode, &status);
    if (status != kUnitStatusOk) {
        return std::nullopt;
    }
    return internal;
}

std::optional<uint16_t> protocolCodeFor(uint8_t communicationType, uint16_t internalCode) {
    if (communicationType >= kCommunicationTypeCount) {
        return std::nullopt;
    }
    const int32_t code = inverseTable(communicationType)[internalCode];
    if (code == kNoCode) {
        return std::nullopt;
    }
    return static_cast<uint16_t>(code);
}

UnitResolution resolveUnit(std::span<const Quantity> quantities, std::string_view text, uint8_t communicationType,
                           GaugeUse gaugeUse) {
    // Digits win over symbols: "57" is returned as code 57 with no unit and no check against the
    // protocol's table, whereas "1000m3" is not all digits and goes on to the symbols.
    if (const std::optional<unsigned> code = parseCode(text)) {
        return {static_cast<uint16_t>(*code), {}};
    }
    // Messages are built by appending: GCC 12 warns falsely (-Wrestrict) on
    // chains of literal + std::string at high optimisation.
    std::string error("'");
    error.append(text).append("' ");
    for (const Quantity quantity : quantities) {
        PressureSpelling spelling;
        if (quantity == Quantity::kPressure) {
            spelling = findPressureSpelling(text);
        } else {
            spelling.unit = findUnitSymbol(quantity, text);
        }
        const UnitSymbol* unit = spelling.unit;
        if (unit == nullptr) {
            // Not a symbol of this quantity, so the next one is tried; the first quantity that
            // knows the text decides the outcome.
            continue;
        }
        // "barg" is read as bar plus a suffix and is caught here. "psig" is a symbol of its own,
        // so suffixed is false and it goes on to its code.
        const bool gaugeWithoutCode = spelling.reference == PressureReference::Gauge && spelling.suffixed;
        if (gaugeWithoutCode && gaugeUse == GaugeUse::CodesOnly) {
            error.append("is a gauge pressure, and the protocols have no gauge code for ")
                .append(unit->symbol)
                .append(": give the absolute pressure (")
                .append(unit->symbol)
                .append(" or ")
                .append(unit->symbol)
                .append("a)");
            return {std::nullopt, error};
        }
        // Checked only once a symbol is found, since a code given in digits does not depend on the
        // type at this point.
        if (communicationType >= kCommunicationTypeCount) {
            error.append("needs communication type 0 (HART), 1 (PROFIBUS) or 2 (Fieldbus), not ");
            error.append(std::to_string(communicationType));
            return {std::nullopt, error};
        }
        const std::optional<uint16_t> code = protocolCodeFor(communicationType, unit->internalCode);
        if (!code) {
            error.append("has no ").append(communicationTypeName(communicationType)).append(" unit code");
            return {std::nullopt, error};
        }
        // For "bara" this is the code of bar, with the reference reported as Absolute and suffixed
        // set.
        return {code, {}, spelling.reference, unit, spelling.suffixed};
    }
    error.append("is not a ").append(quantityList(quantities)).append(" unit");
    if (!quantities.empty()) {
        error.append(" (see: orvocalc units ").append(quantityName(quantities.front())).append(")");
    }
    return {std::nullopt, error};
}

std::string unitLabel(std::span<const Quantity> quantities, uint8_t communicationType, uint16_t protocolCode) {
    if (const std::optional<uint16_t> internal = internalCodeOf(communicationType, protocolCode)) {
        for (const Quantity quantity : quantities) {
            // The quantities are tried in the caller's order. A code that translates but has no
            // symbol in them ends as "unit code N", like one that does not translate.
            if (const UnitSymbol* unit = findUnitByInternalCode(quantity, *internal)) {
                return std::string(unit->symbol);
            }
        }
    }
    return "unit code " + std::to_string(protocolCode);
}

}  // namespace OrvoCalcs::cli

#include "orvocalc/units_command.hpp"

#include <iomanip>
#include <iostream>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "orvocalc/command_support.hpp"
#include "orvocalc/protocol_codes.hpp"
#include "orvocalc/unit_symbols.hpp"

namespace OrvoCalcs::cli {

namespace {

// Left-aligned in a column of `width` characters; a UTF-8 sequence (the
// degree sign) takes one column.
std::string padded(std::string_view text, std::size_t width) {
    std::size_t columns = 0;
    for (const char c : text) {
        columns += (static_cast<unsigned char>(c) & 0xC0U) != 0x80U ? 1 : 0;
    }
    std::string result(text);
    result.append(columns < width ? width - columns : 1, ' ');
    return result;
}

std::string codeText(uint8_t communicationType, uint16_t internalCode) {
    const std::optional<uint16_t> code = protocolCodeFor(communicationType, internalCode);
    return code ? std::to_string(*code) : "-";
}

int runUnits(const std::string& quantityText) {
    std::optional<Quantity> only;
    if (!quantityText.empty()) {
        only = quantityFromName(quantityText);
        if (!only) {
            std::string names;
            for (std::size_t q = 0; q < kQuantityCount; ++q) {
                names += (q == 0 ? "" : ", ");
                names += quantityName(static_cast<Quantity>(q));
            }
            throw InputError("QUANTITY: '" + quantityText + "' is not one of " + names);
        }
    }
    std::cout << padded("quantity", 20) << padded("symbol", 14) << std::setw(6) << "HART" << std::setw(10)
              << "PROFIBUS" << std::setw(10) << "Fieldbus" << "  unit\n";
    for (const UnitSymbol& unit : unitSymbols()) {
        if (only && unit.quantity != *only) {
            continue;
        }
        std::cout << padded(quantityName(unit.quantity), 20) << padded(unit.symbol, 14) << std::setw(6)
                  << codeText(kHart, unit.internalCode)
                  << std::setw(10) << codeText(kProfibus, unit.internalCode) << std::setw(10)
                  << codeText(kFieldbus, unit.internalCode) << "  " << unit.name << '\n';
    }
    return kExitSuccess;
}

}  // namespace

void addUnitsCommand(CLI::App& app, int& exitCode) {
    CLI::App* units = app.add_subcommand("units", "The unit symbols and their protocol unit codes");
    auto quantity = std::make_shared<std::string>();
    units->add_option("quantity", *quantity,
                      "pressure, temperature, density, mass-flow, volume-flow, heat-transfer-rate, "
                      "level, diameter, volume, mass or viscosity (default: all)");
    units->callback([quantity, &exitCode] { exitCode = runUnits(*quantity); });
}

}  // namespace OrvoCalcs::cli

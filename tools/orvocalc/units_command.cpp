/*
 * Prints the table of unit symbols with their HART, PROFIBUS and Fieldbus codes for the `units`
 * subcommand. Parsing fills a small shared struct, and the subcommand's callback then checks the
 * quantity, walks the symbol table and builds the whole text in memory. The text goes out in one
 * writeOutput call at the end, so a mistyped quantity stops the command before any of the table is
 * written.
 */
#include "orvocalc/units_command.hpp"

#include <iomanip>
#include <iostream>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <string_view>

#include "orvocalc/command_support.hpp"
#include "orvocalc/output_file.hpp"
#include "orvocalc/protocol_codes.hpp"
#include "orvocalc/unit_symbols.hpp"

namespace OrvoCalcs::cli {

namespace {

// Left-aligned in a column of `width` characters; a UTF-8 sequence (the
// degree sign) takes one column.
std::string padded(std::string_view text, std::size_t width) {
    // UTF-8 continuation bytes (binary 10xxxxxx) are not counted, so "°C" is three bytes but two
    // columns. Using size() here would shift the cells after it one place to the left.
    std::size_t columns = 0;
    for (const char c : text) {
        columns += (static_cast<unsigned char>(c) & 0xC0U) != 0x80U ? 1 : 0;
    }
    std::string result(text);
    // Text that fills or exceeds the width still gets one space, so it cannot run into the next
    // cell.
    result.append(columns < width ? width - columns : 1, ' ');
    return result;
}

std::string codeText(uint8_t communicationType, uint16_t internalCode) {
    // A unit without a code in this protocol shows as "-".
    const std::optional<uint16_t> code = protocolCodeFor(communicationType, internalCode);
    return code ? std::to_string(*code) : "-";
}

struct UnitsText {
    std::string quantity;
    std::string output;
};

int runUnits(const UnitsText& text) {
    const std::string& quantityText = text.quantity;
    std::optional<Quantity> only;
    if (!quantityText.empty()) {
        only = quantityFromName(quantityText);
        if (!only) {
            std::string names;
            // The cast relies on Quantity running from 0 without gaps and on kQuantityCount
            // matching it.
            for (std::size_t q = 0; q < kQuantityCount; ++q) {
                names += (q == 0 ? "" : ", ");
                names += quantityName(static_cast<Quantity>(q));
            }
            throw InputError("QUANTITY: '" + quantityText + "' is not one of " + names);
        }
    }
    std::ostringstream out;
    // These widths (20, 14, 6, 10, 10) must match those of the rows below; setw holds for one
    // insertion, hence its repetition.
    out << padded("quantity", 20) << padded("symbol", 14) << std::setw(6) << "HART" << std::setw(10) << "PROFIBUS"
        << std::setw(10) << "Fieldbus"
        << "  unit\n";
    for (const UnitSymbol& unit : unitSymbols()) {
        if (only && unit.quantity != *only) {
            continue;
        }
        out << padded(quantityName(unit.quantity), 20)
            << padded(std::string(unit.symbol) + (unit.anyCase ? "*" : ""), 14) << std::setw(6)
            << codeText(kHart, unit.internalCode) << std::setw(10) << codeText(kProfibus, unit.internalCode)
            << std::setw(10) << codeText(kFieldbus, unit.internalCode) << "  " << unit.name << '\n';
    }
    if (!only || *only == Quantity::kPressure) {
        out << "\nPressure symbols also take an absolute suffix (bara, bar(a), kPa(abs)) or a gauge suffix\n"
               "(barg, mbarg, kPa(g)); the models take absolute pressures, so a gauge pressure of a gas\n"
               "state needs --atmospheric-pressure. psig is the one gauge unit with a protocol code.\n";
    }
    out << "\nSymbols marked * match in any case (BAR, Kg/m3); the others only as shown, because another\n"
           "case names another unit (mbar and Mbar, mPa and MPa, Nm3 and nm3).\n";
    writeOutput(text.output, out.str());
    return kExitSuccess;
}

}  // namespace

void addUnitsCommand(CLI::App& app, int& exitCode) {
    CLI::App* units = app.add_subcommand("units", "The unit symbols and their protocol unit codes");
    // The options write into this struct during parsing, after this function has returned; the
    // callback's copy of the pointer keeps it alive until then. exitCode is held by reference and
    // must outlive the parse.
    auto text = std::make_shared<UnitsText>();
    units->add_option("quantity", text->quantity,
                      "pressure, temperature, density, mass-flow, volume-flow, heat-transfer-rate, "
                      "level, diameter, volume, mass or viscosity (default: all)");
    units->add_option("--output", text->output, "Write the table to FILE instead of stdout")->type_name("FILE");
    units->callback([text, &exitCode] { exitCode = runUnits(*text); });
}

}  // namespace OrvoCalcs::cli

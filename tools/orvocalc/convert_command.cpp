#include "orvocalc/convert_command.hpp"

#include <orvocalcs/orvo_calcs_class.hpp>

#include <iostream>
#include <memory>
#include <optional>
#include <string>

#include "orvocalc/command_support.hpp"
#include "orvocalc/number_format.hpp"
#include "orvocalc/protocol_codes.hpp"
#include "orvocalc/unit_symbols.hpp"

namespace OrvoCalcs::cli {

namespace {

struct ConvertText {
    std::string value;
    std::string from;
    std::string to;
    std::string protocol = "fieldbus";
};

// The quantity whose symbols include the unit, among pressure and temperature.
std::optional<Quantity> quantityOfSymbol(std::string_view symbol) {
    for (const Quantity quantity : {Quantity::kPressure, Quantity::kTemperature}) {
        if (findUnitSymbol(quantity, symbol) != nullptr) {
            return quantity;
        }
    }
    return std::nullopt;
}

int runConvert(const ConvertText& text) {
    const std::optional<uint8_t> communicationType = communicationTypeFromText(text.protocol);
    if (!communicationType) {
        throw InputError("--protocol: '" + text.protocol + "' is not hart, profibus or fieldbus");
    }
    const ParsedNumber number = parseNumber(text.value, Precision::Single);
    if (!number.value) {
        throw InputError("VALUE: '" + text.value + "' " + number.problem);
    }
    const std::optional<double> value = number.value;
    const std::optional<Quantity> quantity = quantityOfSymbol(text.from);
    if (!quantity) {
        throw InputError("FROM: '" + text.from + "' is not a pressure or temperature unit "
                         "(see: orvocalc units pressure, orvocalc units temperature)");
    }
    const Quantity quantities[] = {*quantity};
    const UnitResolution from = resolveUnit(quantities, text.from, *communicationType);
    const UnitResolution to = resolveUnit(quantities, text.to, *communicationType);
    if (!from.protocolCode) {
        throw InputError("FROM: " + from.error);
    }
    // A code given as digits would be taken as it stands; the target must be
    // a symbol of the same quantity, so that the result has a known unit.
    if (!to.protocolCode || findUnitSymbol(*quantity, text.to) == nullptr) {
        throw InputError("TO: '" + text.to + "' is not a " + std::string(quantityName(*quantity)) +
                         " unit like FROM");
    }

    int32_t status = 0;
    double converted = 0.0;
    if (*quantity == Quantity::kPressure) {
        status = OrvoCalcsClass::pressureConvertion(*communicationType, *value, *from.protocolCode,
                                                    *to.protocolCode);
        converted = OrvoCalcsClass::getConvertedPressure();
    } else {
        status = OrvoCalcsClass::temperatureConvertion(*communicationType, *value, *from.protocolCode,
                                                       *to.protocolCode);
        converted = OrvoCalcsClass::getConvertedTemperature();
    }
    if (status != 0) {
        // 35/36: a code is not in the protocol's table; 39/40: the source
        // code is no unit of the quantity. Symbols of one quantity give
        // neither, so this would point at a unit table of the tool.
        std::cout << "status " << status << ": the library rejected the unit codes " << *from.protocolCode
                  << " and " << *to.protocolCode << '\n';
        return kExitFailed;
    }
    // The conversion runs in single precision; the result is exactly a float.
    std::cout << formatFloat(static_cast<float>(converted)) << ' ' << text.to << '\n';
    return kExitSuccess;
}

}  // namespace

void addConvertCommand(CLI::App& app, int& exitCode) {
    CLI::App* convert = app.add_subcommand(
        "convert", "Convert a pressure or a temperature between units (in single precision, as the "
                   "library does)");
    auto text = std::make_shared<ConvertText>();
    convert->add_option("value", text->value, "The value")->required();
    convert->add_option("from", text->from, "Its unit symbol (e.g. bar, degF)")->required();
    convert->add_option("to", text->to, "The unit symbol to convert into")->required();
    convert->add_option("--protocol", text->protocol,
                        "Protocol whose codes carry the units: hart, profibus or fieldbus")
        ->capture_default_str();
    convert->callback([text, &exitCode] { exitCode = runConvert(*text); });
}

}  // namespace OrvoCalcs::cli

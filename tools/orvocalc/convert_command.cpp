#include "orvocalc/convert_command.hpp"

#include <orvocalcs/conversions.hpp>

#include <array>
#include <cmath>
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

// The library's quantity of each of the tool's, in the order of Quantity.
constexpr std::array<UnitQuantity, kQuantityCount> kLibraryQuantity{
    UnitQuantity::Pressure, UnitQuantity::Temperature, UnitQuantity::Density,
    UnitQuantity::MassFlow, UnitQuantity::VolumeFlow,  UnitQuantity::HeatTransferRate,
    UnitQuantity::Level,    UnitQuantity::Diameter,    UnitQuantity::Volume,
    UnitQuantity::Mass,     UnitQuantity::Viscosity,
};

bool isSymbolOf(Quantity quantity, std::string_view symbol) {
    return quantity == Quantity::kPressure ? findPressureSpelling(symbol).unit != nullptr
                                           : findUnitSymbol(quantity, symbol) != nullptr;
}

// The quantities whose symbols include the unit; a length is a level and a
// diameter alike, which convert the same, so the first one found is taken.
std::optional<Quantity> quantityOfSymbol(std::string_view symbol) {
    for (std::size_t q = 0; q < kQuantityCount; ++q) {
        const auto quantity = static_cast<Quantity>(q);
        if (isSymbolOf(quantity, symbol)) return quantity;
    }
    return std::nullopt;
}

std::string allQuantities() {
    std::string names;
    for (std::size_t q = 0; q < kQuantityCount; ++q) {
        names += q == 0 ? "" : ", ";
        names += quantityName(static_cast<Quantity>(q));
    }
    return names;
}

int runConvert(const ConvertText& text) {
    const std::optional<uint8_t> communicationType = communicationTypeFromText(text.protocol);
    if (!communicationType) {
        throw InputError("--protocol: '" + text.protocol + "' is not hart, profibus or fieldbus");
    }
    // The library converts in single precision: a value beyond it would be
    // infinite before the conversion starts.
    const ParsedNumber number = parseNumber(text.value, Precision::Single);
    if (!number.value) {
        throw InputError("VALUE: '" + text.value + "' " + number.problem);
    }
    const std::optional<Quantity> quantity = quantityOfSymbol(text.from);
    if (!quantity) {
        throw InputError("FROM: '" + text.from + "' is not a unit symbol of " + allQuantities() +
                         " (see: orvocalc units)");
    }
    // Gauge codes convert as the tables define them, as the plain unit.
    const Quantity quantities[] = {*quantity};
    const UnitResolution from = resolveUnit(quantities, text.from, *communicationType, GaugeUse::Flagged);
    if (!from.protocolCode) {
        throw InputError("FROM: " + from.error);
    }
    // A code given as digits would be taken as it stands; the target must be
    // a symbol of the same quantity, so that the result has a known unit.
    const UnitResolution to = resolveUnit(quantities, text.to, *communicationType, GaugeUse::Flagged);
    if (!to.protocolCode || !isSymbolOf(*quantity, text.to)) {
        throw InputError("TO: '" + text.to + "' is not a " + std::string(quantityName(*quantity)) + " unit like FROM");
    }
    const UnitQuantity libraryQuantity = kLibraryQuantity[static_cast<std::size_t>(*quantity)];

    if (*quantity == Quantity::kTemperature) {
        if (const std::optional<uint16_t> kelvin = protocolCodeFor(*communicationType, internalunit::kKelvin)) {
            const ConversionResult absolute =
                convertValue(libraryQuantity, *communicationType, *number.value, *from.protocolCode, *kelvin);
            if (absolute.status == kConversionOk && absolute.value < 0.0) {
                throw InputError("VALUE: " + text.value + " " + text.from + " is below absolute zero (" +
                                 formatFloat(static_cast<float>(absolute.value)) + " K)");
            }
        }
    }

    const ConversionResult converted =
        convertValue(libraryQuantity, *communicationType, *number.value, *from.protocolCode, *to.protocolCode);
    if (converted.status != kConversionOk) {
        // Symbols of one quantity never fail to convert, so this points at a
        // unit table of the tool.
        std::cout << "status " << converted.status << ": " << conversionStatusText(converted.status) << " ("
                  << *from.protocolCode << " to " << *to.protocolCode << ")\n";
        return kExitFailed;
    }
    if (!std::isfinite(converted.value)) {
        throw InputError("VALUE: " + text.value + " " + text.from + " is beyond the single-precision range in " +
                         text.to + " (largest 3.4028235e38)");
    }
    // The conversion runs in single precision; the result is exactly a float.
    std::cout << formatFloat(static_cast<float>(converted.value)) << ' ' << text.to << '\n';
    if (from.reference == PressureReference::Gauge || to.reference == PressureReference::Gauge) {
        std::cout << "note: a gauge unit converts as its plain unit (the protocol tables hold no atmospheric "
                     "pressure); add the atmospheric pressure to make it absolute\n";
    }
    return kExitSuccess;
}

}  // namespace

void addConvertCommand(CLI::App& app, int& exitCode) {
    CLI::App* convert = app.add_subcommand(
        "convert", "Convert a value between units of one quantity (in single precision, as the library does)");
    auto text = std::make_shared<ConvertText>();
    convert->add_option("value", text->value, "The value")->required();
    convert->add_option("from", text->from, "Its unit symbol (e.g. bar, degF, m3/h; see: orvocalc units)")->required();
    convert->add_option("to", text->to, "The unit symbol of the same quantity to convert into")->required();
    convert
        ->add_option("--protocol", text->protocol, "Protocol whose codes carry the units: hart, profibus or fieldbus")
        ->capture_default_str();
    convert->callback([text, &exitCode] { exitCode = runConvert(*text); });
}

}  // namespace OrvoCalcs::cli

#pragma once

#include <CLI/CLI.hpp>

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "orvocalc/gas_models.hpp"
#include "orvocalc/number_format.hpp"
#include "orvocalc/unit_symbols.hpp"

namespace OrvoCalcs::cli {

// The options of one model, as typed; read into GasInputs after parsing.
struct GasOptionText {
    std::string protocol = "fieldbus";
    std::vector<std::string> pressure;             // VALUE UNIT
    std::vector<std::string> temperature;          // VALUE UNIT
    std::vector<std::string> atmosphericPressure;  // VALUE UNIT
    std::vector<std::string> standardDensity;      // VALUE UNIT
    std::string relativeDensity;
    std::string referenceCondition = "0";
    std::vector<std::string> calorificValue;  // VALUE [UNIT]
    std::string n2 = "0";
    std::string co2 = "0";
    std::string h2 = "0";
    std::string co = "0";
    std::string composition;
    std::string root = "stable";  // GERG-2008: stable, gas or liquid
    bool properties = false;      // gas: every property (GERG-2008, detail method)
    std::string format;           // text, json or csv; empty: the command's default
    std::string output;           // a file, or empty for stdout
    // gas only
    std::string states;  // a CSV file or "-"
    unsigned threads = 0;
    // ztable only
    std::vector<std::string> pressures;     // LIST UNIT
    std::vector<std::string> temperatures;  // LIST UNIT
};

// A number of an option, or InputError with the option's name and why not.
double readNumber(const std::string& option, std::string_view text, Precision precision = Precision::Single);

// A unit symbol or code of the quantity, as a protocol code; InputError when
// none. Gauge pressure spellings are refused (see readPressure).
uint16_t readUnit(const std::string& option, Quantity quantity, std::string_view text, uint8_t communicationType);

// What the pressure of a state needs besides its value and unit: the
// atmospheric pressure, when the user gave one.
struct AtmosphericPressure {
    double value = 0.0;
    uint16_t unitCode = 0;
};

// A pressure of a gas state: an absolute pressure as it stands, or a gauge
// pressure (barg, psig, kPa(g)) plus the atmospheric pressure, converted into
// the gauge unit's plain unit. Without an atmospheric pressure a gauge unit
// is an error: the models take absolute pressures. `problem` is empty on
// success.
struct StatePressure {
    ProtocolValue pressure;
    bool madeAbsolute = false;
    std::string absoluteUnit;  // the symbol of the absolute pressure, when made absolute
    std::string problem;
};
StatePressure readStatePressure(std::string_view value, std::string_view unit, uint8_t communicationType,
                                const std::optional<AtmosphericPressure>& atmospheric);

// The unit of readStatePressure resolved once, for many values in it (a
// states file's pressure column): the code the model is given and what is
// added to each value, or the problem of the unit.
struct StatePressureUnit {
    uint16_t protocolCode = 0;
    double added = 0.0;  // the atmospheric pressure in the gauge unit
    bool madeAbsolute = false;
    std::string absoluteUnit;
    std::string problem;
};
StatePressureUnit resolveStatePressureUnit(std::string_view unit, uint8_t communicationType,
                                           const std::optional<AtmosphericPressure>& atmospheric);
StatePressure statePressureIn(std::string_view value, const StatePressureUnit& unit);

// The model's inputs other than the state. Options that the states file may
// supply (the composition) are left at 0 when not given.
GasInputs readGasInputs(const GasModelInfo& model, const GasOptionText& text);

// --atmospheric-pressure, when given; an absolute pressure.
std::optional<AtmosphericPressure> readAtmosphericPressure(const GasOptionText& text, uint8_t communicationType);

// Mole fractions as NAME=FRACTION,...
std::array<double, kGasComponentCount> readComposition(std::string_view text);

// The options of the model's inputs (protocol, reference condition, standard
// or relative density, calorific value, fractions, composition).
void addModelOptions(CLI::App& command, const GasModelInfo& model, GasOptionText& text);

}  // namespace OrvoCalcs::cli

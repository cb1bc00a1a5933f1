#pragma once

#include <nlohmann/json.hpp>

#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "orvocalc/gas_models.hpp"

namespace OrvoCalcs::cli {

enum class ReportFormat : uint8_t { Text, Json, Csv };

// --format: "text", "json" or "csv"; InputError for anything else.
ReportFormat reportFormatFromText(const std::string& text);

// One state of a gas run and what came of it.
struct StateReport {
    std::size_t line = 0;         // of the states file; 0 for the command line
    std::string pressureText;     // as given
    std::string temperatureText;  // as given
    // The pressure given to the model when a gauge pressure was made
    // absolute, with its unit symbol.
    std::optional<double> absolutePressure;
    std::string absolutePressureUnit;
    // Set when the row could not be read; nothing was computed then.
    std::string inputProblem;
    GasResult result;
    // Every property, when they were asked for (--properties).
    std::optional<OrvoCalcs::GasProperties> properties;
};

// Fills the report's result and properties from the property functions.
void setProperties(StateReport& report, const GasModelInfo& model, const OrvoCalcs::GasProperties& properties);

// The columns of the CSV form and the members of the JSON form, for a model
// and the units the states were given in.
struct ReportLayout {
    const GasModelInfo* model = nullptr;
    std::string pressureUnit;
    std::string temperatureUnit;
    bool withLine = false;  // a states file: each row names its input line
    // The symbol of the absolute pressure when the states are gauge
    // pressures: the CSV form then has an "absolute pressure" column.
    std::string absolutePressureUnit;
    bool properties = false;  // the property columns or members follow
};

// Text: the lines a person reads. A failed calculation prints its status,
// its meaning and what the model was given.
void writeTextReport(std::ostream& out, const GasModelInfo& model, const StateReport& report);

// CSV: a header, then one row per state. Empty status: the row was not read
// (text says why); empty numbers: not computed.
void writeCsvHeader(std::ostream& out, const ReportLayout& layout);
void writeCsvRow(std::ostream& out, const ReportLayout& layout, const StateReport& report);

// JSON: one object per state.
nlohmann::ordered_json reportAsJson(const ReportLayout& layout, const StateReport& report);

}  // namespace OrvoCalcs::cli

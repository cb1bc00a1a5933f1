/*
 * Writes the outcome of a gas calculation as text, CSV or JSON. The three forms share the helpers
 * that decide whether values exist, what the status means and which density label and unit apply.
 * When properties were computed, setProperties first copies their status, Z and density into the
 * ordinary result, so the writers read those from one place. For CSV, the header and the rows must
 * be written with the same ReportLayout, because it decides which optional columns appear.
 */
#include "orvocalc/gas_report.hpp"

#include "orvocalc/command_support.hpp"
#include "orvocalc/gas_property_fields.hpp"
#include "orvocalc/number_format.hpp"

namespace OrvoCalcs::cli {

namespace {

// kNone also falls through to kg/m3, so callers test for it before they ask for a unit or label.
std::string_view densityUnit(DensityKind kind) {
    return kind == DensityKind::kMolar ? "mol/dm3" : "kg/m3";
}

std::string_view densityLabel(DensityKind kind) {
    return kind == DensityKind::kMolar ? "molar density" : "density";
}

// The shared condition for showing Z, density and properties in CSV and JSON: the input was
// readable and the status is 0 or a mere warning. Status 50 marked as a warning therefore still
// shows its values.
bool computed(const StateReport& report) {
    return report.inputProblem.empty() && (report.result.status == 0 || report.result.warning);
}

// The input problem comes first because a state that was not read may still hold the default
// status 0, which would look like success. Whether properties are present selects between the two
// sets of status meanings.
std::string statusMeaning(const GasModelInfo& model, const StateReport& report) {
    if (!report.inputProblem.empty()) return report.inputProblem;
    if (report.result.status == 0) return "";
    return gasStatusMeaning(model.model, report.result.status, report.properties.has_value());
}

// A field of a CSV row: quoted when it holds a separator, a quote or a line
// break, with quotes doubled.
std::string csvField(std::string_view text) {
    // Plain text passes unchanged, so "pressure [bar]" stays unquoted, while a"b becomes "a""b".
    if (text.find_first_of(",\"\r\n") == std::string_view::npos) return std::string(text);
    std::string quoted = "\"";
    for (const char c : text) {
        quoted += c;
        if (c == '"') quoted += '"';
    }
    return quoted + '"';
}

// An empty cell keeps "not computed" distinct from a computed 0.
std::string numberOrEmpty(bool present, double value) {
    return present ? formatDouble(value) : "";
}

// A number for JSON; zero is 0, whatever its sign, as in the other forms.
nlohmann::ordered_json jsonNumber(double value) {
    // Negative zero compares equal to 0.0 and is replaced by positive zero; NaN does not and
    // passes through.
    return value == 0.0 ? 0.0 : value;
}

}  // namespace

// Overwrites status, warning, Z and density but leaves the relative density and calorific value as
// they were. The density stored is in kg/m3, so the printed label fits only a model whose
// DensityKind is kMass.
void setProperties(StateReport& report, const GasModelInfo& model, const OrvoCalcs::GasProperties& properties) {
    report.properties = properties;
    report.result.status = properties.status;
    report.result.warning = isWarningStatus(model.model, properties.status, true);
    report.result.compressibilityFactor = properties.compressibilityFactor;
    report.result.density = properties.massDensityKgPerM3;
}

// Matches exact lower-case names. An empty text is refused too, so a command's default format has
// to be filled in before the call.
ReportFormat reportFormatFromText(const std::string& text) {
    if (text == "text") return ReportFormat::Text;
    if (text == "json") return ReportFormat::Json;
    if (text == "csv") return ReportFormat::Csv;
    throw InputError("--format: '" + text + "' is not text, json or csv");
}

// Does not consult inputProblem, so the caller must deal with a state that could not be read
// before calling this.
void writeTextReport(std::ostream& out, const GasModelInfo& model, const StateReport& report) {
    out << "model: " << model.title << '\n';
    if (report.absolutePressure) {
        // The library takes the pressure in single precision.
        out << "absolute pressure: " << formatFloat(static_cast<float>(*report.absolutePressure)) << ' '
            << report.absolutePressureUnit << '\n';
    }
    const GasResult& result = report.result;
    // Tested before the plain status check because a warning also has a nonzero status. A warning
    // goes on to print the values, whereas any other nonzero status returns without them.
    if (result.warning) {
        out << "warning " << result.status << ": "
            << gasStatusMeaning(model.model, result.status, report.properties.has_value()) << '\n';
    } else if (result.status != 0) {
        out << "status " << result.status << ": "
            << gasStatusMeaning(model.model, result.status, report.properties.has_value()) << '\n';
        // What the model was given after the reference-condition correction,
        // so that a value in the wrong unit or at another reference state
        // shows.
        if (result.relativeDensity != 0.0) {
            out << "relative density given to the model: " << formatDouble(result.relativeDensity) << '\n';
        }
        // The input bit is checked as well, so the line appears only for models that take a
        // calorific value.
        if (result.calorificValue != 0.0 && (model.inputs & kInputCalorificValue) != 0) {
            out << "calorific value given to the model: " << formatDouble(result.calorificValue) << " MJ/m3\n";
        }
        return;
    }
    out << "Z: " << formatDouble(result.compressibilityFactor) << '\n';
    if (model.density == DensityKind::kNone) {
        out << "density: not computed by this model\n";
    } else {
        out << densityLabel(model.density) << ": " << formatDouble(result.density) << ' ' << densityUnit(model.density)
            << '\n';
    }
    if (report.properties) {
        const OrvoCalcs::GasProperties& p = *report.properties;
        for (const GasPropertyField& field : kGasPropertyFields) {
            out << field.label << ": " << formatDouble(p.*field.member);
            if (!field.unit.empty()) out << ' ' << field.unit;
            out << '\n';
        }
        // Printed only where the state has more than one density root; index 0 is the
        // lower-density one. The cast keeps a narrow integer type from being streamed as a
        // character.
        if (p.densityRootCount > 1) {
            out << "density roots: " << static_cast<int>(p.densityRootCount) << ", this the "
                << (p.densityRootIndex == 0 ? "lower" : "higher") << "-density one\n";
        }
    }
}

// The optional columns depend on the layout alone and not on any state, and writeCsvRow has to
// repeat the same conditions in the same order. A model without density still gets its column,
// which keeps the column count fixed.
void writeCsvHeader(std::ostream& out, const ReportLayout& layout) {
    const GasModelInfo& model = *layout.model;
    if (layout.withLine) out << "line,";
    out << csvField("pressure [" + layout.pressureUnit + "]") << ',';
    if (!layout.absolutePressureUnit.empty()) {
        out << csvField("absolute pressure [" + layout.absolutePressureUnit + "]") << ',';
    }
    out << csvField("temperature [" + layout.temperatureUnit + "]") << ",status,text,Z,";
    if (model.density == DensityKind::kNone) {
        out << "density";
    } else {
        out << csvField(std::string(densityLabel(model.density)) + " [" + std::string(densityUnit(model.density)) +
                        "]");
    }
    out << ",relative density,calorific value [MJ/m3]";
    if (layout.properties) {
        for (const GasPropertyField& field : kGasPropertyFields) {
            std::string name(field.label);
            if (!field.unit.empty()) name.append(" [").append(field.unit).append("]");
            out << ',' << csvField(name);
        }
        out << ",density roots";
    }
    out << '\n';
}

// Writes a cell for every header column even when the state failed. An unreadable state has an
// empty status and its problem in the text column.
void writeCsvRow(std::ostream& out, const ReportLayout& layout, const StateReport& report) {
    const GasResult& r = report.result;
    const bool read = report.inputProblem.empty();
    if (layout.withLine) out << report.line << ',';
    out << csvField(report.pressureText) << ',';
    if (!layout.absolutePressureUnit.empty()) {
        // Narrowed to single precision as in the text report. The cell is empty when this state
        // has no absolute pressure, although the column exists.
        out << (report.absolutePressure ? formatFloat(static_cast<float>(*report.absolutePressure)) : "") << ',';
    }
    out << csvField(report.temperatureText) << ',' << (read ? std::to_string(r.status) : "") << ','
        << csvField(statusMeaning(*layout.model, report)) << ','
        << numberOrEmpty(computed(report), r.compressibilityFactor) << ','
        << numberOrEmpty(computed(report) && layout.model->density != DensityKind::kNone, r.density) << ','
        << numberOrEmpty(read && r.relativeDensity != 0.0, r.relativeDensity) << ','
        << numberOrEmpty(read && r.calorificValue != 0.0, r.calorificValue);
    if (layout.properties) {
        const bool values = computed(report) && report.properties.has_value();
        for (const GasPropertyField& field : kGasPropertyFields) {
            // The inner condition is needed because the argument is evaluated before numberOrEmpty
            // can discard it; without it a missing properties object would be dereferenced.
            out << ',' << numberOrEmpty(values, values ? (*report.properties).*field.member : 0.0);
        }
        out << ',' << (values ? std::to_string(report.properties->densityRootCount) : "");
    }
    out << '\n';
}

// Keys keep their insertion order, so the order of these assignments is the order in the output.
// Values that are unavailable become null and their keys stay, except for the line and absolute
// pressure, which are left out when they do not apply.
nlohmann::ordered_json reportAsJson(const ReportLayout& layout, const StateReport& report) {
    const GasModelInfo& model = *layout.model;
    const GasResult& r = report.result;
    const bool read = report.inputProblem.empty();
    nlohmann::ordered_json json;
    if (layout.withLine) json["line"] = report.line;
    json["model"] = model.name;
    json["pressure"] = report.pressureText + " " + layout.pressureUnit;
    json["temperature"] = report.temperatureText + " " + layout.temperatureUnit;
    if (report.absolutePressure) {
        json["absolute_pressure"] = {{"value", floatAsShortDouble(static_cast<float>(*report.absolutePressure))},
                                     {"unit", report.absolutePressureUnit}};
    }
    // Both branches are wrapped because the conditional operator needs a common type, which an
    // integer and nullptr do not have.
    json["status"] = read ? nlohmann::ordered_json(r.status) : nlohmann::ordered_json(nullptr);
    json["text"] = statusMeaning(model, report);
    json["warning"] = read && r.warning;
    json["Z"] = computed(report) ? jsonNumber(r.compressibilityFactor) : nullptr;
    if (model.density == DensityKind::kNone) {
        json["density"] = nullptr;
        json["density_unit"] = nullptr;
    } else {
        json["density"] = computed(report) ? jsonNumber(r.density) : nullptr;
        json["density_unit"] = densityUnit(model.density);
    }
    // Zero means the model was given no such value, so it is reported as null here and for the
    // calorific value.
    json["relative_density"] = read && r.relativeDensity != 0.0 ? jsonNumber(r.relativeDensity) : nullptr;
    json["calorific_value_mj_per_m3"] = read && r.calorificValue != 0.0 ? jsonNumber(r.calorificValue) : nullptr;
    if (layout.properties) {
        if (computed(report) && report.properties) {
            nlohmann::ordered_json properties;
            for (const GasPropertyField& field : kGasPropertyFields) {
                properties[std::string(field.json)] = jsonNumber((*report.properties).*field.member);
            }
            properties["density_root_count"] = report.properties->densityRootCount;
            properties["density_root_index"] = report.properties->densityRootIndex;
            json["properties"] = properties;
        } else {
            // The key stays present when properties were requested but this state has none, so a
            // reader can tell that from a report without properties.
            json["properties"] = nullptr;
        }
    }
    return json;
}

}  // namespace OrvoCalcs::cli

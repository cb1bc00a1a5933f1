/*
 * Runs one gas calculation for each data row of a CSV text and writes the results as CSV or JSON.
 * The first line that is neither blank nor a # line becomes the header, whose columns and units
 * are resolved once; later lines are then split and read by position against it. Reading finishes
 * before computing starts, so the worker threads share a vector that no longer changes size, and
 * the output follows the order of the input. A bad option, file or header throws InputError and
 * ends the run, while a bad row only carries its problem text into the report.
 */
#include "orvocalc/gas_states.hpp"

#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <optional>
#include <sstream>
#include <thread>

#include "orvocalc/command_support.hpp"
#include "orvocalc/gas_report.hpp"
#include "orvocalc/input_file.hpp"
#include "orvocalc/output_file.hpp"
#include "orvocalc/protocol_codes.hpp"
#include "orvocalc/text_escape.hpp"

namespace OrvoCalcs::cli {

namespace {

// A composition column: the index of the value it sets.
enum class Column : uint8_t { Pressure, Temperature, N2, Co2, H2, Co, Component };

// For a component column, component indexes GasInputs::composition; for the other kinds it stays 0
// and is not read. The name is kept because readRow puts it in front of a number's problem.
struct HeaderColumn {
    Column column;
    std::size_t component = 0;  // for Column::Component
    std::string name;           // as the header gives it, without the unit
};

// Describes how to read a row by position: columns[i] belongs to field i, since readHeader adds
// exactly one entry per header field or throws. The units and codes sit here so that rows need no
// unit lookup of their own.
struct StatesHeader {
    std::vector<HeaderColumn> columns;
    std::size_t pressure = 0;     // index of the pressure column
    std::size_t temperature = 0;  // index of the temperature column
    std::string pressureUnit;
    StatePressureUnit pressureCode;    // the column's unit resolved once for every row
    std::string absolutePressureUnit;  // set when the column holds gauge pressures
    std::string temperatureUnit;
    uint16_t temperatureCode = 0;
};

// The fraction columns of the models that take single fractions.
struct FractionColumn {
    std::string_view name;
    uint8_t input;
    Column column;
};

// A name in this table is accepted as a column only when the model's inputs mask has the matching
// bit. readHeader and allowedColumns both go through it, so the columns accepted and the columns
// listed in the error agree.
constexpr FractionColumn kFractionColumns[] = {
    {"n2", kInputN2, Column::N2},
    {"co2", kInputCo2, Column::Co2},
    {"h2", kInputH2, Column::H2},
    {"co", kInputCo, Column::Co},
};

// A states file may be large (a year of hourly states is 9000 rows, well
// under a megabyte); the limit only keeps a wrong file from filling memory.
constexpr std::size_t kStatesSizeLimit = std::size_t{1} << 30;

std::string readAll(const std::string& path) {
    InputText input = readInput(path, kStatesSizeLimit, "the limit for a states file");
    if (!input.text) {
        throw InputError("--states: '" + path + "' " + input.problem);
    }
    // The move takes the text out of the optional; returning a member of a local would otherwise
    // copy the whole file.
    return std::move(*input.text);
}

// "pressure [bar]" -> ("pressure", "bar"); no brackets: unit empty.
std::pair<std::string, std::string> nameAndUnit(std::string_view field) {
    // The first '[' and a ']' as the very last character are both needed; "pressure [bar" comes
    // back whole as the name. For "pressure [bar]" the bracket is at 9 and the size is 14, so the
    // unit has 14 - 9 - 2 = 3 characters. An empty field finds no bracket, so back() is not
    // reached on it.
    const std::size_t open = field.find('[');
    if (open == std::string_view::npos || field.back() != ']') {
        return {std::string(field), ""};
    }
    std::string_view name = field.substr(0, open);
    while (!name.empty() && name.back() == ' ') name.remove_suffix(1);
    return {std::string(name), std::string(field.substr(open + 1, field.size() - open - 2))};
}

std::string allowedColumns(const GasModelInfo& model) {
    std::string names = "pressure [UNIT], temperature [UNIT]";
    for (const FractionColumn& fraction : kFractionColumns) {
        if ((model.inputs & fraction.input) != 0) names.append(", ").append(fraction.name);
    }
    if ((model.inputs & kInputComposition) != 0) names += ", the component names or formulas";
    return names;
}

// Matches each header field in turn as pressure or temperature, then as a fraction the model
// takes, then as a gas component. Throws InputError on an unknown or repeated column, a missing or
// unusable unit, or when pressure or temperature is absent, so a header that is returned has both
// indexes set by a real column.
StatesHeader readHeader(const GasModelInfo& model, const std::vector<std::string>& fields,
                        const std::optional<AtmosphericPressure>& atmospheric, uint8_t communicationType) {
    StatesHeader header;
    std::vector<bool> seenComponent(kGasComponentCount, false);
    // One slot for each kind before Component, which therefore has to stay the last enumerator.
    // Components are tracked by their own index in seenComponent, because many component columns
    // may stand side by side.
    bool seen[static_cast<std::size_t>(Column::Component)] = {};
    for (std::size_t i = 0; i < fields.size(); ++i) {
        const auto [name, unit] = nameAndUnit(fields[i]);
        std::optional<HeaderColumn> column;
        if (name == "pressure" || name == "temperature") {
            const bool isPressure = name == "pressure";
            if (unit.empty()) {
                throw InputError("--states: the " + name + " column needs its unit: " + name + " [UNIT]");
            }
            if (isPressure) {
                // The unit alone decides whether the column is usable.
                header.pressureCode = resolveStatePressureUnit(unit, communicationType, atmospheric);
                if (!header.pressureCode.problem.empty()) {
                    throw InputError("--states: pressure column: " + header.pressureCode.problem);
                }
                header.pressure = i;
                header.pressureUnit = unit;
                header.absolutePressureUnit = header.pressureCode.absoluteUnit;
            } else {
                header.temperatureCode =
                    readUnit("--states: temperature column", Quantity::kTemperature, unit, communicationType);
                header.temperature = i;
                header.temperatureUnit = unit;
            }
            column = HeaderColumn{isPressure ? Column::Pressure : Column::Temperature, 0, name};
        }
        for (const FractionColumn& fraction : kFractionColumns) {
            if ((model.inputs & fraction.input) != 0 && name == fraction.name) {
                column = HeaderColumn{fraction.column, 0, name};
            }
        }
        // Runs only for a name not matched yet, so a column already taken as pressure, temperature
        // or a fraction is not looked up as a component too.
        if ((model.inputs & kInputComposition) != 0 && !column) {
            const std::size_t component = findGasComponent(name);
            if (component != kGasComponentCount) {
                // The check is on the component's index and not on the header text, so two
                // different spellings that find the same component count as a repeat.
                if (seenComponent[component]) {
                    throw InputError("--states: " + std::string(kGasComponents[component].name) + " has two columns");
                }
                seenComponent[component] = true;
                column = HeaderColumn{Column::Component, component, name};
            }
        }
        if (!column) {
            throw InputError("--states: column '" + fields[i] + "' is not one of " + allowedColumns(model));
        }
        // Component columns were checked above and have no slot in seen; indexing it with
        // Column::Component would run past its end.
        if (column->column != Column::Component) {
            bool& before = seen[static_cast<std::size_t>(column->column)];
            if (before) throw InputError("--states: column '" + name + "' is given twice");
            before = true;
        }
        header.columns.push_back(*column);
    }
    if (!seen[static_cast<std::size_t>(Column::Pressure)] || !seen[static_cast<std::size_t>(Column::Temperature)]) {
        throw InputError("--states: the header needs a pressure [UNIT] and a temperature [UNIT] column");
    }
    return header;
}

// One row ready to compute, or the reason it is not.
struct StateRow {
    // When report.inputProblem is set, computeRows skips the row, and the inputs, pressure and
    // temperature may be only partly filled.
    StateReport report;
    GasInputs inputs;
    ProtocolValue pressure;
    ProtocolValue temperature;
};

// Never throws InputError itself: whatever is wrong with the row goes into report.inputProblem.
// The header must come from readHeader, whose indexes are used here unchecked.
StateRow readRow(const StatesHeader& header, const std::vector<std::string>& fields, std::size_t line,
                 const GasInputs& inputs) {
    StateRow row;
    row.report.line = line;
    // Each row starts from its own copy of the command line's inputs, so a composition column
    // replaces the value for this row only and the others keep theirs.
    row.inputs = inputs;
    // Has to come before the fields are indexed, as a short row might not reach the pressure or
    // temperature column. Such a row is reported with both texts empty.
    if (fields.size() != header.columns.size()) {
        row.report.inputProblem =
            std::to_string(fields.size()) + " fields, the header has " + std::to_string(header.columns.size());
        return row;
    }
    // Stored before parsing, so a row whose number is refused still shows what was given.
    row.report.pressureText = fields[header.pressure];
    row.report.temperatureText = fields[header.temperature];
    // Ends at the first problem, so the report names the leftmost bad field.
    for (std::size_t i = 0; i < fields.size() && row.report.inputProblem.empty(); ++i) {
        const HeaderColumn& column = header.columns[i];
        if (column.column == Column::Pressure) {
            const StatePressure pressure = statePressureIn(fields[i], header.pressureCode);
            if (!pressure.problem.empty()) {
                row.report.inputProblem = "pressure: " + pressure.problem;
            } else {
                row.pressure = pressure.pressure;
                // Set only when a gauge pressure was converted; otherwise the optional stays
                // empty.
                if (pressure.madeAbsolute) {
                    row.report.absolutePressure = pressure.pressure.value;
                    row.report.absolutePressureUnit = pressure.absoluteUnit;
                }
            }
            continue;
        }
        const Precision precision = column.column == Column::Temperature ? Precision::Single : Precision::Double;
        const ParsedNumber number = parseNumber(fields[i], precision);
        if (!number.value) {
            row.report.inputProblem = column.name + ": '" + fields[i] + "' " + number.problem;
            continue;
        }
        switch (column.column) {
            case Column::Temperature:
                row.temperature = {*number.value, header.temperatureCode};
                break;
            case Column::N2:
                row.inputs.n2 = *number.value;
                break;
            case Column::Co2:
                row.inputs.co2 = *number.value;
                break;
            case Column::H2:
                row.inputs.h2 = *number.value;
                break;
            case Column::Co:
                row.inputs.co = *number.value;
                break;
            case Column::Component:
                row.inputs.composition[column.component] = *number.value;
                break;
            // Not reached, since pressure fields leave through the continue above; listing it
            // keeps the switch complete over the enum.
            case Column::Pressure:
                break;
        }
    }
    return row;
}

// Computes every readable row on `threadCount` threads; shows progress on a
// terminal's stderr once the run has taken a second.
void computeRows(const GasModelInfo& model, std::vector<StateRow>& rows, unsigned threadCount, bool properties) {
    // next hands each index to exactly one thread, so rows need no lock. Each thread's last
    // increment goes past the end, which is why progress is counted separately in done.
    std::atomic<std::size_t> next{0};
    std::atomic<std::size_t> done{0};
    const auto work = [&] {
        for (std::size_t i = next++; i < rows.size(); i = next++) {
            StateRow& row = rows[i];
            if (row.report.inputProblem.empty() && properties) {
                setProperties(row.report, model,
                              runGasProperties(model.model, row.inputs, row.pressure, row.temperature));
            } else if (row.report.inputProblem.empty()) {
                row.report.result = runGasModel(model.model, row.inputs, row.pressure, row.temperature);
            }
            // Counted for unreadable rows as well; otherwise done would never reach rows.size()
            // and the watching loop below would not end.
            ++done;
        }
    };
    std::vector<std::thread> workers;
    // Starts one thread fewer than asked for, as one more computing thread is added below. With
    // threadCount 4 that is three workers plus this thread, or, when progress is shown, four
    // workers while this thread only watches.
    for (unsigned t = 1; t < threadCount; ++t) workers.emplace_back(work);
    if (threadCount <= 1 || isatty(STDERR_FILENO) == 0) {
        work();
    } else {
        // The main thread watches, the workers compute.
        workers.emplace_back(work);
        const auto start = std::chrono::steady_clock::now();
        bool shown = false;
        // Polls every 100 ms and prints only after a second, so short runs leave stderr alone. The
        // carriage return makes each count overwrite the previous one.
        while (done.load() < rows.size()) {
            std::this_thread::sleep_for(std::chrono::milliseconds(100));
            if (std::chrono::steady_clock::now() - start >= std::chrono::seconds(1)) {
                std::cerr << "\rorvocalc: " << done.load() << " of " << rows.size() << " states" << std::flush;
                shown = true;
            }
        }
        // The loop can end between two prints, so the final count is written here, with the line
        // break that frees the terminal line.
        if (shown) std::cerr << "\rorvocalc: " << rows.size() << " of " << rows.size() << " states\n";
    }
    // The caller reads the rows as soon as this returns, so all workers must have finished;
    // destroying a thread that is still joinable would also terminate the program.
    for (std::thread& worker : workers) worker.join();
}

}  // namespace

// Walks the line once, with quoted saying whether the current character is inside quotes. For ` "a
// ""b""" , c ` the fields are `a "b"` and `c`: the blank before the opening quote is cleared, each
// doubled quote adds one, and the blank before the comma is ignored. A line with n commas outside
// quotes gives n + 1 fields, so an empty line gives one empty field.
std::vector<std::string> splitCsvLine(std::string_view line) {
    std::vector<std::string> fields;
    std::string field;
    bool quoted = false;
    // Stays set after the closing quote until the field ends. It keeps finish from trimming blanks
    // that were inside the quotes, and keeps what follows the closing quote out of the field.
    bool wasQuoted = false;
    const auto finish = [&] {
        if (!wasQuoted) {
            const std::size_t first = field.find_first_not_of(" \t");
            const std::size_t last = field.find_last_not_of(" \t");
            field = first == std::string::npos ? "" : field.substr(first, last - first + 1);
        }
        fields.push_back(field);
        field.clear();
        wasQuoted = false;
    };
    for (std::size_t i = 0; i < line.size(); ++i) {
        const char c = line[i];
        if (quoted) {
            if (c == '"' && i + 1 < line.size() && line[i + 1] == '"') {
                field += '"';
                // Steps over the second quote of the pair, which would otherwise be taken as the
                // closing one.
                ++i;
            } else if (c == '"') {
                quoted = false;
            } else {
                field += c;
            }
        } else if (c == '"' && field.find_first_not_of(" \t") == std::string::npos) {
            // A quote opens a quoted field only when nothing but blanks came before it; later in
            // an unquoted field it is an ordinary character.
            field.clear();
            quoted = true;
            wasQuoted = true;
        } else if (c == ',') {
            finish();
        } else if (!wasQuoted) {
            field += c;
        }
    }
    // No comma follows the last field, so it is closed here.
    finish();
    return fields;
}

int runGasStates(const GasModelInfo& model, const GasOptionText& text, const GasInputs& inputs) {
    // The format and the atmospheric pressure are settled before the file is opened, so a wrong
    // option is reported without reading a large input first.
    const ReportFormat format = reportFormatFromText(text.format.empty() ? "csv" : text.format);
    if (format == ReportFormat::Text) {
        throw InputError("--states writes csv or json (--format csv|json)");
    }
    const std::optional<AtmosphericPressure> atmospheric = readAtmosphericPressure(text, inputs.communicationType);
    const std::string content = readAll(text.states);

    std::optional<StatesHeader> header;
    std::vector<StateRow> rows;
    std::size_t lineNumber = 0;
    std::size_t start = 0;
    while (start < content.size()) {
        std::size_t end = content.find('\n', start);
        // A last line without a line break ends at the end of the text; start then becomes size +
        // 1 and the loop stops.
        if (end == std::string::npos) end = content.size();
        std::string_view line(content.data() + start, end - start);
        start = end + 1;
        // Counted before blank and # lines are skipped, so the number in the report matches the
        // line in the file.
        ++lineNumber;
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        // The blank test comes first and also catches an empty line, on which front() must not be
        // called.
        if (line.find_first_not_of(" \t") == std::string_view::npos || line.front() == '#') continue;
        const std::vector<std::string> fields = splitCsvLine(line);
        if (!header) {
            header = readHeader(model, fields, atmospheric, inputs.communicationType);
            continue;
        }
        rows.push_back(readRow(*header, fields, lineNumber, inputs));
    }
    if (!header) {
        throw InputError("--states: '" + text.states + "' has no header line (pressure [UNIT],temperature [UNIT])");
    }

    // hardware_concurrency may return 0 when the count is unknown, hence the floor of 1.
    unsigned threads = text.threads != 0 ? text.threads : std::max(1U, std::thread::hardware_concurrency());
    // No more threads than rows: 8 threads for 3 rows become 3. The inner max keeps the count at 1
    // for a file with only a header.
    threads = static_cast<unsigned>(std::min<std::size_t>(threads, std::max<std::size_t>(rows.size(), 1)));
    computeRows(model, rows, threads, text.properties);
    // A row's problem quotes what the file holds; it reaches the output, so
    // its control characters are escaped.
    for (StateRow& row : rows) {
        row.report.inputProblem = escapeControls(row.report.inputProblem);
        row.report.pressureText = escapeControls(row.report.pressureText);
        row.report.temperatureText = escapeControls(row.report.temperatureText);
    }

    ReportLayout layout{&model, header->pressureUnit, header->temperatureUnit, true, {}};
    layout.absolutePressureUnit = header->absolutePressureUnit;
    layout.properties = text.properties;
    // The whole output is gathered in memory and handed over once, after all rows are done.
    std::ostringstream out;
    bool allComputed = true;
    if (format == ReportFormat::Csv) {
        writeCsvHeader(out, layout);
    } else {
        out << "[";
    }
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const StateReport& report = rows[i].report;
        // A result with a warning counts as computed even though its status is not 0; an
        // unreadable row or any other non-zero status turns the exit status to kExitFailed.
        allComputed =
            allComputed && report.inputProblem.empty() && (report.result.status == 0 || report.result.warning);
        if (format == ReportFormat::Csv) {
            writeCsvRow(out, layout, report);
        } else {
            out << (i == 0 ? "\n  " : ",\n  ") << reportAsJson(layout, report).dump();
        }
    }
    // Without rows this completes "[" to "[]", a valid empty array; otherwise the bracket goes on
    // its own line.
    if (format == ReportFormat::Json) out << (rows.empty() ? "]\n" : "\n]\n");
    writeOutput(text.output, out.str());
    return allComputed ? kExitSuccess : kExitFailed;
}

}  // namespace OrvoCalcs::cli

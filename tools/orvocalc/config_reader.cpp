/*
 * Fills an OrvoDbClass from JSON text and gathers what is wrong with it as problems and warnings
 * instead of stopping at the first. readConfiguration parses the text and deals with failures of
 * the text as a whole; readObject then sorts the members into known, unknown and repeated keys and
 * passes the known ones to a Reader, which checks each value and writes it to the record. The
 * order matters: the fields that decide how units are read come first, and the check of numeric
 * unit codes runs after the last member. A failed value leaves its field as it was, so a record
 * with problems may be partly filled.
 */
#include "orvocalc/config_reader.hpp"

#include <orvocalcs/conversions.hpp>

#include <algorithm>
#include <array>
#include <limits>
#include <new>
#include <type_traits>
#include <variant>

#include "orvocalc/config_fields.hpp"
#include "orvocalc/config_json.hpp"
#include "orvocalc/field_suggestions.hpp"
#include "orvocalc/input_file.hpp"
#include "orvocalc/nearest_names.hpp"
#include "orvocalc/number_format.hpp"
#include "orvocalc/protocol_codes.hpp"
#include "orvocalc/text_escape.hpp"

namespace OrvoCalcs::cli {

namespace {

// Enough to show what is wrong with any file; a longer list would only
// repeat itself.
constexpr std::size_t kMaxProblems = 100;
// The length of the longest table in ConfigMember. It limits the elements the parser keeps, so a
// longer table type needs a higher value here, or readValue would index past the kept elements.
constexpr std::size_t kLongestTable = 63;
constexpr uint16_t kLargestUnitCode = 65535;

// Unit symbols are read with the record's communication type, and the mass
// flow unit's quantity depends on the medium and the gas selection; these
// fields are therefore read before all others.
constexpr std::array<std::string_view, 3> kReadFirst{"gpd_communication_type", "gpd_medium_selection",
                                                     "fcd_mass_flow_gas_selection"};

// The library's quantity of each of the tool's.
constexpr std::array<std::pair<Quantity, UnitQuantity>, kQuantityCount> kLibraryQuantities{{
    {Quantity::kPressure, UnitQuantity::Pressure},
    {Quantity::kTemperature, UnitQuantity::Temperature},
    {Quantity::kDensity, UnitQuantity::Density},
    {Quantity::kMassFlow, UnitQuantity::MassFlow},
    {Quantity::kVolumeFlow, UnitQuantity::VolumeFlow},
    {Quantity::kHeatTransferRate, UnitQuantity::HeatTransferRate},
    {Quantity::kLevel, UnitQuantity::Level},
    {Quantity::kDiameter, UnitQuantity::Diameter},
    {Quantity::kVolume, UnitQuantity::Volume},
    {Quantity::kMass, UnitQuantity::Mass},
    {Quantity::kViscosity, UnitQuantity::Viscosity},
}};

// Whether the protocol code is a unit of the quantity: 1 yes, 0 no, -1 the
// protocol has no such code.
int codeOfQuantity(Quantity quantity, uint8_t communicationType, uint16_t code) {
    // Converting 1.0 from the code to itself is a probe: the number does not matter, only the
    // status the library returns for the pair of quantity and code.
    for (const auto& [tool, library] : kLibraryQuantities) {
        if (tool != quantity) continue;
        const int32_t status = convertValue(library, communicationType, 1.0, code, code).status;
        if (status == kConversionFromCodeUnknown) return -1;
        return status == kConversionOk ? 1 : 0;
    }
    return 0;
}

std::string quantityList(std::span<const Quantity> quantities) {
    std::vector<std::string_view> names;
    for (const Quantity quantity : quantities) names.push_back(quantityName(quantity));
    return joinAlternatives(names);
}

// A unit given as a number, kept for warnOfForeignUnitCodes. Symbols need no such check, since
// they are resolved against the field's own quantities. The pointer has to stay valid for the life
// of the Reader.
struct NumericUnit {
    const ConfigField* field;
    uint16_t code;
};

// Applies members to the record and collects the findings. It holds references to both, so they
// must outlive it, and finish() has to be its last call.
class Reader {
public:
    Reader(ConfigReading& reading, OrvoDbClass& record) : reading_(reading), record_(record) {}

    // count_ grows even when the list is full, so that readMember can still tell that a value
    // failed. The 101st problem is not listed but sets tooMany_.
    void problem(std::string key, const std::string& message, std::vector<std::string> suggestions = {}) {
        ++count_;
        if (reading_.problems.size() == kMaxProblems) {
            tooMany_ = true;
            return;
        }
        reading_.problems.push_back({std::move(key), escapeControls(message), std::move(suggestions)});
    }

    // The text holds more than was read.
    void noteMore() { tooMany_ = true; }

    // The closing entry comes on top of the limit, so the list can reach 101. Its wording also
    // fits a truncated text: of the members kept there, at least 100 are unknown or repeated keys.
    void finish() {
        if (tooMany_) {
            reading_.problems.push_back(
                {"", "more problems follow: only the first " + std::to_string(kMaxProblems) + " are listed", {}});
        }
    }

    void readMember(const ConfigField& field, const JsonMember& member) {
        const std::size_t before = count_;
        if (field.unit) {
            readUnit(field, member);
        } else {
            // The member pointer's type selects the readValue overload: integer, float or table.
            std::visit([&](auto pointer) { readValue(member.key, member.value, record_.*pointer); }, field.member);
        }
        // Compares count_ and not the length of the list, which stops growing at the limit; a bad
        // calculation type after 100 problems would otherwise pass as read.
        if (field.name == "gpd_calculation_type" && count_ == before) {
            reading_.calculationType = record_.gpd_calculation_type;
        }
    }

    // A unit code of another quantity: the check translates it and goes on.
    void warnOfForeignUnitCodes() {
        const uint8_t comm = record_.gpd_communication_type;
        // Without a valid communication type the codes cannot be looked up, so there is nothing to
        // warn about.
        if (comm >= kCommunicationTypeCount) return;
        for (const NumericUnit& unit : numericUnits_) {
            const std::span<const Quantity> wanted = quantitiesOf(*unit.field);
            // A code the protocol lacks is the check's own error.
            bool fits = false;
            bool known = true;
            for (const Quantity quantity : wanted) {
                // One matching quantity is enough for the code to fit, but a single -1 marks it as
                // unknown and suppresses the warning.
                const int of = codeOfQuantity(quantity, comm, unit.code);
                known = known && of >= 0;
                fits = fits || of == 1;
            }
            if (fits || !known) continue;
            std::string message = "unit code " + std::to_string(unit.code) + " is ";
            std::optional<Quantity> actual;
            for (const auto& [quantity, library] : kLibraryQuantities) {
                // Keeps the first match in the order of kLibraryQuantities.
                if (!actual && codeOfQuantity(quantity, comm, unit.code) == 1) actual = quantity;
            }
            if (actual) {
                const Quantity its[] = {*actual};
                const std::string label = unitLabel(its, comm, unit.code);
                message.append("a ").append(quantityName(*actual)).append(" unit");
                // A label that itself begins with "unit code" would only repeat the start of the
                // message.
                if (label.rfind("unit code", 0) != 0) message.append(" (").append(label).append(")");
                message.append(", not a ");
            } else {
                message.append("no ");
            }
            message.append(quantityList(wanted))
                .append(" unit: the check accepts it and takes the values in this unit as they stand");
            reading_.warnings.push_back({std::string(unit.field->name), escapeControls(message), {}});
        }
    }

private:
    // Needs a field with a unit. For the mass flow unit the answer depends on the record's present
    // content, which is why the selections in kReadFirst have to be read before it.
    std::span<const Quantity> quantitiesOf(const ConfigField& field) {
        if (*field.unit == Quantity::kMassFlow) return massFlowUnitQuantities(record_);
        for (const auto& [quantity, library] : kLibraryQuantities) {
            // The span points into the constant table, so it stays valid after the return; binding
            // the pair by value would leave it dangling.
            if (quantity == *field.unit) return {&quantity, 1};
        }
        return {};
    }

    // The limit `last` must fit Int, because the cast does not check. The target changes only on
    // success. 5.0 is refused although it is whole, since its kind is Number.
    template <typename Int>
    bool readInteger(const std::string& key, const JsonValue& value, long long last, Int& target) {
        if (value.kind != JsonKind::Integer) {
            problem(key, "expected an integer of 0 to " + std::to_string(last) + ", found " +
                             std::string(kindName(value.kind)));
            return false;
        }
        const ParsedInteger parsed = parseInteger(value.text, 0, last);
        if (!parsed.value) {
            problem(key, value.text + " " + parsed.problem);
            return false;
        }
        target = static_cast<Int>(*parsed.value);
        return true;
    }

    // Takes both number kinds, so 20 and 20.0 are equally good for a float field. The result tells
    // the table reader whether the element can be used.
    bool readFloat(const std::string& key, const JsonValue& value, float& target) {
        if (value.kind != JsonKind::Integer && value.kind != JsonKind::Number) {
            problem(key, "expected a number, found " + std::string(kindName(value.kind)));
            return false;
        }
        const ParsedNumber parsed = parseNumber(value.text, Precision::Single);
        if (!parsed.value) {
            problem(key, value.text + " " + parsed.problem);
            return false;
        }
        target = static_cast<float>(*parsed.value);
        return true;
    }

    void readValue(const std::string& key, const JsonValue& value, float& target) { readFloat(key, value, target); }

    template <typename Int>
    requires std::is_integral_v<Int>
    void readValue(const std::string& key, const JsonValue& value, Int& target) {
        // The type sets the limit: 255 for an 8-bit field, so 300 is a problem there, and 65535
        // for a 16-bit one.
        readInteger(key, value, std::numeric_limits<Int>::max(), target);
    }

    template <std::size_t N>
    void readValue(const std::string& key, const JsonValue& value, std::array<float, N>& target) {
        const std::string expected = "expected an array of " + std::to_string(N) + " numbers, found ";
        if (value.kind != JsonKind::Array) {
            problem(key, expected + std::string(kindName(value.kind)));
            return;
        }
        // size is the true length even where elements were cut off. Once it equals N, which is at
        // most kLongestTable, there are N elements to index below.
        if (value.size != N) {
            problem(key, expected + std::to_string(value.size));
            return;
        }
        std::array<float, N> table{};
        bool usable = true;
        for (std::size_t i = 0; i < N; ++i) {
            // readFloat stands before && so that it runs for each element even after a failure,
            // and each bad element gets its own problem, such as "name[2]".
            usable = readFloat(key + "[" + std::to_string(i) + "]", value.elements[i], table[i]) && usable;
        }
        // A table is taken whole or not at all; one bad element leaves the record's table
        // untouched.
        if (usable) target = table;
    }

    void readUnit(const ConfigField& field, const JsonMember& member) {
        // A field with a unit must be a 16-bit member: std::get throws std::bad_variant_access for
        // another type, and readConfiguration catches only std::bad_alloc.
        uint16_t& target = record_.*std::get<uint16_t OrvoDbClass::*>(field.member);
        const JsonValue& value = member.value;
        if (value.kind == JsonKind::Integer) {
            if (readInteger(member.key, value, kLargestUnitCode, target)) numericUnits_.push_back({&field, target});
            return;
        }
        if (value.kind != JsonKind::String) {
            problem(member.key, "expected a unit symbol or a unit code of 0 to " + std::to_string(kLargestUnitCode) +
                                    ", found " + std::string(kindName(value.kind)));
            return;
        }
        // Uses the communication type in the record at this moment: the one from the text if it
        // was read without a problem, otherwise the one the caller's record came with.
        const UnitResolution unit = resolveUnit(quantitiesOf(field), value.text, record_.gpd_communication_type);
        if (!unit.protocolCode) {
            problem(member.key, unit.error);
            return;
        }
        target = *unit.protocolCode;
    }

    ConfigReading& reading_;
    OrvoDbClass& record_;
    std::vector<NumericUnit> numericUnits_;
    std::size_t count_ = 0;
    bool tooMany_ = false;
};

// "not a field ...", with the field an "_internal" key stands for or the
// nearest names.
void reportUnknownKey(Reader& reader, const std::string& key) {
    constexpr std::string_view kInternal = "_internal";
    std::string message = "not a field of the configuration record";
    // The strict comparison keeps a key that is just "_internal" from being cut to an empty name.
    // "gpd_density_unit_internal" becomes "gpd_density_unit"; if the rest is no unit field, the
    // nearest names are offered instead.
    if (key.size() > kInternal.size() && key.ends_with(kInternal)) {
        const std::string_view base = std::string_view(key).substr(0, key.size() - kInternal.size());
        if (const ConfigField* field = findConfigField(base); field != nullptr && field->unit) {
            reader.problem(key, message.append(": the check sets it from ").append(base));
            return;
        }
    }
    const std::vector<std::string_view> near = nearestFieldNames(key);
    if (!near.empty()) message.append("; did you mean ").append(joinAlternatives(near)).append("?");
    reader.problem(key, message, std::vector<std::string>(near.begin(), near.end()));
}

void readObject(const JsonObjectText& object, ConfigReading& reading, OrvoDbClass& record) {
    Reader reader(reading, record);
    if (object.truncated) reader.noteMore();
    // The first member of each key is read; a repeated one is a problem.
    std::vector<const JsonMember*> firsts;
    // These views, like the pointers in firsts, refer to object.members, which must not change
    // while they are in use.
    std::vector<std::string_view> seen;
    for (const JsonMember& member : object.members) {
        if (std::find(seen.begin(), seen.end(), member.key) != seen.end()) {
            reader.problem(member.key, "given more than once");
            continue;
        }
        // Unknown keys are noted too, so a second use of one is reported as repeated and not as
        // unknown again.
        seen.push_back(member.key);
        const ConfigField* field = findConfigField(member.key);
        if (field == nullptr) {
            reportUnknownKey(reader, member.key);
            continue;
        }
        // Takes the name from the field table and not from the member, whose key is gone once
        // readConfiguration returns. The field counts as given even if its value fails later.
        reading.givenFields.push_back(field->name);
        firsts.push_back(&member);
    }
    const auto isReadFirst = [](std::string_view key) {
        return std::find(kReadFirst.begin(), kReadFirst.end(), key) != kReadFirst.end();
    };
    // The outer loop follows kReadFirst, not the text: a unit symbol written before
    // gpd_communication_type is still resolved with the type the text gives.
    for (const std::string_view first : kReadFirst) {
        for (const JsonMember* member : firsts) {
            if (member->key == first) reader.readMember(*findConfigField(first), *member);
        }
    }
    for (const JsonMember* member : firsts) {
        if (!isReadFirst(member->key)) reader.readMember(*findConfigField(member->key), *member);
    }
    reader.warnOfForeignUnitCodes();
    reader.finish();
}

}  // namespace

// The key is escaped only here, because ConfigProblem keeps it exactly as written; the message is
// already printable.
std::string problemText(const ConfigProblem& problem) {
    if (problem.key.empty()) return problem.message;
    return escapeControls(problem.key) + ": " + problem.message;
}

ConfigReading readConfiguration(std::string_view text, OrvoDbClass& record) {
    ConfigReading reading;
    try {
        // Each field at most once and at most kMaxProblems other members:
        // beyond that, every further member would be one more problem.
        JsonObjectText object = parseJsonObject(text, configFields().size() + kMaxProblems, kLongestTable);
        // After a syntax error nothing goes into the record, not even the members that were read
        // before it.
        if (!object.syntaxError.empty()) {
            reading.problems.push_back({"", "not valid JSON: " + object.syntaxError, {}});
            return reading;
        }
        const bool overflow = !object.overflowNumber.empty();
        // A text that is just 1e400 leaves the kind at Null, so the overflow is excluded here and
        // reported below as the number it is.
        if (object.kind != JsonKind::Object && !overflow) {
            reading.problems.push_back(
                {"",
                 "a configuration is a JSON object of record fields, found " + std::string(kindName(object.kind)),
                 {}});
            return reading;
        }
        // The member whose number overflowed has no value (or an incomplete
        // array): only the number is reported.
        if (overflow && !object.members.empty()) object.members.pop_back();
        if (object.kind == JsonKind::Object) readObject(object, reading, record);
        if (overflow) {
            // Parsed again only for the wording of the problem: what exceeds a double exceeds
            // single precision too. The entries below are added directly, so they appear even when
            // the list is at its limit.
            const ParsedNumber parsed = parseNumber(object.overflowNumber, Precision::Single);
            reading.problems.push_back(
                {object.overflowKey, escapeControls(object.overflowNumber + " " + parsed.problem), {}});
            reading.problems.push_back(
                {"",
                 "the rest of the text is not read: the JSON reader stops at a number beyond the range of a double",
                 {}});
        }
        // Says only that the text was read to its end; there may still be problems. The early
        // returns leave it false.
        reading.complete = !overflow && !object.truncated;
    } catch (const std::bad_alloc&) {
        // Drops the lists gathered so far, but fields already written to the record keep their new
        // values.
        reading = ConfigReading{};
        reading.problems.push_back({"", "cannot be read: out of memory", {}});
    }
    return reading;
}

std::vector<std::string> readConfigText(const std::string& text, OrvoDbClass& record) {
    std::vector<std::string> lines;
    // The loop's reference to the member keeps the whole temporary ConfigReading alive. Its
    // warnings are not passed on.
    for (const ConfigProblem& problem : readConfiguration(text, record).problems) {
        lines.push_back(problemText(problem));
    }
    return lines;
}

// An unreadable input gives a single line with the escaped path and leaves the record untouched;
// an empty result means no problems.
std::vector<std::string> readConfigFile(const std::string& path, OrvoDbClass& record) {
    const InputText input = readInput(path, kConfigSizeLimit);
    if (!input.text) {
        return {escapeControls(path) + ": " + input.problem};
    }
    return readConfigText(*input.text, record);
}

}  // namespace OrvoCalcs::cli

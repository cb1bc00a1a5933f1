// The native side of the page tests: reads a JSON array of requests on
// standard input and writes the native answers as a JSON array, numbers as
// the hexadecimal bits of their float or double, so that the tests compare
// what the page shows with this machine's build bit for bit.
//
//   {"kind": "check", "file": PATH}
//       the configuration read with the tool's reader and checked
//   {"kind": "gas", "model": ID, "protocol": 2, "pressure": {"value", "unit"},
//    "temperature": {...}, "referenceCondition", "standardDensity": {...},
//    "calorificValue", "nitrogen", "carbonDioxide", "hydrogen",
//    "carbonMonoxide", "composition": {NAME: FRACTION}, "root": "stable" |
//    "gas" | "liquid", "properties": true}
//       one calculation as the tool makes it (through the protocol form, or
//       the state converted for GERG-2008); with "properties", through the
//       property functions as the tool's --properties, every member of
//       GasProperties and the lines of the tool's text report as well
//   {"kind": "value", "function": "computeGerg2008" | "computeGerg2008Density"
//    | "computeGerg2008AtDensity" | "computeAga8DetailProperties",
//    "input": {"pressureMPa" or "molarDensityMolPerDm3", "temperatureK",
//    "composition": [21 fractions], "root": 0}}
//       the value API's function: every member of its result
//   {"kind": "formatFloat", "bits": ["3f800000", ...]}
//       the tool's shortest text of each float
//   {"kind": "fixtures"}
//       the C++ tests' valid flow, level and gas flow records (tests/config_fixtures.hpp)
//       as configurations: every field, floats as their exact values
#include <orvocalcs/configuration_check.hpp>
#include <orvocalcs/gas_properties.hpp>
#include <orvocalcs/orvo_db_class.hpp>

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <iostream>
#include <sstream>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <variant>
#include <vector>

#include "config_fixtures.hpp"
#include "orvocalc/config_fields.hpp"
#include "orvocalc/config_reader.hpp"
#include "orvocalc/gas_components.hpp"
#include "orvocalc/gas_models.hpp"
#include "orvocalc/gas_report.hpp"
#include "orvocalc/number_format.hpp"
#include "orvocalc/protocol_codes.hpp"

namespace {

using nlohmann::json;
using namespace OrvoCalcs;

// Gives the bit pattern as text because JSON has no NaN or infinity and a decimal could hide a
// difference in the last bit. The pattern is copied with memcpy, since reading a double through an
// integer pointer is undefined in C++. Zero padding keeps the width at 16 digits: 1.0 gives
// 3ff0000000000000, and 0.0 and -0.0 give different texts.
std::string bits(double value) {
    uint64_t pattern = 0;
    std::memcpy(&pattern, &value, sizeof pattern);
    char text[24];
    std::snprintf(text, sizeof text, "%016llx", static_cast<unsigned long long>(pattern));
    return text;
}

// The same for a float, in 8 digits: 1.0f gives 3f800000. The static type of the argument picks
// the overload, so changing a result member from float to double also changes the width of the
// text the tests receive.
std::string bits(float value) {
    uint32_t pattern = 0;
    std::memcpy(&pattern, &value, sizeof pattern);
    char text[16];
    std::snprintf(text, sizeof text, "%08x", static_cast<unsigned>(pattern));
    return text;
}

// The number's text width follows the type of CheckedValue::value through the bits overloads; the
// derived flag travels beside it unchanged.
json checkedValue(const CheckedValue& value) {
    return {{"bits", bits(value.value)}, {"derived", value.derived}};
}

// Answers a "check" request in two steps, reading the file into a record and then checking that
// record. The answer has one of two shapes, told apart by whether readErrors is empty.
json check(const json& request) {
    OrvoDbClass record;
    const std::vector<std::string> errors = cli::readConfigFile(request.at("file").get<std::string>(), record);
    // A record that was not read without errors is never checked: the answer then holds readErrors
    // alone, without status, findings or values.
    if (!errors.empty()) return {{"readErrors", errors}};
    const ConfigCheckResult r = checkConfiguration(record);
    // Made an array explicitly, so that a configuration without findings answers [] and not null.
    json findings = json::array();
    for (std::size_t i = 0; i < r.findingCount; ++i) {
        const CheckFinding& f = r.findings[i];
        // Fields that do not apply become null, not a number that could be taken for a real one: a
        // negative element, a unit code of 0, and a value or limit whose flag is not set. Both
        // arms of each conditional are wrapped in json because the operator needs one common type.
        findings.push_back({
            {"attributeIndex", f.attributeIndex},
            {"element", f.element < 0 ? json(nullptr) : json(f.element)},
            {"detail", f.detail},
            {"severity", f.severity == FindingSeverity::Warning ? "warning" : "error"},
            {"text", f.text},
            {"value", f.hasValue ? json(bits(f.value)) : json(nullptr)},
            {"limit", f.hasLimit ? json(bits(f.limit)) : json(nullptr)},
            {"unitCode", f.unitCode == 0 ? json(nullptr) : json(f.unitCode)},
        });
    }
    // The JSON library turns a braced list of pairs into an object when the first item of each
    // pair is a string; the nested "values" list relies on the same rule.
    return {
        {"readErrors", json::array()},
        {"status", r.status},
        {"configurationResult", r.error.code},
        {"warningResult", r.warning.code},
        {"findings", findings},
        {"values",
         {
             {"massFlowRangeHigh", checkedValue(r.massFlowRangeHigh)},
             {"massFlowRangeLow", checkedValue(r.massFlowRangeLow)},
             {"volumeFlowRangeHigh", checkedValue(r.volumeFlowRangeHigh)},
             {"volumeFlowRangeLow", checkedValue(r.volumeFlowRangeLow)},
             {"heatTransferRateRangeHigh", checkedValue(r.heatTransferRateRangeHigh)},
             {"heatTransferRateRangeLow", checkedValue(r.heatTransferRateRangeLow)},
             {"massRangeHigh", checkedValue(r.massRangeHigh)},
             {"massRangeLow", checkedValue(r.massRangeLow)},
             {"densityBase", checkedValue(r.densityBase)},
             {"temperatureBase", checkedValue(r.temperatureBase)},
         }},
    };
}

// Turns the "unit" of a {"value", "unit"} object into the protocol's code for it. The quantity
// limits which units are accepted, and the protocol decides which code the unit has.
uint16_t unitCode(const json& given, cli::Quantity quantity, uint8_t protocol) {
    // resolveUnit takes a list of permitted quantities; here it has one entry.
    const cli::Quantity quantities[] = {quantity};
    // A unit may be given as a name or as a number. dump() turns the number 7 into the text "7",
    // so that the resolver gets text in both cases; a string is not dumped, as that would keep its
    // quotes.
    const std::string text =
        given.at("unit").is_string() ? given.at("unit").get<std::string>() : given.at("unit").dump();
    const cli::UnitResolution unit = cli::resolveUnit(quantities, text, protocol);
    // A unit without a code in this protocol ends the whole run through the handler in main, with
    // the resolver's own message.
    if (!unit.protocolCode) throw std::runtime_error(unit.error);
    return *unit.protocolCode;
}

// Every member of GasProperties by its name, numbers as their bits.
json propertiesJson(const GasProperties& p) {
    using P = GasProperties;
    // Pairs each JSON key with a pointer to member, so one loop can write them all. The table is
    // kept by hand: a new double member of GasProperties stays out of the answers until it has a
    // row here.
    constexpr std::pair<const char*, double P::*> kMembers[] = {
        {"pressureMPa", &P::pressureMPa},
        {"compressibilityFactor", &P::compressibilityFactor},
        {"molarDensityMolPerDm3", &P::molarDensityMolPerDm3},
        {"massDensityKgPerM3", &P::massDensityKgPerM3},
        {"molarMassGPerMol", &P::molarMassGPerMol},
        {"dPdRhoMPaDm3PerMol", &P::dPdRhoMPaDm3PerMol},
        {"d2PdRho2MPaDm6PerMol2", &P::d2PdRho2MPaDm6PerMol2},
        {"d2PdTdRhoMPaDm3PerMolK", &P::d2PdTdRhoMPaDm3PerMolK},
        {"dPdTMPaPerK", &P::dPdTMPaPerK},
        {"internalEnergyJPerMol", &P::internalEnergyJPerMol},
        {"enthalpyJPerMol", &P::enthalpyJPerMol},
        {"entropyJPerMolK", &P::entropyJPerMolK},
        {"isochoricHeatCapacityJPerMolK", &P::isochoricHeatCapacityJPerMolK},
        {"isobaricHeatCapacityJPerMolK", &P::isobaricHeatCapacityJPerMolK},
        {"speedOfSoundMPerS", &P::speedOfSoundMPerS},
        {"gibbsEnergyJPerMol", &P::gibbsEnergyJPerMol},
        {"jouleThomsonKPerMPa", &P::jouleThomsonKPerMPa},
        {"isentropicExponent", &P::isentropicExponent},
        {"helmholtzEnergyJPerMol", &P::helmholtzEnergyJPerMol},
    };
    // The members that are not doubles do not fit the table's pointer type and are written
    // directly, as plain JSON numbers.
    json out = {
        {"status", p.status}, {"densityRootCount", p.densityRootCount}, {"densityRootIndex", p.densityRootIndex}};
    for (const auto& [name, member] : kMembers) out[name] = bits(p.*member);
    return out;
}

// Fractions are taken by position, so the caller's order must be that of moleFraction. The length
// is checked first: a shorter or longer list is refused, not padded or cut. The sum is not checked
// here.
Composition compositionArray(const json& fractions) {
    Composition composition{};
    if (fractions.size() != kComponentCount) throw std::runtime_error("a composition has 21 fractions");
    for (std::size_t i = 0; i < kComponentCount; ++i) composition.moleFraction[i] = fractions.at(i).get<double>();
    return composition;
}

json valueApi(const json& request) {
    const std::string function = request.at("function").get<std::string>();
    const json& in = request.at("input");
    const double temperature = in.at("temperatureK").get<double>();
    const Composition composition = compositionArray(in.at("composition"));
    // Handled before the pressure is read, because this function's input has a molar density
    // instead, and at("pressureMPa") would throw for it.
    if (function == "computeGerg2008AtDensity") {
        return propertiesJson(computeGerg2008AtDensity(
            Gerg2008DensityInput{in.at("molarDensityMolPerDm3").get<double>(), temperature, composition}));
    }
    const double pressure = in.at("pressureMPa").get<double>();
    // This input has no density root, so a "root" in the request has no effect here.
    if (function == "computeAga8DetailProperties") {
        return propertiesJson(computeAga8DetailProperties(Aga8DetailInput{pressure, temperature, composition}));
    }
    // Shared by the two remaining functions. A request without "root" gets 0.
    const Gerg2008Input input{pressure, temperature, composition, static_cast<DensityRoot>(in.value("root", 0))};
    if (function == "computeGerg2008") return propertiesJson(computeGerg2008(input));
    if (function == "computeGerg2008Density") {
        // This function returns a GasResult, not GasProperties, so its members are listed here
        // instead of going through propertiesJson.
        const GasResult r = computeGerg2008Density(input);
        return {{"status", r.status},
                {"compressibilityFactor", bits(r.compressibilityFactor)},
                {"density", bits(r.density)},
                {"densityKind", static_cast<int>(r.densityKind)},
                {"relativeDensity", bits(r.relativeDensity)},
                {"calorificValue", bits(r.calorificValue)}};
    }
    throw std::runtime_error("no value function " + function);
}

// Builds the tool's inputs from the request, then takes one of two ways: runGasModel for the short
// answer, or runGasProperties for the answer with all properties and the text report.
json gas(const json& request) {
    const std::string id = request.at("model").get<std::string>();
    const cli::GasModelInfo* model = nullptr;
    for (const cli::GasModelInfo& info : cli::gasModels()) {
        // Keeps a pointer to the table entry, which is used until the end of the function, so the
        // entries must outlive this loop.
        if (info.name == id) model = &info;
    }
    if (model == nullptr) throw std::runtime_error("no model " + id);
    cli::GasInputs inputs;
    // Set before any call of unitCode, because the units below are resolved for this protocol. The
    // typed default also fixes the type that value() returns.
    inputs.communicationType = request.value("protocol", uint8_t{2});
    inputs.referenceCondition = request.value("referenceCondition", uint8_t{0});
    if (request.contains("standardDensity")) {
        const json& sd = request.at("standardDensity");
        inputs.standardDensity = {sd.at("value").get<double>(),
                                  unitCode(sd, cli::Quantity::kDensity, inputs.communicationType)};
    }
    // The defaults here must stay 0.0: value() returns the type of its default, so a plain 0 would
    // turn a fraction such as 0.012 into 0.
    inputs.calorificValue = request.value("calorificValue", 0.0);
    inputs.n2 = request.value("nitrogen", 0.0);
    inputs.co2 = request.value("carbonDioxide", 0.0);
    inputs.h2 = request.value("hydrogen", 0.0);
    inputs.co = request.value("carbonMonoxide", 0.0);
    if (request.contains("composition")) {
        for (const auto& [name, fraction] : request.at("composition").items()) {
            const std::size_t index = cli::findGasComponent(name);
            // findGasComponent reports an unknown name by returning the component count, which is
            // one past the last index; without this test the next line would write outside the
            // composition.
            if (index == cli::kGasComponentCount) throw std::runtime_error("no component " + name);
            inputs.composition[index] = fraction.get<double>();
        }
    }
    if (request.contains("root")) {
        // The position in this list is the code stored in densityRoot, so the order matters:
        // "liquid" is found at position 2 and gives 2.
        constexpr std::string_view kRoots[] = {"stable", "gas", "liquid"};
        const std::string root = request.at("root").get<std::string>();
        const auto* found = std::find(std::begin(kRoots), std::end(kRoots), root);
        if (found == std::end(kRoots)) throw std::runtime_error("no root " + root);
        inputs.densityRoot = static_cast<uint8_t>(found - std::begin(kRoots));
    }
    const json& p = request.at("pressure");
    const json& t = request.at("temperature");
    const cli::ProtocolValue pressure{p.at("value").get<double>(),
                                      unitCode(p, cli::Quantity::kPressure, inputs.communicationType)};
    const cli::ProtocolValue temperature{t.at("value").get<double>(),
                                         unitCode(t, cli::Quantity::kTemperature, inputs.communicationType)};
    if (!request.value("properties", false)) {
        // This is the cli result type, which carries a warning; the GasResult in valueApi is a
        // different type.
        const cli::GasResult r = cli::runGasModel(model->model, inputs, pressure, temperature);
        return {{"status", r.status},
                {"warning", r.warning},
                {"z", bits(r.compressibilityFactor)},
                {"density", bits(r.density)}};
    }
    // As the tool's gas command with --properties: the result from the
    // property functions, and its text report.
    cli::StateReport report;
    // Must come before the report is written or read: it fills both the result and the optional
    // properties that are dereferenced below.
    cli::setProperties(report, *model, cli::runGasProperties(model->model, inputs, pressure, temperature));
    std::ostringstream text;
    cli::writeTextReport(text, *model, report);
    json lines = json::array();
    std::string line;
    // Splits the report into lines without their line ends. A final line end adds no empty entry:
    // "a\nb\n" gives two lines.
    std::istringstream reading(text.str());
    while (std::getline(reading, line)) lines.push_back(line);
    const cli::GasResult& r = report.result;
    return {{"status", r.status},
            {"warning", r.warning},
            {"z", bits(r.compressibilityFactor)},
            {"density", bits(r.density)},
            {"properties", propertiesJson(*report.properties)},
            {"text", lines}};
}

// Inputs arrive as bit patterns, so that the formatter gets exactly the float meant, with no
// decimal conversion before it. The texts keep the order of the patterns.
json formatFloats(const json& request) {
    json texts = json::array();
    for (const json& pattern : request.at("bits")) {
        // Base 16 without a prefix: "3f800000" becomes the pattern of 1.0f. Text that does not
        // start with a hexadecimal number makes stoul throw, which ends the run.
        const auto value = static_cast<uint32_t>(std::stoul(pattern.get<std::string>(), nullptr, 16));
        float number = 0;
        std::memcpy(&number, &value, sizeof number);
        texts.push_back(cli::formatFloat(number));
    }
    return texts;
}

// Walks the field table instead of naming members, so a field added to configFields() appears here
// by itself. Each entry holds a variant of pointers to members, and the visitor is compiled once
// for each member type.
json recordJson(const OrvoDbClass& record) {
    json out = json::object();
    for (const cli::ConfigField& field : cli::configFields()) {
        std::visit(
            [&](auto member) {
                const auto& value = record.*member;
                using Value = std::remove_cvref_t<decltype(value)>;
                if constexpr (std::is_same_v<Value, float>) {
                    // Each finite float is exactly a double, so widening loses nothing: 0.1f is
                    // written as 0.10000000149011612, which converts back to the same float.
                    out[std::string(field.name)] = static_cast<double>(value);
                } else if constexpr (std::is_integral_v<Value>) {
                    out[std::string(field.name)] = value;
                } else {
                    // What is neither a float nor an integer is taken as a table of floats; a
                    // member of another kind would have to be iterable in that way to compile.
                    json table = json::array();
                    for (const float element : value) table.push_back(static_cast<double>(element));
                    out[std::string(field.name)] = table;
                }
            },
            field.member);
    }
    return out;
}

// Takes nothing from the request. The keys name the three records for the tests.
json fixtureRecords() {
    return {{"flow", recordJson(OrvoCalcs::fixtures::validFlowRecord())},
            {"level", recordJson(OrvoCalcs::fixtures::validLevelRecord())},
            {"gas", recordJson(OrvoCalcs::fixtures::gasFlowRecord())}};
}

}  // namespace

// Answers the requests in order, one answer for each, so that the caller can match them by
// position.
int main() {
    try {
        const json requests = json::parse(std::cin);
        json answers = json::array();
        for (const json& request : requests) {
            const std::string kind = request.at("kind").get<std::string>();
            if (kind == "check") {
                answers.push_back(check(request));
            } else if (kind == "gas") {
                answers.push_back(gas(request));
            } else if (kind == "value") {
                answers.push_back(valueApi(request));
            } else if (kind == "fixtures") {
                answers.push_back(fixtureRecords());
            } else if (kind == "formatFloat") {
                answers.push_back(formatFloats(request));
            } else {
                // An unknown kind stops the run instead of being skipped, as a skipped request
                // would shift the answers after it.
                throw std::runtime_error("unknown request kind " + kind);
            }
        }
        // Written only after every request has succeeded, so a failure leaves standard output
        // empty instead of holding a partial array.
        std::cout << answers.dump() << '\n';
        return 0;
    } catch (const std::exception& e) {
        // Malformed JSON, a missing key, a value of the wrong type and the errors thrown above all
        // arrive here: the message goes to standard error and the exit code is 2.
        std::cerr << "native_reference: " << e.what() << '\n';
        return 2;
    }
}

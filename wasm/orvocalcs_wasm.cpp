// The library for JavaScript (Embind). Two layers:
//
// - The value API as it stands: the gas models in model units and in the
//   protocol form, GERG-2008 and the detail method's properties, the unit
//   conversions, the component names and the texts of the library. JavaScript objects map field by field onto the C++ input
//   structs (every field is required) and results come back as plain
//   objects, so a number crosses unchanged in both directions.
// - What the orvocalc tool adds around it, from the tool's own code: reading
//   a configuration from its JSON text (the same reader, so the page reads
//   exactly what the tool reads), the check with every finding and the unit
//   labels, the unit symbols, the table of models and their inputs, and the
//   tool's calculation of the models that have no protocol form in the
//   library (GERG-2008) and of the properties, each state in protocol units.
//
// web/orvocalcs.js wraps both into the interface the page uses and documents
// it; this file is the module's raw surface.
#include <emscripten/bind.h>
#include <emscripten/val.h>

#include <orvocalcs/configuration_check.hpp>
#include <orvocalcs/conversions.hpp>
#include <orvocalcs/gas_calculations.hpp>
#include <orvocalcs/gas_properties.hpp>
#include <orvocalcs/orvo_db_class.hpp>
#include <orvocalcs/result_texts.hpp>
#include <orvocalcs/value_types.hpp>

#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <variant>
#include <vector>

#include "orvocalc/config_fields.hpp"
#include "orvocalc/config_reader.hpp"
#include "orvocalc/gas_models.hpp"
#include "orvocalc/gas_property_fields.hpp"
#include "orvocalc/protocol_codes.hpp"
#include "orvocalc/unit_symbols.hpp"

namespace {

using emscripten::val;
using namespace OrvoCalcs;

// ---- Value API ----------------------------------------------------------------

using Fractions = std::array<double, kComponentCount>;

template <typename Input>
Fractions compositionOf(const Input& input) {
    Fractions fractions{};
    for (std::size_t i = 0; i < kComponentCount; ++i) fractions[i] = input.composition.moleFraction[i];
    return fractions;
}

template <typename Input>
void setComposition(Input& input, Fractions fractions) {
    for (std::size_t i = 0; i < kComponentCount; ++i) input.composition.moleFraction[i] = fractions[i];
}

int densityKindOf(const GasResult& result) {
    return static_cast<int>(result.densityKind);
}
void setDensityKind(GasResult& result, int kind) {
    result.densityKind = static_cast<DensityKind>(kind);
}

template <std::size_t... I>
void registerFractions(std::index_sequence<I...>) {
    emscripten::value_array<Fractions> fractions("Fractions");
    (fractions.element(emscripten::index<I>()), ...);
}

GasResult sgerg88(const Sgerg88Input& in) {
    return computeSgerg88(in);
}
GasResult sgerg88Protocol(const Sgerg88ProtocolInput& in) {
    return computeSgerg88(in);
}
GasResult gross1(const Aga8GrossMethod1Input& in) {
    return computeAga8GrossMethod1(in);
}
GasResult gross1Protocol(const Aga8GrossMethod1ProtocolInput& in) {
    return computeAga8GrossMethod1(in);
}
GasResult gross2(const Aga8GrossMethod2Input& in) {
    return computeAga8GrossMethod2(in);
}
GasResult gross2Protocol(const Aga8GrossMethod2ProtocolInput& in) {
    return computeAga8GrossMethod2(in);
}
GasResult nx19(const AgaNx19Input& in) {
    return computeAgaNx19(in);
}
GasResult nx19Protocol(const AgaNx19ProtocolInput& in) {
    return computeAgaNx19(in);
}
GasResult detail(const Aga8DetailInput& in) {
    return computeAga8Detail(in);
}
GasResult detailProtocol(const Aga8DetailProtocolInput& in) {
    return computeAga8Detail(in);
}

// GERG-2008 and the detail method's properties.
int rootOf(const Gerg2008Input& input) {
    return static_cast<int>(input.root);
}
// Any number passes, as in C++: the library answers one that names no root
// with its status 58.
void setRoot(Gerg2008Input& input, int root) {
    input.root = static_cast<DensityRoot>(root >= 0 && root <= 0xff ? root : 0xff);
}

GasProperties gerg2008(const Gerg2008Input& in) {
    return computeGerg2008(in);
}
GasResult gerg2008Density(const Gerg2008Input& in) {
    return computeGerg2008Density(in);
}
GasProperties gerg2008AtDensity(const Gerg2008DensityInput& in) {
    return computeGerg2008AtDensity(in);
}
GasProperties detailProperties(const Aga8DetailInput& in) {
    return computeAga8DetailProperties(in);
}

// The properties as the tool prints them (cli::kGasPropertyFields): {name,
// field, label, unit}, field being the member of GasProperties (the name it
// has in JavaScript as well).

val propertyFields() {
    val list = val::array();
    for (const cli::GasPropertyField& f : cli::kGasPropertyFields) {
        val entry = val::object();
        entry.set("name", std::string(f.script));
        entry.set("field", std::string(f.field));
        entry.set("label", std::string(f.label));
        entry.set("unit", std::string(f.unit));
        list.call<void>("push", entry);
    }
    return list;
}

// Texts: static strings of the library, copied into JavaScript strings.
std::string modelName(int model) {
    return gasModelName(static_cast<GasModel>(model));
}
std::string statusText(int model, int32_t status) {
    return gasStatusText(static_cast<GasModel>(model), status);
}
std::string checkText(uint16_t status) {
    return checkStatusText(status);
}
std::string unitFieldOfStatus(uint16_t status) {
    return unitFieldOfCheckStatus(status);
}
std::string attribute(uint16_t index) {
    return attributeName(index);
}
std::string result(uint16_t index, uint8_t detail) {
    return resultText(index, detail);
}
std::string fieldsOfResult(uint16_t index, uint8_t detail) {
    return resultFields(index, detail);
}
std::string nameOfComponent(int index) {
    return componentName(static_cast<Component>(index));
}
std::string formulaOfComponent(int index) {
    return componentFormula(static_cast<Component>(index));
}

// The index of the component, -1 when the text names none.
int componentIndex(const std::string& nameOrFormula) {
    Component component{};
    return findComponent(nameOrFormula.c_str(), &component) ? static_cast<int>(component) : -1;
}

// ---- Units, as the tool names them ---------------------------------------------

constexpr cli::Quantity kAllQuantities[] = {
    cli::Quantity::kPressure, cli::Quantity::kTemperature, cli::Quantity::kDensity,
    cli::Quantity::kMassFlow, cli::Quantity::kVolumeFlow,  cli::Quantity::kHeatTransferRate,
    cli::Quantity::kLevel,    cli::Quantity::kDiameter,    cli::Quantity::kVolume,
    cli::Quantity::kMass,     cli::Quantity::kViscosity,
};

// Quantities from their names ("pressure", "mass-flow"): one name or an
// array of names. Names the tool does not know are dropped.
std::vector<cli::Quantity> quantitiesOf(const val& names) {
    std::vector<cli::Quantity> quantities;
    const auto add = [&](const std::string& name) {
        if (const std::optional<cli::Quantity> q = cli::quantityFromName(name)) quantities.push_back(*q);
    };
    if (names.isString()) {
        add(names.as<std::string>());
    } else if (names.isArray()) {
        const auto length = names["length"].as<unsigned>();
        for (unsigned i = 0; i < length; ++i) add(names[i].as<std::string>());
    }
    return quantities;
}

val quantityNames() {
    val names = val::array();
    for (const cli::Quantity q : kAllQuantities) names.call<void>("push", std::string(cli::quantityName(q)));
    return names;
}

// Every symbol: {quantity, symbol, name, internalCode, codes}, codes being
// the protocol codes for HART, PROFIBUS and Fieldbus (null where a protocol
// has none).
val unitSymbols() {
    val list = val::array();
    for (const cli::UnitSymbol& unit : cli::unitSymbols()) {
        val entry = val::object();
        entry.set("quantity", std::string(cli::quantityName(unit.quantity)));
        entry.set("symbol", std::string(unit.symbol));
        entry.set("name", std::string(unit.name));
        entry.set("internalCode", unit.internalCode);
        val codes = val::array();
        for (uint8_t comm = 0; comm < cli::kCommunicationTypeCount; ++comm) {
            const std::optional<uint16_t> code = cli::protocolCodeFor(comm, unit.internalCode);
            codes.call<void>("push", code ? val(*code) : val::null());
        }
        entry.set("codes", codes);
        list.call<void>("push", entry);
    }
    return list;
}

// A unit written as the tool takes it (a symbol of one of the quantities, or
// a protocol code in digits): {unitCode} or {error}.
val resolveUnit(const val& quantities, const std::string& text, int communicationType) {
    const std::vector<cli::Quantity> q = quantitiesOf(quantities);
    const cli::UnitResolution resolution = cli::resolveUnit(q, text, static_cast<uint8_t>(communicationType));
    val out = val::object();
    if (resolution.protocolCode) {
        out.set("unitCode", *resolution.protocolCode);
    } else {
        out.set("error", resolution.error);
    }
    return out;
}

std::string unitLabel(const val& quantities, int communicationType, int protocolCode) {
    const std::vector<cli::Quantity> q = quantitiesOf(quantities);
    return cli::unitLabel(q, static_cast<uint8_t>(communicationType), static_cast<uint16_t>(protocolCode));
}

GasModel libraryModel(cli::GasModel model) {
    switch (model) {
        case cli::GasModel::kSgerg88:
            return GasModel::Sgerg88;
        case cli::GasModel::kGrossMethod1:
            return GasModel::Aga8GrossMethod1;
        case cli::GasModel::kGrossMethod2:
            return GasModel::Aga8GrossMethod2;
        case cli::GasModel::kNx19:
            return GasModel::AgaNx19;
        case cli::GasModel::kDetail:
            return GasModel::Aga8Detail;
        case cli::GasModel::kGerg2008:
            return GasModel::Gerg2008;
    }
    return GasModel::Sgerg88;
}

// The models as the tool offers them: {id, model, title, density, inputs,
// properties} with `model` the library's GasModel number, density "mass",
// "molar" or "none", inputs the names of what the model takes besides the
// state ("root": the density root of GERG-2008), and properties whether the
// model has the property functions.
val gasModels() {
    constexpr std::pair<uint8_t, const char*> kInputs[] = {
        {cli::kInputStandardDensity, "standardDensity"},
        {cli::kInputCalorificValue, "calorificValue"},
        {cli::kInputN2, "nitrogen"},
        {cli::kInputCo2, "carbonDioxide"},
        {cli::kInputH2, "hydrogen"},
        {cli::kInputCo, "carbonMonoxide"},
        {cli::kInputComposition, "composition"},
        {cli::kInputDensityRoot, "root"},
    };
    val list = val::array();
    for (const cli::GasModelInfo& info : cli::gasModels()) {
        val entry = val::object();
        entry.set("id", std::string(info.name));
        entry.set("model", static_cast<int>(libraryModel(info.model)));
        entry.set("title", std::string(info.title));
        entry.set("density", std::string(info.density == cli::DensityKind::kMass    ? "mass"
                                         : info.density == cli::DensityKind::kMolar ? "molar"
                                                                                    : "none"));
        val inputs = val::array();
        for (const auto& [bit, name] : kInputs) {
            if ((info.inputs & bit) != 0) inputs.call<void>("push", std::string(name));
        }
        entry.set("inputs", inputs);
        entry.set("properties", cli::hasProperties(info.model));
        list.call<void>("push", entry);
    }
    return list;
}

// ---- The tool's calculations --------------------------------------------------

// The state and gas of GERG-2008 in protocol units, as the tool takes them
// (there is no protocol form of it in the library).
struct Gerg2008ProtocolInput {
    uint8_t communicationType = 0;
    ProtocolValue pressure;
    ProtocolValue temperature;
    Fractions composition{};
    int root = 0;  // DensityRoot; a number that names none gives status 58
};

cli::GasInputs toolInputs(uint8_t communicationType, const Fractions& composition, int root) {
    cli::GasInputs inputs;
    inputs.communicationType = communicationType;
    for (std::size_t i = 0; i < kComponentCount; ++i) inputs.composition[i] = composition[i];
    // A number beyond the byte still names no root (status 58), rather than
    // wrapping round to one.
    inputs.densityRoot = root >= 0 && root <= 0xff ? static_cast<uint8_t>(root) : uint8_t{0xff};
    return inputs;
}

cli::ProtocolValue toolValue(ProtocolValue value) {
    return {value.value, value.unitCode};
}

// What the tool's calculation gives: {status, warning, compressibilityFactor,
// density, densityKind, relativeDensity, calorificValue} in the shape of
// GasResult, warning telling a status that comes with every value computed.
val toolResult(cli::GasModel model, const cli::GasResult& r) {
    val out = val::object();
    out.set("status", r.status);
    out.set("warning", r.warning);
    out.set("compressibilityFactor", r.compressibilityFactor);
    out.set("density", r.density);
    const cli::DensityKind kind = cli::gasModelInfo(model).density;
    out.set("densityKind", static_cast<int>(kind == cli::DensityKind::kMass    ? DensityKind::MassKgPerM3
                                            : kind == cli::DensityKind::kMolar ? DensityKind::MolarMolPerDm3
                                                                               : DensityKind::None));
    out.set("relativeDensity", r.relativeDensity);
    out.set("calorificValue", r.calorificValue);
    return out;
}

val gerg2008Protocol(const Gerg2008ProtocolInput& in) {
    const cli::GasResult r =
        cli::runGasModel(cli::GasModel::kGerg2008, toolInputs(in.communicationType, in.composition, in.root),
                         toolValue(in.pressure), toolValue(in.temperature));
    return toolResult(cli::GasModel::kGerg2008, r);
}

// Every property at a state in protocol units, as the tool's --properties
// computes it (Z and density then come from here too).
GasProperties gerg2008ProtocolProperties(const Gerg2008ProtocolInput& in) {
    return cli::runGasProperties(cli::GasModel::kGerg2008, toolInputs(in.communicationType, in.composition, in.root),
                                 toolValue(in.pressure), toolValue(in.temperature));
}

GasProperties detailProtocolProperties(const Aga8DetailProtocolInput& in) {
    return cli::runGasProperties(cli::GasModel::kDetail, toolInputs(in.communicationType, compositionOf(in), 0),
                                 toolValue(in.pressure), toolValue(in.temperature));
}

// Whether a status of the tool's calculation of a model (by its id) warns
// with every value computed; properties: of the property functions.
bool gasStatusIsWarning(const std::string& id, int32_t status, bool properties) {
    for (const cli::GasModelInfo& info : cli::gasModels()) {
        if (info.name == id) return cli::isWarningStatus(info.model, status, properties);
    }
    return false;
}

// The words of a status of the tool's calculation of a model (by its id).
// The unit statuses 35 to 40 of the state's conversion read as the facade's;
// the other statuses of the property functions are those of their own texts
// (GERG-2008, the detail method's properties).
std::string gasStatusMeaning(const std::string& id, int32_t status, bool properties) {
    for (const cli::GasModelInfo& info : cli::gasModels()) {
        if (info.name != id) continue;
        const bool unit = status >= 35 && status <= 40;
        if (unit && (info.model == cli::GasModel::kGerg2008 || properties)) {
            return gasStatusText(GasModel::Aga8Detail, status);
        }
        if (properties && info.model == cli::GasModel::kDetail) {
            return gasStatusText(GasModel::Aga8DetailProperties, status);
        }
        return gasStatusText(libraryModel(info.model), status);
    }
    return "";
}

// ---- The configuration check ------------------------------------------------------

constexpr uint8_t kCalculationTypeFlow = 2;
constexpr uint16_t kCheckNormalisationFailed = 140;

// "a, b, c" as ["a", "b", "c"].
val fieldList(std::string_view fields) {
    val list = val::array();
    while (!fields.empty()) {
        const std::size_t comma = fields.find(", ");
        list.call<void>("push", std::string(fields.substr(0, comma)));
        fields = comma == std::string_view::npos ? std::string_view{} : fields.substr(comma + 2);
    }
    return list;
}

val codeOf(const CheckResultCode& code) {
    if (code.code == 0) return val::null();
    val out = val::object();
    out.set("code", code.code);
    out.set("attributeIndex", code.attributeIndex);
    out.set("detail", code.detail);
    out.set("attribute", std::string(attributeName(code.attributeIndex)));
    out.set("text", std::string(resultText(code.attributeIndex, code.detail)));
    out.set("fields", fieldList(resultFields(code.attributeIndex, code.detail)));
    return out;
}

uint16_t unitCodeOfField(const OrvoDbClass& record, std::string_view name) {
    const cli::ConfigField* field = cli::findConfigField(name);
    if (field == nullptr || !std::holds_alternative<uint16_t OrvoDbClass::*>(field->member)) return 0;
    return record.*std::get<uint16_t OrvoDbClass::*>(field->member);
}

// A value the check derived or read back, in the unit of the record field
// named by unitField: {value, unitCode, unit, derived, notDerived}.
val checkedValue(const OrvoDbClass& record, const CheckedValue& value, std::string_view unitField,
                 std::span<const cli::Quantity> quantities) {
    const uint16_t code = unitCodeOfField(record, unitField);
    val out = val::object();
    out.set("value", value.value);
    out.set("unitCode", code);
    out.set("unit", cli::unitLabel(quantities, record.gpd_communication_type, code));
    out.set("derived", value.derived);
    out.set("notDerived", std::string(value.notDerived));
    return out;
}

// The record as read: every field with its value (a number, or an array for
// a table) and, for a unit field, the unit's label.
val recordValues(const OrvoDbClass& record) {
    val values = val::object();
    val units = val::object();
    for (const cli::ConfigField& field : cli::configFields()) {
        const std::string name(field.name);
        std::visit(
            [&](auto member) {
                const auto& value = record.*member;
                using Value = std::remove_cvref_t<decltype(value)>;
                if constexpr (std::is_arithmetic_v<Value>) {
                    values.set(name, value);
                } else {
                    val table = val::array();
                    for (const float element : value) table.call<void>("push", element);
                    values.set(name, table);
                }
            },
            field.member);
        if (field.unit) {
            const cli::Quantity single[] = {*field.unit};
            const std::span<const cli::Quantity> quantities = *field.unit == cli::Quantity::kMassFlow
                                                                  ? cli::massFlowUnitQuantities(record)
                                                                  : std::span<const cli::Quantity>(single);
            const uint16_t code = record.*std::get<uint16_t OrvoDbClass::*>(field.member);
            units.set(name, cli::unitLabel(quantities, record.gpd_communication_type, code));
        }
    }
    val out = val::object();
    out.set("values", values);
    out.set("units", units);
    return out;
}

val findingOf(const OrvoDbClass& record, const CheckFinding& f) {
    val out = val::object();
    out.set("severity", std::string(f.severity == FindingSeverity::Warning ? "warning" : "error"));
    out.set("attributeIndex", f.attributeIndex);
    out.set("attribute", std::string(attributeName(f.attributeIndex)));
    out.set("element", f.element < 0 ? val::null() : val(f.element));
    out.set("detail", f.detail);
    out.set("text", std::string(f.text));
    out.set("fields", fieldList(f.fields));
    out.set("value", f.hasValue ? val(f.value) : val::null());
    out.set("limit", f.hasLimit ? val(f.limit) : val::null());
    out.set("unitCode", f.unitCode == 0 ? val::null() : val(f.unitCode));
    out.set("unit", f.unitCode != 0 ? cli::unitLabel(kAllQuantities, record.gpd_communication_type, f.unitCode)
                                    : std::string(f.unit));
    return out;
}

// What stopped the check, in words, or null when it passed.
val problemOf(const OrvoDbClass& record, const ConfigCheckResult& checked) {
    if (checked.status == 0) return val::null();
    val out = val::object();
    const std::string_view unitField = unitFieldOfCheckStatus(checked.status);
    if (!unitField.empty()) {
        const uint16_t code = unitCodeOfField(record, unitField);
        const uint8_t comm = record.gpd_communication_type;
        out.set("kind", std::string("unit"));
        out.set("field", std::string(unitField));
        out.set("unitCode", code);
        out.set("text", comm >= cli::kCommunicationTypeCount ? "gpd_communication_type " + std::to_string(comm) +
                                                                   " is not 0 (HART), 1 (PROFIBUS) or 2 (Fieldbus)"
                                                             : "unit code " + std::to_string(code) + " is not a " +
                                                                   cli::communicationTypeName(comm) + " unit code");
    } else if (checked.status == kCheckNormalisationFailed) {
        out.set("kind", std::string("normalisation"));
        out.set("text", std::string(checkStatusText(checked.status)));
    } else {
        out = codeOf(checked.error);
        out.set("kind", std::string("rule"));
    }
    return out;
}

// Reads the configuration text with the tool's reader and checks it.
//   {readErrors: [...]}                       when the text cannot be read
//   {readErrors: [], status, passed, statusText, error, warning, findings,
//    derivedRanges: {field: value}, readBack: {field: value}, values, record}
// Derived ranges and read-back values are those the tool reports for the
// record's calculation type, keyed by the record field they belong to;
// `values` holds all ten of ConfigCheckResult by its member names.
val checkConfigurationText(const std::string& text) {
    OrvoDbClass record;
    const std::vector<std::string> errors = cli::readConfigText(text, record);
    val out = val::object();
    val readErrors = val::array();
    for (const std::string& error : errors) readErrors.call<void>("push", error);
    out.set("readErrors", readErrors);
    if (!errors.empty()) return out;

    const ConfigCheckResult checked = checkConfiguration(record);
    out.set("status", checked.status);
    out.set("passed", checked.status == 0);
    out.set("statusText", std::string(checkStatusText(checked.status)));
    out.set("configurationResult", checked.error.code);
    out.set("warningResult", checked.warning.code);
    out.set("error", problemOf(record, checked));
    out.set("warning", codeOf(checked.warning));
    val findings = val::array();
    for (std::size_t i = 0; i < checked.findingCount; ++i) {
        findings.call<void>("push", findingOf(record, checked.findings[i]));
    }
    out.set("findings", findings);

    using Q = cli::Quantity;
    const Q density[] = {Q::kDensity};
    const Q temperature[] = {Q::kTemperature};
    const Q volumeFlow[] = {Q::kVolumeFlow};
    const Q heatRate[] = {Q::kHeatTransferRate};
    const Q mass[] = {Q::kMass};
    val ranges = val::object();
    val readBack = val::object();
    if (record.gpd_calculation_type == kCalculationTypeFlow) {
        const std::span<const Q> massFlow = cli::massFlowUnitQuantities(record);
        ranges.set("fcd_mass_flow_range_high_limit_value",
                   checkedValue(record, checked.massFlowRangeHigh, "fcd_mass_flow_unit", massFlow));
        ranges.set("fcd_mass_flow_range_low_limit_value",
                   checkedValue(record, checked.massFlowRangeLow, "fcd_mass_flow_unit", massFlow));
        ranges.set("fcd_volume_flow_range_high_limit_value",
                   checkedValue(record, checked.volumeFlowRangeHigh, "fcd_volume_flow_unit", volumeFlow));
        ranges.set("fcd_volume_flow_range_low_limit_value",
                   checkedValue(record, checked.volumeFlowRangeLow, "fcd_volume_flow_unit", volumeFlow));
        ranges.set("fcd_heat_transfer_rate_range_high_limit_value",
                   checkedValue(record, checked.heatTransferRateRangeHigh, "fcd_heat_transfer_rate_unit", heatRate));
        ranges.set("fcd_heat_transfer_rate_range_low_limit_value",
                   checkedValue(record, checked.heatTransferRateRangeLow, "fcd_heat_transfer_rate_unit", heatRate));
        readBack.set("fcd_density_base_condition_value",
                     checkedValue(record, checked.densityBase, "gpd_density_unit", density));
        readBack.set("fcd_temperature_base_condition_value",
                     checkedValue(record, checked.temperatureBase, "gpd_temperature_unit", temperature));
    } else {
        ranges.set("lcd_mass_range_high_limit_value",
                   checkedValue(record, checked.massRangeHigh, "lcd_mass_unit", mass));
        ranges.set("lcd_mass_range_low_limit_value", checkedValue(record, checked.massRangeLow, "lcd_mass_unit", mass));
    }
    // All ten as the value API gives them, whatever the calculation type.
    val values = val::object();
    const std::pair<const char*, const CheckedValue*> kValues[] = {
        {"massFlowRangeHigh", &checked.massFlowRangeHigh},
        {"massFlowRangeLow", &checked.massFlowRangeLow},
        {"volumeFlowRangeHigh", &checked.volumeFlowRangeHigh},
        {"volumeFlowRangeLow", &checked.volumeFlowRangeLow},
        {"heatTransferRateRangeHigh", &checked.heatTransferRateRangeHigh},
        {"heatTransferRateRangeLow", &checked.heatTransferRateRangeLow},
        {"massRangeHigh", &checked.massRangeHigh},
        {"massRangeLow", &checked.massRangeLow},
        {"densityBase", &checked.densityBase},
        {"temperatureBase", &checked.temperatureBase},
    };
    for (const auto& [name, value] : kValues) {
        val entry = val::object();
        entry.set("value", value->value);
        entry.set("derived", value->derived);
        entry.set("notDerived", std::string(value->notDerived));
        values.set(name, entry);
    }
    out.set("values", values);
    out.set("derivedRanges", ranges);
    out.set("readBack", readBack);
    out.set("record", recordValues(record));
    return out;
}

// The record's fields in declaration order: {name, kind, length, quantity}
// with kind "code" (an 8- or 16-bit number), "unit", "value" or "table".
val configFields() {
    val list = val::array();
    for (const cli::ConfigField& field : cli::configFields()) {
        val entry = val::object();
        entry.set("name", std::string(field.name));
        std::visit(
            [&](auto member) {
                using Value = std::remove_cvref_t<decltype(std::declval<OrvoDbClass&>().*member)>;
                if constexpr (std::is_same_v<Value, float>) {
                    entry.set("kind", std::string("value"));
                } else if constexpr (std::is_integral_v<Value>) {
                    entry.set("kind", std::string(field.unit ? "unit" : "code"));
                } else {
                    entry.set("kind", std::string("table"));
                    entry.set("length", static_cast<int>(std::tuple_size_v<Value>));
                }
            },
            field.member);
        entry.set("quantity", field.unit ? val(std::string(cli::quantityName(*field.unit))) : val::null());
        list.call<void>("push", entry);
    }
    return list;
}

}  // namespace

EMSCRIPTEN_BINDINGS(orvocalcs) {
    using emscripten::function;
    using emscripten::value_object;

    registerFractions(std::make_index_sequence<kComponentCount>());

    value_object<ProtocolValue>("ProtocolValue")
        .field("value", &ProtocolValue::value)
        .field("unitCode", &ProtocolValue::unitCode);

    value_object<GasResult>("GasResult")
        .field("status", &GasResult::status)
        .field("compressibilityFactor", &GasResult::compressibilityFactor)
        .field("density", &GasResult::density)
        .field("densityKind", &densityKindOf, &setDensityKind)
        .field("relativeDensity", &GasResult::relativeDensity)
        .field("calorificValue", &GasResult::calorificValue);

    value_object<Sgerg88Input>("Sgerg88Input")
        .field("pressureBar", &Sgerg88Input::pressureBar)
        .field("temperatureCelsius", &Sgerg88Input::temperatureCelsius)
        .field("referenceCondition", &Sgerg88Input::referenceCondition)
        .field("standardDensityKgPerM3", &Sgerg88Input::standardDensityKgPerM3)
        .field("calorificValueMJPerM3", &Sgerg88Input::calorificValueMJPerM3)
        .field("carbonDioxide", &Sgerg88Input::carbonDioxide)
        .field("hydrogen", &Sgerg88Input::hydrogen);
    value_object<Sgerg88ProtocolInput>("Sgerg88ProtocolInput")
        .field("communicationType", &Sgerg88ProtocolInput::communicationType)
        .field("pressure", &Sgerg88ProtocolInput::pressure)
        .field("temperature", &Sgerg88ProtocolInput::temperature)
        .field("referenceCondition", &Sgerg88ProtocolInput::referenceCondition)
        .field("standardDensity", &Sgerg88ProtocolInput::standardDensity)
        .field("calorificValueMJPerM3", &Sgerg88ProtocolInput::calorificValueMJPerM3)
        .field("carbonDioxide", &Sgerg88ProtocolInput::carbonDioxide)
        .field("hydrogen", &Sgerg88ProtocolInput::hydrogen);

    value_object<Aga8GrossMethod1Input>("Aga8GrossMethod1Input")
        .field("pressureMPa", &Aga8GrossMethod1Input::pressureMPa)
        .field("temperatureK", &Aga8GrossMethod1Input::temperatureK)
        .field("referenceCondition", &Aga8GrossMethod1Input::referenceCondition)
        .field("calorificValueMJPerM3", &Aga8GrossMethod1Input::calorificValueMJPerM3)
        .field("standardDensityKgPerM3", &Aga8GrossMethod1Input::standardDensityKgPerM3)
        .field("carbonDioxide", &Aga8GrossMethod1Input::carbonDioxide)
        .field("hydrogen", &Aga8GrossMethod1Input::hydrogen)
        .field("carbonMonoxide", &Aga8GrossMethod1Input::carbonMonoxide);
    value_object<Aga8GrossMethod1ProtocolInput>("Aga8GrossMethod1ProtocolInput")
        .field("communicationType", &Aga8GrossMethod1ProtocolInput::communicationType)
        .field("pressure", &Aga8GrossMethod1ProtocolInput::pressure)
        .field("temperature", &Aga8GrossMethod1ProtocolInput::temperature)
        .field("referenceCondition", &Aga8GrossMethod1ProtocolInput::referenceCondition)
        .field("calorificValueMJPerM3", &Aga8GrossMethod1ProtocolInput::calorificValueMJPerM3)
        .field("standardDensity", &Aga8GrossMethod1ProtocolInput::standardDensity)
        .field("carbonDioxide", &Aga8GrossMethod1ProtocolInput::carbonDioxide)
        .field("hydrogen", &Aga8GrossMethod1ProtocolInput::hydrogen)
        .field("carbonMonoxide", &Aga8GrossMethod1ProtocolInput::carbonMonoxide);

    value_object<Aga8GrossMethod2Input>("Aga8GrossMethod2Input")
        .field("pressureMPa", &Aga8GrossMethod2Input::pressureMPa)
        .field("temperatureK", &Aga8GrossMethod2Input::temperatureK)
        .field("referenceCondition", &Aga8GrossMethod2Input::referenceCondition)
        .field("standardDensityKgPerM3", &Aga8GrossMethod2Input::standardDensityKgPerM3)
        .field("nitrogen", &Aga8GrossMethod2Input::nitrogen)
        .field("carbonDioxide", &Aga8GrossMethod2Input::carbonDioxide)
        .field("hydrogen", &Aga8GrossMethod2Input::hydrogen)
        .field("carbonMonoxide", &Aga8GrossMethod2Input::carbonMonoxide);
    value_object<Aga8GrossMethod2ProtocolInput>("Aga8GrossMethod2ProtocolInput")
        .field("communicationType", &Aga8GrossMethod2ProtocolInput::communicationType)
        .field("pressure", &Aga8GrossMethod2ProtocolInput::pressure)
        .field("temperature", &Aga8GrossMethod2ProtocolInput::temperature)
        .field("referenceCondition", &Aga8GrossMethod2ProtocolInput::referenceCondition)
        .field("standardDensity", &Aga8GrossMethod2ProtocolInput::standardDensity)
        .field("nitrogen", &Aga8GrossMethod2ProtocolInput::nitrogen)
        .field("carbonDioxide", &Aga8GrossMethod2ProtocolInput::carbonDioxide)
        .field("hydrogen", &Aga8GrossMethod2ProtocolInput::hydrogen)
        .field("carbonMonoxide", &Aga8GrossMethod2ProtocolInput::carbonMonoxide);

    value_object<AgaNx19Input>("AgaNx19Input")
        .field("pressureBar", &AgaNx19Input::pressureBar)
        .field("temperatureK", &AgaNx19Input::temperatureK)
        .field("referenceCondition", &AgaNx19Input::referenceCondition)
        .field("standardDensityKgPerM3", &AgaNx19Input::standardDensityKgPerM3)
        .field("nitrogen", &AgaNx19Input::nitrogen)
        .field("carbonDioxide", &AgaNx19Input::carbonDioxide);
    value_object<AgaNx19ProtocolInput>("AgaNx19ProtocolInput")
        .field("communicationType", &AgaNx19ProtocolInput::communicationType)
        .field("pressure", &AgaNx19ProtocolInput::pressure)
        .field("temperature", &AgaNx19ProtocolInput::temperature)
        .field("referenceCondition", &AgaNx19ProtocolInput::referenceCondition)
        .field("standardDensity", &AgaNx19ProtocolInput::standardDensity)
        .field("nitrogen", &AgaNx19ProtocolInput::nitrogen)
        .field("carbonDioxide", &AgaNx19ProtocolInput::carbonDioxide);

    value_object<Aga8DetailInput>("Aga8DetailInput")
        .field("pressureMPa", &Aga8DetailInput::pressureMPa)
        .field("temperatureK", &Aga8DetailInput::temperatureK)
        .field("composition", &compositionOf<Aga8DetailInput>, &setComposition<Aga8DetailInput>);
    value_object<Aga8DetailProtocolInput>("Aga8DetailProtocolInput")
        .field("communicationType", &Aga8DetailProtocolInput::communicationType)
        .field("pressure", &Aga8DetailProtocolInput::pressure)
        .field("temperature", &Aga8DetailProtocolInput::temperature)
        .field("composition", &compositionOf<Aga8DetailProtocolInput>, &setComposition<Aga8DetailProtocolInput>);

    value_object<Gerg2008Input>("Gerg2008Input")
        .field("pressureMPa", &Gerg2008Input::pressureMPa)
        .field("temperatureK", &Gerg2008Input::temperatureK)
        .field("composition", &compositionOf<Gerg2008Input>, &setComposition<Gerg2008Input>)
        .field("root", &rootOf, &setRoot);
    value_object<Gerg2008DensityInput>("Gerg2008DensityInput")
        .field("molarDensityMolPerDm3", &Gerg2008DensityInput::molarDensityMolPerDm3)
        .field("temperatureK", &Gerg2008DensityInput::temperatureK)
        .field("composition", &compositionOf<Gerg2008DensityInput>, &setComposition<Gerg2008DensityInput>);
    value_object<Gerg2008ProtocolInput>("Gerg2008ProtocolInput")
        .field("communicationType", &Gerg2008ProtocolInput::communicationType)
        .field("pressure", &Gerg2008ProtocolInput::pressure)
        .field("temperature", &Gerg2008ProtocolInput::temperature)
        .field("composition", &Gerg2008ProtocolInput::composition)
        .field("root", &Gerg2008ProtocolInput::root);
    {
        // Every member under its C++ name; the properties from the table
        // that names them for the interface.
        value_object<GasProperties> properties("GasProperties");
        properties.field("status", &GasProperties::status)
            .field("densityRootCount", &GasProperties::densityRootCount)
            .field("densityRootIndex", &GasProperties::densityRootIndex)
            .field("compressibilityFactor", &GasProperties::compressibilityFactor)
            .field("massDensityKgPerM3", &GasProperties::massDensityKgPerM3);
        // The names are views of string literals, so they end in a NUL.
        for (const cli::GasPropertyField& f : cli::kGasPropertyFields) properties.field(f.field.data(), f.member);
    }

    value_object<ConversionResult>("ConversionResult")
        .field("status", &ConversionResult::status)
        .field("value", &ConversionResult::value);
    value_object<UnitCodeResult>("UnitCodeResult")
        .field("status", &UnitCodeResult::status)
        .field("internalCode", &UnitCodeResult::internalCode);

    function("computeSgerg88", &sgerg88);
    function("computeSgerg88Protocol", &sgerg88Protocol);
    function("computeAga8GrossMethod1", &gross1);
    function("computeAga8GrossMethod1Protocol", &gross1Protocol);
    function("computeAga8GrossMethod2", &gross2);
    function("computeAga8GrossMethod2Protocol", &gross2Protocol);
    function("computeAgaNx19", &nx19);
    function("computeAgaNx19Protocol", &nx19Protocol);
    function("computeAga8Detail", &detail);
    function("computeAga8DetailProtocol", &detailProtocol);
    function("computeGerg2008", &gerg2008);
    function("computeGerg2008Density", &gerg2008Density);
    function("computeGerg2008AtDensity", &gerg2008AtDensity);
    function("computeAga8DetailProperties", &detailProperties);
    function("convertPressure", &convertPressure);
    function("convertTemperature", &convertTemperature);
    function("translateUnitCode", &translateUnitCode);

    function("componentName", &nameOfComponent);
    function("componentFormula", &formulaOfComponent);
    function("findComponent", &componentIndex);
    function("gasModelName", &modelName);
    function("gasStatusText", &statusText);
    function("checkStatusText", &checkText);
    function("unitFieldOfCheckStatus", &unitFieldOfStatus);
    function("attributeName", &attribute);
    function("resultText", &result);
    function("resultFields", &fieldsOfResult);

    function("quantityNames", &quantityNames);
    function("unitSymbols", &unitSymbols);
    function("resolveUnit", &resolveUnit);
    function("unitLabel", &unitLabel);
    function("gasModels", &gasModels);
    function("gasPropertyFields", &propertyFields);
    function("computeGerg2008Protocol", &gerg2008Protocol);
    function("computeGerg2008ProtocolProperties", &gerg2008ProtocolProperties);
    function("computeAga8DetailProtocolProperties", &detailProtocolProperties);
    function("gasStatusIsWarning", &gasStatusIsWarning);
    function("gasStatusMeaning", &gasStatusMeaning);
    function("configFields", &configFields);
    function("checkConfigurationText", &checkConfigurationText);
}

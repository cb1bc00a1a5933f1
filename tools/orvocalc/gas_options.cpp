/*
 * Turns the option texts of one gas model into the numbers and protocol unit codes a calculation
 * takes, and registers the options that fill those texts. addModelOptions binds CLI11 options to a
 * GasOptionText before parsing; afterwards readGasInputs checks and converts the texts, guided by
 * the same GasInput bits. State pressures take a separate path: readAtmosphericPressure first,
 * then resolveStatePressureUnit with its result, then statePressureIn for each value. Bad options
 * are thrown as InputError, while a bad state pressure or unit comes back in a `problem` text.
 */
#include "orvocalc/gas_options.hpp"

#include <orvocalcs/conversions.hpp>

#include <algorithm>
#include <cmath>
#include <iterator>

#include "orvocalc/ascii_case.hpp"
#include "orvocalc/command_support.hpp"
#include "orvocalc/protocol_codes.hpp"

namespace OrvoCalcs::cli {

namespace {

// The numbers listed here have to agree with the 0 to 4 range that readGasInputs accepts and with
// the "0..4" type name in addModelOptions.
constexpr const char* kReferenceConditionHelp =
    "Reference condition of the standard density and calorific value: 0 = 25 degC / 0 degC, "
    "1.01325 bar; 1 = 0 degC / 0 degC, 1.01325 bar; 2 = 15 degC / 15 degC, 1.01325 bar; "
    "3 = 60 degF / 60 degF, 1.01592 bar; 4 = 60 degF / 60 degF, 1.0156 bar";

// Units of the superior calorific value, with the factor into MJ/m3, the unit
// the models take. The library has no protocol code for the others, so the
// tool converts them itself.
struct CalorificValueUnit {
    // Compared without regard to case, so two entries may not differ in case alone: the first
    // match wins.
    std::string_view symbol;
    double toMJPerM3;
};

constexpr std::array<CalorificValueUnit, 3> kCalorificValueUnits{{
    {"MJ/m3", 1.0},
    {"kWh/m3", 3.6},
    // International table Btu (1055.05585262 J) per cubic foot (0.028316846592 m3).
    {"BTU/ft3", 0.03725894580783128},
}};

// Expects one or two tokens, as addModelOptions configures the option, and readGasInputs has
// already refused an empty list. The sign and size of the value are not checked here.
double readCalorificValue(const std::vector<std::string>& tokens) {
    const double value = readNumber("--calorific-value", tokens.at(0), Precision::Double);
    if (tokens.size() == 1) {
        return value;  // MJ/m3, as before units were accepted
    }
    for (const CalorificValueUnit& unit : kCalorificValueUnits) {
        if (equalIgnoringCase(unit.symbol, tokens[1])) {
            // For example, 11.1 kWh/m3 becomes 11.1 * 3.6 = 39.96 MJ/m3, and 1000 BTU/ft3 becomes
            // about 37.26 MJ/m3.
            return value * unit.toMJPerM3;
        }
    }
    throw InputError("--calorific-value: '" + tokens[1] + "' is not MJ/m3, kWh/m3 or BTU/ft3");
}

// The braced return evaluates left to right, so when both tokens are bad the error names the
// number. The number is read in readNumber's default single precision.
ProtocolValue readValueWithUnit(const std::string& option, const std::vector<std::string>& tokens, Quantity quantity,
                                uint8_t communicationType) {
    // CLI11 has already insisted on exactly two tokens.
    return {readNumber(option, tokens.at(0)), readUnit(option, quantity, tokens.at(1), communicationType)};
}

// The standard density that gives the model the relative density asked for:
// the correction to the model's reference state is linear in the standard
// density, so one run with 1 kg/m3 gives the factor.
ProtocolValue standardDensityForRelativeDensity(const GasModelInfo& model, const GasInputs& inputs,
                                                double relativeDensity) {
    // The trial run needs its density, pressure and temperature as codes of the user's protocol,
    // so all three must exist there before anything is computed.
    const std::optional<uint16_t> density = protocolCodeFor(inputs.communicationType, internalunit::kKgPerM3);
    const std::optional<uint16_t> bar = protocolCodeFor(inputs.communicationType, internalunit::kBar);
    const std::optional<uint16_t> celsius = protocolCodeFor(inputs.communicationType, internalunit::kCelsius);
    if (!density || !bar || !celsius) {
        throw InputError("--relative-density: the protocol has no code for kg/m3, bar or degC");
    }
    // A copy, so the caller's standard density stays untouched. It carries over the reference
    // condition, calorific value and fractions, which must therefore be read before this function
    // is called.
    GasInputs unit = inputs;
    unit.standardDensity = {1.0, *density};
    // The state, 1 bar and 0 degC, merely has to be something the model can be called with: the
    // relative density is the one field used, and the status is not looked at.
    const double perKgPerM3 = runGasModel(model.model, unit, {1.0, *bar}, {0.0, *celsius}).relativeDensity;
    // Written as a negated comparison so that NaN is refused along with zero and negatives. Zero
    // is what the result holds when the model refused its inputs, and dividing by it would give an
    // infinite density.
    if (!(perKgPerM3 > 0.0)) {
        throw InputError("--relative-density: the model gave no relative density for the reference condition");
    }
    // If 1 kg/m3 gives a relative density of 0.75, asking for 0.6 returns 0.6 / 0.75 = 0.8 kg/m3.
    return {relativeDensity / perKgPerM3, *density};
}

}  // namespace

// The parser's problem text continues the sentence begun by the option name and the quoted text.
// No range is checked, so a caller that needs one, such as readAtmosphericPressure, tests the
// returned value itself.
double readNumber(const std::string& option, std::string_view text, Precision precision) {
    const ParsedNumber number = parseNumber(text, precision);
    if (!number.value) {
        throw InputError(option + ": '" + std::string(text) + "' " + number.problem);
    }
    return *number.value;
}

// Leaves gauge spellings to resolveUnit's default handling, whereas the pressure readers below
// pass GaugeUse::Flagged and decide for themselves.
uint16_t readUnit(const std::string& option, Quantity quantity, std::string_view text, uint8_t communicationType) {
    const Quantity quantities[] = {quantity};
    const UnitResolution unit = resolveUnit(quantities, text, communicationType);
    if (!unit.protocolCode) {
        throw InputError(option + ": " + unit.error);
    }
    return *unit.protocolCode;
}

// An absent option is nullopt and not an error, because the value is needed only once a state
// pressure turns out to be in a gauge unit. A given option must hold two tokens, the value and the
// unit.
std::optional<AtmosphericPressure> readAtmosphericPressure(const GasOptionText& text, uint8_t communicationType) {
    if (text.atmosphericPressure.empty()) {
        return std::nullopt;
    }
    const Quantity pressure[] = {Quantity::kPressure};
    // Flagged lets a gauge unit resolve and be recognised below, so the message can explain why it
    // is refused.
    const UnitResolution unit =
        resolveUnit(pressure, text.atmosphericPressure.at(1), communicationType, GaugeUse::Flagged);
    if (!unit.protocolCode) {
        throw InputError("--atmospheric-pressure: " + unit.error);
    }
    if (unit.reference == PressureReference::Gauge) {
        throw InputError("--atmospheric-pressure: '" + text.atmosphericPressure[1] +
                         "' is a gauge unit; the atmospheric pressure is absolute");
    }
    const double value = readNumber("--atmospheric-pressure", text.atmosphericPressure[0]);
    // The negated test also refuses NaN, which would otherwise pass into every gauge pressure it
    // is added to.
    if (!(value > 0.0)) {
        throw InputError("--atmospheric-pressure: " + text.atmosphericPressure[0] + " is not above 0");
    }
    return AtmosphericPressure{value, *unit.protocolCode};
}

// Failures are stored in `problem` and not thrown, so statePressureIn can hand them on with each
// value. Callers must look at `problem` before the other fields, since the protocol code may
// already be set when a later step fails.
StatePressureUnit resolveStatePressureUnit(std::string_view unitText, uint8_t communicationType,
                                           const std::optional<AtmosphericPressure>& atmospheric) {
    StatePressureUnit state;
    const Quantity pressure[] = {Quantity::kPressure};
    const UnitResolution unit = resolveUnit(pressure, unitText, communicationType, GaugeUse::Flagged);
    if (!unit.protocolCode) {
        state.problem = unit.error;
        return state;
    }
    state.protocolCode = *unit.protocolCode;
    // Any unit not marked as gauge keeps its own code and an added pressure of 0, so its values
    // reach the model unchanged.
    if (unit.reference != PressureReference::Gauge) {
        return state;
    }
    if (!atmospheric) {
        state.problem = "'" + std::string(unitText) +
                        "' is a gauge unit, and the models take absolute pressures: give "
                        "--atmospheric-pressure VALUE UNIT to add, or an absolute unit";
        return state;
    }
    // The gauge code converts as its plain unit, so the atmospheric pressure
    // is converted into the same code and added.
    const ConversionResult air = convertValue(UnitQuantity::Pressure, communicationType, atmospheric->value,
                                              atmospheric->unitCode, *unit.protocolCode);
    if (air.status != kConversionOk) {
        state.problem = std::string("the atmospheric pressure does not convert: ") + conversionStatusText(air.status);
        return state;
    }
    // With 1.01325 bar of atmospheric pressure, barg gets about 1.01325 added and psig about
    // 14.696, so 100 psig is later passed on as about 114.696 psia.
    state.added = air.value;
    state.madeAbsolute = true;
    // psig becomes psia (both convert as psi); barg and the like become the
    // plain unit, whose code they already carry.
    const UnitSymbol* plain = unit.unit;
    // A gauge unit without a suffix has a code of its own, which is replaced by the psia code
    // where the protocol has one; otherwise the resolved unit's code and symbol stay. The added
    // pressure remains right because the scale does not change. The pressure table must contain
    // kPsia, since `plain` is dereferenced below.
    if (!unit.suffixed) {
        if (const std::optional<uint16_t> psia = protocolCodeFor(communicationType, internalunit::kPsia)) {
            state.protocolCode = *psia;
            plain = findUnitByInternalCode(Quantity::kPressure, internalunit::kPsia);
        }
    }
    state.absoluteUnit = std::string(plain->symbol);
    return state;
}

// The number is checked before the unit, so a malformed value is reported as such even when the
// whole column has a bad unit. The unit's problem is repeated for each well-formed value.
StatePressure statePressureIn(std::string_view value, const StatePressureUnit& unit) {
    StatePressure state;
    const ParsedNumber number = parseNumber(value, Precision::Single);
    if (!number.value) {
        state.problem = "'" + std::string(value) + "' " + number.problem;
        return state;
    }
    if (!unit.problem.empty()) {
        state.problem = unit.problem;
        return state;
    }
    // The sum is valid because `added` is already in the scale of the value's unit; for absolute
    // units it adds 0.
    state.pressure = {*number.value + unit.added, unit.protocolCode};
    state.madeAbsolute = unit.madeAbsolute;
    state.absoluteUnit = unit.absoluteUnit;
    return state;
}

// For a single value. With many values in one unit, resolving the unit once and calling
// statePressureIn repeatedly avoids converting the atmospheric pressure each time.
StatePressure readStatePressure(std::string_view value, std::string_view unitText, uint8_t communicationType,
                                const std::optional<AtmosphericPressure>& atmospheric) {
    return statePressureIn(value, resolveStatePressureUnit(unitText, communicationType, atmospheric));
}

// The result is indexed like kGasComponents, whatever order the user typed.
// "methane=0.9,nitrogen=0.1" fills two places and leaves the others at 0. Neither the sum nor the
// range of the fractions is checked here.
std::array<double, kGasComponentCount> readComposition(std::string_view text) {
    std::array<double, kGasComponentCount> fractions{};
    std::array<bool, kGasComponentCount> seen{};
    for (const std::string_view item : splitList(text, ',')) {
        const std::size_t equals = item.find('=');
        if (equals == std::string_view::npos) {
            throw InputError("--composition: '" + std::string(item) + "' is not NAME=FRACTION");
        }
        const std::string_view name = item.substr(0, equals);
        const std::size_t index = findGasComponent(name);
        // kGasComponentCount stands for "not found" and is one past the last valid index, so this
        // test must come before the arrays are indexed.
        if (index == kGasComponentCount) {
            throw InputError("--composition: '" + std::string(name) +
                             "' is not a component (methane, nitrogen, carbon-dioxide, ethane, "
                             "propane, water, hydrogen-sulfide, hydrogen, carbon-monoxide, oxygen, "
                             "i-butane, n-butane, i-pentane, n-pentane, n-hexane, n-heptane, "
                             "n-octane, n-nonane, n-decane, helium, argon, or their formulas)");
        }
        // A separate flag is needed because 0 is a legitimate fraction: "ethane=0,ethane=0.1" is
        // still a duplicate. A name and a formula that resolve to the same index count as the same
        // component.
        if (seen[index]) {
            throw InputError("--composition: " + std::string(kGasComponents[index].name) + " is given twice");
        }
        seen[index] = true;
        fractions[index] = readNumber("--composition", item.substr(equals + 1), Precision::Double);
    }
    return fractions;
}

// The order matters: the protocol comes first because unit codes depend on it, and the standard
// density last because deriving it from a relative density runs the model with all the other
// inputs. Inputs the model does not take keep their defaults.
GasInputs readGasInputs(const GasModelInfo& model, const GasOptionText& text) {
    GasInputs inputs;
    const std::optional<uint8_t> communicationType = communicationTypeFromText(text.protocol);
    if (!communicationType) {
        throw InputError("--protocol: '" + text.protocol + "' is not hart, profibus or fieldbus");
    }
    inputs.communicationType = *communicationType;
    // Read for every model, although the option is offered only with a standard density; elsewhere
    // the text keeps its default "0". The bounds also make the narrowing to uint8_t lossless.
    const ParsedInteger reference = parseInteger(text.referenceCondition, 0, 4);
    if (!reference.value) {
        throw InputError("--reference-condition: '" + text.referenceCondition + "' " + reference.problem);
    }
    inputs.referenceCondition = static_cast<uint8_t>(*reference.value);
    if ((model.inputs & kInputCalorificValue) != 0) {
        // The option's help merely displays REQUIRED; its presence is enforced here.
        if (text.calorificValue.empty()) {
            throw InputError("--calorific-value is required");
        }
        inputs.calorificValue = readCalorificValue(text.calorificValue);
    }
    if ((model.inputs & kInputN2) != 0) {
        // Fractions not given on the command line still parse, since their texts default to "0".
        // They are read in double precision and not checked for range.
        inputs.n2 = readNumber("--n2", text.n2, Precision::Double);
    }
    if ((model.inputs & kInputCo2) != 0) {
        inputs.co2 = readNumber("--co2", text.co2, Precision::Double);
    }
    if ((model.inputs & kInputH2) != 0) {
        inputs.h2 = readNumber("--h2", text.h2, Precision::Double);
    }
    if ((model.inputs & kInputCo) != 0) {
        inputs.co = readNumber("--co", text.co, Precision::Double);
    }
    if ((model.inputs & kInputComposition) != 0) {
        // An empty composition is accepted only when a states file is named, because its columns
        // may supply the fractions.
        if (text.composition.empty() && text.states.empty()) {
            throw InputError("--composition is required (or composition columns in --states)");
        }
        if (!text.composition.empty()) {
            inputs.composition = readComposition(text.composition);
        }
    }
    if ((model.inputs & kInputDensityRoot) != 0) {
        constexpr std::string_view kRoots[] = {"stable", "gas", "liquid"};  // in the order of DensityRoot
        // The match is case-sensitive, unlike that of the calorific value units.
        const auto* found = std::find(std::begin(kRoots), std::end(kRoots), text.root);
        if (found == std::end(kRoots)) {
            throw InputError("--root: '" + text.root + "' is not stable, gas or liquid");
        }
        // The position is the value passed on: "liquid" is found at index 2 and gives 2, so
        // reordering the list would select another root.
        inputs.densityRoot = static_cast<uint8_t>(found - std::begin(kRoots));
    }
    // Refused before any state is computed, because runGasProperties may be called only for models
    // that have property functions.
    if (text.properties && !hasProperties(model.model)) {
        throw InputError("--properties: " + std::string(model.title) +
                         " computes Z and density only (properties: gerg2008, aga8-detail)");
    }
    if ((model.inputs & kInputStandardDensity) != 0) {
        const bool standard = !text.standardDensity.empty();
        const bool relative = !text.relativeDensity.empty();
        // Equal flags mean both options or neither were given, so one comparison catches both
        // mistakes and `standard` then picks the message.
        if (standard == relative) {
            throw InputError(standard ? "give --standard-density or --relative-density, not both"
                                      : "--standard-density or --relative-density is required");
        }
        if (standard) {
            inputs.standardDensity = readValueWithUnit("--standard-density", text.standardDensity, Quantity::kDensity,
                                                       inputs.communicationType);
        } else {
            const double value = readNumber("--relative-density", text.relativeDensity, Precision::Double);
            inputs.standardDensity = standardDensityForRelativeDensity(model, inputs, value);
        }
    }
    return inputs;
}

// CLI11 keeps references to the fields of `text`, so that object must outlive parsing. Its
// defaults must be in place before this call, because capture_default_str copies the current value
// into the help.
void addModelOptions(CLI::App& command, const GasModelInfo& model, GasOptionText& text) {
    command
        .add_option("--protocol", text.protocol,
                    "Protocol whose unit codes the unit symbols map to: hart, profibus or "
                    "fieldbus; a unit given as a number is a code of this protocol")
        ->capture_default_str();
    if ((model.inputs & kInputStandardDensity) != 0) {
        command.add_option("--reference-condition", text.referenceCondition, kReferenceConditionHelp)
            ->type_name("0..4")
            ->capture_default_str();
        // expected(2) guarantees the value and unit tokens readValueWithUnit relies on. The choice
        // between this and --relative-density is left to readGasInputs.
        command
            .add_option("--standard-density", text.standardDensity,
                        "Standard density at the reference condition, with its unit (e.g. 0.8 kg/m3)")
            ->expected(2)
            ->option_text("VALUE UNIT");
        command
            .add_option("--relative-density", text.relativeDensity,
                        "Relative density (to air) at the model's own reference state, in place of "
                        "--standard-density: the value the model is given")
            ->type_name("VALUE");
    }
    if ((model.inputs & kInputCalorificValue) != 0) {
        command
            .add_option("--calorific-value", text.calorificValue,
                        "Superior calorific value at the reference condition, in MJ/m3 (the "
                        "default), kWh/m3 or BTU/ft3 (e.g. 40 or 11.1 kWh/m3)")
            ->expected(1, 2)
            ->option_text("VALUE [UNIT] REQUIRED");
    }
    // The table is local, but its targets point into `text`, and they are dereferenced during
    // registration, so nothing refers to the table afterwards. Each bit must match the one
    // readGasInputs tests for the same fraction.
    const struct {
        uint8_t bit;
        const char* name;
        std::string* target;
        const char* help;
    } fractions[] = {
        {kInputN2, "--n2", &text.n2, "Nitrogen mole fraction (fraction of 1)"},
        {kInputCo2, "--co2", &text.co2, "Carbon dioxide mole fraction (fraction of 1)"},
        {kInputH2, "--h2", &text.h2, "Hydrogen mole fraction (fraction of 1)"},
        {kInputCo, "--co", &text.co, "Carbon monoxide mole fraction (fraction of 1)"},
    };
    for (const auto& fraction : fractions) {
        if ((model.inputs & fraction.bit) != 0) {
            command.add_option(fraction.name, *fraction.target, fraction.help)
                ->type_name("FRACTION")
                ->capture_default_str();
        }
    }
    if ((model.inputs & kInputDensityRoot) != 0) {
        command
            .add_option("--root", text.root,
                        "Where a state has two density roots: stable (lowest Gibbs energy), gas or liquid")
            ->capture_default_str();
    }
    // Not marked as required, since whether it may be left out depends on --states, which
    // readGasInputs can see after parsing.
    if ((model.inputs & kInputComposition) != 0) {
        command
            .add_option("--composition", text.composition,
                        "Mole fractions (fractions of 1) as NAME=FRACTION,...; any order, "
                        "missing components are 0")
            ->type_name("LIST");
    }
}

}  // namespace OrvoCalcs::cli

/*
 * Runs the gas models of the library on the tool's inputs and explains their status codes.
 * runGasModel gives the density results of one state, runGasProperties the full set of properties
 * for the two models that have one. The library's protocol forms take pressure and temperature
 * with their unit codes; GERG-2008 and the property functions take MPa and K, so stateInModelUnits
 * converts for them first and reports a failure with the same status numbers. isWarningStatus and
 * gasStatusMeaning then interpret a status, and need the same model and properties flag that the
 * run had.
 */
#include "orvocalc/gas_models.hpp"

#include <orvocalcs/conversions.hpp>
#include <orvocalcs/gas_calculations.hpp>
#include <orvocalcs/result_texts.hpp>

#include <cstddef>

#include "orvocalc/number_format.hpp"
#include "orvocalc/protocol_codes.hpp"

namespace OrvoCalcs::cli {

namespace {

// The input flags of a row match the GasInputs fields that runGasModel passes for that model, so
// the two have to change together. referenceCondition has no flag, although the first four models
// take it. The first row is also what gasModelInfo falls back to.
constexpr std::array<GasModelInfo, 6> kGasModels{{
    {GasModel::kSgerg88, "sgerg88", "SGERG-88", DensityKind::kMass,
     kInputStandardDensity | kInputCalorificValue | kInputCo2 | kInputH2},
    {GasModel::kGrossMethod1, "aga8-gross1", "AGA-8 gross characterization method 1", DensityKind::kMolar,
     kInputStandardDensity | kInputCalorificValue | kInputCo2 | kInputH2 | kInputCo},
    {GasModel::kGrossMethod2, "aga8-gross2", "AGA-8 gross characterization method 2", DensityKind::kMolar,
     kInputStandardDensity | kInputN2 | kInputCo2 | kInputH2 | kInputCo},
    {GasModel::kNx19, "nx19", "AGA NX-19", DensityKind::kNone, kInputStandardDensity | kInputN2 | kInputCo2},
    {GasModel::kDetail, "aga8-detail", "AGA-8 detail characterization method", DensityKind::kMass, kInputComposition},
    {GasModel::kGerg2008, "gerg2008", "GERG-2008", DensityKind::kMass, kInputComposition | kInputDensityRoot},
}};

// Internal codes of the units the property functions take.

Composition compositionOf(const GasInputs& in) {
    // Fractions are copied index by index, which relies on both sides using the order of
    // kGasComponents. Their sum and limits are not checked here.
    Composition gas{};
    for (std::size_t i = 0; i < kGasComponentCount; ++i) gas.moleFraction[i] = in.composition[i];
    return gas;
}

// The facade's status for a state value whose code does not convert.
int32_t unitStatus(int32_t conversionStatus, bool pressure) {
    // An unknown unit code gives 35 for pressure and 36 for temperature; any other conversion
    // failure gives 39 and 40. gasStatusMeaning relies on these numbers lying within 35 to 40.
    const bool unknown = conversionStatus == kConversionFromCodeUnknown || conversionStatus == kConversionToCodeUnknown;
    if (pressure) return unknown ? 35 : 39;
    return unknown ? 36 : 40;
}

// The state in MPa and K through the library's conversion; 0 or the status.
int32_t stateInModelUnits(const GasInputs& in, ProtocolValue pressure, ProtocolValue temperature, double& mpa,
                          double& kelvin) {
    // mpa and kelvin are written only when both conversions succeed. Pressure is converted first,
    // so its status is the one returned when both values are bad.
    const std::optional<uint16_t> mpaCode = protocolCodeFor(in.communicationType, internalunit::kMPa);
    const std::optional<uint16_t> kelvinCode = protocolCodeFor(in.communicationType, internalunit::kKelvin);
    // Without a target code in this protocol nothing can be converted; this reads as a pressure
    // unit error even if only the kelvin code is missing.
    if (!mpaCode || !kelvinCode) return 35;
    const ConversionResult p =
        convertValue(UnitQuantity::Pressure, in.communicationType, pressure.value, pressure.unitCode, *mpaCode);
    if (p.status != kConversionOk) return unitStatus(p.status, true);
    const ConversionResult t = convertValue(UnitQuantity::Temperature, in.communicationType, temperature.value,
                                            temperature.unitCode, *kelvinCode);
    if (t.status != kConversionOk) return unitStatus(t.status, false);
    mpa = p.value;
    kelvin = t.value;
    return 0;
}

// The library's model of each of the tool's, for the status texts.
OrvoCalcs::GasModel libraryModel(GasModel model) {
    // With no default label, the compiler can warn when a new model has no case. The return after
    // the switch serves only values outside the enumeration.
    switch (model) {
        case GasModel::kSgerg88:
            return OrvoCalcs::GasModel::Sgerg88;
        case GasModel::kGrossMethod1:
            return OrvoCalcs::GasModel::Aga8GrossMethod1;
        case GasModel::kGrossMethod2:
            return OrvoCalcs::GasModel::Aga8GrossMethod2;
        case GasModel::kNx19:
            return OrvoCalcs::GasModel::AgaNx19;
        case GasModel::kDetail:
            return OrvoCalcs::GasModel::Aga8Detail;
        case GasModel::kGerg2008:
            return OrvoCalcs::GasModel::Gerg2008;
    }
    return OrvoCalcs::GasModel::Sgerg88;
}

}  // namespace

std::span<const GasModelInfo> gasModels() {
    return kGasModels;
}

// The reference points into the static table, so it stays valid for the whole run.
const GasModelInfo& gasModelInfo(GasModel model) {
    for (const GasModelInfo& info : kGasModels) {
        if (info.model == model) {
            return info;
        }
    }
    return kGasModels.front();
}

GasResult runGasModel(GasModel model, const GasInputs& in, ProtocolValue pressure, ProtocolValue temperature) {
    // The value API's protocol forms: the same code as the class operations,
    // and the intermediate values as well.
    const uint8_t comm = in.communicationType;
    // These are the library's types of the same name, hence the qualification; value and unit code
    // pass through unconverted.
    const OrvoCalcs::ProtocolValue p{pressure.value, pressure.unitCode};
    const OrvoCalcs::ProtocolValue t{temperature.value, temperature.unitCode};
    const OrvoCalcs::ProtocolValue sd{in.standardDensity.value, in.standardDensity.unitCode};
    OrvoCalcs::GasResult r{};
    switch (model) {
        case GasModel::kSgerg88:
            r = computeSgerg88(
                Sgerg88ProtocolInput{comm, p, t, in.referenceCondition, sd, in.calorificValue, in.co2, in.h2});
            break;
        case GasModel::kGrossMethod1:
            // The fields are filled by position, and here the calorific value comes before the
            // standard density, the reverse of the SGERG-88 input above.
            r = computeAga8GrossMethod1(Aga8GrossMethod1ProtocolInput{comm, p, t, in.referenceCondition,
                                                                      in.calorificValue, sd, in.co2, in.h2, in.co});
            break;
        case GasModel::kGrossMethod2:
            r = computeAga8GrossMethod2(
                Aga8GrossMethod2ProtocolInput{comm, p, t, in.referenceCondition, sd, in.n2, in.co2, in.h2, in.co});
            break;
        case GasModel::kNx19:
            r = computeAgaNx19(AgaNx19ProtocolInput{comm, p, t, in.referenceCondition, sd, in.n2, in.co2});
            break;
        case GasModel::kDetail:
            r = computeAga8Detail(Aga8DetailProtocolInput{comm, p, t, compositionOf(in)});
            break;
        case GasModel::kGerg2008: {
            double mpa = 0.0;
            double kelvin = 0.0;
            // If the state does not convert, the model is not run and r carries nothing but the
            // status.
            r = OrvoCalcs::GasResult{};
            r.status = stateInModelUnits(in, pressure, temperature, mpa, kelvin);
            if (r.status == 0) {
                r = computeGerg2008Density(
                    Gerg2008Input{mpa, kelvin, compositionOf(in), static_cast<DensityRoot>(in.densityRoot)});
            }
            break;
        }
    }
    GasResult result;
    result.status = r.status;
    // The properties argument is false because this is the density run: a range status of the
    // detail method counts as a warning only in a property run.
    result.warning = isWarningStatus(model, r.status, false);
    result.compressibilityFactor = r.compressibilityFactor;
    result.density = r.density;
    result.relativeDensity = r.relativeDensity;
    result.calorificValue = r.calorificValue;
    return result;
}

bool hasProperties(GasModel model) {
    return model == GasModel::kGerg2008 || model == GasModel::kDetail;
}

OrvoCalcs::GasProperties runGasProperties(GasModel model, const GasInputs& in, ProtocolValue pressure,
                                          ProtocolValue temperature) {
    OrvoCalcs::GasProperties properties{};
    double mpa = 0.0;
    double kelvin = 0.0;
    properties.status = stateInModelUnits(in, pressure, temperature, mpa, kelvin);
    // Ask hasProperties before calling: for any other model, a state that converts comes back with
    // status 0 and no property computed.
    if (properties.status != 0 || !hasProperties(model)) return properties;
    if (model == GasModel::kGerg2008) {
        return computeGerg2008(Gerg2008Input{mpa, kelvin, compositionOf(in), static_cast<DensityRoot>(in.densityRoot)});
    }
    return computeAga8DetailProperties(Aga8DetailInput{mpa, kelvin, compositionOf(in)});
}

// For example, kGasPropertiesOutsideNormalRange is a warning for GERG-2008 in either kind of run,
// for the detail method only with properties, and for SGERG-88 never.
bool isWarningStatus(GasModel model, int32_t status, bool properties) {
    const bool range = status == kGasPropertiesOutsideNormalRange || status == kGasPropertiesOutsideExtendedRange;
    return range && (model == GasModel::kGerg2008 || (properties && model == GasModel::kDetail));
}

std::string gasStatusMeaning(GasModel model, int32_t status, bool properties) {
    // The unit statuses of the tool's own conversion before a property
    // function (and before GERG-2008) read as the facade's.
    const bool toolConversion = (properties || model == GasModel::kGerg2008) && status >= 35 && status <= 40;
    OrvoCalcs::GasModel textModel = libraryModel(model);
    // The conversion statuses are tested first, so they win over the property texts. Status 36
    // from a GERG-2008 run is looked up as a detail method status, while a range status keeps
    // GERG-2008's own text.
    if (toolConversion) {
        textModel = OrvoCalcs::GasModel::Aga8Detail;
    } else if (properties && model == GasModel::kDetail) {
        textModel = OrvoCalcs::GasModel::Aga8DetailProperties;
    }
    const std::string_view text = gasStatusText(textModel, status);
    // An empty text means the library has no wording for this status; the message then names the
    // model the user chose, not textModel.
    if (text.empty()) {
        return "a status this tool does not know for " + std::string(gasModelInfo(model).title);
    }
    return std::string(text);
}

}  // namespace OrvoCalcs::cli

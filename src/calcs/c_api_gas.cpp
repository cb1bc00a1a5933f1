// The C API of the gas calculations, conversions and texts: each function
// copies its C struct into the value API's and the result back.
#include <cstddef>
#include <type_traits>

#include "orvocalcs/conversions.hpp"
#include "orvocalcs/gas_calculations.hpp"
#include "orvocalcs/gas_properties.hpp"
#include "orvocalcs/orvo_calcs_class.hpp"
#include "orvocalcs/orvocalcs.h"
#include "orvocalcs/result_texts.hpp"
#include "orvocalcs/value_types.hpp"

namespace {

using namespace OrvoCalcs;

// The composition copy below uses one count to index both arrays, so the two constants must agree.
static_assert(ORVO_COMPONENT_COUNT == kComponentCount);
// The first and the last quantity are pinned because orvo_convert_value uses them as its bounds
// before casting the number. A shift in the list would also show at the one checked in between.
static_assert(ORVO_QUANTITY_PRESSURE == static_cast<int>(UnitQuantity::Pressure) &&
              ORVO_QUANTITY_VISCOSITY == static_cast<int>(UnitQuantity::Viscosity) &&
              ORVO_QUANTITY_SPECIFIC_HEAT_CAPACITY == static_cast<int>(UnitQuantity::SpecificHeatCapacity));
// Status numbers go to C callers unchanged, so the C constants have to carry the library's own
// values.
static_assert(ORVO_CONVERSION_FROM_CODE_UNKNOWN == kConversionFromCodeUnknown &&
              ORVO_CONVERSION_TO_NOT_OF_QUANTITY == kConversionToNotOfQuantity &&
              ORVO_CONVERSION_UNKNOWN_QUANTITY == kConversionUnknownQuantity);
static_assert(ORVO_DENSITY_NONE == static_cast<int>(DensityKind::None) &&
              ORVO_DENSITY_MASS_KG_PER_M3 == static_cast<int>(DensityKind::MassKgPerM3) &&
              ORVO_DENSITY_MOLAR_MOL_PER_DM3 == static_cast<int>(DensityKind::MolarMolPerDm3));
// modelOf casts a C model number straight to GasModel. These checks cover each of the seven names,
// so a reordered enum stops the build and cannot select another model.
static_assert(ORVO_MODEL_SGERG88 == static_cast<int>(GasModel::Sgerg88) &&
              ORVO_MODEL_GROSS1 == static_cast<int>(GasModel::Aga8GrossMethod1) &&
              ORVO_MODEL_GROSS2 == static_cast<int>(GasModel::Aga8GrossMethod2) &&
              ORVO_MODEL_NX19 == static_cast<int>(GasModel::AgaNx19) &&
              ORVO_MODEL_DETAIL == static_cast<int>(GasModel::Aga8Detail) &&
              ORVO_MODEL_GERG2008 == static_cast<int>(GasModel::Gerg2008) &&
              ORVO_MODEL_DETAIL_PROPERTIES == static_cast<int>(GasModel::Aga8DetailProperties));

ProtocolValue fromC(orvo_protocol_value v) {
    return {v.value, v.unit_code};
}

// Copies fraction by fraction in index order. The fractions are neither checked nor scaled here;
// the calculation gets them as the C caller wrote them.
Composition fromC(const orvo_composition& c) {
    Composition composition{};
    for (std::size_t i = 0; i < kComponentCount; ++i) composition.moleFraction[i] = c.mole_fraction[i];
    return composition;
}

// The density kind goes along as a number because the density alone does not tell its unit: C
// callers must read it before using the density as kg/m3 or mol/dm3.
orvo_gas_result toC(const GasResult& r) {
    return {r.status,          r.compressibilityFactor, r.density, static_cast<int32_t>(r.densityKind),
            r.relativeDensity, r.calorificValue};
}

// Filled by position: the members after the first three are numbers whose names alone tell them
// apart, so two swapped lines would compile and hand C callers the wrong property.
orvo_gas_properties toC(const GasProperties& p) {
    return {p.status,
            p.densityRootCount,
            p.densityRootIndex,
            p.pressureMPa,
            p.compressibilityFactor,
            p.molarDensityMolPerDm3,
            p.massDensityKgPerM3,
            p.molarMassGPerMol,
            p.dPdRhoMPaDm3PerMol,
            p.d2PdRho2MPaDm6PerMol2,
            p.d2PdTdRhoMPaDm3PerMolK,
            p.dPdTMPaPerK,
            p.internalEnergyJPerMol,
            p.enthalpyJPerMol,
            p.entropyJPerMolK,
            p.isochoricHeatCapacityJPerMolK,
            p.isobaricHeatCapacityJPerMolK,
            p.speedOfSoundMPerS,
            p.gibbsEnergyJPerMol,
            p.jouleThomsonKPerMPa,
            p.isentropicExponent,
            p.helmholtzEnergyJPerMol};
}

// The range test in the conversion below relies on these numbers, with Stable as the lowest and
// LiquidLike as the highest.
static_assert(ORVO_ROOT_STABLE == static_cast<int>(DensityRoot::Stable) &&
              ORVO_ROOT_GAS_LIKE == static_cast<int>(DensityRoot::GasLike) &&
              ORVO_ROOT_LIQUID_LIKE == static_cast<int>(DensityRoot::LiquidLike));
static_assert(ORVO_PROPERTIES_OUTSIDE_NORMAL_RANGE == kGasPropertiesOutsideNormalRange &&
              ORVO_PROPERTIES_UNKNOWN_ROOT == kGasPropertiesUnknownRoot &&
              ORVO_PROPERTIES_NO_FINITE_RESULT == kGasPropertiesNoFiniteResult);

Gerg2008Input fromC(const orvo_gerg2008_input& in) {
    // A root number outside the three becomes one the library refuses (58),
    // never one of the three by wrapping.
    const bool known = in.root >= ORVO_ROOT_STABLE && in.root <= ORVO_ROOT_LIQUID_LIKE;
    return {in.pressure_mpa, in.temperature_k, fromC(in.composition),
            static_cast<DensityRoot>(known ? in.root : ORVO_ROOT_LIQUID_LIKE + 1)};
}

// A model number of the C API, or none.
bool modelOf(int model, GasModel* gasModel) {
    // Relies on the model numbers having no gaps between the two bounds. On false, *gasModel is
    // left as it was, so callers must test the result before using it.
    if (model < ORVO_MODEL_SGERG88 || model > ORVO_MODEL_DETAIL_PROPERTIES) return false;
    *gasModel = static_cast<GasModel>(model);
    return true;
}

}  // namespace

extern "C" {

// Takes fixed units, with the pressure in bar and the temperature in degrees Celsius. The other
// models differ, so one set of numbers cannot be passed to each of them unchanged.
orvo_gas_result orvo_sgerg88(const orvo_sgerg88_input* in) {
    return toC(computeSgerg88(Sgerg88Input{in->pressure_bar, in->temperature_celsius, in->reference_condition,
                                           in->standard_density_kg_per_m3, in->calorific_value_mj_per_m3,
                                           in->carbon_dioxide, in->hydrogen}));
}

// The protocol form: pressure, temperature and standard density each carry a unit code, read
// together with the communication type. The overload is selected by the type of the input struct.
orvo_gas_result orvo_sgerg88_protocol(const orvo_sgerg88_protocol_input* in) {
    return toC(computeSgerg88(Sgerg88ProtocolInput{in->communication_type, fromC(in->pressure), fromC(in->temperature),
                                                   in->reference_condition, fromC(in->standard_density),
                                                   in->calorific_value_mj_per_m3, in->carbon_dioxide, in->hydrogen}));
}

// Here the pressure is in MPa and the temperature in kelvin. A pressure of 50 bar, as orvo_sgerg88
// takes it, has to be passed as 5.
orvo_gas_result orvo_gross1(const orvo_gross1_input* in) {
    return toC(computeAga8GrossMethod1(Aga8GrossMethod1Input{
        in->pressure_mpa, in->temperature_k, in->reference_condition, in->calorific_value_mj_per_m3,
        in->standard_density_kg_per_m3, in->carbon_dioxide, in->hydrogen, in->carbon_monoxide}));
}

orvo_gas_result orvo_gross1_protocol(const orvo_gross1_protocol_input* in) {
    return toC(computeAga8GrossMethod1(Aga8GrossMethod1ProtocolInput{
        in->communication_type, fromC(in->pressure), fromC(in->temperature), in->reference_condition,
        in->calorific_value_mj_per_m3, fromC(in->standard_density), in->carbon_dioxide, in->hydrogen,
        in->carbon_monoxide}));
}

// Takes nitrogen in place of the calorific value that orvo_gross1 needs. The pressure is again in
// MPa and the temperature in kelvin.
orvo_gas_result orvo_gross2(const orvo_gross2_input* in) {
    return toC(computeAga8GrossMethod2(Aga8GrossMethod2Input{
        in->pressure_mpa, in->temperature_k, in->reference_condition, in->standard_density_kg_per_m3, in->nitrogen,
        in->carbon_dioxide, in->hydrogen, in->carbon_monoxide}));
}

orvo_gas_result orvo_gross2_protocol(const orvo_gross2_protocol_input* in) {
    return toC(computeAga8GrossMethod2(Aga8GrossMethod2ProtocolInput{
        in->communication_type, fromC(in->pressure), fromC(in->temperature), in->reference_condition,
        fromC(in->standard_density), in->nitrogen, in->carbon_dioxide, in->hydrogen, in->carbon_monoxide}));
}

// Mixes the two habits: pressure in bar as in orvo_sgerg88, but temperature in kelvin, so 15
// degrees Celsius is passed as 288.15.
orvo_gas_result orvo_nx19(const orvo_nx19_input* in) {
    return toC(computeAgaNx19(AgaNx19Input{in->pressure_bar, in->temperature_k, in->reference_condition,
                                           in->standard_density_kg_per_m3, in->nitrogen, in->carbon_dioxide}));
}

orvo_gas_result orvo_nx19_protocol(const orvo_nx19_protocol_input* in) {
    return toC(computeAgaNx19(AgaNx19ProtocolInput{in->communication_type, fromC(in->pressure), fromC(in->temperature),
                                                   in->reference_condition, fromC(in->standard_density), in->nitrogen,
                                                   in->carbon_dioxide}));
}

// The gas is described by its full list of mole fractions, so neither a standard density nor a
// reference condition is needed.
orvo_gas_result orvo_detail(const orvo_detail_input* in) {
    return toC(computeAga8Detail(Aga8DetailInput{in->pressure_mpa, in->temperature_k, fromC(in->composition)}));
}

orvo_gas_result orvo_detail_protocol(const orvo_detail_protocol_input* in) {
    return toC(computeAga8Detail(Aga8DetailProtocolInput{in->communication_type, fromC(in->pressure),
                                                         fromC(in->temperature), fromC(in->composition)}));
}

// The root in the input goes through the range handling in fromC, so an unknown number comes back
// as a status and not as the result of another root.
orvo_gas_properties orvo_gerg2008(const orvo_gerg2008_input* in) {
    return toC(computeGerg2008(fromC(*in)));
}

// Takes the same input as orvo_gerg2008, including the root, but returns the short result struct
// in place of the full set of properties.
orvo_gas_result orvo_gerg2008_density(const orvo_gerg2008_input* in) {
    return toC(computeGerg2008Density(fromC(*in)));
}

// The molar density is an input here, so there is no root to choose.
orvo_gas_properties orvo_gerg2008_at_density(const orvo_gerg2008_density_input* in) {
    return toC(computeGerg2008AtDensity(
        Gerg2008DensityInput{in->molar_density_mol_per_dm3, in->temperature_k, fromC(in->composition)}));
}

// Shares its input struct with orvo_detail, so one filled struct can be used for both calls.
orvo_gas_properties orvo_detail_properties(const orvo_detail_input* in) {
    return toC(
        computeAga8DetailProperties(Aga8DetailInput{in->pressure_mpa, in->temperature_k, fromC(in->composition)}));
}

// A negative number is answered here with an empty text, before the cast to Component could turn
// it into some other value. Larger numbers are passed on to the library's lookup.
const char* orvo_component_name(int component) {
    return component < 0 ? "" : componentName(static_cast<Component>(component));
}

const char* orvo_component_formula(int component) {
    return component < 0 ? "" : componentFormula(static_cast<Component>(component));
}

// Returns 1 when found and 0 otherwise. *component is written only on success, so a caller's
// default survives a failed search. The null test comes first, so with a null component no search
// is made.
int orvo_find_component(const char* nameOrFormula, int* component) {
    Component found{};
    if (component == nullptr || !findComponent(nameOrFormula, &found)) return 0;
    *component = static_cast<int>(found);
    return 1;
}

// The status must be read before the value is used, since both are returned whatever the outcome.
orvo_conversion_result orvo_convert_pressure(uint8_t communicationType, double value, uint16_t from, uint16_t to) {
    const ConversionResult r = convertPressure(communicationType, value, from, to);
    return {r.status, r.value};
}

orvo_conversion_result orvo_convert_temperature(uint8_t communicationType, double value, uint16_t from, uint16_t to) {
    const ConversionResult r = convertTemperature(communicationType, value, from, to);
    return {r.status, r.value};
}

// The range is tested before the cast, so only numbers between the first and last quantity reach
// the library. For others the input value comes back unchanged with the unknown-quantity status:
// quantity -1 with value 3.5 returns 3.5.
orvo_conversion_result orvo_convert_value(int quantity, uint8_t communicationType, double value, uint16_t from,
                                          uint16_t to) {
    if (quantity < ORVO_QUANTITY_PRESSURE || quantity > ORVO_QUANTITY_SPECIFIC_HEAT_CAPACITY) {
        return {ORVO_CONVERSION_UNKNOWN_QUANTITY, value};
    }
    const ConversionResult r = convertValue(static_cast<UnitQuantity>(quantity), communicationType, value, from, to);
    return {r.status, r.value};
}

const char* orvo_conversion_status_text(int32_t status) {
    return conversionStatusText(status);
}

// The internal code is meaningful only together with the status, so both are returned.
orvo_unit_code_result orvo_translate_unit_code(uint8_t communicationType, uint16_t unitCode) {
    const UnitCodeResult r = translateUnitCode(communicationType, unitCode);
    return {r.status, r.internalCode};
}

// An unknown model gives an empty text and not a null pointer, so the result can be printed
// directly.
const char* orvo_gas_model_name(int model) {
    GasModel gasModel{};
    return modelOf(model, &gasModel) ? gasModelName(gasModel) : "";
}

// The same status number can have a different text in another model, so the model must be the one
// whose calculation returned the status.
const char* orvo_gas_status_text(int model, int32_t status) {
    GasModel gasModel{};
    return modelOf(model, &gasModel) ? gasStatusText(gasModel, status) : "";
}

const char* orvo_check_status_text(uint16_t status) {
    return checkStatusText(status);
}
const char* orvo_unit_field_of_check_status(uint16_t status) {
    return unitFieldOfCheckStatus(status);
}
const char* orvo_attribute_name(uint16_t attributeIndex) {
    return attributeName(attributeIndex);
}
const char* orvo_result_text(uint16_t attributeIndex, uint8_t detail) {
    return resultText(attributeIndex, detail);
}
// Takes the same index and detail pair as orvo_result_text, so both can be called with the members
// of one result code or finding.
const char* orvo_result_fields(uint16_t attributeIndex, uint8_t detail) {
    return resultFields(attributeIndex, detail);
}

int32_t orvo_revision(void) {
    return OrvoCalcsClass::getRevision();
}

}  // extern "C"

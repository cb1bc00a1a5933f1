// The AGA-8 gross methods from a standard density at any reference
// condition, in model units or with protocol unit codes:
// aga8GrossMethod1Calc, aga8GrossMethod2Calc and their value forms.
#include "calcs/facade_core.hpp"
#include "calcs/facade_status.hpp"
#include "gas/aga8_gross.hpp"
#include "orvocalcs/orvo_calcs_class.hpp"
#include "units/internal_unit_codes.hpp"

namespace OrvoCalcs {

namespace {
// The gross methods receive their relative density and heating value at
// 60 degF and 1.0156 bar (the correction brings every accepted code there), so
// they are told the reference temperatures and pressure of that state, which
// are those of reference condition 4, whatever code the host gave.
constexpr uint8_t kGrossModelReferenceCondition = 4;
}  // namespace

// Works in two stages: the correction turns the standard density into a relative density and
// brings the heating value to the same reference state, then the gross model uses both. The
// density comes out in mol/dm3, unlike the kg/m3 of the detail method, so densityKind must be read
// along with it.
GasResult FacadeCore::aga8GrossMethod1(const Aga8GrossMethod1Input& input) {
    GasResult result{};
    result.densityKind = DensityKind::MolarMolPerDm3;
    // A local copy, because the correction rewrites the heating value through a pointer and the
    // input is const.
    double heatingValue = input.calorificValueMJPerM3;
    result.status = OrvoCalcsClass::referenceConditionCorrection(
        input.referenceCondition, calculationTypeOf(ReferenceCorrectionModel::Gross), input.standardDensityKgPerM3,
        &result.relativeDensity, &heatingValue);
    // When the correction refuses the reference condition or the density, its status is returned
    // and the gas model is not run.
    if (result.status == kFacadeOk) {
        // Reports the corrected heating value, not the one the host passed in. It stays in the
        // result even if the model itself then fails.
        result.calorificValue = heatingValue;
        double t1 = 0.0;
        double t2 = 0.0;
        double p2 = 0.0;
        OrvoCalcsClass::referenceConditionValues(kGrossModelReferenceCondition, &t1, kInternalUnitKelvin, &t2,
                                                 kInternalUnitKelvin, &p2, kInternalUnitMPa);
        // t1 is the combustion temperature. t2 and p2 are passed twice because the one reference
        // state serves for both temperature and pressure pairs that the model asks for.
        result.status = agaGrossMethod1Calc(input.pressureMPa, input.temperatureK, heatingValue, result.relativeDensity,
                                            input.carbonDioxide, input.hydrogen, input.carbonMonoxide, t1, t2, p2, t2,
                                            p2, &result.compressibilityFactor, &result.density);
    }
    return result;
}

// Method 2 takes the nitrogen fraction where method 1 takes a heating value. The correction
// therefore gets nullptr for the heating value, and calorificValue in the result is not set.
GasResult FacadeCore::aga8GrossMethod2(const Aga8GrossMethod2Input& input) {
    GasResult result{};
    result.densityKind = DensityKind::MolarMolPerDm3;
    result.status = OrvoCalcsClass::referenceConditionCorrection(
        input.referenceCondition, calculationTypeOf(ReferenceCorrectionModel::Gross), input.standardDensityKgPerM3,
        &result.relativeDensity, nullptr);
    if (result.status == kFacadeOk) {
        double t1 = 0.0;  // fetched with the others; method 2 has no combustion temperature
        double t2 = 0.0;
        double p2 = 0.0;
        OrvoCalcsClass::referenceConditionValues(kGrossModelReferenceCondition, &t1, kInternalUnitKelvin, &t2,
                                                 kInternalUnitKelvin, &p2, kInternalUnitMPa);
        // Here too t2 and p2 fill both reference pairs. The relative density must be the corrected
        // one, since the model is told the fixed reference state and not the host's code.
        result.status = agaGrossMethod2Calc(input.pressureMPa, input.temperatureK, result.relativeDensity,
                                            input.nitrogen, input.carbonDioxide, input.hydrogen, input.carbonMonoxide,
                                            t2, p2, t2, p2, &result.compressibilityFactor, &result.density);
    }
    return result;
}

// The initialiser follows the field order of Aga8GrossMethod1Input, with the heating value before
// the standard density. Both are doubles, so an exchange would not be caught by the compiler. The
// reference condition is copied as it is and is judged only later, by the correction.
int32_t FacadeCore::toModelUnits(const Aga8GrossMethod1ProtocolInput& input, Aga8GrossMethod1Input* modelInput) {
    // The heating value goes to the model as given, in the model's unit.
    *modelInput = Aga8GrossMethod1Input{
        input.pressure.value,        input.temperature.value, input.referenceCondition, input.calorificValueMJPerM3,
        input.standardDensity.value, input.carbonDioxide,     input.hydrogen,           input.carbonMonoxide};
    // With a density pointer given, three codes are translated before the first value is
    // converted. For example, an unknown density code together with a temperature unit given for
    // the pressure yields kFacadeDensityCodeUnknown, not kFacadePressureUnitInvalid.
    return OrvoCalcsClass::protocolInputsToModelUnits(
        input.communicationType, &modelInput->pressureMPa, input.pressure.unitCode, kInternalUnitMPa,
        &modelInput->temperatureK, input.temperature.unitCode, kInternalUnitKelvin, &modelInput->standardDensityKgPerM3,
        input.standardDensity.unitCode);
}

// The field order differs from method 1: the standard density follows the reference condition
// directly, and nitrogen comes before carbon dioxide.
int32_t FacadeCore::toModelUnits(const Aga8GrossMethod2ProtocolInput& input, Aga8GrossMethod2Input* modelInput) {
    *modelInput = Aga8GrossMethod2Input{
        input.pressure.value, input.temperature.value, input.referenceCondition, input.standardDensity.value,
        input.nitrogen,       input.carbonDioxide,     input.hydrogen,           input.carbonMonoxide};
    return OrvoCalcsClass::protocolInputsToModelUnits(
        input.communicationType, &modelInput->pressureMPa, input.pressure.unitCode, kInternalUnitMPa,
        &modelInput->temperatureK, input.temperature.unitCode, kInternalUnitKelvin, &modelInput->standardDensityKgPerM3,
        input.standardDensity.unitCode);
}

// Takes MPa, kelvin, MJ/m3 and kg/m3 and skips the single-precision unit conversion, so its result
// can differ in the last digits from the form with unit codes.
int32_t OrvoCalcsClass::aga8GrossMethod1Calc(double Pressure, double Temperature, uint8_t ReferenceCondition,
                                             double CalorificValue, double StandardDensity, double MCO2, double MH2,
                                             double MCO) {
    // storeResult copies factor and density whatever the status is, so a failed calculation also
    // replaces the values of the previous one. Callers must check the returned status before they
    // use the getters.
    return FacadeCore::storeResult(FacadeCore::aga8GrossMethod1(Aga8GrossMethod1Input{
        Pressure, Temperature, ReferenceCondition, CalorificValue, StandardDensity, MCO2, MH2, MCO}));
}

// Pressure, temperature and standard density are converted by their codes, while CalorificValue
// has to arrive in MJ/m3.
int32_t OrvoCalcsClass::aga8GrossMethod1Calc(uint8_t CommunicationType, double Pressure, uint16_t PressureUnit,
                                             double Temperature, uint16_t TemperatureUnit, uint8_t ReferenceCondition,
                                             double CalorificValue, uint16_t /*CalorificValueUnit*/,
                                             double StandardDensity, uint16_t StandardDensityUnit, double MCO2,
                                             double MH2, double MCO) {
    Aga8GrossMethod1Input modelInput{};
    const int32_t status =
        FacadeCore::toModelUnits(Aga8GrossMethod1ProtocolInput{CommunicationType,
                                                               {Pressure, PressureUnit},
                                                               {Temperature, TemperatureUnit},
                                                               ReferenceCondition,
                                                               CalorificValue,
                                                               {StandardDensity, StandardDensityUnit},
                                                               MCO2,
                                                               MH2,
                                                               MCO},
                                 &modelInput);
    // Unlike a failure inside the calculation, a failed conversion returns before storeResult, so
    // CompFactor and Density still belong to an earlier call.
    if (status != kFacadeOk) return status;
    return FacadeCore::storeResult(FacadeCore::aga8GrossMethod1(modelInput));
}

int32_t OrvoCalcsClass::aga8GrossMethod2Calc(double Pressure, double Temperature, uint8_t ReferenceCondition,
                                             double StandardDensity, double MN2, double MCO2, double MH2, double MCO) {
    return FacadeCore::storeResult(FacadeCore::aga8GrossMethod2(
        Aga8GrossMethod2Input{Pressure, Temperature, ReferenceCondition, StandardDensity, MN2, MCO2, MH2, MCO}));
}

int32_t OrvoCalcsClass::aga8GrossMethod2Calc(uint8_t CommunicationType, double Pressure, uint16_t PressureUnit,
                                             double Temperature, uint16_t TemperatureUnit, uint8_t ReferenceCondition,
                                             double StandardDensity, uint16_t StandardDensityUnit, double MN2,
                                             double MCO2, double MH2, double MCO) {
    // Filled completely by toModelUnits before the status is known; it is fit for the model only
    // when that status is kFacadeOk.
    Aga8GrossMethod2Input modelInput{};
    const int32_t status =
        FacadeCore::toModelUnits(Aga8GrossMethod2ProtocolInput{CommunicationType,
                                                               {Pressure, PressureUnit},
                                                               {Temperature, TemperatureUnit},
                                                               ReferenceCondition,
                                                               {StandardDensity, StandardDensityUnit},
                                                               MN2,
                                                               MCO2,
                                                               MH2,
                                                               MCO},
                                 &modelInput);
    if (status != kFacadeOk) return status;
    return FacadeCore::storeResult(FacadeCore::aga8GrossMethod2(modelInput));
}

GasResult computeAga8GrossMethod1(const Aga8GrossMethod1Input& input) noexcept {
    return FacadeCore::aga8GrossMethod1(input);
}

// Returns everything by value, including the relative density and corrected heating value, which
// the class method does not store. The thread's three unit code fields are still overwritten by
// the translation.
GasResult computeAga8GrossMethod1(const Aga8GrossMethod1ProtocolInput& input) noexcept {
    Aga8GrossMethod1Input modelInput{};
    const int32_t status = FacadeCore::toModelUnits(input, &modelInput);
    // A refused result carries the same density kind as a calculated one, so the caller sees one
    // kind for this method whatever the status.
    if (status != kFacadeOk) return FacadeCore::refused(status, DensityKind::MolarMolPerDm3);
    return FacadeCore::aga8GrossMethod1(modelInput);
}

GasResult computeAga8GrossMethod2(const Aga8GrossMethod2Input& input) noexcept {
    return FacadeCore::aga8GrossMethod2(input);
}

GasResult computeAga8GrossMethod2(const Aga8GrossMethod2ProtocolInput& input) noexcept {
    Aga8GrossMethod2Input modelInput{};
    const int32_t status = FacadeCore::toModelUnits(input, &modelInput);
    // The kind must match the one set in aga8GrossMethod2, as the calculation that would set it is
    // not reached.
    if (status != kFacadeOk) return FacadeCore::refused(status, DensityKind::MolarMolPerDm3);
    return FacadeCore::aga8GrossMethod2(modelInput);
}

}  // namespace OrvoCalcs

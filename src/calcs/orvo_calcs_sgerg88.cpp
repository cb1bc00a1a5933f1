// SGERG-88 from a standard density and calorific value at any reference
// condition, in model units or with protocol unit codes: gerg88Calc and
// computeSgerg88.
#include "calcs/facade_core.hpp"
#include "calcs/facade_status.hpp"
#include "gas/sgerg88.hpp"
#include "orvocalcs/orvo_calcs_class.hpp"
#include "units/internal_unit_codes.hpp"

namespace OrvoCalcs {

// Works in two steps that share one result. The reference condition correction fills in the
// relative density and has access to the calorific value, then gergCalc takes both and delivers
// the compressibility factor and density. The returned status is that of the last step that ran.
GasResult FacadeCore::sgerg88(const Sgerg88Input& input) {
    GasResult result{};
    result.densityKind = DensityKind::MassKgPerM3;
    // A local copy, because the correction takes the calorific value by pointer and the input is
    // const.
    double calorificValue = input.calorificValueMJPerM3;
    result.status = OrvoCalcsClass::referenceConditionCorrection(
        input.referenceCondition, calculationTypeOf(ReferenceCorrectionModel::Sgerg), input.standardDensityKgPerM3,
        &result.relativeDensity, &calorificValue);
    // After a failed correction the model does not run, so the calorific value, compressibility
    // factor and density keep their initial values and the status tells why.
    if (result.status == kFacadeOk) {
        result.calorificValue = calorificValue;
        result.status = gergCalc(input.pressureBar, input.temperatureCelsius, result.relativeDensity, calorificValue,
                                 input.carbonDioxide, input.hydrogen, &result.compressibilityFactor, &result.density);
    }
    return result;
}

int32_t FacadeCore::toModelUnits(const Sgerg88ProtocolInput& input, Sgerg88Input* modelInput) {
    // The calorific value goes to the model as given, in MJ/m3.
    *modelInput = Sgerg88Input{input.pressure.value,
                               input.temperature.value,
                               input.referenceCondition,
                               input.standardDensity.value,
                               input.calorificValueMJPerM3,
                               input.carbonDioxide,
                               input.hydrogen};
    // The conversion works in place through these pointers, so the raw values must already be in
    // modelInput. With a status other than kFacadeOk the contents are not to be used as model
    // units; both callers stop there.
    return OrvoCalcsClass::protocolInputsToModelUnits(
        input.communicationType, &modelInput->pressureBar, input.pressure.unitCode, kInternalUnitBar,
        &modelInput->temperatureCelsius, input.temperature.unitCode, kInternalUnitCelsius,
        &modelInput->standardDensityKgPerM3, input.standardDensity.unitCode);
}

// Expects bar, degrees Celsius and kg/m3. The outcome goes through storeResult, whose status is
// returned, whereas computeSgerg88 hands the whole result to its caller.
int32_t OrvoCalcsClass::gerg88Calc(double Pressure, double Temperature, uint8_t ReferenceCondition,
                                   double StandardDensity, double CalorificValue, double MCO2, double MH2) {
    return FacadeCore::storeResult(FacadeCore::sgerg88(
        Sgerg88Input{Pressure, Temperature, ReferenceCondition, StandardDensity, CalorificValue, MCO2, MH2}));
}

// The calorific value's unit code is accepted but not evaluated, so a value in another unit than
// MJ/m3 enters the model unconverted.
int32_t OrvoCalcsClass::gerg88Calc(uint8_t CommunicationType, double Pressure, uint16_t PressureUnit,
                                   double Temperature, uint16_t TemperatureUnit, uint8_t ReferenceCondition,
                                   double StandardDensity, uint16_t StandardDensityUnit, double CalorificValue,
                                   uint16_t /*CalorificValueUnit*/, double MCO2, double MH2) {
    Sgerg88Input modelInput{};
    const int32_t status = FacadeCore::toModelUnits(Sgerg88ProtocolInput{CommunicationType,
                                                                         {Pressure, PressureUnit},
                                                                         {Temperature, TemperatureUnit},
                                                                         ReferenceCondition,
                                                                         {StandardDensity, StandardDensityUnit},
                                                                         CalorificValue,
                                                                         MCO2,
                                                                         MH2},
                                                    &modelInput);
    // Returns ahead of storeResult, so a refused unit code passes no result on to it.
    if (status != kFacadeOk) return status;
    return FacadeCore::storeResult(FacadeCore::sgerg88(modelInput));
}

GasResult computeSgerg88(const Sgerg88Input& input) noexcept {
    return FacadeCore::sgerg88(input);
}

GasResult computeSgerg88(const Sgerg88ProtocolInput& input) noexcept {
    Sgerg88Input modelInput{};
    const int32_t status = FacadeCore::toModelUnits(input, &modelInput);
    // The caller gets a GasResult here too, so the refusal is wrapped in one that carries the
    // conversion status and the same density kind as a computed result.
    if (status != kFacadeOk) return FacadeCore::refused(status, DensityKind::MassKgPerM3);
    return FacadeCore::sgerg88(modelInput);
}

}  // namespace OrvoCalcs

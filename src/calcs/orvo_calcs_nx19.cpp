// AGA NX-19 from a standard density at any reference condition, in model
// units or with protocol unit codes: agaNx19Calc and computeAgaNx19.
#include "calcs/facade_core.hpp"
#include "calcs/facade_status.hpp"
#include "gas/nx19.hpp"
#include "orvocalcs/orvo_calcs_class.hpp"
#include "units/internal_unit_codes.hpp"

namespace OrvoCalcs {

// Turns the standard density into a relative density and feeds it, with pressure, temperature,
// nitrogen and carbon dioxide, to the NX-19 model, which yields a compressibility factor only. A
// failed correction ends the calculation with its own status. Forms with unit codes pass through
// toModelUnits first. The class methods then store the factor for the calling thread, while the
// free functions hand back the whole GasResult.
GasResult FacadeCore::agaNx19(const AgaNx19Input& input) {
    GasResult result{};
    result.densityKind = DensityKind::None;
    result.status = OrvoCalcsClass::referenceConditionCorrection(
        input.referenceCondition, calculationTypeOf(ReferenceCorrectionModel::Nx19), input.standardDensityKgPerM3,
        &result.relativeDensity, nullptr);
    if (result.status == kFacadeOk) {
        // The namespace qualifier is needed: inside this method the plain name would find the
        // FacadeCore member and hide the model function.
        result.status = OrvoCalcs::agaNx19(input.pressureBar, input.temperatureK, result.relativeDensity,
                                           input.nitrogen, input.carbonDioxide, &result.compressibilityFactor);
    }
    return result;
}

int32_t FacadeCore::toModelUnits(const AgaNx19ProtocolInput& input, AgaNx19Input* modelInput) {
    *modelInput = AgaNx19Input{input.pressure.value,        input.temperature.value, input.referenceCondition,
                               input.standardDensity.value, input.nitrogen,          input.carbonDioxide};
    // The model pressure is bar here, not MPa as for the AGA-8 methods: a host value of 1 MPa has
    // to reach the model as 10.
    return OrvoCalcsClass::protocolInputsToModelUnits(
        input.communicationType, &modelInput->pressureBar, input.pressure.unitCode, kInternalUnitBar,
        &modelInput->temperatureK, input.temperature.unitCode, kInternalUnitKelvin, &modelInput->standardDensityKgPerM3,
        input.standardDensity.unitCode);
}

int32_t OrvoCalcsClass::agaNx19Calc(double Pressure, double Temperature, uint8_t ReferenceCondition,
                                    double StandardDensity, double MN2, double MCO2) {
    // NX-19 gives no density: Density keeps the value of an earlier calculation.
    return FacadeCore::storeCompFactor(
        FacadeCore::agaNx19(AgaNx19Input{Pressure, Temperature, ReferenceCondition, StandardDensity, MN2, MCO2}));
}

int32_t OrvoCalcsClass::agaNx19Calc(uint8_t CommunicationType, double Pressure, uint16_t PressureUnit,
                                    double Temperature, uint16_t TemperatureUnit, uint8_t ReferenceCondition,
                                    double StandardDensity, uint16_t StandardDensityUnit, double MN2, double MCO2) {
    AgaNx19Input modelInput{};
    const int32_t status = FacadeCore::toModelUnits(AgaNx19ProtocolInput{CommunicationType,
                                                                         {Pressure, PressureUnit},
                                                                         {Temperature, TemperatureUnit},
                                                                         ReferenceCondition,
                                                                         {StandardDensity, StandardDensityUnit},
                                                                         MN2,
                                                                         MCO2},
                                                    &modelInput);
    // A failed conversion leaves even CompFactor untouched, whereas a failure in the calculation
    // below still overwrites it.
    if (status != kFacadeOk) return status;
    return FacadeCore::storeCompFactor(FacadeCore::agaNx19(modelInput));
}

GasResult computeAgaNx19(const AgaNx19Input& input) noexcept {
    return FacadeCore::agaNx19(input);
}

// Leaves the class-wide CompFactor alone, though the translation writes the thread's unit code
// fields.
GasResult computeAgaNx19(const AgaNx19ProtocolInput& input) noexcept {
    AgaNx19Input modelInput{};
    const int32_t status = FacadeCore::toModelUnits(input, &modelInput);
    // DensityKind::None tells the caller that the density field holds no result, just as after a
    // successful NX-19 calculation.
    if (status != kFacadeOk) return FacadeCore::refused(status, DensityKind::None);
    return FacadeCore::agaNx19(modelInput);
}

}  // namespace OrvoCalcs

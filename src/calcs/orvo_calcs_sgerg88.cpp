// gerg88Calc: SGERG-88 from a standard density and calorific value at any
// reference condition, in model units or with protocol unit codes.
#include "calcs/facade_status.hpp"
#include "gas/sgerg88.hpp"
#include "orvocalcs/orvo_calcs_class.hpp"

namespace OrvoCalcs {

int32_t OrvoCalcsClass::gerg88Calc(double Pressure, double Temperature,
                                   uint8_t ReferenceCondition, double StandardDensity,
                                   double CalorificValue, double MCO2, double MH2) {
    double relativeDensity = 0.0;
    double calorificValue = CalorificValue;
    double compFactor = 0.0;
    double density = 0.0;
    int32_t status = referenceConditionCorrection(ReferenceCondition, kCalculationTypeSgerg,
                                                  StandardDensity, &relativeDensity,
                                                  &calorificValue);
    if (status == kFacadeOk) {
        status = gergCalc(Pressure, Temperature, relativeDensity, calorificValue, MCO2, MH2,
                          &compFactor, &density);
    }
    CompFactor = compFactor;
    Density = density;
    return status;
}

int32_t OrvoCalcsClass::gerg88Calc(uint8_t CommunicationType, double Pressure,
                                   uint16_t PressureUnit, double Temperature,
                                   uint16_t TemperatureUnit, uint8_t ReferenceCondition,
                                   double StandardDensity, uint16_t StandardDensityUnit,
                                   double CalorificValue, uint16_t /*CalorificValueUnit*/,
                                   double MCO2, double MH2) {
    // The calorific value goes to the model as given, in MJ/m3.
    const int32_t status = protocolInputsToModelUnits(
        CommunicationType, &Pressure, PressureUnit, kInternalUnitBar, &Temperature,
        TemperatureUnit, kInternalUnitCelsius, &StandardDensity, StandardDensityUnit);
    if (status != kFacadeOk) return status;
    return gerg88Calc(Pressure, Temperature, ReferenceCondition, StandardDensity, CalorificValue,
                      MCO2, MH2);
}

}  // namespace OrvoCalcs

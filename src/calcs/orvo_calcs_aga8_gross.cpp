// aga8GrossMethod1Calc and aga8GrossMethod2Calc: the AGA-8 gross methods from
// a standard density at any reference condition, in model units or with
// protocol unit codes.
#include "calcs/facade_status.hpp"
#include "gas/aga8_gross.hpp"
#include "orvocalcs/orvo_calcs_class.hpp"

namespace OrvoCalcs {

namespace {
// The gross methods receive their relative density and heating value at
// 60 degF and 1.0156 bar (the correction brings every accepted code there), so
// they are told the reference temperatures and pressure of that state, which
// are those of reference condition 4, whatever code the host gave.
constexpr uint8_t kGrossModelReferenceCondition = 4;
}  // namespace

int32_t OrvoCalcsClass::aga8GrossMethod1Calc(double Pressure, double Temperature,
                                             uint8_t ReferenceCondition, double CalorificValue,
                                             double StandardDensity, double MCO2, double MH2,
                                             double MCO) {
    double relativeDensity = 0.0;
    double heatingValue = CalorificValue;
    double compFactor = 0.0;
    double density = 0.0;
    int32_t status = referenceConditionCorrection(ReferenceCondition, kCalculationTypeGross,
                                                  StandardDensity, &relativeDensity,
                                                  &heatingValue);
    if (status == kFacadeOk) {
        double t1 = 0.0;
        double t2 = 0.0;
        double p2 = 0.0;
        referenceConditionValues(kGrossModelReferenceCondition, &t1, kInternalUnitKelvin, &t2,
                                 kInternalUnitKelvin, &p2, kInternalUnitMPa);
        status = agaGrossMethod1Calc(Pressure, Temperature, heatingValue, relativeDensity, MCO2,
                                     MH2, MCO, t1, t2, p2, t2, p2, &compFactor, &density);
    }
    CompFactor = compFactor;
    Density = density;
    return status;
}

int32_t OrvoCalcsClass::aga8GrossMethod1Calc(uint8_t CommunicationType, double Pressure,
                                             uint16_t PressureUnit, double Temperature,
                                             uint16_t TemperatureUnit,
                                             uint8_t ReferenceCondition, double CalorificValue,
                                             uint16_t /*CalorificValueUnit*/,
                                             double StandardDensity,
                                             uint16_t StandardDensityUnit, double MCO2,
                                             double MH2, double MCO) {
    // The heating value goes to the model as given, in the model's unit.
    const int32_t status = protocolInputsToModelUnits(
        CommunicationType, &Pressure, PressureUnit, kInternalUnitMPa, &Temperature,
        TemperatureUnit, kInternalUnitKelvin, &StandardDensity, StandardDensityUnit);
    if (status != kFacadeOk) return status;
    return aga8GrossMethod1Calc(Pressure, Temperature, ReferenceCondition, CalorificValue,
                                StandardDensity, MCO2, MH2, MCO);
}

int32_t OrvoCalcsClass::aga8GrossMethod2Calc(double Pressure, double Temperature,
                                             uint8_t ReferenceCondition, double StandardDensity,
                                             double MN2, double MCO2, double MH2, double MCO) {
    double relativeDensity = 0.0;
    double compFactor = 0.0;
    double density = 0.0;
    int32_t status = referenceConditionCorrection(ReferenceCondition, kCalculationTypeGross,
                                                  StandardDensity, &relativeDensity, nullptr);
    if (status == kFacadeOk) {
        double t1 = 0.0;  // fetched with the others; method 2 has no combustion temperature
        double t2 = 0.0;
        double p2 = 0.0;
        referenceConditionValues(kGrossModelReferenceCondition, &t1, kInternalUnitKelvin, &t2,
                                 kInternalUnitKelvin, &p2, kInternalUnitMPa);
        status = agaGrossMethod2Calc(Pressure, Temperature, relativeDensity, MN2, MCO2, MH2, MCO,
                                     t2, p2, t2, p2, &compFactor, &density);
    }
    CompFactor = compFactor;
    Density = density;
    return status;
}

int32_t OrvoCalcsClass::aga8GrossMethod2Calc(uint8_t CommunicationType, double Pressure,
                                             uint16_t PressureUnit, double Temperature,
                                             uint16_t TemperatureUnit,
                                             uint8_t ReferenceCondition, double StandardDensity,
                                             uint16_t StandardDensityUnit, double MN2,
                                             double MCO2, double MH2, double MCO) {
    const int32_t status = protocolInputsToModelUnits(
        CommunicationType, &Pressure, PressureUnit, kInternalUnitMPa, &Temperature,
        TemperatureUnit, kInternalUnitKelvin, &StandardDensity, StandardDensityUnit);
    if (status != kFacadeOk) return status;
    return aga8GrossMethod2Calc(Pressure, Temperature, ReferenceCondition, StandardDensity, MN2,
                                MCO2, MH2, MCO);
}

}  // namespace OrvoCalcs

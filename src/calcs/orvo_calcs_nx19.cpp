// agaNx19Calc: AGA NX-19 from a standard density at any reference condition,
// in model units or with protocol unit codes.
#include "calcs/facade_status.hpp"
#include "gas/nx19.hpp"
#include "orvocalcs/orvo_calcs_class.hpp"

namespace OrvoCalcs {

int32_t OrvoCalcsClass::agaNx19Calc(double Pressure, double Temperature,
                                    uint8_t ReferenceCondition, double StandardDensity,
                                    double MN2, double MCO2) {
    double relativeDensity = 0.0;
    double compFactor = 0.0;
    int32_t status = referenceConditionCorrection(ReferenceCondition, kCalculationTypeNx19,
                                                  StandardDensity, &relativeDensity, nullptr);
    if (status == kFacadeOk) {
        status = agaNx19(Pressure, Temperature, relativeDensity, MN2, MCO2, &compFactor);
    }
    // NX-19 gives no density: Density keeps the value of an earlier calculation.
    CompFactor = compFactor;
    return status;
}

int32_t OrvoCalcsClass::agaNx19Calc(uint8_t CommunicationType, double Pressure,
                                    uint16_t PressureUnit, double Temperature,
                                    uint16_t TemperatureUnit, uint8_t ReferenceCondition,
                                    double StandardDensity, uint16_t StandardDensityUnit,
                                    double MN2, double MCO2) {
    const int32_t status = protocolInputsToModelUnits(
        CommunicationType, &Pressure, PressureUnit, kInternalUnitBar, &Temperature,
        TemperatureUnit, kInternalUnitKelvin, &StandardDensity, StandardDensityUnit);
    if (status != kFacadeOk) return status;
    return agaNx19Calc(Pressure, Temperature, ReferenceCondition, StandardDensity, MN2, MCO2);
}

}  // namespace OrvoCalcs

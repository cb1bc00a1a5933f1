#pragma once

#include "orvocalcs/export.h"

#include <cstdint>

namespace OrvoCalcs {

// Gas compressibility calculations and single-value unit conversions.
//
// Every operation is static and returns a status (0 = success). Results are
// left in class-wide fields and read with the getters.
//
// Threads: every operation may be called from any number of threads at
// once. The class-wide results, and the working storage of every model,
// exist once per thread: a getter returns what the latest calculation or
// conversion *of the calling thread* left, so read the results on the
// thread that computed them (a getter on a thread that has not calculated
// yet returns 0). The value forms in orvocalcs/gas_calculations.hpp and
// orvocalcs/conversions.hpp return their results directly and leave the
// getters alone.
//
// Each model has an internal-unit overload (values in the model's own units)
// and a protocol overload (values with HART/PROFIBUS/Fieldbus unit codes and a
// communication type 0/1/2), which translates and converts first.
//
// Model units:          pressure  temperature  standard density
//   gerg88Calc            bar       degC         kg/m3
//   aga3Calc              MPa       K            -
//   aga8GrossMethod1Calc  MPa       K            kg/m3
//   aga8GrossMethod2Calc  MPa       K            kg/m3
//   agaNx19Calc           bar       K            kg/m3
// Mole fractions are fractions of 1. ReferenceCondition 0..4 names the
// reference state of the standard density and calorific value.
//
// Statuses of the facade: 35/36/37 pressure/temperature/density protocol code
// not translated; 39/40/41 the translated code is no unit of its quantity;
// 42 reference condition above 4. Any other non-zero status comes from the
// model, and one number can mean different things in different models.
class ORVOCALCS_API OrvoCalcsClass {
public:
    OrvoCalcsClass();
    void Dispose();

    // SGERG-88.
    static int32_t gerg88Calc(double Pressure, double Temperature, uint8_t ReferenceCondition, double StandardDensity,
                              double CalorificValue, double MCO2, double MH2);
    static int32_t gerg88Calc(uint8_t CommunicationType, double Pressure, uint16_t PressureUnit, double Temperature,
                              uint16_t TemperatureUnit, uint8_t ReferenceCondition, double StandardDensity,
                              uint16_t StandardDensityUnit, double CalorificValue, uint16_t CalorificValueUnit,
                              double MCO2, double MH2);

    // AGA-8 detail characterization method (21 mole fractions).
    static int32_t aga3Calc(double Pressure, double Temperature, double Methane, double Nitrogen, double CarbonDioxide,
                            double Ethane, double Propane, double Water, double HydrogenSulfuide, double Hydrogen,
                            double CarbonMonoxide, double Oxygen, double IsoButane, double NButane, double IsoPentane,
                            double NPentane, double NExane, double NHeptane, double NOctane, double NNonane,
                            double NDecane, double Helium, double Argon);
    static int32_t aga3Calc(uint8_t CommunicationType, double Pressure, uint16_t PressureUnit, double Temperature,
                            uint16_t TemperatureUnit, double Methane, double Nitrogen, double CarbonDioxide,
                            double Ethane, double Propane, double Water, double HydrogenSulfuide, double Hydrogen,
                            double CarbonMonoxide, double Oxygen, double IsoButane, double NButane, double IsoPentane,
                            double NPentane, double NExane, double NHeptane, double NOctane, double NNonane,
                            double NDecane, double Helium, double Argon);

    // AGA-8 gross characterization method 1 (heating value, relative density).
    static int32_t aga8GrossMethod1Calc(double Pressure, double Temperature, uint8_t ReferenceCondition,
                                        double CalorificValue, double StandardDensity, double MCO2, double MH2,
                                        double MCO);
    static int32_t aga8GrossMethod1Calc(uint8_t CommunicationType, double Pressure, uint16_t PressureUnit,
                                        double Temperature, uint16_t TemperatureUnit, uint8_t ReferenceCondition,
                                        double CalorificValue, uint16_t CalorificValueUnit, double StandardDensity,
                                        uint16_t StandardDensityUnit, double MCO2, double MH2, double MCO);

    // AGA-8 gross characterization method 2 (relative density, nitrogen).
    static int32_t aga8GrossMethod2Calc(double Pressure, double Temperature, uint8_t ReferenceCondition,
                                        double StandardDensity, double MN2, double MCO2, double MH2, double MCO);
    static int32_t aga8GrossMethod2Calc(uint8_t CommunicationType, double Pressure, uint16_t PressureUnit,
                                        double Temperature, uint16_t TemperatureUnit, uint8_t ReferenceCondition,
                                        double StandardDensity, uint16_t StandardDensityUnit, double MN2, double MCO2,
                                        double MH2, double MCO);

    // AGA NX-19. Writes the compressibility factor only: getDensity keeps the
    // value of an earlier calculation.
    static int32_t agaNx19Calc(double Pressure, double Temperature, uint8_t ReferenceCondition, double StandardDensity,
                               double MN2, double MCO2);
    static int32_t agaNx19Calc(uint8_t CommunicationType, double Pressure, uint16_t PressureUnit, double Temperature,
                               uint16_t TemperatureUnit, uint8_t ReferenceCondition, double StandardDensity,
                               uint16_t StandardDensityUnit, double MN2, double MCO2);

    // Single-value conversions between protocol units; results through
    // getConvertedPressure and getConvertedTemperature.
    static int32_t pressureConvertion(uint8_t CommunicationType, double PressureValue, uint16_t PressureUnitFrom,
                                      uint16_t PressureUnitTo);
    static int32_t temperatureConvertion(uint8_t CommunicationType, double TemperatureValue,
                                         uint16_t TemperatureUnitFrom, uint16_t TemperatureUnitTo);

    // Z of the last calculation.
    static double getCompFactor();
    // Density of the last calculation that writes one: kg/m3 at operating
    // conditions for gerg88Calc and aga3Calc, molar density in mol/dm3 for the
    // two gross methods.
    static double getDensity();
    static double getConvertedPressure();
    static double getConvertedTemperature();
    static int32_t getRevision();

private:
    static int32_t pressureCommunicationUnitCodeConvertion(uint8_t CommunicationType, uint16_t PressureUnit);
    static int32_t temperatureCommunicationUnitCodeConvertion(uint8_t CommunicationType, uint16_t TemperatureUnit);
    static int32_t densityCommunicationUnitCodeConvertion(uint8_t CommunicationType, uint16_t DensityUnit);
    static int32_t pressureUnitValueConvertion(double* Pressure, uint16_t PressureUnitInternal,
                                               uint16_t PressureUnitDefault);
    static int32_t temperatureUnitValueConvertion(double* Temperature, uint16_t TemperatureUnitInternal,
                                                  uint16_t TemperatureUnitDefault);
    static int32_t densityUnitValueConvertion(double* Density, uint16_t DensityUnitInternal,
                                              uint16_t DensityUnitDefault);
    static int32_t referenceConditionCorrection(uint8_t ReferenceCondition, uint8_t CalculationType,
                                                double StandardDensity, double* RelativeDensity,
                                                double* CalorificValue);
    static void referenceConditionValues(uint8_t ReferenceCondition, double* T1, uint16_t T1Unit, double* T2,
                                         uint16_t T2Unit, double* P2, uint16_t P2Unit);

    // The protocol chain shared by every model: translate the pressure,
    // temperature and (when StandardDensity is not null) standard density
    // codes, then convert the values in place into the model units.
    static int32_t protocolInputsToModelUnits(uint8_t CommunicationType, double* Pressure, uint16_t PressureUnit,
                                              uint16_t ModelPressureUnit, double* Temperature, uint16_t TemperatureUnit,
                                              uint16_t ModelTemperatureUnit, double* StandardDensity,
                                              uint16_t StandardDensityUnit);

    static thread_local double CompFactor;
    static thread_local double Density;
    static thread_local uint32_t PressureUnitInt;
    static thread_local uint32_t TemperatureUnitInt;
    static thread_local uint32_t DensityUnitInt;
    static thread_local double ConvertedPressure;
    static thread_local double ConvertedTemperature;

    friend struct FacadeCore;
    friend struct OrvoCalcsClassTestAccess;
};

}  // namespace OrvoCalcs

// OrvoCalcsClass: class-wide results (one set per thread), getters, unit code
// translation and single-precision value conversion helpers, and the two
// public conversions with their value forms.
#include "orvocalcs/orvo_calcs_class.hpp"

#include "calcs/facade_core.hpp"
#include "calcs/facade_status.hpp"
#include "orvocalcs/orvo_db_class.hpp"
#include "units/internal_unit_codes.hpp"
#include "units/value_conversions.hpp"

namespace OrvoCalcs {

thread_local double OrvoCalcsClass::CompFactor = 0.0;
thread_local double OrvoCalcsClass::Density = 0.0;
thread_local uint32_t OrvoCalcsClass::PressureUnitInt = 0;
thread_local uint32_t OrvoCalcsClass::TemperatureUnitInt = 0;
thread_local uint32_t OrvoCalcsClass::DensityUnitInt = 0;
thread_local double OrvoCalcsClass::ConvertedPressure = 0.0;
thread_local double OrvoCalcsClass::ConvertedTemperature = 0.0;

OrvoCalcsClass::OrvoCalcsClass() = default;

void OrvoCalcsClass::Dispose() {}

double OrvoCalcsClass::getCompFactor() {
    return CompFactor;
}
double OrvoCalcsClass::getDensity() {
    return Density;
}
double OrvoCalcsClass::getConvertedPressure() {
    return ConvertedPressure;
}
double OrvoCalcsClass::getConvertedTemperature() {
    return ConvertedTemperature;
}
int32_t OrvoCalcsClass::getRevision() {
    return 2;
}

namespace {

// Translates one protocol code; the returned internal code is stored into the
// unit field also when the translation failed (it is then never used).
int32_t translateUnitCode(uint8_t communicationType, uint16_t protocolCode, uint32_t* unitField,
                          int32_t failureStatus) {
    uint16_t status = 0;
    *unitField = OrvoDbClass::communicationUnitCodeConvertion(communicationType, protocolCode, &status);
    return status != 0 ? failureStatus : kFacadeOk;
}

using Conversion = float (*)(uint16_t, float, uint16_t*);

// Converts *value from one internal unit into another through the base unit of
// its quantity. The value is rounded to single precision first and the result
// carries single precision only, even when both units are the same.
//
// A target unit that the quantity does not know is reported like an unknown
// source unit (failureStatus, value untouched), rather than returning the
// value in the base unit with status 0: the model units passed by the
// calculations are always valid, so this only changes what a host sees from
// pressureConvertion and temperatureConvertion with a target code of another
// quantity.
int32_t convertThroughBaseUnit(double* value, uint16_t fromUnit, uint16_t toUnit, Conversion intoBase,
                               Conversion outOfBase, int32_t failureStatus) {
    uint16_t status = 0;
    const float base = intoBase(fromUnit, static_cast<float>(*value), &status);
    if (status != 0) return failureStatus;
    const float converted = outOfBase(toUnit, base, &status);
    if (status != 0) return failureStatus;
    *value = static_cast<double>(converted);
    return kFacadeOk;
}

}  // namespace

int32_t OrvoCalcsClass::pressureCommunicationUnitCodeConvertion(uint8_t CommunicationType, uint16_t PressureUnit) {
    return translateUnitCode(CommunicationType, PressureUnit, &PressureUnitInt, kFacadePressureCodeUnknown);
}

int32_t OrvoCalcsClass::temperatureCommunicationUnitCodeConvertion(uint8_t CommunicationType,
                                                                   uint16_t TemperatureUnit) {
    return translateUnitCode(CommunicationType, TemperatureUnit, &TemperatureUnitInt, kFacadeTemperatureCodeUnknown);
}

int32_t OrvoCalcsClass::densityCommunicationUnitCodeConvertion(uint8_t CommunicationType, uint16_t DensityUnit) {
    return translateUnitCode(CommunicationType, DensityUnit, &DensityUnitInt, kFacadeDensityCodeUnknown);
}

int32_t OrvoCalcsClass::pressureUnitValueConvertion(double* Pressure, uint16_t PressureUnitInternal,
                                                    uint16_t PressureUnitDefault) {
    return convertThroughBaseUnit(Pressure, PressureUnitInternal, PressureUnitDefault, P_dpUnit_convToKPA_RESULT,
                                  P_dpUnit_convFromKPA_RESULT, kFacadePressureUnitInvalid);
}

int32_t OrvoCalcsClass::temperatureUnitValueConvertion(double* Temperature, uint16_t TemperatureUnitInternal,
                                                       uint16_t TemperatureUnitDefault) {
    return convertThroughBaseUnit(Temperature, TemperatureUnitInternal, TemperatureUnitDefault,
                                  TemperatureUnit_convToCelsius_RESULT, TemperatureUnit_convFromCelsius_RESULT,
                                  kFacadeTemperatureUnitInvalid);
}

int32_t OrvoCalcsClass::densityUnitValueConvertion(double* Density, uint16_t DensityUnitInternal,
                                                   uint16_t DensityUnitDefault) {
    return convertThroughBaseUnit(Density, DensityUnitInternal, DensityUnitDefault, Density_Unit_convToKGM3_RESULT,
                                  Density_Unit_convFromKGM3_RESULT, kFacadeDensityUnitInvalid);
}

namespace {

using CodeTranslation = int32_t (*)(uint8_t, uint16_t);
using ValueConversion = int32_t (*)(double*, uint16_t, uint16_t);

// One value from one protocol unit into another: both codes are translated
// (the unit field then holds the target's internal code), the value is
// converted through the base unit, and the result field receives the
// converted value, or the input unchanged when the conversion failed. A
// failed translation leaves the result field as it was.
int32_t convertBetweenProtocolUnits(uint8_t communicationType, double value, uint16_t unitFrom, uint16_t unitTo,
                                    CodeTranslation translate, ValueConversion convert, const uint32_t& unitField,
                                    double& resultField) {
    int32_t status = translate(communicationType, unitFrom);
    if (status != kFacadeOk) return status;
    const auto from = static_cast<uint16_t>(unitField);
    status = translate(communicationType, unitTo);
    if (status != kFacadeOk) return status;
    const auto to = static_cast<uint16_t>(unitField);
    status = convert(&value, from, to);
    resultField = value;
    return status;
}

}  // namespace

int32_t OrvoCalcsClass::pressureConvertion(uint8_t CommunicationType, double PressureValue, uint16_t PressureUnitFrom,
                                           uint16_t PressureUnitTo) {
    return convertBetweenProtocolUnits(CommunicationType, PressureValue, PressureUnitFrom, PressureUnitTo,
                                       &pressureCommunicationUnitCodeConvertion, &pressureUnitValueConvertion,
                                       PressureUnitInt, ConvertedPressure);
}

int32_t OrvoCalcsClass::temperatureConvertion(uint8_t CommunicationType, double TemperatureValue,
                                              uint16_t TemperatureUnitFrom, uint16_t TemperatureUnitTo) {
    return convertBetweenProtocolUnits(CommunicationType, TemperatureValue, TemperatureUnitFrom, TemperatureUnitTo,
                                       &temperatureCommunicationUnitCodeConvertion, &temperatureUnitValueConvertion,
                                       TemperatureUnitInt, ConvertedTemperature);
}

// The value forms: the same chain, with the result in a local field instead
// of the class-wide one. A failed translation leaves the input as the value.
ConversionResult FacadeCore::convertPressure(uint8_t communicationType, double value, uint16_t fromUnitCode,
                                             uint16_t toUnitCode) {
    ConversionResult result{0, value};
    result.status = convertBetweenProtocolUnits(
        communicationType, value, fromUnitCode, toUnitCode, &OrvoCalcsClass::pressureCommunicationUnitCodeConvertion,
        &OrvoCalcsClass::pressureUnitValueConvertion, OrvoCalcsClass::PressureUnitInt, result.value);
    return result;
}

ConversionResult FacadeCore::convertTemperature(uint8_t communicationType, double value, uint16_t fromUnitCode,
                                                uint16_t toUnitCode) {
    ConversionResult result{0, value};
    result.status = convertBetweenProtocolUnits(
        communicationType, value, fromUnitCode, toUnitCode, &OrvoCalcsClass::temperatureCommunicationUnitCodeConvertion,
        &OrvoCalcsClass::temperatureUnitValueConvertion, OrvoCalcsClass::TemperatureUnitInt, result.value);
    return result;
}

ConversionResult convertPressure(uint8_t communicationType, double value, uint16_t fromUnitCode,
                                 uint16_t toUnitCode) noexcept {
    return FacadeCore::convertPressure(communicationType, value, fromUnitCode, toUnitCode);
}

ConversionResult convertTemperature(uint8_t communicationType, double value, uint16_t fromUnitCode,
                                    uint16_t toUnitCode) noexcept {
    return FacadeCore::convertTemperature(communicationType, value, fromUnitCode, toUnitCode);
}

UnitCodeResult translateUnitCode(uint8_t communicationType, uint16_t protocolCode) noexcept {
    UnitCodeResult result{0, 0};
    result.internalCode = OrvoDbClass::communicationUnitCodeConvertion(communicationType, protocolCode, &result.status);
    return result;
}

int32_t FacadeCore::storeResult(const GasResult& result) {
    OrvoCalcsClass::CompFactor = result.compressibilityFactor;
    OrvoCalcsClass::Density = result.density;
    return result.status;
}

int32_t FacadeCore::storeCompFactor(const GasResult& result) {
    OrvoCalcsClass::CompFactor = result.compressibilityFactor;
    return result.status;
}

GasResult FacadeCore::refused(int32_t status, DensityKind densityKind) {
    GasResult result{};
    result.status = status;
    result.densityKind = densityKind;
    return result;
}

int32_t OrvoCalcsClass::protocolInputsToModelUnits(uint8_t CommunicationType, double* Pressure, uint16_t PressureUnit,
                                                   uint16_t ModelPressureUnit, double* Temperature,
                                                   uint16_t TemperatureUnit, uint16_t ModelTemperatureUnit,
                                                   double* StandardDensity, uint16_t StandardDensityUnit) {
    // All codes are translated before any value is converted, so a bad code
    // always wins over a code of the wrong quantity.
    int32_t status = pressureCommunicationUnitCodeConvertion(CommunicationType, PressureUnit);
    if (status != kFacadeOk) return status;
    status = temperatureCommunicationUnitCodeConvertion(CommunicationType, TemperatureUnit);
    if (status != kFacadeOk) return status;
    if (StandardDensity != nullptr) {
        status = densityCommunicationUnitCodeConvertion(CommunicationType, StandardDensityUnit);
        if (status != kFacadeOk) return status;
    }
    status = pressureUnitValueConvertion(Pressure, static_cast<uint16_t>(PressureUnitInt), ModelPressureUnit);
    if (status != kFacadeOk) return status;
    status =
        temperatureUnitValueConvertion(Temperature, static_cast<uint16_t>(TemperatureUnitInt), ModelTemperatureUnit);
    if (status != kFacadeOk) return status;
    if (StandardDensity != nullptr) {
        status =
            densityUnitValueConvertion(StandardDensity, static_cast<uint16_t>(DensityUnitInt), kInternalUnitKgPerM3);
    }
    return status;
}

}  // namespace OrvoCalcs

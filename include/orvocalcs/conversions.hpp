#pragma once

#include "orvocalcs/export.h"

#include <cstdint>

namespace OrvoCalcs {

// Unit conversions and unit code translation as functions of values. Safe
// from any number of threads at once; they leave the getters of
// OrvoCalcsClass alone.

// A converted value. status 0 success; 35/36 the "from" or "to" protocol
// code is not translated (pressure/temperature), 39/40 a translated code is
// no unit of the quantity. After a failure value is the input unchanged.
struct ConversionResult {
    int32_t status;
    double value;
};

// value from one protocol unit into another of the same protocol
// (communicationType 0 HART, 1 PROFIBUS, 2 Fieldbus), through the base unit
// of the quantity; input and result carry single precision only, exactly as
// pressureConvertion and temperatureConvertion compute them.
ORVOCALCS_API ConversionResult convertPressure(uint8_t communicationType, double value, uint16_t fromUnitCode,
                                               uint16_t toUnitCode) noexcept;
ORVOCALCS_API ConversionResult convertTemperature(uint8_t communicationType, double value, uint16_t fromUnitCode,
                                                  uint16_t toUnitCode) noexcept;

// The quantities whose values convert between units.
enum class UnitQuantity : uint8_t {
    Pressure = 0,  // also pressure differences
    Temperature = 1,
    Density = 2,
    MassFlow = 3,
    VolumeFlow = 4,  // actual, normal and standard volumes alike
    HeatTransferRate = 5,
    Level = 6,
    Diameter = 7,
    Volume = 8,
    Mass = 9,
    Viscosity = 10,
    CalorificValue = 11,
    SpecificHeatCapacity = 12,
};

// Statuses of convertValue.
inline constexpr int32_t kConversionOk = 0;
inline constexpr int32_t kConversionFromCodeUnknown = 1;    // "from" is not in the protocol's table
inline constexpr int32_t kConversionToCodeUnknown = 2;      // "to" is not in the protocol's table
inline constexpr int32_t kConversionFromNotOfQuantity = 3;  // "from" is a unit of another quantity
inline constexpr int32_t kConversionToNotOfQuantity = 4;    // "to" is a unit of another quantity
inline constexpr int32_t kConversionUnknownQuantity = 5;    // quantity is none of UnitQuantity

// value of the quantity from one protocol unit into another of the same
// protocol, through the quantity's base unit, in single precision like the
// conversions above (for pressure and temperature it gives the same bits as
// convertPressure and convertTemperature). Temperatures convert as values,
// not as differences. Gauge pressure codes convert as the plain unit: the
// tables hold no atmospheric pressure. After a failure value is the input.
ORVOCALCS_API ConversionResult convertValue(UnitQuantity quantity, uint8_t communicationType, double value,
                                            uint16_t fromUnitCode, uint16_t toUnitCode) noexcept;

// "" for status 0, else what went wrong, in words.
ORVOCALCS_API const char* conversionStatusText(int32_t status) noexcept;

// A protocol unit code translated into the library's internal unit code.
// status 0 found; 42 not in the protocol's table or an unknown
// communication type (internalCode is then 0).
struct UnitCodeResult {
    uint16_t status;
    uint16_t internalCode;
};

ORVOCALCS_API UnitCodeResult translateUnitCode(uint8_t communicationType, uint16_t protocolCode) noexcept;

}  // namespace OrvoCalcs

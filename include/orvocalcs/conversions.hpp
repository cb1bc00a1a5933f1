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
ORVOCALCS_API ConversionResult convertTemperature(uint8_t communicationType, double value,
                                    uint16_t fromUnitCode, uint16_t toUnitCode) noexcept;

// A protocol unit code translated into the library's internal unit code.
// status 0 found; 42 not in the protocol's table or an unknown
// communication type (internalCode is then 0).
struct UnitCodeResult {
    uint16_t status;
    uint16_t internalCode;
};

ORVOCALCS_API UnitCodeResult translateUnitCode(uint8_t communicationType, uint16_t protocolCode) noexcept;

}  // namespace OrvoCalcs

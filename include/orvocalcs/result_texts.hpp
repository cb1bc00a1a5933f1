#pragma once

#include "orvocalcs/export.h"

#include <cstdint>

namespace OrvoCalcs {

// What the library's numbers mean, in words: the statuses of the gas
// calculations and of the configuration check, and the configuration results
// (attribute index x 256 + detail). Every text is a static string: never
// null, never to be freed; "" where the library has no such number.
// Limits in the texts are in the units the check works in (kPa for pressure
// differences, MPa for static pressures, degC, kg/m3); the findings of
// checkConfiguration give each limit in the record's own unit.

enum class GasModel : uint8_t {
    Sgerg88 = 0,
    Aga8GrossMethod1 = 1,
    Aga8GrossMethod2 = 2,
    AgaNx19 = 3,
    Aga8Detail = 4,
    // The property functions of gas_properties.hpp: computeGerg2008 (and its
    // density and at-density forms), computeAga8DetailProperties.
    Gerg2008 = 5,
    Aga8DetailProperties = 6,
};

// "SGERG-88", "AGA-8 gross characterization method 1", ...
ORVOCALCS_API const char* gasModelName(GasModel model) noexcept;

// The meaning of a status of the model's calculation (facade or value API):
// one number can mean different things in different models. "" for a status
// the model never returns.
ORVOCALCS_API const char* gasStatusText(GasModel model, int32_t status) noexcept;

// The meaning of a status of OrvoDbClass::checkConfig: 0, 128 to 139 (names
// the unit field), 140; any other status is the error result, which
// resultText explains.
ORVOCALCS_API const char* checkStatusText(uint16_t status) noexcept;

// The record field whose protocol unit code a check status of 128 to 139
// reports ("gpd_p_dp_unit", ...); "" for any other status.
ORVOCALCS_API const char* unitFieldOfCheckStatus(uint16_t status) noexcept;

// The name of an attribute of the transmitter's attribute list as the
// results report it ("static pressure range"); "" for an index no rule has.
ORVOCALCS_API const char* attributeName(uint16_t attributeIndex) noexcept;

// What an (attribute, detail) pair of a result means: detail 0 an error
// without detail, 1 a warning, 128 and above an error with that detail.
// "" for a pair that no rule reports.
ORVOCALCS_API const char* resultText(uint16_t attributeIndex, uint8_t detail) noexcept;

// The record fields that decide a result of this pair, comma-separated
// ("gpd_static_pressure_range_high_limit_value, gpd_static_pressure_sensor_high_limit_value");
// "" for a pair that no rule reports. A finding of checkConfiguration names
// the fields for its record (the medium decides some).
ORVOCALCS_API const char* resultFields(uint16_t attributeIndex, uint8_t detail) noexcept;

}  // namespace OrvoCalcs

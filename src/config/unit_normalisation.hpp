#pragma once

#include <cstddef>
#include <cstdint>

#include "config/business_rules.hpp"

namespace OrvoCalcs {

// Converts, in place, every attribute of the device parameter image that the
// business rules table lists with a unit category, element by element, from
// the unit of its image unit field to the base unit of its quantity (static
// pressures to MPa). It ignores the calculation type and the rules'
// applications: every listed attribute is converted in every check. A unit
// code that a conversion does not know leaves the value as it is.
// Returns 0, or 42 when a rule carries an unknown unit category (those
// elements stay as they are; the rest of the table is still converted).
uint16_t UnitConvertions();

// The same over any table of rules: UnitConvertions() is this over stBsnRules.
uint16_t normaliseAttributes(const T_BsnRules* rules, std::size_t ruleCount);

// A temperature difference (span) from the given temperature unit to kelvin
// steps, which equal Celsius steps: the scale factor only, without the offset
// of an absolute temperature.
float temperatureSpanToCelsius(uint16_t unit, float value);

}  // namespace OrvoCalcs

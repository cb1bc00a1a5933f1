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

// The way back, for showing a value of the check in the host's unit: a value
// of the category's base unit (static pressures in MPa) in the unit its image
// unit field holds, and a difference of it (a temperature span by the degree
// ratio alone). Category 0, or one that is not known, leaves the value as it
// is. Not used by the check itself.
float valueFromBase(uint8_t category, float value);
float differenceFromBase(uint8_t category, float value);

}  // namespace OrvoCalcs

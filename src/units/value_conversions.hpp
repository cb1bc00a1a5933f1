#pragma once

#include <cstdint>

namespace OrvoCalcs {

// The value conversions, one into (To) and one out of (From) the base unit of
// each quantity. All share one contract: `unit` is an internal unit code,
// `value` the value to convert; the result is computed in double precision and
// rounded once to single precision. `result` may be null; otherwise it receives
// 0, or 42 when the function does not know `unit` (the value then comes back
// unchanged).

// Pressure and pressure difference, base unit kPa.
float P_dpUnit_convToKPA_RESULT(uint16_t unit, float value, uint16_t* result);
float P_dpUnit_convFromKPA_RESULT(uint16_t unit, float value, uint16_t* result);
// Temperature, base unit degree Celsius.
float TemperatureUnit_convToCelsius_RESULT(uint16_t unit, float value, uint16_t* result);
float TemperatureUnit_convFromCelsius_RESULT(uint16_t unit, float value, uint16_t* result);
// Density, base unit kg/m3.
float Density_Unit_convToKGM3_RESULT(uint16_t unit, float value, uint16_t* result);
float Density_Unit_convFromKGM3_RESULT(uint16_t unit, float value, uint16_t* result);
// Mass flow, base unit kg/s.
float Mass_Flow_Unit_convToKGS_RESULT(uint16_t unit, float value, uint16_t* result);
float Mass_Flow_Unit_convFromKGS_RESULT(uint16_t unit, float value, uint16_t* result);
// Volume flow, base unit m3/s.
float Vol_Flow_Unit_convToM3S_RESULT(uint16_t unit, float value, uint16_t* result);
float Vol_Flow_Unit_convFromM3S_RESULT(uint16_t unit, float value, uint16_t* result);
// Heat transfer rate (power), base unit kJ/s.
float Heat_trans_rate_Unit_convToKJS_RESULT(uint16_t unit, float value, uint16_t* result);
float Heat_trans_rate_Unit_convFromKJS_RESULT(uint16_t unit, float value, uint16_t* result);
// Level (a length), base unit m.
float Level_Unit_convToMeter_RESULT(uint16_t unit, float value, uint16_t* result);
float Level_Unit_convFromMeter_RESULT(uint16_t unit, float value, uint16_t* result);
// Volume, base unit m3.
float Volume_Unit_convToM3_RESULT(uint16_t unit, float value, uint16_t* result);
float Volume_Unit_convFromM3_RESULT(uint16_t unit, float value, uint16_t* result);
// Mass, base unit kg.
float Mass_Unit_convToKg_RESULT(uint16_t unit, float value, uint16_t* result);
float Mass_Unit_convFromKg_RESULT(uint16_t unit, float value, uint16_t* result);
// Dynamic viscosity, base unit Pa s.
float Viscosity_Unit_convToPAS_RESULT(uint16_t unit, float value, uint16_t* result);
float Viscosity_Unit_convFromPAS_RESULT(uint16_t unit, float value, uint16_t* result);
// Calorific value, base unit MJ/m3.
float Calorific_value_Unit_convToMJM3_RESULT(uint16_t unit, float value, uint16_t* result);
float Calorific_value_Unit_convFromMJM3_RESULT(uint16_t unit, float value, uint16_t* result);
// Pipe diameter (a length), base unit mm.
float diameterUnit_convToMM_RESULT(uint16_t unit, float value, uint16_t* result);
float diameterUnit_convFromMM_RESULT(uint16_t unit, float value, uint16_t* result);
// Specific heat capacity, base unit kJ/(kg K).
float Sp_heat_capacity_Unit_convToKJKgK_RESULT(uint16_t unit, float value, uint16_t* result);
float Sp_heat_capacity_Unit_convFromKJKgK_RESULT(uint16_t unit, float value, uint16_t* result);

}  // namespace OrvoCalcs

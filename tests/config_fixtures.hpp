#pragma once

// Configurations that pass every business rule: a liquid flow, an open-tank
// level and a gas flow. A test copies one and changes the field it is about,
// so that the fault it shows is the only one.

#include <cstddef>
#include <cstdint>

#include "orvocalcs/orvo_db_class.hpp"

namespace OrvoCalcs::fixtures {

// Fieldbus unit codes (communication type 2): internal code + 1000.
inline constexpr uint8_t kFieldbus = 2;
inline constexpr uint16_t kFbKelvin = 1000;
inline constexpr uint16_t kFbCelsius = 1001;
inline constexpr uint16_t kFbFahrenheit = 1002;
inline constexpr uint16_t kFbMetre = 1010;
inline constexpr uint16_t kFbMillimetre = 1013;
inline constexpr uint16_t kFbCubicMetre = 1034;
inline constexpr uint16_t kFbKilogram = 1088;
inline constexpr uint16_t kFbPound = 1094;
inline constexpr uint16_t kFbKgPerM3 = 1097;
inline constexpr uint16_t kFbGramPerCm3 = 1100;
inline constexpr uint16_t kFbKilopascal = 1133;
inline constexpr uint16_t kFbBar = 1137;
inline constexpr uint16_t kFbPascalSecond = 1159;
inline constexpr uint16_t kFbKilowatt = 1190;
inline constexpr uint16_t kFbKgPerS = 1322;
inline constexpr uint16_t kFbM3PerS = 1347;
inline constexpr uint16_t kFbM3PerH = 1349;
// No protocol knows this code.
inline constexpr uint16_t kUnknownCode = 9999;

// The general data both fixtures share: sensors, measuring ranges and
// substitutes in kPa, bar and degC. By attribute (index) of the rules:
//   sensor limits (203)             limits and spans: no function, only normalised
//   dp range (24)                   (50, 0) kPa within the sensor (100, -100) x 1.02, span 50 >= 1 x 1.02
//   static pressure range (25)      (20, 1) bar = (2, 0.1) MPa within the sensor (100, 0) bar,
//                                   span 1.9 >= 0.05 MPa x 1.02; liquid: high and low not negative
//   temperature range (26)          (150, 0) degC within the sensor (200, -40), span 150 >= 5 x 1.02;
//                                   liquid: no high or low stage
//   dp substitute (40)              no function
//   static pressure substitute (41) in use, 10 bar = 1 MPa within the range
//   temperature substitute (42)     in use, 20 degC within the range
//   liquid table temperatures (54)  20, 40, 60 degC (3 points) within the range, rising
//   liquid table densities (55)     998, 992, 983 kg/m3, all positive
//   gas data (66 to 74)             not a gas, not run
inline void fillGeneralData(OrvoDbClass& r) {
    r.gpd_communication_type = kFieldbus;
    r.gpd_medium_selection = 4;  // liquid given by its density table
    r.gpd_p_dp_unit = kFbKilopascal;
    r.gpd_p_dp_sensor_high_limit_value = 100.0f;
    r.gpd_p_dp_sensor_low_limit_value = -100.0f;
    r.gpd_p_dp_sensor_min_span_value = 1.0f;
    r.gpd_static_pressure_unit = kFbBar;
    r.gpd_static_pressure_sensor_high_limit_value = 100.0f;
    r.gpd_static_pressure_sensor_low_limit_value = 0.0f;
    r.gpd_static_pressure_sensor_min_span_value = 0.5f;
    r.gpd_temperature_unit = kFbCelsius;
    r.gpd_temperature_sensor_high_limit_value = 200.0f;
    r.gpd_temperature_sensor_low_limit_value = -40.0f;
    r.gpd_temperature_sensor_min_span_value = 5.0f;
    r.gpd_density_unit = kFbKgPerM3;
    r.gpd_p_dp_range_high_limit_value = 50.0f;
    r.gpd_p_dp_range_low_limit_value = 0.0f;
    r.gpd_static_pressure_range_high_limit_value = 20.0f;
    r.gpd_static_pressure_range_low_limit_value = 1.0f;
    r.gpd_temperature_range_high_limit_value = 150.0f;
    r.gpd_temperature_range_low_limit_value = 0.0f;
    r.gpd_static_pressure_substitute_selection = 1;
    r.gpd_static_pressure_substitute_value = 10.0f;
    r.gpd_temperature_substitute_selection = 1;
    r.gpd_temperature_substitute_value = 20.0f;
    r.gpd_spline_liquid_table_number_of_points = 3;
    r.gpd_spline_liquid_density_temperature_table_values = {20.0f, 40.0f, 60.0f, 0.0f, 0.0f, 0.0f};
    r.gpd_spline_liquid_density_table_values = {998.0f, 992.0f, 983.0f, 0.0f, 0.0f, 0.0f};
}

// Liquid flow through an orifice (primary element 0), heat transfer rate on,
// viscosity off. Besides the general rules:
//   base dp (19)                    25 kPa within (50, 0)
//   base static pressure (17)       10 bar = 1 MPa within (2, 0.1)
//   base temperature (20)           20 degC within (150, 0)
//   100 % mass flow (30)            5 kg/s within the preset mass flow range (5, 0)
//   mass flow range (27)            preset (5, 0): high != low
//   volume flow range (28)          preset (100, 0) m3/h: high != low
//   mass flow percentage (49)       100, within [1, 100]
//   isentropic exponent (48)        1.3, not negative
//   base density (50)               998 kg/m3 (a liquid keeps its own), not negative
//   tube diameter (81)              element 0: 100 mm within [50, 500]
//   diameter ratio (82)             element 0: 0.5 within [0.3, 0.8]
//   Reynolds number (83)            viscosity off, element 0, ratio 0.5: 1e5 within [2e4, 1e7]
//   liquid viscosity constants (57) viscosity off: not tested
//   viscosity table (62, 63)        viscosity off: no table
//   specific heat temperatures (75) 0, 25, 50, 75, 100 degC within the range, rising
//   specific heat capacities (76)   4.22, 4.18, 4.18, 4.19, 4.22 kJ/(kg K), all positive
//   heat transfer rate range (29)   preset (100, 0) kW: no function
//   medium (15)                     tested in level only
//   square root direction (158)     one flow direction
//   mass flow gas selection (47)    mass flow given as mass flow
//   the level rules                 not run in flow
inline const OrvoDbClass& validFlowRecord() {
    static const OrvoDbClass record = [] {
        OrvoDbClass r;
        fillGeneralData(r);
        r.gpd_calculation_type = 2;
        r.fcd_viscosity_enable = 0;
        r.fcd_heat_transfer_rate_enable = 1;
        r.fcd_mass_flow_unit = kFbKgPerS;
        r.fcd_volume_flow_unit = kFbM3PerH;
        r.fcd_diameter_unit = kFbMillimetre;
        r.fcd_viscosity_unit = kFbPascalSecond;
        r.fcd_heat_transfer_rate_unit = kFbKilowatt;
        r.fcd_p_dp_base_condition_value = 25.0f;
        r.fcd_static_pressure_base_condition_value = 10.0f;
        r.fcd_temperature_base_condition_value = 20.0f;
        r.fcd_density_base_condition_value = 998.0f;
        r.fcd_mass_flow_100_percent_base_condition_value = 5.0f;
        r.fcd_mass_flow_percentage_base_condition_value = 100.0f;
        r.fcd_isentropic_exponent_base_condition_value = 1.3f;
        r.fcd_primary_element = 0;
        r.fcd_tube_diameter_base_condition_value = 100.0f;
        r.fcd_diamter_ratio_value = 0.5f;
        r.fcd_reynolds_number_base_condition_value = 1.0e5f;
        r.fcd_spline_specific_heat_temperature_table_values = {0.0f, 25.0f, 50.0f, 75.0f, 100.0f};
        r.fcd_spline_specific_heat_transfer_rate_table_values = {4.22f, 4.18f, 4.18f, 4.19f, 4.22f};
        return r;
    }();
    return record;
}

// A liquid in an open tank (level type 0). Besides the general rules:
//   base density (50)               left at 0, not negative
//   leg temperature substitute (134) level type 0: not tested
//   top-tank base values (18, 21, 51) no top-tank gas: not tested
//   top-tank medium (133)           level type 0: not tested
//   medium (15)                     level type 0 allows the liquid (4)
//   level range (140)               (5, 0) m: high != low
//   volume range (141)              (10, 2) m3: high != low
//   mass range (142)                preset (100, 0) kg: no function
//   flow rules (application 1) are not run in level
inline const OrvoDbClass& validLevelRecord() {
    static const OrvoDbClass record = [] {
        OrvoDbClass r;
        fillGeneralData(r);
        r.gpd_calculation_type = 3;
        r.lcd_level_unit = kFbMetre;
        r.lcd_volume_unit = kFbCubicMetre;
        r.lcd_mass_unit = kFbKilogram;
        r.lcd_level_calculation_type = 0;
        r.lcd_level_range_high_limit_value = 5.0f;
        r.lcd_level_range_low_limit_value = 0.0f;
        r.lcd_volume_range_high_limit_value = 10.0f;
        r.lcd_volume_range_low_limit_value = 2.0f;
        return r;
    }();
    return record;
}

// validFlowRecord turned into a natural gas in flow: density by the
// 21-component detail calculation (selection 5), with a 9 x 7
// compressibility table of 0.95 inside the measuring ranges; the SGERG-88
// values are there for a case that switches to selection 4.
inline OrvoDbClass gasFlowRecord() {
    OrvoDbClass r = validFlowRecord();
    r.gpd_medium_selection = 3;
    r.gpd_gas_density_selection = 5;
    r.gpd_temperature_range_high_limit_value = 60.0f;  // detail method: at most 76.85 degC
    r.gpd_gas_density_standard_condition_value = 0.8f;
    for (std::size_t i = 0; i < r.gpd_spline_gas_static_pressure_table_values.size(); ++i) {
        r.gpd_spline_gas_static_pressure_table_values[i] = 2.0f * static_cast<float>(i + 1);  // bar
    }
    for (std::size_t i = 0; i < r.gpd_spline_gas_temperature_table_values.size(); ++i) {
        r.gpd_spline_gas_temperature_table_values[i] = 10.0f * static_cast<float>(i);
    }
    r.gpd_spline_gas_compr_factor_table_values.fill(0.95f);
    r.gpd_mole_fractions_table_values = {};
    r.gpd_mole_fractions_table_values[0] = 90.0f;
    r.gpd_mole_fractions_table_values[1] = 5.0f;
    r.gpd_mole_fractions_table_values[2] = 2.0f;
    r.gpd_mole_fractions_table_values[3] = 3.0f;
    r.gpd_gas_compr_factor_normal_condition = 0.998f;
    r.fcd_calorific_value = 40.0f;
    return r;
}

}  // namespace OrvoCalcs::fixtures

#pragma once

#include "orvocalcs/export.h"

#include <array>
#include <cstdint>

namespace OrvoCalcs {

// A device configuration record and its check.
//
// The host fills the public fields with one device configuration (general data
// gpd_, flow data fcd_, level data lcd_) and calls checkConfig(). Value fields
// are in the unit that the named unit field gives; unit fields hold protocol
// unit codes of the protocol named by gpd_communication_type.
//
// checkConfig() returns 0 when the configuration passed (warnings allowed),
// 128 to 139 when a protocol unit code of the record could not be translated,
// 140 when the unit normalisation failed, and otherwise the error result
// gpd_configuration_result: attribute index of the first violated rule x 256
// plus its detail code. gpd_warning_result is the attribute index of the
// first warning x 256 + 1.
//
// Threads: checkConfig() works on a device parameter image that belongs to
// the calling thread (one image per thread, shared by every record checked
// on it), so checks of different records may run on any number of threads
// at once. A record itself is the host's: two threads must not check or
// fill the same record at once. The image keeps what a check leaves in it
// for the next check on the same thread, as the device's memory would; use
// checkConfiguration() (orvocalcs/configuration_check.hpp) for a result that
// depends on the record alone.
class ORVOCALCS_API OrvoDbClass {
public:
    OrvoDbClass();
    void Dispose();

    uint16_t checkConfig();

    // Translates a protocol unit code (communication type 0 HART, 1 PROFIBUS,
    // 2 Fieldbus) into the library's internal unit code. The internal code is
    // returned; the status goes through `result`: 0 found, 42 not found or
    // unknown communication type (the returned code then means nothing; it is 0).
    static uint16_t communicationUnitCodeConvertion(uint8_t communicationType, uint16_t externCode, uint16_t* result);

    // ---- General data -----------------------------------------------------
    uint16_t gpd_configuration_result{};  // out: error result
    uint16_t gpd_warning_result{};        // out: warning result
    uint8_t gpd_communication_type{};     // 0 HART, 1 PROFIBUS, 2 Fieldbus
    uint8_t gpd_calculation_type{};       // 1 none, 2 flow, 3 level
    uint8_t gpd_medium_selection{};       // 0 water, 1 superheated steam, 2 saturated steam, 3 gas, 4 liquid
    uint16_t gpd_p_dp_unit{};

private:
    uint16_t gpd_p_dp_unit_internal{};

public:
    float gpd_p_dp_sensor_high_limit_value{};
    float gpd_p_dp_sensor_low_limit_value{};
    float gpd_p_dp_sensor_min_span_value{};
    uint16_t gpd_static_pressure_unit{};

private:
    uint16_t gpd_static_pressure_unit_internal{};

public:
    float gpd_static_pressure_sensor_high_limit_value{};
    float gpd_static_pressure_sensor_low_limit_value{};
    float gpd_static_pressure_sensor_min_span_value{};
    uint8_t gpd_temperature_selection{};
    uint16_t gpd_temperature_unit{};

private:
    uint16_t gpd_temperature_unit_internal{};

public:
    float gpd_temperature_sensor_high_limit_value{};
    float gpd_temperature_sensor_low_limit_value{};
    float gpd_temperature_sensor_min_span_value{};
    uint16_t gpd_density_unit{};

private:
    uint16_t gpd_density_unit_internal{};

public:
    float gpd_p_dp_range_high_limit_value{};
    float gpd_p_dp_range_low_limit_value{};
    float gpd_static_pressure_range_high_limit_value{};
    float gpd_static_pressure_range_low_limit_value{};
    float gpd_temperature_range_high_limit_value{};
    float gpd_temperature_range_low_limit_value{};
    uint8_t gpd_p_dp_substitute_selection{};
    float gpd_p_dp_substitute_value{};
    uint8_t gpd_static_pressure_substitute_selection{};
    float gpd_static_pressure_substitute_value{};
    uint8_t gpd_temperature_substitute_selection{};
    float gpd_temperature_substitute_value{};
    float gpd_gas_density_standard_condition_value{};
    uint8_t gpd_gas_density_selection{};  // compressibility selection
    float gpd_gas_compr_factor_normal_condition{};
    std::array<float, 6> gpd_spline_liquid_density_table_values{};
    std::array<float, 6> gpd_spline_liquid_density_temperature_table_values{};
    uint8_t gpd_spline_liquid_table_number_of_points{};  // 1 to 6
    std::array<float, 9> gpd_spline_gas_static_pressure_table_values{};
    std::array<float, 7> gpd_spline_gas_temperature_table_values{};
    std::array<float, 63> gpd_spline_gas_compr_factor_table_values{};  // row by row per pressure
    std::array<float, 21> gpd_mole_fractions_table_values{};           // percent
    uint8_t gpd_temperature_reference_condition_for_gerg_selection{};

    // ---- Flow data --------------------------------------------------------
    uint8_t fcd_viscosity_enable{};
    uint16_t fcd_mass_flow_unit{};  // a volume flow unit for a gas with fcd_mass_flow_gas_selection 1

private:
    uint16_t fcd_mass_flow_unit_internal{};

public:
    uint16_t fcd_volume_flow_unit{};

private:
    uint16_t fcd_volume_flow_unit_internal{};

public:
    uint16_t fcd_diameter_unit{};

private:
    uint16_t fcd_diameter_unit_internal{};

public:
    uint16_t fcd_viscosity_unit{};

private:
    uint16_t fcd_viscosity_unit_internal{};

public:
    uint16_t fcd_heat_transfer_rate_unit{};

private:
    uint16_t fcd_heat_transfer_rate_unit_internal{};

public:
    float fcd_p_dp_base_condition_value{};
    float fcd_static_pressure_base_condition_value{};
    float fcd_temperature_base_condition_value{};  // in and out (read back)
    float fcd_density_base_condition_value{};      // in and out (read back)
    float fcd_mass_flow_range_high_limit_value{};  // out: preset, then derived
    float fcd_mass_flow_range_low_limit_value{};
    float fcd_volume_flow_range_high_limit_value{};
    float fcd_volume_flow_range_low_limit_value{};
    float fcd_heat_transfer_rate_range_high_limit_value{};
    float fcd_heat_transfer_rate_range_low_limit_value{};
    float fcd_mass_flow_100_percent_base_condition_value{};
    float fcd_mass_flow_percentage_base_condition_value{};  // percent
    uint8_t fcd_mass_flow_gas_selection{};                  // 1: gas mass flow given as standard volume flow
    float fcd_isentropic_exponent_base_condition_value{};
    std::array<float, 5> fcd_isentropic_exponent_gas_constant_table_values{};
    uint8_t fcd_primary_element{};  // 0 to 31
    uint8_t fcd_primary_element_material{};
    uint8_t fcd_tube_material{};
    float fcd_tube_diameter_base_condition_value{};
    float fcd_diamter_ratio_value{};
    float fcd_reynolds_number_base_condition_value{};
    float fcd_primary_element_material_custom_thermal_coeff_a_value{};
    float fcd_primary_element_material_custom_thermal_coeff_b_value{};
    float fcd_tube_material_custom_thermal_coeff_a_value{};
    float fcd_tube_material_custom_thermal_coeff_b_value{};
    float fcd_k_expansion_factor_at_average_meter_value{};
    float fcd_cut_off_point_value{};
    float fcd_linearization_point_value{};
    uint8_t fcd_square_root_direction_selection{};  // 1: both directions
    uint8_t fcd_gas_viscosity_selection{};          // 2: viscosity table
    uint8_t fcd_liquid_viscosity_selection{};       // 0, 1 constants; 2 table
    float fcd_calorific_value{};                    // MJ/m3, no unit field
    uint8_t fcd_heat_transfer_rate_enable{};
    std::array<float, 5> fcd_liquid_viscosity_table_values{};
    std::array<float, 3> fcd_spline_gas_viscosity_temperature_table_values{};
    std::array<float, 3> fcd_spline_gas_viscosity_table_values{};
    std::array<float, 4> fcd_gas_viscosity_aiche_constant_table_values{};
    float fcd_volume_flow_base_condition_calculated_value{};  // not used

private:
    float fcd_heat_transfer_rate_base_condition_calculated_value{};  // not used

public:
    std::array<float, 5> fcd_spline_specific_heat_temperature_table_values{};
    std::array<float, 5> fcd_spline_specific_heat_transfer_rate_table_values{};  // kJ/(kg K), no unit field

    // ---- Level data -------------------------------------------------------
    uint16_t lcd_level_unit{};

private:
    uint16_t lcd_level_unit_internal{};

public:
    uint16_t lcd_volume_unit{};

private:
    uint16_t lcd_volume_unit_internal{};

public:
    uint16_t lcd_mass_unit{};

private:
    uint16_t lcd_mass_unit_internal{};

public:
    uint16_t lcd_leg_temperature_unit{};  // not used

private:
    uint16_t lcd_leg_temperature_unit_internal{};  // not used

public:
    float lcd_level_range_high_limit_value{};
    float lcd_level_range_low_limit_value{};
    float lcd_volume_range_high_limit_value{};
    float lcd_volume_range_low_limit_value{};
    float lcd_mass_range_high_limit_value{};  // out: preset, then derived
    float lcd_mass_range_low_limit_value{};
    uint8_t lcd_level_calculation_type{};  // 0 to 3
    uint8_t lcd_top_tank_medium_selection{};
    float lcd_top_tank_static_pressure_base_condition_value{};
    float lcd_top_tank_temperature_base_condition_value{};
    float lcd_top_tank_density_base_condition_value{};
    uint8_t lcd_leg_temperature_substitute_selection{};
    float lcd_leg_temperature_substitute_value{};  // in gpd_temperature_unit
    uint8_t lcd_leg_temperature_selection{};
    float lcd_offset_value{};
    float lcd_leg_height_value{};
    float lcd_mounting_position_value{};
    uint8_t lcd_remote_seal_fill_fluid_selection{};

private:
    // Translates with this record's gpd_communication_type.
    uint16_t communicationUnitCodeConvertion(uint16_t externCode, uint16_t* result);

    // The steps of checkConfig(), in the order it runs them.
    uint16_t checkCommunicationUnitCodesConvertion();
    void rangesInitialization();
    void variablesAssignment();
    uint16_t variablesUnitConvertion();
    uint16_t splineValidation();
    uint16_t businessRulesValidation();
    void rangesCalculation();
    void readbackParamenters();
};

}  // namespace OrvoCalcs

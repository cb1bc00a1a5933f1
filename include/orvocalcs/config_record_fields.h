#ifndef ORVOCALCS_CONFIG_RECORD_FIELDS_H
#define ORVOCALCS_CONFIG_RECORD_FIELDS_H

/* Every public field of the configuration record (OrvoDbClass), in
   declaration order, as one list: ORVOCALCS_CONFIG_RECORD_FIELDS(U8, U16,
   F32, TABLE) expands U8(name), U16(name) or F32(name) for an 8-bit code, a
   16-bit code or a single-precision value, and TABLE(name, length) for a
   table of single-precision values. The C record orvo_config_record is
   written from it, and so is its copy into the C++ record, so the two can
   never differ. What each field means: orvocalcs/orvo_db_class.hpp. */
#define ORVOCALCS_CONFIG_RECORD_FIELDS(U8, U16, F32, TABLE)        \
    U16(gpd_configuration_result)                                  \
    U16(gpd_warning_result)                                        \
    U8(gpd_communication_type)                                     \
    U8(gpd_calculation_type)                                       \
    U8(gpd_medium_selection)                                       \
    U16(gpd_p_dp_unit)                                             \
    F32(gpd_p_dp_sensor_high_limit_value)                          \
    F32(gpd_p_dp_sensor_low_limit_value)                           \
    F32(gpd_p_dp_sensor_min_span_value)                            \
    U16(gpd_static_pressure_unit)                                  \
    F32(gpd_static_pressure_sensor_high_limit_value)               \
    F32(gpd_static_pressure_sensor_low_limit_value)                \
    F32(gpd_static_pressure_sensor_min_span_value)                 \
    U8(gpd_temperature_selection)                                  \
    U16(gpd_temperature_unit)                                      \
    F32(gpd_temperature_sensor_high_limit_value)                   \
    F32(gpd_temperature_sensor_low_limit_value)                    \
    F32(gpd_temperature_sensor_min_span_value)                     \
    U16(gpd_density_unit)                                          \
    F32(gpd_p_dp_range_high_limit_value)                           \
    F32(gpd_p_dp_range_low_limit_value)                            \
    F32(gpd_static_pressure_range_high_limit_value)                \
    F32(gpd_static_pressure_range_low_limit_value)                 \
    F32(gpd_temperature_range_high_limit_value)                    \
    F32(gpd_temperature_range_low_limit_value)                     \
    U8(gpd_p_dp_substitute_selection)                              \
    F32(gpd_p_dp_substitute_value)                                 \
    U8(gpd_static_pressure_substitute_selection)                   \
    F32(gpd_static_pressure_substitute_value)                      \
    U8(gpd_temperature_substitute_selection)                       \
    F32(gpd_temperature_substitute_value)                          \
    F32(gpd_gas_density_standard_condition_value)                  \
    U8(gpd_gas_density_selection)                                  \
    F32(gpd_gas_compr_factor_normal_condition)                     \
    TABLE(gpd_spline_liquid_density_table_values, 6)               \
    TABLE(gpd_spline_liquid_density_temperature_table_values, 6)   \
    U8(gpd_spline_liquid_table_number_of_points)                   \
    TABLE(gpd_spline_gas_static_pressure_table_values, 9)          \
    TABLE(gpd_spline_gas_temperature_table_values, 7)              \
    TABLE(gpd_spline_gas_compr_factor_table_values, 63)            \
    TABLE(gpd_mole_fractions_table_values, 21)                     \
    U8(gpd_temperature_reference_condition_for_gerg_selection)     \
    U8(fcd_viscosity_enable)                                       \
    U16(fcd_mass_flow_unit)                                        \
    U16(fcd_volume_flow_unit)                                      \
    U16(fcd_diameter_unit)                                         \
    U16(fcd_viscosity_unit)                                        \
    U16(fcd_heat_transfer_rate_unit)                               \
    F32(fcd_p_dp_base_condition_value)                             \
    F32(fcd_static_pressure_base_condition_value)                  \
    F32(fcd_temperature_base_condition_value)                      \
    F32(fcd_density_base_condition_value)                          \
    F32(fcd_mass_flow_range_high_limit_value)                      \
    F32(fcd_mass_flow_range_low_limit_value)                       \
    F32(fcd_volume_flow_range_high_limit_value)                    \
    F32(fcd_volume_flow_range_low_limit_value)                     \
    F32(fcd_heat_transfer_rate_range_high_limit_value)             \
    F32(fcd_heat_transfer_rate_range_low_limit_value)              \
    F32(fcd_mass_flow_100_percent_base_condition_value)            \
    F32(fcd_mass_flow_percentage_base_condition_value)             \
    U8(fcd_mass_flow_gas_selection)                                \
    F32(fcd_isentropic_exponent_base_condition_value)              \
    TABLE(fcd_isentropic_exponent_gas_constant_table_values, 5)    \
    U8(fcd_primary_element)                                        \
    U8(fcd_primary_element_material)                               \
    U8(fcd_tube_material)                                          \
    F32(fcd_tube_diameter_base_condition_value)                    \
    F32(fcd_diamter_ratio_value)                                   \
    F32(fcd_reynolds_number_base_condition_value)                  \
    F32(fcd_primary_element_material_custom_thermal_coeff_a_value) \
    F32(fcd_primary_element_material_custom_thermal_coeff_b_value) \
    F32(fcd_tube_material_custom_thermal_coeff_a_value)            \
    F32(fcd_tube_material_custom_thermal_coeff_b_value)            \
    F32(fcd_k_expansion_factor_at_average_meter_value)             \
    F32(fcd_cut_off_point_value)                                   \
    F32(fcd_linearization_point_value)                             \
    U8(fcd_square_root_direction_selection)                        \
    U8(fcd_gas_viscosity_selection)                                \
    U8(fcd_liquid_viscosity_selection)                             \
    F32(fcd_calorific_value)                                       \
    U8(fcd_heat_transfer_rate_enable)                              \
    TABLE(fcd_liquid_viscosity_table_values, 5)                    \
    TABLE(fcd_spline_gas_viscosity_temperature_table_values, 3)    \
    TABLE(fcd_spline_gas_viscosity_table_values, 3)                \
    TABLE(fcd_gas_viscosity_aiche_constant_table_values, 4)        \
    F32(fcd_volume_flow_base_condition_calculated_value)           \
    TABLE(fcd_spline_specific_heat_temperature_table_values, 5)    \
    TABLE(fcd_spline_specific_heat_transfer_rate_table_values, 5)  \
    U16(lcd_level_unit)                                            \
    U16(lcd_volume_unit)                                           \
    U16(lcd_mass_unit)                                             \
    U16(lcd_leg_temperature_unit)                                  \
    F32(lcd_level_range_high_limit_value)                          \
    F32(lcd_level_range_low_limit_value)                           \
    F32(lcd_volume_range_high_limit_value)                         \
    F32(lcd_volume_range_low_limit_value)                          \
    F32(lcd_mass_range_high_limit_value)                           \
    F32(lcd_mass_range_low_limit_value)                            \
    U8(lcd_level_calculation_type)                                 \
    U8(lcd_top_tank_medium_selection)                              \
    F32(lcd_top_tank_static_pressure_base_condition_value)         \
    F32(lcd_top_tank_temperature_base_condition_value)             \
    F32(lcd_top_tank_density_base_condition_value)                 \
    U8(lcd_leg_temperature_substitute_selection)                   \
    F32(lcd_leg_temperature_substitute_value)                      \
    U8(lcd_leg_temperature_selection)                              \
    F32(lcd_offset_value)                                          \
    F32(lcd_leg_height_value)                                      \
    F32(lcd_mounting_position_value)                               \
    U8(lcd_remote_seal_fill_fluid_selection)

#endif

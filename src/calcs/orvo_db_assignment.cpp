/*
 * Prepares a configuration record for checking: it presets the computed ranges in the record, then
 * copies the record into the device parameter image on which normalisation, business rules and
 * range derivation work. checkConfig calls rangesInitialization first and variablesAssignment
 * second, once the unit codes are translated, so that the presets reach the image with the other
 * values. The image receives values in the host's units together with the internal unit codes, and
 * variablesUnitConvertion normalises it afterwards. The record keeps the host's units, and
 * rangesCalculation later replaces presets in it with derived limits.
 */
#include <array>
#include <cstddef>

#include "config/device_parameter_image.hpp"
#include "orvocalcs/orvo_db_class.hpp"

namespace OrvoCalcs {

namespace {

// A record table and its image table have the same fixed length.
template <std::size_t N>
void copyTable(const std::array<float, N>& from, float (&to)[N]) {
    // N is deduced from both arguments, so tables of different lengths do not compile. The whole
    // table is copied, including entries beyond the number of points in use.
    for (std::size_t i = 0; i < N; ++i) {
        to[i] = from[i];
    }
}

// Serves both the volume flow and the heat transfer rate range.
constexpr float kFlowRangePresetHigh = 100.0f;
constexpr float kMassRangePresetHigh = 100.0f;

}  // namespace

// The ranges that the check derives start from these presets; the host's own
// values of them are never used.
void OrvoDbClass::rangesInitialization() {
    // Needs to run before variablesAssignment, which carries the presets into the image. If a
    // later step fails, rangesCalculation does not run and the presets stay in the record.
    if (gpd_calculation_type == kCalculationTypeFlow) {
        // This preset is also the final mass flow high limit, and the volume flow range is derived
        // from its normalised copy. With a 100 % mass flow of 50 the range is 0 to 50 in the
        // host's unit.
        fcd_mass_flow_range_high_limit_value = fcd_mass_flow_100_percent_base_condition_value;
        // The low limits start at 0 because rangesCalculation subtracts the high limit from them
        // when flow is measured in both directions: 0 - 50 gives -50. Another preset would shift
        // that result.
        fcd_mass_flow_range_low_limit_value = 0.0f;
        // A placeholder until rangesCalculation divides the mass flow by the base density.
        fcd_volume_flow_range_high_limit_value = kFlowRangePresetHigh;
        fcd_volume_flow_range_low_limit_value = 0.0f;
        fcd_heat_transfer_rate_range_high_limit_value = kFlowRangePresetHigh;
        fcd_heat_transfer_rate_range_low_limit_value = 0.0f;
    } else {
        // Taken for every calculation type other than flow, not just for level; rangesCalculation
        // branches the same way, so each preset written here has a derivation that replaces it.
        lcd_mass_range_high_limit_value = kMassRangePresetHigh;
        lcd_mass_range_low_limit_value = 0.0f;
    }
}

// Copies the record into the device parameter image, field by field into the
// namesake without prefix. Protocol unit codes, the communication type, the
// results and the unused fields stay behind.
void OrvoDbClass::variablesAssignment() {
    // A reference, so the assignments land in the shared image and not in a local copy.
    _T_FLOW_EXTERNAL& ext = flowExternal;
    ext.p_dp_unit_internal = gpd_p_dp_unit_internal;
    ext.static_pressure_unit_internal = gpd_static_pressure_unit_internal;
    // readbackParamenters uses this code from the image to turn the base temperature back into the
    // host's unit.
    ext.temperature_unit_internal = gpd_temperature_unit_internal;
    ext.p_dp_sensor_high_limit_value = gpd_p_dp_sensor_high_limit_value;
    ext.p_dp_sensor_low_limit_value = gpd_p_dp_sensor_low_limit_value;
    ext.p_dp_sensor_min_span_value = gpd_p_dp_sensor_min_span_value;
    ext.static_pressure_sensor_high_limit_value = gpd_static_pressure_sensor_high_limit_value;
    ext.static_pressure_sensor_low_limit_value = gpd_static_pressure_sensor_low_limit_value;
    ext.static_pressure_sensor_min_span_value = gpd_static_pressure_sensor_min_span_value;
    ext.temperature_sensor_high_limit_value = gpd_temperature_sensor_high_limit_value;
    ext.temperature_sensor_low_limit_value = gpd_temperature_sensor_low_limit_value;
    ext.temperature_sensor_min_span_value = gpd_temperature_sensor_min_span_value;

    _T_FLOW_REPLACE_STATIC_FREQUENT_STATIC_DEFAULT& img = flowReplaceStaticFrequentStaticDefault;
    // Unit codes. The mass flow unit goes into both mass flow unit fields; the
    // normalisation picks one by medium.
    img.mass_flow_unit_internal = fcd_mass_flow_unit_internal;
    img.mass_flow_gas_unit_internal = fcd_mass_flow_unit_internal;
    // rangesCalculation converts the derived volume flow from m3/s with this code, so it has to
    // match the unit the host expects in the record.
    img.volume_flow_unit_internal = fcd_volume_flow_unit_internal;
    // Also needed on the way back: readbackParamenters converts the base density from kg/m3 with
    // it.
    img.density_unit_internal = gpd_density_unit_internal;
    img.diameter_unit_internal = fcd_diameter_unit_internal;
    img.viscosity_unit_internal = fcd_viscosity_unit_internal;
    // Copied even if the heat transfer rate is disabled. The code is then not translated in this
    // check, and the image gets whatever the record already holds. The same goes for the viscosity
    // unit, and for the level units in a flow calculation.
    img.heat_transfer_rate_unit_internal = fcd_heat_transfer_rate_unit_internal;
    img.level_unit_internal = lcd_level_unit_internal;
    img.volume_unit_internal = lcd_volume_unit_internal;
    img.mass_unit_internal = lcd_mass_unit_internal;

    // General data.
    img.calculation_type = gpd_calculation_type;
    img.medium_selection = gpd_medium_selection;
    img.temperature_selection = gpd_temperature_selection;
    img.p_dp_range_high_limit_value = gpd_p_dp_range_high_limit_value;
    img.p_dp_range_low_limit_value = gpd_p_dp_range_low_limit_value;
    img.static_pressure_range_high_limit_value = gpd_static_pressure_range_high_limit_value;
    img.static_pressure_range_low_limit_value = gpd_static_pressure_range_low_limit_value;
    // For a level calculation this upper temperature, once normalised, is where the liquid density
    // behind the mass range is taken.
    img.temperature_range_high_limit_value = gpd_temperature_range_high_limit_value;
    img.temperature_range_low_limit_value = gpd_temperature_range_low_limit_value;
    img.p_dp_substitute_selection = gpd_p_dp_substitute_selection;
    img.p_dp_substitute_value = gpd_p_dp_substitute_value;
    img.static_pressure_substitute_selection = gpd_static_pressure_substitute_selection;
    img.static_pressure_substitute_value = gpd_static_pressure_substitute_value;
    img.temperature_substitute_selection = gpd_temperature_substitute_selection;
    img.temperature_substitute_value = gpd_temperature_substitute_value;
    // Multiplies the volume flow limit when a gas mass flow is given as a standard volume flow.
    // With a standard density of 0.8 kg/m3, a quotient of 10 becomes 8 m3/s.
    img.gas_density_standard_condition_value = gpd_gas_density_standard_condition_value;
    img.gas_density_selection = gpd_gas_density_selection;
    img.gas_compr_factor_normal_condition = gpd_gas_compr_factor_normal_condition;
    copyTable(gpd_spline_liquid_density_table_values, img.spline_liquid_density_table_values);
    copyTable(gpd_spline_liquid_density_temperature_table_values, img.spline_liquid_density_temperature_table_values);
    // Has to travel with the two liquid tables above, since they are copied at full length
    // whatever the number of points.
    img.spline_liquid_table_number_of_points = gpd_spline_liquid_table_number_of_points;
    copyTable(gpd_spline_gas_static_pressure_table_values, img.spline_gas_static_pressure_table_values);
    copyTable(gpd_spline_gas_temperature_table_values, img.spline_gas_temperature_table_values);
    copyTable(gpd_spline_gas_compr_factor_table_values, img.spline_gas_compr_factor_table_values);
    copyTable(gpd_mole_fractions_table_values, img.mole_fractions_table_values);
    img.temperature_reference_condition_for_gerg_selection = gpd_temperature_reference_condition_for_gerg_selection;

    // Flow data.
    img.viscosity_enable = fcd_viscosity_enable;
    img.p_dp_base_condition_value = fcd_p_dp_base_condition_value;
    img.static_pressure_base_condition_value = fcd_static_pressure_base_condition_value;
    img.temperature_base_condition_value = fcd_temperature_base_condition_value;
    // The divisor for the volume flow limit: 10 kg/s at 2 kg/m3 gives 5 m3/s. A density of 0 gives
    // no finite limit, and the record then gets 0. The rules may recompute the image's value,
    // which readbackParamenters returns to the record.
    img.density_base_condition_value = fcd_density_base_condition_value;
    img.mass_flow_range_high_limit_value = fcd_mass_flow_range_high_limit_value;
    img.mass_flow_range_low_limit_value = fcd_mass_flow_range_low_limit_value;
    // The volume flow and heat transfer rate limits copied here are still presets.
    // rangesCalculation assigns the derived ones to the record, not to the image.
    img.volume_flow_range_high_limit_value = fcd_volume_flow_range_high_limit_value;
    img.volume_flow_range_low_limit_value = fcd_volume_flow_range_low_limit_value;
    img.heat_transfer_rate_range_high_limit_value = fcd_heat_transfer_rate_range_high_limit_value;
    img.heat_transfer_rate_range_low_limit_value = fcd_heat_transfer_rate_range_low_limit_value;
    // Kept apart from the mass flow high limit although both start from the same value: the heat
    // transfer rate is computed from this one, the volume flow from the limit.
    img.mass_flow_100_percent_base_condition_value = fcd_mass_flow_100_percent_base_condition_value;
    img.mass_flow_percentage_base_condition_value = fcd_mass_flow_percentage_base_condition_value;
    img.mass_flow_gas_selection = fcd_mass_flow_gas_selection;
    img.isentropic_exponent_base_condition_value = fcd_isentropic_exponent_base_condition_value;
    copyTable(fcd_isentropic_exponent_gas_constant_table_values, img.isentropic_exponent_gas_constant_table_values);
    img.primary_element = fcd_primary_element;
    img.primary_element_material = fcd_primary_element_material;
    img.tube_material = fcd_tube_material;
    img.tube_diameter_base_condition_value = fcd_tube_diameter_base_condition_value;
    img.diamter_ratio_value = fcd_diamter_ratio_value;
    img.reynolds_number_base_condition_value = fcd_reynolds_number_base_condition_value;
    img.primary_element_material_custom_thermal_coeff_a_value =
        fcd_primary_element_material_custom_thermal_coeff_a_value;
    img.primary_element_material_custom_thermal_coeff_b_value =
        fcd_primary_element_material_custom_thermal_coeff_b_value;
    img.tube_material_custom_thermal_coeff_a_value = fcd_tube_material_custom_thermal_coeff_a_value;
    img.tube_material_custom_thermal_coeff_b_value = fcd_tube_material_custom_thermal_coeff_b_value;
    img.k_expansion_factor_at_average_meter_value = fcd_k_expansion_factor_at_average_meter_value;
    img.square_root_direction_selection = fcd_square_root_direction_selection;
    img.gas_viscosity_selection = fcd_gas_viscosity_selection;
    img.liquid_viscosity_selection = fcd_liquid_viscosity_selection;
    img.calorific_value = fcd_calorific_value;
    img.heat_transfer_rate_enable = fcd_heat_transfer_rate_enable;
    copyTable(fcd_liquid_viscosity_table_values, img.liquid_viscosity_table_values);
    copyTable(fcd_spline_gas_viscosity_temperature_table_values, img.spline_gas_viscosity_temperature_table_values);
    copyTable(fcd_spline_gas_viscosity_table_values, img.spline_gas_viscosity_table_values);
    copyTable(fcd_gas_viscosity_aiche_constant_table_values, img.gas_viscosity_aiche_constant_table_values);
    copyTable(fcd_spline_specific_heat_temperature_table_values, img.spline_specific_heat_temperature_table_values);
    copyTable(fcd_spline_specific_heat_transfer_rate_table_values, img.spline_specific_heat_transfer_rate_table_values);

    // The cut-off and linearization points belong to a separate image structure, so they do not go
    // through img.
    _T_FLOW_REPLACE_STATIC_FREQUENT_CONSTANT_DEFAULT& constants = flowReplaceStaticFrequentConstantDefault;
    constants.cut_off_point_value = fcd_cut_off_point_value;
    constants.linearization_point_value = fcd_linearization_point_value;

    // Level data.
    img.level_range_high_limit_value = lcd_level_range_high_limit_value;
    img.level_range_low_limit_value = lcd_level_range_low_limit_value;
    // Source of the derived mass range: a high limit of 10 m3 at 998 kg/m3 gives 9980 kg, which is
    // then converted to the record's mass unit.
    img.volume_range_high_limit_value = lcd_volume_range_high_limit_value;
    img.volume_range_low_limit_value = lcd_volume_range_low_limit_value;
    // The mass limits are the presets only if the calculation type is not flow; in flow the
    // record's own values pass through, as rangesInitialization leaves them alone.
    img.mass_range_high_limit_value = lcd_mass_range_high_limit_value;
    img.mass_range_low_limit_value = lcd_mass_range_low_limit_value;
    img.level_calculation_type = lcd_level_calculation_type;
    img.top_tank_medium_selection = lcd_top_tank_medium_selection;
    img.top_tank_static_pressure_base_condition_value = lcd_top_tank_static_pressure_base_condition_value;
    img.top_tank_temperature_base_condition_value = lcd_top_tank_temperature_base_condition_value;
    img.top_tank_density_base_condition_value = lcd_top_tank_density_base_condition_value;
    img.leg_temperature_substitute_selection = lcd_leg_temperature_substitute_selection;
    img.leg_temperature_substitute_value = lcd_leg_temperature_substitute_value;
    img.leg_temperature_selection = lcd_leg_temperature_selection;
    img.offset_value = lcd_offset_value;
    img.leg_height_value = lcd_leg_height_value;
    img.mounting_position_value = lcd_mounting_position_value;
    img.remote_seal_fill_fluid_selection = lcd_remote_seal_fill_fluid_selection;
}

}  // namespace OrvoCalcs

/*
 * Ties the text name of each listed OrvoDbClass field to a pointer to that member and, for unit
 * fields, to a quantity, so callers can reach a record's fields by name instead of naming the
 * members in code. One constant table holds these rows: configFields() hands it out whole for
 * walking, and findConfigField() picks out a single row. A row holds no record data; the caller
 * applies its member pointer to whichever record it is working on. The quantity in a row is fixed,
 * but the meaning of the mass flow unit depends on other values in the record, so
 * massFlowUnitQuantities() works that one out from the record itself. A field without a row in the
 * table cannot be found through these functions.
 */
#include "orvocalc/config_fields.hpp"

namespace OrvoCalcs::cli {

namespace {

using R = OrvoDbClass;
using Q = Quantity;

// The record's public fields in declaration order; unit fields name the
// quantity whose symbols they accept.
const std::array kConfigFields{
    ConfigField{"gpd_configuration_result", &R::gpd_configuration_result, std::nullopt},
    ConfigField{"gpd_warning_result", &R::gpd_warning_result, std::nullopt},
    ConfigField{"gpd_communication_type", &R::gpd_communication_type, std::nullopt},
    ConfigField{"gpd_calculation_type", &R::gpd_calculation_type, std::nullopt},
    ConfigField{"gpd_medium_selection", &R::gpd_medium_selection, std::nullopt},
    ConfigField{"gpd_p_dp_unit", &R::gpd_p_dp_unit, Q::kPressure},
    ConfigField{"gpd_p_dp_sensor_high_limit_value", &R::gpd_p_dp_sensor_high_limit_value, std::nullopt},
    ConfigField{"gpd_p_dp_sensor_low_limit_value", &R::gpd_p_dp_sensor_low_limit_value, std::nullopt},
    ConfigField{"gpd_p_dp_sensor_min_span_value", &R::gpd_p_dp_sensor_min_span_value, std::nullopt},
    ConfigField{"gpd_static_pressure_unit", &R::gpd_static_pressure_unit, Q::kPressure},
    ConfigField{"gpd_static_pressure_sensor_high_limit_value", &R::gpd_static_pressure_sensor_high_limit_value,
                std::nullopt},
    ConfigField{"gpd_static_pressure_sensor_low_limit_value", &R::gpd_static_pressure_sensor_low_limit_value,
                std::nullopt},
    ConfigField{"gpd_static_pressure_sensor_min_span_value", &R::gpd_static_pressure_sensor_min_span_value,
                std::nullopt},
    ConfigField{"gpd_temperature_selection", &R::gpd_temperature_selection, std::nullopt},
    ConfigField{"gpd_temperature_unit", &R::gpd_temperature_unit, Q::kTemperature},
    ConfigField{"gpd_temperature_sensor_high_limit_value", &R::gpd_temperature_sensor_high_limit_value, std::nullopt},
    ConfigField{"gpd_temperature_sensor_low_limit_value", &R::gpd_temperature_sensor_low_limit_value, std::nullopt},
    ConfigField{"gpd_temperature_sensor_min_span_value", &R::gpd_temperature_sensor_min_span_value, std::nullopt},
    ConfigField{"gpd_density_unit", &R::gpd_density_unit, Q::kDensity},
    ConfigField{"gpd_p_dp_range_high_limit_value", &R::gpd_p_dp_range_high_limit_value, std::nullopt},
    ConfigField{"gpd_p_dp_range_low_limit_value", &R::gpd_p_dp_range_low_limit_value, std::nullopt},
    ConfigField{"gpd_static_pressure_range_high_limit_value", &R::gpd_static_pressure_range_high_limit_value,
                std::nullopt},
    ConfigField{"gpd_static_pressure_range_low_limit_value", &R::gpd_static_pressure_range_low_limit_value,
                std::nullopt},
    ConfigField{"gpd_temperature_range_high_limit_value", &R::gpd_temperature_range_high_limit_value, std::nullopt},
    ConfigField{"gpd_temperature_range_low_limit_value", &R::gpd_temperature_range_low_limit_value, std::nullopt},
    ConfigField{"gpd_p_dp_substitute_selection", &R::gpd_p_dp_substitute_selection, std::nullopt},
    ConfigField{"gpd_p_dp_substitute_value", &R::gpd_p_dp_substitute_value, std::nullopt},
    ConfigField{"gpd_static_pressure_substitute_selection", &R::gpd_static_pressure_substitute_selection, std::nullopt},
    ConfigField{"gpd_static_pressure_substitute_value", &R::gpd_static_pressure_substitute_value, std::nullopt},
    ConfigField{"gpd_temperature_substitute_selection", &R::gpd_temperature_substitute_selection, std::nullopt},
    ConfigField{"gpd_temperature_substitute_value", &R::gpd_temperature_substitute_value, std::nullopt},
    ConfigField{"gpd_gas_density_standard_condition_value", &R::gpd_gas_density_standard_condition_value, std::nullopt},
    ConfigField{"gpd_gas_density_selection", &R::gpd_gas_density_selection, std::nullopt},
    ConfigField{"gpd_gas_compr_factor_normal_condition", &R::gpd_gas_compr_factor_normal_condition, std::nullopt},
    ConfigField{"gpd_spline_liquid_density_table_values", &R::gpd_spline_liquid_density_table_values, std::nullopt},
    ConfigField{"gpd_spline_liquid_density_temperature_table_values",
                &R::gpd_spline_liquid_density_temperature_table_values, std::nullopt},
    ConfigField{"gpd_spline_liquid_table_number_of_points", &R::gpd_spline_liquid_table_number_of_points, std::nullopt},
    ConfigField{"gpd_spline_gas_static_pressure_table_values", &R::gpd_spline_gas_static_pressure_table_values,
                std::nullopt},
    ConfigField{"gpd_spline_gas_temperature_table_values", &R::gpd_spline_gas_temperature_table_values, std::nullopt},
    ConfigField{"gpd_spline_gas_compr_factor_table_values", &R::gpd_spline_gas_compr_factor_table_values, std::nullopt},
    ConfigField{"gpd_mole_fractions_table_values", &R::gpd_mole_fractions_table_values, std::nullopt},
    ConfigField{"gpd_temperature_reference_condition_for_gerg_selection",
                &R::gpd_temperature_reference_condition_for_gerg_selection, std::nullopt},
    ConfigField{"fcd_viscosity_enable", &R::fcd_viscosity_enable, std::nullopt},
    ConfigField{"fcd_mass_flow_unit", &R::fcd_mass_flow_unit, Q::kMassFlow},
    ConfigField{"fcd_volume_flow_unit", &R::fcd_volume_flow_unit, Q::kVolumeFlow},
    ConfigField{"fcd_diameter_unit", &R::fcd_diameter_unit, Q::kDiameter},
    ConfigField{"fcd_viscosity_unit", &R::fcd_viscosity_unit, Q::kViscosity},
    ConfigField{"fcd_heat_transfer_rate_unit", &R::fcd_heat_transfer_rate_unit, Q::kHeatTransferRate},
    ConfigField{"fcd_p_dp_base_condition_value", &R::fcd_p_dp_base_condition_value, std::nullopt},
    ConfigField{"fcd_static_pressure_base_condition_value", &R::fcd_static_pressure_base_condition_value, std::nullopt},
    ConfigField{"fcd_temperature_base_condition_value", &R::fcd_temperature_base_condition_value, std::nullopt},
    ConfigField{"fcd_density_base_condition_value", &R::fcd_density_base_condition_value, std::nullopt},
    ConfigField{"fcd_mass_flow_range_high_limit_value", &R::fcd_mass_flow_range_high_limit_value, std::nullopt},
    ConfigField{"fcd_mass_flow_range_low_limit_value", &R::fcd_mass_flow_range_low_limit_value, std::nullopt},
    ConfigField{"fcd_volume_flow_range_high_limit_value", &R::fcd_volume_flow_range_high_limit_value, std::nullopt},
    ConfigField{"fcd_volume_flow_range_low_limit_value", &R::fcd_volume_flow_range_low_limit_value, std::nullopt},
    ConfigField{"fcd_heat_transfer_rate_range_high_limit_value", &R::fcd_heat_transfer_rate_range_high_limit_value,
                std::nullopt},
    ConfigField{"fcd_heat_transfer_rate_range_low_limit_value", &R::fcd_heat_transfer_rate_range_low_limit_value,
                std::nullopt},
    ConfigField{"fcd_mass_flow_100_percent_base_condition_value", &R::fcd_mass_flow_100_percent_base_condition_value,
                std::nullopt},
    ConfigField{"fcd_mass_flow_percentage_base_condition_value", &R::fcd_mass_flow_percentage_base_condition_value,
                std::nullopt},
    ConfigField{"fcd_mass_flow_gas_selection", &R::fcd_mass_flow_gas_selection, std::nullopt},
    ConfigField{"fcd_isentropic_exponent_base_condition_value", &R::fcd_isentropic_exponent_base_condition_value,
                std::nullopt},
    ConfigField{"fcd_isentropic_exponent_gas_constant_table_values",
                &R::fcd_isentropic_exponent_gas_constant_table_values, std::nullopt},
    ConfigField{"fcd_primary_element", &R::fcd_primary_element, std::nullopt},
    ConfigField{"fcd_primary_element_material", &R::fcd_primary_element_material, std::nullopt},
    ConfigField{"fcd_tube_material", &R::fcd_tube_material, std::nullopt},
    ConfigField{"fcd_tube_diameter_base_condition_value", &R::fcd_tube_diameter_base_condition_value, std::nullopt},
    ConfigField{"fcd_diamter_ratio_value", &R::fcd_diamter_ratio_value, std::nullopt},
    ConfigField{"fcd_reynolds_number_base_condition_value", &R::fcd_reynolds_number_base_condition_value, std::nullopt},
    ConfigField{"fcd_primary_element_material_custom_thermal_coeff_a_value",
                &R::fcd_primary_element_material_custom_thermal_coeff_a_value, std::nullopt},
    ConfigField{"fcd_primary_element_material_custom_thermal_coeff_b_value",
                &R::fcd_primary_element_material_custom_thermal_coeff_b_value, std::nullopt},
    ConfigField{"fcd_tube_material_custom_thermal_coeff_a_value", &R::fcd_tube_material_custom_thermal_coeff_a_value,
                std::nullopt},
    ConfigField{"fcd_tube_material_custom_thermal_coeff_b_value", &R::fcd_tube_material_custom_thermal_coeff_b_value,
                std::nullopt},
    ConfigField{"fcd_k_expansion_factor_at_average_meter_value", &R::fcd_k_expansion_factor_at_average_meter_value,
                std::nullopt},
    ConfigField{"fcd_cut_off_point_value", &R::fcd_cut_off_point_value, std::nullopt},
    ConfigField{"fcd_linearization_point_value", &R::fcd_linearization_point_value, std::nullopt},
    ConfigField{"fcd_square_root_direction_selection", &R::fcd_square_root_direction_selection, std::nullopt},
    ConfigField{"fcd_gas_viscosity_selection", &R::fcd_gas_viscosity_selection, std::nullopt},
    ConfigField{"fcd_liquid_viscosity_selection", &R::fcd_liquid_viscosity_selection, std::nullopt},
    ConfigField{"fcd_calorific_value", &R::fcd_calorific_value, std::nullopt},
    ConfigField{"fcd_heat_transfer_rate_enable", &R::fcd_heat_transfer_rate_enable, std::nullopt},
    ConfigField{"fcd_liquid_viscosity_table_values", &R::fcd_liquid_viscosity_table_values, std::nullopt},
    ConfigField{"fcd_spline_gas_viscosity_temperature_table_values",
                &R::fcd_spline_gas_viscosity_temperature_table_values, std::nullopt},
    ConfigField{"fcd_spline_gas_viscosity_table_values", &R::fcd_spline_gas_viscosity_table_values, std::nullopt},
    ConfigField{"fcd_gas_viscosity_aiche_constant_table_values", &R::fcd_gas_viscosity_aiche_constant_table_values,
                std::nullopt},
    ConfigField{"fcd_volume_flow_base_condition_calculated_value", &R::fcd_volume_flow_base_condition_calculated_value,
                std::nullopt},
    ConfigField{"fcd_spline_specific_heat_temperature_table_values",
                &R::fcd_spline_specific_heat_temperature_table_values, std::nullopt},
    ConfigField{"fcd_spline_specific_heat_transfer_rate_table_values",
                &R::fcd_spline_specific_heat_transfer_rate_table_values, std::nullopt},
    ConfigField{"lcd_level_unit", &R::lcd_level_unit, Q::kLevel},
    ConfigField{"lcd_volume_unit", &R::lcd_volume_unit, Q::kVolume},
    ConfigField{"lcd_mass_unit", &R::lcd_mass_unit, Q::kMass},
    ConfigField{"lcd_leg_temperature_unit", &R::lcd_leg_temperature_unit, Q::kTemperature},
    ConfigField{"lcd_level_range_high_limit_value", &R::lcd_level_range_high_limit_value, std::nullopt},
    ConfigField{"lcd_level_range_low_limit_value", &R::lcd_level_range_low_limit_value, std::nullopt},
    ConfigField{"lcd_volume_range_high_limit_value", &R::lcd_volume_range_high_limit_value, std::nullopt},
    ConfigField{"lcd_volume_range_low_limit_value", &R::lcd_volume_range_low_limit_value, std::nullopt},
    ConfigField{"lcd_mass_range_high_limit_value", &R::lcd_mass_range_high_limit_value, std::nullopt},
    ConfigField{"lcd_mass_range_low_limit_value", &R::lcd_mass_range_low_limit_value, std::nullopt},
    ConfigField{"lcd_level_calculation_type", &R::lcd_level_calculation_type, std::nullopt},
    ConfigField{"lcd_top_tank_medium_selection", &R::lcd_top_tank_medium_selection, std::nullopt},
    ConfigField{"lcd_top_tank_static_pressure_base_condition_value",
                &R::lcd_top_tank_static_pressure_base_condition_value, std::nullopt},
    ConfigField{"lcd_top_tank_temperature_base_condition_value", &R::lcd_top_tank_temperature_base_condition_value,
                std::nullopt},
    ConfigField{"lcd_top_tank_density_base_condition_value", &R::lcd_top_tank_density_base_condition_value,
                std::nullopt},
    ConfigField{"lcd_leg_temperature_substitute_selection", &R::lcd_leg_temperature_substitute_selection, std::nullopt},
    ConfigField{"lcd_leg_temperature_substitute_value", &R::lcd_leg_temperature_substitute_value, std::nullopt},
    ConfigField{"lcd_leg_temperature_selection", &R::lcd_leg_temperature_selection, std::nullopt},
    ConfigField{"lcd_offset_value", &R::lcd_offset_value, std::nullopt},
    ConfigField{"lcd_leg_height_value", &R::lcd_leg_height_value, std::nullopt},
    ConfigField{"lcd_mounting_position_value", &R::lcd_mounting_position_value, std::nullopt},
    ConfigField{"lcd_remote_seal_fill_fluid_selection", &R::lcd_remote_seal_fill_fluid_selection, std::nullopt},
};

// One-element arrays rather than plain constants, because massFlowUnitQuantities() returns a span
// and a span needs an array to point into. They sit at namespace scope so that the array outlives
// the call; a local array would leave the returned span dangling.
constexpr std::array<Quantity, 1> kMassFlowUnit{Quantity::kMassFlow};
// Uses the same quantity as the fcd_volume_flow_unit row, so a mass flow given as a standard
// volume flow is tied to Quantity::kVolumeFlow and has no quantity of its own.
constexpr std::array<Quantity, 1> kStandardVolumeFlowUnit{Quantity::kVolumeFlow};

// Compared with gpd_medium_selection as stored in the record. It has to agree with the number the
// record uses for gas: with a different value here, gas records would quietly fall through to the
// mass flow quantity, with no error raised.
constexpr uint8_t kMediumGas = 3;
// Compared with fcd_mass_flow_gas_selection, and only for records whose medium is gas. Any other
// value of that field, 0 included, keeps the ordinary mass flow quantity.
constexpr uint8_t kMassFlowAsStandardVolumeFlow = 1;

}  // namespace

// Gives a view of the whole table without copying it. The rows are constant and live in static
// storage, so a caller may keep the span, or pointers to its rows, until the program ends. Walking
// it visits the fields in table order, from gpd_configuration_result to
// lcd_remote_seal_fill_fluid_selection, which makes the row order visible to callers: moving a row
// changes the order in which they see the fields.
std::span<const ConfigField> configFields() {
    // The array converts to a span here and its length comes from the number of rows, so adding or
    // removing a row needs no change to a count.
    return kConfigFields;
}

// Finds a row by scanning the table from the front and returns a pointer into the table itself, so
// the caller must not free it and must check it for null before use. The cost grows with the table
// length, and a name that is not listed is compared with every row. For example, "gpd_p_dp_unit"
// fails against the first five rows, matches the sixth, and yields the row that carries
// Quantity::kPressure.
const ConfigField* findConfigField(std::string_view name) {
    // Must bind by reference: the address taken below has to be that of the table row. With a copy
    // per iteration, the function would return a pointer to a local that no longer exists.
    for (const ConfigField& field : kConfigFields) {
        // Compares the full text, with case and length counting. "GPD_P_DP_UNIT" and the shorter
        // "gpd_p_dp" both miss the gpd_p_dp_unit row, and surrounding spaces are not trimmed. The
        // spelling must be that of the table, so the diameter ratio is found only as
        // "fcd_diamter_ratio_value".
        if (field.name == name) {
            // The first match ends the search, so if two rows ever shared a name, the later one
            // could not be reached by lookup, though it would still appear in configFields().
            return &field;
        }
    }
    // An unknown name is reported by null rather than an exception, which leaves the caller to
    // decide whether it is an error. An empty name ends here too, since no row has one.
    return nullptr;
}

// Chooses the quantity for the record's mass flow unit, which the fixed kMassFlow in the
// fcd_mass_flow_unit row cannot express for every record. The answer reflects the two selection
// fields as they stand at the time of the call, so both must be filled in first; if either changes
// later, the function has to be called again. The returned span refers to constants in this file
// and not to the record, so it stays valid after the record is gone.
std::span<const Quantity> massFlowUnitQuantities(const OrvoDbClass& record) {
    // Both conditions are needed, because the gas selection counts only when the medium is gas.
    // Medium 3 with gas selection 1 gives kVolumeFlow; medium 3 with selection 0 gives kMassFlow;
    // medium 2 with selection 1 also gives kMassFlow, as the second field is then ignored.
    if (record.gpd_medium_selection == kMediumGas &&
        record.fcd_mass_flow_gas_selection == kMassFlowAsStandardVolumeFlow) {
        return kStandardVolumeFlowUnit;
    }
    // The default for everything else, including medium values that are out of range: nothing is
    // validated here, and the span returned is never empty.
    return kMassFlowUnit;
}

}  // namespace OrvoCalcs::cli

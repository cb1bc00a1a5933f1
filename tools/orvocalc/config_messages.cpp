#include "orvocalc/config_messages.hpp"

#include <array>
#include <cstdio>

#include "orvocalc/gas_components.hpp"

namespace OrvoCalcs::cli {

namespace {

constexpr std::array kAttributes{
    ConfigAttribute{203, "sensor limits",
                    "gpd_p_dp_sensor_*, gpd_static_pressure_sensor_*, gpd_temperature_sensor_*"},
    ConfigAttribute{24, "pressure difference range",
                    "gpd_p_dp_range_high_limit_value, gpd_p_dp_range_low_limit_value"},
    ConfigAttribute{25, "static pressure range",
                    "gpd_static_pressure_range_high_limit_value, gpd_static_pressure_range_low_limit_value"},
    ConfigAttribute{26, "temperature range",
                    "gpd_temperature_range_high_limit_value, gpd_temperature_range_low_limit_value"},
    ConfigAttribute{19, "base pressure difference", "fcd_p_dp_base_condition_value"},
    ConfigAttribute{17, "base static pressure", "fcd_static_pressure_base_condition_value"},
    ConfigAttribute{20, "base temperature", "fcd_temperature_base_condition_value"},
    ConfigAttribute{30, "100 % mass flow", "fcd_mass_flow_100_percent_base_condition_value"},
    ConfigAttribute{27, "mass flow range",
                    "fcd_mass_flow_100_percent_base_condition_value (the range runs from 0 to it)"},
    ConfigAttribute{28, "volume flow range",
                    "fcd_volume_flow_range_high_limit_value, fcd_volume_flow_range_low_limit_value"},
    ConfigAttribute{40, "pressure difference substitute value", "gpd_p_dp_substitute_value"},
    ConfigAttribute{41, "static pressure substitute value", "gpd_static_pressure_substitute_value"},
    ConfigAttribute{42, "temperature substitute value", "gpd_temperature_substitute_value"},
    ConfigAttribute{49, "mass flow percentage", "fcd_mass_flow_percentage_base_condition_value"},
    ConfigAttribute{48, "isentropic exponent", "fcd_isentropic_exponent_base_condition_value"},
    ConfigAttribute{50, "base density", "fcd_density_base_condition_value"},
    ConfigAttribute{81, "tube diameter", "fcd_tube_diameter_base_condition_value, fcd_primary_element"},
    ConfigAttribute{82, "diameter ratio", "fcd_diamter_ratio_value, fcd_primary_element"},
    ConfigAttribute{83, "Reynolds number", "fcd_reynolds_number_base_condition_value, fcd_primary_element"},
    ConfigAttribute{54, "liquid density table temperatures",
                    "gpd_spline_liquid_density_temperature_table_values, "
                    "gpd_spline_liquid_table_number_of_points"},
    ConfigAttribute{55, "liquid density table densities",
                    "gpd_spline_liquid_density_table_values, gpd_spline_liquid_table_number_of_points"},
    ConfigAttribute{57, "liquid viscosity constants",
                    "fcd_liquid_viscosity_table_values, fcd_liquid_viscosity_selection"},
    ConfigAttribute{62, "viscosity table temperatures", "fcd_spline_gas_viscosity_temperature_table_values"},
    ConfigAttribute{63, "viscosity table viscosities", "fcd_spline_gas_viscosity_table_values"},
    ConfigAttribute{64, "gas viscosity constants", "fcd_gas_viscosity_aiche_constant_table_values"},
    ConfigAttribute{66, "gas standard density",
                    "gpd_gas_density_standard_condition_value, gpd_gas_density_selection"},
    ConfigAttribute{68, "compressibility table pressures", "gpd_spline_gas_static_pressure_table_values"},
    ConfigAttribute{69, "compressibility table temperatures", "gpd_spline_gas_temperature_table_values"},
    ConfigAttribute{70, "compressibility factors", "gpd_spline_gas_compr_factor_table_values"},
    ConfigAttribute{71, "compressibility factor at normal conditions", "gpd_gas_compr_factor_normal_condition"},
    ConfigAttribute{72, "calorific value", "fcd_calorific_value"},
    ConfigAttribute{74, "gas composition", "gpd_mole_fractions_table_values (percent)"},
    ConfigAttribute{75, "specific heat table temperatures", "fcd_spline_specific_heat_temperature_table_values"},
    ConfigAttribute{76, "specific heat capacities", "fcd_spline_specific_heat_transfer_rate_table_values"},
    ConfigAttribute{134, "leg temperature substitute value", "lcd_leg_temperature_substitute_value"},
    ConfigAttribute{18, "top-tank base static pressure", "lcd_top_tank_static_pressure_base_condition_value"},
    ConfigAttribute{21, "top-tank base temperature", "lcd_top_tank_temperature_base_condition_value"},
    ConfigAttribute{51, "top-tank base density", "lcd_top_tank_density_base_condition_value"},
    ConfigAttribute{29, "heat transfer rate range",
                    "fcd_heat_transfer_rate_range_high_limit_value, fcd_heat_transfer_rate_range_low_limit_value"},
    ConfigAttribute{133, "top-tank medium", "lcd_top_tank_medium_selection, lcd_level_calculation_type"},
    ConfigAttribute{15, "medium", "gpd_medium_selection, lcd_level_calculation_type"},
    ConfigAttribute{137, "level offset", "lcd_offset_value"},
    ConfigAttribute{138, "leg height", "lcd_leg_height_value"},
    ConfigAttribute{139, "mounting position", "lcd_mounting_position_value"},
    ConfigAttribute{140, "level range", "lcd_level_range_high_limit_value, lcd_level_range_low_limit_value"},
    ConfigAttribute{141, "volume range", "lcd_volume_range_high_limit_value, lcd_volume_range_low_limit_value"},
    ConfigAttribute{142, "mass range", "lcd_mass_range_high_limit_value, lcd_mass_range_low_limit_value"},
    ConfigAttribute{158, "square root direction", "fcd_square_root_direction_selection, fcd_primary_element"},
    ConfigAttribute{201, "viscosity", "(no record field)"},
    ConfigAttribute{47, "gas mass flow selection", "fcd_mass_flow_gas_selection, gpd_medium_selection"},
};

struct DetailText {
    uint16_t attribute;
    uint8_t detail;
    std::string_view text;
};

// Every (attribute, detail) pair that a rule can report. Limits are in the
// units the check works in: kPa, MPa, degC, kg/m3. The component limits of
// the gas composition (details 128 to 148) come from the component table.
constexpr std::array kDetails{
    // Measuring ranges against the sensor, with the 2 % allowance on each limit.
    DetailText{24, 128, "high limit above 1.02 x the sensor's upper limit"},
    DetailText{24, 129, "low limit below 1.02 x the sensor's lower limit"},
    DetailText{24, 130, "low limit at or above the high limit"},
    DetailText{24, 131, "span below 1.02 x the sensor's minimum span"},
    DetailText{25, 137, "high limit above 1.02 x the sensor's upper limit"},
    DetailText{25, 138, "low limit below 1.02 x the sensor's lower limit"},
    DetailText{25, 139, "low limit at or above the high limit"},
    DetailText{25, 140, "span below 1.02 x the sensor's minimum span"},
    DetailText{26, 135, "high limit above 1.02 x the sensor's upper limit"},
    DetailText{26, 136, "low limit below 1.02 x the sensor's lower limit"},
    DetailText{26, 137, "low limit at or above the high limit"},
    DetailText{26, 138, "span below 1.02 x the sensor's minimum span"},
    // Measuring ranges against the medium.
    DetailText{25, 128, "high limit above 65 MPa for a gas with compressibility selection 5 "
                        "(range of the detail method)"},
    DetailText{25, 129, "high limit above 12 MPa for a gas with compressibility selection 4 "
                        "(range of SGERG-88)"},
    DetailText{25, 130, "high limit below 0 MPa for a gas"},
    DetailText{25, 132, "high limit above 22 MPa for saturated steam"},
    DetailText{25, 133, "high limit below 0 MPa"},
    DetailText{25, 134, "low limit below 0.00061 MPa for water"},
    DetailText{25, 135, "low limit below 0.1 MPa for saturated steam"},
    DetailText{25, 136, "low limit below 0 MPa"},
    DetailText{26, 128, "high limit above 76.85 \u00b0C (350 K) for a gas with compressibility "
                        "selection 5 (range of the detail method)"},
    DetailText{26, 129, "high limit above 64.85 \u00b0C (338 K) for a gas with compressibility "
                        "selection 4 (range of SGERG-88)"},
    DetailText{26, 130, "high limit at or above 374 \u00b0C for water"},
    DetailText{26, 131, "low limit below -48.16 \u00b0C (225 K) for a gas with compressibility "
                        "selection 5 (range of the detail method)"},
    DetailText{26, 132, "low limit below -10.15 \u00b0C (263 K) for a gas with compressibility "
                        "selection 4 (range of SGERG-88)"},
    DetailText{26, 133, "low limit below 0 \u00b0C for water"},
    DetailText{26, 134, "low limit below 10 \u00b0C for superheated steam"},

    // Base and substitute values.
    DetailText{19, kDetailNone, "outside the pressure difference range"},
    DetailText{17, kDetailNone, "outside the static pressure range"},
    DetailText{20, kDetailNone, "outside the temperature range (for saturated steam: the saturation "
                                "temperature at the base static pressure)"},
    DetailText{30, kDetailNone, "negative (the mass flow range runs from 0 to this value)"},
    DetailText{27, kDetailNone, "high and low limits are equal: the 100 % mass flow is 0"},
    DetailText{28, kDetailNone, "high and low limits are equal"},
    DetailText{140, kDetailNone, "high and low limits are equal"},
    DetailText{141, kDetailNone, "high and low limits are equal"},
    DetailText{41, kDetailNone, "outside the static pressure range"},
    DetailText{42, kDetailNone, "outside the temperature range"},
    DetailText{49, kDetailNone, "outside 1 to 100 %"},
    DetailText{48, kDetailNone, "negative"},
    DetailText{50, kDetailNone, "negative (for water and steam: the density at the base temperature "
                                "and static pressure)"},

    // Primary element: an error far outside the element's limits, a warning
    // just outside them.
    DetailText{81, kDetailNone, "outside the limits of the primary element, and not above 5 mm"},
    DetailText{81, kDetailWarning, "outside the limits of the primary element (but above 5 mm)"},
    DetailText{82, kDetailNone, "outside the limits of the primary element, and not within 0.01 to 0.9"},
    DetailText{82, kDetailWarning, "outside the limits of the primary element (but within 0.01 to 0.9)"},
    DetailText{83, kDetailNone, "outside the limits of the primary element, and not above 100"},
    DetailText{83, kDetailWarning, "outside the limits of the primary element (but above 100)"},

    // Tables.
    DetailText{54, 128, "a temperature lies outside the temperature range"},
    DetailText{54, 129, "the temperatures do not rise strictly"},
    DetailText{55, kDetailNone, "a density is zero or negative"},
    DetailText{57, 128, "one of the five constants is zero or negative"},
    DetailText{57, 129, "one of the first three constants is zero or negative"},
    DetailText{62, 128, "a temperature lies outside the temperature range"},
    DetailText{62, 129, "the temperatures do not rise strictly"},
    DetailText{63, kDetailNone, "a viscosity is zero or negative"},
    DetailText{68, 128, "a pressure lies outside the static pressure range"},
    DetailText{68, 129, "the pressures do not rise strictly"},
    DetailText{69, 128, "a temperature lies outside the temperature range"},
    DetailText{69, 129, "the temperatures do not rise strictly"},
    DetailText{70, kDetailNone, "a factor lies outside 0 to 2"},
    DetailText{75, 128, "a temperature lies outside the temperature range"},
    DetailText{75, 129, "the temperatures do not rise strictly"},
    DetailText{76, kDetailNone, "a specific heat capacity is zero or negative"},

    // Gas data.
    DetailText{66, 128, "outside 0.71 to 1.16364 kg/m3 for compressibility selection 4 (range of SGERG-88)"},
    DetailText{66, 129, "zero or negative"},
    DetailText{71, kDetailNone, "outside 0 to 2"},
    DetailText{72, kDetailNone, "outside 20 to 48 MJ/m3"},
    DetailText{74, 149, "n-octane, n-nonane and n-decane together above 0.05 %"},
    DetailText{74, 150, "the fractions do not add up to 100 % (99.99 to 100.01)"},

    // Closed-tank level and selections.
    DetailText{134, kDetailNone, "outside the temperature range"},
    DetailText{18, kDetailNone, "outside the static pressure range"},
    DetailText{21, kDetailNone, "outside the temperature range"},
    DetailText{51, kDetailNone, "negative"},
    DetailText{133, kDetailNone, "does not fit the level calculation type (type 2 takes saturated "
                                 "steam (2), types 1 and 3 take gas (3))"},
    DetailText{15, kDetailNone, "does not fit the level calculation type (type 0 takes water or a "
                                "liquid, 1 and 3 a liquid, 2 water; never a gas)"},
    DetailText{158, kDetailNone, "flow in both directions (1) is not allowed with primary element 31"},
    DetailText{47, kDetailNone, "a mass flow given as standard volume flow (1) needs a gas (medium 3)"},
};

constexpr uint16_t kCompositionAttribute = 74;
constexpr uint8_t kFirstComponentDetail = 128;

// The record fields whose unit codes the check translates, by failure status.
constexpr std::array<std::string_view, 12> kUnitFieldsByStatus{
    "gpd_p_dp_unit",          // 128
    "gpd_static_pressure_unit",
    "gpd_temperature_unit",
    "gpd_density_unit",
    "fcd_mass_flow_unit",     // 132
    "fcd_volume_flow_unit",
    "fcd_heat_transfer_rate_unit",
    "fcd_viscosity_unit",
    "lcd_level_unit",         // 136
    "lcd_volume_unit",
    "lcd_mass_unit",
    "fcd_diameter_unit",      // 139
};
constexpr uint16_t kFirstUnitStatus = 128;

// The limits in percent, to six significant digits (0.015, not the product's
// binary tail).
std::string percent(double fraction) {
    std::array<char, 32> text{};
    std::snprintf(text.data(), text.size(), "%.6g", fraction * 100.0);
    return text.data();
}

}  // namespace

std::span<const ConfigAttribute> configAttributes() { return kAttributes; }

const ConfigAttribute* findConfigAttribute(uint16_t index) {
    for (const ConfigAttribute& attribute : kAttributes) {
        if (attribute.index == index) {
            return &attribute;
        }
    }
    return nullptr;
}

std::optional<std::string> detailMessage(uint16_t attributeIndex, uint8_t detail) {
    for (const DetailText& entry : kDetails) {
        if (entry.attribute == attributeIndex && entry.detail == detail) {
            return std::string(entry.text);
        }
    }
    if (attributeIndex == kCompositionAttribute && detail >= kFirstComponentDetail &&
        detail < kFirstComponentDetail + kGasComponentCount) {
        const GasComponent& component = kGasComponents[detail - kFirstComponentDetail];
        return std::string(component.name) + " outside " + percent(component.minFraction) + " to " +
               percent(component.maxFraction) + " %";
    }
    return std::nullopt;
}

DecodedResult decodeResult(uint16_t result) {
    DecodedResult decoded;
    decoded.attributeIndex = static_cast<uint16_t>(result >> 8);
    decoded.detail = static_cast<uint8_t>(result & 0xFFU);
    if (const ConfigAttribute* attribute = findConfigAttribute(decoded.attributeIndex)) {
        decoded.attribute = attribute->name;
        decoded.fields = attribute->fields;
    } else {
        decoded.attribute = "attribute " + std::to_string(decoded.attributeIndex);
    }
    decoded.message = detailMessage(decoded.attributeIndex, decoded.detail)
                          .value_or("a result this tool does not know");
    return decoded;
}

std::string describeResult(const DecodedResult& decoded) {
    return decoded.attribute + ": " + decoded.message + " (attribute " +
           std::to_string(decoded.attributeIndex) + ", detail " + std::to_string(decoded.detail) + ")";
}

std::optional<std::string_view> untranslatedUnitField(uint16_t status) {
    if (status < kFirstUnitStatus || status >= kFirstUnitStatus + kUnitFieldsByStatus.size()) {
        return std::nullopt;
    }
    return kUnitFieldsByStatus[status - kFirstUnitStatus];
}

}  // namespace OrvoCalcs::cli

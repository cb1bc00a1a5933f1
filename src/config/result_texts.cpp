// The words for the configuration check's statuses and results: one table of
// attributes and one of (attribute, detail) pairs, which the library, its
// value API and the orvocalc tool all read.
#include "config/result_texts.hpp"

#include <cstddef>

#include "config/rule_detail_codes.hpp"
#include "orvocalcs/result_texts.hpp"

namespace OrvoCalcs {

namespace {

// Turns the numbers a configuration check returns into English text and into the names of the
// record fields behind them. A status goes to checkStatusText, which sorts it into passed, unit
// failure, failed conversion or failed rule. For a failed rule the caller splits the status into
// attribute and detail, then looks up the attribute's name, the result's text and its fields. The
// text and field lookups both go through findResultText, so they read the same row. The tables are
// constant and searched from top to bottom, so the functions share no changing state and can be
// called in any order.
struct AttributeName {
    // Same numbering as the attribute column of the result table and as the upper part of a rule
    // failure status, so a number changed here must change there too.
    uint16_t index;
    // Points at a string literal, which lives as long as the program. Callers may keep the pointer
    // but must not free or write to it.
    const char* name;
};

// Rows are not in numeric order (203 stands first, 47 last), so the search has to be linear; a
// binary search would miss entries. Each index occurs once, and with a duplicate the upper row
// would win. Every attribute used in the result table has a name here. Some names, such as 40, 64,
// 137 and 203, have no result row, so a name that is found does not mean that a result text
// exists.
constexpr AttributeName kAttributeNames[] = {
    {203, "sensor limits"},
    {24, "pressure difference range"},
    {25, "static pressure range"},
    {26, "temperature range"},
    {19, "base pressure difference"},
    {17, "base static pressure"},
    {20, "base temperature"},
    {30, "100 % mass flow"},
    {27, "mass flow range"},
    {28, "volume flow range"},
    {40, "pressure difference substitute value"},
    {41, "static pressure substitute value"},
    {42, "temperature substitute value"},
    {49, "mass flow percentage"},
    {48, "isentropic exponent"},
    {50, "base density"},
    {81, "tube diameter"},
    {82, "diameter ratio"},
    {83, "Reynolds number"},
    {54, "liquid density table temperatures"},
    {55, "liquid density table densities"},
    {57, "liquid viscosity constants"},
    {62, "viscosity table temperatures"},
    {63, "viscosity table viscosities"},
    {64, "gas viscosity constants"},
    {66, "gas standard density"},
    {68, "compressibility table pressures"},
    {69, "compressibility table temperatures"},
    {70, "compressibility factors"},
    {71, "compressibility factor at normal conditions"},
    {72, "calorific value"},
    {74, "gas composition"},
    {75, "specific heat table temperatures"},
    {76, "specific heat capacities"},
    {134, "leg temperature substitute value"},
    {18, "top-tank base static pressure"},
    {21, "top-tank base temperature"},
    {51, "top-tank base density"},
    {29, "heat transfer rate range"},
    {133, "top-tank medium"},
    {15, "medium"},
    {137, "level offset"},
    {138, "leg height"},
    {139, "mounting position"},
    {140, "level range"},
    {141, "volume range"},
    {142, "mass range"},
    {158, "square root direction"},
    {201, "viscosity"},
    {47, "gas mass flow selection"},
};

// Detail of the rows whose rule gives no code of its own; the codes in rule_detail_codes.hpp start
// at 128, so 0 and 1 cannot be mistaken for one of them. The detail column is 8 bits wide while
// those codes are 16-bit constants: the braces of the table accept them because each value is
// known at compile time and fits. A code above 255 would not compile.
constexpr uint8_t kNone = 0;
// Used for attributes 81 to 83, where one check has two degrees. A tube diameter outside the
// element's limits has detail 1 while it is above 5 mm, and detail 0 otherwise. The two degrees
// are separate rows because the detail is part of the search key.
constexpr uint8_t kWarning = 1;

// Field lists shared by several pairs.
#define DP_RANGE "gpd_p_dp_range_high_limit_value, gpd_p_dp_range_low_limit_value"
// A macro rather than a constant, because the compiler joins only adjacent string literals into
// one. A row that puts another field in front must end that literal with a comma and a space, as
// the base static pressure row does; otherwise the two field names run together.
#define SP_RANGE "gpd_static_pressure_range_high_limit_value, gpd_static_pressure_range_low_limit_value"
// High limit first, then low limit, the same order as in the other range lists. It also serves the
// rows of temperature tables, base values and substitute values, since those are tested against
// this range; a renamed record field therefore needs changing only here.
#define T_RANGE "gpd_temperature_range_high_limit_value, gpd_temperature_range_low_limit_value"
// Goes with the rows whose limit depends on both the medium and the compressibility selection.
// Rows that depend on the medium alone, such as the saturated steam limits, name
// gpd_medium_selection directly.
#define GAS_SELECTION "gpd_medium_selection, gpd_gas_density_selection"
// Every row of attribute 74 names this one field, because the fractions are stored as a single
// table. Which component failed can be told only from the detail: 128 + 3 = 131 is ethane, the
// component with index 3.
#define MOLE_FRACTIONS "gpd_mole_fractions_table_values"

// Every (attribute, detail) pair that a rule can report, with the record
// fields that decide it. Limits are in the units the check works in: kPa,
// MPa, degC, kg/m3.
constexpr ResultTextEntry kResultTexts[] = {
    // Measuring ranges against the sensor, with the 2 % allowance on each limit.
    {24, kDpRangeHighAboveSensor, 0, "high limit above 1.02 x the sensor's upper limit",
     "gpd_p_dp_range_high_limit_value, gpd_p_dp_sensor_high_limit_value"},
    {24, kDpRangeLowBelowSensor, 0, "low limit below 1.02 x the sensor's lower limit",
     "gpd_p_dp_range_low_limit_value, gpd_p_dp_sensor_low_limit_value"},
    {24, kDpRangeLowNotBelowHigh, 0, "low limit at or above the high limit", DP_RANGE},
    {24, kDpRangeSpanBelowMinimum, 0, "span below 1.02 x the sensor's minimum span",
     DP_RANGE ", gpd_p_dp_sensor_min_span_value"},
    {25, kSpRangeHighAboveSensor, 0, "high limit above 1.02 x the sensor's upper limit",
     "gpd_static_pressure_range_high_limit_value, gpd_static_pressure_sensor_high_limit_value"},
    {25, kSpRangeLowBelowSensor, 0, "low limit below 1.02 x the sensor's lower limit",
     "gpd_static_pressure_range_low_limit_value, gpd_static_pressure_sensor_low_limit_value"},
    {25, kSpRangeLowNotBelowHigh, 0, "low limit at or above the high limit", SP_RANGE},
    {25, kSpRangeSpanBelowMinimum, 0, "span below 1.02 x the sensor's minimum span",
     SP_RANGE ", gpd_static_pressure_sensor_min_span_value"},
    {26, kTempRangeHighAboveSensor, 0, "high limit above 1.02 x the sensor's upper limit (the 2 % taken in degC)",
     "gpd_temperature_range_high_limit_value, gpd_temperature_sensor_high_limit_value"},
    {26, kTempRangeLowBelowSensor, 0, "low limit below 1.02 x the sensor's lower limit (the 2 % taken in degC)",
     "gpd_temperature_range_low_limit_value, gpd_temperature_sensor_low_limit_value"},
    {26, kTempRangeLowNotBelowHigh, 0, "low limit at or above the high limit", T_RANGE},
    {26, kTempRangeSpanBelowMinimum, 0, "span below 1.02 x the sensor's minimum span",
     T_RANGE ", gpd_temperature_sensor_min_span_value"},

    // Measuring ranges against the medium.
    {25, kSpRangeHighAboveDetailGasLimit, 0,
     "high limit above 65 MPa for a gas with compressibility selection 5 "
     "(range of the detail method)",
     "gpd_static_pressure_range_high_limit_value, " GAS_SELECTION},
    {25, kSpRangeHighAboveSgergGasLimit, 0,
     "high limit above 12 MPa for a gas with compressibility selection 4 (range of SGERG-88)",
     "gpd_static_pressure_range_high_limit_value, " GAS_SELECTION},
    {25, kSpRangeHighNegativeForGas, 0, "high limit below 0 MPa for a gas",
     "gpd_static_pressure_range_high_limit_value, gpd_medium_selection"},
    {25, kSpRangeHighAboveSaturatedSteamLimit, 0, "high limit above 22 MPa for saturated steam",
     "gpd_static_pressure_range_high_limit_value, gpd_medium_selection"},
    {25, kSpRangeHighNegative, 0, "high limit below 0 MPa", "gpd_static_pressure_range_high_limit_value"},
    {25, kSpRangeLowBelowWaterLimit, 0, "low limit below 0.00061 MPa for water",
     "gpd_static_pressure_range_low_limit_value, gpd_medium_selection"},
    {25, kSpRangeLowBelowSaturatedSteamLimit, 0, "low limit below 0.1 MPa for saturated steam",
     "gpd_static_pressure_range_low_limit_value, gpd_medium_selection"},
    {25, kSpRangeLowNegative, 0, "low limit below 0 MPa", "gpd_static_pressure_range_low_limit_value"},
    {26, kTempRangeHighAboveDetailGasLimit, 0,
     "high limit above 76.85 \u00b0C (350 K) for a gas with compressibility selection 5 "
     "(range of the detail method)",
     "gpd_temperature_range_high_limit_value, " GAS_SELECTION},
    {26, kTempRangeHighAboveSgergGasLimit, 0,
     "high limit above 64.85 \u00b0C (338 K) for a gas with compressibility selection 4 "
     "(range of SGERG-88)",
     "gpd_temperature_range_high_limit_value, " GAS_SELECTION},
    {26, kTempRangeHighNotBelowWaterLimit, 0, "high limit at or above 374 \u00b0C for water",
     "gpd_temperature_range_high_limit_value, gpd_medium_selection"},
    {26, kTempRangeLowBelowDetailGasLimit, 0,
     "low limit below -48.16 \u00b0C (225 K) for a gas with compressibility selection 5 "
     "(range of the detail method)",
     "gpd_temperature_range_low_limit_value, " GAS_SELECTION},
    {26, kTempRangeLowBelowSgergGasLimit, 0,
     "low limit below -10.15 \u00b0C (263 K) for a gas with compressibility selection 4 "
     "(range of SGERG-88)",
     "gpd_temperature_range_low_limit_value, " GAS_SELECTION},
    {26, kTempRangeLowBelowWaterLimit, 0, "low limit below 0 \u00b0C for water",
     "gpd_temperature_range_low_limit_value, gpd_medium_selection"},
    {26, kTempRangeLowBelowSuperheatedSteamLimit, 0, "low limit below 10 \u00b0C for superheated steam",
     "gpd_temperature_range_low_limit_value, gpd_medium_selection"},

    // Base and substitute values.
    {19, kNone, 0, "outside the pressure difference range", "fcd_p_dp_base_condition_value, " DP_RANGE},
    {17, kNone, 0, "outside the static pressure range", "fcd_static_pressure_base_condition_value, " SP_RANGE},
    {20, kNone, 0, "outside the temperature range", "fcd_temperature_base_condition_value, " T_RANGE},
    {20, kNone, kResultVariantSaturationTemperature,
     "the saturation temperature at the base static pressure (the base temperature of saturated steam) "
     "lies outside the temperature range",
     "fcd_static_pressure_base_condition_value, " T_RANGE ", gpd_medium_selection"},
    {30, kNone, 0, "negative (the mass flow range runs from 0 to this value)",
     "fcd_mass_flow_100_percent_base_condition_value"},
    {27, kNone, 0, "high and low limits are equal: the 100 % mass flow is 0",
     "fcd_mass_flow_100_percent_base_condition_value"},
    {28, kNone, 0, "high and low limits are equal (the check presets them to 100 and 0)",
     "fcd_volume_flow_range_high_limit_value, fcd_volume_flow_range_low_limit_value"},
    {140, kNone, 0, "high and low limits are equal",
     "lcd_level_range_high_limit_value, lcd_level_range_low_limit_value"},
    {141, kNone, 0, "high and low limits are equal",
     "lcd_volume_range_high_limit_value, lcd_volume_range_low_limit_value"},
    {41, kNone, 0, "outside the static pressure range",
     "gpd_static_pressure_substitute_value, gpd_static_pressure_substitute_selection, " SP_RANGE},
    {42, kNone, 0, "outside the temperature range",
     "gpd_temperature_substitute_value, gpd_temperature_substitute_selection, " T_RANGE},
    {49, kNone, 0, "outside 1 to 100 %", "fcd_mass_flow_percentage_base_condition_value"},
    {48, kNone, 0, "negative", "fcd_isentropic_exponent_base_condition_value"},
    {50, kNone, 0, "negative", "fcd_density_base_condition_value"},
    {50, kNone, kResultVariantComputedDensity,
     "the density of water or steam at the base temperature and static pressure is negative or not a number",
     "fcd_temperature_base_condition_value, fcd_static_pressure_base_condition_value, gpd_medium_selection"},

    // Primary element: an error far outside the element's limits, a warning
    // just outside them.
    {81, kNone, 0, "outside the limits of the primary element, and not above 5 mm",
     "fcd_tube_diameter_base_condition_value, fcd_primary_element"},
    {81, kWarning, 0, "outside the limits of the primary element (but above 5 mm)",
     "fcd_tube_diameter_base_condition_value, fcd_primary_element"},
    {81, kNone, kResultVariantDiameterTimesRatio,
     "D x beta below the limit of the primary element (the limit shown is that of D at this beta), "
     "and D not above 5 mm",
     "fcd_tube_diameter_base_condition_value, fcd_diamter_ratio_value, fcd_primary_element"},
    {81, kWarning, kResultVariantDiameterTimesRatio,
     "D x beta outside the limit of the primary element (the limit shown is that of D at this beta)",
     "fcd_tube_diameter_base_condition_value, fcd_diamter_ratio_value, fcd_primary_element"},
    {82, kNone, 0, "outside the limits of the primary element, and not within 0.01 to 0.9",
     "fcd_diamter_ratio_value, fcd_primary_element"},
    {82, kWarning, 0, "outside the limits of the primary element (but within 0.01 to 0.9)",
     "fcd_diamter_ratio_value, fcd_primary_element"},
    {83, kNone, 0, "outside the limits of the primary element, and not above 100",
     "fcd_reynolds_number_base_condition_value, fcd_primary_element, fcd_diamter_ratio_value, "
     "fcd_tube_diameter_base_condition_value"},
    {83, kWarning, 0, "outside the limits of the primary element (but above 100)",
     "fcd_reynolds_number_base_condition_value, fcd_primary_element, fcd_diamter_ratio_value, "
     "fcd_tube_diameter_base_condition_value"},

    // Tables.
    {54, kAbscissaOutOfRange, 0, "a temperature lies outside the temperature range",
     "gpd_spline_liquid_density_temperature_table_values, " T_RANGE},
    {54, kAbscissaNotRising, 0, "the temperatures do not rise strictly",
     "gpd_spline_liquid_density_temperature_table_values"},
    {54, kLiquidTablePointCountInvalid, 0, "the number of points is not 1 to 6",
     "gpd_spline_liquid_table_number_of_points"},
    {55, kNone, 0, "a density is zero or negative",
     "gpd_spline_liquid_density_table_values, gpd_spline_liquid_table_number_of_points"},
    {57, kFiveViscosityConstantsNotPositive, 0, "one of the five constants is zero or negative",
     "fcd_liquid_viscosity_table_values, fcd_liquid_viscosity_selection"},
    {57, kThreeViscosityConstantsNotPositive, 0, "one of the first three constants is zero or negative",
     "fcd_liquid_viscosity_table_values, fcd_liquid_viscosity_selection"},
    {62, kAbscissaOutOfRange, 0, "a temperature lies outside the temperature range",
     "fcd_spline_gas_viscosity_temperature_table_values, " T_RANGE},
    {62, kAbscissaNotRising, 0, "the temperatures do not rise strictly",
     "fcd_spline_gas_viscosity_temperature_table_values"},
    {63, kNone, 0, "a viscosity is zero or negative", "fcd_spline_gas_viscosity_table_values"},
    {68, kAbscissaOutOfRange, 0, "a pressure lies outside the static pressure range",
     "gpd_spline_gas_static_pressure_table_values, " SP_RANGE},
    {68, kAbscissaNotRising, 0, "the pressures do not rise strictly", "gpd_spline_gas_static_pressure_table_values"},
    {69, kAbscissaOutOfRange, 0, "a temperature lies outside the temperature range",
     "gpd_spline_gas_temperature_table_values, " T_RANGE},
    {69, kAbscissaNotRising, 0, "the temperatures do not rise strictly", "gpd_spline_gas_temperature_table_values"},
    {70, kNone, 0, "a factor lies outside 0 to 2", "gpd_spline_gas_compr_factor_table_values"},
    {75, kAbscissaOutOfRange, 0, "a temperature lies outside the temperature range",
     "fcd_spline_specific_heat_temperature_table_values, " T_RANGE},
    {75, kAbscissaNotRising, 0, "the temperatures do not rise strictly",
     "fcd_spline_specific_heat_temperature_table_values"},
    {76, kNone, 0, "a specific heat capacity is zero or negative",
     "fcd_spline_specific_heat_transfer_rate_table_values"},

    // Gas data.
    {66, kStandardDensityOutsideSgergRange, 0,
     "outside 0.71 to 1.16364 kg/m3 for compressibility selection 4 (range of SGERG-88)",
     "gpd_gas_density_standard_condition_value, " GAS_SELECTION},
    {66, kStandardDensityNotPositive, 0, "zero or negative", "gpd_gas_density_standard_condition_value"},
    {71, kNone, 0, "outside 0 to 2", "gpd_gas_compr_factor_normal_condition"},
    {72, kNone, 0, "outside 20 to 48 MJ/m3 (range of SGERG-88)", "fcd_calorific_value, " GAS_SELECTION},
    {74, kFractionOutOfRangeBase + 0, 0, "methane outside 50 to 100 %", MOLE_FRACTIONS},
    {74, kFractionOutOfRangeBase + 1, 0, "nitrogen outside 0 to 50 %", MOLE_FRACTIONS},
    {74, kFractionOutOfRangeBase + 2, 0, "carbon dioxide outside 0 to 30 %", MOLE_FRACTIONS},
    {74, kFractionOutOfRangeBase + 3, 0, "ethane outside 0 to 20 %", MOLE_FRACTIONS},
    {74, kFractionOutOfRangeBase + 4, 0, "propane outside 0 to 5 %", MOLE_FRACTIONS},
    {74, kFractionOutOfRangeBase + 5, 0, "water outside 0 to 0.015 %", MOLE_FRACTIONS},
    {74, kFractionOutOfRangeBase + 6, 0, "hydrogen sulfide outside 0 to 1 %", MOLE_FRACTIONS},
    {74, kFractionOutOfRangeBase + 7, 0, "hydrogen outside 0 to 10 %", MOLE_FRACTIONS},
    {74, kFractionOutOfRangeBase + 8, 0, "carbon monoxide outside 0 to 3 %", MOLE_FRACTIONS},
    {74, kFractionOutOfRangeBase + 9, 0, "oxygen outside 0 to 1 %", MOLE_FRACTIONS},
    {74, kFractionOutOfRangeBase + 10, 0, "i-butane outside 0 to 1.5 %", MOLE_FRACTIONS},
    {74, kFractionOutOfRangeBase + 11, 0, "n-butane outside 0 to 1.5 %", MOLE_FRACTIONS},
    {74, kFractionOutOfRangeBase + 12, 0, "i-pentane outside 0 to 0.5 %", MOLE_FRACTIONS},
    {74, kFractionOutOfRangeBase + 13, 0, "n-pentane outside 0 to 0.5 %", MOLE_FRACTIONS},
    {74, kFractionOutOfRangeBase + 14, 0, "n-hexane outside 0 to 0.1 %", MOLE_FRACTIONS},
    {74, kFractionOutOfRangeBase + 15, 0, "n-heptane outside 0 to 0.05 %", MOLE_FRACTIONS},
    {74, kFractionOutOfRangeBase + 16, 0, "n-octane outside 0 to 0.05 %", MOLE_FRACTIONS},
    {74, kFractionOutOfRangeBase + 17, 0, "n-nonane outside 0 to 0.05 %", MOLE_FRACTIONS},
    {74, kFractionOutOfRangeBase + 18, 0, "n-decane outside 0 to 0.05 %", MOLE_FRACTIONS},
    {74, kFractionOutOfRangeBase + 19, 0, "helium outside 0 to 0.5 %", MOLE_FRACTIONS},
    {74, kFractionOutOfRangeBase + 20, 0, "argon outside 0 to 1 %", MOLE_FRACTIONS},
    {74, kHeavyComponentsOutOfRange, 0, "n-octane, n-nonane and n-decane together above 0.05 %", MOLE_FRACTIONS},
    {74, kTotalOutOfRange, 0, "the fractions do not add up to 100 % (99.99 to 100.01)", MOLE_FRACTIONS},

    // Closed-tank level and selections.
    {134, kNone, 0, "outside the temperature range",
     "lcd_leg_temperature_substitute_value, lcd_leg_temperature_substitute_selection, " T_RANGE},
    {18, kNone, 0, "outside the static pressure range", "lcd_top_tank_static_pressure_base_condition_value, " SP_RANGE},
    {21, kNone, 0, "outside the temperature range", "lcd_top_tank_temperature_base_condition_value, " T_RANGE},
    {51, kNone, 0, "negative", "lcd_top_tank_density_base_condition_value"},
    {133, kNone, 0,
     "does not fit the level calculation type (type 2 takes saturated steam (2), types 1 and 3 take gas (3))",
     "lcd_top_tank_medium_selection, lcd_level_calculation_type"},
    {15, kNone, 0,
     "does not fit the level calculation type (type 0 takes water or a liquid, 1 and 3 a liquid, 2 water; "
     "never a gas)",
     "gpd_medium_selection, lcd_level_calculation_type"},
    {158, kNone, 0, "flow in both directions (1) is not allowed with primary element 31",
     "fcd_square_root_direction_selection, fcd_primary_element"},
    {47, kNone, 0, "a mass flow given as standard volume flow (1) needs a gas (medium 3)",
     "fcd_mass_flow_gas_selection, gpd_medium_selection"},
};

#undef DP_RANGE
#undef SP_RANGE
#undef T_RANGE
#undef GAS_SELECTION
#undef MOLE_FRACTIONS

// The unit fields the check translates, by failure status 128 to 139.
constexpr const char* kUnitFieldsByStatus[] = {
    "gpd_p_dp_unit",
    "gpd_static_pressure_unit",
    "gpd_temperature_unit",
    "gpd_density_unit",
    "fcd_mass_flow_unit",
    "fcd_volume_flow_unit",
    "fcd_heat_transfer_rate_unit",
    "fcd_viscosity_unit",
    "lcd_level_unit",
    "lcd_volume_unit",
    "lcd_mass_unit",
    "fcd_diameter_unit",
};
// Status of the first entry of the unit field array; the position in the array gives the rest.
// Status 135 is entry 135 - 128 = 7, fcd_viscosity_unit. Reordering the array or inserting an
// entry in the middle changes the meaning of the statuses after it.
constexpr uint16_t kFirstUnitStatus = 128;
// First number after the unit statuses: twelve entries from 128 end at 139. A thirteenth unit
// field would take 140 as well, and checkStatusText would then report a unit failure for it,
// because it tests the units first.
constexpr uint16_t kNormalisationFailed = 140;

}  // namespace

// Looks for the exact variant and keeps the general row of the pair as a fallback. For (20, 0, 1)
// it passes the general row of the base temperature and returns the saturation temperature row
// after it. For (24, 128, 3) no such variant exists, so the general row is returned. The result
// points into the constant table and stays valid for the whole run, but it can be nullptr and must
// be tested before use.
const ResultTextEntry* findResultText(uint16_t attributeIndex, uint8_t detail, uint8_t variant) {
    // Stays null until a general row of the pair has been seen, which is how an unknown pair ends
    // in nullptr.
    const ResultTextEntry* general = nullptr;
    for (const ResultTextEntry& entry : kResultTexts) {
        // Both numbers have to match, because details recur between attributes: 128 is a high
        // limit above the sensor's for attribute 24, but a temperature outside the range for
        // attribute 54.
        if (entry.attribute != attributeIndex || entry.detail != detail) continue;
        // Tested before the fallback, so an exact match ends the search at once. A request for
        // variant 0 also ends here, on the general row itself.
        if (entry.variant == variant) return &entry;
        // Only remembered, not returned, because a special variant may stand further down, as the
        // computed density row does after the general row of attribute 50. Returning here would
        // hide those rows.
        if (entry.variant == kResultVariantGeneral) general = &entry;
    }
    // Reached when the requested variant was not found: gives the pair's general row, or nullptr
    // if the pair has none.
    return general;
}

// Gives an empty string for an unknown index, never a null pointer, so the result can be printed
// or joined to other text without a test. A caller that must tell unknown attributes apart checks
// for the empty string.
const char* attributeName(uint16_t attributeIndex) noexcept {
    for (const AttributeName& entry : kAttributeNames) {
        if (entry.index == attributeIndex) return entry.name;
    }
    return "";
}

// Gives the general text of the pair, since no variant can be passed in. For the base temperature
// with detail 0 that is "outside the temperature range"; a caller that knows the variant gets the
// more exact wording from findResultText. Some texts contain a degree sign, so they are not
// limited to ASCII and a character may take more than one byte.
const char* resultText(uint16_t attributeIndex, uint8_t detail) noexcept {
    const ResultTextEntry* entry = findResultText(attributeIndex, detail, kResultVariantGeneral);
    // Turns the nullptr of an unknown pair into an empty string, so callers of this function need
    // no null test.
    return entry != nullptr ? entry->text : "";
}

// Returns one string in which the field names are separated by a comma and a space, ready for
// display; a caller that needs single names has to split it. Variants may depend on other fields
// than the general row: for attribute 50 the general row names the density field, while the
// computed density row names temperature, pressure and medium. This function gives the general
// list.
const char* resultFields(uint16_t attributeIndex, uint8_t detail) noexcept {
    const ResultTextEntry* entry = findResultText(attributeIndex, detail, kResultVariantGeneral);
    return entry != nullptr ? entry->fields : "";
}

// Besides naming the field, this serves as the test for a unit status: an empty result means that
// the status is not one. checkStatusText relies on that, so no entry of the array may be an empty
// string.
const char* unitFieldOfCheckStatus(uint16_t status) noexcept {
    // Taken from the array itself, so the range test below follows when an entry is added or
    // removed.
    constexpr std::size_t count = sizeof(kUnitFieldsByStatus) / sizeof(kUnitFieldsByStatus[0]);
    // Both ends are needed before the subtraction: a status below 128 would give a negative index,
    // and 140 would give index 12, one past the last entry. With twelve entries, 128 to 139 pass.
    if (status < kFirstUnitStatus || status >= kFirstUnitStatus + count) return "";
    return kUnitFieldsByStatus[status - kFirstUnitStatus];
}

// Sorts the status by value, and each number gets a text, with the rule failure as the remainder.
// This works because a rule failure carries its attribute in the upper byte, so any attribute of 1
// or more gives at least 256, clear of 0 and of 128 to 140. High limit above the sensor's for the
// pressure difference is 24 x 256 + 128 = 6272; dividing by 256 gives back 24, with 128 as the
// remainder.
const char* checkStatusText(uint16_t status) noexcept {
    // Zero says only that nothing failed. Warnings do not show in the status, so a caller that
    // wants them has to look elsewhere.
    if (status == 0) return "passed (warnings allowed)";
    // Looks at the first character instead of comparing pointers, since "no field" is reported as
    // an empty string. The dereference is valid because unitFieldOfCheckStatus never returns
    // nullptr.
    if (*unitFieldOfCheckStatus(status) != '\0') {
        // The same text serves all unit statuses; to say which unit is meant, call
        // unitFieldOfCheckStatus with the same status.
        return "a unit code of the record is not in the table of its communication type (or the "
               "communication type is not 0, 1 or 2)";
    }
    if (status == kNormalisationFailed) return "the conversion of the configuration into base units failed";
    // Also reached by numbers that are neither a unit status nor a rule result, such as 1 or 200.
    // Those split into attribute 0, for which attributeName and resultText both give an empty
    // string.
    return "a business rule failed: the status is the error result (attribute index x 256 + detail)";
}

}  // namespace OrvoCalcs

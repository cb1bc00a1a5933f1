#pragma once

#include <cstddef>
#include <cstdint>

namespace OrvoCalcs {

// The device parameter image: a copy of the configuration laid out like the
// transmitter's own parameter memory. Every object below exists once per
// thread, is zero when the thread starts, and is never cleared: each field
// keeps its last value from one configuration check to the next on the same
// thread. Checks on different threads never see each other's image.
//
// Fields keep their positions in the blocks; bytes that no operation reads or
// writes are held as `reservedN` arrays. Unit codes are internal unit codes.
// Values hold the host's units until the unit normalisation has run and
// afterwards the base unit of their quantity, except that static pressures are
// held in MPa.

// ---------------------------------------------------------------------------
// Selection codes

// calculation_type
inline constexpr uint8_t kCalculationTypeNone = 1;  // no business rule runs
inline constexpr uint8_t kCalculationTypeFlow = 2;
inline constexpr uint8_t kCalculationTypeLevel = 3;  // other codes: ranges as for level

// medium_selection, top_tank_medium_selection
inline constexpr uint8_t kMediumWater = 0;
inline constexpr uint8_t kMediumSuperheatedSteam = 1;
inline constexpr uint8_t kMediumSaturatedSteam = 2;  // base temperature follows the base static pressure
inline constexpr uint8_t kMediumGas = 3;
inline constexpr uint8_t kMediumLiquid = 4;  // described by the liquid density table

// gas_density_selection (compressibility selection)
inline constexpr uint8_t kGasDensityNoTable = 0;
inline constexpr uint8_t kGasDensityTable3x3 = 1;   // 3 pressures by 3 temperatures
inline constexpr uint8_t kGasDensityTable4x3 = 2;   // 4 pressures by 3 temperatures
inline constexpr uint8_t kGasDensityTable9x7 = 3;   // codes 3 to 7: 9 pressures by 7 temperatures
inline constexpr uint8_t kGasDensitySgerg88 = 4;    // also tests the SGERG-88 input ranges
inline constexpr uint8_t kGasDensityDetail = 5;     // also tests the 21-component detail input ranges
inline constexpr uint8_t kGasDensityLastTable = 7;  // last code of a 9 x 7 table
inline constexpr uint8_t kGasDensityRulesOnly = 8;  // 63 factors for the rules; rejected by the table validation

// level_calculation_type
inline constexpr uint8_t kLevelOpenTank = 0;          // medium 0 or 4; no top tank, no leg temperature
inline constexpr uint8_t kLevelClosedTankGas = 1;     // medium 4 below a gas (top-tank medium 3)
inline constexpr uint8_t kLevelClosedTankSteam = 2;   // water below saturated steam (top-tank medium 2)
inline constexpr uint8_t kLevelClosedTankGasAlt = 3;  // checked exactly as kLevelClosedTankGas

// square_root_direction_selection
inline constexpr uint8_t kSquareRootBothDirections = 1;

// mass_flow_gas_selection
inline constexpr uint8_t kMassFlowGasAsStandardVolume = 1;

// gas_viscosity_selection, liquid_viscosity_selection
inline constexpr uint8_t kViscosityThreeConstants = 0;
inline constexpr uint8_t kViscosityFiveConstants = 1;
inline constexpr uint8_t kViscosityTable = 2;

// Table lengths of the image.
inline constexpr std::size_t kLiquidTablePoints = 6;
inline constexpr std::size_t kLiquidViscosityConstants = 5;
inline constexpr std::size_t kGasViscosityTablePoints = 3;
inline constexpr std::size_t kGasViscosityAicheConstants = 4;
inline constexpr std::size_t kIsentropicExponentConstants = 5;
inline constexpr std::size_t kGasTablePressures = 9;
inline constexpr std::size_t kGasTableTemperatures = 7;
inline constexpr std::size_t kGasTableFactors = 63;
inline constexpr std::size_t kMoleFractionComponents = 21;
inline constexpr std::size_t kSpecificHeatTablePoints = 5;

// ---------------------------------------------------------------------------
// Rule violation register

inline constexpr uint16_t kRegisterEntries = 10;

struct T_ERROR_REG {
    uint16_t count;  // entries in use, 0 to 10
    uint16_t entries[kRegisterEntries];
};

// ---------------------------------------------------------------------------
// Blocks

struct _T_FLOW_EXTERNAL {
    // Units of every pressure difference, static pressure and temperature value
    // of the image, also those held in flowReplaceStaticFrequentStaticDefault.
    uint16_t p_dp_unit_internal;
    uint16_t static_pressure_unit_internal;
    uint16_t temperature_unit_internal;
    T_ERROR_REG details_register;
    float p_dp_sensor_high_limit_value;
    float p_dp_sensor_low_limit_value;
    float p_dp_sensor_min_span_value;
    float static_pressure_sensor_high_limit_value;
    float static_pressure_sensor_low_limit_value;
    float static_pressure_sensor_min_span_value;
    float temperature_sensor_high_limit_value;
    float temperature_sensor_low_limit_value;
    float temperature_sensor_min_span_value;
};

// The main configuration image.
struct _T_FLOW_REPLACE_STATIC_FREQUENT_STATIC_DEFAULT {
    uint16_t mass_flow_unit_internal;
    uint16_t volume_flow_unit_internal;
    uint16_t density_unit_internal;
    uint16_t diameter_unit_internal;
    uint16_t viscosity_unit_internal;
    uint16_t calorific_value_unit_internal;         // never filled, stays 0
    uint16_t specific_heat_capacity_unit_internal;  // never filled, stays 0
    uint16_t heat_transfer_rate_unit_internal;
    uint16_t level_unit_internal;
    uint16_t volume_unit_internal;
    uint16_t mass_unit_internal;
    uint8_t reserved1[1];
    uint8_t calculation_type;
    uint8_t medium_selection;
    uint8_t viscosity_enable;
    uint8_t reserved2[2];
    float static_pressure_base_condition_value;
    float top_tank_static_pressure_base_condition_value;
    float p_dp_base_condition_value;
    float temperature_base_condition_value;  // rewritten for saturated steam
    float top_tank_temperature_base_condition_value;
    float p_dp_range_high_limit_value;
    float p_dp_range_low_limit_value;
    float static_pressure_range_high_limit_value;
    float static_pressure_range_low_limit_value;
    float temperature_range_high_limit_value;
    float temperature_range_low_limit_value;
    float mass_flow_range_high_limit_value;
    float mass_flow_range_low_limit_value;
    float volume_flow_range_high_limit_value;
    float volume_flow_range_low_limit_value;
    float heat_transfer_rate_range_high_limit_value;
    float heat_transfer_rate_range_low_limit_value;
    float mass_flow_100_percent_base_condition_value;
    float p_dp_substitute_value;
    float static_pressure_substitute_value;
    float temperature_substitute_value;
    uint8_t p_dp_substitute_selection;
    uint8_t static_pressure_substitute_selection;
    uint8_t temperature_substitute_selection;
    uint8_t temperature_selection;
    uint8_t mass_flow_gas_selection;
    uint8_t reserved3[3];
    float isentropic_exponent_base_condition_value;
    float mass_flow_percentage_base_condition_value;  // percent
    float density_base_condition_value;               // recomputed for water and steam
    float top_tank_density_base_condition_value;
    uint8_t reserved4[36];
    float spline_liquid_density_temperature_table_values[kLiquidTablePoints];
    float spline_liquid_density_table_values[kLiquidTablePoints];
    uint8_t spline_liquid_table_number_of_points;
    uint8_t reserved5[3];
    float liquid_viscosity_table_values[kLiquidViscosityConstants];
    uint8_t liquid_viscosity_selection;
    uint8_t reserved6[35];
    uint8_t gas_viscosity_selection;
    uint8_t reserved7[3];
    float spline_gas_viscosity_temperature_table_values[kGasViscosityTablePoints];
    float spline_gas_viscosity_table_values[kGasViscosityTablePoints];
    float gas_viscosity_aiche_constant_table_values[kGasViscosityAicheConstants];
    float isentropic_exponent_gas_constant_table_values[kIsentropicExponentConstants];
    float gas_density_standard_condition_value;
    uint8_t gas_density_selection;
    uint8_t reserved8[3];
    float spline_gas_static_pressure_table_values[kGasTablePressures];
    float spline_gas_temperature_table_values[kGasTableTemperatures];
    // Row by row per pressure: the first m x n factors form the table.
    float spline_gas_compr_factor_table_values[kGasTableFactors];
    float gas_compr_factor_normal_condition;
    float calorific_value;
    uint8_t temperature_reference_condition_for_gerg_selection;
    uint8_t reserved9[3];
    float mole_fractions_table_values[kMoleFractionComponents];  // percent
    float spline_specific_heat_temperature_table_values[kSpecificHeatTablePoints];
    float spline_specific_heat_transfer_rate_table_values[kSpecificHeatTablePoints];
    uint8_t heat_transfer_rate_enable;
    uint8_t primary_element;  // 0 to 31
    uint8_t primary_element_material;
    uint8_t tube_material;
    float tube_diameter_base_condition_value;
    float diamter_ratio_value;
    float reynolds_number_base_condition_value;
    float k_expansion_factor_at_average_meter_value;
    float primary_element_material_custom_thermal_coeff_a_value;
    float primary_element_material_custom_thermal_coeff_b_value;
    float tube_material_custom_thermal_coeff_a_value;
    float tube_material_custom_thermal_coeff_b_value;
    uint8_t reserved10[2];
    uint8_t level_calculation_type;
    uint8_t top_tank_medium_selection;
    float leg_temperature_substitute_value;
    uint8_t leg_temperature_substitute_selection;
    uint8_t leg_temperature_selection;
    uint8_t reserved11[2];
    float offset_value;
    float leg_height_value;
    float mounting_position_value;
    float level_range_high_limit_value;
    float level_range_low_limit_value;
    float volume_range_high_limit_value;
    float volume_range_low_limit_value;
    float mass_range_high_limit_value;
    float mass_range_low_limit_value;
    uint8_t reserved12[1];
    uint8_t square_root_direction_selection;
    uint8_t reserved13[63];
    uint8_t remote_seal_fill_fluid_selection;
    // Second copy of the mass flow unit; the normalisation reads it as a volume
    // flow unit when a gas mass flow is given as a standard volume flow.
    uint16_t mass_flow_gas_unit_internal;
    float viscosity_value;  // never filled, only normalised
    uint8_t reserved14[4];
};

struct _T_FLOW_REPLACE_STATIC_FREQUENT_CONSTANT_DEFAULT {
    float linearization_point_value;
    float cut_off_point_value;
    uint8_t reserved1[356];
};

struct _T_FLOW_UNPROTECTED {
    uint8_t reserved1[32];
    T_ERROR_REG error_register;
    uint8_t reserved2[30];
    T_ERROR_REG warning_register;
    uint8_t reserved3[22];
};

// Blocks that no operation reads or writes, kept for the memory layout.
struct _T_FLOW_PROTECTED {
    uint8_t reserved1[60];
};
struct _T_FLOW_REPLACE_STATIC_CYCLIC {
    uint8_t reserved1[96];
};
struct _T_FLOW_DYNAMIC_DUPLICATED {
    uint8_t reserved1[112];
};
struct _T_FLOW_CONSTANT {
    uint8_t reserved1[1];
};

// ---------------------------------------------------------------------------
// Spline scratch area: five views of the same storage, all starting at its
// beginning. Each table validation overwrites what an earlier one left; only
// the end of the compressibility view reaches specificHeat2ndDer.

struct LiquidDensityTableView {
    float temperature[kLiquidTablePoints];
    float density[kLiquidTablePoints];
};

struct GasViscosityTableView {
    float temperature[kGasViscosityTablePoints];
    float viscosity[kGasViscosityTablePoints];
    uint8_t reserved1[4];
};

struct ComprFactorTableView {
    float pressure[kGasTablePressures];
    float temperature[kGasTableTemperatures];
    float comprFactor[kGasTableFactors];
    uint8_t reserved1[4];
};

struct SpecificHeatTableView {
    float temperature[kSpecificHeatTablePoints];
    float specificHeat[kSpecificHeatTablePoints];
    uint8_t reserved1[4];
};

struct SplineDerivativesView {
    uint8_t reserved1[12];
    float liquidDensity2ndDer[kLiquidTablePoints];
    float comprFactor2ndDer[kGasTableFactors];
    float specificHeat2ndDer[kSpecificHeatTablePoints];
};

union T_RAM_TBL {
    LiquidDensityTableView strucTbl1;
    GasViscosityTableView strucTbl2;
    ComprFactorTableView strucTbl3;
    SpecificHeatTableView strucTbl4;
    SplineDerivativesView structSpline;
};

// Dimensions of the compressibility table for the two-dimensional spline.
struct T_ZTABLE {
    uint8_t pressurePoints;
    uint8_t temperaturePoints;
};

// ---------------------------------------------------------------------------
// The image objects, one set per thread

extern constinit thread_local _T_FLOW_EXTERNAL flowExternal;
extern constinit thread_local _T_FLOW_REPLACE_STATIC_FREQUENT_STATIC_DEFAULT flowReplaceStaticFrequentStaticDefault;
extern constinit thread_local _T_FLOW_REPLACE_STATIC_FREQUENT_STATIC_DEFAULT
    flowReplaceStaticFrequentStaticDefaultDefault;
extern constinit thread_local _T_FLOW_REPLACE_STATIC_FREQUENT_CONSTANT_DEFAULT flowReplaceStaticFrequentConstantDefault;
extern constinit thread_local _T_FLOW_UNPROTECTED flowUnprotected;
extern constinit thread_local _T_FLOW_PROTECTED flowProtected;
extern constinit thread_local _T_FLOW_REPLACE_STATIC_CYCLIC flowReplaceStaticCyclic;
extern constinit thread_local _T_FLOW_DYNAMIC_DUPLICATED flowDynamicDuplicated;
extern constinit thread_local _T_FLOW_CONSTANT flowConstant;

// The three registers of the rules engine, each pointing into the calling
// thread's image (set when the thread first uses them).
extern thread_local T_ERROR_REG* const errorRegister;    // flowUnprotected.error_register
extern thread_local T_ERROR_REG* const warningRegister;  // flowUnprotected.warning_register
extern thread_local T_ERROR_REG* const detailsRegister;  // flowExternal.details_register

extern constinit thread_local T_RAM_TBL ramTbl;

extern constinit thread_local uint8_t liquidSplineTableSize;  // points of the liquid table under validation
// The operating density of a gas fills these three just before it reads
// them (table dimensions, base compressibility factor, operating pressure);
// no other step writes them.
extern constinit thread_local T_ZTABLE zTable;
extern constinit thread_local float z_BaseCompFact;
extern constinit thread_local float sp_StaticPress;
extern constinit thread_local float molMassSum;                                       // unused
extern constinit thread_local float liqDensTbl2ndDer[kLiquidTablePoints];             // unused
extern constinit thread_local float gasViscTbl2ndDer[kGasViscosityTablePoints];       // unused
extern constinit thread_local float gasZCompFctTbl2ndDer[kGasTableFactors];           // unused
extern constinit thread_local float heatCapacityTbl2ndDer[kSpecificHeatTablePoints];  // unused

}  // namespace OrvoCalcs

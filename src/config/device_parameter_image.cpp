/*
 * Defines the per-thread storage of the device parameter image, the rule registers and the spline
 * scratch area, and pins its byte layout at compile time. The data objects start as constant
 * zeros, so a thread needs no setup call before using them. The register pointers are aimed at the
 * thread's own blocks at run time. A field that moves away from a checked offset stops the build.
 */
#include "config/device_parameter_image.hpp"

namespace OrvoCalcs {

// Thread storage: all of it is zero when a thread starts.
constinit thread_local _T_FLOW_EXTERNAL flowExternal{};
constinit thread_local _T_FLOW_REPLACE_STATIC_FREQUENT_STATIC_DEFAULT flowReplaceStaticFrequentStaticDefault{};
constinit thread_local _T_FLOW_REPLACE_STATIC_FREQUENT_STATIC_DEFAULT flowReplaceStaticFrequentStaticDefaultDefault{};
constinit thread_local _T_FLOW_REPLACE_STATIC_FREQUENT_CONSTANT_DEFAULT flowReplaceStaticFrequentConstantDefault{};
constinit thread_local _T_FLOW_UNPROTECTED flowUnprotected{};
constinit thread_local _T_FLOW_PROTECTED flowProtected{};
constinit thread_local _T_FLOW_REPLACE_STATIC_CYCLIC flowReplaceStaticCyclic{};
constinit thread_local _T_FLOW_DYNAMIC_DUPLICATED flowDynamicDuplicated{};
constinit thread_local _T_FLOW_CONSTANT flowConstant{};

// No constinit here: the address of a thread-local object differs from thread to thread and is not
// a constant expression. The const fixes the pointer, while the register stays writable. A pointer
// passed to another thread still leads to this thread's register and dangles once this thread
// ends.
thread_local T_ERROR_REG* const errorRegister = &flowUnprotected.error_register;
thread_local T_ERROR_REG* const warningRegister = &flowUnprotected.warning_register;
thread_local T_ERROR_REG* const detailsRegister = &flowExternal.details_register;

constinit thread_local T_RAM_TBL ramTbl{};

constinit thread_local uint8_t liquidSplineTableSize{};
constinit thread_local T_ZTABLE zTable{};
constinit thread_local float z_BaseCompFact{};
constinit thread_local float sp_StaticPress{};
constinit thread_local float molMassSum{};
constinit thread_local float liqDensTbl2ndDer[kLiquidTablePoints]{};
constinit thread_local float gasViscTbl2ndDer[kGasViscosityTablePoints]{};
constinit thread_local float gasZCompFctTbl2ndDer[kGasTableFactors]{};
constinit thread_local float heatCapacityTbl2ndDer[kSpecificHeatTablePoints]{};

// The blocks mirror the transmitter's memory: every field sits where the
// device keeps it, with no padding the compiler adds on its own.
using StaticDefault = _T_FLOW_REPLACE_STATIC_FREQUENT_STATIC_DEFAULT;
// 2 bytes of count plus 10 entries of 2 bytes. Three unit codes and this register then put the
// first sensor float at 6 + 22 = 28, a multiple of 4, so no padding arises.
static_assert(sizeof(T_ERROR_REG) == 22);
static_assert(offsetof(_T_FLOW_EXTERNAL, p_dp_sensor_high_limit_value) == 28);
static_assert(sizeof(_T_FLOW_EXTERNAL) == 64);
// Eleven 2-byte unit codes and one reserved byte come first: 22 + 1 = 23. A field added to the
// block has to take its bytes from a reserved array, or the offsets after it fail.
static_assert(offsetof(StaticDefault, calculation_type) == 23);
static_assert(offsetof(StaticDefault, static_pressure_base_condition_value) == 28);
static_assert(offsetof(StaticDefault, p_dp_substitute_selection) == 112);
static_assert(offsetof(StaticDefault, isentropic_exponent_base_condition_value) == 120);
static_assert(offsetof(StaticDefault, spline_liquid_density_temperature_table_values) == 172);
static_assert(offsetof(StaticDefault, liquid_viscosity_table_values) == 224);
static_assert(offsetof(StaticDefault, gas_viscosity_selection) == 280);
static_assert(offsetof(StaticDefault, spline_gas_static_pressure_table_values) == 352);
static_assert(offsetof(StaticDefault, mole_fractions_table_values) == 680);
static_assert(offsetof(StaticDefault, tube_diameter_base_condition_value) == 808);
static_assert(offsetof(StaticDefault, level_calculation_type) == 842);
static_assert(offsetof(StaticDefault, offset_value) == 852);
static_assert(offsetof(StaticDefault, square_root_direction_selection) == 889);
static_assert(offsetof(StaticDefault, mass_flow_gas_unit_internal) == 954);
static_assert(sizeof(StaticDefault) == 964);
static_assert(sizeof(_T_FLOW_REPLACE_STATIC_FREQUENT_CONSTANT_DEFAULT) == 364);
static_assert(offsetof(_T_FLOW_UNPROTECTED, error_register) == 32);
static_assert(offsetof(_T_FLOW_UNPROTECTED, warning_register) == 84);
static_assert(sizeof(_T_FLOW_UNPROTECTED) == 128);
// The compressibility view is the largest and sets the size of the union: 36 + 28 + 252 + 4 = 320
// bytes.
static_assert(sizeof(T_RAM_TBL) == sizeof(ComprFactorTableView));
// 12 + 24 + 252 = 288. In the compressibility view the factors start at byte 64, so these
// derivatives share storage with factors 56 to 60, which lie in the ninth pressure row of a 9 x 7
// table.
static_assert(offsetof(SplineDerivativesView, specificHeat2ndDer) == 288);

}  // namespace OrvoCalcs

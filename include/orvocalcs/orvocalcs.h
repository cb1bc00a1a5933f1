#ifndef ORVOCALCS_ORVOCALCS_H
#define ORVOCALCS_ORVOCALCS_H

/* The library from C (C99), and through C from any language that calls C:
   the gas models, the conversions, the unit code translation, the
   configuration check and the texts.

   Plain structs in, plain structs out; the caller owns every struct. No
   function allocates, keeps a pointer to its arguments, or fails otherwise
   than through the status in its result. Every function may be called from
   any number of threads at once: what a call needs lives on its stack or in
   storage of the calling thread, and no result depends on an earlier call.
   Texts are static strings: never NULL, never to be freed.

   The C++ value API (orvocalcs/orvocalcs.hpp) is the same library; the
   results here are bit for bit those. */

#include <stddef.h>
#include <stdint.h>

#include "orvocalcs/config_record_fields.h"
#include "orvocalcs/export.h"

#ifdef __cplusplus
extern "C" {
#endif

/* ---- Gas calculations ------------------------------------------------------

   Each model has a model-unit form and a protocol form. In the protocol form
   pressure, temperature and standard density come with unit codes of the
   protocol named by communication_type (0 HART, 1 PROFIBUS, 2 Fieldbus).
   Mole fractions are fractions of 1; reference_condition 0 to 4 names the
   reference state of the standard density and calorific value:
     0  25 degC / 0 degC, 1.01325 bar      3  60 degF / 60 degF, 1.01592 bar
     1   0 degC / 0 degC, 1.01325 bar      4  60 degF / 60 degF, 1.0156 bar
     2  15 degC / 15 degC, 1.01325 bar
   Statuses: 0 success; 35/36/37 a pressure/temperature/standard density
   code not translated; 39/40/41 not a unit of its quantity; 42 reference
   condition above 4; any other from the model (orvo_gas_status_text). */

typedef struct orvo_protocol_value {
    double value;
    uint16_t unit_code;
} orvo_protocol_value;

enum {
    ORVO_DENSITY_NONE = 0,             /* the model computes no density (NX-19) */
    ORVO_DENSITY_MASS_KG_PER_M3 = 1,   /* mass density at the operating state */
    ORVO_DENSITY_MOLAR_MOL_PER_DM3 = 2 /* molar density at the operating state */
};

/* With status 0 every number is finite; after another status the numbers
   carry no meaning. relative_density and calorific_value are what the model
   was given after the reference-condition correction (0 where it takes
   none). */
typedef struct orvo_gas_result {
    int32_t status;
    double compressibility_factor;
    double density;
    int32_t density_kind; /* ORVO_DENSITY_... */
    double relative_density;
    double calorific_value; /* MJ/m3 */
} orvo_gas_result;

typedef struct orvo_sgerg88_input {
    double pressure_bar;
    double temperature_celsius;
    uint8_t reference_condition;
    double standard_density_kg_per_m3;
    double calorific_value_mj_per_m3;
    double carbon_dioxide;
    double hydrogen;
} orvo_sgerg88_input;

typedef struct orvo_sgerg88_protocol_input {
    uint8_t communication_type;
    orvo_protocol_value pressure;
    orvo_protocol_value temperature;
    uint8_t reference_condition;
    orvo_protocol_value standard_density;
    double calorific_value_mj_per_m3;
    double carbon_dioxide;
    double hydrogen;
} orvo_sgerg88_protocol_input;

typedef struct orvo_gross1_input {
    double pressure_mpa;
    double temperature_k;
    uint8_t reference_condition;
    double calorific_value_mj_per_m3;
    double standard_density_kg_per_m3;
    double carbon_dioxide;
    double hydrogen;
    double carbon_monoxide;
} orvo_gross1_input;

typedef struct orvo_gross1_protocol_input {
    uint8_t communication_type;
    orvo_protocol_value pressure;
    orvo_protocol_value temperature;
    uint8_t reference_condition;
    double calorific_value_mj_per_m3;
    orvo_protocol_value standard_density;
    double carbon_dioxide;
    double hydrogen;
    double carbon_monoxide;
} orvo_gross1_protocol_input;

typedef struct orvo_gross2_input {
    double pressure_mpa;
    double temperature_k;
    uint8_t reference_condition;
    double standard_density_kg_per_m3;
    double nitrogen;
    double carbon_dioxide;
    double hydrogen;
    double carbon_monoxide;
} orvo_gross2_input;

typedef struct orvo_gross2_protocol_input {
    uint8_t communication_type;
    orvo_protocol_value pressure;
    orvo_protocol_value temperature;
    uint8_t reference_condition;
    orvo_protocol_value standard_density;
    double nitrogen;
    double carbon_dioxide;
    double hydrogen;
    double carbon_monoxide;
} orvo_gross2_protocol_input;

typedef struct orvo_nx19_input {
    double pressure_bar;
    double temperature_k;
    uint8_t reference_condition;
    double standard_density_kg_per_m3;
    double nitrogen;
    double carbon_dioxide;
} orvo_nx19_input;

typedef struct orvo_nx19_protocol_input {
    uint8_t communication_type;
    orvo_protocol_value pressure;
    orvo_protocol_value temperature;
    uint8_t reference_condition;
    orvo_protocol_value standard_density;
    double nitrogen;
    double carbon_dioxide;
} orvo_nx19_protocol_input;

/* The 21 components, in the order of mole_fraction. */
enum {
    ORVO_METHANE = 0,
    ORVO_NITROGEN,
    ORVO_CARBON_DIOXIDE,
    ORVO_ETHANE,
    ORVO_PROPANE,
    ORVO_WATER,
    ORVO_HYDROGEN_SULFIDE,
    ORVO_HYDROGEN,
    ORVO_CARBON_MONOXIDE,
    ORVO_OXYGEN,
    ORVO_I_BUTANE,
    ORVO_N_BUTANE,
    ORVO_I_PENTANE,
    ORVO_N_PENTANE,
    ORVO_N_HEXANE,
    ORVO_N_HEPTANE,
    ORVO_N_OCTANE,
    ORVO_N_NONANE,
    ORVO_N_DECANE,
    ORVO_HELIUM,
    ORVO_ARGON,
    ORVO_COMPONENT_COUNT
};

typedef struct orvo_composition {
    double mole_fraction[ORVO_COMPONENT_COUNT];
} orvo_composition;

typedef struct orvo_detail_input {
    double pressure_mpa;
    double temperature_k;
    orvo_composition composition;
} orvo_detail_input;

typedef struct orvo_detail_protocol_input {
    uint8_t communication_type;
    orvo_protocol_value pressure;
    orvo_protocol_value temperature;
    orvo_composition composition;
} orvo_detail_protocol_input;

ORVOCALCS_API orvo_gas_result orvo_sgerg88(const orvo_sgerg88_input* input);
ORVOCALCS_API orvo_gas_result orvo_sgerg88_protocol(const orvo_sgerg88_protocol_input* input);
ORVOCALCS_API orvo_gas_result orvo_gross1(const orvo_gross1_input* input);
ORVOCALCS_API orvo_gas_result orvo_gross1_protocol(const orvo_gross1_protocol_input* input);
ORVOCALCS_API orvo_gas_result orvo_gross2(const orvo_gross2_input* input);
ORVOCALCS_API orvo_gas_result orvo_gross2_protocol(const orvo_gross2_protocol_input* input);
ORVOCALCS_API orvo_gas_result orvo_nx19(const orvo_nx19_input* input);
ORVOCALCS_API orvo_gas_result orvo_nx19_protocol(const orvo_nx19_protocol_input* input);
ORVOCALCS_API orvo_gas_result orvo_detail(const orvo_detail_input* input);
ORVOCALCS_API orvo_gas_result orvo_detail_protocol(const orvo_detail_protocol_input* input);

/* ---- Gas properties: GERG-2008 and the detail method --------------------------- */

/* As orvocalcs/gas_properties.hpp: MPa, K, mol/dm3, kg/m3, g/mol, J/mol,
   J/(mol K), m/s, K/MPa. status 0; 50, 51 warnings (values computed);
   52 to 59 refused (ORVO_PROPERTIES_*). */
enum {
    ORVO_PROPERTIES_OK = 0,
    ORVO_PROPERTIES_OUTSIDE_NORMAL_RANGE = 50,
    ORVO_PROPERTIES_OUTSIDE_EXTENDED_RANGE = 51,
    ORVO_PROPERTIES_FRACTION_SUM = 52,
    ORVO_PROPERTIES_NEGATIVE_FRACTION = 53,
    ORVO_PROPERTIES_NOT_FINITE = 54,
    ORVO_PROPERTIES_TEMPERATURE_NOT_POSITIVE = 55,
    ORVO_PROPERTIES_PRESSURE_NOT_POSITIVE = 56,
    ORVO_PROPERTIES_NO_DENSITY = 57,
    ORVO_PROPERTIES_UNKNOWN_ROOT = 58,
    ORVO_PROPERTIES_NO_FINITE_RESULT = 59
};

/* Which density root where a state has two: the stable one (lowest Gibbs
   energy, the default 0), the gas-like or the liquid-like one. */
enum { ORVO_ROOT_STABLE = 0, ORVO_ROOT_GAS_LIKE = 1, ORVO_ROOT_LIQUID_LIKE = 2 };

typedef struct orvo_gerg2008_input {
    double pressure_mpa;
    double temperature_k;
    orvo_composition composition;
    int root; /* ORVO_ROOT_* */
} orvo_gerg2008_input;

typedef struct orvo_gerg2008_density_input {
    double molar_density_mol_per_dm3;
    double temperature_k;
    orvo_composition composition;
} orvo_gerg2008_density_input;

typedef struct orvo_gas_properties {
    int32_t status;
    uint8_t density_root_count; /* 1 or 2 */
    uint8_t density_root_index; /* 0 the lower-density root (or the only one), 1 the higher */
    double pressure_mpa;
    double compressibility_factor;
    double molar_density_mol_per_dm3;
    double mass_density_kg_per_m3;
    double molar_mass_g_per_mol;
    double dp_drho_mpa_dm3_per_mol;
    double d2p_drho2_mpa_dm6_per_mol2;
    double d2p_dt_drho_mpa_dm3_per_mol_k;
    double dp_dt_mpa_per_k;
    double internal_energy_j_per_mol;
    double enthalpy_j_per_mol;
    double entropy_j_per_mol_k;
    double isochoric_heat_capacity_j_per_mol_k;
    double isobaric_heat_capacity_j_per_mol_k;
    double speed_of_sound_m_per_s;
    double gibbs_energy_j_per_mol;
    double joule_thomson_k_per_mpa;
    double isentropic_exponent;
    double helmholtz_energy_j_per_mol;
} orvo_gas_properties;

ORVOCALCS_API orvo_gas_properties orvo_gerg2008(const orvo_gerg2008_input* input);
/* Z and mass density only (ORVO_DENSITY_MASS_KG_PER_M3), the same bits. */
ORVOCALCS_API orvo_gas_result orvo_gerg2008_density(const orvo_gerg2008_input* input);
ORVOCALCS_API orvo_gas_properties orvo_gerg2008_at_density(const orvo_gerg2008_density_input* input);
ORVOCALCS_API orvo_gas_properties orvo_detail_properties(const orvo_detail_input* input);

/* "methane", "carbon-dioxide", ... and "CH4", "CO2", ...; "" outside 0..20.
   orvo_find_component returns 1 and writes the index for a name (any case)
   or formula (exact), 0 for none. */
ORVOCALCS_API const char* orvo_component_name(int component);
ORVOCALCS_API const char* orvo_component_formula(int component);
ORVOCALCS_API int orvo_find_component(const char* name_or_formula, int* component);

/* ---- Conversions and unit codes --------------------------------------------- */

/* status 0, 35/36 a code not translated, 39/40 not a unit of the quantity;
   value is the input after a failure. Single precision, as the device. */
typedef struct orvo_conversion_result {
    int32_t status;
    double value;
} orvo_conversion_result;

ORVOCALCS_API orvo_conversion_result orvo_convert_pressure(uint8_t communication_type, double value,
                                                           uint16_t from_unit_code, uint16_t to_unit_code);
ORVOCALCS_API orvo_conversion_result orvo_convert_temperature(uint8_t communication_type, double value,
                                                              uint16_t from_unit_code, uint16_t to_unit_code);

/* Any quantity: ORVO_QUANTITY_*; status ORVO_CONVERSION_* (0 success). */
enum {
    ORVO_QUANTITY_PRESSURE = 0,
    ORVO_QUANTITY_TEMPERATURE = 1,
    ORVO_QUANTITY_DENSITY = 2,
    ORVO_QUANTITY_MASS_FLOW = 3,
    ORVO_QUANTITY_VOLUME_FLOW = 4,
    ORVO_QUANTITY_HEAT_TRANSFER_RATE = 5,
    ORVO_QUANTITY_LEVEL = 6,
    ORVO_QUANTITY_DIAMETER = 7,
    ORVO_QUANTITY_VOLUME = 8,
    ORVO_QUANTITY_MASS = 9,
    ORVO_QUANTITY_VISCOSITY = 10,
    ORVO_QUANTITY_CALORIFIC_VALUE = 11,
    ORVO_QUANTITY_SPECIFIC_HEAT_CAPACITY = 12
};
enum {
    ORVO_CONVERSION_OK = 0,
    ORVO_CONVERSION_FROM_CODE_UNKNOWN = 1,
    ORVO_CONVERSION_TO_CODE_UNKNOWN = 2,
    ORVO_CONVERSION_FROM_NOT_OF_QUANTITY = 3,
    ORVO_CONVERSION_TO_NOT_OF_QUANTITY = 4,
    ORVO_CONVERSION_UNKNOWN_QUANTITY = 5
};
ORVOCALCS_API orvo_conversion_result orvo_convert_value(int quantity, uint8_t communication_type, double value,
                                                        uint16_t from_unit_code, uint16_t to_unit_code);
ORVOCALCS_API const char* orvo_conversion_status_text(int32_t status);

/* status 0, or 42 for a code not in the protocol's table (internal_code 0). */
typedef struct orvo_unit_code_result {
    uint16_t status;
    uint16_t internal_code;
} orvo_unit_code_result;

ORVOCALCS_API orvo_unit_code_result orvo_translate_unit_code(uint8_t communication_type, uint16_t unit_code);

/* ---- Configuration check ----------------------------------------------------- */

/* The configuration record: the fields of OrvoDbClass, with their names
   (see orvocalcs/config_record_fields.h and orvocalcs/orvo_db_class.hpp).
   Zero it before filling it: memset, or orvo_config_record_init. */
typedef struct orvo_config_record {
#define ORVO_FIELD_U8_(name) uint8_t name;
#define ORVO_FIELD_U16_(name) uint16_t name;
#define ORVO_FIELD_F32_(name) float name;
#define ORVO_FIELD_TABLE_(name, length) float name[length];
    ORVOCALCS_CONFIG_RECORD_FIELDS(ORVO_FIELD_U8_, ORVO_FIELD_U16_, ORVO_FIELD_F32_, ORVO_FIELD_TABLE_)
#undef ORVO_FIELD_U8_
#undef ORVO_FIELD_U16_
#undef ORVO_FIELD_F32_
#undef ORVO_FIELD_TABLE_
} orvo_config_record;

ORVOCALCS_API void orvo_config_record_init(orvo_config_record* record);

/* attribute index x 256 + detail, taken apart; 0 for nothing to report. */
typedef struct orvo_result_code {
    uint16_t code;
    uint16_t attribute_index;
    uint8_t detail;
} orvo_result_code;

/* A value the check derives, in the record's units; when derived is 0 the
   value means nothing and not_derived says why. */
typedef struct orvo_checked_value {
    float value;
    uint8_t derived;
    const char* not_derived;
} orvo_checked_value;

enum { ORVO_SEVERITY_ERROR = 0, ORVO_SEVERITY_WARNING = 1 };

/* One rule that did not pass: see CheckFinding in
   orvocalcs/configuration_check.hpp. value and limit are in the unit of
   unit_code (a protocol code of the record), or in unit when unit_code is 0. */
typedef struct orvo_check_finding {
    uint16_t attribute_index;
    int16_t element; /* table element at fault, from 0; -1 for none */
    uint8_t detail;
    uint8_t severity; /* ORVO_SEVERITY_... */
    const char* text;
    const char* fields;
    uint8_t has_value;
    uint8_t has_limit;
    float value;
    float limit;
    uint16_t unit_code;
    const char* unit;
} orvo_check_finding;

#define ORVO_MAX_CHECK_FINDINGS 55

/* The check of a record, which is read and never written; its result
   depends on the record alone. status: 0 passed (warnings allowed), 128 to
   139 a unit code not translated, 140 the unit normalisation failed,
   otherwise the error result. */
typedef struct orvo_check_result {
    uint16_t status;
    orvo_result_code error;
    orvo_result_code warning;
    orvo_checked_value mass_flow_range_high;
    orvo_checked_value mass_flow_range_low;
    orvo_checked_value volume_flow_range_high;
    orvo_checked_value volume_flow_range_low;
    orvo_checked_value heat_transfer_rate_range_high;
    orvo_checked_value heat_transfer_rate_range_low;
    orvo_checked_value mass_range_high;
    orvo_checked_value mass_range_low;
    orvo_checked_value density_base;
    orvo_checked_value temperature_base;
    uint8_t finding_count;
    orvo_check_finding findings[ORVO_MAX_CHECK_FINDINGS];
} orvo_check_result;

/* Fills *result (the caller's; about 3 KB). */
ORVOCALCS_API void orvo_check_config(const orvo_config_record* record, orvo_check_result* result);

/* ---- Texts ---------------------------------------------------------------------- */

enum {
    ORVO_MODEL_SGERG88 = 0,
    ORVO_MODEL_GROSS1 = 1,
    ORVO_MODEL_GROSS2 = 2,
    ORVO_MODEL_NX19 = 3,
    ORVO_MODEL_DETAIL = 4,
    ORVO_MODEL_GERG2008 = 5, /* the gas property functions above */
    ORVO_MODEL_DETAIL_PROPERTIES = 6
};

ORVOCALCS_API const char* orvo_gas_model_name(int model);
ORVOCALCS_API const char* orvo_gas_status_text(int model, int32_t status);
ORVOCALCS_API const char* orvo_check_status_text(uint16_t status);
ORVOCALCS_API const char* orvo_unit_field_of_check_status(uint16_t status);
ORVOCALCS_API const char* orvo_attribute_name(uint16_t attribute_index);
ORVOCALCS_API const char* orvo_result_text(uint16_t attribute_index, uint8_t detail);
ORVOCALCS_API const char* orvo_result_fields(uint16_t attribute_index, uint8_t detail);

/* 2, as OrvoCalcsClass::getRevision. */
ORVOCALCS_API int32_t orvo_revision(void);

#ifdef __cplusplus
}
#endif

#endif

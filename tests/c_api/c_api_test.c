/* The C API from a C99 program: real results of every part, compared with
   the numbers the library gives through its other ways in (the tool's
   printed results, which read back as the same doubles). Built twice, once
   against the shared and once against the static library. */
#include <orvocalcs/orvocalcs.h>

#include <math.h>
#include <stdio.h>
#include <string.h>

/* Shared by the whole program: EXPECT raises it, the test functions never read it, and main turns
   it into the exit status. A failed check therefore doesn't end its function, and the checks after
   it still run. */
static int failures = 0;

/* The do/while (0) makes the macro one statement, so it can stand with its semicolon in an
   unbraced if. The condition is evaluated once, and its source text is what the message prints. */
#define EXPECT(condition)                                                           \
    do {                                                                            \
        if (!(condition)) {                                                         \
            ++failures;                                                             \
            fprintf(stderr, "%s:%d: failed: %s\n", __FILE__, __LINE__, #condition); \
        }                                                                           \
    } while (0)

/* Fieldbus codes. */
enum {
    /* FB is the communication type handed to the calls; the other values are unit codes read under
       that type. */
    FB = 2,
    FB_KELVIN = 1000,
    FB_CELSIUS = 1001,
    FB_MPA = 1132,
    FB_KPA = 1133,
    FB_BAR = 1137,
    FB_KG_PER_M3 = 1097,
    FB_T_PER_H = 1328,
    FB_M3_PER_H = 1349,
    FB_MM = 1013,
    FB_KW = 1190
};

static void gasModels(void) {
    /* The README's SGERG-88 state, through the protocol form. */
    orvo_sgerg88_protocol_input sgerg;
    /* Every field not assigned below goes in as zero, so the result doesn't depend on what was on
       the stack. */
    memset(&sgerg, 0, sizeof sgerg);
    sgerg.communication_type = FB;
    sgerg.pressure.value = 60.0;
    sgerg.pressure.unit_code = FB_BAR;
    sgerg.temperature.value = 10.0;
    sgerg.temperature.unit_code = FB_CELSIUS;
    sgerg.standard_density.value = 0.8;
    sgerg.standard_density.unit_code = FB_KG_PER_M3;
    sgerg.calorific_value_mj_per_m3 = 40.0;
    sgerg.carbon_dioxide = 0.01;
    {
        const orvo_gas_result r = orvo_sgerg88_protocol(&sgerg);
        EXPECT(r.status == 0);
        /* Compared with ==, not a tolerance: the literal has enough digits to read back as one
           exact double, so even a change in the last bit of the calculation fails here. */
        EXPECT(r.compressibility_factor == 0.8633467951399797);
        EXPECT(r.density == 52.791307659745414);
        EXPECT(r.density_kind == ORVO_DENSITY_MASS_KG_PER_M3);
    }
    /* Only the pressure changes, so the refusal can come from nothing else: 130 bar against the
       limit of 120 bar. The text is looked up by model and status together. */
    sgerg.pressure.value = 130.0;
    EXPECT(orvo_sgerg88_protocol(&sgerg).status == 1);
    EXPECT(strcmp(orvo_gas_status_text(ORVO_MODEL_SGERG88, 1), "pressure above 120 bar or below 0 bar") == 0);

    /* The detail method: a composition by component index. */
    {
        orvo_detail_protocol_input detail;
        int co2 = -1;
        memset(&detail, 0, sizeof detail);
        detail.communication_type = FB;
        /* The same state as above in other units: 6 MPa is 60 bar and 283.15 K is 10 degC. */
        detail.pressure.value = 6.0;
        detail.pressure.unit_code = FB_MPA;
        detail.temperature.value = 283.15;
        detail.temperature.unit_code = FB_KELVIN;
        /* The lookup returns 1 and writes the index through the pointer; && makes sure co2 is read
           only after the call. */
        EXPECT(orvo_find_component("CO2", &co2) == 1 && co2 == ORVO_CARBON_DIOXIDE);
        /* The five fractions add up to 1: 0.9 + 0.05 + 0.03 + 0.015 + 0.005. */
        detail.composition.mole_fraction[ORVO_METHANE] = 0.9;
        detail.composition.mole_fraction[ORVO_ETHANE] = 0.05;
        detail.composition.mole_fraction[ORVO_NITROGEN] = 0.03;
        detail.composition.mole_fraction[co2] = 0.015;
        detail.composition.mole_fraction[ORVO_PROPANE] = 0.005;
        {
            const orvo_gas_result r = orvo_detail_protocol(&detail);
            EXPECT(r.status == 0);
            EXPECT(r.compressibility_factor == 0.8643154848596168);
            EXPECT(r.density == 52.083012131391534);
        }
        /* Water comes on top of a complete composition, which brings the sum to 1.01; status 8 is
           expected for this gas. */
        detail.composition.mole_fraction[ORVO_WATER] = 0.01;
        EXPECT(orvo_detail_protocol(&detail).status == 8);
    }

    /* Gross methods and NX-19: values exact in single precision give the
       same bits in both forms. */
    {
        /* Initialised by position, so the values must follow the order of the struct's members.
           The third is the reference condition, 0, which the memset below also gives the protocol
           form. */
        orvo_gross2_input model = {6.0, 300.0, 0, 0.75, 0.03, 0.01, 0.0, 0.0};
        orvo_gross2_protocol_input protocol;
        orvo_gas_result a;
        orvo_gas_result b;
        memset(&protocol, 0, sizeof protocol);
        protocol.communication_type = FB;
        /* 6, 300 and 0.75 have exact float forms. A value such as 283.15 has none and would differ
           after a pass through single precision. */
        protocol.pressure.value = 6.0;
        protocol.pressure.unit_code = FB_MPA;
        protocol.temperature.value = 300.0;
        protocol.temperature.unit_code = FB_KELVIN;
        protocol.standard_density.value = 0.75;
        protocol.standard_density.unit_code = FB_KG_PER_M3;
        protocol.nitrogen = 0.03;
        protocol.carbon_dioxide = 0.01;
        a = orvo_gross2(&model);
        b = orvo_gross2_protocol(&protocol);
        EXPECT(a.status == 0 && b.status == 0);
        EXPECT(a.compressibility_factor == b.compressibility_factor && a.density == b.density);
        /* A and b agreeing would not show an error common to both forms; this band does, if the
           error is large. */
        EXPECT(a.compressibility_factor > 0.85 && a.compressibility_factor < 0.95);
        /* The kind decides how density is read: molar here, mass in the SGERG-88 result above,
           none for NX-19 below. */
        EXPECT(a.density_kind == ORVO_DENSITY_MOLAR_MOL_PER_DM3);
        /* Reference condition 0 (0 degC metering) to the gross methods' 60 degF. */
        EXPECT(a.relative_density == 0.75 / 1.2261 * 273.15 / 288.7056 * 1.0156 / 1.01325 * 1.0 / 1.0002);
    }
    {
        const orvo_gross1_input gross1 = {6.0, 300.0, 0, 40.0, 0.75, 0.01, 0.0, 0.0};
        /* NX-19 takes the pressure as 60 bar where the gross method takes 6 MPa, so both describe
           the same state. */
        const orvo_nx19_input nx19 = {60.0, 300.0, 0, 0.75, 0.03, 0.01};
        const orvo_gas_result g = orvo_gross1(&gross1);
        const orvo_gas_result n = orvo_nx19(&nx19);
        EXPECT(g.status == 0 && g.compressibility_factor > 0.85 && g.compressibility_factor < 0.95);
        /* With ORVO_DENSITY_NONE the zero is a placeholder, not a computed density. */
        EXPECT(n.status == 0 && n.density_kind == ORVO_DENSITY_NONE && n.density == 0.0);
        /* Two different methods, so they agree only roughly; 0.02 is an absolute difference in the
           compressibility factor. */
        EXPECT(fabs(n.compressibility_factor - g.compressibility_factor) < 0.02);
    }
}

static void conversions(void) {
    const orvo_conversion_result bar = orvo_convert_pressure(FB, 1.0, FB_BAR, FB_KPA);
    const orvo_conversion_result kelvin = orvo_convert_temperature(FB, 20.0, FB_CELSIUS, FB_KELVIN);
    const orvo_unit_code_result hart = orvo_translate_unit_code(0, 7);
    EXPECT(bar.status == 0 && bar.value == 100.0);
    /* The result carries single precision: 293.15f is about 293.149994, so a comparison with the
       double 293.15 would fail. */
    EXPECT(kelvin.status == 0 && kelvin.value == (double)293.15f);
    /* An unknown unit code is 35 from a conversion but 42 from the translation below; the numbers
       belong to the function called. */
    EXPECT(orvo_convert_pressure(FB, 1.0, 9999, FB_KPA).status == 35);
    EXPECT(hart.status == 0 && hart.internal_code == 137);
    EXPECT(orvo_translate_unit_code(0, 9999).status == 42);
}

/* The second argument is the reference and must not be zero. A NaN result stays NaN, and the "<
   tolerance" in the callers is then false, so the check fails. */
static double relative(double a, double b) {
    return fabs(a - b) / fabs(b);
}

/* GERG-2008 at the first published reference state (the 21-component gas at
   400 K, 50 MPa), the other forms against it, and refused input. */
static void gasProperties(void) {
    /* Each fraction carries its component index, so the rows need not follow the library's order.
       They add up to 1, which the fraction sum check further down depends on. */
    static const struct {
        int component;
        double fraction;
    } gas[] = {{ORVO_METHANE, 0.77824},
               {ORVO_NITROGEN, 0.02},
               {ORVO_CARBON_DIOXIDE, 0.06},
               {ORVO_ETHANE, 0.08},
               {ORVO_PROPANE, 0.03},
               {ORVO_I_BUTANE, 0.0015},
               {ORVO_N_BUTANE, 0.003},
               {ORVO_I_PENTANE, 0.0005},
               {ORVO_N_PENTANE, 0.00165},
               {ORVO_N_HEXANE, 0.00215},
               {ORVO_N_HEPTANE, 0.00088},
               {ORVO_N_OCTANE, 0.00024},
               {ORVO_N_NONANE, 0.00015},
               {ORVO_N_DECANE, 9e-05},
               {ORVO_HYDROGEN, 0.004},
               {ORVO_OXYGEN, 0.005},
               {ORVO_CARBON_MONOXIDE, 0.002},
               {ORVO_WATER, 0.0001},
               {ORVO_HYDROGEN_SULFIDE, 0.0025},
               {ORVO_HELIUM, 0.007},
               {ORVO_ARGON, 0.001}};
    size_t i;
    orvo_gerg2008_input in;
    orvo_gerg2008_density_input at;
    orvo_detail_input detail;
    orvo_gas_properties p, q, d;
    orvo_gas_result z;
    memset(&in, 0, sizeof in);
    for (i = 0; i < sizeof gas / sizeof gas[0]; ++i) in.composition.mole_fraction[gas[i].component] = gas[i].fraction;
    in.pressure_mpa = 50.0;
    in.temperature_k = 400.0;
    p = orvo_gerg2008(&in);
    /* This status still comes with computed results, which the next checks read; it is not a
       refusal like the ones at the end. */
    EXPECT(p.status == ORVO_PROPERTIES_OUTSIDE_NORMAL_RANGE); /* 50 MPa: extended range */
    EXPECT(relative(p.molar_density_mol_per_dm3, 12.79828626082062) < 1e-9);
    /* Consistent with the density above: 50 / (12.798 x 0.0083145 x 400) is about 1.1747. */
    EXPECT(relative(p.compressibility_factor, 1.1746906663837169) < 1e-9);
    EXPECT(relative(p.speed_of_sound_m_per_s, 714.4248840596024) < 1e-8);
    EXPECT(relative(p.isentropic_exponent, 2.6838202550580323) < 1e-8);
    EXPECT(p.density_root_count == 1);

    z = orvo_gerg2008_density(&in);
    /* Exact equality: the short form must give the same status and the same bits as the full
       property call. */
    EXPECT(z.status == p.status && z.compressibility_factor == p.compressibility_factor &&
           z.density == p.mass_density_kg_per_m3 && z.density_kind == ORVO_DENSITY_MASS_KG_PER_M3);

    memset(&at, 0, sizeof at);
    at.molar_density_mol_per_dm3 = p.molar_density_mol_per_dm3;
    at.temperature_k = 400.0;
    at.composition = in.composition;
    /* The way back: the density just found goes in and the 50 MPa must come out. Both directions
       use the same model, so the tolerance is tighter than against the reference numbers. */
    q = orvo_gerg2008_at_density(&at);
    EXPECT(relative(q.pressure_mpa, 50.0) < 1e-12);

    memset(&detail, 0, sizeof detail);
    detail.pressure_mpa = 50.0;
    detail.temperature_k = 400.0;
    detail.composition = in.composition;
    d = orvo_detail_properties(&detail);
    EXPECT(d.status == ORVO_PROPERTIES_OUTSIDE_NORMAL_RANGE); /* 400 K: beyond the detail method's range */
    /* Another model with its own reference number; its density lies about 0.08 % above the
       GERG-2008 one. */
    EXPECT(relative(d.molar_density_mol_per_dm3, 12.807924036488005) < 1e-8);

    in.root = 7;
    EXPECT(orvo_gerg2008(&in).status == ORVO_PROPERTIES_UNKNOWN_ROOT);
    in.root = 256; /* would wrap to 0 in a byte */
    EXPECT(orvo_gerg2008(&in).status == ORVO_PROPERTIES_UNKNOWN_ROOT);
    /* The valid root has to be restored first, so that the fraction sum, now 1.01, is the only
       fault left. */
    in.root = ORVO_ROOT_STABLE;
    in.composition.mole_fraction[0] += 0.01;
    EXPECT(orvo_gerg2008(&in).status == ORVO_PROPERTIES_FRACTION_SUM);
    EXPECT(strlen(orvo_gas_status_text(ORVO_MODEL_GERG2008, ORVO_PROPERTIES_FRACTION_SUM)) > 0);
    EXPECT(strcmp(orvo_gas_model_name(ORVO_MODEL_GERG2008), "GERG-2008") == 0);
}

/* examples/water_flow.json as a C record. */
static void waterFlow(orvo_config_record* r) {
    /* Must come before the assignments: the caller's record is uninitialised, and fields not set
       below keep what this call gives them. */
    orvo_config_record_init(r);
    r->gpd_communication_type = FB;
    r->gpd_calculation_type = 2;
    r->gpd_medium_selection = 0;
    r->gpd_p_dp_unit = FB_KPA;
    r->gpd_p_dp_sensor_high_limit_value = 100.0f;
    r->gpd_p_dp_sensor_low_limit_value = -100.0f;
    r->gpd_p_dp_sensor_min_span_value = 1.0f;
    r->gpd_p_dp_range_high_limit_value = 50.0f;
    r->gpd_static_pressure_unit = FB_BAR;
    r->gpd_static_pressure_sensor_high_limit_value = 100.0f;
    r->gpd_static_pressure_sensor_min_span_value = 0.5f;
    r->gpd_static_pressure_range_high_limit_value = 20.0f;
    r->gpd_static_pressure_range_low_limit_value = 1.0f;
    r->gpd_static_pressure_substitute_selection = 1;
    r->gpd_static_pressure_substitute_value = 10.0f;
    r->gpd_temperature_unit = FB_CELSIUS;
    r->gpd_temperature_sensor_high_limit_value = 200.0f;
    r->gpd_temperature_sensor_low_limit_value = -40.0f;
    r->gpd_temperature_sensor_min_span_value = 5.0f;
    r->gpd_temperature_range_high_limit_value = 150.0f;
    r->gpd_temperature_substitute_selection = 1;
    r->gpd_temperature_substitute_value = 20.0f;
    r->gpd_density_unit = FB_KG_PER_M3;
    r->fcd_mass_flow_unit = FB_T_PER_H;
    r->fcd_volume_flow_unit = FB_M3_PER_H;
    r->fcd_diameter_unit = FB_MM;
    r->fcd_heat_transfer_rate_unit = FB_KW;
    r->fcd_heat_transfer_rate_enable = 1;
    /* The base conditions stay below the range high limits set above: 25 of 50 kPa, 10 of 20 bar,
       20 of 150 degC. Keep them so, or the record no longer passes without findings. */
    r->fcd_p_dp_base_condition_value = 25.0f;
    r->fcd_static_pressure_base_condition_value = 10.0f;
    r->fcd_temperature_base_condition_value = 20.0f;
    r->fcd_mass_flow_100_percent_base_condition_value = 18.0f;
    r->fcd_mass_flow_percentage_base_condition_value = 100.0f;
    r->fcd_isentropic_exponent_base_condition_value = 1.3f;
    r->fcd_tube_diameter_base_condition_value = 100.0f;
    r->fcd_diamter_ratio_value = 0.5f;
    r->fcd_reynolds_number_base_condition_value = 100000.0f;
}

static void configurationCheck(void) {
    orvo_config_record record;
    /* Reused for three checks, so each call has to replace what the one before left, down to a
       finding count that goes from 2 back to 0. */
    static orvo_check_result result; /* about 3 KB */
    waterFlow(&record);
    orvo_check_config(&record, &result);
    EXPECT(result.status == 0);
    EXPECT(result.finding_count == 0);
    /* A value counts only when derived is set. 18 t/h at the base density of 998.42 kg/m3 gives
       about 18.0285 m3/h. The f suffix matters, as the values are single precision. */
    EXPECT(result.volume_flow_range_high.derived && result.volume_flow_range_high.value == 18.028486f);
    /* 18 t/h is 5 kg/s, so 424.29 kW comes to about 84.86 kJ for each kilogram. */
    EXPECT(result.heat_transfer_rate_range_high.derived && result.heat_transfer_rate_range_high.value == 424.29233f);
    EXPECT(result.density_base.derived && result.density_base.value == 998.42004f);
    /* When nothing is derived, not_derived holds the reason as text. */
    EXPECT(!result.mass_range_high.derived && strlen(result.mass_range_high.not_derived) > 0);

    /* examples/water_flow_error.json, plus a diameter ratio that warns. */
    record.gpd_temperature_range_high_limit_value = 400.0f;
    record.fcd_diamter_ratio_value = 0.85f;
    orvo_check_config(&record, &result);
    /* Attribute and detail in one number: 26 x 256 + 130 = 6786. */
    EXPECT(result.status == 6786);
    EXPECT(result.error.attribute_index == 26 && result.error.detail == 130);
    /* The literal is split after \xb0 because a hex escape takes every hex digit that follows, and
       the C would be read as one. The two bytes are the degree sign in UTF-8. */
    EXPECT(strcmp(orvo_result_text(26, 130),
                  "high limit at or above 374 \xc2\xb0"
                  "C for water") == 0);
    EXPECT(result.finding_count == 2);
    EXPECT(result.findings[0].attribute_index == 26 && result.findings[0].severity == ORVO_SEVERITY_ERROR);
    EXPECT(result.findings[0].has_value && result.findings[0].value == 400.0f);
    EXPECT(result.findings[0].has_limit && result.findings[0].limit == 374.0f);
    EXPECT(result.findings[0].unit_code == FB_CELSIUS);
    /* The warning is listed after the error but doesn't show in the status, which carries the
       error alone. */
    EXPECT(result.findings[1].attribute_index == 82 && result.findings[1].severity == ORVO_SEVERITY_WARNING);
    EXPECT(result.findings[1].value == 0.85f && result.findings[1].limit == 0.8f);
    EXPECT(strcmp(result.findings[0].text, orvo_result_text(26, 130)) == 0);
    /* The first check derived this value; with an error in the record it is withdrawn. */
    EXPECT(!result.volume_flow_range_high.derived);

    /* The two faults from before are still in the record, yet no finding is expected: an unknown
       unit ends the check before the rules run. 131 is looked up as a check status, not split into
       attribute and detail. */
    record.gpd_density_unit = 9999;
    orvo_check_config(&record, &result);
    EXPECT(result.status == 131 && result.finding_count == 0);
    EXPECT(strcmp(orvo_unit_field_of_check_status(131), "gpd_density_unit") == 0);
}

static void texts(void) {
    EXPECT(strcmp(orvo_gas_model_name(ORVO_MODEL_NX19), "AGA NX-19") == 0);
    EXPECT(strcmp(orvo_gas_status_text(7, 0), "") == 0);
    EXPECT(strcmp(orvo_attribute_name(25), "static pressure range") == 0);
    EXPECT(strcmp(orvo_component_name(ORVO_ARGON), "argon") == 0);
    EXPECT(strcmp(orvo_component_formula(ORVO_I_BUTANE), "iC4") == 0);
    /* The 21 components have the indices 0 to 20, so 21 is the first one outside; the answer is an
       empty string, which strcmp can take. */
    EXPECT(strcmp(orvo_component_name(21), "") == 0);
    EXPECT(strlen(orvo_check_status_text(0)) > 0);
    EXPECT(orvo_revision() == 2);
}

/* The test functions share only the failure counter, so their order is free. */
int main(void) {
    gasModels();
    conversions();
    gasProperties();
    configurationCheck();
    texts();
    if (failures != 0) {
        fprintf(stderr, "%d failed\n", failures);
        /* A fixed 1 rather than the count: many systems keep only the low 8 bits of an exit
           status, and 256 failures would read as 0. */
        return 1;
    }
    printf("C API: all passed\n");
    return 0;
}

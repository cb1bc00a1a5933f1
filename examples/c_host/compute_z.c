/* Z and density of a natural gas by the detail method, and a configuration
   check, from C. Build: cc -std=c99 compute_z.c $(pkg-config --cflags --libs orvocalcs) */
#include <orvocalcs/orvocalcs.h>

#include <stdio.h>

int main(void) {
    orvo_detail_input gas = {6.0, 283.15, {{0}}};
    orvo_gas_result result;
    orvo_config_record record;
    static orvo_check_result check;
    unsigned i;

    gas.composition.mole_fraction[ORVO_METHANE] = 0.9;
    gas.composition.mole_fraction[ORVO_NITROGEN] = 0.03;
    gas.composition.mole_fraction[ORVO_CARBON_DIOXIDE] = 0.015;
    gas.composition.mole_fraction[ORVO_ETHANE] = 0.05;
    gas.composition.mole_fraction[ORVO_PROPANE] = 0.005;
    result = orvo_detail(&gas);
    if (result.status != 0) {
        printf("status %d: %s\n", (int)result.status, orvo_gas_status_text(ORVO_MODEL_DETAIL, result.status));
        return 1;
    }
    printf("Z %.10f, density %.6f kg/m3\n", result.compressibility_factor, result.density);

    /* An open tank of water with its units (Fieldbus codes) and little else:
       every finding, with its value and limit. */
    orvo_config_record_init(&record);
    record.gpd_communication_type = 2;
    record.gpd_calculation_type = 3;
    record.gpd_p_dp_unit = 1133;            /* kPa */
    record.gpd_static_pressure_unit = 1137; /* bar */
    record.gpd_temperature_unit = 1001;     /* degC */
    record.gpd_density_unit = 1097;         /* kg/m3 */
    record.lcd_level_unit = 1010;           /* m */
    record.lcd_volume_unit = 1034;          /* m3 */
    record.lcd_mass_unit = 1088;            /* kg */
    record.gpd_temperature_range_high_limit_value = 150.0f;
    orvo_check_config(&record, &check);
    printf("check status %u: %s\n", (unsigned)check.status, orvo_check_status_text(check.status));
    for (i = 0; i < check.finding_count; ++i) {
        const orvo_check_finding* f = &check.findings[i];
        printf("  %s: %s", orvo_attribute_name(f->attribute_index), f->text);
        if (f->has_value) printf(" (value %g", f->value);
        if (f->has_limit) printf(", limit %g", f->limit);
        printf("%s\n", f->has_value ? ")" : "");
    }
    return 0;
}

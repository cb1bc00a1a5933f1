#pragma once

#include <cstddef>

#include "config_fixtures.hpp"
#include "orvocalcs/orvo_db_class.hpp"

namespace OrvoCalcs::bench {

// The passing liquid flow configuration turned into a natural gas whose
// density comes from the detail method, with a 9 x 7 compressibility table.
inline OrvoDbClass gasFlowRecord() {
    OrvoDbClass r = fixtures::validFlowRecord();
    r.gpd_medium_selection = 3;
    r.gpd_gas_density_selection = 5;
    r.gpd_temperature_range_high_limit_value = 60.0f;
    r.gpd_gas_density_standard_condition_value = 0.8f;
    for (std::size_t i = 0; i < r.gpd_spline_gas_static_pressure_table_values.size(); ++i) {
        r.gpd_spline_gas_static_pressure_table_values[i] = 2.0f * static_cast<float>(i + 1);
    }
    for (std::size_t i = 0; i < r.gpd_spline_gas_temperature_table_values.size(); ++i) {
        r.gpd_spline_gas_temperature_table_values[i] = 10.0f * static_cast<float>(i);
    }
    r.gpd_spline_gas_compr_factor_table_values.fill(0.95f);
    r.gpd_mole_fractions_table_values = {};
    r.gpd_mole_fractions_table_values[0] = 90.0f;
    r.gpd_mole_fractions_table_values[1] = 5.0f;
    r.gpd_mole_fractions_table_values[2] = 2.0f;
    r.gpd_mole_fractions_table_values[3] = 3.0f;
    r.gpd_gas_compr_factor_normal_condition = 0.998f;
    r.fcd_calorific_value = 40.0f;
    return r;
}

}  // namespace OrvoCalcs::bench

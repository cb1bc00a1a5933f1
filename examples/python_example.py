"""Z and density over a grid of states, a failing row, and a configuration
check, from Python."""

import numpy as np

import orvocalcs

gas = {"methane": 0.9, "nitrogen": 0.03, "CO2": 0.015, "ethane": 0.05, "propane": 0.005}

# Pressures down the rows, temperatures across: the result is 4 x 3.
pressure = np.array([[10.0], [30.0], [50.0], [70.0]])  # bar
temperature = np.array([0.0, 15.0, 30.0])              # degC
result = orvocalcs.aga8_detail(pressure, temperature, gas, pressure_unit="bar", temperature_unit="degC")
print("Z:\n", result.z.round(6))

# A row outside the model's range gets its status, the others their values.
sgerg = orvocalcs.sgerg88([60.0, 130.0], 10.0, 0.8, 40.0, co2=0.01)
for z, status in zip(sgerg.z, sgerg.status):
    print(f"SGERG-88: Z {z:.6f}" if status == 0 else f"SGERG-88: status {status}: "
          f"{orvocalcs.status_text('sgerg88', status)}")

# A configuration as the orvocalc tool's JSON files write it.
report = orvocalcs.check_config({
    "gpd_communication_type": 2, "gpd_calculation_type": 3, "gpd_medium_selection": 0,
    "gpd_p_dp_unit": "kPa", "gpd_static_pressure_unit": "bar", "gpd_temperature_unit": "degC",
    "gpd_density_unit": "kg/m3", "lcd_level_unit": "m", "lcd_volume_unit": "m3", "lcd_mass_unit": "kg",
    "gpd_temperature_range_high_limit_value": 150,
})
print("check:", report["status"], report["status_text"])
for finding in report["findings"]:
    print(f"  {finding['attribute']}: {finding['text']} (value {finding['value']}, limit {finding['limit']})")

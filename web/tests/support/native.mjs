// The native answers to the tests' requests, from native_reference (built
// from web/tests/native by scripts/web.sh into build/webnative).
import { spawnSync } from 'node:child_process';
import fs from 'node:fs';
import path from 'node:path';

import { repoRoot } from './library.mjs';

export const nativeReference =
  process.env.ORVOCALCS_NATIVE_REFERENCE ?? path.join(repoRoot, 'build', 'webnative', 'native_reference');

export function native(requests) {
  if (!fs.existsSync(nativeReference)) {
    throw new Error(`${nativeReference} is missing: scripts/web.sh builds it`);
  }
  const run = spawnSync(nativeReference, [], { input: JSON.stringify(requests), encoding: 'utf8' });
  if (run.status !== 0) throw new Error(`native_reference failed: ${run.stderr}`);
  return JSON.parse(run.stdout);
}

// The checked values of the module's report under the names native_reference
// gives them.
export const CHECKED_VALUE_NAMES = {
  fcd_mass_flow_range_high_limit_value: 'massFlowRangeHigh',
  fcd_mass_flow_range_low_limit_value: 'massFlowRangeLow',
  fcd_volume_flow_range_high_limit_value: 'volumeFlowRangeHigh',
  fcd_volume_flow_range_low_limit_value: 'volumeFlowRangeLow',
  fcd_heat_transfer_rate_range_high_limit_value: 'heatTransferRateRangeHigh',
  fcd_heat_transfer_rate_range_low_limit_value: 'heatTransferRateRangeLow',
  lcd_mass_range_high_limit_value: 'massRangeHigh',
  lcd_mass_range_low_limit_value: 'massRangeLow',
  fcd_density_base_condition_value: 'densityBase',
  fcd_temperature_base_condition_value: 'temperatureBase',
};

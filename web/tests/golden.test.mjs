// The golden cases of tests/golden_results_test.cpp through the WebAssembly
// module: every gas calculation and unit conversion of the golden file,
// computed with the value API in the module and compared with the native
// results in tests/data/golden_results.txt, status by status and bit by bit.
//
// The gases and units come from the C++ test's own tables (read from its
// source), and the calls of each grid are checked against the source, so
// that a change of the C++ grid shows here as a failure rather than as
// quietly different cases.
import assert from 'node:assert/strict';
import fs from 'node:fs';
import path from 'node:path';
import { before, describe, test } from 'node:test';

import { readTable } from './support/cpp_tables.mjs';
import { doubleBits, floatBits, loadLibrary, repoRoot } from './support/library.mjs';
import { native } from './support/native.mjs';

const source = fs.readFileSync(path.join(repoRoot, 'tests', 'golden_results_test.cpp'), 'utf8');
const goldenLines = fs
  .readFileSync(path.join(repoRoot, 'tests', 'data', 'golden_results.txt'), 'utf8')
  .split('\n')
  .filter((line) => line.length > 0);

const detailGases = readTable(source, 'kDetailGases');
const grossGases = readTable(source, 'kGrossGases');
const sgergGases = readTable(source, 'kSgergGases');
const protocolUnits = readTable(source, 'kProtocolUnits');

// Kinds of lines the module does not compute: the steam tables and the
// operating density of the image are internal functions.
const NOT_VALUE_API = new Set(['iapws', 'density']);

function normalise(text) {
  return text.replace(/\s+/g, ' ').replace(/\( /g, '(').replace(/ \)/g, ')');
}

function functionBody(name) {
  const start = source.indexOf(`void ${name}(`);
  assert.notEqual(start, -1, `${name} not found in the C++ test`);
  let depth = 0;
  for (let i = source.indexOf('{', start); i < source.length; i += 1) {
    if (source[i] === '{') depth += 1;
    if (source[i] === '}' && --depth === 0) return normalise(source.slice(start, i + 1));
  }
  throw new Error(`${name}: unbalanced braces`);
}

const twentyOne = Array.from({ length: 21 }, (_, i) => `x[${i}]`).join(', ');

// What each grid of the C++ test calls, as its source writes it; the
// calculations below are the value API's counterparts of these calls.
const GRID_CALLS = {
  sgergGrid: ['kSgergGases', 'gerg88Calc(p, t, g.reference, g.standardDensity, g.calorificValue, g.co2, g.h2)'],
  detailGrid: ['kDetailGases', `aga3Calc(p, t, ${twentyOne})`],
  grossGrid: [
    'kGrossGases',
    'aga8GrossMethod1Calc(p, t, g.reference, g.calorificValue, g.standardDensity, g.co2, g.h2, g.co)',
    'aga8GrossMethod2Calc(p, t, g.reference, g.standardDensity, g.n2, g.co2, g.h2, g.co)',
  ],
  nx19Grid: ['kGrossGases', 'agaNx19Calc(p, t, g.reference, g.standardDensity, g.n2, g.co2)'],
  protocolGrid: [
    'const double* x = kDetailGases[1].x;',
    'for (uint8_t reference : {uint8_t{0}, uint8_t{4}})',
    'const double p = u.pressureValue;',
    'const double t = u.temperatureValue;',
    'gerg88Calc(c, p, u.pressure, t, u.temperature, reference, 0.8, u.density, 40.0, 0, 0.01, 0.0)',
    `aga3Calc(c, p, u.pressure, t, u.temperature, ${twentyOne})`,
    'aga8GrossMethod1Calc(c, p, u.pressure, t, u.temperature, reference, 40.0, 0, 0.8, u.density, 0.01, 0.0, 0.0)',
    'aga8GrossMethod2Calc(c, p, u.pressure, t, u.temperature, reference, 0.8, u.density, 0.03, 0.01, 0.0, 0.0)',
    'agaNx19Calc(c, p, u.pressure, t, u.temperature, reference, 0.8, u.density, 0.03, 0.01)',
  ],
  conversionGrid: [
    'pressureConvertion(0, 1.5, c, 12)',
    'pressureConvertion(0, 1.5, 12, c)',
    'temperatureConvertion(0, 21.5, c, 32)',
    'temperatureConvertion(0, 21.5, 32, c)',
  ],
};

function number(text) {
  if (text === 'nan' || text === '-nan') return NaN;
  if (text === 'inf') return Infinity;
  if (text === '-inf') return -Infinity;
  const value = Number(text);
  assert.ok(!Number.isNaN(value), `'${text}' is no number`);
  return value;
}

// `kind [name] key=value ... : status [bits...]`
function parseLine(line) {
  const match = /^(\S+)((?: \S+)*?) : (-?\d+)((?: [0-9a-f]+)*)$/.exec(line);
  assert.ok(match, `cannot read the golden line '${line}'`);
  const keys = {};
  for (const token of match[2].trim().split(' ').filter(Boolean)) {
    const equals = token.indexOf('=');
    if (equals < 0) keys.name = token;
    else keys[token.slice(0, equals)] = token.slice(equals + 1);
  }
  return { kind: match[1], keys, status: Number(match[3]), bits: match[4].trim().split(' ').filter(Boolean) };
}

const pv = (value, unitCode) => ({ value, unitCode });

// The value API call of a golden line: {result} for a gas model, {conversion}
// for a unit conversion.
function compute(raw, { kind, keys }) {
  const p = keys.p === undefined ? undefined : number(keys.p);
  const t = keys.t === undefined ? undefined : number(keys.t);
  const gas = (table) => {
    const g = table[Number(keys.gas)];
    assert.ok(g, `gas ${keys.gas} is not in the C++ table`);
    return g;
  };
  const units = () => {
    const u = protocolUnits[Number(keys.units)];
    assert.ok(u, `units ${keys.units} is not in the C++ table`);
    return { u, c: u.communication, ref: Number(keys.ref) };
  };
  switch (kind) {
    case 'sgerg': {
      const g = gas(sgergGases);
      return {
        result: raw.computeSgerg88({
          pressureBar: p, temperatureCelsius: t, referenceCondition: g.reference,
          standardDensityKgPerM3: g.standardDensity, calorificValueMJPerM3: g.calorificValue,
          carbonDioxide: g.co2, hydrogen: g.h2,
        }),
      };
    }
    case 'aga3': {
      const named = detailGases.find((candidate) => candidate.name === keys.name);
      assert.ok(named, `detail gas '${keys.name}' is not in the C++ table`);
      return { result: raw.computeAga8Detail({ pressureMPa: p, temperatureK: t, composition: named.x }) };
    }
    case 'gross1': {
      const g = gas(grossGases);
      return {
        result: raw.computeAga8GrossMethod1({
          pressureMPa: p, temperatureK: t, referenceCondition: g.reference, calorificValueMJPerM3: g.calorificValue,
          standardDensityKgPerM3: g.standardDensity, carbonDioxide: g.co2, hydrogen: g.h2, carbonMonoxide: g.co,
        }),
      };
    }
    case 'gross2': {
      const g = gas(grossGases);
      return {
        result: raw.computeAga8GrossMethod2({
          pressureMPa: p, temperatureK: t, referenceCondition: g.reference, standardDensityKgPerM3: g.standardDensity,
          nitrogen: g.n2, carbonDioxide: g.co2, hydrogen: g.h2, carbonMonoxide: g.co,
        }),
      };
    }
    case 'nx19': {
      const g = gas(grossGases);
      return {
        result: raw.computeAgaNx19({
          pressureBar: p, temperatureK: t, referenceCondition: g.reference, standardDensityKgPerM3: g.standardDensity,
          nitrogen: g.n2, carbonDioxide: g.co2,
        }),
      };
    }
    case 'p-sgerg': {
      const { u, c, ref } = units();
      return {
        result: raw.computeSgerg88Protocol({
          communicationType: c, pressure: pv(u.pressureValue, u.pressure), temperature: pv(u.temperatureValue, u.temperature),
          referenceCondition: ref, standardDensity: pv(0.8, u.density), calorificValueMJPerM3: 40.0,
          carbonDioxide: 0.01, hydrogen: 0.0,
        }),
      };
    }
    case 'p-aga3': {
      const { u, c } = units();
      return {
        result: raw.computeAga8DetailProtocol({
          communicationType: c, pressure: pv(u.pressureValue, u.pressure), temperature: pv(u.temperatureValue, u.temperature),
          composition: detailGases[1].x,
        }),
      };
    }
    case 'p-gross1': {
      const { u, c, ref } = units();
      return {
        result: raw.computeAga8GrossMethod1Protocol({
          communicationType: c, pressure: pv(u.pressureValue, u.pressure), temperature: pv(u.temperatureValue, u.temperature),
          referenceCondition: ref, calorificValueMJPerM3: 40.0, standardDensity: pv(0.8, u.density),
          carbonDioxide: 0.01, hydrogen: 0.0, carbonMonoxide: 0.0,
        }),
      };
    }
    case 'p-gross2': {
      const { u, c, ref } = units();
      return {
        result: raw.computeAga8GrossMethod2Protocol({
          communicationType: c, pressure: pv(u.pressureValue, u.pressure), temperature: pv(u.temperatureValue, u.temperature),
          referenceCondition: ref, standardDensity: pv(0.8, u.density), nitrogen: 0.03, carbonDioxide: 0.01,
          hydrogen: 0.0, carbonMonoxide: 0.0,
        }),
      };
    }
    case 'p-nx19': {
      const { u, c, ref } = units();
      return {
        result: raw.computeAgaNx19Protocol({
          communicationType: c, pressure: pv(u.pressureValue, u.pressure), temperature: pv(u.temperatureValue, u.temperature),
          referenceCondition: ref, standardDensity: pv(0.8, u.density), nitrogen: 0.03, carbonDioxide: 0.01,
        }),
      };
    }
    case 'pconv':
    case 'tconv': {
      const convert = kind === 'pconv' ? raw.convertPressure : raw.convertTemperature;
      const [value, fixed] = kind === 'pconv' ? [1.5, 12] : [21.5, 32];
      const code = Number(keys.from ?? keys.to);
      const [from, to] = keys.from !== undefined ? [code, fixed] : [fixed, code];
      return { conversion: convert(0, value, from, to) };
    }
    default:
      return null;
  }
}

// The configuration cases of configGrid: the C++ tests' flow and level
// fixtures (from native_reference, which includes tests/config_fixtures.hpp)
// with the changes each case of kConfigCases makes, as configurations in the
// tool's format.
const f32 = Math.fround;
// The golden test's gas case: the fixture's gas flow record with the
// compressibility selection of the case and its own factor table.
function gasFlowRecord(gas, densitySelection) {
  return {
    ...gas,
    gpd_gas_density_selection: densitySelection,
    // 0.9f + 0.001f * i in single precision
    gpd_spline_gas_compr_factor_table_values: Array.from({ length: 63 }, (_, i) => f32(f32(0.9) + f32(f32(0.001) * i))),
  };
}
const CONFIG_CASES = {
  flow: ({ flow }) => flow,
  level: ({ level }) => level,
  'gas-none': ({ gas }) => gasFlowRecord(gas, 1),
  'gas-table': ({ gas }) => gasFlowRecord(gas, 2),
  'gas-3': ({ gas }) => gasFlowRecord(gas, 3),
  'gas-sgerg': ({ gas }) => gasFlowRecord(gas, 4),
  'gas-detail': ({ gas }) => gasFlowRecord(gas, 5),
  steam: ({ flow }) => ({ ...flow, gpd_medium_selection: 1, gpd_temperature_range_high_limit_value: 400,
    gpd_temperature_range_low_limit_value: 200, gpd_temperature_substitute_value: 250 }),
  water: ({ flow }) => ({ ...flow, gpd_medium_selection: 0 }),
  'bad-unit': ({ flow }) => ({ ...flow, gpd_p_dp_unit: 9999 }),
  'dp-range-outside': ({ flow }) => ({ ...flow, gpd_p_dp_range_high_limit_value: 500 }),
  'level-volume-equal': ({ level }) => ({ ...level, lcd_volume_range_low_limit_value: level.lcd_volume_range_high_limit_value }),
};
// What the C++ source says for each of them.
const CONFIG_SOURCE = [
  'OrvoDbClass r = OrvoCalcs::fixtures::gasFlowRecord();', 'r.gpd_gas_density_selection = densitySelection;',
  'r.gpd_spline_gas_compr_factor_table_values[i] = 0.9f + 0.001f * static_cast<float>(i);',
  '{"flow", [] { return OrvoCalcs::fixtures::validFlowRecord(); }}',
  '{"level", [] { return OrvoCalcs::fixtures::validLevelRecord(); }}',
  ...[1, 2, 3, 4, 5].map((n, i) => `{"${['gas-none', 'gas-table', 'gas-3', 'gas-sgerg', 'gas-detail'][i]}", [] { return gasFlowRecord(${n}); }}`),
  '{"steam", [] { OrvoDbClass r = OrvoCalcs::fixtures::validFlowRecord(); r.gpd_medium_selection = 1; r.gpd_temperature_range_high_limit_value = 400.0f; r.gpd_temperature_range_low_limit_value = 200.0f; r.gpd_temperature_substitute_value = 250.0f; return r; }}',
  '{"water", [] { OrvoDbClass r = OrvoCalcs::fixtures::validFlowRecord(); r.gpd_medium_selection = 0; return r; }}',
  '{"bad-unit", [] { OrvoDbClass r = OrvoCalcs::fixtures::validFlowRecord(); r.gpd_p_dp_unit = OrvoCalcs::fixtures::kUnknownCode; return r; }}',
  '{"dp-range-outside", [] { OrvoDbClass r = OrvoCalcs::fixtures::validFlowRecord(); r.gpd_p_dp_range_high_limit_value = 500.0f; return r; }}',
  '{"level-volume-equal", [] { OrvoDbClass r = OrvoCalcs::fixtures::validLevelRecord(); r.lcd_volume_range_low_limit_value = r.lcd_volume_range_high_limit_value; return r; }}',
];
// The record fields configGrid writes, in its order, and the check's values
// that hold them.
const CONFIG_VALUES = ['temperatureBase', 'densityBase', 'massFlowRangeHigh', 'massFlowRangeLow', 'volumeFlowRangeHigh',
  'volumeFlowRangeLow', 'heatTransferRateRangeHigh', 'heatTransferRateRangeLow', 'massRangeHigh', 'massRangeLow'];
const CONFIG_FIELDS = ['fcd_temperature_base_condition_value', 'fcd_density_base_condition_value',
  'fcd_mass_flow_range_high_limit_value', 'fcd_mass_flow_range_low_limit_value', 'fcd_volume_flow_range_high_limit_value',
  'fcd_volume_flow_range_low_limit_value', 'fcd_heat_transfer_rate_range_high_limit_value',
  'fcd_heat_transfer_rate_range_low_limit_value', 'lcd_mass_range_high_limit_value', 'lcd_mass_range_low_limit_value'];

describe('golden cases in the WebAssembly module', () => {
  let raw;
  before(async () => {
    raw = (await loadLibrary()).raw;
  });

  test('the C++ grids call what this test computes', () => {
    for (const [grid, fragments] of Object.entries(GRID_CALLS)) {
      const body = functionBody(grid);
      for (const fragment of fragments) {
        assert.ok(body.includes(normalise(fragment)), `${grid} no longer contains: ${fragment}`);
      }
    }
    assert.equal(detailGases[1].name, 'twelve');
    const configGrid = normalise(source.slice(source.indexOf('OrvoDbClass gasFlowRecord('), source.indexOf('void configGrid(')));
    for (const fragment of CONFIG_SOURCE) {
      assert.ok(configGrid.includes(normalise(fragment)), `the configuration cases no longer contain: ${fragment}`);
    }
    assert.ok(functionBody('configGrid').includes(normalise(`for (float value : {${CONFIG_FIELDS.map((f) => `record.${f}`).join(', ')}})`)),
      'configGrid writes other fields');
    assert.equal((configGrid.match(/\{"[\w-]+", \[\]/g) ?? []).length, Object.keys(CONFIG_CASES).length, 'the number of configuration cases');
  });

  test('every configuration case gives the native status, results and values', () => {
    const [records] = native([{ kind: 'fixtures' }]);
    const lines = goldenLines.map(parseLine).filter((line) => line.kind === 'config');
    assert.deepEqual(lines.map((line) => line.keys.name), Object.keys(CONFIG_CASES));
    for (const line of lines) {
      const report = raw.checkConfigurationText(JSON.stringify(CONFIG_CASES[line.keys.name](records)));
      assert.deepEqual(report.readErrors, [], line.keys.name);
      const actual = [report.status, report.configurationResult, report.warningResult,
        ...CONFIG_VALUES.map((name) => floatBits(report.values[name].value))];
      assert.deepEqual(actual.join(' '), [line.status, ...line.bits].join(' '), `config ${line.keys.name}`);
    }
  });

  test('every gas calculation and conversion gives the native status and bits', () => {
    const mismatches = [];
    const counts = {};
    // NX-19 computes no density: the value API says so, and the facade's
    // density getter keeps what the calculation before it stored (every other
    // model stores its density, whatever its status). The golden file's
    // density after NX-19 is that earlier one, which the module must give
    // too, from the earlier line's calculation.
    let facadeDensity = doubleBits(0);
    for (const line of goldenLines) {
      const golden = parseLine(line);
      if (NOT_VALUE_API.has(golden.kind) || golden.kind === 'config') continue;  // config: the test above
      const computed = compute(raw, golden);
      assert.ok(computed, `a golden line of a kind this test does not know: '${line}'`);
      counts[golden.kind] = (counts[golden.kind] ?? 0) + 1;
      let actual;
      if (computed.conversion) {
        const c = computed.conversion;
        actual = c.status === 0 ? `${c.status} ${doubleBits(c.value)}` : `${c.status}`;
      } else {
        const r = computed.result;
        const nx19 = golden.kind === 'nx19' || golden.kind === 'p-nx19';
        if (r.status !== 0) {
          actual = `${r.status}`;
        } else if (nx19) {
          assert.equal(r.densityKind, 0, `${line}: NX-19 reports a density`);
          actual = `0 ${doubleBits(r.compressibilityFactor)} ${golden.bits[1] === facadeDensity ? golden.bits[1] : 'not the earlier density'}`;
        } else {
          actual = `0 ${doubleBits(r.compressibilityFactor)} ${doubleBits(r.density)}`;
        }
        if (!nx19) facadeDensity = doubleBits(r.density);
      }
      const expected = [golden.status, ...golden.bits].join(' ');
      if (actual !== expected) mismatches.push(`${line}\n     module: ${actual}`);
    }
    const total = Object.values(counts).reduce((a, b) => a + b, 0);
    console.log(`golden cases through the module: ${total} (${Object.entries(counts).map(([k, n]) => `${k} ${n}`).join(', ')})`);
    assert.ok(counts.sgerg > 0 && counts.aga3 > 0 && counts['p-nx19'] > 0 && counts.pconv > 0, 'grid kinds missing');
    assert.deepEqual(mismatches.slice(0, 20), [], `${mismatches.length} golden cases differ`);
  });
});

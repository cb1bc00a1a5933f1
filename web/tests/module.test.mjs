// The JavaScript interface (web/orvocalcs.js) over the WebAssembly module,
// in Node, against the native build: the check of configurations, gas
// calculations through the page's requests, the compressibility table, the
// checked file and the number formatting.
import assert from 'node:assert/strict';
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import { after, before, describe, test } from 'node:test';

import { formatFloat, parseDecimal } from '../orvocalcs.js';
import { bitsToDouble, doubleBits, floatBits, loadLibrary, repoRoot } from './support/library.mjs';
import { CHECKED_VALUE_NAMES, native } from './support/native.mjs';

const examples = path.join(repoRoot, 'examples');
const read = (file) => fs.readFileSync(file, 'utf8');

let orvo;
let scratch;
before(async () => {
  orvo = await loadLibrary();
  scratch = fs.mkdtempSync(path.join(os.tmpdir(), 'orvocalcs-web-'));
});
after(() => fs.rmSync(scratch, { recursive: true, force: true }));

// The module's report in the form native_reference gives it.
function asNative(report) {
  if (report.readErrors.length > 0) return { readErrors: report.readErrors };
  const values = {};
  for (const group of [report.derivedRanges, report.readBack]) {
    for (const [field, v] of Object.entries(group)) values[CHECKED_VALUE_NAMES[field]] = { bits: floatBits(v.value), derived: v.derived };
  }
  return {
    readErrors: [],
    status: report.status,
    configurationResult: report.configurationResult,
    warningResult: report.warningResult,
    findings: report.findings.map((f) => ({
      attributeIndex: f.attributeIndex,
      element: f.element,
      detail: f.detail,
      severity: f.severity,
      text: f.text,
      value: f.value === null ? null : floatBits(f.value),
      limit: f.limit === null ? null : floatBits(f.limit),
      unitCode: f.unitCode,
    })),
    values,
  };
}

// The native values that the report shows for its calculation type.
function nativeShown(answer, report) {
  if (answer.readErrors.length > 0) return { readErrors: answer.readErrors };
  const shown = new Set([...Object.keys(report.derivedRanges), ...Object.keys(report.readBack)].map((f) => CHECKED_VALUE_NAMES[f]));
  return { ...answer, values: Object.fromEntries(Object.entries(answer.values).filter(([name]) => shown.has(name))) };
}

function withChanges(file, changes) {
  return JSON.stringify({ ...JSON.parse(read(path.join(examples, file))), ...changes }, null, 2);
}

describe('configuration check', () => {
  // Texts beside the examples: faults of each kind the check and the reader
  // report, written to files for the native side.
  const variants = {
    'every example': null,
    'water flow, steam range too hot': withChanges('water_flow.json', { gpd_temperature_range_high_limit_value: 400 }),
    'water flow, several faults': withChanges('water_flow.json', {
      gpd_temperature_range_high_limit_value: 400,
      gpd_p_dp_range_high_limit_value: 500,
      fcd_diamter_ratio_value: 0.9,
    }),
    'water flow, unit code of no protocol': withChanges('water_flow.json', { gpd_p_dp_unit: 9999 }),
    'gas flow, composition table': withChanges('gas_flow_ztable.json', { gpd_gas_density_selection: 3 }),
    'not JSON': '{"gpd_calculation_type": 2,',
    'unknown key and wrong type': '{"gpd_calculation_typ": 2, "gpd_medium_selection": "water"}',
    'key given twice': '{"gpd_calculation_type": 2, "gpd_calculation_type": 3}',
    'unit symbol of another quantity': '{"gpd_calculation_type": 2, "gpd_p_dp_unit": "degC"}',
  };

  test('reports exactly what the native check reports, finding by finding', () => {
    const files = fs.readdirSync(examples).filter((f) => f.endsWith('.json')).map((f) => path.join(examples, f));
    assert.ok(files.length >= 3, 'the examples are missing');
    for (const [name, text] of Object.entries(variants)) {
      if (text === null) continue;
      const file = path.join(scratch, `${name.replace(/\W+/g, '-')}.json`);
      fs.writeFileSync(file, text);
      files.push(file);
    }
    const answers = native(files.map((file) => ({ kind: 'check', file })));
    files.forEach((file, i) => {
      const report = orvo.checkConfiguration(read(file));
      assert.deepEqual(asNative(report), nativeShown(answers[i], report), path.basename(file));
    });
  });

  test('the examples pass or fail as their names say', () => {
    const passing = orvo.checkConfiguration(read(path.join(examples, 'water_flow.json')));
    assert.equal(passing.status, 0);
    assert.equal(passing.passed, true);
    assert.equal(passing.error, null);
    assert.ok(Object.values(passing.derivedRanges).every((v) => v.derived));

    const failing = orvo.checkConfiguration(read(path.join(examples, 'water_flow_error.json')));
    assert.equal(failing.status, 6786);
    assert.equal(failing.error.kind, 'rule');
    const [finding] = failing.findings.filter((f) => f.fields[0] === 'gpd_temperature_range_high_limit_value');
    assert.deepEqual([finding.severity, finding.value, finding.limit, finding.unit], ['error', 400, 374, 'degC']);
    assert.ok(Object.values(failing.derivedRanges).every((v) => !v.derived && v.notDerived.length > 0));
  });

  test('a configuration that cannot be read is not checked, and each problem names its key', () => {
    for (const [text, key] of [
      [variants['unknown key and wrong type'], 'gpd_calculation_typ'],
      [variants['unknown key and wrong type'], 'gpd_medium_selection'],
      [variants['key given twice'], 'gpd_calculation_type'],
      [variants['unit symbol of another quantity'], 'gpd_p_dp_unit'],
      ['[1, 2]', null],
      ['', null],
    ]) {
      const report = orvo.checkConfiguration(text);
      assert.ok(report.readErrors.length > 0, text);
      assert.equal(report.status, undefined, 'checked although it could not be read');
      if (key) assert.ok(report.readErrors.some((e) => e.startsWith(key)), `${report.readErrors} (${key})`);
    }
  });

  test('the checked file carries the results, and reads back to the same check', () => {
    const text = read(path.join(examples, 'water_flow.json'));
    const report = orvo.checkConfiguration(text);
    const checkedText = orvo.checkedConfiguration(text, report);
    const checked = JSON.parse(checkedText);
    assert.deepEqual(Object.keys(checked).slice(0, Object.keys(JSON.parse(text)).length), Object.keys(JSON.parse(text)));
    assert.equal(checked.gpd_configuration_result, 0);
    for (const [field, v] of Object.entries({ ...report.derivedRanges, ...report.readBack })) {
      assert.equal(floatBits(checked[field]), floatBits(v.value), field);
    }
    const file = path.join(scratch, 'checked.json');
    fs.writeFileSync(file, checkedText);
    const [again] = native([{ kind: 'check', file }]);
    assert.equal(again.status, 0);
    assert.deepEqual(asNative(orvo.checkConfiguration(checkedText)), nativeShown(again, report));
    assert.equal(again.values.massFlowRangeHigh.bits, floatBits(report.derivedRanges.fcd_mass_flow_range_high_limit_value.value));

    // A failed check writes its codes and leaves the values it did not derive.
    const failingText = read(path.join(examples, 'water_flow_error.json'));
    const failed = JSON.parse(orvo.checkedConfiguration(failingText, orvo.checkConfiguration(failingText)));
    assert.equal(failed.gpd_configuration_result, 6786);
    assert.equal(failed.fcd_mass_flow_range_high_limit_value, undefined);
  });
});

// The page's requests: every model, each protocol, units by symbol and by
// code, states inside and outside the models' ranges.
const NATURAL_GAS = { methane: 0.9, nitrogen: 0.03, CO2: 0.01, ethane: 0.04, propane: 0.01, 'i-butane': 0.003, nC4: 0.003,
  iC5: 0.001, nC5: 0.001, 'n-hexane': 0.0005, 'n-heptane': 0.0003, helium: 0.0012 };
const GAS_CASES = [
  ['sgerg88', { protocol: 2, pressure: { value: 60, unit: 'bar' }, temperature: { value: 10, unit: 'degC' }, referenceCondition: 0,
    standardDensity: { value: 0.8, unit: 'kg/m3' }, calorificValue: 40, carbonDioxide: 0.01, hydrogen: 0 }],
  ['sgerg88', { protocol: 0, pressure: { value: 870, unit: 'psi' }, temperature: { value: 50, unit: 'degF' }, referenceCondition: 3,
    standardDensity: { value: 0.05, unit: 'lb/ft3' }, calorificValue: 38.5, carbonDioxide: 0.02, hydrogen: 0.01 }],
  ['sgerg88', { protocol: 2, pressure: { value: 200, unit: 'bar' }, temperature: { value: 10, unit: 'degC' }, referenceCondition: 0,
    standardDensity: { value: 0.8, unit: 'kg/m3' }, calorificValue: 40, carbonDioxide: 0.01, hydrogen: 0 }],
  ['aga8-gross1', { protocol: 1, pressure: { value: 6, unit: 'MPa' }, temperature: { value: 300, unit: 'K' }, referenceCondition: 4,
    standardDensity: { value: 0.8, unit: 'kg/m3' }, calorificValue: 40, carbonDioxide: 0.01, hydrogen: 0, carbonMonoxide: 0 }],
  ['aga8-gross2', { protocol: 2, pressure: { value: 4500, unit: 'kPa' }, temperature: { value: 15, unit: 'degC' }, referenceCondition: 2,
    standardDensity: { value: 0.78, unit: 'kg/m3' }, nitrogen: 0.05, carbonDioxide: 0.02, hydrogen: 0, carbonMonoxide: 0 }],
  ['aga8-gross2', { protocol: 2, pressure: { value: 1137, unit: 1137 }, temperature: { value: 20, unit: 1001 }, referenceCondition: 0,
    standardDensity: { value: 0.8, unit: 1097 }, nitrogen: 0.03, carbonDioxide: 0.01, hydrogen: 0, carbonMonoxide: 0 }],
  ['nx19', { protocol: 2, pressure: { value: 40, unit: 'bar' }, temperature: { value: 5, unit: 'degC' }, referenceCondition: 1,
    standardDensity: { value: 0.75, unit: 'kg/m3' }, nitrogen: 0.02, carbonDioxide: 0.005 }],
  ['aga8-detail', { protocol: 2, pressure: { value: 65, unit: 'bar' }, temperature: { value: 25, unit: 'degC' }, composition: NATURAL_GAS }],
  ['aga8-detail', { protocol: 0, pressure: { value: 6, unit: 'MPa' }, temperature: { value: 300, unit: 'K' }, composition: { methane: 1 } }],
  ['aga8-detail', { protocol: 2, pressure: { value: 65, unit: 'bar' }, temperature: { value: 25, unit: 'degC' },
    composition: { methane: 0.9, propane: 0.1 } }],
];

// A request in the form native_reference takes: composition by the names it
// knows (names or formulas, as the page passes them).
const nativeGas = (model, request) => ({ kind: 'gas', model, ...request });

describe('gas calculations', () => {
  test('every model gives the native status, Z and density bit for bit', () => {
    const answers = native(GAS_CASES.map(([model, request]) => nativeGas(model, request)));
    const statuses = new Set();
    GAS_CASES.forEach(([model, request], i) => {
      const r = orvo.computeGas(model, request);
      assert.deepEqual(r.problems, []);
      statuses.add(r.status === 0 ? 'ok' : 'refused');
      const expected = answers[i];
      assert.equal(r.status, expected.status, `${model} ${JSON.stringify(request)}`);
      if (r.status !== 0) {
        assert.ok(r.statusText.length > 0, 'a refused state needs its reason');
        return;
      }
      assert.equal(doubleBits(r.z), expected.z, `${model} Z`);
      if (r.densityKind === 'none') assert.equal(r.density, null);
      else assert.equal(doubleBits(r.density), expected.density, `${model} density`);
    });
    assert.deepEqual([...statuses].sort(), ['ok', 'refused'], 'the cases should cover both outcomes');
  });

  test('inputs that cannot be used are named, and nothing is computed', () => {
    const good = GAS_CASES[0][1];
    for (const [change, expected] of [
      [{ pressure: { value: 60, unit: 'degC' } }, /^pressure: 'degC' is not a pressure unit/],
      [{ temperature: { value: NaN, unit: 'degC' } }, /^temperature: not a finite number/],
      [{ standardDensity: { value: 0.8, unit: 'kg/m4' } }, /^standard density: /],
      [{ referenceCondition: 7 }, /^reference condition/],
      [{ calorificValue: Infinity }, /^calorific value/],
    ]) {
      const r = orvo.computeGas('sgerg88', { ...good, ...change });
      assert.equal(r.ok, false);
      assert.equal(r.status, undefined);
      assert.match(r.problems.join('\n'), expected);
    }
    const detail = (composition) => orvo.computeGas('aga8-detail', { ...GAS_CASES[7][1], composition }).problems.join('\n');
    assert.match(detail({ methan: 1 }), /'methan' is not a component/);
    assert.match(detail({ methane: 0.5, CH4: 0.5 }), /methane is given twice/);
    assert.throws(() => orvo.computeGas('gerg2088', good), /'gerg2088' is not a model/);
  });

  test('the unit lists hold the units each protocol has, and each resolves to its own code', () => {
    for (const protocol of [0, 1, 2]) {
      for (const quantity of ['pressure', 'temperature', 'density']) {
        const units = orvo.unitSymbols(quantity, protocol);
        assert.ok(units.length > 3, `${quantity} units of protocol ${protocol}`);
        assert.equal(new Set(units.map((u) => u.unitCode)).size, units.length, 'one symbol per unit');
        for (const unit of units) {
          assert.deepEqual(orvo.resolveUnit(quantity, unit.symbol, protocol), { unitCode: unit.unitCode });
          assert.equal(orvo.unitLabel(quantity, protocol, unit.unitCode), unit.symbol);
        }
      }
    }
  });
});

// GERG-2008 and the property functions: the page's requests against the
// tool's calculation (runGasModel, runGasProperties and the tool's text
// report), and the value API's functions one to one.
const TWO_ROOTS = { methane: 0.9, nitrogen: 0.05, CO2: 0.05 };  // 160 K, 20 bar: a gas-like and a liquid-like root
const at = (pressure, temperature) => ({ pressure: { value: pressure[0], unit: pressure[1] }, temperature: { value: temperature[0], unit: temperature[1] } });
const PROPERTY_CASES = [
  ['gerg2008', { protocol: 2, ...at([65, 'bar'], [25, 'degC']), composition: NATURAL_GAS }],
  ['gerg2008', { protocol: 2, ...at([65, 'bar'], [25, 'degC']), composition: NATURAL_GAS, properties: true }],
  ['gerg2008', { protocol: 0, ...at([870, 'psi'], [50, 'degF']), composition: NATURAL_GAS, properties: true }],
  ['gerg2008', { protocol: 1, ...at([2, 'MPa'], [160, 'K']), composition: TWO_ROOTS, properties: true }],
  ['gerg2008', { protocol: 2, ...at([20, 'bar'], [160, 'K']), composition: TWO_ROOTS, root: 'gas', properties: true }],
  ['gerg2008', { protocol: 2, ...at([20, 'bar'], [160, 'K']), composition: TWO_ROOTS, root: 'liquid', properties: true }],
  ['gerg2008', { protocol: 2, ...at([20, 'bar'], [160, 'K']), composition: TWO_ROOTS, root: 'gas' }],
  ['gerg2008', { protocol: 2, ...at([400, 'bar'], [300, 'K']), composition: NATURAL_GAS, properties: true }],
  ['gerg2008', { protocol: 2, ...at([60, 'bar'], [800, 'K']), composition: NATURAL_GAS }],
  ['gerg2008', { protocol: 2, ...at([60, 'bar'], [800, 'K']), composition: NATURAL_GAS, properties: true }],
  ['gerg2008', { protocol: 2, ...at([60, 'bar'], [10, 'degC']), composition: { methane: 0.5 }, properties: true }],
  ['gerg2008', { protocol: 2, ...at([60, 1001], [10, 'degC']), composition: NATURAL_GAS }],
  ['gerg2008', { protocol: 2, ...at([60, 'bar'], [10, 1137]), composition: NATURAL_GAS, properties: true }],
  ['aga8-detail', { protocol: 2, ...at([65, 'bar'], [25, 'degC']), composition: NATURAL_GAS, properties: true }],
  ['aga8-detail', { protocol: 2, ...at([60, 'bar'], [400, 'K']), composition: { methane: 0.9, ethane: 0.1 }, properties: true }],
];

// The tool's text report as {label: {number, unit}} for its lines of a
// number, in their order after Z and density.
function propertyLines(lines) {
  const start = lines.findIndex((line) => /^(density|molar density): /.test(line)) + 1;
  return lines.slice(start).filter((line) => !line.startsWith('density roots: ')).map((line) => {
    const [, label, number, unit] = /^(.+?): (\S+) ?(.*)$/.exec(line);
    return { label, number: Number(number), unit };
  });
}

describe('GERG-2008 and the properties', () => {
  test('each state gives the tool\'s status, Z, density and every property bit for bit, labelled as the tool prints them', () => {
    const answers = native(PROPERTY_CASES.map(([model, request]) => nativeGas(model, request)));
    const outcomes = new Set();
    PROPERTY_CASES.forEach(([model, request], i) => {
      const name = `${model} ${JSON.stringify({ ...request, composition: undefined })}`;
      const r = orvo.computeGas(model, request);
      const expected = answers[i];
      assert.deepEqual(r.problems, [], name);
      assert.deepEqual([r.status, r.warning, r.ok], [expected.status, expected.warning, expected.status === 0 || expected.warning], name);
      outcomes.add(r.warning ? `warning ${r.status}` : r.ok ? 'ok' : 'refused');
      if (!r.ok) {
        assert.ok(r.statusText.length > 0, `${name}: a refused state needs its reason`);
        if (request.properties) assert.equal(r.properties, null, name);
        return;
      }
      assert.equal(doubleBits(r.z), expected.z, `${name}: Z`);
      assert.equal(doubleBits(r.density), expected.density, `${name}: density`);
      assert.deepEqual([r.densityKind, r.densityUnit], ['mass', 'kg/m3']);
      if (r.warning) {
        // The tool's text for GERG-2008; the detail method's properties have
        // their own texts in the library.
        const tool = expected.text?.find((line) => line.startsWith('warning '));
        if (model === 'gerg2008' && tool) assert.equal(`warning ${r.status}: ${r.statusText}`, tool, name);
        else assert.equal(r.statusText, orvo.raw.gasStatusText(model === 'gerg2008' ? 5 : 6, r.status), name);
        assert.match(r.statusText, /values computed/);
      }
      if (!request.properties) {
        assert.equal(r.properties, undefined, `${name}: properties only when asked`);
        return;
      }
      const p = expected.properties;
      assert.deepEqual(Object.keys(r.properties), [...orvo.propertyFields.map((f) => f.name), 'densityRootCount', 'densityRootIndex']);
      for (const field of orvo.propertyFields) {
        assert.equal(doubleBits(r.properties[field.name].value), p[field.field], `${name}: ${field.name}`);
      }
      assert.deepEqual([r.properties.densityRootCount, r.properties.densityRootIndex], [p.densityRootCount, p.densityRootIndex], name);
      const lines = propertyLines(expected.text);
      assert.deepEqual(lines.map((l) => [l.label, l.unit]), orvo.propertyFields.map((f) => [r.properties[f.name].label, r.properties[f.name].unit]),
        `${name}: the labels and units of the tool's report, in its order`);
      lines.forEach((line, k) => assert.equal(doubleBits(line.number), doubleBits(r.properties[orvo.propertyFields[k].name].value)));
    });
    assert.deepEqual([...outcomes].sort(), ['ok', 'refused', 'warning 50', 'warning 51']);
  });

  test('the gas-like root is the lower-density one, the liquid-like the higher, and the stable one the default', () => {
    const state = { protocol: 2, ...at([20, 'bar'], [160, 'K']), composition: TWO_ROOTS, properties: true };
    const [byDefault, stable, gas, liquid] = [undefined, 'stable', 'gas', 'liquid'].map((root) =>
      orvo.computeGas('gerg2008', root === undefined ? state : { ...state, root }).properties);
    assert.deepEqual([byDefault, stable, gas, liquid].map((p) => [p.densityRootCount, p.densityRootIndex]), [[2, 1], [2, 1], [2, 0], [2, 1]]);
    assert.ok(liquid.molarDensity.value > 5 * gas.molarDensity.value);
    assert.equal(doubleBits(byDefault.molarDensity.value), doubleBits(liquid.molarDensity.value));
  });

  test('the value API\'s functions give the native result member by member', () => {
    const fractions = (given) => {
      const list = new Array(21).fill(0);
      for (const [name, x] of Object.entries(given)) list[orvo.raw.findComponent(name)] = x;
      return list;
    };
    const gas = fractions(NATURAL_GAS);
    const twoRoots = fractions(TWO_ROOTS);
    const cases = [
      ['computeGerg2008', { pressureMPa: 6.5, temperatureK: 298.15, composition: gas, root: 0 }],
      ...[0, 1, 2, 7].map((root) => ['computeGerg2008', { pressureMPa: 2, temperatureK: 160, composition: twoRoots, root }]),
      ['computeGerg2008', { pressureMPa: 40, temperatureK: 300, composition: gas, root: 0 }],
      ['computeGerg2008', { pressureMPa: -1, temperatureK: 300, composition: gas, root: 0 }],
      ['computeGerg2008Density', { pressureMPa: 2, temperatureK: 160, composition: twoRoots, root: 1 }],
      ['computeGerg2008Density', { pressureMPa: 2, temperatureK: 160, composition: twoRoots, root: 9 }],
      ['computeGerg2008AtDensity', { molarDensityMolPerDm3: 3, temperatureK: 300, composition: gas }],
      ['computeGerg2008AtDensity', { molarDensityMolPerDm3: 0, temperatureK: 300, composition: gas }],
      ['computeAga8DetailProperties', { pressureMPa: 6.5, temperatureK: 298.15, composition: gas }],
      ['computeAga8DetailProperties', { pressureMPa: 6.5, temperatureK: 400, composition: gas }],
      ['computeAga8DetailProperties', { pressureMPa: 6.5, temperatureK: 300, composition: fractions({ methane: 0.9 }) }],
    ];
    const answers = native(cases.map(([fn, input]) => ({ kind: 'value', function: fn, input })));
    const statuses = new Set();
    cases.forEach(([fn, input], i) => {
      const name = `${fn} ${JSON.stringify({ ...input, composition: undefined })}`;
      const ours = orvo.raw[fn](input);
      const expected = answers[i];
      assert.deepEqual(Object.keys(ours).sort(), Object.keys(expected).sort(), `${name}: every member`);
      for (const [member, value] of Object.entries(expected)) {
        assert.equal(typeof value === 'string' ? doubleBits(ours[member]) : ours[member], value, `${name}: ${member}`);
      }
      statuses.add(ours.status);
    });
    assert.deepEqual([...statuses].sort((a, b) => a - b), [0, 50, 52, 56, 58]);
  });

  test('a root or a properties request that cannot be used is named, and nothing is computed', () => {
    const good = PROPERTY_CASES[0][1];
    for (const [model, change, expected] of [
      ['gerg2008', { root: 'vapour' }, /^root: 'vapour' is not stable, gas or liquid$/],
      ['gerg2008', { root: 'Gas' }, /^root: 'Gas' is not stable, gas or liquid$/],
      ['gerg2008', { root: 1 }, /^root: '1' is not stable, gas or liquid$/],
      ['gerg2008', { root: 'liquid', composition: { methan: 1 } }, /'methan' is not a component/],
      ['sgerg88', { ...GAS_CASES[0][1], properties: true }, /^properties: SGERG-88 computes Z and density only \(properties: aga8-detail, gerg2008\)$/],
      ['nx19', { ...GAS_CASES[6][1], properties: true }, /^properties: AGA NX-19 computes Z and density only/],
    ]) {
      const r = orvo.computeGas(model, { ...good, ...change });
      assert.equal(r.ok, false);
      assert.equal(r.status, undefined, 'computed although an input cannot be used');
      assert.match(r.problems.join('\n'), expected);
    }
    // A model that takes no root does not read one.
    assert.deepEqual(orvo.computeGas('aga8-detail', { ...good, root: 'vapour' }).problems, []);
  });
});

describe('compressibility table', () => {
  const gas = GAS_CASES[0][1];
  const grid = { pressures: [1, 5, 10, 20, 30, 40, 50, 60, 70], pressureUnit: 'bar', temperatures: [0, 10, 20, 30, 40, 50, 60], temperatureUnit: 'degC' };

  test('each factor is the native Z as the record holds it, row by row per pressure', () => {
    const table = orvo.zTable('sgerg88', gas, grid);
    assert.equal(table.ok, true);
    assert.equal(table.shape.selection, 3);
    const requests = grid.pressures.flatMap((p) => grid.temperatures.map((t) =>
      nativeGas('sgerg88', { ...gas, pressure: { value: p, unit: 'bar' }, temperature: { value: t, unit: 'degC' } })));
    const answers = native(requests);
    assert.ok(answers.every((a) => a.status === 0));
    assert.deepEqual(table.factors.map(floatBits), answers.map((a) => floatBits(bitsToDouble(a.z))));

    const pasted = JSON.parse(table.text);
    assert.deepEqual(Object.keys(pasted), ['gpd_static_pressure_unit', 'gpd_temperature_unit', 'gpd_gas_density_selection',
      'gpd_spline_gas_static_pressure_table_values', 'gpd_spline_gas_temperature_table_values', 'gpd_spline_gas_compr_factor_table_values']);
    assert.deepEqual(pasted.gpd_spline_gas_compr_factor_table_values.map(floatBits), table.factors.map(floatBits));
    assert.deepEqual(pasted.gpd_spline_gas_static_pressure_table_values, grid.pressures);
  });

  test('smaller shapes are padded to the record\'s tables and other shapes are refused', () => {
    const small = orvo.zTable('sgerg88', gas, { ...grid, pressures: [10, 30, 60], temperatures: [0, 20, 40] });
    assert.equal(small.configuration.gpd_gas_density_selection, 1);
    assert.deepEqual(small.configuration.gpd_spline_gas_static_pressure_table_values, [10, 30, 60, 0, 0, 0, 0, 0, 0]);
    assert.equal(small.configuration.gpd_spline_gas_compr_factor_table_values.length, 63);
    assert.deepEqual(small.configuration.gpd_spline_gas_compr_factor_table_values.slice(9), new Array(54).fill(0));
    assert.equal(orvo.zTable('sgerg88', gas, { ...grid, pressures: [10, 30, 60, 70], temperatures: [0, 20, 40] }).configuration.gpd_gas_density_selection, 2);

    const odd = orvo.zTable('sgerg88', gas, { ...grid, pressures: [10, 20] });
    assert.equal(odd.ok, false);
    assert.match(odd.problems[0], /3 pressures x 3 temperatures, 4 x 3 or 9 x 7; given 2 x 7/);
    const refused = orvo.zTable('sgerg88', gas, { ...grid, temperatures: [-50, 0, 20, 30, 40, 50, 60] });
    assert.equal(refused.ok, false);
    assert.match(refused.problems[0], /^status 2 at 1 bar, -50 degC: /);
  });

  test('GERG-2008 tables and curves keep the points that warn, as the tool\'s ztable does; tables hold Z alone, whatever the request asks', () => {
    const pointsOf = (model, request, pressures, temperatures) => native(pressures.flatMap((p) => temperatures.map((t) =>
      nativeGas(model, { ...request, properties: false, pressure: { value: p, unit: 'bar' }, temperature: { value: t, unit: 'degC' } }))));
    for (const [model, request, pressures, temperatures] of [
      ['gerg2008', PROPERTY_CASES[0][1], [100, 300, 500], [0, 20, 40]],
      ['gerg2008', { ...PROPERTY_CASES[0][1], root: 'liquid', properties: true }, [10, 200, 400, 600], [-50, 25, 450]],
      // The detail method's properties give another Z in the last digits.
      ['aga8-detail', { ...PROPERTY_CASES[13][1], properties: true }, [1, 35.5, 70], [-20, 20, 60]],
    ]) {
      const name = `${model} ${pressures} bar x ${temperatures} degC`;
      const answers = pointsOf(model, request, pressures, temperatures);
      assert.ok(answers.every((a) => a.status === 0 || a.warning), name);
      if (model === 'gerg2008') assert.ok(answers.some((a) => a.warning), `${name}: a point should warn`);
      const table = orvo.zTable(model, request, { pressures, pressureUnit: 'bar', temperatures, temperatureUnit: 'degC' });
      assert.equal(table.ok, true, `${name}: ${table.problems}`);
      assert.deepEqual(table.factors.map(floatBits), answers.map((a) => floatBits(bitsToDouble(a.z))), name);

      const curves = orvo.zCurves(model, request, { pressures, pressureUnit: 'bar', temperatures, temperatureUnit: 'degC' });
      const points = pressures.flatMap((_, i) => curves.map((curve) => curve.points[i]));
      assert.deepEqual(points.map((point) => [doubleBits(point.z), point.warning]), answers.map((a) => [a.z, a.warning]), name);
    }
  });
});

describe('numbers', () => {
  test('a float is written as the tool writes it: the same shortest decimal', () => {
    const values = [0, 1, 0.1, 1e8, 1e-7, 3.4028235e38, 1.4e-45, 0.9, 374, 998.42004, 2 ** 24, 2 ** -10, 16777216 * 3];
    // Random bit patterns and the values next to powers of two, where the
    // shortest decimal is hardest to find.
    let seed = 18;
    const random = () => ((seed = (seed * 1103515245 + 12345) % 2 ** 31) / 2 ** 31);
    for (let i = 0; i < 3000; i += 1) {
      const view = new DataView(new ArrayBuffer(4));
      view.setUint32(0, Math.floor(random() * 2 ** 32));
      const x = view.getFloat32(0);
      if (Number.isFinite(x)) values.push(x);
    }
    for (let e = -149; e < 128; e += 1) values.push(Math.fround(2 ** e), Math.fround(2 ** e * (1 + 2 ** -23)));
    const [texts] = native([{ kind: 'formatFloat', bits: values.map(floatBits) }]);
    values.forEach((x, i) => {
      const ours = formatFloat(x);
      assert.equal(Number(ours), Number(texts[i]), `${floatBits(x)}: ${ours} against the tool's ${texts[i]}`);
      assert.equal(Math.fround(Number(ours)), Math.fround(x));
    });
  });

  test('decimal numbers are read as the tool reads them', () => {
    for (const [text, expected] of [
      ['60', { value: 60 }], [' -1.5e3 ', { value: -1500 }], ['.5', { value: 0.5 }], ['-0', { value: 0 }],
      ['', { problem: 'is empty' }], ['0x10', { problem: 'is hexadecimal: numbers are written in decimal' }],
      ['inf', { problem: 'is not a finite number' }], ['1e999', { problem: 'is beyond the range of a double' }],
      ['1,5', { problem: 'is not a number' }], ['--1', { problem: 'is not a number' }],
    ]) {
      assert.deepEqual(parseDecimal(text), expected, text);
    }
  });
});

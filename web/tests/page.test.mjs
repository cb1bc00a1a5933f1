// The page in a real browser: Debian's Chromium, headless, loading web/ from
// a static server on 127.0.0.1. What the page shows is compared with the
// native build (native_reference) bit for bit; screenshots go to
// build/web-artifacts/.
import assert from 'node:assert/strict';
import fs from 'node:fs';
import path from 'node:path';
import { after, before, describe, test } from 'node:test';

import { collectErrors, launchBrowser, startServer } from './support/browser.mjs';
import { bitsToDouble, doubleBits, floatBits, repoRoot, webRoot } from './support/library.mjs';
import { CHECKED_VALUE_NAMES, native } from './support/native.mjs';

const artifacts = path.join(repoRoot, 'build', 'web-artifacts');
const example = (name) => path.join(repoRoot, 'examples', name);

let server;
let browser;
let page;
let errors;

before(async () => {
  fs.mkdirSync(path.join(artifacts, 'downloads'), { recursive: true });
  server = await startServer(webRoot);
  browser = await launchBrowser();
  page = await browser.browser.newPage();
  errors = collectErrors(page);
  await page.setViewport({ width: 1280, height: 900 });
  const cdp = await page.createCDPSession();
  await cdp.send('Browser.setDownloadBehavior', { behavior: 'allow', downloadPath: path.join(artifacts, 'downloads') });
});

after(async () => {
  await browser?.close();
  await server?.close();
});

async function open() {
  await page.goto(server.url, { waitUntil: 'load' });
  await page.waitForSelector('html[data-state]');
  assert.equal(await page.$eval('html', (html) => html.dataset.state), 'ready', await page.$eval('#load-status', (e) => e.textContent));
}

const text = (selector) => page.$eval(selector, (e) => e.innerText.replace(/\s+/g, ' ').trim());

// Types into a field as a person does: select what is there, type anew.
async function type(selector, value) {
  await page.focus(selector);
  await page.keyboard.down('Control');
  await page.keyboard.press('KeyA');
  await page.keyboard.up('Control');
  await page.keyboard.type(String(value));
}

async function showTab(id) {
  await page.click(`#${id}`);
  await page.waitForSelector(`#${id}[aria-selected="true"]`);
}

async function checkText(configuration) {
  await page.$eval('#check-text', (area, value) => { area.value = value; }, configuration);
  await page.focus('#check-text');
  await page.keyboard.down('Control');
  await page.keyboard.press('Enter');
  await page.keyboard.up('Control');
  await page.waitForSelector('#check-result .banner');
}

// The gas form as the native side takes it: every value as the page holds it.
async function gasRequest() {
  return page.evaluate(() => {
    const value = (id) => Number(document.getElementById(id).value);
    const unit = (id) => document.getElementById(id).value;
    const composition = {};
    for (const input of document.querySelectorAll('#gas-composition input')) composition[input.name] = Number(input.value);
    return {
      model: document.getElementById('gas-model').value,
      protocol: value('gas-protocol'),
      pressure: { value: value('gas-pressure'), unit: unit('gas-pressure-unit') },
      temperature: { value: value('gas-temperature'), unit: unit('gas-temperature-unit') },
      referenceCondition: value('gas-reference'),
      standardDensity: { value: value('gas-standard-density'), unit: unit('gas-standard-density-unit') },
      calorificValue: value('gas-calorific-value'),
      nitrogen: value('gas-nitrogen'),
      carbonDioxide: value('gas-carbon-dioxide'),
      hydrogen: value('gas-hydrogen'),
      carbonMonoxide: value('gas-carbon-monoxide'),
      composition,
      root: unit('gas-root'),
      properties: document.getElementById('gas-properties').checked && !document.querySelector('[data-properties]').hidden,
    };
  });
}

// "998.42004 kg/m3" as its number and unit.
function numberAndUnit(shown) {
  const match = /^(-?[\d.e+-]+)\s*(.*)$/.exec(shown);
  assert.ok(match, `'${shown}' is no number`);
  return { value: Number(match[1]), unit: match[2] };
}

async function waitForFile(file) {
  for (let i = 0; i < 100 && !fs.existsSync(file); i += 1) await new Promise((resolve) => setTimeout(resolve, 50));
  assert.ok(fs.existsSync(file), `${file} was not downloaded`);
  return fs.readFileSync(file, 'utf8');
}

describe('the page in Chromium', () => {
  test('loads the library and moves between its sections by keyboard', async () => {
    await open();
    assert.match(await text('#load-status'), /Library loaded/);
    await page.focus('#tab-check');
    const selected = async () => page.$eval('[role="tab"][aria-selected="true"]', (tab) => tab.id);
    const visible = async () => page.$$eval('[role="tabpanel"]', (panels) => panels.filter((p) => !p.hidden).map((p) => p.id));
    for (const [key, tab, panel] of [
      ['ArrowRight', 'tab-gas', 'panel-gas'],
      ['ArrowRight', 'tab-chart', 'panel-chart'],
      ['ArrowRight', 'tab-check', 'panel-check'],
      ['End', 'tab-chart', 'panel-chart'],
      ['Home', 'tab-check', 'panel-check'],
    ]) {
      await page.keyboard.press(key);
      assert.equal(await selected(), tab, key);
      assert.deepEqual(await visible(), [panel]);
      assert.equal(await page.evaluate(() => document.activeElement.id), tab);
    }
  });

  test('checks examples/water_flow.json: passed, with the native derived ranges, and downloads the checked file', async () => {
    await open();
    const input = await page.$('#check-file');
    await input.uploadFile(example('water_flow.json'));
    await page.waitForSelector('#check-summary');
    assert.match(await text('#check-summary'), /^Passed \(status 0\)/);
    assert.equal(await page.evaluate(() => document.activeElement.id), 'check-summary', 'the result takes the focus');

    const [expected] = native([{ kind: 'check', file: example('water_flow.json') }]);
    assert.equal(expected.status, 0);
    const rows = await page.$$eval('#check-result tr[data-field]', (trs) =>
      trs.map((tr) => ({ field: tr.dataset.field, shown: tr.querySelector('td').textContent.trim() })));
    assert.equal(rows.length, 8, 'six derived ranges and two read-back values');
    for (const { field, shown } of rows) {
      const reference = expected.values[CHECKED_VALUE_NAMES[field]];
      assert.ok(reference.derived, field);
      assert.equal(floatBits(numberAndUnit(shown).value), reference.bits, `${field}: ${shown}`);
    }
    assert.equal(numberAndUnit(rows.find((r) => r.field === 'fcd_mass_flow_range_high_limit_value').shown).unit, 't/h');

    const downloaded = path.join(artifacts, 'downloads', 'water_flow-checked.json');
    fs.rmSync(downloaded, { force: true });
    await page.click('#check-download');
    const checked = JSON.parse(await waitForFile(downloaded));
    assert.equal(checked.gpd_configuration_result, 0);
    const [again] = native([{ kind: 'check', file: downloaded }]);
    assert.equal(again.status, 0, 'the checked file passes the native check too');
    assert.equal(floatBits(checked.fcd_mass_flow_range_high_limit_value), expected.values.massFlowRangeHigh.bits);
  });

  test('checks examples/water_flow_error.json: status 6786, the finding beside its field with value and limit', async () => {
    await open();
    await checkText(fs.readFileSync(example('water_flow_error.json'), 'utf8'));
    assert.match(await text('#check-summary'), /^Failed: status 6786 — temperature range: high limit at or above 374 °C for water/);
    const row = '#field-gpd_temperature_range_high_limit_value';
    assert.equal(await page.$eval(row, (tr) => tr.className), 'error');
    assert.match(await text(row), /high limit at or above 374 °C for water value 400 degC, limit 374 degC/);
    assert.equal(await page.$$eval(`${row} .finding`, (f) => f.length), 1);

    const [expected] = native([{ kind: 'check', file: example('water_flow_error.json') }]);
    assert.equal(await page.$$eval('.findings > li', (items) => items.length), expected.findings.length);
    const finding = expected.findings.find((f) => f.attributeIndex === 26);
    assert.deepEqual([bitsToFloat(finding.value), bitsToFloat(finding.limit)], [400, 374]);
    assert.match(await text('[data-field="fcd_mass_flow_range_high_limit_value"]'), /not derivable: the check found an error/);
    await page.screenshot({ path: path.join(artifacts, 'check-error.png'), fullPage: true });
  });

  test('bad input gets a clear message and nothing is computed', async () => {
    await open();
    for (const [configuration, message] of [
      ['', /^Paste a configuration or open a file first/],
      ['{"gpd_calculation_type": 2,', /^Not checked: the configuration cannot be read .*not valid JSON/],
      ['{"gpd_calculation_typ": 2}', /^Not checked: .*gpd_calculation_typ/],
      ['{"gpd_calculation_type": 2, "gpd_p_dp_unit": "degC"}', /^Not checked: .*gpd_p_dp_unit/],
    ]) {
      await checkText(configuration);
      assert.match(await text('#check-result .banner'), message, configuration);
      assert.equal(await page.$eval('#check-download', (b) => b.disabled), true, 'nothing to download');
    }

    await showTab('tab-gas');
    await type('#gas-pressure', 'abc');
    await type('#gas-temperature', '1e999');
    await page.keyboard.press('Enter');
    await page.waitForSelector('#gas-result .banner');
    const banner = await text('#gas-result .banner');
    assert.match(banner, /pressure: 'abc' is not a number/);
    assert.match(banner, /temperature: '1e999' is beyond the range of a double/);
    assert.equal(await page.$eval('#gas-pressure', (i) => i.getAttribute('aria-invalid')), 'true');
    await page.click('#gas-result .banner a');
    assert.equal(await page.evaluate(() => document.activeElement.id), 'gas-pressure', 'the message leads to its field');

    await type('#gas-pressure', '200');
    await type('#gas-temperature', '10');
    await page.keyboard.press('Enter');
    await page.waitForFunction(() => /status/.test(document.querySelector('#gas-result').textContent));
    assert.match(await text('#gas-result .banner'), /^SGERG-88: status \d+ — \S/);
    assert.equal(await page.$eval('#gas-pressure', (i) => i.getAttribute('aria-invalid')), null);

    await showTab('tab-chart');
    await type('#chart-pressure-low', '50');
    await type('#chart-pressure-high', '10');
    await page.keyboard.press('Enter');
    await page.waitForSelector('#chart-result .banner');
    assert.match(await text('#chart-result .banner'), /pressure: "to" must be above "from"/);
  });

  // Each model at a state of its own, with units of several protocols.
  const GAS_CASES = [
    { model: 'sgerg88', protocol: '2', pressure: ['60', 'bar'], temperature: ['10', 'degC'] },
    { model: 'sgerg88', protocol: '0', pressure: ['870', 'psi'], temperature: ['50', 'degF'], standardDensity: ['0.05', 'lb/ft3'] },
    { model: 'aga8-gross1', protocol: '1', pressure: ['6', 'MPa'], temperature: ['300', 'K'] },
    { model: 'aga8-gross2', protocol: '2', pressure: ['4500', 'kPa'], temperature: ['15', 'degC'] },
    { model: 'nx19', protocol: '2', pressure: ['40', 'bar'], temperature: ['5', 'degC'] },
    { model: 'aga8-detail', protocol: '2', pressure: ['65', 'bar'], temperature: ['25', 'degC'] },
  ];

  test('the gas calculator shows the native Z and density of every model', async () => {
    await open();
    await showTab('tab-gas');
    for (const c of GAS_CASES) {
      await page.select('#gas-model', c.model);
      await page.select('#gas-protocol', c.protocol);
      await type('#gas-pressure', c.pressure[0]);
      await page.select('#gas-pressure-unit', c.pressure[1]);
      await type('#gas-temperature', c.temperature[0]);
      await page.select('#gas-temperature-unit', c.temperature[1]);
      await type('#gas-standard-density', c.standardDensity?.[0] ?? '0.8');
      await page.select('#gas-standard-density-unit', c.standardDensity?.[1] ?? 'kg/m3');
      await page.$eval('#gas-result', (e) => e.replaceChildren());
      await page.focus('#gas-pressure');
      await page.keyboard.press('Enter');
      await page.waitForSelector('#gas-z');
      const request = await gasRequest();
      const [expected] = native([{ kind: 'gas', ...request }]);
      assert.equal(expected.status, 0, `${c.model}: the case should compute`);
      assert.equal(doubleBits(Number(await text('#gas-z'))), expected.z, `${c.model} Z`);
      const density = await text('#gas-density');
      if (c.model === 'nx19') {
        assert.equal(density, 'not computed by this model');
      } else {
        const shown = numberAndUnit(density);
        assert.equal(doubleBits(shown.value), expected.density, `${c.model} density`);
        assert.equal(shown.unit, c.model.startsWith('aga8-gross') ? 'mol/dm3' : 'kg/m3');
      }
    }
  });

  // The composition fields of the gas calculator: the given fractions, 0 for
  // every other component.
  async function setComposition(fractions) {
    await page.$$eval('#gas-composition input', (inputs, given) => {
      for (const input of inputs) input.value = String(given[input.name] ?? 0);
    }, fractions);
  }

  async function computeGas() {
    await page.$eval('#gas-result', (e) => e.replaceChildren());
    await page.focus('#gas-pressure');
    await page.keyboard.press('Enter');
    await page.waitForSelector('#gas-z, #gas-result .banner.error');
  }

  test('the gas calculator offers the root and the properties where the model has them', async () => {
    await open();
    await showTab('tab-gas');
    const shown = () => page.evaluate(() => [document.querySelector('[data-input="root"]').hidden, document.querySelector('[data-properties]').hidden]);
    for (const [model, expected] of [['gerg2008', [false, false]], ['sgerg88', [true, true]], ['aga8-detail', [true, false]], ['gerg2008', [false, false]]]) {
      await page.select('#gas-model', model);
      assert.deepEqual(await shown(), expected, `${model}: root hidden, properties hidden`);
    }
    // By keyboard: the root list and the check box.
    await page.focus('#gas-root');
    await page.keyboard.press('ArrowDown');
    assert.equal(await page.$eval('#gas-root', (s) => s.value), 'gas');
    await page.focus('#gas-properties');
    await page.keyboard.press('Space');
    assert.equal(await page.$eval('#gas-properties', (c) => c.checked), true);
    assert.equal(await text('#chart-gas-summary'), 'GERG-2008, gas-like root');
  });

  // GERG-2008 and the detail method with every property, at states of one
  // root, of two roots and outside the range of GERG-2008.
  const PROPERTY_CASES = [
    { model: 'gerg2008', root: 'stable', pressure: ['60', 'bar'], temperature: ['10', 'degC'] },
    { model: 'gerg2008', root: 'liquid', pressure: ['20', 'bar'], temperature: ['160', 'K'], composition: { methane: 0.9, nitrogen: 0.05, 'carbon-dioxide': 0.05 } },
    { model: 'gerg2008', root: 'gas', pressure: ['20', 'bar'], temperature: ['160', 'K'], composition: { methane: 0.9, nitrogen: 0.05, 'carbon-dioxide': 0.05 } },
    { model: 'gerg2008', root: 'stable', pressure: ['400', 'bar'], temperature: ['300', 'K'], warning: /^GERG-2008: warning 50 — state outside the normal range of GERG-2008/ },
    { model: 'aga8-detail', pressure: ['65', 'bar'], temperature: ['25', 'degC'] },
  ];

  test('the gas calculator shows GERG-2008 and the detail method\'s properties as the tool computes and prints them', async () => {
    await open();
    await showTab('tab-gas');
    const initial = await page.$$eval('#gas-composition input', (inputs) => Object.fromEntries(inputs.map((i) => [i.name, Number(i.value)])));
    await page.$eval('#gas-properties', (c) => { c.checked = true; });
    for (const c of PROPERTY_CASES) {
      const name = `${c.model} ${c.root ?? ''} ${c.pressure} ${c.temperature}`;
      await page.select('#gas-model', c.model);
      if (c.root) await page.select('#gas-root', c.root);
      await setComposition(c.composition ?? initial);
      await type('#gas-pressure', c.pressure[0]);
      await page.select('#gas-pressure-unit', c.pressure[1]);
      await type('#gas-temperature', c.temperature[0]);
      await page.select('#gas-temperature-unit', c.temperature[1]);
      await computeGas();
      const request = await gasRequest();
      assert.equal(request.properties, true);
      const [expected] = native([{ kind: 'gas', ...request }]);
      assert.equal(doubleBits(Number(await text('#gas-z'))), expected.z, `${name}: Z`);
      assert.equal(doubleBits(numberAndUnit(await text('#gas-density')).value), expected.density, `${name}: density`);
      if (c.warning) assert.match(await text('#gas-warning'), c.warning);
      else assert.equal(await page.$('#gas-warning'), null, `${name}: no warning`);

      // Each row as the tool's text report has the line: label, value, unit.
      const rows = await page.$$eval('#gas-properties-table tr', (trs) => trs.map((tr) => `${tr.querySelector('th').textContent}: ${tr.querySelector('td').textContent}`));
      const lines = expected.text.filter((line) => !/^(model|warning \d+|Z|density): /.test(line));
      const roots = rows.pop();
      const toolRoots = lines.find((line) => line.startsWith('density roots: '));
      const parsed = (list) => list.filter((line) => !line.startsWith('density roots: ')).map((line) => {
        const [, label, number, unit] = /^(.+?): (\S+) ?(.*)$/.exec(line);
        return [label, doubleBits(Number(number)), unit];
      });
      assert.deepEqual(parsed(rows), parsed(lines), `${name}: the tool's labels, values and units`);
      assert.equal(parsed(rows).length, 17);
      assert.equal(roots, toolRoots ?? 'density roots: 1', `${name}: the roots`);
    }
  });

  test('the properties fit a laptop and a tablet without sideways scrolling', async () => {
    for (const [name, width, height] of [['laptop', 1366, 768], ['tablet-portrait', 820, 1180]]) {
      await page.setViewport({ width, height });
      await open();
      await showTab('tab-gas');
      await page.select('#gas-model', 'gerg2008');
      await page.$eval('#gas-properties', (c) => { c.checked = true; });
      await computeGas();
      await page.waitForSelector('#gas-properties-table');
      const layout = await page.evaluate(() => ({
        page: document.documentElement.scrollWidth,
        window: window.innerWidth,
        table: document.querySelector('#gas-properties-table').getBoundingClientRect().right,
      }));
      assert.ok(layout.page <= layout.window, `${name}: the page is ${layout.page} px wide in a ${layout.window} px window`);
      assert.ok(layout.table <= layout.window, `${name}: the properties end at ${layout.table} px`);
      await page.screenshot({ path: path.join(artifacts, `gas-properties-${name}.png`), fullPage: true });
    }
    await page.setViewport({ width: 1280, height: 900 });
  });

  test('draws the Z chart and the table with GERG-2008 and its root, with the native factors', async () => {
    await open();
    await showTab('tab-gas');
    await page.select('#gas-model', 'gerg2008');
    await page.select('#gas-root', 'liquid');
    await showTab('tab-chart');
    assert.equal(await text('#chart-gas-summary'), 'GERG-2008, liquid-like root');
    await page.click('#chart-form button[type="submit"]');
    await page.waitForSelector('#z-table');
    assert.equal(await text('#chart-result h3'), 'GERG-2008, liquid-like root');
    assert.equal(await page.$$eval('#z-chart path.curve', (paths) => paths.length), 7);
    const pasted = JSON.parse(await page.$eval('#z-table-text', (t) => t.value));
    const pressures = pasted.gpd_spline_gas_static_pressure_table_values;
    const temperatures = pasted.gpd_spline_gas_temperature_table_values;
    const gas = await gasRequest();
    const answers = native(pressures.flatMap((p) => temperatures.map((t) => ({
      kind: 'gas', ...gas, properties: false, pressure: { value: p, unit: 'bar' }, temperature: { value: t, unit: 'degC' },
    }))));
    assert.ok(answers.every((a) => a.status === 0));
    assert.deepEqual(pasted.gpd_spline_gas_compr_factor_table_values.map(floatBits), answers.map((a) => floatBits(bitsToDouble(a.z))));
  });

  test('draws the Z chart and the table from a configuration\'s ranges, with the native factors', async () => {
    await open();
    await showTab('tab-gas');
    await page.select('#gas-model', 'aga8-detail');
    await showTab('tab-check');
    await checkText(fs.readFileSync(example('gas_flow_ztable.json'), 'utf8'));
    await page.click('#check-to-chart');
    await page.waitForSelector('#z-chart');
    assert.equal(await page.$eval('#tab-chart', (t) => t.getAttribute('aria-selected')), 'true');
    assert.deepEqual(
      await page.evaluate(() => ['#chart-pressure-low', '#chart-pressure-high', '#chart-pressure-unit', '#chart-temperature-low',
        '#chart-temperature-high', '#chart-temperature-unit', '#chart-shape'].map((s) => document.querySelector(s).value)),
      ['1', '70', 'bar', '-20', '60', 'degC', '2'],
      'the ranges, units and table shape (selection 1: 3 x 3) of the configuration',
    );

    const curves = await page.$$eval('#z-chart path.curve', (paths) => paths.map((p) => p.getAttribute('d')));
    assert.equal(curves.length, 3, 'a curve per temperature of the table');
    for (const d of curves) {
      assert.equal(d.split(/[ML]/).filter((s) => s.trim()).length, 41);
      assert.doesNotMatch(d, /NaN|Infinity/);
    }
    assert.equal(await page.$$eval('#z-chart circle.point', (c) => c.length), 9);

    const pasted = JSON.parse(await page.$eval('#z-table-text', (t) => t.value));
    assert.equal(pasted.gpd_gas_density_selection, 1);
    assert.deepEqual(pasted.gpd_spline_gas_static_pressure_table_values, [1, 35.5, 70, 0, 0, 0, 0, 0, 0]);
    assert.deepEqual(pasted.gpd_spline_gas_temperature_table_values, [-20, 20, 60, 0, 0, 0, 0]);
    const gas = await gasRequest();
    const answers = native([1, 35.5, 70].flatMap((p) => [-20, 20, 60].map((t) => ({
      kind: 'gas', ...gas, pressure: { value: p, unit: 'bar' }, temperature: { value: t, unit: 'degC' },
    }))));
    assert.deepEqual(
      pasted.gpd_spline_gas_compr_factor_table_values.slice(0, 9).map(floatBits),
      answers.map((a) => floatBits(bitsToDouble(a.z))),
    );
    assert.deepEqual(pasted.gpd_spline_gas_compr_factor_table_values.slice(9), new Array(54).fill(0));
    const shown = await page.$$eval('#z-table tbody td', (cells) => cells.map((c) => Number(c.textContent)));
    assert.deepEqual(shown.map(floatBits), pasted.gpd_spline_gas_compr_factor_table_values.slice(0, 9).map(floatBits));

    const card = await page.$('#z-chart');
    await card.screenshot({ path: path.join(artifacts, 'z-chart.png') });
    await page.screenshot({ path: path.join(artifacts, 'chart-page.png'), fullPage: true });
  });

  test('fits a laptop and a tablet without sideways scrolling', async () => {
    for (const [name, width, height] of [['laptop', 1366, 768], ['tablet-portrait', 820, 1180], ['tablet-landscape', 1180, 820]]) {
      await page.setViewport({ width, height });
      await open();
      await showTab('tab-chart');
      await page.click('#chart-form button[type="submit"]');
      await page.waitForSelector('#z-chart');
      const layout = await page.evaluate(() => ({
        page: document.documentElement.scrollWidth,
        window: window.innerWidth,
        chart: document.querySelector('#z-chart').getBoundingClientRect().width,
        swatches: [...document.querySelectorAll('.legend .swatch')].map((s) => s.getBoundingClientRect().height),
      }));
      assert.ok(layout.page <= layout.window, `${name}: the page is ${layout.page} px wide in a ${layout.window} px window`);
      assert.ok(layout.chart > width * 0.6, `${name}: the chart is only ${layout.chart} px wide`);
      assert.equal(layout.swatches.length, 7);
      assert.ok(layout.swatches.every((h) => h > 0 && h <= 16), `${name}: legend lines of ${layout.swatches} px`);
      await page.screenshot({ path: path.join(artifacts, `${name}.png`) });
    }
    await page.setViewport({ width: 1280, height: 900 });
  });

  test('works offline once loaded', async () => {
    await open();
    await page.setOfflineMode(true);
    try {
      await checkText(fs.readFileSync(example('water_flow_error.json'), 'utf8'));
      assert.match(await text('#check-summary'), /status 6786/);
      await showTab('tab-gas');
      await page.click('#gas-form button[type="submit"]');
      await page.waitForSelector('#gas-z');
      await showTab('tab-chart');
      await page.click('#chart-form button[type="submit"]');
      await page.waitForSelector('#z-table');
    } finally {
      await page.setOfflineMode(false);
    }
  });

  test('no console error, uncaught error or failed request on the way', () => {
    assert.deepEqual(errors, []);
  });
});

function bitsToFloat(hex) {
  const view = new DataView(new ArrayBuffer(4));
  view.setUint32(0, Number.parseInt(hex, 16));
  return view.getFloat32(0);
}

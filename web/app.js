// The page: a configuration checker, a gas calculator and a Z chart with the
// compressibility table of a configuration. Every number comes from the
// library (orvocalcs.js); this file only reads the forms and shows results.
import {
  FIELDBUS,
  PROTOCOLS,
  REFERENCE_CONDITIONS,
  TABLE_SHAPES,
  formatDouble,
  formatFloat,
  loadOrvoCalcs,
  parseDecimal,
} from './orvocalcs.js';

const $ = (selector) => document.querySelector(selector);

// A small element builder: el('p', {class: 'x'}, 'text', child, ...).
function el(tag, attributes = {}, ...children) {
  const node = document.createElement(tag);
  for (const [name, value] of Object.entries(attributes)) {
    if (value === false || value === null || value === undefined) continue;
    if (name.startsWith('on')) node.addEventListener(name.slice(2), value);
    else node.setAttribute(name, value === true ? '' : value);
  }
  for (const child of children.flat(Infinity)) {
    if (child === null || child === undefined || child === false) continue;
    node.append(child instanceof Node ? child : String(child));
  }
  return node;
}

function download(fileName, text) {
  const url = URL.createObjectURL(new Blob([text], { type: 'application/json' }));
  const link = el('a', { href: url, download: fileName });
  document.body.append(link);
  link.click();
  link.remove();
  setTimeout(() => URL.revokeObjectURL(url), 1000);
}

let orvo;

// ---- Tabs ---------------------------------------------------------------------

function setupTabs() {
  const tabs = [...document.querySelectorAll('[role="tab"]')];
  const select = (tab, focus) => {
    for (const other of tabs) {
      const selected = other === tab;
      other.setAttribute('aria-selected', String(selected));
      other.tabIndex = selected ? 0 : -1;
      document.getElementById(other.getAttribute('aria-controls')).hidden = !selected;
    }
    if (focus) tab.focus();
  };
  tabs.forEach((tab, index) => {
    tab.addEventListener('click', () => select(tab, false));
    tab.addEventListener('keydown', (event) => {
      const step = { ArrowRight: 1, ArrowLeft: -1 }[event.key];
      if (step) {
        select(tabs[(index + step + tabs.length) % tabs.length], true);
        event.preventDefault();
      } else if (event.key === 'Home' || event.key === 'End') {
        select(tabs[event.key === 'Home' ? 0 : tabs.length - 1], true);
        event.preventDefault();
      }
    });
  });
  return (id) => select(document.getElementById(id), true);
}

let showTab;

// ---- Form helpers ----------------------------------------------------------------

// Reads numbers from inputs; each problem is noted on its input and listed.
class FormReader {
  constructor() {
    this.problems = [];
  }

  number(input, label) {
    const parsed = parseDecimal(input.value);
    if (parsed.problem !== undefined) {
      this.fail(input, `${label}: '${input.value}' ${parsed.problem}`);
      return NaN;
    }
    input.removeAttribute('aria-invalid');
    return parsed.value;
  }

  fail(input, message) {
    input.setAttribute('aria-invalid', 'true');
    this.problems.push({ input, message });
  }

  // The problems as a list whose items take the focus to their input.
  view(title) {
    return el(
      'div',
      { class: 'banner error', role: 'alert' },
      el('strong', {}, title),
      el(
        'ul',
        {},
        this.problems.map(({ input, message }) =>
          el('li', {}, el('a', { href: `#${input.id}`, onclick: (e) => { e.preventDefault(); input.focus(); } }, message)),
        ),
      ),
    );
  }
}

function protocol() {
  return Number($('#gas-protocol').value);
}

// Fills every unit list with the units of the protocol, keeping a choice
// that the protocol also has.
function fillUnitSelects(communicationType) {
  for (const select of document.querySelectorAll('select[data-quantity]')) {
    const previous = select.value || select.dataset.default;
    select.replaceChildren(
      ...orvo.unitSymbols(select.dataset.quantity, communicationType).map((unit) =>
        el('option', { value: unit.symbol, title: unit.name }, unit.symbol),
      ),
    );
    const symbols = [...select.options].map((option) => option.value);
    select.value = symbols.includes(previous) ? previous : symbols.includes(select.dataset.default) ? select.dataset.default : symbols[0];
  }
}

// A unit field of a configuration, chosen in a unit list when it has the
// symbol (the label the check gave it).
function chooseUnit(select, label) {
  if ([...select.options].some((option) => option.value === label)) select.value = label;
}

// ---- The configuration check -----------------------------------------------------------

let checked = null;  // {text, report, fileName} of the last check

function valueText(value, unit) {
  if (value === null || value === undefined) return '';
  return unit ? `${formatFloat(value)} ${unit}` : formatFloat(value);
}

function findingView(finding) {
  const place = finding.element === null ? '' : `element ${finding.element}: `;
  const numbers = finding.value === null
    ? null
    : `${place}value ${valueText(finding.value, finding.unit)}${finding.limit === null ? '' : `, limit ${valueText(finding.limit, finding.unit)}`}`;
  return el(
    'div',
    { class: `finding ${finding.severity}` },
    el('span', { class: 'badge' }, finding.severity),
    ' ',
    el('strong', {}, finding.attribute || `attribute ${finding.attributeIndex}`),
    `: ${finding.text}`,
    numbers && el('div', { class: 'numbers' }, numbers),
    el('div', { class: 'hint' }, `attribute ${finding.attributeIndex}, detail ${finding.detail}`),
  );
}

function recordValueText(name, report) {
  const value = report.record.values[name];
  const unit = report.record.units[name];
  if (Array.isArray(value)) return value.map(formatFloat).join(', ');
  if (unit !== undefined) return `${value} (${unit})`;
  return formatFloat(value);
}

function givenText(value) {
  if (value === undefined) return el('span', { class: 'hint' }, 'not in the file (0)');
  return Array.isArray(value) ? value.join(', ') : JSON.stringify(value);
}

// The fields of the file in its order, then the fields the findings name that
// the file leaves out, each with what the file gives, what the record holds
// after reading, and the findings that concern it.
function fieldsView(file, report) {
  const findingsOf = new Map();
  for (const finding of report.findings) {
    const [main] = finding.fields;
    if (main !== undefined) findingsOf.set(main, [...(findingsOf.get(main) ?? []), finding]);
  }
  const names = [...Object.keys(file)];
  for (const name of findingsOf.keys()) if (!names.includes(name)) names.push(name);
  const rows = names
    .filter((name) => name in report.record.values)
    .map((name) => {
      const findings = findingsOf.get(name) ?? [];
      const severity = findings.some((f) => f.severity === 'error') ? 'error' : findings.length ? 'warning' : '';
      const long = Array.isArray(file[name]) && file[name].length > 9;
      const given = givenText(file[name]);
      return el(
        'tr',
        { id: `field-${name}`, class: severity },
        el('th', { scope: 'row' }, el('code', {}, name)),
        el('td', { class: 'value' }, long ? el('details', {}, el('summary', {}, `${file[name].length} values`), given) : given),
        el('td', { class: 'value' }, long ? el('details', {}, el('summary', {}, 'as read'), recordValueText(name, report)) : recordValueText(name, report)),
        el('td', {}, findings.map(findingView)),
      );
    });
  return el(
    'table',
    { class: 'fields' },
    el('caption', {}, 'Fields: as given, as read, and what the check found'),
    el('thead', {}, el('tr', {}, el('th', { scope: 'col' }, 'Field'), el('th', { scope: 'col' }, 'In the file'),
      el('th', { scope: 'col' }, 'As read'), el('th', { scope: 'col' }, 'Findings'))),
    el('tbody', {}, rows),
  );
}

function checkedValuesView(title, values) {
  const entries = Object.entries(values);
  if (entries.length === 0) return null;
  return el(
    'table',
    { class: 'values' },
    el('caption', {}, title),
    el('tbody', {}, entries.map(([field, v]) =>
      el('tr', { 'data-field': field }, el('th', { scope: 'row' }, el('code', {}, field)),
        v.derived ? el('td', { class: 'value' }, valueText(v.value, v.unit)) : el('td', { class: 'hint' }, `not derivable: ${v.notDerived}`)))),
  );
}

function summaryView(report) {
  const warnings = report.findings.filter((f) => f.severity === 'warning').length;
  const errors = report.findings.length - warnings;
  if (report.passed) {
    return el('div', { class: 'banner ok', id: 'check-summary', tabindex: '-1' },
      el('strong', {}, 'Passed'), ` (status 0)${warnings ? `, ${warnings} warning${warnings > 1 ? 's' : ''}` : ''}.`);
  }
  const e = report.error;
  const what = e.kind === 'rule' ? `${e.attribute}: ${e.text} (attribute ${e.attributeIndex}, detail ${e.detail})`
    : e.kind === 'unit' ? `${e.field}: ${e.text}` : e.text;
  return el('div', { class: 'banner error', id: 'check-summary', tabindex: '-1' },
    el('strong', {}, `Failed: status ${report.status}`), ` — ${what}`,
    el('div', { class: 'hint' }, `${report.statusText}. ${errors} error${errors === 1 ? '' : 's'}, ${warnings} warning${warnings === 1 ? '' : 's'} in all.`));
}

function runCheck() {
  const text = $('#check-text').value;
  const out = $('#check-result');
  checked = null;
  $('#check-download').disabled = true;
  $('#check-to-chart').disabled = true;
  if (text.trim() === '') {
    out.replaceChildren(el('div', { class: 'banner error', role: 'alert' }, 'Paste a configuration or open a file first.'));
    return;
  }
  const report = orvo.checkConfiguration(text);
  if (report.readErrors.length > 0) {
    out.replaceChildren(el('div', { class: 'banner error', role: 'alert', id: 'check-summary', tabindex: '-1' },
      el('strong', {}, 'Not checked: the configuration cannot be read'),
      el('ul', {}, report.readErrors.map((message) => el('li', {}, message)))));
    $('#check-summary').focus();
    return;
  }
  checked = { text, report, fileName: $('#check-file-name').dataset.name || 'configuration.json' };
  const given = JSON.parse(text);
  out.replaceChildren(
    summaryView(report),
    report.findings.length > 0 && el('section', { class: 'card' }, el('h3', {}, 'Findings'),
      el('ol', { class: 'findings' }, report.findings.map((f) =>
        el('li', {}, findingView(f), f.fields.length > 0 && el('div', { class: 'hint' }, 'fields: ',
          f.fields.map((name, i) => [i > 0 ? ', ' : '', el('a', { href: `#field-${name}` }, name)])))))),
    el('section', { class: 'card' }, el('h3', {}, 'Derived and read-back values'),
      checkedValuesView('Derived ranges', report.derivedRanges),
      checkedValuesView('Read back', report.readBack)),
    el('section', { class: 'card scroll' }, fieldsView(given, report)),
  );
  $('#check-download').disabled = false;
  $('#check-to-chart').disabled = false;
  $('#check-summary').focus();
}

function setupCheck() {
  const textarea = $('#check-text');
  const loadFile = async (file) => {
    textarea.value = await file.text();
    $('#check-file-name').textContent = file.name;
    $('#check-file-name').dataset.name = file.name;
    runCheck();
  };
  $('#check-file').addEventListener('change', (event) => {
    const [file] = event.target.files;
    if (file) loadFile(file);
  });
  textarea.addEventListener('dragover', (event) => event.preventDefault());
  textarea.addEventListener('drop', (event) => {
    const [file] = event.dataTransfer.files;
    if (file) {
      event.preventDefault();
      loadFile(file);
    }
  });
  textarea.addEventListener('keydown', (event) => {
    if (event.key === 'Enter' && (event.ctrlKey || event.metaKey)) {
      event.preventDefault();
      runCheck();
    }
  });
  $('#check-form').addEventListener('submit', (event) => {
    event.preventDefault();
    runCheck();
  });
  $('#check-download').addEventListener('click', () => {
    if (!checked) return;
    download(checked.fileName.replace(/(\.json)?$/i, '-checked.json'), orvo.checkedConfiguration(checked.text, checked.report));
  });
  $('#check-to-chart').addEventListener('click', () => {
    if (checked) takeConfiguration(checked.report);
  });
}

// ---- The gas ------------------------------------------------------------------------------

// Input, its field, its label, the component it is.
const GAS_INPUTS = [
  ['nitrogen', '#gas-nitrogen', 'nitrogen', 'nitrogen'],
  ['carbonDioxide', '#gas-carbon-dioxide', 'carbon dioxide', 'carbon-dioxide'],
  ['hydrogen', '#gas-hydrogen', 'hydrogen', 'hydrogen'],
  ['carbonMonoxide', '#gas-carbon-monoxide', 'carbon monoxide', 'carbon-monoxide'],
];

// A natural gas of twelve components (sums to 1).
const DEFAULT_COMPOSITION = {
  methane: 0.9, nitrogen: 0.03, 'carbon-dioxide': 0.01, ethane: 0.04, propane: 0.01, 'i-butane': 0.003,
  'n-butane': 0.003, 'i-pentane': 0.001, 'n-pentane': 0.001, 'n-hexane': 0.0005, 'n-heptane': 0.0003, helium: 0.0012,
};

function selectedModel() {
  return orvo.model($('#gas-model').value);
}

// The root choice in words.
function rootText() {
  return $('#gas-root').selectedOptions[0].textContent;
}

// The model, and the root where it is not the stable one.
function modelSummary() {
  const model = selectedModel();
  const root = model.inputs.includes('root') && $('#gas-root').value !== 'stable' ? `, ${rootText()} root` : '';
  return `${model.title}${root}`;
}

function showModelInputs() {
  const model = selectedModel();
  for (const block of document.querySelectorAll('[data-input]')) {
    block.hidden = !model.inputs.includes(block.dataset.input);
  }
  $('[data-properties]').hidden = !model.properties;
  $('#chart-gas-summary').textContent = modelSummary();
}

function compositionSum() {
  let sum = 0;
  for (const input of document.querySelectorAll('#gas-composition input')) {
    const parsed = parseDecimal(input.value);
    if (parsed.value === undefined) return 'not a number';
    sum += parsed.value;
  }
  return formatDouble(Number(sum.toPrecision(12)));
}

// The gas as the library takes it, without the state.
function readGas(reader) {
  const model = selectedModel();
  const gas = { protocol: protocol() };
  if (model.inputs.includes('standardDensity')) {
    gas.referenceCondition = Number($('#gas-reference').value);
    gas.standardDensity = {
      value: reader.number($('#gas-standard-density'), 'standard density'),
      unit: $('#gas-standard-density-unit').value,
    };
  }
  if (model.inputs.includes('calorificValue')) gas.calorificValue = reader.number($('#gas-calorific-value'), 'calorific value');
  for (const [name, selector, label] of GAS_INPUTS) {
    if (model.inputs.includes(name)) gas[name] = reader.number($(selector), label);
  }
  if (model.inputs.includes('composition')) {
    gas.composition = {};
    for (const input of document.querySelectorAll('#gas-composition input')) {
      gas.composition[input.name] = reader.number(input, input.dataset.label);
    }
  }
  if (model.inputs.includes('root')) gas.root = $('#gas-root').value;
  return gas;
}

function resultRow(label, value, id) {
  return el('div', { class: 'result-row' }, el('dt', {}, label), el('dd', { id }, value));
}

// Every property with its unit, as the tool prints them, and the density
// roots of the state.
function propertiesView(properties) {
  const rows = orvo.propertyFields.map((field) => {
    const p = properties[field.name];
    return el('tr', { 'data-property': field.name }, el('th', { scope: 'row' }, p.label),
      el('td', { class: 'value' }, p.unit ? `${formatDouble(p.value)} ${p.unit}` : formatDouble(p.value)));
  });
  const roots = properties.densityRootCount > 1
    ? `${properties.densityRootCount}, this the ${properties.densityRootIndex === 0 ? 'lower' : 'higher'}-density one`
    : '1';
  rows.push(el('tr', { 'data-property': 'densityRoots' }, el('th', { scope: 'row' }, 'density roots'), el('td', { class: 'value' }, roots)));
  return el('table', { class: 'values properties', id: 'gas-properties-table' }, el('caption', {}, 'Properties'), el('tbody', {}, rows));
}

function runGas() {
  const reader = new FormReader();
  const model = selectedModel();
  const gas = readGas(reader);
  const request = {
    ...gas,
    properties: model.properties && $('#gas-properties').checked,
    pressure: { value: reader.number($('#gas-pressure'), 'pressure'), unit: $('#gas-pressure-unit').value },
    temperature: { value: reader.number($('#gas-temperature'), 'temperature'), unit: $('#gas-temperature-unit').value },
  };
  const out = $('#gas-result');
  if (reader.problems.length > 0) {
    out.replaceChildren(reader.view('Not computed: some inputs cannot be read'));
    return;
  }
  const r = orvo.computeGas(model.id, request);
  if (r.problems.length > 0) {
    out.replaceChildren(el('div', { class: 'banner error', role: 'alert' }, el('strong', {}, 'Not computed'),
      el('ul', {}, r.problems.map((p) => el('li', {}, p)))));
    return;
  }
  const given = [];
  if (r.relativeDensity !== 0) given.push(resultRow('Relative density given to the model', formatDouble(r.relativeDensity), 'gas-relative-density'));
  if (r.calorificValue !== 0 && model.inputs.includes('calorificValue')) {
    given.push(resultRow('Calorific value given to the model', `${formatDouble(r.calorificValue)} MJ/m³`, 'gas-given-calorific-value'));
  }
  if (!r.ok) {
    out.replaceChildren(el('div', { class: 'banner error', role: 'alert' }, el('strong', {}, `${model.title}: status ${r.status}`),
      ` — ${r.statusText}`), ...(given.length > 0 ? [el('dl', { class: 'card results' }, given)] : []));
    return;
  }
  const root = model.inputs.includes('root') ? `; ${rootText()} root` : '';
  const parts = [];
  if (r.warning) {
    parts.push(el('div', { class: 'banner warning', id: 'gas-warning' }, el('strong', {}, `${model.title}: warning ${r.status}`),
      ` — ${r.statusText}`));
  }
  parts.push(
    el('dl', { class: 'card results' },
      resultRow('Z', formatDouble(r.z), 'gas-z'),
      r.density === null ? resultRow('Density', 'not computed by this model', 'gas-density')
        : resultRow(r.densityKind === 'molar' ? 'Molar density' : 'Density', `${formatDouble(r.density)} ${r.densityUnit}`, 'gas-density'),
      given,
      el('div', { class: 'hint' }, `${model.title}${request.properties ? ', property functions' : ''}${root}; `
        + `${PROTOCOLS[request.protocol].name} unit codes.`)));
  if (r.properties) parts.push(el('section', { class: 'card scroll' }, propertiesView(r.properties)));
  out.replaceChildren(...parts);
}

function setupGas() {
  $('#gas-model').replaceChildren(...orvo.models.map((m) => el('option', { value: m.id }, m.title)));
  $('#gas-protocol').replaceChildren(...PROTOCOLS.map((p) => el('option', { value: p.code }, p.name)));
  $('#gas-protocol').value = String(FIELDBUS);
  $('#gas-reference').replaceChildren(...REFERENCE_CONDITIONS.map((text, i) => el('option', { value: i }, `${i}: ${text}`)));
  $('#gas-composition').replaceChildren(...orvo.components.map((c) => {
    const id = `gas-x-${c.name}`;
    return el('div', { class: 'field' }, el('label', { for: id }, `${c.name} (${c.formula})`),
      el('input', { id, name: c.name, 'data-label': c.name, inputmode: 'decimal', value: DEFAULT_COMPOSITION[c.name] ?? 0 }));
  }));
  $('#gas-composition').addEventListener('input', () => {
    $('#gas-composition-sum').textContent = compositionSum();
  });
  fillUnitSelects(FIELDBUS);
  showModelInputs();
  $('#gas-model').addEventListener('change', showModelInputs);
  $('#gas-root').addEventListener('change', showModelInputs);
  $('#gas-protocol').addEventListener('change', () => fillUnitSelects(protocol()));
  $('#gas-form').addEventListener('submit', (event) => {
    event.preventDefault();
    runGas();
  });
  $('#chart-gas-link').addEventListener('click', (event) => {
    event.preventDefault();
    showTab('tab-gas');
  });
}

// ---- The Z chart and the table ----------------------------------------------------------

const CURVE_POINTS = 41;
const COLOURS = ['#1b6ca8', '#c2452d', '#2e8540', '#8a4baf', '#b7791f', '#0f7b7b', '#444444', '#d6336c', '#5c7cfa'];
const DASHES = ['', '6 3', '2 3', '8 3 2 3', '', '6 3', '2 3', '8 3 2 3', ''];

// count values from low to high, evenly spaced and rounded to a hundredth
// of the spacing (0, 6.67, 13.33 rather than 6.666666666666666).
function spread(low, high, count) {
  const step = (high - low) / (count - 1);
  const unit = 10 ** (Math.floor(Math.log10(step)) - 2);
  return Array.from({ length: count }, (_, i) =>
    i === 0 ? low : i === count - 1 ? high : Number((Math.round((low + step * i) / unit) * unit).toPrecision(12)));
}

// Round tick values over [low, high].
function ticks(low, high, wanted = 6) {
  const span = high - low || Math.abs(high) || 1;
  const raw = span / wanted;
  const power = 10 ** Math.floor(Math.log10(raw));
  const step = [1, 2, 2.5, 5, 10].map((m) => m * power).find((s) => s >= raw);
  const first = Math.ceil(low / step - 1e-9) * step;
  const list = [];
  for (let v = first; v <= high + step * 1e-9; v += step) list.push(Number(v.toPrecision(12)));
  return list;
}

const SVG = 'http://www.w3.org/2000/svg';
function svg(tag, attributes = {}, ...children) {
  const node = document.createElementNS(SVG, tag);
  for (const [name, value] of Object.entries(attributes)) node.setAttribute(name, value);
  for (const child of children.flat(Infinity)) if (child) node.append(child instanceof Node ? child : document.createTextNode(String(child)));
  return node;
}

function chartView(curves, grid, tablePoints) {
  const width = 800;
  const height = 460;
  const margin = { left: 70, right: 20, top: 20, bottom: 58 };
  const zs = curves.flatMap((c) => c.points.filter((p) => p.z !== null).map((p) => p.z));
  let zLow = Math.min(...zs);
  let zHigh = Math.max(...zs);
  if (zHigh - zLow < 1e-6) {
    zLow -= 0.005;
    zHigh += 0.005;
  }
  const pad = (zHigh - zLow) * 0.05;
  const yTicks = ticks(zLow - pad, zHigh + pad);
  const yLow = Math.min(zLow - pad, yTicks[0]);
  const yHigh = Math.max(zHigh + pad, yTicks[yTicks.length - 1]);
  const [pLow, pHigh] = [grid.pressures[0], grid.pressures[grid.pressures.length - 1]];
  const x = (p) => margin.left + ((p - pLow) / (pHigh - pLow)) * (width - margin.left - margin.right);
  const y = (z) => height - margin.bottom - ((z - yLow) / (yHigh - yLow)) * (height - margin.top - margin.bottom);

  const parts = [];
  for (const t of yTicks) {
    parts.push(svg('line', { x1: margin.left, x2: width - margin.right, y1: y(t), y2: y(t), class: 'grid' }));
    parts.push(svg('text', { x: margin.left - 8, y: y(t) + 4, 'text-anchor': 'end', class: 'tick' }, formatDouble(t)));
  }
  for (const t of ticks(pLow, pHigh, 8)) {
    parts.push(svg('line', { x1: x(t), x2: x(t), y1: margin.top, y2: height - margin.bottom, class: 'grid' }));
    parts.push(svg('text', { x: x(t), y: height - margin.bottom + 18, 'text-anchor': 'middle', class: 'tick' }, formatDouble(t)));
  }
  parts.push(svg('rect', { x: margin.left, y: margin.top, width: width - margin.left - margin.right,
    height: height - margin.top - margin.bottom, class: 'frame' }));
  parts.push(svg('text', { x: (margin.left + width - margin.right) / 2, y: height - 12, 'text-anchor': 'middle', class: 'axis' },
    `pressure (${grid.pressureUnit})`));
  parts.push(svg('text', { x: 18, y: (margin.top + height - margin.bottom) / 2, 'text-anchor': 'middle', class: 'axis',
    transform: `rotate(-90 18 ${(margin.top + height - margin.bottom) / 2})` }, 'Z'));

  curves.forEach((curve, i) => {
    // A curve is broken where the model refuses a state.
    let path = '';
    let pen = 'M';
    for (const point of curve.points) {
      if (point.z === null) {
        pen = 'M';
        continue;
      }
      path += `${pen}${x(point.pressure).toFixed(2)},${y(point.z).toFixed(2)} `;
      pen = 'L';
    }
    parts.push(svg('path', { d: path.trim(), class: 'curve', stroke: COLOURS[i % COLOURS.length],
      'stroke-dasharray': DASHES[i % DASHES.length], 'data-temperature': curve.temperature }));
  });
  for (const point of tablePoints) {
    const i = grid.temperatures.indexOf(point.temperature);
    parts.push(svg('circle', { cx: x(point.pressure), cy: y(point.z), r: 3.5, class: 'point', fill: COLOURS[i % COLOURS.length] },
      svg('title', {}, `${formatDouble(point.pressure)} ${grid.pressureUnit}, ${formatDouble(point.temperature)} ${grid.temperatureUnit}: Z ${formatFloat(point.z)}`)));
  }
  const chart = svg('svg', { viewBox: `0 0 ${width} ${height}`, role: 'img', 'aria-labelledby': 'chart-title', id: 'z-chart' },
    svg('title', { id: 'chart-title' }, `Z against pressure for ${curves.length} temperatures`), parts);
  const legend = el('ul', { class: 'legend' }, curves.map((curve, i) =>
    el('li', {}, svg('svg', { class: 'swatch', viewBox: '0 0 32 6', 'aria-hidden': 'true' },
      svg('line', { x1: 0, y1: 3, x2: 32, y2: 3, stroke: COLOURS[i % COLOURS.length], 'stroke-width': 2.5, 'stroke-dasharray': DASHES[i % DASHES.length] })),
      `${formatDouble(curve.temperature)} ${grid.temperatureUnit}`,
      curve.points.every((p) => p.z === null) && el('span', { class: 'hint' }, ' (outside the model)'))));
  return el('figure', { class: 'chart' }, chart, el('figcaption', {}, legend));
}

function tableView(table, grid) {
  const columns = grid.temperatures.length;
  return el('table', { class: 'ztable', id: 'z-table' },
    el('caption', {}, `Z at the table's points (pressure in ${grid.pressureUnit}, temperature in ${grid.temperatureUnit})`),
    el('thead', {}, el('tr', {}, el('th', { scope: 'col' }, 'p \\ T'), grid.temperatures.map((t) => el('th', { scope: 'col' }, formatFloat(t))))),
    el('tbody', {}, grid.pressures.map((p, row) => el('tr', {}, el('th', { scope: 'row' }, formatFloat(p)),
      table.factors.slice(row * columns, (row + 1) * columns).map((z) => el('td', {}, formatFloat(z)))))));
}

function runChart() {
  const reader = new FormReader();
  const model = selectedModel();
  const gas = readGas(reader);
  const pLow = reader.number($('#chart-pressure-low'), 'pressure from');
  const pHigh = reader.number($('#chart-pressure-high'), 'pressure to');
  const tLow = reader.number($('#chart-temperature-low'), 'temperature from');
  const tHigh = reader.number($('#chart-temperature-high'), 'temperature to');
  if (reader.problems.length === 0 && !(pHigh > pLow)) reader.fail($('#chart-pressure-high'), 'pressure: "to" must be above "from"');
  if (reader.problems.length === 0 && !(tHigh > tLow)) reader.fail($('#chart-temperature-high'), 'temperature: "to" must be above "from"');
  const out = $('#chart-result');
  if (reader.problems.length > 0) {
    out.replaceChildren(reader.view('Not drawn: some inputs cannot be read (the gas is read from the gas calculator)'));
    return;
  }
  const shape = TABLE_SHAPES[Number($('#chart-shape').value)];
  const pressureUnit = $('#chart-pressure-unit').value;
  const temperatureUnit = $('#chart-temperature-unit').value;
  const grid = { pressures: spread(pLow, pHigh, shape.pressures), temperatures: spread(tLow, tHigh, shape.temperatures), pressureUnit, temperatureUnit };
  const table = orvo.zTable(model.id, gas, grid);
  let curves;
  try {
    curves = orvo.zCurves(model.id, gas, { ...grid, pressures: spread(pLow, pHigh, CURVE_POINTS) });
  } catch (error) {
    out.replaceChildren(el('div', { class: 'banner error', role: 'alert' }, `Not drawn: ${error.message}`));
    return;
  }
  const refused = curves.flatMap((c) => c.points.filter((p) => p.z === null));
  const parts = [];
  if (refused.length === curves.length * CURVE_POINTS) {
    const first = refused[0];
    out.replaceChildren(el('div', { class: 'banner error', role: 'alert' }, el('strong', {}, 'Nothing to draw'),
      ` — ${model.title} refuses every state of the range: status ${first.status}, ${orvo.gasStatusText(model.id, first.status)}`));
    return;
  }
  if (refused.length > 0) {
    parts.push(el('div', { class: 'banner warning' }, `${refused.length} of ${curves.length * CURVE_POINTS} points are outside what ${model.title} computes `
      + `(status ${refused[0].status}: ${orvo.gasStatusText(model.id, refused[0].status)}); the curves leave them out.`));
  }
  const warned = curves.flatMap((c) => c.points.filter((p) => p.warning));
  if (warned.length > 0) {
    parts.push(el('div', { class: 'banner warning', id: 'chart-warning' }, `${warned.length} of ${curves.length * CURVE_POINTS} points warn `
      + `(status ${warned[0].status}: ${orvo.gasStatusText(model.id, warned[0].status)}); the curves keep them.`));
  }
  const tablePoints = table.ok
    ? grid.pressures.flatMap((p, row) => grid.temperatures.map((t, column) => ({ pressure: p, temperature: t, z: table.factors[row * grid.temperatures.length + column] })))
    : [];
  parts.push(el('section', { class: 'card' }, el('h3', {}, modelSummary()), chartView(curves, grid, tablePoints)));
  if (table.ok) {
    const copy = el('button', { type: 'button', onclick: async () => {
      try {
        await navigator.clipboard.writeText(table.text);
        copy.textContent = 'Copied';
      } catch {
        const area = $('#z-table-text');
        area.focus();
        area.select();
        copy.textContent = 'Selected: press Ctrl+C';
      }
    } }, 'Copy');
    parts.push(el('section', { class: 'card' }, el('h3', {}, `Compressibility table ${shape.pressures} × ${shape.temperatures} (gpd_gas_density_selection ${shape.selection})`),
      el('div', { class: 'scroll' }, tableView(table, grid)),
      el('label', { for: 'z-table-text' }, 'Ready to paste into the configuration'),
      el('textarea', { id: 'z-table-text', readonly: true, rows: 8, spellcheck: 'false' }, table.text),
      el('div', { class: 'row' }, copy, el('button', { type: 'button', onclick: () => download('z-table.json', table.text) }, 'Download'))));
  } else {
    parts.push(el('div', { class: 'banner error', role: 'alert' }, el('strong', {}, 'No table'), ` — ${table.problems.join('; ')}`));
  }
  out.replaceChildren(...parts);
}

// The ranges, units, table shape and gas data of a checked configuration
// into the chart's and the calculator's forms.
function takeConfiguration(report) {
  const v = report.record.values;
  const u = report.record.units;
  if (v.gpd_communication_type <= 2) {
    $('#gas-protocol').value = String(v.gpd_communication_type);
    fillUnitSelects(v.gpd_communication_type);
  }
  $('#chart-pressure-low').value = formatFloat(v.gpd_static_pressure_range_low_limit_value);
  $('#chart-pressure-high').value = formatFloat(v.gpd_static_pressure_range_high_limit_value);
  $('#chart-temperature-low').value = formatFloat(v.gpd_temperature_range_low_limit_value);
  $('#chart-temperature-high').value = formatFloat(v.gpd_temperature_range_high_limit_value);
  chooseUnit($('#chart-pressure-unit'), u.gpd_static_pressure_unit);
  chooseUnit($('#chart-temperature-unit'), u.gpd_temperature_unit);
  const shape = TABLE_SHAPES.findIndex((s) => s.selection === v.gpd_gas_density_selection);
  if (shape >= 0) $('#chart-shape').value = String(shape);
  if (v.gpd_gas_density_standard_condition_value > 0) {
    $('#gas-standard-density').value = formatFloat(v.gpd_gas_density_standard_condition_value);
    chooseUnit($('#gas-standard-density-unit'), u.gpd_density_unit);
  }
  if (v.fcd_calorific_value > 0) $('#gas-calorific-value').value = formatFloat(v.fcd_calorific_value);
  // Mole fractions in percent, in the detail method's component order.
  const percent = v.gpd_mole_fractions_table_values;
  if (percent.some((x) => x > 0)) {
    orvo.components.forEach((c, i) => {
      $(`#gas-x-${c.name}`).value = formatDouble(Number((percent[i] / 100).toPrecision(7)));
    });
    $('#gas-composition-sum').textContent = compositionSum();
    for (const [, selector, , component] of GAS_INPUTS) $(selector).value = $(`#gas-x-${component}`).value;
  }
  showTab('tab-chart');
  runChart();
}

function setupChart() {
  $('#chart-shape').replaceChildren(...TABLE_SHAPES.map((s, i) =>
    el('option', { value: i }, `${s.pressures} × ${s.temperatures} (selection ${s.selection})`)));
  $('#chart-form').addEventListener('submit', (event) => {
    event.preventDefault();
    runChart();
  });
}

// ---- Start --------------------------------------------------------------------------------

async function start() {
  const status = $('#load-status');
  try {
    orvo = await loadOrvoCalcs();
  } catch (error) {
    status.textContent = `The library could not be loaded: ${error.message ?? error}. Build it with scripts/web.sh and serve this folder over http.`;
    status.classList.add('error');
    document.documentElement.dataset.state = 'failed';
    return;
  }
  showTab = setupTabs();
  setupCheck();
  setupGas();
  setupChart();
  status.textContent = 'Library loaded: everything below runs in this browser.';
  document.documentElement.dataset.state = 'ready';
}

start();

// OrvoCalcs in JavaScript: the library compiled to WebAssembly
// (module/orvocalcs_wasm.js and .wasm, built by scripts/web.sh) behind a
// small interface. The numbers are the library's own: a Z computed here is
// the native build's Z to the last bit.
//
//   import { loadOrvoCalcs } from './orvocalcs.js';
//   const orvo = await loadOrvoCalcs();
//
//   orvo.models            [{id, model, title, density, inputs,
//                          properties}]: the gas models as the orvocalc tool
//                          offers them (ids 'sgerg88', 'aga8-gross1',
//                          'aga8-gross2', 'nx19', 'aga8-detail', 'gerg2008');
//                          inputs name what each takes besides pressure and
//                          temperature, properties tells whether it has the
//                          property functions (gerg2008, aga8-detail)
//   orvo.components        [{index, name, formula}]: the 21 components
//   orvo.propertyFields    [{name, field, label, unit}]: the properties in the
//                          order, with the labels and units, that the tool
//                          prints them (field: the member of the raw
//                          GasProperties)
//   orvo.unitSymbols(quantity, protocol)
//                          [{symbol, name, unitCode}] of a quantity
//                          ('pressure', 'temperature', 'density', ...) that
//                          the protocol (0 HART, 1 PROFIBUS, 2 Fieldbus) has
//   orvo.resolveUnit(quantity, unit, protocol)
//                          {unitCode} or {error}: a symbol or a protocol code
//   orvo.computeGas(modelId, request)
//                          one state; request = {protocol, pressure: {value,
//                          unit}, temperature: {value, unit},
//                          referenceCondition, standardDensity: {value, unit},
//                          calorificValue (MJ/m3), nitrogen, carbonDioxide,
//                          hydrogen, carbonMonoxide (fractions of 1),
//                          composition: {name or formula: fraction}, root
//                          ('stable', the default, 'gas' or 'liquid': which
//                          density root of GERG-2008 where a state has two),
//                          properties (true: every property as well, for the
//                          models that have them)}; only what the model takes
//                          is read. Returns {ok, warning, problems, status,
//                          statusText, z, density, densityKind, densityUnit,
//                          relativeDensity, calorificValue} and, when asked,
//                          properties; problems lists inputs that could not
//                          be read (then nothing was computed). ok: the values
//                          were computed, with status 0 or with a warning
//                          (warning true: GERG-2008 status 50 or 51, the
//                          detail method's properties 50; the state lies
//                          outside the model's range, statusText says which).
//                          properties = {pressure: {label, value, unit},
//                          molarDensity, molarMass, dPdRho, d2PdRho2,
//                          d2PdTdRho, dPdT, internalEnergy, enthalpy,
//                          entropy, isochoricHeatCapacity,
//                          isobaricHeatCapacity, speedOfSound, gibbsEnergy,
//                          jouleThomson, isentropicExponent, helmholtzEnergy
//                          (each {label, value, unit}, unit '' for a pure
//                          number), densityRootCount, densityRootIndex} (null
//                          when nothing was computed). Z and density then
//                          come from the property functions, as the tool's
//                          --properties takes them: for the detail method they
//                          differ from its Z alone in the last digits, and a
//                          state outside its range warns instead of failing
//   orvo.zCurves(modelId, request, {pressures, pressureUnit, temperatures,
//                temperatureUnit})
//                          [{temperature, points: [{pressure, z, status,
//                          warning}]}]; Z alone, whatever request.properties
//   orvo.zTable(modelId, request, {pressures, pressureUnit, temperatures,
//               temperatureUnit})
//                          the compressibility table of a configuration
//                          (3 x 3, 4 x 3 or 9 x 7): {ok, problems, factors,
//                          configuration (the record's keys), text}
//   orvo.checkConfiguration(text)
//                          the configuration (JSON in the tool's format) read
//                          by the tool's reader and checked: {readErrors} when
//                          it cannot be read, else {status, passed,
//                          statusText, error, warning, findings,
//                          derivedRanges, readBack, record}
//   orvo.checkedConfiguration(text, report)
//                          the configuration text with the check's results
//                          written in (result codes, derived ranges, read-back
//                          values)
//   orvo.raw               the module itself: the value API one to one
//                          (computeSgerg88, computeSgerg88Protocol, ...,
//                          computeGerg2008, computeGerg2008Density,
//                          computeGerg2008AtDensity,
//                          computeAga8DetailProperties, convertPressure,
//                          translateUnitCode, gasStatusText, resultText, ...)
//                          and the tool's calculations in protocol units
//                          (computeGerg2008Protocol,
//                          computeGerg2008ProtocolProperties,
//                          computeAga8DetailProtocolProperties); see
//                          wasm/orvocalcs_wasm.cpp
//
//   formatFloat(x), formatDouble(x), parseDecimal(text)   number helpers
import createOrvoCalcsModule from './module/orvocalcs_wasm.js';

export const PROTOCOLS = [
  { code: 0, name: 'HART' },
  { code: 1, name: 'PROFIBUS' },
  { code: 2, name: 'Fieldbus' },
];
export const FIELDBUS = 2;

// Reference states of the standard density and calorific value (combustion /
// metering temperature, pressure), by referenceCondition.
export const REFERENCE_CONDITIONS = [
  '25 °C / 0 °C, 1.01325 bar',
  '0 °C / 0 °C, 1.01325 bar',
  '15 °C / 15 °C, 1.01325 bar',
  '60 °F / 60 °F, 1.01592 bar',
  '60 °F / 60 °F, 1.0156 bar',
];

// The table shapes a configuration takes: pressures x temperatures and the
// gpd_gas_density_selection that goes with it.
export const TABLE_SHAPES = [
  { pressures: 9, temperatures: 7, selection: 3 },
  { pressures: 4, temperatures: 3, selection: 2 },
  { pressures: 3, temperatures: 3, selection: 1 },
];
const TABLE_SLOTS = { pressures: 9, temperatures: 7, factors: 63 };

// The density roots of GERG-2008 by their number (DensityRoot), as the tool
// names them.
export const DENSITY_ROOTS = ['stable', 'gas', 'liquid'];

const DENSITY_UNITS = { mass: 'kg/m3', molar: 'mol/dm3', none: null };
const DENSITY_KINDS = ['none', 'mass', 'molar'];

// ---- Numbers ----------------------------------------------------------------

// The shortest decimal that reads back as the double.
export function formatDouble(value) {
  return Object.is(value, -0) ? '0' : String(value);
}

// The shortest decimal that reads back as the single-precision value (of
// equally short ones the nearest), as the tool prints the record's values:
// a whole number that is shorter written out than with an exponent is
// written with its own digits (50331648, not 50331650).
export function formatFloat(value) {
  const x = Math.fround(value);
  if (x === 0) return '0';
  if (!Number.isFinite(x)) return String(x);
  const shortest = shortestFloat(x);
  if (Number.isInteger(x) && Math.abs(x) < 1e21) {
    const [mantissa, exponent] = Math.abs(Number(shortest)).toExponential().split('e');
    const digits = mantissa.replace('.', '').length;
    const power = Number(exponent);
    const scientificLength = digits + (digits > 1 ? 1 : 0) + 2 + Math.max(2, String(Math.abs(power)).length);
    if (power + 1 <= scientificLength) return x.toFixed(0);
  }
  return shortest;
}

// The exact value of a float as decimal digits and a power of ten:
// |x| = digits x 10^scale.
function exactDecimal(x) {
  const view = new DataView(new ArrayBuffer(4));
  view.setFloat32(0, Math.abs(x));
  const bits = view.getUint32(0);
  const biased = bits >>> 23;
  const fraction = BigInt(bits & 0x7fffff);
  const mantissa = biased === 0 ? fraction : fraction | 0x800000n;
  const exponent = (biased === 0 ? 1 : biased) - 150;  // |x| = mantissa x 2^exponent
  if (exponent >= 0) return { digits: (mantissa << BigInt(exponent)).toString(), scale: 0 };
  return { digits: (mantissa * 5n ** BigInt(-exponent)).toString(), scale: exponent };
}

// The shortest decimal that reads back as x; of two as short, the nearer,
// and of two as near, the one with the even last digit.
function shortestFloat(x) {
  const sign = x < 0 ? '-' : '';
  const { digits, scale } = exactDecimal(x);
  const readsBack = (q, power) => Math.fround(Number(`${sign}${q}e${power}`)) === x;
  for (let length = 1; length <= digits.length; length += 1) {
    const power = scale + digits.length - length;
    let q = BigInt(digits.slice(0, length));
    const rest = digits.slice(length);
    const half = `5${'0'.repeat(Math.max(rest.length - 1, 0))}`;
    const roundUp = rest.length > 0 && (rest > half || (rest === half && q % 2n === 1n));
    if (roundUp) q += 1n;
    if (!readsBack(q, power)) {
      // Just above a power of two the gap below is half the gap above: one
      // of this length may still read back, on the other side of x.
      const other = roundUp ? q - 1n : q + 1n;
      if (rest.replace(/0/g, '') === '' || !readsBack(other, power)) continue;
      q = other;
    }
    return String(Number(`${sign}${q}e${power}`));
  }
  return String(x);
}

// A decimal number as the tool reads one: an optional sign, digits with an
// optional fraction and exponent, finite. {value} or {problem}.
export function parseDecimal(text) {
  const trimmed = String(text).trim();
  if (trimmed === '') return { problem: 'is empty' };
  if (!/^[+-]?(\d+\.?\d*|\.\d+)([eE][+-]?\d+)?$/.test(trimmed)) {
    if (/^[+-]?0[xX]/.test(trimmed)) return { problem: 'is hexadecimal: numbers are written in decimal' };
    if (/^[+-]?(inf|infinity|nan)$/i.test(trimmed)) return { problem: 'is not a finite number' };
    return { problem: 'is not a number' };
  }
  const value = Number(trimmed);
  if (!Number.isFinite(value)) return { problem: 'is beyond the range of a double' };
  return { value: value === 0 ? 0 : value };
}

// ---- The library --------------------------------------------------------------

export async function loadOrvoCalcs(moduleOptions = {}) {
  return new OrvoCalcs(await createOrvoCalcsModule(moduleOptions));
}

export class OrvoCalcs {
  constructor(raw) {
    this.raw = raw;
    this.models = raw.gasModels();
    this.components = Array.from({ length: 21 }, (_, index) => ({
      index,
      name: raw.componentName(index),
      formula: raw.componentFormula(index),
    }));
    this.quantities = raw.quantityNames();
    this.allUnitSymbols = raw.unitSymbols();
    this.configFields = raw.configFields();
    this.propertyFields = raw.gasPropertyFields();
  }

  model(modelId) {
    const model = this.models.find((candidate) => candidate.id === modelId);
    if (!model) throw new Error(`'${modelId}' is not a model (${this.models.map((m) => m.id).join(', ')})`);
    return model;
  }

  // The symbols of a quantity that have a code in the protocol, one per
  // unit (aliases such as °C for degC left out).
  unitSymbols(quantity, protocol = FIELDBUS) {
    const seen = new Set();
    const list = [];
    for (const unit of this.allUnitSymbols) {
      const unitCode = unit.codes[protocol];
      if (unit.quantity !== quantity || unitCode === null || unitCode === undefined || seen.has(unitCode)) continue;
      seen.add(unitCode);
      list.push({ symbol: unit.symbol, name: unit.name, unitCode });
    }
    return list;
  }

  resolveUnit(quantity, unit, protocol = FIELDBUS) {
    return this.raw.resolveUnit(quantity, String(unit), protocol);
  }

  unitLabel(quantity, protocol, unitCode) {
    return this.raw.unitLabel(quantity, protocol, unitCode);
  }

  // The words of a status of the model's calculation (properties: of its
  // property functions).
  gasStatusText(modelId, status, properties = false) {
    return this.raw.gasStatusMeaning(this.model(modelId).id, status, properties);
  }

  // ---- Gas calculations ----

  computeGas(modelId, request) {
    const model = this.model(modelId);
    const problems = [];
    const protocol = request.protocol ?? FIELDBUS;
    const takes = (input) => model.inputs.includes(input);
    const fraction = (name, label) => {
      const value = request[name] ?? 0;
      if (typeof value !== 'number' || !Number.isFinite(value)) problems.push(`${label}: not a finite number`);
      return value;
    };
    const withUnit = (name, quantity, label) => {
      const given = request[name];
      if (!given || typeof given.value !== 'number' || !Number.isFinite(given.value)) {
        problems.push(`${label}: not a finite number`);
        return { value: 0, unitCode: 0 };
      }
      const unit = this.resolveUnit(quantity, given.unit, protocol);
      if (unit.error !== undefined) problems.push(`${label}: ${unit.error}`);
      return { value: given.value, unitCode: unit.unitCode ?? 0 };
    };

    const pressure = withUnit('pressure', 'pressure', 'pressure');
    const temperature = withUnit('temperature', 'temperature', 'temperature');
    const input = { communicationType: protocol, pressure, temperature };
    if (takes('standardDensity')) {
      input.referenceCondition = request.referenceCondition ?? 0;
      if (!Number.isInteger(input.referenceCondition) || input.referenceCondition < 0 || input.referenceCondition > 4) {
        problems.push('reference condition: not 0 to 4');
      }
      input.standardDensity = withUnit('standardDensity', 'density', 'standard density');
    }
    if (takes('calorificValue')) input.calorificValueMJPerM3 = fraction('calorificValue', 'calorific value');
    for (const [name, label] of [
      ['nitrogen', 'nitrogen'],
      ['carbonDioxide', 'carbon dioxide'],
      ['hydrogen', 'hydrogen'],
      ['carbonMonoxide', 'carbon monoxide'],
    ]) {
      if (takes(name)) input[name] = fraction(name, label);
    }
    if (takes('composition')) input.composition = this.#composition(request.composition ?? {}, problems);
    if (takes('root')) {
      const root = request.root ?? 'stable';
      input.root = DENSITY_ROOTS.indexOf(root);
      if (input.root < 0) problems.push(`root: '${root}' is not ${DENSITY_ROOTS.slice(0, -1).join(', ')} or ${DENSITY_ROOTS.at(-1)}`);
    }
    const properties = request.properties === true;
    if (properties && !model.properties) {
      const having = this.models.filter((m) => m.properties).map((m) => m.id).join(', ');
      problems.push(`properties: ${model.title} computes Z and density only (properties: ${having})`);
    }
    if (problems.length > 0) return { ok: false, problems };

    if (properties) return this.#withProperties(model, input);
    const call = {
      sgerg88: 'computeSgerg88Protocol',
      'aga8-gross1': 'computeAga8GrossMethod1Protocol',
      'aga8-gross2': 'computeAga8GrossMethod2Protocol',
      nx19: 'computeAgaNx19Protocol',
      'aga8-detail': 'computeAga8DetailProtocol',
      gerg2008: 'computeGerg2008Protocol',
    }[model.id];
    const r = this.raw[call](input);
    const densityKind = DENSITY_KINDS[r.densityKind];
    return {
      ...this.#outcome(model, r.status, r.warning === true, false),
      z: r.compressibilityFactor,
      density: densityKind === 'none' ? null : r.density,
      densityKind,
      densityUnit: DENSITY_UNITS[densityKind],
      relativeDensity: r.relativeDensity,
      calorificValue: r.calorificValue,
    };
  }

  #outcome(model, status, warning, properties) {
    return {
      ok: status === 0 || warning,
      warning,
      problems: [],
      status,
      statusText: status === 0 ? '' : this.raw.gasStatusMeaning(model.id, status, properties) || `status ${status}`,
    };
  }

  // Every property through the tool's calculation; Z and the (mass) density
  // are the property functions' own.
  #withProperties(model, input) {
    const p = model.id === 'gerg2008'
      ? this.raw.computeGerg2008ProtocolProperties(input)
      : this.raw.computeAga8DetailProtocolProperties(input);
    const outcome = this.#outcome(model, p.status, this.raw.gasStatusIsWarning(model.id, p.status, true), true);
    let properties = null;
    if (outcome.ok) {
      properties = {};
      for (const field of this.propertyFields) {
        properties[field.name] = { label: field.label, value: p[field.field], unit: field.unit };
      }
      properties.densityRootCount = p.densityRootCount;
      properties.densityRootIndex = p.densityRootIndex;
    }
    return {
      ...outcome,
      z: p.compressibilityFactor,
      density: p.massDensityKgPerM3,
      densityKind: 'mass',
      densityUnit: DENSITY_UNITS.mass,
      relativeDensity: 0,
      calorificValue: 0,
      properties,
    };
  }

  #composition(given, problems) {
    const fractions = new Array(21).fill(0);
    const seen = new Set();
    for (const [name, value] of Object.entries(given)) {
      const index = this.raw.findComponent(name);
      if (index < 0) {
        problems.push(`composition: '${name}' is not a component`);
        continue;
      }
      if (seen.has(index)) problems.push(`composition: ${this.components[index].name} is given twice`);
      seen.add(index);
      if (typeof value !== 'number' || !Number.isFinite(value)) {
        problems.push(`composition: ${this.components[index].name} is not a finite number`);
      }
      fractions[index] = value;
    }
    return fractions;
  }

  // Z over the pressures for each temperature; a point whose calculation
  // fails keeps its status and no Z, a point with a warning its Z.
  zCurves(modelId, request, grid) {
    return grid.temperatures.map((temperature) => ({
      temperature,
      points: grid.pressures.map((pressure) => {
        const r = this.computeGas(modelId, {
          ...request,
          properties: false,
          pressure: { value: pressure, unit: grid.pressureUnit },
          temperature: { value: temperature, unit: grid.temperatureUnit },
        });
        if (!r.ok && r.problems.length > 0) throw new Error(r.problems.join('; '));
        return { pressure, z: r.ok ? r.z : null, status: r.status, warning: r.warning };
      }),
    }));
  }

  // The compressibility table of a configuration, row by row per pressure;
  // each factor as the single-precision value the record holds. A point
  // with a warning keeps its factor, as in the tool's ztable.
  zTable(modelId, request, grid) {
    const shape = TABLE_SHAPES.find(
      (s) => s.pressures === grid.pressures.length && s.temperatures === grid.temperatures.length,
    );
    if (!shape) {
      return {
        ok: false,
        problems: [
          `a compressibility table has 3 pressures x 3 temperatures, 4 x 3 or 9 x 7; given ${grid.pressures.length} x ${grid.temperatures.length}`,
        ],
      };
    }
    const factors = [];
    for (const pressure of grid.pressures) {
      for (const temperature of grid.temperatures) {
        const r = this.computeGas(modelId, {
          ...request,
          properties: false,
          pressure: { value: pressure, unit: grid.pressureUnit },
          temperature: { value: temperature, unit: grid.temperatureUnit },
        });
        if (r.problems.length > 0) return { ok: false, problems: r.problems };
        if (!r.ok) {
          return {
            ok: false,
            problems: [
              `status ${r.status} at ${formatDouble(pressure)} ${grid.pressureUnit}, ${formatDouble(temperature)} ${grid.temperatureUnit}: ${r.statusText}`,
            ],
          };
        }
        factors.push(Math.fround(r.z));
      }
    }
    const pad = (values, slots) =>
      Array.from({ length: slots }, (_, i) => (i < values.length ? Math.fround(values[i]) : 0));
    const unitOf = (unit) => (/^\d+$/.test(String(unit)) ? Number(unit) : String(unit));
    const configuration = {
      gpd_static_pressure_unit: unitOf(grid.pressureUnit),
      gpd_temperature_unit: unitOf(grid.temperatureUnit),
      gpd_gas_density_selection: shape.selection,
      gpd_spline_gas_static_pressure_table_values: pad(grid.pressures, TABLE_SLOTS.pressures),
      gpd_spline_gas_temperature_table_values: pad(grid.temperatures, TABLE_SLOTS.temperatures),
      gpd_spline_gas_compr_factor_table_values: pad(factors, TABLE_SLOTS.factors),
    };
    // One key per line, each table on one line: ready to paste into a
    // configuration file.
    const json = (value) =>
      Array.isArray(value) ? `[${value.map(formatFloat).join(', ')}]` : JSON.stringify(value);
    const text = `{\n${Object.entries(configuration)
      .map(([key, value]) => `  ${JSON.stringify(key)}: ${json(value)}`)
      .join(',\n')}\n}\n`;
    return { ok: true, problems: [], shape, factors, configuration, text };
  }

  // ---- The configuration check ----

  checkConfiguration(text) {
    return this.raw.checkConfigurationText(String(text));
  }

  // The configuration with what the check computed: the result codes, and
  // each derived range and read-back value that the check derived. Keys keep
  // their order; new ones come last.
  checkedConfiguration(text, report) {
    const document = JSON.parse(text);
    document.gpd_configuration_result = report.configurationResult;
    document.gpd_warning_result = report.warningResult;
    for (const values of [report.derivedRanges, report.readBack]) {
      for (const [field, value] of Object.entries(values)) {
        if (value.derived) document[field] = Number(formatFloat(value.value));
      }
    }
    return `${JSON.stringify(document, null, 2)}\n`;
  }
}

// Reads the constant tables of a C++ test source, so that a JavaScript test
// runs the cases the C++ test defines instead of a copy that could drift:
//
//   struct GrossGas { uint8_t reference; double calorificValue; ... };
//   constexpr GrossGas kGrossGases[] = { {0, 40.0, 0.8, ...}, ... };
//   constexpr double kAgaPressures[] = {kNaN, -0.1, ...};
//
// Values are numbers, products of numbers (`0.581 * 1.292923`, evaluated in
// double precision as the compiler does), kNaN, kInf and string literals.
// Anything else is refused loudly: the table has grown a form this reader
// does not know, and the test must be taught it.

const CONSTANTS = { kNaN: NaN, kInf: Infinity };

function stripComments(text) {
  return text.replace(/\/\/[^\n]*/g, '').replace(/\/\*[\s\S]*?\*\//g, '');
}

function literal(text, table) {
  const number = /^(\d+(?:\.\d*)?|\.\d+)(?:[eE][+-]?\d+)?[fF]?$/.exec(text);
  if (number) return Number(text.replace(/[fF]$/, ''));
  if (Object.hasOwn(CONSTANTS, text)) return CONSTANTS[text];
  throw new Error(`${table}: cannot read the value '${text}'`);
}

// A value or a product of values, with an optional sign in front (the sign
// of a product is exact in binary floating point, wherever it is applied).
function evaluate(expression, table) {
  let body = expression.trim();
  let sign = 1;
  if (body.startsWith('-') || body.startsWith('+')) {
    sign = body.startsWith('-') ? -1 : 1;
    body = body.slice(1).trim();
  }
  let product;
  for (const factor of body.split('*')) {
    const value = literal(factor.trim(), table);
    product = product === undefined ? value : product * value;
  }
  return sign * product;
}

// The initializer `{...}` as nested arrays.
function parseInitializer(text, table) {
  let i = 0;
  const skipSpace = () => {
    while (i < text.length && /\s/.test(text[i])) i += 1;
  };
  const parseValue = () => {
    skipSpace();
    if (text[i] === '{') {
      i += 1;
      const list = [];
      for (;;) {
        skipSpace();
        if (text[i] === '}') {
          i += 1;
          return list;
        }
        list.push(parseValue());
        skipSpace();
        if (text[i] === ',') i += 1;
        else if (text[i] !== '}') throw new Error(`${table}: expected ',' or '}' at '${text.slice(i, i + 20)}'`);
      }
    }
    if (text[i] === '"') {
      const end = text.indexOf('"', i + 1);
      const literal = text.slice(i + 1, end);
      i = end + 1;
      return literal;
    }
    const start = i;
    while (i < text.length && text[i] !== ',' && text[i] !== '}') i += 1;
    return evaluate(text.slice(start, i).trim(), table);
  };
  return parseValue();
}

// The member names of a struct, in order, with the length of array members.
export function structFields(source, name) {
  const match = new RegExp(`struct\\s+${name}\\s*\\{([\\s\\S]*?)\\};`).exec(stripComments(source));
  if (!match) throw new Error(`struct ${name} not found`);
  return match[1]
    .split(';')
    .map((declaration) => declaration.trim())
    .filter((declaration) => declaration.length > 0)
    .map((declaration) => {
      const member = /(\w+)\s*(?:\[(\d+)\])?$/.exec(declaration);
      if (!member) throw new Error(`struct ${name}: cannot read '${declaration}'`);
      return { name: member[1], length: member[2] === undefined ? null : Number(member[2]) };
    });
}

// The entries of `constexpr TYPE NAME[] = {...};`: numbers for a table of
// double, objects keyed by member name for a table of a struct (missing
// trailing members and array elements are 0, as in C++).
export function readTable(source, name) {
  const match = new RegExp(`constexpr\\s+(\\w+)\\s+${name}\\[\\]\\s*=\\s*(\\{[\\s\\S]*?\\});`).exec(
    stripComments(source),
  );
  if (!match) throw new Error(`table ${name} not found`);
  const [, type, initializer] = match;
  const entries = parseInitializer(initializer, name);
  if (type === 'double') return entries;
  const fields = structFields(source, type);
  return entries.map((entry) => {
    if (entry.length > fields.length) throw new Error(`${name}: an entry has more values than ${type} members`);
    const object = {};
    fields.forEach((field, index) => {
      const value = entry[index];
      if (field.length === null) {
        object[field.name] = value === undefined ? 0 : value;
      } else {
        const values = value === undefined ? [] : value;
        if (!Array.isArray(values) || values.length > field.length) {
          throw new Error(`${name}: ${field.name} is not an array of at most ${field.length}`);
        }
        object[field.name] = Array.from({ length: field.length }, (_, k) => (k < values.length ? values[k] : 0));
      }
    });
    return object;
  });
}

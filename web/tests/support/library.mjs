// Loads the WebAssembly module in Node for the tests: the same files the page
// loads, with the .wasm bytes handed over directly (the module's own loader
// fetches them over http, which Node cannot do for a file path).
import fs from 'node:fs';
import path from 'node:path';
import { fileURLToPath } from 'node:url';

export const repoRoot = path.resolve(path.dirname(fileURLToPath(import.meta.url)), '../../..');
export const webRoot = path.join(repoRoot, 'web');

export function wasmBinary() {
  return fs.readFileSync(path.join(webRoot, 'module', 'orvocalcs_wasm.wasm'));
}

// The wrapper of web/orvocalcs.js, as the page uses it.
export async function loadLibrary() {
  const { loadOrvoCalcs } = await import(path.join(webRoot, 'orvocalcs.js'));
  return loadOrvoCalcs({ wasmBinary: wasmBinary() });
}

// A double's or a float's bits as the golden file writes them.
export function doubleBits(value) {
  const view = new DataView(new ArrayBuffer(8));
  view.setFloat64(0, value);
  return view.getBigUint64(0).toString(16).padStart(16, '0');
}

export function floatBits(value) {
  const view = new DataView(new ArrayBuffer(4));
  view.setFloat32(0, value);
  return view.getUint32(0).toString(16).padStart(8, '0');
}

export function bitsToDouble(hex) {
  const view = new DataView(new ArrayBuffer(8));
  view.setBigUint64(0, BigInt(`0x${hex}`));
  return view.getFloat64(0);
}

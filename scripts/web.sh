#!/usr/bin/env bash
# The web page (web/): builds the library as a WebAssembly module with
# Emscripten into web/module/, builds the native reference of the tests into
# build/webnative, and runs the tests: the golden cases and the JavaScript
# interface in Node, the page in headless Chromium (screenshots in
# build/web-artifacts/). Run as root on a fresh Debian machine, it first
# installs what is missing: Debian's emscripten and chromium, the packages of
# the native build, and the npm packages of web/tests (puppeteer-core, which
# drives the installed Chromium and downloads no browser).
set -euo pipefail
cd "$(dirname "$0")/.."

# Debian's emscripten and chromium (and node and npm when there are none)
# besides the packages of the native build.
extra=(emscripten chromium)
command -v node >/dev/null || extra+=(nodejs)
command -v npm >/dev/null || extra+=(npm)
bash scripts/install-deps.sh "${extra[@]}"

# The npm packages, again only when the lock file changed since the last
# install; npm's download cache stays in build/.
if ! cmp -s web/tests/package-lock.json web/tests/node_modules/.installed-lock.json; then
  (cd web/tests && npm_config_cache="$PWD/../../build/npm-cache" npm ci --no-audit --no-fund)
  cp web/tests/package-lock.json web/tests/node_modules/.installed-lock.json
fi

# Emscripten's own JavaScript tools need the Node modules Debian installs for
# it (the machine's newer node does not look there by itself).
emscripten_node_path=/usr/share/nodejs
# Build folders under build/, or $ORVOCALCS_BUILD_ROOT (CI: fresh ones).
root="${ORVOCALCS_BUILD_ROOT:-build}"
NODE_PATH=$emscripten_node_path emcmake cmake -S wasm -B "$root/wasm" -G Ninja -DCMAKE_BUILD_TYPE=Release >/dev/null
NODE_PATH=$emscripten_node_path cmake --build "$root/wasm"

cmake -S web/tests/native -B "$root/webnative" -G Ninja -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build "$root/webnative"
export ORVOCALCS_NATIVE_REFERENCE="$PWD/$root/webnative/native_reference"

# The module's replacement of the to_chars that Emscripten's C++ library lacks,
# against the host's own.
g++ -std=c++20 -O2 -ffp-contract=off -Wall -Wextra -o "$root/wasm/toolchain_compat_test" wasm/tests/toolchain_compat_test.cpp
"$root/wasm/toolchain_compat_test"

mkdir -p build/web-artifacts
(cd web/tests && npm test)

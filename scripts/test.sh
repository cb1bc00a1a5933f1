#!/usr/bin/env bash
# Builds the library, the tool and the tests, and runs the whole test suite
# (release preset), after the WebAssembly module and the web page's tests
# (scripts/web.sh). On a fresh Debian machine, run as root, it first installs
# what is missing. The build goes to build/release, or to
# $ORVOCALCS_BUILD_ROOT/release when that is set (CI: a fresh folder).
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh
# The browser build and its tests first, so that the summary of the native
# suite closes the output.
bash scripts/web.sh
build="${ORVOCALCS_BUILD_ROOT:-build}/release"
cmake --preset release -B "$build"
cmake --build "$build"
# --no-tests=error: a build that lost its tests (an option cached off) fails.
ctest --test-dir "$build" --no-tests=error --output-on-failure -j 8

#!/usr/bin/env bash
# Builds the library, the tool and the tests, and runs the whole test suite
# (release preset). On a fresh Debian machine, run as root, it first installs
# what is missing.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh
cmake --workflow --preset release

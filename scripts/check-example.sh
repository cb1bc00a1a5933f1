#!/usr/bin/env bash
# Installs what is missing, builds orvocalc and checks a bundled configuration
# (by default examples/water_flow.json; pass another file to check that).
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh
cmake --preset release >/dev/null
cmake --build --preset release --target orvocalc >/dev/null
build/release/tools/orvocalc check "${1:-examples/water_flow.json}"

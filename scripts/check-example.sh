#!/usr/bin/env bash
# Installs what is missing, builds orvocalc and checks a bundled configuration
# (by default examples/water_flow.json; pass another file to check that, with
# a path from where you call the script, or - for stdin).
# ORVOCALC=path/to/orvocalc uses that binary instead of installing and
# building.
set -euo pipefail
file="${1:-}"
# The file is named from the caller's folder, the script works in the
# repository's: a relative path is made absolute before the change.
if [ -n "$file" ] && [ "$file" != "-" ] && [ "${file#/}" = "$file" ]; then
  file="$PWD/$file"
fi
orvocalc="${ORVOCALC:-}"
if [ -n "$orvocalc" ] && [ "${orvocalc#/}" = "$orvocalc" ] && [ "${orvocalc#*/}" != "$orvocalc" ]; then
  orvocalc="$PWD/$orvocalc"
fi
cd "$(dirname "$0")/.."
if [ -z "$orvocalc" ]; then
  bash scripts/install-deps.sh
  cmake --preset release >/dev/null
  cmake --build --preset release --target orvocalc >/dev/null
  orvocalc=build/release/tools/orvocalc
fi
"$orvocalc" check "${file:-examples/water_flow.json}"

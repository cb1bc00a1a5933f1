#!/usr/bin/env bash
# Builds the Python package orvocalcs and installs it for Debian's python3
# (into /usr/local/lib/python3.N/dist-packages; another place with
# ORVOCALCS_PYTHON_INSTALL_DIR=...). Run as root on a fresh machine, it first
# installs what the build needs from Debian's packages; nothing is fetched
# from anywhere else.
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/install-deps.sh

build="build/python-install"
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DORVOCALCS_BUILD_TESTS=OFF \
  -DORVOCALCS_BUILD_TOOLS=ON -DORVOCALCS_BUILD_PYTHON=ON -DPython3_EXECUTABLE=/usr/bin/python3 \
  ${ORVOCALCS_PYTHON_INSTALL_DIR:+-DORVOCALCS_PYTHON_INSTALL_DIR="$ORVOCALCS_PYTHON_INSTALL_DIR"} >/dev/null
cmake --build "$build" --target _orvocalcs
cmake --install "$build" --component python
(cd / && /usr/bin/python3 -c "import orvocalcs; print('orvocalcs installed:', orvocalcs.__file__)")

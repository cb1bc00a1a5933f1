#!/usr/bin/env bash
# Installs the Debian packages the build needs, when they are missing.
# Installing needs root; otherwise the missing packages are named and the
# script fails.
set -euo pipefail

packages=(cmake ninja-build g++ pkg-config libgtest-dev libgmock-dev libbenchmark-dev libcli11-dev nlohmann-json3-dev
          python3-dev pybind11-dev python3-numpy python3-pytest python3-pandas python3-dask "$@")
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  if [ "$(id -u)" -eq 0 ]; then
    apt-get update -q
    DEBIAN_FRONTEND=noninteractive apt-get install -y -q "${missing[@]}"
  else
    echo "missing packages: ${missing[*]} (install them with apt-get as root)" >&2
    exit 1
  fi
fi

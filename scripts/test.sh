#!/usr/bin/env bash
# Installs what is missing, builds the release preset and runs every test.
# Pass "asan" to build and test with the address and undefined-behaviour sanitizers instead.
set -euo pipefail
cd "$(dirname "$0")/.."
preset="${1:-release}"
scripts/install-deps.sh
cmake --preset "$preset" >/dev/null
cmake --build --preset "$preset"
ctest --preset "$preset" -j "$(nproc)"

#!/usr/bin/env bash
# Installs what is missing, builds the release preset and runs every test.
# Pass "asan" to build and test with the address and undefined-behaviour sanitizers instead.
# Every run also plays the whole suite as one process in a random order.
set -euo pipefail
cd "$(dirname "$0")/.."
preset="${1:-release}"
scripts/install-deps.sh
cmake --preset "$preset" >/dev/null
cmake --build --preset "$preset"
ctest --preset "$preset" -j "$(nproc)"
# The whole suite once more as one process in a random order: no test may lean on another's
# leftovers (each starts from the process-wide reset).
# The save-crash test forks: a child forked from a process whose other threads (asset loads,
# save writers, audio) may hold a lock can hang, so it runs only in its own process above.
SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy "build/$preset/tests/torvane-tests" --gtest_shuffle --gtest_brief=1 \
  --gtest_filter='-PreferencesTest.KillsDuringSavesLeaveAWholeFileWithEveryCommittedValue'
# One code style: the tree follows .clang-format.
scripts/check-format.sh
# Every fuzz target for a fixed time (TORVANE_FUZZ_SECONDS=0 leaves them out).
if [ "$preset" = release ] && [ "${TORVANE_FUZZ_SECONDS:-20}" != 0 ]; then
  scripts/fuzz.sh
fi

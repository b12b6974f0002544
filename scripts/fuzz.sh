#!/usr/bin/env bash
# Builds the libFuzzer targets (the "fuzz" preset, clang) and runs each for a fixed time from
# seeds out of the shipped content; fails on the first crash, hang, leak or sanitizer report.
# The seconds per target: $1, or TORVANE_FUZZ_SECONDS, or 20. Findings land in build/fuzz/findings.
set -euo pipefail
cd "$(dirname "$0")/.."
seconds="${1:-${TORVANE_FUZZ_SECONDS:-20}}"
cmake --preset fuzz >/dev/null
cmake --build --preset fuzz
out=build/fuzz
seeds="$out/seeds"
rm -rf "$seeds" "$out/findings"
mkdir -p "$seeds" "$out/findings"
# Seeds: every shipped file of each kind (libFuzzer grows its corpus from these).
seed() {  # seed DIR FILE...
  local dir="$seeds/$1"
  shift
  mkdir -p "$dir"
  for f in "$@"; do cp "$f" "$dir/$(echo "$f" | tr '/' '_')"; done
}
seed TemplateFuzz $(find content -name '*.prefab')
seed RecordFuzz $(find content -name '*.asset')
seed TextFuzz $(find content -name 'text.json') $(find content/Assets/Lang -name '*.json')
seed SkeletonFuzz $(find content -name '*.skel')
seed ReplayFuzz tests/replays/*.json
seed BridgeFuzz fuzz/seeds/bridge/*
mkdir -p "$seeds/PreferencesFuzz"
printf '{\n"bk_tq_ui_cur_pass_chapter_1": 4,\n"bk_tq_ui_key_hint_count": 3,\n"bk_tq_ui_key_game_tip_Brain_003": 1\n}\n' \
  >"$seeds/PreferencesFuzz/preferences.json"
failed=0
for target in TemplateFuzz RecordFuzz TextFuzz SkeletonFuzz PreferencesFuzz ReplayFuzz BridgeFuzz; do
  echo "fuzz: $target for ${seconds}s"
  # A fresh corpus each run (the seeds stay as they are); an input that takes over 5 s is a hang.
  corpus="$out/corpus/$target"
  rm -rf "$corpus"
  mkdir -p "$corpus"
  if ! "$out/fuzz/$target" "$corpus" "$seeds/$target" -max_total_time="$seconds" -timeout=5 -rss_limit_mb=2048 \
       -max_len=65536 -print_final_stats=0 -artifact_prefix="$out/findings/$target-" >"$out/$target.log" 2>&1; then
    echo "fuzz: $target FAILED; its input is in $out/findings/, its log in $out/$target.log:" >&2
    grep -m1 -B2 -A40 -E "ERROR: |runtime error:|deadly signal|ALARM|out-of-memory" "$out/$target.log" >&2 ||
      tail -40 "$out/$target.log" >&2
    # A CI machine keeps only its log: a small finding goes there too, so it can be run again anywhere.
    artifact=$(sed -n 's/.*Test unit written to \(.*\)$/\1/p' "$out/$target.log" | tail -1)
    if [ -n "$artifact" ] && [ -f "$artifact" ] && [ "$(stat -c %s "$artifact")" -le 8192 ]; then
      echo "fuzz: the input as base64 (base64 -d >input && $out/fuzz/$target input):" >&2
      base64 -w 100 "$artifact" >&2
    fi
    failed=1
  fi
done
exit $failed

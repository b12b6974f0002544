#!/usr/bin/env bash
# Lists the C++ files that .clang-format would change and exits 1 when there are any.
# CLANG_FORMAT names the binary (default clang-format-14, the version the style was tuned on;
# other versions break some lines differently).
set -euo pipefail
cd "$(dirname "$0")/.."
tool="${CLANG_FORMAT:-clang-format-14}"
command -v "$tool" >/dev/null || { echo "check-format: $tool is not installed (apt-get install clang-format-14)" >&2; exit 2; }
# One run over every file; each place that would change is reported as "FILE:LINE:COL: error".
differ=$(git ls-files -z '*.cpp' '*.h' | xargs -0 "$tool" --dry-run --Werror 2>&1 |
         sed -n 's/^\([^:]*\.\(cpp\|h\)\):[0-9]*:[0-9]*: error: .*/\1/p' | sort -u || true)
if [ -n "$differ" ]; then
  echo "check-format: $(wc -l <<<"$differ") files differ from .clang-format (fix with: $tool -i FILE):" >&2
  sed 's/^/  /' <<<"$differ" >&2
  exit 1
fi
echo "check-format: every file follows .clang-format"

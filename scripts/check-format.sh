#!/usr/bin/env bash
# Lists the C++ files whose formatting differs from .clang-format (clang-format
# 14) and exits 1 if there are any; changes nothing.
#   scripts/check-format.sh            every source folder
#   scripts/check-format.sh -v         with the diff of each file
#   scripts/check-format.sh -v FILE..  only these files
set -euo pipefail
cd "$(dirname "$0")/.."
verbose=0
if [[ "${1:-}" == "-v" ]]; then verbose=1; shift; fi
format=$(command -v clang-format-14 || command -v clang-format || true)
if [[ -z "$format" ]]; then
  echo "clang-format not found: run scripts/install-deps.sh" >&2
  exit 2
fi
if [[ $# -gt 0 ]]; then
  files=("$@")
else
  # platform/web is left out: its EM_JS blocks hold JavaScript, which a C++
  # formatter would reflow.
  mapfile -t files < <(find engine core play screens i18n platform tests bench tools game promo widgets \
    -path platform/web -prune -o \( -name '*.cpp' -o -name '*.h' \) -print 2>/dev/null | sort)
fi
# One dry run over every file names those that differ (one clang-format for
# all of them: starting it once a file took most of the check's time); only
# those are formatted again to count and show what differs.
if ! report=$("$format" --style=file --dry-run "${files[@]}" 2>&1); then
  echo "$report" >&2
  exit 2
fi
mapfile -t differing < <(sed -nE 's/^(.+):[0-9]+:[0-9]+: (warning|error): code should be clang-formatted.*/\1/p' <<<"$report" | sort -u)
differ=0
for f in "${differing[@]}"; do
  changed=$("$format" --style=file "$f" | diff "$f" - | grep -c '^<' || true)
  echo "$f: $changed lines"
  [[ $verbose == 1 ]] && "$format" --style=file "$f" | diff -u --label "$f" --label "$f (formatted)" "$f" - || true
  differ=$((differ + 1))
done
if [[ $differ -gt 0 ]]; then
  echo "$differ of ${#files[@]} files differ from .clang-format" >&2
  exit 1
fi
echo "all ${#files[@]} files formatted"

#!/usr/bin/env bash
# The long fuzzing run: builds the libFuzzer targets (the `fuzz` preset:
# clang, ASan, UBSan) and runs each for SECONDS (default 600) on a scratch copy
# of its seed corpus in tests/fuzz/corpus/, all at once, as the ctest tests
# Fuzz.NAME of build-fuzz/. Fails when any target finds a crash; the crashing
# input is left in build-fuzz/fuzz/TARGET/crashes/. The test command runs the
# same tests for 30 s each (the `fuzz` workflow).
#   bash scripts/fuzz.sh [SECONDS] [TARGET...]
set -euo pipefail
cd "$(dirname "$0")/.."
seconds="${1:-600}"
shift || true
filter=()
if [ $# -gt 0 ]; then
  filter=(-R "^Fuzz\.($(IFS='|'; echo "$*"))$")
fi
cmake --preset fuzz >/dev/null
cmake --build --preset fuzz -j"$(nproc)" >/dev/null
TS_FUZZ_SECONDS="$seconds" ctest --preset fuzz "${filter[@]}"

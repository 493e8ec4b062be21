#!/usr/bin/env bash
# One libFuzzer target for TS_FUZZ_SECONDS (30 by default) on a scratch copy
# of its seed corpus. Fails when the target finds a crash, which is left in
# WORK/crashes/ with the run's log in WORK/fuzz.log.
#   run-fuzz.sh TARGET_BINARY SEED_CORPUS WORK
set -euo pipefail
bin=$1 seeds=$2 work=$3
seconds=${TS_FUZZ_SECONDS:-30}
rm -rf "$work"
mkdir -p "$work/corpus" "$work/crashes"
cp "$seeds"/* "$work/corpus/"
name=$(basename "$bin")
if ASAN_OPTIONS=${ASAN_OPTIONS:-detect_leaks=0} "$bin" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 \
  -artifact_prefix="$work/crashes/" -print_final_stats=1 "$work/corpus" >"$work/fuzz.log" 2>&1; then
  runs=$(grep -o 'stat::number_of_executed_units: *[0-9]*' "$work/fuzz.log" | grep -o '[0-9]*$' || echo "?")
  echo "$name: $seconds s, $runs inputs, no crash"
else
  echo "$name: FAILED ($work/fuzz.log, the input in $work/crashes/)"
  tail -30 "$work/fuzz.log"
  exit 1
fi

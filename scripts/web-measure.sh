#!/usr/bin/env bash
# The web build measured in Debian's Chromium (tests/web/measure.mjs), the
# browser and the server pinned to two cores (TS_WEB_CPUS, default 0,1: two
# cores nothing else runs on), after scripts/web-test.sh:
#
#   bash scripts/web-measure.sh [RUNS] [SCREENSHOT.png]  # cold first frame, phone profile; a desktop screenshot
#   bash scripts/web-measure.sh --slow [RUNS]            # first frame on a slow phone (1.6 Mbit/s, 150 ms,
#                                                        # CPU / 4), cold and warm
#   bash scripts/web-measure.sh --magnifier [SECONDS]    # the magnifier panning: main thread busy, frame times
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/web-env.sh
export TS_WEB_DRIVER="$TS_WEB_DEPS/driver"
[ -d "$TS_WEB_DRIVER/node_modules" ] || { echo "no browser driver: run scripts/web-test.sh first" >&2; exit 1; }
cpus=${TS_WEB_CPUS:-0,1}
log=$(mktemp)
taskset -c "$cpus" bash scripts/web-serve.sh 0 >"$log" 2>&1 &
server=$!
trap 'kill "$server" 2>/dev/null || true; rm -f "$log"' EXIT
for _ in $(seq 50); do
  address=$(head -n1 "$log")
  [ -n "$address" ] && break
  sleep 0.1
done
taskset -c "$cpus" node tests/web/measure.mjs "$address" "$@"

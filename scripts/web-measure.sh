#!/usr/bin/env bash
# Cold time to the first drawn frame of build-web/ in Debian's Chromium (the
# browser test's phone profile, a fresh profile each run), pinned to two
# cores; with a file, also a screenshot of the game in a desktop window.
#
#   bash scripts/web-measure.sh [RUNS] [SCREENSHOT.png]   # after scripts/web-test.sh
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/web-env.sh
export TS_WEB_DRIVER="$TS_WEB_DEPS/driver"
[ -d "$TS_WEB_DRIVER/node_modules" ] || { echo "no browser driver: run scripts/web-test.sh first" >&2; exit 1; }
log=$(mktemp)
bash scripts/web-serve.sh 0 >"$log" 2>&1 &
server=$!
trap 'kill "$server" 2>/dev/null || true; rm -f "$log"' EXIT
for _ in $(seq 50); do
  address=$(head -n1 "$log")
  [ -n "$address" ] && break
  sleep 0.1
done
taskset -c 0,1 node tests/web/measure.mjs "$address" "${1:-5}" ${2:+"$2"}

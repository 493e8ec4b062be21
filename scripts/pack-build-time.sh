#!/usr/bin/env bash
# The level pictures' build on two cores, against its budget: at most 120 s to
# draw and write all 300 levels, and a content pack of at most 45 MB.
#   bash scripts/pack-build-time.sh [CORES, default 0,1]
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
cd "$root"
[ -x build/tools/levelgen/levelgen ] || { cmake --preset default && cmake --build --preset default -j6; }
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT
cores=${1:-0,1}
/usr/bin/time -f "%e %M" -o "$out/time" taskset -c "$cores" build/tools/levelgen/levelgen --out "$out/pack" --jobs 2 >/dev/null
read -r seconds peak <"$out/time"
pack=$(du -sb build/data | cut -f1)
status=0
awk -v s="$seconds" 'BEGIN { exit !(s <= 120) }' || status=1
[ "$pack" -le 45000000 ] || status=1
printf 'levels on cores %s: %s s (goal <= 120 s), peak memory %d MB; content pack (build/data): %.1f MB (goal <= 45 MB)\n' \
  "$cores" "$seconds" $((peak / 1024)) "$(awk -v b="$pack" 'BEGIN { print b / 1e6 }')"
exit $status

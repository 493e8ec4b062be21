#!/usr/bin/env bash
# Every performance figure of the README: the benchmarks (the window cases in
# a real window under Xvfb), the idle CPU of the desktop build and the
# content pack's build time and size.
#   bash scripts/bench.sh [extra benchmark flags, e.g. --benchmark_filter=Desktop]
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
cd "$root"
[ -x build/bench/play_bench ] || { cmake --preset default && cmake --build --preset default -j6; }
status=0
build/bench/frame_bench "$@" || status=1
xvfb-run -a -s "-screen 0 720x1280x24" build/bench/play_bench "$@" || status=1
bash scripts/idle-cpu.sh || status=1
bash scripts/pack-build-time.sh || status=1
exit $status

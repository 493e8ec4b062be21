#!/usr/bin/env bash
# Installs what is missing, builds, and runs every test but the long
# campaigns: the workflow presets of CMakePresets.json, one after another:
#   default    build/: unit, session, campaign, golden, lint and package tests
#   sanitizer  build-asan/: the compiled game's tests under ASan and UBSan
#   fuzz       build-fuzz/: each libFuzzer target for 30 s
#   web        the web build played in Chromium (scripts/web-test.sh)
# TS_JOBS sets the parallel jobs (default: every core). The quick inner loop
# is `ctest --preset unit` after a build; the long campaigns `ctest --preset long`.
set -euo pipefail
cd "$(dirname "$0")/.."
start=$SECONDS
bash scripts/install-deps.sh
export CMAKE_BUILD_PARALLEL_LEVEL=${TS_JOBS:-$(nproc)}
export CTEST_PARALLEL_LEVEL=$CMAKE_BUILD_PARALLEL_LEVEL
times=()
for workflow in default sanitizer fuzz web; do
  began=$SECONDS
  cmake --workflow --preset "$workflow"
  times+=("$workflow $(((SECONDS - began) / 60)) min $(((SECONDS - began) % 60)) s")
done
printf 'test: %s\n' "${times[@]}"
echo "test: everything passed in $(((SECONDS - start) / 60)) min $(((SECONDS - start) % 60)) s"

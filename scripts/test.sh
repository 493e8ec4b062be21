#!/usr/bin/env bash
# Installs what is missing, builds, and runs every test: once in the release
# build, once under AddressSanitizer and UndefinedBehaviorSanitizer, then the
# web build in a real browser (scripts/web-test.sh).
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh
jobs=$(nproc)
cmake --preset default
cmake --build --preset default -j"$jobs"
ctest --preset default -j"$jobs"
cmake --preset asan
cmake --build --preset asan -j"$jobs"
ctest --preset asan -j"$jobs"
bash scripts/web-test.sh

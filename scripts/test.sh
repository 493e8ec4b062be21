#!/usr/bin/env bash
# Installs what is missing, builds, and runs every test: once in the release
# build, once under AddressSanitizer and UndefinedBehaviorSanitizer, then the
# web build in a real browser (scripts/web-test.sh).
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh
# The house style's layout (.clang-format): cheap, so it goes first.
bash scripts/check-format.sh
jobs=$(nproc)
cmake --preset default
cmake --build --preset default -j"$jobs"
ctest --preset default -j"$jobs"
cmake --preset asan
cmake --build --preset asan -j"$jobs"
ctest --preset asan -j"$jobs"
# Fuzzing: each libFuzzer target for 30 seconds (scripts/fuzz.sh 600 for the long run).
bash scripts/fuzz.sh 30
bash scripts/web-test.sh

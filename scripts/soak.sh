#!/usr/bin/env bash
# The long random soak: a seeded random player for FRAMES headless frames
# (1,000,000 by default) across every screen, under AddressSanitizer and
# UndefinedBehaviorSanitizer, with the state's invariants checked every frame.
# Needs the asan build (scripts/test.sh makes it).
#   bash scripts/soak.sh [FRAMES]
set -euo pipefail
cd "$(dirname "$0")/.."
frames="${1:-1000000}"
bin=build-asan/tests/soak/soak_test
[ -x "$bin" ] || { echo "soak: build the asan preset first (cmake --preset asan && cmake --build --preset asan)" >&2; exit 2; }
TS_SOAK_FRAMES="$frames" ASAN_OPTIONS=detect_leaks=0 UBSAN_OPTIONS=print_stacktrace=1 \
  SDL_AUDIODRIVER=dummy SDL_VIDEODRIVER=dummy "$bin"

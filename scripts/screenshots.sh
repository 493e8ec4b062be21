#!/usr/bin/env bash
# Screenshots of the start screen, a level in play, level select, options and
# the results, from the headless binary and (with --window) from a real window
# under Xvfb, so that a drawing change can be checked pixel for pixel:
#   bash scripts/screenshots.sh OUT_DIR [--window]
#   cmp OUT_BEFORE/start.png OUT_AFTER/start.png   (or compare with ImageMagick)
set -euo pipefail
out=${1:?usage: screenshots.sh OUT_DIR [--window]}
window=${2:-}
root=$(cd "$(dirname "$0")/.." && pwd)
bin=${TS_BIN:-$root/build/twinsight}
mkdir -p "$out"

# Each screen is reached by a script of the automation interface; the desktop
# window reaches the same screens with the same taps.
start_steps="until rStart
wait 30"
play_steps="until rStart
tap 240 420
until rPlay max 30
wait 30
tap 240 82
wait 121
tap 79 258
wait 1
tap 222 456
wait 60"
levels_steps="until rStart
tap 75 560
until rLevel max 10
wait 40"
options_steps="until rStart
tap 185 560
until rOption max 10
wait 40"
results_steps="$play_steps
tap 397 154
wait 1
tap 452 460
wait 1
tap 445 44
wait 150"

shoot_headless() {  # name steps
  local store
  store=$(mktemp -d)
  printf '%s\nscreenshot %s\n' "$2" "$out/$1.png" | "$bin" --headless --storage "$store" --script - >/dev/null
  rm -rf "$store"
}

for s in start play levels options results; do
  steps_var="${s}_steps"
  shoot_headless "$s" "${!steps_var}"
done

[ "$window" = "--window" ] || exit 0
command -v xdotool >/dev/null && command -v import >/dev/null || {
  echo "window screenshots need xdotool and ImageMagick's import (scripts/install-deps.sh)" >&2
  exit 1
}
# The window frame-steps at 60 a second on the wall clock: a step list is
# replayed with sleeps of the same number of frames.
shoot_window() {  # name steps
  local name=$1 steps=$2 store disp=:$((90 + RANDOM % 100)) pid win
  store=$(mktemp -d)
  Xvfb "$disp" -screen 0 720x1280x24 -nolisten tcp >/dev/null 2>&1 &
  local xpid=$!
  sleep 0.5
  DISPLAY=$disp SDL_AUDIODRIVER=dummy "$bin" --storage "$store" >/dev/null 2>&1 &
  pid=$!
  win=""
  for _ in $(seq 50); do
    win=$(DISPLAY=$disp xdotool search --name Twinsight 2>/dev/null | head -1) && [ -n "$win" ] && break
    sleep 0.1
  done
  sleep 1.5  # the splash gives way to the start screen
  while IFS= read -r line; do
    set -- $line
    case "$1" in
      until) sleep 1 ;;
      wait) sleep "$(awk "BEGIN{print $2/60}")" ;;
      tap) DISPLAY=$disp xdotool mousemove --window "$win" "$2" "$3" click 1; sleep 0.25 ;;
    esac
  done <<< "$steps"
  sleep 3  # whatever still moves settles
  DISPLAY=$disp import -window "$win" "$out/window-$name.png"
  kill "$pid" 2>/dev/null; wait "$pid" 2>/dev/null || true
  kill "$xpid"; wait "$xpid" 2>/dev/null || true
  rm -rf "$store"
}
for s in start play levels options results; do
  steps_var="${s}_steps"
  shoot_window "$s" "${!steps_var}"
done

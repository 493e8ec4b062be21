#!/usr/bin/env bash
# Resident memory of the real game over a long session, read from
# /proc/PID/status (VmRSS) while it plays every level in turn, each won with
# its five finds and left with Next:
#   headless: from level 10 to level 300, with a `state` written every 10
#             levels (goal: at most 5 MB of growth);
#   window:   in a real window (Xvfb), from level 10 to level 60, played with
#             xdotool (goal: at most 5 MB of growth).
#
#   bash scripts/memory-growth.sh [headless|window|both]     (both by default)
# Needs xvfb and xdotool for the window (scripts/install-deps.sh).
set -euo pipefail
mode=${1:-both}
root=$(cd "$(dirname "$0")/.." && pwd)
bin=${TS_BIN:-$root/build/twinsight}
data=${TS_DATA:-$root/build/data}
goal=5
work=$(mktemp -d)
pids=()
cleanup() {
  for p in "${pids[@]}"; do kill "$p" 2>/dev/null || true; done
  wait 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT

rss_kb() { awk '/^VmRSS:/ { print $2 }' "/proc/$1/status"; }

# The five finds of each level: "x y" pairs of the top copy, one level a line.
awk '!/^#/ && NF >= 21 { printf "%d", $1; for (d = 0; d < 5; d++) printf " %d %d", $(2 + 4 * d), $(3 + 4 * d); print "" }' \
  "$data/levels/table.txt" >"$work/finds"
finds_of() { awk -v l="$1" '$1 == l { $1 = ""; print }' "$work/finds"; }

report() {  # name from to kb_from kb_to
  awk -v n="$1" -v a="$2" -v b="$3" -v f="$4" -v t="$5" -v goal="$goal" 'BEGIN {
    g = (t - f) / 1024
    printf "%s: %.1f MB at level %d, %.1f MB at level %d: %+.1f MB (goal at most %d MB) %s\n",
      n, f / 1024, a, t / 1024, b, g, goal, (g <= goal ? "met" : "MISSED")
    exit (g <= goal ? 0 : 1) }'
}

headless() {
  local fifo="$work/script" state="$work/state.json" pid level at10=0 at300=0 line
  mkfifo "$fifo"
  "$bin" --headless --data "$data" --storage "$work/headless" --script - <"$fifo" >/dev/null 2>&1 &
  pid=$!
  pids+=("$pid")
  exec 3>"$fifo"
  # One script line at a time; `state` lines are waited for, so that the
  # reading below sees the game where the script has brought it.
  send() { printf '%s\n' "$@" >&3; }
  sync_state() {
    rm -f "$state"
    send "state $state"
    until [ -s "$state" ]; do sleep 0.05; kill -0 "$pid" || { echo "memory-growth: the game ended" >&2; exit 1; }; done
  }
  # The commands that win each level and go on to the next, written ahead.
  awk '{ print "wait " ($1 == 1 ? 120 : 121) > ("'"$work"'/level-" $1)
         for (i = 2; i < NF; i += 2) print "tap " $i " " $(i + 1) "\nwait 1" > ("'"$work"'/level-" $1)
         print "wait 150" > ("'"$work"'/level-" $1)
         if ($1 < 300) print "tap 240 335\nuntil rPlay max 120\nwait 2" > ("'"$work"'/level-" $1) }' "$work/finds"
  send "until rStart" "tap 240 420" "until rPlay max 30" "wait 30" "tap 240 82" "wait 1"
  for level in $(seq 1 300); do
    if [ "$level" -eq 10 ]; then sync_state; at10=$(rss_kb "$pid"); fi
    if [ "$level" -gt 10 ] && [ $((level % 10)) -eq 0 ]; then sync_state; fi
    cat "$work/level-$level" >&3
  done
  sync_state
  line=$(grep -o '"level":[0-9]*' "$state" | head -1)
  [ "$line" = '"level":301' ] || { echo "memory-growth: the run did not win level 300 ($line)" >&2; exit 1; }
  at300=$(rss_kb "$pid")
  send "quit"
  exec 3>&-
  wait "$pid" || true
  report "headless, a state every 10 levels" 10 300 "$at10" "$at300"
}

window() {
  for tool in Xvfb xdotool; do
    command -v "$tool" >/dev/null || { echo "memory-growth: $tool is missing (bash scripts/install-deps.sh)" >&2; exit 1; }
  done
  local disp=":$((300 + RANDOM % 100))" pid win="" level at10=0 at60=0 WIDTH HEIGHT
  Xvfb "$disp" -screen 0 720x1280x24 -nolisten tcp >/dev/null 2>&1 &
  pids+=("$!")
  sleep 0.5
  mkdir -p "$work/window"
  # Without the house ads no card covers the results between levels.
  printf 'houseads = off\n' >"$work/deploy.ini"
  DISPLAY=$disp SDL_AUDIODRIVER=dummy "$bin" --data "$data" --storage "$work/window" --config "$work/deploy.ini" \
    >/dev/null 2>&1 &
  pid=$!
  pids+=("$pid")
  for _ in $(seq 50); do
    win=$(DISPLAY=$disp xdotool search --name '^Twinsight$' 2>/dev/null | head -1 || true)
    [ -n "$win" ] && break
    sleep 0.2
  done
  [ -n "$win" ] || { echo "memory-growth: no window" >&2; exit 1; }
  eval "$(DISPLAY=$disp xdotool getwindowgeometry --shell "$win" | grep -E '^(WIDTH|HEIGHT)=')"
  click() {  # a point of the 480 x 800 screen
    DISPLAY=$disp xdotool mousemove --window "$win" "$(($1 * WIDTH / 480))" "$(($2 * HEIGHT / 800))" \
      mousedown 1 sleep 0.05 mouseup 1
    sleep 0.1
  }
  sleep 3
  click 240 420  # play
  sleep 1
  click 240 82   # the tutorial's close
  for level in $(seq 1 60); do
    [ "$level" -eq 10 ] && at10=$(rss_kb "$pid")
    sleep 2.3  # the level banner
    set -- $(finds_of "$level")
    while [ $# -ge 2 ]; do click "$1" "$2"; shift 2; done
    sleep 3    # the medal, then the results panel
    [ "$level" -lt 60 ] && click 240 335  # Next
    sleep 0.3
  done
  at60=$(rss_kb "$pid")
  local reached
  reached=$(awk -F= '$1 == "level" { print $2 }' "$work/window/save.ini")
  [ "$reached" = 61 ] || { echo "memory-growth: the window run reached level ${reached:-?}, not 61" >&2; exit 1; }
  report "window" 10 60 "$at10" "$at60"
}

status=0
case "$mode" in
  headless) headless || status=1 ;;
  window) window || status=1 ;;
  both) headless || status=1; window || status=1 ;;
  *) echo "usage: memory-growth.sh [headless|window|both]" >&2; exit 2 ;;
esac
exit $status

#!/usr/bin/env bash
# CPU use of the desktop build in a real window (Xvfb, Mesa's software
# OpenGL) while nothing moves: on the start screen, then on a level's play
# screen once its banner has gone. Read from /proc/PID/stat (every thread of
# the process, the renderer's included) over a few seconds.
#   bash scripts/idle-cpu.sh [SECONDS]        (5 by default; goal: at most 3 % each)
set -euo pipefail
secs=${1:-5}
root=$(cd "$(dirname "$0")/.." && pwd)
bin=${TS_BIN:-$root/build/twinsight}
goal=3
for tool in Xvfb xdotool; do
  command -v "$tool" >/dev/null || { echo "idle-cpu: $tool is missing (bash scripts/install-deps.sh)" >&2; exit 1; }
done

disp=:$((200 + RANDOM % 100))
store=$(mktemp -d)
Xvfb "$disp" -screen 0 720x1280x24 -nolisten tcp >/dev/null 2>&1 &
xpid=$!
pid=""
cleanup() {
  [ -n "$pid" ] && kill "$pid" 2>/dev/null && wait "$pid" 2>/dev/null
  kill "$xpid" 2>/dev/null && wait "$xpid" 2>/dev/null
  rm -rf "$store"
}
trap cleanup EXIT
sleep 0.5
DISPLAY=$disp SDL_AUDIODRIVER=${SDL_AUDIODRIVER:-dummy} "$bin" --storage "$store" >/dev/null 2>&1 &
pid=$!

ticks() {  # user + system clock ticks of the process so far
  awk '{ sub(/^.*\) /, ""); print $12 + $13 }' "/proc/$pid/stat"
}
measure() {  # name
  local hz t0 t1 w0 w1
  hz=$(getconf CLK_TCK)
  t0=$(ticks); w0=$(date +%s.%N)
  sleep "$secs"
  t1=$(ticks); w1=$(date +%s.%N)
  awk -v n="$1" -v d="$((t1 - t0))" -v hz="$hz" -v w="$(awk -v a="$w0" -v b="$w1" 'BEGIN{print b-a}')" -v goal="$goal" \
    'BEGIN { p = 100 * d / hz / w; printf "%s: %.1f %% of a core (goal at most %d %%) %s\n", n, p, goal, (p <= goal ? "met" : "MISSED"); exit (p <= goal ? 0 : 1) }'
}

win=""
for _ in $(seq 50); do
  win=$(DISPLAY=$disp xdotool search --name Twinsight 2>/dev/null | head -1) && [ -n "$win" ] && break
  sleep 0.1
done
[ -n "$win" ] || { echo "idle-cpu: no window" >&2; exit 1; }
status=0
sleep 3  # the splash gives way to the start screen, which settles
measure "start screen" || status=1
DISPLAY=$disp xdotool mousemove --window "$win" 240 420 click 1
sleep 1.5  # the first level opens with the tutorial: "Let's go!" closes it
DISPLAY=$disp xdotool mousemove --window "$win" 240 82 click 1
sleep 4  # the level's banner holds for two seconds, then goes
measure "play screen" || status=1
exit $status

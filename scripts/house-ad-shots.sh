#!/usr/bin/env bash
# Pictures of the desktop's house ads in a real window (Xvfb): the banner on
# the play screen and the interstitial card after a lost attempt. They use the
# content pack's sample promotion folder, so no network is needed.
#
#   bash scripts/house-ad-shots.sh [BUILD_DIR] [OUT_DIR]   (build, docs/images)
# Needs xvfb, xdotool and imagemagick (scripts/install-deps.sh).
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
build="${1:-$root/build}"
out="${2:-$root/docs/images}"
display=":$((90 + RANDOM % 9))"
storage="$(mktemp -d)"
trap 'kill "$game" "$xvfb" 2>/dev/null || true; rm -rf "$storage"' EXIT

Xvfb "$display" -screen 0 600x900x24 -nolisten tcp &
xvfb=$!
export DISPLAY="$display" SDL_AUDIODRIVER=dummy
sleep 1
"$build/twinsight" --storage "$storage" --lang en --network off &
game=$!

window=""
for _ in $(seq 50); do
  window="$(xdotool search --name '^Twinsight$' 2>/dev/null | head -1 || true)"
  [ -n "$window" ] && break
  sleep 0.2
done
[ -n "$window" ] || { echo "no game window" >&2; exit 1; }
eval "$(xdotool getwindowgeometry --shell "$window")"  # X, Y, WIDTH, HEIGHT

# A point of the 480 x 800 screen, in the window.
click() {
  xdotool mousemove --window "$window" "$(( $1 * WIDTH / 480 ))" "$(( $2 * HEIGHT / 800 ))"
  xdotool mousedown 1; sleep 0.1; xdotool mouseup 1; sleep 0.3
}
shot() { import -window "$window" "$out/$1"; echo "wrote $out/$1"; }

sleep 3              # the splash, then the start screen
click 240 420        # play
sleep 3              # the level banner goes
click 240 82         # the first level's how-to-play card: "Let's go!"
sleep 3
shot house-banner.png
for _ in 1 2 3; do click 100 200; done   # three misses lose the attempt
sleep 4.5            # 1.5 s to the interstitial, then 2 s to its close mark
shot house-interstitial.png

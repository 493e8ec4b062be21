#!/usr/bin/env bash
# Plays level 1 headless with the given binary and no --data, so that the
# binary finds its own content pack (beside it in a build folder, under
# ../share/twinsight once installed): the tutorial closed, the five
# differences tapped where the pack's level table puts them. Passes when the
# save records level 1 as won.
#   play-level-1.sh BINARY
set -euo pipefail
bin=$1
dir=$(cd "$(dirname "$bin")" && pwd)
table=$dir/data/levels/table.txt
[ -f "$table" ] || table=$dir/../share/twinsight/levels/table.txt
[ -f "$table" ] || { echo "play-level-1: no level table beside $bin or under its share folder" >&2; exit 1; }
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
{
  echo "until rStart"
  echo "tap 240 420"
  echo "until rPlay max 30"
  echo "wait 30"
  echo "tap 240 82"  # "Let's go!" closes the tutorial of a fresh game
  echo "wait 121"    # the level banner holds taps for two seconds
  awk '$1 == 1 { for (i = 0; i < 5; i++) printf "tap %d %d\nwait 1\n", $(2 + 4 * i), $(3 + 4 * i) }' "$table"
  echo "wait 92"
} >"$work/script"
mkdir "$work/storage"
"$bin" --headless --storage "$work/storage" --script "$work/script" --state "$work/state.json"
python3 - "$work/state.json" <<'PY'
import json, sys
state = json.load(open(sys.argv[1]))
won = state["nivel"][0]
print(f"play-level-1: level 1 {'won' if won > 0 else 'NOT won'} (nivel[0] = {won}), screen {state['screen']}")
sys.exit(0 if won > 0 else 1)
PY

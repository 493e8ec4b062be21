#!/usr/bin/env bash
# The layering check must fail on a tree where core/ includes play/, and on
# one where play/ includes screens/, and pass on a tree that points down.
set -euo pipefail
check="$1"
tree="$(mktemp -d)"
trap 'rm -rf "$tree"' EXIT
mkdir -p "$tree"/{core,play,screens,engine}
echo '#include "engine/Runtime.h"' >"$tree/core/Ok.h"
echo '#include "core/Ok.h"' >"$tree/play/Ok.h"
bash "$check" "$tree" >/dev/null || { echo "a tree that points down was refused"; exit 1; }
echo '#include "play/Ok.h"' >"$tree/core/Up.cpp"
if bash "$check" "$tree" >/dev/null 2>&1; then echo "core/ including play/ was not caught"; exit 1; fi
rm "$tree/core/Up.cpp"
echo '  #include "screens/Menu.h"' >"$tree/play/Side.cpp"
if bash "$check" "$tree" >/dev/null 2>&1; then echo "play/ including screens/ was not caught"; exit 1; fi
echo "the layering check catches upward and sideways includes"

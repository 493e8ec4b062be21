#!/usr/bin/env bash
# The layering check must fail on a tree where core/ includes play/, on one
# where play/ includes screens/, and on one whose engine library links a
# platform library; and pass on a tree that points down.
set -euo pipefail
check="$1"
tree="$(mktemp -d)"
trap 'rm -rf "$tree"' EXIT
mkdir -p "$tree"/{core,play,screens,engine}
echo '#include "engine/Runtime.h"' >"$tree/core/Ok.h"
echo '#include "core/Ok.h"' >"$tree/play/Ok.h"
printf 'target_link_libraries(ts_engine PUBLIC\n  SDL2::SDL2 nlohmann_json::nlohmann_json)\n' >"$tree/engine/CMakeLists.txt"
printf 'target_link_libraries(ts_platform PUBLIC ts_core ts_engine ts_desktop_services)\n' >"$tree/CMakeLists.txt"
bash "$check" "$tree" >/dev/null || { echo "a tree that points down was refused"; exit 1; }
printf '# the window library\ntarget_link_libraries(ts_engine INTERFACE\n  ts_os_desktop)\n' >>"$tree/CMakeLists.txt"
if bash "$check" "$tree" >/dev/null 2>&1; then echo "the engine linking a platform library was not caught"; exit 1; fi
printf 'target_link_libraries(ts_engine PUBLIC\n  SDL2::SDL2 nlohmann_json::nlohmann_json)\n' >"$tree/CMakeLists.txt"
printf 'target_link_libraries(ts_core PUBLIC ts_i18n $<BUILD_INTERFACE:ts_promo>)\n' >"$tree/engine/CMakeLists.txt"
if bash "$check" "$tree" >/dev/null 2>&1; then echo "core linking promo was not caught"; exit 1; fi
rm "$tree/engine/CMakeLists.txt" "$tree/CMakeLists.txt"
echo '#include "play/Ok.h"' >"$tree/core/Up.cpp"
if bash "$check" "$tree" >/dev/null 2>&1; then echo "core/ including play/ was not caught"; exit 1; fi
rm "$tree/core/Up.cpp"
echo '  #include "screens/Menu.h"' >"$tree/play/Side.cpp"
if bash "$check" "$tree" >/dev/null 2>&1; then echo "play/ including screens/ was not caught"; exit 1; fi
echo "the layering check catches upward and sideways includes and links"

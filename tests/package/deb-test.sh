#!/usr/bin/env bash
# Builds the Debian package with CPack, holds it to lintian (no errors), then
# unpacks it into a scratch root (dpkg -x, as a player's machine would lay it
# out under /usr) and plays level 1 from there.
#   deb-test.sh BUILD_DIR
set -euo pipefail
build=$(cd "$1" && pwd)
out=$build/package
rm -rf "$out"
cpack --config "$build/CPackConfig.cmake" -B "$out" >"$build/package.log" 2>&1 || { cat "$build/package.log"; exit 1; }
deb=$(ls "$out"/twinsight_*.deb)
echo "deb-test: $(basename "$deb"), $(($(stat -c %s "$deb") / 1024 / 1024)) MB"
dpkg-deb --field "$deb" Depends
lintian --fail-on error --suppress-tags-from-file /dev/null "$deb"
root=$(mktemp -d)
trap 'rm -rf "$root"' EXIT
dpkg -x "$deb" "$root"
bash "$(dirname "$0")/play-level-1.sh" "$root/usr/games/twinsight"

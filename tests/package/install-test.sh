#!/usr/bin/env bash
# Installs the build into a scratch prefix (cmake --install) and checks what a
# desktop finds there: the menu entry and the metainfo pass their validators,
# the icon is there in every size at that size, the manual reads without
# warnings, and the installed game answers --version and --help and plays
# level 1 from the prefix.
#   install-test.sh BUILD_DIR VERSION
set -euo pipefail
build=$1 version=$2
prefix=$(mktemp -d)
trap 'rm -rf "$prefix"' EXIT
cmake --install "$build" --prefix "$prefix" >/dev/null
share=$prefix/share
id=com.twinsight.game

desktop-file-validate "$share/applications/$id.desktop"
appstreamcli validate --no-net --pedantic "$share/metainfo/$id.metainfo.xml"

# A PNG's width and height are the two big-endian words after its IHDR tag.
for size in 48 64 128 256 512; do
  icon=$share/icons/hicolor/${size}x${size}/apps/twinsight.png
  got=$(od -An -tu1 -j16 -N8 "$icon" | awk '{ printf "%dx%d", $3 * 256 + $4, $7 * 256 + $8 }')
  [ "$got" = "${size}x${size}" ] || { echo "icon $icon is $got, not ${size}x${size}" >&2; exit 1; }
done

warnings=$(zcat "$share/man/man6/twinsight.6.gz" | LC_ALL=C.UTF-8 MANWIDTH=80 groff -man -Tutf8 -ww -z 2>&1)
[ -z "$warnings" ] || { echo "the manual: $warnings" >&2; exit 1; }

bin=$prefix/bin/twinsight
[ "$("$bin" --version)" = "twinsight $version" ] || { echo "--version says: $("$bin" --version)" >&2; exit 1; }
for flag in --help -h; do
  help=$("$bin" "$flag")
  grep -q "save.ini" <<<"$help" || { echo "$flag does not say where the save lives" >&2; exit 1; }
done
bash "$(dirname "$0")/play-level-1.sh" "$bin"

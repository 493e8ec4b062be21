#!/usr/bin/env bash
# The game's layers depend one way only. Each folder may include itself and
# the folders listed after it here; an include of anything else (a higher
# layer, or a sibling at the same height) is reported and fails the check.
# The same holds for the libraries the build links: a layer's library
# (ts_engine, ts_core, ...) may link only the libraries of the layers it may
# include, and every ts_platform*, ts_desktop*, ts_web*, ts_headless* or ts_os*
# library counts as the platform's, so the engine never links a backend.
#
#   bash scripts/check-layers.sh [ROOT]     (ROOT: the source tree, default ..)
set -euo pipefail
root="${1:-$(cd "$(dirname "$0")/.." && pwd)}"

declare -A allowed=(
  [platform]="platform game core i18n engine"
  [game]="game play screens promo widgets core i18n engine"
  [play]="play widgets core i18n engine"
  [screens]="screens widgets core i18n engine"
  [promo]="promo widgets core i18n engine"
  [widgets]="widgets core i18n engine"
  [core]="core i18n engine"
  [i18n]="i18n engine"
  [engine]="engine"
)
layers="${!allowed[*]}"

bad=0
for layer in $layers; do
  [ -d "$root/$layer" ] || continue
  while IFS= read -r hit; do
    file="${hit%%:*}"
    rest="${hit#*:}"; line="${rest%%:*}"
    target="$(sed -E 's/.*#include "([^"]+)".*/\1/' <<<"$rest")"
    top="${target%%/*}"
    # A bare name is a file of the same folder; only our own folders are layered.
    [ "$top" = "$target" ] && continue
    [[ " $layers " == *" $top "* ]] || continue
    if [[ " ${allowed[$layer]} " != *" $top "* ]]; then
      echo "${file#"$root"/}:$line: $layer/ may not include $target (allowed: ${allowed[$layer]})"
      bad=1
    fi
  done < <(grep -rHn --include='*.h' --include='*.cpp' -E '^[[:space:]]*#[[:space:]]*include[[:space:]]+"' "$root/$layer" || true)
done

# The layer of one of our libraries, or nothing for any other library.
layer_of_library() {
  local name="${1#ts_}"
  [ "$name" = "$1" ] && return 0
  case "$name" in
    platform* | desktop* | web* | headless* | os*) echo platform ;;
    *) [[ " $layers " == *" $name "* ]] && echo "$name" ;;
  esac
  return 0
}

# Every target_link_libraries(TARGET ...) of the build files, one a line as
# "FILE TARGET LIBRARY...": only our own libraries, also from inside a
# generator expression.
link_lines() {
  find "$root" \( -name 'build*' -o -name node_modules -o -name '.git' \) -prune -o \
    \( -name CMakeLists.txt -o -name '*.cmake' \) -type f -print |
    while IFS= read -r f; do
      perl -0777 -ne 'while (/^[ \t]*target_link_libraries\s*\(([^)]*)\)/mg) {
          my $args = $1; $args =~ s/#[^\n]*//g; $args =~ s/^\s+//;
          my ($target, $rest) = split /\s+/, $args, 2; my @libs = ($rest // "") =~ /(?<![\w-])(ts_\w+)/g;
          print "$ARGV $target @libs\n" }' "$f"
    done
}

while read -r file target libs; do
  from="$(layer_of_library "$target")"
  [ -n "$from" ] || continue
  for lib in $libs; do
    to="$(layer_of_library "$lib")"
    [ -n "$to" ] || continue
    if [[ " ${allowed[$from]} " != *" $to "* ]]; then
      echo "${file#"$root"/}: $target ($from/) may not link $lib ($to/; allowed: ${allowed[$from]})"
      bad=1
    fi
  done
done < <(link_lines)

if [ "$bad" -ne 0 ]; then
  echo "check-layers: includes or links that point up or sideways (see docs/style.md)" >&2
  exit 1
fi
echo "check-layers: every include and every link points down"

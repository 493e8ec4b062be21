#!/usr/bin/env bash
# The game's layers depend one way only. Each folder may include itself and
# the folders listed after it here; an include of anything else (a higher
# layer, or a sibling at the same height) is reported and fails the check.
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

if [ "$bad" -ne 0 ]; then
  echo "check-layers: includes that point up or sideways (see docs/style.md)" >&2
  exit 1
fi
echo "check-layers: every include points down"

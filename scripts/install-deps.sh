#!/usr/bin/env bash
# Installs every Debian 12 package the game, its tools and its tests need.
# Safe to run again: apt-get skips what is already there.
set -euo pipefail
packages=(
  build-essential cmake pkg-config
  libsdl2-dev libsdl2-image-dev libsdl2-mixer-dev libsdl2-ttf-dev
  libcurl4-openssl-dev libsimpleini-dev libcairo2-dev libfontconfig-dev zlib1g-dev
  nlohmann-json3-dev libgtest-dev libgmock-dev googletest libbenchmark-dev
  fonts-dejavu-core fonts-wqy-microhei
  xvfb xauth xdotool imagemagick
  clang-format-14
  clang-14 libclang-rt-14-dev
  emscripten chromium python3
  brotli   # the web build's precompressed .br files (gzip alone without it)
  xdotool imagemagick   # scripts/house-ad-shots.sh: pictures of the real window
  # The install rules' and the Debian package's checks: CPack's dependency
  # search, the package's lint, the menu entry's and the metainfo's validators.
  dpkg-dev lintian desktop-file-utils appstream groff-base
)
# The web build's browser test drives Chromium from node; a machine may have
# its own node (with npm) already, which Debian's packages would fight.
command -v node >/dev/null || packages+=(nodejs)
command -v npm >/dev/null || packages+=(npm)
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  SUDO=""
  [ "$(id -u)" -ne 0 ] && SUDO="sudo"
  $SUDO apt-get update
  DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y --no-install-recommends "${missing[@]}"
fi

#!/usr/bin/env bash
# Builds the libraries of the web build (SDL2, SDL2_image with PNG and JPEG,
# SDL2_ttf with freetype, SDL2_mixer with WAV, and zlib, libpng, libjpeg,
# freetype under them) for WebAssembly from Debian's source packages, into a
# prefix outside the source tree. Emscripten's own ports download from the
# internet, so they are not used.
#
#   bash scripts/web-deps.sh        # prints nothing new when the prefix is complete
#
# The prefix is $TS_WEB_DEPS (default ~/.cache/twinsight-web); each library
# leaves a stamp there and is rebuilt only when its stamp is missing.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/web-env.sh

prefix="$TS_WEB_DEPS"
src="$prefix/src"
jobs=$(nproc)
mkdir -p "$prefix" "$src"

# apt-get source needs deb-src entries. A list of its own, with both types so
# the binary lists stay (a deb-src-only entry would drop them at the next update).
ensure_sources() {
  local list=/etc/apt/sources.list.d/twinsight-web-src.sources
  [ -f "$list" ] && return
  local SUDO=""
  [ "$(id -u)" -ne 0 ] && SUDO="sudo"
  $SUDO tee "$list" >/dev/null <<'EOF'
Types: deb deb-src
URIs: http://deb.debian.org/debian
Suites: bookworm bookworm-updates
Components: main
Signed-By: /usr/share/keyrings/debian-archive-keyring.gpg
EOF
  # The main archive's binary lists are named twice now; apt says so, harmlessly.
  $SUDO apt-get update -qq 2>&1 | grep -v 'configured multiple times' || true
}

# Unpacks a source package into $src/NAME once; prints its folder. A version
# from the security pool may lack its .dsc there, so on failure each listed
# version is asked for by number, newest first.
fetch() {
  local name=$1 dir="$src/$1"
  if [ ! -d "$dir" ]; then
    ensure_sources
    local work="$src/.$name"
    rm -rf "$work" && mkdir -p "$work"
    if ! (cd "$work" && apt-get source -qq "$name" >/dev/null 2>&1); then
      local version got=""
      for version in $(apt-cache showsrc "$name" | awk '/^Version:/ {print $2}' | sort -rV); do
        (cd "$work" && apt-get source -qq "$name=$version" >/dev/null 2>&1) && { got=1; break; }
      done
      [ -n "$got" ] || { echo "web-deps: no source package for $name" >&2; return 1; }
    fi
    local unpacked
    unpacked=$(find "$work" -mindepth 1 -maxdepth 1 -type d | head -n1)
    mv "$unpacked" "$dir"
    rm -rf "$work"
  fi
  echo "$dir"
}

declare -A library=([zlib]=libz.a [png]=libpng16.a [jpeg]=libjpeg.a [freetype]=libfreetype.a [sdl]=libSDL2.a
  [image]=libSDL2_image.a [ttf]=libSDL2_ttf.a [mixer]=libSDL2_mixer.a)
done_stamp() { [ -f "$prefix/.built-$1" ] && [ -f "$prefix/lib/${library[$1]}" ]; }
stamp() { touch "$prefix/.built-$1"; }

cmake_lib() {  # NAME SOURCE-DIR cmake-args...
  local name=$1 dir=$2
  shift 2
  rm -rf "$src/build-$name"
  emcmake cmake -S "$dir" -B "$src/build-$name" -G "Unix Makefiles" \
    -DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_PREFIX="$prefix" -DCMAKE_PREFIX_PATH="$prefix" \
    -DCMAKE_FIND_ROOT_PATH="$prefix" -DCMAKE_TRY_COMPILE_TARGET_TYPE=STATIC_LIBRARY \
    -DBUILD_SHARED_LIBS=OFF -DCMAKE_POLICY_DEFAULT_CMP0077=NEW "$@" >"$src/build-$name.log" 2>&1 ||
    { tail -n 40 "$src/build-$name.log"; return 1; }
  cmake --build "$src/build-$name" -j"$jobs" >>"$src/build-$name.log" 2>&1 ||
    { tail -n 40 "$src/build-$name.log"; return 1; }
  cmake --install "$src/build-$name" >>"$src/build-$name.log" 2>&1
  rm -rf "$src/build-$name"
}

zlib_a=(-DZLIB_LIBRARY="$prefix/lib/libz.a" -DZLIB_INCLUDE_DIR="$prefix/include")
png_a=(-DPNG_LIBRARY="$prefix/lib/libpng16.a" -DPNG_PNG_INCLUDE_DIR="$prefix/include")

build_zlib() {
  # Debian's tarball lacks a file its CMake build wants; its configure works.
  local dir
  dir=$(fetch zlib)
  (cd "$dir" && emconfigure ./configure --static --prefix="$prefix" >"$src/zlib.log" 2>&1 &&
    emmake make -j"$jobs" libz.a >>"$src/zlib.log" 2>&1 && emmake make install >>"$src/zlib.log" 2>&1 &&
    make distclean >/dev/null 2>&1 || true)
  [ -f "$prefix/lib/libz.a" ] || { tail -n 40 "$src/zlib.log"; return 1; }
}

build_png() {
  local dir
  dir=$(fetch libpng1.6)
  cmake_lib libpng "$dir" "${zlib_a[@]}" -DPNG_SHARED=OFF -DPNG_STATIC=ON -DPNG_TESTS=OFF \
    -DPNG_EXECUTABLES=OFF -DPNG_HARDWARE_OPTIMIZATIONS=OFF -DSKIP_INSTALL_PROGRAMS=ON
}

build_jpeg() {
  # Its size checks look for a marker in the compiled program, which emcc puts
  # in the .wasm rather than the output file: the sizes of wasm32 are given.
  local dir
  dir=$(fetch libjpeg-turbo)
  cmake_lib libjpeg "$dir" -DHAVE_SIZE_T=TRUE -DSIZE_T=4 -DHAVE_UNSIGNED_LONG=TRUE \
    -DUNSIGNED_LONG=4 -DENABLE_SHARED=OFF -DENABLE_STATIC=ON -DWITH_SIMD=OFF \
    -DWITH_TURBOJPEG=OFF -DWITH_JAVA=OFF -DCMAKE_INSTALL_LIBDIR="$prefix/lib"
}

build_freetype() {
  local dir
  dir=$(fetch freetype)
  cmake_lib freetype "$dir" "${zlib_a[@]}" -DFT_DISABLE_HARFBUZZ=ON -DFT_DISABLE_BZIP2=ON \
    -DFT_DISABLE_BROTLI=ON -DFT_DISABLE_PNG=ON -DFT_REQUIRE_ZLIB=ON -DCMAKE_INSTALL_LIBDIR=lib
}

build_sdl() {
  local dir
  dir=$(fetch libsdl2)
  cmake_lib sdl2 "$dir" -DSDL_SHARED=OFF -DSDL_STATIC=ON -DSDL_THREADS=OFF -DSDL_TEST=OFF \
    -DSDL2_DISABLE_SDL2MAIN=ON -DCMAKE_INSTALL_LIBDIR=lib
}

sdl_a=(-DSDL2_DIR="$prefix/lib/cmake/SDL2")

build_image() {
  local dir
  dir=$(fetch libsdl2-image)
  cmake_lib sdl2_image "$dir" "${sdl_a[@]}" "${zlib_a[@]}" "${png_a[@]}" \
    -DJPEG_LIBRARY="$prefix/lib/libjpeg.a" -DJPEG_INCLUDE_DIR="$prefix/include" \
    -DSDL2IMAGE_VENDORED=OFF -DSDL2IMAGE_DEPS_SHARED=OFF -DSDL2IMAGE_SAMPLES=OFF -DSDL2IMAGE_TESTS=OFF \
    -DSDL2IMAGE_BACKEND_STB=OFF -DSDL2IMAGE_PNG=ON -DSDL2IMAGE_JPG=ON -DSDL2IMAGE_AVIF=OFF -DSDL2IMAGE_BMP=OFF \
    -DSDL2IMAGE_GIF=OFF -DSDL2IMAGE_JXL=OFF -DSDL2IMAGE_LBM=OFF -DSDL2IMAGE_PCX=OFF -DSDL2IMAGE_PNM=OFF \
    -DSDL2IMAGE_QOI=OFF -DSDL2IMAGE_SVG=OFF -DSDL2IMAGE_TGA=OFF -DSDL2IMAGE_TIF=OFF -DSDL2IMAGE_WEBP=OFF \
    -DSDL2IMAGE_XCF=OFF -DSDL2IMAGE_XPM=OFF -DSDL2IMAGE_XV=OFF -DCMAKE_INSTALL_LIBDIR=lib
}

build_ttf() {
  local dir
  dir=$(fetch libsdl2-ttf)
  cmake_lib sdl2_ttf "$dir" "${sdl_a[@]}" "${zlib_a[@]}" \
    -DFREETYPE_LIBRARY="$prefix/lib/libfreetype.a" -DFREETYPE_INCLUDE_DIRS="$prefix/include/freetype2" \
    -DSDL2TTF_VENDORED=OFF -DSDL2TTF_HARFBUZZ=OFF -DSDL2TTF_SAMPLES=OFF -DCMAKE_INSTALL_LIBDIR=lib
}

build_mixer() {
  local dir
  dir=$(fetch libsdl2-mixer)
  cmake_lib sdl2_mixer "$dir" "${sdl_a[@]}" -DSDL2MIXER_VENDORED=OFF \
    -DSDL2MIXER_DEPS_SHARED=OFF -DSDL2MIXER_SAMPLES=OFF -DSDL2MIXER_WAVE=ON -DSDL2MIXER_CMD=OFF \
    -DSDL2MIXER_FLAC=OFF -DSDL2MIXER_MOD=OFF -DSDL2MIXER_MIDI=OFF -DSDL2MIXER_MP3=OFF -DSDL2MIXER_OPUS=OFF \
    -DSDL2MIXER_VORBIS=OFF -DSDL2MIXER_OGG=OFF -DCMAKE_INSTALL_LIBDIR=lib
}

for lib in zlib png jpeg freetype sdl image ttf mixer; do
  done_stamp "$lib" && continue
  echo "web-deps: building $lib"
  start=$SECONDS
  "build_$lib"
  stamp "$lib"
  echo "web-deps: $lib done in $((SECONDS - start)) s"
done

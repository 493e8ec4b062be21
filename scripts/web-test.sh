#!/usr/bin/env bash
# The web build tested in a real browser: builds the web libraries (cached)
# and the `web` preset, serves build-web/ on 127.0.0.1 and drives Debian's
# Chromium through tests/web/browser-test.mjs. Needs the default build (the
# content pack and the headless binary the screenshots are compared with).
#
#   bash scripts/web-test.sh
#
# Skips, saying so, only when it cannot run at all: no emscripten, no
# Chromium, no node, or puppeteer-core cannot be had from the npm registry.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/web-env.sh

skip() {
  echo "=== WEB TEST SKIPPED: $* ===" >&2
  exit 0
}
command -v emcc >/dev/null || skip "emcc is missing (scripts/install-deps.sh installs emscripten)"
[ -x "${TS_CHROMIUM:-/usr/bin/chromium}" ] || skip "no Chromium at ${TS_CHROMIUM:-/usr/bin/chromium}"
command -v node >/dev/null && command -v npm >/dev/null || skip "node and npm are missing"
if [ ! -x build/twinsight ] || [ ! -f build/data/manifest/ui.ini ]; then
  echo "web test: build the default preset first (build/twinsight, build/data)" >&2
  exit 1
fi

start=$SECONDS
bash scripts/web-deps.sh
echo "web test: libraries ready after $((SECONDS - start)) s"
cmake --preset web >/dev/null
cmake --build --preset web -j"$(nproc)"
echo "web test: web build ready after $((SECONDS - start)) s"

# What a player downloads, as the server sends it: the build's brotli copy
# where there is one, else its gzip copy, else the file itself.
sent() { local n=0 f; for f in "$@"; do
  if [ -f "$f.br" ]; then n=$((n + $(stat -c %s "$f.br"))); elif [ -f "$f.gz" ]; then n=$((n + $(stat -c %s "$f.gz")));
  else n=$((n + $(stat -c %s "$f"))); fi; done; echo "$n"; }
mapfile -t first_files < <(ls build-web/index.html build-web/index.[0-9a-f]*.{js,wasm,data} | grep -v '\.\(gz\|br\)$')
first=$(sent "${first_files[@]}")
mapfile -t lazy_files < <(find build-web/lazy -type f ! -name '*.gz' ! -name '*.br')
later=$(sent "${lazy_files[@]}")
echo "web test: download, compressed: first screen $((first / 1024)) KiB, whole game $(((first + later) / 1024)) KiB"

# The browser driver, installed once per lock file beside the web libraries.
export TS_WEB_DRIVER="$TS_WEB_DEPS/driver"
mkdir -p "$TS_WEB_DRIVER"
if ! cmp -s tests/web/package-lock.json "$TS_WEB_DRIVER/package-lock.json" || [ ! -d "$TS_WEB_DRIVER/node_modules" ]; then
  cp tests/web/package.json tests/web/package-lock.json "$TS_WEB_DRIVER/"
  (cd "$TS_WEB_DRIVER" && PUPPETEER_SKIP_DOWNLOAD=1 npm ci --no-audit --no-fund --loglevel=error) ||
    { rm -f "$TS_WEB_DRIVER/package-lock.json"; skip "puppeteer-core could not be installed from the npm registry"; }
fi

# A point of level 1's top copy at least 70 pixels from each of its spots: a miss.
export TS_MISS_POINT
TS_MISS_POINT=$(awk '$1 == 1 {
  for (y = 40; y <= 280; y += 20) for (x = 40; x <= 440; x += 20) {
    far = 1
    for (i = 0; i < 5; i++) { dx = x - $(2 + 4 * i); dy = y - $(3 + 4 * i); if (dx * dx + dy * dy < 4900) far = 0 }
    if (far) { printf "[%d,%d]", x, y; exit }
  } }' build/data/levels/table.txt)

out=build-web/test
rm -rf "$out" && mkdir -p "$out"
serve_log="$out/serve.log"
bash scripts/web-serve.sh 0 >"$serve_log" 2>&1 &
server=$!
trap 'kill "$server" 2>/dev/null || true' EXIT
for _ in $(seq 50); do
  address=$(head -n1 "$serve_log")
  [ -n "$address" ] && break
  sleep 0.1
done
echo "web test: serving at $address"
node tests/web/browser-test.mjs "$address" build/twinsight "$out"
echo "web test: done in $((SECONDS - start)) s"

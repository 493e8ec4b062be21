#!/usr/bin/env bash
# Serves the web build (build-web/, made by the `web` preset) on 127.0.0.1
# and prints its address. Port 0 picks a free one.
#
#   bash scripts/web-serve.sh [PORT]     # default 8480; Ctrl-C stops it
set -euo pipefail
cd "$(dirname "$0")/.."
dir=${TS_WEB_DIR:-build-web}
[ -f "$dir/index.html" ] || { echo "no $dir/index.html: build the web preset first (README, Web build)" >&2; exit 1; }
exec python3 -u - "$dir" "${1:-8480}" <<'PY'
import functools, http.server, sys

class Handler(http.server.SimpleHTTPRequestHandler):
    extensions_map = {**http.server.SimpleHTTPRequestHandler.extensions_map,
                      ".wasm": "application/wasm", ".data": "application/octet-stream",
                      ".js": "text/javascript"}
    def log_message(self, *args):
        pass

server = http.server.ThreadingHTTPServer(("127.0.0.1", int(sys.argv[2])),
                                         functools.partial(Handler, directory=sys.argv[1]))
print(f"http://127.0.0.1:{server.server_address[1]}/", flush=True)
try:
    server.serve_forever()
except KeyboardInterrupt:
    pass
PY

#!/usr/bin/env bash
# Serves the web build (build-web/, made by the `web` preset) on 127.0.0.1
# and prints its address. Port 0 picks a free one.
#
#   bash scripts/web-serve.sh [PORT]     # default 8480; Ctrl-C stops it
#
# As a static host should (docs/web-hosting.md): a file's precompressed copy
# (FILE.br, else FILE.gz, made by the build) with its Content-Encoding when the
# browser accepts it; a year of caching for the content-hashed files
# (index.1a2b3c4d5e6f.wasm), an hour for the level pictures, and none without
# asking again for the page, the manifest and the service worker.
set -euo pipefail
cd "$(dirname "$0")/.."
dir=${TS_WEB_DIR:-build-web}
[ -f "$dir/index.html" ] || { echo "no $dir/index.html: build the web preset first (README, Web build)" >&2; exit 1; }
exec python3 -u - "$dir" "${1:-8480}" <<'PY'
import functools, http.server, os, re, sys, urllib.parse

HASHED = re.compile(r"\.[0-9a-f]{12}\.[a-z]+$")

class Handler(http.server.SimpleHTTPRequestHandler):
    extensions_map = {**http.server.SimpleHTTPRequestHandler.extensions_map,
                      ".wasm": "application/wasm", ".data": "application/octet-stream",
                      ".js": "text/javascript", ".webmanifest": "application/manifest+json"}

    def send_head(self):
        path = self.translate_path(self.path)
        if os.path.isdir(path):
            if not urllib.parse.urlsplit(self.path).path.endswith("/"):
                return super().send_head()  # the redirect to the folder's own address
            path = os.path.join(path, "index.html")
        if not os.path.isfile(path):
            self.send_error(404, "File not found")
            return None
        sent, encoding = path, None
        accepted = self.headers.get("Accept-Encoding", "")
        for name, suffix in (("br", ".br"), ("gzip", ".gz")):
            if re.search(r"\b%s\b" % name, accepted) and os.path.isfile(path + suffix):
                sent, encoding = path + suffix, name
                break
        f = open(sent, "rb")
        self.send_response(200)
        self.send_header("Content-Type", self.guess_type(path))
        self.send_header("Content-Length", str(os.fstat(f.fileno()).st_size))
        if encoding:
            self.send_header("Content-Encoding", encoding)
        self.send_header("Vary", "Accept-Encoding")
        if HASHED.search(os.path.basename(path)):
            self.send_header("Cache-Control", "public, max-age=31536000, immutable")
        elif "/lazy/" in path:
            self.send_header("Cache-Control", "public, max-age=3600")
        else:
            self.send_header("Cache-Control", "no-cache")
        self.end_headers()
        return f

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

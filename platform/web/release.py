#!/usr/bin/env python3
"""Makes build-web/ a web app that installs, works offline and downloads
little, after the game is linked:

- index.js, index.wasm and index.data copied under content-hashed names
  (index.1a2b3c4d5e6f.wasm), which a server may let browsers keep for a year;
- index.html from the shell, naming those files and their sizes;
- manifest.webmanifest and the icons (drawn by artgen into the pack's web/);
- sw.js, the offline copy, its two caches named by the hash of what they hold;
- a .gz (and, where Debian's brotli is installed, a .br) beside every file a
  player downloads that compression makes smaller, for the server to send
  with Content-Encoding (scripts/web-serve.sh, docs/web-hosting.md).

    release.py BUILD-DIR SHELL-DIR PACK-WEB-DIR
"""
import glob
import gzip
import hashlib
import json
import os
import shutil
import subprocess
import sys

GAME_FILES = ["index.js", "index.wasm", "index.data"]
ICONS = ["icon-192.png", "icon-512.png", "icon-maskable-192.png", "icon-maskable-512.png", "apple-touch-icon.png"]
# Already compressed: gzip or brotli would only add bytes.
STORED = (".png", ".jpg", ".gz", ".br")


def digest(paths):
    h = hashlib.sha256()
    for p in paths:
        h.update(os.path.basename(p).encode() + b"\0")
        with open(p, "rb") as f:
            h.update(f.read())
    return h.hexdigest()[:12]


def write(path, data):
    """Written aside and renamed, so a server never sends half a file."""
    data = data if isinstance(data, bytes) else data.encode()
    if os.path.exists(path):
        with open(path, "rb") as f:
            if f.read() == data:
                return
    with open(path + ".part", "wb") as f:
        f.write(data)
    os.replace(path + ".part", path)


def compress(path, brotli):
    """path.gz (and path.br), unless they are up to date or no smaller."""
    with open(path, "rb") as f:
        raw = f.read()
    size = len(raw)
    mtime = os.path.getmtime(path)
    gz = path + ".gz"
    if not os.path.exists(gz) or os.path.getmtime(gz) < mtime:
        packed = gzip.compress(raw, compresslevel=9, mtime=0)
        if len(packed) < size:
            write(gz, packed)
        elif os.path.exists(gz):
            os.remove(gz)
    br = path + ".br"
    if brotli and (not os.path.exists(br) or os.path.getmtime(br) < mtime):
        subprocess.run([brotli, "-f", "-q", "11", "-o", br, path], check=True)
        if os.path.getsize(br) >= size:
            os.remove(br)


def main():
    build, shell, pack_web = sys.argv[1:4]
    # The hashed copies; those of earlier builds go.
    names = {}
    for f in GAME_FILES:
        stem, ext = os.path.splitext(f)
        name = "%s.%s%s" % (stem, digest([os.path.join(build, f)]), ext)
        names[f] = name
        target = os.path.join(build, name)
        if not os.path.exists(target):
            shutil.copyfile(os.path.join(build, f), target)
        for old in glob.glob(os.path.join(build, stem + ".*" + ext)):
            base = os.path.basename(old)
            if base != name and len(base) == len(name):
                for stale in (old, old + ".gz", old + ".br"):
                    if os.path.exists(stale):
                        os.remove(stale)
    sizes = {f: os.path.getsize(os.path.join(build, f)) for f in GAME_FILES}

    os.makedirs(os.path.join(build, "icons"), exist_ok=True)
    for icon in ICONS:
        shutil.copyfile(os.path.join(pack_web, icon), os.path.join(build, "icons", icon))
    shutil.copyfile(os.path.join(shell, "manifest.webmanifest"), os.path.join(build, "manifest.webmanifest"))
    with open(os.path.join(shell, "index.html")) as f:
        page = f.read().replace("@GAME_FILES@", json.dumps(names)).replace("@GAME_SIZES@", json.dumps(sizes))
    write(os.path.join(build, "index.html"), page)

    start = ["index.html", "manifest.webmanifest"] + ["icons/" + i for i in ICONS] + [names[f] for f in GAME_FILES]
    later = sorted(glob.glob(os.path.join(build, "lazy", "**", "*"), recursive=True))
    later = [p for p in later if os.path.isfile(p) and not p.endswith(STORED[2:])]
    with open(os.path.join(shell, "sw.js")) as f:
        worker = f.read()
    worker = (worker.replace("@START_VERSION@", digest([os.path.join(build, p) for p in start]))
              .replace("@LATER_VERSION@", digest(later)).replace("@START_FILES@", json.dumps(start)))
    write(os.path.join(build, "sw.js"), worker)

    brotli = shutil.which("brotli")
    for p in [os.path.join(build, s) for s in start + ["sw.js"]] + later:
        if not p.endswith(STORED):
            compress(p, brotli)


if __name__ == "__main__":
    main()

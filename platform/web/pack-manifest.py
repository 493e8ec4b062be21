#!/usr/bin/env python3
"""The manifests of the web build's start-up download: the pack's, with the
size of every UI picture written beside its file (width, height), so that the
game knows the pictures it fetches after the first screen before they are
there.

    pack-manifest.py PACK-DIR DEST-DIR
"""
import os
import re
import shutil
import struct
import sys


def png_size(path):
    with open(path, "rb") as f:
        head = f.read(24)
    if len(head) < 24 or head[:8] != b"\x89PNG\r\n\x1a\n" or head[12:16] != b"IHDR":
        return None
    return struct.unpack(">II", head[16:24])


def main():
    pack, dest = sys.argv[1], sys.argv[2]
    manifest = os.path.join(pack, "manifest")
    os.makedirs(dest, exist_ok=True)
    for name in os.listdir(manifest):
        shutil.copyfile(os.path.join(manifest, name), os.path.join(dest, name))
    lines = []
    with open(os.path.join(manifest, "ui.ini")) as f:
        for line in f:
            lines.append(line)
            m = re.match(r"\s*file\s*=\s*(\S+)", line)
            size = m and png_size(os.path.join(pack, m.group(1)))
            if size:
                lines.append("width = %d\nheight = %d\n" % size)
    with open(os.path.join(dest, "ui.ini.part"), "w") as f:
        f.writelines(lines)
    os.replace(os.path.join(dest, "ui.ini.part"), os.path.join(dest, "ui.ini"))


if __name__ == "__main__":
    main()

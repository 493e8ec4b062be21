#!/usr/bin/env python3
"""Copies the pack's sounds for the web build. The short ones go into the
start-up download (DEST-DIR). A long sound (the music) is re-encoded as IMA
ADPCM WAV, a quarter of the size, which SDL reads like any WAV (16-bit PCM
barely compresses), and goes to LATER-DIR: the game fetches it after the first
screen, which it would otherwise delay by a quarter of its download.

    pack-sounds.py SOURCE-DIR DEST-DIR LATER-DIR
"""
import os
import shutil
import struct
import sys
import wave

LONG_BYTES = 256 * 1024
BLOCK = 512  # bytes per block (mono): 4 header bytes, then 1016 samples
SAMPLES_PER_BLOCK = 1 + (BLOCK - 4) * 2

STEPS = [7, 8, 9, 10, 11, 12, 13, 14, 16, 17, 19, 21, 23, 25, 28, 31, 34, 37, 41, 45, 50, 55, 60, 66, 73,
         80, 88, 97, 107, 118, 130, 143, 157, 173, 190, 209, 230, 253, 279, 307, 337, 371, 408, 449, 494,
         544, 598, 658, 724, 796, 876, 963, 1060, 1166, 1282, 1411, 1552, 1707, 1878, 2066, 2272, 2499,
         2749, 3024, 3327, 3660, 4026, 4428, 4871, 5358, 5894, 6484, 7132, 7845, 8630, 9493, 10442, 11487,
         12635, 13899, 15289, 16818, 18500, 20350, 22385, 24623, 27086, 29794, 32767]
INDEX_MOVES = [-1, -1, -1, -1, 2, 4, 6, 8]


def encode_block(samples, index):
    """One mono block: the first sample whole, then 4-bit codes, low nibble first."""
    pred = samples[0]
    out = bytearray(struct.pack("<hBB", pred, index, 0))
    codes = []
    for s in samples[1:]:
        step = STEPS[index]
        diff = s - pred
        code = 0
        if diff < 0:
            code, diff = 8, -diff
        delta = step >> 3
        for bit in (4, 2, 1):
            if diff >= step:
                code |= bit
                diff -= step
                delta += step
            step >>= 1
        pred = pred - delta if code & 8 else pred + delta
        pred = max(-32768, min(32767, pred))
        index = max(0, min(88, index + INDEX_MOVES[code & 7]))
        codes.append(code)
    codes += [0] * ((BLOCK - 4) * 2 - len(codes))
    for i in range(0, len(codes), 2):
        out.append(codes[i] | (codes[i + 1] << 4))
    return out, index


def write_adpcm(src, dst):
    with wave.open(src) as w:
        if w.getnchannels() != 1 or w.getsampwidth() != 2:
            shutil.copyfile(src, dst)
            return
        rate = w.getframerate()
        frames = w.readframes(w.getnframes())
    pcm = list(struct.unpack("<%dh" % (len(frames) // 2), frames))
    data = bytearray()
    index = 0
    for start in range(0, len(pcm), SAMPLES_PER_BLOCK):
        block, index = encode_block(pcm[start:start + SAMPLES_PER_BLOCK], index)
        data += block
    fmt = struct.pack("<HHIIHHHH", 0x11, 1, rate, rate * BLOCK // SAMPLES_PER_BLOCK, BLOCK, 4, 2,
                      SAMPLES_PER_BLOCK)
    fact = struct.pack("<I", len(pcm))
    body = (b"WAVE" + b"fmt " + struct.pack("<I", len(fmt)) + fmt + b"fact" + struct.pack("<I", 4) + fact +
            b"data" + struct.pack("<I", len(data)) + bytes(data))
    with open(dst + ".part", "wb") as f:
        f.write(b"RIFF" + struct.pack("<I", len(body)) + body)
    os.replace(dst + ".part", dst)


def main():
    src, dst, later = sys.argv[1], sys.argv[2], sys.argv[3]
    os.makedirs(dst, exist_ok=True)
    os.makedirs(later, exist_ok=True)
    for name in sorted(os.listdir(src)):
        path = os.path.join(src, name)
        long_sound = name.endswith(".wav") and os.path.getsize(path) > LONG_BYTES
        if long_sound:
            write_adpcm(path, os.path.join(later, name))
            stale = os.path.join(dst, name)
        else:
            shutil.copyfile(path, os.path.join(dst, name))
            stale = os.path.join(later, name)
        if os.path.exists(stale):
            os.remove(stale)


if __name__ == "__main__":
    main()

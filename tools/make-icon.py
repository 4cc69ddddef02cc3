#!/usr/bin/env python3
"""Writes the game's icon, dist/soulrun.png (256 x 256): a runner's soul, a glowing cyan diamond with a
white core, over the arena's dusk sky. Usage: tools/make-icon.py (rewrites the file)."""
import os
import struct
import zlib

SIZE = 256
SKY_TOP, SKY_BOTTOM = (0.10, 0.16, 0.26), (0.26, 0.42, 0.52)
GLOW, CORE = (0.45, 0.95, 1.0), (1.0, 1.0, 1.0)
OUT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "dist", "soulrun.png")


def pixel(x, y):
    u, v = (x + 0.5) / SIZE * 2 - 1, (y + 0.5) / SIZE * 2 - 1
    t = (y + 0.5) / SIZE
    sky = [a + (b - a) * t for a, b in zip(SKY_TOP, SKY_BOTTOM)]
    d = abs(u) + abs(v * 1.25)          # a diamond, taller than wide
    corner = max(abs(u), abs(v))        # rounded-square tile
    if corner > 0.96:
        return (0, 0, 0, 0)
    glow = max(0.0, 1.0 - d / 0.95) ** 0.6
    core = 1.0 if d < 0.32 else max(0.0, 1.0 - (d - 0.32) / 0.12)
    c = [s * (1 - glow) + g * glow for s, g in zip(sky, GLOW)]
    c = [a * (1 - core) + b * core for a, b in zip(c, CORE)]
    return tuple(int(max(0, min(1, ch)) * 255 + 0.5) for ch in c) + (255,)


def png(width, height, rows):
    def chunk(kind, data):
        return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data) & 0xffffffff)
    raw = b"".join(b"\0" + bytes(v for p in row for v in p) for row in rows)
    return (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", width, height, 8, 6, 0, 0, 0)) +
            chunk(b"IDAT", zlib.compress(raw, 9)) + chunk(b"IEND", b""))


def main():
    os.makedirs(os.path.dirname(OUT), exist_ok=True)
    with open(OUT, "wb") as f:
        f.write(png(SIZE, SIZE, [[pixel(x, y) for x in range(SIZE)] for y in range(SIZE)]))


if __name__ == "__main__":
    main()

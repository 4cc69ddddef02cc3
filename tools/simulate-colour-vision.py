#!/usr/bin/env python3
"""Shows a screenshot as players with the three full colour-vision deficiencies see it, to check that the
hazards are told apart by shape and light and not by colour alone: writes NAME-protanopia.png,
NAME-deuteranopia.png and NAME-tritanopia.png beside the picture, and NAME-grey.png (light alone).

The simulation is Machado, Oliveira and Fernandes's (2009) at full severity, applied in linear light.
Reads 8-bit RGB or RGBA PNGs (as the game's --screenshot writes them) and writes RGB ones, with the standard
library.
Usage: tools/simulate-colour-vision.py PICTURE.png [...]
"""
import os
import struct
import sys
import zlib

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "tests", "web"))
from png import read_png  # noqa: E402

MATRICES = {
    "protanopia": ((0.152286, 1.052583, -0.204868), (0.114503, 0.786281, 0.099216),
                   (-0.003882, -0.048116, 1.051998)),
    "deuteranopia": ((0.367322, 0.860646, -0.227968), (0.280085, 0.672501, 0.047413),
                     (-0.011820, 0.042940, 0.968881)),
    "tritanopia": ((1.255528, -0.076749, -0.178779), (-0.078411, 0.930809, 0.147602),
                   (0.004733, 0.691367, 0.303900)),
    # what is left to tell things apart by without any colour: the light (Rec. 709 luminance)
    "grey": ((0.2126, 0.7152, 0.0722),) * 3,
}


def read_rgb(path):
    """The picture's rows as RGB bytes, by the PNG reader the page's tests use."""
    width, height, channels, rows = read_png(path)
    return width, height, [b"".join(row[k:k + 3] for k in range(0, len(row), channels)) for row in rows]


def write_png(path, width, height, rows):
    def chunk(kind, body):
        return struct.pack(">I", len(body)) + kind + body + struct.pack(">I", zlib.crc32(kind + body))
    raw = b"".join(b"\x00" + row for row in rows)
    with open(path, "wb") as f:
        f.write(b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", width, height, 8, 2, 0, 0, 0)) +
                chunk(b"IDAT", zlib.compress(raw, 6)) + chunk(b"IEND", b""))


TO_LINEAR = [((v / 255) / 12.92 if v / 255 <= 0.04045 else ((v / 255 + 0.055) / 1.055) ** 2.4) for v in range(256)]


def to_srgb(x):
    x = min(1.0, max(0.0, x))
    x = 12.92 * x if x <= 0.0031308 else 1.055 * x ** (1 / 2.4) - 0.055
    return int(round(x * 255))


def simulate(rows, matrix):
    cache, out = {}, []
    for row in rows:
        line = bytearray(len(row))
        for i in range(0, len(row), 3):
            key = row[i:i + 3]
            if key not in cache:
                r, g, b = (TO_LINEAR[v] for v in key)
                cache[key] = bytes(to_srgb(m[0] * r + m[1] * g + m[2] * b) for m in matrix)
            line[i:i + 3] = cache[key]
        out.append(bytes(line))
    return out


def main():
    if len(sys.argv) < 2:
        sys.exit(__doc__)
    for path in sys.argv[1:]:
        width, height, rows = read_rgb(path)
        stem = os.path.splitext(path)[0]
        for name, matrix in MATRICES.items():
            write_png("%s-%s.png" % (stem, name), width, height, simulate(rows, matrix))


if __name__ == "__main__":
    main()

#!/usr/bin/env python3
"""Writes the game's icon: a runner's soul, a glowing cyan diamond with a white core, over the arena's dusk
sky. dist/icons/<size>/soulrun.png at 48, 64, 128 and 256 pixels, dist/icons/soulrun.svg for any size, and
content/textures/icon.png, the window's icon. Usage: tools/make-icon.py (rewrites the files)."""
import os
import struct
import zlib

SIZES = (48, 64, 128, 256)
WINDOW_ICON_SIZE = 64
SAMPLES = 4                              # per pixel and axis, so the small sizes keep smooth edges
SKY_TOP, SKY_BOTTOM = (0.10, 0.16, 0.26), (0.26, 0.42, 0.52)
GLOW, CORE = (0.45, 0.95, 1.0), (1.0, 1.0, 1.0)
TILE = 0.96                              # the tile's half width, of the icon's
GLOW_REACH, CORE_REACH, CORE_FEATHER = 0.95, 0.32, 0.12
TALL = 1.25                              # the diamond is taller than wide
ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..")


def glow_at(d):
    return max(0.0, 1.0 - d / GLOW_REACH) ** 0.6


def core_at(d):
    return 1.0 if d < CORE_REACH else max(0.0, 1.0 - (d - CORE_REACH) / CORE_FEATHER)


def sample(u, v):
    """Colour and coverage at (u, v) in [-1, 1]^2."""
    if max(abs(u), abs(v)) > TILE:
        return (0.0, 0.0, 0.0), 0.0
    t = (v + 1) / 2
    sky = [a + (b - a) * t for a, b in zip(SKY_TOP, SKY_BOTTOM)]
    d = abs(u) + abs(v * TALL)
    glow, core = glow_at(d), core_at(d)
    c = [s * (1 - glow) + g * glow for s, g in zip(sky, GLOW)]
    return [a * (1 - core) + b * core for a, b in zip(c, CORE)], 1.0


def pixel(x, y, size):
    total, cover = [0.0, 0.0, 0.0], 0.0
    for sy in range(SAMPLES):
        for sx in range(SAMPLES):
            u = (x + (sx + 0.5) / SAMPLES) / size * 2 - 1
            v = (y + (sy + 0.5) / SAMPLES) / size * 2 - 1
            colour, alpha = sample(u, v)
            total = [t + c * alpha for t, c in zip(total, colour)]
            cover += alpha
    n = SAMPLES * SAMPLES
    rgb = [t / cover if cover else 0.0 for t in total]
    return tuple(int(max(0.0, min(1.0, ch)) * 255 + 0.5) for ch in rgb) + (int(cover / n * 255 + 0.5),)


def png(size):
    def chunk(kind, data):
        return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data) & 0xffffffff)
    rows = [[pixel(x, y, size) for x in range(size)] for y in range(size)]
    raw = b"".join(b"\0" + bytes(v for p in row for v in p) for row in rows)
    return (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", size, size, 8, 6, 0, 0, 0)) +
            chunk(b"IDAT", zlib.compress(raw, 9)) + chunk(b"IEND", b""))


def hex_colour(rgb):
    return "#" + "".join("%02x" % int(c * 255 + 0.5) for c in rgb)


def diamond(d):
    """The points of the diamond |u| + TALL |v| = d on a 256-unit canvas."""
    w, h = d * 128, d * 128 / TALL
    return "%.2f,128 128,%.2f %.2f,128 128,%.2f" % (128 - w, 128 - h, 128 + w, 128 + h)


def svg():
    """The same picture: the glow as nested diamonds, each as opaque as the glow has grown at its edge."""
    tile = TILE * 128
    shapes = []
    steps, painted = 24, 0.0
    for k in range(steps):
        d = GLOW_REACH * (1 - (k + 0.5) / steps)
        want = glow_at(d)
        opacity = 1 - (1 - want) / (1 - painted) if painted < 1 else 1.0
        painted = want
        shapes.append('  <polygon points="%s" fill="%s" fill-opacity="%.3f"/>' % (diamond(d), hex_colour(GLOW), opacity))
    for k, d in enumerate((CORE_REACH + CORE_FEATHER * 0.66, CORE_REACH + CORE_FEATHER * 0.33, CORE_REACH)):
        shapes.append('  <polygon points="%s" fill="#ffffff" fill-opacity="%.2f"/>' % (diamond(d), (k + 1) / 3))
    return ('<?xml version="1.0" encoding="UTF-8"?>\n'
            '<svg xmlns="http://www.w3.org/2000/svg" width="256" height="256" viewBox="0 0 256 256">\n'
            '  <defs>\n'
            '    <linearGradient id="sky" x1="0" y1="0" x2="0" y2="1">\n'
            '      <stop offset="0" stop-color="%s"/>\n'
            '      <stop offset="1" stop-color="%s"/>\n'
            '    </linearGradient>\n'
            '  </defs>\n'
            '  <rect x="%.2f" y="%.2f" width="%.2f" height="%.2f" fill="url(#sky)"/>\n'
            '%s\n'
            '</svg>\n') % (hex_colour(SKY_TOP), hex_colour(SKY_BOTTOM), 128 - tile, 128 - tile, 2 * tile, 2 * tile,
                           "\n".join(shapes))


def write(path, data):
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "wb") as f:
        f.write(data)


def main():
    for size in SIZES:
        picture = png(size)
        write(os.path.join(ROOT, "dist", "icons", str(size), "soulrun.png"), picture)
        if size == WINDOW_ICON_SIZE:
            write(os.path.join(ROOT, "content", "textures", "icon.png"), picture)
    write(os.path.join(ROOT, "dist", "icons", "soulrun.svg"), svg().encode())


if __name__ == "__main__":
    main()

#!/usr/bin/env python3
"""Writes the small TrueType fonts of tests/fixtures/fonts, for the font tests and as seeds of the font
fuzz target: a few glyphs of every kind the loader reads
(simple outlines with curves, an empty glyph, composites placed by offsets, scaled and transformed),
kerning pairs, and each kind of character map the rasteriser reads (format 4 with deltas and a glyph
list, format 12, format 6, format 0). They lack most letters, as a font a player swaps in may. The game's
own fonts are too large for the fuzzer to mutate quickly.
   usage: tools/make-test-fonts.py [FOLDER]     (default tests/fixtures/fonts)"""
import struct
import sys
from pathlib import Path

UNITS = 1000


def simple(contours, box=None):
    """contours: lists of (x, y, on_curve) points."""
    points = [p for c in contours for p in c]
    xs = [p[0] for p in points]
    ys = [p[1] for p in points]
    box = box or (min(xs), min(ys), max(xs), max(ys))
    out = struct.pack('>hhhhh', len(contours), *box)
    end = -1
    for c in contours:
        end += len(c)
        out += struct.pack('>H', end)
    out += struct.pack('>H', 0)  # no instructions
    flags, xdata, ydata = b'', b'', b''
    px = py = 0
    for x, y, on in points:
        dx, dy = x - px, y - py
        f = 1 if on else 0
        if 0 <= abs(dx) < 256:
            f |= 2 | (16 if dx >= 0 else 0)
            xdata += struct.pack('B', abs(dx))
        else:
            xdata += struct.pack('>h', dx)
        if dy == 0:
            f |= 32
        else:
            ydata += struct.pack('>h', dy)
        flags += struct.pack('B', f)
        px, py = x, y
    return out + flags + xdata + ydata


def composite(box, parts):
    """parts: (glyph, dx, dy, transform) with transform None, a scale, (sx, sy) or (a, b, c, d)."""
    out = struct.pack('>hhhhh', -1, *box)
    for i, (glyph, dx, dy, t) in enumerate(parts):
        flags = 1 | 2  # words, x and y offsets
        extra = b''
        if isinstance(t, float):
            flags |= 8
            extra = struct.pack('>h', int(t * 16384))
        elif isinstance(t, tuple) and len(t) == 2:
            flags |= 0x40
            extra = struct.pack('>hh', *(int(v * 16384) for v in t))
        elif isinstance(t, tuple):
            flags |= 0x80
            extra = struct.pack('>hhhh', *(int(v * 16384) for v in t))
        if i + 1 < len(parts):
            flags |= 0x20
        out += struct.pack('>HHhh', flags, glyph, dx, dy) + extra
    return out


GLYPHS = [
    simple([[(50, 0, 1), (50, 700, 1), (450, 700, 1), (450, 0, 1)],
            [(100, 50, 1), (400, 50, 1), (400, 650, 1), (100, 650, 1)]]),                # .notdef
    b'',                                                                                 # space
    simple([[(0, 0, 1), (300, 700, 0), (600, 0, 1), (300, 200, 0)]]),                    # A, with curves
    simple([[(200, 750, 1), (300, 900, 1), (350, 880, 0), (260, 740, 1)]]),              # acute
    composite((0, 0, 600, 900), [(2, 0, 0, None), (3, 50, 0, None)]),                    # A acute
    composite((-100, -100, 800, 800), [(2, 0, 0, 0.9), (2, 100, 0, (0.5, 1.2)),
                                       (2, 0, 50, (0.7, 0.2, -0.2, 0.7))]),              # Zhe
    composite((0, 0, 600, 900), [(4, 10, 0, None)]),                                     # nested
]
ADVANCES = [500, 300, 620, 400, 620, 820, 620]
# character -> glyph
CHARS = {0x20: 1, 0x41: 2, 0xB4: 3, 0xC1: 4, 0x416: 5, 0x2026: 6}


def cmap_format4():
    # every character its own segment; the acute through the glyph list, the rest through deltas
    segs = sorted(CHARS) + [0xFFFF]
    n = len(segs)
    ends = starts = segs
    deltas = [(CHARS.get(c, 1) - c) % 65536 if c != 0xB4 else 0 for c in segs]
    deltas[-1] = 1
    glyph_ids = [CHARS[0xB4]]
    offsets = []
    for i, c in enumerate(segs):
        offsets.append(2 * (n - i) if c == 0xB4 else 0)
    rng = 1
    sel = 0
    while rng * 2 <= n:
        rng *= 2
        sel += 1
    body = struct.pack('>HHHH', 2 * n, 2 * rng, sel, 2 * n - 2 * rng)
    body += b''.join(struct.pack('>H', e) for e in ends) + b'\0\0'
    body += b''.join(struct.pack('>H', s) for s in starts)
    body += b''.join(struct.pack('>H', d) for d in deltas)
    body += b''.join(struct.pack('>H', o) for o in offsets)
    body += b''.join(struct.pack('>H', g) for g in glyph_ids)
    return struct.pack('>HHH', 4, 6 + len(body), 0) + body


def cmap_format12():
    groups = [(c, c, g) for c, g in sorted(CHARS.items())]
    body = b''.join(struct.pack('>III', *g) for g in groups)
    return struct.pack('>HHIII', 12, 0, 16 + len(body), 0, len(groups)) + body


def cmap_format6():
    first, count = 0x20, 0x60
    ids = [CHARS.get(first + i, 0) for i in range(count)]
    return struct.pack('>HHHHH', 6, 10 + 2 * count, 0, first, count) + b''.join(struct.pack('>H', g) for g in ids)


def cmap_format0():
    ids = bytes(CHARS.get(i, 0) if CHARS.get(i, 0) < 256 else 0 for i in range(256))
    return struct.pack('>HHH', 0, 262, 0) + ids


def cmap(maps):
    """maps: (platform, encoding, subtable bytes)."""
    out = struct.pack('>HH', 0, len(maps))
    offset = 4 + 8 * len(maps)
    subtables = b''
    for platform_id, encoding, sub in maps:
        out += struct.pack('>HHI', platform_id, encoding, offset + len(subtables))
        subtables += sub
    return out + subtables


def font(maps):
    glyf = b''
    loca = []
    for g in GLYPHS:
        loca.append(len(glyf))
        glyf += g + (b'\0' if len(g) % 2 else b'')
    loca.append(len(glyf))
    n = len(GLYPHS)
    pairs = sorted([((2, 2), -40), ((2, 4), -30), ((4, 2), -20)])
    kern = struct.pack('>HH', 0, 1) + struct.pack('>HHHHHHH', 0, 14 + 6 * len(pairs), 1, len(pairs), 6, 0, 6)
    kern += b''.join(struct.pack('>HHh', a, b, v) for (a, b), v in pairs)
    tables = {
        b'head': struct.pack('>IIIIHHQQhhhhHHhhh', 0x10000, 0x10000, 0, 0x5F0F3CF5, 0, UNITS, 0, 0,
                             -100, -100, 800, 900, 0, 8, 2, 1, 0),
        b'hhea': struct.pack('>Ihhh', 0x10000, 900, -200, 90) +
                 struct.pack('>HhhhhhhhhhhhH', 820, -100, 0, 800, 1, 0, 0, 0, 0, 0, 0, 0, n),
        b'maxp': struct.pack('>IH', 0x5000, n),
        b'hmtx': b''.join(struct.pack('>Hh', a, 0) for a in ADVANCES),
        b'loca': b''.join(struct.pack('>I', o) for o in loca),
        b'glyf': glyf,
        b'cmap': cmap(maps),
        b'kern': kern,
    }
    tags = sorted(tables)
    out = struct.pack('>IHHHH', 0x10000, len(tags), 0, 0, 0)
    offset = 12 + 16 * len(tags)
    body = b''
    for tag in tags:
        data = tables[tag]
        out += struct.pack('>4sIII', tag, 0, offset + len(body), len(data))
        body += data + b'\0' * (-len(data) % 4)
    return out + body


def main():
    folder = Path(sys.argv[1]) if len(sys.argv) > 1 else Path(__file__).resolve().parent.parent / 'tests/fixtures/fonts'
    folder.mkdir(parents=True, exist_ok=True)
    seeds = {
        'format4.ttf': [(3, 1, cmap_format4())],
        'format12.ttf': [(0, 3, cmap_format4()), (3, 10, cmap_format12())],
        'format6.ttf': [(0, 0, cmap_format6())],
        'format0.ttf': [(0, 0, cmap_format0())],
    }
    for name, maps in seeds.items():
        (folder / name).write_bytes(font(maps))


if __name__ == '__main__':
    main()

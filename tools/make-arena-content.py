#!/usr/bin/env python3
"""Writes the arena's block designs (content/prefabs/blocks/block_NN.json) and the arena scene
(content/scenes/Arena.json), and lists the scene in content/scenes/index.json as number 2.

Block frame: the block starts at its origin, the floor's top is at local y 0 and the track runs along +z.
Every design shares the first 26 units (a flat run with the "GoNextBlock" volume at z 18, so that the
origin reset may land the runner on any design at the same spot) and the last 14 (where the next block
is chained, overlapping this one's tail). "EndBlock" sits 2 units down and 12 back from the floor's end:
with the chain's offsets the next floor starts at most 1 unit higher than this one (a step to jump) or
lower (a drop). Obstacles are sized for the slowest speed that meets them (0.2 per step) and spaced
for the fastest (a boosted 0.4): pits up to 3.5 long, spikes up to 3, bars up to 3 (slid under).
Usage: tools/make-arena-content.py   (run from anywhere; rewrites the files)
"""
import os
import random

from content_builders import CLIPS, ROOT, box, call, countdown_panel, end_fade, image, interface_sounds, list_scene, mesh
from content_builders import pause_button, pause_fade, pause_manager, registry_keepers, run_functions, solid, stamped
from content_builders import controls_text, text, timer_display, trigger, ui, write

WIDTH = 4.0
FLOOR_DEPTH = 4.0
START = 26.0
TAIL = 14.0

PALETTES = [  # floor colour per twin: the pair shares the layout, each twin has its own tint
    ([0.30, 0.34, 0.42, 1], [0.34, 0.31, 0.40, 1]),
    ([0.28, 0.38, 0.36, 1], [0.31, 0.36, 0.30, 1]),
]
# Colours above 1 stay bright on faces the light misses: they read as glowing.
# Each hazard is told by its shape and its light, not by its colour alone (tools/simulate-colour-vision.py
# shows a screenshot as the three colour-vision deficiencies and in grey): spikes are a dark bed under a row
# of white-hot teeth (red alone went the track's olive for red-blind eyes), bars stripes of light and dark,
# pits a black gap behind a glowing lip, steps a glowing band, the world-switch wall a dark slab in a
# bright frame barred by bright rails (the lilac slab was the sky's grey in light alone; the dark slab alone
# is a dark sky's grey).
SPIKE = [0.36, 0.04, 0.03, 1]
SPIKE_TEETH = [2.0, 1.65, 1.2, 1]
BAR = [1.0, 0.70, 0.10, 1]
BAR_STRIPE = [0.12, 0.10, 0.12, 1]
BAR_GLOW = [1.8, 1.5, 0.7, 1]
POST = [0.18, 0.18, 0.22, 1]
SOUL = [0.55, 1.7, 1.9, 1]
SOUL_GOLD = [1.9, 1.5, 0.45, 1]
WALL = [0.24, 0.15, 0.50, 1]
WALL_RIM = [1.7, 1.4, 2.2, 1]
GHOST = [0.70, 1.2, 1.5, 1]
PIT_LIP = [1.8, 0.8, 0.15, 1]
PIT_VOID = [0.015, 0.01, 0.03, 1]
# The sky and the fog, blended from Easy towards Medium and Hard as the run gets harder. The camera prefab
# clears to EASY_SKY (tools/make-player-content.py).
EASY_SKY = [0.26, 0.42, 0.52, 1]    # a calm teal dusk
MEDIUM_SKY = [0.78, 0.50, 0.27, 1]  # amber
HARD_SKY = [0.32, 0.07, 0.19, 1]    # deep red and purple
# MeshRenderer-only boxes a block may add. Three blocks are drawn at a time, and every block is held twice
# (its template and its pool copy), so each box also costs the frame a little while its copy waits unused.
DECOR_LIMIT = 32

def cue(action):
    return {"type": "ArenaBotCue", "action": {"jump": 0, "slide": 1, "hold": 2}[action]}


def decor(name, centre, size, colour):
    """Scenery: drawn only, no collider, so it never touches play and moves with its block."""
    return box(name, centre, size, mesh(colour))


def deadly_face(name, z_front, y_from, y_to):
    """A thin deadly volume on the front face of something solid that the runner cannot climb (a bar, the
    zone's wall, a step up to the next block): meeting it ends the run instead of leaving the runner
    running in place, alive, while the timer and the distance go on."""
    return box(name, (0, (y_from + y_to) / 2, z_front - 0.02), (WIDTH, y_to - y_from, 0.2), trigger(),
               tag="Death_OnGround")


def step_edge():
    """A glowing band along the top of a block's front face. It shows only where the block stands higher
    than the floor before it, a step to jump; a flush or lower block hides it under the floor before."""
    return decor("StepEdge", (0, -0.17, 0.085), (WIDTH, 0.3, 0.23), PIT_LIP)


def souls(z0, count, spacing=3.0):
    return [box("Soul", (0, 0.9, z0 + i * spacing), (0.45, 0.45, 0.45), trigger(), mesh(SOUL), tag="Soul")
            for i in range(count)]


SWITCH_WALL_RAILS = (1.5, 3.0, 4.5)  # heights above the floor of the bright rails across the wall


def switch_wall(wall_local, wall_len):
    """The normal world's wall of a world-switch zone, in the zone's frame (4 above the floor): a dark slab
    in a bright frame, barred across by bright rails. Against a dark sky the slab alone is the sky's grey
    (an open doorway between two posts, for every eye); the rails make it a wall against any sky. Its face
    kills, so a runner that did not hold is not left running in place."""
    rails_at = wall_local - wall_len / 2 - 0.04
    return [
        box("Wall", (0, 3 - 4, wall_local), (WIDTH, 6, wall_len), solid(), mesh(WALL), cue("hold")),
        deadly_face("WallFace", wall_local - wall_len / 2, 0.1 - 4, 6 - 4),
        decor("RimL", (-2.1, 3.1 - 4, wall_local), (0.2, 6.2, wall_len + 0.1), WALL_RIM),
        decor("RimR", (2.1, 3.1 - 4, wall_local), (0.2, 6.2, wall_len + 0.1), WALL_RIM),
        decor("RimTop", (0, 6.1 - 4, wall_local), (WIDTH + 0.4, 0.2, wall_len + 0.1), WALL_RIM),
    ] + [decor(f"Rail{k}", (0, y - 4, rails_at), (WIDTH, 0.22, 0.06), WALL_RIM)
         for k, y in enumerate(SWITCH_WALL_RAILS)]


def zone(z0):
    """A world-switch zone: the normal world walls the way off 16 units in; holding the ghost effect
    shows the other world, which is open. The wall's face kills, so a runner that did not hold is not left
    running in place; the souls before every zone fill the gauge for the hold."""
    length, wall_at, wall_len = 28.0, 16.0, 1.5
    centre = z0 + length / 2
    wall_local = wall_at + wall_len / 2 - length / 2
    normal = {"name": "Normal", "children": switch_wall(wall_local, wall_len)}
    other = {"name": "Other", "active": False, "children": [
        box("ArchL", (-1.8, 3 - 4, wall_local), (0.4, 6, wall_len), mesh(GHOST)),
        box("ArchR", (1.8, 3 - 4, wall_local), (0.4, 6, wall_len), mesh(GHOST)),
        box("ArchTop", (0, 5.6 - 4, wall_local), (WIDTH, 0.8, wall_len), mesh(GHOST))]}
    recharge = box("Soul", (0, 0.6 - 4, wall_local - wall_len / 2 - 0.5), (0.45, 0.45, 0.45), trigger(),
                   mesh(SOUL_GOLD), tag="Soul")
    return [{"name": "Zone", "tag": "ChangeTheReality", "position": [0, 4, centre],
             "components": [trigger([WIDTH, 12, length]),
                            {"type": "ChangeWorldTrigger", "deleteThisWorldBLOCK": "./Normal",
                             "anotherWorldBLOCK": "./Other"}],
             "children": [normal, other, recharge]}], z0 + length

# Scenery styles. Each design has one, shared by its twins; the twin's own accent tints it.
THEMES = {
    "colonnade": {"stone": [0.62, 0.60, 0.66, 1], "accent": ([0.5, 1.6, 1.7, 1], [1.5, 1.2, 0.5, 1]),
                  "tower": [0.24, 0.28, 0.36, 1], "window": [0.9, 1.4, 1.6, 1]},
    "crystals": {"stone": [0.30, 0.30, 0.40, 1], "accent": ([0.6, 1.3, 2.0, 1], [1.3, 0.7, 2.0, 1]),
                 "tower": [0.20, 0.22, 0.32, 1], "window": [0.8, 1.2, 1.9, 1]},
    "lamps": {"stone": [0.42, 0.38, 0.36, 1], "accent": ([2.0, 1.5, 0.7, 1], [1.9, 1.2, 0.6, 1]),
              "tower": [0.26, 0.24, 0.28, 1], "window": [1.8, 1.3, 0.6, 1]},
    "arches": {"stone": [0.56, 0.50, 0.62, 1], "accent": ([1.3, 0.8, 2.0, 1], [0.7, 1.5, 1.9, 1]),
               "tower": [0.26, 0.22, 0.34, 1], "window": [1.3, 0.9, 1.9, 1]},
    "cliffs": {"stone": [0.36, 0.40, 0.42, 1], "accent": ([0.5, 1.7, 1.3, 1], [0.6, 1.5, 1.8, 1]),
               "tower": [0.22, 0.27, 0.30, 1], "window": [0.6, 1.6, 1.3, 1], "cap": [0.40, 0.62, 0.50, 1]},
    "monoliths": {"stone": [0.22, 0.22, 0.28, 1], "accent": ([0.5, 1.5, 2.0, 1], [1.6, 0.6, 1.6, 1]),
                  "tower": [0.18, 0.20, 0.26, 1], "window": [0.7, 1.3, 2.0, 1]},
    "spires": {"stone": [0.20, 0.14, 0.18, 1], "accent": ([2.0, 0.35, 0.2, 1], [1.8, 0.3, 0.9, 1]),
               "tower": [0.16, 0.10, 0.14, 1], "window": [2.0, 0.45, 0.25, 1]},
}
# per design: style, kerb colour index into the style's accents is the twin
DESIGN_THEMES = ["colonnade", "crystals", "lamps", "arches", "cliffs", "monoliths",
                 "lamps", "crystals", "colonnade", "spires", "arches", "spires"]
NEAR_FROM = 3.0      # scenery beside the track stays out of the tail the next block overlaps
TAIL_CLEAR = 16.0


class Scenery:
    """Collects one block's scenery boxes and counts them against the block's allowance."""

    def __init__(self, limit=DECOR_LIMIT):
        self.boxes, self.limit = [], limit

    def room(self):
        return self.limit - len(self.boxes)

    def add(self, *boxes):
        self.boxes.extend(boxes)


def stations(z0, z1, spacing, offset=0.0):
    z, out = z0 + offset, []
    while z <= z1:
        out.append(round(z, 2))
        z += spacing
    return out


def kerbs(floors, colour, band):
    """A raised rim outside both edges of every floor piece and a lighter lane down its middle."""
    out = []
    for i, (a, b) in enumerate(floors):
        mid, run = (a + b) / 2, b - a
        out.append(decor(f"KerbL{i}", (-WIDTH / 2 - 0.12, -0.1, mid), (0.24, 0.4, run), colour))
        out.append(decor(f"KerbR{i}", (WIDTH / 2 + 0.12, -0.1, mid), (0.24, 0.4, run), colour))
        out.append(decor(f"Lane{i}", (0, 0.015, mid), (1.1, 0.03, run), band))
    return out


VOID_DEPTH = 3.5
SPIKE_TEETH_ACROSS = 6


def hazards(obstacles):
    """What makes the obstacles read from afar: teeth on the spikes, lips at the pit edges, posts, stripes
    and an underside glow on the bars. Drawn only; the obstacles themselves are unchanged."""
    out = []
    for n, (kind, z0, size) in enumerate(obstacles):
        if kind == "spikes":
            # a comb of glowing teeth along the front edge reads as spikes from afar; the red bed behind
            # shows how far the field goes
            for k in range(SPIKE_TEETH_ACROSS):
                x = (k + 0.5) * WIDTH / SPIKE_TEETH_ACROSS - WIDTH / 2
                out.append(decor(f"Tooth{n}_{k}", (x, 0.85, z0 + 0.3), (0.16, 0.7, 0.16), SPIKE_TEETH))
        elif kind == "pit":
            # a dark void just under the floor hides the next floor's front face, which read as more track;
            # the far lip wraps over that face's top, a glowing edge beyond the black
            out.append(decor(f"PitVoid{n}", (0, -0.3 - VOID_DEPTH / 2, z0 + size / 2), (WIDTH, VOID_DEPTH, size),
                             PIT_VOID))
            out.append(decor(f"PitLipNear{n}", (0, 0.015, z0 - 0.25), (WIDTH, 0.03, 0.5), PIT_LIP))
            out.append(decor(f"PitLipFar{n}", (0, -0.135, z0 + size + 0.22), (WIDTH, 0.33, 0.56), PIT_LIP))
        elif kind == "bar":
            front = z0 - 0.03
            out.append(decor(f"BarPostL{n}", (-WIDTH / 2 - 0.2, 2.1, z0 + size / 2), (0.4, 4.6, size), POST))
            out.append(decor(f"BarPostR{n}", (WIDTH / 2 + 0.2, 2.1, z0 + size / 2), (0.4, 4.6, size), POST))
            out.append(decor(f"BarGlow{n}", (0, 1.17, front), (WIDTH, 0.14, 0.06), BAR_GLOW))
            for k, x in enumerate((-0.8, 0.8)):
                out.append(decor(f"BarStripe{n}_{k}", (x, 2.6, front), (0.45, 2.6, 0.06), BAR_STRIPE))
    return out


def towers(rng, length, style, count):
    """Tall shapes far out on both sides, rising from the mist below, each with a lit strip facing the runner."""
    out = []
    for i in range(count):
        side = -1 if i % 2 == 0 else 1
        x = side * rng.uniform(15, 30)
        z = (i + 0.5) * length / count + rng.uniform(-4, 4)
        w, d = rng.uniform(3, 7), rng.uniform(3, 7)
        top = rng.uniform(-8, 14)
        out.append(decor(f"Tower{i}", (x, (top - 40) / 2, z), (w, top + 40, d), style["tower"]))
        out.append(decor(f"TowerLight{i}", (x, top - 0.3 - (top + 10) * 0.3, z - d / 2 - 0.05),
                         (w * 0.22, (top + 10) * 0.6, 0.1), style["window"]))
    return out


def near_scenery(theme, style, accent, rng, z0, z1, room):
    """The scenery right beside the track, as many pieces as the block's allowance lets in."""
    stone = style["stone"]
    out = []

    def fits(n):
        return len(out) + n <= room

    if theme == "colonnade":
        for k, z in enumerate(stations(z0, z1, 14.0, 2.0)):
            if not fits(4):
                break
            for side in (-1, 1):
                out.append(decor(f"Pillar{k}{'LR'[side > 0]}", (side * 3.5, -3.4, z), (0.7, 12, 0.7), stone))
                out.append(decor(f"Capital{k}{'LR'[side > 0]}", (side * 3.5, 2.75, z), (1.0, 0.3, 1.0), accent))
    elif theme == "crystals":
        for k, z in enumerate(stations(z0, z1, 7.0, 1.0)):
            if not fits(2):
                break
            side = -1 if k % 2 == 0 else 1
            x, y, h = side * rng.uniform(3.6, 7.5), rng.uniform(1.0, 5.0), rng.uniform(1.4, 2.6)
            out.append(decor(f"Crystal{k}", (x, y, z), (h * 0.3, h, h * 0.3), accent))
            out.append(decor(f"CrystalBand{k}", (x, y - h * 0.1, z), (h * 0.5, h * 0.35, h * 0.5), accent))
    elif theme == "lamps":
        for k, z in enumerate(stations(z0, z1, 10.0, 2.0)):
            if not fits(5):
                break
            for side in (-1, 1):
                out.append(decor(f"Post{k}{'LR'[side > 0]}", (side * 2.7, 1.3, z), (0.14, 3.2, 0.14), POST))
                out.append(decor(f"Lamp{k}{'LR'[side > 0]}", (side * 2.55, 2.95, z), (0.45, 0.22, 0.3), accent))
            side = -1 if k % 2 == 0 else 1
            out.append(decor(f"LowWall{k}", (side * 2.75, 0.25, z + 5.0), (0.3, 0.7, 7.0), stone))
    elif theme == "arches":
        for k, z in enumerate(stations(z0, z1, 15.0, 4.0)):
            if not fits(4):
                break
            broken = k % 3 == 2
            out.append(decor(f"ArchL{k}", (-3.6, -1.0, z), (0.6, 17 if not broken else 10, 0.6), stone))
            out.append(decor(f"ArchR{k}", (3.6, -1.0 if not broken else -2.5, z), (0.6, 17 if not broken else 13, 0.6),
                             stone))
            if not broken:
                out.append(decor(f"ArchBeam{k}", (0, 7.9, z), (7.8, 0.7, 0.7), stone))
                out.append(decor(f"ArchGem{k}", (0, 7.3, z - 0.2), (0.6, 0.6, 0.6), accent))
    elif theme == "cliffs":
        for k, z in enumerate(stations(z0, z1, 13.0, 3.0)):
            if not fits(3):
                break
            side = -1 if k % 2 == 0 else 1
            x, w, run, top = side * rng.uniform(6.5, 10), rng.uniform(4, 7), rng.uniform(9, 13), rng.uniform(-1.5, 5)
            out.append(decor(f"Cliff{k}", (x, (top - 30) / 2, z), (w, top + 30, run), stone))
            out.append(decor(f"Moss{k}", (x, top + 0.15, z), (w + 0.3, 0.3, run + 0.3), style["cap"]))
            out.append(decor(f"Vein{k}", (x - side * (w / 2 + 0.02), top - 2.2, z), (0.1, 0.35, run * 0.7), accent))
    elif theme == "monoliths":
        for k, z in enumerate(stations(z0, z1, 9.0, 2.0)):
            if not fits(2):
                break
            side = -1 if k % 2 == 0 else 1
            x, y, h = side * rng.uniform(4.5, 8), rng.uniform(1.0, 4.0), rng.uniform(3, 6)
            out.append(decor(f"Monolith{k}", (x, y + h / 2, z), (1.4, h, 1.4), stone))
            out.append(decor(f"Seam{k}", (x, y + h / 2, z - 0.72), (0.18, h * 0.8, 0.06), accent))
    elif theme == "spires":
        for k, z in enumerate(stations(z0, z1, 8.0, 2.0)):
            if not fits(2):
                break
            side = -1 if k % 2 == 0 else 1
            x, top = side * rng.uniform(3.8, 7), rng.uniform(5, 12)
            out.append(decor(f"Spire{k}", (x, (top - 20) / 2, z), (0.8, top + 20, 0.8), stone))
            out.append(decor(f"SpireTip{k}", (x, top + 0.4, z), (0.5, 0.8, 0.5), accent))
    return out


def scenery(index, length, floors, obstacles, reserved):
    design_no, twin = index // 2, index % 2
    theme = DESIGN_THEMES[design_no]
    style = THEMES[theme]
    accent = style["accent"][twin]
    rng = random.Random(1000 + design_no)  # the same layout for both twins
    s = Scenery(DECOR_LIMIT - reserved)
    s.add(*kerbs(floors, accent, [c * 1.12 for c in PALETTES[design_no % 2][twin][:3]] + [1]))
    s.add(*hazards(obstacles))
    far = towers(rng, length, style, min(3 if length < 100 else 4, max(s.room() - 8, 0) // 2))
    near_room = s.room() - len(far)
    s.add(*near_scenery(theme, style, accent, rng, NEAR_FROM, length - TAIL_CLEAR, near_room))
    s.add(*far)
    return s.boxes


# Each design: its length and its obstacles after the shared start, (kind, z, length or count).
DESIGNS = [
    # 0/1 and 2/3 open every run (the first block after the start): a row of souls to run through, then
    # one short hazard well after the start, while the jump prompt is up
    (80, [("souls", 30, 4), ("spikes", 50, 2.0)]),
    (80, [("souls", 28, 4), ("pit", 48, 2.5)]),
    (86, [("bar", 36, 2.5), ("spikes", 58, 2.5)]),
    (98, [("souls", 28, 5), ("zone", 44, 0)]),
    (84, [("souls", 40, 3), ("spikes", 56, 2.0)]),          # 8/9: sits 28 below the chain, a deep drop
    (84, [("pit", 32, 3.0), ("bar", 54, 2.5)]),             # 10/11: followed by 2/3
    (96, [("pit", 30, 3.5), ("spikes", 48, 3.0), ("pit", 66, 3.0)]),
    (110, [("souls", 28, 5), ("zone", 44, 0), ("spikes", 80, 3.0)]),
    (100, [("bar", 32, 3.0), ("pit", 50, 3.5), ("bar", 70, 3.0)]),
    (108, [("spikes", 30, 3.0), ("pit", 46, 3.5), ("spikes", 62, 3.0), ("pit", 78, 3.5)]),
    (126, [("souls", 28, 5), ("zone", 44, 0), ("bar", 80, 3.0), ("spikes", 98, 3.0)]),
    (130, [("pit", 30, 3.5), ("bar", 48, 3.0), ("spikes", 66, 3.0), ("bar", 84, 3.0), ("pit", 102, 3.5)]),
]


def start_scenery(length):
    """The start platform gets the first design's look: kerbs, a pier, a colonnade and towers."""
    floors = [(0.0, length)]
    style = THEMES["colonnade"]
    rng = random.Random(999)
    boxes = kerbs(floors, style["accent"][0], [c * 1.12 for c in PALETTES[0][0][:3]] + [1])
    boxes += near_scenery("colonnade", style, style["accent"][0], rng, 14.0, length - 4, 24)
    return boxes + towers(rng, length, style, 4)


def design(index):
    length, obstacles = DESIGNS[index // 2]
    floor_colour = PALETTES[(index // 2) % 2][index % 2]
    children, pits = [], []
    for kind, z0, size in obstacles:
        if kind == "pit":
            pits.append((z0, z0 + size))
            children.append(box("Pit", (0, -0.05, z0 + size / 2), (WIDTH, 0.1, size), cue("jump")))
        elif kind == "spikes":
            children.append(box("Spikes", (0, 0.25, z0 + size / 2), (WIDTH, 0.5, size), trigger(), mesh(SPIKE),
                                cue("jump"), tag="Death_OnGround"))
        elif kind == "bar":
            children.append(box("Bar", (0, 2.55, z0 + size / 2), (WIDTH, 2.9, size), solid(), mesh(BAR),
                                cue("slide")))
            # above the slide body (0.8 high), across the standing runner (1.8)
            children.append(deadly_face("BarFace", z0, 1.15, 4.0))
        elif kind == "souls":
            children.extend(souls(z0, size))
        elif kind == "zone":
            zone_children, _ = zone(z0)
            children.extend(zone_children)
        assert START <= z0 and z0 + (size if kind != "souls" else 0) <= length - TAIL, (index, kind)
    floors, at = [], 0.0
    for start, end in pits + [(length, length)]:
        floors.append((at, start))
        at = end
    for i, (a, b) in enumerate(floors):
        children.insert(i, box(f"Floor{i}", (0, -FLOOR_DEPTH / 2, (a + b) / 2), (WIDTH, FLOOR_DEPTH, b - a),
                               solid(), mesh(floor_colour)))
    # drawn boxes outside the scenery: the zone walls' rims and the step edge
    drawn_elsewhere = sum(3 for kind, _, _ in obstacles if kind == "zone") + 1
    scenery_boxes = scenery(index, length, floors, obstacles, drawn_elsewhere)
    assert len(scenery_boxes) + drawn_elsewhere <= DECOR_LIMIT, (index, len(scenery_boxes))
    children.append({"name": "Decor", "children": scenery_boxes})
    # the chain may set this block one unit above the floor before it, a step to jump: a runner that did
    # not jump meets its face below the step offset (0.3) and dies there
    children.append(deadly_face("StepFace", 0.0, -1.05, -0.4))
    children.append(step_edge())
    children += [
        {"name": "EndBlock", "position": [0, -2, length - 12]},
        box("GoNextBlock", (0, 18, 18.5), (WIDTH, 44, 1), trigger(), tag="GoNextBlock"),
        box("DeathOut", (0, -37, (length - 8) / 2), (WIDTH + 2, 46, length + 4), trigger(), tag="Death_Out"),
    ]
    note = f"Arena block {index} (twin of {index ^ 1}), {length} units: " + \
           ", ".join(f"{k} at {z}" for k, z, _ in obstacles)
    return {"name": f"Block{index:02d}", "comment": note, "active": False, "children": children}


def generated(document):
    """The document with a first line saying that this tool writes it, so no one edits it by hand."""
    return stamped(document, "make-arena-content")


# where "Leave" goes: the main menu, with the experience bar, gold, shop and leaderboards ("Shop & records" opens
# it at the shop)
HUB_SCENE = 0


def button(label, calls, y, colour=(0.16, 0.2, 0.3, 0.95), key=None, name=None):
    o = ui(name or label.replace(" ", ""), [0.5, 0.5], [0.5, 0.5], [0, y], [300, 64], image(colour, True),
           {"type": "Button", "onClick": calls},
           children=[ui("Label", [0, 0], [1, 1], [0, 0], [0, 0], text(label, 30))])
    for k in ([key] if isinstance(key, str) else key or []):
        o["components"].append({"type": "KeyShortcut", "key": k})
    return o


def centre_text(name, value, y, colour, active=False, size=44, height=60):
    return ui(name, [0.5, 0.5], [0.5, 0.5], [0, y], [700, height], text(value, size, colour, True), active=active)


def results_row():
    """The run's numbers on the lose panel, written by GlobalFunctions when the run ends."""
    columns = [("Distance", "Distance", "0", (1, 1, 1, 1)), ("Best", "Best", "0", (0.8, 0.85, 0.95, 1)),
               ("Gold", "Gold", "+0", (1.0, 0.85, 0.35, 1)), ("Xp", "Experience", "+0", (0.55, 0.85, 1.0, 1))]
    children = []
    for i, (name, label, value, colour) in enumerate(columns):
        unit = [ui("Unit", [0.5, 0], [1, 0.62], [0, 0], [0, 0], text("m", 24, (0.85, 0.9, 1, 1)))] \
            if name in ("Distance", "Best") else []
        children.append(ui(name, [0.5, 0.5], [0.5, 0.5], [(i - 1.5) * 230, 0], [210, 110],
                           image((0.10, 0.10, 0.18, 0.85)), children=[
                               ui("Label", [0, 0.62], [1, 1], [0, 0], [0, 0], text(label, 22, (0.75, 0.78, 0.9, 1))),
                               ui("Value", [0, 0], [1, 0.62], [0, 0], [0, 0], text(value, 40, colour, True)),
                           ] + unit))
    return ui("Results", [0.5, 0.5], [0.5, 0.5], [0, 60], [940, 110], children=children)


# The moves a newcomer is told just before needing them, in the order of ArenaBotCue's actions: what to
# do, how (touch, then the keys as the player has bound them, filled in by ControlsText), the colour of the hazard that asks for it, the preference that counts how
# often the player has cleared one, how many seconds of running ahead of it the prompt comes up (HOLD no
# sooner than the runner is inside the zone, where a hold switches the world), and when it lights up to say
# "now" (a usual reaction later the move starts in time: a jump takes off just before the edge, a slide is
# under way at the bar, the ghost has opened the wall).
PROMPTS = [
    ("Jump", "JUMP", "swipe up  \u00b7  {jump}", (1.0, 0.6, 0.15), "cleared_jump", 1.8, 0.45),
    ("Slide", "SLIDE", "swipe down  \u00b7  {slide}", (1.0, 0.82, 0.2), "cleared_slide", 1.8,
     0.55),
    ("Hold", "HOLD", "hold still  \u00b7  {hold}  \u2014  the ghost opens it", (0.8, 0.64, 1.0), "cleared_hold",
     2.4, 1.2),
]
# What the lose panel says when the run ended at an obstacle of a kind the player has not learned yet.
DEATH_TIPS = [
    "Tip: swipe up ({jump/or}) when JUMP lights up to clear pits, spikes and steps",
    "Tip: swipe down ({slide/or}) when SLIDE lights up to pass under a bar",
    "Tip: run through souls to fill the gauge, then hold still ({hold/or}) when HOLD lights up",
]
# After this many cleared obstacles of a kind its prompt is no longer shown.
TIMES_TO_LEARN = 3


def prompts():
    """The just-in-time prompts under the runner, one per move, each pulsing while it is up and lit in its
    hazard's colour when it is time to act."""
    def prompt(name, title, how, colour):
        tint = list(colour)
        # below the runner, over the near floor, so that it never hides the hazard it names
        return ui(name, [0.5, 0.5], [0.5, 0.5], [0, -215], [640, 124], image((0.03, 0.03, 0.06, 0.66)),
                  {"type": "Animator", "controller": "arena_prompt.json"}, active=False, children=[
                      ui("Edge", [0, 0], [1, 0], [0, 3], [0, 6], image(tint + [1])),
                      ui("Title", [0, 0.42], [1, 1], [0, 0], [0, 0], text(title, 60, tint + [1], True)),
                      controls_text(ui("How", [0, 0.06], [1, 0.42], [0, 0], [0, 0],
                                       text(how, 26, (0.92, 0.94, 1, 1)))),
                      ui("Now", [0, 0], [1, 1], [0, 0], [0, 0], image(tint + [1]), active=False, children=[
                          ui("Title", [0, 0], [1, 1], [0, 0], [0, 0],
                             text(title + " NOW", 68, (0.06, 0.04, 0.08, 1), True))])])
    intro = ui("Intro", [0.5, 0.5], [0.5, 0.5], [0, -215], [640, 124], image((0.03, 0.03, 0.06, 0.66)),
               active=False, children=[
                   ui("Title", [0, 0.42], [1, 1], [0, 0], [0, 0], text("RUN AS FAR AS YOU CAN", 40, (1, 1, 1, 1), True)),
                   ui("How", [0, 0.06], [1, 0.42], [0, 0], [0, 0],
                      text("watch here: a prompt says what to do, and when", 24, (0.92, 0.94, 1, 1)))])
    return ui("Prompts", [0, 0], [1, 1], [0, 0], [0, 0],
              {"type": "HazardPrompt", "runner": "Player", "generator": "Generator",
               "prompts": [f"ArenaCanvas/Prompts/{p[0]}" for p in PROMPTS],
               "prefKeys": [p[4] for p in PROMPTS], "leadSeconds": [p[5] for p in PROMPTS],
               "nowCues": [f"ArenaCanvas/Prompts/{p[0]}/Now" for p in PROMPTS],
               "nowSeconds": [p[6] for p in PROMPTS],
               "deathTips": [f"ArenaCanvas/LosePanel/Tips/{p[0]}" for p in PROMPTS], "timesToLearn": TIMES_TO_LEARN,
               "nowSound": "ArenaCanvas/Prompts", "intro": "ArenaCanvas/Prompts/Intro", "introFrom": 1.0,
               "introTo": 6.0},
              {"type": "AudioSource", "clip": CLIPS["ui_click"], "volume": 0.9},
              children=[intro] + [prompt(name, title, how, colour) for name, title, how, colour, *_ in PROMPTS])


def arena_canvas():
    click = call("ArenaCanvas/Sounds", "SoundsManager", "Select")
    load_hub = call("ArenaCanvas", "SceneSwitch", "LoadByNumber", arg=HUB_SCENE)
    rating = [centre_text("TextBAD", "You can do better", 175, (0.9, 0.5, 0.45, 1)),
              centre_text("TextNOTBAD", "Not bad", 175, (0.95, 0.8, 0.4, 1)),
              centre_text("TextGOOD", "Good run!", 175, (0.6, 0.95, 0.55, 1)),
              centre_text("TextNEWRECORD", "New record!", 175, (1.0, 0.9, 0.3, 1))]
    lose = ui("LosePanel", [0, 0], [1, 1], [0, 0], [0, 0], image((0.04, 0.03, 0.08, 0.7)), active=False,
              children=rating + [
                  centre_text("Title", "The run is over", 250, (1, 1, 1, 1), active=True, size=52),
                  results_row(),
                  # written by HazardPrompt when the run ended at an obstacle of a kind not yet learned
                  ui("Tips", [0.5, 0.5], [0.5, 0.5], [0, -250], [1000, 44], children=[
                      controls_text(ui(p[0], [0, 0], [1, 1], [0, 0], [0, 0], text(tip, 26, list(p[3]) + [1]),
                                       active=False))
                      for p, tip in zip(PROMPTS, DEATH_TIPS)]),
                  ui("Buttons", [0.5, 0.5], [0.5, 0.5], [0, -110], [320, 200],
                     {"type": "Animator", "controller": "arena_win_buttons.json"},
                     children=[button("Play again", [click, call("ArenaCanvas", "SceneSwitch", "Reload")], 40,
                                      key="Enter"),
                               button("Shop & records", [click, call("ArenaCanvas", "SceneSwitch", "LoadMenuAtShop")], -40,
                                      key="Backspace", name="Menu")])])
    pause = ui("PausePanel", [0.5, 0.5], [0.5, 0.5], [0, 0], [420, 320], image((0.06, 0.07, 0.12, 0.92), True),
               active=False, children=[
                   centre_text("Title", "Paused", 100, (1, 1, 1, 1), active=True),
                   button("Resume", [click, call("ArenaCanvas", "CanvasManger", "Exit2")], 10,
                          key=["Enter", "Escape"]),
                   button("Leave", [call("ArenaCanvas/Sounds", "SoundsManager", "Exit"),
                                    call("ArenaCanvas", "CanvasManger", "OffPausePanel"), load_hub], -80,
                          key="Backspace")])
    countdown = countdown_panel("ArenaCanvas", "arena_countdown.json",
                                [ui("Number", [0, 0], [1, 1], [0, 0], [0, 0], text("3", 120, (1, 1, 1, 1), True))])
    return {
        "name": "ArenaCanvas",
        "components": [
            {"type": "Canvas", "sortingOrder": 1},
            run_functions("ArenaCanvas", _recText="ArenaCanvas/Record/Value", _metronom="ArenaCanvas/Metronom",
                          _revivePanel="ArenaCanvas/RevivePanel",
                          _distanceText="ArenaCanvas/LosePanel/Results/Distance/Value",
                          _bestText="ArenaCanvas/LosePanel/Results/Best/Value",
                          _goldText="ArenaCanvas/LosePanel/Results/Gold/Value",
                          _xpText="ArenaCanvas/LosePanel/Results/Xp/Value"),
            pause_manager("ArenaCanvas"),
            {"type": "SceneSwitch"},
            {"type": "ArenaBot", "enabled": False, "mobileInput": "Canvas/Input", "runner": "Player",
             "generator": "Generator"},
        ],
        "children": [
            ui("Metronom", [1, 1], [1, 1], [-30, -24], [260, 70],
               {"type": "MetronomCtrl", "timer": "ArenaCanvas/Timer", "_zuzuzeCtrl": "Player"},
               {"type": "Animator", "controller": "arena_metronom.json"}, pivot=[1, 1],
               # the number against its unit, right-aligned, so that "7 m" reads as one; its pulses grow it
               # from its right edge, away from the unit
               children=[ui("Metr's", [0, 0], [1, 1], [-56, 0], [-56, 0], text("0", 46, (1, 1, 1, 1), True, align=5),
                            pivot=[1, 0.5]),
                         ui("Unit", [1, 0], [1, 1], [-24, 0], [48, 0], text("m", 30, (0.85, 0.9, 1, 1), align=3))]),
            timer_display("arena_timer.json"),
            ui("Record", [1, 1], [1, 1], [-30, -96], [260, 40], pivot=[1, 1], children=[
                ui("Label", [0, 0], [0.7, 1], [0, 0], [0, 0], text("Best", 24, (0.8, 0.85, 0.95, 1), align=5)),
                ui("Value", [0.72, 0], [1, 1], [0, 0], [0, 0], text("0", 24, (0.8, 0.85, 0.95, 1), align=3))]),
            # reached by Escape, not by the arrows, which jump and slide during play
            pause_button("ArenaCanvas", navigable=False),
            pause_fade(),
            pause,
            end_fade("LoseFade"),
            lose,
            ui("RevivePanel", [0.5, 0], [0.5, 0], [0, 120], [420, 90], image((0.1, 0.2, 0.16, 0.9)),
               {"type": "RevivePanel"}, active=False,
               children=[ui("Label", [0, 0], [1, 1], [0, 0], [0, 0], text("Revive?", 30))]),
            countdown,
            prompts(),
            interface_sounds(),
        ],
    }


def animations():
    idle = {"name": "Idle", "length": 1}
    return {
        "arena_metronom.json": {"states": [
            idle,
            {"name": "Metronom_over1000", "length": 0.5, "loop": False, "tracks": [
                {"path": "Metr's", "property": "localScale", "keys": [[0, [1.3, 1.3, 1]], [0.5, [1, 1, 1]]]}]},
            {"name": "Metronom_endScale", "length": 0.6, "loop": False, "tracks": [
                {"path": "Metr's", "property": "localScale", "keys": [[0, [1, 1, 1]], [0.6, [1.6, 1.6, 1]]]}]}],
            "transitions": [{"from": "Metronom_over1000", "to": "Idle", "atEnd": True}], "defaultState": "Idle"},
        "arena_timer.json": {"states": [
            idle,
            {"name": "Timer", "length": 0.5, "loop": False, "tracks": [
                {"path": ".", "property": "localScale", "keys": [[0, [1, 1, 1]], [0.5, [1.25, 1.25, 1]]]}]}],
            "defaultState": "Idle"},
        "arena_win_buttons.json": {"states": [
            idle,
            {"name": "winPanelButtons", "length": 0.4, "loop": False, "tracks": [
                {"path": ".", "property": "localScale", "keys": [[0, [0.6, 0.6, 1]], [0.4, [1, 1, 1]]]}]}],
            "defaultState": "Idle"},
        "arena_fade.json": {"states": [
            idle,
            {"name": "fadeLocal", "length": 0.5, "loop": False, "tracks": [
                {"path": ".", "property": "color", "keys": [[0, [0.02, 0, 0.04, 0]], [0.5, [0.02, 0, 0.04, 0.45]]]}]}],
            "defaultState": "Idle"},
        "arena_prompt.json": {"states": [
            {"name": "Pulse", "length": 0.8, "loop": True, "tracks": [
                {"path": ".", "property": "localScale",
                 "keys": [[0, [1, 1, 1]], [0.4, [1.08, 1.08, 1]], [0.8, [1, 1, 1]]]}]}],
            "defaultState": "Pulse"},
        "arena_countdown.json": {"states": [
            {"name": "Countdown", "length": 3, "loop": False, "tracks": [
                {"path": "Number", "property": "localScale",
                 "keys": [[0, [1.4, 1.4, 1]], [1, [1, 1, 1]], [1.01, [1.4, 1.4, 1]], [2, [1, 1, 1]],
                          [2.01, [1.4, 1.4, 1]], [3, [1, 1, 1]]]}],
             "events": [{"time": 2.9, "component": "TTOPanel", "call": "onLive"},
                        {"time": 3.0, "component": "TTOPanel", "call": "onLoseORWin"}]}],
            "defaultState": "Countdown"},
    }


def scene():
    floor = PALETTES[0][0]
    medium, hard = MEDIUM_SKY, HARD_SKY
    objects = [
        # first, so that the save file is read before the record is shown when a run starts here
        *registry_keepers("Templates"),
        {"name": "Music", "components": [
            {"type": "AudioSource", "clip": CLIPS["music_easy"], "loop": True, "playOnAwake": True, "volume": 0.8},
            {"type": "ChangeMusic", "lvlCtrl": "Generator", "clips": ["MusicMedium", "MusicHard"],
             "player": "Player"}]},
        {"name": "MusicMedium", "components": [{"type": "AudioSource", "clip": CLIPS["music_medium"], "loop": True}]},
        {"name": "MusicHard", "components": [{"type": "AudioSource", "clip": CLIPS["music_hard"], "loop": True}]},
        {"name": "LoseSound", "components": [{"type": "AudioSource", "clip": CLIPS["lose"]}]},
        {"name": "Player", "prefab": "player/runner.json", "position": [0, 0, 0], "components": [
            {"type": "ZuzuzeController", "mobileInput": "Canvas/Input", "_shkalaSouls": "Canvas/SoulBar",
             "music": "Music", "lose_sound": "LoseSound", "_deathFade": "Canvas/DeathFade",
             "_metronom": "ArenaCanvas/Metronom", "revivalPanel": "ArenaCanvas/RevivePanel",
             "_defaultSpeed": 0.2, "_forceSpeed": 0.3}]},
        {"name": "CameraRig", "prefab": "player/camera.json", "components": [
            {"type": "CameraFollow", "target": "Player/Zuzuze", "runner": "Player"}],
         "children": []},
        {"name": "Canvas", "prefab": "player/play_canvas.json"},
        arena_canvas(),
        {"name": "Start", "children": [
            box("Floor", (0, -2, 21), (WIDTH, 4, 62), solid(), mesh(floor)),
            box("DeathOut", (0, -37, 21), (WIDTH + 2, 46, 66), trigger(), tag="Death_Out"),
            {"name": "Decor", "position": [0, 0, -10], "children": start_scenery(62)}]},
        {"name": "Blocks", "active": False, "comment": "The block designs; the generator copies them at load.",
         "children": [{"name": f"Block{i:02d}", "prefab": f"blocks/block_{i:02d}.json", "active": False}
                      for i in range(24)]},
        {"name": "Generator", "components": [
            {"type": "LevelController", "_camera": "CameraRig/Camera", "mediumColor": medium, "hardColor": hard,
             "_canvas2": "ArenaCanvas"},
            {"type": "Generator", "_blocks": [f"Blocks/Block{i:02d}" for i in range(24)], "player": "Player",
             "_metronom": "ArenaCanvas/Metronom"}]},
    ]
    return {"renderSettings": {"fog": True, "fogColor": EASY_SKY, "fogStartDistance": 22, "fogEndDistance": 120,
                               "ambientLight": [0.46, 0.46, 0.52], "lightDirection": [-0.35, -1.0, 0.45]},
            "objects": objects}


def main():
    for i in range(24):
        write(os.path.join(ROOT, "prefabs", "blocks", f"block_{i:02d}.json"), generated(design(i)))
    for name, document in animations().items():
        write(os.path.join(ROOT, "animations", name), generated(document))
    arena = scene()
    write(os.path.join(ROOT, "scenes", "Arena.json"), generated(arena))
    list_scene(2, "Arena", "Arena.json")

if __name__ == "__main__":
    main()

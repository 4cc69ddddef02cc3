#!/usr/bin/env python3
"""Writes the story levels' content: the data assets kept across scenes (content/prefabs/data/LevelData.json
with each level's awards and requirements, content/prefabs/data/Boards.json with the designer's leaderboard
rows), the five story level scenes (content/scenes/Level1.json ... Level5.json, numbers 1 and 3 to 6) and
their animations, and lists the scenes in content/scenes/index.json.

A level is a list of blocks in track order. Block frame as in the arena (tools/make-arena-content.py): the
block starts at its origin, the floor's top is at local y 0 and the track runs along +z. Each block but the
last holds a "TriggerBlockPosition" marker near its start that shows the next block at its own "NextAt"
point (its end, raised or lowered by the block's step); the level's track root copies every block at level
start. Obstacles: pits, spikes, low bars (slid under), caves (a low ceiling that cuts the jump), world-switch
zones (a wall only the ghost effect opens), and hazards named by prefab (content/prefabs/hazards/...).
Souls come before every zone so that the ghost effect can be afforded there.
Usage: tools/make-level-content.py   (run from anywhere; rewrites the files)
"""
import copy
import json
import os

from content_builders import FIRST_PLAYER_LEVEL, REQUIRED_PLAYER_LEVEL, ROOT, box, call, card_picture, countdown_panel
from content_builders import controls_text, end_fade, image, interface_sounds, mesh, pause_button, pause_fade, pause_manager
from content_builders import CLIPS, registry_keepers, run_functions, solid, text, timer_display, tool, trigger, ui, write


# A good arena run (about 500 m) earns some 3100 gold and 6500 experience; finishing level 1 once is worth
# about that, level 5 several such runs.
CARDS = [  # name, gold, experience, chest
    ("Training", 500, 1000, ""),
    ("Level1", 3000, 6500, ""),
    ("Level2", 5000, 11000, ""),
    ("Level3", 8000, 17000, ""),
    ("Level4", 11000, 24000, ""),
    ("Level5", 16000, 36000, ""),
]


def level_data():
    children = []
    for name, gold, xp, chest in CARDS:
        required = REQUIRED_PLAYER_LEVEL[name]
        card = {"type": "DataLvlCnvas", "artImage": card_picture(name), "lvlNumberRequire": required,
                "experienceAward": xp, "goldAward": gold}
        if required > FIRST_PLAYER_LEVEL:
            card["skinNameRequire"] = "level"
        if chest:
            card["chestNameAward"] = chest
        children.append({"name": name, "components": [card]})
    return {"comment": "The story levels' card data (awards and requirements), made once per process and kept "
                       "across scenes. Written by tools/make-level-content.py.",
            "name": "LevelData", "keepAlive": True, "children": children}


# The designer's rows of each level's ten-row board, best first; 0 marks an empty row.
BOARDS = {
    1: (["Mira", "Kade", "Orin", "Tess", "Juno", "Pell", "Rook", "Vale", "Wren", "Zed"],
        [0.52, 0.58, 1.03, 1.1, 1.18, 1.26, 1.35, 1.5, 2.05, 2.3]),
    2: (["Mira", "Kade", "Orin", "Tess", "Juno", "Pell", "Rook", "Vale", "Wren", "Zed"],
        [0.58, 1.04, 1.12, 1.3, 1.41, 1.55, 2.02, 2.18, 2.4, 3.05]),
    3: (["Kade", "Mira", "Tess", "Ash", "Orin", "Juno", "Pell", "Rook", "Vale", "Wren"],
        [1.15, 1.22, 1.4, 1.52, 2.0, 2.1, 2.35, 2.5, 3.0, 3.3]),
    4: (["Orin", "Tess", "Juno", "", "", "", "", "", "", ""],
        [2.05, 2.3, 3.1, 0, 0, 0, 0, 0, 0, 0]),
    5: (["Zed", "Wren", "Vale", "Rook", "Pell", "Juno", "Orin", "Tess", "Mira", "Kade"],
        [3.01, 3.15, 3.2, 3.33, 3.45, 3.5, 4.0, 4.12, 4.3, 5.0]),
}


def boards():
    # "YOU" is the player's row, which only a finish or a stored time puts on a board
    for n, (names, times) in BOARDS.items():
        assert "YOU" not in names, f"level {n}'s designer rows name the player"
        assert len(names) == len(times) == 10, f"level {n}'s board has ten rows"
    children = [{"name": f"Level{n}", "components": [{"type": "DataRecord", "names": names, "scoresTime": times,
                                                      "levelNumber": n}]}
                for n, (names, times) in BOARDS.items()]
    return {"comment": "The story levels' leaderboards, made once per process and kept across scenes, so a "
                       "finish changes them until the game closes. Written by tools/make-level-content.py.",
            "name": "Boards", "keepAlive": True, "children": children}


# The arena's tool holds the block pieces the levels share with it (souls, zones, scenery styles).
A = tool("make-arena-content")
cue, decor, souls, centre_text = A.cue, A.decor, A.souls, A.centre_text
WIDTH, FLOOR_DEPTH = A.WIDTH, A.FLOOR_DEPTH
HUB_SCENE = A.HUB_SCENE
CAVE_ROCK = [0.24, 0.22, 0.26, 1]
CAVE_GLOW = [0.5, 1.4, 1.2, 1]
FINISH = [1.9, 1.7, 0.6, 1]
CHECKPOINT = [0.4, 1.8, 0.9, 1]
MARKER_AT = 18.0       # where in a block the marker that shows the next block stands (past the start)
CHECKPOINT_LENGTH = 1.0


def scene_number(level):
    return 1 if level == 1 else level + 1


# Each level: its name in the scene list, its look, the runner's speeds, the checkpoints (block indices) and
# its blocks. A block is (length, obstacles[, step]): obstacles are (kind, z, size); step raises (or lowers)
# the next block. Kinds: pit (size: length), spikes (length), bar (length, slid under), cave (length; a pit of
# 1 inside it), souls (count), zone (a world-switch zone 28 long; souls come before it), hazard (size: the
# prefab's file under content/prefabs/hazards).
LEVELS = [
    {"level": 1, "name": "DawnColonnade", "title": "Dawn Colonnade",
     "sky": [0.86, 0.64, 0.52, 1], "ambient": [0.56, 0.5, 0.48], "light": [-0.4, -1.0, 0.35],
     "floor": ([0.52, 0.46, 0.42, 1], [0.48, 0.44, 0.44, 1]), "theme": "colonnade",
     "speed": (0.22, 0.34), "checkpoints": [4, 7, 11],
     "blocks": [
         (70, [("pickup", 8, "guide_light.json"), ("souls", 34, 3), ("pickup", 52, "veil_gate.json")]),
         (90, [("spikes", 30, 2.0), ("souls", 50, 3), ("pit", 66, 2.5)]),
         (90, [("bar", 30, 2.5), ("spikes", 60, 2.0)]),
         (72, [("piece", 20, "closing_wall.json")]),
         (100, [("souls", 16, 6), ("zone", 40, 0)]),
         (90, [("pit", 28, 3.0), ("souls", 44, 3), ("bar", 64, 2.5)], 0.8),
         (96, [("spikes", 26, 2.5), ("cave", 50, 18)]),
         (100, [("souls", 16, 6), ("zone", 40, 0)]),
         (90, [("pit", 30, 3.0), ("spikes", 54, 2.5)], -2.0),
         (64, [("piece", 20, "spike_trap.json"), ("pickup", 50, "soul_pickup.json")]),
         (96, [("bar", 30, 2.5), ("pit", 52, 3.0), ("souls", 66, 3)]),
         (100, [("souls", 16, 6), ("zone", 40, 0)]),
         (90, [("spikes", 30, 2.5), ("bar", 56, 2.5)]),
         (70, [("finish", 30, 0)]),
     ]},
    {"level": 2, "name": "CrystalHollow", "title": "Crystal Hollow",
     "sky": [0.18, 0.2, 0.42, 1], "ambient": [0.42, 0.44, 0.6], "light": [0.3, -1.0, 0.5],
     "floor": ([0.3, 0.3, 0.42, 1], [0.34, 0.3, 0.46, 1]), "theme": "crystals",
     "speed": (0.24, 0.36), "checkpoints": [3, 7, 10, 13],
     "blocks": [
         (70, [("pickup", 8, "guide_light.json"), ("souls", 34, 3), ("pickup", 52, "veil_gate.json")]),
         (90, [("pit", 28, 3.0), ("spikes", 50, 2.5), ("souls", 64, 3)]),
         (96, [("bar", 28, 2.5), ("cave", 48, 20)]),
         (100, [("souls", 16, 6), ("zone", 40, 0)], 0.8),
         (96, [("spikes", 26, 3.0), ("pit", 46, 3.0), ("bar", 68, 2.5)]),
         (72, [("piece", 20, "closing_wall.json")]),
         (96, [("cave", 26, 20), ("spikes", 62, 2.5)], -3.0),
         (100, [("souls", 16, 6), ("zone", 40, 0)]),
         (100, [("pit", 26, 3.5), ("bar", 44, 2.5), ("spikes", 66, 3.0)]),
         (96, [("souls", 20, 3), ("pit", 40, 3.0), ("pit", 60, 3.0)], 0.8),
         (100, [("souls", 16, 6), ("zone", 40, 0)]),
         (64, [("piece", 20, "spike_trap.json"), ("pickup", 50, "soul_pickup.json")]),
         (96, [("bar", 26, 3.0), ("spikes", 46, 3.0), ("pit", 66, 3.0)]),
         (96, [("cave", 26, 20), ("bar", 62, 2.5)]),
         (70, [("finish", 30, 0)]),
     ]},
    {"level": 3, "name": "LanternRoad", "title": "Lantern Road",
     "sky": [0.18, 0.13, 0.22, 1], "ambient": [0.44, 0.38, 0.42], "light": [-0.2, -1.0, 0.6],
     "floor": ([0.36, 0.32, 0.3, 1], [0.4, 0.34, 0.3, 1]), "theme": "lamps",
     "speed": (0.26, 0.38), "checkpoints": [3, 6, 9, 12],
     "blocks": [
         (70, [("pickup", 8, "guide_light.json"), ("souls", 34, 3), ("pickup", 52, "veil_gate.json")]),
         (100, [("pit", 28, 3.5), ("spikes", 46, 3.0), ("bar", 66, 2.5)]),
         (100, [("cave", 26, 20), ("pit", 60, 3.5)], -2.0),
         (100, [("souls", 16, 6), ("zone", 40, 0)]),
         (104, [("spikes", 26, 3.0), ("bar", 44, 3.0), ("pit", 62, 3.5), ("spikes", 80, 2.5)]),
         (100, [("pit", 26, 3.0), ("pit", 42, 3.5), ("cave", 58, 20)], 0.8),
         (100, [("souls", 16, 6), ("zone", 40, 0)]),
         (104, [("bar", 26, 3.0), ("spikes", 44, 3.0), ("bar", 62, 3.0), ("pit", 80, 3.5)]),
         (100, [("cave", 26, 22), ("spikes", 62, 3.0)], -3.0),
         (100, [("souls", 16, 6), ("zone", 40, 0)]),
         (104, [("pit", 26, 3.5), ("bar", 44, 3.0), ("pit", 62, 3.5), ("spikes", 80, 3.0)], 0.8),
         (100, [("spikes", 26, 3.0), ("cave", 44, 20), ("bar", 78, 3.0)]),
         (100, [("souls", 16, 6), ("zone", 40, 0)]),
         (70, [("finish", 30, 0)]),
     ]},
    {"level": 4, "name": "SunkenCliffs", "title": "Sunken Cliffs",
     "sky": [0.3, 0.46, 0.42, 1], "ambient": [0.44, 0.5, 0.48], "light": [0.4, -1.0, 0.3],
     "floor": ([0.34, 0.4, 0.38, 1], [0.3, 0.38, 0.34, 1]), "theme": "cliffs",
     "speed": (0.28, 0.4), "checkpoints": [3, 6, 9, 12, 14],
     "blocks": [
         (70, [("pickup", 8, "guide_light.json"), ("souls", 34, 3), ("pickup", 52, "veil_gate.json")]),
         (104, [("pit", 26, 3.5), ("spikes", 44, 3.0), ("pit", 62, 3.5), ("bar", 80, 3.0)]),
         (104, [("cave", 26, 22), ("pit", 62, 3.5), ("spikes", 80, 3.0)], -3.0),
         (100, [("souls", 16, 6), ("zone", 40, 0)]),
         (108, [("bar", 26, 3.0), ("pit", 42, 3.5), ("bar", 60, 3.0), ("spikes", 78, 3.0)], 0.8),
         (104, [("pit", 26, 3.5), ("cave", 42, 22), ("pit", 80, 3.5)]),
         (100, [("souls", 16, 6), ("zone", 40, 0)], -2.0),
         (108, [("spikes", 26, 3.0), ("pit", 42, 3.5), ("spikes", 58, 3.0), ("bar", 76, 3.0)]),
         (104, [("cave", 26, 22), ("bar", 62, 3.0), ("pit", 80, 3.5)], 0.8),
         (100, [("souls", 16, 6), ("zone", 40, 0)]),
         (108, [("pit", 26, 3.5), ("pit", 42, 3.5), ("bar", 58, 3.0), ("spikes", 76, 3.0)]),
         (104, [("spikes", 26, 3.0), ("cave", 42, 22), ("spikes", 80, 3.0)], -3.0),
         (100, [("souls", 16, 6), ("zone", 40, 0)]),
         (108, [("bar", 26, 3.0), ("spikes", 42, 3.0), ("pit", 58, 3.5), ("bar", 76, 3.0)], 0.8),
         (104, [("pit", 26, 3.5), ("spikes", 44, 3.0), ("pit", 62, 3.5), ("bar", 80, 3.0)]),
         (70, [("finish", 30, 0)]),
     ]},
    {"level": 5, "name": "EmberSpire", "title": "Ember Spire",
     "sky": [0.32, 0.06, 0.1, 1], "ambient": [0.5, 0.36, 0.36], "light": [-0.3, -1.0, 0.4],
     "floor": ([0.26, 0.18, 0.2, 1], [0.3, 0.2, 0.2, 1]), "theme": "spires",
     "speed": (0.3, 0.42), "checkpoints": [3, 6, 9, 12, 15, 17],
     "blocks": [
         (70, [("pickup", 8, "guide_light.json"), ("souls", 34, 3), ("pickup", 52, "veil_gate.json")]),
         (108, [("pit", 26, 3.5), ("spikes", 42, 3.0), ("bar", 58, 3.0), ("pit", 76, 3.5)]),
         (108, [("cave", 26, 22), ("spikes", 62, 3.0), ("pit", 80, 3.5)], -3.0),
         (100, [("souls", 16, 6), ("zone", 40, 0)]),
         (112, [("bar", 26, 3.0), ("pit", 42, 3.5), ("spikes", 58, 3.0), ("bar", 74, 3.0), ("pit", 90, 3.5)], 0.8),
         (108, [("pit", 26, 3.5), ("cave", 42, 22), ("spikes", 80, 3.0)]),
         (100, [("souls", 16, 6), ("zone", 40, 0)], -2.0),
         (112, [("spikes", 26, 3.0), ("pit", 42, 3.5), ("bar", 58, 3.0), ("spikes", 74, 3.0), ("pit", 90, 3.5)]),
         (108, [("cave", 26, 22), ("bar", 62, 3.0), ("pit", 80, 3.5)], 0.8),
         (100, [("souls", 16, 6), ("zone", 40, 0)]),
         (112, [("pit", 26, 3.5), ("bar", 42, 3.0), ("pit", 58, 3.5), ("spikes", 74, 3.0), ("bar", 90, 3.0)]),
         (108, [("spikes", 26, 3.0), ("cave", 42, 22), ("pit", 80, 3.5)], -3.0),
         (100, [("souls", 16, 6), ("zone", 40, 0)]),
         (112, [("bar", 26, 3.0), ("spikes", 42, 3.0), ("pit", 58, 3.5), ("bar", 74, 3.0), ("spikes", 90, 3.0)], 0.8),
         (108, [("pit", 26, 3.5), ("cave", 42, 22), ("bar", 80, 3.0)]),
         (100, [("souls", 16, 6), ("zone", 40, 0)]),
         (112, [("spikes", 26, 3.0), ("pit", 42, 3.5), ("bar", 58, 3.0), ("pit", 74, 3.5), ("spikes", 90, 3.0)]),
         (110, [("souls", 20, 4), ("finish", 60, 0)]),
     ]},
]
TAIL_FREE = 10.0  # no obstacle this close to a block's end: the next block's start follows
WALL = (72, [("piece", 20, "closing_wall.json")])
TRAP = (64, [("piece", 20, "spike_trap.json"), ("pickup", 50, "soul_pickup.json")])
BOSS = (196, [("pickup", 6, "soul_pickup.json"), ("piece", 20, "boss_arena.json")])
PIECES = {3: [(1, WALL), (7, TRAP), (10, WALL)],
          4: [(1, WALL), (4, TRAP), (10, TRAP), (13, WALL)],
          5: [(1, WALL), (4, TRAP), (7, WALL), (10, TRAP), (13, WALL), (16, BOSS)]}


def place_pieces(level):
    """Puts the level's hazard pieces after the blocks they follow; checkpoints stay with their blocks."""
    after = dict(PIECES.get(level["level"], []))
    blocks, moved = [], {}
    for i, design in enumerate(level["blocks"]):
        moved[i] = len(blocks)
        blocks.append(design)
        if i in after:
            blocks.append(after[i])
    level["blocks"] = blocks
    level["checkpoints"] = [moved[b] for b in level["checkpoints"]]


for _level in LEVELS:
    place_pieces(_level)


def cave(z0, length, n):
    """A low ceiling over the track that cuts the jump (tag "CaveNOjump"), with a short pit under it."""
    pit_at = z0 + length / 2 - 0.5
    out = [
        box(f"CaveRoof{n}", (0, 4.3, z0 + length / 2), (WIDTH + 0.8, 3.4, length), solid(), mesh(CAVE_ROCK)),
        box(f"CaveWallL{n}", (-WIDTH / 2 - 0.4, 1.3, z0 + length / 2), (0.8, 2.6, length), mesh(CAVE_ROCK)),
        box(f"CaveWallR{n}", (WIDTH / 2 + 0.4, 1.3, z0 + length / 2), (0.8, 2.6, length), mesh(CAVE_ROCK)),
        decor(f"CaveGlow{n}", (0, 2.58, z0 + length / 2), (0.3, 0.04, length - 1), CAVE_GLOW),
        # the roof's front edge glows: against a dark sky the rock alone is the sky's grey, and the low
        # ceiling would show only once the runner is under it
        decor(f"CaveLintel{n}", (0, 2.75, z0 - 0.03), (WIDTH + 0.8, 0.3, 0.06), CAVE_GLOW),
        box(f"Cave{n}", (0, 1.3, z0 + length / 2), (WIDTH, 2.6, length + 1), trigger(), tag="CaveNOjump"),
    ]
    return out, [(pit_at, pit_at + 1.0)]


def piece_length(prefab):
    """A track piece's length, from its comment ("Track piece, length 36: ...")."""
    with open(os.path.join(ROOT, "prefabs", "hazards", prefab)) as f:
        comment = json.load(f)["comment"]
    return float(comment.split("length ")[1].split(":")[0])


def piece_cues(prefab):
    """(start z, action) of the bot's cues in a hazard prefab, in its own frame."""
    with open(os.path.join(ROOT, "prefabs", "hazards", prefab)) as f:
        root = json.load(f)
    out = []

    def walk(o, z):
        at = z + o.get("position", [0, 0, 0])[2]
        for c in o.get("components", []):
            if c["type"] == "ArenaBotCue":
                out.append((at - o.get("scale", [1, 1, 1])[2] / 2, c.get("action", 0)))
        for child in o.get("children", []):
            walk(child, at)

    walk(root, 0.0)
    return sorted(out)


def block(level, index, design):
    length, obstacles = design[0], design[1]
    step = design[2] if len(design) > 2 else 0.0
    before = level["blocks"][index - 1] if index > 0 else None
    rise = before[2] if before and len(before) > 2 else 0.0
    last = index == len(level["blocks"]) - 1
    floor_colour = level["floor"][index % 2]
    children, pits, drawn = [], [], []
    for n, (kind, z0, size) in enumerate(obstacles):
        reach = {"zone": 28, "piece": piece_length(size) if kind == "piece" else 0}.get(kind, size)
        assert kind in ("souls", "finish", "pickup") or z0 + reach <= length - TAIL_FREE, (level["level"], index, kind)
        if kind == "pit":
            pits.append((z0, z0 + size))
            children.append(box(f"Pit{n}", (0, -0.05, z0 + size / 2), (WIDTH, 0.1, size), cue("jump")))
            drawn.append(("pit", z0, size))
        elif kind == "spikes":
            children.append(box(f"Spikes{n}", (0, 0.25, z0 + size / 2), (WIDTH, 0.5, size), trigger(),
                                mesh(A.SPIKE), cue("jump"), tag="Death_OnGround"))
            drawn.append(("spikes", z0, size))
        elif kind == "bar":
            children.append(box(f"Bar{n}", (0, 2.55, z0 + size / 2), (WIDTH, 2.9, size), solid(), mesh(A.BAR),
                                cue("slide")))
            children.append(A.deadly_face(f"BarFace{n}", z0, 1.15, 4.0))
            drawn.append(("bar", z0, size))
        elif kind == "cave":
            parts, cave_pits = cave(z0, size, n)
            children += parts
            for a, b in cave_pits:
                pits.append((a, b))
                children.append(box(f"CavePit{n}", (0, -0.05, (a + b) / 2), (WIDTH, 0.1, b - a), cue("jump")))
                drawn.append(("pit", a, b - a))
        elif kind == "souls":
            children.extend(souls(z0, size))
        elif kind == "zone":
            zone_children, _ = A.zone(z0)
            children.extend(zone_children)
        elif kind == "finish":
            children.append(finish_line(level, z0))
        elif kind == "piece":
            # a track piece brings its own floor over its length
            length_of_piece = piece_length(size)
            pits.append((z0, z0 + length_of_piece))
            children.append({"name": f"Piece{n}", "prefab": f"hazards/{size}", "position": [0, 0, z0]})
        elif kind == "pickup":
            children.append({"name": f"Pickup{n}", "prefab": f"hazards/{size}", "position": [0, 0, z0]})
    floors, at = [], 0.0
    for a, b in sorted(pits) + [(length, length)]:
        floors.append((at, a))
        at = b
    for i, (a, b) in enumerate(floors):
        children.insert(i, box(f"Floor{i}", (0, -FLOOR_DEPTH / 2, (a + b) / 2), (WIDTH, FLOOR_DEPTH, b - a),
                               solid(), mesh(floor_colour)))
    rng = A.random.Random(level["level"] * 100 + index)
    style = A.THEMES[level["theme"]]
    accent = style["accent"][index % 2]
    scenery = A.kerbs(floors, accent, [c * 1.12 for c in floor_colour[:3]] + [1]) + A.hazards(drawn)
    far = A.towers(rng, length, style, 3)
    scenery += A.near_scenery(level["theme"], style, accent, rng, 3.0, length - 4.0, 26 - len(scenery)) + far
    children.append({"name": "Decor", "children": scenery})
    if rise > 0.3:
        # the block stands higher than the one before: a runner that did not jump meets its face and dies
        children.append(A.deadly_face("StepFace", 0.0, -rise - 0.05, -0.35))
        children.append(A.step_edge())
    if not last:
        children.append({"name": "NextAt", "position": [0, step, length]})
        children.append(box("Marker", (0, 18, MARKER_AT), (WIDTH, 44, 1), trigger(),
                            {"type": "TriggerForCreateBlock", "numberBlock": index + 1, "blockPosition": "../NextAt"},
                            tag="TriggerBlockPosition"))
    children.append(box("DeathOut", (0, -37, (length + 6) / 2), (WIDTH + 2, 46, length + 10), trigger(),
                        tag="Death_Out"))
    note = f"Level {level['level']} block {index}, {length} units: " + \
           ", ".join(f"{k} at {z}" for k, z, _ in obstacles)
    return {"name": f"Block{index:02d}", "comment": note, "active": False, "children": children}


def finish_line(level, z0):
    """The finish volume with its gate; the floor runs on past it, where the runner stops."""
    return {"name": "Finish", "position": [0, 0, z0], "children": [
        box("GateL", (-2.3, 2.5, 0), (0.5, 5, 0.5), mesh(FINISH)),
        box("GateR", (2.3, 2.5, 0), (0.5, 5, 0.5), mesh(FINISH)),
        box("GateTop", (0, 5.2, 0), (5.1, 0.5, 0.5), mesh(FINISH)),
        box("Line", (0, 0.02, 0), (WIDTH, 0.04, 0.6), mesh(FINISH)),
        # thin, so that a slide ending inside it (the other body entering) cannot finish the level twice
        box("Volume", (0, 2, 0.5), (WIDTH, 4, 1), trigger(),
            {"type": "WinCondition", "level": level["level"], "Player": "Player",
             "lvlCanvas": f"LevelData/Level{level['level']}", "dataRecord": f"Boards/Level{level['level']}",
             "_winPanel": "LevelCanvas/WinPanel", "fadePanel": "LevelCanvas/WinFade",
             "buttons": "LevelCanvas/WinPanel/Buttons", "PobedaPanel": "LevelCanvas/Victory",
             "_timer": "LevelCanvas/Timer", "_animatorTimer": "LevelCanvas/Timer",
             "_pauseBut": "LevelCanvas/PauseButton", "win_sound": "WinSound"})]}


def block_origins(level):
    """World position of each block's origin along the chain: block 0 starts behind the runner."""
    at, out = [0.0, 0.0, -14.0], []
    for design in level["blocks"]:
        out.append(list(at))
        at = [0.0, at[1] + (design[2] if len(design) > 2 else 0.0), at[2] + design[0]]
    return out


def checkpoints(level):
    """A checkpoint 14 units into each listed block (on its flat start), its volume a thin gate just behind
    the marker: the runner put back 2 units past the marker is outside it and does not mark another
    checkpoint, and a slide ending inside it (the runner's other body entering) is unlikely."""
    origins = block_origins(level)
    children = []
    for n, b in enumerate(level["checkpoints"]):
        x, y, z = origins[b]
        children.append({"name": f"CheckPoint{n}", "position": [0, y, z + 14.0], "components": [
            {"type": "BoxCollider", "isTrigger": True, "center": [0, 3, -CHECKPOINT_LENGTH / 2 - 0.5],
             "size": [WIDTH, 6, CHECKPOINT_LENGTH]},  # thin: see above
            {"type": "Point"}],
            "children": [box("Flag", (0, 0.02, -0.5), (WIDTH, 0.04, 0.4), mesh(CHECKPOINT)),
                         box("PostL", (-2.2, 1.2, -0.5), (0.2, 2.4, 0.2), mesh(CHECKPOINT)),
                         box("PostR", (2.2, 1.2, -0.5), (0.2, 2.4, 0.2), mesh(CHECKPOINT))]})
    paths = [f"CheckPoints/CheckPoint{n}" for n in range(len(children))]
    return {"name": "CheckPoints", "components": [
        {"type": "CheckPointSystem", "checkPoints": paths, "boolCheckPoints": [False] * len(paths)}],
        "children": children}


def button(label, calls, x, y, key=None, name=None, width=260, colour=(0.16, 0.2, 0.3, 0.95), active=True):
    o = ui(name or label.replace(" ", ""), [0.5, 0.5], [0.5, 0.5], [x, y], [width, 64], image(colour, True),
           {"type": "Button", "onClick": calls}, active=active,
           children=[ui("Label", [0, 0], [1, 1], [0, 0], [0, 0], text(label, 28))])
    for k in [key] if isinstance(key, str) else key or []:
        o["components"].append({"type": "KeyShortcut", "key": k})
    return o


def first_threshold():
    """The experience that fills the bar at the first player level: the experience bar's own scene value."""
    with open(os.path.join(ROOT, "prefabs", "progression", "xp_bar.json")) as f:
        bar = json.load(f)
    return next(c["maxBetweenValue"] for c in bar["components"] if c["type"] == "XPsystem")


def next_level_button(n, next_calls):
    """The win panel's Next level: locked by the next level's card's own rule (its player level, with the
    experience this finish booked, and first place on this level's board), saying what is missing."""
    o = button("Next level" if n < 5 else "Finish", next_calls, 0, 0, key="Enter", width=230, name="NextLevel")
    if n >= 5:
        return o
    card = next(c for c in tool("make-menu-content").LEVELS if c[0] == f"Level{n + 1}")
    lock = {"type": "NextLevelLock", "button": ".", "label": "./Label",
            "reason": "LevelCanvas/WinPanel/NextLevelNeeds", "requireLevel": REQUIRED_PLAYER_LEVEL[card[0]],
            "firstThreshold": first_threshold(), "lockedLabel": "Locked",
            "needsText": f"Level {n + 1} needs ", "levelText": f"player level {REQUIRED_PLAYER_LEVEL[card[0]]}",
            "recordText": "1st place on this level's board", "lockedColour": [0.22, 0.22, 0.27, 0.95]}
    if card[5]:
        lock["board"] = card[5]
    o["components"].append(lock)
    return o


def level_canvas(level):
    n = level["level"]
    click = call("LevelCanvas/Sounds", "SoundsManager", "Select")
    load_hub = call("LevelCanvas", "SceneSwitch", "LoadByNumber", arg=HUB_SCENE)
    replay = call("LevelCanvas", "SceneSwitch", "Reload")
    buttons_anim = {"type": "Animator", "controller": "arena_win_buttons.json"}
    lose = ui("LosePanel", [0, 0], [1, 1], [0, 0], [0, 0], image((0.04, 0.03, 0.08, 0.7)), active=False, children=[
        # below the level's name at the top, which shows through the shade
        centre_text("Title", "Run over", 190, (1, 1, 1, 1), active=True, size=52),
        death_tips(),
        ui("Buttons", [0.5, 0.5], [0.5, 0.5], [0, -120], [600, 80], buttons_anim, children=[
            button("Play again", [click, replay], -150, 0, key="Enter"),
            button("Menu", [click, load_hub], 150, 0, key="Backspace")])])
    next_calls = [click, call("LevelCanvas", "SceneSwitch", "LoadByNumber", arg=scene_number(n + 1))] \
        if n < 5 else [click, load_hub]
    # its top where the victory banner's foot is; its foot has room for what a locked next level needs
    win = ui("WinPanel", [0.5, 0.5], [0.5, 0.5], [0, -25], [760, 450], image((0.05, 0.06, 0.12, 0.9)),
             {"type": "LevelResults", "timer": "LevelCanvas/Timer", "time": "./Time", "gold": "./Gold",
              "experience": "./Experience"},
             active=False, children=[
                 centre_text("Title", f"{level['title']} complete", 165, (1, 0.92, 0.55, 1), active=True, size=46),
                 # lines of their own, which the largest text size fills without touching
                 centre_text("Time", "Time 0:00", 103, (1, 1, 1, 1), active=True, size=34, height=56),
                 centre_text("Gold", "+0 gold", 47, (1, 0.85, 0.35, 1), active=True, size=30, height=56),
                 centre_text("Experience", "+0 experience", -9, (0.6, 0.9, 1, 1), active=True, size=30,
                             height=56),
                 ui("Buttons", [0.5, 0.5], [0.5, 0.5], [0, -105], [760, 80], buttons_anim, children=[
                     button("Play again", [click, replay], -250, 0, key="R", width=230),
                     next_level_button(n, next_calls),
                     button("Menu", [click, load_hub], 250, 0, key="Backspace", width=230)]),
                 # what the next level still asks for, when its button is locked
                 ui("NextLevelNeeds", [0.5, 0.5], [0.5, 0.5], [0, -175], [740, 40],
                    text("", 22, (1, 0.72, 0.6, 1), True), active=True)])
    # opaque and as wide as the lose panel's tip under it, which it hides whole at every text size
    revive = ui("RevivePanel", [0.5, 0.5], [0.5, 0.5], [0, 40], [1040, 190], image((0.08, 0.18, 0.16, 1), True),
                {"type": "RevivePanel", "_yesBtn": "./Yes", "_watchVideoBtn": "./Video", "countOfRevive": "./Count",
                 "_checkPointSystem": "CheckPoints", "_player": "Player", "losePanel": "LevelCanvas/LosePanel",
                 "fade": "LevelCanvas/LoseFade", "deathPanel": "Canvas/DeathFade",
                 "_exitGlobal": "LevelCanvas/PauseButton", "_timer": "LevelCanvas/Timer",
                 "ttoPanel": "LevelCanvas/Countdown", "globalFunc": "LevelCanvas", "speed": level["speed"][0],
                 "defaultSpeed": level["speed"][0], "forceSpeed": level["speed"][1], "ticTac_sound": "TicTac",
                 "zuzuze": "Player/Zuzuze"},
                active=False, children=[
                    ui("Label", [0, 1], [1, 1], [0, -36], [0, 50], text("Go on from the last checkpoint?", 30)),
                    # the count is the bare number of revival items held; its label stands beside it
                    ui("CountLabel", [0, 1], [0.5, 1], [0, -78], [0, 36],
                       text("Revival items held:", 26, (0.8, 1, 0.9, 1), align=5)),
                    ui("Count", [0.5, 1], [1, 1], [8, -78], [-8, 36], text("0", 26, (0.8, 1, 0.9, 1), True, align=3)),
                    button("Use a revival (R)", [call("LevelCanvas/RevivePanel", "RevivePanel", "YesButton")], -160,
                           -50, key="R", name="Yes", width=290, colour=(0.16, 0.42, 0.3, 0.95)),
                    button("Watch a video (V)", [call("LevelCanvas/RevivePanel", "RevivePanel", "WatchVideoButton")],
                           -160, -50, key="V", name="Video", width=290, active=False),
                    button("No thanks (N)", [call("LevelCanvas/RevivePanel", "RevivePanel", "Exit")], 160, -50, key="N",
                           name="No", width=290)])
    pause = ui("PausePanel", [0.5, 0.5], [0.5, 0.5], [0, 0], [420, 320], image((0.06, 0.07, 0.12, 0.92), True),
               active=False, children=[
                   centre_text("Title", "Paused", 100, (1, 1, 1, 1), active=True),
                   button("Resume", [click, call("LevelCanvas", "CanvasManger", "Exit2")], 0, 10,
                          key=["Enter", "Escape"]),
                   button("Leave", [call("LevelCanvas/Sounds", "SoundsManager", "Exit"),
                                    call("LevelCanvas", "CanvasManger", "OffPausePanel"), load_hub], 0, -80,
                          key="Backspace")])
    countdown = countdown_panel("LevelCanvas", "level_countdown.json", [
        ui(name, [0, 0], [1, 1], [0, 0], [0, 0], text(digit, 120, (1, 1, 1, 1), True), active=False)
        for name, digit in (("Three", "3"), ("Two", "2"), ("One", "1"))])
    return {
        "name": "LevelCanvas",
        "components": [
            {"type": "Canvas", "sortingOrder": 1},
            run_functions("LevelCanvas", _revivePanel="LevelCanvas/RevivePanel"),
            pause_manager("LevelCanvas"),
            {"type": "SceneSwitch"},
            {"type": "ArenaBot", "enabled": False, "mobileInput": "Canvas/Input", "runner": "Player",
             "track": "Track"},
        ],
        "children": [
            # under the soul gauge and its caption
            ui("LevelName", [0.5, 1], [0.5, 1], [0, -86], [600, 40], pivot=[0.5, 1],
               children=[ui("Label", [0, 0], [1, 1], [0, 0], [0, 0],
                            text(f"{n}. {level['title']}", 24, (1, 1, 1, 0.8), True))]),
            timer_display("level_timer.json"),
            ghost_difference(),
            pause_button("LevelCanvas", navigable=False),
            pause_fade(),
            pause,
            end_fade("LoseFade"),
            lose,
            end_fade("WinFade"),
            ui("Victory", [0.5, 1], [0.5, 1], [0, -90], [700, 80], image((0.5, 0.36, 0.08, 1)), pivot=[0.5, 1],
               active=False, children=[ui("Label", [0, 0], [1, 1], [0, 0], [0, 0],
                                          text("Victory!", 50, (1, 0.95, 0.7, 1), True))]),
            win,
            revive,
            countdown,
            prompts(),
            interface_sounds(),
        ],
    }


def ghost_difference():
    """Beside the clock: how far ahead of the best run (green, "-0.8 s") or behind it (red, "+1.2 s") the run
    passed the last checkpoint; GhostRunner writes and colours it."""
    return ui("GhostDifference", [0, 1], [0, 1], [176, -32], [200, 44], text("+0.0 s", 30, (1, 1, 1, 1), True, 3),
              pivot=[0, 1], active=False)


def ghost_runner(canvas, timer=True, checkpoints=True):
    """The race against the best run: the ghost prefab, wired to the level's clock, checkpoints and HUD text."""
    wiring = {"type": "GhostRunner", "difference": f"{canvas}/GhostDifference"}
    if timer:
        wiring["timer"] = f"{canvas}/Timer"
    if checkpoints:
        wiring["checkPoints"] = "CheckPoints"
    return {"name": "GhostRunner", "prefab": "player/ghost_runner.json", "components": [wiring]}


def prompts():
    """The arena's just-in-time prompts under the runner, clear of the HUD at the top and of the revive and
    win panels, reading the level's track. The texts, times and preference counts are the arena's, so that
    a move learned in the arena or in any level is not prompted again anywhere."""
    o = A.prompts()
    teacher = next(c for c in o["components"] if c["type"] == "HazardPrompt")
    del teacher["generator"]
    teacher["track"] = "Track"
    for key, value in teacher.items():
        if isinstance(value, str):
            teacher[key] = value.replace("ArenaCanvas/", "LevelCanvas/")
        elif isinstance(value, list):
            teacher[key] = [v.replace("ArenaCanvas/", "LevelCanvas/") if isinstance(v, str) else v for v in value]
    # a level is run to its finish gate, not for distance
    intro = next(c for c in o["children"] if c["name"] == "Intro")
    title = next(c for c in intro["children"] if c["name"] == "Title")
    next(c for c in title["components"] if c["type"] == "Text")["text"] = "RUN TO THE FINISH GATE"
    return o


def death_tips():
    """The line the lose panel shows when the run ended at an obstacle of a kind not yet learned (written by
    HazardPrompt), between the title and the buttons."""
    return ui("Tips", [0.5, 0.5], [0.5, 0.5], [0, 40], [1000, 44], children=[
        controls_text(ui(p[0], [0, 0], [1, 1], [0, 0], [0, 0], text(tip, 26, list(p[3]) + [1]), active=False))
        for p, tip in zip(A.PROMPTS, A.DEATH_TIPS)])


def camera(sky):
    """The camera prefab, cleared to the level's sky."""
    with open(os.path.join(ROOT, "prefabs", "player", "camera.json")) as f:
        rig = json.load(f)
    rig = copy.deepcopy(rig)
    rig.pop("comment", None)
    for child in rig.get("children", []):
        for c in child.get("components", []):
            if c["type"] == "Camera":
                c["backgroundColor"] = sky
    rig["components"] = [c for c in rig["components"] if c["type"] != "CameraFollow"] + [
        {"type": "CameraFollow", "offset": [0, 4.6, -7.6], "heightSmoothing": 2.5, "target": "Player/Zuzuze",
         "runner": "Player", "keepOutOfTag": "Death_OnGround", "animatedCamera": "./Camera"}]
    return rig


def level_scene(level):
    slow, fast = level["speed"]
    blocks = [block(level, i, design) for i, design in enumerate(level["blocks"])]
    objects = [
        # first, so that a level started on its own reads the save file (a revival item bought before can pay
        # for a revive) and keeps the registry's savers, as the arena does
        *registry_keepers(),
        {"name": "Music", "components": [
            {"type": "AudioSource", "clip": [CLIPS["music_easy"], CLIPS["music_easy"], CLIPS["music_medium"],
                                             CLIPS["music_medium"], CLIPS["music_hard"]][level["level"] - 1],
             "loop": True, "playOnAwake": True, "volume": 0.8}]},
        {"name": "LoseSound", "components": [{"type": "AudioSource", "clip": CLIPS["lose"]}]},
        {"name": "WinSound", "components": [{"type": "AudioSource", "clip": CLIPS["ui_reward"]}]},
        {"name": "TicTac", "components": [{"type": "AudioSource", "clip": CLIPS["ui_click"]}]},
        {"name": "LevelData", "prefab": "data/LevelData.json"},
        {"name": "Boards", "prefab": "data/Boards.json"},
        {"name": "Player", "prefab": "player/runner.json", "position": [0, 0, 0], "components": [
            {"type": "ZuzuzeController", "mobileInput": "Canvas/Input", "_shkalaSouls": "Canvas/SoulBar",
             "music": "Music", "lose_sound": "LoseSound", "_deathFade": "Canvas/DeathFade",
             "revivalPanel": "LevelCanvas/RevivePanel", "generic": "Track", "CheckPoint": "CheckPoints/CheckPoint0",
             "_defaultSpeed": slow, "_forceSpeed": fast},
            {"type": "DataZuzuze", "_speed": slow, "_speedForce": fast, "_speedDefault": slow}]},
        camera(level["sky"]),
        {"name": "Canvas", "prefab": "player/play_canvas.json"},
        level_canvas(level),
        ghost_runner("LevelCanvas"),
        {"name": "Templates", "active": False, "comment": "The level's blocks in track order; the track copies them.",
         "children": blocks},
        {"name": "TrackData", "components": [
            {"type": "DataBlockOfWorld", "blocks": [f"Templates/{b['name']}" for b in blocks]}]},
        {"name": "Track", "position": block_origins(level)[0], "components": [
            {"type": "GenerationWORLD", "dataBlocks": "TrackData", "_zuzuzeController": "Player"}]},
        checkpoints(level),
    ]
    sky = level["sky"]
    return {"comment": f"Story level {level['level']}, {level['title']}. Written by tools/make-level-content.py.",
            "renderSettings": {"fog": True, "fogColor": sky, "fogStartDistance": 24, "fogEndDistance": 115,
                               "ambientLight": level["ambient"], "lightDirection": level["light"]},
            "objects": objects}


def animations():
    return {
        "level_countdown.json": {"states": [
            {"name": "321", "length": 3, "loop": False, "tracks": [
                {"path": "Three", "property": "active", "keys": [[0, True], [1, False]]},
                {"path": "Two", "property": "active", "keys": [[0, False], [1, True], [2, False]]},
                {"path": "One", "property": "active", "keys": [[0, False], [2, True], [3, False]]},
                {"path": "Three", "property": "localScale", "keys": [[0, [1.5, 1.5, 1]], [1, [1, 1, 1]]]},
                {"path": "Two", "property": "localScale", "keys": [[1, [1.5, 1.5, 1]], [2, [1, 1, 1]]]},
                {"path": "One", "property": "localScale", "keys": [[2, [1.5, 1.5, 1]], [3, [1, 1, 1]]]}],
             "events": [{"time": 2.9, "component": "TTOPanel", "call": "onLive"},
                        {"time": 3.0, "component": "TTOPanel", "call": "onLoseORWin"}]}],
            "defaultState": "321"},
        "level_timer.json": {"states": [
            {"name": "New State", "length": 1},
            {"name": "Timer", "length": 0.5, "loop": False, "tracks": [
                {"path": ".", "property": "localScale", "keys": [[0, [1, 1, 1]], [0.5, [1.25, 1.25, 1]]]}]}],
            "defaultState": "New State"},
    }


def hub_buttons():
    """Until the main menu's level carousel exists, the hub lists the story levels: a button per level,
    and its number key."""
    rect = lambda pos, size: {"type": "RectTransform", "anchorMin": [1, 1], "anchorMax": [1, 1], "pivot": [1, 1],
                              "anchoredPosition": pos, "sizeDelta": size}
    children = [{"name": "Heading", "components": [
        rect([0, 0], [280, 36]),
        {"type": "Text", "text": "STORY LEVELS", "fontSize": 26, "color": [0.85, 0.87, 1, 1], "alignment": 4,
         "bold": True}]}]
    for n, level in enumerate(LEVELS):
        number = level["level"]
        children.append({"name": f"Level{number}", "components": [
            rect([0, -44 - n * 56], [280, 48]),
            {"type": "Image", "color": [0.26, 0.3, 0.52, 1], "raycastTarget": True},
            {"type": "Button", "onClick": [{"target": "Canvas", "component": "SceneSwitch", "call": "LoadByNumber",
                                            "arg": scene_number(number)}]},
            {"type": "KeyShortcut", "key": str(number)}],
            "children": [{"name": "Label", "components": [
                {"type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [1, 1], "pivot": [0.5, 0.5],
                 "anchoredPosition": [0, 0], "sizeDelta": [0, 0]},
                {"type": "Text", "text": f"{number}  {level['title']}", "fontSize": 24, "color": [1, 1, 1, 1],
                 "alignment": 4, "bold": True}]}]})
    return {"name": "StoryLevels", "comment": "Written by tools/make-level-content.py.",
            "components": [rect([-24, -328], [280, 330])], "children": children}


def add_hub_buttons():
    path = os.path.join(ROOT, "scenes", "ProgressionTest.json")
    with open(path) as f:
        hub = json.load(f)
    canvas = next(o for o in hub["objects"] if o["name"] == "Canvas")
    kept = [c for c in canvas["children"] if c["name"] != "StoryLevels"]
    at = next((i for i, c in enumerate(kept) if c["name"] == "PlayButton"), len(kept) - 1) + 1
    canvas["children"] = kept[:at] + [hub_buttons()] + kept[at:]
    write(path, hub)


# The input scripts the tests finish each level with (tests/fixtures/levels/levelN-input.json): a player
# who starts in the hub, presses the level's number key and runs at the cruising speed, swiping and holding
# where the obstacles are. On level 1 the player misses the first jump after the first checkpoint, falls,
# and revives with an item.
HUB_KEY_AT = 0.5
LEVEL_STARTS = HUB_KEY_AT + 2 / 60   # the key's frame ends with the load; the level's first frame follows
GESTURE_LATE = 0.05                  # a swipe acts a few frames after the finger goes down
JUMP_AHEAD, STEP_AHEAD, SLIDE_AHEAD, HOLD_AHEAD = 1.2, 1.7, 1.0, 8.0
REVIVE_AFTER, COUNTDOWN = 2.0, 3.02  # a fall switches the runner off until the countdown ends


def gestures(level):
    """(world z where the gesture must act, kind, hold length in units, over a pit) along the track, in
    order."""
    out = []
    for origin, design in zip(block_origins(level), level["blocks"]):
        z = origin[2]
        for kind, z0, size in design[1]:
            if kind in ("pit", "spikes"):
                out.append((z + z0 - JUMP_AHEAD, "up", 0, kind == "pit"))
            elif kind == "bar":
                out.append((z + z0 - SLIDE_AHEAD, "down", 0, False))
            elif kind == "cave":
                out.append((z + z0 + size / 2 - 0.5 - JUMP_AHEAD * 0.8, "up", 0, True))
            elif kind == "zone":
                out.append((z + z0 + 16 - HOLD_AHEAD, "hold", HOLD_AHEAD + 2.5, False))
            elif kind == "piece":
                for start, action in piece_cues(size):
                    ahead = SLIDE_AHEAD if action == 1 else JUMP_AHEAD
                    out.append((z + z0 + start - ahead, "down" if action == 1 else "up", 0, False))
        if len(design) > 2 and design[2] > 0.3:
            out.append((z + design[0] - STEP_AHEAD, "up", 0, False))
    return sorted(out)


def finish_z(level):
    origin = block_origins(level)[-1]
    return origin[2] + next(z for kind, z, _ in level["blocks"][-1][1] if kind == "finish")


def run_events(level, start_t, revive):
    """The gestures of one run from the level's start at start_t; returns them and when the finish is met."""
    speed = level["speed"][0] / 0.02
    events, start_z = [], 0.0
    checkpoint = block_origins(level)[level["checkpoints"][0]][2] + 14.0
    plan, missed, i = gestures(level), not revive, 0
    while i < len(plan):
        z, kind, hold, over_pit = plan[i]
        i += 1
        if z < start_z:
            continue
        t = start_t + (z - start_z) / speed - GESTURE_LATE
        if not missed and over_pit and z > checkpoint:
            # this jump is missed: the fall, the offer, "R" for the revive, and the track again from the
            # checkpoint once the countdown is over
            missed = True
            revive_at = t + REVIVE_AFTER
            events.append({"t": round(revive_at, 3), "key": "R"})
            start_z, start_t, i = checkpoint + 2.0, revive_at + COUNTDOWN, 0
            continue
        if kind == "hold":
            events.append({"t": round(t, 3), "hold": round(hold / speed, 3)})
        else:
            events.append({"t": round(t, 3), "swipe": kind})
    return events, start_t + (finish_z(level) - start_z) / speed


def input_script(level, revive=False, again_with_revive=False):
    events, finished = run_events(level, LEVEL_STARTS, revive)
    events.insert(0, {"t": HUB_KEY_AT, "key": str(level["level"])})
    if again_with_revive:
        # "Play again" on the win panel (its key R), and a slower run with a fall and a revive
        again = finished + 2.0
        events.append({"t": round(again, 3), "key": "R"})
        more, _ = run_events(level, again + 2 / 60, True)
        events += more
    return events


def write_scripts():
    folder = os.path.join(ROOT, "..", "tests", "fixtures", "levels")
    os.makedirs(folder, exist_ok=True)
    for level in LEVELS:
        write(os.path.join(folder, f"level{level['level']}-input.json"), input_script(level, level["level"] == 1))
    write(os.path.join(folder, "level2-twice-input.json"), input_script(LEVELS[1], False, True))


def main():
    os.makedirs(os.path.join(ROOT, "prefabs", "data"), exist_ok=True)
    write(os.path.join(ROOT, "prefabs", "data", "LevelData.json"), level_data())
    write(os.path.join(ROOT, "prefabs", "data", "Boards.json"), boards())
    for name, document in animations().items():
        write(os.path.join(ROOT, "animations", name), document)
    index_path = os.path.join(ROOT, "scenes", "index.json")
    with open(index_path) as f:
        index = json.load(f)
    numbers = {scene_number(level["level"]) for level in LEVELS}
    index["scenes"] = [s for s in index["scenes"] if s.get("number") not in numbers]
    for level in LEVELS:
        file = f"Level{level['level']}.json"
        write(os.path.join(ROOT, "scenes", file), level_scene(level))
        index["scenes"].append({"number": scene_number(level["level"]), "name": level["name"], "file": file})
    index["scenes"].sort(key=lambda s: s["number"])
    write(index_path, index)
    add_hub_buttons()
    write_scripts()
    tool("make-card-pictures").draw_cards(f"Level{level['level']}" for level in LEVELS)


if __name__ == "__main__":
    main()

#!/usr/bin/env python3
"""Writes the story levels' hazards and set pieces (content/prefabs/hazards/*.json) and their animations
(content/animations/hazard_*.json, boss.json).

Track pieces (closing_wall, spike_trap, boss_arena) bring their own floor: the piece starts at its origin,
the floor's top is at local y 0, the track (4 wide) runs along +z for the piece's "length" (in its comment),
so a level chains pieces end to start. Pickups and lights (soul_pickup, guide_light, veil_gate) stand on
a floor the level provides. Every deadly box carries "Death_OnGround" (or "Death_Out" under a gap), and
every obstacle has an ArenaBotCue over the stretch to jump or slide, so the bot plays the pieces too.
Timings are made for the runner's cruising speed of 0.25 per step (12.5 units a second) and a boost of
0.4 (20 a second): a hazard's trigger volume lies 11 to 20 units before it, so it is in place, and seen,
before even a boosted runner gets there.
Usage: tools/make-hazard-content.py   (run from anywhere; rewrites the files)
"""
import os

from content_builders import ROOT, list_scene, mesh, runner_objects, solid, tool
from content_builders import write as write_file

WIDTH = 4.0

# Colours above 1 stay bright on faces the light misses: they read as glowing.
FLOOR = [0.30, 0.30, 0.38, 1]
KERB = [0.55, 0.5, 0.62, 1]
IRON = [0.20, 0.19, 0.24, 1]
IRON_EDGE = [0.34, 0.30, 0.36, 1]
WARN = [2.0, 0.9, 0.15, 1]
WARN_DARK = [0.10, 0.08, 0.10, 1]
# as the arena's spikes: a dark bed and white-hot tips, told apart by light as well as by colour
SPIKE = [0.36, 0.04, 0.03, 1]
SPIKE_TIP = [2.0, 1.65, 1.2, 1]
TILE = [0.42, 0.26, 0.24, 1]
STONE = [0.46, 0.42, 0.50, 1]
SOUL = [0.55, 1.7, 1.9, 1]
SOUL_CORE = [2.2, 2.2, 2.2, 1]
LANTERN = [2.2, 1.6, 0.7, 1]
VEIL = [0.8, 1.3, 2.0, 1]
BOSS_SKIN = [0.24, 0.12, 0.30, 1]
BOSS_PLATE = [0.36, 0.20, 0.42, 1]
BOSS_GLOW = [2.2, 0.35, 0.25, 1]
BOSS_HORN = [0.85, 0.78, 0.66, 1]
ARENA_FLOOR = [0.26, 0.20, 0.24, 1]
BRAZIER = [2.2, 0.8, 0.2, 1]


def r(values):
    return [round(v, 3) for v in values]


def obj(name, position=(0, 0, 0), scale=None, components=(), children=None, tag=None, active=True):
    o = {"name": name, "position": r(position)}
    if scale is not None:
        o["scale"] = r(scale)
    if tag:
        o["tag"] = tag
    if not active:
        o["active"] = False
    if components:
        o["components"] = list(components)
    if children:
        o["children"] = children
    return o


def trigger(center=None, size=None):
    c = {"type": "BoxCollider", "isTrigger": True}
    if center is not None:
        c["center"] = r(center)
    if size is not None:
        c["size"] = r(size)
    return c


def decor(name, centre, size, colour, active=True):
    return obj(name, centre, size, [mesh(colour)], active=active)


def cue(name, z0, z1, action):
    """Where the bot jumps or slides: a box with no look and no collider over that stretch of track."""
    return obj(name, (0, 0.5, (z0 + z1) / 2), (WIDTH, 1, z1 - z0),
               [{"type": "ArenaBotCue", "action": {"jump": 0, "slide": 1, "hold": 2}[action]}])


def floor(name, z0, z1, colour=FLOOR):
    return obj(name, (0, -0.5, (z0 + z1) / 2), (WIDTH, 1, z1 - z0), [solid(), mesh(colour)])


def kerbs(z0, z1, colour=KERB, tag=""):
    mid, run = (z0 + z1) / 2, z1 - z0
    return [decor(f"Kerb{tag}L", (-WIDTH / 2 - 0.12, -0.1, mid), (0.24, 0.4, run), colour),
            decor(f"Kerb{tag}R", (WIDTH / 2 + 0.12, -0.1, mid), (0.24, 0.4, run), colour)]


def chevrons(z0, count, colour=WARN):
    """Warning stripes painted across the track ahead of a hazard."""
    return [decor(f"Stripe{i}", (0, 0.012, z0 + i * 0.9), (WIDTH - 0.4, 0.025, 0.35), colour) for i in range(count)]


def write(relative, document):
    write_file(os.path.join(ROOT, relative), document)


def key(t, v):
    return [round(t, 3), r(v) if isinstance(v, (list, tuple)) else v]


def track(path, prop, keys):
    return {"path": path, "property": prop, "keys": [key(t, v) for t, v in keys]}


# ---- the closing wall -------------------------------------------------------------------------------
WALL_AT = 24.0      # where the wall comes down
WALL_START = 10.0   # the wall's height above the track before it is set off
WALL_HALF = 3.0     # its blade reaches this far below the wall's origin
# Closer_Stena stops driving the wall once its local height is 4 or less: the blade's edge then hangs
# 1 unit above the track, room for a slide (the slide body is 0.8 tall) but not for a runner standing.


def closing_wall():
    length = 36.0
    blade = [
        decor("Plate", (0, 0.175, 0), (WIDTH, 5.65, 1.4), IRON),
        decor("Band", (0, 1.6, -0.72), (WIDTH, 0.3, 0.06), IRON_EDGE),
        decor("Band2", (0, -0.6, -0.72), (WIDTH, 0.3, 0.06), IRON_EDGE),
        decor("Edge", (0, -2.6, -0.73), (WIDTH + 0.1, 0.14, 0.06), WARN),
        decor("RodL", (-1.2, 7.0, 0), (0.22, 8.0, 0.22), IRON_EDGE),
        decor("RodR", (1.2, 7.0, 0), (0.22, 8.0, 0.22), IRON_EDGE),
    ]
    blade += [decor(f"Tooth{i}", (-1.6 + i * 0.8, -2.825, 0), (0.34, 0.35, 0.5), SPIKE_TIP) for i in range(5)]
    blade.append(obj("Blade", (0, 0, 0), (WIDTH, 2 * WALL_HALF, 1.2), [trigger()], tag="Death_OnGround"))
    # the wall's own volume sets it off 20 units before it, at the runner's height
    wall = obj("Wall", (0, WALL_START, WALL_AT), components=[
        trigger(center=(0, 1.5 - WALL_START, 4.0 - WALL_AT), size=(WIDTH, 3, 1)),
        {"type": "Closer_Stena", "_active_pos": -100, "speed": 0.5}], children=blade)
    frame = [
        decor("PillarL", (-2.7, 5.5, WALL_AT), (0.9, 11.0, 1.8), STONE),
        decor("PillarR", (2.7, 5.5, WALL_AT), (0.9, 11.0, 1.8), STONE),
        decor("Lintel", (0, 11.4, WALL_AT), (6.3, 0.9, 1.9), STONE),
        decor("LampL", (-2.7, 9.0, WALL_AT - 0.95), (0.4, 0.4, 0.1), WARN),
        decor("LampR", (2.7, 9.0, WALL_AT - 0.95), (0.4, 0.4, 0.1), WARN),
    ]
    children = [floor("Floor", 0, length)] + kerbs(0, length) + chevrons(WALL_AT - 5.0, 4)
    children += [obj("Gate", children=frame), wall, cue("Cue", WALL_AT - 0.7, WALL_AT + 0.7, "slide")]
    return {"name": "ClosingWall",
            "comment": f"Track piece, length {length:g}: a blade comes down at z {WALL_AT:g} once the runner "
                       "passes z 4 and stops 1 unit above the track: slide under it, or outrun it with a boost. "
                       "Written by tools/make-hazard-content.py.",
            "children": children}


# ---- the spike trap ---------------------------------------------------------------------------------
TRAP_FROM, TRAP_TO = 12.0, 15.0


def spike_trap():
    length = 24.0
    depth = TRAP_TO - TRAP_FROM
    teeth = [decor(f"Tooth{row}{i}", (-1.5 + i * 0.75, -0.4, -depth / 2 + 0.45 + row * 0.7), (0.32, 0.6, 0.32),
                   SPIKE if (row + i) % 2 else SPIKE_TIP) for row in range(4) for i in range(5)]
    teeth.append(obj("Deadly", (0, -0.4, 0), (WIDTH - 0.2, 0.6, depth - 0.2), [trigger()], tag="Death_OnGround"))
    panel = [obj("Slab", (0, -0.5, 0), (WIDTH, 1, depth), [solid(), mesh(TILE)]),
             decor("SeamA", (0, 0.01, -depth / 2 + 0.08), (WIDTH, 0.02, 0.16), WARN),
             decor("SeamB", (0, 0.01, depth / 2 - 0.08), (WIDTH, 0.02, 0.16), WARN),
             decor("Crack", (0, 0.01, 0), (0.12, 0.02, depth - 0.4), WARN_DARK)]
    trap = obj("Trap", (0, 0, (TRAP_FROM + TRAP_TO) / 2), components=[
        # set off 11 units ahead of the trap; whichever way it springs, the runner jumps it
        trigger(center=(0, 1.5, 1.5 - (TRAP_FROM + TRAP_TO) / 2), size=(WIDTH, 3, 1)),
        {"type": "Open_Ships", "_go_up": "./Spikes", "_go_down": "./Panel", "up": 0.75, "deffault": 0,
         "down": -8, "upAndDown": False}],
        children=[obj("Spikes", children=teeth), obj("Panel", children=panel)])
    pit = obj("Pit", (0, -6, (TRAP_FROM + TRAP_TO) / 2), (WIDTH, 2, depth), [trigger(), {"type": "DieBlocks"}],
              tag="Death_Out")
    children = [floor("FloorNear", 0, TRAP_FROM), floor("FloorFar", TRAP_TO, length)]
    children += kerbs(0, TRAP_FROM, tag="Near") + kerbs(TRAP_TO, length, tag="Far")
    children += [decor("LipNear", (0, 0.015, TRAP_FROM - 0.3), (WIDTH, 0.03, 0.4), WARN),
                 decor("LipFar", (0, 0.015, TRAP_TO + 0.3), (WIDTH, 0.03, 0.4), WARN),
                 decor("PostL", (-2.5, 0.7, TRAP_FROM - 0.4), (0.25, 1.4, 0.25), IRON_EDGE),
                 decor("PostR", (2.5, 0.7, TRAP_FROM - 0.4), (0.25, 1.4, 0.25), IRON_EDGE),
                 decor("PostLampL", (-2.5, 1.5, TRAP_FROM - 0.4), (0.35, 0.2, 0.35), SPIKE_TIP),
                 decor("PostLampR", (2.5, 1.5, TRAP_FROM - 0.4), (0.35, 0.2, 0.35), SPIKE_TIP),
                 trap, pit, cue("Cue", TRAP_FROM, TRAP_TO, "jump")]
    return {"name": "SpikeTrap",
            "comment": f"Track piece, length {length:g}: the marked tile at z {TRAP_FROM:g}-{TRAP_TO:g} either "
                       "grows spikes or drops away (both with \"upAndDown\") when the runner passes z 1.5: jump "
                       "it. Hiding the piece re-arms it. Written by tools/make-hazard-content.py.",
            "children": children}


# ---- pickups and lights -----------------------------------------------------------------------------
def soul_pickup():
    shards = [decor(f"Shard{i}", (0, 0, 0), (0.16, 0.16, 0.16), SOUL) for i in range(6)]
    return {"name": "SoulPickup", "tag": "Soul",
            "comment": "A soul to take: stands on the level's floor; the gauge gets its credit from the \"Soul\" "
                       "tag, the glow shrinks while the runner passes through and a burst of shards shows. "
                       "Written by tools/make-hazard-content.py.",
            "components": [trigger(center=(0, 0.9, 0), size=(1.4, 1.8, 3.0)), {"type": "ParticleSCR"}],
            "children": [obj("Holder", (0, 0.95, 0), children=[
                             obj("Glow", scale=(0.5, 0.5, 0.5), components=[mesh(SOUL)],
                                 children=[decor("Core", (0, 0, -0.3), (0.5, 0.5, 0.5), SOUL_CORE)])]),
                         obj("Burst", (0, 0.95, 0), components=[
                             {"type": "Animator", "controller": "hazard_soul_burst.json"}],
                             children=shards, active=False)]}


def soul_burst():
    directions = [(-1, 0.6, 0), (1, 0.6, 0), (-0.6, 1.2, 0.4), (0.6, 1.2, 0.4), (0, 1.5, -0.3), (0, 0.3, 0.8)]
    tracks = []
    for i, (x, y, z) in enumerate(directions):
        tracks.append(track(f"./Shard{i}", "localPosition", [(0, (0, 0, 0)), (0.45, (x * 1.2, y * 1.2, z))]))
        tracks.append(track(f"./Shard{i}", "localScale", [(0, (0.22, 0.22, 0.22)), (0.45, (0.02, 0.02, 0.02))]))
    tracks.append(track(".", "active", [(0, True), (0.5, False)]))
    return {"defaultState": "Burst",
            "states": [{"name": "Burst", "length": 0.5, "loop": False, "tracks": tracks}]}


def guide_light():
    return {"name": "GuideLight",
            "comment": "A lantern spirit that glides along the track to world z 34-35 and waits there: put it "
                       "behind the start of a level whose track begins at world z 0. Written by "
                       "tools/make-hazard-content.py.",
            "components": [{"type": "LightMove", "_speed": 1.5}],
            "children": [decor("Core", (0, 0, 0), (0.42, 0.42, 0.42), LANTERN),
                         decor("CageTop", (0, 0.3, 0), (0.6, 0.08, 0.6), IRON_EDGE),
                         decor("CageBottom", (0, -0.3, 0), (0.6, 0.08, 0.6), IRON_EDGE),
                         decor("Halo", (0, 0, 0), (0.7, 0.7, 0.7), [1.0, 0.7, 0.3, 1]),
                         decor("Beam", (0, -1.7, 0), (0.05, 2.6, 0.05), LANTERN)]}


def veil_gate():
    panes = [decor(f"Pane{i}", (-1.5 + i, 1.8, 0), (0.9, 3.6, 0.08), VEIL) for i in range(4)]
    panes += [decor("Shimmer", (0, 2.4, -0.05), (WIDTH, 0.1, 0.04), SOUL_CORE)]
    return {"name": "VeilGate",
            "comment": "A gate of light across the level's floor that opens when the runner comes within 6 units "
                       "(the veil hides itself). Drawn only: nothing to hit. Written by tools/make-hazard-content.py.",
            # the arch clears the camera, which follows the runner 4.6 up
            "children": [decor("PillarL", (-2.5, 3.1, 0), (0.6, 6.2, 0.6), STONE),
                         decor("PillarR", (2.5, 3.1, 0), (0.6, 6.2, 0.6), STONE),
                         decor("Arch", (0, 6.45, 0), (5.6, 0.5, 0.7), STONE),
                         decor("Keystone", (0, 6.45, -0.36), (0.6, 0.6, 0.06), VEIL),
                         obj("Veil", components=[trigger(center=(0, 1.5, -6), size=(WIDTH, 3, 1)),
                                                 {"type": "DisableBlocks"}], children=panes)]}


# ---- the boss ---------------------------------------------------------------------------------------
# The boss stands beside the track (its origin 8 to the side of the track's middle) and reaches across:
# "Hand1(jump)" leaps and slams a fist onto the track (jump it), "Hand2(Tackle)" sweeps an arm across at
# head height (slide under it), "Tail" swings the tail over its head onto the bridge before it.
REACH = 8.0
SLAM_DOWN, SLAM_HOLD = 0.5, 3.2
FIST_SIZE = (WIDTH + 0.4, 0.6, 1.6)  # as low as the spikes: a late jump still clears it
SWEEP_SIZE = (WIDTH + 0.6, 1.1, 1.2)
SWEEP_Y = 1.75  # its underside at 1.2: over a slide (0.8), into a standing runner (1.8)


def boss_parts(side):
    """The figure's boxes; `side` is +1 when the track lies to its -x (it stands right of the track)."""
    parts = [
        decor("LegL", (-0.8, 1.5, 0), (0.9, 3.0, 1.0), BOSS_SKIN),
        decor("LegR", (0.8, 1.5, 0), (0.9, 3.0, 1.0), BOSS_SKIN),
        decor("Torso", (0, 4.6, 0), (3.2, 3.2, 1.8), BOSS_PLATE),
        decor("Belly", (0, 3.6, -0.92), (2.2, 1.0, 0.06), BOSS_SKIN),
        decor("Heart", (0, 5.0, -0.93), (0.8, 0.8, 0.08), BOSS_GLOW),
        decor("ShoulderL", (-2.2, 5.8, 0), (1.3, 1.0, 1.5), BOSS_PLATE),
        decor("ShoulderR", (2.2, 5.8, 0), (1.3, 1.0, 1.5), BOSS_PLATE),
        decor("ArmL", (-2.3, 4.1, 0), (0.8, 2.6, 0.8), BOSS_SKIN),
        decor("ArmR", (2.3, 4.1, 0), (0.8, 2.6, 0.8), BOSS_SKIN),
        decor("FistL", (-2.3, 2.4, 0), (1.2, 1.1, 1.2), BOSS_PLATE),
        decor("FistR", (2.3, 2.4, 0), (1.2, 1.1, 1.2), BOSS_PLATE),
        decor("Head", (0, 7.0, 0), (1.7, 1.5, 1.5), BOSS_PLATE),
        decor("Jaw", (0, 6.35, -0.2), (1.3, 0.3, 1.2), BOSS_SKIN),
        decor("EyeL", (-0.4, 7.2, -0.77), (0.38, 0.2, 0.06), BOSS_GLOW),
        decor("EyeR", (0.4, 7.2, -0.77), (0.38, 0.2, 0.06), BOSS_GLOW),
        decor("HornL", (-0.65, 8.2, 0), (0.3, 1.1, 0.3), BOSS_HORN),
        decor("HornR", (0.65, 8.2, 0), (0.3, 1.1, 0.3), BOSS_HORN),
    ]
    parts += [decor(f"Tail{i}", (0, 1.6 - 0.3 * i, 1.4 + 1.1 * i), (0.9 - 0.15 * i, 0.7 - 0.1 * i, 1.0), BOSS_SKIN)
              for i in range(4)]
    # the deadly reaches, hidden until an attack plays; their place is set by the attack's animation
    parts += [
        obj("Slam", (0, 0.3, 0), FIST_SIZE, [trigger(), mesh(BOSS_PLATE)], tag="Death_OnGround", active=False),
        decor("SlamMark", (0, 0.02, 0), (WIDTH, 0.02, FIST_SIZE[2] + 0.6), BOSS_GLOW, active=False),
        obj("Sweep", (0, SWEEP_Y, 0), SWEEP_SIZE, [trigger(), mesh(BOSS_SKIN)], tag="Death_OnGround", active=False),
        decor("SweepGlow", (0, SWEEP_Y - 0.58, 0), (SWEEP_SIZE[0], 0.06, SWEEP_SIZE[2]), BOSS_GLOW, active=False),
    ]
    return parts


def boss_figure():
    return {"name": "Boss",
            "comment": "The level-5 boss, built of boxes, with its animations (hazard_boss.json): \"Idle\", \"Hand1(jump)\", "
                       "\"Hand2(Tackle)\", \"Tail\". Its origin is at its feet; attacks reach 8 units to its left "
                       "(Hand1, Tail) or right (Hand2), across the track. Written by tools/make-hazard-content.py.",
            "components": [{"type": "Animator", "controller": "hazard_boss.json"}],
            "children": boss_parts(1)}


def rest_pose():
    """Tracks that put every moving part back where boss_parts() has it (the start of each state)."""
    out = []
    for p in boss_parts(1):
        if p["name"] in ("Slam", "SlamMark", "Sweep", "SweepGlow"):
            out.append(track("./" + p["name"], "active", [(0, False)]))
        elif p["name"].startswith(("Arm", "Fist", "Tail", "Torso", "Head", "Shoulder")):
            out.append(track("./" + p["name"], "localPosition", [(0, p["position"])]))
    return out


def merge(base, tracks):
    """Later tracks of the same path and property replace the rest pose's."""
    keyed = {(t["path"], t["property"]): t for t in base}
    for t in tracks:
        keyed[(t["path"], t["property"])] = t
    return list(keyed.values())


def boss_animations():
    idle = [
        track("./Torso", "localPosition", [(0, (0, 4.6, 0)), (1.0, (0, 4.75, 0)), (2.0, (0, 4.6, 0))]),
        track("./Head", "localPosition", [(0, (0, 7.0, 0)), (1.0, (0, 7.18, 0)), (2.0, (0, 7.0, 0))]),
        track("./Heart", "color", [(0, BOSS_GLOW), (1.0, [0.9, 0.15, 0.12, 1]), (2.0, BOSS_GLOW)]),
        track("./EyeL", "color", [(0, BOSS_GLOW), (1.0, [2.6, 0.6, 0.3, 1]), (2.0, BOSS_GLOW)]),
        track("./EyeR", "color", [(0, BOSS_GLOW), (1.0, [2.6, 0.6, 0.3, 1]), (2.0, BOSS_GLOW)]),
    ]
    up = 3.0  # the leap
    fist_x = -REACH
    hand1 = [
        track(".", "localScale", [(0, (1, 1, 1)), (0.2, (1.08, 0.9, 1.08)), (0.35, (1, 1, 1))]),
        track("./Torso", "localPosition", [(0, (0, 4.6, 0)), (0.3, (0, 4.6 + up, 0)), (SLAM_DOWN, (0, 4.3, 0)),
                                           (SLAM_HOLD, (0, 4.3, 0)), (3.6, (0, 4.6, 0))]),
        track("./Head", "localPosition", [(0, (0, 7.0, 0)), (0.3, (0, 7.0 + up, 0)), (SLAM_DOWN, (-0.4, 6.6, 0)),
                                          (SLAM_HOLD, (-0.4, 6.6, 0)), (3.6, (0, 7.0, 0))]),
        track("./ArmL", "localPosition", [(0, (-2.3, 4.1, 0)), (0.3, (-3.0, 7.6, 0)), (SLAM_DOWN, (4.2 - REACH, 1.6, 0)),
                                          (SLAM_HOLD, (4.2 - REACH, 1.6, 0)), (3.6, (-2.3, 4.1, 0))]),
        track("./FistL", "localPosition", [(0, (-2.3, 2.4, 0)), (0.3, (-3.5, 9.0, 0)), (SLAM_DOWN, (2.6 - REACH, 0.9, 0)),
                                           (SLAM_HOLD, (2.6 - REACH, 0.9, 0)), (3.6, (-2.3, 2.4, 0))]),
        track("./SlamMark", "active", [(0, True), (SLAM_HOLD, False)]),
        track("./SlamMark", "localPosition", [(0, (fist_x, 0.02, 0))]),
        track("./SlamMark", "color", [(0, [0.6, 0.1, 0.08, 1]), (0.3, BOSS_GLOW), (SLAM_DOWN, [3.0, 0.6, 0.2, 1])]),
        track("./Slam", "active", [(0, True), (SLAM_HOLD + 0.3, False)]),
        track("./Slam", "localPosition", [(0, (fist_x, 7.0, 0)), (0.35, (fist_x, 7.0, 0)), (SLAM_DOWN, (fist_x, 0.3, 0)),
                                          (SLAM_HOLD, (fist_x, 0.3, 0)), (SLAM_HOLD + 0.3, (fist_x, 6.0, 0))]),
    ]
    sweep_x0, sweep_x1 = 1.5, REACH
    hand2 = [
        track("./Torso", "localPosition", [(0, (0, 4.6, 0)), (0.15, (0.5, 4.3, 0)), (SLAM_HOLD, (0.5, 4.3, 0)),
                                           (3.6, (0, 4.6, 0))]),
        track("./ArmR", "localPosition", [(0, (2.3, 4.1, 0)), (0.15, (3.0, 2.6, 0)), (0.45, (4.2, 2.0, 0)),
                                          (SLAM_HOLD, (4.2, 2.0, 0)), (3.6, (2.3, 4.1, 0))]),
        track("./FistR", "localPosition", [(0, (2.3, 2.4, 0)), (0.45, (sweep_x1 + 2.6, SWEEP_Y, 0)),
                                           (SLAM_HOLD, (sweep_x1 + 2.6, SWEEP_Y, 0)), (3.6, (2.3, 2.4, 0))]),
        track("./Sweep", "active", [(0, True), (SLAM_HOLD, False)]),
        track("./Sweep", "localPosition", [(0, (sweep_x0, SWEEP_Y, 0)), (0.45, (sweep_x1, SWEEP_Y, 0))]),
        track("./SweepGlow", "active", [(0, True), (SLAM_HOLD, False)]),
        track("./SweepGlow", "localPosition", [(0, (sweep_x0, SWEEP_Y - 0.58, 0)), (0.45, (sweep_x1, SWEEP_Y - 0.58, 0))]),
    ]
    # the tail rises behind the boss, arcs over its head and lands on the bridge in front of it (-z, -x)
    tail = [track("./Torso", "localPosition", [(0, (0, 4.6, 0)), (0.3, (0, 4.2, 0)), (1.6, (0, 4.2, 0)),
                                               (2.2, (0, 4.6, 0))])]
    for i in range(4):
        rest = (0, 1.6 - 0.3 * i, 1.4 + 1.1 * i)
        over = (-0.8 * i, 9.5 - 0.4 * i, 1.0 - 1.2 * i)
        hit = (4.0 - REACH - 1.4 * i, 1.2 + 0.2 * (3 - i), -2.0 - 1.6 * i)
        tail.append(track(f"./Tail{i}", "localPosition", [(0, rest), (0.15, over), (0.3, hit), (1.6, hit),
                                                           (2.2, rest)]))
    states = [
        {"name": "Idle", "length": 2.0, "loop": True, "tracks": merge(rest_pose(), idle)},
        {"name": "Hand1(jump)", "length": 3.7, "loop": False, "tracks": merge(rest_pose(), hand1)},
        {"name": "Hand2(Tackle)", "length": 3.7, "loop": False, "tracks": merge(rest_pose(), hand2)},
        {"name": "Tail", "length": 2.3, "loop": False, "tracks": merge(rest_pose(), tail)},
    ]
    return {"defaultState": "Idle", "states": states,
            "transitions": [{"from": s, "to": "Idle", "atEnd": True} for s in ("Hand1(jump)", "Hand2(Tackle)", "Tail")]}


def bridge_animation():
    # whole until the tail's strike plays "Block_animation": struck at 0.3 s, it shudders, then falls away into
    # the mist
    whole = {"name": "Whole", "length": 1.0, "loop": True, "tracks": [
        track(".", "localPosition", [(0, (0, 0, 0))]), track(".", "active", [(0, True)])]}
    return {"defaultState": "Whole", "states": [whole, {"name": "Block_animation", "length": 1.3, "loop": False, "tracks": [
        track(".", "localPosition", [(0, (0, 0, 0)), (0.3, (0, 0, 0)), (0.36, (0.25, -0.2, 0)), (0.42, (-0.2, -0.35, 0)),
                                     (0.5, (0, -0.6, 0)), (1.2, (0, -16, 0))]),
        track(".", "active", [(0, True), (1.25, False)])]}]}


BOSS_LENGTH = 160.0
BRIDGE_FROM, BRIDGE_TO = 84.0, 87.5
# (volume z, attack, where the boss goes (x, z), the stretch the runner must clear, what the bot does)
ATTACKS = [
    (10, "Hand1and2", True, (REACH, 26), (26 - 0.8, 26 + 0.8), "jump"),
    (40, "Hand1and2", False, (-REACH, 56), (56 - 0.6, 56 + 0.6), "slide"),
    (68, "Tail", None, (REACH, BRIDGE_TO + 3.0), (BRIDGE_FROM, BRIDGE_TO), "jump"),
    (100, "Hand1and2", False, (-REACH, 116), (116 - 0.6, 116 + 0.6), "slide"),
    (124, "Hand1and2", True, (REACH, 140), (140 - 0.8, 140 + 0.8), "jump"),
]


def boss_arena():
    length = BOSS_LENGTH
    children = [floor("FloorIn", 0, BRIDGE_FROM, ARENA_FLOOR), floor("FloorOut", BRIDGE_TO, length, ARENA_FLOOR)]
    children += kerbs(0, BRIDGE_FROM, [0.6, 0.22, 0.2, 1], "In") + kerbs(BRIDGE_TO, length, [0.6, 0.22, 0.2, 1], "Out")
    bridge = obj("Bridge", (0, 0, 0), components=[{"type": "Animator", "controller": "hazard_boss_bridge.json"}],
                 children=[obj("Slab", (0, -0.5, (BRIDGE_FROM + BRIDGE_TO) / 2), (WIDTH, 1, BRIDGE_TO - BRIDGE_FROM),
                               [solid(), mesh([0.36, 0.28, 0.30, 1])]),
                           decor("Cracks", (0, 0.012, (BRIDGE_FROM + BRIDGE_TO) / 2), (0.14, 0.02, 3.0), BOSS_GLOW)])
    children.append(bridge)
    children.append(obj("Chasm", (0, -6, (BRIDGE_FROM + BRIDGE_TO) / 2), (WIDTH, 2, BRIDGE_TO - BRIDGE_FROM),
                        [trigger(), {"type": "DieBlocks"}], tag="Death_Out"))
    places, volumes, cues = [], [], []
    for n, (at, kind, hand1, (x, z), (c0, c1), action) in enumerate(ATTACKS):
        places.append(obj(f"Place{n}", (x, 0, z)))
        if kind == "Tail":
            c = {"type": "Tail", "_positionBoss": f"../../Places/Place{n}", "_bossZuzuze": "../../Boss",
                 "_block": "../../Bridge"}
        else:
            c = {"type": "Hand1and2", "_positionBoss": f"../../Places/Place{n}", "_bossZuzuze": "../../Boss",
                 "_hand1": hand1}
        volumes.append(obj(f"Attack{n}", (0, 1.5, at), (WIDTH, 3, 1), [trigger(), c]))
        cues.append(cue(f"Cue{n}", c0, c1, action))
    children += [obj("Places", children=places), obj("Attacks", children=volumes), obj("Cues", children=cues)]
    boss = {"name": "Boss", "prefab": "hazards/boss_figure.json", "position": [REACH + 3, 0, 44]}
    children.append(boss)
    scenery = [decor("ArchL", (-3.2, 5, 2), (1.0, 10, 1.2), STONE), decor("ArchR", (3.2, 5, 2), (1.0, 10, 1.2), STONE),
               decor("ArchTop", (0, 10.4, 2), (7.4, 1.0, 1.3), STONE),
               decor("ArchEye", (0, 10.4, 1.3), (1.2, 0.5, 0.08), BOSS_GLOW)]
    for k, z in enumerate(range(16, int(length), 18)):
        for side in (-1, 1):
            s = "LR"[side > 0]
            scenery += [decor(f"Column{k}{s}", (side * 11.5, -2, z), (1.2, 14, 1.2), [0.22, 0.17, 0.22, 1]),
                        decor(f"Brazier{k}{s}", (side * 11.5, 5.3, z), (1.6, 0.6, 1.6), IRON_EDGE),
                        decor(f"Fire{k}{s}", (side * 11.5, 5.9, z), (0.9, 0.7, 0.9), BRAZIER)]
    scenery += [decor("RingL", (-9.5, -0.4, length / 2), (0.5, 0.6, length), [0.5, 0.12, 0.1, 1]),
                decor("RingR", (9.5, -0.4, length / 2), (0.5, 0.6, length), [0.5, 0.12, 0.1, 1]),
                decor("Ground", (0, -1.2, length / 2), (22, 0.4, length), [0.14, 0.10, 0.13, 1])]
    children.append(obj("Scenery", children=scenery))
    return {"name": "BossArena",
            "comment": f"Track piece, length {length:g}: the boss's five attacks - a fist slam at z 26 (jump), an "
                       f"arm sweep at z 56 (slide), the tail breaking the bridge at z {BRIDGE_FROM:g}-{BRIDGE_TO:g} "
                       "(jump the gap), a sweep at z 116 and a slam at z 140. Written by tools/make-hazard-content.py.",
            "children": children}


# The hazards one after another on a straight track, for tests and for a look at them:
# scene "HazardTest" (number 12) in the scene list.
SHOWCASE = [("hazards/closing_wall.json", 36.0), ("hazards/spike_trap.json", 24.0),
            ("hazards/spike_trap.json", 24.0), ("hazards/closing_wall.json", 36.0),
            ("hazards/boss_arena.json", BOSS_LENGTH)]


def showcase_scene():
    run_in = 30.0
    objects = runner_objects(music_volume=0.8) + [
        {"name": "Bot", "components": [{"type": "ArenaBot", "enabled": False, "mobileInput": "Canvas/Input",
                                        "runner": "Player", "blocks": ["Track"]}]},
    ]
    pieces = [floor("RunIn", 0, run_in)] + kerbs(0, run_in, tag="RunIn")
    pieces += [dict(obj("Light", (0, 3.2, -4)), prefab="hazards/guide_light.json")]
    pieces += [dict(obj(f"Soul{i}", (0, 0, 12 + 5 * i)), prefab="hazards/soul_pickup.json") for i in range(3)]
    pieces += [dict(obj("Veil", (0, 0, 27)), prefab="hazards/veil_gate.json")]
    z = run_in
    for n, (prefab, length) in enumerate(SHOWCASE):
        pieces.append({"name": f"Piece{n}", "prefab": prefab, "position": [0, 0, z]})
        z += length
    pieces += [floor("RunOut", z, z + 60)] + kerbs(z, z + 60, tag="RunOut")
    objects.append(obj("Track", children=pieces))
    objects.append(obj("Abyss", (0, -14, z / 2), (80, 4, z + 200), [trigger()], tag="Death_Out"))
    return {"comment": "The hazards in a row on a straight track. Written by tools/make-hazard-content.py.",
            "renderSettings": {"fog": True, "fogColor": [0.22, 0.16, 0.24, 1], "fogStartDistance": 30,
                               "fogEndDistance": 160, "ambientLight": [0.40, 0.38, 0.46],
                               "lightDirection": [-0.35, -1.0, 0.45]},
            "objects": objects}, z


def main():
    write("prefabs/hazards/closing_wall.json", closing_wall())
    write("prefabs/hazards/spike_trap.json", spike_trap())
    write("prefabs/hazards/soul_pickup.json", soul_pickup())
    write("prefabs/hazards/guide_light.json", guide_light())
    write("prefabs/hazards/veil_gate.json", veil_gate())
    write("prefabs/hazards/boss_figure.json", boss_figure())
    write("prefabs/hazards/boss_arena.json", boss_arena())
    write("animations/hazard_soul_burst.json", soul_burst())
    write("animations/hazard_boss.json", boss_animations())
    write("animations/hazard_boss_bridge.json", bridge_animation())
    scene, _ = showcase_scene()
    write("scenes/HazardTest.json", scene)
    list_scene(12, "HazardTest", "HazardTest.json")
    # the story levels' cards show their hazards
    tool("make-card-pictures").draw_cards(f"Level{n}" for n in range(1, 6))


if __name__ == "__main__":
    main()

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
import json
import os

ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "content")
WIDTH = 4.0
FLOOR_DEPTH = 4.0
START = 26.0
TAIL = 14.0

PALETTES = [  # floor colour per twin: the pair shares the layout, each twin has its own tint
    ([0.30, 0.34, 0.42, 1], [0.34, 0.31, 0.40, 1]),
    ([0.28, 0.38, 0.36, 1], [0.31, 0.36, 0.30, 1]),
]
SPIKE = [0.86, 0.16, 0.12, 1]
BAR = [0.96, 0.68, 0.16, 1]
SOUL = [0.55, 0.95, 1.0, 1]
WALL = [0.52, 0.30, 0.82, 1]
GHOST = [0.75, 0.92, 1.0, 0.45]
EDGE = [0.9, 0.9, 0.95, 1]


def box(name, centre, size, *components, tag=None, children=None, active=True):
    o = {"name": name, "position": [round(v, 3) for v in centre], "scale": [round(v, 3) for v in size],
         "components": list(components)}
    if tag:
        o["tag"] = tag
    if children:
        o["children"] = children
    if not active:
        o["active"] = False
    return o


def solid():
    return {"type": "BoxCollider"}


def trigger(size=None):
    c = {"type": "BoxCollider", "isTrigger": True}
    if size:
        c["size"] = size
    return c


def mesh(colour):
    return {"type": "MeshRenderer", "color": colour}


def cue(action):
    return {"type": "ArenaBotCue", "action": {"jump": 0, "slide": 1, "hold": 2}[action]}


def souls(z0, count, spacing=3.0):
    return [box("Soul", (0, 0.9, z0 + i * spacing), (0.45, 0.45, 0.45), trigger(), mesh(SOUL), tag="Soul")
            for i in range(count)]


def zone(z0):
    """A world-switch zone: the normal world walls the way off 16 units in; holding the ghost effect
    shows the other world, which is open. A soul at the wall's foot recharges a runner stopped there."""
    length, wall_at, wall_len = 28.0, 16.0, 1.5
    centre = z0 + length / 2
    wall_local = wall_at + wall_len / 2 - length / 2
    normal = {"name": "Normal", "children": [
        box("Wall", (0, 3 - 4, wall_local), (WIDTH, 6, wall_len), solid(), mesh(WALL), cue("hold"))]}
    other = {"name": "Other", "active": False, "children": [
        box("ArchL", (-1.8, 3 - 4, wall_local), (0.4, 6, wall_len), mesh(GHOST)),
        box("ArchR", (1.8, 3 - 4, wall_local), (0.4, 6, wall_len), mesh(GHOST)),
        box("ArchTop", (0, 5.6 - 4, wall_local), (WIDTH, 0.8, wall_len), mesh(GHOST))]}
    recharge = box("Soul", (0, 0.6 - 4, wall_local - wall_len / 2 - 0.5), (0.45, 0.45, 0.45), trigger(),
                   mesh(SOUL), tag="Soul")
    return [{"name": "Zone", "tag": "ChangeTheReality", "position": [0, 4, centre],
             "components": [trigger([WIDTH, 12, length]),
                            {"type": "ChangeWorldTrigger", "deleteThisWorldBLOCK": "./Normal",
                             "anotherWorldBLOCK": "./Other"}],
             "children": [normal, other, recharge]}], z0 + length


# Each design: its length and its obstacles after the shared start, (kind, z, length or count).
DESIGNS = [
    (80, [("souls", 30, 4), ("spikes", 50, 2.0)]),
    (80, [("pit", 34, 3.0), ("souls", 46, 3)]),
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
        children.append(box(f"EdgeL{i}", (-WIDTH / 2 + 0.08, 0.04, (a + b) / 2), (0.16, 0.08, b - a), mesh(EDGE)))
    children += [
        {"name": "EndBlock", "position": [0, -2, length - 12]},
        box("GoNextBlock", (0, 18, 18.5), (WIDTH, 44, 1), trigger(), tag="GoNextBlock"),
        box("DeathOut", (0, -37, (length - 8) / 2), (WIDTH + 2, 46, length + 4), trigger(), tag="Death_Out"),
    ]
    note = f"Arena block {index} (twin of {index ^ 1}), {length} units: " + \
           ", ".join(f"{k} at {z}" for k, z, _ in obstacles)
    return {"name": f"Block{index:02d}", "comment": note, "active": False, "children": children}


def write(path, document):
    with open(path, "w") as f:
        json.dump(document, f, indent=1)
        f.write("\n")


# where "Shop & records" and "Leave" go: the scene with the experience bar, gold, shop and leaderboards
HUB_SCENE = 11


def ui(name, anchor_min, anchor_max, position, size, *components, children=None, active=True, pivot=None):
    rect = {"type": "RectTransform", "anchorMin": anchor_min, "anchorMax": anchor_max,
            "anchoredPosition": position, "sizeDelta": size}
    if pivot:
        rect["pivot"] = pivot
    o = {"name": name, "components": [rect] + list(components)}
    if children:
        o["children"] = children
    if not active:
        o["active"] = False
    return o


def text(value, size=32, colour=(1, 1, 1, 1), bold=False):
    return {"type": "Text", "text": value, "fontSize": size, "color": list(colour), "bold": bold}


def image(colour, catches=False):
    return {"type": "Image", "color": list(colour), "raycastTarget": catches}


def button(label, calls, y, colour=(0.16, 0.2, 0.3, 0.95), key=None, name=None):
    o = ui(name or label.replace(" ", ""), [0.5, 0.5], [0.5, 0.5], [0, y], [300, 64], image(colour, True),
           {"type": "Button", "onClick": calls},
           children=[ui("Label", [0, 0], [1, 1], [0, 0], [0, 0], text(label, 30))])
    if key:
        o["components"].append({"type": "KeyShortcut", "key": key})
    return o


def call(target, component, name):
    return {"target": target, "component": component, "call": name}


def centre_text(name, value, y, colour, active=False, size=44):
    return ui(name, [0.5, 0.5], [0.5, 0.5], [0, y], [700, 60], text(value, size, colour, True), active=active)


def arena_canvas():
    click = call("ArenaCanvas/Sounds", "SoundsManager", "Select")
    load_hub = dict(call("ArenaCanvas", "SceneSwitch", "LoadByNumber"), arg=HUB_SCENE)
    rating = [centre_text("TextBAD", "You can do better", 150, (0.9, 0.5, 0.45, 1)),
              centre_text("TextNOTBAD", "Not bad", 150, (0.95, 0.8, 0.4, 1)),
              centre_text("TextGOOD", "Good run!", 150, (0.6, 0.95, 0.55, 1)),
              centre_text("TextNEWRECORD", "New record!", 150, (1.0, 0.9, 0.3, 1))]
    lose = ui("LosePanel", [0, 0], [1, 1], [0, 0], [0, 0], image((0.04, 0.03, 0.08, 0.7)), active=False,
              children=rating + [
                  centre_text("Title", "The run is over", 230, (1, 1, 1, 1), active=True, size=52),
                  ui("Buttons", [0.5, 0.5], [0.5, 0.5], [0, -40], [320, 200],
                     {"type": "Animator", "controller": "arena_win_buttons.json"},
                     children=[button("Play again", [click, call("ArenaCanvas", "SceneSwitch", "Reload")], 40,
                                      key="Enter"),
                               button("Shop & records", [click, load_hub], -40, key="Backspace", name="Menu")])])
    pause = ui("PausePanel", [0.5, 0.5], [0.5, 0.5], [0, 0], [420, 320], image((0.06, 0.07, 0.12, 0.92), True),
               active=False, children=[
                   centre_text("Title", "Paused", 100, (1, 1, 1, 1), active=True),
                   button("Resume", [click, call("ArenaCanvas", "CanvasManger", "Exit2")], 10, key="Enter"),
                   button("Leave", [call("ArenaCanvas/Sounds", "SoundsManager", "Exit"),
                                    call("ArenaCanvas", "CanvasManger", "OffPausePanel"), load_hub], -80,
                          key="Backspace")])
    countdown = ui("Countdown", [0.5, 0.5], [0.5, 0.5], [0, 0], [300, 200], image((0, 0, 0, 0)), active=False,
                   children=[ui("Number", [0, 0], [1, 1], [0, 0], [0, 0], text("3", 120, (1, 1, 1, 1), True))])
    countdown["components"] += [{"type": "Animator", "controller": "arena_countdown.json"},
                                {"type": "TTOPanel", "timer": "ArenaCanvas/Timer", "zuzuzeCtrl": "Player"}]
    sounds = {"name": "Sounds", "components": [{"type": "SoundsManager"}], "children": [
        {"name": n, "components": [{"type": "AudioSource", "clip": c}]}
        for n, c in [("exit_sound", "ui_close.wav"), ("buy_sound", "ui_reward.wav"),
                     ("select_sound", "ui_click.wav"), ("lvlUp_sound", "ui_open.wav")]]}
    return {
        "name": "ArenaCanvas",
        "components": [
            {"type": "Canvas", "sortingOrder": 1},
            {"type": "GlobalFunctions", "_losePanel": "ArenaCanvas/LosePanel", "fadePanel": "ArenaCanvas/LoseFade",
             "buttons": "ArenaCanvas/LosePanel/Buttons", "_timer": "ArenaCanvas/Timer",
             "_animatorTimer": "ArenaCanvas/Timer", "_pauseButt": "ArenaCanvas/PauseButton",
             "_recText": "ArenaCanvas/Record/Value", "_metronom": "ArenaCanvas/Metronom",
             "_revivePanel": "ArenaCanvas/RevivePanel"},
            {"type": "CanvasManger", "_fade": "ArenaCanvas/PauseFade", "_pausePanel": "ArenaCanvas/PausePanel",
             "_G_func": "ArenaCanvas", "_player": "Player", "music": "Music"},
            {"type": "SceneSwitch"},
            {"type": "ArenaBot", "enabled": False, "mobileInput": "Canvas/Input", "runner": "Player",
             "generator": "Generator"},
        ],
        "children": [
            ui("Metronom", [1, 1], [1, 1], [-30, -24], [260, 70],
               {"type": "MetronomCtrl", "timer": "ArenaCanvas/Timer", "_zuzuzeCtrl": "Player"},
               {"type": "Animator", "controller": "arena_metronom.json"}, pivot=[1, 1],
               children=[ui("Metr's", [0, 0], [1, 1], [-50, 0], [-50, 0], text("0", 46, (1, 1, 1, 1), True)),
                         ui("Unit", [1, 0], [1, 1], [-25, 0], [50, 0], text("m", 30, (0.85, 0.9, 1, 1)))]),
            ui("Timer", [0, 1], [0, 1], [30, -24], [200, 60],
               {"type": "Timer", "_minutes": "./Minutes", "_seconds": "./Seconds"},
               {"type": "Animator", "controller": "arena_timer.json"}, pivot=[0, 1],
               children=[ui("Minutes", [0, 0], [0.4, 1], [0, 0], [0, 0], text("0", 38)),
                         ui("Colon", [0.4, 0], [0.5, 1], [0, 0], [0, 0], text(":", 38)),
                         ui("Seconds", [0.5, 0], [1, 1], [0, 0], [0, 0], text("0", 38))]),
            ui("Record", [1, 1], [1, 1], [-30, -96], [260, 40], pivot=[1, 1], children=[
                ui("Label", [0, 0], [0.6, 1], [0, 0], [0, 0], text("Best", 24, (0.8, 0.85, 0.95, 1))),
                ui("Value", [0.6, 0], [1, 1], [0, 0], [0, 0], text("0", 24, (0.8, 0.85, 0.95, 1)))]),
            ui("PauseButton", [0, 1], [0, 1], [30, -96], [64, 64], image((0.1, 0.12, 0.2, 0.85), True),
               {"type": "Button", "onClick": [call("ArenaCanvas/Sounds", "SoundsManager", "Select"),
                                              call("ArenaCanvas", "CanvasManger", "Exit")]},
               {"type": "KeyShortcut", "key": "Escape"},
               pivot=[0, 1], children=[ui("Label", [0, 0], [1, 1], [0, 0], [0, 0], text("II", 30, bold=True))]),
            ui("PauseFade", [0, 0], [1, 1], [0, 0], [0, 0], image((0, 0, 0, 0.5), True), active=False),
            pause,
            ui("LoseFade", [0, 0], [1, 1], [0, 0], [0, 0], image((0.02, 0.0, 0.04, 0.45)),
               {"type": "Animator", "controller": "arena_fade.json"}, active=False),
            lose,
            ui("RevivePanel", [0.5, 0], [0.5, 0], [0, 120], [420, 90], image((0.1, 0.2, 0.16, 0.9)),
               {"type": "RevivePanel"}, active=False,
               children=[ui("Label", [0, 0], [1, 1], [0, 0], [0, 0], text("Revive?", 30))]),
            countdown,
            sounds,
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
    floor = [0.32, 0.35, 0.43, 1]
    medium, hard, easy = [0.80, 0.56, 0.46, 1], [0.40, 0.10, 0.14, 1], [0.62, 0.70, 0.80, 1]
    objects = [
        {"name": "Music", "components": [
            {"type": "AudioSource", "clip": "music_easy.wav", "loop": True, "playOnAwake": True, "volume": 0.8},
            {"type": "ChangeMusic", "lvlCtrl": "Generator", "clips": ["MusicMedium", "MusicHard"],
             "player": "Player"}]},
        {"name": "MusicMedium", "components": [{"type": "AudioSource", "clip": "music_medium.wav", "loop": True}]},
        {"name": "MusicHard", "components": [{"type": "AudioSource", "clip": "music_hard.wav", "loop": True}]},
        {"name": "LoseSound", "components": [{"type": "AudioSource", "clip": "lose.wav"}]},
        {"name": "Player", "prefab": "player/runner.json", "position": [0, 0, 0], "components": [
            {"type": "ZuzuzeController", "mobileInput": "Canvas/Input", "_shkalaSouls": "Canvas/SoulBar",
             "music": "Music", "lose_sound": "LoseSound", "_deathFade": "Canvas/DeathFade",
             "_metronom": "ArenaCanvas/Metronom", "revivalPanel": "ArenaCanvas/RevivePanel",
             "_defaultSpeed": 0.2, "_forceSpeed": 0.3}]},
        {"name": "CameraRig", "prefab": "player/camera.json", "components": [
            {"type": "CameraFollow", "target": "Player/Zuzuze"}],
         "children": []},
        {"name": "Canvas", "prefab": "player/play_canvas.json"},
        arena_canvas(),
        {"name": "Start", "children": [
            box("Floor", (0, -2, 21), (WIDTH, 4, 62), solid(), mesh(floor)),
            box("DeathOut", (0, -37, 21), (WIDTH + 2, 46, 66), trigger(), tag="Death_Out")]},
        {"name": "Blocks", "active": False, "comment": "The block designs; the generator copies them at load.",
         "children": [{"name": f"Block{i:02d}", "prefab": f"blocks/block_{i:02d}.json", "active": False}
                      for i in range(24)]},
        {"name": "Generator", "components": [
            {"type": "LevelController", "_camera": "CameraRig/Camera", "mediumColor": medium, "hardColor": hard,
             "_canvas2": "ArenaCanvas"},
            {"type": "Generator", "_blocks": [f"Blocks/Block{i:02d}" for i in range(24)], "player": "Player",
             "_metronom": "ArenaCanvas/Metronom"}]},
    ]
    return {"renderSettings": {"fog": True, "fogColor": easy, "fogStartDistance": 25, "fogEndDistance": 110,
                               "ambientLight": [0.42, 0.42, 0.48], "lightDirection": [-0.35, -1.0, 0.45]},
            "objects": objects}


def main():
    for i in range(24):
        write(os.path.join(ROOT, "prefabs", "blocks", f"block_{i:02d}.json"), design(i))
    for name, document in animations().items():
        write(os.path.join(ROOT, "animations", name), document)
    arena = scene()
    write(os.path.join(ROOT, "scenes", "Arena.json"), arena)
    index_path = os.path.join(ROOT, "scenes", "index.json")
    index = {"scenes": []}
    if os.path.exists(index_path):
        with open(index_path) as f:
            index = json.load(f)
    index["scenes"] = [s for s in index["scenes"] if s.get("number") != 2 and s.get("name") != "Arena"]
    index["scenes"].append({"number": 2, "name": "Arena", "file": "Arena.json"})
    index["scenes"].sort(key=lambda s: s["number"])
    write(index_path, index)


if __name__ == "__main__":
    main()

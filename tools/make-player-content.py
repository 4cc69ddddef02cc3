#!/usr/bin/env python3
"""Writes the runner's content: the model's and the camera's animations, the runner, camera and play-screen
prefabs, and the RunnerTest scene. Run from anywhere; the files are written under content/."""
import os

from content_builders import CLIPS, REQUIRED_PLAYER_LEVEL, ROOT, stamped, tool, write

def dump(path, obj):
    # the file's first line says that this tool writes it, so no one edits it by hand
    write(os.path.join(ROOT, path), stamped(obj, "make-player-content"))

PARTS = {  # name: (position, scale)
    "LegL": ([-0.14, 0.4, 0], [0.2, 0.8, 0.22]),
    "LegR": ([0.14, 0.4, 0], [0.2, 0.8, 0.22]),
    "Body": ([0, 1.1, 0], [0.5, 0.62, 0.3]),
    "Head": ([0, 1.6, 0], [0.34, 0.34, 0.34]),
    "ArmL": ([-0.35, 1.12, 0], [0.14, 0.58, 0.16]),
    "ArmR": ([0.35, 1.12, 0], [0.14, 0.58, 0.16]),
}

def pose_tracks(pose, t=0.0):
    """Tracks holding every part at `pose` (name -> (pos, scale)) from time t."""
    tracks = []
    for name, (pos, scale) in pose.items():
        tracks.append({"path": "./" + name, "property": "localPosition", "keys": [[t, pos]]})
        tracks.append({"path": "./" + name, "property": "localScale", "keys": [[t, scale]]})
    return tracks

def blend_tracks(start, end, length):
    tracks = []
    for name in PARTS:
        for i, prop in enumerate(["localPosition", "localScale"]):
            tracks.append({"path": "./" + name, "property": prop,
                           "keys": [[0, start[name][i]], [length, end[name][i]]]})
    return tracks

stand = dict(PARTS)

def shifted(name, dz, dy=0.0):
    p, s = PARTS[name]
    return [p[0], round(p[1] + dy, 3), round(p[2] + dz, 3)]

L = 0.44  # one stride
q = [0, L / 4, L / 2, 3 * L / 4, L]
run_tracks = []
swing = 0.28
for name, phase in [("LegL", 1), ("LegR", -1), ("ArmL", -1), ("ArmR", 1)]:
    lift = 0.08 if name.startswith("Leg") else 0.04
    keys = [[q[0], shifted(name, 0)],
            [q[1], shifted(name, phase * swing, lift if phase > 0 else 0)],
            [q[2], shifted(name, 0)],
            [q[3], shifted(name, -phase * swing, lift if phase < 0 else 0)],
            [q[4], shifted(name, 0)]]
    run_tracks.append({"path": "./" + name, "property": "localPosition", "keys": keys})
    run_tracks.append({"path": "./" + name, "property": "localScale", "keys": [[0, PARTS[name][1]]]})
for name in ["Body", "Head"]:
    run_tracks.append({"path": "./" + name, "property": "localPosition",
                       "keys": [[0, shifted(name, 0)], [L / 4, shifted(name, 0, 0.04)], [L / 2, shifted(name, 0)],
                                [3 * L / 4, shifted(name, 0, 0.04)], [L, shifted(name, 0)]]})
    run_tracks.append({"path": "./" + name, "property": "localScale", "keys": [[0, PARTS[name][1]]]})

tuck = dict(PARTS)
tuck["LegL"] = ([-0.14, 0.75, 0.12], [0.2, 0.5, 0.22])
tuck["LegR"] = ([0.14, 0.7, -0.05], [0.2, 0.5, 0.22])
tuck["ArmL"] = ([-0.38, 1.42, 0.05], [0.14, 0.5, 0.16])
tuck["ArmR"] = ([0.38, 1.42, 0.05], [0.14, 0.5, 0.16])
tuck["Body"] = ([0, 1.15, 0.03], [0.5, 0.6, 0.3])

low = {  # lying low in a slide: everything under the slide body's 0.8 m
    "LegL": ([-0.14, 0.14, -0.55], [0.2, 0.2, 0.7]),
    "LegR": ([0.14, 0.14, -0.5], [0.2, 0.2, 0.7]),
    "Body": ([0, 0.3, 0.0], [0.5, 0.28, 0.62]),
    "Head": ([0, 0.42, 0.46], [0.32, 0.3, 0.32]),
    "ArmL": ([-0.36, 0.3, 0.2], [0.14, 0.14, 0.55]),
    "ArmR": ([0.36, 0.3, 0.2], [0.14, 0.14, 0.55]),
}

fallen_back = {
    "LegL": ([-0.14, 0.1, 0.5], [0.2, 0.2, 0.8]),
    "LegR": ([0.14, 0.1, 0.55], [0.2, 0.2, 0.8]),
    "Body": ([0, 0.15, -0.2], [0.5, 0.3, 0.62]),
    "Head": ([0, 0.17, -0.72], [0.34, 0.34, 0.34]),
    "ArmL": ([-0.5, 0.08, -0.3], [0.14, 0.14, 0.58]),
    "ArmR": ([0.5, 0.08, -0.3], [0.14, 0.14, 0.58]),
}
fallen_front = {
    "LegL": ([-0.14, 0.1, -0.6], [0.2, 0.2, 0.8]),
    "LegR": ([0.14, 0.1, -0.55], [0.2, 0.2, 0.8]),
    "Body": ([0, 0.15, 0.1], [0.5, 0.3, 0.62]),
    "Head": ([0, 0.17, 0.62], [0.34, 0.34, 0.34]),
    "ArmL": ([-0.45, 0.08, 0.55], [0.14, 0.14, 0.58]),
    "ArmR": ([0.45, 0.08, 0.55], [0.14, 0.14, 0.58]),
}

zuzuze = {
    "parameters": [{"name": "jump"}, {"name": "podkat"},
                   {"name": "Death1", "type": "trigger"}, {"name": "Death2", "type": "trigger"}],
    "defaultState": "Run",
    "states": [
        {"name": "Run", "length": L, "loop": True, "tracks": run_tracks},
        {"name": "Jump", "length": 0.15, "loop": False, "tracks": blend_tracks(stand, tuck, 0.15)},
        {"name": "Podkat", "length": 0.12, "loop": False, "tracks": blend_tracks(stand, low, 0.12)},
        {"name": "Death1", "length": 0.6, "loop": False, "tracks": blend_tracks(stand, fallen_back, 0.6)},
        {"name": "Death2", "length": 0.5, "loop": False, "tracks": blend_tracks(low, fallen_front, 0.5)},
    ],
    "transitions": [
        {"from": "any", "to": "Death1", "conditions": [{"trigger": "Death1"}]},
        {"from": "any", "to": "Death2", "conditions": [{"trigger": "Death2"}]},
        {"from": "Run", "to": "Podkat", "conditions": [{"param": "podkat", "value": True}]},
        {"from": "Jump", "to": "Podkat", "conditions": [{"param": "podkat", "value": True}]},
        {"from": "Run", "to": "Jump", "conditions": [{"param": "jump", "value": True}]},
        {"from": "Jump", "to": "Run", "conditions": [{"param": "jump", "value": False}]},
        {"from": "Podkat", "to": "Run", "conditions": [{"param": "podkat", "value": False}]},
    ],
}
dump("animations/zuzuze.json", zuzuze)

BACK = [0, 0.5, -1.4]
SKY = [0.26, 0.42, 0.52, 1]  # the arena's Easy sky (EASY_SKY in make-arena-content.py); RunnerTest fogs to it
camera_ghost = {
    "parameters": [{"name": "Start"}],
    "defaultState": "Idle",
    "states": [
        {"name": "Idle", "length": 1, "loop": True,
         "tracks": [{"path": ".", "property": "localPosition", "keys": [[0, [0, 0, 0]]]}]},
        {"name": "Ghost", "length": 0.3, "loop": False,
         "tracks": [{"path": ".", "property": "localPosition", "keys": [[0, [0, 0, 0]], [0.3, BACK]]}]},
        {"name": "Return", "length": 0.25, "loop": False,
         "tracks": [{"path": ".", "property": "localPosition", "keys": [[0, BACK], [0.25, [0, 0, 0]]]}]},
    ],
    "transitions": [
        {"from": "Idle", "to": "Ghost", "conditions": [{"param": "Start", "value": True}]},
        {"from": "Return", "to": "Ghost", "conditions": [{"param": "Start", "value": True}]},
        {"from": "Ghost", "to": "Return", "conditions": [{"param": "Start", "value": False}]},
        {"from": "Return", "to": "Idle", "atEnd": True},
    ],
}
dump("animations/camera_ghost.json", camera_ghost)

SKIN = [0.93, 0.74, 0.6, 1]
SUIT = [0.12, 0.62, 0.66, 1]
PANTS = [0.2, 0.22, 0.42, 1]
colours = {"LegL": PANTS, "LegR": PANTS, "Body": SUIT, "Head": SKIN, "ArmL": SUIT, "ArmR": SUIT}
parts = [{"name": n, "position": p, "scale": s, "components": [{"type": "MeshRenderer", "color": colours[n]}]}
         for n, (p, s) in PARTS.items()]

runner = {
    "comment": "The runner root stands on its feet; the model Zuzuze must stay its first child. "
               "Scenes wire mobileInput, _shkalaSouls, music, lose_sound, _deathFade (and generic, _metronom, "
               "revivalPanel, CheckPoint where they exist).",
    "name": "Player", "tag": "Player",
    "components": [
        {"type": "ZuzuzeController", "_dataZuzuze": ".", "_gravity": 1.4, "jumpForceCeiling": 0.15,
         "jumpForceDefault": 0.4, "_defaultSpeed": 0.25, "_forceSpeed": 0.4},
        {"type": "CharacterBody", "center": [0, 0.9, 0], "size": [0.6, 1.8, 0.6], "stepOffset": 0.3},
        {"type": "DataZuzuze", "_speed": 0.25, "_speedForce": 0.4, "_speedDefault": 0.25},
    ],
    "children": [{
        # the slide body is the runner too: the level's volumes know it by the same tag while it slides
        "name": "Zuzuze", "tag": "Player",
        "components": [
            {"type": "Animator", "controller": "zuzuze.json"},
            {"type": "ZuzuzeAnimation", "time_to_podkat": 0.8, "ParentZuzuze": "."},
            {"type": "ZuzuzeSwitchControllerToPodkat", "_gravity": 2},
            {"type": "CharacterBody", "center": [0, 0.4, 0], "size": [0.6, 0.8, 0.6], "stepOffset": 0.3},
        ],
        "children": parts,
    }],
}
dump("prefabs/player/runner.json", runner)

# The ghost runner of the story levels and the training: the model's parts in one translucent colour, playing
# the model's own clips under a controller with no transitions (the state it plays is the recorded run's).
GHOST_COLOUR = [0.75, 0.9, 1.0, 0.5]
GHOST_AHEAD = [0.35, 0.95, 0.45, 1]
GHOST_BEHIND = [1.0, 0.38, 0.32, 1]
ghost_controller = {"defaultState": zuzuze["defaultState"], "states": zuzuze["states"]}
dump("animations/zuzuze_ghost.json", ghost_controller)
ghost_runner = {
    "comment": "Scenes wire timer (where the level has one), checkPoints and difference (the HUD's text). "
               "The ghost has no body, no tag and no sound: the game cannot tell it is there.",
    "name": "GhostRunner",
    "components": [
        {"type": "GhostRunner", "runnerModel": "Player/Zuzuze", "runnerAnimator": "Player/Zuzuze",
         "ghost": "./Ghost", "ghostAnimator": "./Ghost", "aheadColor": GHOST_AHEAD, "behindColor": GHOST_BEHIND,
         "differenceSeconds": 2.5, "animationStates": [state["name"] for state in zuzuze["states"]]},
    ],
    "children": [{
        "name": "Ghost", "active": False,
        "components": [{"type": "Animator", "controller": "zuzuze_ghost.json"}],
        "children": [{"name": n, "position": p, "scale": s,
                      "components": [{"type": "MeshRenderer", "color": GHOST_COLOUR}]}
                     for n, (p, s) in PARTS.items()],
    }],
}
dump("prefabs/player/ghost_runner.json", ghost_runner)

camera = {
    "comment": "Scenes set CameraFollow.target to the runner's model, Player/Zuzuze.",
    "name": "CameraRig",
    "components": [{"type": "CameraFollow", "offset": [0, 4.6, -7.6], "heightSmoothing": 2.5, "animatedCamera": "./Camera"}],
    "children": [{
        "name": "Camera",
        "components": [
            {"type": "Camera", "backgroundColor": SKY, "lookAt": [0, -0.46, 1], "fieldOfView": 62, "farClipPlane": 260},
            {"type": "Animator", "controller": "camera_ghost.json"},
            {"type": "CameraController", "_animator": "."},
        ],
    }],
}
dump("prefabs/player/camera.json", camera)

full = {"type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]}
canvas = {
    "comment": "The play screen. Expects the scene's roots Player (the runner), CameraRig (the camera prefab) "
               "and Music (the level music's source).",
    "name": "Canvas",
    "components": [{"type": "Canvas", "sortingOrder": 0}, {"type": "ZuzuzeCanvasUI", "_shkala": "./SoulBar"}],
    "children": [
        {"name": "Input", "components": [
            full,
            {"type": "Image", "color": [1, 1, 1, 0], "raycastTarget": True},
            {"type": "MobileInput", "camCotroller": "CameraRig/Camera", "zuzuzeController": "Player",
             "_shkala": "../SoulBar", "deltaSwipe": 0, "music": "Music"},
        ]},
        {"name": "SoulBar", "components": [
            {"type": "RectTransform", "anchorMin": [0.5, 1], "anchorMax": [0.5, 1], "pivot": [0.5, 1],
             "anchoredPosition": [0, -24], "sizeDelta": [420, 26]},
            {"type": "Image", "color": [0.08, 0.06, 0.16, 0.75], "raycastTarget": False},
            {"type": "ShkalaSouls", "_foreground": "./Fill", "maxValue": 100, "_speed": 6, "speed2": 25,
             "_mobileInput": "../Input"},
        ], "children": [
            {"name": "Fill", "components": [
                {"type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [-6, -6]},
                {"type": "Image", "color": [0.55, 0.85, 1.0, 1], "raycastTarget": False, "fillMethod": 1,
                 "fillAmount": 0},
            ]},
            # what the bar is: a soul's glowing mark before it, and a caption under it
            {"name": "Icon", "components": [
                {"type": "RectTransform", "anchorMin": [0, 0.5], "anchorMax": [0, 0.5], "pivot": [1, 0.5],
                 "anchoredPosition": [-10, 0], "sizeDelta": [26, 26]},
                {"type": "Image", "color": [0.55, 1.7, 1.9, 1], "raycastTarget": False},
            ], "children": [
                {"name": "Core", "components": [
                    {"type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [-14, -14]},
                    {"type": "Image", "color": [1.6, 1.8, 1.9, 1], "raycastTarget": False},
                ]},
            ]},
            # on a dark strip of its own: the track's fog behind it is grey-blue in every world
            {"name": "Label", "components": [
                {"type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [1, 0], "pivot": [0.5, 1],
                 "anchoredPosition": [0, -4], "sizeDelta": [140, 26]},
                {"type": "Image", "color": [0.03, 0.03, 0.08, 0.9], "raycastTarget": False},
                {"type": "Text", "text": "SOUL GAUGE  -  hold still or Space for the ghost world",
                 "fontSize": 17, "color": [1, 1, 1, 1], "bold": True, "raycastTarget": False},
                # the hold's keys as the player has bound them
                {"type": "ControlsText", "text": ".", "format": "SOUL GAUGE  -  hold still or {hold/or} for the ghost world"},
            ]},
        ]},
        {"name": "DeathFade", "active": False, "components": [
            full, {"type": "Image", "color": [0.05, 0.0, 0.02, 0.55], "raycastTarget": False},
            {"type": "GentleFade"},
        ]},
    ],
}
dump("prefabs/player/play_canvas.json", canvas)

TRACK = [0.42, 0.44, 0.5, 1]
TRACK2 = [0.36, 0.38, 0.44, 1]

def block(name, z0, z1, colour, y_top=0.0, width=4.0):
    return {"name": name, "position": [0, y_top - 0.5, (z0 + z1) / 2], "scale": [width, 1, z1 - z0],
            "components": [{"type": "BoxCollider"}, {"type": "MeshRenderer", "color": colour}]}

def volume(name, tag, centre, scale, colour=None, extra=None):
    comps = [{"type": "BoxCollider", "isTrigger": True}]
    if colour: comps.append({"type": "MeshRenderer", "color": colour})
    if extra: comps += extra
    return {"name": name, "tag": tag, "position": centre, "scale": scale, "components": comps}

def solid(name, centre, scale, colour):
    return {"name": name, "position": centre, "scale": scale,
            "components": [{"type": "BoxCollider"}, {"type": "MeshRenderer", "color": colour}]}

SOUL = [0.6, 0.9, 1.0, 1]
track = {"name": "Track", "children": [
    block("Start", -10, 60, TRACK),
    block("AfterGap", 64, 120, TRACK2),
    block("CaveRun", 120, 200, TRACK),
    block("Home", 260, 420, TRACK2),
    solid("EndWall", [0, 2, 421], [6, 4, 2], [0.75, 0.3, 0.25, 1]),
]}
souls = {"name": "Souls", "children": [
    volume("Soul%d" % i, "Soul", [0, 1.0, z], [0.5, 0.5, 0.5], SOUL) for i, z in enumerate([20, 24, 28, 32, 36])
]}
obstacle = volume("Spikes", "Death_OnGround", [0, 0.45, 90.5], [3.8, 0.9, 1], [0.85, 0.15, 0.18, 1])
cave = {"name": "Cave", "children": [
    solid("Roof", [0, 2.7, 150], [4.4, 0.6, 20], [0.3, 0.26, 0.24, 1]),
    solid("WallL", [-2.1, 1.2, 150], [0.2, 2.4, 20], [0.34, 0.3, 0.27, 1]),
    solid("WallR", [2.1, 1.2, 150], [0.2, 2.4, 20], [0.34, 0.3, 0.27, 1]),
    volume("LowCeiling", "CaveNOjump", [0, 1.2, 150], [4, 2.4, 20]),
]}
reality = {"name": "Reality", "children": [
    {"name": "ThisWorld", "children": [
        block("ZoneRoad", 200, 260, TRACK),
        solid("PillarL", [-1.8, 1.5, 230], [0.3, 3, 0.3], [0.5, 0.45, 0.4, 1]),
        solid("PillarR", [1.8, 1.5, 230], [0.3, 3, 0.3], [0.5, 0.45, 0.4, 1]),
    ]},
    {"name": "AnotherWorld", "active": False, "children": [
        block("GhostRoad", 200, 260, [0.45, 0.3, 0.65, 1]),
    ] + [volume("GhostSoul%d" % i, "Soul", [0, 1.0, z], [0.5, 0.5, 0.5], [0.85, 0.6, 1.0, 1])
         for i, z in enumerate([215, 225, 235, 245])]},
    volume("Zone", "ChangeTheReality", [0, 2, 230], [4, 4, 60], None,
           [{"type": "ChangeWorldTrigger", "anotherWorldBLOCK": "Reality/AnotherWorld",
             "deleteThisWorldBLOCK": "Reality/ThisWorld"}]),
]}
death_out = volume("Abyss", "Death_Out", [0, -12, 200], [60, 4, 500])

scene = {
    "renderSettings": {"fog": True, "fogColor": SKY, "fogStartDistance": 30,
                       "fogEndDistance": 150, "ambientLight": [0.42, 0.42, 0.48], "lightDirection": [-0.35, -1.0, 0.45]},
    "objects": [
        {"name": "Music", "components": [{"type": "AudioSource", "clip": CLIPS["music_easy"], "loop": True,
                                          "playOnAwake": True, "volume": 0.8}]},
        {"name": "LoseSound", "components": [{"type": "AudioSource", "clip": CLIPS["lose"]}]},
        {"name": "Player", "prefab": "player/runner.json", "position": [0, 0, 0],
         "components": [{"type": "ZuzuzeController", "mobileInput": "Canvas/Input", "_shkalaSouls": "Canvas/SoulBar",
                         "music": "Music", "lose_sound": "LoseSound", "_deathFade": "Canvas/DeathFade"}]},
        {"name": "CameraRig", "prefab": "player/camera.json",
         "components": [{"type": "CameraFollow", "target": "Player/Zuzuze", "runner": "Player"}]},
        {"name": "Canvas", "prefab": "player/play_canvas.json"},
        track, souls, obstacle, cave, reality, death_out,
    ],
}
dump("scenes/RunnerTest.json", scene)
# the level cards' pictures show the runner
tool("make-card-pictures").draw_cards(REQUIRED_PLAYER_LEVEL)

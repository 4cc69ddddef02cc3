#!/usr/bin/env python3
"""Writes the training level (content/scenes/Training.json, scene 7 "Training") and its step animations
(content/animations/training_steps.json).

The track teaches the four moves in order: jump, slide, rub (boost and the soul gauge) and hold (the ghost
effect through a world-switch wall). Before each lesson a step volume stops the game and shows that step's
panel; a tap on the screen, Enter or the controller's A goes on. The obstacles use the arena's blocks'
look (tools/make-arena-content.py). The step panels' animations play in real time, as the game stands still.
Usage: tools/make-training-content.py   (run from anywhere; rewrites the files)
"""
import os

from content_builders import ROOT, box, call, image, list_scene, mesh, registry_keepers, runner_objects, solid
from content_builders import controls_text, text, tool, trigger, ui
from content_builders import write as write_file

arena = tool("make-arena-content")
levels = tool("make-level-content")

SCENE_NUMBER = 7
HUB_SCENE = arena.HUB_SCENE
WIDTH = arena.WIDTH
cue, button = arena.cue, arena.button

FLOOR = [0.32, 0.36, 0.44, 1]
FLOOR_ALT = [0.29, 0.33, 0.40, 1]
STEP_GATE = [0.5, 1.6, 1.9, 1]
PANEL = [0.05, 0.06, 0.12, 0.9]
ACCENT = [0.55, 0.85, 1.0, 1]
DIM = [0.55, 0.85, 1.0, 0.18]
HINT = [0.85, 0.88, 0.95, 1]

# (z of the step volume, title, what to do, keys and controller, where the lesson's obstacle is); the keys
# and buttons are the player's, filled in by ControlsText
STEPS = [
    (14, "Jump", "Spikes ahead! Swipe UP on the screen to jump over them.",
     "Keyboard: {jump/keys/or}      Controller: {jump/pad/or}"),
    (60, "Slide", "A low bar ahead! Swipe DOWN to slide under it.",
     "Keyboard: {slide/keys/or}      Controller: {slide/pad/or}"),
    (104, "Rub", "Rub your finger LEFT and RIGHT to run faster.\nRunning fast fills the soul gauge; so do souls.",
     "Keyboard: {rubLeft/keys} and {rubRight/keys} in turn\nController: {rubLeft/pad} and {rubRight/pad} in turn"),
    (190, "Hold", "You are in a glowing world-switch zone, and a wall blocks the way! Touch and HOLD STILL "
                  "now to set off the ghost effect: it spends the soul gauge and opens the way through the wall. "
                  "Keep holding until you are past it.",
     "Keyboard: hold {hold/keys/or}      Controller: hold {hold/pad/or}"),
]
# the preference that says the training was finished before (its awards then pay a third)
FINISHED_KEY = "training_finished"
SPIKES_AT = (30.0, 31.2)
BAR_AT = (76.0, 78.5)
SOULS_FROM, SOULS_COUNT = 120.0, 8
ZONE_AT, ZONE_LENGTH, WALL_IN = 186.0, 40.0, 30.0
FINISH_AT = 250.0
TRACK_END = 276.0
RESTART_RUN_UP = 6.0
RUNNER_SPEED, RUNNER_BOOST = 0.25, 0.4
ZONE_GLOW = [0.6, 1.0, 1.6, 1]


def floors():
    pieces = [(0, 60), (60, 104), (104, 186), (186, 226), (226, TRACK_END)]
    return [box(f"Floor{i}", (0, -2.0, (a + b) / 2), (WIDTH, 4.0, b - a), solid(), mesh(FLOOR if i % 2 else FLOOR_ALT))
            for i, (a, b) in enumerate(pieces)]


def kerbs():
    return [box(f"Kerb{s}", (side * (WIDTH / 2 + 0.12), -0.1, TRACK_END / 2), (0.24, 0.4, TRACK_END),
                mesh([0.55, 0.85, 1.0, 1])) for s, side in (("L", -1), ("R", 1))]


def step_gate(n, z):
    """A glowing arch where a lesson begins, with the step volume under it."""
    return {"name": f"Step{n}", "position": [0, 0, z], "children": [
        # the beam clears the camera, which follows the runner 4.6 up
        box("PostL", (-2.6, 3.1, 0), (0.4, 6.2, 0.4), mesh(arena.POST)),
        box("PostR", (2.6, 3.1, 0), (0.4, 6.2, 0.4), mesh(arena.POST)),
        box("Beam", (0, 6.3, 0), (5.6, 0.3, 0.4), mesh(STEP_GATE)),
        box("Number", (0, 7.0, 0), (0.3 * n + 0.3, 0.5, 0.2), mesh(STEP_GATE)),
        # where "Try again" puts the runner after a death in this lesson: a run-up to the gate, so the lesson
        # is shown again
        {"name": "Restart", "position": [0, 0, -RESTART_RUN_UP]},
    ], "components": [trigger([WIDTH, 4, 1]),
                      {"type": "TrainingLvlController", "_step": n, "_animator": "TrainingCanvas/Overlay/Steps",
                       "_InvisiblePanel": "TrainingCanvas/Overlay"},
                      {"type": "TrainingCheckPoint", "retry": "TrainingCanvas", "restartAt": "./Restart"}]}


def lessons():
    out = []
    z0, z1 = SPIKES_AT
    out.append(box("Spikes", (0, 0.25, (z0 + z1) / 2), (WIDTH, 0.5, z1 - z0), trigger(), mesh(arena.SPIKE),
                   cue("jump"), tag="Death_OnGround"))
    out += [box(f"Teeth{r}", (0, 0.6, z0 + (r + 0.5) * (z1 - z0) / 3), (WIDTH - 0.2, 0.2, 0.22),
                mesh(arena.SPIKE_TEETH)) for r in range(3)]
    z0, z1 = BAR_AT
    out.append(box("Bar", (0, 2.55, (z0 + z1) / 2), (WIDTH, 2.9, z1 - z0), solid(), mesh(arena.BAR), cue("slide")))
    out.append(arena.deadly_face("BarFace", z0, 1.15, 4.0))
    out += [box("BarPostL", (-2.2, 2.1, (z0 + z1) / 2), (0.4, 4.6, z1 - z0), mesh(arena.POST)),
            box("BarPostR", (2.2, 2.1, (z0 + z1) / 2), (0.4, 4.6, z1 - z0), mesh(arena.POST)),
            box("BarGlow", (0, 1.17, z0 - 0.03), (WIDTH, 0.14, 0.06), mesh(arena.BAR_GLOW))]
    out += arena.souls(SOULS_FROM, SOULS_COUNT, spacing=6.0)
    out += world_switch_zone()
    out.append({"name": "Finish", "position": [0, 0, FINISH_AT], "children": [
        box("PostL", (-2.6, 3.3, 0), (0.5, 6.6, 0.5), mesh([1.9, 1.5, 0.45, 1])),
        box("PostR", (2.6, 3.3, 0), (0.5, 6.6, 0.5), mesh([1.9, 1.5, 0.45, 1])),
        box("Banner", (0, 6.4, 0), (5.7, 0.8, 0.3), mesh([1.9, 1.5, 0.45, 1])),
        box("Line", (0, 0.015, 0), (WIDTH, 0.03, 0.6), mesh([2.0, 2.0, 2.0, 1]))],
        # the training's end: the game stops once more, with the closing panel instead of a lesson
        "components": [trigger([WIDTH, 4, 1]),
                       {"type": "TrainingLvlController", "_step": 5, "_animator": "TrainingCanvas/Overlay/Steps",
                        "_InvisiblePanel": "TrainingCanvas/Done"},
                       # what the training's card promises
                       {"type": "TrainingReward", "lvlCanvas": "LevelData/Training",
                        "awardsText": "TrainingCanvas/Done/Awards", "finishedKey": FINISHED_KEY}]})
    out.append(box("DeathOut", (0, -20, TRACK_END / 2), (WIDTH + 4, 20, TRACK_END + 20), trigger(), tag="Death_Out"))
    return out


def world_switch_zone():
    """As the arena's zones, with a longer run-up: the normal world walls the way off; the ghost effect
    shows the other world, which is open. A soul at the wall's foot recharges a runner stopped there."""
    wall_len = 1.5
    centre = ZONE_AT + ZONE_LENGTH / 2
    wall_local = WALL_IN + wall_len / 2 - ZONE_LENGTH / 2
    normal = {"name": "Normal", "children": arena.switch_wall(wall_local, wall_len)}
    other = {"name": "Other", "active": False, "children": [
        box("ArchL", (-1.8, -1, wall_local), (0.4, 6, wall_len), mesh(arena.GHOST)),
        box("ArchR", (1.8, -1, wall_local), (0.4, 6, wall_len), mesh(arena.GHOST)),
        box("ArchTop", (0, 1.6, wall_local), (WIDTH, 0.8, wall_len), mesh(arena.GHOST))]}
    glow = [box(f"Edge{s}", (side * 1.9, -3.98, 0), (0.14, 0.04, ZONE_LENGTH), mesh(ZONE_GLOW))
            for s, side in (("L", -1), ("R", 1))]
    recharge = box("Soul", (0, -3.4, wall_local - wall_len / 2 - 0.5), (0.45, 0.45, 0.45), trigger(),
                   mesh(arena.SOUL_GOLD), tag="Soul")
    return [{"name": "Zone", "tag": "ChangeTheReality", "position": [0, 4, centre],
             "components": [trigger([WIDTH, 12, ZONE_LENGTH]),
                            {"type": "ChangeWorldTrigger", "deleteThisWorldBLOCK": "./Normal",
                             "anotherWorldBLOCK": "./Other"}],
             "children": [normal, other, recharge] + glow}]


def gesture_dots(kind):
    """Dots that light in turn to draw the gesture (the interface has no moving images, only colours)."""
    if kind == "Jump":
        points = [(0, -60 + 40 * i) for i in range(4)]
    elif kind == "Slide":
        points = [(0, 60 - 40 * i) for i in range(4)]
    elif kind == "Rub":
        points = [(-90 + 60 * i, 0) for i in range(4)]
    else:
        points = [(0, 0)]
    dots = [ui(f"Dot{i}", [0.5, 0.5], [0.5, 0.5], [x, y], [30, 30], image(DIM)) for i, (x, y) in enumerate(points)]
    if kind == "Hold":
        dots.insert(0, ui("Ring", [0.5, 0.5], [0.5, 0.5], [0, 0], [110, 110], image(DIM)))
    return dots


def step_panel(n, title, what, keys):
    return ui(f"Step{n}", [0.5, 0.5], [0.5, 0.5], [0, 40], [980, 400], image(PANEL), active=False, children=[
        ui("Title", [0.5, 1], [0.5, 1], [0, -50], [900, 60], text(f"Step {n} of 4:  {title}", 46, ACCENT, True)),
        ui("Instruction", [0.5, 0.5], [0.5, 0.5], [0, 40], [920, 120], text(what, 28)),
        # room for two lines: a device's keys each, when one line does not hold both
        controls_text(ui("Keys", [0.5, 0], [0.5, 0], [0, 44], [900, 60], text(keys, 22, HINT))),
        ui("Gesture", [0.5, 0.5], [0.5, 0.5], [0, -70], [300, 160], children=gesture_dots(title)),
    ])


def overlay():
    steps = ui("Steps", [0, 0], [1, 1], [0, 0], [0, 0],
               {"type": "Animator", "controller": "training_steps.json", "unscaledTime": True},
               children=[step_panel(n + 1, t, w, k) for n, (_, t, w, k) in enumerate(STEPS)])
    go_on = ui("GoOn", [0.5, 0], [0.5, 0], [0, 70], [900, 50], text("Tap the screen or press Enter to go on", 30,
                                                                     [1, 1, 1, 1], True))
    # the whole screen is the button, so a tap anywhere goes on
    o = ui("Overlay", [0, 0], [1, 1], [0, 0], [0, 0], image([0.02, 0.02, 0.06, 0.45], True),
           {"type": "Button", "navigable": False,
            "onClick": [call("Track/Step1", "TrainingLvlController", "StartTime")]},
           {"type": "KeyShortcut", "key": "Enter"},
           children=[steps, go_on], active=False)
    return o


def done_panel():
    leave = [call("Track/Finish", "TrainingLvlController", "StartTime"),
             call("TrainingCanvas", "SceneSwitch", "LoadByNumber")]
    leave[1]["arg"] = HUB_SCENE
    again = [call("Track/Finish", "TrainingLvlController", "StartTime"), call("TrainingCanvas", "SceneSwitch", "Reload")]
    return ui("Done", [0, 0], [1, 1], [0, 0], [0, 0], image([0.02, 0.03, 0.08, 0.7], True), active=False, children=[
        ui("Title", [0.5, 0.5], [0.5, 0.5], [0, 180], [900, 70], text("Training complete!", 56, [1.0, 0.9, 0.4, 1], True)),
        ui("Text", [0.5, 0.5], [0.5, 0.5], [0, 100], [900, 60],
           text("Jump, slide, rub and hold: you are ready for the story levels.", 28)),
        ui("Awards", [0.5, 0.5], [0.5, 0.5], [0, 50], [900, 40], text("", 26, [1.0, 0.85, 0.45, 1], True)),
        button("Train again", again, -40, key="Enter", name="Again"),
        button("Leave", leave, -120, key="Backspace"),
    ])


def lose_panel():
    # back to the start of the lesson the runner died in
    again = [call("TrainingCanvas", "TrainingRetry", "BackToLesson"), call("Player", "ZuzuzeRestartGame", "CheckPoint")]
    leave = [call("TrainingCanvas", "SceneSwitch", "LoadByNumber")]
    leave[0]["arg"] = HUB_SCENE
    return ui("LosePanel", [0, 0], [1, 1], [0, 0], [0, 0], image([0.04, 0.03, 0.08, 0.7]), active=False, children=[
        ui("Title", [0.5, 0.5], [0.5, 0.5], [0, 170], [900, 60], text("Oops! Try that again", 52, [1, 1, 1, 1], True)),
        ui("Text", [0.5, 0.5], [0.5, 0.5], [0, 100], [900, 60],
           text("Watch the panel's move, then do it just before the obstacle.", 28, HINT)),
        {"name": "Buttons", "components": [{"type": "RectTransform", "anchorMin": [0.5, 0.5], "anchorMax": [0.5, 0.5],
                                            "anchoredPosition": [0, -40], "sizeDelta": [320, 200]}],
         "children": [button("Try again", again, 40, key="Enter", name="Playagain"),
                      button("Leave", leave, -40, key="Backspace", name="Menu")]},
    ])


def canvas():
    return {"name": "TrainingCanvas", "components": [
        {"type": "Canvas", "sortingOrder": 2},
        {"type": "GlobalFunctions", "_losePanel": "TrainingCanvas/LosePanel", "buttons": "TrainingCanvas/LosePanel/Buttons"},
        {"type": "SceneSwitch"},
        {"type": "ArenaBot", "enabled": False, "mobileInput": "Canvas/Input", "runner": "Player", "blocks": ["Track"]},
        {"type": "TrainingAutoplay", "bot": "TrainingCanvas", "resume": "TrainingCanvas/Overlay"},
        {"type": "TrainingRetry", "runner": "Player", "zuzuze": "Player/Zuzuze", "losePanel": "TrainingCanvas/LosePanel",
         "deathFade": "Canvas/DeathFade", "globalFunc": "TrainingCanvas", "souls": "Canvas/SoulBar",
         "speed": RUNNER_SPEED, "defaultSpeed": RUNNER_SPEED, "forceSpeed": RUNNER_BOOST, "musicVolume": MUSIC_VOLUME}],
        "children": [levels.ghost_difference(), overlay(), done_panel(), lose_panel()]}


def step_animations():
    loop = 1.2

    def dots_track(n, kind, count):
        tracks = []
        for i in range(count):
            on, off = loop * i / count, loop * (i + 1) / count
            keys = [[0, DIM], [round(on, 3), DIM], [round(on + 0.01, 3), ACCENT], [round(off, 3), ACCENT],
                    [round(off + 0.01, 3), DIM], [loop, DIM]]
            tracks.append({"path": f"Step{n}/Gesture/Dot{i}", "property": "color", "keys": keys})
        return tracks

    def shown(n):
        return [{"path": f"Step{k}", "property": "active", "keys": [[0, k == n]]} for k in range(1, 5)]

    states = [{"name": "Default", "length": 1, "loop": False, "tracks": shown(0)}]
    for n, (_, title, _, _) in enumerate(STEPS, start=1):
        tracks = shown(n)
        if title == "Hold":
            tracks.append({"path": f"Step{n}/Gesture/Ring", "property": "color",
                           "keys": [[0, DIM], [loop / 2, [0.55, 0.85, 1.0, 0.7]], [loop, DIM]]})
            tracks.append({"path": f"Step{n}/Gesture/Dot0", "property": "color", "keys": [[0, ACCENT]]})
        else:
            tracks += dots_track(n, title, 4)
        tracks.append({"path": f"Step{n}/Title", "property": "color",
                       "keys": [[0, [0.55, 0.85, 1.0, 0.0]], [0.3, ACCENT]]})
        states.append({"name": f"Step{n}", "length": loop, "loop": True, "tracks": tracks})
    return {"defaultState": "Default", "states": states}


MUSIC_VOLUME = 0.7


def training_runner():
    objects = runner_objects(music_volume=MUSIC_VOLUME)
    player = next(o for o in objects if o["name"] == "Player")
    player["components"][0]["CheckPoint"] = "Track/Step1/Restart"
    player["components"].append({"type": "ZuzuzeRestartGame", "_zuzuzeController": "Player"})
    return objects


def scene():
    # the keepers first, so that the training started on its own reads the save file and keeps the
    # registry's savers
    objects = registry_keepers() + [{"name": "LevelData", "prefab": "data/LevelData.json"}] + \
        training_runner() + [
        canvas(),
        # the training has no run timer: the ghost's clock is the game's time, which stands still in a lesson
        levels.ghost_runner("TrainingCanvas", timer=False, checkpoints=False),
        {"name": "Track", "children": floors() + kerbs() + [step_gate(n + 1, z) for n, (z, _, _, _) in enumerate(STEPS)]
         + lessons() + [{"name": "Scenery", "children": arena.start_scenery(TRACK_END)}]},
    ]
    return {"comment": "The training level. Written by tools/make-training-content.py.",
            "renderSettings": {"fog": True, "fogColor": arena.EASY_SKY, "fogStartDistance": 30, "fogEndDistance": 150,
                               "ambientLight": [0.46, 0.46, 0.52], "lightDirection": [-0.35, -1.0, 0.45]},
            "objects": objects}


def write(relative, document):
    write_file(os.path.join(ROOT, relative), document)


def main():
    write("scenes/Training.json", scene())
    write("animations/training_steps.json", step_animations())
    list_scene(SCENE_NUMBER, "Training", "Training.json")
    tool("make-card-pictures").draw_cards(["Training"])


if __name__ == "__main__":
    main()

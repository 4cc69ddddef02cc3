"""Builders the content tools share: the JSON writer and its "written by" stamp, scene boxes and their
components, interface rectangles, texts, images and button calls, the play canvases' common pieces (timer,
pause button and fades, countdown, sounds, GlobalFunctions and CanvasManger), the registry's keepers, the
runner's scene objects, the scene list and PNG pictures. A tool imports it as `import content_builders` (the tools' folder is the script's
own, so Python finds it from wherever the tool runs).
"""
import importlib.util
import json
import os
import re
import struct
import zlib

TOOLS = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.join(TOOLS, "..", "content")
WHITE = [1, 1, 1, 1]

# The player level each level card asks for: the level tool writes it into the card's data (the number the
# card shows), the menu tool into the card's lock (the number checked). A runner starts at player level 1,
# so a card asking for that is open to everyone.
FIRST_PLAYER_LEVEL = 1
REQUIRED_PLAYER_LEVEL = {"Training": 1, "Level1": 1, "Level2": 2, "Level3": 4, "Level4": 6, "Level5": 8}


# The sounds tools/make-audio.py makes under content/audio, by the file name a scene's AudioSource plays. The
# music loops are Ogg Vorbis, a tenth of their PCM size, which the page downloads; the short effects stay PCM
# WAV, which is about as small for them.
CLIPS = {
    "music_menu": "music_menu.ogg", "music_easy": "music_easy.ogg", "music_medium": "music_medium.ogg",
    "music_hard": "music_hard.ogg",
    "lose": "lose.wav", "ui_click": "ui_click.wav", "ui_open": "ui_open.wav", "ui_close": "ui_close.wav",
    "ui_reward": "ui_reward.wav", "soul": "soul.wav", "jump": "jump.wav",
}

def tool(name):
    """Another content tool of this folder, loaded as a module (its file name has dashes)."""
    found = importlib.util.spec_from_file_location(name.replace("-", "_"), os.path.join(TOOLS, name + ".py"))
    module = importlib.util.module_from_spec(found)
    found.loader.exec_module(module)
    return module


def card_picture(card):
    """The texture of a level card's picture, drawn by tools/make-card-pictures.py from the level's scene
    (content/scenes/<card>.json)."""
    return "cards/%s.png" % card


def write(path, document):
    """Writes a content file as the game's content is kept: JSON with one-space indents and a final newline."""
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w") as f:
        json.dump(document, f, indent=1)
        f.write("\n")


def stamped(document, tool_name):
    """The document with a first comment saying that tools/<tool_name>.py writes it, so no one edits it by
    hand; the document's own comment follows."""
    said = f"Written by tools/{tool_name}.py: edit the tool and run it again, hand edits here are lost."
    earlier = document.get("comment")
    return {"comment": f"{said} {earlier}" if earlier else said,
            **{k: v for k, v in document.items() if k != "comment"}}


# ---- scene boxes ---------------------------------------------------------------------------------------

def box(name, centre, size, *components, tag=None, children=None, active=True):
    """An object placed at `centre` and scaled to `size`: a mesh renderer or box collider on it fills it."""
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


# ---- interface -----------------------------------------------------------------------------------------

def ui(name, anchor_min, anchor_max, position, size, *components, children=None, active=True, pivot=None):
    """An interface object: its rectangle, then its other components."""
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


def text(value, size=32, colour=WHITE, bold=False, align=None):
    o = {"type": "Text", "text": value, "fontSize": size, "color": list(colour), "bold": bold}
    if align is not None:
        o["alignment"] = align
    return o


def image(colour, catches=False, sprite=None):
    o = {"type": "Image", "color": list(colour), "raycastTarget": catches}
    if sprite:
        o["sprite"] = sprite
    return o


# The controls' first keys and controller buttons as the player reads them (ControlSettings' defaults; a
# test checks that every text written with them reads as the game fills it in).
DEFAULT_CONTROL_NAMES = {
    "jump": (["W", "Up"], ["D-pad up", "Stick up"]),
    "slide": (["S", "Down"], ["D-pad down", "Stick down"]),
    "rubLeft": (["A"], ["LB", "D-pad left"]),
    "rubRight": (["D"], ["RB", "D-pad right"]),
    "hold": (["Space"], ["A button"]),
    "pause": (["Esc", "P"], ["Start"]),
}


def filled_controls(form):
    """The text of a ControlsText format with the first keys: "{jump}" is "W  ·  Up", "{jump/or}" is
    "W or Up", "{jump/pad}" the controller's buttons."""
    def fill(match):
        parts = match.group(1).split("/")
        if parts[0] not in DEFAULT_CONTROL_NAMES:
            return match.group(0)
        keys, pad = DEFAULT_CONTROL_NAMES[parts[0]]
        names = pad if "pad" in parts[1:] else keys
        return (" or " if "or" in parts[1:] else "  \u00b7  ").join(names)
    return re.sub(r"\{([A-Za-z]+(?:/[a-z]+)*)\}", fill, form)


def controls_text(o):
    """An interface object whose text names the game's controls as the player has bound them: the marks
    "{jump}", "{hold/or}", "{slide/pad}" in it are filled in by ControlsText, and the text shows the first
    keys until the player binds others."""
    shown = next(c for c in o["components"] if c.get("type") == "Text")
    o["components"].append({"type": "ControlsText", "text": ".", "format": shown["text"]})
    shown["text"] = filled_controls(shown["text"])
    return o


def call(target, component, name, arg=None):
    """An operation a button or an animation event calls: the object, the component type, the operation."""
    o = {"target": target, "component": component, "call": name}
    if arg is not None:
        o["arg"] = arg
    return o


# ---- play canvases -------------------------------------------------------------------------------------

def timer_display(controller):
    """The run's clock in the top left corner, minutes and seconds either side of a colon; `controller`
    animates it."""
    return ui("Timer", [0, 1], [0, 1], [30, -24], [200, 60],
              {"type": "Timer", "_minutes": "./Minutes", "_seconds": "./Seconds"},
              {"type": "Animator", "controller": controller}, pivot=[0, 1],
              # minutes against the colon from the left, seconds against it from the right: one time
              children=[ui("Minutes", [0, 0], [0.45, 1], [0, 0], [0, 0], text("0", 38, align=5)),
                        ui("Colon", [0.45, 0], [0.55, 1], [0, 0], [0, 0], text(":", 38)),
                        ui("Seconds", [0.55, 0], [1, 1], [0, 0], [0, 0], text("0", 38, align=3))])


def pause_manager(canvas):
    """The CanvasManger of a play canvas: it opens and closes the canvas's pause panel over its fade."""
    return {"type": "CanvasManger", "_fade": canvas + "/PauseFade", "_pausePanel": canvas + "/PausePanel",
            "_G_func": canvas, "_player": "Player", "music": "Music"}


def pause_button(canvas, navigable=True):
    """The button in the top left corner (and Escape) that opens the canvas's pause panel; one that is not
    `navigable` is left out of the arrows' moves between buttons."""
    press = {"type": "Button"}
    if not navigable:
        press["navigable"] = False
    press["onClick"] = [call(canvas + "/Sounds", "SoundsManager", "Select"), call(canvas, "CanvasManger", "Exit")]
    return ui("PauseButton", [0, 1], [0, 1], [30, -96], [64, 64], image((0.1, 0.12, 0.2, 0.85), True), press,
              {"type": "KeyShortcut", "key": "Escape"},
              pivot=[0, 1], children=[ui("Label", [0, 0], [1, 1], [0, 0], [0, 0], text("II", 30, bold=True))])


def pause_fade():
    """The shade over the play while the pause panel is up; it catches the clicks that miss the panel."""
    return ui("PauseFade", [0, 0], [1, 1], [0, 0], [0, 0], image((0, 0, 0, 0.5), True), {"type": "GentleFade"},
              active=False)


def end_fade(name):
    """The shade that fades in over the play when a run ends, under the panel that says how it went."""
    return ui(name, [0, 0], [1, 1], [0, 0], [0, 0], image((0.02, 0.0, 0.04, 0.45)),
              {"type": "Animator", "controller": "arena_fade.json"}, {"type": "GentleFade"}, active=False)


def run_functions(canvas, **fields):
    """The GlobalFunctions of a play canvas, on the canvas's lose panel, fade, timer and pause button, with
    the scene's own `fields` after them."""
    return {"type": "GlobalFunctions", "_losePanel": canvas + "/LosePanel", "fadePanel": canvas + "/LoseFade",
            "buttons": canvas + "/LosePanel/Buttons", "_timer": canvas + "/Timer",
            "_animatorTimer": canvas + "/Timer", "_pauseButt": canvas + "/PauseButton", **fields}


def countdown_panel(canvas, controller, digits):
    """The count before a run starts: the `digits` objects, animated by `controller`, whose TTOPanel lets
    the runner go and starts the canvas's timer at the end."""
    return ui("Countdown", [0.5, 0.5], [0.5, 0.5], [0, 0], [300, 200], image((0, 0, 0, 0)),
              {"type": "Animator", "controller": controller},
              {"type": "TTOPanel", "timer": canvas + "/Timer", "zuzuzeCtrl": "Player"}, active=False, children=digits)


def interface_sounds():
    """A canvas's Sounds object: the SoundsManager and the clips its buttons play."""
    return {"name": "Sounds", "components": [{"type": "SoundsManager"}], "children": [
        {"name": name, "components": [{"type": "AudioSource", "clip": clip}]}
        for name, clip in [("exit_sound", CLIPS["ui_close"]), ("buy_sound", CLIPS["ui_reward"]),
                           ("select_sound", CLIPS["ui_click"]), ("lvlUp_sound", CLIPS["ui_open"])]]}


# ---- scene objects every playable scene holds ---------------------------------------------------------

def registry_keepers(templates="RegistryTemplates", reads_save_file=True):
    """The objects that make the game's registry once per process and keep it across scenes; a scene that
    can be started on its own reads the save file first."""
    components = [{"type": "LoadSaveFileOnce"}] if reads_save_file else []
    components.append({"type": "CreateXPmanager", "XPmanager": templates + "/XPmanager",
                       "GoldManger": templates + "/GoldManger"})
    return [
        {"name": "Keepers", "components": components},
        {"name": templates, "active": False, "children": [
            {"name": "XPmanager", "prefab": "progression/XPmanager.json"},
            {"name": "GoldManger", "prefab": "progression/GoldManger.json"}]},
    ]


def runner_objects(music_volume):
    """The music, the runner with its sounds, the camera following it and the play canvas."""
    return [
        {"name": "Music", "components": [{"type": "AudioSource", "clip": CLIPS["music_easy"], "loop": True,
                                          "playOnAwake": True, "volume": music_volume}]},
        {"name": "LoseSound", "components": [{"type": "AudioSource", "clip": CLIPS["lose"]}]},
        {"name": "Player", "prefab": "player/runner.json", "position": [0, 0, 2],
         "components": [{"type": "ZuzuzeController", "mobileInput": "Canvas/Input", "_shkalaSouls": "Canvas/SoulBar",
                         "music": "Music", "lose_sound": "LoseSound", "_deathFade": "Canvas/DeathFade"}]},
        {"name": "CameraRig", "prefab": "player/camera.json",
         "components": [{"type": "CameraFollow", "target": "Player/Zuzuze", "runner": "Player",
                                         "keepOutOfTag": "Death_OnGround"}]},
        {"name": "Canvas", "prefab": "player/play_canvas.json"},
    ]


def list_scene(number, name, file):
    """Puts the scene in content/scenes/index.json under its number and name, replacing what held either."""
    path = os.path.join(ROOT, "scenes", "index.json")
    with open(path) as f:
        index = json.load(f)
    index["scenes"] = [s for s in index["scenes"] if s["number"] != number and s["name"] != name]
    index["scenes"].append({"number": number, "name": name, "file": file})
    index["scenes"].sort(key=lambda s: s["number"])
    write(path, index)


# ---- pictures ------------------------------------------------------------------------------------------

def png(path, width, height, pixel):
    """Writes an RGBA picture; pixel(x, y) gives each pixel's four bytes, rows from the top."""
    rows = bytearray()
    for y in range(height):
        rows.append(0)
        for x in range(width):
            rows.extend(pixel(x, y))

    def chunk(kind, data):
        return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data) & 0xffffffff)
    data = (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", width, height, 8, 6, 0, 0, 0)) +
            chunk(b"IDAT", zlib.compress(bytes(rows), 9)) + chunk(b"IEND", b""))
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "wb") as f:
        f.write(data)


def mix(a, b, t):
    """Colour a moved towards b by t (0 to 1), red, green and blue."""
    return [a[i] + (b[i] - a[i]) * t for i in range(3)]

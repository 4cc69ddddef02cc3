"""Builders the content tools share: the JSON writer, scene boxes and their components, interface
rectangles, texts, images and button calls, the registry's keepers, the runner's scene objects, the scene
list and PNG pictures. A tool imports it as `import content_builders` (the tools' folder is the script's
own, so Python finds it from wherever the tool runs).
"""
import importlib.util
import json
import os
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


def call(target, component, name, arg=None):
    """An operation a button or an animation event calls: the object, the component type, the operation."""
    o = {"target": target, "component": component, "call": name}
    if arg is not None:
        o["arg"] = arg
    return o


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
        {"name": "Music", "components": [{"type": "AudioSource", "clip": "music_easy.wav", "loop": True,
                                          "playOnAwake": True, "volume": music_volume}]},
        {"name": "LoseSound", "components": [{"type": "AudioSource", "clip": "lose.wav"}]},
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

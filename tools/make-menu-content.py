#!/usr/bin/env python3
"""Writes the front end: the start scene (content/scenes/Start.json), the consent screen (GDPR.json), the
main menu "BrindlexDemo" (BrindlexDemo.json, scene number 0) with its level carousel, settings, consent
panel and loading screen, the ad card prefab (content/prefabs/frontend/ad_card.json), the menu's
animations and the nine loading pictures (content/textures/loading/0.png ... 8.png), and lists the
scenes in content/scenes/index.json, with "Start" as the scene the game begins at.

The carousel: cards sit 900 apart, card i at x 900 (i - 1) of the content, so content x 900 (where it
starts) shows card 0 and x -900 (k - 1) shows card k. The markers sit 448 to each side of the centre. The
carousel counts as dragged until the glide after the finger lets go has slowed down, so the snap starts
from where the swipe left the content: the card nearest the marker on the side it was swiped to, the next
card for a short swipe, further ones for a long fling.
Usage: tools/make-menu-content.py   (run from anywhere; rewrites the files)
"""
import json
import math
import os

from content_builders import FIRST_PLAYER_LEVEL, REQUIRED_PLAYER_LEVEL, ROOT, call, card_picture, image, mix, png
from content_builders import CLIPS, controls_text, interface_sounds, registry_keepers, tool, ui, write
from content_builders import text as plain_text

MENU_SCENE, START_SCENE, GDPR_SCENE = 0, 8, 9

CARD_SPACING = 900
CARD_SIZE = [560, 470]
MARKER_OFFSET = 448

INK = [0.05, 0.06, 0.11, 1]
PANEL = [0.09, 0.1, 0.17, 1]
ACCENT = [0.98, 0.72, 0.25, 1]
SOUL = [0.45, 0.9, 1.0, 1]
MUTED = [0.62, 0.65, 0.78, 1]
BUTTON = [0.17, 0.21, 0.34, 1]
GO = [0.2, 0.62, 0.38, 1]
DANGER = [0.7, 0.22, 0.22, 1]
WHITE = [1, 1, 1, 1]
NEED = [0.92, 0.92, 0.97, 1]
MISSING = [1.0, 0.42, 0.32, 1]

# (card name, scene number, title, blurb, data object, previous board); the player level a card asks for is
# REQUIRED_PLAYER_LEVEL's, its picture card_picture's
LEVELS = [
    ("Training", 7, "TRAINING", "Learn to jump, slide, rub and ghost", "LevelData/Training", None),
    ("Level1", 1, "LEVEL 1", "Dawn Colonnade", "LevelData/Level1", None),
    ("Level2", 3, "LEVEL 2", "Crystal Hollow", "LevelData/Level2", "Boards/Level1"),
    ("Level3", 4, "LEVEL 3", "Lantern Road", "LevelData/Level3", "Boards/Level2"),
    ("Level4", 5, "LEVEL 4", "Sunken Cliffs", "LevelData/Level4", "Boards/Level3"),
    ("Level5", 6, "LEVEL 5", "Ember Spire", "LevelData/Level5", "Boards/Level4"),
]
# MenuController.dataRecord: boards of levels 2 to 5 (entry i holds level i + 2's stored time), then level 1
BOARDS = ["Boards/Level2", "Boards/Level3", "Boards/Level4", "Boards/Level5", "Boards/Level1"]
BOARD_OF_CARD = {"Level1": 4, "Level2": 0, "Level3": 1, "Level4": 2, "Level5": 3}

# The keys and buttons are the player's: ControlsText fills them in from the controls as bound.
MANUAL = ("TOUCH / MOUSE\n"
          "Swipe up: jump    Swipe down: slide under bars\n"
          "Rub left and right: boost and fill the soul gauge\n"
          "Hold still: ghost effect (switches the world's blocks)\n\n"
          "KEYBOARD\n"
          "{jump/keys/or}: jump    {slide/keys/or}: slide    {rubLeft/keys} and {rubRight/keys} in turn: boost\n"
          "Hold {hold/keys/or}: ghost    {pause/keys/or}: pause / back    Arrows, Tab, Enter: menus\n\n"
          "GAMEPAD\n"
          "{jump/pad/or}: jump    {slide/pad/or}: slide\n"
          "{rubLeft/pad/or} and {rubRight/pad/or} in turn: boost\n"
          "Hold {hold/pad}: ghost    A: press    B: back    {pause/pad}: pause\n"
          "Settings > Controls changes any of them")


def centred(name, position, size, *components, **kw):
    return ui(name, [0.5, 0.5], [0.5, 0.5], position, size, *components, **kw)


def fill(name, *components, **kw):
    return ui(name, [0, 0], [1, 1], [0, 0], [0, 0], *components, **kw)


def text(value, size, colour=WHITE, bold=False, align=4):
    """The menu's texts are centred unless told otherwise."""
    return plain_text(value, size, colour, bold, align)


# every button of the menu and the consent screen clicks, through the canvas's interface sounds
CLICK = call("Canvas/Sounds", "SoundsManager", "Select")
MUSIC_VOLUME = 0.8  # the track's music plays at the same


def button(name, label, calls, position, size=(300, 64), colour=BUTTON, keys=(), font=30, extra=(), click=True):
    calls = ([CLICK] if click else []) + list(calls)
    o = centred(name, list(position), list(size), image(colour, True), {"type": "Button", "onClick": calls},
                *extra, children=[fill("Label", text(label, font, WHITE, True))])
    for k in keys:
        o["components"].append({"type": "KeyShortcut", "key": k})
    return o


def shrinking(o, smallest):
    """A button whose label the game fills in: a longer one is drawn smaller to fit, down to `smallest`."""
    o["children"][0]["components"][-1]["smallestSize"] = smallest
    return o


def label(name, value, position, size, font=28, colour=WHITE, bold=False, align=4, active=True):
    return centred(name, list(position), list(size), text(value, font, colour, bold, align), active=active)


def privacy_opener(page):
    """A privacy-policy button's component: it opens the page in the browser, or shows the address to copy
    on the notice over the button's page when no browser could (its close button, or leaving the page,
    closes it)."""
    return {"type": "PrivacyNotice", "notice": page + "/PrivacyNotice", "address": page + "/PrivacyNotice/Text"}


def privacy_notice(page):
    return fill("PrivacyNotice", image(PANEL, True), active=False, children=[
        label("Title", "PRIVACY POLICY", [0, 110], [700, 50], 34, ACCENT, True),
        label("Text", "", [0, 10], [740, 130], 22, WHITE),
        button("Close", "CLOSE", [call(page + "/Privacy", "PrivacyNotice", "Close")], [0, -110], (240, 56),
               BUTTON, keys=("Escape", "Enter"), font=24),
    ])


# ---- pictures -------------------------------------------------------------------------------------------

def loading_picture(index, path):
    """The runner crossing a dusk landscape: it gets further with each picture; the last is the arrival."""
    w, h = 320, 180
    sky_top, sky_low = [0.10, 0.12, 0.26], [0.85, 0.5, 0.32]
    arrived = index == 8
    runner_x = 30 + index * 30
    souls = [(60 + 34 * k, 78 + 10 * math.sin(k * 1.7)) for k in range(8)]

    def pixel(x, y):
        t = y / h
        c = mix(sky_top, sky_low, min(1.0, t * 1.4))
        sun = math.hypot(x - 250, y - 92)
        if sun < 26:
            c = mix(c, [1.0, 0.85, 0.55], 1.0 - sun / 26 * 0.4)
        hill = 112 + 10 * math.sin(x / 23.0) + 6 * math.sin(x / 9.0 + 1)
        if y > hill:
            c = mix(c, [0.12, 0.09, 0.2], 0.85)
        if y > 134:
            c = [0.07, 0.06, 0.12]
            if y < 137:
                c = [0.45, 0.9, 1.0] if x < runner_x + 8 else [0.25, 0.25, 0.35]
        for k, (sx, sy) in enumerate(souls):
            if sx > runner_x + 6 and math.hypot(x - sx, y - sy) < 4:
                c = [0.55, 1.0, 1.0]
        # the runner: head, body, legs mid-stride
        rx = x - runner_x
        if (rx - 2) ** 2 + (y - 102) ** 2 < 20 or (-3 <= rx <= 5 and 106 <= y <= 120) or \
           (120 < y <= 134 and (abs(rx - (y - 120) * 0.5) < 2.2 or abs(rx + (y - 120) * 0.45) < 2.2)):
            c = [1.0, 0.9, 0.6] if arrived else [0.95, 0.95, 1.0]
        if arrived and 230 < x < 310 and 70 < y < 134:
            gate = abs(x - 270) < 30 and y > 80 and not (abs(x - 270) < 20 and y > 90)
            if gate:
                c = [1.0, 0.8, 0.35]
        return bytes([max(0, min(255, int(v * 255))) for v in c] + [255])

    png(path, w, h, pixel)


def menu_background(path):
    """A dusk over a far city of spires, with the soul gate glowing behind the title."""
    w, h = 640, 360
    top, mid, low = [0.04, 0.04, 0.12], [0.2, 0.1, 0.3], [0.7, 0.3, 0.32]

    def spire(x, seed, base, height):
        col = (x + seed * 37) // 23
        local = (x + seed * 37) % 23
        tall = ((col * 7919 + seed * 104729) % 97) / 97.0
        if tall < 0.35:
            return base
        top_y = base - height * tall
        taper = abs(local - 11) / 11.0
        return top_y + taper * taper * height * 0.5

    def pixel(x, y):
        t = y / h
        c = mix(top, mid, t / 0.45) if t < 0.45 else mix(mid, low, min(1.0, (t - 0.45) / 0.25))
        gate = math.hypot((x - 320) * 0.9, y - 105)
        c = mix(c, [0.55, 0.9, 1.0], max(0.0, 1.0 - gate / 150) ** 2 * 0.55)
        if gate < 58 and gate > 50:
            c = mix(c, [0.7, 1.0, 1.0], 0.5)
        if ((x * 73 + y * 151) % 997 == 0) and t < 0.5:
            c = [0.9, 0.9, 1.0]
        if y > spire(x, 1, 250, 90):
            c = mix(c, [0.13, 0.07, 0.18], 0.8)
        if y > spire(x, 2, 262, 60):
            c = mix(c, [0.07, 0.04, 0.1], 0.9)
        if y > 262:
            c = mix([0.06, 0.04, 0.1], [0.02, 0.02, 0.05], (y - 262) / 98.0)
            if abs(y - 262) < 1.5:
                c = [0.5, 0.85, 1.0]
        return bytes([max(0, min(255, int(v * 255))) for v in c] + [255])

    png(path, w, h, pixel)


def mote(path):
    """A soft round spot, white, for the particles to tint."""
    def pixel(x, y):
        d = math.hypot(x - 15.5, y - 15.5) / 16.0
        a = max(0.0, 1.0 - d) ** 1.6
        return bytes([255, 255, 255, int(a * 255)])
    png(path, 32, 32, pixel)


# ---- the ad card ----------------------------------------------------------------------------------------

def ad_card():
    card = fill("Card", image([0.02, 0.02, 0.04, 0.97], True), active=False, children=[
        centred("Frame", [0, 10], [760, 440], image([0.93, 0.93, 0.97, 1]), children=[
            ui("Tag", [0, 1], [0, 1], [14, -12], [60, 26], image([0.98, 0.8, 0.2, 1]), pivot=[0, 1],
               children=[fill("Label", text("AD", 18, INK, True))]),
            label("Title", "Advertisement", [0, 150], [700, 50], 34, INK, True),
            centred("Art", [0, 20], [640, 190], image([0.2, 0.45, 0.8, 1]), children=[
                label("Pitch", "Sample ad from the test network", [0, 30], [600, 50], 30, WHITE, True),
                label("Pitch2", "No real advertiser is shown here", [0, -25], [600, 40], 24, [0.9, 0.95, 1, 1]),
            ]),
            label("Countdown", "", [0, -120], [700, 40], 26, [0.25, 0.25, 0.35, 1]),
        ]),
        button("Close", "Close", [call("../..", "AdCard", "Close")], [0, -270], (320, 60), DANGER, click=False,
               keys=("Escape",), font=26),
    ])
    banner = ui("Banner", [0.5, 1], [0.5, 1], [0, -8], [300, 50], image([0.93, 0.93, 0.97, 1]), pivot=[0.5, 1],
                active=False, children=[
                    ui("Tag", [0, 0], [0, 1], [0, 0], [34, 0], image([0.98, 0.8, 0.2, 1]), pivot=[0, 0.5],
                       children=[fill("Label", text("AD", 14, INK, True))]),
                    # one line's height: a larger text size draws it smaller to fit rather than wrapping it
                    ui("Label", [0, 0.5], [1, 0.5], [17, 0], [-34, 30], text("Test banner - shards sale", 17, INK))])
    return {"comment": "The simulated ad network's card and banner strip, kept across scenes. "
                       "Written by tools/make-menu-content.py.",
            "name": "AdCanvas", "keepAlive": True,
            "components": [{"type": "Canvas", "sortingOrder": 100},
                           {"type": "AdCard", "card": "./Card", "title": "./Card/Frame/Title",
                            "countdown": "./Card/Frame/Countdown", "closeButton": "./Card/Close",
                            "closeLabel": "./Card/Close/Label", "banner": "./Banner"}],
            "children": [banner, card]}


# ---- shared pieces --------------------------------------------------------------------------------------

def keepers():
    return [
        {"name": "Camera", "components": [{"type": "Camera", "backgroundColor": INK}]},
        {"name": "AdCanvas", "prefab": "frontend/ad_card.json"},
    ]


def menu_keepers():
    # the menu is entered from the start scene, which has read the save file
    return registry_keepers("Templates", reads_save_file=False) + [
        {"name": "Boards", "prefab": "data/Boards.json"},
        {"name": "LevelData", "prefab": "data/LevelData.json"},
    ]


def backdrop(children=()):
    return fill("Background", image(WHITE, sprite="menu/background.png"), children=list(children))


def particles(name, count, colour, size, speed, seed):
    """A particle effect over the whole screen; its first child is the mote it copies."""
    mote = ui("Mote", [0, 0], [0, 0], [0, 0], [8, 8], image(colour, sprite="menu/mote.png"), pivot=[0.5, 0.5])
    return ui(name, [0, 0], [0, 0], [0, 0], [1280, 720],
              {"type": "UiParticles", "count": count, "area": [1280, 720], "size": size, "riseSpeed": speed,
               "color": colour, "seed": seed}, pivot=[0, 0], children=[mote])


# ---- start scene and consent screen ---------------------------------------------------------------------

def start_scene():
    return {"comment": "The first scene: routes to the consent screen until it is answered, then to the menu. "
                       "Written by tools/make-menu-content.py.",
            "objects": keepers() + [{"name": "Router", "components": [{"type": "loading"}]}]}


def gdpr_scene():
    question = centred("Question", [0, 0], [900, 560], image(PANEL), children=[
        label("Title", "Before you play", [0, 230], [820, 60], 44, ACCENT, True),
        label("Text", "", [0, 50], [800, 280], 24, [0.88, 0.9, 0.97, 1], align=4),
        button("Accept", "I AGREE", [call("Canvas", "GDPR", "Accept")], [-170, -150], (300, 64), GO,
               keys=("Enter",)),
        button("Refuse", "NO, THANKS", [call("Canvas", "GDPR", "Refuse")], [170, -150], (300, 64), BUTTON),
        button("Privacy", "Privacy policy", [call("Canvas", "GDPR", "PrivacyPolicy")], [0, -230], (300, 44),
               [0.12, 0.14, 0.24, 1], font=22,
               extra=(privacy_opener("Canvas/Question"),)),
        privacy_notice("Canvas/Question"),
    ])

    def answered(name, title, body):
        return centred(name, [0, 0], [900, 420], image(PANEL), active=False, children=[
            label("Title", title, [0, 130], [820, 60], 44, ACCENT, True),
            label("Text", body, [0, 20], [800, 120], 26, [0.88, 0.9, 0.97, 1]),
            button("Continue", "CONTINUE", [call("Canvas", "GDPR", "Close")], [0, -130], (320, 64), GO,
                   keys=("Enter", "Escape"))])

    canvas = fill("Canvas", children=[
        backdrop(),
        particles("Motes", 18, [0.45, 0.9, 1.0, 0.45], [4, 12], [15, 45], 7),
        question,
        answered("Accepted", "Thank you!", "Ads will be chosen to fit your interests.\n"
                                           "You can change your mind in the settings."),
        answered("Refused", "Understood", "You will still see ads, but they will not be chosen\n"
                                          "from your personal data."),
        interface_sounds(),
    ])
    canvas["components"] = [{"type": "Canvas", "sortingOrder": 0},
                            {"type": "GDPR", "questionPanel": "Canvas/Question",
                             "questionText": "Canvas/Question/Text", "acceptedPanel": "Canvas/Accepted",
                             "refusedPanel": "Canvas/Refused", "privacyNotice": "Canvas/Question/Privacy"}]
    return {"comment": "The consent screen of the first start. Written by tools/make-menu-content.py.",
            "objects": keepers() + [canvas]}


# ---- the main menu --------------------------------------------------------------------------------------

def card(index, level):
    name, scene, title, blurb, data, previous = level
    lock_level = REQUIRED_PLAYER_LEVEL[name]
    asks_level = lock_level > FIRST_PLAYER_LEVEL
    path = "Canvas/Choice/Viewport/Content/Lvl%d Canvas" % index
    play_calls = [call("Menu", "MenuController", "HideBannerTop"),
                  call("Canvas/Loading", "LoadingShkala", "LoadLevel", scene)]
    children = [
        ui("Art", [0, 1], [1, 1], [0, 0], [0, 170], image(WHITE, sprite=card_picture(name)), pivot=[0.5, 1], children=[
            # above the best-run row, which sits on the caption strip; the picture's top right corner is the
            # finished mark's
            label("Title", title, [0, 14], [520, 60], 46, WHITE, True),
            # the level's name on a strip along the picture's foot
            ui("Caption", [0, 0], [1, 0], [0, 0], [0, 40], image([0.02, 0.02, 0.06, 0.62]), pivot=[0.5, 0],
               children=[fill("Blurb", text(blurb, 22, [0.92, 0.94, 1, 1]))]),
        ]),
        label("AwardsHeading", "REWARDS", [0, 35], [520, 30], 20, MUTED, True),
        centred("AwardObjects", [0, -10], [520, 60], children=[
            label("exp_icon", "XP", [-205, 0], [50, 40], 22, SOUL, True),
            label("exp_text", "0", [-110, 0], [120, 40], 28, WHITE, True, align=3),
            label("gold_icon", "GOLD", [20, 0], [70, 40], 22, ACCENT, True),
            label("gold_text", "0", [127, 0], [120, 40], 28, WHITE, True, align=3),
            label("chest_text", "", [0, -36], [500, 30], 22, [0.95, 0.8, 0.5, 1]),
            # what a finished level pays when played again (the levels have no chests)
            label("repeat_text", "", [0, -36], [500, 30], 22, SOUL, True),
        ]),
        centred("RequireObjects", [0, -95], [520, 40], children=[
            label("lvl_label", "Needs player level", [-40, 0], [300, 36], 22, MUTED) if asks_level else
            label("lvl_label", "Open to every runner", [0, 0], [500, 36], 22, MUTED),
            label("lvl_num", str(lock_level) if asks_level else "", [130, 0], [60, 36], 26, ACCENT, True),
            label("record_label", "and 1st place in the previous level" if previous else "", [0, -30],
                  [500, 30], 20, MUTED),
        ]),
        button("Play", "PLAY", play_calls, [-90 if name in BOARD_OF_CARD else 0, -185], (220, 64), GO,
               keys=()),
    ]
    if name in BOARD_OF_CARD:
        children.append(button("Records", "RECORDS", [call("Menu", "MenuController", "localRecord",
                                                           BOARD_OF_CARD[name])],
                               [130, -185], (200, 64), BUTTON, font=24))
    # the sign that the level is finished, at the right end of the strip along the picture's top (the
    # watch button holds its left end); a larger text size draws its word smaller to fit
    children.append(shrinking(ui("Finished", [1, 1], [1, 1], [-8, -2], [170, 32], image(GO), pivot=[1, 1],
                                 active=False, children=[fill("Label", text("FINISHED", 20, WHITE, True))]), 14))
    completion = {"type": "CardCompletion", "lvlCanvas": data, "finishedMark": path + "/Finished",
                  "heading": path + "/AwardsHeading", "repeatText": path + "/AwardObjects/repeat_text",
                  "playLabel": path + "/Play/Label"}
    if name == "Training":
        completion["finishedPrefKey"] = tool("make-training-content").FINISHED_KEY
    else:
        completion["completedEntry"] = int(name[len("Level"):]) - 1
    lock = {"type": "RequireLocalSystem", "_playButton": path + "/Play", "xp_system": "Canvas/XpBar",
            "requireLevel": lock_level}
    # a card open to every runner can never be locked, so it has no plate to say why
    if asks_level or previous:
        previous_level = int(previous[len("Boards/Level"):]) if previous else None
        children.append(lock_plate(path, lock_level if asks_level else None, previous_level))
        lock["_plashka"] = path + "/Plashka"
    if previous:
        lock["_lastLvlDataRecords"] = previous
    # the fastest finish kept of the level, and the button that watches it again (shown once there is one)
    children[0]["children"] += best_run_row(path)
    best = {"type": "BestRunCard", "scene": scene, "label": path + "/Art/BestTime",
            "watchButton": path + "/Art/BestRun/Watch", "bestText": "BEST ", "ghostText": "  \u00b7  GHOST"}
    o = centred("Lvl%d Canvas" % index, [CARD_SPACING * (index - 1), 0], CARD_SIZE, image(PANEL),
                {"type": "LvlCanvasController", "lvlCanvas": data}, lock, completion, best,
                {"type": "Animator", "controller": "menu_card_lock.json"}, children=children)
    return o


def best_run_row(card_path):
    """On a card's picture: "WATCH BEST RUN" at the left end of the strip along its top (the FINISHED sign
    holds the right end), and the time of the fastest finish kept under the level's title."""
    watch = shrinking(button("Watch", "WATCH BEST RUN", [call(card_path, "BestRunCard", "Watch")], [-155, 0],
                             (230, 32), BUTTON, font=18), 12) | {"active": False}
    return [ui("BestRun", [0, 1], [1, 1], [0, 0], [0, 36], image([0.02, 0.02, 0.06, 0.55]), pivot=[0.5, 1],
               children=[watch]),
            label("BestTime", "", [0, -26], [520, 30], 20, [0.95, 0.85, 0.5, 1], True, active=False)]


def lock_plate(card_path, level, previous_level):
    """The plate over a locked card: a line for each thing the card asks for, and a tap on it (or Enter) makes
    the missing one flash."""
    need_level = "Reach player level %d" % level if level is not None else ""
    need_record = "take 1st place in level %d" % previous_level if previous_level is not None else ""
    if not need_level:
        need_record = need_record[0].upper() + need_record[1:]
    elif need_record:
        need_record = "and " + need_record
    # under the card's picture and title, so a locked level still shows which level it is
    plate = ui("Plashka", [0, 0], [1, 1], [0, 0], [0, -170], image([0.03, 0.03, 0.07, 1], True), pivot=[0.5, 0],
               active=False, children=[
        label("Lock", "LOCKED", [0, 75], [500, 60], 44, [1, 0.85, 0.6, 1], True),
        label("NeedLevel", need_level, [0, 18], [520, 36], 26, NEED, True),
        label("NeedRecord", need_record, [0, -20], [520, 36], 24, NEED, True),
        label("Tap", "Tap or press Enter to see what is missing", [0, -90], [520, 30], 20, MUTED),
    ])
    # the keys reach a locked card's plate as a finger does: Enter on it shows what is missing
    plate["components"].append({"type": "Button", "onClick": [
        CLICK, call(card_path, "RequireLocalSystem", "UsePlashka"),
        call(card_path, "RequireLocalSystem", "RecordReq_Animation"),
        call(card_path, "RequireLocalSystem", "Both_Animation")]})
    return plate


def choice_panel():
    content = centred("Content", [900, 0], [CARD_SIZE[0], CARD_SIZE[1]],
                      {"type": "ScrollSnap", "speed": 7.0,
                       "_levels": ["./Lvl0 Canvas", "./Lvl1 Canvas", "./Lvl2 Canvas"],
                       "leftRect": "Canvas/Choice/LeftMarker", "rightRect": "Canvas/Choice/RightMarker",
                       "scrollRect": "Canvas/Choice/Viewport"},
                      {"type": "CarouselFocus", "snap": "Canvas/Choice/Viewport/Content"},
                      children=[card(i, level) for i, level in enumerate(LEVELS)])
    viewport = centred("Viewport", [0, -38], [1280, 500], image([0, 0, 0, 0], True),
                       {"type": "ScrollRect", "content": "./Content", "horizontal": True, "vertical": False,
                        "decelerationRate": 0.002, "settleSpeed": 150,
                        "onBeginDrag": [call("./Content", "ScrollSnap", "scroll", True)],
                        "onEndDrag": [call("./Content", "ScrollSnap", "setBool")],
                        "onSettle": [call("./Content", "ScrollSnap", "scroll", False)]},
                       children=[content])
    # opaque: the play panel and the menu under it neither show through nor cost a pass over the screen
    return fill("Choice", image([0.03, 0.04, 0.08, 1], True), active=False, children=[
        label("Title", "CHOOSE A LEVEL", [0, 262], [800, 60], 42, ACCENT, True),
        label("Hint", "Swipe or use the arrow keys", [0, 214], [800, 30], 22, MUTED),
        centred("LeftMarker", [-MARKER_OFFSET, 0], [10, 10]),
        centred("RightMarker", [MARKER_OFFSET, 0], [10, 10]),
        viewport,
        button("Back", "BACK", [call("Menu", "MenuController", "Exit1", "Canvas/Choice")], [-520, 290],
               (180, 56), BUTTON, keys=("Escape",), font=24),
    ])


def play_panel():
    return centred("PlayPanel", [0, -10], [620, 420], image(PANEL, True), active=False, children=[
        label("Title", "PLAY", [0, 160], [560, 60], 46, ACCENT, True),
        button("Story", "STORY LEVELS", [call("Menu", "MenuController", "Company")], [0, 60], (420, 72), GO,
               keys=("Enter",)),
        button("Arena", "ENDLESS ARENA", [call("Menu", "MenuController", "HideBannerTop"),
                                          call("Canvas/Loading", "LoadingShkala", "LoadLevel", 2)],
               [0, -30], (420, 72), [0.55, 0.3, 0.65, 1]),
        label("ArenaHint", "Run as far as you can. Records pay gold.", [0, -85], [560, 30], 20, MUTED),
        button("Close", "BACK", [call("Menu", "MenuController", "ExitUniverse", "Canvas/PlayPanel")],
               [0, -160], (240, 56), BUTTON, keys=("Escape",), font=24),
    ])


ASSIST_PAGE = "Canvas/Settings/Assist"
# the assisted finishes' marks beside the stored times are progress too (levels 2 to 5 store a time)
ASSIST_PREF_KEYS = ["%s_finish_%d" % (kind, level) for level in range(2, 6) for kind in ("assisted", "plain")]


def assist_page():
    """Game speed, the move prompts kept for good, reduced motion and the text size: each switch writes its
    own label (AssistPage) and the settings file at once."""
    def switch(name, operation, y):
        return button(name, "", [call(ASSIST_PAGE, "AssistPage", operation)], [0, y], (520, 58), BUTTON, font=26)
    page = fill("Assist", active=False, children=[
        label("Title", "ASSIST AND DISPLAY", [0, 212], [700, 56], 40, ACCENT, True),
        switch("GameSpeed", "GameSpeed", 136),
        switch("KeepPrompts", "KeepPrompts", 70),
        switch("ReduceMotion", "ReduceMotion", 4),
        switch("TextSize", "TextSize", -62),
        label("Note", "", [0, -136], [860, 70], 20, MUTED),
        button("Back", "BACK", [call(ASSIST_PAGE, "AssistPage", "Close")], [0, -222], (260, 54), BUTTON,
               keys=("Escape", "Backspace"), font=24),
    ])
    page["components"].append({
        "type": "AssistPage", "mainPage": "Canvas/Settings/Main", "gameSpeedLabel": "./GameSpeed/Label",
        "keepPromptsLabel": "./KeepPrompts/Label", "reduceMotionLabel": "./ReduceMotion/Label",
        "textSizeLabel": "./TextSize/Label", "note": "./Note"})
    return page


CONTROLS_PAGE = "Canvas/Settings/Controls"
# The controls in the order of the game's Control list (ControlsPage's slots go four to a control).
CONTROL_ROWS = [("JUMP", "swipe up"), ("SLIDE", "swipe down"), ("RUB LEFT", "rub left"), ("RUB RIGHT", "rub right"),
                ("HOLD", "hold still"), ("PAUSE", "pause button")]


def controls_entry(y):
    """The main page's way to the controls page, beside HOW TO PLAY."""
    return button("Controls", "CONTROLS", [call(CONTROLS_PAGE, "ControlsPage", "Open")], [102, y], (196, 48), BUTTON,
                  font=24)


def controls_page():
    """Each control's row: its name, the gesture touch and the mouse make for it, two keys and two controller
    buttons, each a button that waits for the next key pressed (ControlsPage writes the slots' labels); then
    the layout, the hold's kind, the swipe distance and the hold time, a line for what was done or refused,
    and a reset to the defaults."""
    def page_call(operation, arg=None):
        return call(CONTROLS_PAGE, "ControlsPage", operation, arg) if arg is not None else \
            call(CONTROLS_PAGE, "ControlsPage", operation)

    columns = [(-106, 130), (30, 130), (180, 150), (342, 150)]  # key 1, key 2, pad 1, pad 2: x, width
    rows = []
    for i, (title, gesture) in enumerate(CONTROL_ROWS):
        y = 150 - 44 * i
        rows.append(label("Name%d" % i, title, [-384, y], [138, 38], 22, WHITE, True, align=3))
        rows.append(label("Gesture%d" % i, gesture, [-246, y], [130, 38], 18, MUTED, align=3))
        for j, (x, w) in enumerate(columns):
            # a name as long as a mouse button's comes down to fit its slot
            rows.append(shrinking(button("Slot%d" % (4 * i + j), "-", [page_call("Rebind", 4 * i + j)], [x, y],
                                         (w, 38), BUTTON, font=20), 13))
    options = [("Layout", "NextLayout"), ("HoldMode", "ToggleHoldMode"), ("Swipe", "NextSwipeDistance"),
               ("HoldTime", "NextHoldTime")]
    capture = fill("Capture", image([0.02, 0.02, 0.05, 0.9], True), active=False, children=[
        centred("Window", [0, 0], [640, 220], image(PANEL), children=[
            label("Text", "", [0, 30], [600, 110], 26, WHITE, True),
            button("Cancel", "GIVE UP", [page_call("CancelRebind")], [0, -70], (220, 50), BUTTON, keys=("Escape",),
                   font=22, extra=()),
        ])])
    page = fill("Controls", active=False, children=[
        label("Title", "CONTROLS", [0, 236], [600, 50], 38, ACCENT, True),
        label("KeysHeading", "KEYS", [-38, 194], [280, 30], 18, MUTED, True),
        label("PadHeading", "CONTROLLER", [261, 194], [310, 30], 18, MUTED, True),
        *rows,
        *[shrinking(button(name, "", [page_call(op)], [-345 + 230 * k, -118], (214, 46), BUTTON, font=20), 14)
          for k, (name, op) in enumerate(options)],
        label("Message", "", [0, -158], [900, 30], 20, ACCENT),
        # two lines, with a clear space above the buttons below them
        label("Place", "Keys go by their place on the keyboard: on any layout the game's keys keep the shape "
                       "of W A S D, and each is named as your keyboard names it.", [0, -193], [900, 40], 16,
              MUTED),
        button("Reset", "RESET TO DEFAULTS", [page_call("ResetDefaults")], [-140, -250], (300, 50), DANGER, font=22),
        button("Back", "BACK", [page_call("Close")], [160, -250], (220, 50), BUTTON, keys=("Escape", "Backspace"),
               font=22),
        capture,
    ])
    page["components"].append({
        "type": "ControlsPage", "main": "Canvas/Settings/Main",
        "slotLabels": ["./Slot%d/Label" % k for k in range(4 * len(CONTROL_ROWS))],
        "layoutLabel": "./Layout/Label", "holdModeLabel": "./HoldMode/Label", "swipeLabel": "./Swipe/Label",
        "holdTimeLabel": "./HoldTime/Label", "message": "./Message", "capture": "./Capture",
        "captureText": "./Capture/Window/Text"})
    return page


def preference_switch(name, kind, pref_key, default_on, caption, y, wiring=None):
    """A settings row that flips a preference between 1 and 0; the switch writes its own label."""
    texts = {True: caption + ": On", False: caption + ": Off"}
    path = "Canvas/Settings/Main/" + name
    switch = {"type": kind, "prefKey": pref_key, "defaultOn": default_on, "onText": texts[True],
              "offText": texts[False], "label": "./Label"} | (wiring or {})
    return button(name, texts[default_on], [call(path, kind, "Toggle")], [0, y], (400, 48), BUTTON, font=26,
                  extra=(switch,))


def settings_panel():
    rows = [136, 82, 28, -26, -80, -134, -188]
    main = fill("Main", children=[
        label("Title", "SETTINGS", [0, 204], [600, 60], 44, ACCENT, True),
        button("Manual", "HOW TO PLAY", [call("Canvas/Settings", "SettingsController", "Manual")], [-102, rows[0]],
               (196, 48), BUTTON, font=24),
        controls_entry(rows[0]),
        button("Assist", "ASSIST AND DISPLAY", [call(ASSIST_PAGE, "AssistPage", "Open")], [0, rows[1]],
               (400, 48), BUTTON, font=26),
        button("Privacy", "PRIVACY POLICY", [call("Canvas/Settings/Main/Privacy", "PrivacyNotice", "Open")],
               [0, rows[2]], (400, 48), BUTTON, extra=(privacy_opener("Canvas/Settings/Main"),)),
        # the consent both consent questions say can be changed here
        preference_switch("AdConsent", "AdConsentSwitch", "result_gdpr_sdk", False, "Personalised ads",
                          rows[3], {"menu": "Menu"}),
        # runs recorded for a bug report
        preference_switch("RecordRuns", "PreferenceSwitch", "record_runs", False, "Record runs", rows[4]),
        # the ghost of the fastest finish in every level
        preference_switch("Ghost", "PreferenceSwitch", "ghost_runner", True, "Ghost runner", rows[5]),
        button("Reset", "RESET PROGRESS", [call("Canvas/Settings", "SettingsController", "Reset")], [0, rows[6]],
               (400, 48), DANGER),
        button("Back", "BACK", [call("Canvas/Settings", "SettingsController", "ExitFromMain")], [0, -246],
               (260, 48), BUTTON, keys=("Escape",), font=24),
        privacy_notice("Canvas/Settings/Main"),
    ])
    manual = fill("Manual", active=False, children=[
        label("Title", "HOW TO PLAY", [0, 220], [600, 60], 40, ACCENT, True),
        controls_text(label("Text", MANUAL, [0, 10], [860, 380], 20, [0.9, 0.92, 0.98, 1], align=4)),
        button("Back", "BACK", [call("Canvas/Settings", "SettingsController", "ExitFromManual")], [0, -220],
               (260, 56), BUTTON, keys=("Escape", "Backspace"), font=24),
    ])
    sure = fill("AreYouSure", image(PANEL, True), active=False, children=[
        label("Title", "Reset all progress?", [0, 110], [700, 60], 40, WHITE, True),
        label("Text", "Your level, experience, gold, items, records and finished levels\n"
                      "go back to those of a first start.\n"
                      "The old save is kept beside the new one as Data.d.bak.", [0, 25], [840, 100], 22, MUTED),
        button("Yes", "YES, RESET", [call("Canvas/Settings", "SettingsController", "Yes")], [-160, -80],
               (280, 64), DANGER),
        button("No", "NO", [call("Canvas/Settings", "SettingsController", "No")], [160, -80], (280, 64), BUTTON,
               keys=("Escape",)),
    ])
    panel = centred("Settings", [0, -20], [960, 560], image(PANEL, True), active=False,
                    children=[main, manual, sure, assist_page(), controls_page()])
    # the moves learned and the training finished are progress too; the consent answers are not
    progress_keys = [p[4] for p in tool("make-arena-content").PROMPTS] + [tool("make-training-content").FINISHED_KEY] + ASSIST_PREF_KEYS
    panel["components"].append({"type": "SettingsController", "main": "./Main", "manual": "./Manual",
                                "areYouSure": "./AreYouSure", "xpBar": "Canvas/XpBar", "boards": ["Boards/Level%d" % i for i in range(1, 6)],
                                "progressPrefKeys": progress_keys})
    return panel


def consent_panel():
    panel = fill("Consent", image([0.02, 0.02, 0.05, 0.85], True), active=False, children=[
        centred("Window", [0, 0], [820, 440], image(PANEL), children=[
            label("Title", "Personalised ads?", [0, 160], [760, 60], 40, ACCENT, True),
            label("Text", "May our ad service use your device's advertising identifier to show you ads "
                          "that fit your interests? You will see ads either way.", [0, 70], [760, 90], 23,
                  [0.88, 0.9, 0.97, 1]),
            button("Yes", "YES", [call("Canvas/Consent", "Ads", "YesButton")], [-150, -40], (260, 64), GO,
                   keys=("Enter",)),
            button("No", "NO THANKS", [call("Canvas/Consent", "Ads", "NoThanks")], [150, -40], (260, 64), BUTTON),
            button("Privacy", "Privacy policy", [call("Canvas/Consent", "Ads", "onPLClick")], [0, -130], (300, 44),
                   [0.12, 0.14, 0.24, 1], font=22,
                   extra=(privacy_opener("Canvas/Consent/Window"),)),
            privacy_notice("Canvas/Consent/Window"),
        ]),
    ])
    panel["components"].append({"type": "Ads", "privacyNotice": "Canvas/Consent/Window/Privacy"})
    return panel


def loading_screen():
    screen = fill("Loading", image(INK, True), active=False, children=[
        centred("Picture", [0, 40], [800, 450], {"type": "RawImage", "texture": "loading/0.png",
                                                 "raycastTarget": False}),
        label("Title", "LOADING", [0, -225], [600, 50], 34, ACCENT, True),
        centred("Bar", [0, -280], [800, 26], image([0.15, 0.16, 0.25, 1]), children=[
            ui("Fill", [0, 0], [1, 1], [0, 0], [-6, -6], image(SOUL) | {"fillMethod": 1, "fillAmount": 0}),
        ]),
        label("Tip", "Tip: hold still inside a world-switch zone to cross into the other world",
              [0, -320], [1100, 30], 20, MUTED),
    ])
    screen["components"].append({"type": "LoadingShkala", "_shkala": "Canvas/Loading/Bar/Fill",
                                 "imagesLoading": ["loading/%d.png" % i for i in range(9)],
                                 "_zuzuzeImage": "Canvas/Loading/Picture"})
    return screen


def main_buttons():
    return centred("MainPage", [0, -90], [420, 420], children=[
        button("Play", "PLAY", [call("Menu", "MenuController", "Play"),
                                call("Menu", "MenuController", "ShowInterstitial")],
               [0, 140], (380, 84), GO, keys=("Enter",), font=40),
        button("Shop", "SHOP", [call("Menu", "MenuController", "Shop"),
                                call("Canvas/Shop", "MiniMagazineController", "OnPlashka_for_Magazine")],
               [0, 40], (380, 64), [0.78, 0.52, 0.12, 1]),
        button("Settings", "SETTINGS", [call("Menu", "MenuController", "Settings")], [0, -40], (380, 64),
               BUTTON),
        # a question first: a stray click on QUIT does not end the game
        button("Quit", "QUIT", [call("Canvas/MainPage/Quit", "ExitButton", "Exit1", "Canvas/QuitQuestion")],
               [0, -120], (380, 64), BUTTON, extra=({"type": "ExitButton"},)),
    ])


def quit_question():
    """Asked by the main page's QUIT, in its place: leave the game, or stay (the keys' focus starts there)."""
    stay = button("Stay", "KEEP PLAYING", [call("Canvas/QuitQuestion/Stay", "ExitButton", "Exit1", "Canvas/MainPage")],
                  [150, -50], (260, 64), GO, keys=("Escape", "Backspace"), font=26, extra=({"type": "ExitButton"},))
    next(c for c in stay["components"] if c["type"] == "Button")["focusOnShow"] = True
    return centred("QuitQuestion", [0, -90], [620, 300], image(PANEL, True), active=False, children=[
        label("Title", "Leave the game?", [0, 90], [560, 60], 40, WHITE, True),
        label("Text", "Your progress is saved.", [0, 30], [560, 40], 24, MUTED),
        button("Quit", "QUIT", [call("Menu", "MenuController", "HideBannerTop"),
                                call("Menu", "MenuController", "Quit")], [-150, -50], (260, 64), DANGER, font=26),
        stay,
    ])


def save_notice():
    """What went wrong with the save file, if anything, under the buttons and above every panel."""
    notice = label("SaveNotice", "", [0, -284], [1200, 52], 22, ACCENT, True)
    notice["components"].append({"type": "SaveNoticeText", "text": "Canvas/SaveNotice"})
    return notice


def input_device():
    """Which device the game listens to, at the bottom left, under the panels: the one the player last used."""
    # clear of the panels in the middle of the screen, which start 340 pixels in: a larger text size draws
    # it smaller to fit
    o = ui("InputDevice", [0, 0], [0, 0], [24, 12], [300, 30], text("", 20, MUTED, align=3), pivot=[0, 0])
    o["components"][-1]["smallestSize"] = 14
    o["components"].append({"type": "InputDeviceText", "text": "Canvas/InputDevice", "labels": [
        "Playing with the keyboard", "Playing with the mouse", "Playing with touch", "Playing with a gamepad"]})
    return o


def menu_scene():
    # the scenery has a canvas of its own, drawn under the gold counter's
    scenery = {"name": "Scenery", "components": [{"type": "Canvas", "sortingOrder": -10}], "children": [
        backdrop(),
        particles("ParticlesBack", 26, [0.45, 0.9, 1.0, 0.5], [14, 34], [12, 35], 11),
        particles("ParticlesFront", 18, [1.0, 0.8, 0.45, 0.8], [6, 14], [30, 70], 29)]}
    canvas = fill("Canvas", children=[
        label("Title", "SOULRUN", [0, 200], [900, 110], 100, WHITE, True),
        label("Subtitle", "RUN BETWEEN WORLDS", [0, 140], [700, 36], 24, SOUL, True),
        main_buttons(),
        quit_question(),
        label("Record", "", [0, -330], [900, 30], 20, MUTED),
        input_device(),
        {"name": "XpBar", "prefab": "progression/xp_bar.json", "components": [
            {"type": "XPsystem", "_levelUP": "Canvas/LevelUp"}]},
        ui("Fade", [0, 0], [1, 1], [0, 0], [0, 0], image([1, 1, 1, 0])),
        play_panel(),
        choice_panel(),
        {"name": "Records", "prefab": "progression/leaderboard_panel.json"},
        settings_panel(),
        {"name": "Shop", "prefab": "progression/shop.json"},
        # it closes on its own: a press aimed at it just after does not land on the buttons under it
        {"name": "LevelUp", "prefab": "progression/level_up_panel.json",
         "components": [level_up_text(), {"type": "ClickGuard"}]},
        consent_panel(),
        save_notice(),
        loading_screen(),
        interface_sounds(),
    ])
    canvas["components"] = [{"type": "Canvas", "sortingOrder": 0},
                            {"type": "Cheats", "goldSystem": "GoldCanvas/Gold", "xpSystem": "Canvas/XpBar"}]
    music = {"name": "Music", "components": [{"type": "AudioSource", "clip": CLIPS["music_menu"], "loop": True,
                                              "playOnAwake": True, "volume": MUSIC_VOLUME}]}
    menu = {"name": "Menu", "components": [
        {"type": "MenuController", "_loadingPanel": "Canvas/Loading", "_imageFade": "Canvas/Fade",
         "_playPanel": "Canvas/PlayPanel", "_choicePanel": "Canvas/Choice", "_recTextS": "Canvas/Records/Texts",
         "_recordPanel": "Canvas/Records", "dataRecord": BOARDS,
         "particles": ["Scenery/ParticlesBack", "Scenery/ParticlesFront"], "settingsPanel": "Canvas/Settings",
         "brindlexPanel": "Canvas/Consent"},
        {"type": "Animator", "controller": "menu_intro.json"},
        {"type": "ShopOnArrival", "shopButton": "Canvas/MainPage/Shop"}]}
    return {"comment": "The main menu (scene 0): play, story levels on a carousel, the endless arena, shop, "
                       "records, settings and the consent panel. Written by tools/make-menu-content.py.",
            "objects": keepers() + menu_keepers() + [
                menu, music, scenery, {"name": "GoldCanvas", "prefab": "progression/gold_counter.json"}, canvas]}


def level_up_text():
    """The level-up panel names the levels the new player level opens, with the first place each also asks
    for on the level before it."""
    def named(title, previous):
        return title.title() + (" (with 1st place in level %s)" % previous[len("Boards/Level"):] if previous else "")
    opened = [(REQUIRED_PLAYER_LEVEL[name], named(title, previous)) for name, _, title, _, _, previous in LEVELS
              if REQUIRED_PLAYER_LEVEL[name] > FIRST_PLAYER_LEVEL]
    return {"type": "LevelUpText", "xp": "Canvas/XpBar", "unlockLevels": [level for level, _ in opened],
            "unlockNames": [title for _, title in opened]}


def records_back_button(scene):
    """The leaderboard opened from a card gets a way back to the carousel, beside its own close button."""
    canvas = next(o for o in scene["objects"] if o["name"] == "Canvas")
    for child in canvas["children"]:
        if child.get("name") == "Records":
            back = ui("BackToLevels", [1, 0], [1, 0], [-16, 16], [150, 52], image(BUTTON, True),
                      {"type": "Button", "onClick": [CLICK, call(".", "ExitButton", "Exit1", "Canvas/Choice")]},
                      {"type": "ExitButton"}, {"type": "KeyShortcut", "key": "Escape"}, pivot=[1, 0], children=[fill("Label", text("LEVELS", 22, WHITE, True))])
            child["children"] = [back]


def records_assist_tags(scene):
    """Beside each name of the leaderboard, the small "assist" tag of a row finished with an assist on, laid
    over the board's name column just right of the longest "YOU" the largest text size draws."""
    canvas = next(o for o in scene["objects"] if o["name"] == "Canvas")
    records = next(c for c in canvas["children"] if c.get("name") == "Records")
    tags = [ui("Tag%d" % i, [0, 1], [0, 1], [184, -38 * i], [112, 38],
               text("", 18, SOUL, True, 3), pivot=[0, 1]) for i in range(10)]
    records.setdefault("children", []).append(
        ui("AssistTags", [0, 1], [1, 1], [0, -104], [-20, 400], pivot=[0.5, 1], children=tags))
    menu = next(o for o in scene["objects"] if o["name"] == "Menu")
    menu["components"][0]["assistTags"] = ["Canvas/Records/AssistTags/Tag%d" % i for i in range(10)]


def animations():
    def pulse(path, big):
        return {"path": path, "property": "localScale",
                "keys": [[0, [1, 1, 1]], [0.15, [big, big, 1]], [0.3, [1, 1, 1]], [0.45, [big, big, 1]],
                         [0.6, [1, 1, 1]]]}

    def flash(path):
        """The missing requirement turns red twice and grows, then is itself again."""
        return {"path": path, "property": "color",
                "keys": [[0, NEED], [0.1, MISSING], [0.25, MISSING], [0.32, NEED], [0.4, MISSING], [0.55, MISSING],
                         [0.65, NEED]]}

    write(os.path.join(ROOT, "animations", "menu_card_lock.json"), {
        "parameters": [{"name": "bool1"}, {"name": "bool2"}],
        "states": [
            {"name": "Idle", "length": 1, "loop": True},
            {"name": "RequireObjects_Lvl", "length": 0.7, "loop": False,
             "tracks": [pulse("RequireObjects/lvl_num", 1.5), pulse("Plashka/NeedLevel", 1.2),
                        flash("Plashka/NeedLevel")],
             "events": [{"time": 0.65, "component": "RequireLocalSystem", "call": "time"}]},
            {"name": "RequireObjects_Skin", "length": 0.7, "loop": False,
             "tracks": [pulse("RequireObjects/record_label", 1.15), pulse("Plashka/NeedRecord", 1.2),
                        flash("Plashka/NeedRecord")],
             "events": [{"time": 0.65, "component": "RequireLocalSystem", "call": "time"}]},
        ],
        "transitions": [{"from": "RequireObjects_Lvl", "to": "Idle", "atEnd": True},
                        {"from": "RequireObjects_Skin", "to": "Idle", "atEnd": True}],
        "defaultState": "Idle"})
    write(os.path.join(ROOT, "animations", "menu_intro.json"), {
        "states": [{"name": "Intro", "length": 1.6, "loop": False,
                    "events": [{"time": 1.5, "component": "MenuController", "call": "ShowBannerTop"}]},
                   {"name": "Idle", "length": 1, "loop": True}],
        "transitions": [{"from": "Intro", "to": "Idle", "atEnd": True}],
        "defaultState": "Intro"})


def index():
    """Lists the scenes by number, with the start scene as the one the game begins at."""
    path = os.path.join(ROOT, "scenes", "index.json")
    with open(path) as f:
        doc = json.load(f)
    ours = [{"number": START_SCENE, "name": "Start", "file": "Start.json"},
            {"number": GDPR_SCENE, "name": "GDPR", "file": "GDPR.json"},
            {"number": MENU_SCENE, "name": "BrindlexDemo", "file": "BrindlexDemo.json"}]
    names = {s["name"] for s in ours}
    others = [s for s in doc["scenes"] if s["name"] not in names]
    doc["scenes"] = sorted(ours + others, key=lambda s: s["number"])
    doc["start"] = "Start"
    write(path, doc)


def main():
    write(os.path.join(ROOT, "prefabs", "frontend", "ad_card.json"), ad_card())
    write(os.path.join(ROOT, "scenes", "Start.json"), start_scene())
    write(os.path.join(ROOT, "scenes", "GDPR.json"), gdpr_scene())
    menu = menu_scene()
    records_back_button(menu)
    records_assist_tags(menu)
    write(os.path.join(ROOT, "scenes", "BrindlexDemo.json"), menu)
    animations()
    for i in range(9):
        loading_picture(i, os.path.join(ROOT, "textures", "loading", "%d.png" % i))
    menu_background(os.path.join(ROOT, "textures", "menu", "background.png"))
    mote(os.path.join(ROOT, "textures", "menu", "mote.png"))
    index()


if __name__ == "__main__":
    main()

#!/usr/bin/env python3
"""The web build played in headless Chromium, as a player on a phone would: the consent screen of a first start
answered by touch, the menu, the arena started by touch, a swipe up that makes the runner jump, the arena on
screen, the page hidden and shown, a phone held upright that the game waits to be turned, a sideways phone's
notch and corners kept clear, a reload that keeps the progress (IndexedDB), a phone's finger that wobbles and
lands beside small buttons, a key bound and a setting changed that a reload keeps, a settings file that does
not read left as it is, the keys named by a French layout, a level left unfinished that keeps nothing, the
training's best run and ghost kept (and dropped once its level changed), a quick flick at ten frames a second
that still makes the runner jump, and a plain message in browsers without WebGL 2 or without WebAssembly's
exceptions.

  usage: tests/web/page_test.py [--site build/web] [--shots DIR]
Prints one line a check and "N passed, N failed"; exits non-zero when a check fails."""
import argparse
import json
import os
import pathlib
import subprocess
import sys
import tempfile
import time
import traceback

sys.path.insert(0, str(pathlib.Path(__file__).resolve().parent))
import cdp  # noqa: E402
import png  # noqa: E402

ROOT = pathlib.Path(__file__).resolve().parents[2]


class Server:
    def __init__(self, site):
        self.process = subprocess.Popen([sys.executable, str(ROOT / "tools" / "serve-web"), "--port", "0",
                                         "--dir", str(site)], stdout=subprocess.PIPE, text=True)
        line = self.process.stdout.readline()
        if "http://" not in line:
            self.process.kill()
            raise RuntimeError(f"the page's server did not start: {line.strip()}")
        self.url = line.split("at ", 1)[1].split(" ", 1)[0]

    def close(self):
        self.process.terminate()
        self.process.wait(timeout=10)


class Game:
    """The page in the browser, with the game's own state read through its hooks."""

    def __init__(self, browser, url=""):
        self.browser = browser
        self.url = url

    def start(self, url):
        self.browser.navigate(url)
        self.browser.wait_for("window.soulrunFirstFrame", "the page's first drawn frame", timeout=60)

    def state(self):
        return self.browser.evaluate("soulrun.state()")

    def scene(self):
        return self.state()["scene"]["name"]

    def wait_scene(self, name, timeout=30):
        self.browser.wait_for(f"soulrun.state().scene.name === {name!r}", f"the scene {name}", timeout)

    def tap(self, path, timeout=20):
        """Taps the middle of the interface object at `path` once it is shown."""
        rect = self.browser.wait_for(f"soulrun.rect({path!r})", f"{path} on screen", timeout)
        ratio = self.browser.evaluate("window.devicePixelRatio")
        # a button that is still fading in takes no tap yet: give it its time
        time.sleep(0.6)
        x, y = (rect[0] + rect[2] / 2) / ratio, (rect[1] + rect[3] / 2) / ratio
        self.browser.tap(x, y)

    def watch_jump(self):
        """From now on, each of the game's frames notes whether the runner is in a jump: the browser answers
        the test's touch events only once its busy frames let it, so a jump can be over before they return."""
        self.browser.evaluate("""(function () {
            window.soulrunJumped = false;
            if (window.soulrunJumpWatch) return true;
            window.soulrunJumpWatch = true;
            const request = window.requestAnimationFrame;
            window.requestAnimationFrame = function (frame) {
                return request.call(window, function (time) {
                    frame(time);
                    const runner = soulrun.state().runner;
                    if (runner && runner.Ijumping) window.soulrunJumped = true;
                });
            };
            return true;
        })()""")

    def quick_flick(self, x, y, dy):
        """A flick up or down that begins and ends between two of the game's frames: the touches go to the
        canvas in one task of the page, as a browser hands over a whole slow frame's touches at once."""
        self.browser.evaluate(f"""(function (x, y, dy) {{
            const canvas = document.getElementById('canvas');
            const touch = at => new Touch({{identifier: 7, target: canvas, clientX: x, clientY: at}});
            const send = (type, held, at) => canvas.dispatchEvent(new TouchEvent(type, {{touches: held,
                targetTouches: held, changedTouches: [touch(at)], bubbles: true, cancelable: true}}));
            send('touchstart', [touch(y)], y);
            send('touchmove', [touch(y + dy / 2)], y + dy / 2);
            send('touchmove', [touch(y + dy)], y + dy);
            send('touchend', [], y + dy);
            return true;
        }})({x}, {y}, {dy})""")

    def text(self, path):
        """The text the interface object at `path` shows, or None while it is not there."""
        state = self.browser.evaluate(f"soulrun.state([{path!r}])")
        shown = state.get("objects", {}).get(path)
        return shown["components"]["Text"]["text"] if shown else None

    def wait_text(self, path, text, timeout=20):
        self.browser.wait_for(f"(o => o && o.components.Text.text === {text!r})"
                              f"(soulrun.state([{path!r}]).objects[{path!r}])", f"{path} showing {text!r}", timeout)

    def reload(self):
        """The page again, once every write has reached IndexedDB."""
        self.browser.wait_for("soulrun.stored()", "every write in IndexedDB")
        # the old page's mark goes first, so the wait below cannot be answered before the reload has begun
        self.browser.evaluate("delete window.soulrunFirstFrame")
        self.browser.reload()
        self.browser.wait_for("window.soulrunFirstFrame", "the first frame after the reload", timeout=60)

    def read_file(self, path):
        return self.browser.evaluate(f"(function () {{ try {{ return Module.FS.readFile({path!r}, "
                                     f"{{encoding: 'utf8'}}); }} catch (e) {{ return null; }} }})()")

    def press(self, code, key):
        self.browser.key(code, key, True)
        time.sleep(0.1)
        self.browser.key(code, key, False)

    def file_time(self, path):
        return self.browser.evaluate(f"(function () {{ try {{ return Module.FS.stat({path!r}).mtime.getTime(); }}"
                                     f" catch (e) {{ return null; }} }})()")


def check_first_start_shows_consent(game, shots):
    game.wait_scene("GDPR")
    # the address's unknown setting is one console line, and the known ones still hold
    lines = game.browser.console_lines()
    assert any('no setting "colour"' in line for line in lines), lines[:10]
    assert game.browser.evaluate("!!soulrun.rect('Canvas/Question/Accept')"), "no Accept button on screen"
    game.browser.screenshot(str(shots / "consent.png"))


def check_taps_answer_the_consent_screen(game, shots):
    game.tap("Canvas/Question/Accept")
    game.browser.wait_for("soulrun.state().prefs.result_gdpr === 1", "the answer in the preferences")
    assert game.state()["prefs"].get("result_gdpr_sdk") == 1, game.state()["prefs"]
    game.tap("Canvas/Accepted/Continue")
    game.wait_scene("BrindlexDemo")


def check_menu_opens(game, shots):
    game.tap("Canvas/Consent/Window/Yes")
    game.browser.wait_for("soulrun.state().registry.Xp_manager.firstTime === false", "the consent panel's answer")
    assert game.state()["registry"]["Xp_manager"]["ads"] is True
    game.tap("Canvas/MainPage/Play")
    game.browser.wait_for("soulrun.rect('Canvas/PlayPanel/Arena')", "the play panel")
    game.browser.screenshot(str(shots / "menu.png"))


def check_touch_starts_the_arena(game, shots):
    game.tap("Canvas/PlayPanel/Arena")
    game.wait_scene("Arena", timeout=60)
    game.browser.wait_for("(s => s.runner && s.runner.live && s.runner.grounded && s.timeScale === 1)"
                          "(soulrun.state())", "the runner running", timeout=30)


def check_swipe_up_jumps(game, shots):
    width = game.browser.evaluate("innerWidth")
    height = game.browser.evaluate("innerHeight")
    # a quick flick, as a thumb does it; a flick that falls on the runner's landing frame is lost as on the
    # desktop, so a second one is allowed
    for _ in range(2):
        game.watch_jump()
        game.browser.swipe(width / 2, height * 0.6, 0, -height * 0.25, steps=3, seconds=0.05)
        try:
            game.browser.wait_for("window.soulrunJumped", "the runner's jump after a swipe up", timeout=3)
            return
        except cdp.BrowserError:
            pass
    raise AssertionError(("no jump after two swipes up", game.state()["runner"]))


def check_quick_flick_at_a_low_frame_rate_jumps(game, shots):
    # at ten frames a second (a phone's screen in software WebGL draws about that) a flick's touches all
    # come between two frames; on its own page, so that the run before is not slowed
    game.browser.evaluate("delete window.soulrunFirstFrame")
    game.start(game.url + "?seed=7&scene=2&max-fps=10")
    game.wait_scene("Arena", timeout=60)
    width = game.browser.evaluate("innerWidth")
    height = game.browser.evaluate("innerHeight")
    for _ in range(2):
        game.browser.wait_for("(s => s.runner && s.runner.live && s.runner.grounded && s.timeScale === 1)"
                              "(soulrun.state())", "the runner running on the ground", timeout=30)
        time.sleep(0.3)
        game.watch_jump()
        game.quick_flick(width / 2, height * 0.6, -height * 0.25)
        try:
            game.browser.wait_for("window.soulrunJumped", "the runner's jump after a quick flick", timeout=3)
            return
        except cdp.BrowserError:
            pass
    raise AssertionError(("no jump after two quick flicks at 10 frames a second", game.state()["runner"]))


def check_arena_shows_the_track(game, shots):
    shot = shots / "arena.png"
    game.browser.screenshot(str(shot))
    width, height, channels, rows = png.read_png(shot)
    # the track and the sky: the lower half of the picture holds many colours, not a cleared canvas
    colours = set()
    for row in rows[height // 2::8]:
        for x in range(0, width * channels, channels * 8):
            colours.add(row[x:x + 3])
    assert len(colours) > 40, f"the arena's picture has only {len(colours)} colours: is the track drawn?"


def check_hidden_page_pauses_and_saves(game, shots):
    before = game.file_time("/data/Data.d")
    frames = game.state()["frames"]
    game.browser.set_hidden(True)
    game.browser.wait_for("document.visibilityState === 'hidden'", "the page hidden")
    game.browser.wait_for("soulrun.stored()", "the save written through to IndexedDB")
    after = game.file_time("/data/Data.d")
    assert after is not None and after != before, ("the save file was not written at the pause", before, after)
    time.sleep(1.0)
    hidden_frames = game.state()["frames"]
    time.sleep(1.0)
    assert game.state()["frames"] == hidden_frames, "frames ran while the page was hidden"
    game.browser.set_hidden(False)
    game.browser.wait_for(f"soulrun.state().frames > {hidden_frames + 5}", "frames again once shown")
    assert hidden_frames >= frames


def hold_the_phone(game, width, height):
    """The page as a phone's screen held this way up, in page pixels (one device pixel each, for speed)."""
    game.browser.send("Emulation.setDeviceMetricsOverride", {"width": width, "height": height,
                                                             "deviceScaleFactor": 1, "mobile": True})


def check_phone_held_upright_waits_to_be_turned(game, shots):
    # the game is laid out for a wide screen: held upright, the page asks to turn the phone, and the run
    # waits under the notice, paused (and saved) as when the page is hidden
    before = game.file_time("/data/Data.d")
    hold_the_phone(game, 390, 844)
    try:
        game.browser.wait_for("!document.getElementById('turn').hidden", "the notice to turn the phone")
        game.browser.wait_for("soulrun.stored()", "the save written through to IndexedDB")
        assert game.file_time("/data/Data.d") != before, "the save file was not written as the game paused"
        time.sleep(0.5)
        waiting = game.state()
        time.sleep(1.0)
        now = game.state()
        assert now["frames"] == waiting["frames"], "frames ran under the notice to turn the phone"
        assert now["runner"]["position"] == waiting["runner"]["position"], "the runner ran on under the notice"
        game.browser.screenshot(str(shots / "turn-the-phone.png"))
        hold_the_phone(game, 844, 390)
        game.browser.wait_for("document.getElementById('turn').hidden", "the notice gone once turned")
        game.browser.wait_for(f"soulrun.state().frames > {waiting['frames'] + 5}", "frames again once turned")
    finally:
        game.browser.send("Emulation.clearDeviceMetricsOverride")


def page_rect(game, path):
    """Where the interface object at `path` is, in page pixels [x, y, width, height], once it is shown."""
    rect = game.browser.wait_for(f"soulrun.rect({path!r})", f"{path} on screen")
    ratio = game.browser.evaluate("window.devicePixelRatio")
    return [value / ratio for value in rect]


def check_a_phones_finger_reaches_its_buttons(game, shots):
    # a phone's screen of three pixels a page pixel, sideways: a fingertip wobbles a few page pixels as it
    # taps, and lands a little beside a button the wide layout makes small
    game.browser.send("Emulation.setDeviceMetricsOverride", {"width": 640, "height": 360,
                                                             "deviceScaleFactor": 3, "mobile": True})
    try:
        frames = game.state()["frames"]
        game.browser.wait_for(f"devicePixelRatio === 3 && soulrun.state().frames > {frames + 3}",
                              "the menu laid out for the phone's screen")
        x, y, width, height = page_rect(game, "Canvas/MainPage/Play")
        time.sleep(0.6)
        game.browser.touch("touchStart", [(x + width / 2, y + height / 2)])
        time.sleep(0.05)
        game.browser.touch("touchMove", [(x + width / 2 + 4, y + height / 2 + 3)])
        time.sleep(0.05)
        game.browser.touch("touchEnd", [])
        game.browser.wait_for("soulrun.rect('Canvas/PlayPanel/Close')", "the play panel after a tap that wobbled")
        x, y, width, height = page_rect(game, "Canvas/PlayPanel/Close")
        assert height < 40, f"the play panel's back button is {height:.0f} page pixels high: no test of its reach"
        game.browser.screenshot(str(shots / "phone-play-panel.png"))
        time.sleep(0.6)
        # a tap 6 page pixels below the button's edge
        game.browser.tap(x + width / 2, y + height + 6)
        game.browser.wait_for("!soulrun.rect('Canvas/PlayPanel/Close')", "the play panel closed by a tap beside BACK")
        # and the page's own button
        size = game.browser.evaluate("(r => [r.width, r.height])"
                                     "(document.getElementById('fullscreen').getBoundingClientRect())")
        assert min(size) >= 40, f"the full-screen button is {size[0]:.0f} x {size[1]:.0f} page pixels"
    finally:
        game.browser.send("Emulation.clearDeviceMetricsOverride")
    # the checks after this one tap by the canvas's layout: the game has to have laid it out anew
    frames = game.state()["frames"]
    game.browser.wait_for(f"devicePixelRatio === 1 && soulrun.state().frames > {frames + 3}",
                          "the menu laid out for the page's own screen again")


def check_phones_notch_and_corners_keep_clear_of_the_game(game, shots):
    # a phone sideways with its notch on the left, its rounded corners on the right and its home bar below:
    # the game's picture and its buttons stay inside the safe area the browser tells the page
    insets = {"left": 47, "right": 47, "top": 0, "bottom": 21}
    hold_the_phone(game, 844, 390)
    game.browser.send("Emulation.setSafeAreaInsetsOverride", {"insets": insets})
    try:
        frames = game.state()["frames"]
        game.browser.wait_for(f"soulrun.state().frames > {frames + 3}", "the game laid out for the phone")
        canvas = game.browser.evaluate("(r => [r.left, r.top, r.right, r.bottom])"
                                       "(document.getElementById('canvas').getBoundingClientRect())")
        assert canvas == [47, 0, 844 - 47, 390 - 21], ("the canvas is not the safe area", canvas)
        shown_buttons = game.browser.evaluate("soulrun.buttons()")
        assert shown_buttons, "no button on show in the arena"
        for path, x, y, width, height in shown_buttons:
            left, top = canvas[0] + x, canvas[1] + y
            assert left >= 47 and left + width <= 844 - 47 and top + height <= 390 - 21, (path, left, top)
        game.browser.screenshot(str(shots / "phone-safe-area.png"))
        fullscreen = game.browser.evaluate("(r => [r.right, r.bottom])"
                                           "(document.getElementById('fullscreen').getBoundingClientRect())")
        assert fullscreen[0] <= 844 - 47 and fullscreen[1] <= 390 - 21, ("the full-screen button", fullscreen)
    finally:
        game.browser.send("Emulation.setSafeAreaInsetsOverride", {"insets": {}})
        game.browser.send("Emulation.clearDeviceMetricsOverride")


def check_reload_keeps_progress(game, shots):
    game.reload()
    # answered consent screen: straight to the menu; answered consent panel: from the save file
    game.wait_scene("BrindlexDemo")
    registry = game.state()["registry"]["Xp_manager"]
    assert registry["firstTime"] is False and registry["ads"] is True, registry
    assert not game.browser.evaluate("soulrun.rect('Canvas/Consent/Window/Yes')"), "the consent panel again"


SETTINGS = "Canvas/Settings/Main"
CONTROLS = "Canvas/Settings/Controls"
ASSIST = "Canvas/Settings/Assist"
CONFIG = "/data/config.json"


def open_settings_page(game, page):
    """From the main menu to the settings' controls or assist page."""
    game.tap("Canvas/MainPage/Settings")
    game.tap(f"{SETTINGS}/{page}")
    game.browser.wait_for(f"soulrun.rect('Canvas/Settings/{page}/Back')", f"the {page} page")


def close_settings_page(game, page):
    game.tap(f"Canvas/Settings/{page}/Back")
    game.tap(f"{SETTINGS}/Back")
    game.browser.wait_for("soulrun.rect('Canvas/MainPage/Settings')", "the main menu")


def back_to_full_speed(game):
    """On the assist page, from 90 % on round to 100 %: 80, 70, 60, 100."""
    for _ in range(4):
        game.tap(f"{ASSIST}/GameSpeed")
    game.wait_text(f"{ASSIST}/GameSpeed/Label", "Game speed: 100%")


def check_controls_and_assist_settings_survive_a_reload(game, shots):
    # JUMP's first key becomes J, and the game plays at 90 %
    open_settings_page(game, "Controls")
    game.wait_text(f"{CONTROLS}/Slot0/Label", "W")
    game.tap(f"{CONTROLS}/Slot0")
    game.browser.wait_for(f"soulrun.rect('{CONTROLS}/Capture/Window/Text')", "the page waiting for a key")
    game.press("KeyJ", "j")
    game.wait_text(f"{CONTROLS}/Slot0/Label", "J")
    close_settings_page(game, "Controls")
    open_settings_page(game, "Assist")
    game.tap(f"{ASSIST}/GameSpeed")
    game.wait_text(f"{ASSIST}/GameSpeed/Label", "Game speed: 90%")
    close_settings_page(game, "Assist")
    game.browser.wait_for("soulrun.stored()", "the settings written through to IndexedDB")
    config = json.loads(game.read_file(CONFIG) or "{}")
    assert config.get("gameSpeed") == 90, config
    assert config.get("controls", {}).get("keys", {}).get("jump", [None])[0] == "J", config

    game.reload()
    game.wait_scene("BrindlexDemo")
    open_settings_page(game, "Assist")
    game.wait_text(f"{ASSIST}/GameSpeed/Label", "Game speed: 90%")
    # and back to the full speed for the checks after this one
    back_to_full_speed(game)
    close_settings_page(game, "Assist")
    open_settings_page(game, "Controls")
    game.wait_text(f"{CONTROLS}/Slot0/Label", "J")
    game.tap(f"{CONTROLS}/Reset")
    game.wait_text(f"{CONTROLS}/Slot0/Label", "W")
    close_settings_page(game, "Controls")


def check_settings_file_that_does_not_read_is_kept(game, shots):
    # a settings file the player may still mend: one line names it, the defaults hold, and a change of a
    # setting never writes over it
    damaged = '{"controls": {"keys": {"jump": ["W", '
    game.browser.evaluate(f"Module.FS.writeFile({CONFIG!r}, {damaged!r}), Module.writeDataThrough(), true")
    game.reload()
    game.wait_scene("BrindlexDemo")
    game.browser.wait_for("soulrun.state().frames > 5", "the game running")
    lines = game.browser.console_lines()
    assert any(CONFIG + ": not valid JSON" in line for line in lines), [line for line in lines if "config" in line]
    open_settings_page(game, "Assist")
    game.tap(f"{ASSIST}/GameSpeed")
    game.wait_text(f"{ASSIST}/GameSpeed/Label", "Game speed: 90%")
    back_to_full_speed(game)
    close_settings_page(game, "Assist")
    game.browser.wait_for("soulrun.stored()", "every write in IndexedDB")
    assert game.read_file(CONFIG) == damaged, game.read_file(CONFIG)
    # the player's own mend: the file goes, and the next change is kept again
    game.browser.evaluate(f"Module.FS.unlink({CONFIG!r}), Module.writeDataThrough(), true")
    game.browser.wait_for("soulrun.stored()", "the settings file's removal written through to IndexedDB")


def check_keys_are_named_as_the_layout_names_them(game, shots):
    # a French keyboard, as the browser's layout map tells it: W's place types z, A's place q
    french = ("Object.defineProperty(navigator, 'keyboard', {configurable: true, value: {getLayoutMap: () =>"
              " Promise.resolve(new Map([['KeyW', 'z'], ['KeyA', 'q'], ['KeyQ', 'a'], ['KeyZ', 'w']]))}});")
    script = game.browser.send("Page.addScriptToEvaluateOnNewDocument", {"source": french})["identifier"]
    try:
        game.browser.evaluate("delete window.soulrunFirstFrame")
        game.start(game.url)
        game.wait_scene("BrindlexDemo")
        open_settings_page(game, "Controls")
        # JUMP and RUB LEFT keep their places, named as the keys there are
        game.wait_text(f"{CONTROLS}/Slot0/Label", "Z")
        game.wait_text(f"{CONTROLS}/Slot8/Label", "Q")
        game.wait_text(f"{CONTROLS}/Slot1/Label", "Up")
        close_settings_page(game, "Controls")
    finally:
        game.browser.send("Page.removeScriptToEvaluateOnNewDocument", {"identifier": script})


BEST_RUNS = "/data/best-runs"
TRAINING_CARD = "Canvas/Choice/Viewport/Content/Lvl0 Canvas/Art"


def exists(game, path):
    return game.file_time(path) is not None


def shown(game, path):
    """Whether the object at `path` is there and shown."""
    return game.browser.evaluate(f"(o => !!o && o.activeInHierarchy)(soulrun.state([{path!r}]).objects[{path!r}])")


def play_the_training_to_its_finish(game):
    """The training played by the game's bot until its run is kept or let go at the finish (its part file,
    written from the level's start, is gone then)."""
    part = f"{BEST_RUNS}/Training.part.json"
    game.browser.evaluate("delete window.soulrunFirstFrame")
    game.start(game.url + "?seed=7&scene=Training&autoplay")
    game.wait_scene("Training", timeout=60)
    game.browser.wait_for(f"!!Module.FS.analyzePath({part!r}).exists", "the run written down from its start")
    ghost = shown(game, "GhostRunner/Ghost")
    game.browser.wait_for(f"!Module.FS.analyzePath({part!r}).exists", "the training's finish", timeout=150)
    state = game.state()
    assert state["scene"]["name"] == "Training", ("the training left before its finish", state["log"][-10:])
    game.browser.wait_for("soulrun.stored()", "the kept run written through to IndexedDB")
    return ghost


def open_the_training_card(game):
    game.browser.evaluate("delete window.soulrunFirstFrame")
    game.start(game.url)
    game.wait_scene("BrindlexDemo")
    game.tap("Canvas/MainPage/Play")
    game.tap("Canvas/PlayPanel/Story")
    game.browser.wait_for("soulrun.rect('Canvas/Choice/Viewport/Content/Lvl0 Canvas')", "the level cards")
    # a card writes its best run's time when it first starts, in a frame after the one that showed it: read
    # in between, on a busy machine, the time was still empty
    frames = game.state()["frames"]
    game.browser.wait_for(f"soulrun.state().frames > {frames + 2}", "the level cards' first frames")


def check_level_left_before_its_finish_keeps_nothing(game, shots):
    # the tab goes away in the middle of the training, its run written through to IndexedDB as it stands
    part = f"{BEST_RUNS}/Training.part.json"
    game.browser.evaluate("delete window.soulrunFirstFrame")
    game.start(game.url + "?seed=7&scene=Training")
    game.wait_scene("Training", timeout=60)
    game.browser.wait_for(f"!!Module.FS.analyzePath({part!r}).exists", "the run written down from its start")
    game.browser.evaluate("Module.writeDataThrough(), true")
    game.browser.wait_for("soulrun.stored()", "the unfinished run in IndexedDB")
    game.browser.evaluate("delete window.soulrunFirstFrame")
    game.start(game.url)
    game.wait_scene("BrindlexDemo")
    assert not exists(game, part), "an unfinished run kept"
    assert not exists(game, f"{BEST_RUNS}/Training.json"), "an unfinished run kept as the best"


def check_finished_level_keeps_its_best_run_and_ghost(game, shots):
    assert not play_the_training_to_its_finish(game), "a ghost before any finish"
    assert exists(game, f"{BEST_RUNS}/Training.json") and exists(game, f"{BEST_RUNS}/Training.ghost"), \
        game.browser.evaluate(f"Module.FS.readdir({BEST_RUNS!r})")
    # the second time the first finish runs beside the runner
    assert play_the_training_to_its_finish(game), "no ghost in the training played again"
    assert exists(game, f"{BEST_RUNS}/Training.ghost"), game.browser.evaluate(f"Module.FS.readdir({BEST_RUNS!r})")
    open_the_training_card(game)
    # the card writes its best time in a frame of its own once it is shown
    path = f"{TRAINING_CARD}/BestTime"
    time_text = game.browser.wait_for(f"(o => o && o.components.Text.text)(soulrun.state([{path!r}]).objects[{path!r}])",
                                      "the card's best time")
    assert time_text and time_text.startswith("BEST 0:") and "GHOST" in time_text, time_text
    assert shown(game, f"{TRAINING_CARD}/BestTime")
    # a page cannot open a window to watch it in
    assert not shown(game, f"{TRAINING_CARD}/BestRun/Watch"), "a Watch button that can do nothing"
    game.browser.screenshot(str(shots / "best-run-card.png"))


def check_best_run_of_changed_levels_is_dropped(game, shots):
    # the track's content stamp no longer the level's, as after a new version of the page
    game.browser.evaluate(f"""(function () {{
        const track = Module.FS.readFile('{BEST_RUNS}/Training.ghost');
        track[12] ^= 0xff;
        Module.FS.writeFile('{BEST_RUNS}/Training.ghost', track);
        Module.writeDataThrough();
        return true;
    }})()""")
    game.browser.wait_for("soulrun.stored()", "the changed track written through to IndexedDB")
    open_the_training_card(game)
    lines = game.browser.console_lines()
    assert any("the best run of Training is dropped: its level has changed" in line for line in lines), [
        line for line in lines if "best run" in line]
    assert not exists(game, f"{BEST_RUNS}/Training.ghost") and not exists(game, f"{BEST_RUNS}/Training.json")
    assert not shown(game, f"{TRAINING_CARD}/BestTime"), "the card still shows the dropped run"


def check_refused_storage_is_told(game, shots):
    # the browser's store refusing every write, as a private window's or a full quota does
    game.browser.evaluate("Module.FS.syncfs = function (populate, done) {"
                          " setTimeout(function () { done(new Error('QuotaExceededError')); }, 0); }")
    game.browser.set_hidden(True)
    game.browser.wait_for("document.visibilityState === 'hidden'", "the page hidden")
    time.sleep(0.5)
    # the player is told on coming back, and the game goes on
    game.browser.set_hidden(False)
    game.browser.wait_for("soulrun.state().log.some(l => l.startsWith('Save file not written:')"
                          " && l.includes('refused'))", "the notice of the refused save")
    frames = game.state()["frames"]
    game.browser.wait_for(f"soulrun.state().frames > {frames + 5}", "the game going on")


# Browsers that lack what the game needs, each as Chromium is made to be one; what the page must say; and
# whether the browser plays after all when it reads the build's wasm (a build with the older exceptions)
UNABLE_BROWSERS = [
    ("no webgl 2", ["--disable-3d-apis"], "WebGL 2", False),
    # WebAssembly without its exception instructions, as in browsers before 2022
    ("no wasm exceptions", ["--js-flags=--no-wasm-legacy-eh"], "WebAssembly is older", True),
]


def check_unable_browser_is_told_plainly(server, extra_args, told, plays_if_it_reads_the_wasm):
    browser = cdp.Browser(width=800, height=600, extra_args=extra_args)
    try:
        browser.open_page()
        browser.navigate(server.url)
        reads_the_wasm = browser.evaluate("fetch('soulrun.wasm').then(r => r.arrayBuffer())"
                                          ".then(b => WebAssembly.validate(new Uint8Array(b)))")
        if plays_if_it_reads_the_wasm and reads_the_wasm:
            browser.wait_for("window.soulrunFirstFrame", "the first frame", timeout=60)
            return
        text = browser.wait_for("!document.getElementById('message').hidden &&"
                                " document.getElementById('message').textContent", "the page's message")
        assert told in text, text
    finally:
        browser.close()


CHECKS = [
    check_first_start_shows_consent,
    check_taps_answer_the_consent_screen,
    check_menu_opens,
    check_touch_starts_the_arena,
    check_swipe_up_jumps,
    check_arena_shows_the_track,
    check_hidden_page_pauses_and_saves,
    check_phone_held_upright_waits_to_be_turned,
    check_phones_notch_and_corners_keep_clear_of_the_game,
    check_reload_keeps_progress,
    check_a_phones_finger_reaches_its_buttons,
    check_controls_and_assist_settings_survive_a_reload,
    check_settings_file_that_does_not_read_is_kept,
    check_keys_are_named_as_the_layout_names_them,
    check_level_left_before_its_finish_keeps_nothing,
    check_finished_level_keeps_its_best_run_and_ghost,
    check_best_run_of_changed_levels_is_dropped,
    check_refused_storage_is_told,
    check_quick_flick_at_a_low_frame_rate_jumps,
]


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--site", default=str(ROOT / "build" / "web"))
    parser.add_argument("--shots", default=None, help="keep the screenshots in this folder")
    args = parser.parse_args()
    shots = pathlib.Path(args.shots or tempfile.mkdtemp(prefix="soulrun-shots-"))
    shots.mkdir(parents=True, exist_ok=True)
    server = Server(args.site)
    # a small screen with touch; at one device pixel a page pixel, as software WebGL draws two or three
    # times as many frames a second as at a phone's two (see docs/web.md on slow frames)
    browser = cdp.Browser(width=900, height=600, scale=1.0)
    passed = failed = 0
    try:
        browser.open_page()
        browser.send("Emulation.setTouchEmulationEnabled", {"enabled": True, "maxTouchPoints": 5})
        game = Game(browser, server.url)
        game.start(server.url + "?seed=7&colour=blue")
        for check in CHECKS:
            name = check.__name__[len("check_"):].replace("_", " ")
            started = time.monotonic()
            try:
                check(game, shots)
                passed += 1
                print(f"ok    {name} ({time.monotonic() - started:.1f} s)", flush=True)
            except Exception as error:  # one failed check is reported and the next ones still say theirs
                failed += 1
                print(f"FAIL  {name}: {error}", flush=True)
                if not isinstance(error, (AssertionError, cdp.BrowserError)):
                    traceback.print_exc()
                try:
                    browser.screenshot(str(shots / f"failed-{check.__name__}.png"))
                except cdp.BrowserError:
                    pass
        for name, *case in UNABLE_BROWSERS:
            try:
                check_unable_browser_is_told_plainly(server, *case)
                passed += 1
                print(f"ok    {name} is said plainly", flush=True)
            except Exception as error:
                failed += 1
                print(f"FAIL  {name} is said plainly: {error}", flush=True)
        lines = browser.console_lines()
        problems = [line for line in lines if "Aborted" in line or "exception" in line.lower()]
        if problems:
            failed += 1
            print("FAIL  console is clean:\n  " + "\n  ".join(problems[:10]))
    finally:
        browser.close()
        server.close()
    print(f"screenshots in {shots}")
    print(f"{passed} passed, {failed} failed")
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())

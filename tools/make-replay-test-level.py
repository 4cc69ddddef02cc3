#!/usr/bin/env python3
"""Writes the replay tests' short story level: content/scenes/ReplayLevelTest.json (scene 13), three
blocks of level 1's kind with a checkpoint, a pit after it and the finish, so that a run with a fall, a revive
and the finish takes a quarter of a minute; and its input script, tests/fixtures/levels/replay-level-input.json,
which misses the pit's jump once, revives with a revival item ("R") and then jumps it. The blocks, the
checkpoints, the revive panel and the finish are built by tools/make-level-content.py.
Usage: tools/make-replay-test-level.py   (run from anywhere; rewrites the files)
"""
import copy
import importlib.util
import json
import os

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.join(HERE, "..", "content")
SCENE_NUMBER, SCENE_NAME, FILE = 13, "ReplayLevelTest", "ReplayLevelTest.json"


def level_tool():
    found = importlib.util.spec_from_file_location("make_level_content", os.path.join(HERE, "make-level-content.py"))
    module = importlib.util.module_from_spec(found)
    found.loader.exec_module(module)
    return module


def main():
    L = level_tool()
    level = copy.deepcopy(L.LEVELS[0])
    level.update({"name": SCENE_NAME, "title": "Replay test", "speed": (0.3, 0.42),
                  "checkpoints": [1],
                  "blocks": [(44, [("souls", 26, 3)]),
                             (56, [("pit", 32, 3.0)]),
                             (44, [("finish", 24, 0)])]})
    scene = L.level_scene(level)
    scene["comment"] = ("The replay tests' short story level: a checkpoint, a pit after it and the finish. "
                        "Written by tools/make-replay-test-level.py.")
    L.write(os.path.join(ROOT, "scenes", FILE), scene)

    index_path = os.path.join(ROOT, "scenes", "index.json")
    with open(index_path) as f:
        index = json.load(f)
    index["scenes"] = [s for s in index["scenes"] if s.get("number") != SCENE_NUMBER]
    index["scenes"].append({"number": SCENE_NUMBER, "name": SCENE_NAME, "file": FILE})
    index["scenes"].sort(key=lambda s: s["number"])
    L.write(index_path, index)

    events, finish = L.run_events(level, 0.0, True)
    print(f"the scripted run meets the finish at {finish:.1f} s")
    L.write(os.path.join(HERE, "..", "tests", "fixtures", "levels", "replay-level-input.json"), events)


if __name__ == "__main__":
    main()

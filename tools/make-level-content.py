#!/usr/bin/env python3
"""Writes the story levels' content: the data assets kept across scenes (content/prefabs/data/LevelData.json
with each level's awards and requirements, content/prefabs/data/Boards.json with the designer's leaderboard
rows).
Usage: tools/make-level-content.py   (run from anywhere; rewrites the files)
"""
import json
import os

ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "content")


def write(path, document):
    with open(path, "w") as f:
        json.dump(document, f, indent=1)
        f.write("\n")


# A good arena run (about 500 m) earns some 3100 gold and 6500 experience; finishing level 1 once is worth
# about that, level 5 several such runs.
CARDS = [  # name, required player level, gold, experience, chest
    ("Training", 1, 500, 1000, ""),
    ("Level1", 1, 3000, 6500, ""),
    ("Level2", 2, 5000, 11000, ""),
    ("Level3", 4, 8000, 17000, "Silver chest"),
    ("Level4", 6, 11000, 24000, ""),
    ("Level5", 8, 16000, 36000, "Golden chest"),
]


def level_data():
    children = []
    for name, required, gold, xp, chest in CARDS:
        card = {"type": "DataLvlCnvas", "lvlNumberRequire": required, "experienceAward": xp, "goldAward": gold}
        if required > 1:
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
    3: (["Kade", "Mira", "Tess", "YOU", "Orin", "Juno", "Pell", "Rook", "Vale", "Wren"],
        [1.15, 1.22, 1.4, 1.52, 2.0, 2.1, 2.35, 2.5, 3.0, 3.3]),
    4: (["Orin", "Tess", "Juno", "", "", "", "", "", "", ""],
        [2.05, 2.3, 3.1, 0, 0, 0, 0, 0, 0, 0]),
    5: (["Zed", "Wren", "Vale", "Rook", "Pell", "Juno", "Orin", "Tess", "Mira", "Kade"],
        [3.01, 3.15, 3.2, 3.33, 3.45, 3.5, 4.0, 4.12, 4.3, 5.0]),
}


def boards():
    children = [{"name": f"Level{n}", "components": [{"type": "DataRecord", "names": names, "scoresTime": times,
                                                      "levelNumber": n}]}
                for n, (names, times) in BOARDS.items()]
    return {"comment": "The story levels' leaderboards, made once per process and kept across scenes, so a "
                       "finish changes them until the game closes. Written by tools/make-level-content.py.",
            "name": "Boards", "keepAlive": True, "children": children}


def main():
    os.makedirs(os.path.join(ROOT, "prefabs", "data"), exist_ok=True)
    write(os.path.join(ROOT, "prefabs", "data", "LevelData.json"), level_data())
    write(os.path.join(ROOT, "prefabs", "data", "Boards.json"), boards())


if __name__ == "__main__":
    main()

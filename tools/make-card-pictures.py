#!/usr/bin/env python3
"""Draws the level cards' pictures (content/textures/cards/<card>.png, 1120 x 340): each level's own track as
a runner sees it at the start, from its scene file, with the level's sky, fog and light. The level scenes'
first blocks are chained as the track streamer chains them (each at the last one's "NextAt" point); the
training level's track is in its scene as it is. Boxes are drawn as the game draws them: a face's colour
lit by the scene's ambient and sun light, then mixed into the fog by its depth.
The level and training tools draw their cards' pictures again each time they write their scenes, and the
hazard and player tools each time they write the pieces the pictures show, through draw_cards(); run on its
own, the tool draws every card's from the scenes as they are.
Usage: tools/make-card-pictures.py   (run from anywhere; rewrites the pictures)
"""
import json
import math
import os

from content_builders import REQUIRED_PLAYER_LEVEL, ROOT, card_picture, png

WIDTH, HEIGHT = 1120, 340
BLOCKS_SHOWN = 4
RUN_IN = 22.0  # the runner is drawn this far along its track, small between the card's title and caption
LIGHT_COLOUR = [0.8, 0.78, 0.72]  # the renderer's sun
DEFAULT_AMBIENT = [0.38, 0.38, 0.44]
DEFAULT_LIGHT = [-0.35, -1.0, 0.45]
NEAR = 0.2
TITLE_SHADE = 0.45

# Where each picture looks from: eye, the point looked at, the horizontal field of view in degrees.
VIEWS = {
    "Training": ((1.3, 3.6, -10.0), (-0.3, 1.2, 40.0), 60),
    "Level1": ((1.3, 3.6, -10.0), (-0.3, 1.2, 40.0), 60),
    "Level2": ((-1.3, 3.6, -10.0), (0.3, 1.2, 40.0), 60),
    "Level3": ((1.3, 3.6, -10.0), (-0.3, 1.2, 40.0), 60),
    "Level4": ((-1.3, 3.8, -10.0), (0.3, 1.0, 40.0), 60),
    "Level5": ((1.3, 3.6, -10.0), (-0.3, 1.2, 40.0), 60),
}


def read(relative):
    with open(os.path.join(ROOT, relative)) as f:
        return json.load(f)


def expanded(o):
    """The object with its prefab taken in: the instance's keys over the prefab's, its components patching
    the prefab's of the same type, its children after the prefab's."""
    if "prefab" not in o:
        return o
    base = expanded(read(os.path.join("prefabs", o["prefab"])))
    merged = dict(base)
    merged.update({k: v for k, v in o.items() if k not in ("prefab", "components", "children")})
    components = [dict(c) for c in base.get("components", [])]
    for patch in o.get("components", []):
        same = next((c for c in components if c["type"] == patch["type"]), None)
        if same is None:
            components.append(dict(patch))
        else:
            same.update(patch)
    merged["components"] = components
    merged["children"] = base.get("children", []) + o.get("children", [])
    return merged


def boxes(o, origin, scale, out, shown=False):
    """Every box a mesh renderer draws under the object, in world space: (low corner, high corner, colour)."""
    o = expanded(o)
    if not o.get("active", True) and not shown:
        return
    local = o.get("position", [0, 0, 0])
    position = [origin[i] + scale[i] * local[i] for i in range(3)]
    size = [scale[i] * o.get("scale", [1, 1, 1])[i] for i in range(3)]
    for c in o.get("components", []):
        if c["type"] == "MeshRenderer" and c.get("enabled", True):
            centre = [position[i] + size[i] * c.get("center", [0, 0, 0])[i] for i in range(3)]
            extent = [abs(size[i] * c.get("size", [1, 1, 1])[i]) / 2 for i in range(3)]
            out.append(([centre[i] - extent[i] for i in range(3)], [centre[i] + extent[i] for i in range(3)],
                        c.get("color", [1, 1, 1, 1])))
    for child in o.get("children", []):
        boxes(child, position, size, out)


def find(objects, path):
    names = path.split("/")
    o = next(x for x in objects if x["name"] == names[0])
    for name in names[1:]:
        o = next(x for x in expanded(o).get("children", []) if x["name"] == name)
    return o


def scene_boxes(scene):
    """The boxes of the scene's active objects, and of its first track blocks where a streamer shows them."""
    objects = scene["objects"]
    out = []
    for o in objects:
        boxes(o, [0, 0, RUN_IN if o["name"] == "Player" else 0], [1, 1, 1], out)
    data = next((c for o in objects for c in o.get("components", []) if c["type"] == "DataBlockOfWorld"), None)
    if data:
        origin = list(find(objects, "Track").get("position", [0, 0, 0]))
        for path in data["blocks"][:BLOCKS_SHOWN]:
            block = find(objects, path)
            boxes(block, origin, [1, 1, 1], out, shown=True)
            next_at = next((c for c in block.get("children", []) if c["name"] == "NextAt"), None)
            if next_at is None:
                break
            origin = [origin[i] + next_at["position"][i] for i in range(3)]
    return out


def sub(a, b):
    return [a[i] - b[i] for i in range(3)]


def dot(a, b):
    return a[0] * b[0] + a[1] * b[1] + a[2] * b[2]


def cross(a, b):
    return [a[1] * b[2] - a[2] * b[1], a[2] * b[0] - a[0] * b[2], a[0] * b[1] - a[1] * b[0]]


def unit(a):
    n = math.sqrt(dot(a, a))
    return [v / n for v in a]


class Camera:
    def __init__(self, eye, target, fov_degrees):
        self.eye = eye
        self.forward = unit(sub(target, eye))
        self.right = unit(cross([0, 1, 0], self.forward))
        self.up = cross(self.forward, self.right)
        self.focal = (WIDTH / 2) / math.tan(math.radians(fov_degrees) / 2)

    def view(self, p):
        d = sub(p, self.eye)
        return [dot(d, self.right), dot(d, self.up), dot(d, self.forward)]

    def screen(self, v):
        return (WIDTH / 2 + v[0] / v[2] * self.focal, HEIGHT / 2 - v[1] / v[2] * self.focal, 1.0 / v[2])


def faces(low, high):
    """The six faces of a box: outward normal and corners."""
    x0, y0, z0 = low
    x1, y1, z1 = high
    return [
        ([-1, 0, 0], [(x0, y0, z0), (x0, y1, z0), (x0, y1, z1), (x0, y0, z1)]),
        ([1, 0, 0], [(x1, y0, z0), (x1, y0, z1), (x1, y1, z1), (x1, y1, z0)]),
        ([0, -1, 0], [(x0, y0, z0), (x0, y0, z1), (x1, y0, z1), (x1, y0, z0)]),
        ([0, 1, 0], [(x0, y1, z0), (x1, y1, z0), (x1, y1, z1), (x0, y1, z1)]),
        ([0, 0, -1], [(x0, y0, z0), (x1, y0, z0), (x1, y1, z0), (x0, y1, z0)]),
        ([0, 0, 1], [(x0, y0, z1), (x0, y1, z1), (x1, y1, z1), (x1, y0, z1)]),
    ]


def clip_near(points):
    """The polygon (in view space) cut where it passes behind the near plane."""
    out = []
    for i, p in enumerate(points):
        q = points[(i + 1) % len(points)]
        if p[2] >= NEAR:
            out.append(p)
        if (p[2] >= NEAR) != (q[2] >= NEAR):
            t = (NEAR - p[2]) / (q[2] - p[2])
            out.append([p[k] + (q[k] - p[k]) * t for k in range(3)])
    return out


class Picture:
    def __init__(self, sky, fog):
        self.fog = fog
        self.depth = [0.0] * (WIDTH * HEIGHT)  # 1 / view depth of what is drawn, 0 for the sky
        self.colour = []
        for y in range(HEIGHT):
            # the sky darkens upwards from the fog at the horizon
            t = min(1.0, max(0.0, (HEIGHT * 0.62 - y) / (HEIGHT * 0.62)))
            row = [sky[i] * (1 - 0.35 * t) + (fog["color"][i] - sky[i]) * (1 - t) * 0.6 for i in range(3)]
            self.colour.extend([row] * WIDTH)

    def fill(self, polygon, rgb):
        """Fills a projected polygon [(x, y, 1/z)], nearer than what is there, fogged pixel by pixel."""
        (ax, ay, aw), (bx, by, bw), (cx, cy, cw) = polygon[0], polygon[1], polygon[2]
        det = (bx - ax) * (cy - ay) - (cx - ax) * (by - ay)
        if abs(det) < 1e-9:
            return
        # 1/z is affine over the screen for a flat face
        gx = ((bw - aw) * (cy - ay) - (cw - aw) * (by - ay)) / det
        gy = ((cw - aw) * (bx - ax) - (bw - aw) * (cx - ax)) / det
        top = max(0, int(math.ceil(min(p[1] for p in polygon) - 0.5)))
        bottom = min(HEIGHT - 1, int(math.floor(max(p[1] for p in polygon) - 0.5)))
        start, end, near_fog = self.fog["start"], self.fog["end"], self.fog["color"]
        span = max(end - start, 1e-4)
        edges = list(zip(polygon, polygon[1:] + polygon[:1]))
        for y in range(top, bottom + 1):
            sy = y + 0.5
            xs = []
            for (px, py, _), (qx, qy, _) in edges:
                if (py <= sy < qy) or (qy <= sy < py):
                    xs.append(px + (sy - py) * (qx - px) / (qy - py))
            if len(xs) < 2:
                continue
            left = max(0, int(math.ceil(min(xs) - 0.5)))
            right = min(WIDTH - 1, int(math.floor(max(xs) - 0.5)))
            base = y * WIDTH
            w = aw + gx * (left + 0.5 - ax) + gy * (sy - ay)
            for x in range(left, right + 1):
                if w > self.depth[base + x]:
                    self.depth[base + x] = w
                    f = min(1.0, max(0.0, (end - 1.0 / w) / span)) if w > 0 else 0.0
                    self.colour[base + x] = [near_fog[i] + (rgb[i] - near_fog[i]) * f for i in range(3)]
                w += gx

    def pixel(self, x, y):
        # the top darkens, so that the card's title reads over a bright sky
        shade = 1.0 - TITLE_SHADE * max(0.0, 1.0 - y / (HEIGHT * 0.45)) ** 1.5
        c = self.colour[y * WIDTH + x]
        return bytes([max(0, min(255, int(v * shade * 255 + 0.5))) for v in c] + [255])


def draw(scene, camera):
    settings = scene.get("renderSettings", {})
    sky = next((c["backgroundColor"] for o in scene["objects"] for c in expanded(o).get("components", [])
                if c["type"] == "Camera"), None)
    if sky is None:
        rig = expanded(next(o for o in scene["objects"] if o["name"] == "CameraRig"))
        sky = next(c["backgroundColor"] for ch in rig["children"] for c in ch["components"] if c["type"] == "Camera")
    fog = {"color": settings.get("fogColor", sky)[:3], "start": settings.get("fogStartDistance", 25),
           "end": settings.get("fogEndDistance", 140) if settings.get("fog") else 1e9}
    ambient = settings.get("ambientLight", DEFAULT_AMBIENT)
    light = unit(settings.get("lightDirection", DEFAULT_LIGHT))
    picture = Picture(sky[:3], fog)
    for low, high, colour in scene_boxes(scene):
        for normal, corners in faces(low, high):
            if dot(normal, sub(camera.eye, corners[0])) <= 0:
                continue  # faces away
            view = clip_near([camera.view(p) for p in corners])
            if len(view) < 3:
                continue
            lit = max(dot(normal, [-v for v in light]), 0.0)
            rgb = [colour[i] * (ambient[i] + LIGHT_COLOUR[i] * lit) for i in range(3)]
            picture.fill([camera.screen(v) for v in view], rgb)
    return picture


def draw_cards(cards):
    """Draws the pictures of the named cards from their scenes (content/scenes/<card>.json)."""
    for card in cards:
        eye, target, fov = VIEWS[card]
        picture = draw(read(os.path.join("scenes", card + ".json")), Camera(list(eye), list(target), fov))
        png(os.path.join(ROOT, "textures", card_picture(card)), WIDTH, HEIGHT, picture.pixel)


def main():
    draw_cards(REQUIRED_PLAYER_LEVEL)


if __name__ == "__main__":
    main()

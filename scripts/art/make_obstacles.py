#!/usr/bin/env python3
"""Generates the level objects' art (content/Art/...) and their templates
(content/Assets/Prefabs/obstacles/...). Run from the repository root:

    python3 scripts/art/make_obstacles.py

The art is flat vector shapes with the house outline; every size and colour is chosen here so
regenerating gives the same files.
"""
import math
import os
import sys

sys.path.insert(0, os.path.dirname(__file__))
from shapes import (LINE, OUTLINE, Rng, arc_points, ellipse, path, poly, rect, rrect,  # noqa: E402
                    shape_set, star_points, write_json)

ROOT = os.path.normpath(os.path.join(os.path.dirname(__file__), "..", ".."))
CONTENT = os.path.join(ROOT, "content")
ART = "Art"
PREFABS = "Assets/Prefabs/obstacles"


def art_key(*parts):
    return "/".join((ART,) + parts)


def put_art(key, data):
    write_json(os.path.join(CONTENT, key), data)


def put_prefab(name, data):
    write_json(os.path.join(CONTENT, PREFABS, name + ".prefab"), data)


def ref(p, t=None):
    r = {"ref": p}
    if t:
        r["type"] = t
    return r


def node(name, pos=None, comps=None, children=None, active=True, scale=None, rot=None):
    n = {"name": name}
    if not active:
        n["active"] = False
    tf = {}
    if pos is not None:
        tf["position"] = [round(v, 4) for v in pos]
    if rot is not None:
        tf["rotation"] = rot
    if scale is not None:
        tf["scale"] = scale
    if tf:
        n["transform"] = tf
    if comps:
        n["components"] = comps
    if children:
        n["children"] = children
    return n


def sprite(key, order=0, size=None):
    c = {"type": "SpriteRenderer", "sprite": key}
    if order:
        c["sortingOrder"] = order
    if size:
        c["size"] = size
    return c


def box(size, offset=(0, 0), trigger=False, one_way=False):
    c = {"type": "BoxCollider2D", "size": [round(v, 4) for v in size]}
    if offset != (0, 0):
        c["offset"] = [round(v, 4) for v in offset]
    if trigger:
        c["isTrigger"] = True
    if one_way:
        c["oneWay"] = True
    return c


# Draw order of the level layers (sorting order of the renderers).
ORDER_BACKDROP = -20
ORDER_GROUND = 0
ORDER_OBJECT = 2
ORDER_FRONT = 20  # in front of the characters (they draw at 10)

# --------------------------------------------------------------------------------------------
# Floor styles: one look per play-field style, in the style order of the game core
# (0 plain, 1 grassland, 2 seabed, 3 cave, 4 snow).

STYLES = [
    dict(name="Plain", top="#A9BCE6", top_hi="#CBD9F5", body="#6E82AE", shade="#5F7299",
         speck="#8196C2", deco="studs"),
    dict(name="Grass", top="#7CCB5B", top_hi="#A6E383", body="#9B6B43", shade="#87593A",
         speck="#B07D52", deco="grass"),
    dict(name="Sand", top="#F6DA95", top_hi="#FFF0C2", body="#D9A762", shade="#C38F4E",
         speck="#F2C1A8", deco="shells"),
    dict(name="Cave", top="#D6CCBA", top_hi="#EDE6D8", body="#A69884", shade="#8F816D",
         speck="#BFB29E", deco="moss"),
    dict(name="Snow", top="#FFFFFF", top_hi="#FFFFFF", body="#7C9CCB", shade="#6A88B6",
         speck="#9AB6DD", deco="snow"),
]


def ground_piece(style, w, h, seed):
    """A block of ground `w` wide and `h` deep, its top surface on y = 0, centred on x = 0."""
    rng = Rng(seed)
    top_h = 0.34 if h > 1 else 0.2
    s = [rrect(0, -h / 2, w, h, style["body"], 0.16 if h > 1 else 0.14)]
    shade_h = h * 0.42
    s.append(rrect(0, -h + shade_h / 2 + LINE, w - 2 * LINE, shade_h, style["shade"], 0.1, ol=0))
    # Specks and stones in the body, on a loose grid so they never clump.
    if h > 1:
        cols = max(1, int(w / 1.3))
        for i in range(cols):
            x = -w / 2 + (i + 0.5) * w / cols + rng.range(-0.3, 0.3)
            y = rng.range(-h + 0.45, -top_h - 0.35)
            sw = rng.range(0.28, 0.5)
            s.append(ellipse(x, y, sw, sw * 0.5, style["speck"]))
            if rng.next() < 0.4:
                s.append(ellipse(x + sw * 0.7, y - 0.12, sw * 0.45, sw * 0.25, style["speck"]))
    else:
        n = max(1, int(w / 1.1))
        for i in range(n):
            x = -w / 2 + (i + 0.5) * w / n + rng.range(-0.2, 0.2)
            s.append(ellipse(x, -h * 0.62, 0.22, 0.1, style["speck"]))
    deco = style["deco"]
    # The top band, its surface flush with y = 0.
    band = rrect(0, -top_h / 2, w + 0.06, top_h, style["top"], top_h / 2)
    if deco == "snow":
        # Snow hangs over the edge in soft drips, drawn under the band so the band's outline
        # closes them off.
        n = max(2, int(w / 0.7))
        for i in range(n):
            x = -w / 2 + (i + 0.5) * w / n + rng.range(-0.12, 0.12)
            dw = rng.range(0.28, 0.42)
            s.append(ellipse(x, -top_h + 0.02, dw, rng.range(0.2, 0.32), "#FFFFFF", ol=LINE))
    s.append(band)
    s.append(rrect(0, -0.075, w - 0.3, 0.06, style["top_hi"], 0.03, ol=0))
    if deco == "grass":
        n = max(2, int(w / 0.55))
        for i in range(n):
            x = -w / 2 + 0.2 + i * (w - 0.4) / max(1, n - 1) + rng.range(-0.08, 0.08)
            hgt = rng.range(0.1, 0.17)
            s.append(poly([(x - 0.11, -0.05), (x - 0.08, hgt * 0.8), (x - 0.03, 0.0), (x + 0.01, hgt * 1.2),
                           (x + 0.05, 0.0), (x + 0.1, hgt * 0.75), (x + 0.12, -0.05)], "#5FAE43"))
    elif deco == "shells":
        n = max(1, int(w / 1.6))
        for i in range(n):
            x = -w / 2 + (i + 0.5) * w / n + rng.range(-0.3, 0.3)
            y = -top_h * 0.55
            s.append(poly(arc_points(x, y, 0.11, 0.1, 0, 180, 6), "#F7A38F", ol=0.02))
            s.append(path([(x, y), (x, y + 0.08)], "#D9786A", 0.018))
    elif deco == "moss":
        n = max(1, int(w / 1.2))
        for i in range(n):
            x = -w / 2 + (i + 0.5) * w / n + rng.range(-0.25, 0.25)
            mw = rng.range(0.35, 0.6)
            s.append(rrect(x, -top_h * 0.35, mw, 0.12, "#8DAE55", 0.06, ol=0.025))
    elif deco == "studs":
        n = max(1, int(w / 0.8))
        for i in range(n):
            x = -w / 2 + (i + 0.5) * w / n
            s.append(ellipse(x, -top_h * 0.5, 0.07, 0.07, style["top_hi"]))
    return shape_set(s, (w, h), pivot=(0, 0))


# Ground blocks (floors; the full field is 19.2 wide) and ledges, by name: (width, depth).
GROUNDS = {"Ground": (20, 2.4), "Ground10": (10, 2.4), "Ground6": (6, 2.4), "Ground3": (3, 2.4)}
LEDGES = {"Platform2": (2, 0.5), "Platform3": (3, 0.5), "Platform4": (4, 0.5), "Platform6": (6, 0.5)}


def make_platforms():
    for name, (w, h) in list(GROUNDS.items()) + list(LEDGES.items()):
        keys = []
        for i, st in enumerate(STYLES):
            key = art_key("Ground", st["name"], name + ".shape")
            put_art(key, ground_piece(st, w, h, seed=int(w * 100 + h * 10) + i))
            keys.append(key)
        put_prefab(name, node(name, comps=[
            {"type": "Platform", "_shapeController": ref("Art", "SpriteRenderer"), "_spriteShapes": keys},
            box((w, h), (0, -h / 2)),
        ], children=[node("Art", comps=[sprite(keys[2], ORDER_GROUND)])]))


def plank(w):
    """A wooden one-way ledge: boards on two beams, its walking surface on y = 0."""
    h = 0.26
    s = [rrect(0, -h / 2, w, h, "#C98B4E", 0.08)]
    s.append(rrect(0, -h + 0.06, w - 0.1, 0.06, "#A86F3B", 0.03, ol=0))
    n = max(2, int(round(w / 0.5)))
    for i in range(1, n):
        x = -w / 2 + i * w / n
        s.append(path([(x, -0.03), (x, -h + 0.03)], "#8E5A2E", 0.025))
    for x in (-w / 2 + 0.22, w / 2 - 0.22):
        s.append(ellipse(x, -h / 2, 0.06, 0.06, "#6B4423"))
    s.append(rrect(0, -0.05, w - 0.18, 0.045, "#E2AC72", 0.02, ol=0))
    # Two cross beams under the boards, drawn first so the boards lie on them.
    beams = [rrect(sx * (w / 2 - 0.35), -h - 0.02, 0.3, 0.14, "#8E5A2E", 0.05, ol=0.03) for sx in (-1, 1)]
    return shape_set(beams + s, (w, h + 0.09))


ONE_WAYS = {"PlatformOneWay2": 2, "PlatformOneWay3": 3, "PlatformOneWay4": 4}


def make_one_ways():
    for name, w in ONE_WAYS.items():
        key = art_key("Ground", name + ".shape")
        put_art(key, plank(w))
        put_prefab(name, node(name, comps=[
            {"type": "OneWayPlatform"},
            box((w, 0.26), (0, -0.13), one_way=True),
        ], children=[node("Art", comps=[sprite(key, ORDER_GROUND + 1)])]))


def make_wall():
    # The play field's edge: invisible, tall enough for any jump, 1 unit thick outside the field.
    put_prefab("Wall", node("Wall", comps=[{"type": "Wall"}, box((1, 30))]))


# --------------------------------------------------------------------------------------------
# Backdrops: the far layer behind a level, one look per floor style, 19.2 x 10.8 centred on the
# field. The play field's own colour is the camera's; these add depth without detail that
# competes with the objects.

FIELD_W, FIELD_H = 19.2, 10.8


def backdrop(style_index):
    s = []
    hw, hh = FIELD_W / 2, FIELD_H / 2
    rng = Rng(900 + style_index)
    if style_index == 0:
        for cx, cy, r, c in ((-6.5, 2.2, 3.6, "#E6EFFA"), (5.8, -0.4, 4.4, "#E9F1FB"), (0.6, 3.8, 2.2, "#EAF2FC"),
                             (-1.5, -2.6, 2.8, "#EDF4FC")):
            s.append(ellipse(cx, cy, r, r, c))
        for cx, cy, r in ((-3.6, 3.4, 0.35), (3.1, 2.3, 0.25), (7.9, 3.6, 0.4), (-8.0, -0.6, 0.3)):
            s.append(ellipse(cx, cy, r, r, "#DCE7F6"))
    elif style_index == 1:
        # Rolling hills: wide ovals sunk into the ground line, a far row and a nearer one.
        for cx, cy, w, h in ((-7.0, -3.6, 9.0, 5.2), (1.0, -3.9, 10.0, 4.4), (8.4, -3.5, 7.5, 5.0)):
            s.append(ellipse(cx, cy, w, h, "#A4E6C4"))
        for cx, cy, w, h in ((-3.2, -4.4, 9.5, 3.2), (6.2, -4.6, 8.0, 2.8)):
            s.append(ellipse(cx, cy, w, h, "#8ADBA8"))
        for x, y, k in ((-7.4, -1.6, 1.0), (-5.9, -1.9, 0.75), (3.6, -2.5, 0.9), (7.6, -1.5, 1.05)):
            s.append(rect(x, y - 0.45 * k, 0.14 * k, 0.9 * k, "#66B584"))
            s.append(ellipse(x, y + 0.25 * k, 0.85 * k, 1.1 * k, "#74C893"))
            s.append(ellipse(x + 0.12 * k, y + 0.12 * k, 0.5 * k, 0.7 * k, "#69BE89"))
    elif style_index == 2:
        for x0, w in ((-7.0, 1.6), (-2.0, 1.1), (3.5, 1.8), (7.8, 1.2)):
            s.append(poly([(x0 - w * 0.3, hh), (x0 + w * 0.3, hh), (x0 + w * 1.2, -hh), (x0 - w * 0.1, -hh)],
                          "#FFFFFF22"))
        for i in range(9):
            x = -hw + 1.0 + i * 2.15 + rng.range(-0.4, 0.4)
            hgt = rng.range(1.6, 3.2)
            phase = rng.range(0, 6.28)
            pts = [(x + 0.2 * math.sin(phase + k * 0.9), -hh + 0.2 + hgt * k / 12) for k in range(13)]
            s.append(path(pts, "#40D7C2", 0.24))
        for i in range(6):
            s.append(ellipse(rng.range(-hw, hw), rng.range(-3.5, 4.5), 0.22, 0.22, "#FFFFFF30", ol=0.025,
                             outline="#FFFFFF66"))
    elif style_index == 3:
        for cx, cy, w, h in ((-6.5, 1.0, 6.5, 4.4), (4.5, 0.2, 7.5, 5.0), (-0.5, 3.6, 5.0, 2.4)):
            s.append(ellipse(cx, cy, w, h, "#685641"))
        x = -hw
        while x < hw:
            w = rng.range(0.6, 1.3)
            d = rng.range(0.7, 1.8)
            s.append(poly([(x, hh + 0.1), (x + w, hh + 0.1), (x + w * 0.5, hh - d)], "#4C3E2E"))
            x += w * rng.range(0.9, 1.6)
        # Crystal clusters along the cave floor, half hidden behind the ground.
        for cx in (-7.6, -1.2, 6.4):
            for dx, hgt, wd in ((-0.28, 0.55, 0.3), (0.0, 0.9, 0.36), (0.3, 0.6, 0.3)):
                x = cx + dx
                s.append(poly([(x - wd / 2, -3.6), (x - wd / 2, -3.6 + hgt * 0.7), (x, -3.6 + hgt),
                               (x + wd / 2, -3.6 + hgt * 0.7), (x + wd / 2, -3.6)], "#8FCFE0", ol=0.03,
                              outline="#3D291F"))
    else:
        far = [(-hw - 0.2, -hh), (-hw - 0.2, -2.0), (-6.8, 1.6), (-4.6, -0.6), (-1.8, 2.6), (1.4, -0.8),
               (4.6, 1.9), (7.6, -0.4), (hw + 0.2, 0.8), (hw + 0.2, -hh)]
        s.append(poly(far, "#A9E2F5"))
        for (px, py), (lx, ly), (rx, ry) in (((-6.8, 1.6), (-7.6, 0.6), (-6.0, 0.6)),
                                               ((-1.8, 2.6), (-2.8, 1.4), (-0.8, 1.4)),
                                               ((4.6, 1.9), (3.7, 0.8), (5.5, 0.8))):
            s.append(poly([(px, py), (rx, ry), (px + 0.25, ry + 0.25), (px, ry - 0.05), (px - 0.3, ry + 0.25),
                           (lx, ly)], "#F4FDFF"))
        for cx, cy, w, h in ((-4.0, -4.3, 13.0, 2.6), (6.5, -4.4, 9.0, 2.2)):
            s.append(ellipse(cx, cy, w, h, "#E4F8FF"))
    return shape_set(s, (FIELD_W, FIELD_H))


def make_backdrops():
    keys = []
    for i, st in enumerate(STYLES):
        key = art_key("Backdrop", st["name"] + ".shape")
        put_art(key, backdrop(i))
        keys.append(key)
    put_prefab("Backdrop", node("Backdrop", comps=[
        {"type": "FloorStyleArt", "_renderer": ref("Art", "SpriteRenderer"), "_sprites": keys},
    ], children=[node("Art", comps=[sprite(keys[2], ORDER_BACKDROP)])]))


# --------------------------------------------------------------------------------------------
# Exit doors and their lamps. Doors stand on y = 0 (the floor), centred on x = 0.

DOOR_W, DOOR_H = 1.7, 2.5
LAMP_COLOURS = [("Red", "#FF4D4D", "#FFB3B3"), ("Yellow", "#FFD23F", "#FFF0B0"),
                ("Blue", "#3FA7FF", "#B5DEFF"), ("Green", "#4CD964", "#BDF5C6")]


def arch(cx, w, h, r_top, steps=10):
    """An arch outline: straight sides up to h - r_top, a half ellipse on top."""
    return [(cx - w / 2, 0)] + arc_points(cx, h - r_top, w / 2, r_top, 180, 0, steps) + [(cx + w / 2, 0)]


def door_frame(frame, frame_hi, inner, inner_glow=None):
    s = [poly(arch(0, DOOR_W, DOOR_H, 0.85), frame, ol=LINE)]
    # Stone blocks around the opening.
    for x, y, w, h in ((-0.72, 0.35, 0.2, 0.5), (-0.72, 1.05, 0.2, 0.5), (0.72, 0.35, 0.2, 0.5),
                       (0.72, 1.05, 0.2, 0.5)):
        s.append(rrect(x, y, w, h, frame_hi, 0.05, ol=0))
    s.append(poly(arch(0, DOOR_W - 0.42, DOOR_H - 0.2, 0.66), inner, ol=LINE))
    if inner_glow:
        s.append(poly(arch(0, DOOR_W - 0.72, DOOR_H - 0.45, 0.5), inner_glow))
    s.append(rrect(0, 0.05, DOOR_W + 0.25, 0.14, frame, 0.06))
    return s


def make_pass_door():
    s = door_frame("#6A4BA3", "#7F62B8", "#2A1B4A", "#3B2868")
    # Stars in the doorway: the way out.
    for x, y, r in ((-0.2, 1.5, 0.09), (0.22, 1.05, 0.07), (0.05, 0.6, 0.05), (-0.25, 0.85, 0.04)):
        s.append(poly(star_points(x, y, r, r * 0.45), "#FFE9A8"))
    # The lamp board above the arch.
    s.append(rrect(0, 2.78, 1.75, 0.62, "#4A4E69", 0.2))
    s.append(rrect(0, 2.92, 1.5, 0.1, "#5D6282", 0.05, ol=0))
    for x in (-0.55, 0, 0.55):
        s.append(ellipse(x, 2.76, 0.44, 0.44, "#353850", ol=0.03))
    put_art(art_key("Doors", "PassDoor.shape"), shape_set(s, (2.0, 3.1)))

    dark = shape_set([ellipse(0, 0, 0.34, 0.34, "#70768E", ol=0.03),
                      ellipse(-0.06, 0.07, 0.1, 0.07, "#9AA0B8")], (0.34, 0.34))
    put_art(art_key("Doors", "LampOff.shape"), dark)
    glyphs = {
        "Red": lambda: [ellipse(0, 0, 0.1, 0.1, "#FFFFFFCC")],
        "Yellow": lambda: [poly(star_points(0, 0, 0.09, 0.04), "#FFFFFFCC")],
        "Blue": lambda: [poly([(0, 0.09), (0.08, 0), (0, -0.09), (-0.08, 0)], "#FFFFFFCC")],
        "Green": lambda: [poly([(0, 0.08), (0.085, -0.065), (-0.085, -0.065)], "#FFFFFFCC")],
    }
    lit_keys = []
    for name, c, hi in LAMP_COLOURS:
        # A halo, the glass, a highlight, and a white mark per colour so the lamps read without
        # telling colours apart.
        lamp = [ellipse(0, 0, 0.62, 0.62, c + "40"), ellipse(0, 0, 0.46, 0.46, c + "66"),
                ellipse(0, 0, 0.34, 0.34, c, ol=0.03), ellipse(-0.06, 0.07, 0.11, 0.08, hi)] + glyphs[name]()
        key = art_key("Doors", "Lamp" + name + ".shape")
        put_art(key, shape_set(lamp, (0.34, 0.34)))
        lit_keys.append(key)

    def lamp_node(i, x):
        return node("Light%d" % i, pos=(x, 2.76), comps=[
            sprite(art_key("Doors", "LampOff.shape"), ORDER_OBJECT + 1),
            {"type": "DoorLight", "_renderer": ref("Light%d" % i, "SpriteRenderer"),
             "_defaultSprite": art_key("Doors", "LampOff.shape"), "_sprites": lit_keys},
        ])

    put_prefab("DoorLight", node("DoorLight", comps=[
        sprite(art_key("Doors", "LampOff.shape"), ORDER_OBJECT + 1),
        {"type": "DoorLight", "_renderer": ref("", "SpriteRenderer"),
         "_defaultSprite": art_key("Doors", "LampOff.shape"), "_sprites": lit_keys},
    ]))
    put_prefab("PassDoor", node("PassDoor", comps=[
        {"type": "PassDoor", "_warnArea": ref("Area", "WarnArea"),
         "rbOffSet": [0, 1.0], "rbSize": [0.7, 2.0],
         "_doorLight1": ref("Light1", "DoorLight"), "_doorLight2": ref("Light2", "DoorLight"),
         "_doorLight3": ref("Light3", "DoorLight"),
         "_Color_1": 0, "_Color_2": 1, "_Color_3": 2, "_state_1": 1, "_state_2": 1, "_state_3": 1},
    ], children=[
        node("Art", comps=[sprite(art_key("Doors", "PassDoor.shape"), ORDER_OBJECT)]),
        lamp_node(1, -0.55), lamp_node(2, 0), lamp_node(3, 0.55),
        node("Area", comps=[{"type": "WarnArea", "_ignoreType": -1}, box((0.7, 2.0), trigger=True)]),
    ]))


def main():
    make_platforms()
    make_one_ways()
    make_wall()
    make_backdrops()
    make_pass_door()


if __name__ == "__main__":
    main()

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
ORDER_BACKDROP = -25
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
GROUNDS = {"Ground": (20, 2.4), "Ground10": (10, 2.4), "Ground6": (6, 2.4), "Ground3": (3, 2.4),
           # The level frame's floor and corner banks: wide and deep enough to fill every window
           # from 4:3 (the field's width shown, 14.4 high) to 21:9 (25.6 wide) with ground.
           "GroundFrame": (30, 6.4), "GroundBank8": (8, 2.4), "GroundBank11": (11, 2.4),
           # A cliff far beyond a jump, standing on the ground (its foot hides behind it).
           "GroundCliff4": (4, 5.4),
           # The floor of a level whose scene slides sideways: one piece over both views.
           "GroundWide": (44, 6.4)}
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


def make_next():
    """The exit sign: a glowing green board with a white arrow pointing right, its origin at the
    board's centre, so a sign turned half over points left in the same place."""
    s = [rrect(0, 0, 2.1, 1.3, "#7CE0A060", 0.5, ol=0),  # glow
         rrect(0, 0, 1.8, 1.0, "#2E8B57", 0.22),
         rrect(0, 0, 1.56, 0.76, "#3DAA6B", 0.14, ol=0.03),
         rrect(-0.18, 0.29, 1.1, 0.07, "#6FD39A", 0.035, ol=0),
         poly([(-0.55, -0.11), (0.12, -0.11), (0.12, -0.27), (0.58, 0), (0.12, 0.27), (0.12, 0.11), (-0.55, 0.11)],
              "#FFFFFF", ol=0.03)]
    # Two rivets, one at each end, so the board reads as a hung sign.
    for x in (-0.74, 0.74):
        s.append(ellipse(x, 0, 0.09, 0.09, "#1F6B40", ol=0))
    put_art(art_key("Doors", "Next.shape"), shape_set(s, (2.1, 1.3)))
    put_prefab("Next", node("Next", comps=[
        {"type": "Next", "_warnArea": ref("Area", "WarnArea"), "rbOffSet": [0, 0], "rbSize": [1.0, 2.0]},
    ], children=[
        node("Art", comps=[sprite(art_key("Doors", "Next.shape"), ORDER_OBJECT)]),
        node("Area", comps=[{"type": "WarnArea", "_ignoreType": -1}, box((1.0, 2.0), trigger=True)]),
    ]))


# --------------------------------------------------------------------------------------------
# Danger: spikes, spike rows, deadly areas, sensing areas.

SPIKE_W, SPIKE_H = 0.5, 0.56
STEEL, STEEL_LIT, STEEL_DARK = "#C9D2DC", "#EEF3F8", "#8E9AAA"
HAZARD = "#E5484D"


def spike(down):
    """One spike on a short base plate, its base on y = 0, pointing up (or down)."""
    k = -1 if down else 1
    base_h = 0.12
    tip = k * SPIKE_H
    s = [rrect(0, k * base_h / 2, SPIKE_W, base_h, HAZARD, 0.04, ol=0.03)]
    for x in (-0.12, 0.12):
        s.append(rect(x, k * base_h / 2, 0.07, base_h - 0.04, "#FFFFFF", rot=-30 * k))
    left = [(-0.2, k * base_h), (0, tip), (0, k * base_h)]
    right = [(0, k * base_h), (0, tip), (0.2, k * base_h)]
    s.append(poly(left, STEEL_LIT))
    s.append(poly(right, STEEL_DARK))
    s.append(poly([(-0.2, k * base_h), (0, tip), (0.2, k * base_h)], "#00000000", ol=0.035))
    s.append(path([(-0.07, k * (base_h + 0.06)), (-0.02, k * (SPIKE_H - 0.14))], "#FFFFFF", 0.03))
    return shape_set(s, (SPIKE_W, SPIKE_H), pivot=(0, 0))


def spike_node(down):
    key = art_key("Danger", "SpikeDown.shape" if down else "Spike.shape")
    h = SPIKE_H
    return node("Spike", comps=[
        sprite(key, ORDER_OBJECT + 1),
        {"type": "Rigidbody2D", "bodyType": 2, "freezeRotation": True, "gravityScale": 1.4},
        box((0.34, h * 0.75), (0, (-1 if down else 1) * h * 0.4)),
        {"type": "Spikes"},
    ])


def make_spikes():
    put_art(art_key("Danger", "Spike.shape"), spike(False))
    put_art(art_key("Danger", "SpikeDown.shape"), spike(True))
    # A single standing spike (it hurts while it has not fallen).
    put_prefab("Spikes", node("Spikes", comps=[
        sprite(art_key("Danger", "Spike.shape"), ORDER_OBJECT + 1),
        {"type": "Rigidbody2D", "bodyType": 2},
        box((0.34, SPIKE_H * 0.75), (0, SPIKE_H * 0.4)),
        {"type": "Spikes"},
    ]))
    put_prefab("SpikesRow", node("SpikesRow", comps=[
        {"type": "SpikesGroup", "_group": ref("Spikes"), "_warnArea": ref("Area", "WarnArea"), "count": 4,
         "_spikesType": 1},
    ], children=[
        node("Spikes", children=[spike_node(False)]),
        node("Area", comps=[{"type": "WarnArea", "_ignoreType": -1}, box((1, 1), trigger=True)]),
    ]))
    # The hanging row: its spikes hang under a ceiling clamp (sized for three spikes; give the
    # clamp's sprite a matching size when the count changes) and fall one by one.
    mount = [rrect(0, 0.1, 1.75, 0.26, "#5B6478", 0.1), rrect(0, 0.15, 1.5, 0.06, "#7D879C", 0.03, ol=0)]
    for x in (-0.7, 0.7):
        mount.append(ellipse(x, 0.1, 0.09, 0.09, "#B6BECC", ol=0.02))
    put_art(art_key("Danger", "SpikeMount.shape"), shape_set(mount, (1.75, 0.26), pivot=(0, 0)))
    put_prefab("SpikesFall", node("SpikesFall", comps=[
        {"type": "SpikesGroup", "_group": ref("Spikes"), "_warnArea": ref("Area", "WarnArea"),
         "_audioSource": ref("", "AudioSource"), "bc_spikes": "Audio/spikes.sfx.json",
         "count": 3, "_spikesType": 0, "delay": 0.25, "rbOffSet": [0, -3.0], "rbSize": [2.2, 5.0]},
        {"type": "AudioSource"},
    ], children=[
        node("Mount", comps=[sprite(art_key("Danger", "SpikeMount.shape"), ORDER_OBJECT + 2)]),
        node("Spikes", pos=(0, 0), children=[spike_node(True)]),
        node("Area", comps=[{"type": "WarnArea", "_ignoreType": -1}, box((1, 1), trigger=True)]),
    ]))


def pit_common(w, depth, surf, top, deep):
    s = [rect(0, (surf - depth) / 2, w, depth + surf, top), rect(0, -depth * 0.8, w, depth * 0.4, deep)]
    return s


def lava(w, depth, surf):
    s = [ellipse(0, surf + 0.1, w * 0.95, 0.5, "#FF6A2A30"), ellipse(0, surf + 0.05, w * 0.8, 0.3, "#FF8A3A40")]
    s += pit_common(w, depth, surf, "#C2331C", "#A32818")
    wave = [(-w / 2, surf - 0.3)]
    n = 12
    for i in range(n + 1):
        x = -w / 2 + w * i / n
        wave.append((x, surf + (0.06 if i % 2 else -0.04)))
    wave.append((w / 2, surf - 0.3))
    s.append(poly(wave, "#FF7A1A"))
    s.append(path([(x, y) for x, y in wave[1:-1]], "#FFC34D", 0.05))
    for x, y, r in ((-0.9, -0.7, 0.16), (0.35, -0.55, 0.12), (1.0, -1.1, 0.1), (-0.2, -1.4, 0.09), (-1.2, -1.6, 0.12)):
        s.append(ellipse(x, y, r * 2, r * 2, "#FF9A3A", ol=0.025, outline="#8A2212"))
    s.append(ellipse(0.6, surf + 0.05, 0.22, 0.12, "#FFE08A", ol=0.02, outline="#8A2212"))
    return s


def urchins(w, depth, surf):
    """A pit of sea urchins in deep water: spines say danger where lava would not."""
    s = [ellipse(0, surf + 0.05, w * 0.9, 0.4, "#FF3B3028")]
    s += pit_common(w, depth, surf, "#2C4A8C", "#22397060")
    s.append(rect(0, -depth * 0.8, w, depth * 0.4, "#223970"))
    for x, y, r in ((-1.0, surf - 0.32, 0.32), (0.05, surf - 0.26, 0.36), (1.05, surf - 0.34, 0.3),
                    (-0.5, -1.2, 0.28), (0.6, -1.35, 0.3), (-1.1, -1.9, 0.25), (0.1, -2.0, 0.27), (1.1, -1.95, 0.24)):
        r *= 1.3
        s.append(poly(star_points(x, y, r, r * 0.55, 11, 90), "#7B3FA0", ol=0.03))
        s.append(ellipse(x, y, r * 0.95, r * 0.95, "#9B59C4", ol=0.03))
        s.append(ellipse(x - r * 0.2, y + r * 0.2, r * 0.3, r * 0.22, "#C79AE6"))
    for x in (-1.3, -0.45, 0.55, 1.35):
        s.append(ellipse(x, surf + 0.02, 0.12, 0.12, "#FFFFFF40", ol=0.02, outline="#FFFFFFAA"))
    return s


def icewater(w, depth, surf):
    """Freezing water with ice shards standing up from it."""
    s = [ellipse(0, surf + 0.05, w * 0.9, 0.35, "#9FD8FF40")]
    s += pit_common(w, depth, surf, "#244A7A", "#1B3860")
    s.append(rect(0, surf - 0.06, w, 0.12, "#4E86C4"))
    for x, hgt, wd in ((-1.15, 0.5, 0.5), (-0.6, 0.75, 0.6), (-0.05, 0.45, 0.48), (0.5, 0.8, 0.62),
                       (1.1, 0.55, 0.54)):
        s.append(poly([(x - wd / 2, surf - 0.1), (x - wd * 0.15, surf + hgt), (x + wd / 2, surf - 0.1)], "#E8F7FF",
                      ol=0.03))
        s.append(poly([(x - wd * 0.15, surf + hgt), (x + wd / 2, surf - 0.1), (x + wd * 0.1, surf - 0.1)], "#B5DDF5"))
    for x, y in ((-0.8, -1.0), (0.7, -1.5), (-0.2, -1.9)):
        s.append(rrect(x, y, 0.4, 0.16, "#4E86C4", 0.06, ol=0))
    return s


def make_die_areas():
    # A deadly pit set into a gap in the ground (3 wide), its surface just below the ground's top
    # (y = 0). Its look follows the floor style: lava, sea urchins under the sea, icy water in
    # the snow.
    w, depth = 3.0, 2.4
    surf = -0.22
    looks = {"Lava": lava, "Urchins": urchins, "IceWater": icewater}
    for name, fn in looks.items():
        put_art(art_key("Danger", name + ".shape"), shape_set(fn(w, depth, surf), (w, depth), pivot=(0, 0)))
    by_style = [art_key("Danger", n + ".shape") for n in ("Lava", "Lava", "Urchins", "Lava", "IceWater")]
    put_prefab("DieArea", node("DieArea", comps=[
        {"type": "DieArea"}, box((w, depth - 0.3), (0, -0.3 - (depth - 0.3) / 2), trigger=True),
        {"type": "FloorStyleArt", "_renderer": ref("Art", "SpriteRenderer"), "_sprites": by_style},
    ], children=[node("Art", comps=[sprite(by_style[2], ORDER_GROUND - 1)])]))
    # An unseen deadly area, for below the field or behind scenery that already says danger.
    put_prefab("DieAreaHidden", node("DieAreaHidden", comps=[{"type": "DieArea"}, box((4, 1), trigger=True)]))
    put_prefab("WarnArea", node("WarnArea", comps=[
        {"type": "WarnArea", "_ignoreType": -1}, box((2, 2), trigger=True)]))


# --------------------------------------------------------------------------------------------
# Key door, key, scanning door, cage, drawbridge, digit lock.

GOLD, GOLD_LIT, GOLD_DARK = "#F5C542", "#FFE58A", "#C9962A"


def make_key_door():
    frame = door_frame("#8A5A3B", "#A06C49", "#3A2418")
    put_art(art_key("Doors", "KeyDoorFrame.shape"), shape_set(frame, (DOOR_W, DOOR_H)))
    # The closed leaf: boards, iron bands, a golden lock plate.
    leaf_w, leaf_h = DOOR_W - 0.42, DOOR_H - 0.2
    closed = [poly(arch(0, leaf_w, leaf_h, 0.66), "#C98B4E", ol=LINE)]
    for x in (-0.32, 0, 0.32):
        closed.append(path([(x, 0.08), (x, leaf_h - (0.32 if x else 0.08))], "#A86F3B", 0.035))
    for y in (0.45, 1.55):
        closed.append(rrect(0, y, leaf_w - 0.04, 0.14, "#5B4A44", 0.04, ol=0.03))
        for x in (-0.42, 0.42):
            closed.append(ellipse(x, y, 0.06, 0.06, "#B9AEA6"))
    closed.append(rrect(0.3, 1.0, 0.32, 0.46, GOLD, 0.08, ol=0.03))
    closed.append(ellipse(0.3, 1.06, 0.11, 0.11, "#3D291F"))
    closed.append(poly([(0.27, 1.04), (0.33, 1.04), (0.35, 0.88), (0.25, 0.88)], "#3D291F"))
    closed.append(rrect(0.22, 1.18, 0.06, 0.1, GOLD_LIT, 0.03, ol=0))
    put_art(art_key("Doors", "KeyDoorClosed.shape"), shape_set(closed, (leaf_w, leaf_h)))
    # Open: warm light in the doorway and the leaf swung in, seen edge-on at the hinge side.
    opened = [poly(arch(0, leaf_w, leaf_h, 0.66), "#FFE9A8", ol=LINE)]
    opened.append(poly(arch(0, leaf_w - 0.3, leaf_h - 0.25, 0.5), "#FFF6D6"))
    opened.append(ellipse(0, 0.08, leaf_w * 0.9, 0.16, "#FFD97A"))
    opened.append(poly([(-leaf_w / 2, 0.02), (-leaf_w / 2 + 0.26, 0.14), (-leaf_w / 2 + 0.26, leaf_h - 0.5),
                        (-leaf_w / 2, leaf_h - 0.58)], "#A86F3B", ol=LINE))
    for i in range(4):
        x, y = (-0.15 + 0.1 * i, 0.7 + 0.35 * (i % 2))
        opened.append(poly(star_points(x, y + 0.4, 0.06, 0.025), "#FFFFFF"))
    put_art(art_key("Doors", "KeyDoorOpen.shape"), shape_set(opened, (leaf_w, leaf_h)))
    put_prefab("KeyDoor", node("KeyDoor", comps=[
        {"type": "KeyDoor", "_warnArea": ref("Area", "WarnArea"), "rbOffSet": [0, 1.0], "rbSize": [0.6, 2.0],
         "_closeTf": ref("Close"), "_openTf": ref("Open")},
    ], children=[
        node("Frame", comps=[sprite(art_key("Doors", "KeyDoorFrame.shape"), ORDER_OBJECT)]),
        # The closed leaf blocks the doorway and its pass area (taller than the area, so a cat on
        # top of the door is not inside it either).
        node("Close", comps=[sprite(art_key("Doors", "KeyDoorClosed.shape"), ORDER_OBJECT + 1),
                             box((1.3, 2.5), (0, 1.25))]),
        node("Open", active=False, comps=[sprite(art_key("Doors", "KeyDoorOpen.shape"), ORDER_OBJECT + 1)]),
        node("Area", comps=[{"type": "WarnArea", "_ignoreType": -1}, box((0.6, 2.0), trigger=True)]),
    ]))


def make_key():
    k = 1.25  # drawn a size up from the unit sketch, to read at phone size
    s = [ellipse(0, 0, 1.0 * k, 0.62 * k, "#FFE58A33"), ellipse(0, 0, 0.8 * k, 0.46 * k, "#FFE58A44")]
    # Bow (a ring), shaft and two teeth; the key lies pointing right.
    s.append(ellipse(-0.22 * k, 0, 0.34 * k, 0.34 * k, GOLD, ol=LINE))
    s.append(ellipse(-0.22 * k, 0, 0.14 * k, 0.14 * k, "#FFF4CC", ol=0.03))
    s.append(rrect(0.12 * k, 0, 0.44 * k, 0.1 * k, GOLD, 0.05, ol=LINE))
    s.append(rrect(0.26 * k, -0.09 * k, 0.07 * k, 0.12 * k, GOLD, 0.02, ol=0.03))
    s.append(rrect(0.36 * k, -0.08 * k, 0.07 * k, 0.1 * k, GOLD, 0.02, ol=0.03))
    s.append(path([(-0.32 * k, 0.09 * k), (-0.24 * k, 0.14 * k)], GOLD_LIT, 0.035))
    s.append(path([(0.0, 0.02 * k), (0.24 * k, 0.02 * k)], GOLD_LIT, 0.03))
    s.append(poly(star_points(0.2 * k, 0.2 * k, 0.09 * k, 0.03 * k, 4, 90), "#FFFFFF"))
    s.append(poly(star_points(-0.42 * k, -0.17 * k, 0.06 * k, 0.02 * k, 4, 90), "#FFFFFF"))
    put_art(art_key("Doors", "Key.shape"), shape_set(s, (0.8 * k, 0.4 * k)))
    put_prefab("KeyObs", node("KeyObs", comps=[
        {"type": "KeyObs"}, box((0.8 * k, 0.45 * k), trigger=True),
    ], children=[node("Art", comps=[sprite(art_key("Doors", "Key.shape"), ORDER_OBJECT + 3)])]))


# Scanning door colours in the door's own order (Red, Blue, Green) with the mark of the cat it
# lets through, so the door reads without telling colours apart.
SCAN_COLOURS = [("Red", "#FF4D4D", "stripes"), ("Blue", "#3FA7FF", "spots"), ("Green", "#4CD964", "star")]
SCAN_H = 2.6


def scan_post(c):
    s = [rrect(0, SCAN_H / 2, 0.36, SCAN_H, "#4A4E69", 0.12)]
    s.append(rrect(0, SCAN_H / 2, 0.12, SCAN_H - 0.5, c, 0.06, ol=0.03))
    s.append(rrect(0.02, SCAN_H / 2 + 0.2, 0.04, SCAN_H - 1.1, "#FFFFFF88", 0.02, ol=0))
    for y in (0.12, SCAN_H - 0.12):
        s.append(rrect(0, y, 0.46, 0.18, "#353850", 0.06))
    s.append(ellipse(0, SCAN_H - 0.45, 0.2, 0.2, c, ol=0.03))
    return shape_set(s, (0.46, SCAN_H), pivot=(0, 0))


def scan_beam(c, mark):
    w = 1.2
    s = [rect(0, SCAN_H / 2, w, SCAN_H - 0.3, c + "40")]
    for i in range(9):
        y = 0.3 + i * (SCAN_H - 0.6) / 8
        s.append(rect(0, y, w, 0.03, c + "70"))
    s.append(rect(0, SCAN_H * 0.62, w, 0.08, c + "C0"))
    mx, my = 0, SCAN_H / 2
    s.append(ellipse(mx, my, 0.5, 0.5, "#FFFFFF50", ol=0.03, outline=c))
    if mark == "stripes":
        for dx in (-0.1, 0, 0.1):
            s.append(rrect(mx + dx, my, 0.05, 0.3, "#FFFFFFDD", 0.025, ol=0))
    elif mark == "spots":
        for dx, dy in ((-0.09, 0.06), (0.08, 0.08), (0.0, -0.09)):
            s.append(ellipse(mx + dx, my + dy, 0.11, 0.11, "#FFFFFFDD"))
    else:
        s.append(poly(star_points(mx, my, 0.17, 0.07), "#FFFFFFDD"))
    return shape_set(s, (w, SCAN_H), pivot=(0, 0))


def make_scan_door():
    posts, beams = [], []
    for name, c, mark in SCAN_COLOURS:
        pk = art_key("Doors", "ScanPost" + name + ".shape")
        bk = art_key("Doors", "ScanBeam" + name + ".shape")
        put_art(pk, scan_post(c))
        put_art(bk, scan_beam(c, mark))
        posts.append(pk)
        beams.append(bk)
    top = [rrect(0, 0, 1.95, 0.3, "#4A4E69", 0.12), rrect(0, 0.04, 1.7, 0.07, "#5D6282", 0.03, ol=0)]
    for x in (-0.5, -0.25, 0, 0.25, 0.5):
        top.append(rrect(x, -0.08, 0.12, 0.05, "#2A2D40", 0.02, ol=0))
    put_art(art_key("Doors", "ScanTop.shape"), shape_set(top, (1.95, 0.3)))
    put_prefab("ScanDoor", node("ScanDoor", comps=[
        {"type": "ScanDoor", "_warnArea": ref("Area", "WarnArea"), "rbOffSet": [0, 1.0], "rbSize": [0.8, 2.0],
         "_doorColor": 0, "_leftRenderer": ref("Left", "SpriteRenderer"),
         "_rightRenderer": ref("Right", "SpriteRenderer"), "_scanRenderer": ref("Scan", "SpriteRenderer"),
         "_leftSprites": posts, "_rightSprites": posts, "_scanSprites": beams},
    ], children=[
        node("Scan", comps=[sprite(beams[0], ORDER_FRONT - 1)]),
        node("Left", pos=(-0.82, 0), comps=[sprite(posts[0], ORDER_OBJECT)]),
        node("Right", pos=(0.82, 0), scale=[-1, 1, 1], comps=[sprite(posts[0], ORDER_OBJECT)]),
        node("Top", pos=(0, SCAN_H), comps=[sprite(art_key("Doors", "ScanTop.shape"), ORDER_OBJECT + 1)]),
        node("Area", comps=[{"type": "WarnArea", "_ignoreType": -1}, box((0.8, 2.0), trigger=True)]),
    ]))


def make_cage():
    w, h = 1.5, 1.75
    bars = "#5B6478"
    s = [rrect(0, 0.08, w + 0.1, 0.16, bars, 0.06)]
    n = 6
    for i in range(n):
        x = -w / 2 + 0.1 + i * (w - 0.2) / (n - 1)
        s.append(rrect(x, h / 2, 0.08, h - 0.1, "#8E98AC", 0.04, ol=0.03))
    s.append(poly([(-w / 2 - 0.05, h - 0.1)] + arc_points(0, h - 0.1, w / 2 + 0.05, 0.4, 180, 0, 10) +
                  [(w / 2 + 0.05, h - 0.1)], bars, ol=LINE))
    s.append(rrect(0, h - 0.1, w + 0.1, 0.16, bars, 0.06))
    s.append(ellipse(0, h + 0.36, 0.22, 0.22, "#00000000", ol=0.05, outline=bars))
    # The padlock.
    s.append(path(arc_points(0, 0.95, 0.12, 0.14, 0, 180, 8), "#8E98AC", 0.05, ol=0.02))
    s.append(rrect(0, 0.82, 0.34, 0.28, GOLD, 0.06, ol=0.03))
    s.append(ellipse(0, 0.85, 0.07, 0.07, "#3D291F"))
    put_art(art_key("Doors", "Cage.shape"), shape_set(s, (w + 0.1, h + 0.5)))
    put_prefab("Cage", node("Cage", comps=[
        {"type": "Cage", "_state": 1, "_renderer": ref("Art", "SpriteRenderer"),
         "_audioSource": ref("", "AudioSource"), "bc_cage": "Audio/cage.sfx.json"},
        {"type": "AudioSource"},
    ], children=[node("Art", comps=[sprite(art_key("Doors", "Cage.shape"), ORDER_FRONT)])]))


def make_drawbridge():
    length, t = 3.0, 0.3
    s = [rrect(length / 2, -t / 2, length, t, "#B5733D", 0.08)]
    n = 6
    for i in range(1, n):
        x = i * length / n
        s.append(path([(x, -0.03), (x, -t + 0.03)], "#8E5A2E", 0.03))
    s.append(rrect(length / 2, -0.05, length - 0.1, 0.05, "#D69A5E", 0.02, ol=0))
    for x in (0.5, length - 0.5):
        s.append(rrect(x, -t / 2, 0.12, t + 0.04, "#5B4A44", 0.03, ol=0.03))
    s.append(ellipse(0.12, -t / 2, 0.2, 0.2, "#8E98AC", ol=0.03))
    s.append(ellipse(0.12, -t / 2, 0.07, 0.07, "#3D291F"))
    s.append(ellipse(length - 0.18, 0.02, 0.16, 0.16, "#00000000", ol=0.04, outline="#5B6478"))
    put_art(art_key("Doors", "Drawbridge.shape"), shape_set(s, (length, t), pivot=(0, 0)))
    # Its hinge is the node's origin (the left end): level scripts turn it about that point.
    put_prefab("Drawbridge", node("Drawbridge", comps=[
        {"type": "Drawbridge"}, box((length, t), (length / 2, -t / 2)),
    ], children=[node("Art", comps=[sprite(art_key("Doors", "Drawbridge.shape"), ORDER_GROUND + 1)])]))


def make_number_field():
    # One digit of a combination lock, on the level's own canvas (drawn under the controls).
    dial = [rrect(0, 0, 1.0, 1.2, "#4A4E69", 0.18), rrect(0, 0.02, 0.78, 0.9, "#1E2233", 0.12, ol=0.03)]
    for y in (0.52, -0.52):
        dial.append(poly([(-0.1, y - 0.03 * (1 if y > 0 else -1)), (0.1, y - 0.03 * (1 if y > 0 else -1)),
                          (0, y + 0.05 * (1 if y > 0 else -1))], "#7D879C"))
    put_art(art_key("Doors", "NumberDial.shape"), shape_set(dial, (1.0, 1.2)))
    rect_tf = {"type": "RectTransform", "sizeDelta": [150, 180], "anchoredPosition": [0, 0]}
    put_prefab("GameNumberField", node("GameNumberField", comps=[
        {"type": "Canvas", "matchWidthOrHeight": 0.5, "sortingOrder": -10},
    ], children=[
        node("Field", comps=[
            rect_tf,
            {"type": "Image", "fill": 3, "sprite": art_key("Doors", "NumberDial.shape"), "raycastTarget": True},
            {"type": "Button"},
            {"type": "GameNumberField", "_text": ref("Field/Digit", "Label"), "_button": ref("Field", "Button")},
        ], children=[
            node("Digit", comps=[
                {"type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [-40, -40]},
                {"type": "Label", "text": "0", "fontSize": 96, "color": "#7CFFB2FF"},
            ]),
        ]),
    ]))


# --------------------------------------------------------------------------------------------
# Floor-style decoration the game controller places high over the field (styles 2, 3 and 4; the
# clouds of style 1 are the demo's): bubbles, a rock overhang, snowflakes.

def make_adorns():
    rng = Rng(4242)
    bubbles = []
    for cx in (-6.6, -4.1, -2.6):
        y = -1.6
        while y < 0.8:
            r = rng.range(0.12, 0.26)
            x = cx + 0.25 * math.sin(y * 2.3 + cx)
            bubbles.append(ellipse(x, y, 2 * r, 2 * r, "#FFFFFF38", ol=0.03, outline="#FFFFFFCC"))
            bubbles.append(ellipse(x - r * 0.35, y + r * 0.35, r * 0.5, r * 0.35, "#FFFFFFDD"))
            y += rng.range(0.45, 0.75)
    put_art(art_key("Adorn", "Bubbles.shape"), shape_set(bubbles, (5, 2.6)))

    rock = []
    for cx, cy, w, h in ((-2.2, 1.3, 3.2, 1.6), (0.2, 1.45, 3.6, 1.5), (2.4, 1.25, 2.8, 1.7)):
        rock.append(ellipse(cx, cy, w, h, "#4C3E2E"))
    for x, d, w in ((-2.9, 1.0, 0.5), (-1.7, 1.5, 0.6), (-0.5, 0.8, 0.4), (0.6, 1.3, 0.55), (1.7, 0.9, 0.45),
                    (2.9, 1.4, 0.6)):
        rock.append(poly([(x - w / 2, 0.75), (x + w / 2, 0.75), (x, 0.75 - d)], "#4C3E2E"))
    for x, y in ((-1.2, 0.72), (1.2, 0.7), (2.2, 0.78)):
        for dx, hgt in ((-0.12, 0.28), (0.06, 0.4), (0.2, 0.24)):
            xx = x + dx
            rock.append(poly([(xx - 0.08, y), (xx - 0.08, y - hgt * 0.7), (xx, y - hgt), (xx + 0.08, y - hgt * 0.7),
                              (xx + 0.08, y)], "#8FCFE0", ol=0.025))
    rock.append(ellipse(-1.7, -0.95, 0.08, 0.12, "#9FD8E8"))
    rock.append(ellipse(0.6, -0.75, 0.07, 0.1, "#9FD8E8"))
    # Hung from just above the field's top edge (the decoration stands at about y = 4.5).
    for sh in rock:
        if "center" in sh:
            sh["center"][1] = round(sh["center"][1] - 0.9, 4)
        else:
            sh["points"] = [[p[0], round(p[1] - 0.9, 4)] for p in sh["points"]]
    put_art(art_key("Adorn", "Stones.shape"), shape_set(rock, (6.5, 2.6)))

    flakes = []
    for i in range(14):
        x = -4.2 + i * 0.65 + rng.range(-0.2, 0.2)
        y = rng.range(-2.0, 0.8)
        r = rng.range(0.1, 0.2)
        if i % 3 == 2:
            flakes.append(ellipse(x, y, r, r, "#FFFFFF", ol=0.02, outline="#8CBFE6"))
            continue
        for a in (0, 60, 120):
            dx, dy = r * math.cos(math.radians(a + 90)), r * math.sin(math.radians(a + 90))
            flakes.append(path([(x - dx, y - dy), (x + dx, y + dy)], "#FFFFFF", 0.05, ol=0.015, outline="#8CBFE6"))
    put_art(art_key("Adorn", "Snow.shape"), shape_set(flakes, (9, 3)))


def main():
    make_adorns()
    make_platforms()
    make_one_ways()
    make_wall()
    make_backdrops()
    make_pass_door()
    make_next()
    make_spikes()
    make_die_areas()
    make_key_door()
    make_key()
    make_scan_door()
    make_cage()
    make_drawbridge()
    make_number_field()


if __name__ == "__main__":
    main()

#!/usr/bin/env python3
"""Generates the moving platforms' art and templates: the shuttle platform, the large block, the
track platform (horizontal and vertical rails) and the tilting platform. Run from the
repository root:

    python3 scripts/art/make_platforms.py

Art goes to content/Art/Platforms/, templates to content/Assets/Prefabs/obstacles/. Shuttles and
arms are drawn with their origin at their left end (the game sizes them from there).
"""
import os
import sys

sys.path.insert(0, os.path.dirname(__file__))
from shapes import LINE, ellipse, path, poly, rect, rrect, shape_set  # noqa: E402
from make_obstacles import ORDER_OBJECT, art_key, box, node, put_art, put_prefab, ref, sprite  # noqa: E402

# Red, Yellow, Blue, Green: the colour order of the platforms' sprite lists.
COLOURS = [("Red", "#E8573F", "#C0402D", "#FFB3A6"), ("Yellow", "#F4C542", "#D9A523", "#FFF0B8"),
           ("Blue", "#4C9BEB", "#3277C4", "#BFE0FF"), ("Green", "#57C26B", "#3A9A4D", "#CDF2C8")]
W, H = 2.06, 0.42
STEEL, STEEL_DARK = "#8A94A6", "#5B6475"
KINEMATIC = 1


def key(name):
    return art_key("Platforms", name)


def slab(w, h, fill, dark, light, arrows=True):
    """A platform slab from x = 0 to w, centred on y = 0: coloured top, steel underside, rivets."""
    s = [rrect(w / 2, 0, w, h, fill, 0.12)]
    s.append(rrect(w / 2, -h * 0.28, w - 0.1, h * 0.34, dark, 0.08, ol=0))
    s.append(rrect(w / 2, h * 0.3, w - 0.24, 0.05, light, 0.025, ol=0))
    for x in (0.16, w - 0.16):
        s.append(ellipse(x, 0.02, 0.08, 0.08, "#FFFFFF", ol=0.025))
    if arrows:  # chevrons both ways: it moves
        for cx, d in ((w / 2 - 0.28, -1), (w / 2 + 0.28, 1)):
            s.append(path([(cx - d * 0.06, 0.1), (cx + d * 0.06, 0.0), (cx - d * 0.06, -0.1)], "#FFFFFF", 0.06))
    return shape_set(s, (w, h), pivot=(0, 0))


def make_move_platform():
    keys = []
    for name, fill, dark, light in COLOURS:
        k = key("Move%s.shape" % name)
        put_art(k, slab(W, H, fill, dark, light))
        keys.append(k)
    put_prefab("MovePlatform", node("MovePlatform", comps=[
        {"type": "MovePlatform", "_renderer": ref("", "SpriteRenderer"), "_sprites": keys, "delayTime": 0.5},
        sprite(keys[0], ORDER_OBJECT),
        {"type": "Rigidbody2D", "bodyType": KINEMATIC},
        box((W, H), (W / 2, 0)),
    ]))


LARGE = (4.71, 3.81)


def large_block():
    w, h = LARGE
    s = [rrect(0, 0, w, h, "#6E7F99", 0.2)]
    s.append(rrect(0, -h * 0.05, w - 0.34, h - 0.5, "#5B6A82", 0.12, ol=0.03))
    # Hazard stripes along the bottom: this block crushes.
    band_y = -h / 2 + 0.26
    s.append(rrect(0, band_y, w - 0.2, 0.36, "#F4C542", 0.06, ol=0.03))
    x = -w / 2 + 0.2
    while x < w / 2 - 0.3:
        s.append(poly([(x, band_y - 0.16), (x + 0.18, band_y - 0.16), (x + 0.36, band_y + 0.16), (x + 0.18, band_y + 0.16)],
                      "#3D291F"))
        x += 0.42
    for cx in (-w / 2 + 0.3, w / 2 - 0.3):
        for cy in (h / 2 - 0.3, -h / 2 + 0.7):
            s.append(ellipse(cx, cy, 0.14, 0.14, "#C9D2DA", ol=0.025))
    s.append(rrect(0, h / 2 - 0.14, w - 0.5, 0.06, "#A9B6CC", 0.03, ol=0))
    # A scowl of bolts and slits, so it reads as a crusher and not a wall.
    for cx in (-0.7, 0.7):
        s.append(rrect(cx, 0.45, 0.6, 0.16, "#3D291F", 0.06, ol=0))
    return shape_set(s, LARGE)


def make_large_platform():
    put_art(key("LargeBlock.shape"), large_block())
    put_prefab("LargePlatform", node("LargePlatform", comps=[
        {"type": "LargePlatform", "_renderer": ref("", "SpriteRenderer"), "_audioSource": ref("", "AudioSource"),
         "bc_move": "Audio/crush.sfx.json"},
        sprite(key("LargeBlock.shape"), ORDER_OBJECT),
        {"type": "Rigidbody2D", "bodyType": KINEMATIC},
        box(LARGE),
        {"type": "AudioSource"},
    ]))


def rail(length, vertical):
    t = 0.16
    if vertical:
        s = [rrect(0, 0, t, length, STEEL, 0.06), path([(0, -length / 2 + 0.1), (0, length / 2 - 0.1)], STEEL_DARK, 0.04)]
        for i in range(int(length / 0.5) + 1):
            y = -length / 2 + 0.1 + i * 0.5
            if y < length / 2 - 0.05:
                s.append(rect(0, y, t + 0.12, 0.05, STEEL_DARK))
        s += [ellipse(0, -length / 2, 0.26, 0.26, STEEL_DARK, ol=LINE), ellipse(0, length / 2, 0.26, 0.26, STEEL_DARK, ol=LINE)]
        return shape_set(s, (t, length))
    s = [rrect(0, 0, length, t, STEEL, 0.06), path([(-length / 2 + 0.1, 0), (length / 2 - 0.1, 0)], STEEL_DARK, 0.04)]
    for i in range(int(length / 0.5) + 1):
        x = -length / 2 + 0.1 + i * 0.5
        if x < length / 2 - 0.05:
            s.append(rect(x, 0, 0.05, t + 0.12, STEEL_DARK))
    s += [ellipse(-length / 2, 0, 0.26, 0.26, STEEL_DARK, ol=LINE), ellipse(length / 2, 0, 0.26, 0.26, STEEL_DARK, ol=LINE)]
    return shape_set(s, (length, t))


def make_track_platform():
    keys = []
    for name, fill, dark, light in COLOURS:
        k = key("Track%s.shape" % name)
        put_art(k, slab(W, H, fill, dark, light, arrows=False))
        keys.append(k)
    put_art(key("RailH.shape"), rail(4, False))
    put_art(key("RailV.shape"), rail(4, True))
    put_art(key("Wheel.shape"), shape_set([ellipse(0, 0, 0.34, 0.34, STEEL_DARK, ol=LINE),
                                           ellipse(0, 0, 0.12, 0.12, "#C9D2DA", ol=0.025)], (0.34, 0.34)))
    for name, vertical, ends in (("TrackPlatform", False, {"leftPos": [-2, 0], "rightPos": [2, 0]}),
                                 ("TrackPlatformV", True, {"bottomPos": [0, -2], "topPos": [0, 2]})):
        settings = {"type": "TrackPlatform", "animMoveTf": ref("Carriage"),
                    "_trackRenderer": ref("Rail", "SpriteRenderer"), "_renderer": ref("Carriage/Cell", "SpriteRenderer"),
                    "_sprites": keys, "_direction": 1 if vertical else 0, "_state": 1, "delayTime": 0.5}
        settings.update(ends)
        put_prefab(name, node(name, comps=[settings], children=[
            node("Rail", comps=[sprite(key("RailV.shape" if vertical else "RailH.shape"), ORDER_OBJECT - 1)]),
            node("Carriage", children=[node("Cell", comps=[
                sprite(keys[2], ORDER_OBJECT),
                {"type": "Rigidbody2D", "bodyType": KINEMATIC},
                box((W, H), (W / 2, 0)),
                {"type": "TrackCellPlatform"},
            ], children=[node("Wheel", comps=[sprite(key("Wheel.shape"), ORDER_OBJECT + 1)])])]),
        ]))


def make_angle_platform():
    keys = []
    for name, fill, dark, light in COLOURS:
        k = key("Arm%s.shape" % name)
        put_art(k, slab(W, 0.3, fill, dark, light, arrows=False))
        keys.append(k)
    stand = [poly([(-0.35, -1.1), (0.35, -1.1), (0.12, 0), (-0.12, 0)], STEEL, ol=LINE),
             rrect(0, -1.1, 0.9, 0.16, STEEL_DARK, 0.06)]
    put_art(key("AngleStand.shape"), shape_set(stand, (0.9, 1.2)))
    hub = [ellipse(0, 0, 0.4, 0.4, "#F4C542", ol=LINE), ellipse(0, 0, 0.14, 0.14, "#3D291F")]
    put_art(key("AngleHub.shape"), shape_set(hub, (0.4, 0.4)))

    def arm(name, side):
        return node(name, scale=[side, 1, 1], comps=[
            sprite(keys[0], ORDER_OBJECT), box((W, 0.3), (W / 2, 0)), {"type": "ObsPart"}])

    put_prefab("AnglePlatform", node("AnglePlatform", comps=[
        {"type": "AnglePlatform", "_angleTf": ref("Pivot"), "_rendererLeft": ref("Pivot/Left", "SpriteRenderer"),
         "_rendererRight": ref("Pivot/Right", "SpriteRenderer"), "_sprites": keys, "_platformDirection": 2,
         "startAngle": 0, "endAngle": 20, "time": 2, "_state": 1},
    ], children=[
        node("Stand", comps=[sprite(key("AngleStand.shape"), ORDER_OBJECT - 1)]),
        node("Pivot", comps=[{"type": "Rigidbody2D", "bodyType": KINEMATIC, "moveByVelocity": True}], children=[
            arm("Left", -1), arm("Right", 1),
            node("Hub", comps=[sprite(key("AngleHub.shape"), ORDER_OBJECT + 1)]),
        ]),
    ]))


def main():
    make_move_platform()
    make_large_platform()
    make_track_platform()
    make_angle_platform()


if __name__ == "__main__":
    main()

#!/usr/bin/env python3
"""Generates the art and templates of fire, wind, water and plants: rain clouds and their drops,
flower pots with their flowers and fruit, the growing potted plant, torches and braziers with
their flames, the electric fan with its plug, cord and socket, water pipes with running water,
the draining pool and the watering can. Run from the repository root:

    python3 scripts/art/make_nature.py

Art goes to content/Art/Nature/, templates to content/Assets/Prefabs/obstacles/. Looping fire,
water and blades are flip-books: a node whose children are the frames, one shown at a time.
"""
import math
import os
import sys

sys.path.insert(0, os.path.dirname(__file__))
from shapes import LINE, OUTLINE, Rng, ellipse, path, poly, rect, rrect, shape_set, star_points  # noqa: E402
from make_obstacles import ORDER_OBJECT, art_key, box, node, put_art, put_prefab, ref, sprite  # noqa: E402

# Terracotta pots, soil and leaves.
POT, POT_DARK, POT_LIGHT, SOIL = "#D9744A", "#B0532E", "#F0A079", "#6B4A34"
LEAF, LEAF_DARK, LEAF_LIGHT, STEM = "#5DBB4A", "#3F8E35", "#9BE07F", "#4E9A3A"
# The colours of flowers and fruit; each colour also has its own shape, so they read without hue.
RED, RED_DARK = "#E8434B", "#B52A33"
BLUE, BLUE_DARK = "#4F8DF0", "#2F62C0"
GREEN, GREEN_DARK = "#8BD44A", "#5E9E2A"
# Water.
WATER, WATER_DARK, WATER_LIGHT, FOAM = "#4FB6F0", "#2E86C8", "#A8E2FF", "#E8F8FF"
# Fire.
FLAME_OUT, FLAME_MID, FLAME_IN = "#F0542D", "#FF9F1C", "#FFE066"
METAL, METAL_DARK, METAL_LIGHT = "#8C98A3", "#5E6A75", "#C9D2DA"

POT_W, POT_H = 0.9, 0.72  # a flower pot: top width, height; its foot on the origin


def key(name):
    return art_key("Nature", name)


# --------------------------------------------------------------------------------- cloud and rain

CLOUD_W, CLOUD_H = 3.0, 1.4
CLOUD_LOBES = [(-0.95, -0.1, 1.1, 0.9), (-0.35, 0.22, 1.2, 1.05), (0.4, 0.28, 1.3, 1.1), (1.0, -0.05, 1.0, 0.85),
               (0.0, -0.25, 2.6, 0.7)]


def cloud_shapes():
    # The outline goes round the whole silhouette: every lobe first in the outline colour, a line
    # wider, then the lobes again in white on top, so no seams show inside.
    s = [ellipse(x, y, w + 2 * LINE, h + 2 * LINE, OUTLINE) for x, y, w, h in CLOUD_LOBES]
    s += [ellipse(x, y, w, h, "#F4F7FB") for x, y, w, h in CLOUD_LOBES]
    # The heavy grey belly of a rain cloud and a bright top.
    s.append(ellipse(0.0, -0.38, 2.4, 0.38, "#C9D3DE"))
    s.append(ellipse(-0.3, 0.48, 0.7, 0.26, "#FFFFFF"))
    s.append(ellipse(0.5, 0.55, 0.5, 0.2, "#FFFFFF"))
    return shape_set(s, (CLOUD_W, CLOUD_H))


def raindrop_shapes():
    pts = [(0, 0.15), (0.05, 0.02)] + [(0.062 * math.cos(math.radians(a)), -0.03 + 0.062 * math.sin(math.radians(a)))
                                      for a in range(0, -181, -30)] + [(-0.05, 0.02)]
    return shape_set([poly(pts, WATER, ol=0.025, outline=WATER_DARK), ellipse(-0.018, -0.03, 0.025, 0.05, "#FFFFFFCC")],
                     (0.13, 0.24))


def make_cloud():
    put_art(key("Cloud.shape"), cloud_shapes())
    put_art(key("Raindrop.shape"), raindrop_shapes())
    put_prefab("Cloud", node("Cloud", comps=[
        {"type": "Cloud", "_raindrop": ref("Raindrop"), "_renderer": ref("Art", "SpriteRenderer"),
         "bc_rain": "Audio/rain.sfx.json"},
    ], children=[
        node("Raindrop", pos=(0, -0.45), active=False, comps=[sprite(key("Raindrop.shape"), ORDER_OBJECT + 1)]),
        node("Art", comps=[sprite(key("Cloud.shape"), ORDER_OBJECT + 2)]),
    ]))


# --------------------------------------------------------------------------------- pots and plants

def pot_shapes(w=POT_W, h=POT_H):
    """A terracotta pot standing on y = 0, its soil at the top."""
    rim_h = 0.16
    body = [(-w / 2 + 0.1, h - rim_h), (w / 2 - 0.1, h - rim_h), (w / 2 - 0.2, 0), (-w / 2 + 0.2, 0)]
    s = [ellipse(0, 0.01, w * 0.9, 0.12, "#00000022")]
    s.append(poly(body, POT, ol=LINE))
    s.append(poly([(w / 2 - 0.1, h - rim_h), (w / 2 - 0.2, 0), (w / 2 - 0.34, 0), (w / 2 - 0.22, h - rim_h)], POT_DARK))
    s.append(path([(-w / 2 + 0.17, h - rim_h - 0.08), (-w / 2 + 0.26, 0.08)], POT_LIGHT, 0.05))
    s.append(ellipse(0, h - 0.03, w - 0.14, 0.1, SOIL))
    s.append(rrect(0, h - rim_h / 2, w, rim_h, POT, 0.05))
    s.append(rrect(0.25, h - rim_h / 2, 0.18, rim_h - 0.07, POT_DARK, 0.03, ol=0))
    return s


def leaf(x, y, length, angle, fill=LEAF):
    a = math.radians(angle)
    ux, uy = math.cos(a), math.sin(a)
    px, py = -uy, ux
    w = length * 0.38
    pts = [(x, y), (x + ux * length * 0.5 + px * w, y + uy * length * 0.5 + py * w), (x + ux * length, y + uy * length),
           (x + ux * length * 0.5 - px * w * 0.6, y + uy * length * 0.5 - py * w * 0.6)]
    return [poly(pts, fill, ol=0.03), path([(x, y), (x + ux * length * 0.8, y + uy * length * 0.8)], LEAF_DARK, 0.018)]


def bloom(colour, dark, cx, cy):
    """The flower head: red a round five-petal flower, blue a pointed star, green a closed tulip."""
    if colour == "red":
        s = [ellipse(cx + 0.2 * math.cos(math.radians(90 + 72 * i)), cy + 0.2 * math.sin(math.radians(90 + 72 * i)),
                     0.26, 0.26, RED, ol=0.03) for i in range(5)]
        return s + [ellipse(cx, cy, 0.18, 0.18, "#FFD45C", ol=0.03), ellipse(cx - 0.03, cy + 0.03, 0.05, 0.05, "#FFF3B8")]
    if colour == "blue":
        return [poly(star_points(cx, cy, 0.34, 0.13, 6, 90), BLUE, ol=0.03),
                poly(star_points(cx, cy, 0.18, 0.08, 6, 60), "#9FC4FF"), ellipse(cx, cy, 0.12, 0.12, "#FFFFFF", ol=0.025)]
    return [poly([(cx - 0.22, cy + 0.18), (cx - 0.1, cy + 0.02), (cx, cy + 0.24), (cx + 0.1, cy + 0.02), (cx + 0.22, cy + 0.18),
                  (cx + 0.18, cy - 0.12), (cx, cy - 0.22), (cx - 0.18, cy - 0.12)], GREEN, ol=0.03),
            poly([(cx - 0.1, cy + 0.02), (cx, cy + 0.24), (cx + 0.1, cy + 0.02), (cx, cy - 0.1)], GREEN_DARK)]


FRUIT_AT = (0.62, 0.78)  # where the fruit hangs, pot-local: within reach of a cat walking by


def flowerpot_shapes(colour=None):
    s = pot_shapes()
    if colour:
        top = POT_H - 0.05
        stem = [(0, top), (-0.04, top + 0.35), (0.03, top + 0.7), (0, top + 1.0)]
        s.append(path(stem, STEM, 0.07, ol=0.02))
        # The branch the fruit hangs from, bending out to the right.
        s.append(path([(0.0, top + 0.38), (0.3, top + 0.4), (FRUIT_AT[0], FRUIT_AT[1] + 0.3)], STEM, 0.05, ol=0.018))
        s += leaf(-0.02, top + 0.2, 0.42, 150)
        s += leaf(0.02, top + 0.6, 0.36, 35, LEAF_LIGHT)
        s += bloom(colour, None, 0, top + 1.08)
    return shape_set(s, (POT_W, 2.1 if colour else POT_H))


def fruit_shapes(colour):
    """Red: a round apple with a leaf; blue: a cluster of three berries; green: a pear."""
    if colour == "red":
        s = [ellipse(0, -0.02, 0.4, 0.38, RED, ol=LINE), ellipse(-0.08, 0.06, 0.09, 0.12, "#FFFFFF88", rot=20),
             path([(0, 0.14), (0.02, 0.24)], "#6B4423", 0.035), poly([(0.03, 0.2), (0.18, 0.26), (0.1, 0.16)], LEAF, ol=0.02)]
    elif colour == "blue":
        s = [ellipse(-0.1, -0.08, 0.24, 0.24, BLUE, ol=LINE), ellipse(0.11, -0.06, 0.24, 0.24, BLUE, ol=LINE),
             ellipse(0.0, 0.1, 0.24, 0.24, BLUE, ol=LINE), ellipse(-0.03, 0.14, 0.06, 0.06, "#FFFFFF99"),
             path([(0.0, 0.2), (0.0, 0.25)], "#6B4423", 0.03)]
    else:
        s = [ellipse(0, -0.08, 0.36, 0.3, GREEN, ol=LINE), ellipse(0, 0.08, 0.22, 0.26, GREEN, ol=LINE),
             ellipse(0, -0.04, 0.32, 0.24, GREEN), ellipse(-0.07, 0.02, 0.07, 0.12, "#FFFFFF88", rot=15),
             path([(0, 0.2), (0.03, 0.27)], "#6B4423", 0.035)]
    return shape_set(s, (0.44, 0.48))


def make_flowerpot():
    pots = [key("FlowerpotNone.shape")]
    put_art(pots[0], flowerpot_shapes())
    fruits = []
    for c in ("red", "blue", "green"):
        k = key("Flowerpot%s.shape" % c.capitalize())
        put_art(k, flowerpot_shapes(c))
        pots.append(k)
        f = key("Fruit%s.shape" % c.capitalize())
        put_art(f, fruit_shapes(c))
        fruits.append(f)
    put_prefab("Flowerpot", node("Flowerpot", comps=[
        {"type": "Flowerpot", "_renderer": ref("Art", "SpriteRenderer"), "_collider2D": ref("", "BoxCollider2D"),
         "_flowerpotCell": ref("Fruit", "FlowerpotCell"), "_sprites": pots},
        # The cat walks in front of the pot: only the fruit is there to touch.
        box((POT_W, POT_H), (0, POT_H / 2), trigger=True),
    ], children=[
        node("Art", comps=[sprite(pots[0], ORDER_OBJECT)]),
        node("Fruit", pos=FRUIT_AT, active=False, comps=[
            {"type": "FlowerpotCell", "_renderer": ref("Fruit", "SpriteRenderer"), "_collider2D": ref("Fruit", "BoxCollider2D"),
             "_sprites": fruits},
            sprite(fruits[0], ORDER_OBJECT + 1),
            box((0.44, 0.48), trigger=True),
        ]),
    ]))


PLANT_W, PLANT_H = 1.2, 1.1  # the vine's nominal size: between the sprout and the grown plant
PLANT_START_H = 0.6           # the sprout's drawn height before it grows


def plant_shapes():
    """A climbing vine on the origin. The game draws it from 0.6 to about 2 high, so the art is made
    at the height between and its leaves are round: squashed or stretched, they still read as leaves."""
    h = PLANT_H
    s = [path([(0, 0), (-0.06, h * 0.25), (0.06, h * 0.5), (-0.04, h * 0.75), (0, h * 0.94)], STEM, 0.08, ol=0.02)]
    for i, (x, y, d) in enumerate(((-0.22, 0.16, 0.3), (0.24, 0.3, 0.32), (-0.24, 0.48, 0.3), (0.22, 0.64, 0.28),
                                   (-0.18, 0.8, 0.24))):
        fill = LEAF if i % 2 else LEAF_LIGHT
        s.append(path([(0, y - 0.04), (x * 0.6, y)], STEM, 0.04))
        s.append(ellipse(x, y, d * 1.25, d * 0.5 * 1.1, fill, ol=0.03, rot=(25 if x > 0 else -25)))
        s.append(path([(x - d * 0.4 * (1 if x > 0 else -1) * 0, y), (x + (0.1 if x > 0 else -0.1), y + 0.02)],
                      LEAF_DARK, 0.018))
    s.append(ellipse(0, h * 0.95, 0.22, 0.14, LEAF_LIGHT, ol=0.025))
    s.append(ellipse(0.03, h * 0.97, 0.08, 0.05, "#FFFFFF88"))
    return shape_set(s, (PLANT_W, h))


def make_potted():
    put_art(key("Pot.shape"), shape_set(pot_shapes(), (POT_W, POT_H)))
    put_art(key("Plant.shape"), plant_shapes())
    put_prefab("PottedObs", node("PottedObs", comps=[
        {"type": "PottedObs", "_spriteRenderer": ref("Plant", "SpriteRenderer"), "_dstHeight": 2.07},
        box((POT_W, POT_H), (0, POT_H / 2)),
    ], children=[
        node("Plant", pos=(0, POT_H - 0.06), comps=[sprite(key("Plant.shape"), ORDER_OBJECT, size=[PLANT_W, PLANT_START_H])]),
        node("Pot", comps=[sprite(key("Pot.shape"), ORDER_OBJECT + 1)]),
    ]))


# --------------------------------------------------------------------------------- fire

def flame_shapes(frame, scale=1.0, seed=0):
    """One frame of a flame on the origin (its foot), about 0.6 wide and 0.9 tall at scale 1."""
    rng = Rng(31 + frame * 7 + seed)
    sw = [0.0, 0.05, -0.05][frame % 3]

    def tongue(w, h, lean, wob):
        pts = []
        for i in range(13):
            a = math.pi * i / 12  # right side up to the tip and down the left
            x = math.cos(a) * w / 2
            y = math.sin(a) * h * 0.45
            pts.append((x, y))
        tip = (lean + wob, h)
        pts = pts[:6] + [(w * 0.18 + lean * 0.5, h * 0.62), tip, (-w * 0.16 + lean * 0.5, h * 0.66)] + pts[7:]
        return [(x * scale, y * scale) for x, y in pts]

    s = [poly(tongue(0.62, 0.92, sw, rng.range(-0.04, 0.04)), FLAME_OUT, ol=0.03, outline="#B8321A")]
    # Side tongues flicker from frame to frame.
    for side in (-1, 1):
        h = rng.range(0.35, 0.55)
        x0 = side * 0.2 * scale
        s.append(poly([(x0 - 0.1 * scale, 0.06 * scale), (x0 + side * rng.range(0.05, 0.14) * scale, h * scale),
                       (x0 + 0.1 * scale, 0.06 * scale)], FLAME_OUT, ol=0.025, outline="#B8321A"))
    s.append(poly(tongue(0.42, 0.66, sw * 0.7, rng.range(-0.03, 0.03)), FLAME_MID))
    s.append(poly(tongue(0.22, 0.4, sw * 0.4, 0), FLAME_IN))
    # A spark or two rising above.
    for _ in range(2):
        s.append(ellipse(rng.range(-0.22, 0.22) * scale, rng.range(0.95, 1.25) * scale, 0.05 * scale, 0.05 * scale, FLAME_IN))
    return shape_set(s, (0.62 * scale, 1.2 * scale))


def fire_frames(prefix, scale):
    keys = []
    for i in range(3):
        k = key("%sFlame%d.shape" % (prefix, i))
        put_art(k, flame_shapes(i, scale, seed=len(prefix)))
        keys.append(k)
    return keys


def flipbook(name, keys, order, pos=(0, 0), active=True):
    """A node whose children are the frames, the first one shown."""
    return node(name, pos=pos, active=active,
                children=[node("F%d" % i, active=(i == 0), comps=[sprite(k, order)]) for i, k in enumerate(keys)])


def torch_shapes():
    s = [rrect(0, 0.5, 0.16, 1.0, "#8B5A2B", 0.06)]
    s.append(path([(-0.03, 0.1), (-0.03, 0.85)], "#A8743F", 0.04))
    for y in (0.3, 0.62):
        s.append(rrect(0, y, 0.2, 0.06, "#5E3A1C", 0.03, ol=0.02))
    s.append(poly([(-0.22, 1.18), (0.22, 1.18), (0.12, 0.95), (-0.12, 0.95)], METAL, ol=LINE))
    s.append(rrect(0, 1.18, 0.5, 0.08, METAL_LIGHT, 0.04, ol=0.03))
    return shape_set(s, (0.5, 1.22))


def brazier_shapes():
    s = [ellipse(0, 0.02, 1.3, 0.14, "#00000022")]
    for x0, x1 in ((-0.45, -0.28), (0.45, 0.28)):
        s.append(path([(x0, 0.0), (x1, 0.5)], METAL_DARK, 0.09, ol=0.02))
    s.append(path([(0, 0.0), (0, 0.5)], METAL_DARK, 0.09, ol=0.02))
    s.append(poly([(-0.62, 0.86), (0.62, 0.86), (0.42, 0.46), (-0.42, 0.46)], "#4A4E59", ol=LINE))
    s.append(path([(-0.5, 0.74), (0.5, 0.74)], "#6B7080", 0.04))
    # Glowing coals heaped in the bowl.
    for x, w in ((-0.32, 0.3), (-0.05, 0.34), (0.24, 0.32), (0.1, 0.22), (-0.2, 0.2)):
        s.append(ellipse(x, 0.9, w, 0.16, "#C0392B", ol=0.025))
    s.append(ellipse(-0.05, 0.92, 0.16, 0.07, "#FFB347"))
    s.append(ellipse(0.22, 0.9, 0.1, 0.05, "#FFB347"))
    s.append(rrect(0, 0.86, 1.34, 0.1, "#6B7080", 0.05, ol=0.03))
    return shape_set(s, (1.34, 1.0))


def make_fire():
    put_art(key("Torch.shape"), torch_shapes())
    torch_flames = fire_frames("Torch", 0.7)
    # A dragged torch is felt by what it is carried into (a pressure button, a sensing area): as
    # with the brazier, sensing needs a moving body on one side, so the torch carries a body that
    # never moves by itself (no gravity, every axis frozen, never asleep); the finger moves it.
    put_prefab("Torch", node("Torch", comps=[
        {"type": "Torch", "_fireTf": ref("Fire")},
        {"type": "Rigidbody2D", "gravityScale": 0, "constraints": 7, "sleepMode": 0},
        box((0.5, 1.8), (0, 0.9), trigger=True),
    ], children=[
        node("Art", comps=[sprite(key("Torch.shape"), ORDER_OBJECT + 1)]),
        flipbook("Fire", torch_flames, ORDER_OBJECT, pos=(0, 1.12)),
    ]))
    put_art(key("Brazier.shape"), brazier_shapes())
    brazier_flames = fire_frames("Brazier", 1.3)
    # The fire senses what comes into it. Sensing needs a moving body on one side, so the brazier
    # carries a body that never moves (no gravity, every axis frozen): a dragged can, which has
    # none, is still felt.
    put_prefab("Brazier", node("Brazier", comps=[
        {"type": "Brazier", "_fireTf": ref("Fire")},
        {"type": "Rigidbody2D", "gravityScale": 0, "constraints": 7, "sleepMode": 0},
        box((1.2, 1.3), (0, 1.35), trigger=True),
    ], children=[
        node("Art", comps=[sprite(key("Brazier.shape"), ORDER_OBJECT + 1)]),
        flipbook("Fire", brazier_flames, ORDER_OBJECT, pos=(0, 0.8)),
    ]))


# --------------------------------------------------------------------------------- the fan

FAN_HEAD = (0.05, 0.78)  # the motor's centre, fan-local; the fan's foot is at y = -0.65
FAN_FOOT = -0.65
SOCKET_X = -2.02  # the socket box's centre; the plug snaps to (-1.61, -0.121), prongs in its face


def fan_body_shapes():
    hx, hy = FAN_HEAD
    s = [ellipse(0, FAN_FOOT + 0.02, 1.0, 0.14, "#00000022")]
    s.append(rrect(0, FAN_FOOT + 0.07, 0.9, 0.16, "#3F6FB5", 0.08))
    s.append(rrect(0, (FAN_FOOT + hy) / 2, 0.14, hy - FAN_FOOT - 0.2, METAL, 0.06))
    s.append(rrect(0, hy - 0.28, 0.22, 0.16, "#3F6FB5", 0.06, ol=0.03))
    # The motor behind the blades, and a switch light on the foot.
    s.append(ellipse(hx - 0.22, hy, 0.36, 0.44, "#3F6FB5", ol=LINE))
    s.append(ellipse(-0.25, FAN_FOOT + 0.08, 0.1, 0.06, "#FFD45C", ol=0.015))
    return shape_set(s, (1.0, hy + 0.7 - FAN_FOOT), pivot=(0, 0))


def fan_cage_shapes():
    hx, hy = FAN_HEAD
    s = [ellipse(hx + 0.12, hy, 0.5, 1.34, "#FFFFFF00", ol=0.05, outline="#5E6A75")]
    for dx in (-0.1, 0.1):
        s.append(path([(hx + 0.12 + dx * 0.5, hy - 0.66), (hx + 0.12 + dx, hy), (hx + 0.12 + dx * 0.5, hy + 0.66)],
                      "#5E6A7588", 0.02))
    s.append(path([(hx - 0.12, hy), (hx + 0.36, hy)], "#5E6A7588", 0.02))
    s.append(ellipse(hx + 0.14, hy, 0.14, 0.16, METAL_LIGHT, ol=0.03))
    return shape_set(s, (0.6, 1.4))


def blade_shapes(angle, blur):
    """Three blades seen from the side, so squashed across; `angle` turns them, `blur` adds the
    smear of fast turning."""
    hx, hy = FAN_HEAD
    cx = hx + 0.12
    s = []
    if blur:
        s.append(ellipse(cx, hy, 0.36, 1.16, "#CFE6FF66"))
    for i in range(3):
        a = math.radians(angle + 120 * i)
        ux, uy = math.cos(a), math.sin(a)
        pts = []
        for t, w in ((0.08, 0.05), (0.32, 0.17), (0.55, 0.14), (0.58, 0.0), (0.55, -0.12), (0.32, -0.12), (0.08, -0.04)):
            x, y = ux * t - uy * w, uy * t + ux * w
            pts.append((cx + x * 0.42, hy + y))
        s.append(poly(pts, "#9FD0FF" if not blur else "#9FD0FFCC", ol=0.025, outline="#3D6FA8"))
    return shape_set(s, (0.6, 1.3))


def wind_shapes(frame):
    hx, hy = FAN_HEAD
    s = []
    for row, (y, length) in enumerate(((hy + 0.42, 1.6), (hy + 0.05, 2.4), (hy - 0.35, 1.9))):
        x0 = hx + 0.6 + ((frame + row) % 3) * 0.45
        pts = [(x0 + t * length, y + 0.07 * math.sin(t * 6 + frame + row)) for t in (0, 0.25, 0.5, 0.75, 1.0)]
        s.append(path(pts, "#E4F5FFE6", 0.075, ol=0.022, outline="#5E9CCB"))
        tip = pts[-1]
        s.append(path([(tip[0] - 0.05, tip[1]), (tip[0] + 0.15, tip[1] + 0.12), (tip[0] + 0.05, tip[1] + 0.24)],
                      "#E4F5FFE6", 0.06, ol=0.02, outline="#5E9CCB"))
    return shape_set(s, (3.5, 1.2))


def plug_shapes():
    s = [rect(-0.21, 0.05, 0.14, 0.04, METAL_LIGHT, ol=0.015), rect(-0.21, -0.05, 0.14, 0.04, METAL_LIGHT, ol=0.015)]
    s.append(rrect(0.0, 0, 0.3, 0.24, "#2F3340", 0.07))
    s.append(rrect(0.18, 0, 0.1, 0.12, "#2F3340", 0.04, ol=0.03))
    s.append(path([(-0.08, 0.07), (0.08, 0.07)], "#5B6070", 0.03))
    return shape_set(s, (0.52, 0.26))


def socket_shapes():
    """A power box standing on the floor, its outlet in the face toward the fan."""
    h = 0.82
    s = [rrect(0, FAN_FOOT + h / 2, 0.5, h, "#E8E4DA", 0.08)]
    s.append(rrect(0.2, -0.121, 0.12, 0.3, "#C9C3B4", 0.04, ol=0.025))
    s.append(rect(0.22, -0.071, 0.06, 0.04, "#3D291F"))
    s.append(rect(0.22, -0.171, 0.06, 0.04, "#3D291F"))
    # A lightning mark says what it is.
    s.append(poly([(-0.04, 0.02), (-0.12, -0.14), (-0.05, -0.14), (-0.1, -0.3), (0.04, -0.1), (-0.03, -0.1), (0.02, 0.02)],
                  "#F5C542", ol=0.02))
    return shape_set(s, (0.5, h))


def make_fan():
    put_art(key("FanBody.shape"), fan_body_shapes())
    put_art(key("FanCage.shape"), fan_cage_shapes())
    put_art(key("FanBladeStill.shape"), blade_shapes(20, False))
    blades = []
    for i in range(3):
        k = key("FanBlade%d.shape" % i)
        put_art(k, blade_shapes(20 + 40 * i, True))
        blades.append(k)
    winds = []
    for i in range(3):
        k = key("FanWind%d.shape" % i)
        put_art(k, wind_shapes(i))
        winds.append(k)
    put_art(key("Plug.shape"), plug_shapes())
    put_art(key("Socket.shape"), socket_shapes())
    put_prefab("FanObs", node("FanObs", comps=[
        {"type": "FanObs", "_fanBladeStaticTf": ref("BladeStill"), "_fanBladeTf": ref("Blades"), "_windTf": ref("Wind"),
         "_lineTf": ref("Plug"), "_cord": ref("Cord", "SpriteRenderer"), "_audioSource": ref("", "AudioSource"),
         "bc_fan": "Audio/fan.sfx.json", "bc_plug": "Audio/click.sfx.json"},
        {"type": "AudioSource"},
        box((1.0, 2.1), (0, 0.35)),
    ], children=[
        node("Socket", pos=(SOCKET_X, 0), comps=[sprite(key("Socket.shape"), ORDER_OBJECT)]),
        node("Body", comps=[sprite(key("FanBody.shape"), ORDER_OBJECT + 1)]),
        node("BladeStill", comps=[sprite(key("FanBladeStill.shape"), ORDER_OBJECT + 2)]),
        flipbook("Blades", blades, ORDER_OBJECT + 2, active=False),
        node("Cage", comps=[sprite(key("FanCage.shape"), ORDER_OBJECT + 3)]),
        flipbook("Wind", winds, ORDER_OBJECT + 4, active=False),
        node("Cord", pos=(0.3, FAN_FOOT + 0.08), comps=[{"type": "SpriteRenderer", "sortingOrder": ORDER_OBJECT + 4}]),
        node("Plug", pos=(1.3, FAN_FOOT + 0.14), comps=[sprite(key("Plug.shape"), ORDER_OBJECT + 5)]),
    ]))


# --------------------------------------------------------------------------------- water

PIPE_L, PIPE_H = 2.6, 0.42


def pipe_shapes(colour, dark, light):
    w, h = PIPE_L, PIPE_H
    s = [rrect(0, 0, w, h, colour, 0.08)]
    s.append(rrect(0, -h * 0.22, w - 0.08, h * 0.28, dark, 0.05, ol=0))
    s.append(rrect(0, h * 0.2, w - 0.1, h * 0.12, light, 0.04, ol=0))
    for x in (-w * 0.25, w * 0.25):
        s.append(rrect(x, 0, 0.16, h + 0.1, colour, 0.04, ol=0.03))
        s.append(ellipse(x, h * 0.28, 0.05, 0.05, dark))
        s.append(ellipse(x, -h * 0.28, 0.05, 0.05, dark))
    return shape_set(s, (w, h))


PIPE_COLOURS = {"Blue": ("#4F8DD9", "#2F62A8", "#9CC6F2"), "Red": ("#D9534F", "#A8322F", "#F2A09C")}


def press_end_shapes(colour, dark):
    """The pressable end: a capped flange with a round press pad."""
    return shape_set([rrect(0, 0, 0.22, PIPE_H + 0.16, colour, 0.05), rrect(-0.13, 0, 0.12, PIPE_H - 0.04, dark, 0.04),
                      ellipse(-0.2, 0, 0.2, 0.3, "#FFFFFF", ol=0.03), ellipse(-0.2, 0, 0.1, 0.14, "#F5C542", ol=0.02)],
                     (0.5, PIPE_H + 0.16))


def cap_shapes(colour, dark):
    """A closed end: a plain flange with a bolted cap, nothing to press."""
    return shape_set([rrect(0, 0, 0.22, PIPE_H + 0.16, colour, 0.05), rrect(-0.12, 0, 0.1, PIPE_H - 0.02, dark, 0.04),
                      ellipse(0.0, PIPE_H * 0.3, 0.05, 0.05, dark), ellipse(0.0, -PIPE_H * 0.3, 0.05, 0.05, dark)],
                     (0.34, PIPE_H + 0.16))


def mouth_shapes(colour, dark):
    """The outlet: an elbow turning down, its mouth at (0.1, -0.45)."""
    s = [rrect(0.0, 0, 0.24, PIPE_H + 0.14, colour, 0.05)]
    s.append(poly([(0.1, PIPE_H / 2), (0.3, PIPE_H / 2 - 0.04), (0.36, -0.1), (0.32, -0.4), (-0.06, -0.4), (-0.04, -0.05),
                   (0.1, -PIPE_H / 2)], colour, ol=LINE))
    s.append(rrect(0.13, -0.44, 0.5, 0.14, colour, 0.04))
    s.append(ellipse(0.13, -0.5, 0.34, 0.06, dark))
    return shape_set(s, (0.6, PIPE_H + 0.3))


def stream_shapes(frame, length=2.6):
    """Water pouring from (0.13, -0.5) straight down `length`, with a splash at the bottom."""
    rng = Rng(5 + frame)
    x0, top = 0.13, -0.5
    s = [rrect(x0, top - length / 2, 0.26, length, "#4FB6F0CC", 0.1, ol=0.025, outline=WATER_DARK)]
    for i in range(4):
        y = top - ((i + frame / 3.0) % 4) * length / 4 - 0.2
        s.append(path([(x0 - 0.05, y), (x0 - 0.05, y - 0.35)], "#E8F8FFCC", 0.035))
    for i in range(3):
        y = top - ((i * 1.3 + frame * 0.5) % 3) * length / 3 - 0.4
        s.append(path([(x0 + 0.06, y), (x0 + 0.06, y - 0.2)], "#A8E2FFCC", 0.03))
    for i in range(5):
        a = math.radians(20 + i * 35 + frame * 9)
        r = rng.range(0.2, 0.34)
        s.append(ellipse(x0 + math.cos(a) * r, top - length + 0.05 + math.sin(a) * r * 0.7, 0.1, 0.12, WATER, ol=0.02,
                         outline=WATER_DARK))
    s.append(ellipse(x0, top - length + 0.02, 0.62, 0.14, "#A8E2FFCC", ol=0.02, outline=WATER_DARK))
    return shape_set(s, (0.7, length + 0.6))


def make_pipes():
    streams = []
    for i in range(3):
        k = key("PipeStream%d.shape" % i)
        put_art(k, stream_shapes(i))
        streams.append(k)
    sprites = []
    for name in ("Blue", "Red"):
        colour, dark, light = PIPE_COLOURS[name]
        k = key("Pipe%s.shape" % name)
        put_art(k, pipe_shapes(colour, dark, light))
        sprites.append(k)
        put_art(key("PipePress%s.shape" % name), press_end_shapes(colour, dark))
        put_art(key("PipeMouth%s.shape" % name), mouth_shapes(colour, dark))
        put_art(key("PipeCap%s.shape" % name), cap_shapes(colour, dark))

    def pipe(prefab, colour_name, type_, end="Press"):
        put_prefab(prefab, node(prefab, comps=[
            {"type": "WaterPipe", "_waterTf": ref("Right/Water"), "_leftTf": ref("Left"), "_rightTf": ref("Right"),
             "_renderer": ref("Art", "SpriteRenderer"), "_sprites": sprites, "_waterPipeType": type_,
             "_audioSource": ref("", "AudioSource"), "bc_water": "Audio/water.sfx.json"},
            {"type": "AudioSource"},
            # Scenery the cat passes in front of: a pipe never blocks the road.
            box((PIPE_L, PIPE_H), trigger=True),
        ], children=[
            node("Art", comps=[sprite(sprites[type_], ORDER_OBJECT + 1)]),
            node("Left", pos=(-PIPE_L / 2 + 0.2, 0), comps=[sprite(key("Pipe%s%s.shape" % (end, colour_name)), ORDER_OBJECT + 2)]),
            node("Right", pos=(PIPE_L / 2 - 0.2, 0), comps=[sprite(key("PipeMouth%s.shape" % colour_name), ORDER_OBJECT + 2)],
                 children=[flipbook("Water", streams, ORDER_OBJECT, active=False)]),
        ]))

    # The pressable pipes show a press pad on their left end; the outlets a plain cap.
    pipe("WaterPipe", "Blue", 0)
    pipe("WaterPipeRed", "Red", 1)
    pipe("WaterPipeOut", "Blue", 0, "Cap")
    pipe("WaterPipeRedOut", "Red", 1, "Cap")


def pool_shapes():
    """A unit square of water, centred; the pool stretches it to its size."""
    s = [rect(0, 0, 1, 1, "#3FA7E8D9")]
    s.append(rect(0, -0.3, 1, 0.4, "#2E86C8B3"))
    s.append(rect(0, 0.44, 1, 0.12, "#A8E2FFE6"))
    s.append(rect(0, 0.5, 1, 0.025, "#E8F8FF"))
    for x in (-0.32, 0.05, 0.36):
        s.append(ellipse(x, 0.15, 0.16, 0.02, "#E8F8FF99"))
    return shape_set(s, (1, 1), pivot=(0, 0))


def make_pool():
    put_art(key("Pool.shape"), pool_shapes())
    put_prefab("WaterPoor", node("WaterPoor", comps=[
        {"type": "WaterPoor", "_renderer": ref("Art", "SpriteRenderer"), "size": [4, 1.5]},
        box((4, 1.5), trigger=True),
    ], children=[node("Art", comps=[sprite(key("Pool.shape"), 15, size=[4, 1.5])])]))


def can_shapes():
    """A watering can facing right, its foot on y = 0; the rose of its spout at (0.95, 0.72)."""
    c, d, l = "#5FB86A", "#3F8E4A", "#9BE0A3"
    s = [ellipse(0, 0.02, 0.9, 0.12, "#00000022")]
    s.append(path([(0.25, 0.3), (0.55, 0.55), (0.88, 0.7)], c, 0.12, ol=0.03))
    s.append(poly([(0.82, 0.6), (1.02, 0.82), (1.08, 0.7), (0.92, 0.6)], d, ol=0.03))
    s.append(path([(-0.3, 0.62), (-0.42, 0.95), (0.05, 1.0), (0.1, 0.66)], "#FFFFFF00", 0.1, ol=0.0))
    s.append(path([(-0.28, 0.62), (-0.38, 0.92), (0.04, 0.96), (0.08, 0.66)], d, 0.08, ol=0.025))
    s.append(rrect(-0.1, 0.35, 0.74, 0.7, c, 0.14))
    s.append(rrect(-0.1, 0.2, 0.72, 0.16, d, 0.05, ol=0))
    s.append(rrect(-0.3, 0.45, 0.08, 0.4, l, 0.04, ol=0))
    s.append(ellipse(-0.1, 0.7, 0.56, 0.1, d, ol=0.025))
    return shape_set(s, (1.2, 1.05))


def can_water_shapes(frame):
    """The shower from the rose as it falls when the can is turned 60 degrees forward: straight
    down in the world, so at 60 degrees back from down in the can's own frame."""
    rng = Rng(11 + frame)
    ox, oy = 1.02, 0.78
    dx, dy = math.sin(math.radians(60)), -math.cos(math.radians(60))
    px, py = -dy, dx
    s = []
    for lane in range(-2, 3):
        for k in range(4):
            t = ((k + frame / 3.0 + lane * 0.37) % 4) * 0.33 + 0.08  # lanes out of step: a shower, not rows
            spread = lane * (0.05 + t * 0.12)
            x, y = ox + dx * t + px * spread, oy + dy * t + py * spread
            s.append(ellipse(x, y, 0.07, 0.12, WATER, ol=0.02, outline=WATER_DARK,
                             rot=-30 + rng.range(-8, 8)))
    return shape_set(s, (1.6, 1.6))


def make_watering_can():
    put_art(key("WateringCan.shape"), can_shapes())
    frames = []
    for i in range(3):
        k = key("CanWater%d.shape" % i)
        put_art(k, can_water_shapes(i))
        frames.append(k)
    # Dragged over a sensing area, it must be felt: it carries a body that never moves of itself.
    put_prefab("WateringCan", node("WateringCan", comps=[
        {"type": "WateringCan", "_waterTf": ref("Water"), "_audioSource": ref("", "AudioSource"),
         "bc_water": "Audio/water.sfx.json"},
        {"type": "AudioSource"},
        {"type": "Rigidbody2D", "gravityScale": 0, "constraints": 7, "sleepMode": 0},
        box((1.1, 1.0), (0.05, 0.5), trigger=True),
    ], children=[
        node("Art", comps=[sprite(key("WateringCan.shape"), ORDER_OBJECT + 2)]),
        flipbook("Water", frames, ORDER_OBJECT + 6, active=False),  # in front of what it waters
    ]))


def main():
    make_cloud()
    make_flowerpot()
    make_potted()
    make_fire()
    make_fan()
    make_pipes()
    make_pool()
    make_watering_can()


if __name__ == "__main__":
    main()

#!/usr/bin/env python3
"""Generates the art and templates of the solid level things: wooden boxes, crates and their
halves, boulders, cans, brick walls and their break, split ledges and the cannon. Run from the
repository root:

    python3 scripts/art/make_boxes.py

Art goes to content/Art/Boxes/, templates to content/Assets/Prefabs/obstacles/.
"""
import math
import os
import sys

sys.path.insert(0, os.path.dirname(__file__))
from shapes import LINE, Rng, ellipse, path, poly, rect, rrect, shape_set, star_points, write_json  # noqa: E402
from make_obstacles import ORDER_OBJECT, art_key, box, node, put_art, put_prefab, ref, sprite  # noqa: E402

WOOD, WOOD_DARK, WOOD_LIGHT, WOOD_GRAIN = "#D39A5C", "#A86F3B", "#EDBE86", "#8E5A2E"
STONE, STONE_DARK, STONE_LIGHT = "#9AA0A6", "#737A82", "#C9CED3"
BRICK, BRICK_DARK, MORTAR = "#C8553D", "#A3402C", "#E9D8C4"

BOX = 1.0      # wooden box side
ROCK_W, ROCK_H = 2.3, 2.7  # the big stone: taller than any jump
CRATE_W, CRATE_H = 1.5, 1.2
STONE_R = 0.55
TIN_W, TIN_H = 0.62, 0.8


def key(name):
    return art_key("Boxes", name)


def skel_bone(name, parent=None, x=0.0, y=0.0, rotation=0.0):
    b = {"name": name}
    if parent:
        b["parent"] = parent
    if x:
        b["x"] = round(x, 4)
    if y:
        b["y"] = round(y, 4)
    if rotation:
        b["rotation"] = round(rotation, 4)
    return b


def kf(t, v, ease=4):
    return {"time": round(t, 4), "value": round(v, 4), "ease": ease}


def kv(t, x, y, ease=4, stepped=False):
    d = {"time": round(t, 4), "x": round(x, 4), "y": round(y, 4)}
    if stepped:
        d["stepped"] = True
    else:
        d["ease"] = ease
    return d


def tint(t, c):
    return {"time": round(t, 4), "color": c}


# --------------------------------------------------------------------------------- wooden box

def wooden_box_shapes(w, h):
    s = [rrect(0, 0, w, h, WOOD, 0.08)]
    # Planks: three horizontal boards inside a frame, with a cross brace.
    inner_w, inner_h = w - 0.24, h - 0.24
    for i in range(3):
        y = -inner_h / 2 + inner_h * (i + 0.5) / 3
        s.append(rrect(0, y, inner_w, inner_h / 3 - 0.03, WOOD_LIGHT if i == 1 else WOOD, 0.03, ol=0.025))
    s.append(path([(-inner_w / 2 + 0.04, -inner_h / 2 + 0.04), (inner_w / 2 - 0.04, inner_h / 2 - 0.04)], WOOD_DARK, 0.11,
                  ol=0.025))
    for x in (-w / 2 + 0.12, w / 2 - 0.12):
        for y in (-h / 2 + 0.12, h / 2 - 0.12):
            s.append(ellipse(x, y, 0.07, 0.07, "#5B4A44"))
    s.append(rrect(0, h / 2 - 0.05, w - 0.16, 0.035, "#F7D4A8", 0.015, ol=0))
    return shape_set(s, (w, h))


def make_wooden_box():
    put_art(key("WoodenBox.shape"), wooden_box_shapes(BOX, BOX))
    put_prefab("WoodenBox", node("WoodenBox", comps=[
        {"type": "WoodenBox", "_centerMass": ref("CenterMass"), "bc_break": "Audio/break.sfx.json"},
        {"type": "Rigidbody2D", "moveByVelocity": True},
        box((BOX, BOX)),
    ], children=[
        node("Art", comps=[sprite(key("WoodenBox.shape"), ORDER_OBJECT)]),
        node("CenterMass", pos=(0, -BOX * 0.3)),
    ]))


# --------------------------------------------------------------------------------- crate

def crate_half(side):
    """One half of the crate in the crate's own frame, cut along a jagged seam; `side` -1 left, 1 right."""
    w, h = CRATE_W / 2, CRATE_H
    seam = [(0.0, h / 2), (0.06, 0.3), (-0.05, 0.1), (0.07, -0.12), (-0.04, -0.32), (0.03, -h / 2)]
    outer = side * CRATE_W / 2
    pts = [(outer, h / 2)] + seam + [(outer, -h / 2)]
    s = [poly(pts, WOOD, ol=LINE)]
    for y in (-0.35, 0.0, 0.35):
        s.append(path([(outer - side * 0.16, y), (side * 0.12, y)], WOOD_GRAIN, 0.03))
    s.append(rrect(outer - side * 0.1, 0, 0.12, h - 0.08, WOOD_DARK, 0.04, ol=0.025))
    for y in (h / 2 - 0.14, -h / 2 + 0.14):
        s.append(ellipse(outer - side * 0.1, y, 0.06, 0.06, "#5B4A44"))
    return shape_set(s, (w, h))


def make_crate():
    whole = [rrect(0, 0, CRATE_W, CRATE_H, WOOD, 0.08)]
    for y in (-0.35, 0.0, 0.35):
        whole.append(path([(-CRATE_W / 2 + 0.16, y), (CRATE_W / 2 - 0.16, y)], WOOD_GRAIN, 0.03))
    for x in (-CRATE_W / 2 + 0.1, CRATE_W / 2 - 0.1):
        whole.append(rrect(x, 0, 0.12, CRATE_H - 0.08, WOOD_DARK, 0.04, ol=0.025))
    whole.append(path([(-0.5, -0.45), (0.5, 0.45)], WOOD_DARK, 0.1, ol=0.025))
    put_art(key("Crate.shape"), shape_set(whole, (CRATE_W, CRATE_H)))
    put_art(key("CrateLeft.shape"), crate_half(-1))
    put_art(key("CrateRight.shape"), crate_half(1))
    half = CRATE_W / 2

    def half_node(name, side):
        return node(name, pos=(side * half / 2, 0), active=True, comps=[
            {"type": "Rigidbody2D", "bodyType": 2},
            box((half - 0.02, CRATE_H - 0.02)),
        ], children=[node("Art", pos=(-side * half / 2, 0), comps=[sprite(key("Crate%s.shape" % name), ORDER_OBJECT + 4)])])

    # The whole crate is drawn by its halves until it splits: the seam is hidden under the brace.
    put_prefab("SplitWoonden", node("SplitWoonden", comps=[
        {"type": "SplitWoonden", "_leftRig": ref("Left", "Rigidbody2D"), "_RightRig": ref("Right", "Rigidbody2D"),
         "bc_break": "Audio/break.sfx.json"},
        box((CRATE_W, CRATE_H)),
    ], children=[half_node("Left", -1), half_node("Right", 1)]))


# --------------------------------------------------------------------------------- boulder

def boulder_shapes():
    rng = Rng(77)
    pts = []
    for i in range(14):
        a = 2 * math.pi * i / 14
        r = STONE_R * rng.range(0.93, 1.03)
        pts.append((r * math.cos(a), r * math.sin(a)))
    s = [poly(pts, STONE, ol=LINE)]
    s.append(poly([(x * 0.8 + 0.06, y * 0.8 - 0.08) for x, y in pts[9:14] + pts[0:2]], STONE_DARK))
    s.append(ellipse(-0.18, 0.22, 0.26, 0.14, STONE_LIGHT, rot=-25))
    # Cracks and specks, so the rolling shows.
    s.append(path([(-0.05, -0.1), (0.12, -0.02), (0.2, -0.2)], "#5E646B", 0.035))
    s.append(path([(-0.3, -0.15), (-0.2, -0.3)], "#5E646B", 0.03))
    for x, y, d in ((0.22, 0.2, 0.08), (-0.3, 0.05, 0.06), (0.05, -0.35, 0.07)):
        s.append(ellipse(x, y, d, d, "#7E858C"))
    return shape_set(s, (2 * STONE_R, 2 * STONE_R))


def make_boulder():
    put_art(key("Boulder.shape"), boulder_shapes())
    put_prefab("RoundStone", node("RoundStone", comps=[
        {"type": "RoundStone", "_stone": ref("Stone", "StoneCell"), "_warnArea": ref("Area", "WarnArea"),
         "_audioSource": ref("", "AudioSource"), "bc_rock": "Audio/rock.sfx.json", "maxSpeed": 4, "time": 1},
        {"type": "AudioSource"},
    ], children=[
        node("Stone", comps=[
            {"type": "StoneCell"},
            {"type": "Rigidbody2D"},
            {"type": "CircleCollider2D", "radius": STONE_R - 0.02},
            sprite(key("Boulder.shape"), ORDER_OBJECT + 2),
        ]),
        node("Area", comps=[{"type": "WarnArea", "_ignoreType": -1}, box((2, 2), trigger=True)]),
    ]))


# --------------------------------------------------------------------------------- big stone

# The big stone's outline, origin at its middle: a convex octagon (the collider) with a flat foot,
# so it stands where it is put instead of rolling, and steep sides a jumping cat cannot climb.
def rock_outline():
    w, h = ROCK_W / 2, ROCK_H / 2
    return [(-w + 0.18, -h), (w - 0.14, -h), (w, -h + 0.3), (w - 0.03, h - 0.42), (w - 0.45, h),
            (-w + 0.55, h - 0.02), (-w + 0.02, h - 0.45), (-w, -h + 0.35)]


def rock_shapes():
    pts = rock_outline()
    w, h = ROCK_W / 2, ROCK_H / 2
    s = [poly(pts, STONE, ol=LINE)]
    # The shaded facet down the right and across the foot, then a lit face up to the left.
    s.append(poly([(w - 0.14, -h + 0.03), (w - 0.03, -h + 0.3), (w - 0.06, h - 0.45), (w - 0.47, h - 0.06),
                   (0.35, 0.25), (0.25, -h + 0.03)], STONE_DARK))
    s.append(poly([(-w + 0.57, h - 0.08), (-w + 0.08, h - 0.46), (-w + 0.3, 0.05), (-0.1, 0.5), (0.2, h - 0.2)],
                  STONE_LIGHT))
    # Cracks and chips, so it reads as one heavy block of rock.
    s.append(path([(-0.05, 0.45), (0.12, 0.1), (0.02, -0.25), (0.22, -0.62)], "#5E646B", 0.045))
    s.append(path([(0.12, 0.1), (0.42, 0.02)], "#5E646B", 0.035))
    s.append(path([(-0.75, -0.55), (-0.48, -0.78), (-0.52, -1.0)], "#5E646B", 0.035))
    for x, y, d in ((-0.55, -0.2, 0.12), (0.62, 0.55, 0.1), (0.75, -0.7, 0.13), (-0.25, -0.85, 0.09)):
        s.append(ellipse(x, y, d, d * 0.8, "#7E858C"))
    # A cap of moss on the top, the side that has not moved for years.
    s.append(poly([(-w + 0.4, h - 0.12), (-w + 0.55, h), (w - 0.45, h + 0.02), (w - 0.27, h - 0.18),
                   (0.25, h - 0.12), (-0.1, h - 0.2)], "#7CCB5B", ol=0.03))
    s.append(ellipse(-0.1, h - 0.08, 0.3, 0.06, "#A8E38B"))
    return shape_set(s, (ROCK_W, ROCK_H))


def make_rock():
    """A stone far too heavy for a cat to push or climb, which a finger can lift (the level scripts
    that drag it set its body and collider)."""
    put_art(key("Rock.shape"), rock_shapes())
    put_prefab("Stone", node("Stone", comps=[
        {"type": "StoneCell", "_mass": 100000},  # a hundred cats: no push moves it
        {"type": "Rigidbody2D"},
        {"type": "PolygonCollider2D", "points": [[round(x, 4), round(y, 4)] for x, y in rock_outline()],
         "material": {"friction": 1.0}},
    ], children=[node("Art", comps=[sprite(key("Rock.shape"), ORDER_OBJECT + 2)])]))


# --------------------------------------------------------------------------------- cans

TINS = [
    # (name, can colour, band colour, icon)
    ("Drill", "#F28B30", "#FFD26A", "drill"),
    ("Muscle", "#E5484D", "#FFD1D1", "fist"),
    ("Float", "#4FB6F0", "#E0F4FF", "balloon"),
    ("Height", "#5BC46A", "#E4F8DD", "arrow"),
    ("Empty", "#A7AEB5", "#D9DEE2", "none"),
]


def tin_icon(kind):
    if kind == "drill":
        return [rrect(-0.12, 0.02, 0.1, 0.22, "#8C98A3", 0.03, ol=0.025),
                poly([(-0.07, 0.12), (0.2, 0.02), (-0.07, -0.08)], "#DDE3E8", ol=0.025),
                path([(0.0, 0.07), (0.04, -0.04)], "#6F7C87", 0.025), path([(0.08, 0.05), (0.11, -0.02)], "#6F7C87", 0.025)]
    if kind == "fist":
        return [rrect(0, 0.02, 0.3, 0.24, "#FFD6B0", 0.08, ol=0.03),
                path([(-0.07, 0.14), (-0.07, 0.02)], "#C98B6A", 0.02), path([(0.02, 0.14), (0.02, 0.02)], "#C98B6A", 0.02),
                path([(0.1, 0.13), (0.1, 0.03)], "#C98B6A", 0.02), rrect(-0.04, -0.13, 0.2, 0.08, "#FFD6B0", 0.03, ol=0.025)]
    if kind == "balloon":
        return [path([(0, -0.06), (0.03, -0.16), (-0.02, -0.22)], "#5B4A44", 0.02),
                ellipse(0, 0.06, 0.26, 0.3, "#FF6FA5", ol=0.03), ellipse(-0.05, 0.11, 0.06, 0.09, "#FFFFFFAA", rot=20),
                poly([(-0.03, -0.09), (0.03, -0.09), (0, -0.05)], "#FF6FA5", ol=0.02)]
    if kind == "arrow":
        return [poly([(0, 0.22), (0.14, 0.06), (0.05, 0.06), (0.05, -0.18), (-0.05, -0.18), (-0.05, 0.06), (-0.14, 0.06)],
                     "#FFFFFF", ol=0.03)]
    return [path([(-0.1, 0.1), (0.1, -0.1)], "#8A9299", 0.04), path([(-0.1, -0.1), (0.1, 0.1)], "#8A9299", 0.04)]


def tin_shapes(colour, band, kind):
    w, h = TIN_W, TIN_H
    s = [ellipse(0, -h / 2 + 0.02, w * 1.2, 0.18, "#00000022")]
    s.append(rrect(0, 0, w, h, colour, 0.1))
    s.append(ellipse(0, h / 2 - 0.04, w - 0.02, 0.14, "#DDE3E8", ol=LINE))
    s.append(ellipse(0.08, h / 2 - 0.04, 0.14, 0.05, "#9AA5AE"))
    s.append(rrect(0, 0.0, w - 0.02, 0.42, band, 0.04, ol=0.025))
    s += tin_icon(kind)
    s.append(rrect(-w / 2 + 0.1, 0.08, 0.05, h - 0.36, "#FFFFFF55", 0.025, ol=0))
    if kind == "none":  # a dent says it is used up
        s.append(poly([(w / 2, 0.3), (w / 2 - 0.12, 0.22), (w / 2, 0.12)], "#8A9299", ol=0.02))
    return shape_set(s, (w, h))


def make_tins():
    keys = []
    for name, colour, band, kind in TINS:
        k = key("Tin%s.shape" % name)
        put_art(k, tin_shapes(colour, band, kind))
        keys.append(k)
    put_prefab("Tin", node("Tin", comps=[
        {"type": "Tin", "_renderer": ref("Art", "SpriteRenderer"), "_sprites": keys},
        box((TIN_W, TIN_H), trigger=True),
    ], children=[node("Art", comps=[sprite(keys[0], ORDER_OBJECT + 3)])]))


# --------------------------------------------------------------------------------- brick wall

WALL_W, WALL_H = 1.0, 2.4


def brick_wall_shapes(w, h):
    s = [rrect(0, 0, w, h, MORTAR, 0.06)]
    rows = 8
    bh = h / rows
    for r in range(rows):
        y = -h / 2 + bh * (r + 0.5)
        offset = 0 if r % 2 == 0 else 0.25
        x = -w / 2 - offset
        while x < w / 2:
            x0, x1 = max(x, -w / 2 + 0.04), min(x + 0.5, w / 2 - 0.04)
            if x1 - x0 > 0.08:
                c = BRICK if (r + int((x + 1) * 2)) % 3 else BRICK_DARK
                s.append(rrect((x0 + x1) / 2, y, x1 - x0 - 0.05, bh - 0.05, c, 0.03, ol=0.02))
            x += 0.5
    s.append(rrect(0, h / 2 - 0.04, w - 0.1, 0.04, "#F2B49E", 0.02, ol=0))
    return shape_set(s, (w, h))


def brick_break_skeleton(wall_w=None, wall_h=None):
    """Bricks bursting from the wall's face and falling away, over and over while the cat drills."""
    WALL_W, WALL_H = (wall_w or globals()["WALL_W"]), (wall_h or globals()["WALL_H"])
    rng = Rng(9)
    bones = [skel_bone("root")]
    slots, att, clip_bones, clip_slots = [], {}, {}, {}
    att["chunk"] = {"shapes": [rrect(0, 0, 0.26, 0.16, BRICK, 0.03, ol=0.025)]}
    att["chunk_dark"] = {"shapes": [rrect(0, 0, 0.22, 0.14, BRICK_DARK, 0.03, ol=0.025)]}
    att["dust"] = {"shapes": [ellipse(0, 0, 0.34, 0.3, "#E9D8C4CC", ol=0.02, outline="#BFA98F")]}
    att["crack"] = {"shapes": [path([(-0.2, 0.9), (0.05, 0.5), (-0.1, 0.1), (0.15, -0.3), (-0.05, -0.8)], "#3D291F", 0.05)]}
    d = 0.6
    bones.append(skel_bone("crack", "root"))
    slots.append({"name": "crack", "bone": "crack", "attachment": "crack"})
    for i in range(9):
        name = "chunk%d" % i
        y0 = -WALL_H / 2 + 0.3 + i * (WALL_H - 0.6) / 8
        bones.append(skel_bone(name, "root", rng.range(-0.3, 0.3), y0))
        slots.append({"name": name, "bone": name, "attachment": "chunk" if i % 2 else "chunk_dark"})
        t0 = (i % 3) * 0.1
        dx = rng.range(0.4, 0.9) * (1 if i % 2 else -1)
        clip_bones[name] = {
            "translate": [kv(0, 0, 0, stepped=True), kv(t0, 0, 0, 6), kv(min(t0 + 0.25, d), dx * 0.7, 0.25),
                          kv(d, dx, -0.5)],
            "rotate": [kf(0, 0), kf(d, rng.range(-200, 200))],
        }
        clip_slots[name] = {"color": [tint(0, "#FFFFFF00"), tint(t0, "#FFFFFFFF"), tint(d * 0.85, "#FFFFFFFF"),
                                      tint(d, "#FFFFFF00")]}
    for i in range(3):
        name = "dust%d" % i
        bones.append(skel_bone(name, "root", (i - 1) * 0.3, -WALL_H / 2 + 0.5 + i * 0.6))
        slots.append({"name": name, "bone": name, "attachment": "dust"})
        clip_bones[name] = {"scale": [kv(0, 0.4, 0.4, 6), kv(d, 1.3, 1.3)]}
        clip_slots[name] = {"color": [tint(0, "#FFFFFFDD"), tint(d, "#FFFFFF00")]}
    # The wall itself behind the flying bricks, shaking.
    att["wall"] = {"shapes": brick_wall_shapes(WALL_W, WALL_H)["shapes"]}
    bones.insert(1, skel_bone("wall", "root"))
    slots.insert(0, {"name": "wall", "bone": "wall", "attachment": "wall"})
    clip_bones["wall"] = {"translate": [kv(0, 0, 0), kv(0.1, 0.04, 0), kv(0.2, -0.04, 0), kv(0.3, 0.03, 0),
                                        kv(0.45, -0.02, 0), kv(d, 0, 0)]}
    return {"bones": bones, "slots": slots, "attachments": att, "skins": {},
            "clips": {"posui": {"duration": d, "bones": clip_bones, "slots": clip_slots}}}


def make_brick_wall(name="BrickWall", w=WALL_W, h=WALL_H):
    art, skel = key(name + ".shape"), key(name + "Break.skel")
    put_art(art, brick_wall_shapes(w, h))
    write_json(os.path.join(os.path.dirname(__file__), "..", "..", "content", skel), brick_break_skeleton(w, h))
    put_prefab(name, node(name, comps=[
        {"type": "BrickWall", "_renderer": ref("Bricks", "SpriteRenderer"), "_skeleton": ref("Break", "SkeletonAnimation"),
         "size": [w, h], "bc_break": "Audio/break.sfx.json"},
        box((w + 0.3, h), trigger=True),
    ], children=[
        node("Bricks", comps=[{"type": "BrickWallCell"}, sprite(art, ORDER_OBJECT + 1), box((w, h))]),
        node("Break", active=False, comps=[
            {"type": "SkeletonAnimation", "skeleton": skel, "animation": ""},
            {"type": "SkeletonRenderer", "sortingOrder": ORDER_OBJECT + 2}]),
    ]))


# --------------------------------------------------------------------------------- split ledge

LEDGE_W, LEDGE_H = 3.0, 0.5


def ledge_piece(w, h, cracked_side=0):
    s = [rrect(0, -h / 2, w, h, BRICK, 0.08)]
    n = max(1, int(round(w / 0.5)))
    for i in range(1, n):
        x = -w / 2 + i * w / n
        s.append(path([(x, -0.04), (x, -h + 0.04)], BRICK_DARK, 0.03))
    s.append(path([(-w / 2 + 0.06, -h / 2), (w / 2 - 0.06, -h / 2)], BRICK_DARK, 0.025))
    s.append(rrect(0, -0.06, w - 0.16, 0.05, "#F2B49E", 0.025, ol=0))
    if cracked_side:
        x = cracked_side * w / 2
        pts = [(x, 0.0), (x - cracked_side * 0.12, -0.15), (x - cracked_side * 0.04, -0.25),
               (x - cracked_side * 0.1, -0.38), (x, -h)]
        s.append(poly(pts if cracked_side > 0 else pts[::-1], MORTAR, ol=0.025))
    return s


def make_split_bricks():
    put_art(key("LedgeWhole.shape"), shape_set(ledge_piece(LEDGE_W, LEDGE_H) + [
        path([(-0.2, -0.02), (0.0, -0.2), (0.15, -0.3), (0.05, -0.46)], "#3D291F", 0.03)], (LEDGE_W, LEDGE_H)))
    stub = 0.9
    for side, name in ((1, "LedgeStubLeft"), (-1, "LedgeStubRight")):
        put_art(key(name + ".shape"), shape_set(ledge_piece(stub, LEDGE_H, side), (stub, LEDGE_H)))
    put_prefab("SplitBricks", node("SplitBricks", comps=[
        {"type": "SplitBricks", "_topSplitBricksCell": ref("Top", "SplitBricksCell"),
         "_bottomSplitBricksCell": ref("Bottom", "SplitBricksCell")},
    ], children=[
        node("Top", comps=[{"type": "SplitBricksCell"}, sprite(key("LedgeWhole.shape"), ORDER_OBJECT),
                           box((LEDGE_W, LEDGE_H), (0, -LEDGE_H / 2))]),
        node("Bottom", active=False, comps=[{"type": "SplitBricksCell"}], children=[
            node("Left", pos=(-LEDGE_W / 2 + stub / 2, 0), comps=[sprite(key("LedgeStubLeft.shape"), ORDER_OBJECT),
                                                                   box((stub, LEDGE_H), (0, -LEDGE_H / 2))]),
            node("Right", pos=(LEDGE_W / 2 - stub / 2, 0), comps=[sprite(key("LedgeStubRight.shape"), ORDER_OBJECT),
                                                                   box((stub, LEDGE_H), (0, -LEDGE_H / 2))]),
        ]),
    ]))


# --------------------------------------------------------------------------------- cannon

def cannon_skeleton():
    bones = [skel_bone("root"), skel_bone("carriage", "root"), skel_bone("barrel", "carriage", 0, 0.55, 35),
             skel_bone("muzzle", "barrel", 1.05, 0), skel_bone("smoke", "muzzle")]
    slots = [{"name": "wheel_back", "bone": "carriage", "attachment": "wheel_back"},
             {"name": "barrel", "bone": "barrel", "attachment": "barrel"},
             {"name": "carriage", "bone": "carriage", "attachment": "carriage"},
             {"name": "flash", "bone": "muzzle", "attachment": ""},
             {"name": "smoke", "bone": "smoke", "attachment": ""}]
    att = {
        "wheel_back": {"shapes": [ellipse(-0.35, 0.3, 0.56, 0.56, "#6B4423", ol=LINE)]},
        "carriage": {"shapes": [poly([(-0.7, 0.2), (0.5, 0.2), (0.3, 0.7), (-0.5, 0.75)], WOOD, ol=LINE),
                                ellipse(0.25, 0.3, 0.6, 0.6, "#8B5A2B", ol=LINE), ellipse(0.25, 0.3, 0.16, 0.16, "#3D291F"),
                                path([(0.25, 0.02), (0.25, 0.58)], "#5B3A1E", 0.04), path([(-0.03, 0.3), (0.53, 0.3)], "#5B3A1E", 0.04)]},
        "barrel": {"shapes": [rrect(0.35, 0, 1.4, 0.52, "#4A4E69", 0.2, ol=LINE), rrect(1.02, 0, 0.18, 0.62, "#5C617E", 0.06, ol=LINE),
                              rrect(-0.2, 0, 0.16, 0.58, "#5C617E", 0.06, ol=LINE), rrect(0.4, 0.14, 0.9, 0.07, "#8A90AE", 0.03, ol=0),
                              ellipse(-0.36, 0, 0.22, 0.22, "#4A4E69", ol=LINE)]},
        "flash": {"shapes": [poly(star_points(0.2, 0, 0.42, 0.18, 7, 0), "#FFD45C", ol=0.03, outline="#F28B30"),
                             ellipse(0.15, 0, 0.3, 0.22, "#FFF6D6")]},
        "smoke": {"shapes": [ellipse(0, 0, 0.5, 0.42, "#FFFFFFDD", ol=0.03, outline="#C9C3BA"),
                             ellipse(0.22, 0.12, 0.36, 0.3, "#FFFFFFDD", ol=0.03, outline="#C9C3BA")]},
    }
    d = 1.4
    clip = {"duration": d, "bones": {
        "barrel": {"translate": [kv(0, 0, 0), kv(0.05, -0.18, -0.1, 6), kv(0.4, 0, 0)],
                   "rotate": [kf(0, 0), kf(0.05, 6, 6), kf(0.4, 0)]},
        "carriage": {"scale": [kv(0, 1, 1), kv(0.06, 1.06, 0.92, 6), kv(0.3, 1, 1)]},
        "smoke": {"translate": [kv(0, 0, 0, 6), kv(0.8, 0.9, 0.5)], "scale": [kv(0, 0.4, 0.4, 6), kv(0.8, 1.8, 1.8)]},
    }, "slots": {
        "flash": {"attachment": [{"time": 0, "name": ""}, {"time": 0.03, "name": "flash"}, {"time": 0.16, "name": ""}]},
        "smoke": {"attachment": [{"time": 0, "name": ""}, {"time": 0.05, "name": "smoke"}],
                  "color": [tint(0.05, "#FFFFFFFF"), tint(0.8, "#FFFFFF00")]},
    }}
    # Fireworks: stars shot from the muzzle that burst high up.
    colours = ["#FF5D73", "#FFD45C", "#5DD8FF", "#8CE06A", "#C58CFF"]
    for i in range(5):
        name = "star%d" % i
        bones.append(skel_bone(name, "root", 0.9, 1.2))
        slots.append({"name": name, "bone": name, "attachment": ""})
        att[name] = {"shapes": [poly(star_points(0, 0, 0.3, 0.12, 5), colours[i], ol=0.03)]}
        ang = math.radians(60 + i * 14)
        tx, ty = 2.2 * math.cos(ang) + 1.2, 2.6 * math.sin(ang) + 1.0
        t0 = 0.05 + i * 0.08
        clip["bones"][name] = {"translate": [kv(0, 0, 0, stepped=True), kv(t0, 0, 0, 6), kv(t0 + 0.55, tx, ty)],
                               "scale": [kv(0, 0.3, 0.3, stepped=True), kv(t0 + 0.45, 0.5, 0.5, 27), kv(t0 + 0.7, 1.6, 1.6),
                                         kv(d, 1.9, 1.9)],
                               "rotate": [kf(0, 0), kf(d, 240)]}
        clip["slots"][name] = {"attachment": [{"time": 0, "name": ""}, {"time": t0, "name": name}],
                               "color": [tint(t0 + 0.7, "#FFFFFFFF"), tint(d, "#FFFFFF00")]}
    idle = {"duration": 2.0, "bones": {"barrel": {"rotate": [kf(0, 0), kf(1.0, 2), kf(2.0, 0)]}}}
    return {"bones": bones, "slots": slots, "attachments": att, "skins": {}, "clips": {"idle": idle, "pen": clip}}


def make_cannon():
    write_json(os.path.join(os.path.dirname(__file__), "..", "..", "content", key("Cannon.skel")), cannon_skeleton())
    put_prefab("CannonObs", node("CannonObs", comps=[
        {"type": "CannonObs", "_skeletonAnimation": ref("Art", "SkeletonAnimation"), "bc_fire": "Audio/cannon.sfx.json"},
        box((1.4, 1.2), (0, 0.6)),
    ], children=[node("Art", comps=[{"type": "SkeletonAnimation", "skeleton": key("Cannon.skel"), "animation": "idle",
                                     "loop": True},
                                    {"type": "SkeletonRenderer", "sortingOrder": ORDER_OBJECT + 1}])]))


def main():
    make_wooden_box()
    make_crate()
    make_boulder()
    make_rock()
    make_tins()
    make_brick_wall()
    make_brick_wall("BrickWallTall", 1.0, 4.0)  # a wall no jump clears
    make_split_bricks()
    make_cannon()


if __name__ == "__main__":
    main()

#!/usr/bin/env python3
"""Writes the piranha's skeleton (content/Art/Piranha/Piranha.skel), its water
(content/Art/Piranha/Water*.shape) and their templates (content/Assets/Prefabs/obstacles/
Piranha.prefab, PiranhaWater*.prefab). Run from the repository root:

    python3 scripts/art/make_piranhas.py

The fish faces left (the game turns it by flipping its node), the bottom of its body on the
origin, about 1.1 long and 0.8 tall: a slate-blue back, a red belly, a heavy underbite full of
white teeth and an angry brow, so it reads as a danger at phone size. Clips: "idle" (hovering,
tail and fins waving), "gongji" (the bite: draw back, jaws wide, lunge, snap) and "run" (fed:
tail beating fast, nose down, off it goes).

The water is drawn in two layers: the deep back behind the fish and a clear front with the
wave line in front of it, so the fish shows through the surface.
"""
import os
import sys

sys.path.insert(0, os.path.dirname(__file__))
from shapes import ellipse, path, poly, rect, rrect, shape_set, write_json  # noqa: E402
from make_obstacles import ORDER_FRONT, ORDER_GROUND, art_key, box, node, put_art, put_prefab, ref, sprite  # noqa: E402
from clips import IN_Q, OUT_BACK, OUT_Q, Clip, bone, skeleton_doc  # noqa: E402

ROOT = os.path.normpath(os.path.join(os.path.dirname(__file__), "..", ".."))
SKEL = "Art/Piranha/Piranha.skel"
BACK, BACK_DARK, BELLY, BELLY_DARK, FIN = "#5B6F8F", "#44566F", "#E5533D", "#B93A2A", "#7E90AE"
EYE, PUPIL, TOOTH = "#FFE14D", "#2A1E18", "#FFFFFF"
L = 0.045  # outline
BODY_Y = 0.4
PLAYER_LAYER = 8  # the "Player" physics layer, as for the other characters
FREEZE_Y = 2      # the body keeps its depth while it patrols


BONES = [
    bone("root"),
    bone("body", "root", 0, BODY_Y),
    bone("jaw", "body", -0.2, -0.1),
    bone("tail", "body", 0.42, 0.02),
    bone("finTop", "body", 0.02, 0.3),
    bone("fin", "body", 0.05, -0.1),
]


def teeth(x0, x1, y, n, down):
    out = []
    step = (x1 - x0) / n
    for i in range(n):
        a = x0 + i * step
        tip = y - 0.09 if down else y + 0.09
        out.append(poly([(a, y), (a + step / 2, tip), (a + step, y)], TOOTH, ol=0.018))
    return out


ATTACHMENTS = {
    "tail": {"shapes": [poly([(-0.05, 0.0), (0.32, 0.3), (0.24, 0.0), (0.32, -0.3)], FIN, ol=L),
                        path([(0.02, 0.0), (0.22, 0.14)], BACK_DARK, 0.03), path([(0.02, 0.0), (0.22, -0.14)], BACK_DARK, 0.03)]},
    "finTop": {"shapes": [poly([(-0.2, -0.02), (0.1, 0.22), (0.22, -0.02)], FIN, ol=L)]},
    "body": {"shapes": [ellipse(0, 0, 0.98, 0.78, BACK, ol=L),
                        # The red belly, under a ragged edge of the back's scales.
                        poly([(-0.44, -0.06), (-0.2, -0.02), (0.05, -0.06), (0.3, -0.02), (0.46, -0.06),
                              (0.34, -0.28), (0.05, -0.38), (-0.3, -0.32)], BELLY),
                        path([(-0.1, 0.22), (0.0, 0.1), (-0.1, -0.02)], BACK_DARK, 0.03),
                        path([(0.1, 0.22), (0.2, 0.1), (0.1, -0.02)], BACK_DARK, 0.03),
                        ellipse(0.05, -0.3, 0.5, 0.08, BELLY_DARK)]},
    "jaw": {"shapes": [poly([(-0.3, 0.02), (0.18, 0.02), (0.14, -0.2), (-0.26, -0.14)], BELLY_DARK, ol=L),
                       poly([(-0.27, 0.0), (0.12, 0.0), (0.1, -0.12), (-0.22, -0.1)], "#7A1F1A")]
            + teeth(-0.28, 0.08, 0.02, 4, False)},
    "upperTeeth": {"shapes": teeth(-0.46, -0.12, -0.04, 4, True)},
    "eye": {"shapes": [ellipse(-0.2, 0.12, 0.22, 0.22, EYE, ol=0.03), ellipse(-0.23, 0.11, 0.1, 0.12, PUPIL),
                       ellipse(-0.21, 0.14, 0.035, 0.035, "#FFFFFF")]},
    "brow": {"shapes": [path([(-0.34, 0.27), (-0.1, 0.2)], PUPIL, 0.06)]},
    "fin": {"shapes": [poly([(-0.02, 0.02), (0.22, 0.06), (0.16, -0.16)], FIN, ol=L)]},
    "shadow": {"shapes": [ellipse(0, 0.0, 0.8, 0.12, "#00000030")]},
}

SLOTS = [
    ("shadow", "root", "shadow"), ("tail", "tail", "tail"), ("finTop", "finTop", "finTop"), ("jaw", "jaw", "jaw"),
    ("body", "body", "body"), ("upperTeeth", "body", "upperTeeth"), ("fin", "fin", "fin"), ("eye", "body", "eye"),
    ("brow", "body", "brow"),
]


def clips():
    out = {}
    d = 1.2
    c = Clip(d)
    c.move("body", [(0, 0, 0), (d / 2, 0, 0.05), (d, 0, 0)])
    c.rot("body", [(0, 0), (d / 4, 2), (3 * d / 4, -2), (d, 0)])
    c.rot("tail", [(0, -14), (d / 2, 14), (d, -14)])
    c.rot("finTop", [(0, 0), (d / 2, -8), (d, 0)])
    c.rot("fin", [(0, 10), (d / 4, -18), (d / 2, 10), (3 * d / 4, -18), (d, 10)])
    c.rot("jaw", [(0, 0), (d / 2, -8), (d, 0)])
    out["idle"] = c.json()

    d = 0.5
    c = Clip(d)
    # Draw back with the jaws wide open, lunge, snap them shut, settle.
    c.move("body", [(0, 0, 0), (0.14, 0.12, 0.04, IN_Q), (0.26, -0.34, 0, OUT_Q), (0.36, -0.3, 0), (d, 0, 0)])
    c.rot("body", [(0, 0), (0.14, -10, IN_Q), (0.26, 6, OUT_Q), (d, 0)])
    c.rot("jaw", [(0, 0), (0.14, -42, OUT_Q), (0.26, -42), (0.3, 4, IN_Q), (0.38, 0), (d, 0)])
    c.scale("body", [(0, 1, 1), (0.14, 0.94, 1.06), (0.28, 1.08, 0.95), (d, 1, 1)])
    c.rot("tail", [(0, 0), (0.14, 30), (0.26, -30), (d, 0)])
    c.rot("fin", [(0, 0), (0.26, -30), (d, 0)])
    out["gongji"] = c.json()

    d = 0.3
    c = Clip(d)
    c.rot("body", [(0, 6), (d / 2, 4), (d, 6)])
    c.rot("tail", [(0, -26), (d / 2, 26), (d, -26)])
    c.rot("fin", [(0, -30), (d / 2, 0), (d, -30)])
    c.rot("finTop", [(0, -12), (d, -12)])
    c.move("body", [(0, 0, 0), (d / 2, 0, 0.03), (d, 0, 0)])
    out["run"] = c.json()
    return out


def skeleton():
    return skeleton_doc(BONES, SLOTS, ATTACHMENTS, clips())


def make_template():
    fish = node("Fish", comps=[
        {"type": "Piranha", "skeletonAnimation": ref("Fish/Look", "SkeletonAnimation"), "isControl": False,
         "runSpeed": 1.5, "airSpeed": 1.5},
        {"type": "Rigidbody2D", "gravityScale": 0, "constraints": FREEZE_Y, "freezeRotation": True},
        # Solid, like the dog: the trigger boxes of cats and cans report it (two triggers never
        # meet). It swims on the "Player" layer, so no character stands on it.
        box((0.9, 0.7), (0, 0.4)),
    ], children=[node("Look", comps=[
        {"type": "SkeletonAnimation", "skeleton": SKEL, "animation": "idle", "loop": True},
        {"type": "SkeletonRenderer", "sortingOrder": 9}])])
    fish["layer"] = PLAYER_LAYER
    put_prefab("Piranha", node("Piranha", comps=[
        {"type": "PiranhaControl", "_piranha": ref("Fish", "Piranha"), "_warnArea": ref("Area", "WarnArea"),
         "_role": ref("Fish"), "minSpeed": 1.5, "delayTime": 0.6, "startPos": [-2.5, 0], "endPos": [2.5, 0],
         "rbOffSet": [0, 0.4], "rbSize": [5, 0.8], "_monsterType": 1},
        {"type": "KeyboardInput", "ListenerKeyCode": False},
    ], children=[fish, node("Area", comps=[{"type": "WarnArea", "_ignoreType": -1}, box((5, 0.8), trigger=True)])]))


WATER_TOP, WATER_DEEP, WATER_FRONT, FOAM = "#3E8FD6", "#2A5F9E", "#5DB4F0", "#D8F1FF"


def water_back(w, h):
    """The deep water behind the fish: darker with depth, pebbles on the bed. Top edge on y = 0."""
    s = [rect(0, -h / 2, w, h, WATER_TOP), rect(0, -h * 0.78, w, h * 0.44, WATER_DEEP)]
    x = -w / 2 + 0.3
    i = 0
    while x < w / 2 - 0.2:
        s.append(ellipse(x, -h + 0.08, 0.28 + 0.1 * (i % 3), 0.14, "#1F4A7C"))
        x += 0.55 + 0.2 * (i % 2)
        i += 1
    for bx, by, r in ((-0.3, -0.5, 0.08), (0.15, -0.8, 0.06), (0.4, -0.35, 0.05)):
        for k in range(int(w // 3)):
            s.append(ellipse(bx + k * 3 - w / 2 + 1.5, by * h / 1.8, r * 2, r * 2, "#FFFFFF30", ol=0.015, outline="#FFFFFF80"))
    return shape_set(s, (w, h), pivot=(0, 0))


def water_front(w, h):
    """The clear front: a tint over everything in the water and the wave line on top."""
    s = [rect(0, -h / 2 - 0.03, w, h - 0.06, WATER_FRONT + "55")]
    n = max(6, int(w / 0.5))
    wave = [(-w / 2, -0.12)]
    for i in range(n + 1):
        wave.append((-w / 2 + w * i / n, 0.03 if i % 2 else -0.04))
    wave.append((w / 2, -0.12))
    s.append(poly(wave, WATER_FRONT + "AA"))
    s.append(path(wave[1:-1], FOAM, 0.05))
    for i in range(int(w // 1.6)):
        x = -w / 2 + 0.8 + i * 1.6
        s.append(path([(x - 0.2, -0.3), (x + 0.2, -0.3)], "#FFFFFF66", 0.04))
    return shape_set(s, (w, h), pivot=(0, 0))


WATERS = {"PiranhaWater6": (6, 1.8), "PiranhaWater8": (8, 2.0)}


def make_water():
    for name, (w, h) in WATERS.items():
        back = art_key("Piranha", name + "Back.shape")
        front = art_key("Piranha", name + "Front.shape")
        put_art(back, water_back(w, h))
        put_art(front, water_front(w, h))
        # Its top edge is the surface, on the node's origin.
        put_prefab(name, node(name, children=[
            node("Back", comps=[sprite(back, ORDER_GROUND - 1)]),
            node("Front", comps=[sprite(front, ORDER_FRONT)]),
        ]))


def main():
    write_json(os.path.join(ROOT, "content", SKEL), skeleton())
    make_template()
    make_water()


if __name__ == "__main__":
    main()

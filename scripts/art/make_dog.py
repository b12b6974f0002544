#!/usr/bin/env python3
"""Writes the guard dog's skeleton (content/Art/Guard/Dog.skel) and its template
(content/Assets/Prefabs/obstacles/GuardDog.prefab). Run from the repository root:

    python3 scripts/art/make_dog.py

The dog is a stocky bulldog in the house style, facing left (the game turns it by flipping its
node), feet on the origin, about 1.3 units tall and 1.7 long: a little bigger than the cat, with
a spiked red collar and bared teeth, so it reads as a danger at phone size. Clips: "idle"
(breathing, tail wag), "walk", "gongji" (the bite: wind-up, lunge, snap), "pazhe" (lying down
asleep, with a "z" bubble) and "die".
"""
import os
import sys

sys.path.insert(0, os.path.dirname(__file__))
from shapes import OUTLINE, ellipse, path, poly, rrect, write_json  # noqa: E402
from make_obstacles import box, node, put_prefab, ref  # noqa: E402
from clips import IN_Q, OUT_BACK, OUT_Q, Clip, bone, skeleton_doc  # noqa: E402  (clip builders shared with the cats)

ROOT = os.path.normpath(os.path.join(os.path.dirname(__file__), "..", ".."))
SKEL = "Art/Guard/Dog.skel"
FUR, FUR_DARK, BELLY, NOSE = "#B0784A", "#8C5A34", "#F1D2AE", "#3D291F"
COLLAR, SPIKE = "#E0443B", "#E9EEF3"
L = 0.05  # outline at scale 1

HIP_Y = 0.62
PLAYER_LAYER = 8  # the "Player" physics layer


BONES = [
    bone("root"),
    bone("body", "root", 0, HIP_Y),
    bone("chest", "body", -0.35, 0.05),
    bone("head", "chest", -0.3, 0.32),
    bone("jaw", "head", -0.1, -0.16),
    bone("ear", "head", 0.08, 0.22),
    bone("tail", "body", 0.62, 0.12, 35),
    bone("legFrontFar", "chest", -0.05, -0.12),
    bone("legBackFar", "body", 0.42, -0.05),
    bone("legFront", "chest", 0.08, -0.14),
    bone("legBack", "body", 0.55, -0.08),
    bone("zzz", "root", -0.6, 1.35),
]


def leg(colour, length):
    return {"shapes": [rrect(0, -length / 2, 0.22, length + 0.06, colour, 0.1, ol=L),
                       ellipse(-0.05, -length + 0.02, 0.3, 0.16, colour, ol=L)]}


ATTACHMENTS = {
    "legFar": leg(FUR_DARK, HIP_Y - 0.08),
    "leg": leg(FUR, HIP_Y - 0.08),
    "tail": {"shapes": [path([(0, 0), (0.14, 0.1), (0.26, 0.3)], FUR, 0.11, ol=L), ellipse(0.26, 0.32, 0.12, 0.12, FUR_DARK, ol=L)]},
    "body": {"shapes": [ellipse(0.1, 0.05, 1.35, 0.72, FUR, ol=L), ellipse(-0.05, -0.13, 0.9, 0.3, BELLY),
                        ellipse(0.45, 0.2, 0.32, 0.22, FUR_DARK)]},
    "collar": {"shapes": [rrect(-0.33, 0.22, 0.18, 0.5, COLLAR, 0.08, ol=L, rot=-20)]
               + [poly([(-0.44 + 0.08 * i, 0.42 - 0.18 * i), (-0.36 + 0.08 * i, 0.38 - 0.18 * i),
                         (-0.48 + 0.08 * i, 0.33 - 0.18 * i)], SPIKE, ol=0.03) for i in range(3)]},
    "head": {"shapes": [ellipse(0, 0.02, 0.66, 0.58, FUR, ol=L),
                        ellipse(-0.24, -0.08, 0.38, 0.3, BELLY, ol=L),
                        ellipse(-0.4, -0.02, 0.14, 0.11, NOSE),
                        path([(-0.14, 0.16), (0.02, 0.2)], FUR_DARK, 0.07)]},
    "eye": {"shapes": [ellipse(-0.08, 0.08, 0.14, 0.16, "#FFFFFF", ol=0.03), ellipse(-0.1, 0.07, 0.07, 0.09, NOSE),
                       ellipse(-0.085, 0.1, 0.025, 0.025, "#FFFFFF")]},
    "eyeShut": {"shapes": [path([(-0.15, 0.07), (-0.08, 0.04), (-0.01, 0.07)], NOSE, 0.035)]},
    "eyeDead": {"shapes": [path([(-0.14, 0.13), (-0.03, 0.02)], NOSE, 0.035), path([(-0.14, 0.02), (-0.03, 0.13)], NOSE, 0.035)]},
    "brow": {"shapes": [path([(-0.18, 0.2), (-0.02, 0.15)], NOSE, 0.05)]},
    "jaw": {"shapes": [poly([(-0.36, 0.04), (-0.04, 0.04), (0.02, -0.06), (-0.3, -0.1)], "#E8A09A", ol=L),
                       poly([(-0.33, 0.04), (-0.28, -0.04), (-0.24, 0.04)], "#FFFFFF", ol=0.02),
                       poly([(-0.18, 0.04), (-0.13, -0.04), (-0.09, 0.04)], "#FFFFFF", ol=0.02)]},
    "fangs": {"shapes": [poly([(-0.34, -0.1), (-0.3, -0.2), (-0.26, -0.1)], "#FFFFFF", ol=0.02),
                         poly([(-0.2, -0.11), (-0.16, -0.2), (-0.12, -0.11)], "#FFFFFF", ol=0.02)]},
    "ear": {"shapes": [poly([(-0.08, 0.0), (0.12, 0.05), (0.06, -0.24)], FUR_DARK, ol=L)]},
    "zzz": {"shapes": [ellipse(0, 0, 0.46, 0.4, "#FFFFFF", ol=0.035, outline="#8CBFE6"),
                       path([(-0.1, 0.08), (0.08, 0.08), (-0.1, -0.08), (0.08, -0.08)], "#4C9BEB", 0.05)]},
}

SLOTS = [
    ("legBackFar", "legBackFar", "legFar"), ("legFrontFar", "legFrontFar", "legFar"), ("tail", "tail", "tail"),
    ("body", "body", "body"), ("legBack", "legBack", "leg"), ("legFront", "legFront", "leg"),
    ("jaw", "jaw", "jaw"), ("head", "head", "head"), ("fangs", "head", "fangs"), ("eye", "head", "eye"),
    ("brow", "head", "brow"), ("ear", "ear", "ear"), ("collar", "chest", "collar"), ("zzz", "zzz", ""),
]


def awake_face(c):
    return c.show("eye", [(0, "eye")]).show("fangs", [(0, "fangs")]).show("brow", [(0, "brow")]).show("zzz", [(0, "")])


def clips():
    out = {}
    d = 1.2
    c = awake_face(Clip(d))
    c.scale("body", [(0, 1, 1), (d / 2, 1.0, 1.04), (d, 1, 1)])
    c.move("head", [(0, 0, 0), (d / 2, 0, -0.02), (d, 0, 0)])
    c.rot("tail", [(0, 0), (d * 0.25, 18), (d * 0.5, -6), (d * 0.75, 18), (d, 0)])
    c.rot("ear", [(0, 0), (d * 0.6, 8), (d, 0)])
    out["idle"] = c.json()

    d = 0.5
    c = awake_face(Clip(d))
    for b, ph in (("legFront", 0), ("legBackFar", 0), ("legFrontFar", 0.5), ("legBack", 0.5)):
        a = 26
        keys = [(0, a), (d / 2, -a), (d, a)] if ph == 0 else [(0, -a), (d / 2, a), (d, -a)]
        c.rot(b, keys)
    c.move("body", [(0, 0, 0), (d / 4, 0, 0.05), (d / 2, 0, 0), (3 * d / 4, 0, 0.05), (d, 0, 0)])
    c.rot("tail", [(0, -10), (d / 2, 14), (d, -10)])
    c.rot("head", [(0, 0), (d / 4, -3), (3 * d / 4, 3), (d, 0)])
    out["walk"] = c.json()

    d = 0.6
    c = awake_face(Clip(d))
    c.move("chest", [(0, 0, 0), (0.16, 0.12, 0.04, IN_Q), (0.3, -0.32, -0.04, OUT_Q), (0.42, -0.3, -0.04), (d, 0, 0)])
    c.rot("head", [(0, 0), (0.16, -14, IN_Q), (0.3, 10, OUT_Q), (0.42, 6), (d, 0)])
    c.rot("jaw", [(0, 0), (0.16, 0), (0.28, 34, OUT_Q), (0.36, -4, IN_Q), (0.46, 0), (d, 0)])
    c.scale("body", [(0, 1, 1), (0.16, 0.94, 1.06), (0.3, 1.08, 0.95), (d, 1, 1)])
    c.rot("legFront", [(0, 0), (0.3, -30), (d, 0)])
    c.rot("legFrontFar", [(0, 0), (0.3, -22), (d, 0)])
    c.rot("tail", [(0, 0), (0.16, 30), (d, 0)])
    out["gongji"] = c.json()

    d = 0.8
    c = Clip(d)
    c.show("eye", [(0, "eye"), (0.45, "eyeShut")]).show("fangs", [(0, "fangs"), (0.3, "")]).show("brow", [(0, "brow"), (0.3, "")])
    c.show("zzz", [(0, ""), (0.6, "zzz")])
    c.move("body", [(0, 0, 0), (0.5, 0, -0.34, OUT_Q), (d, 0, -0.34)])
    for b in ("legFront", "legFrontFar"):
        c.rot(b, [(0, 0), (0.5, -80, OUT_Q), (d, -80)])
    for b in ("legBack", "legBackFar"):
        c.rot(b, [(0, 0), (0.5, 80, OUT_Q), (d, 80)])
    c.rot("head", [(0, 0), (0.6, 12), (d, 14)])
    c.move("head", [(0, 0, 0), (0.6, -0.05, -0.12), (d, -0.05, -0.12)])
    c.rot("tail", [(0, 0), (0.6, -40), (d, -45)])
    c.rot("ear", [(0, 0), (0.6, -20), (d, -20)])
    c.scale("zzz", [(0, 0.2, 0.2), (0.6, 0.2, 0.2, OUT_BACK), (d, 1, 1)])
    out["pazhe"] = c.json()

    d = 0.8
    c = Clip(d)
    c.show("eye", [(0, "eyeDead")]).show("fangs", [(0, "")]).show("brow", [(0, "")]).show("zzz", [(0, "")])
    # A hop, a roll onto its back, legs in the air.
    c.move("body", [(0, 0, 0), (0.2, 0, 0.35, OUT_Q), (0.55, 0, -0.18, IN_Q), (0.65, 0, -0.12), (d, 0, -0.16)])
    c.rot("body", [(0, 0), (0.55, 180, IN_Q), (0.65, 170), (d, 175)])
    for b, a in (("legFront", 30), ("legFrontFar", 15), ("legBack", -30), ("legBackFar", -15)):
        c.rot(b, [(0, 0), (0.5, a), (0.65, a + 10), (d, a)])
    c.rot("jaw", [(0, 0), (0.3, 20), (d, 18)])
    c.rot("tail", [(0, 0), (d, -50)])
    out["die"] = c.json()
    return out


def skeleton():
    return skeleton_doc(BONES, SLOTS, ATTACHMENTS, clips())


def make_template():
    dog = node("Dog", comps=[
        {"type": "Guard", "skeletonAnimation": ref("Dog/Look", "SkeletonAnimation"), "isControl": False,
         "_audioSource": ref("Dog", "AudioSource"), "bc_guard_attack": "Audio/bite.sfx.json",
         "bc_guard_die": "Audio/dog_die.sfx.json", "_physicsMaterial2Ds": [{"friction": 0.6}, {"friction": 0}],
         "runSpeed": 1.5},
        {"type": "Rigidbody2D", "freezeRotation": True},
        box((1.0, 1.2), (0, 0.6)),
        {"type": "AudioSource"},
    ], children=[node("Look", comps=[
        {"type": "SkeletonAnimation", "skeleton": SKEL, "animation": "idle", "loop": True},
        {"type": "SkeletonRenderer", "sortingOrder": 9}])])
    dog["layer"] = PLAYER_LAYER  # like the cats: the ground rays of characters pass through it
    put_prefab("GuardDog", node("GuardDog", comps=[
        {"type": "GuardControl", "_guard": ref("Dog", "Guard"), "_warnArea": ref("Area", "WarnArea"), "_role": ref("Dog"),
         "minSpeed": 1.5, "maxSpeed": 3.5, "delayTime": 1, "startPos": [-3, 0], "endPos": [3, 0],
         "rbOffSet": [0, 0.8], "rbSize": [6, 1.6]},
        {"type": "KeyboardInput", "ListenerKeyCode": False},
    ], children=[dog, node("Area", comps=[{"type": "WarnArea", "_ignoreType": -1}, box((6, 1.6), trigger=True)])]))


def main():
    write_json(os.path.join(ROOT, "content", SKEL), skeleton())
    make_template()


if __name__ == "__main__":
    main()

#!/usr/bin/env python3
"""Writes the UFO's skeleton (content/Art/UFO/UFO.skel), its tractor beam
(content/Art/UFO/Beam.shape) and its template (content/Assets/Prefabs/obstacles/UFO.prefab).
Run from the repository root:

    python3 scripts/art/make_ufo.py

A round violet saucer, about 2.2 units wide, with a glass dome over a small green pilot and a
ring of rim lights; its hatch sits on the origin's underside, where the joint holds a carried
character. Clips: "idle" (a slow hover, the lights running round, the pilot blinking), "1" (the
approach: a dip and a lean, lights racing), "2" (the grab: the hatch glows, the saucer braces and
lifts), "3" (a flight sets off: a lean forward and back). The beam is a separate sprite, a
trapezoid of pale light one unit long with its pivot at the top, which the UFO stretches to the
length of what it holds.
"""
import os
import sys

sys.path.insert(0, os.path.dirname(__file__))
from shapes import LINE, ellipse, path, poly, rrect, shape_set, write_json  # noqa: E402
from make_obstacles import node, put_art, put_prefab, ref  # noqa: E402
from clips import IN_Q, OUT_BACK, OUT_Q, Clip, bone, skeleton_doc  # noqa: E402

ROOT = os.path.normpath(os.path.join(os.path.dirname(__file__), "..", ".."))
SKEL = "Art/UFO/UFO.skel"
BEAM = "Art/UFO/Beam.shape"
HULL, HULL_HI, HULL_DARK, RIM = "#8E78D6", "#B7A6F0", "#5B4A9E", "#6C58B8"
GLASS, GLASS_HI = "#D8F6FF66", "#FFFFFFCC"
ALIEN, ALIEN_DARK = "#6FD34A", "#3F8A2A"
LAMP, HATCH = "#FFE066", "#FFF3B0"
L = 0.045  # outline

ANCHOR_Y = -0.42  # the joint's anchor: under the hatch, so a held cat's ears clear the hull
ORDER_BEAM = 92   # in front of a held character (91), so it glows over it
ORDER_UFO = 93
LAMPS = 5


BONES = [
    bone("root"),
    bone("body", "root", 0, 0),
    bone("dome", "body", 0, 0.16),
    bone("pilot", "dome", 0, 0.02),
    bone("antenna", "dome", 0, 0.5),
    bone("hatch", "body", 0, -0.2),
]

LAMP_XS = [-0.8 + 0.4 * i for i in range(LAMPS)]


def lamp_y(x):
    # The rim is an ellipse: lamps follow its lower curve.
    return -0.04 - 0.08 * (x / 0.9) ** 2


ATTACHMENTS = {
    "underside": {"shapes": [ellipse(0, -0.1, 1.5, 0.42, HULL_DARK, ol=L)]},
    "hatch": {"shapes": [ellipse(0, 0, 0.52, 0.2, HULL_DARK, ol=L), ellipse(0, -0.01, 0.36, 0.12, HATCH)]},
    "hull": {"shapes": [ellipse(0, 0, 2.2, 0.5, HULL, ol=L),
                        ellipse(0, 0.08, 1.9, 0.26, HULL_HI),
                        path([(-0.98, -0.02), (-0.5, -0.12), (0.5, -0.12), (0.98, -0.02)], RIM, 0.05)]},
    "dome": {"shapes": [ellipse(0, 0.12, 1.04, 0.92, GLASS, ol=L),
                        path([(-0.32, 0.32), (-0.2, 0.46), (-0.04, 0.52)], GLASS_HI, 0.06)]},
    "domeBase": {"shapes": [rrect(0, -0.02, 1.12, 0.14, HULL_HI, 0.07, ol=L)]},
    "pilot": {"shapes": [rrect(0, 0.02, 0.34, 0.26, ALIEN, 0.1, ol=0.03),
                         ellipse(0, 0.24, 0.42, 0.36, ALIEN, ol=0.03),
                         ellipse(-0.09, 0.25, 0.13, 0.17, "#1E1B2E", rot=-12),
                         ellipse(0.09, 0.25, 0.13, 0.17, "#1E1B2E", rot=12),
                         ellipse(-0.07, 0.29, 0.04, 0.05, "#FFFFFF"), ellipse(0.11, 0.29, 0.04, 0.05, "#FFFFFF"),
                         path([(-0.05, 0.13), (0.0, 0.11), (0.05, 0.13)], ALIEN_DARK, 0.025),
                         path([(-0.1, 0.4), (-0.16, 0.52)], ALIEN_DARK, 0.03), ellipse(-0.16, 0.53, 0.07, 0.07, ALIEN, ol=0.02),
                         path([(0.1, 0.4), (0.16, 0.52)], ALIEN_DARK, 0.03), ellipse(0.16, 0.53, 0.07, 0.07, ALIEN, ol=0.02)]},
    "pilotBlink": {"shapes": [rrect(0, 0.02, 0.34, 0.26, ALIEN, 0.1, ol=0.03),
                              ellipse(0, 0.24, 0.42, 0.36, ALIEN, ol=0.03),
                              path([(-0.14, 0.25), (-0.04, 0.24)], "#1E1B2E", 0.03),
                              path([(0.04, 0.24), (0.14, 0.25)], "#1E1B2E", 0.03),
                              path([(-0.05, 0.13), (0.0, 0.11), (0.05, 0.13)], ALIEN_DARK, 0.025),
                              path([(-0.1, 0.4), (-0.16, 0.52)], ALIEN_DARK, 0.03), ellipse(-0.16, 0.53, 0.07, 0.07, ALIEN, ol=0.02),
                              path([(0.1, 0.4), (0.16, 0.52)], ALIEN_DARK, 0.03), ellipse(0.16, 0.53, 0.07, 0.07, ALIEN, ol=0.02)]},
    "antenna": {"shapes": [path([(0, -0.1), (0, 0.1)], HULL_DARK, 0.04), ellipse(0, 0.13, 0.12, 0.12, "#FF6B8B", ol=0.03)]},
}
for i, x in enumerate(LAMP_XS):
    ATTACHMENTS["lamp%d" % i] = {"shapes": [ellipse(x, lamp_y(x), 0.17, 0.13, LAMP, ol=0.03)]}

SLOTS = [("underside", "body", "underside"), ("hatch", "hatch", "hatch"), ("antenna", "antenna", "antenna"),
         ("pilot", "pilot", "pilot"), ("dome", "dome", "dome"), ("domeBase", "dome", "domeBase"),
         ("hull", "body", "hull")] + [("lamp%d" % i, "body", "lamp%d" % i) for i in range(LAMPS)]

ON, DIM = "#FFFFFF", "#8A7F6A"
HATCH_DIM, HATCH_GLOW = "#A89A80", "#FFFFFF"


def run_lamps(c, d, laps):
    """The lamps light up one after another, `laps` times round in `d` seconds."""
    step = d / (LAMPS * laps)
    for i in range(LAMPS):
        keys = {0: DIM}
        for lap in range(laps):
            t = (lap * LAMPS + i) * step
            keys[round(t, 4)] = ON
            keys[round(t + step, 4)] = DIM
        c.tint("lamp%d" % i, sorted(keys.items()))


def clips():
    out = {}
    d = 1.6
    c = Clip(d)
    c.move("body", [(0, 0, 0), (d / 2, 0, 0.07), (d, 0, 0)])
    c.rot("body", [(0, 0), (d / 4, 1.5), (3 * d / 4, -1.5), (d, 0)])
    c.rot("antenna", [(0, 0), (d / 4, -8), (3 * d / 4, 8), (d, 0)])
    c.show("pilot", [(0, "pilot"), (1.2, "pilotBlink"), (1.32, "pilot")])
    c.tint("hatch", [(0, HATCH_DIM)])
    run_lamps(c, d, 1)
    out["idle"] = c.json()

    d = 0.6
    c = Clip(d)  # the approach: dips as it sets off, leans, rights itself
    c.move("body", [(0, 0, 0), (0.15, 0, -0.08, OUT_Q), (0.4, 0, 0.04), (d, 0, 0)])
    c.rot("body", [(0, 0), (0.2, -9, OUT_Q), (0.45, 3), (d, 0)])
    c.rot("antenna", [(0, 0), (0.2, 18), (0.4, -10), (d, 0)])
    c.tint("hatch", [(0, HATCH_DIM), (0.45, HATCH_DIM), (d, HATCH_GLOW)])
    run_lamps(c, d, 2)
    out["1"] = c.json()

    d = 0.7
    c = Clip(d)  # the grab: braces (squash), the hatch blazes, a pull upward at the end
    c.scale("body", [(0, 1, 1), (0.12, 1.08, 0.9, OUT_Q), (0.45, 1.04, 0.95), (0.58, 0.96, 1.06, OUT_BACK), (d, 1, 1)])
    c.move("body", [(0, 0, 0), (0.12, 0, 0.02), (0.5, 0, 0.01), (0.6, 0, 0.07, OUT_Q), (d, 0, 0)])
    c.tint("hatch", [(0, HATCH_GLOW), (0.2, "#FFF7D0"), (0.35, HATCH_GLOW), (0.5, "#FFF7D0"), (d, HATCH_GLOW)])
    c.show("pilot", [(0, "pilot")])
    c.move("pilot", [(0, 0, 0), (0.15, 0, 0.05, OUT_Q), (0.3, 0, 0), (0.45, 0, 0.05), (d, 0, 0)])
    run_lamps(c, d, 3)
    out["2"] = c.json()

    d = 0.7
    c = Clip(d)  # a flight sets off: leans into it, then levels out
    c.rot("body", [(0, 0), (0.2, -10, IN_Q), (0.5, -4), (d, 0)])
    c.scale("body", [(0, 1, 1), (0.2, 1.05, 0.96), (d, 1, 1)])
    c.rot("antenna", [(0, 0), (0.2, 20), (0.45, -12), (d, 0)])
    c.tint("hatch", [(0, HATCH_DIM)])
    run_lamps(c, d, 2)
    out["3"] = c.json()
    return out


def skeleton():
    return skeleton_doc(BONES, SLOTS, ATTACHMENTS, clips())


def beam():
    # One unit long below the pivot, which the UFO scales in y to reach a held character's feet;
    # its top reaches up under the hatch, where the saucer covers it.
    top, bottom, up = 0.24, 0.62, 0.12
    shapes = [poly([(-top, up), (top, up), (bottom, -1), (-bottom, -1)], "#FFF3A05C"),
              poly([(-top * 0.5, up), (top * 0.5, up), (bottom * 0.55, -1), (-bottom * 0.55, -1)], "#FFFBD666")]
    for y in (-0.25, -0.55, -0.85):
        w = top + (bottom - top) * -y
        shapes.append(ellipse(0, y, 2 * w * 0.95, 0.1, "#FFFFFF40"))
    return shape_set(shapes, (2 * bottom, 1 + up), pivot=(0, 0))


def make_template():
    ufo = node("UFO", comps=[
        {"type": "UFO", "_fixedJoint2D": ref("", "FixedJoint2D"), "_skeletonAnimation": ref("Look", "SkeletonAnimation"),
         "_beam": ref("Beam", "SpriteRenderer"), "_audioSource": ref("", "AudioSource"),
         "_beamAudioSource": ref("Sound", "AudioSource"), "bc_fly": "Audio/ufo_hum.sfx.json",
         "bc_grab": "Audio/ufo_beam.sfx.json", "bc_drop": "Audio/ufo_drop.sfx.json", "speed": 0.3},
        # Kinematic and moved by velocity: a held character is carried by the joint, not dragged.
        {"type": "Rigidbody2D", "bodyType": 1, "gravityScale": 0, "moveByVelocity": True},
        {"type": "FixedJoint2D", "enabled": False, "anchor": [0, ANCHOR_Y], "autoConfigureConnectedAnchor": False},
        {"type": "AudioSource", "loop": True},
    ], children=[
        node("Beam", pos=(0, ANCHOR_Y), active=False, comps=[
            {"type": "SpriteRenderer", "sprite": BEAM, "sortingOrder": ORDER_BEAM}]),
        node("Sound", comps=[{"type": "AudioSource"}]),
        node("Look", comps=[
            {"type": "SkeletonAnimation", "skeleton": SKEL, "animation": "idle", "loop": True},
            {"type": "SkeletonRenderer", "sortingOrder": ORDER_UFO}]),
    ])
    put_prefab("UFO", ufo)


def main():
    write_json(os.path.join(ROOT, "content", SKEL), skeleton())
    put_art(BEAM, beam())
    make_template()


if __name__ == "__main__":
    main()

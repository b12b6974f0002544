#!/usr/bin/env python3
"""Generates the art and templates of light and the sky: light beams (ordinary, calming and
killing), headlights, the telescopic mirror, the wooden mirror block, the lens, the light switch,
the sun and the moon. Run from the repository root:

    python3 scripts/art/make_light.py

Art goes to content/Art/Light/, templates to content/Assets/Prefabs/obstacles/.
"""
import math
import os
import sys

sys.path.insert(0, os.path.dirname(__file__))
from shapes import LINE, arc_points, ellipse, path, poly, rect, rrect, shape_set  # noqa: E402
from make_obstacles import ORDER_OBJECT, art_key, box, node, put_art, put_prefab, ref, sprite  # noqa: E402

DYNAMIC = 0
KINEMATIC = 1
ORDER_BEAM = 12  # over the characters (they draw at 10): light falls on what it hits
BEAM_H = 0.3     # nominal thickness of the beam art, world units
STEEL, STEEL_DARK, STEEL_LIT = "#8A94A6", "#5B6475", "#C9D2DA"
GLASS, GLASS_LIT = "#BFE6FF", "#F2FBFF"
# The three kinds of light: glow, halo, core. Ordinary light is warm, calming light a soft
# violet, killing light a hot red that reads as danger.
LIGHTS = {"Light": ("#FFE27A", "#FFF1B0", "#FFFDF0"),
          "Static": ("#9C8CFF", "#C9BEFF", "#F4F0FF"),
          "Kill": ("#FF2D20", "#FF5A3C", "#FFD9CC")}
SUN_R = 0.8    # the sun's disc, radius (its trigger disc is the same)
MOON_R = 0.72  # the moon's disc, radius


def key(name):
    return art_key("Light", name)


# --------------------------------------------------------------------------------- beams

def beam(kind):
    """A beam one unit long, from x = 0 (the pivot, where it leaves) to x = 1, BEAM_H thick: a wide
    faint glow, a brighter halo and a hot core, all plain rectangles so that stretching the beam
    to any length keeps its look."""
    glow, halo, core = LIGHTS[kind]
    s = [rect(0.5, 0, 1, BEAM_H, glow + "38"),
         rect(0.5, 0, 1, BEAM_H * 0.66, glow + "66"),
         rect(0.5, 0, 1, BEAM_H * 0.4, halo + "C8"),
         rect(0.5, 0, 1, BEAM_H * 0.16, core + "F8")]
    return shape_set(s, (1, BEAM_H), pivot=(0, 0))


def beam_tip(kind):
    """The splash of light where a beam ends, centred on the origin."""
    glow, halo, core = LIGHTS[kind]
    s = [ellipse(0, 0, 0.9, 0.9, glow + "38"), ellipse(0, 0, 0.56, 0.56, glow + "60"),
         ellipse(0, 0, 0.32, 0.32, halo + "C0"), ellipse(0, 0, 0.14, 0.14, core + "F8")]
    for a in (0, 60, 120):
        s.append(rect(0, 0, 0.62, 0.035, core + "90", rot=a))
    return shape_set(s, (0.9, 0.9))


def make_beams():
    for kind in LIGHTS:
        put_art(key("Beam%s.shape" % kind), beam(kind))
        put_art(key("BeamTip%s.shape" % kind), beam_tip(kind))


def shine_node(name, at="", kind="Light", shine_type=0, ignore=(), pos=None, rot=None, active=True, thickness=0.3):
    """A beam node at path `at` below its template's root (references start there): the beam
    sprite stretched from the node's origin and its tip glow. Ordinary and calming light share
    slot 0 of `lights` (a calming beam's template names the violet art there); killing light is
    slot 1."""
    tip = at + "/Tip" if at else "Tip"
    first = "Static" if kind == "Static" else "Light"
    comps = [{"type": "Shine", "_renderer": ref(at, "SpriteRenderer"),
              "lights": [key("Beam%s.shape" % first), key("BeamKill.shape")],
              "_tipRenderer": ref(tip, "SpriteRenderer"),
              "tipLights": [key("BeamTip%s.shape" % first), key("BeamTipKill.shape")],
              "lightY": thickness, "_shineType": shine_type},
             sprite(key("Beam%s.shape" % ("Kill" if shine_type == 2 else first)), ORDER_BEAM)]
    if ignore:
        comps[0]["ignoreObs"] = [ref(p, t) for p, t in ignore]
    return node(name, pos=pos, rot=rot, active=active, comps=comps,
                children=[node("Tip", comps=[sprite(key("BeamTip%s.shape" % first), ORDER_BEAM + 1)])])


def make_shine():
    for name, kind, t in (("Shine", "Light", 0), ("ShineStatic", "Static", 1), ("ShineKill", "Light", 2)):
        put_prefab(name, shine_node(name, "", kind, t))


# --------------------------------------------------------------------------------- headlight

def lamp_head(lit, glass_lit="#FFF6CF", housing=("#F4C542", "#D9A523", "#FFF0B8")):
    """A searchlight's head, pointing along +x from its pivot (the hinge): a housing that widens
    to a chrome rim, cooling fins at the back, and the glass, dark or glowing."""
    body, shade, shine = housing
    s = [rrect(-0.3, 0, 0.16, 0.36, STEEL_DARK, 0.05),
         poly([(-0.26, -0.2), (0.22, -0.3), (0.22, 0.3), (-0.26, 0.2)], body, ol=LINE),
         poly([(-0.22, -0.17), (0.2, -0.26), (0.2, -0.12), (-0.22, -0.06)], shade),
         path([(-0.18, 0.12), (0.14, 0.19)], shine, 0.05),
         rrect(0.27, 0, 0.14, 0.72, STEEL_LIT, 0.05),
         ellipse(0.36, 0, 0.14, 0.6, glass_lit if lit else "#5B6475", ol=LINE)]
    for x in (-0.34, -0.28):
        s.append(rect(x, 0, 0.025, 0.3, "#3F4756"))
    if lit:
        s.append(ellipse(0.38, 0.12, 0.05, 0.16, "#FFFFFF"))
    else:
        s.append(path([(0.35, 0.16), (0.37, 0.05)], "#8A94A6", 0.03))
    return shape_set(s, (0.8, 0.72), pivot=(0, 0))


def lamp_glow(glow="#FFE27A", halo="#FFF1B0"):
    """The light around the lit glass, centred on it."""
    return shape_set([ellipse(0, 0, 0.9, 1.0, glow + "40"), ellipse(0.05, 0, 0.5, 0.74, halo + "70")], (0.9, 1.0))


def lamp_stand():
    s = [poly([(-0.3, -0.7), (0.3, -0.7), (0.1, 0), (-0.1, 0)], STEEL_DARK, ol=LINE),
         rrect(0, -0.7, 0.8, 0.16, "#3F4756", 0.06),
         ellipse(0, 0, 0.3, 0.3, "#F4C542", ol=LINE),
         ellipse(0, 0, 0.1, 0.1, "#3D291F")]
    return shape_set(s, (0.8, 0.8), pivot=(0, 0))


def make_headlight():
    put_art(key("LampOff.shape"), lamp_head(False))
    put_art(key("LampOn.shape"), lamp_head(True))
    put_art(key("LampGlow.shape"), lamp_glow())
    put_art(key("LampStand.shape"), lamp_stand())
    # The killing lamp: a dark red housing with a red glass, so it reads as danger before it is lit.
    put_art(key("LampKillOff.shape"), lamp_head(False, housing=("#8E2A22", "#6B1E18", "#C0503F")))
    put_art(key("LampKillOn.shape"), lamp_head(True, "#FF8A70", ("#8E2A22", "#6B1E18", "#C0503F")))
    put_art(key("LampKillGlow.shape"), lamp_glow("#FF3B30", "#FF8A70"))
    for name, htype, state, kind in (("Headlight", 1, 1, "Light"), ("HeadlightTurn", 0, 0, "Light"),
                                     ("HeadlightKill", 1, 1, "Kill")):
        kill = kind == "Kill"
        off, on, glow = (("LampKillOff", "LampKillOn", "LampKillGlow") if kill else ("LampOff", "LampOn", "LampGlow"))
        settings = {"type": "Headlight", "_renderer": ref("Head/Art", "SpriteRenderer"),
                    "_sprites": [key(off + ".shape"), key(on + ".shape")], "_rayObj": ref("Head/Glow"),
                    "_angleTf": ref("Head"), "_shine": ref("Head/Beam", "Shine"), "_headlightType": htype,
                    "_state": state, "lightY": 0.3, "time": 1}
        if kill:
            # A finger held on it covers it: the one way past a killing lamp that never goes out.
            settings.update({"_shineType": 2, "_clickHideLight": True, "lightY": 0.36})
        put_prefab(name, node(name, comps=[
            settings,
            # The lamp's touch area: a finger held on it covers the light (when the level asks).
            box((1.0, 1.0), (0.15, 0), trigger=True),
        ], children=[
            node("Stand", comps=[sprite(key("LampStand.shape"), ORDER_OBJECT - 1)]),
            node("Head", children=[
                node("Art", comps=[sprite(key(off + ".shape"), ORDER_OBJECT)]),
                node("Glow", pos=(0.4, 0), comps=[sprite(key(glow + ".shape"), ORDER_OBJECT + 1)]),
                shine_node("Beam", "Head/Beam", shine_type=2 if kill else 0, pos=(0.4, 0)),
            ]),
        ]))


# --------------------------------------------------------------------------------- mirrors

MIRROR_COLOURS = [("Red", "#E8573F", "#C0402D"), ("Yellow", "#F4C542", "#D9A523"),
                  ("Blue", "#4C9BEB", "#3277C4"), ("Green", "#57C26B", "#3A9A4D")]
FACE_W, FACE_H = 1.1, 0.16  # a mirror face: its silvered side faces +y


def mirror_face(frame, frame_dark):
    """A framed mirror, the glass on its +y side, centred on the origin."""
    s = [rrect(0, -0.02, FACE_W + 0.12, FACE_H + 0.14, frame, 0.08),
         rrect(0, -0.07, FACE_W, 0.06, frame_dark, 0.03, ol=0),
         rrect(0, 0.03, FACE_W - 0.04, FACE_H - 0.02, "#DDEEFF", 0.04, ol=0.03),
         poly([(-0.4, -0.02), (-0.3, 0.1), (-0.22, 0.1), (-0.32, -0.02)], "#FFFFFF"),
         poly([(-0.16, -0.02), (-0.1, 0.08), (-0.06, 0.08), (-0.12, -0.02)], "#FFFFFF")]
    return shape_set(s, (FACE_W + 0.12, FACE_H + 0.14))


def pole():
    """The telescopic pole, one unit tall from its foot (the pivot) up, stretched to its length."""
    s = [rect(0, 0.5, 0.16, 1, STEEL), rect(-0.03, 0.5, 0.04, 1, STEEL_LIT), rect(0.05, 0.5, 0.03, 1, STEEL_DARK)]
    return shape_set(s, (0.16, 1), pivot=(0, 0))


def mirror_base():
    s = [rrect(0, 0.16, 0.7, 0.32, STEEL_DARK, 0.1), rrect(0, 0.22, 0.46, 0.08, STEEL_LIT, 0.04, ol=0),
         ellipse(0, 0.32, 0.22, 0.22, "#F4C542", ol=LINE)]
    return shape_set(s, (0.7, 0.4), pivot=(0, 0))


def make_adjust_mirror():
    keys = []
    for name, c, d in MIRROR_COLOURS:
        k = key("Mirror%s.shape" % name)
        put_art(k, mirror_face(c, d))
        keys.append(k)
    put_art(key("MirrorPole.shape"), pole())
    put_art(key("MirrorBase.shape"), mirror_base())
    for name, dynamic in (("AdjustMirror", False), ("AdjustMirrorPole", True)):
        settings = {"type": "AdjustMirror", "_shine": ref("Head/Beam", "Shine"), "mirrorTf": ref("Head"),
                    "handleTf": ref("Pole"), "_handleSprite": ref("Pole", "SpriteRenderer"),
                    "_renderer": ref("Head/Face", "SpriteRenderer"), "_sprites": keys, "lightAngel": 90}
        children = []
        if dynamic:
            settings.update({"Dynamic": True, "startPos": [0, 0.6], "endPos": [0, 2.6], "time": 1,
                             "_audioSource": ref("", "AudioSource"), "bc_telescopic": "Audio/telescopic.sfx.json"})
            children += [node("Pole", comps=[sprite(key("MirrorPole.shape"), ORDER_OBJECT - 1, size=[0.16, 0.6])]),
                         node("Base", comps=[sprite(key("MirrorBase.shape"), ORDER_OBJECT)])]
        else:
            children += [node("Pole", active=False, comps=[sprite(key("MirrorPole.shape"), ORDER_OBJECT - 1)])]
        # The face is turned 45 degrees, "/": light from the left goes up (the head's beam leaves at 90).
        children.append(node("Head", pos=(0, 0.6) if dynamic else None, children=[
            node("Face", rot=45, comps=[sprite(keys[2], ORDER_OBJECT + 1), box((FACE_W, FACE_H)),
                                         {"type": "AdjustMirrorCell", "_shine": ref("Head/Beam", "Shine")}]),
            shine_node("Beam", "Head/Beam", active=False, ignore=[("Head/Face", "AdjustMirrorCell")]),
        ]))
        comps = [settings]
        if dynamic:
            comps.append({"type": "AudioSource"})
        put_prefab(name, node(name, comps=comps, children=children))


def turn_hub():
    """The hub a turnable mirror pivots on: a brass disc ringed by two curved arrows, one each
    way round, that say the mirror can be turned. Centred on the origin."""
    s = [ellipse(0, 0, 1.5, 1.5, "#FFFFFF30")]
    for a0, a1 in ((30, 150), (210, 330)):
        arc = arc_points(0, 0, 0.62, 0.62, a0, a1, 12)
        s.append(path(arc, "#FFF6CF", 0.09, ol=0.03))
        # An arrowhead at each end of each arc, pointing along it.
        for end, towards in ((arc[-1], a1 + 90), (arc[0], a0 - 90)):
            t = math.radians(towards)
            n = math.radians(towards - 90)
            tip = (end[0] + 0.14 * math.cos(t), end[1] + 0.14 * math.sin(t))
            b1 = (end[0] + 0.1 * math.cos(n), end[1] + 0.1 * math.sin(n))
            b2 = (end[0] - 0.1 * math.cos(n), end[1] - 0.1 * math.sin(n))
            s.append(poly([tip, b1, b2], "#FFF6CF", ol=0.03))
    s += [ellipse(0, 0, 0.42, 0.42, STEEL_DARK, ol=LINE), ellipse(0, 0, 0.26, 0.26, "#F4C542", ol=LINE),
          ellipse(-0.04, 0.04, 0.08, 0.08, "#FFF0B8")]
    return shape_set(s, (1.5, 1.5))


def make_twist_mirror():
    """A mirror on a post that the player turns with two fingers. The post stays; the hub turns
    the face and its outgoing beam together (TwistRotate on "Turn"), so the beam leaves at
    `lightAngel` to the hub whichever way the mirror faces. A level sets the post's length (its
    sprite's size), where the mirror starts and how far it turns."""
    put_art(key("MirrorHub.shape"), turn_hub())
    keys = [key("Mirror%s.shape" % name) for name, _, _ in MIRROR_COLOURS]
    settings = {"type": "AdjustMirror", "_shine": ref("Turn/Head/Beam", "Shine"), "mirrorTf": ref("Turn/Head"),
                "handleTf": ref("Post"), "_handleSprite": ref("Post", "SpriteRenderer"),
                "_renderer": ref("Turn/Head/Face", "SpriteRenderer"), "_sprites": keys, "lightAngel": 90,
                "_Color": 1}
    turn = node("Turn", comps=[
        {"type": "TwistRotate", "_minAngle": -45, "_maxAngle": 45, "_snapAngle": 15},
        # The fingers' hold, wider than the thin face; on the layer beams ignore, so light meets
        # only the face.
        box((2.2, 2.2), trigger=True),
        sprite(key("MirrorHub.shape"), ORDER_OBJECT),
    ], children=[node("Head", children=[
        node("Face", rot=45, comps=[sprite(keys[1], ORDER_OBJECT + 1), box((FACE_W, FACE_H)),
                                     {"type": "AdjustMirrorCell", "_shine": ref("Turn/Head/Beam", "Shine")}]),
        shine_node("Beam", "Turn/Head/Beam", active=False, ignore=[("Turn/Head/Face", "AdjustMirrorCell")]),
    ])])
    turn["layer"] = 2
    # The post hangs from the hub down to the ground: its sprite is drawn upwards from its foot,
    # so it is turned over.
    post = node("Post", rot=180, comps=[sprite(key("MirrorPole.shape"), ORDER_OBJECT - 1, size=[0.16, 3])])
    put_prefab("AdjustMirrorTwist", node("AdjustMirrorTwist", comps=[settings], children=[post, turn]))


WOOD, WOOD_DARK, WOOD_LIGHT = "#D39A5C", "#A86F3B", "#EDBE86"
BLOCK = 0.9


def wooden_block():
    """A wooden crate, centred on the origin."""
    b = BLOCK
    s = [rrect(0, 0, b, b, WOOD, 0.08)]
    for i in range(3):
        y = -b / 2 + 0.12 + (b - 0.24) * (i + 0.5) / 3
        s.append(rrect(0.06, y, b - 0.34, (b - 0.24) / 3 - 0.03, WOOD_LIGHT if i == 1 else WOOD, 0.03, ol=0.025))
    s.append(path([(-b / 2 + 0.3, -b / 2 + 0.14), (b / 2 - 0.14, b / 2 - 0.14)], WOOD_DARK, 0.09, ol=0.02))
    for x, y in ((b / 2 - 0.12, b / 2 - 0.12), (b / 2 - 0.12, -b / 2 + 0.12)):
        s.append(ellipse(x, y, 0.07, 0.07, "#5B4A44"))
    return shape_set(s, (b, b))


GLASS_W = 0.34  # the mirror's strip on the crate's left side


def wooden_mirror_glass():
    """The mirror strip on the crate's left side: silvered glass set "/" in a dark frame, so light
    from the left goes up. Centred on the origin; its bounds are where light counts as on it."""
    w, h = GLASS_W, BLOCK
    s = [rrect(0, 0, w, h, "#6E4A2A", 0.06),
         poly([(-w / 2 + 0.05, -h / 2 + 0.05), (w / 2 - 0.05, -h / 2 + 0.05), (w / 2 - 0.05, h / 2 - 0.05)], "#8FA3B8"),
         path([(-w / 2 + 0.06, -h / 2 + 0.08), (w / 2 - 0.06, h / 2 - 0.08)], "#DDEEFF", 0.09, ol=0.02),
         path([(-w / 2 + 0.1, -h / 2 + 0.24), (-w / 2 + 0.16, -h / 2 + 0.36)], "#FFFFFF", 0.025)]
    return shape_set(s, (w, h))


def make_wooden_mirror():
    put_art(key("WoodenBlock.shape"), wooden_block())
    put_art(key("WoodenGlass.shape"), wooden_mirror_glass())
    b = BLOCK
    # Light from the left lands on the glass strip and goes up; light from anywhere else lands on
    # the wood and stops there.
    put_prefab("WoodenMirror", node("WoodenMirror", comps=[
        {"type": "WoodenMirror", "_centerMass": ref("CenterMass"), "_rigidbody2D": ref("", "Rigidbody2D"),
         "_mirror": ref("Glass", "Mirror"), "_shine": ref("Beam", "Shine"), "lightAngel": 90, "_mass": 2,
         "_physicsMaterialType": 1, "_friction": 0.4},
        {"type": "Rigidbody2D", "bodyType": DYNAMIC, "mass": 2},
        box((b, b)),
    ], children=[
        node("Art", comps=[sprite(key("WoodenBlock.shape"), ORDER_OBJECT)]),
        node("Glass", pos=(-b / 2 + GLASS_W / 2, 0), comps=[sprite(key("WoodenGlass.shape"), ORDER_OBJECT + 1),
                                                          {"type": "Mirror", "_shine": ref("Beam", "Shine")}]),
        node("CenterMass", pos=(0, -b * 0.2)),
        shine_node("Beam", "Beam", active=False, ignore=[("", "WoodenMirror")]),
    ]))


# --------------------------------------------------------------------------------- lens

def lens_glass():
    """A convex lens seen edge on: a tall lentil of glass in a brass ring, centred on the origin."""
    s = [ellipse(0, 0, 0.42, 1.2, "#C9A24A", ol=LINE),
         ellipse(0, 0, 0.32, 1.08, GLASS, ol=0.025),
         ellipse(-0.05, 0.22, 0.08, 0.42, GLASS_LIT),
         ellipse(0.06, -0.3, 0.05, 0.18, "#FFFFFF")]
    return shape_set(s, (0.42, 1.2))


def lens_stand():
    s = [rect(0, -0.45, 0.12, 0.9, STEEL_DARK, ol=0.03), rrect(0, -0.9, 0.7, 0.16, "#3F4756", 0.06),
         ellipse(0, 0, 0.2, 0.2, "#C9A24A", ol=LINE)]
    return shape_set(s, (0.7, 1.0), pivot=(0, 0))


def make_lens():
    put_art(key("LensGlass.shape"), lens_glass())
    put_art(key("LensStand.shape"), lens_stand())
    put_prefab("Lens", node("Lens", comps=[
        {"type": "Lens", "pointTf": ref("Body"), "_shine": ref("Body/Beam", "Shine"), "lightY": 0.36},
    ], children=[
        node("Stand", pos=(0, -0.6), comps=[sprite(key("LensStand.shape"), ORDER_OBJECT - 1)]),
        node("Body", children=[
            node("Glass", comps=[sprite(key("LensGlass.shape"), ORDER_OBJECT), box((0.3, 1.1)),
                                 {"type": "LensCell", "_shine": ref("Body/Beam", "Shine")}]),
            shine_node("Beam", "Body/Beam", active=False, shine_type=2, ignore=[("Body/Glass", "LensCell")]),
        ]),
    ]))


# --------------------------------------------------------------------------------- light switch

def light_switch(lit):
    """A light sensor on a post: a round eye behind glass that glows when lit, on a panel with a
    sun mark. Its origin is at the foot of the post."""
    s = [rrect(0, 0.35, 0.18, 0.7, STEEL_DARK, 0.06),
         rrect(0, 0.95, 0.78, 0.62, "#3F4756", 0.14),
         rrect(0, 0.95, 0.64, 0.48, "#2B313C", 0.1, ol=0),
         ellipse(0, 0.95, 0.4, 0.4, "#FFE27A" if lit else "#59627A", ol=LINE),
         ellipse(-0.06, 1.01, 0.12, 0.12, "#FFFFFF" if lit else "#7C86A0")]
    if lit:
        s.insert(0, ellipse(0, 0.95, 1.1, 1.1, "#FFE27A50"))
    for i in range(8):
        a = math.radians(i * 45)
        s.append(path([(0.25 * math.cos(a), 0.95 + 0.25 * math.sin(a)), (0.3 * math.cos(a), 0.95 + 0.3 * math.sin(a))],
                      "#FFE27A" if lit else "#8D96AD", 0.035))
    s.append(rrect(0, 0.02, 0.5, 0.1, "#3F4756", 0.04))
    return shape_set(s, (1.1, 1.35), pivot=(0, 0))


def make_light_switch():
    put_art(key("SwitchDark.shape"), light_switch(False))
    put_art(key("SwitchLit.shape"), light_switch(True))
    put_prefab("PhotosensitiveSwitch", node("PhotosensitiveSwitch", comps=[
        {"type": "PhotosensitiveSwitch", "_renderer": ref("Art", "SpriteRenderer"),
         "_sprites": [key("SwitchDark.shape"), key("SwitchLit.shape")],
         "_audioSource": ref("", "AudioSource"), "bc_lit": "Audio/light_on.sfx.json",
         "bc_dark": "Audio/light_off.sfx.json"},
        {"type": "AudioSource"},
        # The eye: what a beam must hit.
        box((0.62, 0.5), (0, 0.95)),
    ], children=[node("Art", comps=[sprite(key("SwitchDark.shape"), ORDER_OBJECT)])]))


# --------------------------------------------------------------------------------- sky

def sun():
    """A round, smiling sun with a ring of soft triangular rays and a halo, centred on the origin."""
    s = [ellipse(0, 0, SUN_R * 3.2, SUN_R * 3.2, "#FFE27A38"),  # halo
         ellipse(0, 0, SUN_R * 2.7, SUN_R * 2.7, "#FFD65A50")]
    n = 12
    for i in range(n):
        a = math.radians(90 + 360.0 * i / n)
        long_ray = i % 2 == 0
        r_out = SUN_R * (1.55 if long_ray else 1.35)
        half = math.radians(9)
        base = SUN_R * 0.92
        pts = [(base * math.cos(a - half), base * math.sin(a - half)), (r_out * math.cos(a), r_out * math.sin(a)),
               (base * math.cos(a + half), base * math.sin(a + half))]
        s.append(poly(pts, "#FFB938" if long_ray else "#FFC94D", ol=LINE))
    s.append(ellipse(0, 0, SUN_R * 2, SUN_R * 2, "#FFD23F", ol=LINE))
    s.append(ellipse(-SUN_R * 0.08, SUN_R * 0.12, SUN_R * 1.55, SUN_R * 1.5, "#FFE680"))
    s.append(ellipse(-SUN_R * 0.42, SUN_R * 0.45, SUN_R * 0.42, SUN_R * 0.26, "#FFF6C8", rot=30))
    # A calm face: two eyes, a smile, rosy cheeks.
    for x in (-0.26, 0.26):
        s.append(ellipse(x, 0.1, 0.12, 0.17, "#5A3A1E"))
        s.append(ellipse(x + 0.025, 0.14, 0.045, 0.06, "#FFFFFF"))
        s.append(ellipse(x * 1.55, -0.12, 0.2, 0.12, "#FF9F6E90"))
    s.append(path(arc_points(0, -0.05, 0.2, 0.16, 200, 340, 8), "#5A3A1E", 0.05))
    size = SUN_R * 3.2
    return shape_set(s, (size, size))


def moon():
    """A pale crescent moon with craters and a sleeping face, turned to its right, centred on the origin."""
    r = MOON_R
    outer = arc_points(0, 0, r, r, 60, 300, 24)
    # The inner edge of the crescent: an arc of a circle shifted right, back from bottom to top.
    cx, ri = r * 0.55, r * 0.82
    inner = arc_points(cx, 0, ri, ri, 250, 110, 20)
    s = [ellipse(0, 0, r * 3.0, r * 3.0, "#E8F1FF30"),  # glow
         poly(outer + inner, "#F4EBC8", ol=LINE)]
    shade_outer = arc_points(0, 0, r * 0.86, r * 0.86, 120, 250, 14)
    shade_inner = arc_points(-r * 0.1, 0, r * 0.62, r * 0.72, 240, 130, 12)
    s.append(poly(shade_outer + shade_inner, "#E3D6A6"))
    for (x, y, d) in ((-0.45, 0.22, 0.16), (-0.36, -0.3, 0.12), (-0.56, -0.04, 0.09)):
        s.append(ellipse(x, y, d, d, "#D8C88F", ol=0.02, outline="#C2B077"))
    # A closed, sleeping eye and a small smile on the inner edge.
    s.append(path(arc_points(-0.16, 0.16, 0.09, 0.06, 200, 340, 6), "#5A4A3A", 0.04))
    s.append(path(arc_points(-0.12, -0.12, 0.07, 0.05, 200, 340, 6), "#5A4A3A", 0.035))
    size = r * 3.0
    return shape_set(s, (size, size))


def make_sky():
    put_art(key("Sun.shape"), sun())
    put_art(key("Moon.shape"), moon())
    # A weightless body with a trigger disc: the sun reports what it overlaps while a finger moves
    # it, and nothing pushes it.
    put_prefab("SunObs", node("SunObs", comps=[
        {"type": "SunObs"},
        {"type": "Rigidbody2D", "bodyType": DYNAMIC, "gravityScale": 0, "freezeRotation": True},
        {"type": "CircleCollider2D", "radius": SUN_R, "isTrigger": True},
    ], children=[node("Art", comps=[sprite(key("Sun.shape"), ORDER_OBJECT)])]))
    put_prefab("MoonObs", node("MoonObs", comps=[
        {"type": "MoonObs"},
        {"type": "CircleCollider2D", "radius": MOON_R, "isTrigger": True},
    ], children=[node("Art", comps=[sprite(key("Moon.shape"), ORDER_OBJECT - 1)])]))


def main():
    make_beams()
    make_shine()
    make_headlight()
    make_adjust_mirror()
    make_twist_mirror()
    make_wooden_mirror()
    make_lens()
    make_light_switch()
    make_sky()


if __name__ == "__main__":
    main()

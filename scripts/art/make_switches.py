#!/usr/bin/env python3
"""Generates the switches' and the portals' art and templates: the pressure button, the lever,
the arcade console, the DJ desk, the loudspeaker with its sound waves, the door portals and the
hole portal. Run from the repository root:

    python3 scripts/art/make_switches.py

Art goes to content/Art/Switches/ and content/Art/Portals/, templates to
content/Assets/Prefabs/obstacles/. Everything stands on its origin except the hole portal, which
is centred on it (it lies in a floor or, turned, in a wall).
"""
import os
import sys

sys.path.insert(0, os.path.dirname(__file__))
from shapes import LINE, arc_points, ellipse, path, poly, rect, rrect, shape_set, star_points  # noqa: E402
from make_obstacles import ORDER_OBJECT, art_key, box, node, put_art, put_prefab, ref, sprite  # noqa: E402

# Red, Yellow, Blue, Green: the colour order of every sprite list here.
COLOURS = [("Red", "#E8573F", "#C0402D", "#FFB3A6"), ("Yellow", "#F4C542", "#D9A523", "#FFF0B8"),
           ("Blue", "#4C9BEB", "#3277C4", "#BFE0FF"), ("Green", "#57C26B", "#3A9A4D", "#CDF2C8")]
STEEL, STEEL_LIT, STEEL_DARK = "#8A94A6", "#B8C1CF", "#5B6475"
PASSIVE, AUTO = 0, 1
STATIC = 2


def glyph(name, cx, cy, r, colour="#FFFFFFDD"):
    """A white mark per colour (dot, star, diamond, triangle), so colours read without hue."""
    if name == "Red":
        return [ellipse(cx, cy, r * 1.1, r * 1.1, colour)]
    if name == "Yellow":
        return [poly(star_points(cx, cy, r, r * 0.45), colour)]
    if name == "Blue":
        return [poly([(cx, cy + r), (cx + r * 0.85, cy), (cx, cy - r), (cx - r * 0.85, cy)], colour)]
    return [poly([(cx, cy + r * 0.9), (cx + r, cy - r * 0.7), (cx - r, cy - r * 0.7)], colour)]


def sw(name):
    return art_key("Switches", name)


def audio():
    return {"type": "AudioSource"}


# --------------------------------------------------------------------------------------------
# The pressure button: a steel plate flush with the floor and a coloured cap that sinks when
# pressed (its node's origin is the cap's foot, so scaling y pushes it down into the plate).

BUTTON_W = 1.1


def make_button():
    plate = [rrect(0, 0.06, BUTTON_W, 0.14, STEEL, 0.06),
             rrect(0, 0.1, BUTTON_W - 0.16, 0.04, STEEL_LIT, 0.02, ol=0)]
    for x in (-BUTTON_W / 2 + 0.12, BUTTON_W / 2 - 0.12):
        plate.append(ellipse(x, 0.05, 0.07, 0.07, STEEL_DARK))
    put_art(sw("ButtonPlate.shape"), shape_set(plate, (BUTTON_W, 0.14)))
    keys = []
    for name, fill, dark, light in COLOURS:
        cap = [rrect(0, 0.11, 0.74, 0.22, fill, 0.09),
               rrect(0, 0.04, 0.66, 0.06, dark, 0.03, ol=0),
               rrect(-0.1, 0.17, 0.36, 0.04, light, 0.02, ol=0)] + glyph(name, 0.22, 0.12, 0.05)
        k = sw("ButtonCap%s.shape" % name)
        put_art(k, shape_set(cap, (0.74, 0.22)))
        keys.append(k)
    put_prefab("ButtonSwitch", node("ButtonSwitch", comps=[
        {"type": "ButtonSwitch", "buttonTf": ref("Cap"), "_renderer": ref("Cap", "SpriteRenderer"), "_sprites": keys,
         "_audioSource": ref("", "AudioSource"), "bc_button": "Audio/button.sfx.json", "time": 0.12,
         "_mutualType": AUTO},
        box((0.9, 0.45), (0, 0.26), trigger=True),
        audio(),
    ], children=[
        node("Cap", pos=(0, 0.08), comps=[sprite(keys[0], ORDER_OBJECT)]),
        node("Plate", comps=[sprite(sw("ButtonPlate.shape"), ORDER_OBJECT + 1)]),
    ]))


# --------------------------------------------------------------------------------------------
# The lever: a riveted box with a slot, the handle turning about the slot (0 upright, -70 thrown
# to the right). The handle's knob takes the colour.

def make_lever():
    base = [rrect(0, 0.2, 0.84, 0.4, "#6E7F99", 0.1),
            rrect(0, 0.36, 0.5, 0.08, "#3D291F", 0.04, ol=0),
            rrect(0, 0.07, 0.7, 0.06, "#5B6A82", 0.03, ol=0)]
    for x in (-0.3, 0.3):
        base.append(ellipse(x, 0.2, 0.08, 0.08, "#C9D2DA", ol=0.02))
    # "Off" and "on" marks either side of the slot: a ring on the left, a bar on the right.
    base.append(ellipse(-0.24, 0.46, 0.1, 0.1, "#00000000", ol=0.03))
    base.append(path([(0.24, 0.41), (0.24, 0.51)], "#3D291F", 0.035))
    put_art(sw("LeverBase.shape"), shape_set(base, (0.84, 0.52)))
    keys = []
    for name, fill, dark, light in COLOURS:
        handle = [path([(0, 0), (0, 0.74)], STEEL_DARK, 0.11, ol=LINE),
                  path([(0.0, 0.06), (0.0, 0.7)], STEEL_LIT, 0.035),
                  ellipse(0, 0.82, 0.3, 0.3, fill, ol=LINE),
                  ellipse(-0.05, 0.87, 0.1, 0.08, light)] + glyph(name, 0.03, 0.8, 0.05)
        k = sw("LeverHandle%s.shape" % name)
        put_art(k, shape_set(handle, (0.3, 0.97)))
        keys.append(k)
    put_prefab("HandleSwitch", node("HandleSwitch", comps=[
        {"type": "HandleSwitch", "handleTf": ref("Handle"), "handleRenderer": ref("Handle", "SpriteRenderer"),
         "_handleSprites": keys, "_audioSource": ref("", "AudioSource"), "bc_open": "Audio/lever.sfx.json",
         "time": 0.35, "_mutualType": PASSIVE},
        box((1.3, 1.3), (0, 0.65), trigger=True),
        audio(),
    ], children=[
        node("Handle", pos=(0, 0.36), comps=[sprite(keys[0], ORDER_OBJECT)]),
        node("Base", comps=[sprite(sw("LeverBase.shape"), ORDER_OBJECT + 1)]),
    ]))


# --------------------------------------------------------------------------------------------
# The arcade console: a cabinet with a dark screen; on, the screen lights with a little game.

def make_console():
    body = [poly([(-0.5, 0), (0.5, 0), (0.5, 1.75), (0.42, 1.9), (-0.42, 1.9), (-0.5, 1.75)], "#6A4BA3", ol=LINE),
            rrect(0, 1.72, 0.84, 0.22, "#F4C542", 0.06),
            rrect(0, 1.16, 0.76, 0.62, "#2A1B4A", 0.08),
            rrect(0, 1.16, 0.64, 0.5, "#1B2330", 0.05, ol=0.02),
            poly([(-0.5, 0.78), (0.5, 0.78), (0.56, 0.62), (-0.56, 0.62)], "#7F62B8", ol=LINE),
            ellipse(-0.24, 0.72, 0.1, 0.06, "#3D291F"),
            path([(-0.24, 0.72), (-0.2, 0.86)], "#3D291F", 0.04),
            ellipse(-0.19, 0.89, 0.1, 0.1, "#E8573F", ol=0.02),
            ellipse(0.14, 0.71, 0.11, 0.07, "#57C26B", ol=0.02),
            ellipse(0.32, 0.71, 0.11, 0.07, "#4C9BEB", ol=0.02),
            rrect(0, 0.3, 0.36, 0.14, "#2A1B4A", 0.04, ol=0.02),
            rect(0, 0.3, 0.12, 0.04, "#F4C542")]
    for x in (-0.28, -0.14, 0, 0.14, 0.28):
        body.append(rect(x, 1.72, 0.06, 0.1, "#E8573F"))
    put_art(sw("Console.shape"), shape_set(body, (1.12, 1.9)))
    lit = [rrect(0, 1.16, 0.64, 0.5, "#2E8B57", 0.05, ol=0.02),
           rrect(0, 1.16, 0.56, 0.42, "#59E38F", 0.03, ol=0)]
    # A pixel invader and a score line.
    for cx, cy in ((-0.08, 1.2), (0.08, 1.2), (-0.12, 1.12), (0, 1.12), (0.12, 1.12), (-0.16, 1.04), (0.16, 1.04),
                   (-0.04, 1.28), (0.04, 1.28)):
        lit.append(rect(cx, cy, 0.07, 0.07, "#1B4D2E"))
    for x in (-0.2, -0.12, -0.04):
        lit.append(rect(x, 1.34, 0.05, 0.03, "#1B4D2E"))
    lit.append(rrect(0, 1.16, 0.8, 0.66, "#59E38F30", 0.1, ol=0))
    put_art(sw("ConsoleOn.shape"), shape_set(lit, (0.8, 0.66)))
    put_prefab("GameConsole", node("GameConsole", comps=[
        {"type": "GameConsole", "_onTf": ref("Screen"), "_audioSource": ref("", "AudioSource"),
         "bc_console": "Audio/console.sfx.json", "_mutualType": PASSIVE},
        box((1.4, 1.6), (0, 0.8), trigger=True),
        audio(),
    ], children=[
        node("Art", comps=[sprite(sw("Console.shape"), ORDER_OBJECT)]),
        node("Screen", active=False, comps=[sprite(sw("ConsoleOn.shape"), ORDER_OBJECT + 1)]),
    ]))


# --------------------------------------------------------------------------------------------
# The DJ desk: two turntables and a mixer on a solid desk; on, the records glow and the level
# meters light up.

DJ_W, DJ_H = 1.9, 0.9


def make_dj():
    desk = [rrect(0, DJ_H / 2, DJ_W, DJ_H, "#3B3F52", 0.1),
            rrect(0, DJ_H - 0.08, DJ_W - 0.1, 0.1, "#5D6282", 0.04, ol=0),
            rrect(0, 0.36, DJ_W - 0.4, 0.36, "#2A2D3B", 0.06, ol=0.03)]
    for i in range(7):
        desk.append(rrect(-0.6 + i * 0.2, 0.36, 0.1, 0.24, "#4A4E69", 0.03, ol=0))
    for x in (-0.52, 0.52):
        desk += [ellipse(x, DJ_H + 0.04, 0.7, 0.22, "#1B1D27", ol=LINE),
                 ellipse(x, DJ_H + 0.05, 0.44, 0.13, "#2F3242", ol=0),
                 ellipse(x, DJ_H + 0.05, 0.12, 0.05, "#E8573F", ol=0)]
    desk += [rrect(0, DJ_H + 0.05, 0.26, 0.14, "#5D6282", 0.04),
             rect(-0.05, DJ_H + 0.05, 0.03, 0.1, "#C9D2DA"), rect(0.05, DJ_H + 0.05, 0.03, 0.1, "#C9D2DA")]
    put_art(sw("DJDesk.shape"), shape_set(desk, (DJ_W, DJ_H + 0.2)))
    on = []
    heights = (0.1, 0.18, 0.24, 0.16, 0.22, 0.12, 0.2)
    meter = ("#57C26B", "#57C26B", "#F4C542", "#E8573F")
    for i, h in enumerate(heights):
        x = -0.6 + i * 0.2
        steps = int(round(h / 0.06))
        for j in range(steps):
            on.append(rect(x, 0.27 + j * 0.06, 0.08, 0.04, meter[min(j, 3)]))
    for x in (-0.52, 0.52):
        on += [ellipse(x, DJ_H + 0.05, 0.8, 0.3, "#FF7AD930", ol=0),
               path(arc_points(x, DJ_H + 0.05, 0.28, 0.085, 200, 320, 6), "#FF7AD9", 0.03)]
    put_art(sw("DJDeskOn.shape"), shape_set(on, (DJ_W, DJ_H + 0.3)))
    put_prefab("DJConsole", node("DJConsole", comps=[
        {"type": "DJConsole", "_onTf": ref("Lights"), "_audioSource": ref("", "AudioSource"),
         "bc_dj": "Audio/dj.sfx.json", "_mutualType": PASSIVE},
        box((DJ_W + 0.8, 1.4), (0, 0.7), trigger=True),
        audio(),
    ], children=[
        node("Art", comps=[sprite(sw("DJDesk.shape"), ORDER_OBJECT)]),
        node("Lights", active=False, comps=[sprite(sw("DJDeskOn.shape"), ORDER_OBJECT + 1)]),
        # The desk is solid (a cat can stand on it, a beam stops on it) and answers its tag.
        node("Desk", comps=[box((DJ_W, DJ_H), (0, DJ_H / 2)), {"type": "ObsPart"}]),
    ]))


# --------------------------------------------------------------------------------------------
# The loudspeaker: a cabinet with two cones; while the music plays, sound waves and notes pulse
# either side of it (three frames, 0.8 s each).

def note(cx, cy, s, colour):
    return [ellipse(cx, cy, 0.13 * s, 0.1 * s, colour, ol=0.02, rot=20),
            path([(cx + 0.06 * s, cy + 0.02 * s), (cx + 0.06 * s, cy + 0.26 * s), (cx + 0.14 * s, cy + 0.2 * s)],
                 colour, 0.035)]


def make_speaker():
    cab = [rrect(0, 0.68, 0.86, 1.36, "#3B3F52", 0.12),
           rrect(0, 0.68, 0.74, 1.24, "#2F3242", 0.08, ol=0),
           ellipse(0, 0.94, 0.58, 0.58, "#1B1D27", ol=LINE), ellipse(0, 0.94, 0.4, 0.4, "#4A4E69", ol=0.02),
           ellipse(0, 0.94, 0.14, 0.14, "#2F3242", ol=0.02),
           ellipse(0, 0.36, 0.4, 0.4, "#1B1D27", ol=LINE), ellipse(0, 0.36, 0.26, 0.26, "#4A4E69", ol=0.02),
           ellipse(0, 0.36, 0.1, 0.1, "#2F3242", ol=0.02),
           rrect(0, 0.04, 0.7, 0.08, "#2A2D3B", 0.03, ol=0)]
    for x in (-0.32, 0.32):
        cab.append(ellipse(x, 1.28, 0.05, 0.05, "#8A94A6"))
    put_art(sw("Speaker.shape"), shape_set(cab, (0.86, 1.36)))
    wave = "#FFD23F"
    frames = []
    for i in range(3):
        s = []
        for j in range(i + 1):
            r = 0.2 + j * 0.2
            s.append(path(arc_points(0, 0, r, r * 1.3, 135, 225, 10), wave, 0.1, ol=0.03))
        s += note(-0.45 - 0.1 * i, 0.42 + 0.12 * i, 1.5, "#FF7AD9" if i % 2 else "#7AD7FF")
        k = sw("SpeakerWave%d.shape" % (i + 1))
        put_art(k, shape_set(s, (0.9, 1.2)))
        frames.append(k)

    def effect(name, x, side):
        return node(name, pos=(x, 0.9), scale=[side, 1, 1], children=[
            node("Frame%d" % (i + 1), active=(i == 0), comps=[sprite(k, ORDER_OBJECT + 1)]) for i, k in enumerate(frames)])

    put_prefab("SmallSpeaker", node("SmallSpeaker", comps=[
        {"type": "SmallSpeaker", "_effectLeftTf": ref("WavesLeft"), "_effectRightTf": ref("WavesRight"),
         "_audioSource": ref("", "AudioSource"), "bc_music": "Audio/speaker.sfx.json"},
        audio(),
    ], children=[
        node("Art", comps=[sprite(sw("Speaker.shape"), ORDER_OBJECT)]),
        effect("WavesLeft", -0.5, 1), effect("WavesRight", 0.5, -1),
    ]))


# --------------------------------------------------------------------------------------------
# Portals. A door portal is an arch in its colour around a swirling doorway; the hole portal is
# a dark swirl in the ground. Both carry a beam, dark until light enters the partner portal: then
# it shines out of this one (it passes through its own portal).

DOOR_W, DOOR_H = 1.3, 2.0


def beam(pos, rot=None):
    n = {"prefab": "Assets/Prefabs/obstacles/Shine.prefab", "name": "Beam", "transform": {"position": list(pos)},
         "overrides": {"Shine": {"hasLight": False, "ignoreObs": [ref("")]}}}
    if rot is not None:
        n["transform"]["rotation"] = rot
    return n


def swirl(cx, cy, rx, ry, colour, turns=3):
    out = []
    for i in range(turns):
        k = 1 - i / turns
        out.append(path(arc_points(cx, cy, rx * k, ry * k, 30 + 120 * i, 300 + 120 * i, 10), colour, 0.05))
    return out


def make_door_portals():
    keys = []
    for name, fill, dark, light in COLOURS:
        pts = [(-DOOR_W / 2, 0)] + arc_points(0, DOOR_H - 0.6, DOOR_W / 2, 0.6, 180, 0, 12) + [(DOOR_W / 2, 0)]
        inner = [(-DOOR_W / 2 + 0.2, 0.05)] + arc_points(0, DOOR_H - 0.62, DOOR_W / 2 - 0.2, 0.45, 180, 0, 12) + \
            [(DOOR_W / 2 - 0.2, 0.05)]
        s = [poly(pts, fill, ol=LINE),
             poly(inner, "#221A3A", ol=LINE),
             ellipse(0, 0.95, 0.8, 1.3, dark + "90", ol=0)]
        s += swirl(0, 0.95, 0.36, 0.62, light, turns=3)
        s.append(ellipse(0, 0.95, 0.14, 0.2, "#FFFFFF"))
        # The keystone with the colour's mark.
        s.append(rrect(0, DOOR_H - 0.06, 0.34, 0.26, dark, 0.06))
        s += glyph(name, 0, DOOR_H - 0.06, 0.07)
        s.append(rrect(0, 0.04, DOOR_W + 0.2, 0.12, dark, 0.05))
        k = art_key("Portals", "DoorPortal%s.shape" % name)
        put_art(k, shape_set(s, (DOOR_W + 0.2, DOOR_H + 0.1)))
        keys.append(k)
    put_prefab("DoorPortal", node("DoorPortal", comps=[
        {"type": "DoorPortal", "_renderer": ref("Art", "SpriteRenderer"), "_sprites": keys,
         "_audioSource": ref("", "AudioSource"), "bc_delivery": "Audio/portal.sfx.json", "_shine": ref("Beam"),
         "startPos": [0, 0], "dstPos": [1.1, 0], "_outDirection": 1, "_velocity": 3, "_mutualType": AUTO},
        box((0.5, 1.6), (0, 0.8), trigger=True),
        audio(),
    ], children=[
        node("Art", comps=[sprite(keys[0], ORDER_OBJECT)]),
        beam((0, 1.0)),
    ]))


HOLE_W, HOLE_H = 1.3, 0.5


def make_hole_portal():
    s = [ellipse(0, 0, HOLE_W + 0.16, HOLE_H + 0.12, "#5E4E3C", ol=LINE),
         ellipse(0, -0.02, HOLE_W, HOLE_H, "#15101F", ol=LINE),
         ellipse(0, -0.02, HOLE_W * 0.7, HOLE_H * 0.62, "#2A1B4A", ol=0)]
    s += swirl(0, -0.02, HOLE_W * 0.32, HOLE_H * 0.3, "#9B7BFF", turns=3)
    s.append(ellipse(0, -0.02, 0.12, 0.06, "#E6DAFF"))
    # Pebbles on the rim.
    for x, y in ((-0.55, 0.14), (0.5, 0.16), (0.62, -0.1), (-0.66, -0.08)):
        s.append(ellipse(x, y, 0.12, 0.08, "#8C7A63", ol=0.02))
    put_art(art_key("Portals", "HolePortal.shape"), shape_set(s, (HOLE_W + 0.16, HOLE_H + 0.12)))
    put_prefab("HolePortal", node("HolePortal", comps=[
        {"type": "HolePortal", "_audioSource": ref("", "AudioSource"), "bc_delivery": "Audio/portal.sfx.json",
         "_shine": ref("Beam"), "startPos": [0, 0.2], "dstPos": [1.0, 0.2], "_outDirection": 1, "_velocity": 3,
         "_mutualType": AUTO},
        box((0.7, 0.4), (0, 0.2), trigger=True),
        audio(),
    ], children=[
        node("Art", comps=[sprite(art_key("Portals", "HolePortal.shape"), ORDER_OBJECT)]),
        beam((0, 0.1), 90),
    ]))


def main():
    make_button()
    make_lever()
    make_console()
    make_dj()
    make_speaker()
    make_door_portals()
    make_hole_portal()


if __name__ == "__main__":
    main()

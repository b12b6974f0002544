#!/usr/bin/env python3
"""Writes the cat skeletons (content/Cat/*.skel) and the marker art from one shared rig.

Every form is the same bone tree with the same clips; forms differ by their proportions
(`Form`), their palette and a few extra attachments (a mark, a helmet and drill, a headband,
a balloon sheen). Sizes are in world units at skeleton scale 1, the cat facing right with its
feet on the origin. The game draws the default form at half size, the others smaller still,
so each form's root bone carries a factor that keeps the forms' on-screen sizes (and outline
widths) close to one another.

Run from the repository root: python3 scripts/art/make_cats.py
"""
import math
import os
import sys
from dataclasses import dataclass, field

sys.path.insert(0, os.path.dirname(__file__))
from clips import IN_Q, OUT_BACK, OUT_Q, Clip, att  # noqa: E402  (clip builders shared with the dog)
from shapes import write_json  # noqa: E402

ROOT = os.path.normpath(os.path.join(os.path.dirname(__file__), "..", ".."))
OUT_CAT = os.path.join(ROOT, "content", "Cat")
OUT_FLAG = os.path.join(ROOT, "content", "Assets", "Prefabs", "flag")

INK = "#3D291F"     # the house outline colour
LINE = 0.068        # main outline width at scale 1 (half that on screen)
FINE = 0.05         # outline of small parts


# ---------------------------------------------------------------- shape helpers
def r2(v):
    return round(v, 4)


def pt(x, y):
    return [r2(x), r2(y)]


def _outlined(s, outline, rot=0.0):
    if rot:
        s["rotation"] = r2(rot)
    if outline:
        s["outlineWidth"] = outline
        s["outline"] = INK
    return s


def ellipse(cx, cy, w, h, fill, outline=LINE, rot=0.0):
    s = {"kind": 2, "center": pt(cx, cy), "size": pt(w, h), "fill": fill}
    return _outlined(s, outline, rot)


def rrect(cx, cy, w, h, radius, fill, outline=LINE, rot=0.0):
    s = {"kind": 1, "center": pt(cx, cy), "size": pt(w, h), "cornerRadius": r2(radius), "fill": fill}
    return _outlined(s, outline, rot)


def poly(points, fill, outline=LINE):
    s = {"kind": 3, "points": [pt(x, y) for x, y in points], "fill": fill}
    return _outlined(s, outline)


def path(points, width, fill, outline=0.0, closed=False):
    s = {"kind": 4, "points": [pt(x, y) for x, y in points], "strokeWidth": r2(width), "fill": fill}
    if closed:
        s["closed"] = True
    return _outlined(s, outline)


def star(cx, cy, outer, inner, fill, outline=FINE, points=5, turn=90.0, ink=INK):
    pts = []
    for i in range(points * 2):
        a = math.radians(turn + i * 180.0 / points)
        r = outer if i % 2 == 0 else inner
        pts.append((cx + r * math.cos(a), cy + r * math.sin(a)))
    s = poly(pts, fill, outline)
    if outline:
        s["outline"] = ink
    return s


def arc(cx, cy, rx, ry, a0, a1, n=8):
    return [(cx + rx * math.cos(math.radians(a0 + (a1 - a0) * i / n)),
             cy + ry * math.sin(math.radians(a0 + (a1 - a0) * i / n))) for i in range(n + 1)]


# ---------------------------------------------------------------- palettes and forms
@dataclass
class Palette:
    fur: str
    shade: str      # far legs, ear backs, tail tip
    light: str      # belly, muzzle, paws
    mark: str
    inner_ear: str = "#F7A1B5"
    blush: str = "#FF8FA855"


RED = Palette("#E8573F", "#C0402D", "#FFE3D3", "#8C2418")
BLUE = Palette("#4C9BEB", "#3277C4", "#E0F0FF", "#1D4A8C")
GREEN = Palette("#57C26B", "#3A9A4D", "#E4F8DD", "#FFD93B")
GINGER = Palette("#F2A04A", "#D27F2C", "#FFE8C8", "#B86A22")
STEEL = Palette("#9AA7B5", "#75828F", "#E9EEF3", "#5B6773")
BUBBLE = Palette("#F59AC4", "#DC74A5", "#FFE6F2", "#FFFFFF")
LEMON = Palette("#F4C542", "#D9A523", "#FFF4CF", "#A9781A")


@dataclass
class Form:
    pal: Palette
    scale: float = 1.15         # root bone factor
    leg_len: float = 0.34
    leg_w: float = 0.27
    front_leg_w: float = 0.27
    body_w: float = 1.05
    body_h: float = 0.72
    head_w: float = 1.36
    head_h: float = 1.12
    neck: float = 0.0           # extra lift of the head on a neck
    tail_w: float = 0.24
    stride: float = 28.0        # walk swing, degrees
    mark: str = ""              # "stripes", "spots", "star"
    extras: list = field(default_factory=list)  # "drill", "muscle", "balloon", "tall"
    body_x: float = -0.16       # keeps the drawn art centred on the origin


FORMS = {
    "CatRed": Form(RED, mark="stripes"),
    "CatBlue": Form(BLUE, mark="spots"),
    "CatGreen": Form(GREEN, mark="star"),
    # Shown at 0.4 of its size (the default at 0.5): a touch larger on screen, helmet and drill.
    "CatDrill": Form(GINGER, scale=1.5, extras=["drill"], body_x=-0.22),
    # Broad and heavy: wide chest, thick front legs, small head for its bulk, a headband.
    "CatMuscle": Form(STEEL, scale=1.6, leg_len=0.36, leg_w=0.32, front_leg_w=0.4, body_w=1.4,
                      body_h=0.98, head_w=1.14, head_h=0.96, tail_w=0.24, stride=22, extras=["muscle"],
                      body_x=-0.2),
    # Round as a balloon: a ball of a body, stubby legs, a shine spot.
    "CatFloat": Form(BUBBLE, scale=1.98, leg_len=0.2, leg_w=0.2, front_leg_w=0.2, body_w=1.5,
                     body_h=1.38, head_w=1.05, head_h=0.88, tail_w=0.2, stride=18, extras=["balloon"],
                     body_x=-0.2),
    # Long legs and neck.
    "CatTall": Form(LEMON, scale=1.12, leg_len=0.8, leg_w=0.25, front_leg_w=0.25, body_w=1.05,
                    body_h=0.68, head_w=1.22, head_h=1.02, neck=0.48, tail_w=0.2, stride=22,
                    extras=["tall"], body_x=-0.18),
}


# ---------------------------------------------------------------- rig
class Rig:
    """The bone layout of one form; clip builders read its measures."""

    def __init__(self, f: Form):
        self.f = f
        self.hip = f.leg_len + 0.02                 # leg bone height above the ground
        self.body_y = self.hip + f.body_h * 0.26     # body bone above main
        self.leg_y = -f.body_h * 0.26
        hx = f.body_w * 0.36
        self.head_x = hx
        self.head_y = f.body_h * 0.42 + f.head_h * 0.22 + f.neck
        self.legs = {
            "legBackFar": (-f.body_w * 0.24, self.leg_y),
            "legFrontFar": (f.body_w * 0.30, self.leg_y),
            "legBackNear": (-f.body_w * 0.32, self.leg_y),
            "legFrontNear": (f.body_w * 0.22, self.leg_y),
        }
        self.tail = (-f.body_w * 0.44, f.body_h * 0.06)
        self.pivot = self.body_y  # main's own height: the death flip turns about the body's centre

    def bones(self):
        f = self.f
        b = [
            {"name": "root", "scaleX": f.scale, "scaleY": f.scale},
            {"name": "main", "parent": "root", "x": 0, "y": r2(self.pivot)},
            {"name": "body", "parent": "main", "x": r2(f.body_x), "y": r2(self.body_y - self.pivot)},
            {"name": "tail1", "parent": "body", "x": r2(self.tail[0]), "y": r2(self.tail[1]),
             "rotation": 128, "length": 0.36},
            {"name": "tail2", "parent": "tail1", "x": 0.36, "rotation": -52, "length": 0.34},
        ]
        for name, (x, y) in self.legs.items():
            b.append({"name": name, "parent": "body", "x": r2(x), "y": r2(y)})
        b += [
            {"name": "head", "parent": "body", "x": r2(self.head_x), "y": r2(self.head_y)},
            {"name": "earBack", "parent": "head", "x": r2(-f.head_w * 0.24), "y": r2(f.head_h * 0.3)},
            {"name": "earFront", "parent": "head", "x": r2(f.head_w * 0.2), "y": r2(f.head_h * 0.33)},
            {"name": "fx", "parent": "main", "x": r2(f.body_x + self.head_x + f.head_w * 0.62),
             "y": r2(self.body_y - self.pivot + self.head_y * 0.55)},
            {"name": "dust", "parent": "root", "x": r2(f.body_x - f.body_w * 0.4), "y": 0.06},
        ]
        if "drill" in f.extras:
            b.append({"name": "drill", "parent": "head", "x": r2(f.head_w * 0.16), "y": r2(f.head_h * 0.62),
                      "rotation": 32})
        return b

    def slots(self):
        f = self.f
        s = [
            ("shadow", "root", "shadow"),
            ("dust", "dust", ""),
            ("tail1", "tail1", "tail1"),
            ("tail2", "tail2", "tail2"),
            ("legBackFar", "legBackFar", "legFar"),
            ("legFrontFar", "legFrontFar", "legFrontFar"),
        ]
        if f.neck:
            s.append(("neck", "body", "neck"))
        s += [("body", "body", "body"), ("bodyMark", "body", "bodyMark" if self.has_body_mark() else "")]
        s += [("legBackNear", "legBackNear", "leg")]
        # The same leg drawn behind the head, for poses where the paw must not cover the face.
        s += [("legFrontNearUnder", "legFrontNear", "")]
        s += [
            ("earBack", "earBack", "earBack"),
            ("head", "head", "head"),
            ("earFront", "earFront", "earFront"),
            ("headMark", "head", "headMark" if self.has_head_mark() else ""),
            ("eyes", "head", "eyes"),
            ("mouth", "head", "mouth"),
        ]
        if "drill" in f.extras:
            s += [("helmet", "head", "helmet"), ("drill", "drill", "drill")]
        if "muscle" in f.extras:
            s += [("headband", "head", "headband")]
        # In front of the face: a raised paw (a swipe, a lever, a console) must not vanish behind
        # the big head. Standing, the leg ends below the chin, so nothing changes there.
        s.append(("legFrontNear", "legFrontNear", "legFront"))
        s.append(("fx", "fx", ""))
        return [{"name": n, "bone": b, "attachment": a} for n, b, a in s]

    def has_body_mark(self):
        return self.f.mark in ("stripes", "spots", "star") or bool(
            {"muscle", "balloon"} & set(self.f.extras))

    def has_head_mark(self):
        return self.f.mark in ("stripes", "spots", "star")


# ---------------------------------------------------------------- attachments
def leg_shapes(f, width, fur, paw, length, muscle=False):
    shapes = [rrect(0, -length * 0.45, width, length * 0.98, width * 0.48, fur)]
    if muscle:
        # Big round fists read as strength even when small.
        shapes.append(ellipse(width * 0.1, -length + 0.08, width * 1.3, 0.3, paw, LINE))
    else:
        shapes.append(ellipse(width * 0.14, -length + 0.03, width * 1.25, 0.17, paw, FINE))
    return shapes


def attachments(rig: Rig):
    f, p = rig.f, rig.f.pal
    bw, bh, hw, hh = f.body_w, f.body_h, f.head_w, f.head_h
    L = rig.hip  # leg length from bone to the ground
    a = {}
    a["shadow"] = {"shapes": [ellipse(0.0, 0.0, (bw + 0.55) * 1.05, 0.24, "#1E140F38", 0),
                              ellipse(0.0, 0.0, (bw + 0.55) * 0.7, 0.15, "#1E140F26", 0)]}
    a["dust"] = {"shapes": [ellipse(0, 0.08, 0.26, 0.2, "#FFFFFFCC", FINE),
                            ellipse(-0.2, 0.14, 0.2, 0.16, "#FFFFFFAA", FINE),
                            ellipse(-0.08, 0.26, 0.14, 0.12, "#FFFFFF88", FINE)]}
    a["tail1"] = {"shapes": [path([(0, 0), (0.2, -0.025), (0.4, 0)], f.tail_w, p.fur, LINE)]}
    tip_colour = p.mark if f.mark in ("stripes", "spots") else p.shade
    tip = [path([(-0.02, 0), (0.16, 0.02), (0.3, 0.07)], f.tail_w * 0.96, p.fur, LINE),
           path([(0.2, 0.035), (0.3, 0.07)], f.tail_w * 0.96, tip_colour, LINE),
           # Covers the seam where the two tail pieces overlap.
           path([(-0.07, 0), (0.05, 0)], f.tail_w * 0.96 - 2 * LINE, p.fur)]
    if f.mark == "stripes":
        band = f.tail_w * 0.96 / 2 - LINE
        tip.append(path([(0.08, -band), (0.1, band)], 0.075, p.mark))
        a["tail1"]["shapes"].append(path([(0.2, -band), (0.22, band)], 0.075, p.mark))
    a["tail2"] = {"shapes": tip}
    a["legFar"] = {"shapes": leg_shapes(f, f.leg_w * 0.95, p.shade, p.light, L)}
    a["legFrontFar"] = {"shapes": leg_shapes(f, f.front_leg_w * 0.95, p.shade, p.light, L,
                                             "muscle" in f.extras)}
    a["leg"] = {"shapes": leg_shapes(f, f.leg_w, p.fur, p.light, L)}
    a["legFront"] = {"shapes": leg_shapes(f, f.front_leg_w, p.fur, p.light, L, "muscle" in f.extras)}
    if f.neck:
        a["neck"] = {"shapes": [path([(rig.head_x * 0.75, bh * 0.1), (rig.head_x * 0.95, rig.head_y * 0.8)],
                                     0.4, p.fur, LINE),
                                path([(rig.head_x * 0.86, bh * 0.12), (rig.head_x * 1.02, rig.head_y * 0.78)],
                                     0.12, p.light)]}
    body = [ellipse(0, 0, bw, bh, p.fur),
            ellipse(bw * 0.14, -bh * 0.16, bw * 0.56, bh * 0.5, p.light, 0)]
    if "muscle" in f.extras:
        body = [ellipse(0, 0, bw, bh, p.fur),
                ellipse(bw * 0.2, -bh * 0.04, bw * 0.6, bh * 0.74, p.light, FINE)]
    a["body"] = {"shapes": body}

    # Ears: outer triangle with a pink inside; the back ear is a shade darker (two-tone depth).
    def ear(fill, mirror):
        s = -1 if mirror else 1
        e = hw / 1.18
        outer = [(-0.19 * s * e, -0.1 * e), (0.04 * s * e, 0.38 * e), (0.22 * s * e, -0.12 * e)]
        inner = [(-0.1 * s * e, -0.03 * e), (0.04 * s * e, 0.25 * e), (0.13 * s * e, -0.05 * e)]
        return {"shapes": [poly(outer, fill), poly(inner, p.inner_ear, 0)]}
    a["earBack"] = ear(p.shade, True)
    a["earFront"] = ear(p.fur, False)

    mx, my = hw * 0.17, -hh * 0.16  # muzzle centre
    head = [ellipse(0, 0, hw, hh, p.fur),
            ellipse(mx, my, hw * 0.44, hh * 0.3, p.light, 0),
            ellipse(-hw * 0.3, -hh * 0.14, hw * 0.16, hh * 0.1, p.blush, 0),
            ellipse(hw * 0.42, -hh * 0.12, hw * 0.12, hh * 0.1, p.blush, 0),
            poly([(mx - 0.055, my + 0.06), (mx + 0.055, my + 0.06), (mx, my + 0.005)], "#F28AA0", 0.03)]
    for dy, dx in ((0.02, 0.03), (-0.05, -0.03)):
        head.append(path([(mx + hw * 0.2, my + dy), (mx + hw * 0.42, my + dy + dx)], 0.022, INK))
        head.append(path([(mx - hw * 0.22, my + dy), (mx - hw * 0.42, my + dy + dx)], 0.022, INK))
    a["head"] = {"shapes": head}

    # Eyes: large, placed towards the facing side; pupils look ahead.
    ex = (-hw * 0.02, hw * 0.3)
    ey = hh * 0.06
    ew, eh = hw * 0.2, hh * 0.3
    eyes = []
    for x in ex:
        eyes.append(ellipse(x, ey, ew, eh, "#FFFFFF", FINE))
        eyes.append(ellipse(x + ew * 0.16, ey - eh * 0.04, ew * 0.62, eh * 0.72, "#2B1D14", 0))
        eyes.append(ellipse(x + ew * 0.3, ey + eh * 0.18, ew * 0.26, eh * 0.2, "#FFFFFF", 0))
    if "muscle" in f.extras:
        # A confident frown: the strong form always looks ready.
        eyes += [path([(ex[0] - ew * 0.6, ey + eh * 0.62), (ex[0] + ew * 0.55, ey + eh * 0.42)], 0.06, INK),
                 path([(ex[1] + ew * 0.6, ey + eh * 0.62), (ex[1] - ew * 0.55, ey + eh * 0.42)], 0.06, INK)]
    a["eyes"] = {"shapes": eyes}
    a["eyes_closed"] = {"shapes": [path(arc(x, ey + 0.02, ew * 0.5, eh * 0.22, 200, 340), 0.045, INK) for x in ex]}
    a["eyes_strain"] = {"shapes": [path([(ex[0] - ew * 0.45, ey + eh * 0.25), (ex[0] + ew * 0.4, ey),
                                          (ex[0] - ew * 0.45, ey - eh * 0.25)], 0.05, INK),
                                    path([(ex[1] + ew * 0.45, ey + eh * 0.25), (ex[1] - ew * 0.4, ey),
                                          (ex[1] + ew * 0.45, ey - eh * 0.25)], 0.05, INK)]}
    angry = []
    for i, x in enumerate(ex):
        angry.append(ellipse(x, ey - eh * 0.06, ew, eh * 0.82, "#FFFFFF", FINE))
        angry.append(ellipse(x + ew * 0.2, ey - eh * 0.1, ew * 0.6, eh * 0.6, "#2B1D14", 0))
        s = 1 if i == 0 else -1
        angry.append(path([(x - ew * 0.6 * s, ey + eh * 0.5), (x + ew * 0.55 * s, ey + eh * 0.28)], 0.055, INK))
    a["eyes_angry"] = {"shapes": angry}
    xs = []
    for x in ex:
        d = ew * 0.5
        xs.append(path([(x - d, ey + d), (x + d, ey - d)], 0.06, INK))
        xs.append(path([(x - d, ey - d), (x + d, ey + d)], 0.06, INK))
    a["eyes_x"] = {"shapes": xs}

    a["mouth"] = {"shapes": [path(arc(mx - 0.045, my - 0.02, 0.045, 0.04, 200, 360, 6), 0.024, INK),
                             path(arc(mx + 0.045, my - 0.02, 0.045, 0.04, 180, 340, 6), 0.024, INK)]}
    a["mouth_open"] = {"shapes": [ellipse(mx, my - 0.075, 0.13, 0.12, "#6B2A2A", 0.03),
                                  ellipse(mx + 0.01, my - 0.105, 0.08, 0.05, "#F27A8E", 0)]}
    a["mouth_tongue"] = {"shapes": [path([(mx - 0.06, my - 0.04), (mx + 0.06, my - 0.04)], 0.024, INK),
                                    rrect(mx + 0.01, my - 0.09, 0.07, 0.1, 0.035, "#F27A8E", 0.025)]}

    # The colour marks: bold, high-contrast shapes that survive being drawn 60 px tall.
    if f.mark == "stripes":
        a["bodyMark"] = {"shapes": [path([(x, bh * 0.36), (x + 0.05, bh * 0.08)], 0.1, p.mark)
                                    for x in (-bw * 0.3, -bw * 0.1, bw * 0.1)]}
        a["headMark"] = {"shapes": [path([(-0.17, hh * 0.38), (-0.13, hh * 0.24)], 0.075, p.mark),
                                    path([(-0.02, hh * 0.41), (-0.02, hh * 0.26)], 0.075, p.mark),
                                    path([(0.13, hh * 0.38), (0.09, hh * 0.24)], 0.075, p.mark),
                                    path([(-hw * 0.47, hh * 0.05), (-hw * 0.34, hh * 0.02)], 0.06, p.mark),
                                    path([(-hw * 0.46, -hh * 0.07), (-hw * 0.34, -hh * 0.06)], 0.06, p.mark)]}
    elif f.mark == "spots":
        a["bodyMark"] = {"shapes": [ellipse(-bw * 0.2, bh * 0.18, 0.28, 0.24, p.mark, 0),
                                    ellipse(bw * 0.1, bh * 0.26, 0.2, 0.17, p.mark, 0),
                                    ellipse(-bw * 0.38, -bh * 0.06, 0.16, 0.15, p.mark, 0)]}
        a["headMark"] = {"shapes": [ellipse(-hw * 0.3, hh * 0.22, 0.25, 0.22, p.mark, 0),
                                    ellipse(hw * 0.1, hh * 0.36, 0.13, 0.11, p.mark, 0)]}
    elif f.mark == "star":
        a["bodyMark"] = {"shapes": [star(-bw * 0.2, bh * 0.1, 0.23, 0.1, p.mark, 0.035)]}
        a["headMark"] = {"shapes": [star(hw * 0.06, hh * 0.27, 0.29, 0.125, p.mark, 0.04)]}
    if "muscle" in f.extras:
        a["bodyMark"] = {"shapes": [path(arc(bw * 0.2, -bh * 0.02, 0.16, 0.1, 200, 340, 6), 0.045, p.shade),
                                    path([(bw * 0.2, -bh * 0.1), (bw * 0.2, -bh * 0.34)], 0.035, p.shade),
                                    path([(bw * 0.1, -bh * 0.22), (bw * 0.3, -bh * 0.22)], 0.035, p.shade),
                                    path([(-bw * 0.28, bh * 0.44), (-bw * 0.24, bh * 0.18)], 0.08, p.mark),
                                    path([(-bw * 0.08, bh * 0.48), (-bw * 0.06, bh * 0.2)], 0.08, p.mark)]}
        a["headband"] = {"shapes": [
            path([(-hw * 0.44, hh * 0.3), (-hw * 0.62, hh * 0.2), (-hw * 0.76, hh * 0.04)], 0.1, "#E53935", FINE),
            path([(-hw * 0.44, hh * 0.3), (-hw * 0.68, hh * 0.34), (-hw * 0.86, hh * 0.24)], 0.1, "#E53935", FINE),
            path([(-hw * 0.47, hh * 0.3), (0, hh * 0.4), (hw * 0.46, hh * 0.3)], 0.14, "#E53935", FINE),
            ellipse(-hw * 0.44, hh * 0.31, 0.12, 0.14, "#C62828", FINE)]}
    if "balloon" in f.extras:
        a["bodyMark"] = {"shapes": [ellipse(-bw * 0.22, bh * 0.22, bw * 0.22, bh * 0.14, "#FFFFFFB0", 0, rot=35),
                                    ellipse(-bw * 0.34, bh * 0.06, bw * 0.07, bh * 0.06, "#FFFFFFB0", 0)]}
    if "drill" in f.extras:
        a["helmet"] = {"shapes": [
            poly(arc(0.0, hh * 0.24, hw * 0.47, hh * 0.56, 0, 180, 16), "#FFC933"),
            path([(-hw * 0.2, hh * 0.66), (-hw * 0.3, hh * 0.4)], 0.06, "#FFE58A"),
            rrect(0.0, hh * 0.25, hw * 1.04, 0.12, 0.06, "#F0A800", FINE),
            ellipse(-hw * 0.3, hh * 0.52, 0.2, 0.2, "#FFF6B0", FINE)]}
        a["drill"] = drill(0)
        a["drill_b"] = drill(1)

    # The attack swipe: three claw trails.
    a["swipe"] = {"shapes": [path(arc(-0.35, 0, 0.45 + 0.12 * i, 0.55 + 0.12 * i, 65, -65, 10), 0.085 - 0.015 * i,
                                  "#FFFFFF", 0.0) for i in range(3)]}
    return a


def drill(phase):
    """A steel drill bit along +x; two phases of its grooves make it spin."""
    shapes = [rrect(-0.02, 0, 0.16, 0.4, 0.05, "#8C98A3", FINE),
              poly([(0.05, 0.19), (0.78, 0), (0.05, -0.19)], "#C9D2DA")]
    for i in range(4):
        x = 0.12 + i * 0.15 + phase * 0.075
        h = 0.19 * (1 - (x - 0.05) / 0.73)
        shapes.append(path([(x, h * 0.85), (x + 0.09, -h * 0.7)], 0.04, "#6F7C87"))
    shapes.append(path([(0.1, 0.12), (0.5, 0.05)], 0.035, "#EEF3F7"))
    return {"shapes": shapes}


# ---------------------------------------------------------------- clips
def tail_sway(c, d, a1=12, a2=16, phase=0.0):
    c.rot("tail1", [(0, 0), (d * 0.3, a1), (d * 0.7, -a1 * 0.6), (d, 0)])
    c.rot("tail2", [(0, -6), (d * (0.4 + phase), a2), (d * 0.8, -a2 * 0.8), (d, -6)])


def clips(rig: Rig):
    f = rig.f
    st = f.stride
    out = {}
    drill = "drill" in f.extras
    # Short legs stretch to reach a box, a lever or a console; long legs hardly need to, and
    # reach forward at a steeper angle.
    reach = min(1.0, 0.36 / rig.hip) ** 1.5
    long = max(0.0, min(1.0, (rig.hip - 0.36) / 0.46))

    def arm(x):
        return 1 + (x - 1) * reach

    def ahead(angle):
        return angle - (angle - 40) * 0.6 * long

    # idle: breathing, a tail sway, an ear twitch, a blink.
    d = 1.6
    c = Clip(d)
    c.scale("body", [(0, 1, 1), (0.8, 1.015, 1.04), (d, 1, 1)])
    c.move("head", [(0, 0, 0), (0.8, 0, 0.03), (d, 0, 0)])
    c.rot("head", [(0, 0), (0.8, 3), (d, 0)])
    c.rot("earFront", [(0, 0), (0.5, 0, 0), (0.56, -16, OUT_Q), (0.7, 0), (d, 0)])
    tail_sway(c, d)
    if "balloon" in f.extras:
        c.move("main", [(0, 0, 0), (0.8, 0, 0.06), (d, 0, 0)])
    c.show("eyes", [(0, "eyes"), (1.22, "eyes_closed"), (1.34, "eyes")])
    out["idle"] = c.json()

    # walk: a diagonal trot; the swinging foot lifts (leg shortens), the body rides the stance.
    d = 0.6
    c = Clip(d)
    h = d / 2

    def leg_cycle(bone, phase, amp):
        # Keys at quarter cycles: planted ahead, under the hip, behind, lifted mid-swing, ahead.
        rot, lift = [], []
        for i in range(5):
            t = i * d / 4
            u = ((t - phase * d) % d) / d
            rot.append((t, amp * (1 - 4 * u) if u <= 0.5 else amp * (4 * u - 3)))
            lift.append((t, 1, 0.78 if abs(u - 0.75) < 0.01 else 1))
        c.rot(bone, rot)
        c.scale(bone, lift)

    leg_cycle("legFrontNear", 0.0, st)
    leg_cycle("legBackFar", 0.0, st * 0.9)
    leg_cycle("legFrontFar", 0.5, st)
    leg_cycle("legBackNear", 0.5, st * 0.9)
    c.move("body", [(0, 0, 0.04), (d / 4, 0, 0), (d / 2, 0, 0.04), (d * 3 / 4, 0, 0), (d, 0, 0.04)])
    c.rot("body", [(0, -1.5), (d / 2, 1.5), (d, -1.5)])
    c.rot("head", [(0, 1.5), (d / 4, -1.5), (d / 2, 1.5), (d * 3 / 4, -1.5), (d, 1.5)])
    c.rot("tail1", [(0, -10), (h, 8), (d, -10)])
    c.rot("tail2", [(0, -4), (h + 0.05, 18), (d, -4)])
    out["walk"] = c.json()

    # tiao: crouch, spring, then hold a stretched air pose while the body flies.
    d = 0.4
    c = Clip(d)
    c.move("body", [(0, 0, 0), (0.1, 0, -0.1, IN_Q), (0.2, 0, 0.06, OUT_Q), (d, 0, 0.03)])
    c.scale("body", [(0, 1, 1), (0.1, 1.1, 0.86, IN_Q), (0.2, 0.93, 1.1, OUT_Q), (d, 1, 1.02)])
    c.rot("body", [(0, 0), (0.1, -3), (0.2, 10), (d, 5)])
    c.rot("head", [(0, 0), (0.1, -6), (0.22, 6), (d, 2)])
    c.move("head", [(0, 0, 0), (0.1, 0, -0.06), (0.22, 0, 0.03), (d, 0, 0)])
    for leg, s in (("legFrontNear", 1), ("legFrontFar", 1), ("legBackNear", -1), ("legBackFar", -1)):
        c.rot(leg, [(0, 0), (0.1, 8 * s), (0.2, 42 * s), (d, 30 * s)])
        c.scale(leg, [(0, 1, 1), (0.1, 1, 0.9), (0.2, 1, 1.04), (d, 1, 0.92)])
    c.rot("tail1", [(0, 0), (0.1, -16), (0.24, 24), (d, 14)])
    c.rot("tail2", [(0, 0), (0.12, -10), (0.28, 22), (d, 12)])
    c.rot("earFront", [(0, 0), (0.1, 10), (0.22, -14), (d, -8)])
    c.rot("earBack", [(0, 0), (0.1, -10), (0.22, 14), (d, 8)])
    c.show("mouth", [(0, "mouth"), (0.12, "mouth_open")])
    if "balloon" in f.extras:
        c.scale("body", [(0, 1, 1), (0.1, 1.12, 0.84, IN_Q), (0.22, 0.92, 1.12, OUT_BACK), (d, 1, 1.02)])
    out["tiao"] = c.json()

    # tui: leaning into the load, front paws pressed ahead, back legs treading.
    d = 0.8
    c = Clip(d)
    c.rot("body", [(0, -11), (d / 2, -13), (d, -11)])
    c.move("body", [(0, 0.06, -0.04), (d / 2, 0.09, -0.06), (d, 0.06, -0.04)])
    c.rot("head", [(0, -4), (d / 2, -7), (d, -4)])
    c.move("head", [(0, -0.04, -0.02), (d / 2, -0.06, -0.04), (d, -0.04, -0.02)])
    # Paws raised to chest height against the load.
    c.rot("legFrontNear", [(0, ahead(104)), (d / 2, ahead(98)), (d, ahead(104))])
    c.rot("legFrontFar", [(0, ahead(96)), (d / 2, ahead(102)), (d, ahead(96))])
    c.scale("legFrontNear", [(0, 1, arm(1.5)), (d / 2, 1, arm(1.42)), (d, 1, arm(1.5))])
    c.scale("legFrontFar", [(0, 1, arm(1.42)), (d / 2, 1, arm(1.5)), (d, 1, arm(1.42))])
    c.rot("legBackNear", [(0, -34), (d / 2, -12), (d, -34)])
    c.scale("legBackNear", [(0, 1, 1), (d / 4, 1, 0.84), (d / 2, 1, 1), (d, 1, 1)])
    c.rot("legBackFar", [(0, -12), (d / 2, -34), (d, -12)])
    c.scale("legBackFar", [(0, 1, 1), (d / 2, 1, 1), (d * 3 / 4, 1, 0.84), (d, 1, 1)])
    c.rot("tail1", [(0, -18), (d / 2, -8), (d, -18)])
    c.rot("tail2", [(0, -10), (d / 2, 8), (d, -10)])
    c.show("eyes", [(0, "eyes_strain")])
    c.show("mouth", [(0, "mouth_open")])
    c.show("dust", [(0, "dust"), (0.2, ""), (0.4, "dust"), (0.6, "")])
    c.scale("dust", [(0, 0.6, 0.6, OUT_Q), (0.2, 1.1, 1.1), (0.4, 0.6, 0.6, OUT_Q), (0.6, 1.1, 1.1), (d, 0.6, 0.6)])
    if drill:
        c.show("drill", [(0, "drill")])
    out["tui"] = c.json()

    # gongji: wind up, swipe with the near front paw (the drill cat thrusts its drill), recover.
    d = 0.5
    c = Clip(d)
    c.rot("body", [(0, 0), (0.12, 7, IN_Q), (0.2, -10, OUT_Q), (0.32, -6), (d, 0)])
    c.move("body", [(0, 0, 0), (0.12, -0.08, 0.02, IN_Q), (0.2, 0.14, -0.02, OUT_Q), (0.32, 0.1, -0.02), (d, 0, 0)])
    c.rot("head", [(0, 0), (0.12, 6), (0.2, -8), (d, 0)])
    if drill:
        c.move("head", [(0, 0, 0), (0.12, -0.04, 0.02, IN_Q), (0.2, 0.14, -0.04, OUT_Q), (0.36, 0.1, -0.02), (d, 0, 0)])
    c.rot("legFrontNear", [(0, 0), (0.12, 150, IN_Q), (0.2, 62, OUT_Q), (0.32, 50), (d, 0)])
    c.scale("legFrontNear", [(0, 1, 1), (0.12, 1.05, arm(1.55), IN_Q), (0.2, 1.05, arm(1.6)), (0.32, 1, arm(1.3)),
                             (d, 1, 1)])
    c.rot("legFrontFar", [(0, 0), (0.12, -12), (0.2, 26), (d, 0)])
    c.rot("legBackNear", [(0, 0), (0.12, 10), (0.2, -22), (d, 0)])
    c.rot("legBackFar", [(0, 0), (0.12, 6), (0.2, -16), (d, 0)])
    c.rot("tail1", [(0, 0), (0.12, 20), (0.2, -14), (d, 0)])
    c.rot("tail2", [(0, 0), (0.14, 20), (0.26, -18), (d, 0)])
    c.show("eyes", [(0, "eyes_angry"), (0.42, "eyes")])
    c.show("mouth", [(0, "mouth"), (0.14, "mouth_open"), (0.38, "mouth")])
    c.show("fx", [(0, ""), (0.15, "swipe"), (0.32, "")])
    c.scale("fx", [(0.15, 0.6, 0.6, OUT_Q), (0.24, 1.15, 1.15), (0.32, 1.25, 1.25)])
    c.tint("fx", [(0.15, "#FFFFFFFF"), (0.24, "#FFFFFFE0"), (0.32, "#FFFFFF00")])
    if drill:
        c.rot("drill", [(0, 0), (0.12, 10), (0.2, -24, OUT_Q), (0.36, -20), (d, 0)])
        c.show("drill", [(0, "drill")] + [(0.12 + 0.04 * i, "drill_b" if i % 2 == 0 else "drill") for i in range(8)])
    out["gongji"] = c.json()

    # die: a startled hop with X eyes, then a flop: belly on the ground, legs splayed, head down.
    d = 0.8
    c = Clip(d)
    rest = f.body_h * 0.5 + 0.03                 # body centre when lying on the belly
    drop = rest - rig.body_y
    head_drop = f.head_h * 0.5 + 0.02 - rest - rig.head_y
    c.move("main", [(0, 0, 0), (0.12, 0, 0.22, OUT_Q), (0.4, 0.04, drop, IN_Q), (d, 0.04, drop)])
    c.scale("body", [(0, 1, 1), (0.12, 0.94, 1.08), (0.4, 1, 1), (0.46, 1.1, 0.86, OUT_Q), (0.58, 1, 1), (d, 1, 1)])
    c.rot("main", [(0, 0), (0.12, 6), (0.4, -4), (d, -2)])
    c.move("head", [(0, 0, 0), (0.12, 0, 0.04), (0.4, 0.1, head_drop, IN_Q), (0.5, 0.1, head_drop + 0.06, OUT_Q),
                    (0.6, 0.1, head_drop), (d, 0.1, head_drop)])
    c.rot("head", [(0, 0), (0.12, 10), (0.4, -6), (0.5, -14), (d, -12)])
    for leg, s_ in (("legFrontNear", 1), ("legFrontFar", 1), ("legBackNear", -1), ("legBackFar", -1)):
        c.rot(leg, [(0, 0), (0.12, 30 * s_), (0.4, 84 * s_, OUT_Q), (0.5, 92 * s_), (d, 88 * s_)])
    c.rot("earFront", [(0, 0), (0.12, -20), (0.4, -50), (d, -50)])
    c.rot("earBack", [(0, 0), (0.12, 20), (0.4, 50), (d, 50)])
    c.rot("tail1", [(0, 0), (0.12, 30), (0.4, -85, OUT_Q), (0.52, -95), (d, -92)])
    c.rot("tail2", [(0, 0), (0.4, 40), (0.52, 52), (d, 52)])
    c.show("eyes", [(0, "eyes"), (0.06, "eyes_x")])
    c.show("mouth", [(0, "mouth_open"), (0.4, "mouth_tongue")])
    c.show("legFrontNear", [(0, "legFront"), (0.3, "")])
    c.show("legFrontNearUnder", [(0, ""), (0.3, "legFront")])
    if f.neck:
        c.show("neck", [(0, "neck"), (0.26, "")])
    out["die"] = c.json()

    # layaogan: reach up, grab the lever, haul it down, let go.
    d = 0.8
    c = Clip(d)
    c.rot("legFrontNear", [(0, 0), (0.2, 150, OUT_Q), (0.26, 150), (0.5, 40, IN_Q), (0.62, 34), (d, 0)])
    c.scale("legFrontNear", [(0, 1, 1), (0.2, 1, arm(1.7), OUT_Q), (0.26, 1, arm(1.7)), (0.5, 1, arm(1.3)), (d, 1, 1)])
    c.rot("legFrontFar", [(0, 0), (0.22, 130, OUT_Q), (0.28, 130), (0.5, 20, IN_Q), (d, 0)])
    c.scale("body", [(0, 1, 1), (0.2, 0.96, 1.08), (0.5, 1.06, 0.92), (0.62, 1, 1), (d, 1, 1)])
    c.rot("body", [(0, 0), (0.2, 8), (0.5, -8), (0.62, -4), (d, 0)])
    c.move("body", [(0, 0, 0), (0.2, 0, 0.06), (0.5, 0.04, -0.06), (d, 0, 0)])
    c.rot("head", [(0, 0), (0.2, 12), (0.5, -6), (d, 0)])
    c.rot("legBackNear", [(0, 0), (0.2, -6), (0.5, 10), (d, 0)])
    c.rot("legBackFar", [(0, 0), (0.2, -4), (0.5, 8), (d, 0)])
    tail_sway(c, d, 18, 20)
    c.show("eyes", [(0, "eyes"), (0.28, "eyes_strain"), (0.56, "eyes")])
    c.show("mouth", [(0, "mouth"), (0.28, "mouth_open"), (0.6, "mouth")])
    out["layaogan"] = c.json()

    # jiqi: paws drum on a console at chest height, head bobbing with the taps.
    d = 1.0
    c = Clip(d)
    taps = 8
    near, far = [(0, 0)], [(0, 0)]
    for i in range(taps):
        t = 0.1 + i * (0.8 / taps)
        near.append((t, ahead(72) if i % 2 == 0 else ahead(52)))
        far.append((t, ahead(50) if i % 2 == 0 else ahead(70)))
    near += [(0.9, 60), (d, 0)]
    far += [(0.9, 56), (d, 0)]
    c.rot("legFrontNear", near)
    c.rot("legFrontFar", far)
    c.scale("legFrontNear", [(0, 1, 1), (0.1, 1, arm(1.4)), (0.9, 1, arm(1.4)), (d, 1, 1)])
    c.scale("legFrontFar", [(0, 1, 1), (0.1, 1, arm(1.3)), (0.9, 1, arm(1.3)), (d, 1, 1)])
    c.rot("body", [(0, 0), (0.1, -4), (0.9, -4), (d, 0)])
    c.move("body", [(0, 0, 0), (0.1, 0.04, -0.02), (0.9, 0.04, -0.02), (d, 0, 0)])
    c.rot("head", [(0, 0)] + [(0.1 + i * 0.1, -7 if i % 2 == 0 else -3) for i in range(9)] + [(d, 0)])
    tail_sway(c, d, 14, 18)
    c.show("eyes", [(0, "eyes"), (0.55, "eyes_closed"), (0.62, "eyes")])
    out["jiqi"] = c.json()

    if drill:
        # The drill idles still but spins while walking.
        out["walk"].setdefault("slots", {})["drill"] = {
            "attachment": [att(0.1 * i, "drill" if i % 2 == 0 else "drill_b") for i in range(6)]}
    return out


def cat_skeleton(form: Form):
    rig = Rig(form)
    return {
        "bones": rig.bones(),
        "slots": rig.slots(),
        "attachments": attachments(rig),
        "skins": {},
        "clips": clips(rig),
    }


# ---------------------------------------------------------------- the change effect
def change_skeleton():
    """A puff-and-sparkle burst, 0.5 s, centred on a default cat's middle (feet at the origin)."""
    cy = 0.52
    bones = [{"name": "root"}, {"name": "centre", "parent": "root", "y": cy}]
    slots = []
    att_ = {}
    clip = Clip(0.5)
    # Flash ring.
    bones.append({"name": "ring", "parent": "centre"})
    slots.append({"name": "ring", "bone": "ring", "attachment": "ring"})
    att_["ring"] = {"shapes": [{"kind": 2, "center": [0, 0], "size": [1.3, 1.3], "fill": "#FFFFFF00",
                                "outlineWidth": 0.07, "outline": "#FFF4B0"}]}
    clip.scale("ring", [(0, 0.2, 0.2, OUT_Q), (0.3, 1.3, 1.3), (0.5, 1.4, 1.4)])
    clip.tint("ring", [(0, "#FFFFFFFF"), (0.2, "#FFFFFFE0"), (0.34, "#FFFFFF00")])
    # Big central cloud that covers the swap (the form changes 0.1 s in).
    bones.append({"name": "cloud", "parent": "centre"})
    slots.append({"name": "cloud", "bone": "cloud", "attachment": "cloud"})
    puff_fill, puff_ink = "#FFFFFF", "#B9A7D6"

    def cloud(scale):
        parts = [(0, 0, 0.62), (-0.3, -0.12, 0.44), (0.3, -0.1, 0.46), (-0.18, 0.24, 0.42), (0.22, 0.22, 0.4)]
        shapes = [{"kind": 2, "center": pt(x * scale, y * scale), "size": pt(d * scale, d * scale),
                   "fill": puff_fill, "outlineWidth": 0.045, "outline": puff_ink} for x, y, d in parts]
        shapes += [{"kind": 2, "center": pt(x * scale, y * scale), "size": pt(d * scale * 0.8, d * scale * 0.8),
                    "fill": puff_fill} for x, y, d in parts]
        return {"shapes": shapes}
    att_["cloud"] = cloud(1.15)
    clip.scale("cloud", [(0, 0.3, 0.3, OUT_BACK), (0.16, 1.05, 1.05), (0.3, 1.0, 1.0, IN_Q), (0.5, 0.2, 0.2)])
    clip.tint("cloud", [(0, "#FFFFFFFF"), (0.26, "#FFFFFFFF"), (0.46, "#FFFFFF00")])
    # Six small puffs flying outwards.
    att_["puff"] = {"shapes": [{"kind": 2, "center": [0, 0], "size": [0.26, 0.26], "fill": puff_fill,
                                "outlineWidth": 0.04, "outline": puff_ink}]}
    for i in range(6):
        a = math.radians(90 + i * 60 + 20)
        name = "puff%d" % i
        bones.append({"name": name, "parent": "centre"})
        slots.insert(0, {"name": name, "bone": name, "attachment": "puff"})
        dx, dy = math.cos(a) * 0.78, math.sin(a) * 0.68
        clip.move(name, [(0, dx * 0.2, dy * 0.2, OUT_Q), (0.34, dx, dy), (0.5, dx * 1.08, dy * 1.08)])
        clip.scale(name, [(0, 0.5, 0.5, OUT_Q), (0.14, 1.2, 1.2), (0.5, 0.3, 0.3)])
        clip.tint(name, [(0, "#FFFFFFFF"), (0.3, "#FFFFFFFF"), (0.48, "#FFFFFF00")])
    # Sparkles popping in a ring, one after another.
    att_["sparkle"] = {"shapes": [star(0, 0, 0.22, 0.07, "#FFE45C", 0.03, points=4, ink="#F2A516")]}
    att_["sparkle_small"] = {"shapes": [star(0, 0, 0.13, 0.045, "#FFFFFF", 0.025, points=4, ink="#FFD45C")]}
    spots = [(0.62, 0.5, "sparkle"), (-0.66, 0.34, "sparkle"), (0.5, -0.42, "sparkle_small"),
             (-0.4, -0.48, "sparkle_small"), (0.08, 0.8, "sparkle"), (0.82, -0.02, "sparkle_small")]
    for i, (x, y, art) in enumerate(spots):
        name = "spark%d" % i
        bones.append({"name": name, "parent": "centre", "x": x, "y": y})
        slots.append({"name": name, "bone": name, "attachment": art})
        t0 = 0.04 + i * 0.05
        clip.scale(name, [(0, 0, 0, None, True), (t0, 0.1, 0.1, OUT_BACK), (t0 + 0.12, 1.1, 1.1, IN_Q),
                          (min(t0 + 0.26, 0.5), 0, 0)])
        clip.rot(name, [(0, 0), (0.5, 90 if i % 2 == 0 else -90)])
    return {"bones": bones, "slots": slots, "attachments": att_, "skins": {},
            "clips": {"huanzhuang2": clip.json()}}


# ---------------------------------------------------------------- markers
def player_flag_shapes():
    """A map pin pointing down at the cat, with a paw print; the tip sits on the origin."""
    fill, paw = "#FFC93C", "#8A4B1E"
    return [
        poly([(-0.15, 0.22), (0.15, 0.22), (0, 0.0)], fill, 0.04),
        ellipse(0, 0.27, 0.38, 0.38, fill, 0.04),
        poly([(-0.1, 0.2), (0.1, 0.2), (0, 0.06)], fill, 0),  # hides the seam between the two
        ellipse(-0.09, 0.37, 0.1, 0.05, "#FFE9A6", 0, rot=30),
        ellipse(0, 0.235, 0.13, 0.1, paw, 0),
        ellipse(-0.075, 0.31, 0.055, 0.065, paw, 0),
        ellipse(0.0, 0.335, 0.055, 0.065, paw, 0),
        ellipse(0.075, 0.31, 0.055, 0.065, paw, 0),
    ]


def player_flag_skeleton():
    clip = Clip(0.8)
    clip.move("arrow", [(0, 0, 0.1), (0.4, 0, 0.0), (0.8, 0, 0.1)])
    clip.scale("arrow", [(0, 1, 1), (0.36, 1, 1, IN_Q), (0.42, 1.08, 0.9), (0.5, 1, 1), (0.8, 1, 1)])
    return {"bones": [{"name": "root"}, {"name": "arrow", "parent": "root"}],
            "slots": [{"name": "arrow", "bone": "arrow", "attachment": "arrow"}],
            "attachments": {"arrow": {"shapes": player_flag_shapes()}},
            "skins": {}, "clips": {"idle": clip.json()}}


def pass_flag_shapes():
    """A green badge with a white tick, its pivot at the bottom centre."""
    return {"shapes": [ellipse(0, 0.21, 0.42, 0.42, "#43C65B", 0.04),
                       ellipse(0, 0.235, 0.32, 0.3, "#5ADB72", 0),
                       path([(-0.1, 0.21), (-0.025, 0.13), (0.11, 0.3)], 0.075, "#FFFFFF", 0.0)],
            "pivot": [0, 0], "size": [0.42, 0.42]}


# ---------------------------------------------------------------- output
def main():
    for name, form in FORMS.items():
        write_json(os.path.join(OUT_CAT, name + ".skel"), cat_skeleton(form))
    write_json(os.path.join(OUT_CAT, "CatChange.skel"), change_skeleton())
    write_json(os.path.join(OUT_CAT, "PassFlag.shape"), pass_flag_shapes())
    write_json(os.path.join(OUT_FLAG, "PlayerFlag.shape"), {"shapes": player_flag_shapes(), "pivot": [0, 0]})
    write_json(os.path.join(OUT_FLAG, "PlayerFlag.skel"), player_flag_skeleton())


if __name__ == "__main__":
    main()

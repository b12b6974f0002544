"""Small helpers for writing the project's shape-set art (.shape JSON).

Kinds: 0 rect, 1 rounded rect, 2 ellipse, 3 polygon, 4 path. Colours are "#RRGGBB" or
"#RRGGBBAA". Every helper returns one shape dict; `shape_set` wraps a list of them.
"""
import json
import math
import os

OUTLINE = "#3D291F"  # the dark warm outline of every piece of art
LINE = 0.04          # its width, world units


def _r(v):
    return round(v, 4)


def _pt(p):
    return [_r(p[0]), _r(p[1])]


def _outline(d, ol, outline):
    if ol:
        d["outlineWidth"] = ol
        d["outline"] = outline
    return d


def rect(cx, cy, w, h, fill, ol=0.0, outline=OUTLINE, rot=0.0):
    d = {"kind": 0, "center": _pt((cx, cy)), "size": _pt((w, h)), "fill": fill}
    if rot:
        d["rotation"] = rot
    return _outline(d, ol, outline)


def rrect(cx, cy, w, h, fill, radius, ol=LINE, outline=OUTLINE, rot=0.0):
    d = {"kind": 1, "center": _pt((cx, cy)), "size": _pt((w, h)), "fill": fill,
         "cornerRadius": _r(min(radius, w / 2, h / 2))}
    if rot:
        d["rotation"] = rot
    return _outline(d, ol, outline)


def ellipse(cx, cy, w, h, fill, ol=0.0, outline=OUTLINE, rot=0.0):
    d = {"kind": 2, "center": _pt((cx, cy)), "size": _pt((w, h)), "fill": fill}
    if rot:
        d["rotation"] = rot
    return _outline(d, ol, outline)


def poly(points, fill, ol=0.0, outline=OUTLINE):
    d = {"kind": 3, "points": [_pt(p) for p in points], "fill": fill}
    return _outline(d, ol, outline)


def path(points, fill, width, closed=False, ol=0.0, outline=OUTLINE):
    d = {"kind": 4, "points": [_pt(p) for p in points], "fill": fill, "strokeWidth": _r(width)}
    if closed:
        d["closed"] = True
    return _outline(d, ol, outline)


def arc_points(cx, cy, rx, ry, a0, a1, steps):
    """Points along an elliptical arc from angle a0 to a1 (degrees)."""
    return [(cx + rx * math.cos(math.radians(a0 + (a1 - a0) * i / steps)),
             cy + ry * math.sin(math.radians(a0 + (a1 - a0) * i / steps))) for i in range(steps + 1)]


def star_points(cx, cy, r_out, r_in, n=5, rot=90.0):
    pts = []
    for i in range(2 * n):
        r = r_out if i % 2 == 0 else r_in
        a = math.radians(rot + 180.0 * i / n)
        pts.append((cx + r * math.cos(a), cy + r * math.sin(a)))
    return pts


def shape_set(shapes, size, pivot=(0, 0)):
    return {"shapes": shapes, "pivot": _pt(pivot), "size": _pt(size)}


def write_json(path_, data):
    os.makedirs(os.path.dirname(path_), exist_ok=True)
    with open(path_, "w") as f:
        json.dump(data, f, indent=1)
        f.write("\n")


class Rng:
    """A tiny deterministic generator so regenerated art does not change."""

    def __init__(self, seed):
        self.s = seed & 0xFFFFFFFF or 1

    def next(self):
        self.s = (1103515245 * self.s + 12345) & 0x7FFFFFFF
        return self.s / 0x7FFFFFFF

    def range(self, a, b):
        return a + (b - a) * self.next()

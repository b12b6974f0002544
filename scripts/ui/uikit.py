"""Helpers every UI generator in this folder shares: the house shape builders (outlined in the
warm dark ink), the template node / RectTransform builders and the JSON writer.

Shapes are plain dicts in the .shape format; every builder keeps its keys in one fixed order so
that a re-run writes byte-identical files.
"""
import json
import math
import os

ROOT = os.path.normpath(os.path.join(os.path.dirname(__file__), "..", ".."))
OUT = "#3D291F"
OW = 0.04  # icon outline, frame units


# --- Shapes ---------------------------------------------------------------------------------

def _outlined(d, ow, outline):
    if ow > 0:
        d["outlineWidth"] = ow
        d["outline"] = outline
    return d


def _points(points):
    return [[round(x, 4), round(y, 4)] for x, y in points]


def frame(w=1, h=1):
    """A clear box that fixes the bounds the UI fits the art into."""
    return {"kind": 0, "center": [0, 0], "size": [w, h], "fill": "#00000000"}


def framed(shapes, w=1.0, h=1.0):
    """Art in a (w x h) frame centred on the origin; the clear frame fixes the bounds."""
    return {"shapes": [frame(w, h)] + shapes, "size": [w, h]}


def rect(c, s, fill, r=0.0, rot=0.0, ow=OW, outline=OUT):
    d = {"kind": 1 if r > 0 else 0, "center": list(c), "size": list(s), "fill": fill}
    if r > 0:
        d["cornerRadius"] = r
    if rot:
        d["rotation"] = rot
    return _outlined(d, ow, outline)


def ellipse(c, s, fill, ow=OW, outline=OUT):
    return _outlined({"kind": 2, "center": list(c), "size": list(s), "fill": fill}, ow, outline)


def poly(points, fill, ow=OW, outline=OUT):
    return _outlined({"kind": 3, "center": [0, 0], "points": _points(points), "fill": fill}, ow, outline)


def path(points, fill, width, ow=0.0, outline=OUT, closed=False):
    d = {"kind": 4, "center": [0, 0], "points": _points(points), "fill": fill, "strokeWidth": width}
    if closed:
        d["closed"] = True
    return _outlined(d, ow, outline)


def star(c, r_out, r_in, n=5, rot=90):
    pts = []
    for i in range(2 * n):
        a = math.radians(rot + i * 180 / n)
        r = r_out if i % 2 == 0 else r_in
        pts.append((c[0] + r * math.cos(a), c[1] + r * math.sin(a)))
    return pts


# --- Template nodes -------------------------------------------------------------------------

def rt(pos=(0, 0), size=(100, 100), anchor=(0.5, 0.5), pivot=(0.5, 0.5), stretch=False, amin=None, amax=None):
    d = {"type": "RectTransform", "pivot": list(pivot), "sizeDelta": list(size), "anchoredPosition": list(pos)}
    if stretch:
        d["anchorMin"], d["anchorMax"], d["sizeDelta"] = [0, 0], [1, 1], [0, 0]
    elif amin is not None:
        d["anchorMin"], d["anchorMax"] = list(amin), list(amax)
    else:
        d["anchorMin"] = d["anchorMax"] = list(anchor)
    return d


def node(name, comps, children=None, active=True, rotation=None):
    n = {"name": name, "components": comps}
    if not active:
        n["active"] = False
    if rotation is not None:
        n["transform"] = {"rotation": rotation}
    if children:
        n["children"] = children
    return n


def write_json(rel, data):
    """Writes data under content/ at rel, one-space indented, as every UI template is."""
    p = os.path.join(ROOT, "content", rel)
    os.makedirs(os.path.dirname(p), exist_ok=True)
    with open(p, "w") as f:
        json.dump(data, f, indent=1)
        f.write("\n")

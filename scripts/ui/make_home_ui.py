#!/usr/bin/env python3
"""Writes the home screens' templates and their art.

    python3 scripts/ui/make_home_ui.py

Output under content/Assets/Prefabs/ui/home/: HomePage.prefab (logo, chapter plates and
backgrounds, the start, level-list, setting and shop buttons, chapter arrows), HomeList.prefab
(top bar, pager of chapter pages), ChapterItem.prefab (one chapter's scrolling grid), HomeItem.prefab
(one level button), SupportUs.prefab (the panel at the end of a chapter), and Art/*.shape.

Layout is on the 1920 x 1080 reference canvas; wide and narrow screens see the same centre, the
backgrounds reach past every edge. Art follows the levels: flat fills, a dark warm outline,
two-tone shading (a darker lip under every raised shape), rounded corners.
"""
import json
import math
import os
import sys

sys.path.insert(0, os.path.dirname(__file__))
from uikit import OUT, ellipse, framed, node, path, poly, rect, rt, star, write_json  # noqa: E402  (shared helpers)

PREFAB_DIR = "Assets/Prefabs/ui/home"
ART_DIR = PREFAB_DIR + "/Art"

CREAM = "#FFF6EA"
WHITE = "#FFFFFF"
SHADE = "#3D291F"

# Chapter colours: the list's top bars use ResConfig's ("#69DDE9" story, "#FFB47A" brain).
STORY = {"sky": "#BFF1F5", "far": "#8FE0C4", "near": "#5FCB9A", "deep": "#3FA97D", "accent": "#69DDE9",
         "plate": "#35B8C8", "plate_dark": "#23899A"}
BRAIN = {"sky": "#FFEBD6", "far": "#FFD2A6", "near": "#FFB47A", "deep": "#F0914F", "accent": "#FFB47A",
         "plate": "#FF8A4C", "plate_dark": "#D0602B"}

# --- Art helpers ---------------------------------------------------------------------------

def circle_pts(c, rx, ry, a0=0, a1=360, step=10):
    n = max(2, int(abs(a1 - a0) / step))
    return [(c[0] + rx * math.cos(math.radians(a0 + (a1 - a0) * i / n)),
             c[1] + ry * math.sin(math.radians(a0 + (a1 - a0) * i / n))) for i in range(n + 1)]

def rot(pts, deg, c=(0, 0)):
    a = math.radians(deg)
    ca, sa = math.cos(a), math.sin(a)
    return [(c[0] + (x - c[0]) * ca - (y - c[1]) * sa, c[1] + (x - c[0]) * sa + (y - c[1]) * ca) for x, y in pts]

def moved(pts, dx, dy, s=1.0):
    return [(x * s + dx, y * s + dy) for x, y in pts]

def key(name):
    return f"{ART_DIR}/{name}.shape"

# --- Logo: "TORVANE" in chunky rounded strokes; the O is a cat's face -------------------------

GLYPHS = {
    "T": ([[(0, 1), (0.72, 1)], [(0.36, 1), (0.36, 0)]], 0.72),
    "R": ([[(0, 0), (0, 1), (0.36, 1)] + circle_pts((0.36, 0.755), 0.245, 0.245, 90, -90, 15) + [(0.36, 0.51), (0, 0.51)],
           [(0.30, 0.51), (0.66, 0)]], 0.66),
    "V": ([[(0, 1), (0.36, 0), (0.72, 1)]], 0.72),
    "A": ([[(0, 0), (0.37, 1), (0.74, 0)], [(0.17, 0.36), (0.57, 0.36)]], 0.74),
    "N": ([[(0, 0), (0, 1), (0.64, 0), (0.64, 1)]], 0.64),
    "E": ([[(0.58, 1), (0, 1), (0, 0), (0.58, 0)], [(0, 0.5), (0.46, 0.5)]], 0.58),
}

def logo(colours):
    word = "TORVANE"
    sw, ow = 0.25, 0.06
    gap = 0.30
    x = 0.0
    placed = []
    for i, ch in enumerate(word):
        tilt = (-5, 4, -3, 5, -4, 3, -5)[i]
        lift = (0.02, 0.06, 0.0, 0.05, 0.01, 0.06, 0.0)[i]
        if ch == "O":
            width = 0.84
            placed.append(("O", x, lift, tilt, width))
        else:
            strokes, width = GLYPHS[ch]
            placed.append((ch, x, lift, tilt, width))
        x += width + gap
    total = x - gap
    shadow, outline, fills, details = [], [], [], []
    for i, (ch, x0, lift, tilt, width) in enumerate(placed):
        col = colours[i % len(colours)]
        ox = x0 - total / 2
        oy = -0.5 + lift
        centre = (ox + width / 2, oy + 0.5)
        if ch == "O":
            c = centre
            ring = circle_pts(c, 0.30, 0.38, 0, 360, 12)
            ears = [[(c[0] - 0.33, c[1] + 0.22), (c[0] - 0.30, c[1] + 0.62), (c[0] - 0.06, c[1] + 0.38)],
                    [(c[0] + 0.33, c[1] + 0.22), (c[0] + 0.30, c[1] + 0.62), (c[0] + 0.06, c[1] + 0.38)]]
            for layer, grow, colour, dy in ((shadow, ow, SHADE + "55", -0.07), (outline, ow, OUT, 0), (fills, 0, col, 0)):
                for e in ears:
                    layer.append(poly(moved(rot(e, tilt, c), 0, dy), colour, ow=grow, outline=colour))
                layer.append(path(moved(rot(ring, tilt, c), 0, dy), colour, sw + 2 * grow, closed=True))
            # The cat's face inside the O.
            def at(x, y):
                return rot([(c[0] + x, c[1] + y)], tilt, c)[0]
            face = [ellipse(at(0, 0), (0.37, 0.53), "#FFF6EA", ow=0),
                    ellipse(at(-0.075, 0.04), (0.075, 0.11), OUT, ow=0),
                    ellipse(at(0.075, 0.04), (0.075, 0.11), OUT, ow=0),
                    ellipse(at(-0.065, 0.07), (0.028, 0.036), WHITE, ow=0),
                    ellipse(at(0.085, 0.07), (0.028, 0.036), WHITE, ow=0),
                    poly(rot([(c[0] - 0.035, c[1] - 0.06), (c[0] + 0.035, c[1] - 0.06), (c[0], c[1] - 0.1)], tilt, c),
                         "#FF8FA3", ow=0.012),
                    path(rot([(c[0] - 0.06, c[1] - 0.14), (c[0] - 0.03, c[1] - 0.16), (c[0], c[1] - 0.12),
                              (c[0] + 0.03, c[1] - 0.16), (c[0] + 0.06, c[1] - 0.14)], tilt, c), OUT, 0.022),
                    ellipse(at(-0.12, -0.09), (0.07, 0.04), "#FF9DB066", ow=0),
                    ellipse(at(0.12, -0.09), (0.07, 0.04), "#FF9DB066", ow=0)]
            for e in ears:
                inner = [(e[0][0] * 0.6 + e[2][0] * 0.4, e[0][1] * 0.6 + e[2][1] * 0.4), e[1],
                         (e[2][0] * 0.7 + e[0][0] * 0.3, e[2][1] * 0.7 + e[0][1] * 0.3)]
                inner = [(p[0] * 0.75 + (e[0][0] + e[1][0] + e[2][0]) / 3 * 0.25,
                          p[1] * 0.75 + (e[0][1] + e[1][1] + e[2][1]) / 3 * 0.25) for p in inner]
                details.append(poly(rot(inner, tilt, c), "#FF8FA3", ow=0))
            details += face
            continue
        strokes, _ = GLYPHS[ch]
        for layer, grow, colour, dy in ((shadow, ow, SHADE + "55", -0.07), (outline, ow, OUT, 0), (fills, 0, col, 0)):
            for s in strokes:
                pts = rot(moved(s, ox, oy), tilt, centre)
                layer.append(path(moved(pts, 0, dy), colour, sw + 2 * grow))
        # A shine on the first stroke of each letter.
        s0 = rot(moved(strokes[0], ox, oy), tilt, centre)
        if len(s0) >= 2:
            (ax, ay), (bx, by) = s0[0], s0[1]
            details.append(path([(ax + (bx - ax) * 0.15, ay + (by - ay) * 0.15 + 0.04),
                                 (ax + (bx - ax) * 0.35, ay + (by - ay) * 0.35 + 0.04)], "#FFFFFF99", 0.06))
    return framed(shadow + outline + fills + details, total + 0.8, 1.9)

# --- Backgrounds ---------------------------------------------------------------------------

BG_W, BG_H = 24.0, 13.0  # frame units; drawn 2400 x 1300, past every screen's edge

def hill(cx, cy, rx, ry, fill, ow=0.05, floor=-BG_H / 2):
    """The part of an oval above the frame's bottom edge, so the art's bounds stay the frame's."""
    pts = [(x, max(floor, y)) for x, y in circle_pts((cx, cy), rx, ry, 0, 180, 4)]
    pts = [(max(-BG_W / 2, min(BG_W / 2, x)), y) for x, y in pts]
    clean = []
    for p in pts:
        if not clean or abs(p[0] - clean[-1][0]) > 1e-4 or abs(p[1] - clean[-1][1]) > 1e-4:
            clean.append(p)
    if abs(clean[0][1] - floor) > 1e-4:
        clean.insert(0, (clean[0][0], floor))
    if abs(clean[-1][1] - floor) > 1e-4:
        clean.append((clean[-1][0], floor))
    return poly(clean, fill, ow=ow, outline=SHADE + "40")

def cloud(cx, cy, s, fill=WHITE):
    parts = [((-0.9, -0.1), (1.3, 0.9)), ((0.0, 0.25), (1.5, 1.3)), ((0.9, 0.0), (1.2, 1.0)), ((0.1, -0.2), (2.6, 0.8))]
    shapes = [ellipse((cx + dx * s, cy + dy * s - 0.08 * s), (w * s, h * s), "#3D291F14", ow=0) for (dx, dy), (w, h) in parts]
    shapes += [ellipse((cx + dx * s, cy + dy * s), (w * s, h * s), fill, ow=0) for (dx, dy), (w, h) in parts]
    return shapes

def bulb_icon(cx, cy, s, fill, glass="#FFF3C4"):
    return [ellipse((cx, cy + 0.08 * s), (0.8 * s, 0.84 * s), glass, ow=0.04 * s, outline=fill),
            rect((cx, cy - 0.42 * s), (0.38 * s, 0.2 * s), fill, r=0.05 * s, ow=0)]

def gear_icon(cx, cy, s, fill):
    pts = []
    for i in range(16):
        a = math.radians(i * 22.5)
        r = 0.5 * s if i % 2 == 0 else 0.38 * s
        pts.append((cx + r * math.cos(a), cy + r * math.sin(a)))
    return [poly(pts, fill, ow=0), ellipse((cx, cy), (0.32 * s, 0.32 * s), BRAIN["sky"], ow=0)]

def puzzle_icon(cx, cy, s, fill):
    return [rect((cx, cy), (0.7 * s, 0.7 * s), fill, r=0.08 * s, ow=0),
            ellipse((cx + 0.35 * s, cy), (0.3 * s, 0.3 * s), fill, ow=0),
            ellipse((cx, cy + 0.35 * s), (0.3 * s, 0.3 * s), fill, ow=0)]

def sitting_cat(cx, cy, s, base, dark, mark):
    """A cat sitting side-on and looking out, drawn in the levels' cat colours."""
    pink = "#FF9DB0"
    tail = [(cx + 0.55 * s, cy - 0.55 * s), (cx + 1.05 * s, cy - 0.45 * s), (cx + 1.2 * s, cy + 0.05 * s),
            (cx + 1.0 * s, cy + 0.45 * s)]
    shapes = [
        ellipse((cx, cy - 0.78 * s), (1.9 * s, 0.28 * s), "#3D291F2E", ow=0),
        path(tail, base, 0.26 * s, ow=0.05 * s),
        ellipse((cx, cy - 0.2 * s), (1.25 * s, 1.2 * s), base, ow=0.05 * s),
        ellipse((cx - 0.12 * s, cy - 0.32 * s), (0.6 * s, 0.7 * s), "#FFFFFF55", ow=0),
        rect((cx - 0.28 * s, cy - 0.7 * s), (0.26 * s, 0.2 * s), base, r=0.1 * s, ow=0.04 * s),
        rect((cx + 0.22 * s, cy - 0.7 * s), (0.26 * s, 0.2 * s), base, r=0.1 * s, ow=0.04 * s),
        poly([(cx - 0.52 * s, cy + 0.68 * s), (cx - 0.46 * s, cy + 1.18 * s), (cx - 0.12 * s, cy + 0.9 * s)], base, ow=0.05 * s),
        poly([(cx + 0.52 * s, cy + 0.68 * s), (cx + 0.46 * s, cy + 1.18 * s), (cx + 0.12 * s, cy + 0.9 * s)], base, ow=0.05 * s),
        poly([(cx - 0.45 * s, cy + 0.78 * s), (cx - 0.42 * s, cy + 1.04 * s), (cx - 0.24 * s, cy + 0.9 * s)], pink, ow=0),
        poly([(cx + 0.45 * s, cy + 0.78 * s), (cx + 0.42 * s, cy + 1.04 * s), (cx + 0.24 * s, cy + 0.9 * s)], pink, ow=0),
        ellipse((cx, cy + 0.62 * s), (1.2 * s, 0.92 * s), base, ow=0.05 * s),
    ]
    if mark == "stripes":
        for dx, h in ((-0.14, 0.2), (0.0, 0.26), (0.14, 0.2)):
            shapes.append(rect((cx + dx * s, cy + (0.98 - h / 2) * s), (0.07 * s, h * s), dark, r=0.035 * s, ow=0))
    elif mark == "spots":
        shapes += [ellipse((cx - 0.3 * s, cy + 0.82 * s), (0.2 * s, 0.16 * s), dark, ow=0),
                   ellipse((cx + 0.3 * s, cy - 0.1 * s), (0.3 * s, 0.24 * s), dark, ow=0)]
    elif mark == "star":
        shapes.append(poly(star((cx, cy + 0.85 * s), 0.14 * s, 0.06 * s), "#FFE066", ow=0.03 * s))
    shapes += [
        ellipse((cx - 0.22 * s, cy + 0.62 * s), (0.16 * s, 0.24 * s), OUT, ow=0),
        ellipse((cx + 0.22 * s, cy + 0.62 * s), (0.16 * s, 0.24 * s), OUT, ow=0),
        ellipse((cx - 0.19 * s, cy + 0.68 * s), (0.06 * s, 0.08 * s), WHITE, ow=0),
        ellipse((cx + 0.25 * s, cy + 0.68 * s), (0.06 * s, 0.08 * s), WHITE, ow=0),
        poly([(cx - 0.07 * s, cy + 0.46 * s), (cx + 0.07 * s, cy + 0.46 * s), (cx, cy + 0.39 * s)], pink, ow=0.02 * s),
        path([(cx - 0.12 * s, cy + 0.32 * s), (cx - 0.06 * s, cy + 0.29 * s), (cx, cy + 0.35 * s),
              (cx + 0.06 * s, cy + 0.29 * s), (cx + 0.12 * s, cy + 0.32 * s)], OUT, 0.04 * s),
    ]
    return shapes

def background(theme, kind):
    s = []
    w, h = BG_W, BG_H
    s.append(rect((0, 0), (w, h), theme["sky"], ow=0))
    # A soft band of light across the sky: the only "gradient", two tones.
    s.append(ellipse((7.2, 3.6), (3.6, 3.6), WHITE + "59", ow=0))
    s.append(ellipse((7.2, 3.6), (2.4, 2.4), ("#FFF4C9" if kind == "brain" else "#FFFDE6"), ow=0.05, outline=SHADE + "26"))
    s += cloud(-7.8, 3.9, 0.95)
    s += cloud(3.4, 5.0, 0.7)
    s += cloud(-2.2, 1.9, 0.55, WHITE + "D9")
    s += cloud(10.2, 1.2, 0.6, WHITE + "CC")
    if kind == "brain":
        faint = "#FFFFFF8C"
        for (x, y, sc) in ((-9.8, 1.0, 0.9), (5.4, 2.2, 0.7), (-4.6, 4.6, 0.6)):
            s += bulb_icon(x, y, sc, "#F7A35C99")
        for (x, y, sc) in ((-6.1, -0.2, 0.9), (9.3, 4.4, 0.8), (1.4, 4.1, 0.55)):
            s += gear_icon(x, y, sc, "#F7A35C66")
        for (x, y, sc) in ((-10.6, 4.2, 0.7), (6.2, 0.2, 0.6)):
            s += puzzle_icon(x, y, sc, faint)
    else:
        for (x, y, sc) in ((-9.6, 1.6, 1.0), (5.6, 2.6, 0.8), (-4.2, 4.9, 0.7), (9.6, 4.6, 0.6)):
            s.append(path(circle_pts((x, y), 0.4 * sc, 0.22 * sc, 200, 340, 20), "#2F8A9A66", 0.08 * sc))
            s.append(path(circle_pts((x + 0.78 * sc, y), 0.4 * sc, 0.22 * sc, 200, 340, 20), "#2F8A9A66", 0.08 * sc))
    # Hills: far, near, and the ground line the buttons stand over.
    s += [hill(-8.5, -5.0, 6.5, 3.4, theme["far"]), hill(5.5, -5.4, 8.0, 3.3, theme["far"]),
          hill(-1.5, -6.6, 9.0, 3.0, theme["near"]), hill(10.5, -6.2, 4.5, 2.6, theme["near"])]
    if kind == "story":
        for (x, y, sc) in ((-10.4, -2.0, 1.0), (-8.9, -2.2, 0.8), (8.7, -2.8, 0.9)):
            s.append(rect((x, y - 0.6 * sc), (0.22 * sc, 1.1 * sc), "#8C6A4F", r=0.08 * sc, ow=0.04, outline=SHADE + "66"))
            s.append(ellipse((x, y + 0.3 * sc), (1.1 * sc, 1.4 * sc), theme["deep"], ow=0.04, outline=SHADE + "66"))
    # Cats resting on the hills, far from the buttons.
    if kind == "brain":
        s += sitting_cat(-8.0, -2.35, 0.6, "#F26B5B", "#B8402F", "stripes")
        s += sitting_cat(7.9, -2.55, 0.5, "#5AA9F0", "#2F6FB8", "spots")
    else:
        s += sitting_cat(-7.6, -2.5, 0.6, "#6CCB5F", "#3E8F35", "star")
        s += sitting_cat(8.1, -2.7, 0.48, "#F26B5B", "#B8402F", "stripes")
    return framed(s, w, h)

# --- Plates, arrows, icons --------------------------------------------------------------------

def plate(theme):
    """A ribbon banner: the label sits on the middle panel."""
    main, dark = theme["plate"], theme["plate_dark"]
    tail_l = [(-3.75, 0.35), (-2.85, 0.35), (-2.85, -0.55), (-3.75, -0.55), (-3.35, -0.1)]
    tail_r = [(-x, y) for x, y in tail_l]
    return framed([
        poly(moved(tail_l, 0, -0.08), SHADE + "40", ow=0),
        poly(moved(tail_r, 0, -0.08), SHADE + "40", ow=0),
        poly(tail_l, dark), poly(tail_r, dark),
        poly([(-2.85, -0.55), (-2.6, -0.35), (-2.85, -0.35)], SHADE, ow=0),
        poly([(2.85, -0.55), (2.6, -0.35), (2.85, -0.35)], SHADE, ow=0),
        rect((0, -0.1), (5.7, 1.15), SHADE + "40", r=0.3, ow=0),
        rect((0, 0), (5.7, 1.15), main, r=0.3),
        rect((0, 0.3), (5.3, 0.22), WHITE + "4D", r=0.11, ow=0),
    ], 7.6, 1.5)

def brain_icon():
    pink, dark = "#FF9DB8", "#E0668C"
    lobes = [((-0.17, 0.12), (0.36, 0.34)), ((0.17, 0.12), (0.36, 0.34)), ((-0.2, -0.1), (0.36, 0.32)),
             ((0.2, -0.1), (0.36, 0.32)), ((0.0, 0.2), (0.34, 0.3))]
    shapes = [ellipse(c, sz, pink) for c, sz in lobes]
    shapes += [ellipse(c, (sz[0] - 0.09, sz[1] - 0.09), pink, ow=0) for c, sz in lobes]
    shapes += [path([(0, 0.3), (0, -0.22)], dark, 0.03), path([(-0.28, 0.05), (-0.15, 0.0), (-0.2, -0.1)], dark, 0.03),
               path([(0.28, 0.05), (0.15, 0.0), (0.2, -0.1)], dark, 0.03),
               ellipse((-0.12, 0.22), (0.08, 0.05), "#FFFFFFAA", ow=0)]
    return framed(shapes)

def book_icon():
    return framed([
        poly([(0, -0.28), (-0.38, -0.2), (-0.38, 0.28), (0, 0.2)], "#FFFFFF"),
        poly([(0, -0.28), (0.38, -0.2), (0.38, 0.28), (0, 0.2)], "#FFF3D6"),
        path([(-0.3, 0.12), (-0.08, 0.08)], "#B9A68F", 0.03), path([(-0.3, 0.02), (-0.08, -0.02)], "#B9A68F", 0.03),
        path([(0.3, 0.12), (0.08, 0.08)], "#B9A68F", 0.03), path([(0.3, 0.02), (0.08, -0.02)], "#B9A68F", 0.03),
        path([(0, -0.28), (0, 0.2)], OUT, 0.03),
    ])

def chevron(direction, fill=WHITE):
    pts = [(-0.1, 0.26), (0.16, 0.0), (-0.1, -0.26)]
    if direction < 0:
        pts = [(-x, y) for x, y in pts]
    return framed([path(pts, OUT, 0.2), path(pts, fill, 0.12)])

def play_icon():
    return framed([poly([(-0.2, 0.28), (0.3, 0.0), (-0.2, -0.28)], WHITE, ow=0.05)])

def grid_icon():
    shapes = []
    for i in range(3):
        for j in range(3):
            shapes.append(rect((-0.24 + i * 0.24, 0.24 - j * 0.24), (0.18, 0.18), WHITE, r=0.05, ow=0.035))
    return framed(shapes)

def gear_button_icon():
    pts = []
    for i in range(16):
        a = math.radians(i * 22.5 + 11.25)
        r = 0.36 if i % 2 == 0 else 0.27
        pts.append((r * math.cos(a), r * math.sin(a)))
    return framed([poly(pts, "#9AA7B5"), ellipse((0, 0), (0.24, 0.24), WHITE, ow=0.04)])

def bag_icon():
    handle = [(0.13 * math.cos(math.radians(a)), 0.12 + 0.13 * math.sin(math.radians(a))) for a in range(180, -1, -15)]
    return framed([
        path(handle, "#C94C7C", 0.06, ow=0.025),
        poly([(-0.3, 0.12), (0.3, 0.12), (0.34, -0.34), (-0.34, -0.34)], "#FF6FA8"),
        poly(star((0, -0.1), 0.13, 0.06), "#FFE066", ow=0.025),
    ])

def back_icon():
    pts = [(0.26, 0.0), (-0.18, 0.0)]
    head = [(0.02, 0.22), (-0.2, 0.0), (0.02, -0.22)]
    return framed([path(pts, OUT, 0.2), path(head, OUT, 0.2), path(pts, WHITE, 0.12), path(head, WHITE, 0.12)])

def heart_icon():
    red = "#FF6F8E"
    return framed([
        ellipse((-0.14, 0.08), (0.34, 0.34), red), ellipse((0.14, 0.08), (0.34, 0.34), red),
        poly([(-0.3, 0.02), (0.3, 0.02), (0.0, -0.3)], red),
        ellipse((-0.14, 0.08), (0.26, 0.26), red, ow=0), ellipse((0.14, 0.08), (0.26, 0.26), red, ow=0),
        poly([(-0.25, 0.06), (0.25, 0.06), (0.0, -0.24)], red, ow=0),
        ellipse((-0.17, 0.13), (0.08, 0.06), "#FFFFFFAA", ow=0),
    ])

def video_icon():
    return framed([rect((-0.07, 0), (0.46, 0.36), WHITE, r=0.06, ow=0.04),
                   poly([(0.16, 0.0), (0.36, 0.16), (0.36, -0.16)], WHITE, ow=0.04),
                   poly([(-0.14, 0.09), (0.04, 0.0), (-0.14, -0.09)], "#FF6F8E", ow=0)])

def star_icon():
    return framed([poly(star((0, 0), 0.36, 0.16), "#FFD23F", ow=0.045),
                   poly(star((-0.03, 0.03), 0.14, 0.06), "#FFF3B0", ow=0)])

# --- Level buttons -----------------------------------------------------------------------------

def tile(face, lip, extra=(), outline=OUT):
    # The lip is only the band that shows under the face, so the tile is filled about once.
    return framed([
        rect((0, -0.3), (0.9, 0.36), lip, r=0.18, outline=outline),
        rect((0, 0.02), (0.9, 0.84), face, r=0.18, outline=outline),
        rect((0, 0.33), (0.7, 0.1), WHITE + "55", r=0.05, ow=0),
        ellipse((-0.3, 0.28), (0.09, 0.07), WHITE + "99", ow=0),
    ] + list(extra))

def passed_tile(face, lip):
    badge = [ellipse((0.33, 0.36), (0.3, 0.3), "#FFFFFF", ow=0.035),
             poly(star((0.33, 0.355), 0.12, 0.055), "#FFC531", ow=0.025)]
    return tile(face, lip, badge)

def current_tile(face, lip):
    ring = [rect((0, 0.0), (1.0, 0.98), "#00000000", r=0.22, ow=0.035, outline="#FFFFFF")]
    return tile(face, lip, ring)

def locked_tile():
    body = "#B7C2CE"
    lock = [
        path(circle_pts((0, 0.04), 0.12, 0.13, 180, 0, 15), OUT, 0.1),
        path(circle_pts((0, 0.04), 0.12, 0.13, 180, 0, 15), "#E4E9EE", 0.055),
        rect((0, -0.1), (0.38, 0.3), "#FFC94D", r=0.07, ow=0.035),
        rect((0, -0.02), (0.3, 0.05), "#FFE39A", r=0.02, ow=0),
        ellipse((0, -0.1), (0.08, 0.08), OUT, ow=0),
        rect((0, -0.15), (0.035, 0.08), OUT, r=0.015, ow=0),
    ]
    return tile(body, "#8E9AA8", lock)

def light(open_):
    if open_:
        sparkle = [poly(star((-0.43, 0.3), 0.06, 0.02, 4, 90), "#FFFFFFE6", ow=0),
                   poly(star((0.45, -0.02), 0.05, 0.018, 4, 90), "#FFFFFFE6", ow=0)]
        return framed([ellipse((0, -0.02), (1.06, 1.02), "#FFE7A066", ow=0),
                       ellipse((0, -0.04), (0.98, 0.94), "#FFD86B55", ow=0),
                       ellipse((0, -0.44), (0.8, 0.14), "#3D291F2E", ow=0)] + sparkle)
    return framed([ellipse((0, -0.44), (0.8, 0.14), "#3D291F24", ow=0)])

def select_frame():
    return framed([rect((0, 0), (1.0, 1.0), "#00000000", r=0.24, ow=0.06, outline="#FFD23F"),
                   rect((0, 0), (0.92, 0.92), "#00000000", r=0.2, ow=0.025, outline=OUT)])

def select_arrow():
    pts = [(-0.32, 0.22), (0.32, 0.22), (0.0, -0.3)]
    return framed([poly(moved(pts, 0, -0.05), SHADE + "40", ow=0), path(pts + [pts[0]], OUT, 0.16),
                   poly(pts, "#FFC531", ow=0), path([(-0.16, 0.14), (0.06, 0.14)], "#FFF3B0", 0.06)])

ART = {
    "LogoBrain": lambda: logo(["#FF8A4C", "#FFC531", "#FF6F8E", "#58B7F0", "#FF8A4C", "#7ED957", "#FFC531"]),
    "LogoStory": lambda: logo(["#35B8C8", "#7ED957", "#58B7F0", "#FFC531", "#35B8C8", "#FF8A4C", "#7ED957"]),
    "BgBrain": lambda: background(BRAIN, "brain"),
    "BgStory": lambda: background(STORY, "story"),
    "PlateBrain": lambda: plate(BRAIN),
    "PlateStory": lambda: plate(STORY),
    "IconBrain": brain_icon, "IconStory": book_icon,
    "ChevronLeft": lambda: chevron(-1), "ChevronRight": lambda: chevron(1),
    "Play": play_icon, "Grid": grid_icon, "Gear": gear_button_icon, "Bag": bag_icon, "Back": back_icon,
    "Heart": heart_icon, "Video": video_icon, "Star": star_icon,
    "BrainPassed": lambda: passed_tile("#FFA53D", "#D9762A"),
    "BrainCurrent": lambda: current_tile("#FF6F61", "#C9483D"),
    "PlotPassed": lambda: passed_tile("#35B8C8", "#23899A"),
    "PlotCurrent": lambda: current_tile("#7ED957", "#4FA63A"),
    "Locked": locked_tile,
    "LightOpen": lambda: light(True), "LightLocked": lambda: light(False),
    "SelectFrame": select_frame, "SelectArrow": select_arrow,
}

# --- Nodes -------------------------------------------------------------------------------------

def art_image(sprite, raycast=False, **extra):
    d = {"type": "Image", "fill": 3, "sprite": key(sprite)}
    if not raycast:
        d["raycastTarget"] = False
    d.update(extra)
    return d

def panel(color, radius=0, outline=None, width=0, raycast=False):
    d = {"type": "Image", "fill": 1 if radius else 0, "color": color}
    if radius:
        d["cornerRadius"] = radius
    if outline:
        d["outlineColor"], d["outlineWidth"] = outline, width
    if not raycast:
        d["raycastTarget"] = False
    return d

def label(text, size, color=WHITE, align=4, best=True, min_size=24):
    # One line each: a long word in another language shrinks the text rather than breaking it.
    d = {"type": "Label", "text": text, "fontSize": size, "alignment": align, "color": color,
         "horizontalOverflow": 1, "verticalOverflow": 1}
    if best:
        d.update({"bestFit": True, "minSize": min_size, "maxSize": size})
    return d

def raised(name, pos, size, anchor, face, lip, children, radius=None, active=True, pivot=(0.5, 0.5)):
    """A raised button: a darker lip under the face, a shine, and its own content on top."""
    w, h = size
    r = radius if radius is not None else min(w, h) * 0.32
    return node(name, [rt(pos, size, anchor, pivot), {"type": "Image", "fill": 3, "color": "#FFFFFF00"},
                       {"type": "Button"}], [
        node("Lip", [rt((0, -9), (w, h)), panel(lip, r, OUT, 5)]),
        node("Face", [rt((0, 0), (w, h)), panel(face, r, OUT, 5)]),
        node("Shine", [rt((0, h * 0.5 - 22), (w - 2 * r * 0.8, 14)), panel(WHITE + "59", 7)]),
    ] + children, active)

def icon_node(sprite, pos, size, name="Icon"):
    return node(name, [rt(pos, size), art_image(sprite)])

# The English of each text key, written into the labels so a template reads plainly; the bound
# key (ResText) replaces it with the current language's text.
KEYS = {"storyline": "Main_btm_story", "brainstorm": "Main_btn_brain", "Start": "Main_btn_start",
        "Level": "Main_btn_stage", "Setting": "Main_btn_setting", "Shop": "Main_btn_store",
        "Coming soon": "Stage_text_coming", "Your support will help us make levels faster": "Stage_text_approve",
        "Support us": "Main_btn_approve", "Rate us": "Main_btn_appraise"}

def text_node(text, pos, size, font, color=WHITE, name="Label", align=4):
    comps = [rt(pos, size), label(text, font, color, align)]
    if text in KEYS:
        comps.append({"type": "ResText", "ResName": KEYS[text]})
    return node(name, comps)

def round_button(name, pos, anchor, sprite, caption=None, size=150, active=True, face=WHITE, lip="#D9CFC3"):
    children = [icon_node(sprite, (0, 2), (size * 0.62, size * 0.62))]
    if caption:
        children.append(text_node(caption, (0, -size * 0.5 - 34), (size + 120, 52), 38, OUT, "Caption"))
    return raised(name, pos, (size, size), anchor, face, lip, children, radius=size * 0.5, active=active)

def home_page():
    plates = node("Plates", [rt((0, 20), (760, 150))], [
        node("Plate0", [rt((0, 0), (760, 150)), art_image("PlateStory")], [
            icon_node("IconStory", (-215, 6), (96, 96)),
            text_node("storyline", (40, 6), (390, 100), 66),
        ], active=False),
        node("Plate1", [rt((0, 0), (760, 150)), art_image("PlateBrain")], [
            icon_node("IconBrain", (-215, 6), (100, 100)),
            text_node("brainstorm", (40, 6), (390, 100), 66),
        ], active=False),
    ])
    start = raised("Start", (0, -200), (520, 170), (0.5, 0.5), "#7ED957", "#4FA63A", [
        icon_node("Play", (-150, 4), (90, 90)),
        text_node("Start", (40, 4), (300, 110), 76),
    ], radius=70)
    levels = raised("Levels", (0, -385), (400, 130), (0.5, 0.5), "#58B7F0", "#3A86C0", [
        icon_node("Grid", (-115, 3), (74, 74)),
        text_node("Level", (35, 3), (240, 90), 56),
    ], radius=56)
    comps = [rt(stretch=True), {
        "type": "HomePage",
        "_logoImage": {"ref": "Logo"},
        "_typeTfs": [{"ref": "Plates/Plate0"}, {"ref": "Plates/Plate1"}],
        "_bgTf": [{"ref": "Backgrounds/Bg0"}, {"ref": "Backgrounds/Bg1"}],
        "_logo": [key("LogoStory"), key("LogoBrain")],
        "_leftTf": {"ref": "Left"}, "_rightTf": {"ref": "Right"},
        "_settingButton": {"ref": "Setting"}, "_startButton": {"ref": "Start"},
        "_storeButton": {"ref": "Store"}, "_levelsButton": {"ref": "Levels"},
    }, {"type": "FocusScope", "first": {"ref": "Start"}}]
    return node("HomePage", comps, [
        node("Backgrounds", [rt(stretch=True)], [
            # Under both backgrounds, so a chapter switch's cross-fade never shows the dark behind.
            node("Base", [rt((0, 0), (2400, 1300)), panel("#FFFDF8")]),
            node("Bg0", [rt((0, 0), (2400, 1300)), {"type": "Image", "fill": 3, "sprite": key("BgStory"),
                                                    "raycastTarget": False}]),
            node("Bg1", [rt((0, 0), (2400, 1300)), {"type": "Image", "fill": 3, "sprite": key("BgBrain"),
                                                    "raycastTarget": False}], active=False),
        ]),
        node("Logo", [rt((0, -235), (1140, 300), (0.5, 1)), art_image("LogoStory")]),
        plates,
        round_button("Left", (-520, 20), (0.5, 0.5), "ChevronLeft", size=120, active=False, face="#FFC531", lip="#D39A1C"),
        round_button("Right", (520, 20), (0.5, 0.5), "ChevronRight", size=120, active=False, face="#FFC531", lip="#D39A1C"),
        start, levels,
        round_button("Setting", (-600, -300), (0.5, 0.5), "Gear", "Setting"),
        round_button("Store", (600, -300), (0.5, 0.5), "Bag", "Shop"),
    ])

def home_item():
    return node("HomeItem", [rt((0, 0), (190, 200)), {"type": "Image", "fill": 3, "color": "#FFFFFF00"},
                             {"type": "Button"}, {
        "type": "HomeItem",
        "_select": {"ref": "Select"},
        "_screenImage": {"ref": "Screen"},
        "_lightImage": {"ref": "Light"},
        "_texts": [{"ref": "Screen/TextPlot"}, {"ref": "Screen/TextBrain"}],
        "_lightSp": [key("LightOpen"), key("LightLocked")],
        "_unLockSp": key("Locked"),
        "_plotSp": [key("PlotPassed"), key("PlotCurrent")],
        "_brainSp": [key("BrainPassed"), key("BrainCurrent")],
    }], [
        node("Light", [rt((0, -4), (200, 200)), art_image("LightOpen")]),
        node("Screen", [rt((0, 4), (176, 176)), art_image("BrainCurrent")], [
            text_node("1", (0, 6), (150, 100), 72, name="TextPlot"),
            text_node("1", (0, 6), (150, 100), 72, name="TextBrain"),
        ]),
        node("Select", [rt((0, 4), (196, 196)), art_image("SelectFrame")], [
            node("Arrow", [rt((0, 134), (76, 64)), art_image("SelectArrow"),
                           {"type": "GuideArrow", "_distance": 14, "_halfSeconds": 0.35}]),
        ], active=False),
    ])

def support_us():
    return node("SupportUs", [rt((0, 0), (1200, 380)), {"type": "LayoutElement", "preferredHeight": 380,
                                                      "preferredWidth": 1200},
                              {"type": "SupportUs", "_supportButton": {"ref": "Card/Support"},
                               "_rateButton": {"ref": "Card/Rate"}}], [
        node("Card", [rt((0, 0), (1160, 350)), panel("#FFFFFF", 48, OUT, 5)], [
            node("Header", [rt((0, 108), (1100, 100)), panel("#FFE3C8", 36)]),
            icon_node("Heart", (-470, 108), (90, 90), "Heart"),
            icon_node("Heart", (470, 108), (90, 90), "Heart2"),
            text_node("Coming soon", (0, 108), (820, 84), 54, OUT, "Coming"),
            text_node("Your support will help us make levels faster", (0, 8), (1060, 64), 40, "#7A5A44", "Text"),
            raised("Support", (-215, -100), (390, 116), (0.5, 0.5), "#FF6F8E", "#CF4D6B", [
                icon_node("Video", (-128, 2), (72, 72)),
                text_node("Support us", (38, 2), (250, 80), 44),
            ], radius=50),
            raised("Rate", (215, -100), (390, 116), (0.5, 0.5), "#FFC531", "#D39A1C", [
                icon_node("Star", (-128, 2), (72, 72)),
                text_node("Rate us", (38, 2), (250, 80), 44, OUT),
            ], radius=50),
        ]),
    ])

def chapter_item():
    return node("ChapterItem", [rt((0, 0), (1920, 900)), {
        "type": "ChapterItem",
        "_scrollRect": {"ref": "Scroll"},
        "_supportUs": {"ref": "Templates/SupportUs"},
        "_content": {"ref": "Scroll/Content"},
        "_childs": {"ref": "Scroll/Content/Grid"},
        "_homeItemTemplate": {"ref": "Templates/HomeItem"},
    }], [
        node("Scroll", [rt(stretch=True) | {"pivot": [0.5, 1]}, {"type": "Image", "fill": 0, "color": "#FFFFFF00"},
                        {"type": "RectMask"},
                        {"type": "ScrollView", "content": {"ref": "Scroll/Content", "type": "RectTransform"},
                         "horizontal": False, "vertical": True, "movementType": 1}], [
            node("Content", [rt((0, 0), (0, 0), amin=(0, 1), amax=(1, 1), pivot=(0.5, 1)),
                             {"type": "VerticalLayoutGroup", "childAlignment": 1, "spacing": 56,
                              "padding": {"left": 60, "right": 60, "top": 70, "bottom": 80},
                              "childControlWidth": False, "childControlHeight": False,
                              "childForceExpandWidth": False, "childForceExpandHeight": False},
                             {"type": "ContentSizeFitter", "verticalFit": 2}], [
                node("Grid", [rt((0, 0), (1700, 200), pivot=(0.5, 1)),
                              {"type": "GridLayoutGroup", "cellSize": [190, 200], "spacing": [60, 56],
                               "constraint": 1, "constraintCount": 7, "childAlignment": 1},
                              {"type": "ContentSizeFitter", "verticalFit": 2}]),
            ]),
        ]),
        node("Templates", [rt((0, 0), (0, 0))], [
            {"name": "HomeItem", "prefab": f"{PREFAB_DIR}/HomeItem.prefab"},
            {"name": "SupportUs", "prefab": f"{PREFAB_DIR}/SupportUs.prefab"},
        ], active=False),
    ])

def home_list():
    top = node("Top", [rt((0, 0), (0, 150), amin=(0, 1), amax=(1, 1), pivot=(0.5, 1)), panel("#FFB47A")], [
        node("Edge", [rt((0, -3), (0, 10), amin=(0, 0), amax=(1, 0)), panel("#3D291F33")]),
        node("Shine", [rt((0, -18), (0, 12), amin=(0, 1), amax=(1, 1)), panel("#FFFFFF33")]),
        round_button("Back", (110, -75), (0, 1), "Back", size=120, face="#FF8A4C", lip="#D0602B"),
        node("Title", [rt((0, -72), (720, 110), (0.5, 1)), label("brainstorm", 72, WHITE),
                       {"type": "ResText", "ResName": "Main_btn_brain"}]),
        round_button("Left", (-470, -75), (0.5, 1), "ChevronLeft", size=110, active=False, face="#FFC531", lip="#D39A1C"),
        round_button("Right", (470, -75), (0.5, 1), "ChevronRight", size=110, active=False, face="#FFC531", lip="#D39A1C"),
    ])
    pager = node("Pager", [rt((0, -75), (0, -150), amin=(0, 0), amax=(1, 1)),
                           {"type": "Image", "fill": 0, "color": "#FFFFFF00"}, {"type": "RectMask"},
                           {"type": "ScrollView", "content": {"ref": "Pager/Content", "type": "RectTransform"},
                            "horizontal": True, "vertical": False, "movementType": 2, "inertia": False},
                           {"type": "PageView"}], [
        node("Content", [rt((0, 0), (0, 0), amin=(0, 0), amax=(0, 1), pivot=(0, 0.5))]),
    ])
    # A few large, pale rings: the backdrop stays calm behind the buttons and cheap to draw.
    rings = [ellipse((x, y), (d, d), "#FFEBD9", ow=0) for x, y, d in
             ((-1050, 420, 520), (980, -380, 640), (1180, 470, 300), (-820, -470, 360), (120, 560, 240))]
    backdrop = {"type": "Image", "fill": 0, "color": CREAM, "shapes": framed(rings, 2700, 1300), "preserveAspect": True,
                "raycastTarget": True}
    return node("HomeList", [rt(stretch=True), {
        "type": "HomeList",
        "_content": {"ref": "Pager/Content"},
        "_chapterItem": {"ref": "Templates/ChapterItem"},
        "_leftButton": {"ref": "Top/Left"}, "_rightButton": {"ref": "Top/Right"}, "_backButton": {"ref": "Top/Back"},
        "_title": {"ref": "Top/Title"}, "_topBgImage": {"ref": "Top"},
        "_pageView": {"ref": "Pager"},
    }, {"type": "FocusScope", "first": {"ref": "Top/Back"}}], [
        node("Backdrop", [rt((0, 0), (2700, 1300)), backdrop]),
        pager, top,
        node("Templates", [rt((0, 0), (0, 0))], [
            {"name": "ChapterItem", "prefab": f"{PREFAB_DIR}/ChapterItem.prefab"},
        ], active=False),
    ])

def main():
    for name, make in ART.items():
        write_json(f"{ART_DIR}/{name}.shape", make())
    for name, make in (("HomePage", home_page), ("HomeList", home_list), ("ChapterItem", chapter_item),
                       ("HomeItem", home_item), ("SupportUs", support_us)):
        write_json(f"{PREFAB_DIR}/{name}.prefab", make())

if __name__ == "__main__":
    main()

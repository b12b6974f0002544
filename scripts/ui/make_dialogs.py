#!/usr/bin/env python3
"""Writes the play-flow dialogs' templates and their art.

    python3 scripts/ui/make_dialogs.py

Output under content/Assets/Prefabs/ui/dialog/: LoadingPage, GameMenu, GameResultDialog and
GamePlot (.prefab), and Art/*.shape. Every dialog is a full-screen node with its dialog component
at the root and, where a tap outside may close it, a backdrop "Bg". Layout is on the 1920 x 1080
reference canvas.

The buttons are the home screens' raised buttons (a darker lip under the face, a shine, a dark
warm outline) in one palette shared by every screen:
    PRIMARY  green   the way forward: Next, Resume, Try again, Start
    SECOND   blue    replay, the level list
    VIDEO    yellow  anything paid for by a video: Skip
    DANGER   pink    leaving: Exit
    PLAIN    white   back, settings, close (dark label)
Other screens build theirs with button() below, so the palette lives in one place.
"""
import json
import math
import os
import sys

sys.path.insert(0, os.path.dirname(__file__))
from uikit import OUT, ellipse, framed, node, path, poly, rect, rt, star, write_json  # noqa: E402  (shared helpers)
from make_home_ui import circle_pts, label, panel, raised  # noqa: E402

PREFAB_DIR = "Assets/Prefabs/ui/dialog"
ART_DIR = PREFAB_DIR + "/Art"
HOME_ART = "Assets/Prefabs/ui/home/Art"
CONTROL_ART = "Assets/Prefabs/ui/Art"

CREAM = "#FFF6EA"
PAPER = "#FFFDF8"
WHITE = "#FFFFFF"
BROWN = "#7A5A44"  # body text on cream

PALETTE = {
    "primary": ("#7ED957", "#4FA63A", WHITE),
    "second": ("#58B7F0", "#3A86C0", WHITE),
    "video": ("#FFC531", "#D39A1C", OUT),
    "danger": ("#FF6F8E", "#CF4D6B", WHITE),
    "plain": (WHITE, "#D9CFC3", OUT),
}


def key(name):
    return f"{ART_DIR}/{name}.shape"


def art(sprite, raycast=False, **extra):
    d = {"type": "Image", "fill": 3, "sprite": sprite}
    if not raycast:
        d["raycastTarget"] = False
    d.update(extra)
    return d


def paragraph(font, color, align, min_size):
    """A label that wraps at its width (the home screens' labels keep to one line and shrink)."""
    d = label("", font, color, align, True, min_size)
    d["horizontalOverflow"] = 0
    return d


def text(textkey, pos, size, font, color=WHITE, name="Label", align=4, anchor=(0.5, 0.5), best=True, min_size=30,
         wrap=False):
    comps = [rt(pos, size, anchor), paragraph(font, color, align, min_size) if wrap else
             label("", font, color, align, best, min_size)]
    if textkey:
        comps.append({"type": "ResText", "ResName": textkey})
    return node(name, comps)


def button(name, pos, size, kind, textkey=None, icon=None, font=52, anchor=(0.5, 0.5), active=True, icon_share=0.62):
    """A raised button of the palette: an icon, a label, or an icon then a label."""
    face, lip, ink = PALETTE[kind]
    w, h = size
    children = []
    if icon and textkey:
        isz = h * 0.56
        children.append(node("Icon", [rt((-w / 2 + 24 + isz / 2 + 12, 3), (isz, isz)), art(icon)]))
        children.append(text(textkey, (isz / 2 + 18, 3), (w - isz - 84, h * 0.66), font, ink))
    elif icon:
        s = min(w, h) * icon_share
        children.append(node("Icon", [rt((0, 3), (s, s)), art(icon)]))
    elif textkey:
        children.append(text(textkey, (0, 3), (w - 56, h * 0.66), font, ink))
    radius = h * 0.5 if abs(w - h) < 1 else min(h * 0.42, 60)
    return raised(name, pos, size, anchor, face, lip, children, radius=radius, active=active)


def card(name, pos, size, children, fill=CREAM, radius=48, anchor=(0.5, 0.5), extra=None):
    """A panel with a soft drop shadow under it."""
    w, h = size
    return node(name, [rt(pos, size, anchor)] + (extra or []), [
        node("Shadow", [rt((0, -16), (w, h)), panel("#3D291F40", radius)]),
        node("Face", [rt((0, 0), (w, h)), panel(fill, radius, OUT, 6)]),
    ] + children)


def ribbon(name, pos, width, font=62, ink=WHITE):
    """A banner whose title the dialog fills in."""
    return node(name, [rt(pos, (width + 160, 150))], [
        node("Art", [rt((0, 0), (width + 160, 150)), art(key("Ribbon" + name), raycast=False)]),
        text(None, (0, 8), (width - 80, 96), font, ink, "Title"),
    ])


def backdrop(color="#2A1A10A6", raycast=True):
    d = {"type": "Image", "fill": 0, "color": color}
    if not raycast:
        d["raycastTarget"] = False
    return node("Bg", [rt((0, 0), (4000, 3000)), d])


# --- Art -----------------------------------------------------------------------------------------

def ribbon_art(fill, dark, width):
    """A banner in frame units of 100 px: the middle panel `width` wide with folded tails."""
    u = 100.0
    w = width / u
    W, H = w + 1.6, 1.5
    tail = [(-w / 2 - 0.7, 0.25), (-w / 2 + 0.2, 0.25), (-w / 2 + 0.2, -0.55), (-w / 2 - 0.7, -0.55), (-w / 2 - 0.4, -0.15)]
    mirror = [(-x, y) for x, y in tail]
    return framed([
        poly([(x, y - 0.08) for x, y in tail], "#3D291F40", ow=0), poly([(x, y - 0.08) for x, y in mirror], "#3D291F40", ow=0),
        poly(tail, dark), poly(mirror, dark),
        poly([(-w / 2 + 0.2, -0.55), (-w / 2 + 0.42, -0.36), (-w / 2 + 0.2, -0.36)], OUT, ow=0),
        poly([(w / 2 - 0.2, -0.55), (w / 2 - 0.42, -0.36), (w / 2 - 0.2, -0.36)], OUT, ow=0),
        rect((0, -0.1), (w, 1.05), "#3D291F40", r=0.28, ow=0),
        rect((0, 0), (w, 1.05), fill, r=0.28),
        rect((0, 0.28), (w - 0.4, 0.2), "#FFFFFF4D", r=0.1, ow=0),
    ], W, H)


def paw(cx, cy, s, fill):
    shapes = [ellipse((cx, cy), (0.9 * s, 0.74 * s), fill, ow=0)]
    for dx, dy in ((-0.42, 0.5), (-0.14, 0.72), (0.16, 0.72), (0.44, 0.5)):
        shapes.append(ellipse((cx + dx * s, cy + dy * s), (0.3 * s, 0.36 * s), fill, ow=0))
    return shapes


def pattern(base, motif, period=(3.7, 3.39), cols=9, rows=7):
    """A field that drifts one period diagonally and starts over: a lattice of paws and stars.
    Frame units of 100 px; drawn larger than the screen by a period on every side."""
    px, py = period
    W, H = px * cols, py * rows
    shapes = [rect((0, 0), (W + 0.2, H + 0.2), base, ow=0)]
    for i in range(cols + 1):
        for j in range(rows + 1):
            x = -W / 2 + i * px
            y = -H / 2 + j * py
            if (i + j) % 2 == 0:
                shapes += paw(x, y, 0.9, motif)
            else:
                shapes.append(poly(star((x, y), 0.42, 0.18, rot=90 + 12 * ((i * 3 + j) % 4)), motif, ow=0))
    return framed(shapes, W, H)


def replay_icon():
    r = 0.24
    angles = list(range(60, 341, 14)) + [340]
    pts = [(r * math.cos(math.radians(a)), r * math.sin(math.radians(a))) for a in angles]
    end = math.radians(340)
    ex, ey = r * math.cos(end), r * math.sin(end)
    tx, ty = -math.sin(end), math.cos(end)
    nx, ny = math.cos(end), math.sin(end)
    head = [(ex + tx * 0.17, ey + ty * 0.17), (ex + nx * 0.15, ey + ny * 0.15), (ex - nx * 0.15, ey - ny * 0.15)]
    return framed([path(pts, OUT, 0.2), poly(head, OUT, ow=0.05), path(pts, WHITE, 0.11), poly(head, WHITE, ow=0)])


def house_icon():
    roof = [(-0.36, 0.02), (0.0, 0.34), (0.36, 0.02)]
    return framed([
        rect((0, -0.14), (0.5, 0.36), WHITE, r=0.04, ow=0.05),
        rect((0, -0.2), (0.14, 0.24), "#FF9F43", r=0.03, ow=0.035),
        path(roof, OUT, 0.2), path(roof, "#FF6F61", 0.11),
    ])


def exit_icon():
    return framed([
        rect((-0.1, 0), (0.36, 0.6), WHITE, r=0.04, ow=0.05),
        ellipse((0.0, -0.02), (0.06, 0.06), OUT, ow=0),
        path([(0.06, 0.0), (0.34, 0.0)], OUT, 0.16), path([(0.22, 0.14), (0.36, 0.0), (0.22, -0.14)], OUT, 0.16),
        path([(0.06, 0.0), (0.34, 0.0)], WHITE, 0.08), path([(0.22, 0.14), (0.36, 0.0), (0.22, -0.14)], WHITE, 0.08),
    ])


def next_icon():
    a = [(-0.22, 0.24), (0.04, 0.0), (-0.22, -0.24)]
    b = [(0.04, 0.24), (0.3, 0.0), (0.04, -0.24)]
    return framed([path(a, OUT, 0.2), path(b, OUT, 0.2), path(a, WHITE, 0.11), path(b, WHITE, 0.11)])


def tap_icon():
    skin = "#FFFFFF"
    return framed([
        ellipse((-0.02, 0.3), (0.34, 0.34), "#FFFFFF00", ow=0.04, outline="#FF9F43"),
        rect((-0.02, 0.1), (0.13, 0.38), skin, r=0.065, ow=0.04),
        rect((0.04, -0.17), (0.36, 0.3), skin, r=0.11, ow=0.04),
        rect((-0.15, -0.14), (0.11, 0.22), skin, r=0.055, rot=-30, ow=0.04),
    ])


def sad_cat():
    """A crying cat's face for the loss view."""
    base, dark, pink = "#9AA7B5", "#75828F", "#FF9DB0"
    shapes = [
        poly([(-0.42, 0.1), (-0.36, 0.52), (-0.08, 0.28)], base), poly([(0.42, 0.1), (0.36, 0.52), (0.08, 0.28)], base),
        poly([(-0.36, 0.18), (-0.33, 0.42), (-0.16, 0.28)], pink, ow=0), poly([(0.36, 0.18), (0.33, 0.42), (0.16, 0.28)], pink, ow=0),
        ellipse((0, -0.02), (0.9, 0.74), base),
        ellipse((0, -0.2), (0.44, 0.26), "#E9EEF3", ow=0),
        path([(-0.26, 0.08), (-0.14, 0.02)], OUT, 0.05), path([(0.26, 0.08), (0.14, 0.02)], OUT, 0.05),
        ellipse((-0.2, -0.05), (0.1, 0.1), OUT, ow=0), ellipse((0.2, -0.05), (0.1, 0.1), OUT, ow=0),
        poly([(-0.04, -0.14), (0.04, -0.14), (0.0, -0.19)], pink, ow=0.015),
        path(circle_pts((0, -0.3), 0.09, 0.05, 20, 160, 20), OUT, 0.035),
        ellipse((-0.26, -0.2), (0.08, 0.16), "#6EC6FF", ow=0.02), ellipse((0.27, -0.24), (0.07, 0.13), "#6EC6FF", ow=0.02),
    ]
    return framed(shapes)


def sparkle(cx, cy, s, fill):
    return poly(star((cx, cy), s, s * 0.32, n=4, rot=90), fill, ow=0.02)


def confetti():
    """Confetti and sparkles thrown over the win card."""
    shapes = []
    cols = ["#FF6F8E", "#FFC531", "#58B7F0", "#7ED957", "#FF9F43", "#B38BFF"]
    spots = [(-8.2, 3.8), (-6.6, 4.6), (-4.9, 3.9), (-2.8, 4.8), (2.9, 4.7), (4.8, 3.9), (6.7, 4.7), (8.3, 3.7),
             (-8.9, 1.4), (8.9, 1.2), (-7.6, -2.2), (7.8, -2.0), (-9.1, -3.9), (9.0, -4.0)]
    for i, (x, y) in enumerate(spots):
        c = cols[i % len(cols)]
        if i % 3 == 0:
            shapes.append(sparkle(x, y, 0.34, c))
        elif i % 3 == 1:
            shapes.append(rect((x, y), (0.34, 0.16), c, r=0.05, rot=(i * 37) % 180, ow=0.02))
        else:
            shapes.append(ellipse((x, y), (0.22, 0.22), c, ow=0.02))
    return framed(shapes, 19.2, 10.8)


def sunburst():
    rays = []
    n = 16
    for i in range(n):
        a0 = math.radians(i * 360 / n)
        a1 = math.radians(i * 360 / n + 360 / n / 2)
        rays.append(poly([(0, 0), (7 * math.cos(a0), 7 * math.sin(a0)), (7 * math.cos(a1), 7 * math.sin(a1))],
                         "#FFFFFF2E", ow=0))
    return framed(rays, 14, 14)


def note_icon(fill):
    return framed([
        ellipse((-0.14, -0.22), (0.26, 0.2), fill, ow=0.035),
        ellipse((0.2, -0.14), (0.26, 0.2), fill, ow=0.035),
        path([(-0.02, -0.2), (-0.02, 0.3)], OUT, 0.07), path([(0.32, -0.12), (0.32, 0.36)], OUT, 0.07),
        poly([(-0.05, 0.3), (0.35, 0.38), (0.35, 0.26), (-0.05, 0.18)], OUT, ow=0),
    ])


def dots(fill):
    return framed([ellipse((x, 0), (0.22, 0.22), fill, ow=0.04) for x in (-0.35, 0, 0.35)], 1.0, 0.3)


ART = {
    "RibbonWin": lambda: ribbon_art("#7ED957", "#4FA63A", 760),
    "RibbonLose": lambda: ribbon_art("#8E9CAD", "#66717E", 760),
    "PatternLoad": lambda: pattern("#FFE3C2", "#FFD1A0"),
    "PatternWin": lambda: pattern("#FFD66B00", "#FFFFFF38"),
    "PatternLose": lambda: pattern("#00000000", "#FFFFFF1F"),
    "Replay": replay_icon, "House": house_icon, "Exit": exit_icon, "Next": next_icon, "Tap": tap_icon,
    "SadCat": sad_cat, "Confetti": confetti, "Sunburst": sunburst, "Note": lambda: note_icon("#FFC531"),
    "Dots": lambda: dots("#FF9F43"),
}

# --- Templates -----------------------------------------------------------------------------------

PERIOD_PX = (370, 339)


def drifting(name, sprite, cols=9, rows=7, active=True, tint=None):
    w, h = PERIOD_PX[0] * cols, PERIOD_PX[1] * rows
    img = art(key(sprite), preserveAspect=False)
    if tint:
        img["artTint"] = tint
    # Starts one period up-right of centre, so its drift to (-370, 339) keeps the screen covered.
    return node(name, [rt((0, 0), (w, h)), img], active=active)


def loading_page():
    cat = node("Cat", [rt((0, 40), (260, 260)), art(f"{CONTROL_ART}/CatRed.shape"),
                       {"type": "GuideArrow", "_distance": 36, "_halfSeconds": 0.32}])
    return node("LoadingPage", [rt(stretch=True), {"type": "LoadingPage", "_bgTf": {"ref": "Bg"}, "isClickBack": False}], [
        node("Fill", [rt((0, 0), (4000, 3000)), panel("#FFE3C2", 0, raycast=True)]),
        drifting("Bg", "PatternLoad"),
        node("Shadow", [rt((0, -130), (220, 40)), {"type": "Image", "fill": 2, "color": "#3D291F33", "raycastTarget": False}]),
        cat,
        card("Pill", (0, -250), (520, 130), [
            text("Load_text_loading", (-40, 2), (330, 90), 60, OUT, "Text"),
            node("Dots", [rt((170, -8), (90, 28)), art(key("Dots")),
                          {"type": "GuideArrow", "_distance": 8, "_halfSeconds": 0.25}]),
        ], fill=WHITE, radius=65),
    ])


def game_menu():
    W = 600
    buttons = [
        button("Resume", (0, 268), (200, 200), "primary", icon=f"{HOME_ART}/Play.shape", icon_share=0.5),
        button("Replay", (0, 70), (460, 130), "second", "Main_btn_again", f"{ART_DIR}/Replay.shape"),
        button("Skip", (0, -85), (460, 130), "video", "Main_btn_pass", f"{HOME_ART}/Video.shape"),
        button("Setting", (0, -240), (460, 130), "plain", "Main_btn_setting", f"{HOME_ART}/Gear.shape"),
        button("Exit", (0, -395), (460, 130), "danger", "Main_btn_leave", f"{ART_DIR}/Exit.shape"),
    ]
    content = node("Content", [{"type": "RectTransform", "anchorMin": [0.5, 0], "anchorMax": [0.5, 1], "pivot": [0.5, 0.5],
                                "sizeDelta": [W, 0], "anchoredPosition": [0, 0]}], [
        node("Shadow", [rt((14, 0), (W, 0), amin=(0, 0), amax=(1, 1)) | {"sizeDelta": [0, 40], "anchoredPosition": [14, 0]},
                        panel("#3D291F40", 60)]),
        node("Face", [rt(stretch=True) | {"sizeDelta": [0, 40]}, panel(CREAM, 60, OUT, 6, raycast=True)]),
        node("Band", [rt((0, -92), (W - 60, 120), anchor=(0.5, 1)), panel("#FFE3C8", 40)]),
        node("Title", [rt((0, -92), (W - 100, 96), anchor=(0.5, 1)), label("", 58, OUT, 4, True, 30)]),
        node("Buttons", [rt((0, -50), (W, 900))], buttons),
    ])
    b = "Content/Buttons/"
    return node("GameMenu", [rt(stretch=True), {
        "type": "GameMenu", "bgObj": {"ref": "Bg"}, "content": {"ref": "Content"}, "title": {"ref": "Content/Title", "type": "Label"},
        "_resumeButton": {"ref": b + "Resume", "type": "Button"}, "_replayButton": {"ref": b + "Replay", "type": "Button"},
        "_skipButton": {"ref": b + "Skip", "type": "Button"}, "_settingButton": {"ref": b + "Setting", "type": "Button"},
        "_backButton": {"ref": b + "Exit", "type": "Button"}, "focusFirst": {"ref": b + "Resume"}}], [
        backdrop("#2A1A1080"), content])


def result_cat(name, pos, skel, flip=False):
    comps = [rt(pos, (340, 320)),
             {"type": "SkeletonAnimation", "skeleton": f"{ART_DIR}/{skel}.skel", "animation": "idle", "loop": True},
             {"type": "UiSkeleton", "pixelsPerUnit": 165, "origin": [0.5, 0.0], "raycastTarget": False}]
    n = node(name, comps)
    if flip:
        n["transform"] = {"scale": [-1, 1]}
    return n


def result_dialog():
    win = node("Success", [rt(stretch=True)], [
        node("Burst", [rt((0, 120), (1500, 1500)), art(key("Sunburst"))]),
        node("Confetti", [rt((0, 0), (1920, 1080)), art(key("Confetti"))]),
        card("Card", (0, -40), (1000, 560), [
            text(None, (0, 60), (820, 180), 46, BROWN, "Content", min_size=32, wrap=True),
            button("Back", (-340, -170), (200, 150), "plain", icon=f"{ART_DIR}/House.shape", icon_share=0.56),
            button("Again", (-150, -170), (150, 150), "second", icon=f"{ART_DIR}/Replay.shape", icon_share=0.6),
            button("Next", (190, -170), (460, 150), "primary", "Main_btn_next", f"{ART_DIR}/Next.shape", font=52),
        ]),
        ribbon("Win", (0, 250), 760),
        result_cat("LeftCat", (-700, -300), "ResultCatRed"),
        result_cat("RightCat", (700, -300), "ResultCatBlue", flip=True),
        node("NoteL", [rt((-520, 60), (90, 90)), art(key("Note")), {"type": "GuideArrow", "_distance": 18, "_halfSeconds": 0.5}]),
        node("NoteR", [rt((560, 90), (80, 80)), art(key("Note")), {"type": "GuideArrow", "_distance": 14, "_halfSeconds": 0.6}]),
    ])
    lose = node("Fail", [rt(stretch=True)], [
        card("Card", (0, -40), (1000, 560), [
            node("Face", [rt((0, 120), (190, 190)), art(key("SadCat"))]),
            text(None, (0, -20), (840, 140), 46, BROWN, "Content", min_size=30, wrap=True),
            button("Back", (-230, -170), (300, 150), "plain", icon=f"{ART_DIR}/House.shape", icon_share=0.56),
            button("Again", (170, -170), (420, 150), "primary", "Main_btn_again", f"{ART_DIR}/Replay.shape", font=54),
        ]),
        ribbon("Lose", (0, 250), 760),
    ], active=False)
    return node("GameResultDialog", [rt(stretch=True), {
        "type": "GameResultDialog", "isClickBack": False, "cantouchOutCancel": False,
        "_leftSkeletonAnimation": {"ref": "Success/LeftCat", "type": "SkeletonAnimation"},
        "_rightSkeletonAnimation": {"ref": "Success/RightCat", "type": "SkeletonAnimation"},
        "_bgTfs": [{"ref": "WinBg"}, {"ref": "LoseBg"}],
        "_successUI": {"ref": "Success"}, "_failUI": {"ref": "Fail"},
        "_successTitle": {"ref": "Success/Win/Title", "type": "Label"},
        "_successContent": {"ref": "Success/Card/Content", "type": "Label"},
        "_failTitle": {"ref": "Fail/Lose/Title", "type": "Label"},
        "_failContent": {"ref": "Fail/Card/Content", "type": "Label"},
        "_successBackButton": {"ref": "Success/Card/Back"}, "_successNextButton": {"ref": "Success/Card/Next"},
        "_successAgainButton": {"ref": "Success/Card/Again", "type": "Button"},
        "_failAgainButton": {"ref": "Fail/Card/Again", "type": "Button"},
        "_failBackButton": {"ref": "Fail/Card/Back", "type": "Button"},
        "_successClip": "Audio/win.sfx.json"}], [
        node("Dim", [rt((0, 0), (4000, 3000)), panel("#2A1A10B3", 0, raycast=True)]),
        drifting("WinBg", "PatternWin"),
        drifting("LoseBg", "PatternLose"),
        win, lose])


def speaker(name, side):
    """A talk layout: the portrait at one end of a speech box along the bottom of the screen."""
    s = -1 if side == "left" else 1
    box_x = 120 * -s
    return node(name, [rt(stretch=True)], [
        card("Box", (box_x, -330), (1380, 300), [], fill=PAPER, radius=56),
        node("role", [rt((s * 700, -250), (330, 330)), art(f"{CONTROL_ART}/CatRed.shape")]),
        node("name", [rt((box_x + s * 520, -160), (320, 84)), panel("#FF9F43", 42, OUT, 5)], [
            node("Text", [rt((0, 2), (280, 64)), label("", 44, WHITE, 4, True, 26)]),
        ]),
        node("content", [rt((box_x, -325), (1200, 200)), paragraph(46, OUT, 3, 28)]),
        node("click", [rt((box_x + s * -560, -440), (200, 50)), label("", 38, BROWN, 4, True, 24)]),
        node("clickImg", [rt((box_x + s * -600, -440), (80, 80)), art(key("Tap")),
                          {"type": "GuideArrow", "_distance": 10, "_halfSeconds": 0.35}], active=False),
    ])


def centre_layout():
    return node("Center", [rt(stretch=True)], [
        card("Card", (0, 0), (900, 660), [
            node("Halo", [rt((0, 150), (340, 340)), {"type": "Image", "fill": 2, "color": "#FFE3C8", "raycastTarget": False}]),
        ], fill=PAPER),
        node("thing", [rt((0, 150), (260, 260)), art(f"{CONTROL_ART}/CatRed.shape")]),
        node("content", [rt((0, -90), (780, 160)), paragraph(46, OUT, 4, 28)]),
        # Looks like a button but is not one: a tap anywhere closes the dialog.
        node("close", [rt((0, -250), (320, 110)), panel(WHITE, 55, OUT, 5)], [
            node("Label", [rt((0, 3), (280, 74)), label("", 44, OUT, 4, True, 26)]),
        ]),
    ])


def game_plot():
    return node("GamePlot", [rt(stretch=True), {
        "type": "GamePlot", "bgObj": {"ref": "Bg"}, "isClickBack": False,
        "_leftTf": {"ref": "Left"}, "_rightTf": {"ref": "Right"}, "_centerTf": {"ref": "Center"}}], [
        backdrop("#2A1A1066"),
        speaker("Left", "left"), speaker("Right", "right"), centre_layout(),
    ])


def main():
    for name, make in ART.items():
        write_json(f"{ART_DIR}/{name}.shape", make())
    for name, make in (("LoadingPage", loading_page), ("GameMenu", game_menu), ("GameResultDialog", result_dialog),
                       ("GamePlot", game_plot)):
        write_json(f"{PREFAB_DIR}/{name}.prefab", make())


if __name__ == "__main__":
    main()

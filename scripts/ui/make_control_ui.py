#!/usr/bin/env python3
"""Writes the control panel's template and its icon art.

    python3 scripts/ui/make_control_ui.py

Output: content/Assets/Prefabs/ui/ControlUI.prefab and content/Assets/Prefabs/ui/Art/*.shape.
The panel is laid out on the 1920 x 1080 reference canvas: the move group bottom-left, the
action group bottom-right, pause / hint / skip / shop along the top right (the level title
bubble takes the top left). Icons are drawn in a unit frame (-0.5..0.5) so that every icon
fills its button the same way; a clear frame shape fixes the bounds the UI fits.
"""
import json
import math
import os
import sys

sys.path.insert(0, os.path.dirname(__file__))
from uikit import OUT, ROOT, ellipse, frame, node, path, poly, rect, rt, star  # noqa: E402  (shared helpers)

ART_DIR = "Assets/Prefabs/ui/Art"

# --- Shape helpers -------------------------------------------------------------------------

def art(shapes):
    return {"shapes": [frame()] + shapes, "size": [1, 1]}

# --- Icons ---------------------------------------------------------------------------------

def arrow_right():
    pts = [(-0.30, 0.10), (0.02, 0.10), (0.02, 0.28), (0.34, 0.0), (0.02, -0.28), (0.02, -0.10), (-0.30, -0.10)]
    return art([poly(pts, "#4FB3FF")])

def arrow_left():
    pts = [(-x, y) for (x, y) in reversed([(-0.30, 0.10), (0.02, 0.10), (0.02, 0.28), (0.34, 0.0), (0.02, -0.28),
                                            (0.02, -0.10), (-0.30, -0.10)])]
    return art([poly(pts, "#4FB3FF")])

def jump():
    pts = [(-0.12, -0.22), (0.12, -0.22), (0.12, 0.04), (0.30, 0.04), (0.0, 0.36), (-0.30, 0.04), (-0.12, 0.04)]
    return art([
        rect((0, -0.33), (0.50, 0.07), "#8C6A4F", r=0.035, ow=0.03),
        poly(pts, "#FF9F43"),
    ])

def hand():
    skin = "#FFD9A8"
    k = 1.3  # drawn small, scaled to fill the frame like the other icons
    shapes = []
    for x, h in ((-0.135, 0.26), (-0.045, 0.32), (0.045, 0.31), (0.135, 0.25)):
        shapes.append(rect((x * k, (0.03 + h / 2) * k), (0.098 * k, h * k), skin, r=0.049 * k, ow=0.035))
    shapes.append(rect((-0.215 * k, -0.07 * k), (0.098 * k, 0.25 * k), skin, r=0.049 * k, rot=38, ow=0.035))
    shapes.append(rect((0.0, -0.11 * k), (0.37 * k, 0.32 * k), skin, r=0.13 * k, ow=0.035))
    return art(shapes)

def reset():
    r = 0.24
    angles = list(range(50, 331, 14)) + [330]
    pts = [(r * math.cos(math.radians(a)), r * math.sin(math.radians(a))) for a in angles]
    end = math.radians(330)
    ex, ey = r * math.cos(end), r * math.sin(end)
    tx, ty = -math.sin(end), math.cos(end)  # direction of travel (counter-clockwise)
    nx, ny = math.cos(end), math.sin(end)
    head = [(ex + tx * 0.15, ey + ty * 0.15), (ex + nx * 0.14, ey + ny * 0.14), (ex - nx * 0.14, ey - ny * 0.14)]
    return art([
        path(pts, "#35C4B5", 0.12, ow=0.035),
        poly(head, "#35C4B5", ow=0.035),
        ellipse((0, 0), (0.10, 0.10), "#35C4B5", ow=0.03),
    ])

def cat_face(base, dark, mark):
    pink = "#FF9DB0"
    shapes = [
        poly([(-0.31, 0.06), (-0.27, 0.40), (-0.06, 0.20)], base),
        poly([(0.31, 0.06), (0.27, 0.40), (0.06, 0.20)], base),
        poly([(-0.26, 0.13), (-0.245, 0.31), (-0.13, 0.20)], pink, ow=0),
        poly([(0.26, 0.13), (0.245, 0.31), (0.13, 0.20)], pink, ow=0),
        ellipse((0, -0.04), (0.68, 0.56), base),
    ]
    if mark == "stripes":
        for x, h in ((-0.09, 0.13), (0.0, 0.16), (0.09, 0.13)):
            shapes.append(rect((x, 0.19 - h / 2 + 0.02), (0.045, h), dark, r=0.022, ow=0))
        shapes.append(rect((-0.30, -0.04), (0.10, 0.04), dark, r=0.02, ow=0))
        shapes.append(rect((0.30, -0.04), (0.10, 0.04), dark, r=0.02, ow=0))
    elif mark == "spots":
        shapes.append(ellipse((-0.17, 0.13), (0.13, 0.10), dark, ow=0))
        shapes.append(ellipse((0.20, 0.10), (0.09, 0.08), dark, ow=0))
        shapes.append(ellipse((0.19, -0.18), (0.11, 0.08), dark, ow=0))
    elif mark == "star":
        shapes.append(poly(star((0, 0.15), 0.085, 0.038), "#FFE066", ow=0.02))
    shapes += [
        ellipse((-0.13, -0.01), (0.10, 0.14), OUT, ow=0),
        ellipse((0.13, -0.01), (0.10, 0.14), OUT, ow=0),
        ellipse((-0.115, 0.025), (0.035, 0.045), "#FFFFFF", ow=0),
        ellipse((0.145, 0.025), (0.035, 0.045), "#FFFFFF", ow=0),
        poly([(-0.04, -0.10), (0.04, -0.10), (0.0, -0.145)], pink, ow=0.015),
        path([(-0.07, -0.19), (-0.035, -0.21), (0.0, -0.17), (0.035, -0.21), (0.07, -0.19)], OUT, 0.025),
        path([(-0.20, -0.11), (-0.40, -0.08)], OUT, 0.02),
        path([(-0.20, -0.15), (-0.40, -0.17)], OUT, 0.02),
        path([(0.20, -0.11), (0.40, -0.08)], OUT, 0.02),
        path([(0.20, -0.15), (0.40, -0.17)], OUT, 0.02),
    ]
    return art(shapes)

def pause():
    return art([
        rect((-0.11, 0), (0.13, 0.46), "#FFFFFF", r=0.05, ow=0.045),
        rect((0.11, 0), (0.13, 0.46), "#FFFFFF", r=0.05, ow=0.045),
    ])

def bulb():
    shapes = []
    for a in (90, 45, 135, 10, 170):
        ra, rb = 0.30, 0.40
        c = (0, 0.08)
        shapes.append(path([(c[0] + ra * math.cos(math.radians(a)), c[1] + ra * math.sin(math.radians(a))),
                            (c[0] + rb * math.cos(math.radians(a)), c[1] + rb * math.sin(math.radians(a)))],
                           "#FFB020", 0.05, ow=0.0))
    shapes += [
        ellipse((0, 0.08), (0.42, 0.44), "#FFD23F"),
        path([(-0.06, 0.08), (-0.04, 0.01), (0.04, 0.01), (0.06, 0.08)], "#C98A00", 0.03),
        ellipse((-0.09, 0.17), (0.07, 0.11), "#FFF6C9", ow=0),
        rect((0, -0.17), (0.22, 0.10), "#C9C3BA", r=0.03, ow=0.035),
        rect((0, -0.25), (0.16, 0.07), "#9C958C", r=0.03, ow=0.035),
    ]
    return art(shapes)

def skip():
    g = "#7ED957"
    return art([
        poly([(-0.32, 0.22), (-0.32, -0.22), (-0.05, 0.0)], g),
        poly([(-0.06, 0.22), (-0.06, -0.22), (0.21, 0.0)], g),
        rect((0.27, 0), (0.08, 0.44), g, r=0.03),
    ])

def shop():
    pink = "#FF6FA8"
    r = 0.12
    handle = [(r * math.cos(math.radians(a)), 0.12 + r * math.sin(math.radians(a))) for a in range(180, -1, -15)]
    return art([
        path(handle, "#C94C7C", 0.06, ow=0.02),
        poly([(-0.27, 0.13), (0.27, 0.13), (0.31, -0.31), (-0.31, -0.31)], pink),
        ellipse((0, -0.09), (0.17, 0.17), "#FFD23F", ow=0.03),
        rect((0, -0.09), (0.035, 0.09), "#C98A00", r=0.015, ow=0),
    ])

def stick_marks():
    dark = "#3D291FB3"
    return art([
        path([(-0.30, 0.10), (-0.40, 0.0), (-0.30, -0.10)], dark, 0.05),
        path([(0.30, 0.10), (0.40, 0.0), (0.30, -0.10)], dark, 0.05),
        path([(-0.06, 0.37), (0.0, 0.42), (0.06, 0.37)], "#3D291F59", 0.035),
        path([(-0.06, -0.37), (0.0, -0.42), (0.06, -0.37)], "#3D291F59", 0.035),
    ])

def thumb_face():
    return art([ellipse((0, 0), (0.64, 0.64), "#EAF6FF", ow=0.05, outline="#3D291F40"),
                ellipse((-0.12, 0.16), (0.20, 0.12), "#FFFFFFCC", ow=0)])

def pointing_hand():
    skin = "#FFFFFF"
    return art([
        rect((-0.02, 0.13), (0.13, 0.38), skin, r=0.065, ow=0.04),
        rect((0.04, -0.14), (0.36, 0.30), skin, r=0.11, ow=0.04),
        rect((-0.15, -0.11), (0.11, 0.22), skin, r=0.055, rot=-30, ow=0.04),
        path([(0.08, -0.02), (0.08, -0.10)], OUT, 0.025),
        path([(0.16, -0.03), (0.16, -0.11)], OUT, 0.025),
        rect((0.04, -0.34), (0.30, 0.10), "#57CFFF", r=0.03, ow=0.04),
    ])

ICONS = {
    "ArrowLeft": arrow_left, "ArrowRight": arrow_right, "Jump": jump, "Hand": hand, "Reset": reset,
    "CatRed": lambda: cat_face("#F26B5B", "#B8402F", "stripes"),
    "CatBlue": lambda: cat_face("#5AA9F0", "#2F6FB8", "spots"),
    "CatGreen": lambda: cat_face("#6CCB5F", "#3E8F35", "star"),
    "Pause": pause, "Bulb": bulb, "Skip": skip, "Shop": shop,
    "StickMarks": stick_marks, "ThumbFace": thumb_face, "PointingHand": pointing_hand,
}

def art_key(name):
    return f"{ART_DIR}/{name}.shape"

# --- Nodes ---------------------------------------------------------------------------------

DISC = "#FFFFFF8C"
DISC_OUTLINE = "#3D291FD9"

def disc(color=DISC, outline=DISC_OUTLINE, width=6, raycast=True):
    d = {"type": "Image", "fill": 2, "color": color, "outlineWidth": width, "outlineColor": outline}
    if not raycast:
        d["raycastTarget"] = False
    return d

def icon(name, share=0.72, sprite=None):
    return node("Icon", [rt(stretch=True) | {"sizeDelta": [0, 0]},
                         {"type": "Image", "fill": 3, "sprite": sprite or art_key(name), "raycastTarget": False}]) \
        if share >= 1 else \
        node("Icon", [{"type": "RectTransform", "anchorMin": [(1 - share) / 2] * 2, "anchorMax": [(1 + share) / 2] * 2,
                       "sizeDelta": [0, 0]},
                      {"type": "Image", "fill": 3, "sprite": sprite or art_key(name), "raycastTarget": False}])

def touch_button(name, pos, size, art_name, anchor, active=True):
    return node(name, [rt(pos, (size, size), anchor), disc(), {"type": "TouchButton"}], [icon(art_name)], active)

def click_button(name, pos, size, art_name, anchor, extra=None, active=True):
    children = [icon(art_name)] + (extra or [])
    return node(name, [rt(pos, (size, size), anchor), disc(), {"type": "Button"}], children, active)

def marker(name, pos, size, anchor):
    ring = {"type": "Image", "fill": 2, "color": "#FFD23F33", "outlineWidth": 10, "outlineColor": "#FF8A3D",
            "raycastTarget": False}
    # A ring that keeps closing in on the control (GuideAnimation), and a hand that taps at it.
    pulse = node("Pulse", [rt((0, 0), (size + 36, size + 36)),
                           {"type": "Image", "fill": 3, "sprite": "Assets/Prefabs/ui/guide/Art/Ring.shape",
                            "color": "#FFFFFF00", "raycastTarget": False},
                           {"type": "GuideAnimation"}])
    hand_node = node("Hand", [rt((size * 0.42, -size * 0.50), (130, 130)),
                              {"type": "Image", "fill": 3, "sprite": art_key("PointingHand"), "raycastTarget": False},
                              {"type": "GuideArrow", "_distance": 14, "_halfSeconds": 0.35}],
                     rotation=28)
    return node(name, [rt(pos, (size + 36, size + 36), anchor), ring], [pulse, hand_node], active=False)

def build():
    BL, BR, TR = (0, 0), (1, 0), (1, 1)
    # Move group: a floating stick over a zone in the bottom-left corner, a still stick at home.
    stick_home = (250, 215)
    stick_size = 280
    fake = node("FakeMove", [rt(stick_home, (stick_size, stick_size), BL), disc("#FFFFFF59", raycast=False)], [
        icon("StickMarks", 1.0),
        node("Thumb", [rt((0, 0), (130, 130)), disc("#FFFFFFF2", OUT, 6, raycast=False)], [icon("ThumbFace", 0.9)]),
    ])
    joystick = node("Joystick", [
        rt(stick_home, (stick_size, stick_size), BL),
        disc("#FFFFFF59"),
        {"type": "VirtualJoystick", "joystickType": 0, "joystickArea": 0, "userArea": {"ref": "Panel/Move/Area"},
         "thumb": {"ref": "Panel/Move/Joystick/Thumb"}},
    ], [
        icon("StickMarks", 1.0),
        node("Thumb", [rt((0, 0), (130, 130)), disc("#FFFFFFF2", OUT, 6, raycast=False)], [icon("ThumbFace", 0.9)]),
    ])
    arrows = node("Arrows", [rt(stretch=True)], [
        touch_button("Left", (105, 215), 190, "ArrowLeft", BL),
        touch_button("Right", (395, 215), 190, "ArrowRight", BL),
    ], active=False)
    move = node("Move", [rt((30, 20), (620, 460), BL, (0, 0))], [
        # The steering zone lies over the play field's bottom-left corner: it keeps the fingers
        # that land on scenery, and yields those that land on a level object taking touches.
        node("Area", [rt(stretch=True), {"type": "Image", "color": "#FFFFFF00", "yieldsToWorld": True}]),
        fake, arrows, joystick,
        marker("GuideLeft", (105, 215), 190, BL),
        marker("GuideRight", (395, 215), 190, BL),
    ])
    # Action group, measured from its bottom-right corner.
    jump_btn = touch_button("Jump", (-160, 160), 240, "Jump", BR)
    mutual = touch_button("Mutual", (-420, 120), 180, "Hand", BR, active=False)
    reset_btn = touch_button("Reset", (-130, 385), 150, "Reset", BR, active=False)
    switch = node("Switch", [rt((-385, 335), (165, 165), BR), disc(), {"type": "TouchButton"}], [
        node("Face", [{"type": "RectTransform", "anchorMin": [0.12, 0.12], "anchorMax": [0.88, 0.88], "sizeDelta": [0, 0]},
                      {"type": "Image", "fill": 3, "sprite": art_key("CatRed"), "raycastTarget": False}])
    ], active=False)
    action = node("Action", [rt((-30, 20), (640, 480), BR, (1, 0))], [
        jump_btn, mutual, reset_btn, switch,
        marker("GuideJump", (-160, 160), 240, BR),
        marker("GuideMutual", (-420, 120), 180, BR),
        marker("GuideReset", (-130, 385), 150, BR),
        marker("GuideSwitch", (-385, 335), 165, BR),
    ])
    badge = node("Count", [rt((42, -52), (88, 56)),
                           {"type": "Image", "fill": 1, "cornerRadius": 28, "color": "#FF5A5F", "outlineWidth": 4,
                            "outlineColor": "#FFFFFF"}], [
        node("Text", [rt(stretch=True), {"type": "Label", "text": "x1", "fontSize": 38, "alignment": 4,
                                         "color": "#FFFFFF", "horizontalOverflow": 1, "verticalOverflow": 1}])
    ])
    top = node("Top", [rt((-30, -24), (700, 170), TR, (1, 1))], [
        click_button("Pause", (-85, -85), 140, "Pause", TR),
        click_button("Shop", (-250, -85), 140, "Shop", TR),
        click_button("Skip", (-415, -85), 140, "Skip", TR),
        click_button("Tip", (-580, -85), 140, "Bulb", TR, [badge], active=False),
    ])
    panel = node("Panel", [rt(stretch=True)], [move, action, top], active=False)

    def ref(path, typ=None):
        d = {"ref": path}
        if typ:
            d["type"] = typ
        return d

    control = {
        "type": "ControlUI",
        "_roleSp": [art_key("CatRed"), art_key("CatBlue"), art_key("CatGreen")],
        "tipTf": ref("Panel/Top/Tip"),
        "resetStareControl": ref("Panel/Action/Reset"),
        "mutualControl": ref("Panel/Action/Mutual"),
        "switchRoleControl": ref("Panel/Action/Switch"),
        "moveLeftControl": ref("Panel/Move/Arrows/Left"),
        "moveRightControl": ref("Panel/Move/Arrows/Right"),
        "jumpControl": ref("Panel/Action/Jump"),
        "jumpImgTf": ref("Panel/Action/Jump"),
        "_switchRoleImage": ref("Panel/Action/Switch/Face"),
        "actionTf": ref("Panel/Action"),
        "moveTf": ref("Panel/Move"),
        "_joystick": ref("Panel/Move/Joystick"),
        "_moveImage": ref("Panel/Move/Joystick"),
        "fakeMoveTf": ref("Panel/Move/FakeMove"),
        "_hintText": ref("Panel/Top/Tip/Count/Text"),
        "_guideRightMove": ref("Panel/Move/GuideRight"),
        "_guideLeftMove": ref("Panel/Move/GuideLeft"),
        "_guideJump": ref("Panel/Action/GuideJump"),
        "_guideMutual": ref("Panel/Action/GuideMutual"),
        "_guideSwitch": ref("Panel/Action/GuideSwitch"),
        "_guideReset": ref("Panel/Action/GuideReset"),
        "pauseButton": ref("Panel/Top/Pause"),
        "tipButton": ref("Panel/Top/Tip"),
        "skipButton": ref("Panel/Top/Skip"),
        "shopButton": ref("Panel/Top/Shop"),
        "_panelTf": ref("Panel"),
    }
    return {"name": "ControlUI",
            "components": [{"type": "Canvas", "matchWidthOrHeight": 0.5, "sortingOrder": 10},
                           {"type": "KeyboardInput"}, control],
            "children": [panel]}

def main():
    out_dir = os.path.join(ROOT, "content", ART_DIR)
    os.makedirs(out_dir, exist_ok=True)
    for name, make in ICONS.items():
        with open(os.path.join(out_dir, name + ".shape"), "w") as f:
            json.dump(make(), f, indent=1)
            f.write("\n")
    with open(os.path.join(ROOT, "content", "Assets/Prefabs/ui/ControlUI.prefab"), "w") as f:
        json.dump(build(), f, indent=1)
        f.write("\n")

if __name__ == "__main__":
    main()

#!/usr/bin/env python3
"""Writes the small pages of the home screens and their art:

    python3 scripts/ui/make_pages_ui.py

Output (content/Assets/Prefabs/ui/):
  dialog/SettingPage.prefab, dialog/RatePage.prefab, dialog/ReminderPage.prefab;
  Art/SwitchOn.shape, Art/SwitchOff.shape, the row icons, and Art/StylePreview0..4.shape, one
  picture of a level per play-field style, composed from that style's own backdrop, ground and
  ledge art (content/Art/), so a preview always shows what the level will look like.

Pages are laid out on the 1920 x 1080 reference canvas. Every caption is a ResText label on a
text key, never fixed text; the labels that code fills (switch states, version, style number)
carry no key.
"""
import json
import math
import os
import sys

sys.path.insert(0, os.path.dirname(__file__))
from uikit import OUT, ROOT, ellipse, frame, node, path, poly, rect, star  # noqa: E402  (shared helpers)
from make_home_ui import raised  # noqa: E402  (the home screens' raised button: face, lip, shine)

CONTENT = os.path.join(ROOT, "content")
ART_DIR = "Assets/Prefabs/ui/Art"
DIALOG_DIR = "Assets/Prefabs/ui/dialog"

INK = "#3D291F"
PANEL = "#FFF6E8"
PANEL_EDGE = "#3D291F"
ORANGE = "#FFB347"
GREEN = "#7ED957"
BLUE = "#57CFFF"
RED = "#FF6B5B"
GREY = "#C9C3BA"
# Button faces and their lips, as on the home page.
YELLOW_BTN = ("#FFC531", "#D39A1C")
BLUE_BTN = ("#58B7F0", "#3A86C0")
GREEN_BTN = ("#7ED957", "#4FA63A")
GREY_BTN = ("#BDB5AA", "#8F877C")
RED_BTN = ("#FF6B5B", "#C94C3F")
WHITE = "#FFFFFF"
SOFT = "#8C6A4F"  # quiet text (the version line)

# The play field's styles, in style order (the floor style numbers of the game).
STYLES = [("Plain", "#F3F9FF"), ("Grass", "#57cfff"), ("Sand", "#5df3e1"), ("Cave", "#5e4e3c"), ("Snow", "#cef7ff")]
FIELD_W, FIELD_H = 19.2, 10.8
GROUND_TOP = -3.0


# --- Shapes ---------------------------------------------------------------------------------

def arc(c, r, a0, a1, step=12):
    n = max(2, int(abs(a1 - a0) / step) + 1)
    return [(c[0] + r * math.cos(math.radians(a0 + (a1 - a0) * i / (n - 1))),
             c[1] + r * math.sin(math.radians(a0 + (a1 - a0) * i / (n - 1)))) for i in range(n)]


def heart(c, s):
    pts = []
    for i in range(48):
        t = 2 * math.pi * i / 48
        x = 16 * math.sin(t) ** 3
        y = 13 * math.cos(t) - 5 * math.cos(2 * t) - 2 * math.cos(3 * t) - math.cos(4 * t)
        pts.append((c[0] + x * s / 34, c[1] + y * s / 34))
    return pts


def art(shapes, w=1, h=1):
    return {"shapes": [frame(w, h)] + shapes, "size": [w, h]}


# --- Icons and switches (unit frame, -0.5..0.5) ---------------------------------------------

def speaker():
    return art([
        poly([(-0.32, 0.11), (-0.16, 0.11), (0.06, 0.3), (0.06, -0.3), (-0.16, -0.11), (-0.32, -0.11)], ORANGE),
        path(arc((0.06, 0), 0.17, -45, 45), INK, 0.055),
        path(arc((0.06, 0), 0.3, -45, 45), INK, 0.055),
    ])


def note():
    return art([
        poly([(-0.12, -0.2), (-0.12, 0.3), (0.3, 0.38), (0.3, -0.12), (0.24, -0.12), (0.24, 0.25),
              (-0.06, 0.2), (-0.06, -0.2)], INK, ow=0),
        ellipse((-0.2, -0.22), (0.24, 0.18), BLUE),
        ellipse((0.16, -0.14), (0.24, 0.18), BLUE),
    ])


def phone():
    return art([
        rect((0, 0), (0.36, 0.66), "#8E7CF0", r=0.07),
        rect((0, 0.03), (0.26, 0.44), "#EAF6FF", r=0.03, ow=0.025),
        ellipse((0, -0.25), (0.07, 0.07), "#EAF6FF", ow=0),
        path([(-0.3, 0.16), (-0.36, 0.08), (-0.3, 0.0), (-0.36, -0.08), (-0.3, -0.16)], INK, 0.04),
        path([(0.3, 0.16), (0.36, 0.08), (0.3, 0.0), (0.36, -0.08), (0.3, -0.16)], INK, 0.04),
    ])


def brush():
    return art([
        rect((0.08, 0.1), (0.12, 0.5), "#C68642", r=0.05, rot=-35),
        rect((-0.1, -0.16), (0.18, 0.16), "#C9C3BA", r=0.03, rot=-35, ow=0.03),
        poly([(-0.2, -0.2), (-0.08, -0.3), (-0.3, -0.42), (-0.36, -0.36)], "#FF6FA8"),
    ])


def close_x():
    return art([
        rect((0, 0), (0.16, 0.62), "#FFFFFF", r=0.07, rot=45, ow=0.045),
        rect((0, 0), (0.16, 0.62), "#FFFFFF", r=0.07, rot=-45, ow=0.045),
        rect((0, 0), (0.1, 0.56), "#FFFFFF", r=0.05, rot=45, ow=0),
    ])


def star_icon():
    return art([poly(star((0, -0.01), 0.42, 0.19), "#FFD23F", ow=0.045),
                ellipse((-0.1, 0.1), (0.1, 0.07), "#FFF6C9", ow=0)])


def pen():
    return art([
        rect((0, 0.02), (0.62, 0.5), "#FFFFFF", r=0.12, ow=0.045),
        poly([(-0.14, -0.22), (-0.24, -0.38), (0.0, -0.22)], "#FFFFFF", ow=0.045),
        rect((-0.04, -0.18), (0.34, 0.06), "#FFFFFF", r=0, ow=0),
        ellipse((-0.16, 0.02), (0.09, 0.09), INK, ow=0),
        ellipse((0.0, 0.02), (0.09, 0.09), INK, ow=0),
        ellipse((0.16, 0.02), (0.09, 0.09), INK, ow=0),
    ])


def heart_icon():
    # The outline is a larger dark heart behind: an inner outline would spike at the sharp tip.
    return art([poly(heart((0, 0.015), 0.9), OUT, ow=0),
                poly(heart((0, 0.02), 0.8), "#FF5C7A", ow=0),
                ellipse((-0.16, 0.14), (0.12, 0.08), "#FFC2CD", ow=0)])


def switch(on):
    # A pill switch: green with the knob right when on, grey with the knob left when off, and a
    # mark (a tick, a ring) so the state reads without colour.
    track = GREEN if on else GREY
    kx = 0.45 if on else -0.45
    shapes = [rect((0, 0), (1.9, 0.9), track, r=0.45, ow=0.05)]
    if on:
        shapes.append(path([(-0.62, 0.0), (-0.48, -0.15), (-0.2, 0.17)], "#FFFFFF", 0.1))
    else:
        shapes.append(ellipse((0.5, 0), (0.3, 0.3), "#00000000", ow=0.07, outline="#FFFFFF"))
    shapes += [ellipse((kx, 0), (0.74, 0.74), "#FFFFFF", ow=0.05),
               ellipse((kx - 0.12, 0.14), (0.22, 0.14), "#F2F2F2", ow=0)]
    return art(shapes, 2, 1)


def cycle():
    pts = arc((0, 0), 0.26, 30, 320)
    end = pts[-1]
    return art([
        ellipse((0, 0), (0.9, 0.9), "#FFFFFFD9", ow=0.04),
        path(pts, INK, 0.07),
        poly([(end[0] + 0.13, end[1] + 0.07), (end[0] - 0.1, end[1] + 0.12), (end[0] + 0.02, end[1] - 0.12)], INK, ow=0),
    ])


# --- Style previews: a level in miniature, cut to the field -------------------------------

def load_shapes(key, dx=0.0, dy=0.0, scale=1.0):
    with open(os.path.join(CONTENT, key), encoding="utf-8") as f:
        shapes = json.load(f)["shapes"]
    out = []
    for s in shapes:
        s = dict(s)
        c = s.get("center", [0, 0])
        s["center"] = [c[0] * scale + dx, c[1] * scale + dy]
        if "size" in s:
            s["size"] = [v * scale for v in s["size"]]
        if "points" in s:
            s["points"] = [[p[0] * scale, p[1] * scale] for p in s["points"]]
        for k in ("cornerRadius", "strokeWidth", "outlineWidth"):
            if k in s:
                s[k] = s[k] * scale
        out.append(s)
    return out


def outline_points(s):
    """The shape's outline as a polygon in its set's units."""
    kind = s.get("kind", 0)
    cx, cy = s.get("center", [0, 0])
    w, h = s.get("size", [1, 1])
    if kind == 3:
        pts = [tuple(p) for p in s["points"]]
    elif kind == 2:
        pts = [(w / 2 * math.cos(2 * math.pi * i / 40), h / 2 * math.sin(2 * math.pi * i / 40)) for i in range(40)]
    elif kind == 1:
        r = min(s.get("cornerRadius", 0), w / 2, h / 2)
        pts = []
        for (qx, qy, a0) in ((w / 2 - r, h / 2 - r, 0), (-w / 2 + r, h / 2 - r, 90), (-w / 2 + r, -h / 2 + r, 180),
                             (w / 2 - r, -h / 2 + r, 270)):
            pts += arc((qx, qy), r, a0, a0 + 90, 15)
    else:
        pts = [(-w / 2, -h / 2), (w / 2, -h / 2), (w / 2, h / 2), (-w / 2, h / 2)]
    a = math.radians(s.get("rotation", 0))
    ca, sa = math.cos(a), math.sin(a)
    return [(cx + x * ca - y * sa, cy + x * sa + y * ca) for x, y in pts]


def clip(points, x0, y0, x1, y1):
    """Sutherland-Hodgman against the box."""
    def cut(pts, inside, cross):
        out = []
        for i, p in enumerate(pts):
            q = pts[i - 1]
            if inside(p):
                if not inside(q):
                    out.append(cross(q, p))
                out.append(p)
            elif inside(q):
                out.append(cross(q, p))
        return out

    def at_x(x):
        return lambda a, b: (x, a[1] + (b[1] - a[1]) * (x - a[0]) / (b[0] - a[0]))

    def at_y(y):
        return lambda a, b: (a[0] + (b[0] - a[0]) * (y - a[1]) / (b[1] - a[1]), y)

    pts = points
    for inside, cross in ((lambda p: p[0] >= x0, at_x(x0)), (lambda p: p[0] <= x1, at_x(x1)),
                          (lambda p: p[1] >= y0, at_y(y0)), (lambda p: p[1] <= y1, at_y(y1))):
        if not pts:
            break
        pts = cut(pts, inside, cross)
    return pts


def cut_to_field(shapes):
    x0, y0, x1, y1 = -FIELD_W / 2, -FIELD_H / 2, FIELD_W / 2, FIELD_H / 2
    out = []
    for s in shapes:
        pts = outline_points(s) if s.get("kind", 0) != 4 else None
        if pts is None:
            # A stroke is kept only when it lies inside the field, as a preview never needs half of one.
            c = s.get("center", [0, 0])
            inside = all(x0 <= p[0] + c[0] <= x1 and y0 <= p[1] + c[1] <= y1 for p in s["points"])
            if inside:
                out.append(s)
            continue
        if all(x0 <= x <= x1 and y0 <= y <= y1 for x, y in pts):
            out.append(s)
            continue
        cut = clip(pts, x0, y0, x1, y1)
        if len(cut) < 3:
            continue
        d = {k: v for k, v in s.items() if k in ("fill", "outline", "outlineWidth")}
        d.update({"kind": 3, "center": [0, 0], "points": [[round(x, 4), round(y, 4)] for x, y in cut]})
        out.append(d)
    return out


def preview_cat(x, y, fur, dark):
    # A small cat in the house style, facing right, standing on (x, y).
    return [
        path([(x - 0.42, y + 0.45), (x - 0.7, y + 0.7), (x - 0.62, y + 1.05)], fur, 0.16, ow=0.04),
        ellipse((x - 0.05, y + 0.42), (0.9, 0.6), fur),
        rect((x - 0.3, y + 0.1), (0.14, 0.3), fur, r=0.06),
        rect((x + 0.22, y + 0.1), (0.14, 0.3), fur, r=0.06),
        poly([(x + 0.12, y + 1.08), (x + 0.18, y + 1.42), (x + 0.36, y + 1.16)], fur),
        poly([(x + 0.5, y + 1.16), (x + 0.66, y + 1.42), (x + 0.72, y + 1.08)], fur),
        ellipse((x + 0.42, y + 0.92), (0.72, 0.6), fur),
        rect((x + 0.42, y + 1.1), (0.06, 0.14), dark, r=0.03, ow=0),
        ellipse((x + 0.3, y + 0.94), (0.1, 0.14), OUT, ow=0),
        ellipse((x + 0.58, y + 0.94), (0.1, 0.14), OUT, ow=0),
        ellipse((x + 0.46, y + 0.8), (0.08, 0.05), "#FF9DB0", ow=0),
    ]


def style_preview(index):
    name, colour = STYLES[index]
    shapes = [rect((0, 0), (FIELD_W, FIELD_H), colour, ow=0)]
    shapes += load_shapes(f"Art/Backdrop/{name}.shape")
    shapes += load_shapes(f"Art/Ground/{name}/Ground.shape", 0, GROUND_TOP)
    shapes += load_shapes(f"Art/Ground/{name}/Platform3.shape", -1.2, 0.6)
    shapes += load_shapes("Art/Doors/KeyDoorFrame.shape", 6.4, GROUND_TOP)
    shapes += load_shapes("Art/Doors/KeyDoorClosed.shape", 6.4, GROUND_TOP)
    shapes += preview_cat(-6.4, GROUND_TOP, "#F26B5B", "#B8402F")
    return {"shapes": cut_to_field(shapes), "size": [FIELD_W, FIELD_H]}


ICONS = {
    "Speaker": speaker, "Note": note, "Phone": phone, "Brush": brush, "CloseX": close_x, "Star": star_icon,
    "Pen": pen, "Heart": heart_icon, "Cycle": cycle,
    "SwitchOn": lambda: switch(True), "SwitchOff": lambda: switch(False),
}
ICONS.update({f"StylePreview{i}": (lambda i=i: style_preview(i)) for i in range(len(STYLES))})


def art_key(name):
    return f"{ART_DIR}/{name}.shape"


# --- Nodes ----------------------------------------------------------------------------------

def rt(pos=(0, 0), size=(100, 100), anchor=(0.5, 0.5), pivot=(0.5, 0.5)):
    return {"type": "RectTransform", "anchorMin": list(anchor), "anchorMax": list(anchor), "pivot": list(pivot),
            "sizeDelta": list(size), "anchoredPosition": list(pos)}


def stretch(inset=0):
    return {"type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [-2 * inset, -2 * inset],
            "anchoredPosition": [0, 0]}


def ref(path_, type_=None):
    d = {"ref": path_}
    if type_:
        d["type"] = type_
    return d


def panel_image(color=PANEL, radius=48, width=8):
    return {"type": "Image", "fill": 1, "color": color, "cornerRadius": radius, "outlineWidth": width,
            "outlineColor": PANEL_EDGE}


def picture(name, pos, size, sprite, anchor=(0.5, 0.5)):
    return node(name, [rt(pos, size, anchor), {"type": "Image", "fill": 3, "sprite": sprite, "raycastTarget": False}])


def label(name, comp_rt, size, key=None, text="", align=4, color=INK, min_size=28, wrap=False):
    lab = {"type": "Label", "text": text, "fontSize": size, "alignment": align, "color": color, "bestFit": True,
           "minSize": min_size, "maxSize": size, "raycastTarget": False}
    if not wrap:
        # One line, shrunk to fit its width; scripts with tall line metrics keep their size.
        lab["horizontalOverflow"] = 1
        lab["verticalOverflow"] = 1
    comps = [comp_rt, lab]
    if key:
        comps.append({"type": "ResText", "ResName": key})
    return node(name, comps)


def button(name, pos, size, colours, key=None, icon_name=None, text_size=50, anchor=(0.5, 0.5)):
    """A large raised button with an icon on its left and its caption."""
    children = []
    w, h = size
    if icon_name:
        icon_x = -w / 2 + h * 0.55
        children.append(picture("Icon", (icon_x, 3), (h * 0.66, h * 0.66), art_key(icon_name)))
        left, right = icon_x + h * 0.33 + 12, w / 2 - h * 0.36
        text_rt = rt(((left + right) / 2, 3), (right - left, h - 20))
    else:
        text_rt = rt((0, 3), (w - h * 0.6, h - 20))
    children.append(label("Label", text_rt, text_size, key, color=WHITE))
    face, lip = colours
    return raised(name, pos, size, anchor, face, lip, children, radius=h * 0.45)


def close_button(pos):
    face, lip = RED_BTN
    return raised("Close", pos, (120, 120), (1, 1), face, lip, [picture("Icon", (0, 2), (70, 70), art_key("CloseX"))],
                  radius=60)


def ribbon(key, width=600):
    return node("Title", [rt((0, 0), (width, 124), (0.5, 1)), panel_image(ORANGE, 62, 7)],
                [label("Label", stretch(24), 64, key)])


def backdrop():
    return node("Bg", [stretch(), {"type": "Image", "color": "#1E140F99"}])


def dialog(name, component, panel_size, children, panel_pos=(0, 0)):
    return {"name": name,
            "components": [stretch(), component],
            "children": [backdrop(), node("Panel", [rt(panel_pos, panel_size), panel_image()], children)]}


# --- The pages ------------------------------------------------------------------------------

def setting_row(name, y, icon_name, key):
    # Icon, name, and a switch button holding the picture and its on / off word.
    return node(name, [rt((-330, y), (700, 130))], [
        picture("Icon", (-290, 0), (104, 104), art_key(icon_name)),
        label("Name", rt((-95, 0), (270, 110)), 52, key, align=3),
        node("Switch", [rt((225, 0), (320, 126)), {"type": "Image", "fill": 1, "color": "#FFFFFF00",
                                                   "cornerRadius": 63}, {"type": "Button"}], [
            picture("Picture", (-65, 0), (180, 90), art_key("SwitchOn")),
            label("State", rt((97, 0), (126, 100)), 46, align=3),
        ]),
    ])


def setting_page():
    rows = [setting_row("Sound", 210, "Speaker", "Setting_text_sound"),
            setting_row("Music", 65, "Note", "Setting_text_music"),
            setting_row("Vibration", -80, "Phone", "Setting_text_vibrate")]
    style = node("Style", [rt((350, 50), (580, 470))], [
        node("Name", [rt((0, 200), (560, 80))], [
            picture("Icon", (-240, 0), (76, 76), art_key("Brush")),
            label("Label", rt((40, 0), (470, 80)), 52, align=3),
        ]),
        node("Preview", [rt((0, -40), (560, 330)), panel_image("#FFFFFF", 28, 7), {"type": "Button"},
                         {"type": "RectMask"}], [
            node("Art", [stretch(14), {"type": "Image", "fill": 3, "sprite": art_key("StylePreview2"),
                                       "raycastTarget": False, "preserveAspect": False}]),
            picture("Cycle", (-50, -50), (80, 80), art_key("Cycle"), anchor=(1, 1)),
        ]),
    ])
    bottom = [
        label("Version", rt((-360, -320), (560, 80)), 40, color=SOFT, align=3),
        button("Rate", (130, -320), (350, 124), YELLOW_BTN, "Main_btn_appraise", "Star", 46),
        button("Feedback", (500, -320), (350, 124), BLUE_BTN, "Main_btn_feedback", "Pen", 46),
    ]
    base = "Panel/"
    component = {
        "type": "SettingPage", "bgObj": ref("Bg"), "panel": ref("Panel"), "focusFirst": ref(base + "Sound/Switch"),
        "cantouchOutCancel": False, "isClickBack": True,
        "_states": [art_key("SwitchOn"), art_key("SwitchOff")],
        "_floorStyle": [art_key(f"StylePreview{i}") for i in range(len(STYLES))],
        "verText": ref(base + "Version", "Label"),
        "soundText": ref(base + "Sound/Switch/State", "Label"),
        "bgmText": ref(base + "Music/Switch/State", "Label"),
        "shockText": ref(base + "Vibration/Switch/State", "Label"),
        "floorTypeText": ref(base + "Style/Name/Label", "Label"),
        "musicImage": ref(base + "Sound/Switch/Picture", "Image"),
        "bgmImage": ref(base + "Music/Switch/Picture", "Image"),
        "shockImage": ref(base + "Vibration/Switch/Picture", "Image"),
        "floorStyleImage": ref(base + "Style/Preview/Art", "Image"),
        "soundButton": ref(base + "Sound/Switch", "Button"),
        "bgmButton": ref(base + "Music/Switch", "Button"),
        "shockButton": ref(base + "Vibration/Switch", "Button"),
        "floorButton": ref(base + "Style/Preview", "Button"),
        "markButton": ref(base + "Rate", "Button"),
        "feedbackButton": ref(base + "Feedback", "Button"),
        "backButton": ref(base + "Close", "Button"),
    }
    children = [ribbon("Setting_tittle_setting")] + rows + [style] + bottom + [close_button((-16, -16))]
    return dialog("SettingPage", component, (1400, 900), children)


def rate_page():
    stars = [picture(f"Star{i}", (-240 + 120 * i, 130 + (12 if i == 2 else 0)), (104 + (20 if i == 2 else 0),) * 2,
                     art_key("Star")) for i in range(5)]
    children = [ribbon("Main_btn_appraise", 520)] + stars + [
        label("Question", rt((0, -10), (860, 120)), 60, "Game_des_appraise"),
        button("No", (-200, -190), (340, 124), GREY_BTN, "Main_btn_refuse", None, 50),
        button("Rate", (200, -190), (340, 124), YELLOW_BTN, "Main_btn_appraise", "Star", 50),
    ]
    component = {"type": "RatePage", "bgObj": ref("Bg"), "panel": ref("Panel"), "focusFirst": ref("Panel/Rate"),
                 "cantouchOutCancel": False, "isClickBack": True,
                 "rateButton": ref("Panel/Rate", "Button"), "closeButton": ref("Panel/No", "Button")}
    return dialog("RatePage", component, (1000, 600), children)


def reminder_page():
    children = [
        picture("Heart", (-330, 40), (190, 190), art_key("Heart")),
        label("Thanks", rt((90, 60), (620, 300)), 50, "Stage_text_thank", wrap=True, align=3),
        button("Close", (0, -200), (360, 124), GREEN_BTN, "Main_btn_close", None, 50),
    ]
    component = {"type": "ReminderPage", "bgObj": ref("Bg"), "panel": ref("Panel"), "focusFirst": ref("Panel/Close"),
                 "cantouchOutCancel": True, "isClickBack": True, "closeButton": ref("Panel/Close", "Button")}
    return dialog("ReminderPage", component, (1040, 580), children)


def write(key, data):
    file = os.path.join(CONTENT, key)
    os.makedirs(os.path.dirname(file), exist_ok=True)
    text = json.dumps(data, indent=1, ensure_ascii=False) + "\n"
    old = open(file, encoding="utf-8").read() if os.path.exists(file) else None
    if old != text:
        with open(file, "w", encoding="utf-8") as f:
            f.write(text)


def main():
    for name, make in ICONS.items():
        write(art_key(name), make())
    write(f"{DIALOG_DIR}/SettingPage.prefab", setting_page())
    write(f"{DIALOG_DIR}/RatePage.prefab", rate_page())
    write(f"{DIALOG_DIR}/ReminderPage.prefab", reminder_page())


if __name__ == "__main__":
    main()

#!/usr/bin/env python3
"""Writes the templates and art of the hint pages: the hint text page, the skip page, the store
and the reward notice.

    python3 scripts/ui/make_hint_pages.py

Output: content/Assets/Prefabs/ui/dialog/{GameTipPage,SkipPage,StorePage,RewardNoticePage}.prefab
and content/Assets/Prefabs/ui/hints/Art/*.shape. Layout is on the 1920 x 1080 reference canvas.
The pages share the home screens' look: cream cards with the dark warm outline, raised buttons
with a darker lip, labels bound to their text keys so they follow the language.
"""
import json
import math
import os
import sys

sys.path.insert(0, os.path.dirname(__file__))
from uikit import OUT, ellipse, framed, node, path, poly, rect, rt, star, write_json  # noqa: E402  (shared helpers)
from make_home_ui import panel, raised  # noqa: E402  (the home screens' panel and raised button)

DIALOG_DIR = "Assets/Prefabs/ui/dialog"
ART_DIR = "Assets/Prefabs/ui/hints/Art"

CREAM = "#FFF6EA"
BAND = "#FFE3C8"
WHITE = "#FFFFFF"
TEXT = "#3D291F"
SOFT_TEXT = "#7A5A44"
GREEN, GREEN_LIP = "#7ED957", "#4FA63A"
ORANGE, ORANGE_LIP = "#FFA94D", "#D97A22"
GREY, GREY_LIP = "#D9D2C8", "#B3A99C"
BACKDROP = "#1E120BA6"


def key(name):
    return f"{ART_DIR}/{name}.shape"


def arc(c, r, a0, a1, step=12):
    n = max(2, int(abs(a1 - a0) / step))
    return [(c[0] + r * math.cos(math.radians(a0 + (a1 - a0) * i / n)),
             c[1] + r * math.sin(math.radians(a0 + (a1 - a0) * i / n))) for i in range(n + 1)]


# --- Art -------------------------------------------------------------------------------------

def hint_bulb():
    """The hint picture: a glowing bulb with a filament smile and a screw base."""
    glass = "#FFE066"
    glow = [ellipse((0, 0.1), (0.92, 0.92), "#FFF3B040", ow=0), ellipse((0, 0.1), (0.78, 0.78), "#FFF3B066", ow=0)]
    rays = []
    for i in range(9):
        a = math.radians(90 + (i - 4) * 24)
        p0 = (0.36 * math.cos(a), 0.1 + 0.36 * math.sin(a))
        p1 = (0.47 * math.cos(a), 0.1 + 0.47 * math.sin(a))
        if i in (0, 8):
            continue
        rays.append(path([p0, p1], "#FFB531", 0.045, ow=0.02))
    coil = [(-0.07, -0.1), (-0.05, 0.02)]
    for i in range(5):
        x = -0.05 + i * 0.025
        coil += [(x, 0.06 if i % 2 == 0 else 0.0)]
    coil += [(0.05, 0.02), (0.07, -0.1)]
    bulb = [
        # the glass: a ball narrowing to the neck
        poly(arc((0, 0.12), 0.26, -40, 220, 10) + [(-0.12, -0.12), (0.12, -0.12)], glass),
        poly(arc((0, 0.12), 0.2, 200, 300, 10) + arc((0, 0.12), 0.14, 300, 200, 10), "#F5C542", ow=0),
        ellipse((-0.1, 0.22), (0.08, 0.13), "#FFFFFFD9", ow=0),
        ellipse((-0.02, 0.3), (0.04, 0.04), "#FFFFFFB3", ow=0),
        path(coil, "#E08A1E", 0.025),
    ]
    base = [
        rect((0, -0.165), (0.25, 0.08), "#AEB9C5", r=0.035),
        path([(-0.115, -0.2), (0.115, -0.2)], "#7E8A97", 0.02),
        rect((0, -0.235), (0.23, 0.07), "#AEB9C5", r=0.035),
        rect((0, -0.295), (0.13, 0.06), OUT, r=0.03, ow=0),
    ]
    return framed(glow + rays + bulb + base)


def halo():
    """The turning halo behind the hint picture: sixteen soft rays and two rings."""
    shapes = [ellipse((0, 0), (1.0, 1.0), "#FFF3B01F", ow=0)]
    for i in range(16):
        a0 = math.radians(i * 22.5 - 5.5)
        a1 = math.radians(i * 22.5 + 5.5)
        tone = "#FFE06666" if i % 2 == 0 else "#FFFFFF47"
        shapes.append(poly([(0.06 * math.cos(a0), 0.06 * math.sin(a0)), (0.5 * math.cos(a0), 0.5 * math.sin(a0)),
                            (0.5 * math.cos(a1), 0.5 * math.sin(a1)), (0.06 * math.cos(a1), 0.06 * math.sin(a1))],
                           tone, ow=0))
    shapes.append(ellipse((0, 0), (0.62, 0.62), "#FFF3B055", ow=0))
    shapes.append(ellipse((0, 0), (0.42, 0.42), "#FFFFFF66", ow=0))
    for i in range(8):
        a = math.radians(i * 45 + 22.5)
        shapes.append(poly(star((0.4 * math.cos(a), 0.4 * math.sin(a)), 0.035, 0.014, 4, 45), "#FFFFFFCC", ow=0))
    return framed(shapes)


def video_badge():
    """A rewarded video: a red screen with a play triangle."""
    return framed([
        rect((0, -0.02), (0.78, 0.58), "#C8323A", r=0.12),
        rect((0, 0.02), (0.78, 0.58), "#FF5A5F", r=0.12),
        rect((0, 0.02), (0.62, 0.42), "#FF8A8E55", r=0.08, ow=0),
        poly([(-0.1, 0.18), (0.17, 0.02), (-0.1, -0.14)], WHITE, ow=0.035),
        path([(-0.3, 0.23), (-0.18, 0.23)], "#FFFFFFAA", 0.04),
    ])


def video_badge_idle():
    """The same badge while no video is available: greyed, with a small clock."""
    return framed([
        rect((0, -0.02), (0.78, 0.58), "#8C847A", r=0.12),
        rect((0, 0.02), (0.78, 0.58), "#B8B0A5", r=0.12),
        poly([(-0.1, 0.18), (0.17, 0.02), (-0.1, -0.14)], "#E8E3DC", ow=0.035),
        ellipse((0.3, -0.22), (0.3, 0.3), WHITE, ow=0.035),
        path([(0.3, -0.13), (0.3, -0.22), (0.37, -0.26)], OUT, 0.035),
    ])


def skip_badge():
    """Skip: two chevrons and a bar."""
    return framed([
        poly([(-0.36, 0.24), (-0.06, 0.0), (-0.36, -0.24)], WHITE, ow=0.045),
        poly([(-0.06, 0.24), (0.24, 0.0), (-0.06, -0.24)], WHITE, ow=0.045),
        rect((0.3, 0), (0.09, 0.48), WHITE, r=0.03, ow=0.045),
    ])


def close_cross():
    a, b = (-0.2, 0.2), (0.2, -0.2)
    c, d = (-0.2, -0.2), (0.2, 0.2)
    return framed([path([a, b], OUT, 0.17), path([c, d], OUT, 0.17), path([a, b], WHITE, 0.1), path([c, d], WHITE, 0.1)])


def offer_card(face, lip, stripe):
    """The free-hint offer's background: a raised card with a light band."""
    return framed([
        rect((0, -0.02), (0.96, 0.95), lip, r=0.1, ow=0.012),
        rect((0, 0.0), (0.96, 0.95), face, r=0.1, ow=0.012),
        ellipse((0, 0.17), (0.62, 0.5), stripe, ow=0),
    ], 1.0, 1.0)


def ribbon():
    """The "free" flag across the top of the offer."""
    return framed([
        poly([(-0.5, 0.1), (-0.42, 0.0), (-0.5, -0.1), (-0.34, -0.1), (-0.34, 0.1)], "#C8323A"),
        poly([(0.5, 0.1), (0.42, 0.0), (0.5, -0.1), (0.34, -0.1), (0.34, 0.1)], "#C8323A"),
        rect((0, 0.02), (0.8, 0.2), "#FF5A5F", r=0.04),
    ], 1.0, 0.3)


ART = {
    "HintBulb": hint_bulb, "Halo": halo, "VideoBadge": video_badge, "VideoBadgeIdle": video_badge_idle,
    "SkipBadge": skip_badge, "Close": close_cross, "Ribbon": ribbon,
    "OfferCard": lambda: offer_card("#FFF3C4", "#E8B84A", "#FFFFFF99"),
    "OfferCardIdle": lambda: offer_card("#EEE9E2", "#C2B9AD", "#FFFFFF80"),
}


# --- Template pieces ---------------------------------------------------------------------------

def image(sprite, raycast=False):
    d = {"type": "Image", "fill": 3, "sprite": key(sprite)}
    if not raycast:
        d["raycastTarget"] = False
    return d


def text(name, pos, size, font, color=TEXT, res=None, value="", align=4, wrap=False, min_size=24):
    comps = [rt(pos, size), {"type": "Label", "text": value, "fontSize": font, "alignment": align, "color": color,
                             "verticalOverflow": 1, "bestFit": True, "minSize": min_size, "maxSize": font}]
    if wrap:
        comps[1]["lineSpacing"] = 1.1
    else:
        # One line: a long word in another language shrinks the text rather than breaking it.
        comps[1]["horizontalOverflow"] = 1
    if res:
        comps.append({"type": "ResText", "ResName": res})
    return node(name, comps)


def icon(name, sprite, pos, size):
    return node(name, [rt(pos, size), image(sprite)])


def close_button(pos):
    return raised("Close", pos, (110, 110), (0.5, 0.5), "#FF7A7A", "#C94F4F",
                  [icon("Icon", "Close", (0, 2), (84, 84))], radius=55)


def card(name, size, children, pos=(0, 0)):
    w, h = size
    return node(name, [rt(pos, size), panel(CREAM, 56, OUT, 6, raycast=True)], [
        node("Band", [rt((0, h / 2 - 70), (w - 12, 128)), panel(BAND, 50)]),
        node("BandEdge", [rt((0, h / 2 - 137), (w - 12, 6)), panel("#3D291F26")]),
    ] + children)


def dialog(name, comp, children, backdrop=BACKDROP):
    comps = [rt(stretch=True), comp]
    return node(name, comps, [node("Bg", [rt((0, 0), (2600, 1600)), panel(backdrop, raycast=True)])] + children)


def hint_count(pos):
    """The hints held: the bulb and "x{n}" in a pill."""
    return node("Held", [rt(pos, (210, 84)), panel(WHITE, 42, OUT, 4)], [
        icon("Bulb", "HintBulb", (-62, 2), (92, 92)),
        text("Text", (32, 0), (120, 70), 48, value="x1"),
    ])


def game_tip_page():
    panel_node = card("Panel", (1100, 640), [
        icon("Picture", "HintBulb", (-170, 252), (130, 130)),
        text("Title", (40, 250), (300, 90), 62, res="Main_btn_hint", value="Tips", align=3),
        node("TextBox", [rt((0, -70), (960, 420))], [
            node("Text", [rt(stretch=True), {"type": "Label", "text": "", "fontSize": 48, "alignment": 4, "color": TEXT,
                                             "verticalOverflow": 0, "bestFit": True, "minSize": 28, "maxSize": 48,
                                             "lineSpacing": 1.1}]),
        ]),
        close_button((520, 290)),
    ])
    comp = {"type": "GameTipPage", "bgObj": {"ref": "Bg"}, "panel": {"ref": "Panel"}, "focusFirst": {"ref": "Panel/Close"},
            "cantouchOutCancel": True, "_text": {"ref": "Panel/TextBox/Text"}, "_closeButton": {"ref": "Panel/Close"}}
    return dialog("GameTipPage", comp, [panel_node])


def skip_page():
    tip = node("Tip", [rt((0, -60), (1000, 420))], [
        text("Text", (0, 110), (900, 120), 50, res="Main_btn_tip", value="Watch ads to get tips", wrap=True),
        raised("Video", (0, -70), (560, 150), (0.5, 0.5), GREEN, GREEN_LIP, [
            icon("Badge", "VideoBadge", (-140, 3), (150, 120)),
            icon("Bulb", "HintBulb", (45, 3), (120, 120)),
            text("Text", (155, 0), (120, 100), 66, WHITE, value="+1"),
        ], radius=64),
    ])
    skip = node("Skip", [rt((0, -60), (1000, 420))], [
        text("Text", (0, 110), (900, 120), 50, res="Main_des_pass", value="Spend 2 Tips to skip this level?", wrap=True),
        raised("SkipButton", (0, -70), (620, 150), (0.5, 0.5), ORANGE, ORANGE_LIP, [
            icon("Badge", "SkipBadge", (-215, 3), (96, 96)),
            text("Text", (-10, 2), (270, 110), 64, WHITE, res="Main_btn_pass", value="Skip"),
            node("Cost", [rt((215, 2), (120, 80)), panel("#FFFFFF40", 36)], [
                icon("Bulb", "HintBulb", (-28, 0), (66, 66)),
                text("Text", (26, 0), (60, 60), 42, WHITE, value="2"),
            ]),
        ], radius=64),
    ], active=False)
    panel_node = card("Panel", (1100, 660), [
        text("Title", (0, 260), (640, 90), 62, res="Main_btn_pass", value="Skip"),
        hint_count((-400, 260)),
        tip, skip,
        close_button((530, 300)),
    ])
    comp = {"type": "SkipPage", "bgObj": {"ref": "Bg"}, "panel": {"ref": "Panel"}, "focusFirst": {"ref": "Panel/Tip/Video"},
            "_tipTf": {"ref": "Panel/Tip"}, "_skipTf": {"ref": "Panel/Skip"},
            "_videoButton": {"ref": "Panel/Tip/Video"}, "_skipButton": {"ref": "Panel/Skip/SkipButton"},
            "_closeButton": {"ref": "Panel/Close"}, "_hintCountText": {"ref": "Panel/Held/Text"}}
    return dialog("SkipPage", comp, [panel_node])


def store_page():
    offer = node("Offer", [rt((0, -70), (470, 500)), {"type": "Image", "fill": 3, "sprite": key("OfferCard"),
                                                     "raycastTarget": False}], [
        node("flag", [rt((0, 248), (500, 150)), image("Ribbon")], [
            text("Text", (0, 4), (330, 64), 42, WHITE, res="Main_btn_free", value="free props"),
        ]),
        icon("Picture", "HintBulb", (0, 85), (190, 190)),
        text("Text", (0, -40), (200, 80), 60, value="x1"),
        raised("btn", (0, -150), (340, 120), (0.5, 0.5), GREEN, GREEN_LIP, [
            icon("Badge", "VideoBadge", (-80, 3), (100, 84)),
            text("Text", (45, 2), (140, 90), 60, WHITE, res="Main_des_ad", value="AD"),
        ], radius=52),
        node("btn2", [rt((0, -150), (340, 120))], [
            node("Lip", [rt((0, -9), (340, 120)), panel(GREY_LIP, 52, OUT, 5)]),
            node("Face", [rt((0, 0), (340, 120)), panel(GREY, 52, OUT, 5)]),
            icon("Badge", "VideoBadgeIdle", (-80, 3), (100, 84)),
            text("Text", (45, 2), (140, 90), 60, "#8C847A", res="Main_des_ad", value="AD"),
        ], active=False),
    ])
    panel_node = card("Panel", (1100, 720), [
        text("Title", (0, 290), (640, 90), 62, res="Main_btn_store", value="Shop"),
        hint_count((-400, 290)),
        offer,
        close_button((530, 330)),
    ])
    comp = {"type": "StorePage", "bgObj": {"ref": "Bg"}, "panel": {"ref": "Panel"}, "focusFirst": {"ref": "Panel/Offer/btn"},
            "_btnBgSprites": [key("OfferCardIdle"), key("OfferCard")], "_tipTf": {"ref": "Panel/Offer"},
            "_hintCountText": {"ref": "Panel/Held/Text"}, "_closeButton": {"ref": "Panel/Close"}}
    return dialog("StorePage", comp, [panel_node])


def reward_notice_page():
    centre = node("Panel", [rt((0, 40), (800, 800))], [
        icon("Halo", "Halo", (0, 0), (820, 820)),
        icon("Picture", "HintBulb", (0, 20), (300, 300)),
        node("Count", [rt((0, -230), (260, 110)), panel("#3D291FCC", 55, WHITE, 5)], [
            text("Text", (0, 0), (220, 96), 72, WHITE, value="x1"),
        ]),
    ])
    comp = {"type": "RewardNoticePage", "bgObj": {"ref": "Bg"}, "cantouchOutCancel": True,
            "_text": {"ref": "Panel/Count/Text"}, "_tipImage": {"ref": "Panel/Picture"}, "_animBg": {"ref": "Panel/Halo"}}
    return dialog("RewardNoticePage", comp, [centre], backdrop="#1E120B66")


def main():
    for name, make in ART.items():
        write_json(f"{ART_DIR}/{name}.shape", make())
    for name, make in (("GameTipPage", game_tip_page), ("SkipPage", skip_page), ("StorePage", store_page),
                       ("RewardNoticePage", reward_notice_page)):
        write_json(f"{DIALOG_DIR}/{name}.prefab", make())


if __name__ == "__main__":
    main()

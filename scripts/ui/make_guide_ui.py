#!/usr/bin/env python3
"""Writes the guidance templates and their art.

    python3 scripts/ui/make_guide_ui.py

Output:
- content/Assets/Prefabs/ui/dialog/GameGuide.prefab: the guide bubble with its three placements
  (top left for a level's title, top for guide texts, bottom), on the game's top layer;
- content/Assets/Prefabs/guide/HintHand.prefab and GuideArrow.prefab: a pointing hand and a bobbing
  arrow for level templates (world units);
- content/Assets/Prefabs/ui/guide/UiHand.prefab and Ring.prefab: the same hand for the UI
  layers, and the pulsing ring;
- content/Assets/Prefabs/ui/guide/Art/*.shape.
The bubble lets the pointer through: it sits over the level for the whole level.
"""
import json
import math
import os
import sys

sys.path.insert(0, os.path.dirname(__file__))
from uikit import ellipse, framed, node, path, poly, rect, rt, write_json  # noqa: E402  (shared helpers)

ART_DIR = "Assets/Prefabs/ui/guide/Art"
WHITE = "#FFFFFF"
INK = "#3D291F"

def key(name):
    return f"{ART_DIR}/{name}.shape"

# --- Art ---------------------------------------------------------------------------------------

def hand():
    """A pointing hand, fingertip at the top centre of the frame, with a blue cuff."""
    skin, shade = "#FFE2BF", "#F2C293"
    return framed([
        ellipse((0.04, -0.47), (0.5, 0.08), "#3D291F30", ow=0),
        rect((0.0, 0.15), (0.17, 0.58), skin, r=0.085, ow=0.035),
        rect((0.06, -0.17), (0.44, 0.36), skin, r=0.14, ow=0.035),
        rect((0.15, -0.02), (0.15, 0.2), skin, r=0.07, ow=0.03),
        rect((0.25, -0.06), (0.13, 0.17), skin, r=0.06, ow=0.03),
        rect((-0.17, -0.12), (0.13, 0.28), skin, r=0.065, rot=-28, ow=0.035),
        rect((-0.04, -0.21), (0.1, 0.1), shade, r=0.05, ow=0),
        ellipse((-0.03, 0.36), (0.07, 0.05), "#FFFFFFB3", ow=0),
        rect((0.06, -0.4), (0.42, 0.14), "#57CFFF", r=0.05, ow=0.035),
        rect((0.06, -0.37), (0.36, 0.03), "#FFFFFF80", r=0.015, ow=0),
    ])

def arrow():
    pts = [(-0.14, 0.42), (0.14, 0.42), (0.14, 0.02), (0.32, 0.02), (0.0, -0.4), (-0.32, 0.02), (-0.14, 0.02)]
    return framed([poly([(x, y - 0.04) for x, y in pts], "#3D291F40", ow=0), poly(pts, "#FFC531", ow=0.05),
                   path([(-0.06, 0.34), (-0.06, 0.08)], "#FFF3B0", 0.06)])

def ring():
    return framed([ellipse((0, 0), (0.96, 0.96), "#00000000", ow=0.08, outline="#FFD23F"),
                   ellipse((0, 0), (0.84, 0.84), "#00000000", ow=0.025, outline="#FF8A3D")])

def bulb():
    rays = []
    for a in (90, 40, 140):
        ra, rb = 0.33, 0.44
        rays.append(path([(ra * math.cos(math.radians(a)), 0.08 + ra * math.sin(math.radians(a))),
                          (rb * math.cos(math.radians(a)), 0.08 + rb * math.sin(math.radians(a)))], "#FFB020", 0.06))
    return framed(rays + [
        ellipse((0, 0.08), (0.46, 0.48), "#FFD23F"),
        ellipse((-0.09, 0.17), (0.08, 0.12), "#FFF6C9", ow=0),
        rect((0, -0.2), (0.24, 0.11), "#C9C3BA", r=0.03, ow=0.035),
        rect((0, -0.29), (0.17, 0.07), "#9C958C", r=0.03, ow=0.035),
    ])

def tail():
    """The bubble's tail, pointing down-left; its top edge tucks under the panel."""
    return framed([poly([(-0.5, 0.5), (0.5, 0.5), (-0.3, -0.5)], WHITE, ow=0.1, outline=INK),
                   rect((0.0, 0.45), (1.0, 0.12), WHITE, ow=0)])

ART = {"Hand": hand, "Arrow": arrow, "Ring": ring, "Bulb": bulb, "Tail": tail}

# --- Nodes -------------------------------------------------------------------------------------

def art_image(name):
    return {"type": "Image", "fill": 3, "sprite": key(name), "raycastTarget": False}

def bubble_panel():
    return {"type": "Image", "fill": 1, "cornerRadius": 44, "color": WHITE, "outlineWidth": 6,
            "outlineColor": INK, "raycastTarget": False}

def fitted_bubble(name, pos, anchor, pivot, active):
    """A one-line bubble that grows with its text: the bulb sits in the left padding."""
    return node(name, [rt(pos, (400, 112), anchor, pivot),
                       {"type": "HorizontalLayoutGroup", "padding": {"left": 112, "right": 44, "top": 0, "bottom": 0},
                        "childAlignment": 3, "childControlWidth": True, "childControlHeight": True,
                        "childForceExpandWidth": False, "childForceExpandHeight": True},
                       {"type": "ContentSizeFitter", "horizontalFit": 2}], [
        node("Shadow", [rt((0, -8), (0, 0), stretch=True) | {"anchoredPosition": [0, -8]},
                        {"type": "Image", "fill": 1, "cornerRadius": 44, "color": "#3D291F33", "raycastTarget": False},
                        {"type": "LayoutElement", "ignoreLayout": True}]),
        node("Panel", [rt(stretch=True), bubble_panel(), {"type": "LayoutElement", "ignoreLayout": True}]),
        node("Tail", [rt((70, 8), (46, 40), (0, 0), (0.5, 1)), art_image("Tail"),
                      {"type": "LayoutElement", "ignoreLayout": True}]),
        node("Bulb", [rt((60, 0), (78, 78), (0, 0.5)), art_image("Bulb"), {"type": "LayoutElement", "ignoreLayout": True}]),
        node("Text", [rt((0, 0), (200, 112)),
                      {"type": "Label", "text": "No.1 ", "fontSize": 50, "alignment": 3, "color": INK,
                       "horizontalOverflow": 1, "verticalOverflow": 1}]),
    ], active)

def wrapped_bubble(name, pos, anchor, active):
    """A bubble of up to three lines for guide texts."""
    return node(name, [rt(pos, (1120, 190), anchor)], [
        node("Shadow", [rt((0, -8), (1120, 190)), {"type": "Image", "fill": 1, "cornerRadius": 48,
                                                  "color": "#3D291F33", "raycastTarget": False}]),
        node("Panel", [rt((0, 0), (1120, 190)), bubble_panel() | {"cornerRadius": 48}]),
        node("Bulb", [rt((-480, 0), (92, 92)), art_image("Bulb")]),
        node("Text", [rt((50, 0), (940, 160)),
                      {"type": "Label", "text": "", "fontSize": 46, "alignment": 4, "color": INK,
                       "bestFit": True, "minSize": 26, "maxSize": 46, "lineSpacing": 1.05}]),
    ], active)

def game_guide():
    return node("GameGuide", [
        rt(stretch=True),
        # Over the level for the whole level: it never takes a press from the level below.
        {"type": "OpacityGroup", "blocksPointer": False},
        {"type": "GameGuide", "isClickBack": False,
         "_tfBottom": {"ref": "Bottom"}, "_tfTop": {"ref": "Top"}, "_tfTopLeft": {"ref": "TopLeft"},
         "_textBottom": {"ref": "Bottom/Text", "type": "Label"}, "_textTop": {"ref": "Top/Text", "type": "Label"},
         "_textTopLeft": {"ref": "TopLeft/Text", "type": "Label"}},
    ], [
        fitted_bubble("TopLeft", (44, -44), (0, 1), (0, 1), True),
        wrapped_bubble("Top", (0, -300), (0.5, 1), False),
        wrapped_bubble("Bottom", (0, 300), (0.5, 0), False),
    ])

def ui_hand():
    return node("UiHand", [rt((0, 0), (150, 150)), art_image("Hand")])

def ui_ring():
    return node("Ring", [rt((0, 0), (200, 200)), {"type": "Image", "fill": 3, "sprite": key("Ring"),
                                                  "raycastTarget": False}, {"type": "GuideAnimation"}])

def world_hand():
    return node("HintHand", [], [node("Art", [{"type": "SpriteRenderer", "sprite": key("Hand"), "size": [1.3, 1.3],
                                              "sortingOrder": 90}])])

def world_arrow():
    return node("GuideArrow", [{"type": "GuideArrow"}], [
        node("Art", [{"type": "SpriteRenderer", "sprite": key("Arrow"), "size": [0.9, 0.9], "sortingOrder": 90}])])

def main():
    for name, make in ART.items():
        write_json(f"{ART_DIR}/{name}.shape", make())
    write_json("Assets/Prefabs/ui/dialog/GameGuide.prefab", game_guide())
    write_json("Assets/Prefabs/ui/guide/UiHand.prefab", ui_hand())
    write_json("Assets/Prefabs/ui/guide/Ring.prefab", ui_ring())
    write_json("Assets/Prefabs/guide/HintHand.prefab", world_hand())
    write_json("Assets/Prefabs/guide/GuideArrow.prefab", world_arrow())

if __name__ == "__main__":
    main()

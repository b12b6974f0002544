#!/usr/bin/env python3
"""Writes the level templates content/Brain_Lv/<N>/game.prefab of the Brain levels.

The designs are in docs/levels.md. Every level shares one frame: the floor-style backdrop, the
ground (top at y = -3) and two raised banks in the bottom corners, where the on-screen joystick
and the jump button sit, so nothing the player must see hides under the controls (the buttons of
the top right cover y > 3.3 for x > 2.5, the switch-character button stands near (5.4, -1.5)).
The cats start on the left bank or in the open; the exit stands at the foot of the right bank,
and its pass box reaches the bank's face, which stops a cat that walks on (the bank is one jump
high: a cat that jumps onto it just walks back).

Run it from the repository root after changing a design: python3 scripts/levels/build_levels.py
"""
import json
import os

OBS = "Assets/Prefabs/obstacles/"
ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..")

GROUND_TOP = -3.0
LEFT_BANK_TOP = -1.0   # above the joystick
RIGHT_BANK_TOP = -1.7  # above the jump button, 1.3 units up from the ground
LEFT_BANK_X = -8.1     # Ground3: x below -6.6
RIGHT_BANK_X = 6.6     # Ground6: x from 3.6 to the wall
RIGHT_BANK_FACE = RIGHT_BANK_X - 3


# --- Decoration art (content/Brain_Lv/Deco/): flat shapes with the house outline ---

OUTLINE = "#3D291F"


def ellipse(cx, cy, w, h, fill, outline=0.04, rotation=0):
    return {"kind": 2, "center": [cx, cy], "size": [w, h], "fill": fill, "rotation": rotation,
            "outlineWidth": outline, "outline": OUTLINE}


def rrect(cx, cy, w, h, fill, radius=0.05, outline=0.04, rotation=0):
    return {"kind": 1, "center": [cx, cy], "size": [w, h], "cornerRadius": radius, "fill": fill,
            "rotation": rotation, "outlineWidth": outline, "outline": OUTLINE}


def polygon(points, fill, outline=0.04):
    return {"kind": 3, "points": points, "fill": fill, "outlineWidth": outline, "outline": OUTLINE}


def path(points, fill, width):
    return {"kind": 4, "points": points, "strokeWidth": width, "fill": fill, "outlineWidth": 0.02, "outline": OUTLINE}


DECO = {
    # A round bush of three leafy lobes; origin at its foot.
    "Bush": [ellipse(-0.38, 0.3, 0.7, 0.55, "#5DAA48"), ellipse(0.36, 0.3, 0.72, 0.58, "#5DAA48"),
             ellipse(0, 0.48, 0.86, 0.74, "#7CCB5B"), ellipse(-0.16, 0.6, 0.22, 0.12, "#A8E38B", 0)],
    # A daisy on a curved stem.
    "Flower": [path([[0, 0], [0.04, 0.25], [-0.02, 0.5]], "#4E9A3A", 0.06),
               ellipse(0.16, 0.2, 0.2, 0.09, "#7CCB5B", 0.03, 30)]
              + [ellipse(-0.02 + 0.11 * dx, 0.56 + 0.11 * dy, 0.14, 0.14, "#FFFFFF", 0.03)
                 for dx, dy in ((1, 0), (-1, 0), (0, 1), (0, -1), (0.7, 0.7), (-0.7, 0.7), (0.7, -0.7), (-0.7, -0.7))]
              + [ellipse(-0.02, 0.56, 0.13, 0.13, "#F5C542", 0.03)],
    # A grey boulder with a highlight.
    "Rock": [polygon([[-0.5, 0], [-0.42, 0.3], [-0.12, 0.5], [0.26, 0.46], [0.5, 0.2], [0.46, 0]], "#9AA0A6"),
             ellipse(-0.12, 0.32, 0.22, 0.1, "#C5CACF", 0, -15)],
    # An hourglass in a wooden frame: the level that rewards waiting.
    "Hourglass": [rrect(0, 0.04, 0.62, 0.1, "#A0522D"), rrect(0, 0.9, 0.62, 0.1, "#A0522D"),
                  rrect(-0.26, 0.47, 0.07, 0.8, "#8B4513", 0.03, 0.03), rrect(0.26, 0.47, 0.07, 0.8, "#8B4513", 0.03, 0.03),
                  polygon([[-0.2, 0.84], [0.2, 0.84], [0.03, 0.47], [0.2, 0.1], [-0.2, 0.1], [-0.03, 0.47]], "#DFF3FF", 0.03),
                  polygon([[-0.12, 0.66], [0.12, 0.66], [0.02, 0.49], [-0.02, 0.49]], "#F2C46D", 0),
                  polygon([[-0.16, 0.14], [0.16, 0.14], [0.0, 0.3]], "#F2C46D", 0)],
    # A warning board on a post: a yellow triangle with an exclamation mark.
    "Warning": [rrect(0, 0.35, 0.1, 0.7, "#8B5A2B", 0.04),
                polygon([[-0.38, 0.62], [0.38, 0.62], [0, 1.28]], "#F5C542"),
                rrect(0, 0.98, 0.08, 0.26, OUTLINE, 0.04, 0), ellipse(0, 0.75, 0.09, 0.09, OUTLINE, 0)],
    # A wooden signpost pointing right.
    "Sign": [rrect(0, 0.45, 0.12, 0.9, "#8B5A2B", 0.04),
             polygon([[-0.45, 0.62], [0.3, 0.62], [0.5, 0.77], [0.3, 0.92], [-0.45, 0.92]], "#C68642"),
             path([[-0.3, 0.77], [0.2, 0.77]], "#8B5A2B", 0.05)],
}


def deco(kind, x, y, order=1, scale=1.0):
    """A piece of scenery; drawn behind the objects, in front of the ground's back."""
    return {"name": kind, "transform": {"position": [x, y], "scale": [scale, scale]},
            "components": [{"type": "SpriteRenderer", "sprite": "Brain_Lv/Deco/%s.shape" % kind, "sortingOrder": order}]}


def node(name, x=0.0, y=0.0, components=None, children=None, **extra):
    n = {"name": name, "transform": {"position": [x, y]}}
    if components:
        n["components"] = components
    if children:
        n["children"] = children
    n.update(extra)
    return n


def instance(prefab, name, x=0.0, y=0.0, overrides=None, **extra):
    n = {"prefab": prefab, "name": name, "transform": {"position": [x, y]}}
    if overrides:
        n["overrides"] = overrides
    n.update(extra)
    return n


def ref(path, typ=None):
    r = {"ref": path}
    if typ:
        r["type"] = typ
    return r


def frame(left_bank=True, right_bank=True):
    """The backdrop, the ground and the corner banks."""
    out = [instance(OBS + "Backdrop.prefab", "Backdrop"),
           instance(OBS + "Ground.prefab", "Ground", 0, GROUND_TOP)]
    # The banks are drawn behind the ground, so they seem to rise from behind its edge.
    behind = {"Art:SpriteRenderer": {"sortingOrder": -1}}
    if left_bank:
        out.append(instance(OBS + "Ground3.prefab", "LeftBank", LEFT_BANK_X, LEFT_BANK_TOP, behind))
    if right_bank:
        out.append(instance(OBS + "Ground6.prefab", "RightBank", RIGHT_BANK_X, RIGHT_BANK_TOP, behind))
    return out


CAT_COLOURS = {"red": 0, "green": 1, "blue": 2}  # CatColor


def cat(name, colour, x, y):
    """A default-form cat of the shared cat template, its origin at its feet."""
    return instance("Assets/Prefabs/cat/Cat.prefab", name, x, y, {"Cat": {"_catColor": CAT_COLOURS[colour]}})


EXIT_X = 2.6  # the exit's centre: a cat stopped at the bank stays clear of the switch button


def exit_area(width=2.0, height=2.0):
    """Pass box of an exit at the foot of the right bank: it reaches the bank's face, so a cat
    that walks on until the face stops it stands inside."""
    return {"rbOffSet": [RIGHT_BANK_FACE - width / 2 - EXIT_X, height / 2], "rbSize": [width, height]}


def pass_door(name, players):
    settings = {"players": [ref(p) for p in players]}
    settings.update(exit_area())
    return instance(OBS + "PassDoor.prefab", name, EXIT_X, GROUND_TOP, {"PassDoor": settings})


def key_door(name, players, settings=None):
    door = {"players": [ref(p) for p in players]}
    door.update(settings or {})
    return instance(OBS + "KeyDoor.prefab", name, EXIT_X, GROUND_TOP, {"KeyDoor": door})


def level_1():
    """Knock Knock: three quick taps open the door."""
    return {"name": "BrainLv1", "components": [{"type": "RescueGame"}], "children": frame() + [
        key_door("Exit", ["Red"], {"_isClickTouch": True, "_clickCount": 3}),
        deco("Bush", -3.6, GROUND_TOP),
        deco("Flower", -1.6, GROUND_TOP),
        deco("Flower", -1.1, GROUND_TOP, scale=0.8),
        deco("Sign", 0.9, GROUND_TOP),
        deco("Rock", 7.2, RIGHT_BANK_TOP),
        deco("Bush", 8.6, RIGHT_BANK_TOP, scale=0.8),
        cat("Red", "red", -8.2, LEFT_BANK_TOP),
    ]}


def level_2():
    """Two of a Kind: the door lists both cats."""
    return {"name": "BrainLv2", "components": [{"type": "RescueGame"}], "children": frame() + [
        instance(OBS + "Platform4.prefab", "Ledge", -3.2, 1.4),
        pass_door("Exit", ["Red", "Blue"]),
        deco("Bush", -1.0, GROUND_TOP),
        deco("Flower", 0.4, GROUND_TOP),
        deco("Rock", 6.6, RIGHT_BANK_TOP),
        deco("Flower", 8.2, RIGHT_BANK_TOP),
        cat("Red", "red", -8.2, LEFT_BANK_TOP),
        cat("Blue", "blue", -3.8, 1.4),
    ]}


def level_3():
    """Patience: the door opens after five idle seconds."""
    return {"name": "BrainLv3", "components": [{"type": "RescueGame"}], "children": frame() + [
        key_door("Exit", ["Red"], {"_isDelayOpen": True, "_timeSec": 5}),
        deco("Hourglass", EXIT_X, GROUND_TOP + 2.7, 4, 1.1),
        deco("Rock", -3.0, GROUND_TOP),
        deco("Bush", -1.4, GROUND_TOP, scale=0.9),
        deco("Flower", 7.0, RIGHT_BANK_TOP),
        deco("Bush", 8.4, RIGHT_BANK_TOP),
        cat("Red", "red", 0.5, GROUND_TOP),
    ]}


def scan_door(name, colour, players):
    door = {"players": [ref(p) for p in players], "_doorColor": colour}
    door.update(exit_area())
    return instance(OBS + "ScanDoor.prefab", name, EXIT_X, GROUND_TOP, {"ScanDoor": door})


SCAN_GREEN = 2


def level_4():
    """True Colours: the scanning door counts only the green cat."""
    return {"name": "BrainLv4", "components": [{"type": "RescueGame"}], "children": frame() + [
        scan_door("Exit", SCAN_GREEN, ["Green"]),
        deco("Flower", -0.6, GROUND_TOP),
        deco("Flower", 0.0, GROUND_TOP, scale=0.8),
        deco("Rock", 7.0, RIGHT_BANK_TOP),
        deco("Bush", 8.6, RIGHT_BANK_TOP, scale=0.8),
        cat("Red", "red", -8.2, LEFT_BANK_TOP),
        cat("Blue", "blue", -4.2, GROUND_TOP),
        cat("Green", "green", -2.4, GROUND_TOP),
    ]}


SHELF_TOP = 1.8
SHELF_GAP = 0.45  # narrower than the key (1.0), wider than the key pinched to its least (0.35)


def level_5():
    """Small Enough: pinch the key through the gap of its shelf."""
    board = 2.0
    half = SHELF_GAP / 2 + board / 2
    return {"name": "BrainLv5",
            "components": [{"type": "BrainLv5", "_keyObs": ref("Key"), "_minScale": 0.35, "_maxScale": 1.2}],
            "children": frame() + [
                instance(OBS + "Platform2.prefab", "ShelfLeft", -half, SHELF_TOP),
                instance(OBS + "Platform2.prefab", "ShelfRight", half, SHELF_TOP),
                # A key with a body of its own: it lies across the gap and falls once it fits.
                instance(OBS + "KeyObs.prefab", "Key", 0, SHELF_TOP + 0.29,
                         {"KeyObs": {"_keyDoor": ref("Exit", "KeyDoor")}, "BoxCollider2D": {"isTrigger": False}},
                         components=[{"type": "Rigidbody2D", "freezeRotation": True}]),
                key_door("Exit", ["Red"]),
        deco("Bush", -3.8, GROUND_TOP),
        deco("Rock", -2.2, GROUND_TOP, scale=0.8),
        deco("Flower", 7.0, RIGHT_BANK_TOP),
        deco("Bush", 8.5, RIGHT_BANK_TOP, scale=0.8),
                cat("Red", "red", -8.2, LEFT_BANK_TOP),
            ]}


BEAM_Y = -0.6       # underside of the beam the spikes hang from: tips at -1.0, above a walking cat
CORRIDOR_X = -0.5   # centre of the spike row: its beam lies beyond a jump from the left bank
SPIKES = 9          # a row of about 3.8 units under a 4-unit beam: longer than a jump


def level_6():
    """Steady Finger: a finger on the spikes keeps them from dropping."""
    return {"name": "BrainLv6",
            "components": [{"type": "BrainLv6", "_spikesGroup": ref("Spikes", "SpikesGroup")}],
            "children": frame() + [
                instance(OBS + "Platform4.prefab", "Beam", CORRIDOR_X, BEAM_Y + 0.5),
                instance(OBS + "SpikesFall.prefab", "Spikes", CORRIDOR_X, BEAM_Y, {
                    "SpikesGroup": {"count": SPIKES, "delay": 0.05, "isRepeat": True, "players": [ref("Red")],
                                    # the whole corridor under the row, from the beam to the ground
                                    "rbOffSet": [0, (GROUND_TOP - BEAM_Y) / 2], "rbSize": [SPIKES * 0.34 + 0.4, BEAM_Y - GROUND_TOP]},
                    "Mount:SpriteRenderer": {"enabled": False}}),
                key_door("Exit", ["Red"], {"_doorState": True}),
        deco("Warning", -4.0, GROUND_TOP),
        deco("Rock", 5.2, RIGHT_BANK_TOP, scale=0.7),
        deco("Bush", 7.0, RIGHT_BANK_TOP),
        deco("Rock", 8.6, RIGHT_BANK_TOP),
                cat("Red", "red", -8.2, LEFT_BANK_TOP),
            ]}


LEDGE_TOP = 1.8  # the door's ledge: far above a jump from anywhere


def level_7():
    """Special Delivery: the door stands out of reach; drag it down to the cat."""
    door = {"players": [ref("Red")], "_doorState": True, "_isDrag": True, "_isDragLimit": True,
            # from the ledge down to the ground, and a little to either side
            "_leftBottom": [-3, GROUND_TOP - LEDGE_TOP], "_rightTop": [2, 0]}
    return {"name": "BrainLv7", "components": [{"type": "RescueGame"}], "children": frame() + [
        deco("Bush", -3.4, GROUND_TOP),
        deco("Flower", -1.8, GROUND_TOP),
        deco("Rock", 2.4, GROUND_TOP, scale=0.8),
        deco("Flower", 7.0, RIGHT_BANK_TOP),
        deco("Bush", 8.5, RIGHT_BANK_TOP, scale=0.8),
        instance(OBS + "Platform4.prefab", "Ledge", 0.4, LEDGE_TOP),
        instance(OBS + "KeyDoor.prefab", "Exit", 0.4, LEDGE_TOP, {"KeyDoor": door}),
        cat("Red", "red", -8.2, LEFT_BANK_TOP),
    ]}


LEVELS = {1: level_1, 2: level_2, 3: level_3, 4: level_4, 5: level_5, 6: level_6, 7: level_7}


def main():
    deco_dir = os.path.join(ROOT, "content", "Brain_Lv", "Deco")
    os.makedirs(deco_dir, exist_ok=True)
    for kind, shapes in DECO.items():
        with open(os.path.join(deco_dir, kind + ".shape"), "w") as f:
            json.dump({"shapes": shapes}, f, indent=1)
            f.write("\n")
    for number, build in LEVELS.items():
        folder = os.path.join(ROOT, "content", "Brain_Lv", str(number))
        os.makedirs(folder, exist_ok=True)
        with open(os.path.join(folder, "game.prefab"), "w") as f:
            json.dump(build(), f, indent=1)
            f.write("\n")


if __name__ == "__main__":
    main()

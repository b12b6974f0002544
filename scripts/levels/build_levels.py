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
RIGHT_BANK_X = 7.6     # Ground6: x from 4.6 to the wall
RIGHT_BANK_FACE = RIGHT_BANK_X - 3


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


SKELETONS = {"red": "Cat/CatRed.skel", "blue": "Cat/CatBlue.skel", "green": "Cat/CatGreen.skel"}


def cat(name, colour, x, y):
    """A default-form cat with its origin at its feet."""
    return {"name": name, "layer": 8, "transform": {"position": [x, y]},
            "components": [
                {"type": "BasePlayer"},
                {"type": "Rigidbody2D", "freezeRotation": True},
                {"type": "BoxCollider2D", "size": [0.6, 0.92], "offset": [0, 0.46]},
                {"type": "BoxCollider2D", "size": [0.6, 0.92], "offset": [0, 0.46], "isTrigger": True}],
            "children": [{"name": "Look", "components": [
                {"type": "SkeletonAnimation", "skeleton": SKELETONS[colour], "animation": "idle", "loop": True},
                {"type": "SkeletonRenderer", "sortingOrder": 10}]}]}


EXIT_X = 3.5  # the exit's centre, left of the switch-character button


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
        cat("Red", "red", -8.2, LEFT_BANK_TOP),
    ]}


def level_2():
    """Two of a Kind: the door lists both cats."""
    return {"name": "BrainLv2", "components": [{"type": "RescueGame"}], "children": frame() + [
        instance(OBS + "Platform4.prefab", "Ledge", -3.2, 1.4),
        pass_door("Exit", ["Red", "Blue"]),
        cat("Red", "red", -8.2, LEFT_BANK_TOP),
        cat("Blue", "blue", -3.8, 1.4),
    ]}


def level_6():
    """Patience: the door opens after five idle seconds."""
    return {"name": "BrainLv6", "components": [{"type": "RescueGame"}], "children": frame() + [
        key_door("Exit", ["Red"], {"_isDelayOpen": True, "_timeSec": 5}),
        cat("Red", "red", 0.5, GROUND_TOP),
    ]}


LEVELS = {1: level_1, 2: level_2, 6: level_6}


def main():
    for number, build in LEVELS.items():
        folder = os.path.join(ROOT, "content", "Brain_Lv", str(number))
        os.makedirs(folder, exist_ok=True)
        with open(os.path.join(folder, "game.prefab"), "w") as f:
            json.dump(build(), f, indent=1)
            f.write("\n")


if __name__ == "__main__":
    main()

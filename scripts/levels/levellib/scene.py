"""Template building blocks of the Brain levels: nodes, template instances, references, cats, and
the frame every level shares.

The frame: the floor-style backdrop, the ground (top at y = -3) and two raised banks in the bottom
corners, where the on-screen joystick and the jump button sit, so nothing the player must see
hides under the controls (the buttons of the top right cover y > 3.3 for x > 2.5, the
switch-character button stands near (5.4, -1.5)). The cats start on the left bank or in the open;
the exit stands at the foot of the right bank, and its pass box reaches the bank's face, which
stops a cat that walks on (the bank is one jump high: a cat that jumps onto it just walks back).
"""

OBS = "Assets/Prefabs/obstacles/"

GROUND_TOP = -3.0
LEFT_BANK_TOP = -1.0   # above the joystick
RIGHT_BANK_TOP = -1.7  # above the jump button, 1.3 units up from the ground
LEFT_BANK_FACE = -6.6  # the left bank: x below -6.6
RIGHT_BANK_FACE = 3.6  # the right bank: x from 3.6 to the wall
EXIT_X = 2.6  # the exit's centre: a cat stopped at the bank stays clear of the switch button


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


def level_root(res, components, children):
    """The level template's root: the level root component (RescueGame or the level's script)
    first, then the frame and the level's own objects."""
    return {"name": "Brain_Lv" + res, "components": components, "children": children}


FIELD_EDGE = 9.6  # half the field's width: a 16:9 window shows x from -9.6 to 9.6


def frame(left_bank=True, right_bank=True, ground="GroundFrame", ground_x=0, edges=False):
    """The backdrop, the ground and the corner banks. The ground and the banks reach well beyond
    the field's 19.2 x 10.8 (the floor is 30 wide and 6.4 deep), so a window of any shape from
    4:3 to 21:9 shows ground to its edges and down to its bottom. A level whose scene slides takes
    a wider floor ("GroundWide", 44 units) placed to cover both of its views. With `edges`, a rock
    face stands just beyond each side of the field, out of a 16:9 window, so a wider window shows
    why the cat stops there (not for a level whose scene slides: the rocks would slide into view)."""
    out = [instance(OBS + "Backdrop.prefab", "Backdrop")]
    if ground:  # None: the level lays its own floor
        out.append(instance(OBS + ground + ".prefab", "Ground", ground_x, GROUND_TOP))
    # The banks are drawn behind the ground, so they seem to rise from behind its edge; each
    # runs from its face out past the window's edge.
    behind = {"Art:SpriteRenderer": {"sortingOrder": -1}}
    if left_bank:
        out.append(instance(OBS + "GroundBank8.prefab", "LeftBank", LEFT_BANK_FACE - 4, LEFT_BANK_TOP, behind))
    if right_bank:
        out.append(instance(OBS + "GroundBank11.prefab", "RightBank", RIGHT_BANK_FACE + 5.5, RIGHT_BANK_TOP, behind))
    if edges:
        from .deco import deco
        # Just past the edge: not even its outline shows in a 16:9 window.
        rock = deco("EdgeRock", FIELD_EDGE + 0.05, GROUND_TOP, order=-2)
        mirrored = deco("EdgeRock", -FIELD_EDGE - 0.05, GROUND_TOP, order=-2)
        mirrored["name"] = "EdgeRockLeft"
        mirrored["transform"]["scale"] = [-1, 1]
        out += [rock, mirrored]
    return out


CAT_COLOURS = {"red": 0, "green": 1, "blue": 2}  # CatColor


def cat(name, colour, x, y):
    """A default-form cat of the shared cat template, its origin at its feet."""
    return instance("Assets/Prefabs/cat/Cat.prefab", name, x, y, {"Cat": {"_catColor": CAT_COLOURS[colour]}})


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


SCAN_GREEN = 2  # DoorColor of a scanning door


def scan_door(name, colour, players):
    door = {"players": [ref(p) for p in players], "_doorColor": colour}
    door.update(exit_area())
    return instance(OBS + "ScanDoor.prefab", name, EXIT_X, GROUND_TOP, {"ScanDoor": door})

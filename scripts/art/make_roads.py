#!/usr/bin/env python3
"""Generates the art and templates of the platforms the player moves or a switch fades: the
draggable road pieces and their target zone, the fading planks and the swinging board on its
ropes. Run from the repository root:

    python3 scripts/art/make_roads.py

Art goes to content/Art/Roads/, templates to content/Assets/Prefabs/obstacles/:

- WayPlatform: a 3-long stone road piece with grip studs (it says "move me") and its target
  zone, a dashed outline of where it belongs, left in place when the piece is moved; it thuds
  as it settles there (Audio/slab.sfx.json);
  VariableWayPlatform: the same piece, any length (`_size`), with a long slab's art of its own
  and the drop zone of a slab slid along a ledge: a chute from the ledge down to its slot.
- FadePlatform: a glassy plank in each switch colour (red, yellow, blue, green), drawn from its
  origin to the right, 2.06 long.
- ShakePlatform: a hook, a rope and a bridle holding a wooden board; it swings from the hook.
"""
import os
import sys

sys.path.insert(0, os.path.dirname(__file__))
from shapes import LINE, OUTLINE, ellipse, path, poly, rect, rrect, shape_set  # noqa: E402
from make_obstacles import ORDER_OBJECT, art_key, box, node, put_art, put_prefab, ref, sprite  # noqa: E402

KINEMATIC = 1
STONE, STONE_DARK, STONE_LIGHT = "#B9A58A", "#8F7B62", "#DCCBB1"
WOOD, WOOD_DARK, WOOD_LIGHT = "#C98B4E", "#8E5A2E", "#E2AC72"
ROPE, ROPE_DARK = "#D9B77A", "#9C7A45"


def key(name):
    return art_key("Roads", name)


def road_piece(w, h):
    """A stone slab centred on its origin: bevelled top, mortar joints, two rows of grip studs."""
    s = [rrect(0, 0, w, h, STONE, 0.1)]
    s.append(rrect(0, -h * 0.25, w - 0.08, h * 0.4, STONE_DARK, 0.06, ol=0))
    s.append(rrect(0, h * 0.3, w - 0.2, 0.06, STONE_LIGHT, 0.03, ol=0))
    n = max(2, int(round(w / 1.0)))
    for i in range(1, n):
        x = -w / 2 + i * w / n
        s.append(path([(x, h / 2 - 0.04), (x, -h / 2 + 0.04)], STONE_DARK, 0.035))
    # Grip studs in the middle: the place to take hold of it.
    for dx in (-0.24, 0, 0.24):
        for dy in (0.07, -0.07):
            s.append(ellipse(dx, dy, 0.09, 0.09, "#FFFFFF", ol=0.022))
    return shape_set(s, (w, h))


def zone_marker(w, h):
    """Where a road piece belongs: a faint fill and a dashed outline, with corner ticks."""
    s = [rrect(0, 0, w, h, "#FFFFFF40", 0.1, ol=0)]
    dash, gap = 0.22, 0.14
    for y in (h / 2, -h / 2):
        x = -w / 2 + 0.08
        while x < w / 2 - 0.08:
            s.append(path([(x, y), (min(x + dash, w / 2 - 0.08), y)], "#FFFFFF", 0.05, ol=0.02))
            x += dash + gap
    for x in (-w / 2, w / 2):
        s.append(path([(x, h / 2 - 0.06), (x, -h / 2 + 0.06)], "#FFFFFF", 0.05, ol=0.02))
    for cx in (-w / 2, w / 2):
        for cy in (-h / 2, h / 2):
            s.append(ellipse(cx, cy, 0.12, 0.12, "#FFFFFF", ol=0.025))
    # A down arrow over the middle: drop it here.
    s.append(poly([(-0.16, 0.12), (0.16, 0.12), (0, -0.1)], "#FFFFFFB0", ol=0.02))
    return shape_set(s, (w, h))


def drop_zone_marker(w, h, slot_y, slot_h):
    """The zone of a piece that slides along a ledge and drops into its slot below: a faint chute
    as wide as the zone, dashed at its sides, chevrons pointing down, and the slot's dashed
    outline at `slot_y` (from the zone's centre), where the piece lands."""
    s = [rrect(0, 0, w, h, "#FFFFFF1C", 0.1, ol=0)]
    dash, gap = 0.22, 0.16
    top, bottom = h / 2 - 0.08, slot_y + slot_h / 2
    for x in (-w / 2, w / 2):
        y = top
        while y > bottom + 0.05:
            s.append(path([(x, y), (x, max(y - dash, bottom))], "#FFFFFFC0", 0.05, ol=0.02))
            y -= dash + gap
    # Three chevrons down the middle of the chute: drop it here.
    for i, cy in enumerate((h * 0.3, h * 0.1, -h * 0.1)):
        a = "#FFFFFF%02X" % (0x70 + 0x30 * i)
        s.append(path([(-0.5, cy + 0.25), (0, cy - 0.1), (0.5, cy + 0.25)], a, 0.12, ol=0.02))
    # The slot itself, a little larger than the piece, like the zone of a piece dropped in place.
    sw, sh = w + 0.2, slot_h + 0.2
    s.append(rrect(0, slot_y, sw, sh, "#FFFFFF40", 0.1, ol=0))
    for y in (slot_y + sh / 2, slot_y - sh / 2):
        x = -sw / 2 + 0.08
        while x < sw / 2 - 0.08:
            s.append(path([(x, y), (min(x + dash, sw / 2 - 0.08), y)], "#FFFFFF", 0.05, ol=0.02))
            x += dash + gap
    for x in (-sw / 2, sw / 2):
        s.append(path([(x, slot_y + sh / 2 - 0.06), (x, slot_y - sh / 2 + 0.06)], "#FFFFFF", 0.05, ol=0.02))
        for cy in (slot_y - sh / 2, slot_y + sh / 2):
            s.append(ellipse(x, cy, 0.12, 0.12, "#FFFFFF", ol=0.025))
    return shape_set(s, (w, h))


# The long slab and its chute: a slab 4.6 long that lies on a ledge and drops, once its middle is
# over the gap, into its slot 2.525 below the chute's centre (the chute reaches from just under
# the slot to just over the slab on its ledge).
LONG_W, CHUTE_H, CHUTE_SLOT_Y = 4.6, 5.8, -2.525


def make_way_platforms():
    w, h = 3.5, 0.45
    put_art(key("RoadPiece.shape"), road_piece(w, h))
    put_art(key("RoadZone.shape"), zone_marker(w + 0.5, h + 0.5))
    put_art(key("RoadPieceLong.shape"), road_piece(LONG_W, h))
    put_art(key("RoadDropZone.shape"), drop_zone_marker(LONG_W, CHUTE_H, CHUTE_SLOT_Y, h))
    zone = node("Zone", comps=[
        {"type": "WarnArea", "_ignoreType": -1}, box((w + 0.5, h + 0.5), trigger=True),
        sprite(key("RoadZone.shape"), ORDER_OBJECT - 1)])
    for name, extra in (("WayPlatform", {}),
                        ("VariableWayPlatform", {"_spriteRenderer": ref("", "SpriteRenderer"), "_size": [w, h]})):
        settings = {"type": name, "_warnArea": ref("Zone", "WarnArea"), "_isFixPosition": True,
                    "rbOffSet": [3, 0], "rbSize": [w + 0.5, h + 0.5], "_dstPos": [3, 0],
                    "_audioSource": ref("", "AudioSource"), "bc_snap": "Audio/slab.sfx.json"}
        settings.update(extra)
        put_prefab(name, node(name, comps=[settings, sprite(key("RoadPiece.shape"), ORDER_OBJECT), box((w, h)),
                                           {"type": "AudioSource"}], children=[zone]))


COLOURS = [("Red", "#E8573F", "#C0402D"), ("Yellow", "#F4C542", "#D9A523"),
           ("Blue", "#4C9BEB", "#3277C4"), ("Green", "#57C26B", "#3A9A4D")]
FADE_W, FADE_H = 2.06, 0.36


def fade_plank(fill, dark):
    """A glassy plank from x = 0 to its length: clear body in the switch's colour, a bright rim and
    sparkles, so it reads as something that comes and goes."""
    w, h = FADE_W, FADE_H
    s = [rrect(w / 2, 0, w, h, fill + "CC", 0.12, outline=dark)]
    s.append(rrect(w / 2, -h * 0.22, w - 0.12, h * 0.36, dark + "99", 0.08, ol=0))
    s.append(rrect(w / 2, h * 0.26, w - 0.26, 0.06, "#FFFFFFCC", 0.03, ol=0))
    for x, y, r in ((0.35, 0.02, 0.1), (1.1, -0.04, 0.07), (1.7, 0.03, 0.09)):
        s.append(poly([(x - r, y), (x, y + r), (x + r, y), (x, y - r)], "#FFFFFFDD"))
    return shape_set(s, (w, h), pivot=(0, 0))


def make_fade_platform():
    keys = []
    for name, fill, dark in COLOURS:
        k = key("Fade%s.shape" % name)
        put_art(k, fade_plank(fill, dark))
        keys.append(k)
    put_prefab("FadePlatform", node("FadePlatform", comps=[
        {"type": "FadePlatform", "_renderer": ref("", "SpriteRenderer"), "_sprites": keys, "_state": 1},
        sprite(keys[0], ORDER_OBJECT, size=[FADE_W, FADE_H]),
        box((FADE_W, FADE_H), (FADE_W / 2, 0)),
    ]))


ROPE_LEN, BOARD_LEN, BOARD_H = 2.94, 2.47, 0.3
TOP_H, BOTTOM_H = 1.19, 1.75  # the rope pieces' heights at the art's rope length


def top_rope():
    """The hook and the rope hanging from it, from y = 0 down."""
    s = [rrect(0, 0.16, 0.5, 0.16, "#8A94A6", 0.06), ellipse(0, 0.0, 0.22, 0.22, "#5B6475", ol=LINE)]
    s.append(path([(0, -0.05), (0, -TOP_H)], ROPE, 0.09, ol=0.03))
    for i in range(1, int(TOP_H / 0.2)):
        y = -i * 0.2
        s.append(path([(-0.04, y + 0.04), (0.04, y - 0.04)], ROPE_DARK, 0.025))
    return shape_set(s, (0.5, TOP_H), pivot=(0, 0))


def bottom_rope(w):
    """The bridle: a ring on the rope's end and two ropes down to the board's ends, from y = 0 up."""
    ring_y = BOTTOM_H - 0.62
    s = [path([(-w / 2 + 0.15, 0.05), (0, ring_y)], ROPE, 0.08, ol=0.03),
         path([(w / 2 - 0.15, 0.05), (0, ring_y)], ROPE, 0.08, ol=0.03),
         path([(0, ring_y), (0, BOTTOM_H)], ROPE, 0.09, ol=0.03),
         ellipse(0, ring_y, 0.2, 0.2, "#8A94A6", ol=LINE), ellipse(0, ring_y, 0.08, 0.08, "#5B6475")]
    return shape_set(s, (w, BOTTOM_H), pivot=(0, 0))


def board(w, h):
    s = [rrect(0, 0, w, h, WOOD, 0.08)]
    s.append(rrect(0, -h * 0.25, w - 0.08, h * 0.35, WOOD_DARK, 0.05, ol=0))
    s.append(rrect(0, h * 0.22, w - 0.2, 0.05, WOOD_LIGHT, 0.025, ol=0))
    n = max(2, int(round(w / 0.6)))
    for i in range(1, n):
        x = -w / 2 + i * w / n
        s.append(path([(x, h / 2 - 0.03), (x, -h / 2 + 0.03)], WOOD_DARK, 0.025))
    for x in (-w / 2 + 0.15, w / 2 - 0.15):
        s.append(ellipse(x, 0.0, 0.08, 0.08, "#6B4423"))
    return shape_set(s, (w, h))


def make_shake_platform():
    put_art(key("SwingTop.shape"), top_rope())
    put_art(key("SwingBridle.shape"), bottom_rope(BOARD_LEN))
    put_art(key("SwingBoard.shape"), board(BOARD_LEN, BOARD_H))
    put_prefab("ShakePlatform", node("ShakePlatform", comps=[
        {"type": "ShakePlatform", "_boxCollider2D": ref("", "BoxCollider2D"),
         "_topRenderer": ref("Top", "SpriteRenderer"), "_bottomRenderer": ref("Bridle", "SpriteRenderer"),
         "_platform": ref("Board", "SpriteRenderer"), "_platformBoxCollider2D": ref("Board", "BoxCollider2D"),
         "_isSplit": True},
        # Over the ropes: where a swipe cuts them. It stops nothing.
        box((BOARD_LEN, ROPE_LEN), (0, -ROPE_LEN / 2 + 0.8), trigger=True),
    ], children=[
        node("Top", comps=[sprite(key("SwingTop.shape"), ORDER_OBJECT - 1, size=[0.5, TOP_H])]),
        node("Bridle", comps=[sprite(key("SwingBridle.shape"), ORDER_OBJECT - 1, size=[BOARD_LEN, BOTTOM_H])]),
        node("Board", comps=[
            sprite(key("SwingBoard.shape"), ORDER_OBJECT, size=[BOARD_LEN, BOARD_H]),
            # Heavy: once down, a cat walking into its end does not shove it off its ledges.
            {"type": "Rigidbody2D", "bodyType": KINEMATIC, "mass": 40},
            box((BOARD_LEN, BOARD_H)),
            {"type": "ObsPart", "_owner": ref("", "ShakePlatform")}]),
    ]))


def main():
    make_way_platforms()
    make_fade_platform()
    make_shake_platform()


if __name__ == "__main__":
    main()

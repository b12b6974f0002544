"""The scenery art shared by the Brain levels (content/Brain_Lv/Deco/): flat shapes with the house
outline, and the node that places one piece. A level module may add pieces of its own in DECO."""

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


# A tall rock face closing the field at an edge wall, seen only in windows wider than 16:9: the
# walls stop the cat where the field ends, and this shows why. Origin at the foot of its inner
# face (the right edge's; the left one is mirrored), which stands on the field's edge.
DECO["EdgeRock"] = [polygon([[0, -4.6], [0, 2.2], [0.18, 3.4], [0.1, 4.6], [0.42, 6.2], [3.6, 6.2], [3.6, -4.6]], "#8C939B"),
                    polygon([[0.25, -4.4], [0.25, 2.0], [0.42, 3.2], [0.7, 3.0], [0.62, -4.4]], "#A3AAB1", 0),
                    path([[1.2, 1.2], [1.6, 0.6], [2.2, 0.7]], "#6F767D", 0.05),
                    path([[0.9, -1.8], [1.5, -2.4]], "#6F767D", 0.05),
                    ellipse(0.75, 4.75, 0.7, 0.34, "#7CCB5B", 0.03)]


def deco(kind, x, y, order=1, scale=1.0):
    """A piece of scenery; drawn behind the objects, in front of the ground's back."""
    return {"name": kind, "transform": {"position": [x, y], "scale": [scale, scale]},
            "components": [{"type": "SpriteRenderer", "sprite": "Brain_Lv/Deco/%s.shape" % kind, "sortingOrder": order}]}



#!/usr/bin/env python3
"""Writes the result dialog's two characters: the red and the blue cat of the levels, each with
its "chang" clip, a little song of joy: a crouch, a hop with a paw thrown up, a sway of the head
from side to side while the tail wags, and a landing that squashes.

    python3 scripts/ui/make_result_cats.py

Output: content/Assets/Prefabs/ui/dialog/Art/ResultCatRed.skel and ResultCatBlue.skel (the cats'
own rig and art from scripts/art/make_cats.py, with "chang" and "idle" as their clips).
"""
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(__file__), "..", "art"))
import make_cats as cats  # noqa: E402  (the cats' rig, art and clip builders)

ROOT = os.path.normpath(os.path.join(os.path.dirname(__file__), "..", ".."))
OUT = os.path.join(ROOT, "content", "Assets", "Prefabs", "ui", "dialog", "Art")


def chang(rig, beat=0.0):
    """1.8 s: anticipation, a hop with the front paw up, two sways, landing, settle."""
    d = 1.8
    c = cats.Clip(d)
    lift = 0.32
    b = beat  # the second cat runs a touch behind the first, so the pair never moves as one
    c.move("main", [(0, 0, 0), (0.18 + b, 0, -0.06, cats.IN_Q), (0.42 + b, 0, lift, cats.OUT_Q),
                    (0.66 + b, 0, lift * 0.9), (0.9 + b, 0, 0, cats.IN_Q), (1.02 + b, 0, -0.04, cats.OUT_Q), (d, 0, 0)])
    c.scale("body", [(0, 1, 1), (0.18 + b, 1.08, 0.9, cats.OUT_Q), (0.42 + b, 0.94, 1.08), (0.9 + b, 1, 1),
                     (1.0 + b, 1.1, 0.88, cats.OUT_Q), (1.2 + b, 1, 1), (d, 1, 1)])
    c.rot("body", [(0, 0), (0.18 + b, -6), (0.42 + b, 10), (0.9 + b, 4), (1.2 + b, 0), (d, 0)])
    # The near front paw thrown up high and waved, then down again.
    c.rot("legFrontNear", [(0, 0), (0.18 + b, -10), (0.4 + b, 150, cats.OUT_BACK), (0.6 + b, 120), (0.8 + b, 150),
                           (1.0 + b, 125), (1.3 + b, 0), (d, 0)])
    c.show("legFrontNear", [(0, "legFront")])
    c.rot("legFrontFar", [(0, 0), (0.42 + b, 30), (0.9 + b, 10), (1.2 + b, 0), (d, 0)])
    c.rot("legBackNear", [(0, 0), (0.42 + b, -25), (0.9 + b, -5), (1.1 + b, 0), (d, 0)])
    c.rot("legBackFar", [(0, 0), (0.42 + b, -18), (0.9 + b, -4), (1.1 + b, 0), (d, 0)])
    # Singing: the head sways, the eyes close happily on the high notes.
    c.rot("head", [(0, 0), (0.3 + b, 8), (0.6 + b, -10), (0.9 + b, 10), (1.2 + b, -8), (1.5 + b, 4), (d, 0)])
    c.rot("earFront", [(0, 0), (0.42 + b, -18, cats.OUT_Q), (0.6 + b, 0), (1.0 + b, -14), (1.2 + b, 0), (d, 0)])
    c.rot("earBack", [(0, 0), (0.45 + b, 14, cats.OUT_Q), (0.65 + b, 0), (d, 0)])
    c.rot("tail1", [(0, 0), (0.3 + b, 24), (0.6 + b, -16), (0.9 + b, 22), (1.2 + b, -12), (1.5 + b, 10), (d, 0)])
    c.rot("tail2", [(0, -6), (0.4 + b, 26), (0.7 + b, -20), (1.0 + b, 24), (1.3 + b, -14), (d, -6)])
    c.show("eyes", [(0, "eyes"), (0.4 + b, "eyes_closed"), (0.9 + b, "eyes"), (1.25 + b, "eyes_closed"), (1.5 + b, "eyes")])
    c.show("mouth", [(0, "mouth"), (0.35 + b, "mouth_open"), (0.55 + b, "mouth"), (0.8 + b, "mouth_open"),
                     (1.05 + b, "mouth"), (1.3 + b, "mouth_open"), (1.55 + b, "mouth")])
    return c.json()


def skeleton(form, beat):
    rig = cats.Rig(form)
    skel = cats.cat_skeleton(form)
    skel["clips"] = {"chang": chang(rig, beat), "idle": skel["clips"]["idle"]}
    return skel


def main():
    cats.write_json(os.path.join(OUT, "ResultCatRed.skel"), skeleton(cats.FORMS["CatRed"], 0.0))
    cats.write_json(os.path.join(OUT, "ResultCatBlue.skel"), skeleton(cats.FORMS["CatBlue"], 0.08))


if __name__ == "__main__":
    main()

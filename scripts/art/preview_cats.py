#!/usr/bin/env python3
"""Builds a contact sheet of cat clips to look at: a content folder whose demo scene shows
skeletons in rows, each column frozen at a different moment of the clip (through the player's
time scale), then takes a headless screenshot of it.

    python3 scripts/art/preview_cats.py --rows CatRed:walk CatBlue:walk --out /tmp/walk.png
    python3 scripts/art/preview_cats.py --rows CatRed:idle CatGreen:die --columns 4 --scale 0.5

Each row is SKELETON:CLIP[@SCALE] (a name under content/Cat/ or an asset key; SCALE replaces
--scale for that row); the columns sample the clip evenly from its start to its end.

Run from the repository root after a release build.
"""
import argparse
import json
import os
import shutil
import subprocess
import tempfile

ROOT = os.path.normpath(os.path.join(os.path.dirname(__file__), "..", ".."))
FRAMES = 60  # the screenshot is taken after this many 1/120 s frames


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("--rows", nargs="+", default=["CatRed:idle"])
    ap.add_argument("--columns", type=int, default=6)
    ap.add_argument("--scale", type=float, default=0.8)
    ap.add_argument("--background", default="#57CFFF")
    ap.add_argument("--out", default="/tmp/cats.png")
    ap.add_argument("--pixels", nargs=2, type=int, default=[1920, 1080], help="picture size, to judge small screens")
    a = ap.parse_args()

    # Not quite zero, so a player started at Awake still shows its first key.
    seconds = FRAMES / 120.0
    width, height = 19.2, 10.8
    rows = len(a.rows)
    cell_w, cell_h = width / a.columns, height / rows
    children = [{"name": "Main Camera", "transform": {"position": [0, 0, -10]},
                 "components": [{"type": "Camera", "orthographicSize": 5.4, "backgroundColor": a.background}]}]
    for r, row in enumerate(a.rows):
        picked, _, row_scale = row.partition("@")
        skel, clip = picked.split(":")
        scale = float(row_scale) if row_scale else a.scale
        key = skel if "/" in skel else "Cat/%s.skel" % skel
        duration = 1.0
        if not key.endswith(".shape"):
            with open(os.path.join(ROOT, "content", key)) as fh:
                duration = json.load(fh)["clips"][clip]["duration"]
        times = [duration * i / (a.columns - 1) for i in range(a.columns)]
        y = height / 2 - (r + 1) * cell_h + cell_h * 0.18
        children.append({"name": "floor%d" % r, "transform": {"position": [0, y]},
                         "components": [{"type": "SpriteRenderer", "shapes": {"shapes": [
                             {"kind": 0, "center": [0, -0.05], "size": [width, 0.1], "fill": "#6BBF59"}]}}]})
        for c, t in enumerate(times):
            x = -width / 2 + (c + 0.5) * cell_w
            if key.endswith(".shape"):
                components = [{"type": "SpriteRenderer", "sprite": key, "sortingOrder": 10}]
            else:
                components = [{"type": "SkeletonAnimation", "skeleton": key, "animation": clip,
                               "loop": False, "timeScale": max(t, 0.0001) / seconds},
                              {"type": "SkeletonRenderer", "sortingOrder": 10}]
            children.append({"name": "%s %d" % (os.path.basename(skel), c),
                             "transform": {"position": [x, y], "scale": [scale, scale, 1]}, "components": components})
    tmp = tempfile.mkdtemp(prefix="catpreview")
    content = os.path.join(ROOT, "content")
    for entry in os.listdir(content):
        if entry != "Demo":
            src = os.path.join(content, entry)
            (shutil.copytree if os.path.isdir(src) else shutil.copy)(src, os.path.join(tmp, entry))
    os.makedirs(os.path.join(tmp, "Demo"))
    with open(os.path.join(tmp, "Demo", "Demo.prefab"), "w") as fh:
        json.dump({"name": "Demo", "children": children}, fh)
    subprocess.run([os.path.join(ROOT, "build", "release", "torvane"), "--headless", "--demo", "--content", tmp,
                    "--frames", str(FRAMES), "--screenshot", a.out,
                    "--width", str(a.pixels[0]), "--height", str(a.pixels[1])], check=True)
    shutil.rmtree(tmp)
    print(a.out)


if __name__ == "__main__":
    main()

#!/usr/bin/env python3
"""Screenshots of the level objects' templates in a preview level, one per floor style.

    python3 scripts/art/preview_obstacles.py [OUT_DIR] [STYLE...]

Builds an overlay of the content folder under /tmp (the first Brain level replaced by a preview
level that places every object template), runs the game headless and writes
OUT_DIR/objects-style<N>.png (default /tmp/objects-preview).
"""
import json
import os
import shutil
import subprocess
import sys

ROOT = os.path.normpath(os.path.join(os.path.dirname(__file__), "..", ".."))
CONTENT = os.path.join(ROOT, "content")
BINARY = os.path.join(ROOT, "build", "release", "torvane")
WORK = "/tmp/torvane-objects-preview"
P = "Assets/Prefabs/obstacles/"


def inst(name, pos, overrides=None, scale=None, node_name=None):
    n = {"prefab": P + name + ".prefab", "name": node_name or name, "transform": {"position": list(pos)}}
    if scale:
        n["transform"]["scale"] = scale
    if overrides:
        n["overrides"] = overrides
    return n


def level():
    children = [
        inst("Backdrop", (0, 0)),
        inst("Ground10", (-4.6, -3.4)),
        inst("Ground6", (6.6, -3.4)),
        inst("Platform3", (-6.5, 0.2)),
        inst("PlatformOneWay3", (-1.2, 0.9)),
        inst("Platform4", (5.8, 1.4)),
        inst("PassDoor", (-8.0, -3.4)),
        inst("Platform2", (7.6, -1.2)),
    ]
    extra = os.environ.get("PREVIEW_EXTRA")
    if extra:
        children += json.loads(extra)
    for path in (os.path.join(CONTENT, P + n + ".prefab") for n in ("KeyDoor", "ScanDoor", "SpikesRow", "SpikesFall",
                                                                   "KeyObs", "Cage", "DieArea", "Drawbridge",
                                                                   "GameNumberField")):
        if not os.path.exists(path):
            continue
        name = os.path.basename(path)[:-7]
        pos = {"KeyDoor": (-4.6, -3.4), "ScanDoor": (5.0, -3.4), "SpikesRow": (-2.6, -3.4), "SpikesFall": (1.2, 4.3),
               "KeyObs": (-6.5, 1.0), "Cage": (7.6, -3.4), "DieArea": (2.0, -3.4), "Drawbridge": (2.3, 2.6),
               "GameNumberField": (0, 0)}[name]
        children.append(inst(name, pos))
    children.append({"name": "Cat", "transform": {"position": [-1.0, -3.4]},
                     "components": [{"type": "BasePlayer", "runSpeed": 4}],
                     "children": [{"name": "Look", "components": [
                         {"type": "SkeletonAnimation", "skeleton": "Demo/DemoCat.skel", "animation": "idle", "loop": True},
                         {"type": "SkeletonRenderer", "sortingOrder": 10}]}]})
    return {"name": "Preview", "components": [{"type": "RescueGame"}], "children": children}


def overlay():
    if os.path.exists(WORK):
        shutil.rmtree(WORK)
    dst = os.path.join(WORK, "content")
    shutil.copytree(CONTENT, dst)
    # The first Brain level of the catalogue becomes the preview.
    with open(os.path.join(dst, "Assets", "Modules", "Config", "LevelConfigAsset_b.asset")) as f:
        chapters = json.load(f)["_list"]
    first = next(c for c in chapters if c["_chapterId"] == 1)["levels"][0]["resName"]
    lv = os.path.join(dst, "Brain_Lv", first)
    with open(os.path.join(lv, "game.prefab"), "w") as f:
        json.dump(level(), f, indent=1)
    with open(os.path.join(lv, "GameAsset.asset"), "w") as f:
        json.dump({"_triggerBeans": []}, f)
    return dst


def main():
    out = sys.argv[1] if len(sys.argv) > 1 else "/tmp/objects-preview"
    styles = [int(s) for s in sys.argv[2:]] or [0, 1, 2, 3, 4]
    os.makedirs(out, exist_ok=True)
    content = overlay()
    for style in styles:
        data = os.path.join(WORK, "data%d" % style)
        os.makedirs(data, exist_ok=True)
        with open(os.path.join(data, "preferences.json"), "w") as f:
            json.dump({"bk_tq_ui_key_game_floor": style}, f)
        png = os.path.join(out, "objects-style%d.png" % style)
        r = subprocess.run([BINARY, "--headless", "--content", content, "--data-dir", data, "--level", "brain:1",
                            "--frames", os.environ.get("PREVIEW_FRAMES", "90"), "--screenshot", png],
                           capture_output=True, text=True)
        errors = [line for line in r.stderr.splitlines() if "error" in line.lower() or "exception" in line.lower()]
        print(png, "exit", r.returncode, *errors[:5], sep="\n  ")


if __name__ == "__main__":
    main()

#!/usr/bin/env python3
"""Writes the generated files of the Brain chapter from its level modules:

- content/Brain_Lv/<resName>/game.prefab, the level template of each module in brain/;
- the title and hint of each level, under its keys text<P> / hint<P>, in the level language
  tables content/Assets/Lang/Levels/<code>.json (one per language; a level's own text.json keeps
  only its speech and guide texts, written by hand);
- the scenery shapes in content/Brain_Lv/Deco/ (the shared ones and any a module adds);
- the two catalogue assets in content/Assets/Modules/Config/, listing the levels by resName.

A level is one module, scripts/levels/brain/l<resName>.py, with:
  RES    its folder name, three digits, one of the chapter's plan (levellib/plan.py);
  FLAG   a short label for the resource list (the game never reads it);
  TITLE, HINT  {language code: text} in each of the game's 16 languages (levellib/plan.py);
  build()  the level template (a dict);
  DECO   optional: {name: shapes} of scenery of its own.
The designs are in docs/levels.md.

Run it from anywhere after changing a level: python3 scripts/levels/build_levels.py
"""
import glob
import importlib
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.normpath(os.path.join(HERE, "..", ".."))
sys.path.insert(0, HERE)

from levellib import DECO, plan  # noqa: E402
from levellib.output import write_catalogue, write_json, write_level_tables, write_texts  # noqa: E402


def load_levels():
    levels = []
    for file in sorted(glob.glob(os.path.join(HERE, "brain", "l[0-9][0-9][0-9].py"))):
        name = os.path.splitext(os.path.basename(file))[0]
        module = importlib.import_module("brain." + name)
        for field in ("RES", "FLAG", "TITLE", "HINT", "build"):
            if not hasattr(module, field):
                sys.exit("%s: missing %s" % (file, field))
        if module.RES != name[1:]:
            sys.exit("%s: RES is %r, the file name says %r" % (file, module.RES, name[1:]))
        plan.place(module.RES)  # refuses a number outside the plan
        for field in ("TITLE", "HINT"):
            texts = getattr(module, field)
            missing = [code for code in plan.LANGUAGES if not texts.get(code, "").strip()]
            extra = sorted(set(texts) - set(plan.LANGUAGES))
            if missing or extra:
                sys.exit("%s: %s %s" % (file, field, "; ".join(
                    part for part in ("lacks " + ", ".join(missing) if missing else "",
                                      "has unknown languages " + ", ".join(extra) if extra else "") if part)))
        levels.append(module)
    return levels


def main():
    levels = load_levels()
    shapes = dict(DECO)
    for m in levels:
        for kind, art in getattr(m, "DECO", {}).items():
            if kind in shapes:
                sys.exit("brain/l%s.py: scenery %r is defined twice" % (m.RES, kind))
            shapes[kind] = art
    for kind, art in shapes.items():
        write_json(os.path.join(ROOT, "content", "Brain_Lv", "Deco", kind + ".shape"), {"shapes": art})
    for m in levels:
        folder = os.path.join(ROOT, "content", "Brain_Lv", m.RES)
        template = m.build()
        script = plan.script_name(m.RES)
        root_type = template["components"][0]["type"]
        if root_type != (script or "RescueGame") and not (script and root_type == "RescueGame"):
            sys.exit("brain/l%s.py: the level root is %s; this number takes %s" % (m.RES, root_type, script or "RescueGame"))
        write_json(os.path.join(folder, "game.prefab"), template)
        write_texts(os.path.join(folder, "text.json"))
    write_level_tables(ROOT, levels)
    write_catalogue(ROOT, levels)


if __name__ == "__main__":
    main()

"""Writers of the generated files: each level's template, the level language tables (titles and
hints), the scenery shapes and the two catalogue assets. Nothing here is edited by hand."""
import json
import os
import re

from . import plan

CONFIG_DIR = os.path.join("content", "Assets", "Modules", "Config")
LEVEL_TABLE_DIR = os.path.join("content", "Assets", "Lang", "Levels")
TEXT_KEY = re.compile(r"^(text|hint)\d+$")


def write_json(path, data, indent=1):
    os.makedirs(os.path.dirname(path), exist_ok=True)
    text = json.dumps(data, indent=indent, ensure_ascii=False) + "\n"
    old = None
    if os.path.exists(path):
        with open(path, encoding="utf-8") as f:
            old = f.read()
    if old != text:  # leave untouched files alone, so their dates say what changed
        with open(path, "w", encoding="utf-8") as f:
            f.write(text)


def write_texts(path):
    """Clears the level's own text.json of titles and hints, which live in the language tables;
    keeps its other texts (speech and guide texts, written by hand). A language left with nothing
    goes; a file left with nothing stays, empty, as every level has its text asset."""
    if not os.path.exists(path):
        return
    with open(path, encoding="utf-8") as f:
        texts = json.load(f)
    out = {}
    for lang, entries in texts.items():
        own = {k: v for k, v in entries.items() if not TEXT_KEY.match(k)}
        if own:
            out[lang] = own
    write_json(path, out, indent=2)


def write_level_tables(root, levels):
    """content/Assets/Lang/Levels/<code>.json: every level's title and hint, under text<P> and
    hint<P>, one file per language, in the order of the places."""
    levels = sorted(levels, key=lambda m: plan.place(m.RES))
    for code in plan.LANGUAGES:
        table = {}
        for m in levels:
            table[plan.title_key(m.RES)] = m.TITLE[code]
            table[plan.hint_key(m.RES)] = m.HINT[code]
        write_json(os.path.join(root, LEVEL_TABLE_DIR, code + ".json"), table, indent=2)


def write_catalogue(root, levels):
    """The chapter list and the resource list of the Brain chapter, ordered by resName."""
    levels = sorted(levels, key=lambda m: m.RES)
    config = {"_list": [{"_listId": "brain", "_chapterId": 1,
                         "levels": [{"_LevelType": 1, "resName": m.RES} for m in levels]}]}
    res = {"_list": [{"flagName": m.FLAG, "_LevelType": 1, "resName": m.RES,
                      "title": plan.title_key(m.RES), "tip": plan.hint_key(m.RES)} for m in levels]}
    write_json(os.path.join(root, CONFIG_DIR, "LevelConfigAsset_b.asset"), config, indent=2)
    write_json(os.path.join(root, CONFIG_DIR, "LevelResAsset.asset"), res, indent=2)

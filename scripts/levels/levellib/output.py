"""Writers of the generated files: each level's template, the titles and hints in its texts, the
scenery shapes and the two catalogue assets. Nothing here is edited by hand."""
import json
import os
import re

from . import plan

CONFIG_DIR = os.path.join("content", "Assets", "Modules", "Config")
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


def write_texts(path, res, title, hint):
    """Puts the level's title and hint, in every language it has, under its keys into the level's
    text.json, keeping the level's other texts (speech and guide texts, written by hand)."""
    texts = {}
    if os.path.exists(path):
        with open(path, encoding="utf-8") as f:
            texts = json.load(f)
    languages = list(texts) + [lang for lang in list(title) + list(hint) if lang not in texts]
    out = {}
    for lang in languages:
        own = {k: v for k, v in texts.get(lang, {}).items() if not TEXT_KEY.match(k)}
        entry = {}
        if lang in title:
            entry[plan.title_key(res)] = title[lang]
        if lang in hint:
            entry[plan.hint_key(res)] = hint[lang]
        entry.update(own)
        out[lang] = entry
    write_json(path, out, indent=2)


def write_catalogue(root, levels):
    """The chapter list and the resource list of the Brain chapter, ordered by resName."""
    levels = sorted(levels, key=lambda m: m.RES)
    config = {"_list": [{"_listId": "brain", "_chapterId": 1,
                         "levels": [{"_LevelType": 1, "resName": m.RES} for m in levels]}]}
    res = {"_list": [{"flagName": m.FLAG, "_LevelType": 1, "resName": m.RES,
                      "title": plan.title_key(m.RES), "tip": plan.hint_key(m.RES)} for m in levels]}
    write_json(os.path.join(root, CONFIG_DIR, "LevelConfigAsset_b.asset"), config, indent=2)
    write_json(os.path.join(root, CONFIG_DIR, "LevelResAsset.asset"), res, indent=2)

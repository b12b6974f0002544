"""Builders for the skeletons (.skel files): bones, the skeleton document, and the animation clips
(keys, easings and a small clip builder) shared by the cat, the dog, the piranha, the UFO and the flags.

Times and values are rounded to four places so that a re-run writes byte-identical files.
"""

# Easing numbers of the engine's tween table.
SMOOTH = 4     # InOutSine
IN_Q = 5       # InQuad
OUT_Q = 6      # OutQuad
OUT_BACK = 27


def _r(v):
    return round(v, 4)


def k(t, v, ease=SMOOTH, stepped=False):
    """A rotation key: `value` degrees at `time`; stepped keys hold until the next one."""
    d = {"time": _r(t), "value": _r(v)}
    if stepped:
        d["stepped"] = True
    elif ease:
        d["ease"] = ease
    return d


def kv(t, x, y, ease=SMOOTH, stepped=False):
    """A translate or scale key."""
    d = {"time": _r(t), "x": _r(x), "y": _r(y)}
    if stepped:
        d["stepped"] = True
    elif ease:
        d["ease"] = ease
    return d


def att(t, name):
    """Shows attachment `name` in a slot from `time` on ("" hides the slot)."""
    return {"time": _r(t), "name": name}


class Clip:
    """One clip; keys are tuples of the matching key builder's arguments, or ready key dicts."""

    def __init__(self, duration):
        self.duration = duration
        self.bones = {}
        self.slots = {}

    def rot(self, bone, keys):
        self.bones.setdefault(bone, {})["rotate"] = [k(*x) if isinstance(x, tuple) else x for x in keys]
        return self

    def move(self, bone, keys):
        self.bones.setdefault(bone, {})["translate"] = [kv(*x) if isinstance(x, tuple) else x for x in keys]
        return self

    def scale(self, bone, keys):
        self.bones.setdefault(bone, {})["scale"] = [kv(*x) if isinstance(x, tuple) else x for x in keys]
        return self

    def show(self, slot, keys):
        self.slots.setdefault(slot, {})["attachment"] = [att(*x) for x in keys]
        return self

    def tint(self, slot, keys):
        self.slots.setdefault(slot, {})["color"] = [{"time": _r(t), "color": c} for t, c in keys]
        return self

    def json(self):
        d = {"duration": self.duration, "bones": self.bones}
        if self.slots:
            d["slots"] = self.slots
        return d


def bone(name, parent=None, x=0.0, y=0.0, rotation=0.0):
    """One bone of a rig; zero offsets and a zero turn are left out of the file."""
    b = {"name": name}
    if parent:
        b["parent"] = parent
    for key, v in (("x", x), ("y", y), ("rotation", rotation)):
        if v:
            b[key] = round(v, 4)
    return b


def skeleton_doc(bones, slots, attachments, clips):
    """The .skel document of a rig without skins; `slots` holds (name, bone, attachment) rows."""
    return {"bones": bones,
            "slots": [{"name": n, "bone": b, "attachment": a} for n, b, a in slots],
            "attachments": attachments, "skins": {}, "clips": clips}

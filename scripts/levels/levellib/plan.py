"""The Brain chapter's numbering: the 57 folder names (resName) the chapter will hold in the end.

The list is ordered by resName, and a level's planned place P (its row once all 57 ship) names its
title and hint keys, text<P> and hint<P>, so the keys never change as levels are added in between.
The level list shows only the levels that ship, in resName order. docs/levels.md has the plan.
"""

# Levels with a rule of their own (a level script BrainLvN on resName N).
SCRIPTED = ("001 007 010 013 016 017 019 021 022 023 024 026 027 029 030 031 034 036 037 038 039 040 041 044 "
            "045 046 048 049 051 052 055 057 058 059 060 061 062").split()
# Levels built from obstacles and triggers alone.
UNSCRIPTED = "002 003 004 005 006 008 009 011 012 014 015 018 020 025 028 032 033 035 042 053".split()

PLAN = sorted(SCRIPTED + UNSCRIPTED)

# The languages every title and hint is written in (the game's text tables).
LANGUAGES = "en ar de es fr id it ja ko pt ru th tr vi zh zh-Hant".split()
assert len(PLAN) == 57 and len(set(PLAN)) == 57


def place(res):
    """The planned place of a level, from 1; ValueError for a number outside the plan."""
    if res not in PLAN:
        raise ValueError("resName %r is not in the Brain chapter's plan" % res)
    return PLAN.index(res) + 1


def title_key(res):
    return "text%d" % place(res)


def hint_key(res):
    return "hint%d" % place(res)


def script_name(res):
    """The level script class a scripted number carries, or None."""
    if res not in SCRIPTED:
        return None
    return "BrainLv058" if res == "058" else "BrainLv%d" % int(res)

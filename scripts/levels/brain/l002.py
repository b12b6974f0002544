"""Knock Knock: three short taps on the door open it (the taps may follow each other slowly)."""
from levellib import GROUND_TOP, LEFT_BANK_TOP, RIGHT_BANK_TOP, cat, deco, frame, key_door, level_root

RES = "002"
FLAG = "knock three times"
TITLE = {"en": "Knock Knock", "fr": "Toc toc"}
HINT = {"en": "Doors like a polite knock. Give the door three short taps.",
        "fr": "Les portes aiment qu'on frappe poliment. Donne trois petits coups sur la porte."}


def build():
    return level_root(RES, [{"type": "RescueGame"}], frame() + [
        key_door("Exit", ["Red"], {"_isClickTouch": True, "_clickCount": 3}),
        deco("Bush", -3.6, GROUND_TOP),
        deco("Flower", -1.6, GROUND_TOP),
        deco("Flower", -1.1, GROUND_TOP, scale=0.8),
        deco("Sign", 0.9, GROUND_TOP),
        deco("Rock", 7.2, RIGHT_BANK_TOP),
        deco("Bush", 8.6, RIGHT_BANK_TOP, scale=0.8),
        cat("Red", "red", -8.2, LEFT_BANK_TOP),
    ])

"""True Colours: the scanning door counts only the green cat."""
from levellib import (GROUND_TOP, LEFT_BANK_TOP, RIGHT_BANK_TOP, SCAN_GREEN, cat, deco, frame, level_root,
                      scan_door)

RES = "005"
FLAG = "the green cat scans"
TITLE = {"en": "True Colours", "fr": "Vraies couleurs"}
HINT = {"en": "The scanner only knows one colour. Look at its light, then switch to the cat that matches.",
        "fr": "Le scanner ne connaît qu'une couleur. Regarde sa lumière, puis passe au chat assorti."}


def build():
    return level_root(RES, [{"type": "RescueGame"}], frame() + [
        scan_door("Exit", SCAN_GREEN, ["Green"]),
        deco("Flower", -0.6, GROUND_TOP),
        deco("Flower", 0.0, GROUND_TOP, scale=0.8),
        deco("Rock", 7.0, RIGHT_BANK_TOP),
        deco("Bush", 8.6, RIGHT_BANK_TOP, scale=0.8),
        cat("Red", "red", -8.2, LEFT_BANK_TOP),
        cat("Blue", "blue", -4.2, GROUND_TOP),
        cat("Green", "green", -2.4, GROUND_TOP),
    ])

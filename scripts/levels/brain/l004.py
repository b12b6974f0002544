"""Patience: the door opens after five idle seconds."""
from levellib import EXIT_X, GROUND_TOP, RIGHT_BANK_TOP, cat, deco, frame, key_door, level_root

RES = "004"
FLAG = "wait for the door"
TITLE = {"en": "Patience", "fr": "Patience"}
HINT = {"en": "Good things come to those who wait. Let go of everything for five seconds.",
        "fr": "Tout vient à point à qui sait attendre. Ne touche à rien pendant cinq secondes."}


def build():
    return level_root(RES, [{"type": "RescueGame"}], frame() + [
        key_door("Exit", ["Red"], {"_isDelayOpen": True, "_timeSec": 5}),
        deco("Hourglass", EXIT_X, GROUND_TOP + 2.7, 4, 1.1),
        deco("Rock", -3.0, GROUND_TOP),
        deco("Bush", -1.4, GROUND_TOP, scale=0.9),
        deco("Flower", 7.0, RIGHT_BANK_TOP),
        deco("Bush", 8.4, RIGHT_BANK_TOP),
        cat("Red", "red", 0.5, GROUND_TOP),
    ])

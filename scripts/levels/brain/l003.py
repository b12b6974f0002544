"""Two of a Kind: the door lists both cats and is not any-pass."""
from levellib import GROUND_TOP, LEFT_BANK_TOP, OBS, RIGHT_BANK_TOP, cat, deco, frame, instance, level_root, pass_door

RES = "003"
FLAG = "both cats"
TITLE = {"en": "Two of a Kind", "fr": "Deux par deux"}
HINT = {"en": "Nobody leaves alone. Bring both cats to the door: switch cats with the cat button.",
        "fr": "Personne ne part seul. Amène les deux chats à la porte : change de chat avec le bouton du chat."}


def build():
    return level_root(RES, [{"type": "RescueGame"}], frame() + [
        instance(OBS + "Platform4.prefab", "Ledge", -3.2, 1.4),
        pass_door("Exit", ["Red", "Blue"]),
        deco("Bush", -1.0, GROUND_TOP),
        deco("Flower", 0.4, GROUND_TOP),
        deco("Rock", 6.6, RIGHT_BANK_TOP),
        deco("Flower", 8.2, RIGHT_BANK_TOP),
        cat("Red", "red", -8.2, LEFT_BANK_TOP),
        cat("Blue", "blue", -3.8, 1.4),
    ])

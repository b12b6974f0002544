"""Special Delivery: the door stands out of reach; drag it down to the cat."""
from levellib import GROUND_TOP, LEFT_BANK_TOP, OBS, RIGHT_BANK_TOP, cat, deco, frame, instance, level_root, ref

RES = "008"
FLAG = "drag the door down"
TITLE = {"en": "Special Delivery", "fr": "Livraison spéciale"}
HINT = {"en": "If you can't reach the door, bring the door to you. Drag it down with your finger.",
        "fr": "Si tu ne peux pas atteindre la porte, amène-la à toi. Fais-la glisser vers le bas avec ton doigt."}

LEDGE_TOP = 1.8  # the door's ledge: far above a jump from anywhere


def build():
    door = {"players": [ref("Red")], "_doorState": True, "_isDrag": True, "_isDragLimit": True,
            # from the ledge down to the ground, and a little to either side
            "_leftBottom": [-3, GROUND_TOP - LEDGE_TOP], "_rightTop": [2, 0]}
    return level_root(RES, [{"type": "RescueGame"}], frame() + [
        deco("Bush", -3.4, GROUND_TOP),
        deco("Flower", -1.8, GROUND_TOP),
        deco("Rock", 2.4, GROUND_TOP, scale=0.8),
        deco("Flower", 7.0, RIGHT_BANK_TOP),
        deco("Bush", 8.5, RIGHT_BANK_TOP, scale=0.8),
        instance(OBS + "Platform4.prefab", "Ledge", 0.4, LEDGE_TOP),
        instance(OBS + "KeyDoor.prefab", "Exit", 0.4, LEDGE_TOP, {"KeyDoor": door}),
        cat("Red", "red", -8.2, LEFT_BANK_TOP),
    ])

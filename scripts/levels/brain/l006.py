"""Small Enough: pinch the key through the gap of its shelf."""
from levellib import (GROUND_TOP, LEFT_BANK_TOP, OBS, RIGHT_BANK_TOP, cat, deco, frame, instance, key_door,
                      level_root, ref)

RES = "006"
FLAG = "pinch the key"
TITLE = {"en": "Small Enough", "fr": "Assez petite"}
HINT = {"en": "Too big to fall? Pinch the key with two fingers to make it smaller.",
        "fr": "Trop grande pour tomber ? Pince la clé avec deux doigts pour la rétrécir."}

SHELF_TOP = 1.8
SHELF_GAP = 0.45  # narrower than the key (1.0), wider than the key pinched to its least (0.35)


def build():
    board = 2.0
    half = SHELF_GAP / 2 + board / 2
    return level_root(RES, [{"type": "RescueGame"}], frame() + [
        instance(OBS + "Platform2.prefab", "ShelfLeft", -half, SHELF_TOP),
        instance(OBS + "Platform2.prefab", "ShelfRight", half, SHELF_TOP),
        # A key with a body of its own that a pinch scales, body and all: it lies across the gap
        # and falls once it fits.
        instance(OBS + "KeyObs.prefab", "Key", 0, SHELF_TOP + 0.29,
                 {"KeyObs": {"_keyDoor": ref("Exit", "KeyDoor")}, "BoxCollider2D": {"isTrigger": False}},
                 components=[{"type": "Rigidbody2D", "freezeRotation": True},
                             {"type": "PinchScale", "_minScale": 0.35, "_maxScale": 1.2}]),
        key_door("Exit", ["Red"]),
        deco("Bush", -3.8, GROUND_TOP),
        deco("Rock", -2.2, GROUND_TOP, scale=0.8),
        deco("Flower", 7.0, RIGHT_BANK_TOP),
        deco("Bush", 8.5, RIGHT_BANK_TOP, scale=0.8),
        cat("Red", "red", -8.2, LEFT_BANK_TOP),
    ])

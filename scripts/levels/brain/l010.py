"""Steady Finger: a finger on the spike row keeps it from dropping (level script BrainLv10)."""
from levellib import (GROUND_TOP, LEFT_BANK_TOP, OBS, RIGHT_BANK_TOP, cat, deco, frame, instance, key_door,
                      level_root, ref)

RES = "010"
FLAG = "hold the spikes"
TITLE = {"en": "Steady Finger", "fr": "Doigt ferme"}
HINT = {"en": "Hold the spikes still with your finger while the cat walks underneath.",
        "fr": "Retiens les pics avec ton doigt pendant que le chat passe dessous."}

BEAM_Y = -0.6       # underside of the beam the spikes hang from: tips at -1.0, above a walking cat
CORRIDOR_X = -0.5   # centre of the spike row: its beam lies beyond a jump from the left bank
SPIKES = 9          # a row of about 3.8 units under a 4-unit beam: longer than a jump


def build():
    return level_root(RES, [{"type": "BrainLv10", "_spikesGroup": ref("Spikes", "SpikesGroup")}], frame() + [
        instance(OBS + "Platform4.prefab", "Beam", CORRIDOR_X, BEAM_Y + 0.5),
        instance(OBS + "SpikesFall.prefab", "Spikes", CORRIDOR_X, BEAM_Y, {
            "SpikesGroup": {"count": SPIKES, "delay": 0.05, "isRepeat": True, "players": [ref("Red")],
                            # the whole corridor under the row, from the beam to the ground
                            "rbOffSet": [0, (GROUND_TOP - BEAM_Y) / 2], "rbSize": [SPIKES * 0.34 + 0.4, BEAM_Y - GROUND_TOP]},
            "Mount:SpriteRenderer": {"enabled": False}}),
        key_door("Exit", ["Red"], {"_doorState": True}),
        deco("Warning", -4.0, GROUND_TOP),
        deco("Rock", 5.2, RIGHT_BANK_TOP, scale=0.7),
        deco("Bush", 7.0, RIGHT_BANK_TOP),
        deco("Rock", 8.6, RIGHT_BANK_TOP),
        cat("Red", "red", -8.2, LEFT_BANK_TOP),
    ])

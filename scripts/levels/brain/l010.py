"""Steady Finger: a finger on the spike row keeps it from dropping (level script BrainLv10)."""
from levellib import (GROUND_TOP, LEFT_BANK_TOP, OBS, RIGHT_BANK_TOP, cat, deco, frame, instance, key_door,
                      level_root, ref)

RES = "010"
FLAG = "hold the spikes"
TITLE = {
    "en": "Steady Finger",
    "ar": "إصبع ثابت",
    "de": "Ruhige Hand",
    "es": "Pulso firme",
    "fr": "Doigt ferme",
    "id": "Jari mantap",
    "it": "Mano ferma",
    "ja": "動かない指",
    "ko": "흔들림 없는 손가락",
    "pt": "Dedo firme",
    "ru": "Твёрдая рука",
    "th": "นิ้วมั่นคง",
    "tr": "Sabit parmak",
    "vi": "Ngón tay vững",
    "zh": "稳住手指",
    "zh-Hant": "穩住手指",
}
HINT = {
    "en": "Hold the spikes still with your finger while the cat walks underneath.",
    "ar": "أمسك الأشواك بإصبعك بينما يمر القط من تحتها.",
    "de": "Halte die Stacheln mit dem Finger fest, während die Katze darunter durchläuft.",
    "es": "Sujeta los pinchos con el dedo mientras el gato pasa por debajo.",
    "fr": "Retiens les pics avec ton doigt pendant que le chat passe dessous.",
    "id": "Tahan duri dengan jarimu selagi kucing lewat di bawahnya.",
    "it": "Tieni ferme le punte con il dito mentre il gatto passa sotto.",
    "ja": "ネコが下を通るあいだ、指でトゲを押さえておこう。",
    "ko": "고양이가 아래로 지나가는 동안 손가락으로 가시를 붙잡고 있으세요.",
    "pt": "Segure os espinhos com o dedo enquanto o gato passa por baixo.",
    "ru": "Придержи шипы пальцем, пока кошка проходит под ними.",
    "th": "ใช้นิ้วกดหนามไว้ ขณะที่แมวเดินลอดข้างใต้",
    "tr": "Kedi altından geçerken dikenleri parmağınla tut.",
    "vi": "Giữ chặt hàng gai bằng ngón tay trong khi mèo đi qua bên dưới.",
    "zh": "猫从下面走过时，用手指按住尖刺。",
    "zh-Hant": "貓從下面走過時，用手指按住尖刺。",
}

BEAM_Y = -0.6       # underside of the beam the spikes hang from: tips at -1.0, above a walking cat
CORRIDOR_X = -0.5   # centre of the spike row: its beam lies beyond a jump from the left bank
SPIKES = 9          # a row of about 3.8 units under a 4-unit beam: longer than a jump


def build():
    return level_root(RES, [{"type": "BrainLv10", "_spikesGroup": ref("Spikes", "SpikesGroup")}], frame(edges=True) + [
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

"""Shy Door: the exit hops to the other side of the cat whenever it comes near, unless a finger
holds it (level script BrainLv41)."""
from levellib import (EXIT_X, GROUND_TOP, LEFT_BANK_TOP, OBS, RIGHT_BANK_TOP, cat, deco, ellipse, exit_area, frame,
                      instance, level_root, node, path, ref)

RES = "041"
FLAG = "hold the shy door"
TITLE = {
    "en": "Shy Door",
    "ar": "باب خجول",
    "de": "Die schüchterne Tür",
    "es": "Puerta tímida",
    "fr": "Porte timide",
    "id": "Pintu pemalu",
    "it": "Porta timida",
    "ja": "はずかしがりのドア",
    "ko": "수줍은 문",
    "pt": "Porta tímida",
    "ru": "Стеснительная дверь",
    "th": "ประตูขี้อาย",
    "tr": "Utangaç kapı",
    "vi": "Cánh cửa nhút nhát",
    "zh": "害羞的门",
    "zh-Hant": "害羞的門",
}
HINT = {
    "en": "Shy doors stay put when you hold them. Keep a finger on the door while the cat walks in.",
    "ar": "الأبواب الخجولة تبقى مكانها إذا أمسكتها. أبقِ إصبعك على الباب بينما يدخل القط.",
    "de": "Schüchterne Türen bleiben stehen, wenn man sie festhält. Halte den Finger auf der Tür, während die Katze hineingeht.",
    "es": "Las puertas tímidas no se mueven si las sujetas. Mantén el dedo en la puerta mientras entra el gato.",
    "fr": "Une porte timide ne bouge plus quand on la tient. Garde le doigt sur la porte pendant que le chat entre.",
    "id": "Pintu pemalu diam kalau dipegang. Tahan jarimu di pintu selagi kucing masuk.",
    "it": "Le porte timide stanno ferme se le tieni. Tieni il dito sulla porta mentre il gatto entra.",
    "ja": "はずかしがりのドアは押さえればじっとしている。ネコが入るまでドアに指を置いておこう。",
    "ko": "수줍은 문은 붙잡고 있으면 가만히 있어요. 고양이가 들어갈 때까지 문을 손가락으로 누르세요.",
    "pt": "Portas tímidas ficam paradas quando você as segura. Mantenha o dedo na porta enquanto o gato entra.",
    "ru": "Стеснительная дверь стоит на месте, если её держать. Держи палец на двери, пока кошка входит.",
    "th": "ประตูขี้อายจะอยู่นิ่งถ้าจับไว้ ใช้นิ้วกดประตูไว้ขณะที่แมวเดินเข้าไป",
    "tr": "Utangaç kapılar tutulunca yerinde durur. Kedi içeri girerken parmağını kapıda tut.",
    "vi": "Cửa nhút nhát sẽ đứng yên khi bạn giữ nó. Đặt ngón tay lên cửa trong lúc mèo đi vào.",
    "zh": "害羞的门被按住就不会跑。猫走进去时，用手指一直按着门。",
    "zh-Hant": "害羞的門被按住就不會跑。貓走進去時，用手指一直按著門。",
}

# The script moves the sensing area to local x 1.5 (right) and -2.2 (left); its holder puts those
# at the exit's place and at the open ground left of the middle.
HOLDER_X = EXIT_X - 1.5
AREA_WIDTH = 3.0   # wider than the pass box (2.0): the cat meets the area first
AREA_HEIGHT = 2.6

DECO = {
    # Two little footprints, the door's tracks on the ground; origin at their middle.
    "DoorTracks": [ellipse(-0.18, 0.04, 0.2, 0.07, "#C9A27A", 0), ellipse(0.18, 0.04, 0.2, 0.07, "#C9A27A", 0),
                   ellipse(-0.5, 0.04, 0.16, 0.06, "#C9A27A", 0), ellipse(0.5, 0.04, 0.16, 0.06, "#C9A27A", 0)],
    # A question mark on a post: where has the door gone?
    "QuestionSign": [path([[0, 0], [0, 0.7]], "#8B5A2B", 0.1),
                     ellipse(0, 1.02, 0.66, 0.66, "#FFE08A"),
                     path([[-0.12, 1.15], [-0.08, 1.24], [0.06, 1.25], [0.12, 1.15], [0.04, 1.05], [0, 0.98], [0, 0.92]],
                          "#3D291F", 0.07),
                     ellipse(0, 0.82, 0.08, 0.08, "#3D291F", 0)],
}


def build():
    door = {"players": [ref("Red")], "_doorState": True}
    door.update(exit_area())
    area = node("Area", 1.5, 0, components=[
        {"type": "WarnArea"},
        {"type": "BoxCollider2D", "isTrigger": True, "size": [AREA_WIDTH, AREA_HEIGHT], "offset": [0, AREA_HEIGHT / 2]},
    ], children=[instance(OBS + "KeyDoor.prefab", "Exit", 0, 0, {"KeyDoor": door})])
    return level_root(RES, [{"type": "BrainLv41", "_warnArea": ref("Runaway/Area", "WarnArea")}], frame() + [
        deco("DoorTracks", -1.1, GROUND_TOP, order=0),
        deco("DoorTracks", EXIT_X, GROUND_TOP, order=0),
        deco("QuestionSign", -4.0, GROUND_TOP),
        deco("Bush", -2.9, GROUND_TOP, scale=0.8),
        deco("Flower", 0.7, GROUND_TOP),
        deco("Rock", 6.8, RIGHT_BANK_TOP),
        deco("Bush", 8.5, RIGHT_BANK_TOP, scale=0.8),
        node("Runaway", HOLDER_X, GROUND_TOP, children=[area]),
        cat("Red", "red", -8.2, LEFT_BANK_TOP),
    ])

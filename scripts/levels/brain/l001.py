"""Wrong Way: the exit sign points right, out of reach; a flick to the left turns it over and lets
the scene slide to the cat's home on the far left (level script BrainLv1)."""
from levellib import (GROUND_TOP, LEFT_BANK_TOP, OBS, RIGHT_BANK_TOP, cat, deco, ellipse, frame, instance,
                      level_root, path, polygon, ref, rrect)

RES = "001"
FLAG = "flick the sign around"
TITLE = {
    "en": "Wrong Way",
    "ar": "الاتجاه الخطأ",
    "de": "Falsche Richtung",
    "es": "Dirección equivocada",
    "fr": "Mauvais sens",
    "id": "Arah yang salah",
    "it": "Senso sbagliato",
    "ja": "逆方向",
    "ko": "반대 방향",
    "pt": "Caminho errado",
    "ru": "Не туда",
    "th": "ผิดทาง",
    "tr": "Yanlış yön",
    "vi": "Sai hướng",
    "zh": "方向错了",
    "zh-Hant": "方向錯了",
}
HINT = {
    "en": "The sign points the wrong way. Flick it to the left, then walk into the left edge.",
    "ar": "اللافتة تشير إلى الاتجاه الخطأ. اسحبها بسرعة نحو اليسار، ثم امشِ إلى الحافة اليسرى.",
    "de": "Das Schild zeigt in die falsche Richtung. Schnipp es nach links und lauf dann an den linken Rand.",
    "es": "El cartel apunta al lado equivocado. Deslízalo rápido hacia la izquierda y camina hasta el borde izquierdo.",
    "fr": "Le panneau indique le mauvais sens. Donne-lui une pichenette vers la gauche, puis marche jusqu'au bord gauche.",
    "id": "Papan itu menunjuk ke arah yang salah. Jentikkan ke kiri, lalu berjalanlah ke tepi kiri.",
    "it": "Il cartello indica il senso sbagliato. Fallo scattare verso sinistra, poi cammina fino al bordo sinistro.",
    "ja": "看板は逆を指している。左へはじいてから、左のはしまで歩こう。",
    "ko": "표지판이 반대쪽을 가리켜요. 왼쪽으로 튕긴 다음 왼쪽 끝까지 걸어가세요.",
    "pt": "A placa aponta para o lado errado. Dê um peteleco nela para a esquerda e ande até a borda esquerda.",
    "ru": "Знак указывает не туда. Смахни его влево, а потом иди к левому краю.",
    "th": "ป้ายชี้ผิดทาง ปัดป้ายไปทางซ้าย แล้วเดินไปที่ขอบซ้าย",
    "tr": "Tabela yanlış yönü gösteriyor. Onu sola fiskele, sonra sol kenara yürü.",
    "vi": "Biển chỉ sai hướng. Búng nó sang trái, rồi đi về phía mép trái.",
    "zh": "牌子指错了方向。把它向左一拨，再走到左边的尽头。",
    "zh-Hant": "牌子指錯了方向。把它向左一撥，再走到左邊的盡頭。",
}

SIGN = (0.0, 0.8)      # the exit sign's centre: it turns over about it
REACH = 11.5           # the pass box lies this far to the sign's right; turned over, as far left
SLIDE = 8.5            # the root's local x once slid for the left side: the home comes on screen
HOME_X = SIGN[0] - REACH

DECO = {
    # The cat's home: a little wooden house with a round door and a red roof; origin at its foot.
    "CatHome": [rrect(0, 0.62, 1.7, 1.24, "#E2B07A", 0.08),
                rrect(0, 0.1, 1.7, 0.2, "#C98E55", 0.05, 0),
                polygon([[-1.1, 1.18], [0, 2.05], [1.1, 1.18]], "#D9534F"),
                polygon([[-0.84, 1.3], [0, 1.9], [0.84, 1.3]], "#E8726E", 0),
                ellipse(0, 0.52, 0.74, 0.9, "#5A3A24"),
                rrect(0, 0.2, 0.74, 0.44, "#5A3A24", 0.02, 0),
                ellipse(0, 1.5, 0.34, 0.34, "#FFF3C4"),
                path([[-0.17, 1.5], [0.17, 1.5]], "#C98E55", 0.03),
                path([[0, 1.33], [0, 1.67]], "#C98E55", 0.03),
                # a paw print over the door: this one is the cat's
                ellipse(0, 1.0, 0.2, 0.16, "#FFD37A", 0.02)] +
               [ellipse(dx, 1.14, 0.08, 0.08, "#FFD37A", 0.02) for dx in (-0.12, 0, 0.12)],
    # A fence of three posts, the end of the meadow on the right.
    "Fence": [rrect(x, 0.45, 0.16, 0.9, "#C68642", 0.05) for x in (-0.6, 0, 0.6)] +
             [rrect(0, 0.62, 1.5, 0.12, "#A86F3B", 0.04), rrect(0, 0.3, 1.5, 0.12, "#A86F3B", 0.04)],
}


def build():
    return level_root(RES, [{"type": "BrainLv1", "_next": ref("Exit", "Next"),
                             "_isSceneMove": True, "_sceneLeftX": SLIDE, "_sceneRightX": 0}],
                      # One floor under both views, from the start's right edge to the slid
                      # view's left one, at every window shape.
                      frame(ground="GroundWide", ground_x=-6) + [
        instance(OBS + "Next.prefab", "Exit", SIGN[0], SIGN[1], {
            "Next": {"players": [ref("Red")], "rbOffSet": [REACH, -SIGN[1]], "rbSize": [2.0, 10.0]}}),
        deco("Flower", -3.0, GROUND_TOP),
        deco("Bush", -1.6, GROUND_TOP, scale=0.9),
        deco("Rock", 2.2, GROUND_TOP, scale=0.8),
        deco("Fence", 8.4, RIGHT_BANK_TOP),
        deco("Flower", 6.0, RIGHT_BANK_TOP),
        deco("CatHome", HOME_X, LEFT_BANK_TOP),
        deco("Bush", HOME_X - 2.2, GROUND_TOP, scale=0.9),
        deco("Flower", HOME_X + 1.6, LEFT_BANK_TOP, scale=0.8),
        cat("Red", "red", -8.2, LEFT_BANK_TOP),
    ])

"""Out of the Way: a boulder taller than any jump and far too heavy to push blocks the road to the
exit; a finger can lift it off the road, and a hint hand shows how (level script BrainLv34)."""
from levellib import GROUND_TOP, OBS, RIGHT_BANK_TOP, cat, deco, ellipse, frame, instance, level_root, node, pass_door
from levellib import path, polygon, ref, rrect

RES = "034"
FLAG = "lift the boulder off the road"
TITLE = {
    "en": "Out of the Way",
    "ar": "حجر في الطريق",
    "de": "Aus dem Weg!",
    "es": "Fuera del camino",
    "fr": "Dégage la route",
    "id": "Batu Penghalang",
    "it": "Via libera",
    "ja": "じゃまな岩",
    "ko": "길을 막은 바위",
    "pt": "Saia da frente",
    "ru": "С дороги!",
    "th": "หินขวางทาง",
    "tr": "Çekil yolumdan",
    "vi": "Tránh đường nào",
    "zh": "挡路的石头",
    "zh-Hant": "擋路的石頭",
}
HINT = {
    "en": "Far too heavy for the cat, but not for your finger: drag the boulder out of the way.",
    "ar": "الصخرة ثقيلة جدًا على القط، لكنها ليست ثقيلة على إصبعك: اسحبها بعيدًا عن الطريق.",
    "de": "Viel zu schwer für die Katze, aber nicht für deinen Finger: Zieh den Felsen aus dem Weg.",
    "es": "Demasiado pesada para el gato, pero no para tu dedo: arrastra la roca fuera del camino.",
    "fr": "Bien trop lourd pour le chat, mais pas pour ton doigt : fais glisser le rocher hors du chemin.",
    "id": "Terlalu berat untuk kucing, tapi tidak untuk jarimu: seret batu besar itu menjauh dari jalan.",
    "it": "Troppo pesante per il gatto, ma non per il tuo dito: trascina il masso fuori dal sentiero.",
    "ja": "ネコには重すぎるけど、指なら平気。岩をドラッグして道からどかそう。",
    "ko": "고양이에게는 너무 무겁지만 손가락에게는 아니에요. 바위를 끌어서 길 밖으로 치우세요.",
    "pt": "Pesada demais para o gato, mas não para o seu dedo: arraste a pedra para fora do caminho.",
    "ru": "Для кошки слишком тяжело, а для пальца — нет: перетащи валун с дороги.",
    "th": "หนักเกินไปสำหรับแมว แต่ไม่หนักสำหรับนิ้วของคุณ ลากก้อนหินออกไปให้พ้นทาง",
    "tr": "Kedi için çok ağır ama parmağın için değil: kayayı sürükleyip yoldan çek.",
    "vi": "Quá nặng với mèo nhưng không nặng với ngón tay bạn: kéo tảng đá ra khỏi đường.",
    "zh": "对猫来说太重，对手指却不算什么：把大石头拖离路面。",
    "zh-Hant": "對貓來說太重，對手指卻不算什麼：把大石頭拖離路面。",
}

STONE_X = -1.0                 # the boulder on the road; its touch point stays clear of the joystick's corner
STONE_Y = GROUND_TOP + 1.35    # the stone template's origin is its middle; it is 2.7 tall
CAT_X = -4.2                   # in the open between the left bank and the boulder
# The hint hand's loop runs from (-0.24, -3.2) up to (-6.73, 1.56) in its parent: from the middle
# of the boulder up over the left bank, where a boulder let go of falls out of everyone's way.
HAND_X, HAND_Y = STONE_X + 0.24, STONE_Y + 3.2

DECO = {
    # A warning sign for falling rocks: a yellow triangle with a tumbling stone; origin at its foot.
    "RockfallSign": [rrect(0, 0.42, 0.1, 0.84, "#8B5A2B", 0.04),
                     polygon([[-0.42, 0.72], [0.42, 0.72], [0, 1.44]], "#F5C542"),
                     polygon([[-0.16, 0.82], [0.02, 0.8], [0.1, 0.92], [0.02, 1.02], [-0.14, 1.0], [-0.2, 0.9]], "#6F767D",
                             0.02),
                     ellipse(0.14, 1.1, 0.08, 0.07, "#6F767D", 0.015),
                     ellipse(0.2, 0.82, 0.06, 0.05, "#6F767D", 0.015),
                     path([[0.0, 1.16], [0.08, 1.24]], "#3D291F", 0.025)],
    # A scatter of chips broken off the boulder; origin on the ground.
    "Pebbles": [polygon([[-0.3, 0], [-0.26, 0.12], [-0.12, 0.16], [-0.06, 0]], "#9AA0A6", 0.03),
                polygon([[0.05, 0], [0.1, 0.09], [0.22, 0.1], [0.27, 0]], "#C9CED3", 0.03),
                polygon([[0.36, 0], [0.38, 0.06], [0.46, 0.07], [0.48, 0]], "#9AA0A6", 0.025)],
}


def build():
    children = frame(edges=True) + [
        deco("RockfallSign", -2.9, GROUND_TOP),
        deco("Pebbles", STONE_X - 1.6, GROUND_TOP, order=3),
        deco("Pebbles", STONE_X + 1.3, GROUND_TOP, order=3),
        deco("Bush", 1.0, GROUND_TOP, scale=0.7),
        deco("Flower", 6.4, RIGHT_BANK_TOP),
        deco("Rock", 8.0, RIGHT_BANK_TOP, scale=0.8),
        pass_door("Exit", ["Red"]),
        instance(OBS + "Stone.prefab", "Stone", STONE_X, STONE_Y),
        cat("Red", "red", CAT_X, GROUND_TOP),
        # Reuses the pointing hand of the buried key's hint.
        node("Hint", HAND_X, HAND_Y, children=[
            node("Hand", components=[{"type": "SpriteRenderer", "sprite": "Brain_Lv/Deco/HintHand.shape",
                                      "sortingOrder": 30}])]),
    ]
    return level_root(RES, [{"type": "BrainLv34", "_stone": ref("Stone", "StoneCell"), "_handTf": ref("Hint/Hand")}],
                      children)

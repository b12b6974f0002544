"""Lift Me Up: a cliff far too high to jump stands between the cat and the door; the cat can be
picked up with a finger and carried over (level script BrainLv38)."""
from levellib import GROUND_TOP, OBS, cat, deco, ellipse, frame, instance, level_root, path, polygon, ref

RES = "038"
FLAG = "carry the cat over the cliff"
TITLE = {
    "en": "Lift Me Up",
    "ar": "ارفعني",
    "de": "Heb mich hoch",
    "es": "Levántame",
    "fr": "Soulève-moi",
    "id": "Angkat aku",
    "it": "Sollevami",
    "ja": "持ち上げて",
    "ko": "들어 올려 줘",
    "pt": "Me levanta",
    "ru": "Подними меня",
    "th": "อุ้มฉันหน่อย",
    "tr": "Kaldır beni",
    "vi": "Nhấc tớ lên",
    "zh": "把我抱起来",
    "zh-Hant": "把我抱起來",
}
HINT = {
    "en": "Too high to jump? Press on the cat, carry it over the cliff and let go.",
    "ar": "أعلى من أن تقفز؟ اضغط على القط، واحمله فوق الجرف، ثم اتركه.",
    "de": "Zu hoch zum Springen? Drück auf die Katze, trag sie über die Klippe und lass los.",
    "es": "¿Demasiado alto para saltar? Mantén el dedo sobre el gato, llévalo por encima del acantilado y suéltalo.",
    "fr": "Trop haut pour sauter ? Appuie sur le chat, porte-le au-dessus de la falaise et lâche-le.",
    "id": "Terlalu tinggi untuk dilompati? Tekan kucingnya, bawa melewati tebing, lalu lepaskan.",
    "it": "Troppo alto da saltare? Tieni premuto il gatto, portalo oltre la rupe e lascialo.",
    "ja": "高すぎてジャンプできない？ネコを指で押さえて、がけの上を運んでから放そう。",
    "ko": "점프하기엔 너무 높나요? 고양이를 누른 채 절벽 너머로 옮긴 다음 놓으세요.",
    "pt": "Alto demais para pular? Segure o gato, leve-o por cima do penhasco e solte.",
    "ru": "Слишком высоко для прыжка? Зажми кошку пальцем, перенеси через утёс и отпусти.",
    "th": "สูงเกินจะกระโดด? กดที่แมวค้างไว้ อุ้มข้ามหน้าผาแล้วปล่อย",
    "tr": "Zıplamak için çok mu yüksek? Kediye basılı tut, uçurumun üstünden taşı ve bırak.",
    "vi": "Cao quá không nhảy được? Giữ ngón tay lên mèo, mang nó qua vách đá rồi thả ra.",
    "zh": "太高跳不过去？按住猫，把它拎过悬崖再松手。",
    "zh-Hant": "太高跳不過去？按住貓，把它拎過懸崖再鬆手。",
}

CLIFF_X = 0.8        # the cliff, 4 wide: from -1.2 to 2.8
CLIFF_TOP = 1.5      # 4.5 above the ground, three times a jump
DOOR_X = 5.0         # on the open ground beyond the cliff, left of the jump button
CAT_X = -1.7         # in the open, clear of the joystick's corner (at 4:3 it reaches x = -2.1), so a finger can pick it up

DECO = {
    # A small bird perched on the cliff; origin at its feet.
    "Bird": [ellipse(0, 0.2, 0.42, 0.32, "#FF9F43"),
             ellipse(0.16, 0.36, 0.22, 0.2, "#FF9F43"),
             ellipse(0.2, 0.39, 0.06, 0.06, "#3D291F", 0),
             polygon([[0.27, 0.36], [0.38, 0.33], [0.27, 0.3]], "#F5C542", 0.02),
             ellipse(-0.06, 0.18, 0.22, 0.14, "#E67E22", 0.02, -20),
             path([[-0.04, 0.05], [-0.04, -0.0]], "#3D291F", 0.03),
             path([[0.06, 0.05], [0.06, -0.0]], "#3D291F", 0.03)],
}


def build():
    children = frame(right_bank=False, edges=True) + [
        instance(OBS + "GroundCliff4.prefab", "Cliff", CLIFF_X, CLIFF_TOP, {"Art:SpriteRenderer": {"sortingOrder": -1}}),
        instance(OBS + "KeyDoor.prefab", "Exit", DOOR_X, GROUND_TOP,
                 {"KeyDoor": {"players": [ref("Red")], "_doorState": True}}),
        deco("Bird", CLIFF_X + 0.6, CLIFF_TOP),
        deco("Flower", CLIFF_X - 1.2, CLIFF_TOP, scale=0.8),
        deco("Bush", CLIFF_X + 1.3, CLIFF_TOP, scale=0.7),
        deco("Rock", -4.6, GROUND_TOP, scale=0.8),
        deco("Bush", 7.6, GROUND_TOP),
        deco("Flower", 6.4, GROUND_TOP),
        cat("Red", "red", CAT_X, GROUND_TOP),
    ]
    return level_root(RES, [{"type": "BrainLv38", "_cat": ref("Red", "Cat")}], children)

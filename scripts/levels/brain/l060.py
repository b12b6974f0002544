"""Beyond the Edge: the door is locked and its key lies past the left edge of the screen; walking
into that edge slides the level over. While the cat walks, the floor's decoration drifts the other
way, as if the view travelled with it (level script BrainLv60)."""
from levellib import (GROUND_TOP, LEFT_BANK_FACE, LEFT_BANK_TOP, OBS, RIGHT_BANK_TOP, cat, deco, ellipse, frame, instance,
                      key_door, level_root, node, polygon, ref)

RES = "060"
FLAG = "walk off the edge"
TITLE = {
    "en": "Beyond the Edge",
    "ar": "ما وراء الحافة",
    "de": "Hinter dem Rand",
    "es": "Más allá del borde",
    "fr": "Au-delà du bord",
    "id": "Di balik tepi",
    "it": "Oltre il bordo",
    "ja": "画面の向こう",
    "ko": "화면 너머",
    "pt": "Além da borda",
    "ru": "За краем",
    "th": "เลยขอบจอ",
    "tr": "Kenarın ötesi",
    "vi": "Bên kia mép màn hình",
    "zh": "边缘之外",
    "zh-Hant": "邊緣之外",
}
HINT = {
    "en": "The world goes on past the screen. Walk into the left edge and look for the key.",
    "ar": "العالم يمتد خارج الشاشة. امشِ نحو الحافة اليسرى وابحث عن المفتاح.",
    "de": "Die Welt geht hinter dem Bildschirm weiter. Lauf gegen den linken Rand und such den Schlüssel.",
    "es": "El mundo sigue más allá de la pantalla. Camina hacia el borde izquierdo y busca la llave.",
    "fr": "Le monde continue au-delà de l'écran. Marche vers le bord gauche et cherche la clé.",
    "id": "Dunia berlanjut di luar layar. Berjalanlah ke tepi kiri dan cari kuncinya.",
    "it": "Il mondo continua oltre lo schermo. Cammina verso il bordo sinistro e cerca la chiave.",
    "ja": "世界は画面の外まで続いている。左のはしへ歩いて、カギを探そう。",
    "ko": "세상은 화면 밖으로도 이어져요. 왼쪽 끝으로 걸어가 열쇠를 찾아보세요.",
    "pt": "O mundo continua além da tela. Ande até a borda esquerda e procure a chave.",
    "ru": "Мир продолжается за экраном. Иди к левому краю и поищи ключ.",
    "th": "โลกยังมีต่อนอกจอ เดินไปที่ขอบซ้ายแล้วหากุญแจ",
    "tr": "Dünya ekranın ötesinde de sürüyor. Sol kenara yürü ve anahtarı ara.",
    "vi": "Thế giới còn tiếp bên ngoài màn hình. Đi về mép trái và tìm chìa khóa.",
    "zh": "世界延伸到屏幕之外。朝左边走过去，找找钥匙。",
    "zh-Hant": "世界延伸到螢幕之外。朝左邊走過去，找找鑰匙。",
}

SLIDE = 6.0            # how far the level slides right when the cat walks into the left edge
FAR_END = -9.6 - SLIDE  # the level's own end, at the left edge once slid
KEY_X = -14.0          # on the hidden bank, off screen before the slide even at 21:9

ROCK = "#9AA0A6"
ROCK_DARK = "#7D838A"

DECO = {
    # A tall rock face closing the far end of the level; origin at its foot, right edge at x = 0.
    "RockFace": [polygon([[-4.0, 0], [0.1, 0], [0.0, 2.0], [0.25, 4.2], [-0.1, 6.6], [0.2, 9.0], [0.0, 11.2],
                          [-4.0, 11.2]], ROCK),
                 polygon([[-0.6, 1.2], [-0.1, 1.6], [-0.5, 2.4]], ROCK_DARK, 0.03),
                 polygon([[-1.4, 4.0], [-0.6, 4.5], [-1.2, 5.3]], ROCK_DARK, 0.03),
                 polygon([[-0.8, 6.6], [-0.2, 7.2], [-0.9, 7.6]], ROCK_DARK, 0.03),
                 ellipse(-1.8, 3.0, 0.5, 0.22, "#C5CACF", 0, -20)],
}


def sign_left(x, y):
    """The signpost turned round: it points off the left edge."""
    n = deco("Sign", x, y)
    n["transform"]["scale"] = [-1, 1]
    return n


def wide_frame():
    """The shared frame, its ground stretched under the hidden part, the left bank one long piece
    from the far end to its usual face (no seam for the cat to catch on)."""
    out = frame(left_bank=False)
    for n in out:
        if n["name"] == "Ground":
            # 33 units, x from -19.5 to 13.5: a 21:9 window shows ground to both edges before
            # and after the slide
            n["transform"]["position"] = [-3.0, GROUND_TOP]
            n["transform"]["scale"] = [1.1, 1]
    # Ten units, from under the rock face to the usual face of the left bank.
    out.append(instance(OBS + "Ground10.prefab", "LeftBank", LEFT_BANK_FACE - 5, LEFT_BANK_TOP,
                        {"Art:SpriteRenderer": {"sortingOrder": -1}}))
    return out


def build():
    far_wall = node("FarWall", FAR_END - 0.5, 0, components=[{"type": "BoxCollider2D", "size": [1, 30]}])
    key = instance(OBS + "KeyObs.prefab", "Key", KEY_X, LEFT_BANK_TOP + 0.4, {"KeyObs": {"_keyDoor": ref("Exit", "KeyDoor")}})
    return level_root(RES, [{"type": "BrainLv60", "_isSceneMove": True, "_sceneLeftX": SLIDE, "_sceneRightX": 0}],
                      wide_frame() + [
        # The part of the level beyond the left edge: its backdrop, and a rock face at its end.
        instance(OBS + "Backdrop.prefab", "FarBackdrop", -19.2, 0),
        deco("RockFace", FAR_END, GROUND_TOP - 2.6, order=2),
        far_wall,
        deco("Bush", -11.4, LEFT_BANK_TOP, scale=0.9),
        deco("Flower", -12.9, LEFT_BANK_TOP),
        key,
        sign_left(-7.2, LEFT_BANK_TOP),
        key_door("Exit", ["Red"]),
        deco("Rock", -3.4, GROUND_TOP),
        deco("Bush", -1.6, GROUND_TOP, scale=0.8),
        deco("Flower", 0.6, GROUND_TOP),
        deco("Flower", 7.0, RIGHT_BANK_TOP),
        deco("Bush", 8.6, RIGHT_BANK_TOP, scale=0.8),
        cat("Red", "red", -8.2, LEFT_BANK_TOP),
    ])

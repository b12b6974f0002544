"""Don't Let Go: the exit lies in a cave whose mouth a great stone plugs. A finger can lift the
stone, but it springs back the moment the finger lets go (level script BrainLv44), so it must be
held while the cat walks in."""
from levellib import GROUND_TOP, LEFT_BANK_TOP, OBS, cat, deco, ellipse, frame, instance, level_root, node, path
from levellib import polygon, ref, rrect

RES = "044"
FLAG = "hold the stone up while the cat walks in"
TITLE = {
    "en": "Don't Let Go",
    "ar": "لا تُفلِته",
    "de": "Nicht loslassen",
    "es": "No lo sueltes",
    "fr": "Ne lâche pas",
    "id": "Jangan Dilepas",
    "it": "Non mollare",
    "ja": "はなさないで",
    "ko": "놓지 마세요",
    "pt": "Não solte",
    "ru": "Не отпускай",
    "th": "อย่าปล่อยนะ",
    "tr": "Sakın bırakma",
    "vi": "Đừng buông tay",
    "zh": "别松手",
    "zh-Hant": "別鬆手",
}
HINT = {
    "en": "The stone springs back the moment you let go. Keep your finger on it while the cat walks into the cave.",
    "ar": "يعود الحجر إلى مكانه لحظة تتركه. أبقِ إصبعك عليه بينما يدخل القط الكهف.",
    "de": "Der Stein springt zurück, sobald du loslässt. Halte ihn mit dem Finger fest, während die Katze in die Höhle läuft.",
    "es": "La piedra vuelve a su sitio en cuanto la sueltas. Mantén el dedo sobre ella mientras el gato entra en la cueva.",
    "fr": "La pierre reprend sa place dès que tu la lâches. Garde le doigt dessus pendant que le chat entre dans la grotte.",
    "id": "Batu itu kembali ke tempatnya begitu kamu lepaskan. Tahan dengan jarimu selagi kucing masuk ke gua.",
    "it": "La pietra torna al suo posto appena la lasci. Tienila col dito mentre il gatto entra nella grotta.",
    "ja": "指をはなすと石はすぐに元の場所へもどる。ネコがほら穴に入るまで、石を押さえたままにしよう。",
    "ko": "손을 떼는 순간 돌이 제자리로 돌아가요. 고양이가 동굴로 들어갈 때까지 돌을 손가락으로 잡고 있으세요.",
    "pt": "A pedra volta para o lugar assim que você solta. Segure-a com o dedo enquanto o gato entra na caverna.",
    "ru": "Камень возвращается на место, как только его отпускаешь. Держи его пальцем, пока кошка не зайдёт в пещеру.",
    "th": "ก้อนหินจะเด้งกลับที่เดิมทันทีที่ปล่อยนิ้ว กดค้างไว้ระหว่างที่แมวเดินเข้าถ้ำ",
    "tr": "Bıraktığın anda taş yerine geri döner. Kedi mağaraya girene kadar parmağını üstünde tut.",
    "vi": "Buông tay là hòn đá bật về chỗ cũ ngay. Giữ ngón tay trên nó trong lúc mèo đi vào hang.",
    "zh": "一松手，石头就会弹回原处。按住它别放，让猫走进山洞。",
    "zh-Hant": "一鬆手，石頭就會彈回原處。按住它別放，讓貓走進山洞。",
}

MOUTH_X = 0.3        # the hill's front face: the cave's mouth opens below it
CEILING = -0.05      # the cave's roof: 2.95 above the floor, a little over the stone's top
BACK_X = 5.6         # the cave's back wall
HILL_RIGHT = 11.5    # past the edge of any window
STONE_X = MOUTH_X + 1.2          # the stone in the mouth, its left face on the hill's front
STONE_Y = GROUND_TOP + 1.35      # its origin is its middle; it is 2.7 tall
DOOR_X = 4.45                    # at the back of the cave

ROCK, ROCK_LIGHT, ROCK_DARK = "#8C939B", "#A3AAB1", "#6F767D"
CAVE, CAVE_DEEP = "#5A4A3F", "#46382F"

DECO = {
    # The hill in world coordinates (placed at the origin): a rock mass over and behind the cave,
    # with grass on its top; the cave's own shadowed inside is drawn behind it.
    "CaveHill": [polygon([[MOUTH_X, CEILING], [MOUTH_X - 0.05, 0.6], [MOUTH_X + 0.12, 1.3], [MOUTH_X + 0.45, 1.75],
                          [1.6, 1.9], [2.7, 1.78], [3.5, 2.08], [4.6, 1.92], [5.7, 2.2], [6.9, 2.0], [8.1, 2.3],
                          [9.4, 2.1], [HILL_RIGHT, 2.15], [HILL_RIGHT, GROUND_TOP - 0.05],
                          [BACK_X + 0.05, GROUND_TOP - 0.05], [BACK_X + 0.1, -1.6], [BACK_X - 0.1, -0.6],
                          [BACK_X - 0.6, -0.12], [4.0, 0.06], [2.6, 0.12], [1.4, 0.02], [0.7, -0.1]], ROCK),
                 polygon([[MOUTH_X + 0.1, 0.3], [MOUTH_X + 0.25, 1.25], [MOUTH_X + 0.55, 1.6], [1.5, 1.72],
                          [1.2, 1.2], [0.7, 0.9]], ROCK_LIGHT, 0),
                 polygon([[BACK_X + 0.3, -2.9], [BACK_X + 0.4, -1.5], [7.4, -0.6], [8.6, -1.8], [9.8, -2.9]],
                         ROCK_DARK, 0),
                 path([[2.2, 1.2], [2.7, 0.8], [3.3, 0.95]], ROCK_DARK, 0.05),
                 path([[6.4, 1.3], [6.9, 0.7], [7.6, 0.8]], ROCK_DARK, 0.05),
                 path([[7.2, -1.0], [7.7, -1.7]], "#5E646B", 0.05),
                 # Grass along the top.
                 polygon([[MOUTH_X + 0.4, 1.72], [1.6, 1.87], [2.7, 1.75], [3.5, 2.05], [4.6, 1.89], [5.7, 2.17],
                          [6.9, 1.97], [8.1, 2.27], [9.4, 2.07], [HILL_RIGHT, 2.12], [HILL_RIGHT, 2.32],
                          [9.4, 2.3], [8.1, 2.5], [6.9, 2.2], [5.7, 2.4], [4.6, 2.12], [3.5, 2.28], [2.7, 1.98],
                          [1.6, 2.1], [MOUTH_X + 0.35, 1.92]], "#7CCB5B", 0.03),
                 ellipse(2.0, 2.0, 0.5, 0.06, "#A8E38B", 0),
                 ellipse(6.2, 2.3, 0.6, 0.06, "#A8E38B", 0),
                 # Drips of rock from the cave's roof.
                 polygon([[1.6, 0.02], [1.75, -0.32], [1.9, 0.04]], ROCK, 0.03),
                 polygon([[2.9, 0.1], [3.02, -0.2], [3.14, 0.1]], ROCK, 0.03),
                 polygon([[3.6, 0.09], [3.7, -0.14], [3.8, 0.08]], ROCK, 0.03)],
    # The cave's inside, darkest at the back of the roof; origin at the floor of the mouth.
    "CaveInside": [rrect((BACK_X - MOUTH_X) / 2, 1.55, BACK_X - MOUTH_X + 0.3, 3.3, CAVE, 0.6, 0),
                   ellipse((BACK_X - MOUTH_X) / 2 + 0.3, 2.6, BACK_X - MOUTH_X - 0.6, 1.2, CAVE_DEEP, 0),
                   ellipse(1.3, 0.12, 0.5, 0.16, "#6B5A4C", 0),
                   ellipse(3.9, 0.1, 0.4, 0.12, "#6B5A4C", 0)],
}


def solid(name, x0, y0, x1, y1):
    """A bodiless block of rock (the hill's parts), walked on like ground."""
    return node(name, (x0 + x1) / 2, (y0 + y1) / 2, components=[
        {"type": "Platform"}, {"type": "BoxCollider2D", "size": [x1 - x0, y1 - y0]}])


def build():
    children = frame(right_bank=False, edges=True) + [
        deco("CaveInside", MOUTH_X, GROUND_TOP, order=-1),
        {**deco("CaveHill", 0, 0), "name": "Hill"},
        solid("Roof", MOUTH_X, CEILING, HILL_RIGHT, 2.1),
        solid("Back", BACK_X, GROUND_TOP - 0.05, HILL_RIGHT, CEILING),
        deco("Lantern", DOOR_X - 1.35, CEILING + 0.05, order=3),  # the cellar's lantern
        deco("Sign", -1.3, GROUND_TOP),
        deco("Bush", -4.0, GROUND_TOP, scale=0.8),
        deco("Flower", -5.2, GROUND_TOP),
        deco("Rock", -0.4, GROUND_TOP, scale=0.6),
        instance(OBS + "PassDoor.prefab", "Exit", DOOR_X, GROUND_TOP,
                 {"PassDoor": {"players": [ref("Red")], "rbOffSet": [0, 1.0], "rbSize": [1.6, 2.0]}}),
        instance(OBS + "Stone.prefab", "Stone", STONE_X, STONE_Y),
        cat("Red", "red", -8.2, LEFT_BANK_TOP),
    ]
    return level_root(RES, [{"type": "BrainLv44", "_stone": ref("Stone", "StoneCell")}], children)

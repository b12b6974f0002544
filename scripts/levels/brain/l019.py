"""What Goes Up: a tall brick wall stands between the cat and the exit, with a heavy wooden box
before it. Pushing and climbing get the cat nowhere; a flick upward on the box sends it flying off the
screen, and it comes back down as a drill can: a drilling cat breaks through the wall (level
script BrainLv19)."""
from levellib import GROUND_TOP, LEFT_BANK_TOP, OBS, RIGHT_BANK_TOP, cat, deco, frame, instance, level_root
from levellib import pass_door, ref

RES = "019"
FLAG = "flick the box up, drill the wall"
TITLE = {
    "en": "What Goes Up",
    "ar": "ما يصعد لا بد أن ينزل",
    "de": "Was hochfliegt",
    "es": "Todo lo que sube",
    "fr": "Tout ce qui monte",
    "id": "Yang Naik Pasti Turun",
    "it": "Tutto ciò che sale",
    "ja": "上がったものは",
    "ko": "올라간 것은 내려온다",
    "pt": "Tudo o que sobe",
    "ru": "Что взлетает",
    "th": "ขึ้นไปแล้วต้องลงมา",
    "tr": "Yükselen iner",
    "vi": "Lên rồi lại xuống",
    "zh": "上去的总会下来",
    "zh-Hant": "上去的總會下來",
}
HINT = {
    "en": "The wall needs a drill. Flick the box upward and see what comes back down.",
    "ar": "الجدار يحتاج إلى مثقاب. اقذف الصندوق إلى الأعلى بإصبعك وانظر ماذا ينزل.",
    "de": "Für die Mauer braucht es einen Bohrer. Schnipp die Kiste nach oben und sieh, was herunterkommt.",
    "es": "El muro necesita un taladro. Lanza la caja hacia arriba con el dedo y mira qué baja.",
    "fr": "Il faut une perceuse pour ce mur. Lance la caisse vers le haut d'un coup de doigt et regarde ce qui redescend.",
    "id": "Tembok ini butuh bor. Jentikkan kotaknya ke atas dan lihat apa yang turun.",
    "it": "Per il muro serve un trapano. Lancia la cassa verso l'alto col dito e guarda cosa torna giù.",
    "ja": "この壁にはドリルが必要。箱を上へはじいて、何が落ちてくるか見てみよう。",
    "ko": "이 벽을 뚫으려면 드릴이 필요해요. 상자를 위로 튕겨 보내고 무엇이 떨어지는지 보세요.",
    "pt": "A parede pede uma broca. Jogue a caixa para cima com o dedo e veja o que desce.",
    "ru": "Для стены нужен бур. Подбрось ящик пальцем вверх и посмотри, что упадёт обратно.",
    "th": "กำแพงนี้ต้องใช้สว่าน ปัดกล่องขึ้นไปข้างบนแล้วดูว่าอะไรตกลงมา",
    "tr": "Bu duvar için matkap gerek. Kutuyu parmağınla yukarı fırlat ve aşağı ne düşüyor bak.",
    "vi": "Bức tường cần một mũi khoan. Hất chiếc hộp lên trên và xem thứ gì rơi xuống.",
    "zh": "这堵墙得用钻头。把箱子往上一甩，看看掉下来的是什么。",
    "zh-Hant": "這堵牆得用鑽頭。把箱子往上一甩，看看掉下來的是什麼。",
}

WALL_X = 0.2
WALL_H = 4.0                 # its top at y = 1: above any jump, from the ground or from the box
BOX = 1.0
BOX_X = WALL_X - 2.2         # before the wall, too heavy to push: the can it leaves is clear of the wall
BOX_LAND_Y = 0.68            # where the script brings the box back down to, local to its spot
CAN_Y = GROUND_TOP + 0.4     # the can stands on the grass where the box stood
DRILL = 0                    # TinType


def build():
    return level_root(RES, [{"type": "BrainLv19", "_woodenBox": ref("BoxSpot/Box", "WoodenBox"), "_tin": ref("Can", "Tin")}],
                      frame(edges=True) + [
        deco("Bush", -4.6, GROUND_TOP),
        deco("Flower", -3.0, GROUND_TOP, scale=0.9),
        instance(OBS + "BrickWallTall.prefab", "Wall", WALL_X, GROUND_TOP + WALL_H / 2),
        # The box's spot: the script flies the box in its parent's space and lands it at 0.68.
        {"name": "BoxSpot", "transform": {"position": [BOX_X, GROUND_TOP + BOX / 2 - BOX_LAND_Y]}, "children": [
            instance(OBS + "WoodenBox.prefab", "Box", 0, BOX_LAND_Y, {"WoodenBox": {"_mass": 400}})]},
        instance(OBS + "Tin.prefab", "Can", BOX_X, CAN_Y,
                 {"Tin": {"_tinType": DRILL, "players": [ref("Red")], "isRepeat": False}}, active=False),
        deco("Flower", 1.4, GROUND_TOP, scale=0.8),
        pass_door("Exit", ["Red"]),
        deco("Rock", 6.6, RIGHT_BANK_TOP),
        deco("Bush", 8.4, RIGHT_BANK_TOP, scale=0.8),
        cat("Red", "red", -8.4, LEFT_BANK_TOP),
    ])

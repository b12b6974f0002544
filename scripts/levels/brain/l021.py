"""Hot Stuff: a tall brick wall stands between the cat and the exit; an empty can lies on the bank
by the cat and a brazier burns on the meadow. Hold the can in the fire for three seconds and it
becomes a drilling can (level script BrainLv21): the drilling cat bores through the wall."""
from levellib import (GROUND_TOP, LEFT_BANK_TOP, OBS, RIGHT_BANK_TOP, cat, deco, frame, instance, level_root,
                      pass_door, ref)

RES = "021"
FLAG = "heat the can in the brazier, drill the wall"
TITLE = {
    "en": "Hot Stuff",
    "ar": "على نار هادئة",
    "de": "Heiße Sache",
    "es": "Al rojo vivo",
    "fr": "Chaud devant",
    "id": "Panas-panas",
    "it": "Roba che scotta",
    "ja": "アツアツ",
    "ko": "뜨거운 맛",
    "pt": "Quentinho",
    "ru": "С пылу с жару",
    "th": "ร้อนแรง",
    "tr": "Sıcak sıcak",
    "vi": "Nóng hổi",
    "zh": "趁热",
    "zh-Hant": "趁熱",
}
HINT = {
    "en": "Drag the empty can into the brazier's flames and hold it there for three seconds. Then eat it and drill through the wall.",
    "ar": "اسحب العلبة الفارغة إلى لهب الموقد وأمسكها هناك ثلاث ثوانٍ. ثم كُلها واحفر عبر الجدار.",
    "de": "Zieh die leere Dose in die Flammen der Feuerschale und halte sie drei Sekunden dort. Dann iss sie und bohr dich durch die Mauer.",
    "es": "Arrastra la lata vacía a las llamas del brasero y mantenla ahí tres segundos. Luego cómetela y perfora el muro.",
    "fr": "Glisse la boîte vide dans les flammes du brasero et garde-la trois secondes. Puis mange-la et perce le mur.",
    "id": "Seret kaleng kosong ke api anglo dan tahan di sana tiga detik. Lalu makan dan bor tembus temboknya.",
    "it": "Trascina la lattina vuota tra le fiamme del braciere e tienila lì tre secondi. Poi mangiala e trapana il muro.",
    "ja": "からの缶をたき火の炎まで引っぱって、3秒そのまま持っていよう。それから食べて、壁をドリルで掘りぬこう。",
    "ko": "빈 캔을 화로 불길 속으로 끌어다 3초 동안 그대로 잡고 있어요. 그다음 먹고 벽을 뚫어요.",
    "pt": "Arraste a lata vazia até as chamas do braseiro e segure ali por três segundos. Depois coma e fure a parede.",
    "ru": "Перетащи пустую банку в огонь жаровни и подержи там три секунды. Потом съешь её и просверли стену.",
    "th": "ลากกระป๋องเปล่าไปในเปลวไฟของเตาถ่านแล้วค้างไว้สามวินาที จากนั้นกินแล้วเจาะทะลุกำแพง",
    "tr": "Boş kutuyu mangalın alevlerine sürükle ve üç saniye orada tut. Sonra ye ve duvarı del.",
    "vi": "Kéo lon rỗng vào ngọn lửa của lò than và giữ ở đó ba giây. Rồi ăn nó và khoan xuyên bức tường.",
    "zh": "把空罐头拖进火盆的火焰里，按住三秒。然后吃掉它，钻穿墙壁。",
    "zh-Hant": "把空罐頭拖進火盆的火焰裡，按住三秒。然後吃掉它，鑽穿牆壁。",
}

BRAZIER_X = -3.0
WALL_X = 0.6
WALL_H = 4.0  # taller than any jump


def build():
    return level_root(RES, [{"type": "BrainLv21", "_brazier": ref("Brazier", "Brazier"), "_tin": ref("Can", "Tin")}],
                      frame(edges=True) + [
        instance(OBS + "Brazier.prefab", "Brazier", BRAZIER_X, GROUND_TOP),
        instance(OBS + "Tin.prefab", "Can", -7.2, LEFT_BANK_TOP + 0.42,
                 {"Tin": {"_tinType": 4, "isDrag": True, "players": [ref("Red")], "isRepeat": False}}),
        instance(OBS + "BrickWallTall.prefab", "Wall", WALL_X, GROUND_TOP + WALL_H / 2),
        deco("Warning", WALL_X - 1.3, GROUND_TOP, scale=0.8),
        pass_door("Exit", ["Red"]),
        deco("Rock", 6.6, RIGHT_BANK_TOP),
        deco("Bush", 8.2, RIGHT_BANK_TOP),
        cat("Red", "red", -8.4, LEFT_BANK_TOP),
    ])

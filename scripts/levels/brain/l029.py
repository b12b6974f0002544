"""Make It Rain: the red cat before a blue scanning door that lets only a blue cat out; on a ledge
above the meadow, a bare flower pot under a white cloud. Hold a finger on the cloud: it rains on
the pot, which grows a blue flower and then blue berries, and the berries turn the cat blue (level
script BrainLv29)."""
from levellib import (GROUND_TOP, LEFT_BANK_TOP, OBS, RIGHT_BANK_TOP, SCAN_GREEN, cat, deco, frame, instance,
                      level_root, ref, scan_door)

RES = "029"
FLAG = "hold the cloud, the rain grows blue berries that make the cat blue"
TITLE = {
    "en": "Make It Rain",
    "ar": "اجعلها تمطر",
    "de": "Lass es regnen",
    "es": "Que llueva",
    "fr": "Fais pleuvoir",
    "id": "Turunkan hujan",
    "it": "Fai piovere",
    "ja": "雨をふらせて",
    "ko": "비를 내려 줘",
    "pt": "Faça chover",
    "ru": "Вызови дождь",
    "th": "ขอฝนหน่อย",
    "tr": "Yağmur yağdır",
    "vi": "Gọi mưa về",
    "zh": "下场雨吧",
    "zh-Hant": "下場雨吧",
}
HINT = {
    "en": "Only a blue cat may pass. Hold your finger on the cloud until it rains, wait for the flower, and eat its blue berries.",
    "ar": "لا يمر إلا قط أزرق. أبقِ إصبعك على الغيمة حتى تمطر، وانتظر الزهرة، ثم كُل توتها الأزرق.",
    "de": "Nur eine blaue Katze darf durch. Halte den Finger auf der Wolke, bis es regnet, warte auf die Blume und iss ihre blauen Beeren.",
    "es": "Solo puede pasar un gato azul. Mantén el dedo sobre la nube hasta que llueva, espera a la flor y come sus bayas azules.",
    "fr": "Seul un chat bleu peut passer. Garde le doigt sur le nuage jusqu'à ce qu'il pleuve, attends la fleur et mange ses baies bleues.",
    "id": "Hanya kucing biru yang boleh lewat. Tahan jarimu di awan sampai hujan turun, tunggu bunganya, lalu makan buah beri birunya.",
    "it": "Passa solo un gatto blu. Tieni il dito sulla nuvola finché non piove, aspetta il fiore e mangia le sue bacche blu.",
    "ja": "通れるのは青いネコだけ。雨がふるまで雲を指でおさえて、花がさいたら青い実を食べよう。",
    "ko": "파란 고양이만 지나갈 수 있어요. 비가 올 때까지 구름을 손가락으로 누르고 있다가, 꽃이 피면 파란 열매를 먹어요.",
    "pt": "Só um gato azul pode passar. Segure o dedo na nuvem até chover, espere a flor e coma as frutinhas azuis.",
    "ru": "Пройти может только синяя кошка. Держи палец на облаке, пока не пойдёт дождь, дождись цветка и съешь его синие ягоды.",
    "th": "มีแต่แมวสีฟ้าที่ผ่านได้ กดนิ้วค้างไว้บนก้อนเมฆจนฝนตก รอดอกไม้บาน แล้วกินผลเบอร์รีสีฟ้าของมัน",
    "tr": "Yalnızca mavi bir kedi geçebilir. Yağmur yağana kadar parmağını bulutun üstünde tut, çiçeği bekle ve mavi meyvelerini ye.",
    "vi": "Chỉ mèo xanh dương mới được qua. Giữ ngón tay trên đám mây cho đến khi mưa, chờ hoa nở rồi ăn chùm quả xanh dương.",
    "zh": "只有蓝猫能通过。按住云朵直到下雨，等花开了，吃掉它的蓝色浆果。",
    "zh-Hant": "只有藍貓能通過。按住雲朵直到下雨，等花開了，吃掉它的藍色漿果。",
}

SCAN_BLUE = 1      # ScanDoorColor
LEDGE_TOP = -0.7   # the pot's ledge: a hop up from the left bank, a walk under it along the ground
POT_X = -3.4       # the berries hang 0.62 to its right, over the ledge, where a cat walking on it meets them
CLOUD_Y = 2.6      # below the title; the rain falls from its belly to world height 0, the pot's soil


def build():
    assert SCAN_BLUE != SCAN_GREEN
    return level_root(RES, [{"type": "BrainLv29", "_cloud": ref("Cloud", "Cloud"),
                             "_flowerpot": ref("Pot", "Flowerpot")}], frame(edges=True) + [
        instance(OBS + "Platform4.prefab", "Ledge", POT_X + 0.4, LEDGE_TOP),
        instance(OBS + "Flowerpot.prefab", "Pot", POT_X, LEDGE_TOP),
        instance(OBS + "Cloud.prefab", "Cloud", POT_X, CLOUD_Y),
        scan_door("Exit", SCAN_BLUE, ["Cat"]),
        deco("Bush", 0.2, GROUND_TOP, scale=0.8),
        deco("Flower", -5.4, GROUND_TOP),
        deco("Flower", 6.4, RIGHT_BANK_TOP),
        deco("Rock", 8.0, RIGHT_BANK_TOP, scale=0.8),
        cat("Cat", "red", -8.2, LEFT_BANK_TOP),
    ])

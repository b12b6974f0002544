"""Sunny Side: the blue cat before a red scanning door that lets only a red cat out; a bare flower pot
on the meadow and a small pale sun in the sky. Pinch the sun bigger: the pot blooms red, then
shows a red fruit, and the fruit turns the cat red (level script BrainLv24)."""
from levellib import (GROUND_TOP, LEFT_BANK_TOP, OBS, RIGHT_BANK_TOP, SCAN_GREEN, cat, deco, frame, instance,
                      level_root, ref, scan_door)

RES = "024"
FLAG = "pinch the sun, the red fruit makes the cat red"
TITLE = {
    "en": "Sunny Side",
    "ar": "الجانب المشمس",
    "de": "Sonnenseite",
    "es": "Al sol",
    "fr": "Côté soleil",
    "id": "Sisi cerah",
    "it": "Lato soleggiato",
    "ja": "ひなたぼっこ",
    "ko": "햇살 가득",
    "pt": "Lado ensolarado",
    "ru": "Солнечная сторона",
    "th": "แดดจ้า",
    "tr": "Güneşli taraf",
    "vi": "Phía nắng",
    "zh": "阳光明媚",
    "zh-Hant": "陽光明媚",
}
HINT = {
    "en": "Only a red cat may pass. Spread two fingers on the sun to make it bigger, wait for the flower, and eat its red fruit.",
    "ar": "لا يمر إلا قط أحمر. باعد إصبعين على الشمس لتكبيرها، وانتظر الزهرة، ثم كُل ثمرتها الحمراء.",
    "de": "Nur eine rote Katze darf durch. Zieh die Sonne mit zwei Fingern größer, warte auf die Blume und iss ihre rote Frucht.",
    "es": "Solo puede pasar un gato rojo. Separa dos dedos sobre el sol para agrandarlo, espera a la flor y come su fruto rojo.",
    "fr": "Seul un chat rouge peut passer. Écarte deux doigts sur le soleil pour l'agrandir, attends la fleur et mange son fruit rouge.",
    "id": "Hanya kucing merah yang boleh lewat. Renggangkan dua jari di matahari agar membesar, tunggu bunganya, lalu makan buah merahnya.",
    "it": "Passa solo un gatto rosso. Allarga due dita sul sole per ingrandirlo, aspetta il fiore e mangia il suo frutto rosso.",
    "ja": "通れるのは赤いネコだけ。太陽を2本の指で広げて大きくし、花がさいたら赤い実を食べよう。",
    "ko": "빨간 고양이만 지나갈 수 있어요. 두 손가락으로 해를 벌려 크게 만들고, 꽃이 피면 빨간 열매를 먹어요.",
    "pt": "Só um gato vermelho pode passar. Afaste dois dedos sobre o sol para aumentá-lo, espere a flor e coma o fruto vermelho.",
    "ru": "Пройти может только красная кошка. Раздвинь два пальца на солнце, чтобы его увеличить, дождись цветка и съешь его красный плод.",
    "th": "มีแต่แมวสีแดงที่ผ่านได้ ใช้สองนิ้วถ่างดวงอาทิตย์ให้ใหญ่ขึ้น รอดอกไม้บาน แล้วกินผลสีแดงของมัน",
    "tr": "Yalnızca kırmızı bir kedi geçebilir. Güneşi iki parmakla açarak büyüt, çiçeği bekle ve kırmızı meyvesini ye.",
    "vi": "Chỉ mèo đỏ mới được qua. Dùng hai ngón tay kéo giãn mặt trời cho to ra, chờ hoa nở rồi ăn quả đỏ của nó.",
    "zh": "只有红猫能通过。用两根手指把太阳撑大，等花开了，吃掉它的红果子。",
    "zh-Hant": "只有紅貓能通過。用兩根手指把太陽撐大，等花開了，吃掉它的紅果子。",
}

SCAN_RED = 0
SUN = (-1.2, 2.3)   # below the title, clear of the buttons, room to grow to twice its size
POT_X = -3.4


def build():
    assert SCAN_RED != SCAN_GREEN
    return level_root(RES, [{"type": "BrainLv24", "_sunObs": ref("Sun", "SunObs"),
                             "_flowerpot": ref("Pot", "Flowerpot")}], frame(edges=True) + [
        instance(OBS + "SunObs.prefab", "Sun", SUN[0], SUN[1]),
        instance(OBS + "Flowerpot.prefab", "Pot", POT_X, GROUND_TOP),
        scan_door("Exit", SCAN_RED, ["Blue"]),
        deco("Bush", -5.4, GROUND_TOP, scale=0.8),
        deco("Flower", 6.2, RIGHT_BANK_TOP),
        deco("Bush", 8.2, RIGHT_BANK_TOP),
        cat("Blue", "blue", -8.4, LEFT_BANK_TOP),
    ])

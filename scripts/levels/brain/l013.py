"""Look Closer: the switch-character button is hidden; zooming the whole scene in with a pinch
brings it out, and the blue cat by the door can walk out (level script BrainLv13)."""
from levellib import (GROUND_TOP, LEFT_BANK_TOP, OBS, RIGHT_BANK_TOP, cat, deco, ellipse, frame, instance,
                      level_root, pass_door, path, rrect)

RES = "013"
FLAG = "zoom in for the switch button"
TITLE = {
    "en": "Look Closer",
    "ar": "انظر عن قرب",
    "de": "Genau hinsehen",
    "es": "Mira más de cerca",
    "fr": "Regarde de plus près",
    "id": "Lihat lebih dekat",
    "it": "Guarda meglio",
    "ja": "よーく見て",
    "ko": "가까이 보기",
    "pt": "Olhe mais de perto",
    "ru": "Присмотрись",
    "th": "มองให้ใกล้ขึ้น",
    "tr": "Yakından bak",
    "vi": "Nhìn kỹ hơn",
    "zh": "凑近看看",
    "zh-Hant": "湊近看看",
}
HINT = {
    "en": "A button is too shy to show. Spread two fingers on the scene to zoom in, then switch cats.",
    "ar": "هناك زر خجول لا يظهر. باعد إصبعين على المشهد لتكبيره، ثم بدّل القط.",
    "de": "Ein Knopf versteckt sich. Zieh zwei Finger auf der Szene auseinander, um heranzuzoomen, und wechsle dann die Katze.",
    "es": "Un botón es demasiado tímido para aparecer. Separa dos dedos sobre la escena para acercarla y luego cambia de gato.",
    "fr": "Un bouton est trop timide pour se montrer. Écarte deux doigts sur la scène pour zoomer, puis change de chat.",
    "id": "Ada tombol yang malu muncul. Regangkan dua jari di layar untuk memperbesar, lalu ganti kucing.",
    "it": "Un pulsante è troppo timido per farsi vedere. Allarga due dita sulla scena per ingrandire, poi cambia gatto.",
    "ja": "ボタンがはずかしがって隠れている。2本の指で画面を広げてズームしてから、ネコを切り替えよう。",
    "ko": "버튼이 부끄러워 숨어 있어요. 두 손가락으로 화면을 벌려 확대한 다음 고양이를 바꾸세요.",
    "pt": "Um botão está tímido demais para aparecer. Afaste dois dedos na cena para ampliar e depois troque de gato.",
    "ru": "Одна кнопка стесняется показаться. Разведи два пальца на сцене, чтобы приблизить, а потом смени кошку.",
    "th": "มีปุ่มขี้อายซ่อนอยู่ ใช้สองนิ้วถ่างบนฉากเพื่อซูมเข้า แล้วสลับแมว",
    "tr": "Bir düğme görünmeye utanıyor. Sahneyi yakınlaştırmak için iki parmağını aç, sonra kedi değiştir.",
    "vi": "Có một nút ngại xuất hiện. Dùng hai ngón tay kéo giãn khung cảnh để phóng to, rồi đổi mèo.",
    "zh": "有个按钮害羞不肯出来。用两根手指在画面上张开放大，再换只猫。",
    "zh-Hant": "有個按鈕害羞不肯出來。用兩根手指在畫面上張開放大，再換隻貓。",
}

SPIKES = 14          # 0.5 each: a row of 7 units, far beyond a jump from the bank
SPIKES_X = -3.0      # from -6.5, the bank's foot, to 0.5

DECO = {
    # A magnifying glass leaning on a stone; origin at its foot.
    "Magnifier": [path([[0.18, 0.0], [-0.16, 0.5]], "#8B5A2B", 0.14),
                  ellipse(-0.3, 0.78, 0.7, 0.7, "#5B6B7A"),
                  ellipse(-0.3, 0.78, 0.54, 0.54, "#CFEFFF", 0.03),
                  ellipse(-0.4, 0.88, 0.14, 0.1, "#FFFFFF", 0, -30)],
}


def build():
    return level_root(RES, [{"type": "BrainLv13", "isZoom": True, "_isZoomLimit": True,
                             "_initScale": 1, "_minScale": 1, "_maxScale": 1.6}], frame(edges=True) + [
        instance(OBS + "SpikesRow.prefab", "Spikes", SPIKES_X, GROUND_TOP, {"SpikesGroup": {"count": SPIKES}}),
        pass_door("Exit", ["Blue"]),
        deco("Magnifier", -7.2, LEFT_BANK_TOP),
        deco("Bush", 6.8, RIGHT_BANK_TOP),
        deco("Flower", 8.4, RIGHT_BANK_TOP),
        deco("Flower", 1.6, GROUND_TOP, scale=0.7),
        cat("Red", "red", -8.4, LEFT_BANK_TOP),
        cat("Blue", "blue", 1.0, GROUND_TOP),
    ])

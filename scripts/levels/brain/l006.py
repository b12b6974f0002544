"""Small Enough: pinch the key through the gap of its shelf."""
from levellib import (GROUND_TOP, LEFT_BANK_TOP, OBS, RIGHT_BANK_TOP, cat, deco, frame, instance, key_door,
                      level_root, ref)

RES = "006"
FLAG = "pinch the key"
TITLE = {
    "en": "Small Enough",
    "ar": "صغير بما يكفي",
    "de": "Klein genug",
    "es": "Bien pequeña",
    "fr": "Assez petite",
    "id": "Cukup kecil",
    "it": "Abbastanza piccola",
    "ja": "小さくなあれ",
    "ko": "충분히 작게",
    "pt": "Pequena o bastante",
    "ru": "Поменьше",
    "th": "เล็กพอแล้ว",
    "tr": "Yeterince küçük",
    "vi": "Đủ nhỏ",
    "zh": "小一点",
    "zh-Hant": "小一點",
}
HINT = {
    "en": "Too big to fall? Pinch the key with two fingers to make it smaller.",
    "ar": "أكبر من أن يسقط؟ اقرص المفتاح بإصبعين لتصغّره.",
    "de": "Zu groß zum Fallen? Drück den Schlüssel mit zwei Fingern zusammen, damit er kleiner wird.",
    "es": "¿Demasiado grande para caer? Pellizca la llave con dos dedos para encogerla.",
    "fr": "Trop grande pour tomber ? Pince la clé avec deux doigts pour la rétrécir.",
    "id": "Terlalu besar untuk jatuh? Cubit kunci dengan dua jari agar mengecil.",
    "it": "Troppo grande per cadere? Pizzica la chiave con due dita per rimpicciolirla.",
    "ja": "大きすぎて落ちない？2本の指でカギをつまんで小さくしよう。",
    "ko": "너무 커서 안 떨어진다고요? 두 손가락으로 열쇠를 오므려 작게 만드세요.",
    "pt": "Grande demais para cair? Faça pinça na chave com dois dedos para diminuí-la.",
    "ru": "Слишком большой, чтобы упасть? Сожми ключ двумя пальцами, и он уменьшится.",
    "th": "ใหญ่เกินจนตกไม่ลง? ใช้สองนิ้วบีบกุญแจให้เล็กลง",
    "tr": "Düşmek için fazla mı büyük? Anahtarı iki parmakla sıkıştırıp küçült.",
    "vi": "Quá to nên không rơi được? Dùng hai ngón tay chụm chìa khóa lại cho nhỏ đi.",
    "zh": "太大了掉不下去？用两根手指捏住钥匙，把它缩小。",
    "zh-Hant": "太大了掉不下去？用兩根手指捏住鑰匙，把它縮小。",
}

SHELF_TOP = 1.8
SHELF_GAP = 0.45  # narrower than the key (1.0), wider than the key pinched to its least (0.35)


def build():
    board = 2.0
    half = SHELF_GAP / 2 + board / 2
    return level_root(RES, [{"type": "RescueGame"}], frame(edges=True) + [
        instance(OBS + "Platform2.prefab", "ShelfLeft", -half, SHELF_TOP),
        instance(OBS + "Platform2.prefab", "ShelfRight", half, SHELF_TOP),
        # A key with a body of its own that a pinch scales, body and all: it lies across the gap
        # and falls once it fits.
        instance(OBS + "KeyObs.prefab", "Key", 0, SHELF_TOP + 0.29,
                 {"KeyObs": {"_keyDoor": ref("Exit", "KeyDoor")}, "BoxCollider2D": {"isTrigger": False}},
                 components=[{"type": "Rigidbody2D", "freezeRotation": True},
                             {"type": "PinchScale", "_minScale": 0.35, "_maxScale": 1.2}]),
        key_door("Exit", ["Red"]),
        deco("Bush", -3.8, GROUND_TOP),
        deco("Rock", -2.2, GROUND_TOP, scale=0.8),
        deco("Flower", 7.0, RIGHT_BANK_TOP),
        deco("Bush", 8.5, RIGHT_BANK_TOP, scale=0.8),
        cat("Red", "red", -8.2, LEFT_BANK_TOP),
    ])

"""Loaded: the door's key is in the cannon. A swipe across the cannon fires it out; it drops in front
of the door, where the cat picks it up (level script BrainLv7)."""
from levellib import GROUND_TOP, LEFT_BANK_TOP, OBS, RIGHT_BANK_TOP, cat, deco, frame, instance, key_door
from levellib import level_root, ref

RES = "007"
FLAG = "swipe the cannon, take the key"
TITLE = {
    "en": "Loaded",
    "ar": "المدفع محشوّ",
    "de": "Geladen",
    "es": "Cargado",
    "fr": "Chargé",
    "id": "Sudah Terisi",
    "it": "Carico",
    "ja": "装てん完了",
    "ko": "장전 완료",
    "pt": "Carregado",
    "ru": "Заряжено",
    "th": "บรรจุกระสุนแล้ว",
    "tr": "Dolu",
    "vi": "Đã nạp đạn",
    "zh": "已上膛",
    "zh-Hant": "已上膛",
}
HINT = {
    "en": "The key is inside the cannon. Swipe across the cannon to fire it, then pick up the key.",
    "ar": "المفتاح داخل المدفع. اسحب إصبعك عبر المدفع لتطلقه، ثم التقط المفتاح.",
    "de": "Der Schlüssel steckt in der Kanone. Wisch über die Kanone, um sie abzufeuern, und heb dann den Schlüssel auf.",
    "es": "La llave está dentro del cañón. Desliza el dedo sobre el cañón para dispararlo y luego recoge la llave.",
    "fr": "La clé est dans le canon. Glisse le doigt sur le canon pour le faire tirer, puis ramasse la clé.",
    "id": "Kuncinya ada di dalam meriam. Usap meriamnya untuk menembakkannya, lalu ambil kuncinya.",
    "it": "La chiave è dentro il cannone. Striscia il dito sul cannone per sparare, poi raccogli la chiave.",
    "ja": "カギは大砲の中。大砲を指でシュッとなぞって発射し、カギをひろおう。",
    "ko": "열쇠는 대포 안에 있어요. 대포를 손가락으로 쓸어 발사한 다음 열쇠를 주우세요.",
    "pt": "A chave está dentro do canhão. Deslize o dedo pelo canhão para disparar e depois pegue a chave.",
    "ru": "Ключ в пушке. Проведи пальцем по пушке, чтобы выстрелить, а потом подбери ключ.",
    "th": "กุญแจอยู่ในปืนใหญ่ ปัดนิ้วผ่านปืนใหญ่เพื่อยิง แล้วไปเก็บกุญแจ",
    "tr": "Anahtar topun içinde. Ateşlemek için parmağını topun üzerinde kaydır, sonra anahtarı al.",
    "vi": "Chìa khóa nằm trong khẩu pháo. Vuốt ngang khẩu pháo để bắn, rồi nhặt chìa khóa.",
    "zh": "钥匙在大炮里。用手指划过大炮把它发射出来，再去捡钥匙。",
    "zh-Hant": "鑰匙在大砲裡。用手指劃過大砲把它發射出來，再去撿鑰匙。",
}

CANNON_X = -1.6
MUZZLE = (CANNON_X + 0.86, GROUND_TOP + 1.15)  # the barrel's mouth (its bone at 35 degrees)
SHOT_TOP = (0.9, -0.95)                       # the top of the key's flight, world: just before the door
KEY_HALF_H = 0.28                             # the key lies flat on the grass


def build():
    return level_root(RES, [{"type": "BrainLv7", "_cannonObs": ref("Cannon", "CannonObs"), "_keyObs": ref("Key", "KeyObs"),
                             "_shotTop": list(SHOT_TOP), "_landY": GROUND_TOP + KEY_HALF_H}], frame(edges=True) + [
        deco("Bush", 4.6, RIGHT_BANK_TOP, scale=0.8),
        deco("Flower", -5.2, GROUND_TOP, scale=0.9),
        deco("Rock", -3.4, GROUND_TOP, scale=0.7),
        # Scenery to walk past: the cat passes in front of it.
        instance(OBS + "CannonObs.prefab", "Cannon", CANNON_X, GROUND_TOP, {"BoxCollider2D": {"isTrigger": True}}),
        # Loaded in the barrel: out of sight until the shot.
        instance(OBS + "KeyObs.prefab", "Key", MUZZLE[0], MUZZLE[1], {"KeyObs": {"_keyDoor": ref("Exit", "KeyDoor")}},
                 active=False),
        key_door("Exit", ["Red"]),
        deco("Rock", 6.6, RIGHT_BANK_TOP),
        deco("Bush", 8.4, RIGHT_BANK_TOP, scale=0.8),
        cat("Red", "red", -8.4, LEFT_BANK_TOP),
    ])

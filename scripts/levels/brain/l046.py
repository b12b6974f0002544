"""Growth Spurt: the door's key is caught up in a cloud over a potted sprout, far out of reach. A
swipe across the sprout makes it shoot up into the cloud; the key is knocked out and drops onto
the grass before the door (level script BrainLv46)."""
from levellib import GROUND_TOP, LEFT_BANK_TOP, OBS, RIGHT_BANK_TOP, cat, deco, frame, instance, key_door
from levellib import level_root, ref

RES = "046"
FLAG = "swipe the sprout, it grows into the cloud and knocks the key down"
TITLE = {
    "en": "Growth Spurt",
    "ar": "قفزة نموّ",
    "de": "Wachstumsschub",
    "es": "Estirón",
    "fr": "Poussée de croissance",
    "id": "Tumbuh Pesat",
    "it": "Scatto di crescita",
    "ja": "ぐんぐん成長",
    "ko": "쑥쑥 자라라",
    "pt": "Estirão",
    "ru": "Скачок роста",
    "th": "โตพรวดพราด",
    "tr": "Boy Atma",
    "vi": "Lớn nhanh như thổi",
    "zh": "快快长大",
    "zh-Hant": "快快長大",
}
HINT = {
    "en": "The key is stuck up in the cloud. Swipe all the way across the little plant: it shoots up and knocks the key loose.",
    "ar": "المفتاح عالق في السحابة. اسحب إصبعك على طول النبتة الصغيرة: ستنمو فجأة وتُسقط المفتاح.",
    "de": "Der Schlüssel steckt oben in der Wolke fest. Wisch einmal quer über das Pflänzchen: Es schießt in die Höhe und stößt den Schlüssel los.",
    "es": "La llave se ha quedado atascada en la nube. Desliza el dedo de lado a lado sobre la plantita: crecerá de golpe y soltará la llave.",
    "fr": "La clé est coincée dans le nuage. Fais glisser ton doigt tout le long de la petite plante : elle pousse d'un coup et décroche la clé.",
    "id": "Kuncinya tersangkut di awan. Usap tanaman kecil itu dari ujung ke ujung: tanaman itu langsung meninggi dan menjatuhkan kuncinya.",
    "it": "La chiave è rimasta incastrata nella nuvola. Striscia il dito da parte a parte sulla piantina: crescerà di colpo e farà cadere la chiave.",
    "ja": "カギは雲にひっかかっている。小さな植物を指で端から端までシュッとなぞると、ぐんと伸びてカギをはじき出すよ。",
    "ko": "열쇠가 구름에 걸려 있어요. 작은 식물을 손가락으로 끝까지 쓸어 주면 쑥 자라서 열쇠를 떨어뜨려요.",
    "pt": "A chave ficou presa na nuvem. Deslize o dedo de um lado a outro da plantinha: ela cresce de repente e solta a chave.",
    "ru": "Ключ застрял в облаке. Проведи пальцем через всё маленькое растение: оно мигом вытянется и выбьет ключ.",
    "th": "กุญแจติดอยู่บนก้อนเมฆ ปัดนิ้วผ่านต้นไม้เล็ก ๆ ให้สุด แล้วมันจะโตพรวดขึ้นไปดันกุญแจให้หล่นลงมา",
    "tr": "Anahtar buluta takılmış. Parmağını küçük bitkinin bir ucundan öbür ucuna kaydır: bitki birden boy atar ve anahtarı düşürür.",
    "vi": "Chìa khóa bị mắc trên đám mây. Vuốt ngang hết cái cây nhỏ: nó sẽ vươn vọt lên và hất chìa khóa rơi xuống.",
    "zh": "钥匙卡在云里了。用手指从头到尾划过小植物，它会猛地长高，把钥匙顶出来。",
    "zh-Hant": "鑰匙卡在雲裡了。用手指從頭到尾劃過小植物，它會猛地長高，把鑰匙頂出來。",
}

PLANT_X = -0.57
PLANT_SCALE = 1.25           # a sprout big enough to swipe; grown, its tip reaches y ~ 0.3
CLOUD = (PLANT_X, 0.55)      # its belly hangs just below the grown plant's tip
KEY_HALF_H = 0.28
KEY = (PLANT_X + 0.15, 1.5)  # lying in the dip on top of the cloud: out of any jump's reach
RISE_TO = (PLANT_X, 4.6)     # knocked straight up, still clear of the field's top edge
LAND_AT = (1.23, GROUND_TOP + KEY_HALF_H)  # on the grass before the door


def build():
    plant = instance(OBS + "PottedObs.prefab", "Plant", PLANT_X, GROUND_TOP,
                     # Scenery the cat walks past: only the finger meets it.
                     {"BoxCollider2D": {"isTrigger": True}, "PottedObs": {"bc_grow": "Audio/grow.sfx.json"}})
    plant["transform"]["scale"] = [PLANT_SCALE, PLANT_SCALE]
    return level_root(RES, [{"type": "BrainLv46", "_cloud": ref("Cloud", "Cloud"), "_pottedObs": ref("Plant", "PottedObs"),
                             "_keyObs": ref("Key", "KeyObs"), "_riseTo": list(RISE_TO), "_landAt": list(LAND_AT)}],
                      frame(edges=True) + [
        deco("Bush", -4.4, GROUND_TOP, scale=0.8),
        deco("Flower", -2.2, GROUND_TOP, scale=0.9),
        deco("Rock", 5.4, RIGHT_BANK_TOP, scale=0.8),
        deco("Flower", 7.6, RIGHT_BANK_TOP),
        plant,
        instance(OBS + "Cloud.prefab", "Cloud", CLOUD[0], CLOUD[1]),
        instance(OBS + "KeyObs.prefab", "Key", KEY[0], KEY[1], {"KeyObs": {"_keyDoor": ref("Exit", "KeyDoor")}}),
        key_door("Exit", ["Red"]),
        cat("Red", "red", -8.4, LEFT_BANK_TOP),
    ])

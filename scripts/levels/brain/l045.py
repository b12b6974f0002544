"""Blown Away: the cat stands on the right bank before a locked door; the key lies on a high shelf
beside an electric fan whose plug lies unplugged. Drag the plug into the socket: the fan starts
and its wind blows the key over to the cat (level script BrainLv45)."""
from levellib import (GROUND_TOP, OBS, RIGHT_BANK_TOP, cat, deco, frame, instance, key_door, level_root,
                      ref)

RES = "045"
FLAG = "plug in the fan, the wind brings the key"
TITLE = {
    "en": "Blown Away",
    "ar": "مع الريح",
    "de": "Vom Winde verweht",
    "es": "Lo que el viento trajo",
    "fr": "Coup de vent",
    "id": "Tertiup angin",
    "it": "Colpo di vento",
    "ja": "風まかせ",
    "ko": "바람에 실려",
    "pt": "Levado pelo vento",
    "ru": "Унесённый ветром",
    "th": "ลมพัดมา",
    "tr": "Rüzgâr getirdi",
    "vi": "Theo chiều gió",
    "zh": "随风而来",
    "zh-Hant": "隨風而來",
}
HINT = {
    "en": "The fan is not plugged in. Drag its plug into the socket on the left, and the wind does the rest.",
    "ar": "المروحة غير موصولة. اسحب قابسها إلى المقبس على اليسار، والريح تتكفل بالباقي.",
    "de": "Der Ventilator steckt nicht. Zieh den Stecker in die Steckdose links, den Rest erledigt der Wind.",
    "es": "El ventilador no está enchufado. Arrastra el enchufe hasta la toma de la izquierda y el viento hará el resto.",
    "fr": "Le ventilateur n'est pas branché. Glisse sa prise dans la prise murale à gauche, le vent fera le reste.",
    "id": "Kipasnya belum dicolokkan. Seret stekernya ke stopkontak di kiri, sisanya urusan angin.",
    "it": "Il ventilatore non è collegato. Trascina la spina nella presa a sinistra, al resto pensa il vento.",
    "ja": "扇風機のプラグがささっていない。左のコンセントまでプラグを引っぱれば、あとは風におまかせ。",
    "ko": "선풍기 플러그가 빠져 있어요. 플러그를 왼쪽 콘센트까지 끌어다 꽂으면 나머지는 바람이 해요.",
    "pt": "O ventilador não está ligado na tomada. Arraste o plugue até a tomada à esquerda e o vento faz o resto.",
    "ru": "Вентилятор не включён в сеть. Перетащи вилку в розетку слева, остальное сделает ветер.",
    "th": "พัดลมยังไม่ได้เสียบปลั๊ก ลากปลั๊กไปเสียบที่เต้ารับทางซ้าย แล้วลมจะจัดการที่เหลือเอง",
    "tr": "Vantilatörün fişi takılı değil. Fişi soldaki prize sürükle, gerisini rüzgâr halleder.",
    "vi": "Quạt chưa được cắm điện. Kéo phích cắm vào ổ điện bên trái, gió sẽ lo phần còn lại.",
    "zh": "风扇没插电。把插头拖进左边的插座，剩下的交给风。",
    "zh-Hant": "風扇沒插電。把插頭拖進左邊的插座，剩下的交給風。",
}

SHELF_TOP = 0.6         # the high shelf: out of reach from the ground and the banks
FAN = (-1.0, SHELF_TOP + 0.65)  # the fan's origin stands 0.65 above its foot
CRATE_X = 1.5
KEY = (CRATE_X, SHELF_TOP + 1.3)  # on a crate, in the fan's wind; the script blows it to x 4.03, then down to the cat


def build():
    return level_root(RES, [{"type": "BrainLv45", "_fanObs": ref("Fan", "FanObs"), "_keyObs": ref("Key", "KeyObs")}],
                      frame(edges=True) + [
        instance(OBS + "Platform6.prefab", "Shelf", -0.5, SHELF_TOP),
        instance(OBS + "FanObs.prefab", "Fan", FAN[0], FAN[1]),
        instance(OBS + "WoodenBox.prefab", "Crate", CRATE_X, SHELF_TOP + 0.5),
        instance(OBS + "KeyObs.prefab", "Key", KEY[0], KEY[1], {"KeyObs": {"_keyDoor": ref("Exit", "KeyDoor")}}),
        key_door("Exit", ["Red"]),
        deco("Bush", -8.0, GROUND_TOP + 2.0, scale=0.9),
        deco("Rock", -4.8, GROUND_TOP),
        deco("Flower", 5.2, RIGHT_BANK_TOP),
        instance("Assets/Prefabs/cat/Cat.prefab", "Red", 8.2, RIGHT_BANK_TOP, {"Cat": {"_catColor": 0, "_direction": 1}}),
    ])

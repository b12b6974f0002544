"""Green Thumb: a guard dog patrols the low passage before the exit; in a garden bed lies an empty
can. Drag the watering can over the bed and let go: it waters the bed, and the empty can becomes
a muscle can (level script BrainLv26). The strong cat knocks the dog out."""
from levellib import (GROUND_TOP, LEFT_BANK_TOP, OBS, RIGHT_BANK_TOP, cat, deco, ellipse, frame, instance,
                      level_root, node, pass_door, path, polygon, ref, rrect)

RES = "026"
FLAG = "water the garden, eat the muscle can"
TITLE = {
    "en": "Green Thumb",
    "ar": "يد خضراء",
    "de": "Grüner Daumen",
    "es": "Buena mano",
    "fr": "Main verte",
    "id": "Tangan dingin",
    "it": "Pollice verde",
    "ja": "みどりの指",
    "ko": "초록 손가락",
    "pt": "Dedo verde",
    "ru": "Зелёные руки",
    "th": "มือเย็น",
    "tr": "Yeşil parmaklar",
    "vi": "Bàn tay xanh",
    "zh": "园艺高手",
    "zh-Hant": "園藝高手",
}
HINT = {
    "en": "The can in the garden is empty. Drag the watering can over the bed and let go, then eat what grows.",
    "ar": "العلبة في الحديقة فارغة. اسحب المرشّة فوق الحوض واتركها، ثم كُل ما ينمو.",
    "de": "Die Dose im Beet ist leer. Zieh die Gießkanne über das Beet, lass los und iss dann, was wächst.",
    "es": "La lata del huerto está vacía. Arrastra la regadera sobre el bancal, suéltala y come lo que crezca.",
    "fr": "La boîte du potager est vide. Glisse l'arrosoir au-dessus du carré, lâche-le, puis mange ce qui pousse.",
    "id": "Kaleng di kebun kosong. Seret penyiram ke atas bedeng, lepaskan, lalu makan yang tumbuh.",
    "it": "La lattina nell'orto è vuota. Trascina l'annaffiatoio sopra l'aiuola, lascialo e mangia ciò che cresce.",
    "ja": "畑の缶はからっぽ。じょうろを畑の上まで引っぱって指を離し、育ったものを食べよう。",
    "ko": "밭에 있는 캔은 비어 있어요. 물뿌리개를 밭 위로 끌어다 놓고, 자라난 것을 먹어요.",
    "pt": "A lata da horta está vazia. Arraste o regador sobre o canteiro, solte e coma o que crescer.",
    "ru": "Банка на грядке пуста. Перетащи лейку на грядку, отпусти и съешь то, что вырастет.",
    "th": "กระป๋องในแปลงผักว่างเปล่า ลากบัวรดน้ำไปเหนือแปลงแล้วปล่อย จากนั้นกินสิ่งที่งอกขึ้นมา",
    "tr": "Bahçedeki kutu boş. Kovayı tarhın üstüne sürükleyip bırak, sonra yetişeni ye.",
    "vi": "Lon trong vườn trống rỗng. Kéo bình tưới lên luống rồi thả ra, sau đó ăn thứ mọc lên.",
    "zh": "菜园里的罐头是空的。把喷壶拖到菜畦上方松手，然后吃掉长出来的东西。",
    "zh-Hant": "菜園裡的罐頭是空的。把澆水壺拖到菜畦上方鬆手，然後吃掉長出來的東西。",
}

ROOF_TOP = -0.7  # the passage's roof, from x = -2.6 to the right bank
DOG_X = 0.3
BED_X = -4.0     # the garden bed, on the ground between the left bank and the passage, clear of the stick
# The can's parent: the script pours at (2.77, -0.64) in the parent's frame, which puts the rose of
# the tipped can over the bed and the shower on the can lying in it.
GARDEN = (BED_X + 0.2 - 1.185 - 2.77, -0.36)
CAN_AT = (-1.6, ROOF_TOP)  # where the watering can waits, world: on the roof

DECO = {
    # A raised bed of dark soil with a row of drooping sprouts; origin at its foot, 2.2 wide.
    "GardenBed": [rrect(0, 0.16, 2.2, 0.34, "#8B5A2B", 0.1),
                  ellipse(0, 0.34, 2.0, 0.26, "#5B3A22", 0.03),
                  ellipse(-0.5, 0.38, 0.4, 0.1, "#6E4A2E", 0),
                  ellipse(0.55, 0.36, 0.36, 0.08, "#6E4A2E", 0)]
                 + [path([[x, 0.4], [x + 0.03, 0.62], [x + 0.14, 0.66]], "#8FA65A", 0.045) for x in (-0.8, -0.15, 0.7)]
                 + [ellipse(x + 0.18, 0.64, 0.16, 0.08, "#A9B86A", 0.025, -20) for x in (-0.8, -0.15, 0.7)],
    # A little wooden sign with a drop of water on it.
    "WaterSign": [rrect(0, 0.3, 0.09, 0.6, "#8B5A2B", 0.04),
                  rrect(0, 0.72, 0.62, 0.42, "#C68642", 0.06),
                  polygon([[0, 0.9], [0.1, 0.72], [0.08, 0.62], [0, 0.58], [-0.08, 0.62], [-0.1, 0.72]], "#4FB6F0", 0.025)],
}


def build():
    can_local = [CAN_AT[0] - GARDEN[0], CAN_AT[1] - GARDEN[1]]
    return level_root(RES, [{"type": "BrainLv26", "_warnArea": ref("BedArea", "WarnArea"), "_tin": ref("Can", "Tin"),
                             "_wateringCan": ref("Garden/WateringCan", "WateringCan")}], frame(edges=True) + [
        deco("GardenBed", BED_X, GROUND_TOP, order=3),
        deco("WaterSign", -7.2, LEFT_BANK_TOP, order=3),
        instance(OBS + "Tin.prefab", "Can", BED_X + 0.35, GROUND_TOP + 0.72,
                 {"Tin": {"_tinType": 4, "players": [ref("Red")], "isRepeat": False}}),
        # Counts whatever comes in, the can's own trigger box too.
        instance(OBS + "WarnArea.prefab", "BedArea", BED_X, -1.3,
                 {"WarnArea": {"_ignoreType": 0}, "BoxCollider2D": {"size": [2.8, 2.4]}}),
        # The roof is drawn over the exit's top: the door stands inside the passage.
        instance(OBS + "Platform4.prefab", "Roof", -0.6, ROOF_TOP, {"Art:SpriteRenderer": {"sortingOrder": 6}}),
        instance(OBS + "Platform3.prefab", "Roof2", 2.1, ROOF_TOP, {"Art:SpriteRenderer": {"sortingOrder": 6}}),
        instance(OBS + "GuardDog.prefab", "Dog", DOG_X, GROUND_TOP, {"GuardControl": {
            "startPos": [-2.2, 0], "endPos": [2.2, 0], "minSpeed": 1.4, "maxSpeed": 3.2, "delayTime": 0.8,
            "rbOffSet": [0, 0.7], "rbSize": [7, 1.4]}}),
        pass_door("Exit", ["Red"]),
        node("Garden", GARDEN[0], GARDEN[1], children=[
            instance(OBS + "WateringCan.prefab", "WateringCan", can_local[0], can_local[1])]),
        deco("Flower", 6.4, RIGHT_BANK_TOP),
        deco("Bush", 8.2, RIGHT_BANK_TOP),
        cat("Red", "red", -8.4, LEFT_BANK_TOP),
    ])

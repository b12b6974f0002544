"""Cellar Door: the meadow's door never opens; the exit is in a cellar under the ground. A cat that
drops into the hole lifts the whole level into view of the cellar (level script BrainLv22)."""
from levellib import (GROUND_TOP, LEFT_BANK_TOP, OBS, RIGHT_BANK_TOP, cat, deco, ellipse, frame, instance,
                      key_door, level_root, path, polygon, ref, rrect)

RES = "022"
FLAG = "drop into the cellar"
TITLE = {
    "en": "Cellar Door",
    "ar": "باب القبو",
    "de": "Die Kellertür",
    "es": "La puerta del sótano",
    "fr": "La porte de la cave",
    "id": "Pintu ruang bawah tanah",
    "it": "La porta della cantina",
    "ja": "地下室のとびら",
    "ko": "지하실 문",
    "pt": "A porta do porão",
    "ru": "Дверь в подвал",
    "th": "ประตูห้องใต้ดิน",
    "tr": "Mahzen kapısı",
    "vi": "Cửa hầm",
    "zh": "地窖的门",
    "zh-Hant": "地窖的門",
}
HINT = {
    "en": "That door will never open. Not every hole is a trap: drop down and see where it leads.",
    "ar": "ذلك الباب لن يُفتح أبدًا. ليست كل حفرة فخًّا: انزل وانظر إلى أين تؤدي.",
    "de": "Diese Tür geht nie auf. Nicht jedes Loch ist eine Falle: Lass dich fallen und sieh, wohin es führt.",
    "es": "Esa puerta no se abrirá nunca. No todo agujero es una trampa: déjate caer y mira adónde lleva.",
    "fr": "Cette porte ne s'ouvrira jamais. Tous les trous ne sont pas des pièges : saute dedans et vois où il mène.",
    "id": "Pintu itu tak akan pernah terbuka. Tidak semua lubang itu jebakan: turunlah dan lihat ke mana arahnya.",
    "it": "Quella porta non si aprirà mai. Non tutti i buchi sono trappole: lasciati cadere e guarda dove porta.",
    "ja": "あのドアは絶対に開かない。穴がすべてワナとは限らない。下りて、どこへ続くか見てみよう。",
    "ko": "저 문은 절대 열리지 않아요. 모든 구멍이 함정은 아니에요. 내려가서 어디로 이어지는지 보세요.",
    "pt": "Essa porta nunca vai abrir. Nem todo buraco é uma armadilha: desça e veja aonde ele leva.",
    "ru": "Эта дверь никогда не откроется. Не каждая яма — ловушка: спрыгни и посмотри, куда она ведёт.",
    "th": "ประตูบานนั้นไม่มีวันเปิด ไม่ใช่ทุกหลุมที่เป็นกับดัก ลองกระโดดลงไปดูว่ามันพาไปไหน",
    "tr": "O kapı asla açılmayacak. Her çukur tuzak değildir: aşağı atla ve nereye çıktığına bak.",
    "vi": "Cánh cửa đó sẽ không bao giờ mở. Không phải cái hố nào cũng là bẫy: nhảy xuống xem nó dẫn đến đâu.",
    "zh": "那扇门永远不会开。不是每个洞都是陷阱：跳下去看看通向哪里。",
    "zh-Hant": "那扇門永遠不會開。不是每個洞都是陷阱：跳下去看看通向哪裡。",
}

HOLE = 1.0           # half-width of the hole in the ground, around x = 0
GROUND_DEPTH = 2.4   # the meadow's ground pieces: their underside is the cellar's ceiling
CELLAR_FLOOR = GROUND_TOP - GROUND_DEPTH - 1.8   # -7.2: below the screen until the level rises 3
EXIT_X = 5.0

DECO = {
    # The cellar's back wall: dark stones from the floor to the ceiling; origin at its foot.
    "CellarWall": [rrect(0, 1.15, 22, 2.3, "#6E5A47", 0.04, 0)] +
                  [rrect(x + (0.45 if row % 2 else 0), 0.35 + row * 0.55, 0.8, 0.42, "#7D6752", 0.1, 0.02)
                   for row in range(4) for x in [i * 0.95 - 10.5 for i in range(22)]],
    # A lantern hanging from a chain, glowing; origin at the chain's top.
    "Lantern": [path([[0, 0], [0, -0.35]], "#4A4036", 0.04),
                ellipse(0, -0.68, 0.9, 0.9, "#FFE8A040", 0),
                rrect(0, -0.68, 0.34, 0.44, "#FFD66B", 0.08),
                rrect(0, -0.42, 0.42, 0.08, "#4A4036", 0.03),
                rrect(0, -0.94, 0.42, 0.08, "#4A4036", 0.03)],
    # A rope ladder hanging into the hole: the way down; origin at its top.
    "RopeLadder": [path([[-0.25, 0], [-0.25, -2.2]], "#A47648", 0.05),
                   path([[0.25, 0], [0.25, -2.2]], "#A47648", 0.05)] +
                  [path([[-0.25, -0.3 - i * 0.45], [0.25, -0.3 - i * 0.45]], "#C68642", 0.07) for i in range(5)],
    # A barrel on its end; origin at its foot.
    "Barrel": [rrect(0, 0.45, 0.7, 0.9, "#A0673A", 0.18),
               rrect(0, 0.22, 0.74, 0.07, "#5B5B5B", 0.03),
               rrect(0, 0.68, 0.74, 0.07, "#5B5B5B", 0.03),
               path([[-0.12, 0.1], [-0.12, 0.8]], "#8A5630", 0.03),
               path([[0.14, 0.1], [0.14, 0.8]], "#8A5630", 0.03)],
}


def ground(name, prefab, x):
    return instance(OBS + prefab + ".prefab", name, x, GROUND_TOP)


def build():
    return level_root(RES, [{"type": "BrainLv22", "_bottomArea": ref("BottomArea", "WarnArea")}],
                      frame(ground=None, edges=True) + [
        # The meadow, broken by the hole; each side reaches past every window's edge.
        ground("GroundLeft", "Ground10", -HOLE - 5), ground("GroundFarLeft", "Ground6", -HOLE - 13),
        ground("GroundRight", "Ground10", HOLE + 5), ground("GroundFarRight", "Ground6", HOLE + 13),
        # The cellar under it, with its own floor.
        deco("CellarWall", 0, CELLAR_FLOOR, order=-5),
        instance(OBS + "GroundFrame.prefab", "CellarFloor", 0, CELLAR_FLOOR),
        deco("Lantern", -4.0, GROUND_TOP - GROUND_DEPTH, order=3),
        deco("Lantern", 7.0, GROUND_TOP - GROUND_DEPTH, order=3),
        deco("Barrel", -6.5, CELLAR_FLOOR, order=3),
        deco("Barrel", -5.7, CELLAR_FLOOR, order=3, scale=0.85),
        deco("RopeLadder", -HOLE + 0.35, GROUND_TOP, order=-1),
        instance(OBS + "Next.prefab", "Exit", EXIT_X, CELLAR_FLOOR + 0.8, {
            "Next": {"players": [ref("Red")], "rbOffSet": [0, 0], "rbSize": [1.4, 2.2]}}),
        # Falling through the hole, a cat meets this area under the ground's underside.
        instance(OBS + "WarnArea.prefab", "BottomArea", 0, GROUND_TOP - GROUND_DEPTH - 0.4,
                 {"BoxCollider2D": {"size": [2 * HOLE, 0.6]}}),
        # The meadow's door: shut for good.
        key_door("Door", ["Red"]),
        deco("Sign", -3.2, GROUND_TOP),
        deco("Flower", -4.4, GROUND_TOP, scale=0.8),
        deco("Bush", 6.8, RIGHT_BANK_TOP),
        deco("Rock", 8.5, RIGHT_BANK_TOP, scale=0.8),
        cat("Red", "red", -8.2, LEFT_BANK_TOP),
    ])

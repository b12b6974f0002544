"""Pick Them Up: a row of spikes blocks the way, too long to jump; each spike comes away with a tap
(a spike row with isClickOut). Level script BrainLv30, which adds no rule of its own."""
from levellib import (GROUND_TOP, LEFT_BANK_TOP, OBS, RIGHT_BANK_TOP, cat, deco, ellipse, frame, instance,
                      key_door, level_root, path, rrect)

RES = "030"
FLAG = "tap the spikes away"
TITLE = {
    "en": "Pick Them Up",
    "ar": "التقطها",
    "de": "Aufsammeln",
    "es": "Recógelos",
    "fr": "Ramasse-les",
    "id": "Pungut saja",
    "it": "Raccoglili",
    "ja": "ひろい集めて",
    "ko": "주워 담기",
    "pt": "Pegue-os",
    "ru": "Собери их",
    "th": "เก็บออกไป",
    "tr": "Topla onları",
    "vi": "Nhặt chúng lên",
    "zh": "捡起来",
    "zh-Hant": "撿起來",
}
HINT = {
    "en": "These spikes are not stuck down. Tap them one by one to pick them up.",
    "ar": "هذه الأشواك غير مثبتة. انقر عليها واحدة تلو الأخرى لالتقاطها.",
    "de": "Diese Stacheln sind nicht festgemacht. Tippe sie nacheinander an, um sie aufzuheben.",
    "es": "Estos pinchos no están pegados. Tócalos uno a uno para recogerlos.",
    "fr": "Ces pics ne sont pas fixés. Touche-les un par un pour les ramasser.",
    "id": "Duri-duri ini tidak menempel. Ketuk satu per satu untuk memungutnya.",
    "it": "Questi spuntoni non sono fissati. Toccali uno alla volta per raccoglierli.",
    "ja": "このトゲはくっついていない。ひとつずつタップしてひろおう。",
    "ko": "이 가시들은 박혀 있지 않아요. 하나씩 톡톡 눌러 주우세요.",
    "pt": "Esses espinhos não estão presos. Toque neles um por um para pegá-los.",
    "ru": "Эти шипы не закреплены. Касайся их по одному, чтобы собрать.",
    "th": "หนามพวกนี้ไม่ได้ติดแน่น แตะทีละอันเพื่อเก็บออก",
    "tr": "Bu dikenler yere sabit değil. Toplamak için tek tek dokun.",
    "vi": "Những chiếc gai này không bị gắn chặt. Chạm từng chiếc để nhặt lên.",
    "zh": "这些尖刺没有钉牢。一根一根点掉它们。",
    "zh-Hant": "這些尖刺沒有釘牢。一根一根點掉它們。",
}

SPIKES = 7         # 0.5 each: a row of 3.5 units, more than a jump
SPIKES_X = -0.15   # from -1.9 to 1.6: clear of the joystick's corner (at 4:3 it reaches x = -2.1), which takes the taps there

DECO = {
    # A wicker basket, waiting for the spikes; origin at its foot.
    "Basket": [rrect(0, 0.3, 1.0, 0.6, "#D9A25F", 0.12),
               path([[-0.38, 0.1], [-0.38, 0.5]], "#B07A3E", 0.04),
               path([[0, 0.1], [0, 0.5]], "#B07A3E", 0.04),
               path([[0.38, 0.1], [0.38, 0.5]], "#B07A3E", 0.04),
               rrect(0, 0.58, 1.08, 0.12, "#B07A3E", 0.05),
               path([[-0.4, 0.62], [-0.3, 0.98], [0.3, 0.98], [0.4, 0.62]], "#8B5A2B", 0.05)],
}


def build():
    return level_root(RES, [{"type": "BrainLv30"}], frame(edges=True) + [
        instance(OBS + "SpikesRow.prefab", "Spikes", SPIKES_X, GROUND_TOP,
                 {"SpikesGroup": {"count": SPIKES, "isClickOut": True}}),
        key_door("Exit", ["Red"], {"_doorState": True}),
        deco("Basket", -3.6, GROUND_TOP),
        deco("Warning", -5.6, GROUND_TOP),
        deco("Bush", 6.8, RIGHT_BANK_TOP),
        deco("Flower", 8.3, RIGHT_BANK_TOP),
        cat("Red", "red", -8.2, LEFT_BANK_TOP),
    ])

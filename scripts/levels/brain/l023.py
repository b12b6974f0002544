"""Keep Jumping: the cat starts upstairs, and the only way down to the exit is through a wooden
crate plugging a hole in the floor. Six quick jumps on the crate, each within 2 s of the last,
and the next landing splits it; the cat drops through (level script BrainLv23)."""
from levellib import GROUND_TOP, OBS, OUTLINE, RIGHT_BANK_TOP, cat, deco, frame, instance, level_root, pass_door
from levellib import path, ref, rrect

RES = "023"
FLAG = "six quick jumps on the crate"
TITLE = {
    "en": "Keep Jumping",
    "ar": "واصل القفز",
    "de": "Immer weiter springen",
    "es": "Sigue saltando",
    "fr": "Saute encore",
    "id": "Terus Melompat",
    "it": "Continua a saltare",
    "ja": "とびつづけて",
    "ko": "계속 뛰어요",
    "pt": "Continue pulando",
    "ru": "Прыгай дальше",
    "th": "กระโดดต่อไป",
    "tr": "Zıplamaya devam",
    "vi": "Cứ nhảy tiếp",
    "zh": "继续跳",
    "zh-Hant": "繼續跳",
}
HINT = {
    "en": "The crate gives way to a bouncing cat. Jump on it six times in a row without stopping.",
    "ar": "الصندوق ينكسر تحت قط يقفز. اقفز عليه ست مرات متتالية دون توقف.",
    "de": "Die Kiste gibt unter einer hüpfenden Katze nach. Spring sechsmal hintereinander darauf, ohne Pause.",
    "es": "La caja cede bajo un gato que salta. Salta sobre ella seis veces seguidas sin parar.",
    "fr": "La caisse cède sous un chat qui rebondit. Saute dessus six fois de suite, sans t'arrêter.",
    "id": "Peti itu jebol oleh kucing yang terus melompat. Lompat di atasnya enam kali berturut-turut tanpa berhenti.",
    "it": "La cassa cede sotto un gatto che salta. Saltaci sopra sei volte di fila senza fermarti.",
    "ja": "はねるネコに木箱はたえられない。止まらずに6回つづけてとびはねよう。",
    "ko": "나무 상자는 통통 뛰는 고양이를 못 버텨요. 멈추지 말고 여섯 번 연달아 뛰어 보세요.",
    "pt": "A caixa cede sob um gato que pula. Pule nela seis vezes seguidas, sem parar.",
    "ru": "Ящик не выдержит прыгающую кошку. Прыгни на нём шесть раз подряд без остановки.",
    "th": "ลังไม้ทนแมวที่กระโดดไม่ไหว กระโดดบนลังหกครั้งติดกันโดยไม่หยุด",
    "tr": "Sandık zıplayan bir kediye dayanamaz. Üstünde durmadan art arda altı kez zıpla.",
    "vi": "Cái thùng không chịu nổi một chú mèo cứ nhảy. Nhảy trên nó sáu lần liền, đừng dừng lại.",
    "zh": "木箱经不起猫咪蹦跳。在上面不停地连跳六次。",
    "zh-Hant": "木箱經不起貓咪蹦跳。在上面不停地連跳六次。",
}

UPPER = 0.9                  # the upstairs floor's top: the exit and its lamps fit under it
CRATE_W, CRATE_H = 1.5, 1.2  # the crate plugs a hole as wide as itself, flush with the floor
HOLE = CRATE_W / 2
AREA_FROM, AREA_TO = 1.3, 2.6  # over the crate: a standing cat stays below it, a jumping cat enters

DECO = {
    # A board on a post with six tally marks under an arrow pointing up: jump, six times.
    "JumpSign": [rrect(0, 0.45, 0.1, 0.9, "#8B5A2B", 0.04),
                 rrect(0, 1.2, 1.5, 0.8, "#C68642", 0.1)]
                + [path([[-0.55 + 0.22 * i, 0.95], [-0.55 + 0.22 * i, 1.3]], OUTLINE, 0.09) for i in range(6)]
                + [path([[0, 1.36], [0, 1.46]], OUTLINE, 0.07),
                   {"kind": 3, "points": [[-0.17, 1.43], [0.17, 1.43], [0, 1.58]], "fill": OUTLINE, "outlineWidth": 0,
                    "outline": OUTLINE}],
}


def floor(name, x, width):
    return instance(OBS + "Platform%d.prefab" % width, name, x, UPPER)


def build():
    return level_root(RES, [{"type": "BrainLv23", "_splitWoonden": ref("Crate", "SplitWoonden"),
                             "_warnArea": ref("JumpArea", "WarnArea")}], frame(edges=True) + [
        # Upstairs: a floor from wall to wall, broken only by the crate.
        floor("FloorLeft", -6.9, 6), floor("FloorLeft2", -HOLE - 2, 4),
        floor("FloorRight", HOLE + 2, 4), floor("FloorRight2", 6.9, 6),
        instance(OBS + "SplitWoonden.prefab", "Crate", 0, UPPER - CRATE_H / 2),
        instance(OBS + "WarnArea.prefab", "JumpArea", 0, UPPER + (AREA_FROM + AREA_TO) / 2,
                 {"BoxCollider2D": {"size": [CRATE_W, AREA_TO - AREA_FROM]}}),
        deco("JumpSign", -2.4, UPPER),
        deco("Bush", -8.3, UPPER, scale=0.8),
        deco("Flower", 3.0, UPPER, scale=0.8),
        deco("Rock", 6.4, UPPER, scale=0.8),
        # Downstairs: the exit.
        deco("Flower", -4.0, GROUND_TOP, scale=0.8),
        pass_door("Exit", ["Red"]),
        deco("Rock", 6.6, RIGHT_BANK_TOP, scale=0.8),
        cat("Red", "red", -6.8, UPPER),
    ])

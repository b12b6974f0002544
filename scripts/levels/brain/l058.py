"""Step Back: a tall brick wall stands between the cat and the exit, too tall to jump; pushing on
it gets the cat nowhere, but once the cat has touched it and walks off, it crumbles (level script
BrainLv058)."""
from levellib import EXIT_X, GROUND_TOP, LEFT_BANK_TOP, OBS, RIGHT_BANK_TOP, cat, deco, frame, instance, level_root
from levellib import pass_door, ref

RES = "058"
FLAG = "touch the wall, walk away"
TITLE = {
    "en": "Step Back",
    "ar": "خطوة إلى الوراء",
    "de": "Ein Schritt zurück",
    "es": "Un paso atrás",
    "fr": "Un pas en arrière",
    "id": "Mundur Selangkah",
    "it": "Un passo indietro",
    "ja": "一歩さがって",
    "ko": "한 걸음 뒤로",
    "pt": "Um passo atrás",
    "ru": "Шаг назад",
    "th": "ถอยหนึ่งก้าว",
    "tr": "Bir adım geri",
    "vi": "Lùi một bước",
    "zh": "退一步",
    "zh-Hant": "退一步",
}
HINT = {
    "en": "Pushing will not move the wall. Touch it, then walk away from it.",
    "ar": "الدفع لن يحرّك الجدار. المسه ثم ابتعد عنه.",
    "de": "Schieben bewegt die Mauer nicht. Berühre sie und geh dann von ihr weg.",
    "es": "Empujar no moverá el muro. Tócalo y luego aléjate de él.",
    "fr": "Pousser ne fera pas bouger le mur. Touche-le, puis éloigne-toi.",
    "id": "Mendorong tidak akan menggeser tembok. Sentuh, lalu menjauhlah darinya.",
    "it": "Spingere non sposterà il muro. Toccalo, poi allontanati.",
    "ja": "押しても壁は動かない。壁にさわってから、離れてみよう。",
    "ko": "밀어도 벽은 움직이지 않아요. 벽에 닿은 다음 멀어져 보세요.",
    "pt": "Empurrar não move a parede. Toque nela e depois se afaste.",
    "ru": "Толкать стену бесполезно. Коснись её и отойди.",
    "th": "ดันไปก็ไม่ขยับ แตะกำแพงแล้วเดินถอยออกมา",
    "tr": "İtmek duvarı yerinden oynatmaz. Ona dokun, sonra uzaklaş.",
    "vi": "Đẩy thì bức tường không nhúc nhích. Chạm vào nó rồi đi ra xa.",
    "zh": "推是推不动的。碰一下墙，然后走开。",
    "zh-Hant": "推是推不動的。碰一下牆，然後走開。",
}

WALL_X = -0.6
WALL_H = 4.0  # its top at y = 1: above any jump, from the ground or from the bank


def build():
    return level_root(RES, [{"type": "BrainLv058", "_brickWall": ref("Wall", "BrickWall")}], frame() + [
        deco("Bush", -4.6, GROUND_TOP),
        deco("Flower", -3.2, GROUND_TOP),
        deco("Warning", -2.0, GROUND_TOP, scale=0.9),
        instance(OBS + "BrickWallTall.prefab", "Wall", WALL_X, GROUND_TOP + WALL_H / 2),
        deco("Flower", 0.8, GROUND_TOP, scale=0.8),
        pass_door("Exit", ["Red"]),
        deco("Rock", 6.6, RIGHT_BANK_TOP),
        deco("Bush", 8.4, RIGHT_BANK_TOP, scale=0.8),
        cat("Red", "red", -8.4, LEFT_BANK_TOP),
    ])

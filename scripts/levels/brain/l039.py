"""Apple Count: a two-dial lock on the door opens on 44, the apples on the two trees (level script
BrainLv39). The dial panel drawn here also carries the dials of 048 and 061."""
from levellib import (GROUND_TOP, LEFT_BANK_TOP, OBS, RIGHT_BANK_TOP, cat, deco, ellipse, frame, instance,
                      key_door, level_root, node, path, polygon, ref, rrect)

RES = "039"
FLAG = "dial the apples"
TITLE = {
    "en": "Apple Count",
    "ar": "عدّ التفاح",
    "de": "Äpfel zählen",
    "es": "Cuenta manzanas",
    "fr": "Compte les pommes",
    "id": "Hitung apel",
    "it": "Conta le mele",
    "ja": "リンゴを数えよう",
    "ko": "사과 세기",
    "pt": "Conte as maçãs",
    "ru": "Считаем яблоки",
    "th": "นับแอปเปิล",
    "tr": "Elma sayımı",
    "vi": "Đếm táo",
    "zh": "数苹果",
    "zh-Hant": "數蘋果",
}
HINT = {
    "en": "Count the apples on each tree: the left tree sets the left dial, the right tree the right one.",
    "ar": "عدّ التفاح على كل شجرة: الشجرة اليسرى للقرص الأيسر، واليمنى للقرص الأيمن.",
    "de": "Zähle die Äpfel an jedem Baum: der linke Baum stellt das linke Rad ein, der rechte das rechte.",
    "es": "Cuenta las manzanas de cada árbol: el árbol izquierdo marca el dial izquierdo y el derecho, el derecho.",
    "fr": "Compte les pommes de chaque arbre : l'arbre de gauche règle la molette de gauche, celui de droite l'autre.",
    "id": "Hitung apel di tiap pohon: pohon kiri untuk putaran kiri, pohon kanan untuk putaran kanan.",
    "it": "Conta le mele su ogni albero: l'albero a sinistra regola la rotella sinistra, quello a destra l'altra.",
    "ja": "それぞれの木のリンゴを数えよう。左の木は左のダイヤル、右の木は右のダイヤル。",
    "ko": "나무마다 사과를 세어 보세요. 왼쪽 나무는 왼쪽 다이얼, 오른쪽 나무는 오른쪽 다이얼이에요.",
    "pt": "Conte as maçãs de cada árvore: a árvore da esquerda define o disco da esquerda, a da direita o da direita.",
    "ru": "Сосчитай яблоки на каждом дереве: левое дерево — левый диск, правое — правый.",
    "th": "นับแอปเปิลบนต้นไม้แต่ละต้น ต้นซ้ายคือแป้นหมุนซ้าย ต้นขวาคือแป้นหมุนขวา",
    "tr": "Her ağaçtaki elmaları say: sol ağaç sol çarkı, sağ ağaç sağ çarkı belirler.",
    "vi": "Đếm táo trên mỗi cây: cây bên trái cho vòng số trái, cây bên phải cho vòng số phải.",
    "zh": "数一数每棵树上的苹果：左边的树对应左边的转盘，右边的树对应右边的。",
    "zh-Hant": "數一數每棵樹上的蘋果：左邊的樹對應左邊的轉盤，右邊的樹對應右邊的。",
}

METAL = "#7E8C99"
METAL_DARK = "#5B6772"
DIAL_Y = -0.4      # the dials' centre: above a walking cat's head
DIAL_STEP = 0.85   # each dial this far either side of the panel's centre

DECO = {
    # A steel panel on a post that the two dials sit on; origin at the post's foot, the panel's
    # centre 2.6 above it.
    "DialPanel": [rrect(0, 0.7, 0.22, 1.4, METAL_DARK, 0.05),
                  rrect(0, 2.6, 3.9, 2.4, METAL, 0.22),
                  rrect(0, 2.6, 3.6, 2.1, "#9DAAB6", 0.16, 0.03)]
                 + [ellipse(x, y, 0.14, 0.14, METAL_DARK, 0.02) for x in (-1.75, 1.75) for y in (1.6, 3.6)],
    # A one-dial box on a post, the same steel; the dial's centre 2.4 above the foot.
    "DialBox": [rrect(0, 0.7, 0.2, 1.4, METAL_DARK, 0.05),
                rrect(0, 2.4, 2.0, 2.3, METAL, 0.22),
                rrect(0, 2.4, 1.75, 2.05, "#9DAAB6", 0.16, 0.03)]
               + [ellipse(x, y, 0.13, 0.13, METAL_DARK, 0.02) for x in (-0.82, 0.82) for y in (1.4, 3.4)],
    # A round apple tree without its apples; origin at the trunk's foot.
    "AppleTree": [path([[0.0, 0.0], [0.05, 0.8], [-0.02, 1.55]], "#8B5A2B", 0.34),
                  path([[0.0, 1.2], [0.45, 1.6]], "#8B5A2B", 0.14),
                  ellipse(-0.75, 2.0, 1.5, 1.2, "#4E9A3A"), ellipse(0.75, 2.0, 1.5, 1.2, "#4E9A3A"),
                  ellipse(0.0, 2.55, 2.1, 1.6, "#5DAA48"), ellipse(-0.5, 2.9, 0.7, 0.35, "#7CCB5B", 0)],
    # A red apple with a leaf; origin at its centre.
    "Apple": [ellipse(0, 0, 0.42, 0.4, "#E23B3B"), path([[0, 0.17], [0.03, 0.3]], "#6B3E1E", 0.05),
              ellipse(0.12, 0.3, 0.16, 0.08, "#7CCB5B", 0.02, 25), ellipse(-0.09, 0.07, 0.1, 0.07, "#FF9A8C", 0)],
}

# Apples on a tree, from its foot: four on each.
APPLES = [(-0.8, 1.95), (0.55, 2.85), (-0.15, 2.35), (0.85, 1.85)]


def apple_tree(name, x, y, apples):
    return [deco("AppleTree", x, y, order=0)] + [deco("Apple", x + dx, y + dy, order=1) for dx, dy in apples]


def dial_prototype():
    """The dial template the script copies into the game's top layer, kept switched off here."""
    return instance(OBS + "GameNumberField.prefab", "Dial", active=False)


def build():
    return level_root(RES, [{"type": "BrainLv39", "_keyDoor": ref("Exit", "KeyDoor"), "_inputUi": ref("Dial"),
                             "_inputArea_l": ref("Lock/Left"), "_inputArea_r": ref("Lock/Right")}], frame() + [
        *apple_tree("LeftTree", -4.4, GROUND_TOP, APPLES),
        *apple_tree("RightTree", 7.4, RIGHT_BANK_TOP, APPLES),
        deco("DialPanel", 0, GROUND_TOP, order=1),
        node("Lock", 0, DIAL_Y, children=[node("Left", -DIAL_STEP, 0), node("Right", DIAL_STEP, 0)]),
        dial_prototype(),
        key_door("Exit", ["Red"]),
        deco("Flower", -2.4, GROUND_TOP),
        deco("Flower", -1.9, GROUND_TOP, scale=0.8),
        deco("Rock", 5.4, RIGHT_BANK_TOP, scale=0.7),
        cat("Red", "red", -8.2, LEFT_BANK_TOP),
    ])

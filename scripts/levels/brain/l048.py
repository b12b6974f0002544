"""Many Arms: the two-dial lock again, on 85 this time: the octopus's arms and the starfish's
(level script BrainLv48)."""
import math

from levellib import (GROUND_TOP, LEFT_BANK_TOP, RIGHT_BANK_TOP, cat, deco, ellipse, frame, key_door, level_root,
                      node, path, polygon, ref)

from brain.l039 import DIAL_STEP, DIAL_Y, dial_prototype

RES = "048"
FLAG = "dial the arms"
TITLE = {
    "en": "Many Arms",
    "ar": "أذرع كثيرة",
    "de": "Viele Arme",
    "es": "Muchos brazos",
    "fr": "Plein de bras",
    "id": "Banyak lengan",
    "it": "Tante braccia",
    "ja": "たくさんのうで",
    "ko": "팔이 많아요",
    "pt": "Muitos braços",
    "ru": "Много рук",
    "th": "แขนเยอะแยะ",
    "tr": "Bir sürü kol",
    "vi": "Nhiều cánh tay",
    "zh": "好多手臂",
    "zh-Hant": "好多手臂",
}
HINT = {
    "en": "Count the arms: the octopus sets the left dial, the starfish the right one.",
    "ar": "عدّ الأذرع: الأخطبوط للقرص الأيسر، ونجم البحر للقرص الأيمن.",
    "de": "Zähle die Arme: der Krake stellt das linke Rad ein, der Seestern das rechte.",
    "es": "Cuenta los brazos: el pulpo marca el dial izquierdo y la estrella de mar, el derecho.",
    "fr": "Compte les bras : la pieuvre règle la molette de gauche, l'étoile de mer celle de droite.",
    "id": "Hitung lengannya: gurita untuk putaran kiri, bintang laut untuk putaran kanan.",
    "it": "Conta le braccia: il polpo regola la rotella sinistra, la stella marina quella destra.",
    "ja": "うでを数えよう。タコは左のダイヤル、ヒトデは右のダイヤル。",
    "ko": "팔을 세어 보세요. 문어는 왼쪽 다이얼, 불가사리는 오른쪽 다이얼이에요.",
    "pt": "Conte os braços: o polvo define o disco da esquerda, a estrela-do-mar o da direita.",
    "ru": "Сосчитай руки: осьминог — левый диск, морская звезда — правый.",
    "th": "นับแขนดู ปลาหมึกยักษ์คือแป้นหมุนซ้าย ปลาดาวคือแป้นหมุนขวา",
    "tr": "Kolları say: ahtapot sol çarkı, deniz yıldızı sağ çarkı belirler.",
    "vi": "Đếm số tay: bạch tuộc cho vòng số trái, sao biển cho vòng số phải.",
    "zh": "数一数手臂：章鱼对应左边的转盘，海星对应右边的。",
    "zh-Hant": "數一數手臂：章魚對應左邊的轉盤，海星對應右邊的。",
}

OCTOPUS = "#B565C9"
OCTOPUS_LIGHT = "#D59BE3"
STAR = "#F59A3C"


def octopus_arm(i):
    """One of eight arms spread out on the ground below the head, far enough apart to count, each
    tip curling outwards."""
    t = (i - 3.5) / 3.5                  # -1 .. 1, left to right
    base = [0.3 * t, 0.62]
    end = [1.15 * t, 0.1]
    mid = [0.75 * t, 0.34 - 0.06 * abs(t)]
    side = 1 if t > 0 else -1
    tip = [end[0] + 0.16 * side, 0.26]
    return path([base, mid, end, tip], OCTOPUS, 0.13)


def star_points(arms, outer, inner, cx, cy, turn=90):
    pts = []
    for k in range(arms * 2):
        r = outer if k % 2 == 0 else inner
        a = math.radians(turn + k * 180 / arms)
        pts.append([round(cx + r * math.cos(a), 3), round(cy + r * math.sin(a), 3)])
    return pts


DECO = {
    # An octopus sitting on its eight curled arms; origin at its foot.
    "Octopus": [octopus_arm(i) for i in range(8)]
               + [ellipse(0, 1.05, 1.0, 1.05, OCTOPUS), ellipse(-0.2, 1.3, 0.3, 0.18, OCTOPUS_LIGHT, 0),
                  ellipse(-0.2, 0.95, 0.22, 0.26, "#FFFFFF", 0.03), ellipse(0.2, 0.95, 0.22, 0.26, "#FFFFFF", 0.03),
                  ellipse(-0.17, 0.93, 0.1, 0.13, "#2B1B14", 0), ellipse(0.23, 0.93, 0.1, 0.13, "#2B1B14", 0),
                  path([[-0.1, 0.72], [0.0, 0.68], [0.1, 0.72]], "#7A3B8C", 0.04)],
    # A five-armed starfish standing on two arms; origin at its foot.
    "Starfish": [polygon(star_points(5, 0.62, 0.27, 0, 0.52), STAR)]
                + [ellipse(x, y, 0.07, 0.07, "#FFD08A", 0) for x, y in
                   [(0, 0.52), (0, 0.85), (0.3, 0.62), (-0.3, 0.62), (0.18, 0.3), (-0.18, 0.3)]],
}


def build():
    return level_root(RES, [{"type": "BrainLv48", "_keyDoor": ref("Exit", "KeyDoor"), "_inputUi": ref("Dial"),
                             "_inputArea_l": ref("Lock/Left"), "_inputArea_r": ref("Lock/Right")}], frame() + [
        deco("Octopus", -3.5, GROUND_TOP, order=1, scale=1.3),
        deco("Starfish", 7.3, RIGHT_BANK_TOP, order=1, scale=1.3),
        deco("DialPanel", 0, GROUND_TOP, order=1),
        node("Lock", 0, DIAL_Y, children=[node("Left", -DIAL_STEP, 0), node("Right", DIAL_STEP, 0)]),
        dial_prototype(),
        key_door("Exit", ["Red"]),
        deco("Flower", -1.2, GROUND_TOP),
        deco("Bush", 5.3, RIGHT_BANK_TOP, scale=0.7),
        deco("Flower", 8.8, RIGHT_BANK_TOP),
        cat("Red", "red", -8.2, LEFT_BANK_TOP),
    ])

"""Pick a Number: the cat is stranded on a high plateau behind a glass wall; four balloons carry
the numbers 25, 60, 80 and 1000, and a jump into any balloon's string takes the whole plateau
down to the ground (level script BrainLv62)."""
from levellib import (EXIT_X, GROUND_TOP, OBS, RIGHT_BANK_TOP, cat, deco, ellipse, frame, instance, key_door,
                      level_root, node, path, polygon, ref, rrect)

RES = "062"
FLAG = "jump to a balloon"
TITLE = {
    "en": "Pick a Number",
    "ar": "اختر رقمًا",
    "de": "Such dir eine Zahl aus",
    "es": "Elige un número",
    "fr": "Choisis un nombre",
    "id": "Pilih angka",
    "it": "Scegli un numero",
    "ja": "数字をえらんで",
    "ko": "숫자를 골라요",
    "pt": "Escolha um número",
    "ru": "Выбери число",
    "th": "เลือกตัวเลข",
    "tr": "Bir sayı seç",
    "vi": "Chọn một con số",
    "zh": "选个数字",
    "zh-Hant": "選個數字",
}
HINT = {
    "en": "Any number will do: jump up into a balloon's string and the ground gives way.",
    "ar": "أي رقم يفي بالغرض: اقفز إلى خيط أي بالون وستنخفض الأرض.",
    "de": "Jede Zahl ist richtig: Spring an die Schnur eines Ballons, und der Boden sinkt.",
    "es": "Cualquier número sirve: salta hasta el hilo de un globo y el suelo bajará.",
    "fr": "N'importe quel nombre fait l'affaire : saute jusqu'à la ficelle d'un ballon et le sol s'enfonce.",
    "id": "Angka mana pun boleh: lompat ke tali balon dan tanahnya turun.",
    "it": "Va bene qualsiasi numero: salta fino al filo di un palloncino e il terreno scende.",
    "ja": "どの数字でもいい。風船のひもにジャンプすれば、地面が下がるよ。",
    "ko": "아무 숫자나 괜찮아요. 풍선 줄까지 점프하면 땅이 내려가요.",
    "pt": "Qualquer número serve: pule até o barbante de um balão e o chão desce.",
    "ru": "Подойдёт любое число: допрыгни до ниточки шарика, и земля опустится.",
    "th": "เลขไหนก็ได้ กระโดดไปแตะเชือกลูกโป่งแล้วพื้นจะยุบลง",
    "tr": "Hangi sayı olsa olur: bir balonun ipine zıpla, zemin alçalsın.",
    "vi": "Số nào cũng được: nhảy lên chạm dây bóng bay là mặt đất sẽ hạ xuống.",
    "zh": "哪个数字都行：跳起来碰到气球的绳子，地面就会降下去。",
    "zh-Hant": "哪個數字都行：跳起來碰到氣球的繩子，地面就會降下去。",
}

PLATEAU_TOP = 0.6      # the cat's high ground
PLATEAU_END = 0.2      # its right edge, where the glass stands
LOW_TOP = GROUND_TOP + 0.5   # where the plateau comes to rest, half a unit proud of the ground
ROAD_Y = -6.513        # the script's target for the road's local y
HOLDER_Y = LOW_TOP - ROAD_Y
BALLOON_XS = (-5.0, -3.6, -2.2, -0.8)   # 25, 60, 80, 1000; clear of the joystick once down
BALLOON_Y = 3.2        # the balloon's centre, where its number hangs: below the title bubble
STRING_END = 2.2       # a standing cat's head is at 1.7; a jump reaches 3.5
COLOURS = ("#E94B4B", "#4B8FE9", "#5DBB4C", "#F2C230")


def balloon(fill):
    """A balloon on a string; origin at its centre, the string's end 1.15 below."""
    return [path([[0, -0.6], [0.06, -0.85], [-0.04, -1.0], [0.02, -1.15]], "#6B4E3D", 0.03),
            polygon([[-0.08, -0.66], [0.08, -0.66], [0.0, -0.56]], fill, 0.03),
            ellipse(0, 0, 1.1, 1.25, fill), ellipse(-0.25, 0.3, 0.22, 0.32, "#FFFFFF", 0, -25)]


DECO = {"Balloon%d" % i: balloon(c) for i, c in enumerate(COLOURS)}
# A pane of glass hanging from above the window, too tall to jump over, its lower edge framed in
# steel; origin at that edge.
DECO["GlassPane"] = [rrect(0, 4.0, 0.3, 8.0, "#CFEFFF", 0.06, 0.04),
                     path([[-0.05, 0.5], [-0.05, 7.4]], "#FFFFFF", 0.05),
                     rrect(0, 0.06, 0.36, 0.12, "#7E8C99", 0.05, 0.03)]


def number_label():
    """The label the script copies into the game's top layer for each number, kept off here."""
    text = {"type": "Label", "text": "", "fontSize": 44, "color": "#3D291FFF"}
    return node("NumberLabel", components=[{"type": "Canvas", "sortingOrder": -10}], active=False, children=[
        node("Text", components=[{"type": "RectTransform", "sizeDelta": [150, 80]}, text])])


def build():
    areas, spots, art = [], [], []
    for i, x in enumerate(BALLOON_XS):
        art.append(deco("Balloon%d" % i, x, BALLOON_Y, order=2))
        spots.append(node("Number%d" % i, x, BALLOON_Y))
        # The string's end: a small box a jump reaches and a walk does not.
        areas.append(node("String%d" % i, x, STRING_END, components=[
            {"type": "WarnArea", "_ignoreType": 1},
            {"type": "BoxCollider2D", "isTrigger": True, "size": [0.5, 0.5]}]))
    road = node("Road", 0, PLATEAU_TOP - HOLDER_Y, children=[
        instance(OBS + "GroundFrame.prefab", "Plateau", PLATEAU_END - 15, 0)])
    glass = node("Glass", PLATEAU_END + 0.15, PLATEAU_TOP, components=[
        {"type": "BoxCollider2D", "size": [0.3, 8.0], "offset": [0, 4.0]}])
    script = {"type": "BrainLv62", "_textObj": ref("NumberLabel"), "_roadTf": ref("RoadHolder/Road"),
              "_wallBoxColl2d": ref("Glass", "BoxCollider2D"),
              "_textTf": [ref("Numbers/Number%d" % i) for i in range(4)],
              "_warnAreas": [ref("Strings/String%d" % i, "WarnArea") for i in range(4)]}
    return level_root(RES, [script], frame(left_bank=False) + [
        node("RoadHolder", 0, HOLDER_Y, children=[road]),
        deco("GlassPane", PLATEAU_END + 0.15, PLATEAU_TOP, order=3),
        glass,
        *art,
        node("Numbers", children=spots),
        node("Strings", children=areas),
        number_label(),
        key_door("Exit", ["Red"], {"_doorState": True}),
        deco("Flower", 1.4, GROUND_TOP),
        deco("Rock", 6.8, RIGHT_BANK_TOP),
        deco("Bush", 8.5, RIGHT_BANK_TOP, scale=0.8),
        cat("Red", "red", -7.6, PLATEAU_TOP),
    ])

"""Happy Birthday: one dial on the door's lock, and any digit above 3 opens it; the cake has three
candles, and a fourth lies beside it (level script BrainLv61)."""
from levellib import (GROUND_TOP, LEFT_BANK_TOP, RIGHT_BANK_TOP, cat, deco, ellipse, frame, key_door, level_root,
                      node, path, polygon, ref, rrect)

from brain.l039 import dial_prototype

RES = "061"
FLAG = "older than the candles"
TITLE = {
    "en": "Happy Birthday",
    "ar": "عيد ميلاد سعيد",
    "de": "Alles Gute zum Geburtstag",
    "es": "Feliz cumpleaños",
    "fr": "Joyeux anniversaire",
    "id": "Selamat ulang tahun",
    "it": "Buon compleanno",
    "ja": "お誕生日おめでとう",
    "ko": "생일 축하해",
    "pt": "Feliz aniversário",
    "ru": "С днём рождения",
    "th": "สุขสันต์วันเกิด",
    "tr": "İyi ki doğdun",
    "vi": "Chúc mừng sinh nhật",
    "zh": "生日快乐",
    "zh-Hant": "生日快樂",
}
HINT = {
    "en": "How old is the cat? Count every candle, the one that fell off the cake too, and set the dial.",
    "ar": "كم عمر القط؟ عدّ كل الشموع، حتى التي سقطت عن الكعكة، ثم اضبط القرص.",
    "de": "Wie alt ist die Katze? Zähle alle Kerzen, auch die vom Kuchen gefallene, und stelle das Rad ein.",
    "es": "¿Cuántos años tiene el gato? Cuenta todas las velas, también la que se cayó del pastel, y ajusta el dial.",
    "fr": "Quel âge a le chat ? Compte toutes les bougies, même celle tombée du gâteau, et règle la molette.",
    "id": "Berapa umur kucingnya? Hitung semua lilin, termasuk yang jatuh dari kue, lalu atur putarannya.",
    "it": "Quanti anni ha il gatto? Conta tutte le candeline, anche quella caduta dalla torta, e regola la rotella.",
    "ja": "ネコは何歳かな？ケーキから落ちたのも含めてロウソクを全部数えて、ダイヤルを合わせよう。",
    "ko": "고양이는 몇 살일까요? 케이크에서 떨어진 것까지 초를 모두 세어 다이얼을 맞추세요.",
    "pt": "Quantos anos tem o gato? Conte todas as velas, também a que caiu do bolo, e ajuste o disco.",
    "ru": "Сколько лет кошке? Сосчитай все свечи, и ту, что упала с торта, и поверни диск.",
    "th": "แมวอายุเท่าไร? นับเทียนทุกเล่ม รวมเล่มที่หล่นจากเค้กด้วย แล้วหมุนแป้นให้ตรง",
    "tr": "Kedi kaç yaşında? Pastadan düşen dahil bütün mumları say ve çarkı ayarla.",
    "vi": "Mèo bao nhiêu tuổi? Đếm hết nến, cả cây rơi khỏi bánh, rồi vặn vòng số.",
    "zh": "猫几岁了？把所有蜡烛都数上，连掉下蛋糕的那根也算，再转动转盘。",
    "zh-Hant": "貓幾歲了？把所有蠟燭都數上，連掉下蛋糕的那根也算，再轉動轉盤。",
}

DIAL_X, DIAL_Y = 0.2, -0.6   # the dial on its box, left of the door, above a walking cat
CANDLE = "#7FB7F2"


def candle(x, y, lit=True, rotation=0):
    body = [rrect(x, y, 0.12, 0.42, CANDLE, 0.03, 0.03, rotation)]
    if rotation:
        return body + [path([[x + 0.2, y + 0.02], [x + 0.3, y + 0.05]], "#3D291F", 0.03)]
    out = body + [path([[x, y + 0.21], [x, y + 0.28]], "#3D291F", 0.03)]
    if lit:
        out += [ellipse(x, y + 0.38, 0.14, 0.22, "#FFB02E", 0.02), ellipse(x, y + 0.35, 0.06, 0.1, "#FFF2A8", 0)]
    return out


DECO = {
    # A two-tier birthday cake with three lit candles; origin at its foot.
    "Cake": [rrect(0, 0.04, 1.9, 0.08, "#FFFFFF", 0.04, 0.03),
             rrect(0, 0.42, 1.6, 0.7, "#F48FB1", 0.12), rrect(0, 1.0, 1.1, 0.5, "#F8BBD0", 0.1)]
            + [ellipse(x, 0.74, 0.26, 0.16, "#FFFFFF", 0.02) for x in (-0.6, -0.3, 0.0, 0.3, 0.6)]
            + [ellipse(x, 1.22, 0.22, 0.13, "#FFFFFF", 0.02) for x in (-0.36, -0.12, 0.12, 0.36)]
            + [ellipse(x, 0.45, 0.12, 0.12, c, 0.02) for x, c in ((-0.45, "#FFE082"), (0.0, "#81D4FA"), (0.45, "#C5E1A5"))]
            + candle(-0.3, 1.46) + candle(0.0, 1.46) + candle(0.3, 1.46),
    # The fourth candle, fallen off the cake and out; origin at the ground below it.
    "FallenCandle": candle(0, 0.07, lit=False, rotation=90),
}


def build():
    return level_root(RES, [{"type": "BrainLv61", "_keyDoor": ref("Exit", "KeyDoor"), "_inputUi": ref("Dial"),
                             "_inputArea": ref("DialSpot")}], frame() + [
        deco("Cake", -3.4, GROUND_TOP, order=1, scale=1.2),
        deco("FallenCandle", -1.6, GROUND_TOP, order=1, scale=2.0),
        deco("DialBox", DIAL_X, GROUND_TOP, order=1),
        node("DialSpot", DIAL_X, DIAL_Y),
        dial_prototype(),
        key_door("Exit", ["Red"]),
        deco("Flower", 5.3, RIGHT_BANK_TOP),
        deco("Bush", 7.2, RIGHT_BANK_TOP),
        deco("Flower", 8.6, RIGHT_BANK_TOP, scale=0.8),
        cat("Red", "red", -8.2, LEFT_BANK_TOP),
    ])

"""Special Delivery: the door stands out of reach; drag it down to the cat."""
from levellib import GROUND_TOP, LEFT_BANK_TOP, OBS, RIGHT_BANK_TOP, cat, deco, frame, instance, level_root, ref

RES = "008"
FLAG = "drag the door down"
TITLE = {
    "en": "Special Delivery",
    "ar": "توصيل خاص",
    "de": "Sonderlieferung",
    "es": "Entrega especial",
    "fr": "Livraison spéciale",
    "id": "Kiriman khusus",
    "it": "Consegna speciale",
    "ja": "特別配達",
    "ko": "특급 배달",
    "pt": "Entrega especial",
    "ru": "Особая доставка",
    "th": "จัดส่งพิเศษ",
    "tr": "Özel teslimat",
    "vi": "Giao hàng đặc biệt",
    "zh": "特别快递",
    "zh-Hant": "特別快遞",
}
HINT = {
    "en": "If you can't reach the door, bring the door to you. Drag it down with your finger.",
    "ar": "إن لم تصل إلى الباب فأحضر الباب إليك. اسحبه إلى الأسفل بإصبعك.",
    "de": "Kommst du nicht zur Tür, hol die Tür zu dir. Zieh sie mit dem Finger nach unten.",
    "es": "Si no llegas a la puerta, trae la puerta hasta ti. Arrástrala hacia abajo con el dedo.",
    "fr": "Si tu ne peux pas atteindre la porte, amène-la à toi. Fais-la glisser vers le bas avec ton doigt.",
    "id": "Kalau tak bisa mencapai pintu, bawa pintunya kepadamu. Seret ke bawah dengan jarimu.",
    "it": "Se non arrivi alla porta, porta la porta da te. Trascinala in basso con il dito.",
    "ja": "ドアに届かないなら、ドアを呼び寄せよう。指で下へドラッグしてね。",
    "ko": "문에 닿을 수 없다면 문을 가져오세요. 손가락으로 아래로 끌어내리세요.",
    "pt": "Se você não alcança a porta, traga a porta até você. Arraste-a para baixo com o dedo.",
    "ru": "Не дотянуться до двери? Пусть дверь придёт к тебе. Потяни её пальцем вниз.",
    "th": "ถ้าไปไม่ถึงประตู ก็พาประตูมาหาเรา ใช้นิ้วลากมันลงมา",
    "tr": "Kapıya ulaşamıyorsan kapıyı sana getir. Parmağınla aşağı sürükle.",
    "vi": "Không tới được cửa thì mang cửa tới chỗ mình. Dùng ngón tay kéo nó xuống.",
    "zh": "够不着门，就把门拿过来。用手指把它往下拖。",
    "zh-Hant": "搆不著門，就把門拿過來。用手指把它往下拖。",
}

LEDGE_TOP = 1.8  # the door's ledge: far above a jump from anywhere


def build():
    door = {"players": [ref("Red")], "_doorState": True, "_isDrag": True, "_isDragLimit": True,
            # from the ledge down to the ground, and a little to either side
            "_leftBottom": [-3, GROUND_TOP - LEDGE_TOP], "_rightTop": [2, 0]}
    return level_root(RES, [{"type": "RescueGame"}], frame(edges=True) + [
        deco("Bush", -3.4, GROUND_TOP),
        deco("Flower", -1.8, GROUND_TOP),
        deco("Rock", 2.4, GROUND_TOP, scale=0.8),
        deco("Flower", 7.0, RIGHT_BANK_TOP),
        deco("Bush", 8.5, RIGHT_BANK_TOP, scale=0.8),
        instance(OBS + "Platform4.prefab", "Ledge", 0.4, LEDGE_TOP),
        instance(OBS + "KeyDoor.prefab", "Exit", 0.4, LEDGE_TOP, {"KeyDoor": door}),
        cat("Red", "red", -8.2, LEFT_BANK_TOP),
    ])

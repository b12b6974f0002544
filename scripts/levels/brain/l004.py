"""Patience: the door opens after five idle seconds."""
from levellib import EXIT_X, GROUND_TOP, RIGHT_BANK_TOP, cat, deco, frame, key_door, level_root

RES = "004"
FLAG = "wait for the door"
TITLE = {
    "en": "Patience",
    "ar": "صبر",
    "de": "Geduld",
    "es": "Paciencia",
    "fr": "Patience",
    "id": "Sabar",
    "it": "Pazienza",
    "ja": "がまん",
    "ko": "인내",
    "pt": "Paciência",
    "ru": "Терпение",
    "th": "ความอดทน",
    "tr": "Sabır",
    "vi": "Kiên nhẫn",
    "zh": "耐心",
    "zh-Hant": "耐心",
}
HINT = {
    "en": "Good things come to those who wait. Let go of everything for five seconds.",
    "ar": "من صبر ظفر. اترك كل شيء لخمس ثوانٍ.",
    "de": "Gut Ding will Weile haben. Lass fünf Sekunden lang alles los.",
    "es": "Lo bueno se hace esperar. No toques nada durante cinco segundos.",
    "fr": "Tout vient à point à qui sait attendre. Ne touche à rien pendant cinq secondes.",
    "id": "Orang sabar disayang. Jangan sentuh apa pun selama lima detik.",
    "it": "Chi aspetta ottiene. Non toccare niente per cinque secondi.",
    "ja": "待てば海路の日和あり。5秒間、何にも触らずに待とう。",
    "ko": "기다리면 좋은 일이 생겨요. 5초 동안 아무것도 만지지 마세요.",
    "pt": "Quem espera sempre alcança. Não toque em nada por cinco segundos.",
    "ru": "Терпение и труд всё перетрут. Ничего не трогай пять секунд.",
    "th": "ช้า ๆ ได้พร้าเล่มงาม ปล่อยมือจากทุกอย่างห้าวินาที",
    "tr": "Sabreden derviş muradına ermiş. Beş saniye boyunca hiçbir şeye dokunma.",
    "vi": "Kiên nhẫn sẽ được đền đáp. Đừng chạm vào gì trong năm giây.",
    "zh": "心急吃不了热豆腐。五秒钟内什么都别碰。",
    "zh-Hant": "心急吃不了熱豆腐。五秒鐘內什麼都別碰。",
}


def build():
    return level_root(RES, [{"type": "RescueGame"}], frame(edges=True) + [
        key_door("Exit", ["Red"], {"_isDelayOpen": True, "_timeSec": 5}),
        deco("Hourglass", EXIT_X, GROUND_TOP + 2.7, 4, 1.1),
        deco("Rock", -3.0, GROUND_TOP),
        deco("Bush", -1.4, GROUND_TOP, scale=0.9),
        deco("Flower", 7.0, RIGHT_BANK_TOP),
        deco("Bush", 8.4, RIGHT_BANK_TOP),
        cat("Red", "red", 0.5, GROUND_TOP),
    ])

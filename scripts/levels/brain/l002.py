"""Knock Knock: three short taps on the door open it (the taps may follow each other slowly)."""
from levellib import GROUND_TOP, LEFT_BANK_TOP, RIGHT_BANK_TOP, cat, deco, frame, key_door, level_root

RES = "002"
FLAG = "knock three times"
TITLE = {
    "en": "Knock Knock",
    "ar": "طق طق",
    "de": "Klopf, klopf",
    "es": "Toc, toc",
    "fr": "Toc toc",
    "id": "Tok tok",
    "it": "Toc toc",
    "ja": "トントン",
    "ko": "똑똑",
    "pt": "Toc, toc",
    "ru": "Тук-тук",
    "th": "ก๊อก ก๊อก",
    "tr": "Tık tık",
    "vi": "Cốc cốc",
    "zh": "咚咚咚",
    "zh-Hant": "叩叩叩",
}
HINT = {
    "en": "Doors like a polite knock. Give the door three short taps.",
    "ar": "الأبواب تحب الطرق المهذب. انقر على الباب ثلاث نقرات قصيرة.",
    "de": "Türen mögen höfliches Klopfen. Tippe dreimal kurz auf die Tür.",
    "es": "A las puertas les gusta que llamen con educación. Da tres toques cortos a la puerta.",
    "fr": "Les portes aiment qu'on frappe poliment. Donne trois petits coups sur la porte.",
    "id": "Pintu suka ketukan yang sopan. Ketuk pintu tiga kali dengan singkat.",
    "it": "Alle porte piace chi bussa con garbo. Tocca la porta tre volte, brevemente.",
    "ja": "ドアは礼儀正しいノックが好き。ドアを3回、軽くタップしよう。",
    "ko": "문은 예의 바른 노크를 좋아해요. 문을 짧게 세 번 톡톡 두드려 보세요.",
    "pt": "Portas gostam de uma batida educada. Dê três toques rápidos na porta.",
    "ru": "Двери любят вежливый стук. Коротко коснись двери три раза.",
    "th": "ประตูชอบการเคาะอย่างสุภาพ แตะประตูสั้น ๆ สามครั้ง",
    "tr": "Kapılar kibar bir vuruşu sever. Kapıya üç kez kısaca dokun.",
    "vi": "Cánh cửa thích được gõ lịch sự. Chạm nhanh vào cửa ba lần.",
    "zh": "门喜欢礼貌的敲门声。快速点门三下。",
    "zh-Hant": "門喜歡禮貌的敲門聲。快速點門三下。",
}


def build():
    return level_root(RES, [{"type": "RescueGame"}], frame(edges=True) + [
        key_door("Exit", ["Red"], {"_isClickTouch": True, "_clickCount": 3}),
        deco("Bush", -3.6, GROUND_TOP),
        deco("Flower", -1.6, GROUND_TOP),
        deco("Flower", -1.1, GROUND_TOP, scale=0.8),
        deco("Sign", 0.9, GROUND_TOP),
        deco("Rock", 7.2, RIGHT_BANK_TOP),
        deco("Bush", 8.6, RIGHT_BANK_TOP, scale=0.8),
        cat("Red", "red", -8.2, LEFT_BANK_TOP),
    ])

"""True Colours: the scanning door counts only the green cat."""
from levellib import (GROUND_TOP, LEFT_BANK_TOP, RIGHT_BANK_TOP, SCAN_GREEN, cat, deco, frame, level_root,
                      scan_door)

RES = "005"
FLAG = "the green cat scans"
TITLE = {
    "en": "True Colours",
    "ar": "الألوان الحقيقية",
    "de": "Wahre Farben",
    "es": "Colores verdaderos",
    "fr": "Vraies couleurs",
    "id": "Warna sejati",
    "it": "Veri colori",
    "ja": "本当の色",
    "ko": "진짜 색깔",
    "pt": "Cores verdadeiras",
    "ru": "Истинный цвет",
    "th": "สีที่แท้จริง",
    "tr": "Gerçek renkler",
    "vi": "Đúng màu",
    "zh": "本色",
    "zh-Hant": "本色",
}
HINT = {
    "en": "The scanner only knows one colour. Look at its light, then switch to the cat that matches.",
    "ar": "الماسح لا يعرف إلا لونًا واحدًا. انظر إلى ضوئه ثم بدّل إلى القط المطابق.",
    "de": "Der Scanner kennt nur eine Farbe. Sieh dir sein Licht an und wechsle zur passenden Katze.",
    "es": "El escáner solo conoce un color. Mira su luz y cambia al gato que coincide.",
    "fr": "Le scanner ne connaît qu'une couleur. Regarde sa lumière, puis passe au chat assorti.",
    "id": "Pemindai hanya kenal satu warna. Lihat lampunya, lalu ganti ke kucing yang cocok.",
    "it": "Lo scanner conosce un solo colore. Guarda la sua luce, poi passa al gatto giusto.",
    "ja": "スキャナーが知っている色はひとつだけ。ライトの色を見て、同じ色のネコに切り替えよう。",
    "ko": "스캐너는 한 가지 색만 알아요. 불빛을 보고 같은 색 고양이로 바꾸세요.",
    "pt": "O scanner só conhece uma cor. Olhe a luz dele e troque para o gato da mesma cor.",
    "ru": "Сканер знает только один цвет. Посмотри на его огонёк и выбери кошку того же цвета.",
    "th": "เครื่องสแกนรู้จักแค่สีเดียว ดูสีไฟของมัน แล้วสลับไปเป็นแมวสีเดียวกัน",
    "tr": "Tarayıcı tek bir renk tanır. Işığına bak, sonra o renkteki kediye geç.",
    "vi": "Máy quét chỉ nhận một màu. Xem đèn của nó rồi đổi sang chú mèo cùng màu.",
    "zh": "扫描器只认一种颜色。看看它的灯光，再切换到颜色相同的猫。",
    "zh-Hant": "掃描器只認一種顏色。看看它的燈光，再切換到顏色相同的貓。",
}


def build():
    return level_root(RES, [{"type": "RescueGame"}], frame(edges=True) + [
        scan_door("Exit", SCAN_GREEN, ["Green"]),
        deco("Flower", -0.6, GROUND_TOP),
        deco("Flower", 0.0, GROUND_TOP, scale=0.8),
        deco("Rock", 7.0, RIGHT_BANK_TOP),
        deco("Bush", 8.6, RIGHT_BANK_TOP, scale=0.8),
        cat("Red", "red", -8.2, LEFT_BANK_TOP),
        cat("Blue", "blue", -4.2, GROUND_TOP),
        cat("Green", "green", -2.4, GROUND_TOP),
    ])

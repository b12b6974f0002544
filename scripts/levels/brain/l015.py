"""Red Light: a killing searchlight hangs over the road and bars it with a red beam. Hold a finger
on the lamp to cover it, and walk the cat through while the beam is out."""
from levellib import (GROUND_TOP, LEFT_BANK_TOP, OBS, RIGHT_BANK_TOP, cat, deco, frame, instance, level_root,
                      pass_door)

RES = "015"
FLAG = "cover the killing lamp with a finger"
TITLE = {
    "en": "Red Light",
    "ar": "الضوء الأحمر",
    "de": "Rotes Licht",
    "es": "Luz roja",
    "fr": "Feu rouge",
    "id": "Lampu merah",
    "it": "Luce rossa",
    "ja": "赤い光",
    "ko": "빨간 불빛",
    "pt": "Luz vermelha",
    "ru": "Красный свет",
    "th": "แสงสีแดง",
    "tr": "Kırmızı ışık",
    "vi": "Ánh sáng đỏ",
    "zh": "红光",
    "zh-Hant": "紅光",
}
HINT = {
    "en": "The red beam is deadly. Hold your finger on the lamp to cover it, and walk through while it is dark.",
    "ar": "الشعاع الأحمر قاتل. ضع إصبعك على المصباح لتغطيه، وامشِ من خلاله ما دام مطفأً.",
    "de": "Der rote Strahl ist tödlich. Halte den Finger auf die Lampe, um sie abzudecken, und geh durch, solange es dunkel ist.",
    "es": "El rayo rojo es mortal. Mantén el dedo sobre la lámpara para taparla y pasa mientras está apagada.",
    "fr": "Le rayon rouge est mortel. Garde le doigt sur la lampe pour la couvrir, et passe tant qu'elle est éteinte.",
    "id": "Sinar merah itu mematikan. Tahan jarimu di lampu untuk menutupnya, lalu lewat selagi gelap.",
    "it": "Il raggio rosso è letale. Tieni il dito sulla lampada per coprirla e passa finché è spenta.",
    "ja": "赤い光はきけん。ライトを指でおさえてかくし、暗いうちに通りぬけよう。",
    "ko": "빨간 빛줄기는 위험해요. 손가락으로 조명을 눌러 가리고, 어두운 동안 지나가세요.",
    "pt": "O raio vermelho é mortal. Segure o dedo na lâmpada para cobri-la e passe enquanto ela está apagada.",
    "ru": "Красный луч смертелен. Держи палец на лампе, чтобы закрыть её, и проходи, пока темно.",
    "th": "ลำแสงสีแดงอันตรายถึงตาย ใช้นิ้วกดค้างที่โคมไฟเพื่อปิดไว้ แล้วเดินผ่านไปตอนที่มันดับ",
    "tr": "Kırmızı ışın öldürücü. Lambayı kapatmak için parmağını üzerinde tut ve karanlıkken geç.",
    "vi": "Tia đỏ chết người. Giữ ngón tay lên đèn để che nó, rồi đi qua khi đèn tối.",
    "zh": "红色光束会致命。用手指按住灯把它挡住，趁光灭的时候走过去。",
    "zh-Hant": "紅色光束會致命。用手指按住燈把它擋住，趁光滅的時候走過去。",
}

LAMP_X, LAMP_Y = -0.6, 4.6  # hung upside down from the top of the field, shining straight down


def lamp():
    # Turned over, the head's own angle of 90 degrees points it straight down.
    n = instance(OBS + "HeadlightKill.prefab", "Lamp", LAMP_X, LAMP_Y, {"Headlight": {"initAngel": 90}})
    n["transform"]["rotation"] = 180
    return n


def build():
    return level_root(RES, [{"type": "RescueGame"}], frame(edges=True) + [
        lamp(),
        deco("Warning", -2.4, GROUND_TOP, scale=0.8),
        deco("Bush", -5.4, GROUND_TOP, scale=0.8),
        pass_door("Exit", ["Red"]),
        deco("Flower", 6.4, RIGHT_BANK_TOP),
        deco("Rock", 8.2, RIGHT_BANK_TOP),
        cat("Red", "red", -8.4, LEFT_BANK_TOP),
    ])

"""Muscle Up: a guard dog patrols the low passage in front of the exit, too low to jump over it.
On the roof of the passage stands a muscle can: a strong cat walks in and knocks the dog out."""
from levellib import GROUND_TOP, LEFT_BANK_TOP, OBS, RIGHT_BANK_TOP, cat, deco, frame, instance, level_root
from levellib import pass_door, ref

RES = "009"
FLAG = "eat the muscle can, beat the dog"
TITLE = {
    "en": "Muscle Up",
    "ar": "قوة العضلات",
    "de": "Muskelkraft",
    "es": "Músculo",
    "fr": "Gros bras",
    "id": "Otot Kawat",
    "it": "Muscoli d'acciaio",
    "ja": "ムキムキ",
    "ko": "근육 파워",
    "pt": "Músculos",
    "ru": "Сила мышц",
    "th": "พลังกล้าม",
    "tr": "Kas gücü",
    "vi": "Cơ bắp",
    "zh": "大力猫",
    "zh-Hant": "大力貓",
}
HINT = {
    "en": "The dog bites a plain cat. Climb onto the roof and eat the red can first: a strong cat knocks the dog out.",
    "ar": "الكلب يعض القط العادي. اصعد إلى السطح وكُل العلبة الحمراء أولًا: القط القوي يطرح الكلب أرضًا.",
    "de": "Der Hund beißt eine normale Katze. Klettere aufs Dach und friss zuerst die rote Dose: Eine starke Katze haut den Hund um.",
    "es": "El perro muerde a un gato normal. Sube al tejado y cómete antes la lata roja: un gato fuerte noquea al perro.",
    "fr": "Le chien mord un chat ordinaire. Monte sur le toit et mange d'abord la boîte rouge : un chat costaud assomme le chien.",
    "id": "Anjing menggigit kucing biasa. Naik ke atap dan makan kaleng merah dulu: kucing kuat bisa merobohkan anjing.",
    "it": "Il cane morde un gatto normale. Sali sul tetto e mangia prima la lattina rossa: un gatto forte mette KO il cane.",
    "ja": "ふつうのネコは犬にかまれる。屋根にのぼって赤い缶を先に食べよう。力持ちのネコなら犬をたおせる。",
    "ko": "개는 평범한 고양이를 물어요. 지붕에 올라가 빨간 캔을 먼저 먹으세요. 힘센 고양이는 개를 쓰러뜨려요.",
    "pt": "O cachorro morde um gato comum. Suba no telhado e coma antes a lata vermelha: um gato forte derruba o cachorro.",
    "ru": "Пёс кусает обычную кошку. Залезь на крышу и сначала съешь красную банку: сильная кошка вырубит пса.",
    "th": "หมากัดแมวธรรมดา ปีนขึ้นหลังคาแล้วกินกระป๋องสีแดงก่อน แมวที่แข็งแรงจะล้มหมาได้",
    "tr": "Köpek sıradan bir kediyi ısırır. Çatıya çık ve önce kırmızı kutuyu ye: güçlü bir kedi köpeği yere serer.",
    "vi": "Con chó cắn mèo thường. Trèo lên mái và ăn lon đỏ trước: mèo khỏe sẽ hạ gục con chó.",
    "zh": "狗会咬普通的猫。先爬上屋顶吃掉红色罐头，大力猫能把狗打倒。",
    "zh-Hant": "狗會咬普通的貓。先爬上屋頂吃掉紅色罐頭，大力貓能把狗打倒。",
}

ROOF_TOP = -0.7  # the passage's roof: Platform6 and Platform4, from x = -5.6 to the right bank
DOG_X = 0.0


def build():
    return level_root(RES, [{"type": "RescueGame"}], frame() + [
                deco("Warning", -6.1, GROUND_TOP, scale=0.8),
        # The roof is drawn over the exit's top: the door stands inside the passage.
        instance(OBS + "Platform6.prefab", "Roof", -2.6, ROOF_TOP, {"Art:SpriteRenderer": {"sortingOrder": 6}}),
        instance(OBS + "Platform4.prefab", "Roof2", 1.6, ROOF_TOP, {"Art:SpriteRenderer": {"sortingOrder": 6}}),
        instance(OBS + "Tin.prefab", "Can", -1.6, ROOF_TOP + 0.42,
                 {"Tin": {"_tinType": 1, "players": [ref("Red")], "isRepeat": False}}),
        instance(OBS + "GuardDog.prefab", "Dog", DOG_X, GROUND_TOP, {"GuardControl": {
            "startPos": [-2.2, 0], "endPos": [2.2, 0], "minSpeed": 1.4, "maxSpeed": 3.2, "delayTime": 0.8,
            "rbOffSet": [0, 0.7], "rbSize": [7, 1.4]}}),
        pass_door("Exit", ["Red"]),
        deco("Rock", 6.6, RIGHT_BANK_TOP),
        deco("Flower", 8.2, RIGHT_BANK_TOP),
        cat("Red", "red", -8.4, LEFT_BANK_TOP),
    ])

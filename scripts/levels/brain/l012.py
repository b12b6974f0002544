"""See-Saw: the exit stands on a ledge far above any jump from the ground or the banks. A tilting
platform rocks beside it: ride its arm up and jump from its raised end."""
from levellib import GROUND_TOP, LEFT_BANK_TOP, OBS, RIGHT_BANK_TOP, cat, deco, frame, instance, level_root, ref

RES = "012"
FLAG = "ride the tilting arm up"
TITLE = {
    "en": "See-Saw",
    "ar": "الأرجوحة",
    "de": "Wippe",
    "es": "El balancín",
    "fr": "La balançoire",
    "id": "Jungkat-jungkit",
    "it": "L'altalena",
    "ja": "シーソー",
    "ko": "시소",
    "pt": "Gangorra",
    "ru": "Качели",
    "th": "กระดานหก",
    "tr": "Tahterevalli",
    "vi": "Bập bênh",
    "zh": "跷跷板",
    "zh-Hant": "蹺蹺板",
}
HINT = {
    "en": "Stand on the far end of the tilting arm and let it lift you, then jump to the ledge at the top.",
    "ar": "قف على الطرف البعيد من الذراع المائلة ودعها ترفعك، ثم اقفز إلى الحافة في الأعلى.",
    "de": "Stell dich ans äußere Ende des kippenden Arms, lass dich hochheben und spring oben auf den Sims.",
    "es": "Ponte en el extremo del brazo que se inclina, deja que te suba y salta a la repisa arriba.",
    "fr": "Tiens-toi au bout du bras qui bascule, laisse-le te soulever, puis saute sur la corniche en haut.",
    "id": "Berdirilah di ujung lengan yang miring, biarkan ia mengangkatmu, lalu lompat ke tepian di atas.",
    "it": "Mettiti in fondo al braccio che si inclina, lasciati sollevare e salta sulla sporgenza in alto.",
    "ja": "かたむく板の先に乗って持ち上げてもらい、いちばん上で足場へジャンプしよう。",
    "ko": "기울어지는 판의 끝에 서서 올라가게 둔 다음, 꼭대기에서 선반으로 뛰어오르세요.",
    "pt": "Fique na ponta do braço que inclina, deixe que ele te levante e pule para a saliência lá em cima.",
    "ru": "Встань на дальний конец качающейся доски, дай ей поднять тебя и прыгни наверху на уступ.",
    "th": "ยืนที่ปลายแขนที่เอียง ปล่อยให้มันยกขึ้น แล้วกระโดดขึ้นหิ้งตอนอยู่สูงสุด",
    "tr": "Eğilen kolun ucunda dur, seni kaldırsın, en tepede çıkıntıya zıpla.",
    "vi": "Đứng ở đầu cánh tay nghiêng, để nó nâng bạn lên rồi nhảy lên gờ ở trên cao.",
    "zh": "站到翘板的远端让它把你抬起来，到最高处时跳上平台。",
    "zh-Hant": "站到翹板的遠端讓它把你抬起來，到最高處時跳上平台。",
}

PIVOT_X, PIVOT_Y = -2.2, GROUND_TOP + 0.35
ARM = 3.4
LEDGE_X, LEDGE_TOP = 3.2, 0.3


def build():
    return level_root(RES, [{"type": "RescueGame"}], frame() + [
        deco("Flower", -4.4, GROUND_TOP),
        instance(OBS + "AnglePlatform.prefab", "SeeSaw", PIVOT_X, PIVOT_Y, {"AnglePlatform": {
            "_platformDirection": 0, "platformWidth": ARM, "startAngle": -5, "endAngle": 26, "time": 2.2,
            "_Color": 1, "_state": 1}}),
        instance(OBS + "Platform4.prefab", "Ledge", LEDGE_X, LEDGE_TOP),
        instance(OBS + "PassDoor.prefab", "Exit", LEDGE_X + 0.6, LEDGE_TOP, {"PassDoor": {
            "players": [ref("Red")], "rbOffSet": [0, 1], "rbSize": [2.4, 2]}}),
        deco("Rock", 6.6, RIGHT_BANK_TOP),
        deco("Bush", 8.4, RIGHT_BANK_TOP, scale=0.8),
        cat("Red", "red", -8.4, LEFT_BANK_TOP),
    ])

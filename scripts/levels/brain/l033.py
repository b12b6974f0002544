"""Hitchhiker: spikes fill the floor from the left bank to the exit, far too long to jump. A UFO
hovers over the field; at the left end of the bank, behind the cat, stands a radio beacon with a
picture of the UFO. A cat that walks back to the beacon calls the UFO down: it beams the cat up and
flies it over the spikes straight into the exit (a POSITION trigger at the beacon runs the UFO's
Out flight; the exit's pass box lies on the flight's way)."""
from levellib import (GROUND_TOP, LEFT_BANK_TOP, OBS, RIGHT_BANK_TOP, cat, deco, ellipse, frame, instance,
                      level_root, pass_door, path, polygon, ref, rrect)

RES = "033"
FLAG = "walk back to the beacon and ride the UFO"
TITLE = {
    "en": "Hitchhiker",
    "ar": "مسافر بالمجان",
    "de": "Per Anhalter",
    "es": "Autoestopista",
    "fr": "Auto-stoppeur",
    "id": "Menumpang",
    "it": "Autostoppista",
    "ja": "ヒッチハイク",
    "ko": "히치하이커",
    "pt": "Carona",
    "ru": "Автостопом",
    "th": "โบกรถ",
    "tr": "Otostopçu",
    "vi": "Đi nhờ",
    "zh": "搭便车",
    "zh-Hant": "搭便車",
}
HINT = {
    "en": "The spikes are far too long to jump. Walk back to the beacon on the left and let the UFO give you a lift.",
    "ar": "الأشواك أطول بكثير من أن تقفز فوقها. ارجع إلى المنارة على اليسار ودع الطبق الطائر يوصلك.",
    "de": "Die Stacheln sind viel zu lang zum Springen. Geh zurück zum Sender links und lass dich vom UFO mitnehmen.",
    "es": "Los pinchos son demasiado largos para saltarlos. Vuelve a la baliza de la izquierda y deja que el ovni te lleve.",
    "fr": "Les pics sont bien trop longs pour sauter. Retourne à la balise à gauche et laisse l'OVNI t'emmener.",
    "id": "Durinya terlalu panjang untuk dilompati. Kembali ke suar di kiri dan biarkan UFO memberimu tumpangan.",
    "it": "Le punte sono troppo lunghe da saltare. Torna al faro a sinistra e fatti dare un passaggio dall'UFO.",
    "ja": "トゲは長すぎてとびこえられない。左のビーコンまでもどって、UFOに乗せてもらおう。",
    "ko": "가시가 너무 길어서 뛰어넘을 수 없어요. 왼쪽의 신호기로 돌아가서 UFO를 타고 가세요.",
    "pt": "Os espinhos são longos demais para pular. Volte ao farol à esquerda e deixe o OVNI te dar uma carona.",
    "ru": "Шипы слишком длинные, их не перепрыгнуть. Вернись к маяку слева, и НЛО тебя подвезёт.",
    "th": "หนามยาวเกินกว่าจะกระโดดข้ามได้ เดินกลับไปที่หอสัญญาณทางซ้าย แล้วให้ยูเอฟโอพาไป",
    "tr": "Dikenler atlanamayacak kadar uzun. Soldaki işaret direğine geri dön ve UFO seni götürsün.",
    "vi": "Hàng gai quá dài để nhảy qua. Quay lại cột tín hiệu bên trái và để UFO chở bạn đi.",
    "zh": "尖刺太长了，跳不过去。走回左边的信号塔，让飞碟载你一程。",
    "zh-Hant": "尖刺太長了，跳不過去。走回左邊的信號塔，讓飛碟載你一程。",
}

SPIKES_FROM, SPIKES_TO = -6.45, 1.5  # from the left bank's foot to just before the exit
SPIKE = 0.5  # the spike art's width: the row places its spikes side by side
UFO_AT = (-4.4, 2.2)       # where it hovers: over the spikes, below the title bubble
BEACON_X = -8.95           # behind the cat, by the wall: a cat walking to the exit never passes it
# The UFO's last stop: the carried cat hangs with its feet just above the exit's floor, and it
# enters the exit's pass box on the way down.
UFO_END = (2.3, -0.9)

DECO = {
    # A radio mast with a red lamp and a board showing a saucer: call the UFO here.
    "UfoBeacon": [
        rrect(0, 0.05, 0.56, 0.1, "#6B7280", 0.04),
        path([[-0.2, 0.08], [0, 1.55], [0.2, 0.08]], "#8D96A3", 0.07),
        path([[-0.13, 0.55], [0.13, 0.55]], "#8D96A3", 0.05), path([[-0.08, 1.0], [0.08, 1.0]], "#8D96A3", 0.05),
        path([[-0.16, 0.33], [0.12, 0.75], [-0.09, 1.15]], "#8D96A3", 0.04),
        ellipse(0, 1.66, 0.24, 0.24, "#FF4D4D"), ellipse(-0.04, 1.7, 0.08, 0.08, "#FFD0D0"),
        path([[-0.28, 1.55], [-0.38, 1.66], [-0.28, 1.77]], "#FF8A8A", 0.04),
        path([[0.28, 1.55], [0.38, 1.66], [0.28, 1.77]], "#FF8A8A", 0.04),
        # The board, on its own post.
        rrect(0.62, 0.45, 0.09, 0.9, "#8B5A2B", 0.04),
        rrect(0.62, 1.08, 0.92, 0.66, "#F3F4F6", 0.08),
        ellipse(0.62, 1.14, 0.58, 0.16, "#8E78D6"), ellipse(0.62, 1.22, 0.26, 0.2, "#C9F1FF"),
        polygon([[0.52, 1.06], [0.72, 1.06], [0.84, 0.82], [0.4, 0.82]], "#FFE066"),
        path([[0.62, 0.98], [0.62, 0.86]], "#8E78D6", 0.04),
    ],
}


def build():
    count = int(round((SPIKES_TO - SPIKES_FROM) / SPIKE))
    ufo = instance(OBS + "UFO.prefab", "Saucer", UFO_AT[0], UFO_AT[1], {"UFO": {
        "_ufoEventType": 0, "_target": ref("Red", "Cat"),
        "endPos": [round(UFO_END[0] - UFO_AT[0], 3), round(UFO_END[1] - UFO_AT[1], 3)]}})
    return level_root(RES, [{"type": "RescueGame"}], frame() + [
        instance(OBS + "SpikesRow.prefab", "Spikes", (SPIKES_FROM + SPIKES_TO) / 2, GROUND_TOP,
                 {"SpikesGroup": {"count": count}}),
        deco("UfoBeacon", BEACON_X, LEFT_BANK_TOP, order=0),
        pass_door("Exit", ["Red"]),
        deco("Rock", 6.6, RIGHT_BANK_TOP),
        deco("Flower", 8.2, RIGHT_BANK_TOP),
        cat("Red", "red", -7.3, LEFT_BANK_TOP),
        ufo,
    ])

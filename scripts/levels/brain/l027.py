"""Bring It Down: a track platform shuttles over a long bed of spikes, but it runs too high to be
reached from the cat's ledge. The whole track can be dragged with a finger, straight up and down
only (level script BrainLv27); brought down to the ledge, it carries the cat over the spikes."""
from levellib import GROUND_TOP, OBS, RIGHT_BANK_TOP, cat, deco, frame, instance, level_root, ref

RES = "027"
FLAG = "drag the track down"
TITLE = {
    "en": "Bring It Down",
    "ar": "أنزِله",
    "de": "Runter damit",
    "es": "Bájala",
    "fr": "Fais-la descendre",
    "id": "Turunkan",
    "it": "Portala giù",
    "ja": "下ろしてみよう",
    "ko": "끌어내려요",
    "pt": "Traga para baixo",
    "ru": "Опусти его",
    "th": "ดึงลงมา",
    "tr": "Aşağı indir",
    "vi": "Kéo xuống đây",
    "zh": "拉下来",
    "zh-Hant": "拉下來",
}
HINT = {
    "en": "The moving platform runs too high. Drag its track down to the ledge (it only moves up and down), then ride it over the spikes.",
    "ar": "المنصة المتحركة مرتفعة جدًا. اسحب سكّتها إلى الأسفل حتى الحافة (تتحرك للأعلى والأسفل فقط)، ثم اركبها فوق الأشواك.",
    "de": "Die fahrende Plattform ist zu hoch. Zieh ihre Schiene zum Sims hinunter (sie bewegt sich nur auf und ab) und fahr dann über die Stacheln.",
    "es": "La plataforma móvil va demasiado alta. Arrastra su riel hasta la repisa (solo sube y baja) y súbete para cruzar los pinchos.",
    "fr": "La plateforme mobile passe trop haut. Fais glisser son rail jusqu'à la corniche (il ne bouge que de haut en bas), puis traverse les pics dessus.",
    "id": "Platform bergerak itu terlalu tinggi. Seret relnya turun ke tepian (hanya bisa naik dan turun), lalu naiki untuk melewati duri.",
    "it": "La piattaforma mobile passa troppo in alto. Trascina il suo binario giù fino alla sporgenza (si muove solo su e giù), poi attraversa le punte sopra di essa.",
    "ja": "動く足場が高すぎる。レールごと足場まで引き下ろして（上下にしか動かない）、乗ってトゲをこえよう。",
    "ko": "움직이는 발판이 너무 높아요. 레일을 선반 높이까지 끌어내린 다음(위아래로만 움직여요) 타고 가시를 건너세요.",
    "pt": "A plataforma móvel passa alto demais. Arraste o trilho dela até a saliência (ele só sobe e desce) e atravesse os espinhos em cima dela.",
    "ru": "Движущаяся платформа ходит слишком высоко. Опусти её рельс пальцем до уступа (он двигается только вверх и вниз) и переправься на ней через шипы.",
    "th": "แท่นเลื่อนอยู่สูงเกินไป ลากรางของมันลงมาถึงหิ้ง (ขยับได้แค่ขึ้นลง) แล้วขี่ข้ามหนามไป",
    "tr": "Hareketli platform çok yüksekten geçiyor. Rayını çıkıntıya kadar aşağı sürükle (yalnızca yukarı aşağı gider), sonra üstüne binip dikenleri geç.",
    "vi": "Bệ di chuyển chạy quá cao. Kéo đường ray của nó xuống ngang gờ (nó chỉ lên xuống được), rồi cưỡi nó qua bãi gai.",
    "zh": "移动平台太高了。把它的轨道往下拖到平台边（只能上下移动），再乘着它越过尖刺。",
    "zh-Hant": "移動平台太高了。把它的軌道往下拖到平台邊（只能上下移動），再乘著它越過尖刺。",
}

LEDGE_FACE, LEDGE_TOP = -4.0, -1.3       # the cat's ledge, from the left edge
SPIKES_FROM, SPIKES_TO = -3.95, 1.5      # the ground from the ledge's foot to before the exit
SPIKE = 0.5  # the spikes stand one art width apart
TRACK_X, TRACK_TOP_Y = 1.2, 0.9          # the script's slot: x 1.2, y from -1 to 0.9 (world)
RAIL_HALF = 5.2                          # the rail runs from the ledge's face to over the right bank
DOOR_X = 7.7
CELL_START = TRACK_X + RAIL_HALF - 1.03  # the cell starts at the right end, on its way back


def build():
    count = int(round((SPIKES_TO - SPIKES_FROM) / SPIKE))
    behind = {"Art:SpriteRenderer": {"sortingOrder": -1}}
    return level_root(RES, [{"type": "BrainLv27", "_trackPlatform": ref("Track", "TrackPlatform")}],
                      frame(left_bank=False, edges=True) + [
        instance(OBS + "GroundBank8.prefab", "Ledge", LEDGE_FACE - 4, LEDGE_TOP, behind),
        deco("Bush", -8.6, LEDGE_TOP, scale=0.8),
        deco("Warning", -4.6, LEDGE_TOP, scale=0.9),
        instance(OBS + "SpikesRow.prefab", "Spikes", (SPIKES_FROM + SPIKES_TO) / 2, GROUND_TOP,
                 {"SpikesGroup": {"count": count}}),
        instance(OBS + "TrackPlatform.prefab", "Track", TRACK_X, TRACK_TOP_Y, {"TrackPlatform": {
            "leftPos": [-RAIL_HALF, 0], "rightPos": [RAIL_HALF, 0], "initPos": [CELL_START - TRACK_X, 0],
            "_speed": 3, "delayTime": 1.0, "_Color": 1}}),
        # Up on the right bank, past the rail's end: the cell drops the cat off beside it.
        instance(OBS + "PassDoor.prefab", "Exit", DOOR_X, RIGHT_BANK_TOP, {"PassDoor": {
            "players": [ref("Red")], "rbOffSet": [0, 1], "rbSize": [1.4, 2]}}),
        deco("Rock", 2.6, GROUND_TOP, scale=0.8),
        deco("Flower", 8.9, RIGHT_BANK_TOP, scale=0.8),
        cat("Red", "red", -7.6, LEDGE_TOP),
    ])

"""Catch the Light: a lamp on a high ledge shines on a mirror, and the mirror throws the light up
past the light switch that opens the exit. Twist the mirror with two fingers until its beam
lands on the switch, then walk to the door."""
from levellib import GROUND_TOP, LEFT_BANK_TOP, OBS, RIGHT_BANK_TOP, cat, deco, exit_area, frame, instance, level_root, ref
from levellib.scene import EXIT_X, node

RES = "014"
FLAG = "twist the mirror until its light falls on the switch"
TITLE = {
    "en": "Catch the Light",
    "ar": "التقط الضوء",
    "de": "Fang das Licht",
    "es": "Atrapa la luz",
    "fr": "Attrape la lumière",
    "id": "Tangkap cahayanya",
    "it": "Cattura la luce",
    "ja": "光をとどけて",
    "ko": "빛을 잡아라",
    "pt": "Pegue a luz",
    "ru": "Поймай свет",
    "th": "รับแสงให้ได้",
    "tr": "Işığı yakala",
    "vi": "Bắt lấy ánh sáng",
    "zh": "捕捉光线",
    "zh-Hant": "捕捉光線",
}
HINT = {
    "en": "The door opens when light falls on the switch above the mirror. Twist the mirror with two fingers until its beam shines on the switch, then walk to the door.",
    "ar": "يُفتح الباب عندما يسقط الضوء على المفتاح فوق المرآة. أدِر المرآة بإصبعين حتى يسطع شعاعها على المفتاح، ثم امشِ إلى الباب.",
    "de": "Die Tür geht auf, wenn Licht auf den Schalter über dem Spiegel fällt. Dreh den Spiegel mit zwei Fingern, bis sein Strahl den Schalter trifft, und geh dann zur Tür.",
    "es": "La puerta se abre cuando la luz cae sobre el interruptor que hay encima del espejo. Gira el espejo con dos dedos hasta que su rayo ilumine el interruptor y luego ve a la puerta.",
    "fr": "La porte s'ouvre quand la lumière tombe sur l'interrupteur au-dessus du miroir. Tourne le miroir avec deux doigts jusqu'à ce que son rayon éclaire l'interrupteur, puis va jusqu'à la porte.",
    "id": "Pintu terbuka saat cahaya jatuh ke sakelar di atas cermin. Putar cermin dengan dua jari sampai sinarnya mengenai sakelar, lalu berjalanlah ke pintu.",
    "it": "La porta si apre quando la luce cade sull'interruttore sopra lo specchio. Ruota lo specchio con due dita finché il suo raggio non illumina l'interruttore, poi vai alla porta.",
    "ja": "鏡の上のスイッチに光が当たるとドアが開くよ。2本の指で鏡をまわして光をスイッチに当て、ドアまで歩こう。",
    "ko": "거울 위의 스위치에 빛이 닿으면 문이 열려요. 두 손가락으로 거울을 돌려 빛줄기가 스위치를 비추게 한 뒤 문으로 걸어가세요.",
    "pt": "A porta abre quando a luz cai no interruptor acima do espelho. Gire o espelho com dois dedos até o raio iluminar o interruptor e depois vá até a porta.",
    "ru": "Дверь откроется, когда свет упадёт на выключатель над зеркалом. Поверни зеркало двумя пальцами, чтобы луч попал на выключатель, и иди к двери.",
    "th": "ประตูจะเปิดเมื่อแสงส่องโดนสวิตช์เหนือกระจก ใช้สองนิ้วหมุนกระจกจนลำแสงส่องโดนสวิตช์ แล้วเดินไปที่ประตู",
    "tr": "Aynanın üstündeki düğmeye ışık düşünce kapı açılır. Aynayı iki parmağınla ışını düğmeye vurana dek çevir, sonra kapıya yürü.",
    "vi": "Cửa mở khi ánh sáng chiếu vào công tắc phía trên gương. Dùng hai ngón tay xoay gương cho đến khi tia sáng chiếu trúng công tắc, rồi đi tới cửa.",
    "zh": "光照到镜子上方的开关时，门就会打开。用两根手指转动镜子，让光束照到开关上，然后走到门口。",
    "zh-Hant": "光照到鏡子上方的開關時，門就會打開。用兩根手指轉動鏡子，讓光束照到開關上，然後走到門口。",
}

LEDGE_X, LEDGE_TOP = -8.2, 0.9  # the lamp's ledge, high over the cat's bank
BEAM_Y = LEDGE_TOP + 0.7        # the lamp's hinge sits on its stand, 0.7 up: the beam's height
MIRROR_X = -1.2
MIRROR_START = -30  # degrees: thrown up and to the right, past the switch
SWITCH_TOP = 5.4    # hung from the top of the field, its eye 0.95 below


def build():
    lamp = instance(OBS + "Headlight.prefab", "Lamp", LEDGE_X - 0.2, BEAM_Y)
    mirror = instance(OBS + "AdjustMirrorTwist.prefab", "Mirror", MIRROR_X, BEAM_Y, {
        "Turn:TwistRotate": {"_angle": MIRROR_START},
        "Post:SpriteRenderer": {"size": [0.16, round(BEAM_Y - GROUND_TOP, 3)]}})
    foot = node("MirrorFoot", MIRROR_X, GROUND_TOP - 0.05, components=[
        {"type": "SpriteRenderer", "sprite": "Art/Light/MirrorBase.shape", "sortingOrder": 2}])
    sensor = instance(OBS + "PhotosensitiveSwitch.prefab", "Sensor", MIRROR_X, SWITCH_TOP,
                      {"PhotosensitiveSwitch": {"IsFlip": False}})
    sensor["transform"]["rotation"] = 180
    # All three lamps over the exit follow the switch: lit, the door is open.
    door = {"players": [ref("Red")]}
    door.update(exit_area())
    for i in (1, 2, 3):
        door["obsSwitch_%d" % i] = ref("Sensor", "PhotosensitiveSwitch")
        door["_state_%d" % i] = 0  # CLOSE: dark until the switch is lit
    return level_root(RES, [{"type": "RescueGame"}], frame(edges=True) + [
        instance(OBS + "Platform2.prefab", "Ledge", LEDGE_X, LEDGE_TOP),
        lamp,
        foot,
        mirror,
        sensor,
        instance(OBS + "PassDoor.prefab", "Exit", EXIT_X, GROUND_TOP, {"PassDoor": door}),
        deco("Bush", -4.6, GROUND_TOP, scale=0.8),
        deco("Flower", 0.6, GROUND_TOP),
        deco("Rock", 6.8, RIGHT_BANK_TOP),
        cat("Red", "red", -8.6, LEFT_BANK_TOP),
    ])

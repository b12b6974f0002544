"""Plus One: the exit lets out only the blue and the red cat together, and the red cat hangs in the
beam of a UFO high over the field, where it can be neither steered nor chosen. The lever on the
right bank, past the exit, is bound to the UFO: thrown, the UFO brings the red cat down over the
exit and lets it go (an In flight), then flies off; the blue cat walks back into the exit."""
from levellib import (GROUND_TOP, LEFT_BANK_TOP, OBS, RIGHT_BANK_TOP, cat, deco, frame, instance, level_root,
                      pass_door, ref)

RES = "035"
FLAG = "throw the lever: the UFO brings the red cat"
TITLE = {
    "en": "Plus One",
    "ar": "ضيف إضافي",
    "de": "Mitbringsel",
    "es": "Uno más",
    "fr": "Un de plus",
    "id": "Tambah Satu",
    "it": "Uno in più",
    "ja": "もうひとり",
    "ko": "한 명 더",
    "pt": "Mais um",
    "ru": "Плюс один",
    "th": "เพิ่มอีกหนึ่ง",
    "tr": "Bir kişi daha",
    "vi": "Thêm một",
    "zh": "再来一位",
    "zh-Hant": "再來一位",
}
HINT = {
    "en": "The door wants both cats, and the red one is stuck in the UFO's beam. Pull the lever on the right bank: the UFO brings it down to the door.",
    "ar": "الباب يريد القطين، والقط الأحمر عالق في شعاع الطبق الطائر. اسحب الذراع على الضفة اليمنى: سيُنزله الطبق إلى الباب.",
    "de": "Die Tür will beide Katzen, und die rote hängt im Strahl des UFOs. Zieh den Hebel am rechten Ufer: Das UFO bringt sie zur Tür.",
    "es": "La puerta quiere a los dos gatos y el rojo está atrapado en el rayo del ovni. Tira de la palanca de la orilla derecha: el ovni lo baja hasta la puerta.",
    "fr": "La porte veut les deux chats, et le rouge est pris dans le rayon de l'OVNI. Tire le levier sur la rive droite : l'OVNI le dépose à la porte.",
    "id": "Pintu butuh kedua kucing, dan kucing merah terjebak di sinar UFO. Tarik tuas di tepi kanan: UFO akan menurunkannya ke pintu.",
    "it": "La porta vuole entrambi i gatti e quello rosso è bloccato nel raggio dell'UFO. Tira la leva sulla riva destra: l'UFO lo porta giù alla porta.",
    "ja": "ドアは2匹そろわないと開かない。赤いネコはUFOの光線につかまっている。右の岸のレバーを引けば、UFOがドアの前に下ろしてくれる。",
    "ko": "문은 두 고양이가 다 있어야 해요. 빨간 고양이는 UFO 광선에 붙잡혀 있어요. 오른쪽 둔덕의 레버를 당기면 UFO가 문 앞에 내려 줘요.",
    "pt": "A porta quer os dois gatos, e o vermelho está preso no raio do OVNI. Puxe a alavanca na margem direita: o OVNI o leva até a porta.",
    "ru": "Дверь ждёт обеих кошек, а рыжая застряла в луче НЛО. Потяни рычаг на правом берегу: НЛО опустит её к двери.",
    "th": "ประตูต้องการแมวทั้งสองตัว แต่แมวแดงติดอยู่ในลำแสงของยูเอฟโอ ดึงคันโยกบนเนินขวา ยูเอฟโอจะพาแมวแดงลงมาที่ประตู",
    "tr": "Kapı iki kediyi de istiyor ve kırmızı kedi UFO'nun ışınında asılı. Sağ kıyıdaki kolu çek: UFO onu kapıya indirir.",
    "vi": "Cửa cần cả hai con mèo, còn mèo đỏ đang mắc trong tia sáng của UFO. Kéo cần gạt ở bờ phải: UFO sẽ thả nó xuống cửa.",
    "zh": "门要两只猫一起才开，红猫被困在飞碟的光束里。拉动右边高台上的拉杆，飞碟就会把它送到门口。",
    "zh-Hant": "門要兩隻貓一起才開，紅貓被困在飛碟的光束裡。拉動右邊高台上的拉桿，飛碟就會把牠送到門口。",
}

UFO_AT = (-2.6, 2.5)     # where it hovers with the red cat, clear of the title bubble
UFO_DROP = (2.35, -0.45)  # over the exit: the red cat falls a unit into the doorway
UFO_GONE = (0.9, 7.6)     # up and out of sight, clear of the buttons at the top right
LEVER_X = 7.4             # on the right bank, clear of the switch-character and jump buttons


def build():
    ufo = instance(OBS + "UFO.prefab", "Saucer", UFO_AT[0], UFO_AT[1], {"UFO": {
        "_ufoEventType": 1, "_target": ref("Red", "Cat"),
        "_inPos": [round(UFO_DROP[0] - UFO_AT[0], 3), round(UFO_DROP[1] - UFO_AT[1], 3)],
        "endPos": [round(UFO_GONE[0] - UFO_AT[0], 3), round(UFO_GONE[1] - UFO_AT[1], 3)]}})
    lever = instance(OBS + "HandleSwitch.prefab", "Lever", LEVER_X, RIGHT_BANK_TOP, {"HandleSwitch": {
        "bindsTargets": [ref("Saucer", "UFO")], "targets": [ref("Blue")]}})
    return level_root(RES, [{"type": "RescueGame"}], frame() + [
        pass_door("Exit", ["Red", "Blue"]),
        lever,
        deco("Flower", 8.6, RIGHT_BANK_TOP),
        deco("Bush", -8.6, LEFT_BANK_TOP, scale=0.8),
        cat("Blue", "blue", -7.6, LEFT_BANK_TOP),
        cat("Red", "red", UFO_AT[0], 0),
        ufo,
    ])

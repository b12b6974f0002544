"""Hole in One: the exit's third lamp is lit only while something stands on the button up on a
high shelf. A hole in the ground leads up there through a door portal, and the cat can press
the button itself, but the lamp goes dark the moment it steps off. A wooden box pushed into the
hole comes out on the shelf, slides onto the button and holds it down."""
from levellib import GROUND_TOP, LEFT_BANK_TOP, OBS, RIGHT_BANK_TOP, cat, deco, exit_area, frame, instance
from levellib import level_root, ref, EXIT_X

RES = "018"
FLAG = "send the box through the hole onto the button"
TITLE = {
    "en": "Hole in One",
    "ar": "في الحفرة مباشرة",
    "de": "Einlochen",
    "es": "Hoyo en uno",
    "fr": "Trou en un",
    "id": "Sekali Masuk",
    "it": "Buca in uno",
    "ja": "ホールインワン",
    "ko": "홀인원",
    "pt": "Buraco de primeira",
    "ru": "С первого удара",
    "th": "โฮลอินวัน",
    "tr": "Tek vuruşta delik",
    "vi": "Một gậy vào lỗ",
    "zh": "一杆进洞",
    "zh-Hant": "一桿進洞",
}
HINT = {
    "en": "The button holds the door open only while something stands on it. Push the box into the hole: it comes out on the shelf and keeps the button down.",
    "ar": "الزر يُبقي الباب مفتوحًا فقط ما دام شيء ما فوقه. ادفع الصندوق في الحفرة: سيخرج على الرف ويبقي الزر مضغوطًا.",
    "de": "Der Knopf hält die Tür nur offen, solange etwas darauf steht. Schieb die Kiste ins Loch: Sie kommt auf dem Regal heraus und drückt den Knopf.",
    "es": "El botón solo mantiene la puerta abierta mientras algo lo pisa. Empuja la caja al agujero: saldrá en la repisa y mantendrá el botón pulsado.",
    "fr": "Le bouton ne garde la porte ouverte que si quelque chose reste dessus. Pousse la caisse dans le trou : elle ressort sur l'étagère et le maintient enfoncé.",
    "id": "Tombol hanya membuka pintu selama ada sesuatu di atasnya. Dorong peti ke lubang: peti keluar di rak dan terus menekan tombol.",
    "it": "Il pulsante tiene aperta la porta solo finché qualcosa ci sta sopra. Spingi la cassa nel buco: esce sulla mensola e tiene premuto il pulsante.",
    "ja": "ボタンは何かが乗っているあいだだけドアを開けておく。箱を穴に押しこもう。棚の上に出て、ボタンを押さえてくれる。",
    "ko": "버튼은 무언가 올라가 있는 동안에만 문을 열어 둬요. 상자를 구멍에 밀어 넣으세요. 선반 위로 나와 버튼을 눌러 줘요.",
    "pt": "O botão só mantém a porta aberta enquanto algo está em cima dele. Empurre a caixa no buraco: ela sai na prateleira e segura o botão.",
    "ru": "Кнопка держит дверь открытой, только пока на ней что-то стоит. Столкни ящик в дыру: он выйдет на полке и прижмёт кнопку.",
    "th": "ปุ่มจะเปิดประตูไว้เฉพาะตอนที่มีของวางทับอยู่ ดันกล่องลงหลุม มันจะโผล่บนชั้นและกดปุ่มค้างไว้",
    "tr": "Düğme kapıyı yalnızca üstünde bir şey dururken açık tutar. Kutuyu deliğe it: rafta çıkar ve düğmeye basılı tutar.",
    "vi": "Nút chỉ giữ cửa mở khi có vật gì đứng trên nó. Đẩy cái hộp xuống lỗ: nó sẽ ra trên kệ và đè lên nút.",
    "zh": "只有按钮上压着东西，门才会一直开着。把箱子推进洞里：它会从架子上出来，一直压住按钮。",
    "zh-Hant": "只有按鈕上壓著東西，門才會一直開著。把箱子推進洞裡：它會從架子上出來，一直壓住按鈕。",
}

HOLE_X = -2.0          # the hole in the ground, between the bank and the box
SHELF_X, SHELF_TOP = 1.2, 1.0   # Platform4: from -0.8 to 3.2, a jump and more above either bank
GATE_X = -0.3          # the door portal at the shelf's left end, sending things right
BUTTON_X = 1.6
BOX_X = 0.6            # on the ground between the hole and the exit


def build():
    door = {"players": [ref("Red")], "_state_1": 1, "_state_2": 1, "_state_3": 0, "_Color_3": 2,
            "obsSwitch_3": ref("Button", "ButtonSwitch")}
    door.update(exit_area())
    return level_root(RES, [{"type": "RescueGame"}], frame(edges=True) + [
        instance(OBS + "Platform4.prefab", "Shelf", SHELF_X, SHELF_TOP),
        instance(OBS + "HolePortal.prefab", "Hole", HOLE_X, GROUND_TOP, {"HolePortal": {"target": ref("Gate", "DoorPortal")}}),
        instance(OBS + "DoorPortal.prefab", "Gate", GATE_X, SHELF_TOP, {"DoorPortal": {
            "target": ref("Hole", "HolePortal"), "_Color": 2, "startPos": [0, 0.55], "dstPos": [1.1, 0],
            "_outDirection": 1, "_velocity": 3.5}}),
        instance(OBS + "ButtonSwitch.prefab", "Button", BUTTON_X, SHELF_TOP, {"ButtonSwitch": {
            "targets": [ref("Box"), ref("Red")], "_Color": 2}}),
        instance(OBS + "WoodenBox.prefab", "Box", BOX_X, GROUND_TOP + 0.5, {"WoodenBox": {"_mass": 1}}),
        instance(OBS + "PassDoor.prefab", "Exit", EXIT_X, GROUND_TOP, {"PassDoor": door}),
        deco("Sign", -5.2, GROUND_TOP, scale=0.9),
        deco("Flower", -4.0, GROUND_TOP, scale=0.7),
        deco("Bush", 6.8, RIGHT_BANK_TOP),
        deco("Rock", 8.4, RIGHT_BANK_TOP, scale=0.8),
        cat("Red", "red", -8.4, LEFT_BANK_TOP),
    ])

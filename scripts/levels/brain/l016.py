"""Going Down: a platform creeps left, high above a pit, toward a cave whose mouth lies at the
pit's floor under a low roof; the exit is inside. The button on the bank sends the platform down,
but only while the cat stands on it (every press and every release turns the way down on or
off: level script BrainLv16), so the cat waits on it until the platform is at the bottom, then
jumps down onto it and rides into the cave."""
from levellib import GROUND_TOP, LEFT_BANK_FACE, OBS, RIGHT_BANK_FACE, RIGHT_BANK_TOP, cat, deco, frame, instance
from levellib import level_root, node, polygon, ref, rrect

RES = "016"
FLAG = "ride the button down into the cave"
TITLE = {
    "en": "Going Down",
    "ar": "إلى الأسفل",
    "de": "Abwärts",
    "es": "Bajando",
    "fr": "Ça descend",
    "id": "Turun",
    "it": "In discesa",
    "ja": "下へまいります",
    "ko": "내려갑니다",
    "pt": "Descendo",
    "ru": "Вниз",
    "th": "ลงไปเลย",
    "tr": "Aşağı iniyoruz",
    "vi": "Đi xuống",
    "zh": "向下出发",
    "zh-Hant": "向下出發",
}
HINT = {
    "en": "The button lowers the platform only while someone stands on it. Stay on it until the platform is at the bottom.",
    "ar": "الزر يُنزل المنصة فقط ما دام أحد واقفًا عليه. ابقَ عليه حتى تصل المنصة إلى الأسفل.",
    "de": "Der Knopf senkt die Plattform nur, solange jemand darauf steht. Bleib darauf, bis die Plattform unten ist.",
    "es": "El botón baja la plataforma solo mientras alguien lo pisa. Quédate encima hasta que la plataforma llegue abajo.",
    "fr": "Le bouton ne fait descendre la plateforme que tant qu'on reste dessus. Reste dessus jusqu'à ce qu'elle soit en bas.",
    "id": "Tombol menurunkan pijakan hanya selama ada yang berdiri di atasnya. Tetap di situ sampai pijakan di bawah.",
    "it": "Il pulsante abbassa la piattaforma solo finché qualcuno ci sta sopra. Restaci finché la piattaforma non è in fondo.",
    "ja": "ボタンは上に乗っているあいだだけ台を下げる。台がいちばん下に着くまで乗ったままでいよう。",
    "ko": "버튼은 누군가 밟고 있는 동안에만 발판을 내려요. 발판이 맨 아래에 닿을 때까지 버튼 위에 있으세요.",
    "pt": "O botão só abaixa a plataforma enquanto alguém está em cima dele. Fique nele até a plataforma chegar lá embaixo.",
    "ru": "Кнопка опускает платформу, только пока на ней кто-то стоит. Стой на ней, пока платформа не окажется внизу.",
    "th": "ปุ่มจะลดแท่นลงเฉพาะตอนที่มีคนยืนอยู่บนปุ่ม ยืนไว้จนกว่าแท่นจะลงถึงข้างล่าง",
    "tr": "Düğme platformu yalnızca üstünde biri dururken indirir. Platform en alta inene kadar üstünde kal.",
    "vi": "Nút chỉ hạ bệ xuống khi có ai đứng trên nó. Hãy đứng yên trên nút cho đến khi bệ xuống tận đáy.",
    "zh": "只有有人站在按钮上时，平台才会下降。一直站着，直到平台降到底。",
    "zh-Hant": "只有有人站在按鈕上時，平台才會下降。一直站著，直到平台降到底。",
}

# The platform moves in its parent's space: the script takes it left to local x -9.05 and, while
# its way down is on, down to local y -4.04. The parent is placed so that those ends put the
# platform's left end at the cave's mouth and its top level with the cave's floor.
PLATFORM_W = 3.0
THICK = 0.42           # the platform's art: its top is half of this above its centre
CAVE_EDGE = -2.2       # the cave floor's right edge, at the pit's left side
# Lowered, the platform's top stands a hair above the floor: a cat walking off it steps down
# instead of catching its feet on the seam.
TRACK = (CAVE_EDGE + 9.05, GROUND_TOP + 0.03 - THICK / 2 + 4.04)
START_LEFT = RIGHT_BANK_FACE - PLATFORM_W   # the platform starts beside the right bank ...
START_TOP = 1.33                            # ... out of reach above it (86 steps down)
BUTTON_X = 5.2                              # on the bank, a few steps from its edge
ROOF_TOP, ROOF_RIGHT = -0.9, -1.6           # the cave's roof, 0.5 deep: 1.6 of headroom below it
LAVA_W = RIGHT_BANK_FACE - CAVE_EDGE

DECO = {
    # Stalactites hanging under the cave's roof; origin at the roof's underside.
    "Stalactites": [polygon([[x - 0.18, 0], [x + 0.18, 0], [x, -0.28 - 0.08 * (i % 2)]], "#7D6752")
                    for i, x in enumerate([-2.4, -1.7, -1.1, -0.3, 0.6, 1.4, 2.1])],
    # A down arrow painted on a board: the way on is down.
    "DownSign": [rrect(0, 0.45, 0.12, 0.9, "#8B5A2B", 0.04),
                 rrect(0, 1.15, 0.8, 0.62, "#C68642", 0.08),
                 polygon([[-0.2, 1.3], [0.2, 1.3], [0.2, 1.12], [0.32, 1.12], [0, 0.9], [-0.32, 1.12], [-0.2, 1.12]],
                         "#FFFFFF")],
    # The cave's dark back wall between floor and roof; origin at its foot.
    "CaveBack": [rrect(0, 0.8, 4.6, 1.6, "#4A3B2E", 0.04, 0)],
}


def build():
    platform = instance(OBS + "MovePlatform.prefab", "Platform", START_LEFT - TRACK[0],
                        START_TOP - THICK / 2 - TRACK[1], {"MovePlatform": {"platformWidth": PLATFORM_W, "_Color": 1}})
    lava = instance(OBS + "DieArea.prefab", "Lava", CAVE_EDGE + LAVA_W / 2, GROUND_TOP)
    lava["transform"]["scale"] = [LAVA_W / 3, 2]  # twice as deep: down past a 4:3 window's bottom
    return level_root(RES, [{"type": "BrainLv16", "_movePlatformTf": ref("Track/Platform"),
                             "_buttonSwitch": ref("Button", "ButtonSwitch")}],
                      frame(ground=None, edges=True) + [
        # The floors either side of the pit reach past every window's edges and bottom.
        instance(OBS + "GroundFrame.prefab", "CaveFloor", CAVE_EDGE - 15, GROUND_TOP),
        instance(OBS + "GroundFrame.prefab", "GroundRight", RIGHT_BANK_FACE + 15, GROUND_TOP),
        lava,
        deco("CaveBack", (LEFT_BANK_FACE + ROOF_RIGHT) / 2 + 0.2, GROUND_TOP, order=-1),
        instance(OBS + "Platform6.prefab", "Roof", ROOF_RIGHT - 3, ROOF_TOP),
        deco("Stalactites", -4.3, ROOF_TOP - 0.5, order=3),
        instance(OBS + "Next.prefab", "Exit", -4.6, GROUND_TOP + 0.7, {
            "Next": {"players": [ref("Red")], "rbOffSet": [0, 0], "rbSize": [1.0, 1.4]}}),
        instance(OBS + "ButtonSwitch.prefab", "Button", BUTTON_X, RIGHT_BANK_TOP, {"ButtonSwitch": {"targets": [ref("Red")]}}),
        deco("DownSign", 4.2, RIGHT_BANK_TOP),
        deco("Rock", 7.4, RIGHT_BANK_TOP),
        deco("Bush", 8.6, RIGHT_BANK_TOP, scale=0.8),
        node("Track", TRACK[0], TRACK[1], children=[platform]),
        cat("Red", "red", 7.6, RIGHT_BANK_TOP),
    ])

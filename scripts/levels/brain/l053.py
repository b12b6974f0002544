"""Paperweight: a pool lies between the cat and the exit. A yellow button on the near side brings a
bridge of yellow glass panes across it, but only while something stands on the button: the cat
that steps off it to cross sees the bridge fade away before it is over. A torch burns on a ledge
over the pool; dragged down onto the button, it holds the button down and the bridge stays."""
from levellib import (GROUND_TOP, LEFT_BANK_TOP, OBS, RIGHT_BANK_TOP, cat, deco, ellipse, frame, instance,
                      level_root, pass_door, path, polygon, ref, rrect)

RES = "053"
FLAG = "weigh the button down with the torch, cross the glass planks"
TITLE = {
    "en": "Paperweight",
    "ar": "ثقّالة ورق",
    "de": "Briefbeschwerer",
    "es": "Pisapapeles",
    "fr": "Presse-papier",
    "id": "Pemberat Kertas",
    "it": "Fermacarte",
    "ja": "文鎮",
    "ko": "문진",
    "pt": "Peso de papel",
    "ru": "Пресс-папье",
    "th": "ที่ทับกระดาษ",
    "tr": "Kâğıt ağırlığı",
    "vi": "Cái chặn giấy",
    "zh": "镇纸",
    "zh-Hant": "鎮紙",
}
HINT = {
    "en": "The glass bridge stays only while something stands on the button. Drag the torch onto the button, then walk across.",
    "ar": "الجسر الزجاجي لا يبقى إلا ما دام شيء ما واقفًا على الزر. اسحب المشعل إلى الزر، ثم اعبر.",
    "de": "Die Glasbrücke bleibt nur, solange etwas auf dem Knopf steht. Zieh die Fackel auf den Knopf und lauf dann hinüber.",
    "es": "El puente de cristal solo aguanta mientras algo pisa el botón. Arrastra la antorcha sobre el botón y luego cruza.",
    "fr": "Le pont de verre ne tient que tant que quelque chose appuie sur le bouton. Fais glisser la torche sur le bouton, puis traverse.",
    "id": "Jembatan kaca hanya ada selama sesuatu berdiri di atas tombol. Seret obor ke atas tombol, lalu menyeberanglah.",
    "it": "Il ponte di vetro resta solo finché qualcosa sta sul pulsante. Trascina la torcia sul pulsante, poi attraversa.",
    "ja": "ガラスの橋は、ボタンに何かが乗っている間しか消えずにいてくれない。たいまつをボタンの上までドラッグしてから渡ろう。",
    "ko": "유리 다리는 버튼 위에 무언가 올라가 있는 동안에만 있어요. 횃불을 버튼 위로 끌어다 놓고 건너가세요.",
    "pt": "A ponte de vidro só fica enquanto algo estiver em cima do botão. Arraste a tocha até o botão e depois atravesse.",
    "ru": "Стеклянный мост держится, только пока на кнопке что-то стоит. Перетащи факел на кнопку, а потом переходи.",
    "th": "สะพานแก้วจะอยู่ก็ต่อเมื่อมีของวางอยู่บนปุ่มเท่านั้น ลากคบเพลิงไปวางบนปุ่ม แล้วค่อยเดินข้ามไป",
    "tr": "Cam köprü ancak düğmenin üstünde bir şey durdukça kalır. Meşaleyi düğmenin üstüne sürükle, sonra karşıya geç.",
    "vi": "Cây cầu kính chỉ còn khi có vật gì đè trên nút. Kéo ngọn đuốc đặt lên nút rồi hãy đi qua.",
    "zh": "只有按钮上压着东西，玻璃桥才会留着。把火把拖到按钮上，再走过去。",
    "zh-Hant": "只有按鈕上壓著東西，玻璃橋才會留著。把火把拖到按鈕上，再走過去。",
}

POOL_LEFT, POOL_RIGHT = -3.4, 1.4  # 4.8 wide: more than any jump
POOL_FLOOR = -6.5
WATER_TOP = -3.3
# The bridge is one fading plank lying on both rims, drawn as three glass panes: one body, so a
# cat crossing it meets no seam between planks (a box walking over two boxes side by side can
# catch on the corner between them). Like the dropped bridges of the other levels it lies on the
# road, a hop up.
BRIDGE_W = POOL_RIGHT - POOL_LEFT + 0.3  # resting 0.15 on either rim
BRIDGE_H = 0.36                          # the fading plank's depth
PANES = 3
BUTTON_X = -4.3          # on the road between the bank's foot and the pool, clear of the joystick
LEDGE_X, LEDGE_Y = -1.2, 0.8  # the torch's ledge over the middle of the pool, far above any jump
YELLOW = 1               # ButtonSwitchColor / FadePlatformColor: reads on the water and on every floor style


def glass_bridge():
    """Three yellow glass panes end to end, clipped together, drawn from x = 0 to the bridge's
    length and centred on y = 0 as a fading plank's art is: a clear body, a darker lower band, a
    bright rim and sparkles."""
    fill, dark, gap = "#F4C542CC", "#D9A523", 0.04
    pane = (BRIDGE_W - (PANES - 1) * gap) / PANES
    h = BRIDGE_H
    art = []
    for i in range(PANES):
        x0 = i * (pane + gap)
        cx = x0 + pane / 2
        art.append(rrect(cx, 0, pane, h, fill, 0.12, 0.04))
        art[-1]["outline"] = dark
        art.append(rrect(cx, -h * 0.22, pane - 0.12, h * 0.36, dark + "99", 0.08, 0))
        art.append(rrect(cx, h * 0.26, pane - 0.26, 0.06, "#FFFFFFCC", 0.03, 0))
        for dx, y, r in ((-0.5, 0.02, 0.1), (0.15, -0.04, 0.07), (0.55, 0.03, 0.09)):
            x = cx + dx * pane / 1.7
            art.append(polygon([[x - r, y], [x, y + r], [x + r, y], [x, y - r]], "#FFFFFFDD", 0))
    for i in range(1, PANES):  # the clips over the joints
        x = i * (pane + gap) - gap / 2
        art.append(rrect(x, 0, 0.14, h + 0.06, "#8A94A6", 0.04, 0.03))
    return art


DECO = {
    # The bridge's art, the fading plank's own sprite.
    "GlassBridge": glass_bridge(),
    # The torch's iron socket on a foot plate, drawn in front of the torch so that the torch stands
    # in it; origin at its foot.
    "TorchSocket": [rrect(0, 0.04, 0.6, 0.08, "#5B6475", 0.03),
                    polygon([[-0.15, 0.06], [0.15, 0.06], [0.17, 0.42], [-0.17, 0.42]], "#6B7080"),
                    rrect(0, 0.42, 0.4, 0.08, "#8A94A6", 0.03, 0.03),
                    path([[-0.07, 0.12], [-0.08, 0.34]], "#8A94A6", 0.035)],
    # Reeds growing at the water's edge. Origin at their foot.
    "Reeds": [path([[-0.12, 0], [-0.16, 0.5], [-0.24, 0.9]], "#4E9A3A", 0.05),
              path([[0.0, 0], [0.02, 0.6], [0.06, 1.1]], "#5DAA48", 0.05),
              path([[0.12, 0], [0.2, 0.4], [0.3, 0.7]], "#4E9A3A", 0.05),
              rrect(0.06, 0.98, 0.09, 0.28, "#8B5A2B", 0.045, 0.03),
              rrect(-0.23, 0.8, 0.08, 0.24, "#8B5A2B", 0.04, 0.03),
              ellipse(-0.3, 0.12, 0.2, 0.08, "#7CCB5B", 0.03, 20)],
    # A board on a post: a yellow button pressed down, and over it a yellow glass plank with its
    # sparkles; the bridge is the button's.
    "ButtonSign": [rrect(0, 0.42, 0.1, 0.84, "#8B5A2B", 0.04),
                   rrect(0, 1.16, 0.92, 0.7, "#C68642", 0.06),
                   rrect(0, 0.93, 0.34, 0.07, "#D9A523", 0.03, 0.025),
                   rrect(0, 0.88, 0.5, 0.06, "#8A94A6", 0.03, 0.025),
                   path([[0, 1.02], [0, 1.2]], "#FFFFFF", 0.04),
                   polygon([[-0.07, 1.1], [0.07, 1.1], [0, 1.0]], "#FFFFFF", 0),
                   rrect(0, 1.32, 0.7, 0.13, "#F4C542CC", 0.04, 0.025),
                   polygon([[-0.22, 1.32], [-0.18, 1.36], [-0.14, 1.32], [-0.18, 1.28]], "#FFFFFF", 0),
                   polygon([[0.14, 1.33], [0.18, 1.37], [0.22, 1.33], [0.18, 1.29]], "#FFFFFF", 0)],
}


def build():
    bridge_art = "Brain_Lv/Deco/GlassBridge.shape"
    bridge = instance(OBS + "FadePlatform.prefab", "Bridge", POOL_LEFT - 0.15, GROUND_TOP + BRIDGE_H / 2, {
        "FadePlatform": {"_Color": YELLOW, "_sprites": [bridge_art] * 4, "platformWidth": BRIDGE_W, "_state": 0}})
    return level_root(RES, [{"type": "RescueGame"}], frame(ground=None, edges=True) + [
        # The roads either side of the pool reach past every window's edges; the pool's floor lies
        # deep under the water.
        instance(OBS + "GroundWide.prefab", "Ground", POOL_LEFT - 22, GROUND_TOP),
        instance(OBS + "GroundWide.prefab", "GroundRight", POOL_RIGHT + 22, GROUND_TOP),
        instance(OBS + "Ground6.prefab", "PoolFloor", (POOL_LEFT + POOL_RIGHT) / 2, POOL_FLOOR),
        instance(OBS + "WaterPoor.prefab", "Pool", (POOL_LEFT + POOL_RIGHT) / 2, (WATER_TOP + POOL_FLOOR) / 2,
                 {"WaterPoor": {"size": [POOL_RIGHT - POOL_LEFT + 0.2, WATER_TOP - POOL_FLOOR]}}),
        deco("Reeds", POOL_LEFT - 0.2, GROUND_TOP, order=1, scale=0.8),
        deco("Reeds", POOL_RIGHT + 0.35, GROUND_TOP, order=1, scale=0.8),
        # The button counts the cat and the torch: whichever of them stands on it holds the bridge.
        instance(OBS + "ButtonSwitch.prefab", "Button", BUTTON_X, GROUND_TOP, {"ButtonSwitch": {
            "targets": [ref("Red"), ref("Torch")], "_Color": YELLOW,
            "bindsTargets": [ref("Bridge", "FadePlatform")]}}),
        bridge,
        instance(OBS + "Platform2.prefab", "Ledge", LEDGE_X, LEDGE_Y),
        instance(OBS + "Torch.prefab", "Torch", LEDGE_X, LEDGE_Y + 0.05, {"Torch": {"_isDrag": True}}),
        deco("TorchSocket", LEDGE_X, LEDGE_Y, order=4),
        deco("ButtonSign", -7.4, LEFT_BANK_TOP, order=0, scale=0.9),
        pass_door("Exit", ["Red"]),
        deco("Bush", 7.2, RIGHT_BANK_TOP),
        deco("Flower", 8.5, RIGHT_BANK_TOP, scale=0.8),
        cat("Red", "red", -8.4, LEFT_BANK_TOP),
    ])

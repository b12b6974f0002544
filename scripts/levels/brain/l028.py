"""Shake It Loose: the bridge hangs high over the pit, out of every cat's reach; shake the
phone and it drops into its place across the pit."""
from levellib import GROUND_TOP, LEFT_BANK_TOP, OBS, cat, deco, ellipse, frame, instance, level_root, path
from levellib import pass_door, rrect

RES = "028"
FLAG = "shake the phone: the bridge drops into place"
TITLE = {
    "en": "Shake It Loose",
    "ar": "هزّها لتسقط",
    "de": "Kräftig schütteln",
    "es": "Sacúdelo",
    "fr": "Secoue-moi ça",
    "id": "Goyang Sampai Jatuh",
    "it": "Dai una scossa",
    "ja": "ゆらして落とせ",
    "ko": "흔들어 떨어뜨려",
    "pt": "Sacode que cai",
    "ru": "Встряхни",
    "th": "เขย่าให้หล่น",
    "tr": "Salla düşsün",
    "vi": "Lắc cho rơi",
    "zh": "摇一摇",
    "zh-Hant": "搖一搖",
}
HINT = {
    "en": "The bridge is stuck up on its shelf. Shake your phone and it drops into place across the pit.",
    "ar": "الجسر عالق فوق رفّه. هزّ هاتفك فيسقط في مكانه فوق الحفرة.",
    "de": "Die Brücke klemmt oben auf ihrem Brett. Schüttle dein Handy, dann fällt sie über die Grube an ihren Platz.",
    "es": "El puente está atascado en su repisa. Sacude el teléfono y caerá en su sitio sobre el foso.",
    "fr": "Le pont est coincé sur son étagère. Secoue ton téléphone et il tombe à sa place au-dessus du trou.",
    "id": "Jembatannya tersangkut di raknya. Goyangkan ponselmu, jembatan akan jatuh ke tempatnya di atas lubang.",
    "it": "Il ponte è bloccato sulla sua mensola. Scuoti il telefono e cadrà al suo posto sopra la fossa.",
    "ja": "橋は棚の上で引っかかっている。スマホをふると、穴の上のちょうどいい場所に落ちてくる。",
    "ko": "다리가 선반 위에 걸려 있어요. 휴대폰을 흔들면 구덩이 위 제자리로 떨어져요.",
    "pt": "A ponte está presa na prateleira. Sacuda o celular e ela cai no lugar, por cima do buraco.",
    "ru": "Мост застрял на своей полке. Встряхни телефон, и он упадёт на место над ямой.",
    "th": "สะพานติดอยู่บนชั้นวาง เขย่าโทรศัพท์แล้วมันจะหล่นลงมาพาดหลุมพอดี",
    "tr": "Köprü rafında sıkışıp kalmış. Telefonunu salla, çukurun üstündeki yerine düşsün.",
    "vi": "Cây cầu bị kẹt trên giá. Lắc điện thoại là nó rơi xuống đúng chỗ ngang qua hố.",
    "zh": "桥卡在架子上了。摇一摇手机，它就会掉下来，正好架在坑上。",
    "zh-Hant": "橋卡在架子上了。搖一搖手機，它就會掉下來，正好架在坑上。",
}

PIT_LEFT, PIT_RIGHT = -3.7, 1.7   # 5.4 wide: more than any jump
BRIDGE_X = (PIT_LEFT + PIT_RIGHT) / 2
SHELF_Y = 1.6                      # the bridge's walking surface, up where no jump reaches

DECO = {
    # A phone between motion marks: shake it. Origin at the foot of its post.
    "ShakeSign": [rrect(0, 0.4, 0.1, 0.8, "#8B5A2B", 0.04),
                  rrect(0, 1.25, 0.5, 0.86, "#4A5568", 0.08), rrect(0, 1.27, 0.38, 0.62, "#BFE0FF", 0.04, 0.03),
                  ellipse(0, 0.9, 0.07, 0.07, "#BFE0FF", 0),
                  path([[-0.42, 1.45], [-0.52, 1.3], [-0.42, 1.15]], "#FFFFFF", 0.06),
                  path([[-0.56, 1.55], [-0.7, 1.3], [-0.56, 1.05]], "#FFFFFF", 0.06),
                  path([[0.42, 1.45], [0.52, 1.3], [0.42, 1.15]], "#FFFFFF", 0.06),
                  path([[0.56, 1.55], [0.7, 1.3], [0.56, 1.05]], "#FFFFFF", 0.06)],
}


def build():
    pit = instance(OBS + "DieArea.prefab", "Pit", BRIDGE_X, GROUND_TOP)
    pit["transform"]["scale"] = [(PIT_RIGHT - PIT_LEFT) / 3, 2]  # twice as deep: past a 4:3 window's bottom
    return level_root(RES, [{"type": "RescueGame"}], frame(ground=None) + [
        # The roads either side of the pit reach past every window's edges and bottom.
        instance(OBS + "GroundFrame.prefab", "RoadLeft", PIT_LEFT - 15, GROUND_TOP),
        instance(OBS + "GroundFrame.prefab", "RoadRight", PIT_RIGHT + 15, GROUND_TOP),
        pit,
        # The bridge, stuck on its shelf until the phone is shaken: then it drops straight down
        # into place, its ends on both roads.
        instance(OBS + "Platform6.prefab", "Bridge", BRIDGE_X, SHELF_Y, {"Platform": {
            "_isShake": True, "_shakeEvent": {"speed": 0.18, "_shakeMovePosList": [
                {"pos": [BRIDGE_X, GROUND_TOP], "delay": 0.2}]}}}),
        deco("ShakeSign", -5.3, GROUND_TOP, order=0),
        pass_door("Exit", ["Red"]),
        deco("Rock", 6.6, -1.7),
        deco("Flower", 8.2, -1.7),
        cat("Red", "red", -8.4, LEFT_BANK_TOP),
    ])

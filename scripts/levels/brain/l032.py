"""Cut Loose: a long board swings on its ropes over a pit too wide to jump. A swipe across the
ropes cuts it loose: cut while it hangs level and it drops flat across the pit, a bridge; cut at
the end of a swing and it lands askew and slips into the pit."""
from levellib import GROUND_TOP, LEFT_BANK_TOP, OBS, cat, deco, ellipse, frame, instance, level_root, path
from levellib import pass_door, polygon, rrect

RES = "032"
FLAG = "swipe the ropes while the board hangs level"
TITLE = {
    "en": "Cut Loose",
    "ar": "اقطع الحبل",
    "de": "Abgeschnitten",
    "es": "Corta la cuerda",
    "fr": "Coupe la corde",
    "id": "Putuskan Talinya",
    "it": "Taglia la corda",
    "ja": "ロープを切れ",
    "ko": "줄을 끊어라",
    "pt": "Corte a corda",
    "ru": "Перережь верёвку",
    "th": "ตัดเชือก",
    "tr": "İpi kes",
    "vi": "Cắt dây",
    "zh": "剪断绳子",
    "zh-Hant": "剪斷繩子",
}
HINT = {
    "en": "Swipe across the ropes to cut the board loose, but wait until it hangs level: then it falls flat across the pit.",
    "ar": "اسحب إصبعك عبر الحبال لتقطع اللوح، لكن انتظر حتى يستوي: عندها يسقط مستويًا فوق الحفرة.",
    "de": "Wisch über die Seile, um das Brett loszuschneiden, aber warte, bis es waagerecht hängt: Dann fällt es flach über die Grube.",
    "es": "Desliza el dedo por las cuerdas para soltar la tabla, pero espera a que cuelgue recta: así cae plana sobre el foso.",
    "fr": "Glisse le doigt sur les cordes pour libérer la planche, mais attends qu'elle soit à l'horizontale : elle tombe alors à plat sur le trou.",
    "id": "Usap tali untuk memutus papannya, tapi tunggu sampai papan tergantung datar: papan akan jatuh rata melintasi lubang.",
    "it": "Scorri sulle corde per liberare l'asse, ma aspetta che sia orizzontale: così cade piatta sopra la fossa.",
    "ja": "ロープをスワイプすると板が落ちる。でも板が水平になるまで待とう。そうすれば穴の上にまっすぐ落ちる。",
    "ko": "줄을 스와이프하면 판자가 떨어져요. 하지만 판자가 수평이 될 때까지 기다리세요. 그러면 구덩이 위에 평평하게 떨어져요.",
    "pt": "Deslize o dedo pelas cordas para soltar a tábua, mas espere ela ficar reta: assim ela cai deitada sobre o buraco.",
    "ru": "Проведи пальцем по верёвкам, чтобы отрезать доску, но дождись, когда она повиснет ровно: тогда она ляжет поперёк ямы.",
    "th": "ปัดผ่านเชือกเพื่อตัดแผ่นไม้ แต่รอให้มันอยู่ในแนวระดับก่อน แล้วมันจะตกลงพาดหลุมพอดี",
    "tr": "Tahtayı serbest bırakmak için iplerin üstünden parmağını kaydır, ama düz durana kadar bekle: o zaman çukurun üstüne dümdüz düşer.",
    "vi": "Vuốt ngang dây để cắt tấm ván, nhưng hãy đợi nó treo thẳng: khi đó nó rơi nằm ngang qua hố.",
    "zh": "在绳子上划一下就能把木板放下来，但要等它摆平的时候：这样它会平平地架在坑上。",
    "zh-Hant": "在繩子上劃一下就能把木板放下來，但要等它擺平的時候：這樣它會平平地架在坑上。",
}

PIT_LEFT, PIT_RIGHT = -3.8, 0.8  # 4.6 wide: more than any jump
PIT_X = (PIT_LEFT + PIT_RIGHT) / 2
BOARD = 6.4                      # 0.9 over each side of the pit
ROPE = 3.6
PIVOT_Y = 3.0                    # the board hangs level at 0.5, out of a jump's reach at any swing

DECO = {
    # The beam the swing hangs from, braced up to the sky; origin at the hook.
    "SwingBeam": [polygon([[-1.7, 0.15], [-1.2, 0.15], [-2.2, 2.6], [-2.7, 2.6]], "#8E5A2E"),
                  polygon([[1.2, 0.15], [1.7, 0.15], [2.7, 2.6], [2.2, 2.6]], "#8E5A2E"),
                  rrect(0, 0.22, 3.8, 0.3, "#A86F3B", 0.08),
                  rrect(0, 0.3, 3.5, 0.06, "#C98B4E", 0.03, 0),
                  ellipse(-1.5, 0.22, 0.1, 0.1, "#6B4423", 0), ellipse(1.5, 0.22, 0.1, 0.1, "#6B4423", 0)],
    # A pair of scissors on a post: cut.
    "CutSign": [rrect(0, 0.4, 0.1, 0.8, "#8B5A2B", 0.04), rrect(0, 1.2, 0.9, 0.72, "#C68642", 0.08),
                ellipse(-0.2, 1.05, 0.22, 0.22, "#FFFFFF00", 0.05), ellipse(0.2, 1.05, 0.22, 0.22, "#FFFFFF00", 0.05),
                path([[-0.12, 1.12], [0.22, 1.48]], "#FFFFFF", 0.07), path([[0.12, 1.12], [-0.22, 1.48]], "#FFFFFF", 0.07)],
}


def build():
    pit = instance(OBS + "DieArea.prefab", "Pit", PIT_X, GROUND_TOP)
    pit["transform"]["scale"] = [(PIT_RIGHT - PIT_LEFT) / 3, 2]  # twice as deep: past a 4:3 window's bottom
    return level_root(RES, [{"type": "RescueGame"}], frame(ground=None) + [
        # The roads either side of the pit reach past every window's edges and bottom.
        instance(OBS + "GroundFrame.prefab", "RoadLeft", PIT_LEFT - 15, GROUND_TOP),
        instance(OBS + "GroundFrame.prefab", "RoadRight", PIT_RIGHT + 15, GROUND_TOP),
        pit,
        deco("SwingBeam", PIT_X, PIVOT_Y, order=-1),
        instance(OBS + "ShakePlatform.prefab", "Swing", PIT_X, PIVOT_Y, {
            "ShakePlatform": {"_ropeLength": ROPE, "_platformLength": BOARD, "_isSplit": True},
            "Bridle:SpriteRenderer": {"size": [BOARD, 1.75]}}),
        deco("CutSign", -5.6, GROUND_TOP, order=0),
        pass_door("Exit", ["Red"]),
        deco("Rock", 6.6, -1.7),
        deco("Bush", 8.2, -1.7, scale=0.8),
        cat("Red", "red", -8.4, LEFT_BANK_TOP),
    ])

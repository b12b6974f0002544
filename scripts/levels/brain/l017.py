"""Water Works: a pit of water lies between the cat and the exit; at its near rim a plank stands on
end, hung up out of reach, too high to jump. One pipe pours harmlessly onto the meadow; hold a
finger on its press pad and the water bursts out of the pipe above the plank instead, and held
long enough it knocks the plank down across the pit (level script BrainLv17)."""
from levellib import (GROUND_TOP, LEFT_BANK_TOP, OBS, RIGHT_BANK_TOP, cat, deco, ellipse, frame, instance,
                      level_root, node, pass_door, path, polygon, ref, rrect)

RES = "017"
FLAG = "hold the pipe, the water knocks the plank down"
TITLE = {
    "en": "Water Works",
    "ar": "قوة الماء",
    "de": "Wasserspiele",
    "es": "Golpe de agua",
    "fr": "Jeux d'eau",
    "id": "Kekuatan air",
    "it": "Giochi d'acqua",
    "ja": "水のちから",
    "ko": "물의 힘",
    "pt": "Força da água",
    "ru": "Сила воды",
    "th": "พลังน้ำ",
    "tr": "Suyun gücü",
    "vi": "Sức nước",
    "zh": "水的力量",
    "zh-Hant": "水的力量",
}
HINT = {
    "en": "Hold your finger on the yellow pad of the lower pipe: the water jumps to the upper pipe and knocks the plank down.",
    "ar": "أبقِ إصبعك على الزر الأصفر للأنبوب السفلي: ينتقل الماء إلى الأنبوب العلوي ويُسقط اللوح.",
    "de": "Halte den Finger auf den gelben Knopf des unteren Rohrs: Das Wasser springt ins obere Rohr und wirft das Brett um.",
    "es": "Mantén el dedo en el botón amarillo del tubo de abajo: el agua salta al tubo de arriba y tumba la tabla.",
    "fr": "Garde le doigt sur le bouton jaune du tuyau du bas : l'eau passe dans le tuyau du haut et fait tomber la planche.",
    "id": "Tahan jarimu di tombol kuning pipa bawah: air pindah ke pipa atas dan merobohkan papan.",
    "it": "Tieni il dito sul pulsante giallo del tubo in basso: l'acqua passa al tubo in alto e fa cadere l'asse.",
    "ja": "下のパイプの黄色いボタンを指で押したままにしよう。水が上のパイプに移って、板をたおすよ。",
    "ko": "아래 파이프의 노란 버튼을 손가락으로 계속 누르세요. 물이 위 파이프로 옮겨 가서 판자를 쓰러뜨려요.",
    "pt": "Segure o dedo no botão amarelo do cano de baixo: a água passa para o cano de cima e derruba a tábua.",
    "ru": "Держи палец на жёлтой кнопке нижней трубы: вода перейдёт в верхнюю трубу и собьёт доску.",
    "th": "กดนิ้วค้างไว้ที่ปุ่มสีเหลืองของท่อล่าง น้ำจะไปออกท่อบนและผลักแผ่นไม้ล้มลง",
    "tr": "Alttaki borunun sarı düğmesine parmağını basılı tut: su üstteki boruya geçer ve tahtayı devirir.",
    "vi": "Giữ ngón tay trên nút vàng của ống dưới: nước chuyển sang ống trên và xô tấm ván đổ xuống.",
    "zh": "用手指按住下面水管的黄色按钮：水会改从上面的水管喷出，把木板冲倒。",
    "zh-Hant": "用手指按住下面水管的黃色按鈕：水會改從上面的水管噴出，把木板沖倒。",
}

PIT_LEFT, PIT_RIGHT = -2.25, 1.75  # the pit: wider than a jump, bridged by the fallen plank
PIT_FLOOR = -6.5
WATER_TOP = -3.3
PLANK_LENGTH = 4.0       # the 3-unit drawbridge plank, stretched to span the pit
PLANK_HUNG = 0.6         # how far above the rim the upright plank's foot hangs
HOLDER_Y = -0.5          # the plank's parent: the script's local y -2.5 lays it on the rim, top flush with the ground
PIPE_DROP = 3.1          # a pipe's water falls this far below the pipe's middle
LOW_PIPE = (-5.0, GROUND_TOP + PIPE_DROP)  # pours onto the meadow
# The upper pipe, turned to pour leftward, its mouth over the upright plank's top.
HIGH_PIPE = (PIT_LEFT + 0.15 + 1.23, GROUND_TOP + PLANK_HUNG + PLANK_LENGTH + PIPE_DROP)

DECO = {
    # A post on the rim with an arm and a rope to the plank's top: what holds the plank up. Origin at
    # its foot; the rope's hook hangs 4.6 up, 0.6 to the right.
    "PlankHook": [rrect(0, 2.45, 0.2, 4.9, "#8B5A2B", 0.06),
                  path([[0.05, 4.2], [0.4, 4.75]], "#8B5A2B", 0.08),
                  rrect(0.3, 4.8, 0.75, 0.16, "#A0522D", 0.05),
                  path([[0.6, 4.75], [0.6, 4.6]], "#C9A66B", 0.05),
                  ellipse(0.6, 4.58, 0.12, 0.1, "#9AA0A6", 0.03)],
}


def build():
    plank_local_y = GROUND_TOP + PLANK_HUNG - HOLDER_Y
    return level_root(RES, [{"type": "BrainLv17", "_waterPipe": ref("HighPipe", "WaterPipe"),
                             "_splitWooden": ref("PlankHolder/Plank")}], frame(ground=None, edges=True) + [
        instance(OBS + "GroundWide.prefab", "Ground", PIT_LEFT - 22, GROUND_TOP),
        instance(OBS + "GroundWide.prefab", "GroundRight", PIT_RIGHT + 22, GROUND_TOP),
        instance(OBS + "Ground6.prefab", "PitFloor", (PIT_LEFT + PIT_RIGHT) / 2, PIT_FLOOR),
        instance(OBS + "WaterPoor.prefab", "Pool", (PIT_LEFT + PIT_RIGHT) / 2, (WATER_TOP + PIT_FLOOR) / 2,
                 {"WaterPoor": {"size": [PIT_RIGHT - PIT_LEFT + 0.2, WATER_TOP - PIT_FLOOR]}}),
        deco("PlankHook", PIT_LEFT - 0.5, GROUND_TOP, order=1),
        node("PlankHolder", 0, HOLDER_Y, children=[
            instance(OBS + "Drawbridge.prefab", "Plank", PIT_LEFT, plank_local_y,
                     {"Art:SpriteRenderer": {"sortingOrder": 4}},
                     **{"transform": {"position": [PIT_LEFT, plank_local_y], "rotation": 90,
                                      "scale": [PLANK_LENGTH / 3.0, 1]}})]),
        instance(OBS + "WaterPipeOut.prefab", "HighPipe", HIGH_PIPE[0], HIGH_PIPE[1],
                 **{"transform": {"position": list(HIGH_PIPE), "scale": [-1, 1]}}),
        instance(OBS + "WaterPipe.prefab", "LowPipe", LOW_PIPE[0], LOW_PIPE[1], {"WaterPipe": {
            "_isConnect": True, "_isOutWater": True, "_connectWaterPipe": ref("HighPipe", "WaterPipe")}}),
        pass_door("Exit", ["Red"]),
        deco("Flower", -4.2, GROUND_TOP),
        deco("Bush", 7.6, RIGHT_BANK_TOP),
        cat("Red", "red", -8.4, LEFT_BANK_TOP),
    ])

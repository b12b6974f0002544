"""Feeding Time: the road dips into a water channel that runs under a rock; a piranha patrols the
whole channel, and under the rock there is no room to jump it. A can lies on top of the rock:
drag it down to the fish, and the fed fish swims away."""
from levellib import GROUND_TOP, LEFT_BANK_TOP, OBS, cat, deco, frame, instance, level_root
from levellib import pass_door, ref

RES = "025"
FLAG = "feed the piranha with the can, wade across"
TITLE = {
    "en": "Feeding Time",
    "ar": "وقت الطعام",
    "de": "Fütterungszeit",
    "es": "Hora de comer",
    "fr": "L'heure du repas",
    "id": "Waktunya Makan",
    "it": "L'ora della pappa",
    "ja": "ごはんの時間",
    "ko": "밥 먹을 시간",
    "pt": "Hora da comida",
    "ru": "Время кормёжки",
    "th": "ได้เวลาให้อาหาร",
    "tr": "Yemek vakti",
    "vi": "Giờ ăn",
    "zh": "喂食时间",
    "zh-Hant": "餵食時間",
}
HINT = {
    "en": "The piranha bites anyone who wades in. Drag the can from the top of the rock down to the fish: once fed, it swims away.",
    "ar": "سمكة البيرانا تعض كل من يخوض في الماء. اسحب العلبة من أعلى الصخرة إلى السمكة: عندما تشبع تسبح بعيدًا.",
    "de": "Der Piranha beißt jeden, der ins Wasser watet. Zieh die Dose von der Felsspitze hinunter zum Fisch: Satt schwimmt er davon.",
    "es": "La piraña muerde a quien se mete en el agua. Arrastra la lata desde lo alto de la roca hasta el pez: ya comido, se marcha nadando.",
    "fr": "Le piranha mord quiconque entre dans l'eau. Fais glisser la boîte du haut du rocher jusqu'au poisson : rassasié, il s'en va à la nage.",
    "id": "Piranha menggigit siapa pun yang masuk ke air. Seret kaleng dari puncak batu ke ikan itu: kalau sudah kenyang, ia berenang pergi.",
    "it": "Il piranha morde chiunque entri in acqua. Trascina la lattina dalla cima della roccia fino al pesce: sazio, se ne va a nuoto.",
    "ja": "ピラニアは水に入った者にかみつく。岩の上の缶を魚までドラッグしよう。おなかがいっぱいになると泳いで行ってしまう。",
    "ko": "피라냐는 물에 들어오는 누구든 물어요. 바위 꼭대기의 캔을 물고기에게 끌어다 주세요. 배가 부르면 헤엄쳐 가 버려요.",
    "pt": "A piranha morde quem entra na água. Arraste a lata do alto da rocha até o peixe: de barriga cheia, ele vai embora nadando.",
    "ru": "Пиранья кусает всех, кто зайдёт в воду. Перетащи банку с вершины скалы к рыбе: сытая, она уплывёт.",
    "th": "ปิรันย่ากัดทุกคนที่ลงน้ำ ลากกระป๋องจากบนหินลงไปให้ปลา พอกินอิ่มแล้วมันจะว่ายหนีไป",
    "tr": "Pirana suya giren herkesi ısırır. Kutuyu kayanın tepesinden balığa sürükle: karnı doyunca yüzüp gider.",
    "vi": "Cá piranha cắn bất cứ ai lội xuống nước. Kéo cái lon trên đỉnh tảng đá xuống cho cá: ăn no rồi nó sẽ bơi đi.",
    "zh": "食人鱼会咬下水的任何人。把岩石顶上的罐头拖到鱼那里：吃饱了它就游走了。",
    "zh-Hant": "食人魚會咬下水的任何人。把岩石頂上的罐頭拖到魚那裡：吃飽了牠就游走了。",
}

CHANNEL_LEFT, CHANNEL_RIGHT = -5.0, 1.6  # the channel's walls
CHANNEL_FLOOR = -4.3                      # 1.3 below the road: one jump up to climb out
ROCK_X, ROCK_W = -1.8, 4.0                # the rock over the channel, from -3.8 to 0.2
ROCK_TOP = GROUND_TOP + 5.4               # its foot on the road's level: no room to jump under it
WATER_TOP = GROUND_TOP - 0.1
FISH_X = (CHANNEL_LEFT + CHANNEL_RIGHT) / 2


def build():
    half = (CHANNEL_RIGHT - CHANNEL_LEFT) / 2  # its turns fall short of the walls, which would stop it first
    water = CHANNEL_RIGHT - CHANNEL_LEFT
    depth = WATER_TOP - CHANNEL_FLOOR
    return level_root(RES, [{"type": "RescueGame"}], frame(ground=None) + [
        # The channel's bed is the floor; the road on either side is laid over it.
        instance(OBS + "GroundFrame.prefab", "Bed", 0, CHANNEL_FLOOR),
        instance(OBS + "Ground10.prefab", "RoadLeft", CHANNEL_LEFT - 5, GROUND_TOP),
        instance(OBS + "Ground10.prefab", "RoadRight", CHANNEL_RIGHT + 5, GROUND_TOP),
        instance(OBS + "Ground3.prefab", "RoadFar", CHANNEL_RIGHT + 11.5, GROUND_TOP),
        instance(OBS + "PiranhaWater6.prefab", "Water", FISH_X, WATER_TOP, {
            "Back:SpriteRenderer": {"size": [water, depth]}, "Front:SpriteRenderer": {"size": [water, depth]}}),
        instance(OBS + "Piranha.prefab", "Piranha", FISH_X, CHANNEL_FLOOR + 0.05, {"PiranhaControl": {
            "startPos": [-half + 0.25, 0], "endPos": [half - 0.25, 0], "minSpeed": 1.6, "delayTime": 0.5, "_direction": 1}}),
        instance(OBS + "GroundCliff4.prefab", "Rock", ROCK_X, ROCK_TOP, {"Art:SpriteRenderer": {"sortingOrder": 1}}),
        instance(OBS + "Tin.prefab", "Can", ROCK_X + 0.6, ROCK_TOP + 0.42, {"Tin": {
            "_tinType": 0, "isDrag": True, "isRepeat": False, "players": [ref("Piranha/Fish", "Piranha")]}}),
        deco("Warning", CHANNEL_LEFT - 0.3, GROUND_TOP, scale=0.7),
        pass_door("Exit", ["Red"]),
        deco("Bush", ROCK_X - 1.2, ROCK_TOP, scale=0.7),
        deco("Flower", 6.6, -1.7),
        deco("Rock", 8.2, -1.7),
        cat("Red", "red", -8.4, LEFT_BANK_TOP),
    ])

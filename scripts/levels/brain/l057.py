"""Let It Roll: a guard dog patrols the low passage that leads to the exit, too low to jump it.
Above the passage's mouth a boulder rests on a flat ledge; a flick downward on the ledge tips it,
the boulder rolls off, drops to the road and rolls into the passage, knocks the dog out and drops
into the slot in the road just past the dog's beat, which it fills to the brim: the cat walks over
it to the exit (level script BrainLv57). However fast the dog leaves the boulder rolling, it lies
still in its slot long before the cat can reach it."""
from levellib import GROUND_TOP, LEFT_BANK_TOP, OBS, RIGHT_BANK_TOP, cat, deco, frame, instance
from levellib import level_root, ref

RES = "057"
FLAG = "tip the ledge, roll the boulder"
TITLE = {
    "en": "Let It Roll",
    "ar": "دعها تتدحرج",
    "de": "Lass ihn rollen",
    "es": "Que ruede",
    "fr": "Laisse rouler",
    "id": "Biarkan Menggelinding",
    "it": "Lascia che rotoli",
    "ja": "ころがしちゃえ",
    "ko": "굴려 버려요",
    "pt": "Deixa rolar",
    "ru": "Пусть катится",
    "th": "ปล่อยให้กลิ้งไป",
    "tr": "Bırak yuvarlansın",
    "vi": "Cứ để nó lăn",
    "zh": "让它滚吧",
    "zh-Hant": "讓它滾吧",
}
HINT = {
    "en": "The dog guards the passage. Flick the boulder's ledge downward: it tips, and the boulder rolls into the dog.",
    "ar": "الكلب يحرس الممر. اسحب حافة الصخرة بإصبعك إلى الأسفل: تميل، فتتدحرج الصخرة نحو الكلب.",
    "de": "Der Hund bewacht den Gang. Wisch den Sims mit dem Felsen nach unten: Er kippt, und der Felsen rollt in den Hund.",
    "es": "El perro vigila el pasadizo. Desliza hacia abajo la repisa de la roca: se inclina y la roca rueda hasta el perro.",
    "fr": "Le chien garde le passage. Glisse vers le bas sur la corniche du rocher : elle bascule et le rocher roule sur le chien.",
    "id": "Anjing menjaga lorong itu. Jentikkan tepian batu besar ke bawah: tepian miring dan batunya menggelinding ke anjing.",
    "it": "Il cane sorveglia il passaggio. Striscia verso il basso sulla sporgenza del masso: si inclina e il masso rotola addosso al cane.",
    "ja": "犬が通路を見はっている。岩がのった足場を下向きにはじくと、足場がかたむいて岩が犬のほうへころがるよ。",
    "ko": "개가 통로를 지키고 있어요. 바위가 놓인 선반을 아래로 튕기면 선반이 기울고 바위가 개에게 굴러가요.",
    "pt": "O cachorro guarda a passagem. Deslize para baixo na saliência da pedra: ela inclina e a pedra rola até o cachorro.",
    "ru": "Собака сторожит проход. Смахни вниз уступ с валуном: он наклонится, и валун покатится на собаку.",
    "th": "หมาเฝ้าทางเดินอยู่ ปัดหิ้งที่มีก้อนหินลงข้างล่าง หิ้งจะเอียงแล้วหินจะกลิ้งไปชนหมา",
    "tr": "Köpek geçidi bekliyor. Kayanın durduğu çıkıntıyı aşağı doğru fiske at: eğilir ve kaya köpeğe yuvarlanır.",
    "vi": "Con chó canh lối đi. Hất gờ đá có tảng đá xuống dưới: gờ nghiêng và tảng đá lăn vào con chó.",
    "zh": "狗守着通道。把放着大石头的石台往下一甩：石台倾斜，石头就会滚向那只狗。",
    "zh-Hant": "狗守著通道。把放著大石頭的石台往下一甩：石台傾斜，石頭就會滾向那隻狗。",
}

ROOF_TOP = -0.7                    # the passage's roof, from its mouth to past the bank's face
ROOF_FROM = 0.6
PIVOT_X, PIVOT_Y = -6.6, 1.3       # the ledge turns about its left end
LEDGE_W = 4
STONE_R = 0.53
# Twenty times the dog's and the cat's weight: the boulder bowls the dog over and rolls on, and a
# cat walking over it in its slot does not stir it.
STONE_MASS = 20000
DOG_X = 1.4                        # its beat: 0.9 to 1.9, its body reaching 0.5 further
# The slot the boulder ends in: just past the dog's beat, a little wider than the boulder and as
# deep, so the boulder in it is flush with the road.
SLOT_LEFT, SLOT_W = 2.6, 1.2
SLOT_RIGHT = SLOT_LEFT + SLOT_W
SLOT_FLOOR = GROUND_TOP - 2 * STONE_R
BANK_FACE = 5.0                    # the right bank stands back to leave room for the slot
EXIT_X = (SLOT_RIGHT + BANK_FACE) / 2  # the exit's box runs from the slot to the bank


def build():
    roof_order = {"Art:SpriteRenderer": {"sortingOrder": 6}}  # drawn over the exit's top
    behind = {"Art:SpriteRenderer": {"sortingOrder": -1}}
    return level_root(RES, [{"type": "BrainLv57", "_wayParentTf": ref("Way"), "_warnArea": ref("Way/Area", "WarnArea"),
                             "_stoneCell": ref("Boulder/Stone", "StoneCell")}], frame(ground=None, right_bank=False) + [
        # The slot's floor, and the road laid over it on either side, reaching past every window's
        # edges and bottom.
        instance(OBS + "GroundFrame.prefab", "SlotFloor", SLOT_LEFT + SLOT_W / 2, SLOT_FLOOR),
        instance(OBS + "GroundFrame.prefab", "Road", SLOT_LEFT - 15, GROUND_TOP),
        instance(OBS + "GroundFrame.prefab", "RoadFar", SLOT_RIGHT + 15, GROUND_TOP),
        instance(OBS + "GroundBank11.prefab", "RightBank", BANK_FACE + 5.5, RIGHT_BANK_TOP, behind),
        deco("Flower", -5.4, GROUND_TOP, scale=0.9),
        deco("Warning", -0.6, GROUND_TOP, scale=0.8),
        # The ledge: a board on its pivot, and the area a finger flicks, over the board and the boulder.
        {"name": "Way", "transform": {"position": [PIVOT_X, PIVOT_Y]}, "children": [
            instance(OBS + "Platform4.prefab", "Ledge", LEDGE_W / 2, 0),
            instance(OBS + "WarnArea.prefab", "Area", LEDGE_W / 2, 0.5, {"BoxCollider2D": {"size": [LEDGE_W + 0.4, 1.8]}}),
        ]},
        # A loose boulder, left to physics: it holds still on the flat board.
        instance(OBS + "RoundStone.prefab", "Boulder", PIVOT_X + 0.8, PIVOT_Y + STONE_R,
                 {"RoundStone": {"_rigidType": 1, "_mass": STONE_MASS}}),
        instance(OBS + "Platform6.prefab", "Roof", ROOF_FROM + 3, ROOF_TOP, roof_order),
        instance(OBS + "GuardDog.prefab", "Dog", DOG_X, GROUND_TOP, {"GuardControl": {
            "startPos": [-0.5, 0], "endPos": [0.5, 0], "minSpeed": 1.2, "maxSpeed": 3.0, "delayTime": 0.8,
            "rbOffSet": [-0.8, 0.7], "rbSize": [4, 1.4]}}),
        # The exit's box starts past the slot, beyond the dog's beat: no cat reaches it past the
        # dog, and the boulder in its slot leaves the way free.
        instance(OBS + "PassDoor.prefab", "Exit", EXIT_X, GROUND_TOP, {"PassDoor": {
            "players": [ref("Red")], "rbOffSet": [0, 1], "rbSize": [BANK_FACE - SLOT_RIGHT, 2]}}),
        deco("Rock", 7.0, RIGHT_BANK_TOP),
        deco("Bush", 8.6, RIGHT_BANK_TOP, scale=0.8),
        cat("Red", "red", -8.4, LEFT_BANK_TOP),
    ])

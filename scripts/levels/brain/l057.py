"""Let It Roll: a guard dog patrols the low passage that leads to the exit, too low to jump it.
Above the passage's mouth a boulder rests on a flat ledge; a flick downward on the ledge tips it,
the boulder rolls off, drops to the road and rolls into the passage, and the dog does not get up
again (level script BrainLv57)."""
from levellib import EXIT_X, GROUND_TOP, LEFT_BANK_TOP, OBS, RIGHT_BANK_FACE, RIGHT_BANK_TOP, cat, deco, frame, instance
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

ROOF_TOP = -0.7                    # the passage's roof, from its mouth to the right bank
ROOF_FROM = 0.6
PIVOT_X, PIVOT_Y = -6.6, 1.3       # the ledge turns about its left end
LEDGE_W = 4
STONE_R = 0.53
DOG_X = 1.4
EXIT_BOX = ((2.3 + RIGHT_BANK_FACE) / 2, RIGHT_BANK_FACE - 2.3)  # its centre and width, from x 2.3 to the bank


def build():
    roof_order = {"Art:SpriteRenderer": {"sortingOrder": 6}}  # drawn over the exit's top
    return level_root(RES, [{"type": "BrainLv57", "_wayParentTf": ref("Way"), "_warnArea": ref("Way/Area", "WarnArea"),
                             "_stoneCell": ref("Boulder/Stone", "StoneCell")}], frame() + [
        deco("Flower", -5.4, GROUND_TOP, scale=0.9),
        deco("Warning", -0.6, GROUND_TOP, scale=0.8),
        # The ledge: a board on its pivot, and the area a finger flicks, over the board and the boulder.
        {"name": "Way", "transform": {"position": [PIVOT_X, PIVOT_Y]}, "children": [
            instance(OBS + "Platform4.prefab", "Ledge", LEDGE_W / 2, 0),
            instance(OBS + "WarnArea.prefab", "Area", LEDGE_W / 2, 0.5, {"BoxCollider2D": {"size": [LEDGE_W + 0.4, 1.8]}}),
        ]},
        # A loose boulder, left to physics: it holds still on the flat board.
        instance(OBS + "RoundStone.prefab", "Boulder", PIVOT_X + 0.8, PIVOT_Y + STONE_R,
                 {"RoundStone": {"_rigidType": 1}}),
        instance(OBS + "Platform4.prefab", "Roof", ROOF_FROM + 2, ROOF_TOP, roof_order),
        instance(OBS + "GuardDog.prefab", "Dog", DOG_X, GROUND_TOP, {"GuardControl": {
            "startPos": [-0.5, 0], "endPos": [0.5, 0], "minSpeed": 1.2, "maxSpeed": 3.0, "delayTime": 0.8,
            "rbOffSet": [-0.8, 0.7], "rbSize": [4, 1.4]}}),
        # The exit's box starts where the dog's patrol ends: no cat reaches it past the dog, and
        # the boulder at rest against the bank leaves it free.
        instance(OBS + "PassDoor.prefab", "Exit", EXIT_X, GROUND_TOP, {"PassDoor": {
            "players": [ref("Red")], "rbOffSet": [EXIT_BOX[0] - EXIT_X, 1], "rbSize": [EXIT_BOX[1], 2]}}),
        deco("Rock", 6.6, RIGHT_BANK_TOP),
        deco("Bush", 8.4, RIGHT_BANK_TOP, scale=0.8),
        cat("Red", "red", -8.4, LEFT_BANK_TOP),
    ])

"""Freeze!: two guard dogs stand before the door and come for the cat whenever the player moves;
only a player who holds still long enough sends them back into their kennel (level script
BrainLv40)."""
from levellib import GROUND_TOP, OBS, RIGHT_BANK_TOP, cat, deco, ellipse, frame, instance, level_root, path
from levellib import polygon, ref, rrect

RES = "040"
FLAG = "hold still until the dogs go in"
TITLE = {
    "en": "Freeze!",
    "ar": "لا تتحرك!",
    "de": "Keine Bewegung!",
    "es": "¡Quieto!",
    "fr": "Pas un geste !",
    "id": "Jangan Bergerak!",
    "it": "Fermo lì!",
    "ja": "うごくな！",
    "ko": "꼼짝 마!",
    "pt": "Parado!",
    "ru": "Замри!",
    "th": "อยู่นิ่ง ๆ!",
    "tr": "Kıpırdama!",
    "vi": "Đứng im!",
    "zh": "不许动！",
    "zh-Hant": "不許動！",
}
HINT = {
    "en": "The dogs come only when you move. Let go of everything and wait until they have gone back into their kennel.",
    "ar": "لا تأتي الكلاب إلا عندما تتحرك. اترك كل الأزرار وانتظر حتى تعود إلى بيتها.",
    "de": "Die Hunde kommen nur, wenn du dich bewegst. Lass alles los und warte, bis sie in ihrer Hütte verschwunden sind.",
    "es": "Los perros solo vienen cuando te mueves. Suelta todo y espera a que vuelvan a su caseta.",
    "fr": "Les chiens ne viennent que si tu bouges. Lâche tout et attends qu'ils soient rentrés dans leur niche.",
    "id": "Anjing-anjing itu hanya datang saat kamu bergerak. Lepaskan semuanya dan tunggu sampai mereka masuk ke kandangnya.",
    "it": "I cani arrivano solo quando ti muovi. Lascia tutto e aspetta che rientrino nella cuccia.",
    "ja": "犬は動いたときだけ近づいてくる。何もさわらずに、犬小屋へもどるまで待とう。",
    "ko": "개들은 움직일 때만 다가와요. 아무것도 누르지 말고 개집으로 들어갈 때까지 기다리세요.",
    "pt": "Os cães só vêm quando você se mexe. Solte tudo e espere até eles voltarem para a casinha.",
    "ru": "Собаки идут, только когда ты двигаешься. Отпусти всё и жди, пока они не уйдут в будку.",
    "th": "หมาจะเดินมาเฉพาะตอนที่คุณขยับ ปล่อยมือจากทุกปุ่มแล้วรอจนพวกมันกลับเข้าบ้าน",
    "tr": "Köpekler yalnızca sen kıpırdayınca gelir. Her şeyi bırak ve kulübelerine girene kadar bekle.",
    "vi": "Lũ chó chỉ tiến đến khi bạn cử động. Buông hết mọi nút và chờ đến khi chúng vào chuồng.",
    "zh": "你一动，狗就过来。什么都别按，等它们回到狗窝里。",
    "zh-Hant": "你一動，狗就過來。什麼都別按，等牠們回到狗屋裡。",
}

# The script takes a dog away once it is past local x 4.5 (dog 1) or 3.1 (dog 2) in its
# controller: each controller stands that far left of the kennel, so both vanish inside it.
KENNEL_X = 2.7
DOG1_X = KENNEL_X - 4.5
DOG2_X = KENNEL_X - 3.1
DOOR_X = 0.6     # right behind the dogs
CAT_X = -4.6     # on the ground, clear of the joystick; the banks are too high to climb

WOOD, WOOD_DARK, ROOF, ROOF_DARK = "#C68642", "#8B5A2B", "#D9534F", "#A83A36"

DECO = {
    # The dogs' kennel, seen from the front, drawn in front of the dogs so they walk in behind its
    # walls; origin at the middle of its foot.
    "Kennel": [rrect(0, 0.76, 2.3, 1.52, WOOD, 0.06)]
              + [path([[-1.1, y], [1.1, y]], WOOD_DARK, 0.03) for y in (0.38, 0.76, 1.14)]
              + [rrect(0, 0.6, 1.2, 1.2, "#3D291F", 0.58),
                 rrect(0, 0.3, 1.04, 0.62, "#2A1C14", 0.0, 0),
                 polygon([[-1.42, 1.4], [0, 2.36], [1.42, 1.4], [1.26, 1.3], [0, 2.14], [-1.26, 1.3]], ROOF),
                 polygon([[-1.2, 1.36], [0, 2.1], [1.2, 1.36]], ROOF_DARK, 0),
                 # A bone on the gable.
                 rrect(0, 1.7, 0.44, 0.1, "#FFF4DC", 0.05, 0.025),
                 ellipse(-0.23, 1.74, 0.12, 0.12, "#FFF4DC", 0.025), ellipse(-0.23, 1.66, 0.12, 0.12, "#FFF4DC", 0.025),
                 ellipse(0.23, 1.74, 0.12, 0.12, "#FFF4DC", 0.025), ellipse(0.23, 1.66, 0.12, 0.12, "#FFF4DC", 0.025),
                 rrect(0, 1.7, 0.36, 0.06, "#FFF4DC", 0.03, 0)],
    # A food bowl with a bone in it; origin on the ground.
    "DogBowl": [ellipse(0, 0.3, 0.5, 0.16, "#FFF4DC", 0.03, 20),
                polygon([[-0.42, 0.24], [0.42, 0.24], [0.32, 0.0], [-0.32, 0.0]], "#4FB6F0"),
                rrect(0, 0.24, 0.84, 0.08, "#8ED1F7", 0.04, 0.03)],
}


def dog(name, x, order):
    """A standing guard dog (the script steers it), facing the cat."""
    return instance(OBS + "GuardDog.prefab", name, x, GROUND_TOP, {
        "GuardControl": {"_patrolType": 1, "_monsterType": 1, "minSpeed": 1.5, "maxSpeed": 1.5},
        "Dog/Look:SkeletonRenderer": {"sortingOrder": order}})


def build():
    children = frame(edges=True) + [
        deco("Kennel", KENNEL_X, GROUND_TOP, order=9),
        deco("DogBowl", KENNEL_X + 1.9, GROUND_TOP, order=3),
        deco("Warning", -3.4, GROUND_TOP, scale=0.8),
        deco("Bush", 6.2, RIGHT_BANK_TOP, scale=0.8),
        deco("Flower", 7.8, RIGHT_BANK_TOP),
        instance(OBS + "PassDoor.prefab", "Exit", DOOR_X, GROUND_TOP,
                 {"PassDoor": {"players": [ref("Red")], "rbOffSet": [0, 1.0], "rbSize": [1.4, 2.0]}}),
        dog("Guard1", DOG1_X, 6),
        dog("Guard2", DOG2_X, 7),
        cat("Red", "red", CAT_X, GROUND_TOP),
    ]
    return level_root(RES, [{"type": "BrainLv40", "_cat": ref("Red", "Cat"),
                             "_guard": ref("Guard1/Dog", "Guard"), "_guard2": ref("Guard2/Dog", "Guard"),
                             "_guardKeyboardInput": ref("Guard1", "KeyboardInput"),
                             "_guardKeyboardInput2": ref("Guard2", "KeyboardInput")}], children)

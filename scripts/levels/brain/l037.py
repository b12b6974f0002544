"""Buried Treasure: the door's key lies in the ground under the meadow; it can be dragged straight
up out of it, and a hint hand shows how (level script BrainLv37)."""
from levellib import (GROUND_TOP, LEFT_BANK_TOP, OBS, RIGHT_BANK_TOP, cat, deco, ellipse, frame, instance,
                      key_door, level_root, node, path, polygon, ref, rrect)

RES = "037"
FLAG = "drag the key out of the ground"
TITLE = {
    "en": "Buried Treasure",
    "ar": "كنز مدفون",
    "de": "Vergrabener Schatz",
    "es": "Tesoro enterrado",
    "fr": "Trésor enfoui",
    "id": "Harta terpendam",
    "it": "Tesoro sepolto",
    "ja": "うまったお宝",
    "ko": "묻힌 보물",
    "pt": "Tesouro enterrado",
    "ru": "Зарытый клад",
    "th": "สมบัติที่ถูกฝัง",
    "tr": "Gömülü hazine",
    "vi": "Kho báu bị chôn",
    "zh": "埋藏的宝藏",
    "zh-Hant": "埋藏的寶藏",
}
HINT = {
    "en": "The key is stuck in the ground. Drag it straight up with your finger, then let the cat take it.",
    "ar": "المفتاح عالق في الأرض. اسحبه بإصبعك إلى الأعلى مباشرة، ثم دع القط يأخذه.",
    "de": "Der Schlüssel steckt im Boden. Zieh ihn mit dem Finger gerade nach oben und lass die Katze ihn holen.",
    "es": "La llave está atrapada en el suelo. Arrástrala hacia arriba con el dedo y deja que el gato la recoja.",
    "fr": "La clé est coincée dans le sol. Fais-la glisser tout droit vers le haut, puis laisse le chat la prendre.",
    "id": "Kuncinya terjebak di dalam tanah. Seret lurus ke atas dengan jarimu, lalu biarkan kucing mengambilnya.",
    "it": "La chiave è incastrata nel terreno. Trascinala dritta verso l'alto col dito, poi lascia che il gatto la prenda.",
    "ja": "カギが地面にうまっている。指でまっすぐ上に引き上げて、ネコに取らせよう。",
    "ko": "열쇠가 땅속에 박혀 있어요. 손가락으로 똑바로 위로 끌어올린 다음 고양이가 줍게 하세요.",
    "pt": "A chave está presa no chão. Arraste-a direto para cima com o dedo e deixe o gato pegá-la.",
    "ru": "Ключ застрял в земле. Вытяни его пальцем прямо вверх, а потом дай кошке его взять.",
    "th": "กุญแจติดอยู่ในดิน ใช้นิ้วลากขึ้นตรง ๆ แล้วให้แมวไปหยิบ",
    "tr": "Anahtar toprağa saplanmış. Parmağınla dümdüz yukarı sürükle, sonra kedi alsın.",
    "vi": "Chìa khóa bị kẹt dưới đất. Dùng ngón tay kéo thẳng nó lên, rồi để mèo nhặt.",
    "zh": "钥匙卡在地里了。用手指把它直直往上拖出来，再让猫去拿。",
    "zh-Hant": "鑰匙卡在地裡了。用手指把它直直往上拖出來，再讓貓去拿。",
}

RAIL_X = -1.88          # the script's rail, world x
KEY_Y = GROUND_TOP - 1.3  # well under the surface, out of the cat's reach
HAND_PARENT_X = RAIL_X + 0.78  # the hand's loop runs at local x -0.78: over the rail

DECO = {
    # A pointing hand, its fingertip on the origin, drawn over the level for the hint.
    "HintHand": [rrect(0.06, -0.62, 0.5, 0.62, "#FFE1C7", 0.2),
                 rrect(-0.02, -0.22, 0.17, 0.5, "#FFE1C7", 0.08),
                 ellipse(0.2, -0.42, 0.16, 0.2, "#FFD2AE", 0.03),
                 ellipse(0.32, -0.5, 0.16, 0.2, "#FFD2AE", 0.03),
                 rrect(0.06, -1.0, 0.42, 0.18, "#6FA8DC", 0.05)],
    # A patch of disturbed earth with a glint, where something was buried; origin at its middle.
    "DigSpot": [ellipse(0, 0, 1.3, 0.6, "#C08A55", 0.03),
                ellipse(-0.2, 0.06, 0.34, 0.14, "#D8A774", 0),
                ellipse(0.3, -0.1, 0.22, 0.1, "#A9773F", 0),
                polygon([[0.35, 0.18], [0.4, 0.3], [0.45, 0.18], [0.57, 0.13], [0.45, 0.08], [0.4, -0.04], [0.35, 0.08],
                         [0.23, 0.13]], "#FFF6B0", 0.015)],
    # A shovel stuck in the ground; origin at its foot.
    "Shovel": [path([[0, 0.3], [0, 1.4]], "#8B5A2B", 0.09),
               rrect(0, 1.48, 0.36, 0.12, "#8B5A2B", 0.05),
               polygon([[-0.2, 0.45], [0.2, 0.45], [0.16, 0.05], [0, -0.08], [-0.16, 0.05]], "#9AA0A6")],
}


def build():
    return level_root(RES, [{"type": "BrainLv37", "_keyObs": ref("Key", "KeyObs"), "_handTf": ref("Hint/Hand")}],
                      frame(edges=True) + [
        deco("DigSpot", RAIL_X, KEY_Y, order=4),
        instance(OBS + "KeyObs.prefab", "Key", RAIL_X, KEY_Y, {"KeyObs": {"_keyDoor": ref("Exit", "KeyDoor")}}),
        key_door("Exit", ["Red"]),
        deco("Shovel", -0.6, GROUND_TOP),
        deco("Bush", -4.6, GROUND_TOP, scale=0.8),
        deco("Flower", 6.4, RIGHT_BANK_TOP),
        deco("Bush", 8.2, RIGHT_BANK_TOP),
        cat("Red", "red", -8.2, LEFT_BANK_TOP),
        node("Hint", HAND_PARENT_X, 0, children=[
            node("Hand", components=[{"type": "SpriteRenderer", "sprite": "Brain_Lv/Deco/HintHand.shape",
                                      "sortingOrder": 30}])]),
    ])

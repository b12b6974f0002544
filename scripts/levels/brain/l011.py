"""Mind the Press: a heavy block rises and slams down over the road to the exit, pausing at the
top and at the bottom. Run under it only while it is up."""
from levellib import GROUND_TOP, LEFT_BANK_TOP, OBS, RIGHT_BANK_TOP, cat, deco, frame, instance, level_root, pass_door

RES = "011"
FLAG = "time the run under the press"
TITLE = {
    "en": "Mind the Press",
    "ar": "احذر المكبس",
    "de": "Achtung, Presse!",
    "es": "Cuidado con la prensa",
    "fr": "Gare à la presse",
    "id": "Awas Penekan",
    "it": "Attenti alla pressa",
    "ja": "プレスに注意",
    "ko": "프레스 조심",
    "pt": "Cuidado com a prensa",
    "ru": "Берегись пресса",
    "th": "ระวังเครื่องอัด",
    "tr": "Prese dikkat",
    "vi": "Coi chừng máy ép",
    "zh": "小心压板",
    "zh-Hant": "小心壓板",
}
HINT = {
    "en": "Wait until the block has slammed down and starts to rise, then run under it without stopping.",
    "ar": "انتظر حتى يهبط الصندوق ويبدأ بالارتفاع، ثم اركض تحته دون توقف.",
    "de": "Warte, bis der Block aufgeschlagen ist und wieder steigt, dann lauf ohne anzuhalten darunter durch.",
    "es": "Espera a que el bloque caiga y empiece a subir, y entonces corre por debajo sin parar.",
    "fr": "Attends que le bloc soit retombé et remonte, puis cours dessous sans t'arrêter.",
    "id": "Tunggu sampai balok menghantam dan mulai naik, lalu lari di bawahnya tanpa berhenti.",
    "it": "Aspetta che il blocco sia caduto e cominci a risalire, poi corri sotto senza fermarti.",
    "ja": "ブロックが落ちて上がりはじめたら、止まらずに下を走り抜けよう。",
    "ko": "블록이 내려찍은 뒤 올라가기 시작하면 멈추지 말고 그 아래를 달려가세요.",
    "pt": "Espere o bloco bater no chão e começar a subir, então corra por baixo sem parar.",
    "ru": "Дождись, когда блок ударит и начнёт подниматься, и пробеги под ним не останавливаясь.",
    "th": "รอให้บล็อกกระแทกลงแล้วเริ่มยกขึ้น จากนั้นวิ่งลอดไปโดยไม่หยุด",
    "tr": "Blok yere vurup yükselmeye başlayınca altından durmadan koş.",
    "vi": "Đợi khối đập xuống rồi bắt đầu nâng lên, sau đó chạy qua bên dưới đừng dừng lại.",
    "zh": "等压板砸下来又开始升起时，一口气从下面跑过去。",
    "zh-Hant": "等壓板砸下來又開始升起時，一口氣從下面跑過去。",
}

PRESS_X = -1.2
TOP_Y, LOW_Y = 3.2, -1.05   # the block's centre: its bottom 1.2 above the road at the top, on it below


def build():
    return level_root(RES, [{"type": "RescueGame"}], frame() + [
        deco("Warning", -4.6, GROUND_TOP, scale=0.9),
        instance(OBS + "LargePlatform.prefab", "Press", PRESS_X, TOP_Y, {"LargePlatform": {
            "Dynamic": True, "_state": 1, "startPos": [0, 0], "endPos": [0, LOW_Y - TOP_Y], "_speed": 4,
            "delay": 0.8}}),
        deco("Flower", 1.2, GROUND_TOP, scale=0.8),
        pass_door("Exit", ["Red"]),
        deco("Rock", 6.6, RIGHT_BANK_TOP),
        deco("Bush", 8.4, RIGHT_BANK_TOP, scale=0.8),
        cat("Red", "red", -8.4, LEFT_BANK_TOP),
    ])

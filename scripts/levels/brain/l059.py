"""Good Night: two guard dogs watch the road to the exit under a bright sun, which hides the moon
behind it. Drag the sun off the moon: night falls, the sun sets and the dogs lie down to sleep
(level script BrainLv59)."""
from levellib import (GROUND_TOP, LEFT_BANK_TOP, OBS, RIGHT_BANK_TOP, cat, deco, frame, instance, level_root,
                      pass_door, ref)

RES = "059"
FLAG = "drag the sun off the moon"
TITLE = {
    "en": "Good Night",
    "ar": "تصبح على خير",
    "de": "Gute Nacht",
    "es": "Buenas noches",
    "fr": "Bonne nuit",
    "id": "Selamat malam",
    "it": "Buonanotte",
    "ja": "おやすみなさい",
    "ko": "잘 자요",
    "pt": "Boa noite",
    "ru": "Спокойной ночи",
    "th": "ราตรีสวัสดิ์",
    "tr": "İyi geceler",
    "vi": "Chúc ngủ ngon",
    "zh": "晚安",
    "zh-Hant": "晚安",
}
HINT = {
    "en": "The dogs only sleep at night, and the sun is hiding the moon. Drag the sun away from the moon.",
    "ar": "لا تنام الكلاب إلا في الليل، والشمس تخفي القمر. اسحب الشمس بعيدًا عن القمر.",
    "de": "Die Hunde schlafen nur nachts, und die Sonne verdeckt den Mond. Zieh die Sonne vom Mond weg.",
    "es": "Los perros solo duermen de noche y el sol tapa la luna. Arrastra el sol lejos de la luna.",
    "fr": "Les chiens ne dorment que la nuit, et le soleil cache la lune. Fais glisser le soleil loin de la lune.",
    "id": "Anjing hanya tidur di malam hari, dan matahari menutupi bulan. Seret matahari menjauh dari bulan.",
    "it": "I cani dormono solo di notte e il sole nasconde la luna. Trascina il sole lontano dalla luna.",
    "ja": "犬は夜にしか眠らない。太陽が月をかくしているよ。太陽を月からどかそう。",
    "ko": "개들은 밤에만 잠을 자요. 해가 달을 가리고 있어요. 해를 달에서 멀리 끌어내세요.",
    "pt": "Os cães só dormem à noite, e o sol está escondendo a lua. Arraste o sol para longe da lua.",
    "ru": "Собаки спят только ночью, а солнце закрывает луну. Оттащи солнце от луны.",
    "th": "หมาจะนอนแค่ตอนกลางคืน และดวงอาทิตย์กำลังบังดวงจันทร์อยู่ ลากดวงอาทิตย์ออกไปจากดวงจันทร์",
    "tr": "Köpekler yalnızca gece uyur ve güneş ayı saklıyor. Güneşi aydan uzağa sürükle.",
    "vi": "Chó chỉ ngủ vào ban đêm, mà mặt trời đang che mặt trăng. Hãy kéo mặt trời ra xa mặt trăng.",
    "zh": "狗只在晚上睡觉，而太阳挡住了月亮。把太阳从月亮上拖开。",
    "zh-Hant": "狗只在晚上睡覺，而太陽擋住了月亮。把太陽從月亮上拖開。",
}

SKY_X, SKY_Y = -1.0, 2.4  # the sun
MOON_X, MOON_Y = SKY_X - 0.8, SKY_Y + 0.5  # behind the sun: only the edge of its crescent peeks out


def dog(name, x, reach, speed):
    return instance(OBS + "GuardDog.prefab", name, x, GROUND_TOP, {"GuardControl": {
        "startPos": [-reach, 0], "endPos": [reach, 0], "minSpeed": speed, "maxSpeed": speed + 1.8,
        "delayTime": 0.6, "rbOffSet": [0, 0.7], "rbSize": [2 * reach + 2.4, 1.4]}})


def build():
    return level_root(RES, [{"type": "BrainLv59", "_sunObs": ref("Sun", "SunObs"),
                             "_guards": [ref("Dog1/Dog", "Guard"), ref("Dog2/Dog", "Guard")]}],
                      frame(edges=True) + [
        instance(OBS + "MoonObs.prefab", "Moon", MOON_X, MOON_Y),
        instance(OBS + "SunObs.prefab", "Sun", SKY_X, SKY_Y),
        deco("Bush", -5.6, GROUND_TOP, scale=0.8),
        dog("Dog1", -3.6, 1.6, 1.4),
        dog("Dog2", 0.4, 1.4, 1.6),
        pass_door("Exit", ["Red"]),
        deco("Flower", 6.4, RIGHT_BANK_TOP),
        deco("Bush", 8.2, RIGHT_BANK_TOP),
        cat("Red", "red", -8.4, LEFT_BANK_TOP),
    ])

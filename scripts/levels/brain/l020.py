"""Lullaby: a guard dog patrols the low passage in front of the exit, too low to jump over it.
At the far end of the passage's roof stands a lever; it drives the loudspeaker on the roof, and
the dog lies down to sleep while the music plays. The cat climbs the roof, throws the lever,
goes back down and walks through the passage past the sleeping dog."""
from levellib import GROUND_TOP, LEFT_BANK_TOP, OBS, RIGHT_BANK_TOP, cat, deco, frame, instance, level_root
from levellib import pass_door, ref

RES = "020"
FLAG = "pull the lever: music puts the dog to sleep"
TITLE = {
    "en": "Lullaby",
    "ar": "تهويدة",
    "de": "Schlaflied",
    "es": "Canción de cuna",
    "fr": "Berceuse",
    "id": "Lagu Nina Bobo",
    "it": "Ninna nanna",
    "ja": "子守歌",
    "ko": "자장가",
    "pt": "Canção de ninar",
    "ru": "Колыбельная",
    "th": "เพลงกล่อมนอน",
    "tr": "Ninni",
    "vi": "Bài hát ru",
    "zh": "摇篮曲",
    "zh-Hant": "搖籃曲",
}
HINT = {
    "en": "The dog cannot stay awake to music. Climb the roof and pull the lever to switch on the loudspeaker, then walk past the sleeping dog.",
    "ar": "الكلب لا يستطيع البقاء مستيقظًا مع الموسيقى. اصعد إلى السطح واسحب الذراع لتشغيل مكبر الصوت، ثم امشِ بجانب الكلب النائم.",
    "de": "Bei Musik schläft der Hund ein. Klettere aufs Dach und zieh den Hebel, um den Lautsprecher einzuschalten, dann geh am schlafenden Hund vorbei.",
    "es": "El perro no aguanta despierto con música. Sube al tejado y tira de la palanca para encender el altavoz; luego pasa junto al perro dormido.",
    "fr": "Le chien s'endort en musique. Monte sur le toit et actionne le levier pour allumer le haut-parleur, puis passe à côté du chien endormi.",
    "id": "Anjing tak bisa tetap terjaga kalau ada musik. Naik ke atap dan tarik tuas untuk menyalakan pengeras suara, lalu lewati anjing yang tidur.",
    "it": "Con la musica il cane non resta sveglio. Sali sul tetto e tira la leva per accendere l'altoparlante, poi passa accanto al cane addormentato.",
    "ja": "犬は音楽を聞くと眠ってしまう。屋根にのぼってレバーを引き、スピーカーを鳴らしてから、眠った犬の横を通ろう。",
    "ko": "개는 음악을 들으면 잠들어요. 지붕에 올라가 레버를 당겨 스피커를 켠 다음, 잠든 개 옆을 지나가세요.",
    "pt": "O cachorro não fica acordado com música. Suba no telhado e puxe a alavanca para ligar o alto-falante; depois passe pelo cachorro dormindo.",
    "ru": "Под музыку пёс засыпает. Залезь на крышу и потяни рычаг, чтобы включить динамик, а потом пройди мимо спящего пса.",
    "th": "หมาทนง่วงไม่ไหวเมื่อได้ยินเพลง ปีนขึ้นหลังคาแล้วดึงคันโยกเพื่อเปิดลำโพง จากนั้นเดินผ่านหมาที่หลับอยู่",
    "tr": "Köpek müzik çalınca uyanık kalamaz. Çatıya çık ve hoparlörü açmak için kolu çek, sonra uyuyan köpeğin yanından geç.",
    "vi": "Con chó không thể tỉnh táo khi có nhạc. Trèo lên mái và kéo cần gạt để bật loa, rồi đi qua con chó đang ngủ.",
    "zh": "狗一听音乐就会睡着。爬上屋顶拉下拉杆打开音箱，再从睡着的狗旁边走过去。",
    "zh-Hant": "狗一聽音樂就會睡著。爬上屋頂拉下拉桿打開音箱，再從睡著的狗旁邊走過去。",
}

ROOF_TOP = -0.7  # the passage's roof: Platform6 and Platform4, from x = -5.6 to the right bank
DOG_X = 0.0
LEVER_X = 0.6  # at the roof's far end, beside the exit's lamps


def build():
    return level_root(RES, [{"type": "RescueGame"}], frame() + [
        # The roof is drawn over the exit's top: the door stands inside the passage.
        instance(OBS + "Platform6.prefab", "Roof", -2.6, ROOF_TOP, {"Art:SpriteRenderer": {"sortingOrder": 6}}),
        instance(OBS + "Platform4.prefab", "Roof2", 1.6, ROOF_TOP, {"Art:SpriteRenderer": {"sortingOrder": 6}}),
        instance(OBS + "SmallSpeaker.prefab", "Speaker", -0.6, ROOF_TOP, {"SmallSpeaker": {
            "bindsObsBases": [ref("Dog", "GuardControl")]}}),
        instance(OBS + "HandleSwitch.prefab", "Lever", LEVER_X, ROOF_TOP, {"HandleSwitch": {
            "bindsTargets": [ref("Speaker", "SmallSpeaker")], "_handleSwitchColor": 1}}),
        instance(OBS + "GuardDog.prefab", "Dog", DOG_X, GROUND_TOP, {"GuardControl": {
            "startPos": [-2.2, 0], "endPos": [2.2, 0], "minSpeed": 1.4, "maxSpeed": 3.2, "delayTime": 0.8,
            "rbOffSet": [0, 0.7], "rbSize": [7, 1.4]}}),
        pass_door("Exit", ["Red"]),
        deco("Warning", -6.1, GROUND_TOP, scale=0.8),
        deco("Rock", 6.6, RIGHT_BANK_TOP),
        deco("Flower", 8.2, RIGHT_BANK_TOP),
        cat("Red", "red", -8.6, LEFT_BANK_TOP),
    ])

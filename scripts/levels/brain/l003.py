"""Two of a Kind: the door lists both cats and is not any-pass."""
from levellib import GROUND_TOP, LEFT_BANK_TOP, OBS, RIGHT_BANK_TOP, cat, deco, frame, instance, level_root, pass_door

RES = "003"
FLAG = "both cats"
TITLE = {
    "en": "Two of a Kind",
    "ar": "اثنان معًا",
    "de": "Zu zweit",
    "es": "Dos iguales",
    "fr": "Deux par deux",
    "id": "Berdua",
    "it": "In coppia",
    "ja": "ふたりでいっしょ",
    "ko": "둘이 함께",
    "pt": "Dupla",
    "ru": "Вдвоём",
    "th": "คู่กัน",
    "tr": "İkisi bir arada",
    "vi": "Có đôi có cặp",
    "zh": "形影不离",
    "zh-Hant": "形影不離",
}
HINT = {
    "en": "Nobody leaves alone. Bring both cats to the door: switch cats with the cat button.",
    "ar": "لا أحد يخرج وحده. أوصل القطّين كليهما إلى الباب: بدّل القط بزر القط.",
    "de": "Keiner geht allein. Bring beide Katzen zur Tür: Mit dem Katzen-Knopf wechselst du die Katze.",
    "es": "Nadie se va solo. Lleva a los dos gatos a la puerta: cambia de gato con el botón del gato.",
    "fr": "Personne ne part seul. Amène les deux chats à la porte : change de chat avec le bouton du chat.",
    "id": "Tak ada yang pergi sendirian. Bawa kedua kucing ke pintu: ganti kucing dengan tombol kucing.",
    "it": "Nessuno esce da solo. Porta entrambi i gatti alla porta: cambia gatto con il pulsante del gatto.",
    "ja": "ひとりでは出られない。2匹ともドアへ連れていこう。ネコボタンでネコを切り替えられるよ。",
    "ko": "혼자서는 못 나가요. 두 고양이를 모두 문으로 데려가세요. 고양이 버튼으로 바꿀 수 있어요.",
    "pt": "Ninguém sai sozinho. Leve os dois gatos até a porta: troque de gato com o botão do gato.",
    "ru": "Никто не уходит один. Приведи к двери обеих кошек: кнопка с кошкой меняет кошку.",
    "th": "ไม่มีใครออกไปคนเดียว พาแมวทั้งสองตัวไปที่ประตู สลับแมวด้วยปุ่มรูปแมว",
    "tr": "Kimse tek başına gitmez. İki kediyi de kapıya getir: kedi düğmesiyle kedi değiştir.",
    "vi": "Không ai đi một mình. Đưa cả hai chú mèo tới cửa: đổi mèo bằng nút con mèo.",
    "zh": "谁也不能单独离开。把两只猫都带到门口：用猫咪按钮切换猫。",
    "zh-Hant": "誰也不能單獨離開。把兩隻貓都帶到門口：用貓咪按鈕切換貓。",
}


def build():
    return level_root(RES, [{"type": "RescueGame"}], frame(edges=True) + [
        instance(OBS + "Platform4.prefab", "Ledge", -3.2, 1.4),
        pass_door("Exit", ["Red", "Blue"]),
        deco("Bush", -1.0, GROUND_TOP),
        deco("Flower", 0.4, GROUND_TOP),
        deco("Rock", 6.6, RIGHT_BANK_TOP),
        deco("Flower", 8.2, RIGHT_BANK_TOP),
        cat("Red", "red", -8.2, LEFT_BANK_TOP),
        cat("Blue", "blue", -3.8, 1.4),
    ])

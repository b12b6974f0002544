"""Upside Down: spikes fill the floor from bank to door, too far to jump; turn the phone over and
the cat falls up to the ceiling, walks along it and drops in front of the door when the phone is
turned back (level script BrainLv55)."""
import math

from levellib import (GROUND_TOP, LEFT_BANK_TOP, OBS, RIGHT_BANK_TOP, cat, deco, frame, instance, key_door,
                      level_root, path, polygon, rrect)

RES = "055"
FLAG = "turn the phone over"
TITLE = {
    "en": "Upside Down",
    "ar": "رأسًا على عقب",
    "de": "Kopfüber",
    "es": "Patas arriba",
    "fr": "La tête en bas",
    "id": "Terbalik",
    "it": "A testa in giù",
    "ja": "さかさま",
    "ko": "거꾸로",
    "pt": "De cabeça para baixo",
    "ru": "Вверх тормашками",
    "th": "กลับหัว",
    "tr": "Baş aşağı",
    "vi": "Lộn ngược",
    "zh": "颠倒世界",
    "zh-Hant": "顛倒世界",
}
HINT = {
    "en": "Turn your phone upside down: the cat falls up to the ceiling. Walk along it and turn the phone back above the door.",
    "ar": "اقلب هاتفك رأسًا على عقب: سيسقط القط إلى السقف. امشِ عليه ثم أعد الهاتف فوق الباب.",
    "de": "Dreh dein Handy auf den Kopf: Die Katze fällt an die Decke. Lauf an ihr entlang und dreh das Handy über der Tür zurück.",
    "es": "Pon el móvil boca abajo: el gato cae hacia el techo. Camina por él y vuelve a girar el móvil encima de la puerta.",
    "fr": "Retourne ton téléphone : le chat tombe au plafond. Marche le long du plafond et remets le téléphone à l'endroit au-dessus de la porte.",
    "id": "Balikkan ponselmu: kucing jatuh ke langit-langit. Berjalanlah di sana lalu balikkan lagi ponsel di atas pintu.",
    "it": "Capovolgi il telefono: il gatto cade sul soffitto. Cammina lungo il soffitto e raddrizza il telefono sopra la porta.",
    "ja": "スマホを逆さにすると、ネコは天井に落ちる。天井を歩いて、ドアの上でスマホを元に戻そう。",
    "ko": "휴대폰을 거꾸로 들면 고양이가 천장으로 떨어져요. 천장을 따라 걸어가 문 위에서 휴대폰을 다시 돌리세요.",
    "pt": "Vire o celular de cabeça para baixo: o gato cai para o teto. Ande por ele e desvire o celular em cima da porta.",
    "ru": "Переверни телефон: кошка упадёт на потолок. Пройди по нему и переверни телефон обратно над дверью.",
    "th": "คว่ำโทรศัพท์กลับหัว แมวจะตกขึ้นไปบนเพดาน เดินไปตามเพดานแล้วพลิกโทรศัพท์กลับเมื่ออยู่เหนือประตู",
    "tr": "Telefonunu ters çevir: kedi tavana düşer. Tavanda yürü ve kapının üstünde telefonu geri çevir.",
    "vi": "Lật ngược điện thoại: mèo sẽ rơi lên trần. Đi dọc trần rồi lật điện thoại lại khi ở trên cửa.",
    "zh": "把手机倒过来：猫会掉到天花板上。沿着天花板走，到门的上方再把手机翻回来。",
    "zh-Hant": "把手機倒過來：貓會掉到天花板上。沿著天花板走，到門的上方再把手機翻回來。",
}

CEILING = 3.7        # the ceiling's underside: a cat on it hangs clear of the title and the buttons
SPIKES_FROM, SPIKES_TO = -6.45, 1.5   # from the left bank's foot to just before the door
SPIKE = 0.34

def arc(cx, cy, r, a0, a1, n=9):
    return [[round(cx + r * math.cos(math.radians(a0 + (a1 - a0) * k / n)), 3),
             round(cy + r * math.sin(math.radians(a0 + (a1 - a0) * k / n)), 3)] for k in range(n + 1)]


DECO = {
    # A tuft of grass growing down from the upside-down floor; origin at its root.
    "HangingGrass": [path([[-0.15, 0], [-0.22, -0.28]], "#5DAA48", 0.07), path([[0, 0], [0.02, -0.38]], "#4E9A3A", 0.07),
                     path([[0.14, 0], [0.24, -0.26]], "#5DAA48", 0.07)],
    # A board with an arrow that turns over: the world can turn.
    "TurnSign": [rrect(0, 0.35, 0.1, 0.7, "#8B5A2B", 0.04), rrect(0, 0.98, 0.9, 0.72, "#C68642", 0.08),
                 path(arc(0, 0.98, 0.22, 200, -60), "#FFFFFF", 0.08),
                 polygon([[0.04, 0.7], [0.24, 0.86], [0.26, 0.64]], "#FFFFFF", 0.02)],
}


def ceiling():
    n = instance(OBS + "GroundFrame.prefab", "Ceiling", 0, CEILING)
    n["transform"]["rotation"] = 180
    return n


def build():
    count = int(round((SPIKES_TO - SPIKES_FROM) / SPIKE))
    return level_root(RES, [{"type": "BrainLv55"}], frame() + [
        # The ceiling is a second floor, turned over: the floor of the upside-down world.
        ceiling(),
        instance(OBS + "SpikesRow.prefab", "Spikes", (SPIKES_FROM + SPIKES_TO) / 2, GROUND_TOP,
                 {"SpikesGroup": {"count": count}}),
        *[deco("HangingGrass", x, CEILING, order=0, scale=s) for x, s in ((-6.8, 1.0), (-4.1, 0.8), (-1.3, 1.1), (1.6, 0.9))],
        deco("TurnSign", -7.6, LEFT_BANK_TOP, order=0),
        key_door("Exit", ["Red"], {"_doorState": True}),
        deco("Rock", 6.6, RIGHT_BANK_TOP),
        deco("Bush", 8.4, RIGHT_BANK_TOP, scale=0.8),
        cat("Red", "red", -8.7, LEFT_BANK_TOP),
    ])

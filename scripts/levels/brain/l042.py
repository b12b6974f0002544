"""Missing Piece: the road breaks off at a pit of urchins too wide to jump, and the stone slab that
fills it lies high up on a ledge. A finger slides the slab along the ledges (sideways only, out of
every jump's reach); let go while its middle hangs over the gap and it drops into its slot, flush
with the road, and the cat walks across. Let go anywhere else and it stays up on the ledges."""
from levellib import GROUND_TOP, LEFT_BANK_TOP, OBS, cat, deco, frame, instance, level_root, node, path
from levellib import pass_door, polygon, rrect

RES = "042"
FLAG = "slide the slab over the gap and let go: it drops in"
TITLE = {
    "en": "Missing Piece",
    "ar": "القطعة الناقصة",
    "de": "Das fehlende Stück",
    "es": "La pieza que falta",
    "fr": "La pièce manquante",
    "id": "Kepingan yang Hilang",
    "it": "Il pezzo mancante",
    "ja": "足りないピース",
    "ko": "빠진 조각",
    "pt": "A peça que falta",
    "ru": "Недостающий кусок",
    "th": "ชิ้นที่หายไป",
    "tr": "Eksik parça",
    "vi": "Mảnh còn thiếu",
    "zh": "缺失的一块",
    "zh-Hant": "缺失的一塊",
}
HINT = {
    "en": "The road is missing a stone. Slide the slab along its ledge until it hangs over the gap, then let go: it drops into place.",
    "ar": "ينقص الطريقَ حجرٌ. اسحب البلاطة على طول رفّها حتى تصير فوق الفجوة، ثم اتركها: ستسقط في مكانها.",
    "de": "Der Straße fehlt ein Stein. Schieb die Platte den Sims entlang, bis sie über der Lücke hängt, und lass los: Sie fällt genau an ihren Platz.",
    "es": "Al camino le falta una piedra. Desliza la losa por su repisa hasta que quede sobre el hueco y suéltala: caerá en su sitio.",
    "fr": "Il manque une pierre à la route. Fais glisser la dalle le long de sa corniche jusqu'au-dessus du trou, puis lâche-la : elle tombe à sa place.",
    "id": "Jalannya kurang satu batu. Geser lempengan batu itu di sepanjang raknya sampai berada di atas celah, lalu lepaskan: lempengan itu jatuh tepat ke tempatnya.",
    "it": "Alla strada manca una pietra. Fai scorrere la lastra lungo la sua sporgenza finché non è sopra il buco, poi lasciala: cadrà al suo posto.",
    "ja": "道の石がひとつ足りない。石板を棚の上ですべらせて、すき間の真上まで来たら指をはなそう。ぴったりはまるよ。",
    "ko": "길에 돌 하나가 빠졌어요. 석판을 선반을 따라 밀어서 틈 바로 위에 오면 손을 떼세요. 제자리에 쏙 떨어져요.",
    "pt": "Falta uma pedra na estrada. Deslize a laje pela prateleira até ficar sobre o buraco e solte: ela cai no lugar.",
    "ru": "В дороге не хватает камня. Сдвинь плиту по уступу, пока она не окажется над провалом, и отпусти: она упадёт точно на место.",
    "th": "ถนนขาดหินไปหนึ่งก้อน เลื่อนแผ่นหินไปตามชั้นจนอยู่เหนือช่องว่าง แล้วปล่อยนิ้ว มันจะหล่นลงไปพอดี",
    "tr": "Yolda bir taş eksik. Levhayı rafı boyunca kaydır, boşluğun tam üstüne gelince bırak: yerine oturur.",
    "vi": "Con đường thiếu một phiến đá. Trượt phiến đá dọc theo gờ cho tới khi nó nằm trên khe hở rồi thả tay: nó sẽ rơi vào đúng chỗ.",
    "zh": "路上少了一块石板。把石板沿着架子推到缺口正上方再松手，它就会落到位。",
    "zh-Hant": "路上少了一塊石板。把石板沿著架子推到缺口正上方再鬆手，它就會落到位。",
}

PIT_LEFT, PIT_RIGHT = -3.8, 0.8   # 4.6 wide: more than any jump
PIT_X = (PIT_LEFT + PIT_RIGHT) / 2
SLAB_W, SLAB_H = PIT_RIGHT - PIT_LEFT, 0.45  # the slab fills the gap wall to wall
LEDGE_TOP = 1.4                    # the ledges: a jump from the left bank tops out 0.5 below them
SLAB_X, SLAB_Y = -6.5, LEDGE_TOP + SLAB_H / 2
SLOT_Y = GROUND_TOP - SLAB_H / 2   # in its slot, the slab's top is the road's
# The zone: the slab's middle must be strictly over the gap, anywhere from its slot up to just
# above the ledges (a finger keeps it at the ledges' height); the chute art is drawn to this box.
ZONE_BOTTOM, ZONE_TOP = GROUND_TOP - 0.6, LEDGE_TOP + 0.8
ZONE_Y = (ZONE_BOTTOM + ZONE_TOP) / 2
SLIDE_LEFT, SLIDE_RIGHT = -0.8, 9.2  # how far the slab slides either way, from where it lies
GRIP_H = 1.3                         # where a finger takes the slab: its height and more
TOUCH_LAYER = 10                     # the layer of touch boxes, which collides with nothing

DECO = {
    # A board on a post: a slab on a ledge, an arrow along it and down into a gap.
    "SlideSign": [rrect(0, 0.4, 0.1, 0.8, "#8B5A2B", 0.04),
                  rrect(0, 1.2, 1.2, 0.82, "#C68642", 0.08),
                  rrect(-0.34, 1.36, 0.4, 0.1, "#B9A58A", 0.03, 0.03),
                  rrect(-0.34, 1.27, 0.46, 0.06, "#8B5A2B", 0.02, 0),
                  path([[-0.08, 1.4], [0.26, 1.4], [0.26, 1.02]], "#FFFFFF", 0.06),
                  polygon([[0.15, 1.06], [0.37, 1.06], [0.26, 0.9]], "#FFFFFF", 0.02),
                  rrect(-0.34, 0.96, 0.5, 0.08, "#8B5A2B", 0.02, 0), rrect(0.46, 0.96, 0.1, 0.08, "#8B5A2B", 0.02, 0)],
}


def build():
    pit = instance(OBS + "DieArea.prefab", "Pit", PIT_X, GROUND_TOP)
    pit["transform"]["scale"] = [(PIT_RIGHT - PIT_LEFT) / 3, 2]  # twice as deep: past a 4:3 window's bottom
    slab = instance(OBS + "VariableWayPlatform.prefab", "Slab", SLAB_X, SLAB_Y, {
        "VariableWayPlatform": {
            "_size": [SLAB_W, SLAB_H], "_isFixPosition": True, "_isDrag": False,
            # Sideways only, at the ledges' height: the finger can never bring it down to the road.
            "_isDragLimit": True, "_leftBottom": [SLIDE_LEFT, 0], "_rightTop": [SLIDE_RIGHT, 0],
            "rbOffSet": [PIT_X - SLAB_X, ZONE_Y - SLAB_Y], "rbSize": [SLAB_W, ZONE_TOP - ZONE_BOTTOM],
            "_dstPos": [PIT_X - SLAB_X, SLOT_Y - SLAB_Y]},
        "SpriteRenderer": {"sprite": "Art/Roads/RoadPieceLong.shape"},
        "Zone:SpriteRenderer": {"sprite": "Art/Roads/RoadDropZone.shape"}},
        # A slab is thin for a fingertip: its grip reaches a little above and below it. On the
        # touch layer it meets nothing, like the touch box over the slab's art.
        children=[node("Grip", 0, 0, [{"type": "BoxCollider2D", "size": [SLAB_W, GRIP_H], "isTrigger": True}],
                       layer=TOUCH_LAYER)])
    return level_root(RES, [{"type": "RescueGame"}], frame(ground=None, edges=True) + [
        # The roads either side of the pit reach past every window's edges and bottom.
        instance(OBS + "GroundFrame.prefab", "RoadLeft", PIT_LEFT - 15, GROUND_TOP),
        instance(OBS + "GroundFrame.prefab", "RoadRight", PIT_RIGHT + 15, GROUND_TOP),
        pit,
        # The ledges the slab slides along, one each side of the gap, out of every jump's reach.
        instance(OBS + "Platform6.prefab", "LedgeLeft", PIT_LEFT - 3, LEDGE_TOP),
        instance(OBS + "Platform4.prefab", "LedgeRight", PIT_RIGHT + 2, LEDGE_TOP),
        slab,
        deco("SlideSign", -5.4, GROUND_TOP, order=0),
        pass_door("Exit", ["Red"]),
        deco("Rock", 6.6, -1.7),
        deco("Flower", 8.2, -1.7),
        cat("Red", "red", -8.4, LEFT_BANK_TOP),
    ])

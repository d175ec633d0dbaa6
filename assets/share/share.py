"""The share cards: of a won game, of a knockout game and of a solved puzzle."""
from baker.art import *

WIDTH, HEIGHT = 1136, 640


def logo(size=40):
    """The game's name over a short cue, small enough for a corner."""
    name = group(title("PELMORA", size), (circle(size * .3, BRASS, "#4a2c08", 2) + ball(size * .26, 8, -12))
                 .shadow(1, 2).at(text_width("PELMORA", size, "display") / 2 + size * .45, 0))
    cue = group(path("M-110-3 110-1V1L-110 3Z", linear("#fff0cf", "#b98a48")),
                path("M-110-3.5-40-3V3L-110 3.5Z", WOOD))
    return group(ellipse(130, 34, alpha("#04060f", .55)).blur(8), name.at(-size * .3, -6),
                 cue.shadow().at(0, size * .62))


def felt(w, h):
    """A table's cloth under a lamp, for the cards that show a table. The rim keeps to the outer 20 points, clear of
    the buttons that the cards put 70 above the bottom; the cards fit the picture to the screen by its middle."""
    return group(room(w, h), rect(w - 24, h - 24, radial("#1f7a4a", "#0b3322", reach=.9), 34, "#3a2410", 10),
                 rect(w - 44, h - 44, None, 26, alpha("#000", .35), 3))


picture(IMG + "BallDeskLayer_Bg.png", WIDTH, HEIGHT, felt(WIDTH, HEIGHT))
picture(IMG + "kelVane_new.png", 280, 110, logo())
picture(IMG + "share_lights_bg.png", 420, 320, rays(200, "#f5c54255"), glow(120, "#ffe9a6", .45))
picture(IMG + "name_blackbg.png", 180, 38, rect(176, 34, alpha("#000", .85), 17))
# The player's portrait, 70 round, goes into the ring at the top left, clear of the cup beside the card's big head and
# inside the card's edge; the name's plate lies over the top middle, so the trophy hangs below it.
picture(IMG + "sharetournament.png", 340, 200,
        panel(340, 200, "navy", 22, edge=BRASS, margin=3),
        circle(36, alpha("#000", .5), BRASS, 3).at(-125, -27),
        laurel(50).at(40, 28), trophy(80).at(40, 22),
        row((star(12, "gold") for _ in range(3)), 32).at(40, 78))
picture(IMG + "DecodeShare_frame.png", 40, 40, frame(40, 40, "gold", 8, 4))
for suffix, words in (("en", "PUZZLE"), ("zhong", "解谜"), ("fa", "解謎")):
    picture(IMG + f"puzzleMode_{suffix}.png", 260, 70, ribbon(256, 66, "violet"), title(words, 34, width=150).at(0, -6))

cards = Sheet("NormalTex.bundle/ShareNetGame/ShareNetGame.plist")
cards.add("sng_card.png", 160, 160, panel(156, 156, "navy", 24, edge=BRASS))
cards.add("sng_vs.png", 120, 90, title("VS", 64, "red"))
for suffix, words in (("en", "CLEARED!"), ("zh", "一杆清台"), ("tw", "一桿清檯")):
    cards.add(f"sng_clear_{suffix}.png", 260, 84, glow(60, "#ffd95e", .3), ribbon(256, 74, "red"),
              title(words, 32, width=170).at(0, -6))
cards.add("sng_break_bg.png", 280, 84, glow(60, "#ffd95e", .3), plate(276, 70, "violet", 35),
          frame(278, 72, "gold", 35, 3))
for suffix, words in (("en", "BREAK"), ("zh", "单杆"), ("tw", "單桿")):
    cards.add(f"sng_break_{suffix}.png", 120, 44, title(words, 28, "white", width=110))
cards.add("sng_normal_bg.png", 300, 74, plate(296, 64, "navy", 32), ball(24, 8).shadow().at(-112, 0))
cards.add("sng_snook_bg.png", 300, 86, plate(296, 76, "teal", 38), sphere(24, "red").shadow().at(-112, 0))
cards.add("sng_head_frame.png", 140, 140, well(136, 136, 20), frame(140, 140, "gold", 20, 5))
cards.add("sng_buttons_bg.png", 120, 60, rect(116, 56, alpha("#04060f", .6), 18, alpha(PALE, .3), 1.5))

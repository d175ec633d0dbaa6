"""Announcements and celebrations: runs, combos, luck, a cleared table and big snooker breaks."""
from baker.art import *

ANIMATIONS = "NormalTex.bundle/AnimationRes/"
sheet = Sheet("NormalTex.bundle/MainGame/MainGame_3.plist")

# The game writes the count over the left 66 points.
FEATS = {"Stick": ("IN A ROW", "连杆", "gold"), "Combo": ("BALL COMBO", "球连进", "orange"),
         "LuckBall": ("LUCKY BALL", "幸运球", "green"), "LuckHole": ("LUCKY POCKET", "幸运袋", "teal"),
         "DoubleKill": ("DOUBLE POT", "一箭双雕", "red"), "DoubleLuck": ("DOUBLE LUCK", "双重幸运", "purple")}
for name, (english, chinese, colour) in FEATS.items():
    def caption(words):
        width = min(text_width(words, 52, "display"), 250)
        return title(words, 52, colour, width=250).skew(8).at(width / 2 - 94, 2)
    sheet.worded(f"Desk_{name}.png", 340, 84, english, chinese, caption)

digits(NUM + "Desk_Combo_Num.png", 76, 84)
for suffix, colour, sign in ("", "green", "+"), ("-", "red", "−"), ("_Ex", "gold", "+"):
    digits(f"{NUM}Desk_Score_Num{suffix}.png", 38, 60, colour, sign + "0123456789")

GROUPS = {"Solids": ("YOU ARE SOLIDS", "你打全色球", 1), "Stripes": ("YOU ARE STRIPES", "你打花色球", 9)}
for name, (english, chinese, first) in GROUPS.items():
    band = linear(alpha(INK, 0), (.2, alpha(INK, .88)), (.8, alpha(INK, .88)), alpha(INK, 0), angle=0)
    trim = rect(560, 2, linear("#e2ad4500", "#fff0b8", "#e2ad4500", angle=0))
    sheet.worded(f"Desk_User_{name}.png", 560, 140, english, chinese, lambda words: group(
        rect(560, 132, band), trim.at(0, -66), trim.at(0, 66), title(words, 42, width=400).at(0, -28),
        row([ball(20, first + index) for index in range(7)], 47).shadow().at(0, 30)))

worded_picture(IMG + "GameClear.png", 640, 150, "TABLE CLEARED", "一杆清台",
               lambda words: title(words, 92, width=570).skew(8).glow("#ff9a1f90", 8))

for tier, (cell, colour) in enumerate([((47, 64), "silver"), ((52, 72), "gold"), ((57, 80), "orange")], 1):
    digits(f"{NUM}Desk_Snooker_Score_Num_{tier}.png", *cell, colour)
    ornament = [star(13, "silver"), row([star(13)] * 2, 26), crown(38)][tier - 1]
    sheet.add(f"Desk_Snooker_ScoreAc_{tier}.png", 130, 68, ornament.at(0, -15), title("BREAK", 28, colour).at(0, 17))
picture(IMG + "Snooker_Score_100.png", 440, 380, rays(186, "#ffd95e", 16, .8), laurel(170).at(0, -14),
        title("100", 130).at(0, -18), ribbon(380, 72).at(0, 126), title("CENTURY", 38, "white").at(0, 118))
picture(IMG + "Snooker_Score_147.png", 620, 460, rays(228, "#ffd95e", 18, .9), glow(210, "#ff9a1f", .7),
        crown(130).at(0, -142), title("147", 210).at(0, 4), ribbon(540, 88, "violet").at(0, 150),
        title("MAXIMUM", 48, "white").at(0, 140))


def animation(name, count, size, draw, delay=.05):
    frames = Sheet(f"{ANIMATIONS}{name}.plist")
    animations(f"{name}.xml", frames, **{name: (delay, frames.run(f"{name} (%d).png", count, *size, draw))})


def black_ball(t):
    """Lights run in from both ends of the row of icons and leave the black."""
    gather, appear = phase(t, 0, .4), phase(t, .35, .7)
    return group(sparkle(16).at(lerp(100, 0, ease_in(gather))).mirrored().fade(1 - appear),
                 appear and burst(phase(t, .35, 1), 42), ball(19, 8).glow("#ffd95e", 3).scale(overshoot(appear))
                 .fade(1 - phase(t, .85, 1)))


def combo(t):
    streak = ellipse(lerp(60, 180, ease_out(t)), lerp(16, 2, t), radial("#fff", "#ffd95ea0", "#ffd95e00"))
    sparks = [sparkle(6 + 9 * size).scale(1 - t).at(x * ease_out(t), y * ease_out(t)) for x, y, size in
              scatter(16, 340, 110)]
    return group(streak.fade(1 - t), sparks)


def lucky(colour, emblem):
    return lambda t: burst(t, 66, colour) + emblem.scale(overshoot(phase(t, 0, .4))).fade(1 - phase(t, .6, 1))


animation("BlackBall", 18, (240, 88), black_ball)
animation("CueComob", 12, (370, 130), combo)
animation("CpHoleLuck", 16, (140, 140), lucky("#ffd95e", star(22)))
animation("CpBallLuck", 16, (140, 140), lucky("#7fdc4e", around(heart(26, "green").at(0, -11), 4, 45)))

clear = Sheet(ANIMATIONS + "GameClear.plist")
animations("GameClear.xml", clear, GameClear_Line=(.05, clear.run(
    "GameClear_Line (%d).png", 12, 520, 60, lambda t: (ellipse(110, 5, radial("#fff", "#fff3b800")) + sparkle(26))
    .at(lerp(-150, 150, t)).fade(3 * pulse(t)))), GameClear_Point=(.05, clear.run(
        "GameClear_Point (%d).png", 10, 80, 80, lambda t: sparkle(38).rotate(90 * t).scale(pulse(t)))))

Sheet(ANIMATIONS + "SnookerLight1.plist").run("SnookerLight1 (%d).png", 8, 200, 200, lambda t: burst(t, 96))
Sheet(ANIMATIONS + "SnookerLight2.plist").run("SnookerLight2 (%d).png", 29, 260, 170,
                                              lambda t: twinkles(t, 260, 170, 16, 13).fade(5 * pulse(t)))

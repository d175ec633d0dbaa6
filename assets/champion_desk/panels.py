"""What stands around a champion table: names, the score, the boss's bar, the opening and the last word."""
from baker.art import *

ANIMATIONS = "NormalTex.bundle/AnimationRes/"
sheet = Sheet("NormalTex.bundle/MainGame/Champion.plist")

# A duel. These face the left player; the game mirrors them.
sheet.add("Desk_Userinfo_Mark.png", 60, 20, rect(60, 1.2, "#e2ad4570", y=6))
sheet.add("BallDeskLayer_UserBg.png", 270, 26,
          path("M-135-12H84L102 12H-135Z", linear("#fffdf4", "#cfd6e4"), BRASS, 1.2))
sheet.add("BallDeskLayer_IsTurn.png", 380, 104,
          rect(77, 77, None, 13, "#b6ff8f", 4, x=-138).glow("#7fdc4e", 4, 2),
          rect(236, 30, linear("#7fdc4ee0", "#7fdc4e00", angle=0), 6, x=18, y=-20).blur(3))
sheet.button("Cp_Help_Normal.png", "Cp_Help_Press.png", 64, 66, "blue", title("?", 36, "white"))
# The rounds stand between the cue key and the help button, each at 0.7 of its size 58 points off their middle.
sheet.add("Desk_VS_CpScore.png", 66, 36, plate(66, 36))
sheet.add("Desk_Cp_Score_Bg.png", 168, 40, well(166, 38, 19), rect(165, 37, None, 18.5, BRASS, 2),
          star(12).at(-63), star(12).at(63))
for number, colour in enumerate(("blue", "green", "gold"), 1):
    sheet.add(f"Desk_Cp_Score_Ing{number}.png", 100, 28, bar(100, 28, colour))
for name, colour, count in ("Green", "#b6ff8f", 3), ("Yellow", "#fff3b8", 7), ("Red", "#ffb08a", 10):
    frames = Sheet(f"{ANIMATIONS}CpScore{name}.plist")
    animations(f"CpScore{name}.xml", frames, **{f"CpScore{name}": (.06, frames.run(
        f"CpScore{name} (%d).png", 14, 196, 60, loop=True, draw=lambda t: (
            rect(166, 38, None, 19, colour, 2, x=-4).glow(colour, 3).fade(pulse(t))
            + twinkles(t, 170, 42, count, 9, colour))))})
particles(PARTICLE + "DeskScore.plist", sparkle(16), count=70, life=(.45, .15), size=(30, 8), end_size=6,
          colour="#ffe98a", speed=(40, 25), spin=(0, 90))

# The boss's bar is 48 high, of which the middle 20 show.
sheet.add("Desk_Lightning_Blood0.png", 60, 50, well(60, 24, 9).at(0, 5), rect(59, 24, None, 9, BRASS, 1.4, y=5))
for number, colour in enumerate(("red", "orange", "gold", "green", "violet"), 1):
    sheet.add(f"Desk_Lightning_Blood{number}.png", 60, 48, bar(58, 20, colour).at(0, 5))
sheet.add("Desk_Lightning_Load.png", 60, 48, rect(58, 20, "#fff", 8, y=5))
# The plate keeps clear of its left part, where the last of eight hearts of the endless mode stands.
sheet.add("Desk_Lightning_NameBg.png", 182, 30, path("M-37-14.5H90V14.5H-43Z", paint("navy"), BRASS, 1.2))
sheet.add("Cp_Heart.png", 40, 38, heart(36).shadow(1, 1))
digits(NUM + "Lightning_Less_Hp_Num.png", 21, 29, "red", "−0123456789")

bombs = Sheet(ANIMATIONS + "BossBomb.plist")
animations("BossBomb.xml", bombs, **{f"BossBomb_{number}": (.04, bombs.run(
    f"BossBomb_{number} (%d).png", 10, 130, 130,
    lambda t: glow(lerp(20, 56, ease_out(t)), colour, 1 - t) + burst(t, 62, colour, 10 + 2 * number, number)))
    for number, colour in enumerate(("#ffd95e", "#ff8a2a", "#ff5a4a", "#e08bff"), 1)})
picture(IMG + "CpGame_Ko.png", 460, 340, rays(168, "#ffd95e", 16, .9), glow(150, "#ff5a1f", .7),
        title("K.O.", 170, "red").skew(8))
picture(IMG + "CpGame_TimeOver.png", 340, 300, glow(148, "#c32a2a", .8),
        disc(78, "red", icon("clock", 108)).shadow().at(0, -34), title("00:00", 66, "white").at(0, 92))

# The opening
TITLES = {"8Ball": ("8 BALL", "八球对战", "teal", ball(30, 8)), "Boss": ("BOSS MATCH", "首领对决", "red", crown(64)),
          "Lightning": ("LIGHTNING", "闪电模式", "orange", disc(30, "gold", icon("bolt", 38))),
          "Puzzle": ("PUZZLE", "解谜模式", "violet", star(33)), "EndLess": ("ENDLESS", "无尽模式", "green", heart(60))}
for name, (english, chinese, colour, emblem) in TITLES.items():
    sheet.worded(f"Cp_{name}_Title.png", 480, 140, english, chinese, lambda words: group(
        emblem.shadow().at(0, -36), ribbon(470, 78, colour).at(0, 30), title(words, 42, "white", width=300).at(0, 22)))
sheet.add("Cp_Game_Ready.png", 420, 124, title("READY", 92, width=390).skew(8).shadow())
sheet.add("Cp_Game_Go.png", 260, 124, title("GO!", 96, "green").skew(8).shadow())

"""The window that celebrates a prize or a new level."""
from baker.art import *

picture(IMG + "rd_bg_Lights.png", 620, 620, glow(230, "#ffb52e", .55), rays(306, "#ffe9a6", 16, .6))
picture(IMG + "rs_sec_bg.png", 880, 300, panel(880, 300, edge=BRASS), glow(135, "#56b4ff", .3).at(0, -10))
picture(IMG + "title_bg.png", 560, 110, ribbon(560, 92, "red").at(0, 9))
particles(PARTICLE + "caidai.plist", rect(24, 11, radius=2), count=70, life=(3.4, .6), size=(17, 5), angle=(-90, 50),
          speed=(110, 60), gravity=(0, -55), box=(240, 0), colour="#c0c0c0", colour_variance=.6, additive=False,
          spin=(0, 180), end_spin=(0, 900))

stars = Sheet("NormalTex.bundle/OtherEffect/UpGradeStars.plist")
stars.run("Upgarde_Star (%d).png", 39, 300, 90, lambda t: twinkles(t, 270, 62, 9, 10, seed=4), loop=True)

# A cue's grade is shown in every window that shows a cue, so the badges are preloaded.
common = Sheet("NormalTex.bundle/CommonRes/CommonRes_2.plist")
# By grade, in the colours the cue effects give them: C, B, A, S, SS, SSS, and the special cues, which have a star.
GRADES = ("C", "grey"), ("B", "green"), ("A", "blue"), ("S", "violet"), ("SS", "pink"), ("SSS", "gold")
for grade, (letters, colour) in enumerate(GRADES):
    common.add(f"AttributeCues_{grade}.png", 44, 44,
               badge(42, colour, text(letters, 21, width=24).shadow(.5, 1, .6), shape="hexagon"))
common.add(f"AttributeCues_{len(GRADES)}.png", 44, 44,
           badge(42, "red", star(11, "#fff9c8").shadow(.5, 1, .6), shape="hexagon"))

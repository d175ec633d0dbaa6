"""The screens of champion mode, which the scripts under files/ build."""
from baker.art import *
from baker.sound import *
from data._chips import chip
from login._club import HEIGHT, WIDTH, club

picture("lua.bundle/Road/Road_Bg.jpg", WIDTH, HEIGHT, room(WIDTH, HEIGHT), club().blur(9).brightness(.5),
        rays(760, "#ffd95e", 22, .1).at(0, 330), twinkles(.3, 1050, 620, 26, 7))

sheet = Sheet("lua.bundle/Road/Road.plist")


def opponent_card(colour, edge):
    stage = rect(184, 196, paint(colour), 12) + rays(150, "#fff", 14, .32).clip(rect(184, 196, radius=12))
    return group(panel(208, 368, edge=edge), stage.at(0, -72), well(150, 44, 22).at(0, 134))


for rank, colour in enumerate(("teal", "blue", "violet", "gold")):
    sheet.add(f"Road_Card_{rank}.png", 208, 368, opponent_card(colour, BRASS))
sheet.add("Road_Card_Locked.png", 208, 368, opponent_card("navy", STEEL).brightness(.8))
sheet.add("Road_Stage.png", 208, 230, panel(208, 230, edge=BRASS), glow(62, "#56b4ff", .4).at(0, -47))
sheet.add("Road_Stage_Locked.png", 208, 230, panel(208, 230).brightness(.72))

MODES = {
    "Duel": group(ball(24, 9, -20).at(-24, -10), ball(24, 3, 20).at(24, -10), ball(32, 8).at(0, 10)).shadow(),
    "Boss": group(laurel(46), ball(27, 8).at(0, 10), crown(46).at(0, -28)).shadow(),
    "Puzzle": group(line([(-30, 26), (-6, -30), (30, 10)], "#fff", 2.5, "3 6"), ball(17, 0).at(-30, 26),
                    disc(15, "violet").at(-6, -30), star(23).at(26, 12)).shadow(),
    "Lightning": group(disc(42, "blue", icon("clock", 60)),
                       icon("bolt", 50, paint("gold")).shadow().at(24, 18)).shadow(),
    "Endless": group(heart(46).at(-24, -14).rotate(-8), heart(46).at(24, -14).rotate(8), heart(64).at(0, 10)).shadow(),
}
for name, art in MODES.items():
    sheet.add(f"Road_Mode_{name}.png", 110, 110, art)
for name, colour, glyph in (("Base", "blue", "target"), ("Cue", "green", "cue"), ("Skill", "violet", "bolt")):
    sheet.add(f"Road_Bonus_{name}.png", 76, 76, badge(72, colour, icon(glyph, 34), shape="hexagon"))

sheet.add("Road_Star_On.png", 104, 104, star(46).shadow())
sheet.add("Road_Star_Off.png", 104, 104, star(46, "navy").brightness(.55))
sheet.add("Road_Rays.png", 400, 400, rays(198, "#ffe9a6", 14, .5))
sheet.add("Road_Ribbon_Won.png", 520, 96, ribbon(520, 92, "red"))
sheet.add("Road_Ribbon_Lost.png", 520, 96, ribbon(520, 92, "blue").brightness(.8))
sheet.add("Road_Chip.png", 48, 48, chip("#d8433a").shadow(1, 1.5))
sheet.add("Road_Counter.png", 200, 42, well(200, 42, 21))
sheet.add("Road_Shelf.png", 60, 60, well(60, 60, 14))
sheet.add("Road_Pointer.png", 52, 48,
          polygon([(-17, -13), (17, -13), (0, 15)], paint("gold"), "#7a4a00", 2).glow("#ffb52e", 3))

for number, note in enumerate(("C6", "E6", "G6"), 1):
    sound(f"Road_Star_{number}.mp3", echo(bell(note, .5)))

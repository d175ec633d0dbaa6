"""The eight-player knockout: the sign-up lamps, the bracket, its cups, and the result's celebrations."""
from baker.art import *
from baker.sound import *

from lobby import _skylines as skylines

sheet = Sheet("NormalTex.bundle/EightGOther/EightGOther.plist")

# ---- The sign-up: one lamp a place, in the colour of its first-round table.
LAMPS = ["#3ddc6a", "#3aa8ff", "#c86bff", "#ff9a2e"]


def lamp(colour, lit=True):
    if not lit:
        return group(circle(15, radial("#3a4466", "#141a30"), "#0a0f20", 1.5),
                     ellipse(8, 4.5, alpha("#fff", .22), y=-8))
    return group(glow(18, colour, .7), circle(14, radial(lighter(colour, .7), colour, darker(colour, .45)),
                                              darker(colour, .6), 1.5), ellipse(7, 4, alpha("#fff", .7), y=-7))


sheet.add("E_colorNode_gray.png", 40, 40, lamp(None, False))
for number, colour in enumerate(LAMPS):
    sheet.add(f"E_colorNode_{number}.png", 40, 40, lamp(colour))
sheet.add("E_color_select.png", 48, 48, ring(19, "#fff3b8", 3).glow("#ffd95e", 4), sparkle(7).at(15, -15))

# ---- The bracket's places. A head is 104 points wide in a frame of 142.
sheet.add("Eight_HeadFrame.png", 142, 142, rect(136, 136, "#000", 22, y=3).blur(3).fade(.5),
          rect(132, 132, BRASS, 20, "#5a3a10", 2), well(112, 112, 12))
sheet.add("Eight_ZheGai.png", 104, 104, rect(104, 104, "#000", 10))
sheet.add("Eight_MyHeadFrame.png", 142, 142, rect(128, 128, None, 18, "#7dff8a", 7).glow("#3ddc6a", 6),
          rect(120, 120, None, 14, "#eaffd8", 2))
sheet.add("Eight_Raidia.png", 200, 200, rays(100, "#fff", 16, .9), glow(80, "#fff", .5))
sheet.add("Eight_Name.png", 184, 68, plate(160, 44, "navy", 14), rect(154, 38, None, 12, BRASS, 1.6))

# The lines, drawn from the winner's head on the left to the next place on the right, the winner above.
BRIGHT = "#fff0a8"


def bright(points):
    return group(line(points, "#ffb52e", 9).blur(3).fade(.8), line(points, BRIGHT, 4))


sheet.add("Eight_Bright1.png", 75, 64, bright([(-38, -28), (0, -28), (0, 26), (38, 26)]))
sheet.add("Eight_Bright2.png", 75, 130, bright([(-38, -62), (0, -62), (0, 62), (38, 62)]))
# From the left finalist up to the champion's cup.
sheet.add("Eight_Bright3.png", 180, 110, bright([(-85, 52), (-85, 4), (0, 4), (0, -54)]))

# Bubbles: the first points left at a head beside it, the second down at a head below.
sheet.add("Eight_dialog1.png", 186, 60, path("M-68 -12L-92 0 -68 12Z", "#fff", "#9bb0d6", 1.5),
          rect(158, 52, "#fff", 16, "#9bb0d6", 1.5, x=10))
sheet.add("Eight_dialog2.png", 196, 76, bubble(188, 68, "white", 0))

# ---- The cups, one a city, each with its own skyline on the bowl; the medal of the runner-up.
CUPS = [(skylines.macao, "gold", "red"), (skylines.tokyo, "silver", "pink"), (skylines.hong_kong, "gold", "violet"),
        (skylines.london, "bronze", "blue"), (skylines.new_york, "silver", "green")]
for number, (skyline, metal_colour, gem) in enumerate(CUPS):
    sheet.add(f"eight_cup_{number}.png", 170, 180, glow(82, "#ffd95e", .35), laurel(78).at(0, 10),
              trophy(150, metal_colour).at(0, 4),
              skyline().tint(darker(tones(metal_colour)[1], .55)).scale(.2).at(0, -20),
              circle(7, paint(gem), "#fff", 1.5).at(0, -62))
sheet.add("enb_medal.png", 150, 170, glow(70, "#dfe9ff", .3), medal(150, "silver", "2", "red").at(0, 6))

sheet.add("Eight_TitlePlate.png", 420, 64, plate(412, 52, "navy", 22), rect(404, 46, None, 20, BRASS, 2))

# ---- The result panel of a knockout game.
result = Sheet("NormalTex.bundle/EightBalance/EightBalance.plist")
result.add("enb_win_lights.png", 420, 420, rays(208, "#ffe9a6", 18, .55), glow(120, "#ffd95e", .35))
result.add("enb_coin_plate.png", 190, 36, rect(186, 32, alpha(INK, .85), 16, BRASS, 1.5))

# ---- Frame runs. Each is a loop but the fireworks, which burst once and are tinted on the screen.
effects = Sheet("NormalTex.bundle/OtherEffect/HeadLights.plist")
effects.run("HeadLight (%d).png", 30, 190, 200, lambda t: group(
    rays(98, "#ffe9a6", 12, .7).rotate(t * 30), glow(96, "#ffb52e", .3 + .2 * pulse(t))), loop=True)
stars = Sheet("NormalTex.bundle/OtherEffect/CupStars.plist")
stars.run("CupStar (%d).png", 30, 160, 120, lambda t: twinkles(t, 160, 120, 7, 11, seed=4), loop=True)
fire = Sheet("NormalTex.bundle/OtherEffect/FireEffcts.plist")
fire.run("Fire_%d.png", 18, 110, 110, lambda t: burst(t, 52, "#ffffff", 16, seed=3))

# Coins that rise from the pool and fall on the winner's side.
particles(PARTICLE + "EightMatchGold.plist", coin(16), count=50, duration=2, life=(1.2, .1), size=(30, 6),
          angle=(58, 6), speed=(640, 40), gravity=(0, -900), box=(20, 10), spin=(0, 180), end_spin=(0, 540),
          end_colour="#fff", additive=False)

sound("EgameEffect.mp3", knock(330, .12), (.02, bell("E5", .35) * .6))
sound("hitSound.mp3", knock(520, .09), (.03, echo(melody("C6 G6", .07, bell, .5))))

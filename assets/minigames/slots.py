"""The slot machine: its cabinet, reels, handle, lamps and prizes."""
from baker.art import *
from baker.sound import *

CHERRY = "#b3122e"
WALNUT = linear("#7a3f1c", "#4a230e", angle=90)


# The cabinet's places are those of the screen, from the design centre with y up; the cabinet's middle is at (-58, -10).
def at_cabinet(x, y):
    return x + 58, -(y + 10)


def reel_window():
    strips = group(rect(116, 120, linear("#9aa6bd", "#ffffff", "#ffffff", "#9aa6bd", angle=90), 4, x=x)
                   for x in (-117, 0, 117))
    shade = rect(352, 120, linear(alpha("#000", .45), alpha("#000", 0), (.8, alpha("#000", 0)), alpha("#000", .45)))
    return group(rect(384, 146, "#14090a", 14).shadow(1, 2), well(376, 136, 12), strips, shade,
                 frame(382, 144, "gold", 14, 5))


def sign():
    words = title("SLOTS", 62, "gold").glow("#ffb52e", 6)
    bulbs = row([circle(7, "#5a3d18", "#2a1a08", 1.5)] * 6, 52).at(0, -38)
    return group(rect(330, 104, paint("violet"), 26, BRASS, 4), rect(310, 84, None, 20, alpha("#fff", .25), 1.5),
                 words.at(0, 8), bulbs)


def cabinet():
    body = group(rect(470, 552, WALNUT, 40).shadow(3, 5),
                 rect(446, 528, paint("red"), 32, BRASS, 3),
                 rect(430, 512, None, 28, linear(alpha("#fff", .3), alpha("#fff", 0)), 2),
                 grain(rect(446, 528, radius=32), strength=.08))
    reward = group(well(352, 50, 14), frame(358, 56, "gold", 16, 3))
    stake_box = group(rect(214, 56, darker(CHERRY, .4), 14))
    base = rect(446, 110, linear(darker(CHERRY, .05), darker(CHERRY, .4)), 30, y=221)
    return group(body, base, sign().at(*at_cabinet(-58, 205)), reward.at(*at_cabinet(-55, 90)),
                 reel_window().at(*at_cabinet(-58, -36)), stake_box.at(*at_cabinet(-41, -170)))


cabinet_sheet = Sheet("NormalTex.bundle/SlotsMachine/SlotsMachine.plist")
cabinet_sheet.add("Slots_Cabinet.png", 480, 560, cabinet())
cabinet_sheet.add("Slots_Lamp.png", 34, 34, glow(16, "#fff3b8"), circle(7, "#fffbe0"))
cabinet_sheet.add("Slots_bframe.png", 404, 164, rect(392, 152, None, 18, alpha("#ffe27a", .9), 6).blur(3),
                  rect(386, 146, None, 16, "#fff6c8", 2))
cabinet_sheet.add("Slots_sframe.png", 380, 76, rect(368, 64, None, 18, alpha("#ffe27a", .9), 5).blur(3),
                  rect(362, 60, None, 16, "#fff6c8", 1.5))
cabinet_sheet.add("Slots_light.png", 420, 90, ellipse(190, 34, radial(alpha("#fff3b8", .8), alpha("#fff3b8", 0))))
cabinet_sheet.add("Slots_tip.png", 44, 80, polygon([(-6, -36), (16, -36), (6, 36), (-16, 36)],
                                                   linear(alpha("#fff", 0), alpha("#fff", .75), alpha("#fff", 0),
                                                          angle=0)).blur(2))
for name, words in (("Slots_Reward.png", "WIN"), ("Slots_Reward_han.png", "奖励"), ("Slots_Reward_tw.png", "獎勵")):
    cabinet_sheet.add(name, 110, 40, title(words, 30, "gold", width=104))
cabinet_sheet.button("Slots_Help_N.png", "Slots_Help_P.png", 62, 62, "blue", icon("help", 30), radius=31)
cabinet_sheet.button("Slots_Close_N.png", "Slots_Close_P.png", 62, 62, "red", icon("close", 28), radius=31)


def stake_box(pressed):
    face = group(well(196, 42, 12), icon("down", 20, "#ffd95e").at(-82, 0))
    return face.brightness(.8).at(0, 1.5) if pressed else face


cabinet_sheet.add("Slots_Stake_N.png", 200, 46, stake_box(False))
cabinet_sheet.add("Slots_Stake_P.png", 200, 46, stake_box(True))


def claw_face():
    """The claw holding a ball: what the guess takes the win to."""
    jaws = group(path("M-14 -6 Q-26 10 -12 24", None, "#e8edf5", 5), path("M14 -6 Q26 10 12 24", None, "#e8edf5", 5))
    return group(line([(0, -34), (0, -10)], "#e8edf5", 4), rect(30, 10, metal("silver"), 3, y=-8), jaws,
                 ball(11, 9).at(0, 14), text("?", 22, "#fff").at(22, -20))


guess = Sheet("NormalTex.bundle/OtherEffect/Slotshandle.plist")
guess.button("Slots_Guess_N.png", "Slots_Guess_P.png", 136, 84, "gold", claw_face())
guess.add("Slots_Guess_D.png", 136, 84, button(136, 84, "grey", claw_face()).grey())
guess.add("Slots_guessA.png", 108, 68, button(108, 68, "gold", claw_face().scale(.8)))

# Symbols 0 to 5 are balls of rising worth; 6 is the golden special.
for symbol, number in enumerate((1, 2, 3, 4, 5, 8)):
    guess.add(f"Slots_ball_{symbol}.png", 110, 110, ball(46, number).shadow(1, 2))


def special(r):
    return group(sphere(r, "gold"), star(r * .62, "#fff6c8").shadow(.5, 1), ring(r, BRASS, 2)).shadow(1, 2)


guess.add("Slots_ball_6.png", 110, 110, glow(52, "#ffd95e", .5), special(46))

for multiplier in (2, 3, 4, 5, 6, 10, 15, 50, 100):
    guess.add(f"Small_x{multiplier}.png", 240, 130, glow(80, "#ffb52e", .55),
              title(f"×{multiplier}", 92, "gold", width=230).shadow(2, 3))


def handle(knob_y, knob_r, rod_width):
    pivot = (-8, 65)
    rod = line([pivot, (0, knob_y)], metal("silver"), rod_width).shadow(1, 2)
    return group(rect(40, 70, metal("silver"), 10, x=pivot[0] - 4, y=pivot[1] + 10).shadow(1, 2), rod,
                 circle(16, metal("silver"), x=pivot[0], y=pivot[1]), sphere(knob_r, "#e02828").at(0, knob_y))


guess.add("Slots_handle0.png", 120, 320, handle(-130, 22, 10))
guess.add("Slots_handle1.png", 120, 320, handle(-10, 26, 13))
guess.add("Slots_handle2.png", 120, 320, handle(112, 30, 16))
guess.add("Slots_HandleBg.png", 110, 200)
guess.add("Slots_handle_effect.png", 22, 22, glow(10, "#fff3b8"), circle(3.5, "#fff"))
guess.add("Coin_Light.png", 64, 64, glow(26, "#ffe27a", .7), sparkle(28))


def picker():
    rows = group(group(well(160, 32, 10), coin(11).at(-64, 0)).at(0, -72 + 36 * i) for i in range(5))
    return group(panel(168, 186, "navy", 14, edge=BRASS, margin=0), rows)


guess.add("Slots_basechoseframe.png", 168, 186, picker())

digits(NUM + "Slots_Reward_Num.png", 20, 28, "gold")

# A light runs round the stake's box.
glow_sheet = Sheet("NormalTex.bundle/OtherEffect/SlotEfc0.plist")
border = rect(206, 52, radius=14)


def running_light(t):
    spot = circle(44, radial(alpha("#fff3b8", .95), alpha("#ffd95e", 0))).at(-120 + 240 * t, 0)
    return group(rect(206, 52, None, 14, alpha("#ffd95e", .35), 3), spot.mask(rect(212, 58, None, 16, "#fff", 6)))


glow_sheet.run("SlotEfc0_%.2d.png", 18, 230, 70, running_light, loop=True)

twinkle = Sheet("NormalTex.bundle/OtherEffect/SlotEfc1.plist")
twinkle.run("SlotEfc1_%.2d.png", 10, 64, 64, lambda t: sparkle(28).scale(pulse(t)).rotate(45 * t))

box = Sheet("NormalTex.bundle/OtherEffect/BoxLight.plist")
for frame in range(3):
    box.add(f"Box_Light_{frame}.png", 170, 150, rays(80, "#ffe9a6", 14, .55).rotate(8.5 * frame),
            glow(54, "#ffd95e", .6 + .1 * frame), chest(104, filling=coin_pile(80)).shadow(2, 3).at(0, 10))


def pay_cell(symbols, multiplier):
    balls = row([group(ball(17, (1, 2, 3, 4, 5, 8)[s]) if s < 6 else special(17)) for s in symbols], 40)
    return group(plate(236, 62, "navy", 14), balls.at(-44, 0), title(f"×{multiplier}", 32, "gold", width=70).at(80, 2))


PAYS = [((6, 6, 6), 100), ((5, 5, 5), 50), ((4, 4, 4), 15), ((3, 3, 3), 10), ((2, 2, 2), 6), ((6, 6, 1), 5),
        ((1, 1, 1), 4), ((0, 0, 0), 3), ((6, 2, 4), 2)]
picture(IMG + "SlotsRule.png", 760, 220,
        *(pay_cell(symbols, multiplier).at(-250 + 250 * (i % 3), -72 + 72 * (i // 3))
          for i, (symbols, multiplier) in enumerate(PAYS)))

particles(PARTICLE + "SaJinBi.plist", coin(15), count=60, life=(1.6, .3), size=(30, 6), angle=(90, 40),
          speed=(420, 90), gravity=(0, -900), box=(120, 10), spin=(0, 180), end_spin=(0, 720), end_colour="#fff",
          additive=False)
particles(PARTICLE + "slot_0.plist", sparkle(15), count=40, duration=.4, life=(.7, .2), size=(26, 8), end_size=4,
          angle=(90, 180), speed=(220, 60), colour="#ffe27a")

sound("Small_click.mp3", mallet("E6", .12))
sound("Small_Line.mp3", layer(*((i * .045, knock(900 - 40 * i, .04)) for i in range(8))), (.34, knock(220, .12)))
sound("Small_Stop.mp3", knock(160, .16), (.01, clink(2400) * .3))
sound("Small_None.mp3", melody("E5 C5", .16, mallet, .35))
sound("Small_Small.mp3", echo(melody("C6 E6 G6", .08, bell, .4)))
sound("Small_Mid.mp3", echo(melody("C6 E6 G6 C7 G6 C7", .09, bell, .5)))
sound("Small_Coin.mp3", layer(*((i * .06, clink(3000 + 250 * (i % 4))) for i in range(12))))

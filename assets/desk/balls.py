"""Ball textures, the light that is drawn over them, and the flat balls of panels and marks."""
import math

from baker.art import *
from _roles import ROLES, role_ball

TEXTURES = "OtherImage.bundle/BallTex/"
MAP = 128, 64  # longitude by latitude
DEGREE = MAP[1] / 180
SPOT = 31  # angular radius of a number's disc
STRIPE = 38  # latitude of a stripe's edge
LIGHT_SIDE, BALL_RADIUS = 32, 12.6

sheet = Sheet("NormalTex.bundle/MainGame/MainGame_2.plist")


def cap(degrees, fill):
    """A disc on the sphere's equator, as the map shows it."""
    sine, cosine = math.sin(math.radians(degrees)), math.cos(math.radians(degrees))
    rim = [polar(sine, angle) for angle in range(0, 360, 6)]
    return polygon([(math.degrees(math.atan2(x, cosine)) * DEGREE, math.degrees(math.asin(y)) * DEGREE)
                    for x, y in rim], fill)


def on_both_sides(face):
    """The mesh runs u from right to left, so faces are painted mirrored. One straddles the seam."""
    return row([face.scale(-1, 1)] * 3, MAP[0] / 2)


def texture(name, colour, *layers):
    picture(f"{TEXTURES}{name}.png", *MAP, rect(*MAP, colour), layers)


def numeral(number):
    size = SPOT * DEGREE * 1.7
    underline = number in (6, 9) and rect(size * .42, 1.1, "#15161c", y=size * .45)
    return group(cap(SPOT, IVORY), text(number, size, "#15161c", width=size * .9), underline)


# Six dots show the cue ball's spin from any side.
DOT = 9
dots = row([cap(DOT, "#d8262c")] * 5, MAP[0] / 4), [rect(MAP[0], 2 * DOT * DEGREE, "#d8262c", y=y) for y in (-32, 32)]
texture("000", IVORY, dots)
texture("0_0", IVORY, dots)
for number in range(1, 16):
    colour = BALL_COLOURS[number]
    texture(f"{number:03}", IVORY if number > 8 else colour, rect(MAP[0], 2 * STRIPE * DEGREE, colour),
            on_both_sides(numeral(number)))
for role, (colour, glyph) in ROLES.items():
    texture(f"0_{role}", colour, on_both_sides(cap(SPOT, IVORY) + icon(glyph, 15, colour, 4)))
    sheet.add(f"Desk_Aim_{role}Ball_Big.png", 40, 40, role_ball(role, 19.5))
for value in range(1, 8):
    texture(f"s_{value}", SNOOKER_COLOURS[value])
    sheet.add(f"Desk_Snooker_{value}Ball_Big.png", 40, 40, sphere(18, SNOOKER_COLOURS[value]).glow("#fff5", .8))
    sheet.add(f"Desk_Aim_{value}Ball_Small.png", 34, 34, sphere(14.5, SNOOKER_COLOURS[value]).glow("#fff8", .9))
wedges = [polygon([(0, 0), polar(30, 60 * index), polar(30, 60 * index + 61)], colour)
          for index, colour in enumerate(SNOOKER_COLOURS[2:])]
sheet.add("Desk_Aim_ColorBall_Small.png", 34, 34, group(wedges).clip(circle(14.5)), ball_light(14.5))
sheet.add("Desk_Aims_Free.png", 44, 44, ring(17.5, "#ffe9a6", 2).glow("#ffb52e", 1.5, 2),
          disc(7.5, "gold", text("F", 11, "#5a3004")).at(13, 13))

# The sphere is drawn unlit, so this gives it form, hides its stepped edge and casts its shadow.
cast_shadow = circle(BALL_RADIUS - .5, "#000", x=1.2, y=1.7).blur(.9).fade(.55).cut(circle(BALL_RADIUS - .3))
rim = ring(BALL_RADIUS, "#0007", .8)
picture(IMG + "BallDeskLayer_Light.png", LIGHT_SIDE, LIGHT_SIDE, cast_shadow, ball_light(BALL_RADIUS), rim)
picture(IMG + "BallDeskLayer_Light_Black.png", LIGHT_SIDE, LIGHT_SIDE, ball_light(BALL_RADIUS),
        circle(BALL_RADIUS + .4, radial("#0005", "#000c", centre=(.42, .38), reach=.6)))
picture(IMG + "BallDeskLayer_Not.png", LIGHT_SIDE, LIGHT_SIDE, icon("ban", 31, "#ff3b30", 2.6).glow("#fff", .6))

for number in range(16):
    picture(f"{IMG}BallIndex_{number}.png", LIGHT_SIDE, LIGHT_SIDE, text(number, 15, outline="#000"))
    sheet.add(f"BallDeskLayer_BallInHole_{number}.png", 26, 26, ball(12.8, number, spot=.56))
sheet.add("BallDeskLayer_BallInHoleBg.png", 32, 32, well(31, 31, 16).at(0, .5))
sheet.add("BallDeskLayer_BallGrey.png", 26, 26, ball_light(12.5).fade(.3).at(0, .4))

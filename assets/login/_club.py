"""The club at night: arched windows on the city, lamps, and a table in front. It fills 1136 x 720."""
import random

from baker.art import *

WIDTH, HEIGHT = 1136, 720
HORIZON = -90  # Of the table's perspective.


def _skyline(dice, fill, tallest, lit):
    houses, x = [], -WIDTH / 2
    while x < WIDTH / 2:
        w, h = dice.uniform(26, 54), dice.uniform(.35, 1) * tallest
        houses.append(rect(w, h, fill, x=x + w / 2, y=-h / 2))
        houses += [rect(3, 4, alpha("#ffd98a", dice.uniform(.4, 1)), x=x + column, y=-floor)
                   for column in range(6, int(w) - 4, 8) for floor in range(8, int(h) - 6, 10) if dice.random() < lit]
        x += w + 2
    return group(houses)


def _windows():
    dice = random.Random(8)
    sky = rect(WIDTH, 340, linear("#101a48", (.55, "#39388c"), (.85, "#b0568e"), "#f59a6a"), y=-150)
    stars = (circle(dice.uniform(.6, 1.4), alpha("#fff", dice.uniform(.3, .9)), x=dice.uniform(-568, 568),
                    y=dice.uniform(-300, -130)) for _ in range(110))
    city = group(sky, stars, _skyline(dice, "#2c2c6a", 170, .1).at(0, 20),
                 _skyline(dice, "#12183c", 110, .35).at(0, 20))
    arch = "M-105 10V-190a105 105 0 0 1 210 0V10Z"
    bars = path("M0-295V10M-105-190H105M-105-90H105", None, "#0b1024", 5)
    places = (-390, -130, 130, 390)
    return group(city.mask(group(path(arch).at(x) for x in places)),
                 (group(bars, path(arch, None, "#0b1024", 12), path(arch, None, alpha("#e2ad45", .55), 2)).at(x)
                  for x in places))


def _wall():
    panels = (rect(110, 120, alpha("#000", .22), 4, alpha("#c98a4a", .25), 1.5, x=x, y=100)
              for x in range(-520, 521, 130))
    return group(room(WIDTH, HEIGHT), _windows(), rect(WIDTH, 340, linear("#4a2412", "#120a0c"), y=190), panels,
                 rect(WIDTH, 10, WOOD, y=20), rect(WIDTH, 1.5, alpha("#e2ad45", .7), y=15))


def _lamp():
    beam = polygon([(-58, 0), (58, 0), (210, 400), (-210, 400)], linear(alpha("#ffeab0", .3), alpha("#ffeab0", 0)))
    return group(beam.blur(8), line([(0, -220), (0, -50)], "#070a16", 3), glow(110, "#ffd98a").fade(.5),
                 path("M-64 0C-60-34-30-48 0-48S60-34 64 0Z", linear("#3fd0a0", (.4, "#12805e"), "#06382e", angle=30)),
                 path("M-48-16Q-40-36-16-41", None, alpha("#fff", .5), 3), rect(20, 14, BRASS, 4, y=-52),
                 ellipse(64, 8, "#fff6d8", BRASS, 3))


def _on_cloth(across, y):
    """The point `across` (-1 to 1) the cloth's width at height y, and the scale of things there."""
    scale = (y - HORIZON) / 200
    return across * 400 * scale, y, scale


def _bed(margin, far):
    return [_on_cloth(side * (1 + margin), y)[:2] for side, y in ((-1, far), (1, far), (1, 380), (-1, 380))]


def _table(light, middle, dark):
    cloth = polygon(_bed(0, 106), radial(light, (.45, middle), dark, centre=(.5, .25), reach=.62))
    pockets = (ellipse(30, 10, "#04060c", BRASS, 4, x=side * 392, y=100) for side in (-1, 1))
    sights = (ellipse(4, 1.6, IVORY, x=x, y=87) for x in (-200, 0, 200))
    return group(polygon(_bed(.24, 78), "#000").blur(14).fade(.7),
                 polygon(_bed(.22, 80), linear("#b06a36", (.1, "#6e3518"), "#3a1a0c"), "#d99a5a", 1.5),
                 polygon(_bed(.07, 94), linear(mix(light, middle, .3), mix(middle, dark, .4))), cloth,
                 grain(polygon(_bed(0, 106)), strength=.14),
                 line(_bed(0, 106)[-1:] + _bed(0, 106)[:3], alpha("#021c2c", .55), 5).blur(2), pockets, sights)


def _balls(draw=lambda r, number: ball(r, number, turn=number * 37 % 60 - 30)):
    lie = [(-.72, 128, 6), (.62, 126, 4), (-.42, 140, 13), (.8, 150, 10), (.5, 168, 5), (-.7, 176, 3), (.69, 206, 9),
           (-.46, 204, 0), (-.67, 232, 2)]
    for across, y, number in lie:
        x, y, scale = _on_cloth(across, y)
        r = 27 * scale ** 1.3
        yield ellipse(r * 1.05, r * .3, alpha("#01141f", .65), x=x + r * .2, y=y).blur(r * .12)
        yield draw(r, number).at(x, y - r * .92)


def club(cloth=("#35c4cc", "#16819a", "#06304a"), balls=_balls):
    vignette = rect(WIDTH, HEIGHT, radial((.55, alpha(INK, 0)), alpha("#04060f", .75), reach=.75))
    return group(_wall().blur(1.2), _table(*cloth), _lamp().scale(.8).at(260, -150).mirrored(),
                 balls(), vignette)


def snooker_club():
    colours = {0: IVORY, 2: "#f28fb4", 4: "#1c54d0", 9: "#15161c"}
    return club(("#5fc85a", "#238a3a", "#08361c"), lambda: _balls(lambda r, n: sphere(r, colours.get(n, "#d3202a"))))

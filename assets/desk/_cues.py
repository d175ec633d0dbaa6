"""Draws a cue at three times its size on the table, tip to the right."""
import collections
import math

from baker.art import *

# The picture's right edge lies on the ball's centre, so the tip stops short of it.
SIZE = 1260, 60
BUTT, TIP = -626, 578
SLEEVE_END, WRAP_END, JOINT = -520, -310, -20
BUTT_RADIUS, TIP_RADIUS = 21, 8.5
FOREARM = JOINT - WRAP_END

Design = collections.namedtuple("Design", "inlay body accent wrap fittings shaft", defaults=["#ecc98f"])


def repeated(art, step):
    return row([art] * int(FOREARM / step), step)


def _points(colour):
    return group(polygon([(-145, y - 13), (reach, y * .8), (-145, y + 13)], colour, lighter(colour, .6), 1.5)
                 for y, reach in ((-16, 50), (16, 50), (0, 130)))


def _wave(colour, shift=0, width=4):
    return line([(x, 10 * math.sin(x / 14 + shift)) for x in range(-146, 147, 3)], colour, width)


def _vine(colour):
    leaf = path("M0 0Q10-16 26-13 18 1 0 0Z", colour)
    return rect(FOREARM, 2.5, colour) + repeated(leaf.at(-22) + leaf.scale(1, -1), 44)


def _glyphs(name):
    return lambda colour: repeated(icon(name, 25, colour).rotate(90), 40)


INLAYS = {
    "points": _points,
    "diamonds": lambda c: repeated(path("M-26 0 0-11 26 0 0 11Z", c, lighter(c, .6), 1.5), 56),
    "spiral": lambda c: repeated(path("M-22 22 6-22H22L-6 22Z", c), 36),
    "chevrons": lambda c: repeated(path("M-12-20 8 0-12 20", None, c, 7), 26),
    "scales": lambda c: repeated(path("M-6-21q14 7 0 14 14 7 0 14 14 7 0 14M3-14q14 7 0 14 14 7 0 14", None, c, 2), 18),
    "waves": lambda c: _wave(c, width=6) + _wave(lighter(c, .7), 1, 2),
    "braid": lambda c: _wave(c) + _wave(c, math.pi),
    "vine": _vine,
    "chequer": lambda c: repeated(rect(12, 12, c, x=-6) + rect(12, 12, c, x=6, y=12) + rect(12, 12, c, x=6, y=-12), 24),
    "bamboo": lambda c: repeated(rect(5, 44, c) + rect(2, 44, "#fff8", x=4) + path("M5 0q18-14 36-8Q27 4 5 0", c), 70),
    "tiger": lambda c: repeated(path("M-16-22Q0-8-8 10 8-6-4-22ZM4 22Q18 8 12-10 26 8 16 22Z", c), 38),
    "flames": lambda c: group(flame(index / 4, 150, (c, lighter(c, .35), "#fff3a8")).scale(.34, 1).rotate(90).at(x)
                              for index, x in enumerate((65, -5, -75))),
    "lightning": lambda c: line([(x, 9 * (-1) ** x) for x in range(-145, 146, 29)], "#fff", 3).glow(c, 3, 3),
    "snow": lambda c: repeated(around(path("M0 0V-14M-4-12 0-8 4-12", None, c, 1.8), 6), 40),
    "circuit": lambda c: repeated(path("M-30-8h22l10 10h22M-24 10h16", None, c, 2.5) + circle(4, c, x=24, y=2), 68),
    "meander": lambda c: repeated(path("M-16 11V-11H8V4H-6V-3M-16 11H16", None, c, 3), 32),
    "pearls": lambda c: repeated(sphere(9, c).at(-9) + circle(3, c, x=9), 36),
    "blossom": lambda c: repeated(around(ellipse(5, 7, c, y=-8), 5) + circle(3.5, "#ffd95e"), 46),
    "feathers": lambda c: repeated(path("M-24 0Q0-22 26 0 0 22-24 0Z", c) + sphere(6, "#1650cf").at(5), 56),
    "jewels": lambda c: repeated(gem(15, c).rotate(-90), 40),
    "galaxy": lambda c: ellipse(130, 9, c).blur(7) + group(sparkle(3 + 8 * size, "#fff").at(x, y)
                                                           for x, y, size in scatter(20, 270, 24)),
    "honeycomb": lambda c: repeated(group(polygon(star_points(10, 1, 3), None, c, 2).at(x, y)
                                          for x, y in ((0, 0), (8.7, 15), (8.7, -15))), 17.4),
    "rings": lambda c: repeated(row([rect(3, 44, c), rect(10, 44, c), rect(3, 44, c)], 11), 64),
    "arrows": lambda c: repeated(path("M-30 0H22M-30-7l7 7-7 7", None, c, 3) + path("M14-9 32 0 14 9Z", c), 82),
    "suns": lambda c: repeated(polygon(star_points(16, .55, 10), c) + circle(6, lighter(c, .7)), 46),
    "moons": lambda c: repeated(path("M4-13A13 13 0 1 0 4 13 16 16 0 0 1 4-13Z", c) + sparkle(6, c).at(12), 52),
    "stars": _glyphs("star"), "hearts": _glyphs("heart"), "crowns": _glyphs("crown"), "shields": _glyphs("shield"),
    "balls": lambda c: row([ball(13, number, 90) for number in range(1, 9)], 34),
}


def _section(start, end, fill):
    return rect(end - start, 2 * BUTT_RADIUS, fill, x=(start + end) / 2)


def _wrap(colour):
    threads = [line([(x, -22), (x + 9, 22)], alpha(lighter(colour, .5), .3), 2) for x in range(SLEEVE_END, WRAP_END, 8)]
    return group(_section(SLEEVE_END, WRAP_END, colour), threads).clip(_section(SLEEVE_END, WRAP_END, "#fff"))


def _collar(x, colour, width=9):
    light, dark = tones(colour)
    return rect(width + 4, 44, "#15110e", x=x) + rect(width, 44, linear(dark, (.35, lighter(light, .4)), dark), x=x)


def _roundness():
    """Slices of the same gloss, so that it follows the taper."""
    gloss = linear("#0007", (.14, "#fff1"), (.3, "#ffffff70"), (.44, "#fff0"), (.5, "#0000"), (.8, "#0005"), "#000a")
    return group(rect(14, 2 * lerp(BUTT_RADIUS, TIP_RADIUS, phase(x, BUTT, TIP)) + 1, gloss, x=x + 7)
                 for x in range(BUTT, TIP, 14))


def cue(design):
    outline = (f"M{BUTT + 10} {-BUTT_RADIUS}L{TIP - 5} {-TIP_RADIUS}q7 {TIP_RADIUS} 0 {2 * TIP_RADIUS}"
               f"L{BUTT + 10} {BUTT_RADIUS}q-10 0-10-12V{12 - BUTT_RADIUS}q0-12 10-12Z")
    inlay = INLAYS[design.inlay](design.accent)
    parts = group(
        _section(BUTT, JOINT, design.body), _section(JOINT, TIP, design.shaft),
        grain(_section(BUTT, TIP, "#fff"), ".004 .25", .45, "#3b1d08"),
        inlay.at(WRAP_END + FOREARM / 2).clip(_section(WRAP_END, JOINT, "#fff")),
        inlay.scale(-1, 1).at(SLEEVE_END - 44).clip(_section(BUTT, SLEEVE_END, "#fff")), _wrap(design.wrap),
        _section(BUTT, BUTT + 12, "#14151a"), _collar(BUTT + 18, design.fittings),
        _collar(SLEEVE_END, design.fittings), _collar(WRAP_END, design.fittings), _collar(JOINT, design.fittings, 22),
        _section(TIP - 36, TIP - 10, "#fbfaf4"), _section(TIP - 10, TIP, "#3f86d9"), _roundness())
    return path(outline, "#0007").blur(1.8).at(0, 3.5) + parts.clip(path(outline))

"""Balls, treasure and prizes in full colour. `r` is a radius; `size` is the side of the square a thing fills."""
import math

from .controls import GLOSS
from .lettering import text
from .palette import BRASS, metal, paint, tones
from .svg import (alpha, circle, darker, ellipse, group, lighter, line, linear, mix, path, polygon, radial,
                  rect, ring, star_points)

__all__ = ["BALL_COLOURS", "IVORY", "SNOOKER_COLOURS", "badge", "ball", "ball_light", "chalk", "chest", "coin",
           "coin_pile", "crown", "disc", "gem", "gem_pile", "fragment", "gift", "hand", "heart", "laurel", "medal",
           "money_bag", "padlock", "sphere", "star", "ticket", "trophy"]

IVORY = "#f7f4e8"
_SOLIDS = ["#f7b916", "#1650cf", "#dc2626", "#6a2fb5", "#f56a14", "#12874a", "#8c1c24"]
BALL_COLOURS = [IVORY, *_SOLIDS, "#17181d", *_SOLIDS]  # by number
SNOOKER_COLOURS = [IVORY, "#d81e22", "#f7c916", "#0c7a3c", "#8a4a1e", "#1650cf", "#f78fb3", "#17181d"]  # by value


def ball_light(r):
    """The shading and highlight that turn a flat disc into a ball."""
    shade = radial(alpha("#fff", .22), (.42, alpha("#fff", 0)), (.45, alpha("#000", 0)), (.8, alpha("#000", .26)),
                   alpha("#000", .62), centre=(.4, .36), reach=.68)
    glint = ellipse(r * .3, r * .2, radial("#fff", (.35, alpha("#fff", .8)), alpha("#fff", 0)))
    bounce = radial((.88, alpha("#fff", 0)), alpha("#cfefff", .3), centre=(.42, .38), reach=.64)
    return circle(r, shade) + circle(r, bounce) + glint.rotate(-38).at(-r * .4, -r * .5)


def sphere(r, colour):
    return circle(r, colour) + ball_light(r)


def ball(r, number=8, turn=0, spot=.48):
    """Pool ball 0 to 15; `spot` is the share of the radius that the number's disc takes."""
    colour = BALL_COLOURS[number]
    body = circle(r, IVORY) + rect(2 * r, r * 1.24, colour).clip(circle(r)) if number > 8 else circle(r, colour)
    face = number and circle(r * spot, IVORY) + text(number, r * spot * 1.5, "#15161c", width=r * spot * 1.5)
    return group(body, face).rotate(turn) + ball_light(r)


def disc(r, colour="blue", *face):
    """A glossy round token with something on it."""
    return group(circle(r, paint(colour), darker(tones(colour)[1], .4), r * .04),
                 ellipse(r * .76, r * .48, GLOSS, y=-r * .44), ring(r * .94, alpha("#fff", .3), r * .04), *face)


def star(r, colour="gold"):
    """A faceted star. colour="black" is the empty one."""
    light, dark = tones(colour)
    points = star_points(r * .92, .52)
    facets = [polygon([(0, 0), points[index], points[index + 1]], alpha(darker(dark, .1), .42)) for index in
              range(0, 10, 2)]
    return group(polygon(points, dark, darker(dark, .45), r * .16),
                 polygon(points, linear(lighter(light, .55), light, dark, angle=70), light, r * .04),
                 facets).at(0, r * .08)


def coin(r, turn=0):
    """`turn` in degrees spins it about the upright axis."""
    face = group(circle(48, BRASS, "#7a4a0c", 2.5), circle(37, paint("gold"), "#a8660f", 3),
                 polygon(star_points(25), "#b86e10", "#b86e10", 3).at(1, 4),
                 polygon(star_points(25), "#fff2b0", "#fff2b0", 2).at(0, 1.5),
                 path("M-41-12A43 43 0 0 1-8-42", None, alpha("#fff", .75), 3))
    width, depth = max(abs(math.cos(math.radians(turn))), .03), 6 * math.sin(math.radians(turn % 180))
    depth *= 1 if turn % 180 <= 90 else -1
    edge = ellipse(48 * width, 48, "#a8660f", x=-depth) + rect(2 * abs(depth), 96, "#c4831c")
    return group(depth and edge, face.scale(width, 1).at(depth)).scale(r / 50)


def _flat_coin():
    return group(path("M-20 0v6a20 8 0 0 0 40 0V0Z", linear("#e8a62c", "#ffe08a", "#b06c10", "#8a5a14", angle=0),
                      "#7a4a0c", .8), ellipse(20, 8, linear("#fff0b8", "#f0b23a"), "#a8660f", .8),
                 ellipse(14, 5, None, "#d08c1e", 1.2))


def coin_pile(size, stacks=3):
    """One to five stacks behind a standing coin."""
    places = [(-8, 20, 7), (24, 28, 4), (-28, 32, 3), (16, 8, 8), (-24, 10, 5)][:stacks]
    piles = [_flat_coin().at(x + level % 2, y - level * 6.5) for x, y, height in sorted(places, key=lambda p: p[1])
             for level in range(height)]
    return group(piles, coin(21).at(8, 26)).scale(size / 100)


def gem(r, colour="#b03ee8"):
    light, dark = lighter(colour, .45), darker(colour, .35)
    facets = [("M-27-36-48-10H-22Z", light), ("M-27-36H0L-22-10Z", lighter(colour, .15)),
              ("M0-36-22-10H22Z", lighter(colour, .75)), ("M27-36H0L22-10Z", lighter(colour, .25)),
              ("M27-36 48-10H22Z", colour), ("M-48-10H-22L0 44Z", colour),
              ("M-22-10H22L0 44Z", linear(light, colour)), ("M48-10H22L0 44Z", dark)]
    return group(path("M-27-36H27L48-10 0 44-48-10Z", dark, darker(colour, .6), 4),
                 (path(data, fill, alpha("#fff", .25), .8) for data, fill in facets)).scale(r / 50)


def gem_pile(size, count=3):
    """One to six gems."""
    places = [(0, 16, 30, 0), (-26, 8, 22, -22), (26, 8, 22, 22), (0, -22, 23, 4), (-25, -20, 17, -30),
              (26, -20, 17, 28)]
    return group(gem(r).rotate(turn).at(x, y) for x, y, r, turn in reversed(places[:count])).scale(size / 100)


def heart(size, colour="red"):
    outline = "M0 42C-78-8-32-68 0-24 32-68 78-8 0 42Z"
    return group(path(outline, paint(colour), darker(tones(colour)[1], .4), 3),
                 ellipse(11, 6, alpha("#fff", .6)).rotate(-35).at(-25, -23)).scale(size / 100)


def crown(size, colour="gold"):
    edge = darker(tones(colour)[1], .5)
    return group(path("M-34 24-43-20-19 0 0-31 19 0 43-20 34 24Z", metal(colour), edge, 2.5),
                 rect(72, 13, metal(colour), 4, edge, 2.5, y=28),
                 (circle(5.5, metal(colour), edge, 2, x, y) for x, y in ((-42, -22), (0, -33), (42, -22))),
                 sphere(6, "#dc2626").at(0, 9), sphere(4, "#1c8fe0").at(21, 12).mirrored()).scale(size / 100)


def trophy(size, colour="gold"):
    light, dark = tones(colour)
    edge = darker(dark, .5)
    body = linear(dark, (.25, lighter(light, .7)), (.55, light), darker(dark, .25), angle=0)
    handle = "M25-34C52-40 46-4 16 0"
    return group((path(handle, None, edge, 8) + path(handle, None, mix(light, dark), 5)).mirrored(),
                 path("M-5 8C-4 22-8 26-16 30H16C8 26 4 22 5 8Z", body, edge, 1.5),
                 path("M-28-42H28C28-8 18 8 0 12-18 8-28-8-28-42Z", body, edge, 1.5),
                 rect(62, 7, body, 3, edge, 1.5, y=-43), rect(48, 17, paint("brown"), 3, "#2d1309", 1.5, y=38),
                 rect(24, 7, BRASS, 1, y=38), polygon(star_points(12), alpha(edge, .55)).at(0, -19)).scale(size / 100)


def medal(size, colour="gold", label=None, band="blue"):
    dark = tones(colour)[1]
    strap = path("M-30-48H-8L12-10-8-4Z", paint(band), darker(tones(band)[1]), 1.5)
    face = text(label, 36, darker(dark, .5), width=36) if label else polygon(star_points(17), darker(dark, .3))
    return group(strap.mirrored(), group(circle(32, metal(colour), darker(dark, .5), 2),
                                         circle(24, paint(colour), darker(dark, .2), 2), face).at(0, 15)
                 ).scale(size / 100)


_BADGE_SHAPES = {
    "shield": lambda *style: path("M0-46Q20-36 40-36C42 8 30 32 0 47-30 32-42 8-40-36Q-20-36 0-46Z", *style),
    "hexagon": lambda *style: polygon(star_points(47, 1, 3), *style),
    "seal": lambda *style: polygon(star_points(47, .86, 14), *style),
    "star": lambda *style: polygon(star_points(48, .72, 8), *style),
    "round": lambda *style: circle(45, *style),
}


def badge(size, colour="blue", *face, shape="shield", rim="gold"):
    """A metal-rimmed emblem: shield, hexagon, seal, star or round. The face keeps its own size."""
    outline = _BADGE_SHAPES[shape]
    inlay = outline(paint(colour), darker(tones(rim)[1], .5), 2) + ellipse(60, 40, GLOSS, y=-42).clip(outline())
    return group((outline(metal(rim), darker(tones(rim)[1], .55), 3) + inlay.scale(.82)).scale(size / 100), *face)


def laurel(r, colour="gold"):
    """A wreath open at the top."""
    leaf = path("M0 0Q-7-9 0-20 7-9 0 0Z", metal(colour), darker(tones(colour)[1], .45), .8)
    branch = group((leaf.rotate(-22) + leaf.rotate(30)).scale(.95 - step * .04).at(40).rotate(80 - step * 17)
                   for step in reversed(range(8)))
    return branch.mirrored().scale(r / 50)


def padlock(size, colour="gold"):
    shackle = "M-19 0V-20a19 19 0 0 1 38 0V0"
    return group(path(shackle, None, "#39445c", 13), path(shackle, None, metal("silver"), 9),
                 rect(68, 52, metal(colour), 9, darker(tones(colour)[1], .5), 2.5, y=18),
                 circle(7, "#3b2306", y=12), rect(6, 18, "#3b2306", 3, y=22)).scale(size / 100)


def gift(size, colour="red", band="gold"):
    edge, band_edge = darker(tones(colour)[1], .45), darker(tones(band)[1], .4)
    bow = path("M0-22C-8-52-42-46-28-28Q-20-21 0-22Z", paint(band), band_edge, 2)
    return group(rect(70, 52, paint(colour), 4, edge, 2, y=19), rect(68, 7, alpha("#000", .25), y=-1),
                 rect(82, 19, paint(colour), 4, edge, 2, y=-13), rect(16, 67, paint(band), 1, band_edge, 1.5, y=11.5),
                 bow.mirrored(), circle(7, paint(band), band_edge, 2, y=-25)).scale(size / 100)


def chest(size, colour="brown", filling=None):
    """Shut, or open around `filling` (drawn in a square of 100)."""
    edge = darker(tones(colour)[1], .55)
    if filling:
        lid = path("M-40 2-34-40H34L40 2Z", darker(tones(colour)[1], .25), BRASS, 5) + filling.scale(.68).at(0, -16)
    else:
        lid = group(path("M-43 2V-12Q-43-34-24-34H24Q43-34 43-12V2Z", paint(colour), edge, 2),
                    rect(10, 36, BRASS, 2, edge, 1, x=27, y=-16).mirrored(), rect(40, 5, alpha("#fff", .2), 3, y=-26))
    return group(lid, rect(84, 40, paint(colour), 4, edge, 2, y=21), line([(-41, 22), (41, 22)], alpha(edge, .5), 1),
                 rect(10, 40, BRASS, 2, edge, 1, x=27, y=21).mirrored(), rect(90, 8, BRASS, 3, edge, 1.2, y=3),
                 rect(18, 22, BRASS, 5, edge, 1.5, y=9), circle(3, edge, y=7), rect(2.5, 8, edge, y=11)
                 ).scale(size / 100)


def money_bag(size, colour="bronze", emblem=None):
    edge = darker(tones(colour)[1], .5)
    return group(path("M-12-22-22-43Q-10-38 0-44 10-38 22-43L12-22Z", paint(colour), edge, 2),
                 path("M-12-24C-50 4-48 45-16 45H16C48 45 50 4 12-24Z", metal(colour), edge, 2),
                 rect(32, 7, paint("red"), 3, edge, 1.5, y=-23), (emblem or coin(19)).at(0, 15)).scale(size / 100)


def ticket(size, colour="gold", *face):
    """A notched, slightly tilted card; the face is drawn in a square of 100."""
    outline = "M-44-27H44V-8a8 8 0 0 0 0 16V27H-44V8a8 8 0 0 0 0-16Z"
    return group(path(outline, paint(colour), darker(tones(colour)[1], .5), 2),
                 rect(62, 42, alpha("#000", .14), 4, alpha("#fff", .6), 1.5), *face).rotate(-12).scale(size / 100)


def fragment(size, *scene):
    """A jigsaw piece cut from a scene, which is drawn in a square of 100."""
    outline = "M-42-28H-15a11 11 0 1 1 16 0H28V-1a11 11 0 1 1 0 16V42H1a11 11 0 1 0-16 0H-42V15a11 11 0 1 0 0-16Z"
    return group(path(outline, paint("navy")), group(*scene).clip(path(outline)), path(outline, None, "#3b2306", 4.5),
                 path(outline, None, BRASS, 2.5)).scale(size / 100)


def chalk(size, colour="blue"):
    light, dark = tones(colour)
    return group(path("M-38-20 0-2V46L-38 26Z", dark), path("M38-20 0-2V46L38 26Z", darker(dark, .35)),
                 path("M-39-6 0 13V47L-39 27Z", paint("white")), path("M39-6 0 13V47L39 27Z", paint("grey")),
                 path("M-39 6 0 25 39 6v8L0 33-39 14Z", BRASS), path("M0-40 38-20 0-2-38-20Z", light, light, 1),
                 ellipse(16, 8, linear(darker(dark, .2), light), y=-21)).scale(size / 100)


def hand(size):
    """A white glove whose fingertip is at (-0.14, -0.46) x size."""
    outline = ("M-22 8V-38a8 8 0 0 1 16 0V-14a7.5 7.5 0 0 1 15 2 7.5 7.5 0 0 1 15 3 7 7 0 0 1 14 3V14"
               "Q38 28 28 36H-12L-40 6c-6-9 4-16 11-8Z")
    creases = path("M-6-14V0M9-12V1M24-9V3", None, "#8494b0", 2)
    return group(path(outline, paint("white"), "#28344f", 3), creases,
                 rect(46, 12, paint("blue"), 4, "#28344f", 3, x=8, y=41)).scale(size / 100)

"""The tables, their icons in the store, and the room around them."""
import collections
import math

from _geometry import BAULK_X, D_RADIUS, POOL, SNOOKER, SNOOKER_SPOTS
from baker.art import *

# The cloth runs from under the lamp to the corners. The emblem is woven into its middle.
Finish = collections.namedtuple("Finish", "cloth wood fittings inlay emblem")

OLD_BRASS = "#d9a23c"
GREEN_BAIZE = "#3fae52", "#23873c", "#11592a"
FINISHES = {
    -2: Finish(("#27a3b8", "#16819a", "#0b5670"), "#6b3418", OLD_BRASS, "#f3ead2", None),
    251: Finish(GREEN_BAIZE, "#8a5220", "bronze", "#f3ead2", laurel(95) + star(42)),
    252: Finish(("#3f8be6", "#2563bd", "#153c82"), "#23262f", "silver", "#dff0ff",
                around(polygon([(0, -96), (13, -13), (0, 0)]), 4) + ring(62, "#fff", 3) + ring(70, "#fff", 1)),
    253: Finish(("#bd3548", "#921f35", "#5a1024"), "#341a14", OLD_BRASS, "#ffd95e", crown(150)),
    254: Finish(("#8459d6", "#5f3aab", "#38206f"), "#b9b4c4", OLD_BRASS, "#5f3aab",
                around(ellipse(20, 46, None, "#fff", 3, y=-50), 10)),
    255: Finish(("#5c6b80", "#404c5f", "#252d3c"), "#121722", "teal", "#4ff0e6",
                icon("bolt", 120) + polygon(star_points(96, 1, 3), None, "#fff", 4)),
}
FRAGMENTS = {253: 704}  # table: the prop of its fragments
CORNER_RADIUS = 36


def both_ways(art):
    return art + art.scale(-1, -1)


def pockets(table):
    side, corner = table.side_pocket, table.corner_pocket
    return [(pocket.x * across, pocket.y * down, pocket.r) for down in (-1, 1)
            for pocket, across in ((corner, -1), (side, 1), (corner, 1))]


def cushions(table):
    return ([[(x * across, y * down) for x, y in table.long_cushion] for across in (-1, 1) for down in (-1, 1)]
            + [[(x * across, y) for x, y in table.short_cushion] for across in (-1, 1)])


def cushion_edge(points, jaw):
    """Path data along the jaws and the face."""
    def towards(start, end):
        share = jaw / math.dist(start, end)
        return f"{lerp(start[0], end[0], share):.2f} {lerp(start[1], end[1], share):.2f}"
    first, *corners, last = points
    bends = [f"L{towards(corner, before)}Q{corner[0]:.2f} {corner[1]:.2f} {towards(corner, after)}"
             for before, corner, after in zip(points, corners, points[2:])]
    return f"M{first[0]:.2f} {first[1]:.2f}{''.join(bends)}L{last[0]:.2f} {last[1]:.2f}"


def rail(length, outer, inner, wood, light):
    """The top rail with mitred ends; `light` is how much of the lamp it catches."""
    shape = [(-length / 2, -outer), (length / 2, -outer), (length / 2 - outer + inner, -inner),
             (outer - inner - length / 2, -inner)]
    crest = lighter(mix(wood, "#c9763a", .2), light)
    return (polygon(shape, linear(darker(wood, .45), (.14, wood), (.36, crest), (.75, wood), darker(wood, .35)))
            + grain(polygon(shape), ".006 .42", .95, darker(wood, .72)))


def woodwork(table, finish):
    (width, height), (inner_x, inner_y) = table.size, table.rail
    long_rails = [rail(width, height / 2, inner_y, finish.wood, light).rotate(turn) for turn, light in
                  ((0, .12), (180, .03))]
    short_rails = [rail(height, width / 2, inner_x, finish.wood, light).rotate(turn) for turn, light in
                   ((-90, .09), (90, .03))]
    return group(rect(width, height, finish.wood), long_rails, short_rails)


def sights(table, finish):
    (width, height), (inner_x, inner_y), (length, breadth) = table.size, table.rail, table.bed
    diamond = polygon(star_points(4.6, .7, 2), linear(lighter(finish.inlay, .7), finish.inlay), "#0007", .6)
    return both_ways(group((diamond.at(length * step / 8, (inner_y + height / 2) / 2) for step in range(-3, 4) if step),
                           (diamond.at((inner_x + width / 2) / 2, breadth * step / 4) for step in (-1, 0, 1))))


def castings(table, finish):
    """The metal caps around the pockets."""
    (width, height), (light, dark) = table.size, tones(finish.fittings)
    polish = linear(lighter(light, .55), (.22, light), (.48, dark), (.62, light), darker(dark, .45), angle=65)

    def cap(x, y, w, h):
        return (rect(w + 3, h + 3, "#0006", 9, x=x, y=y) + rect(w, h, polish, 8, darker(dark, .6), 1, x, y)
                + rect(w - 3, h - 3, None, 7, "#fff6", .8, x, y))
    side = 2 * table.side_pocket.r + 26
    return group(cap(math.copysign(width / 2 - 38, x), math.copysign(height / 2 - 38, y), 84, 84) if x else
                 cap(0, math.copysign(height / 2 - 20, y), side, 48) for x, y, _ in pockets(table))


def bed(table, finish, markings):
    width, height = (2 * half for half in table.rail)
    centre, middle, edge = finish.cloth
    return group(rect(width + 3, height + 3, "#000a"),
                 rect(width, height, radial(centre, (.58, middle), edge, reach=.7)), markings,
                 finish.emblem and finish.emblem.tint("#fff").fade(.07))


def opening(x, y, r, *style):
    """A side pocket's far half is flattened, or it would break through the rail."""
    if x:
        return circle(r, *style, x=x, y=y)
    outline = f"M{-r} 0A{r} {r} 0 0 1 {r} 0A{r} {r * .66} 0 0 1 {-r} 0Z"
    return path(outline, *style).scale(1, math.copysign(1, y)).at(0, y)


def hole(x, y, r):
    """Deepest in the middle, with the lamp catching the far wall."""
    return opening(x, y, r, radial("#000", (.66, "#030407"), (.9, "#141821"), "#05060a"), "#000a", 1)


def rubber(table, finish):
    centre, middle, _ = finish.cloth
    edges = [cushion_edge(points, table.jaw) for points in cushions(table)]
    width, height = (2 * half for half in table.rail)
    shade = group(path(edge, "#000", "#000", 7) for edge in edges).blur(3).fade(.5).at(.8, 1.4)
    tops = group(path(edge + "Z", mix(middle, centre, .15)) for edge in edges)
    noses = group(path(edge, None, alpha(lighter(centre, .15), .6), 9) for edge in edges).blur(2.5)
    seam = rect(width, height, None, 0, "#0009", 5).blur(2)
    crests = group(path(edge, None, alpha(lighter(centre, .4), .6), .9) for edge in edges)
    return group(shade, tops, (noses + seam).mask(tops), crests).clip(rect(width, height))


def draw(table, finish, markings):
    width, height = table.size
    outline = rect(width, height, radius=CORNER_RADIUS)
    liners = [opening(x, y, r + 2.5, "#1b120d", alpha("#fff", .35), .8) for x, y, r in pockets(table)]
    dips = group(circle(r + 3, "#0008", x=x, y=y) for x, y, r in pockets(table)).blur(3)
    cloth = rect(*(2 * half for half in table.rail))
    return group(woodwork(table, finish), table is POOL and sights(table, finish), castings(table, finish), liners,
                 bed(table, finish, markings), dips.clip(cloth), grain(cloth, "1.1", .17),
                 (hole(*pocket) for pocket in pockets(table)), rubber(table, finish),
                 rect(width - 5, height - 5, None, CORNER_RADIUS - 2, linear("#fff6", "#fff1"), 1.2),
                 rect(width, height, None, CORNER_RADIUS, "#0b0604", 2.5)).clip(outline)


def pool_markings():
    length, breadth = POOL.bed
    return rect(1.4, breadth, "#ffffff40", x=-length / 4) + circle(2.5, "#ffffff55", x=length / 4)


def snooker_markings():
    chalk_line = alpha("#fff", .5)
    return group(rect(1.4, SNOOKER.bed[1], chalk_line, x=BAULK_X), arc(D_RADIUS, 90, 270, chalk_line, 1.4).at(BAULK_X),
                 (circle(2, chalk_line, x=x, y=y) for x, y in SNOOKER_SPOTS))


icons = Sheet("NormalTex.bundle/PropItem/PropItem_3.plist")
for prop, finish in FINISHES.items():
    table = draw(POOL, finish, pool_markings())
    picture(f"OtherImage.bundle/AllDesk/GameDesk_{prop}.png", *POOL.size, table)
    icons.add(f"prize_{prop}.png", 200, 120, table.scale(.196).shadow(1.5))
    if prop in FRAGMENTS:
        icons.add(f"prize_{FRAGMENTS[prop]}.png", 120, 120, fragment(116, table.at(486, 270).scale(.42).at(-46, -34)))
picture("OtherImage.bundle/AllDesk/GameDesk_Snooker_Bg.png", *SNOOKER.size,
        draw(SNOOKER, Finish(GREEN_BAIZE, "#5c2214", OLD_BRASS, None, None), snooker_markings()))

# The floor is anchored at its bottom left and must cover every design size; the lamp hangs over the table.
FLOOR = 1136, 720
lattice = group(line([(x - 360, -360), (x + 360, 360)], alpha(PALE, .045), 1.2) for x in range(-1008, 1009, 48))
picture(IMG + "BallDeskLayer_BgNew.png", *FLOOR, rect(*FLOOR, "#111a33"),
        ellipse(800, 560, radial("#3a5185", (.55, "#27375e"), "#111a33"), x=-30, y=60), lattice.mirrored())
Sheet("NormalTex.bundle/MainGame/MainGame_1.plist").add(
    "Desk_FrameEdgeBg.png", 181, 181, rect(215, 215, None, 30, "#050914", 60).blur(14).fade(.6))

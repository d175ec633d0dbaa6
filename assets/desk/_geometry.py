"""Cushions and pockets of the two tables in points, by the formulas of Classes/physics at the view's scale.

Both tables are symmetric about both axes, so only the quarter with x, y >= 0 is given.
"""
import collections
import math

Pocket = collections.namedtuple("Pocket", "x y r")

# `long_cushion` and `short_cushion` are jaw, face start, face end, jaw. `jaw` is how far the face's corners are
# rounded, and `rail` is the inner corner of the wood.
Table = collections.namedtuple("Table", "size bed rail long_cushion short_cushion jaw side_pocket corner_pocket")


def _pool():
    length, width, ball_radius = (units * 14.1 for units in (61.43774, 30.713287, .972))
    metre = length / 2.54
    s = ball_radius * 31.08701158221811  # the scale of the pockets
    x, y = length / 2, width / 2
    mouth, depth = math.sqrt(2) * .1075 / 2 * s, .095 * metre
    return Table(size=(972, 539), bed=(length, width), rail=(x + 18, y + 18), jaw=0,
                 long_cushion=[(.055 * s - .015 * metre, y + .075 * metre), (.055 * s + .007 * metre, y),
                               (x - mouth, y), (x - mouth + depth, y + depth)],
                 short_cushion=[(x + depth, y - mouth + depth), (x, y - mouth), (x, mouth - y),
                                (x + depth, mouth - y - depth)],
                 side_pocket=Pocket(0, y + .0605 * s, .06 * s),
                 corner_pocket=Pocket(x + .025 * s, y + .025 * s, .062 * s))


def _snooker():
    length, width = 932, 464

    def points(*fractions):
        return [(length * x, width * y) for x, y in fractions]
    return Table(size=(1012, 540), bed=(length, width), rail=(length * .517, width * .533), jaw=length * .012,
                 long_cushion=points((.021, .533), (.036, .5), (.47, .5), (.488, .533)),
                 short_cushion=points((.517, .475), (.5, .445), (.5, -.445), (.517, -.475)),
                 side_pocket=Pocket(0, width * .544, length * .022),
                 corner_pocket=Pocket(length * .509, width * .516, length * .0223))


POOL = _pool()
SNOOKER = _snooker()

BAULK_X = SNOOKER.bed[0] * -.2935
D_RADIUS = SNOOKER.bed[1] * .16423
SNOOKER_SPOTS = [(BAULK_X, -D_RADIUS), (BAULK_X, 0), (BAULK_X, D_RADIUS), (0, 0), (SNOOKER.bed[0] * .1834764, 0),
                 (SNOOKER.bed[0] * .407725, 0)]

"""The money of champion mode."""
from baker.art import *


def chip(colour):
    marks = around(rect(7, 5, IVORY, 1, y=-16.8), 6)
    return group(circle(20, colour, darker(colour, .4), 1.5), marks, circle(11.5, darker(colour, .15), IVORY, 1.5),
                 star(7, "white"), circle(20, linear(alpha("#fff", .3), (.5, alpha("#fff", 0)), alpha("#000", .25))))

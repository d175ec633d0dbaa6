"""The balls of a puzzle."""
from baker.art import *

# Roles 1 to 5: target, friend, obstacle, enemy, fixed.
ROLES = {1: ("#dc2626", "star"), 2: ("#23a038", "heart"), 3: ("#1650cf", "shield"), 4: ("#17181d", "close"),
         5: ("#7d889c", "lock")}


def role_ball(role, r):
    colour, glyph = ROLES[role]
    face = group(circle(19.5, colour), circle(10, IVORY), icon(glyph, 13.5, colour, 4), ball_light(19.5))
    return face.scale(r / 19.5)

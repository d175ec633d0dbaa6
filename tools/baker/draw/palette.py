"""The club's colours. Wherever a function takes a `colour`, it takes a name from TONES or any "#rrggbb"."""
from .svg import darker, lighter, linear, mix

__all__ = ["BRASS", "INK", "NAVY", "PALE", "SLATE", "STEEL", "TONES", "WOOD", "metal", "paint", "tones"]

INK = "#0d1428"
NAVY = "#1a2749"
SLATE = "#2f426a"
PALE = "#8bbaf5"

# Lit and shaded ends. Green confirms, blue is neutral, gold buys, red leaves, grey is disabled.
TONES = {
    "green": ("#7fdc4e", "#2c9630"), "blue": ("#56b4ff", "#1c62c9"), "gold": ("#ffd95e", "#e88a16"),
    "red": ("#ff7a66", "#c32a2a"), "grey": ("#8c96a8", "#535c6e"), "violet": ("#a97bff", "#4b2aa8"),
    "teal": ("#34c6c0", "#0d5f78"), "orange": ("#ffab4a", "#dd5410"), "pink": ("#ff9fcb", "#d63a86"),
    "purple": ("#e08bff", "#8a22c8"), "navy": ("#33497a", "#1a2749"), "white": ("#ffffff", "#cfdcf2"),
    "silver": ("#eef4ff", "#8494b0"), "bronze": ("#f0b17c", "#96501f"), "black": ("#454c5e", "#0e1118"),
    "brown": ("#a8632f", "#4a2110"),
}


def tones(colour):
    """(lit, shaded)"""
    return (lighter(colour, .25), darker(colour, .25)) if colour.startswith("#") else TONES[colour]


def paint(colour):
    """The usual top-to-bottom gradient of a colour."""
    return linear(*tones(colour))


def metal(colour):
    """A polished gradient, lit from the top left."""
    light, dark = tones(colour)
    return linear(lighter(light, .65), (.45, mix(light, dark)), darker(dark, .35), angle=60)


BRASS = linear("#fff0b8", (.45, "#e2ad45"), "#8a5a14", angle=60)
STEEL = linear("#f4f8ff", (.5, "#9fb0c9"), "#4d5b75", angle=60)
WOOD = linear("#8a4a26", (.12, "#5e2d15"), (.88, "#4a2110"), "#2d1309")

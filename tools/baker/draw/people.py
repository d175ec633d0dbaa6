"""Invented people in a flat style, drawn on a grid from -50 to 50."""
import random

from .palette import BRASS, paint
from .svg import alpha, circle, darker, ellipse, group, lighter, mix, path, rect

__all__ = ["HAIR_COLOURS", "HAIR_STYLES", "SKINS", "bust", "portrait", "stranger"]

SKINS = ["#fbd5b5", "#f2c09a", "#dba477", "#b67a4e", "#82512f"]
HAIR_COLOURS = ["#20181c", "#4a2a1a", "#a5471e", "#e3b04e", "#c9ced8"]

# name: (behind the head, over it)
HAIR_STYLES = {
    "short": ("", "M-21-6C-28-32-14-42 2-41 20-42 27-28 21-6 20-16 17-21 13-25 4-19-8-19-16-23-19-18-20-13-21-6Z"),
    "quiff": ("", "M-21-6C-26-22-22-32-15-35-10-48 14-48 24-39 21-37 26-24 21-6 19-16 18-22 15-26 4-23-8-24-15-26"
                  "-19-20-19-13-21-6Z"),
    "spiky": ("", "M-21-6-26-26-20-26-21-38-12-35-7-46 1-38 11-45 13-35 23-36 21-27 26-24 21-6 16-23 8-20 3-25-5-20"
                  "-9-25-16-21Z"),
    "crop": ("", "M-21-8C-25-46 25-46 21-8L17-23Q0-29-17-23Z"),
    "curly": ("M-22 4a10 10 0 0 1-7-17 11 11 0 0 1 5-19 12 12 0 0 1 16-10 12 12 0 0 1 16 0 12 12 0 0 1 16 10"
              " 11 11 0 0 1 5 19 10 10 0 0 1-7 17Z",
              "M-21-10C-24-44 24-44 21-10a8 8 0 0 1-7-11 8 8 0 0 1-14-2 8 8 0 0 1-14 2 8 8 0 0 1-7 11Z"),
    "bald": ("", "M-21-3Q-24-14-19-22L-18-8ZM21-3Q24-14 19-22L18-8Z"),
    "long": ("M-24-16C-26-48 26-48 24-16 25 4 33 20 28 34H-28C-33 20-25 4-24-16Z",
             "M-22 0C-30-48 30-48 22 0 20-14 12-18 6-27 0-17-18-17-22 0Z"),
    "bob": ("M-25-14C-26-48 26-48 25-14 30 8 26 18 14 18H-14C-26 18-30 8-25-14Z",
            "M-22-2C-30-48 30-48 22-2L18-17Q0-21-18-17Z"),
    "bun": ("M-11-38a11 10 0 1 1 22 0Z", "M-21-4C-29-48 29-48 21-4 19-17 8-20 0-28-8-20-19-17-21-4Z"),
    "ponytail": ("M12-34C36-46 40-14 34 0 32 12 36 18 38 22 18 18 24-6 18-16Z",
                 "M-21-4C-29-48 29-48 21-4 20-14 16-20 12-25 2-16-16-19-21-4Z"),
}
_LONG_STYLES = ("long", "bob", "bun", "ponytail")
_MOUTHS = {
    "smile": path("M-7.5 7Q0 9 7.5 7 5 14 0 14-5 14-7.5 7Z", "#fff", "#9c3f34", 1.2),
    "calm": path("M-6 9Q0 13 6 9", None, "#9c3f34", 1.8),
    "smirk": path("M-5 10Q3 12 8 7", None, "#9c3f34", 1.8),
    "sad": path("M-6 12Q0 7 6 12", None, "#9c3f34", 1.8),
}
_SHOULDERS = "M-42 52C-42 33-26 29-9 24H9C26 29 42 33 42 52Z"


def _clothes(outfit, colour, skin):
    neck = path("M-8 10V24Q0 36 8 24V10Z", skin) + path("M-8 12V20Q0 27 8 20V12Z", darker(skin, .15))
    if outfit == "shirt":
        return path(_SHOULDERS, paint(colour)) + path("M-12 25Q0 43 12 25Z", alpha("#fff", .75)) + neck
    sleeves, tie = (paint("white"), "#17181d") if outfit == "waistcoat" else (paint(colour), "#c32a2a")
    return group(path(_SHOULDERS, sleeves), neck, path("M-10 24 0 29 10 24 12 52H-12Z", "#fff"),
                 path("M-11 24-27 30-29 52H0Z", paint(colour), alpha("#000", .25), .8).mirrored(),
                 path("M0 31-8 27v8Z", tie, tie, 1.5).mirrored())


def _face(skin, hair, mood, lashes):
    eye = group(ellipse(3.9, 3.2, "#fff"), circle(2.5, "#2b2230", x=-.2), circle(.8, "#fff", x=-1, y=-1),
                path("M-4-1Q0-4.6 4-1" + ("l1.6-1.4" if lashes else ""), None, "#2b2230", 1.3 if lashes else .8),
                path("M-4-6.5Q0-8.6 4.6-6.2", None, darker(hair, .2), 1.3 if lashes else 2))
    return group(ellipse(3.6, 5.2, darker(skin, .07), x=20, y=-3).mirrored(),
                 path("M-20-14C-20-42 20-42 20-14 20 8 12 20 0 20-12 20-20 8-20-14Z", skin),
                 path("M20-14C20 8 12 20 0 20 12 14 17 2 16-24Z", alpha(darker(skin, .4), .2)),
                 ellipse(4, 2.5, alpha("#f0605a", .22), x=12, y=4).mirrored(), eye.at(8.5, -6).mirrored(),
                 path("M-2.5 3Q0 5 2.5 3", None, darker(skin, .28), 1.4), _MOUTHS[mood])


def _extra(name, hair, colour):
    lens = rect(13.5, 11, "#17181d" if name == "shades" else alpha("#fff", .15), 4, "#22252f", 1.5, x=9, y=-6)
    glasses = (lens + path("M0-7h2M16-8h4", None, "#22252f", 1.5)).mirrored()
    return {
        "glasses": glasses, "shades": glasses,
        "beard": path("M-20-4C-20 16-10 25 0 25S20 16 20-4C17 4 14 6 10 6Q8 16 0 16T-10 6C-14 6-17 4-20-4Z", hair),
        "moustache": path("M0 4Q7 2 12 9 5 9 0 6.5Z", hair).mirrored(),
        "earrings": circle(2.6, None, BRASS, 1.4, x=21, y=5).mirrored(),
        "cap": path("M-22-20C-24-50 24-50 22-20Z", paint(colour)) + path("M-24-19Q0-30 24-19 0-14-24-19Z", "#22252f"),
        "hat": group(path("M-19-24-16-46Q0-41 16-46L19-24Z", paint("black")), rect(37, 6, paint(colour), y=-29),
                     ellipse(33, 4.5, paint("black"), y=-23)),
    }[name]


def bust(size, skin=SKINS[0], hair=HAIR_COLOURS[1], style="short", colour="blue", outfit="shirt", mood="smile",
         extras=()):
    """Head and shoulders, cut off at the bottom of the square.

    outfit: shirt, waistcoat, suit. mood: smile, calm, smirk, sad.
    extras: glasses, shades, beard, moustache, earrings, cap, hat.
    """
    behind, over = HAIR_STYLES[style]
    sheen = path("M-14-31Q-8-37 2-36", None, alpha(lighter(hair, .5), .45), 2)
    return group(behind and path(behind, darker(hair, .18)), _clothes(outfit, colour, skin),
                 _face(skin, hair, mood, style in _LONG_STYLES), path(over, hair, mix(hair, "#000", .15), .6), sheen,
                 (_extra(name, hair, colour) for name in extras)).at(0, 1).scale(size / 100)


def portrait(size, backdrop="violet", radius=None, **looks):
    """A bust on a coloured square; `looks` are the options of bust."""
    square = rect(size, size, paint(backdrop), size * .1 if radius is None else radius)
    return square + (circle(size * .42, alpha("#fff", .13)) + bust(size, **looks)).clip(square)


def stranger(size, seed, **looks):
    """A different portrait for every seed; `looks` fix some of its options."""
    dice = random.Random(seed)
    style = looks.get("style") or dice.choice(list(HAIR_STYLES))
    extras = ["earrings", "glasses"] if style in _LONG_STYLES else ["beard", "moustache", "glasses", "cap", "hat"]
    chosen = dict(style=style, skin=dice.choice(SKINS), hair=dice.choice(HAIR_COLOURS),
                  backdrop=dice.choice(["violet", "teal", "gold", "green", "blue", "orange", "pink"]),
                  colour=dice.choice(["navy", "red", "black", "brown", "purple"]),
                  outfit=dice.choice(["shirt", "waistcoat", "suit"]), mood=dice.choice(["smile", "calm", "smirk"]),
                  extras=dice.sample(extras, dice.randrange(2)))
    return portrait(size, **{**chosen, **looks})

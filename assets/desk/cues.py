"""Every cue by prop id, with its two skins and its icon. Their names are in desk.texts."""
from _cues import JOINT, SIZE, TIP, WRAP_END, Design, cue
from baker.art import *

EBONY, NIGHT, PEARL, CARBON = "#1a1614", "#1b2140", "#efe9da", "#3a3f4a"
GOLD = "#f0bd4a"

DESIGNS = {
    -1: Design("points", "#5e2d15", "#e3bf85", NIGHT, "gold"),
    42: Design("rings", "#b9793a", "#5e2d15", "#3a2416", "bronze"),
    43: Design("bamboo", "#a9b84e", "#3f6a22", "#4c3a1c", "bronze"),
    44: Design("diamonds", "#7a1f1a", PEARL, EBONY, "silver"),
    45: Design("chevrons", "#1c4fa8", "#ffffff", NIGHT, "silver"),
    46: Design("spiral", PEARL, "#dc2626", "#8c1c24", "silver"),
    47: Design("arrows", "#35562c", "#f0d9a0", "#4a2f18", "bronze"),
    48: Design("chequer", EBONY, "#ffffff", "#c32a2a", "silver"),
    49: Design("waves", "#0b5670", "#4fd6e6", PEARL, "silver"),
    50: Design("vine", "#2e1c10", "#7fdc4e", "#1f4a22", "gold"),
    51: Design("honeycomb", "#e8a21c", "#4a2110", EBONY, "gold"),
    52: Design("hearts", "#f78fb3", "#b3123f", PEARL, "gold"),
    53: Design("tiger", "#f07f16", EBONY, EBONY, "gold"),
    54: Design("braid", "#0f5238", GOLD, "#33200f", "gold"),
    55: Design("blossom", "#3a1730", "#ffc2dc", "#c9477f", "silver"),
    56: Design("meander", PEARL, "#1650cf", "#12306e", "gold"),
    57: Design("pearls", "#123c4c", "#fff4ec", "#1c8b93", "silver"),
    58: Design("shields", "#59647a", "#f4f8ff", "#7a1620", "silver"),
    59: Design("snow", "#4aa3e0", "#ffffff", "#d8eeff", "silver", "#eef4fb"),
    60: Design("circuit", "#0d1a1c", "#3dffb0", CARBON, "teal", CARBON),
    61: Design("moons", NIGHT, "#dfe8ff", "#3d3577", "silver"),
    62: Design("feathers", "#0c4a52", "#3fd08a", "#27247a", "gold"),
    63: Design("suns", "#a82a12", "#ffd95e", "#f0d9a0", "gold"),
    64: Design("stars", "#14286e", GOLD, "#8c1c24", "gold"),
    65: Design("lightning", "#141a33", "#56b4ff", "#20305e", "blue", CARBON),
    66: Design("flames", "#1c0d0a", "#ff4d1a", "#6e140c", "orange", "#54281a"),
    67: Design("scales", "#9c1018", GOLD, EBONY, "gold"),
    68: Design("jewels", EBONY, "#b03ee8", "#3c1666", "gold", PEARL),
    69: Design("galaxy", "#120c30", "#a04dff", "#1e1452", "violet", "#3b3270"),
    70: Design("crowns", GOLD, "#7a1020", "#7a1020", "gold", "#fbe7ac"),
    71: Design("balls", "#11607a", PEARL, EBONY, "gold"),
    72: Design("snow", "#0e3c66", "#9ee8ff", "#dff6ff", "silver", "#eef4fb"),
    73: Design("vine", "#173d22", "#b8f26a", "#2c5a1a", "gold"),
    74: Design("jewels", "#4a0c1c", "#ff5c7a", "#8c1c34", "gold", PEARL),
}
FRAGMENTS = {701: 50, 702: 57, 703: 66}  # prop: the cue that it is a piece of
# prop: the cue that it rose from, whose picture it keeps
RISEN = {101: 42, 102: 43, 103: 70, 104: 72, 105: 73, 106: 74}


def skins(design):
    return {"": design, "_1": design._replace(body=PEARL, accent=mix(design.accent, design.body), wrap=design.body),
            "_2": design._replace(body="#101014", accent=GOLD, fittings="gold", shaft=CARBON)}


def emblem(design):
    """The inlaid forearm, where cues differ most, beside the tip."""
    stick, tile = cue(design), rect(112, 112, radius=16)
    forearm, tip = stick.at(-(WRAP_END + JOINT) / 2).scale(.62).at(0, -12), stick.at(-TIP).scale(.5).at(8, 24)
    scene = (forearm + tip).rotate(-45) + sphere(10, IVORY).shadow(1).at(33, 1)
    return group(rect(112, 112, radial(mix(design.accent, SLATE, .6), NAVY, reach=.75), 16), scene.clip(tile),
                 frame(118, 118, design.fittings, 15, 3.5))


icons = Sheet("NormalTex.bundle/PropItem/PropItem_2.plist")
for prop, design in DESIGNS.items():
    for suffix, skin in skins(design).items():
        picture(f"OtherImage.bundle/AllCue/BallDeskLayer_Cue{prop}{suffix}.png", *SIZE, cue(skin))
    icons.add(f"prize_{prop}.png", 120, 120, emblem(design))
for prop, whole in FRAGMENTS.items():
    icons.add(f"prize_{prop}.png", 120, 120, fragment(116, emblem(DESIGNS[whole]).scale(1.15).at(4, 8)))
for prop, origin in RISEN.items():
    icons.add(f"prize_{prop}.png", 120, 120, emblem(DESIGNS[origin]), star(17).glow().at(-32, -32))

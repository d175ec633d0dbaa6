"""The light that plays along cues of grade A and above, and the dictionary that describes every cue effect."""
import math
import plistlib

from baker.art import *

# The cue as it lies on the table, in the effect's own points: the tip is on the right.
LENGTH = 402
FRAME = LENGTH + 18, 36
STICK = polygon([(-LENGTH / 2, -7), (LENGTH / 2, -3), (LENGTH / 2, 3), (-LENGTH / 2, 7)])

sheet = Sheet("NormalTex.bundle/CueEffect/CueEffect_0.plist")


def glint(t, colour):
    x = lerp(-LENGTH / 2, LENGTH / 2 - 8, t)
    streak = glow(60, lighter(colour, .6)).at(x).clip(STICK)
    return (streak + sparkle(15, colour).rotate(180 * t).at(x)).fade(3 * math.sin(math.pi * t))


def aura(t, colour):
    return STICK.tint(colour).blur(4).cut(STICK).fade(.5 + .5 * pulse(t)) + twinkles(t, *FRAME, 14, 8, colour)


def spiral(t, colour):
    points = [(x, math.sin(x / 16 - 2 * math.pi * t) * lerp(12, 6, x / LENGTH + .5)) for x in range(-200, 200, 3)]
    return line(points, linear(alpha(colour, 0), "#fff", alpha(colour, 0), angle=0), 1.3).glow(colour, 1.6, 2)


def effect(*layers, frames=sheet):
    """An entry of the dictionary. A layer is (frame name pattern, frame count, pause after a run, drawing)."""
    entry = {"effectCount": len(layers)}
    for index, (pattern, count, pause, draw) in enumerate(layers):
        frames.run(pattern, count, *FRAME, draw, loop=not pause)
        settings = {"FrameCount": count, "Zorder": 1, "Pos_x": -LENGTH / 2, "Pos_y": 0, "SpaceTime": .06, "Scale": 1,
                    "WaitTime": pause}
        entry.update({f"effect{name}_{index}": value for name, value in settings.items()})
    return {key: str(value) for key, value in entry.items()}


def own_effect(prop, colour):
    """A cue of grade SSS has a sheet of its own, which names its frames by skin."""
    frames = Sheet(f"NormalTex.bundle/CueEffect/CueEffect_{prop}.plist")

    def for_skin(skin):
        first, second = (f"CueEffect{prop}_{skin}_{layer}/CueEffect{prop}_{skin}_{layer} (%d).png" for layer in (1, 2))
        return effect((first, 20, 0, lambda t: aura(t, colour) + spiral(t, colour) + spiral(t + .5, colour)),
                      (second, 18, 1, lambda t: glint(t, colour)), frames=frames)
    entries = [for_skin(skin) for skin in range(3)]
    return entries[0]


def pocket_effect(effect_id, colour, count=16):
    """Settings of the burst that a cue sets off in the pocket where its ball drops."""
    name = f"CueHoleEffect_{effect_id}"
    sheet.run(f"{name}/{name} (%d).png", count, 130, 130, lambda t: burst(t, 62, colour))
    return {"holeCount": str(count), "holeScale": "1"}


write("String.bundle/CueEffectDic.plist", plistlib.dumps({
    "2": effect(("CueEffect_A (%d).png", 18, 1.5, lambda t: glint(t, "#00d5fe"))),
    "3": effect(("CueEffect_S (%d).png", 20, 0, lambda t: aura(t, "#b45cff"))),
    "4": effect(("CueEffect_SS_1/CueEffect_SS_1 (%d).png", 20, 0, lambda t: aura(t, "#ff5cf0")),
                ("CueEffect_SS_2/CueEffect_SS_2 (%d).png", 12, 0, lambda t: spiral(t, "#ff5cf0"))),
    "103": own_effect(103, "#ffd95e"),
    "70": pocket_effect(70, "#ffd95e"),
}))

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


def chain_effects(source, colours, particle_skins=()):
    """A grade SSS cue and the cue it rises into share one sheet, named after the first, with the frames of three skins:
    the first cue and skin 0 of the second take entry "<source>", the other skins "<source>_1" and "<source>_2"."""
    frames = Sheet(f"NormalTex.bundle/CueEffect/CueEffect_{source}.plist")
    entries = {}
    for skin, colour in enumerate(colours):
        stems = (f"CueEffect{source}_{skin}_{layer}" for layer in (1, 2))
        first, second = (f"{stem}/{stem} (%d).png" for stem in stems)
        entry = effect((first, 20, 0, lambda t, c=colour: aura(t, c) + spiral(t, c) + spiral(t + .5, c)),
                       (second, 18, 1, lambda t, c=colour: glint(t, c)), frames=frames)
        if skin in particle_skins:
            entry["effectParticle"] = "1"
            particles(f"NormalTex.bundle/CueEffect/CueEffect{source}_{skin}.plist", sparkle(14, "#fff"), count=26,
                      life=(1.1, .3), size=(14, 5), end_size=3, colour=colour, speed=(30, 12), angle=(90, 180),
                      box=(300, 14))
        entries[str(source) if skin == 0 else f"{source}_{skin}"] = entry
    return entries


def pocket_effect(effect_id, colour, count=16):
    """Settings of the burst that a cue sets off in the pocket where its ball drops."""
    name = f"CueHoleEffect_{effect_id}"
    sheet.run(f"{name}/{name} (%d).png", count, 130, 130, lambda t: burst(t, 62, colour))
    return {"holeCount": str(count), "holeScale": "1"}


# By the cue that starts each chain: the colours of its three skins, the skins with sparks, and whether the cue at the
# end of the chain bursts in the pocket.
CHAINS = {
    70: (("#ffd95e", "#fff4c2", "#ff9a3c"), (2,), True),
    72: (("#5ce1ff", "#c8f4ff", "#3c7bff"), (1,), True),
    73: (("#6dff8a", "#d6ffe0", "#1fbf6a"), (), True),
    74: (("#ff5c7a", "#ffd0da", "#c02a5a"), (0, 2), False),
}

dictionary = {
    "2": effect(("CueEffect_A (%d).png", 18, 1.5, lambda t: glint(t, "#00d5fe"))),
    "3": effect(("CueEffect_S (%d).png", 20, 0, lambda t: aura(t, "#b45cff"))),
    "4": effect(("CueEffect_SS_1/CueEffect_SS_1 (%d).png", 20, 0, lambda t: aura(t, "#ff5cf0")),
                ("CueEffect_SS_2/CueEffect_SS_2 (%d).png", 12, 0, lambda t: spiral(t, "#ff5cf0"))),
}
for source, (colours, sparks, bursts) in CHAINS.items():
    entries = chain_effects(source, colours, sparks)
    if bursts:
        entries[str(source)].update(pocket_effect(source, colours[0]))
    dictionary.update(entries)

write("String.bundle/CueEffectDic.plist", plistlib.dumps(dictionary))

"""Each emoticon pops up, acts out its mood and leaves."""
import math

from baker.art import *
from baker.sound import *
from desk._faces import FACES

SIZE, FACE, FRAMES, SECONDS = 96, 62, 30, .065


def wave(t, beats):
    return math.sin(2 * math.pi * beats * t)


def hop(face, t):
    return face.rotate(7 * wave(t, 2)).at(0, 5 - 13 * abs(wave(t, 2)))


def sway(face, t):
    return face.rotate(16 * wave(t, 2))


def tremble(face, t):
    return face.at(4 * wave(t, 7), 0).scale(1 + .1 * pulse(t))


def throb(face, t):
    return face.scale(1 + .18 * pulse(4 * t))


def droop(face, t):
    return face.rotate(-12 * pulse(t)).at(1.5 * wave(t, 5), 9 * pulse(t))


def glitter(face, t):
    return sway(face, t / 2) + twinkles(2 * t % 1, 76, 76, 5, 9)


def hearts(face, t):
    rising = [(x, (2 * t + start) % 1) for x, start in ((-33, 0), (34, .4), (-24, .7))]
    return throb(face, t) + group([heart(18).at(x, 14 - 50 * age).fade(pulse(age)) for x, age in rising])


def drops(face, t):
    flying = [(side, (3 * t + start) % 1) for side in (-1, 1) for start in (0, .5)]
    return tremble(face, t) + group([circle(3.5, "#7fd0ff").at(side * (26 + 17 * age), 34 * age * age - 12 * age)
                                     .fade(1 - age * age) for side, age in flying])


def snore(face, t):
    age = 2 * t % 1
    return droop(face, t) + text("z", 14 + 12 * age, PALE).at(24 + 10 * age, -18 - 16 * age).fade(pulse(age))


def blast(face, t):
    return burst(2 * t % 1, 44) + throb(face, t / 2)


MOTIONS = {2: hop, 4: sway, 5: glitter, 6: hearts, 8: droop, 9: droop, 10: tremble, 11: sway, 12: snore, 13: hop,
           14: glitter, 15: glitter, 16: blast, 17: tremble, 18: drops, 19: tremble, 20: blast, 21: hop, 22: throb,
           23: sway, 24: throb, 25: tremble, 26: blast, 27: glitter}


def run(sheet, number):
    def draw(t):
        acting = MOTIONS[number](emoji(FACES[number - 1], FACE), t)
        return acting.scale(.3 + .7 * overshoot(min(t / .15, 1))).fade(min((1.02 - t) / .12, 1))

    return SECONDS, sheet.run(f"Emoticon{number:02} (%d).png", FRAMES, SIZE, SIZE, draw)


def sheet_of(index):
    return Sheet(f"NormalTex.bundle/OtherEffect/EmoticonGif_{index}.plist")


for index, numbers in ((1, (2, 4, 5, 6, 8, 9)), (2, range(10, 16))):
    sheet = sheet_of(index)
    animations(f"EmoticonGif{index}.xml", sheet, **{f"TalkGif{number:02}": run(sheet, number) for number in numbers})
for number in range(16, 28):
    sheet = sheet_of(3 + (number - 16) // 4)
    animations(f"Emo{number:02}.xml", sheet, **{f"Emo{number}": run(sheet, number)})

VOICES = {
    2: melody("G5 E5 G5 E5 C6", .08), 4: sweep("C5", "G5", .18), 5: melody("C4 - G4 A4", .11, pluck),
    6: melody("E5 G5 C6 E6", .08, bell), 7: echo(melody("G5 C6 E6 G6", .06, bell)), 8: melody("E5 D5 E5", .12),
    9: sweep("A4", "D4", .6), 10: melody("C3 C3", .16, brass, .2), 11: melody("C5 - E5 D5", .16, pluck),
    12: melody("G4 E4 C4", .26, bell), 16: melody("C5 E5 G5 C6", .09, brass, .25), 17: sweep("C5", "C7", .4),
    18: melody("A4 G4 F4 E4", .2, brass, .3), 19: whoosh(.5, 300, 1600), 20: echo(whoosh(.6, 80, 900)),
    21: melody("C5 G5", .1, bell), 22: applause(1.4), 23: melody("C5 E5 G5", .2, bell),
    24: melody("G3 C4", .18, brass, .35), 25: whoosh(.9, 200, 3500), 26: melody("G5 A5 C6 E6 G6", .06),
    27: melody("G4 C5 E5 G5 - E5 G5", .1, brass, .25),
}
for number, voice in VOICES.items():
    sound(f"emoticon_sound_{number:03}.mp3", voice)

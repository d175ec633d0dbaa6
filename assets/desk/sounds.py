"""The table's sounds and its fanfares."""
from baker.sound import *


def click(pitch=1):
    """Resin on resin."""
    return layer(partials(.06, (2650 * pitch, 1, .005), (3900 * pitch, .8, .0035), (5600 * pitch, .45, .002),
                          (1250 * pitch, .35, .007), attack=.0001), noise(.02, 2000, 9000, .0018) * 1.2)


def roll(seconds, high=520):
    return swell(noise(seconds, 110, high) + noise(seconds, 700, 1500, seed=2) * .12, .06, seconds * .6)


sound("BallHit.mp3", click())
sound("BoundaryHit.wav", partials(.16, (125, 1, .028), (210, .7, .02), (390, .35, .01), attack=.002),
      noise(.08, 150, 900, .012), gain=.8)
sound("HoleHit.mp3", knock(240, .12), (.08, knock(150, .2) * .8), (.17, knock(185, .12) * .35), (.12, roll(.5) * .3))
sound("BallRuning.mp3", roll(2.2, 700), *((.2 + .33 * step, knock(420, .04) * .25) for step in range(5)), gain=.25)
sound("CueHit_weak.mp3", knock(620, .07), click(.55) * .3, gain=.6)
sound("CueHit_strong.mp3", knock(480, .11), click(.7) * .9, partials(.14, (170, .5, .025)), gain=1.2)
sound("fine_Tuning.mp3", partials(.025, (1900, 1, .002), (3300, .5, .0015)), gain=.12)
sound("music-uturn.mp3", echo(melody("G5 C6", .11, bell, .6)), gain=.8)

sound("Cp_SmallScore.mp3", melody("E5 G5 C6", .055), gain=.8)
sound("Cp_BigScore.mp3", echo(melody("C5 E5 G5 C6 E6 G6", .055, bell, .6)))
sound("Cp_Timeover.mp3", whoosh(.3), (.26, echo(chord("C4 G4 C5 E5", brass, .7))), (.26, knock(90, .4)))


def fanfare(notes, last, cheering):
    arrival = .13 * len(notes.split())
    return layer(echo(melody(notes, .13, brass, .16)), (arrival, echo(chord(last, brass, 1))),
                 (arrival, applause(cheering) * 1.6))


sound("SnSocre50.mp3", fanfare("G4 C5", "C5 E5", 2))
sound("SnSocre100.mp3", fanfare("G4 C5 E5 G5 - E5", "C5 E5 G5", 3.5))
sound("SnSocre147.mp3", fanfare("C5 C5 C5 G5 - E5 G5 A5 - B5", "C4 E5 G5 C6", 6))

for number in range(4):
    crackle = [(.2 + .037 * step + .011 * (step * step % 5), noise(.02, 2500, 9000, .003, step) * (.7 - step * .03))
               for step in range(8 + 4 * number)]
    sound(f"sfx_firework_{number}.mp3", knock(62 + 14 * number, .6), noise(.9, 60, 1400, .16, number) * 1.5, *crackle)

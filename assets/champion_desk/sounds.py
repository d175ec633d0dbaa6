"""The sounds of a champion stage."""
from baker.sound import *

sound("ready_go.mp3", melody("G4 - G4", .15, brass, .14), (.6, echo(chord("C5 E5 G5 C6", brass, .6))),
      (.45, whoosh(.25) * .5))
sound("GameTimeLess_1.mp3", *((second, melody("A5" if second < 7 else "D6", .1, mallet)) for second in range(11)),
      gain=.7)
sound("Cp_HeartMove.mp3", whoosh(.5, 900, 5000), (.55, bell("G6", .4) * .6), gain=.6)
sound("Cp_ScoreRoll.mp3", partials(.03, (2100, 1, .006), (4200, .3, .004)), gain=.1)
sound("CpStar.mp3", echo(melody("G5 C6 E6 G6", .06, bell, .6)))
sound("Cp_KO.mp3", whoosh(.3), (.28, knock(60, .7)), (.28, noise(.6, 80, 2500, .12)),
      (.45, echo(melody("C6 C6 C6", .16, bell, .9))))
for number in range(1, 6):
    sound(f"Cp_Boss{number}.mp3", knock(64 + 12 * number, .4), noise(.45, 80, 1200 + 400 * number, .08, number) * 1.4)

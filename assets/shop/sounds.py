"""The cue windows' sounds: a level-up and a rise."""
from baker.sound import *

sound("AttributeCue_Upgride.mp3", whoosh(.2, 400, 2400) * .3, (.12, melody("E5 G5 C6", .08, bell)), gain=.7)
sound("shoprisecue.mp3", whoosh(.5, 200, 3000) * .35, (.25, chord("C5 E5 G5 C6", bell, .8)), gain=.75)

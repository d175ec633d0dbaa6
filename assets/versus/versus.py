"""The versus intro."""
from baker.art import *
from baker.sound import *
from login._club import HEIGHT, WIDTH, snooker_club

picture(IMG + "VsSnook_0.png", WIDTH, HEIGHT, room(WIDTH, HEIGHT), snooker_club().blur(5).brightness(.72))

# It loops, with a tick for each head that rolls past.
sound("Random.wav", melody("C5 E5 G5 E5 C5 E5 G5 E5", .15, mallet, .15), gain=.5)
sound("Opponent.mp3", whoosh(.3), (.2, chord("C4 G4 C5 E5", brass, .6)))

"""Buttons and pop-ups."""
from baker.sound import *

sound("Bt_Press.mp3", mallet("G5", .12), knock(900, .03) * .3, gain=.7)
sound("achieve.mp3", whoosh(.16) * .3, (.03, melody("C5 G5", .06, seconds=.3)), gain=.7)
sound("modal_close.mp3", whoosh(.14, 300, 1800) * .3, melody("G4 C4", .05, seconds=.22), gain=.6)

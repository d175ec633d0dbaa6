"""The coin beside a challenge's entry fee, on the city card of the challenge pop-up."""
from baker.art import *

sheet = Sheet("NormalTex.bundle/LobbyLayer/LobbyLayerRes2.plist")

sheet.add("Comm_ChaCoin.png", 30, 30, coin(13.5).shadow(.5, .8))

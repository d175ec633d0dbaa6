"""The portrait chooser's side bar: a recessed track and a thumb that stretches with the content."""
from baker.art import *

sheet = Sheet("NormalTex.bundle/Social/Social.plist")

sheet.add("Rank_SilderBG.png", 20, 60, well(16, 58, 8))
sheet.add("Rank_Silder.png", 20, 48, bar(18, 46, "blue"))

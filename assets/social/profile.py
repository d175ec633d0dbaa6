"""The profile card: its head frame, money frames, cue strip, statistics well and buttons, and the country flags."""
from baker.art import *

sheet = Sheet("NormalTex.bundle/Social/Social.plist")

# The head sits in a round-cornered frame; the pencil says it may be changed.
sheet.add("Info_Head_Bg.png", 120, 120, well(116, 116, 18))
sheet.add("Info_Head_Frame.png", 120, 120, frame(120, 120, "silver", 18, 4))
sheet.add("Info_Head_Edit.png", 34, 34, circle(16, paint("blue"), "#fff", 2), icon("edit", 18))

# The experience bar: a track and its fill, both stretched.
sheet.add("Info_Exp_Bg.png", 60, 22, well(60, 22, 11))
sheet.add("Info_Exp_Bar.png", 60, 16, bar(60, 16, "green"))

# Coins and gems of the player's own card.
sheet.add("Info_Money_Frame.png", 60, 44, well(60, 44, 14))
sheet.add("Info_Gem_Icon.png", 34, 34, gem(14).shadow())

# The equipped cue's strip and the well under the statistics.
sheet.add("Info_Cue_Bg.png", 120, 118, plate(120, 118, "navy", 14))
sheet.add("Info_Stats_Bg.png", 120, 120, well(120, 120, 14, opacity=.8))
sheet.add("Info_Cup.png", 40, 40, trophy(34))

# The bag beside the first button's caption.
sheet.add("info_bag.png", 44, 44, icon("bag", 34).shadow())

# Every country the servers name: a flag of 4:3, shown at two thirds of its size.
COUNTRIES = ["ar", "br", "cn", "eg", "es", "fr", "gb", "gh", "ie", "in", "it", "jp", "kr", "mx", "ng", "no", "pl",
             "pt", "se", "sg", "us"]
for code in COUNTRIES:
    picture(f"OtherImage.bundle/NetFlag/{code}.png", 48, 36, flag(code, 48))

# The friends list: the search field and its glass, the follow button's face and the mark of a
# friend from the social network.
# The gift list has a search field too, so these two are preloaded.
common = Sheet("NormalTex.bundle/CommonRes/CommonRes_2.plist")
common.add("Friend_input.png", 90, 54, rect(88, 52, "#f4f6fb", 12, "#9fb3d6", 2))
common.add("Friend_Search.png", 48, 48, circle(22, paint("blue")), icon("search", 28))
sheet.add("Friend_add.png", 60, 50, icon("add_user", 44).shadow())
sheet.add("Share_facebook.png", 56, 56, badge(52, "blue", icon("users", 30)))

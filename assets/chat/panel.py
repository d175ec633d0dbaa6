"""The chat panel's furniture and the speech bubble."""
from baker.art import *

sheet = Sheet("NormalTex.bundle/MainGame/MainGame_3.plist")
sheet.add("Desk_Talk_Bg.png", 120, 72, well(120, 72, 14))
for name, glyph in (("Str", "chat"), ("Icon", "smile")):
    sheet.add(f"Desk_Talk_{name}_Normal.png", 130, 56, plate(126, 52, "navy", 12), icon(glyph, 30, PALE))
    sheet.add(f"Desk_Talk_{name}_Press.png", 130, 56, button(130, 56, "blue", icon(glyph, 30)))
sheet.add("Desk_Talk_Gray.png", 82, 82, well(82, 82, 16))
sheet.add("Desk_Talk_BlueArea.png", 82, 82, plate(82, 82, "blue", 16))
sheet.add("Emo_Click.png", 82, 82, rect(78, 78, "#ffd95e44", 15, "#ffd95e", 3))
sheet.add("Desk_Talk_ArrowDown.png", 24, 24, icon("down", 20, "#65caff"))

# The tail points up at the speaker from the left cap, which does not stretch.
speech = "M15-15H33L40-30 50-15H95Q107-15 107-3V17Q107 29 95 29H15Q3 29 3 17V-3Q3-15 15-15Z"
sheet.add("Desk_Talk_Round.png", 110, 64, path(speech, "#fbfcff", "#8ea3cc", 1.5).shadow(1, 1.5, .45).at(-55, 0))

"""The hints of the first tutorial."""
from baker.art import *

# The advanced tutorials show it too, without the exercise's own sheet.
Sheet("NormalTex.bundle/CommonRes/CommonRes_2.plist").add(
    "Teach_TitleBg.png", 404, 84, panel(404, 76, edge=BRASS, radius=34, margin=3),
    ball(17, 8).at(-160, 0), ball(17, 1).at(160, 0))
sheet = Sheet("NormalTex.bundle/TeachGame/TeachGame.plist")
arrow = polygon([(-46, 0), (-14, -25), (-14, -11), (46, -11), (46, 11), (-14, 11), (-14, 25)],
                paint("gold"), "#5a3004", 1.5)
sheet.add("TeachGame_Arrow.png", 104, 60, arrow.shadow(1.2, 2))
sheet.add("TeachGame_BigCoin.png", 150, 150, rays(74, "#ffd95e"), coin_pile(112).shadow(), sparkle(11).at(42, -34))

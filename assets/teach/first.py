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

# The finger that runs down the power bar. It touches at a tenth of its width from the left, so it is drawn slim, seen
# from the side and pointing up from its fist, to keep clear of the caption beside the bar on a narrow screen.
glove = group(
    path("M-9.6 -22.4a4 4 0 0 1 7.8-1.2L1.2 -4.5"
         "a4 4 0 0 1 7.3 1.5a3.6 3.6 0 0 1 1 7a3.6 3.6 0 0 1 0 7a3.6 3.6 0 0 1-1 7"
         "Q8.5 25 3 26H-7.5Q-9.2 16 -8.4 4Q-8.6 -6 -9.6 -22.4Z", paint("white"), "#28344f", 1.8),
    path("M1.5 3.5H8M1.5 10.5H8.5M1.5 17.5H7.5", None, "#8494b0", 1.3),
    path("M-8 9Q-4 4 -1 -3", None, "#8494b0", 1.3),
    rect(19, 8, paint("blue"), 3, "#28344f", 1.8, x=0, y=30)).scale(.92, 1).at(-.4, 0)
taps = group(arc(6.5, 250, 345, "#fff", 1.8), arc(11, 262, 340, alpha("#fff", .65), 1.6))
picture(IMG + "TeachGame_PowerFinger.png", 22, 84, taps.at(-8.8, -25.2), glove.shadow(.6, 1))

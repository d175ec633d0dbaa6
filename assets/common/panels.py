"""Window bodies, rows and strips. Screens stretch them as nine-slices, so corners stay within their cap insets."""
from baker.art import *

sheet = Sheet("NormalTex.bundle/CommonRes/CommonRes_2.plist")


def window(name, width, height, radius=14, margin=4, *extras):
    sheet.add(name, width, height, panel(width, height, radius=radius, margin=margin), extras)


header = rect(502, 76, linear(alpha(PALE, .2), alpha(PALE, 0)), 16, y=-118)
window("Common_Bg_Small.png", 520, 330, 18, 6, header)
window("Common_Bg_Big.png", 812, 551)
window("Common_Bg_Common.png", 218, 218)
window("Common_Bg_Common_small.png", 120, 120)
sheet.add("Common_NewFrame.png", 120, 120, panel(120, 120, edge=BRASS, radius=16))

sheet.add("Common_Gray.png", 48, 42, well(48, 42))
sheet.add("Common_Gray_Bg.png", 60, 60, well(60, 60, opacity=.7))
sheet.add("Common_Gray_Round.png", 162, 54, well(162, 54, 27, .85))
sheet.add("Common_addCoin_bg.png", 250, 62, well(206, 40, 20).at(-1))
sheet.add("Common_Cell_black.png", 60, 60, well(60, 58, 8))
sheet.add("Common_Cell_gray.png", 60, 60, plate(60, 58, "#40588c", 8))
sheet.add("Common_CellBg.png", 124, 124, plate(122, 122, "navy", 14))
sheet.add("Common_background.png", 80, 130, plate(78, 126, "navy", 12))
for name, width in ("S", 466), ("L", 770):
    sheet.add(f"Common_CellBlue_{name}.png", width, 56, plate(width, 56, "#8fd0ff"))

sheet.add("Common_Gradient.png", 120, 120, rect(120, 120, linear(alpha("#56b4ff", .22), alpha("#56b4ff", 0)), 10))
sheet.add("Common_TitleBg.png", 120, 100, rect(120, 12, linear("#0008", "#0000"), y=44),
          rect(120, 88, paint("navy"), y=-6), rect(120, 2, "#e2ad45", y=38))
sheet.add("Common_biankuang.png", 128, 128, rect(108, 108, None, 12, "#fff0b8", 3).glow("#ffb52e", 3.5, 2))
sheet.add("Common_headFrame2.png", 104, 104, well(100, 100), frame(104, 104, "silver", 11))

picture(IMG + "NoticeBg.png", 120, 40, rect(118, 38, alpha(INK, .88), 12, alpha("#e2ad45", .7), 1.2))

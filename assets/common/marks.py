"""Small shared pictures: toast icons, money, stars, level badges, the battery and the recorder's controls."""
from baker.art import *

sheet = Sheet("NormalTex.bundle/CommonRes/CommonRes_1.plist")

TOASTS = {"accept": ("check", "green"), "alert": ("alert", "orange"), "help": ("help", "violet"),
          "info": ("info", "blue"), "sad": ("sad", "red")}
for name, (glyph, colour) in TOASTS.items():
    sheet.add(f"Common_{name}.png", 68, 68, disc(29, colour, icon(glyph, 34, weight=3.6).shadow(.6, 1)).shadow(1.4))

sheet.add("Common_Coin_Icon.png", 44, 44, coin(20).shadow(.7, 1))
sheet.add("Common_Gem_Icon.png", 44, 44, gem(20).shadow(.7, 1))
sheet.add("Common_Yellow_Star.png", 28, 28, star(13.5))
sheet.add("Common_Black_Star.png", 28, 28, star(13.5, "black"))
sheet.add("Common_white_point.png", 12, 12, circle(4.5))
sheet.add("Common_redpoint.png", 44, 44, disc(18, "red"), ring(19, "#fff", 3))
sheet.add("Common_Lock.png", 64, 64, padlock(60))
sheet.add("Common_Select.png", 44, 44, disc(19, "green", icon("check", 24, weight=4)), ring(19.5, "#fff", 2))
sheet.add("Common_city_icon.png", 48, 48, disc(21, "teal", icon("pin", 27)), ring(21.5, BRASS, 2.5))
# Low and wide: in the bracket it sits in the narrow gap between the two faces of a pair.
sheet.add("Common_BigVs.png", 220, 120, glow(58, "#ff7a2e", .75), rays(58, "#ffd95e", 12, .8),
          title("V", 84, "gold").skew(10).at(-30, -5), title("S", 84, "orange").skew(10).at(32, 3))

# White, because the game tints them by charge.
sheet.add("Common_battery_frame.png", 37, 18, rect(31, 15.5, None, 3, "#fff", 1.6, x=-1.5),
          rect(3, 7, radius=1, x=16.2))
sheet.add("Common_battery_cell.png", 4, 10, rect(3.8, 10, radius=.8))

# One badge for every ten levels. The number is drawn over it, outlined in a dark shade of the same colour.
LEVELS = [("#c8642c", "round", "bronze"), ("#4f8a5c", "round", "silver"), ("#4a48c8", "hexagon", "silver"),
          ("#d8402e", "hexagon", "silver"), ("#4aa020", "shield", "silver"), ("#2470e0", "shield", "gold"),
          ("#c034b8", "shield", "gold"), ("#6a3ad8", "seal", "gold"), ("#e0701c", "seal", "gold"),
          ("#d81e44", "star", "gold"), ("#f08a14", "star", "gold")]
for tens, (colour, shape, rim) in enumerate(LEVELS):
    emblem = group(badge(54, colour, shape=shape, rim=rim), tens == 10 and crown(20).at(0, -20)).shadow(.8, 1)
    sheet.add(f"UserLv_{tens * 10:02}.png", 60, 60, emblem)
    sheet.add(f"UserLvGrey_{tens * 10:02}.png", 60, 60, emblem.grey().brightness(.85))

picture(IMG + "bg.png", 170, 64, panel(170, 64, radius=24, margin=3))
picture(IMG + "camera.png", 52, 44, icon("video", 44))
picture(IMG + "save_folder.png", 44, 44, icon("folder", 38, "#ffd95e"))
picture(IMG + "recording.png", 22, 22, disc(9, "red"), ring(9.5, "#fff", 1.5))
picture(IMG + "stop.png", 22, 22, rect(17, 17, paint("red"), 3, "#fff", 1.5))
picture(IMG + "TeachGame_Fingle.png", 84, 84, hand(76).rotate(-28).at(3, 1).shadow(1.2, 2))

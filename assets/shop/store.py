"""The store's tabs, badges and the unlock of a tab; the cue picture heights that the store's rows follow."""
from baker.art import *
from baker.sound import *

sheet = Sheet("NormalTex.bundle/GameStoreLayer/GameStoreLayer.plist")

TAB = 128, 84


def stick():
    """A cue lying across the tab, tip up to the right."""
    return group(line([(-34, 20), (30, -16)], "#5e2d15", 7), line([(-34, 20), (-12, 8)], "#1b2140", 8),
                 line([(26, -14), (32, -17)], IVORY, 6), line([(32, -17), (35, -19)], "#56b4ff", 6))


def table_top():
    cloth = rect(58, 34, linear("#1fa3a8", "#16819a"), 5, WOOD, 5)
    pockets = [circle(4, INK, x=x, y=y) for x in (-27, 0, 27) for y in (-15, 15)]
    return group(rect(66, 42, paint("brown"), 8), cloth, pockets, ball(5, 0).at(-10, 2), ball(5, 8).at(12, -3))


FACES = {
    1: lambda: group(gift(50, "red"), sparkle(8).at(24, -20)),
    2: lambda: group(stick(), coin(15).at(20, 14)),
    3: lambda: group(stick(), gem(15).at(20, 14)),
    4: lambda: group(stick(), star(13).at(20, 14)),
    5: table_top,
    6: lambda: group(chalk(46, "blue").at(-12, 0), ball(11, 3).at(20, 8)),
}

for face, art in FACES.items():
    w, h = TAB
    sheet.add(f"GameStore_{face}_BtNormal.png", w, h, tab(w - 4, h - 4, selected=False),
              art().at(0, 4).scale(.92).brightness(.8))
    sheet.add(f"GameStore_{face}_BtPress.png", w, h, tab(w - 4, h - 4), art().at(0, 4).glow("#ffe98a", 2))

sheet.add("gs_wifi_icon.png", 52, 52, circle(24, alpha(INK, .75)), icon("wifi", 34, "#c3cad8"),
          line([(-14, 14), (14, -14)], "#ff5a4a", 4))
sheet.add("gs_atlasbt_icon.png", 30, 30, icon("book", 26, "#fff"))
open_lock = group(path("M-19 0V-20a19 19 0 0 1 38 0", None, "#39445c", 13).at(14, -8),
                  path("M-19 0V-20a19 19 0 0 1 38 0", None, metal("silver"), 9).at(14, -8),
                  rect(68, 52, metal("gold"), 9, "#7a4a0c", 2.5, y=18))
sheet.add("Shop_OpenLock_Icon.png", 56, 56, open_lock.scale(.4).at(0, 2), sparkle(6).at(16, -16))

sound("shopunlock.mp3", knock(1400, .03) * .5, (.05, melody("C5 E5 G5 C6", .07, bell)), gain=.75)

# The store's rows grow with the cue's picture scaled to the screen's width less 400; these pictures are 1260 x 60,
# so at any design width up to 1240 they stay within the least height of 50.
CUE_WIDTH, CUE_HEIGHT = 1260, 60


def row_height(design_width):
    height = (design_width - 400) / CUE_WIDTH * CUE_HEIGHT
    return 50 if height <= 40 else 70 if height < 60 else int(height)


cues = [*range(42, 75)]
entries = "".join(f"<key>OtherImage.bundle/AllCue/BallDeskLayer_Cue{cue}{skin}.png</key><integer>{row_height(1136)}"
                  f"</integer>" for cue in cues for skin in ("", "_1", "_2"))
write("String.bundle/AllCueHeight.data",
      '<?xml version="1.0" encoding="UTF-8"?>\n<plist version="1.0"><dict>' + entries + "</dict></plist>\n")

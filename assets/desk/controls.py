"""What the player touches: the power bar, the wheels, the spin and elevation pickers and the table's buttons."""
from _cues import TIP, Design, cue
from baker.art import *

sheet = Sheet("NormalTex.bundle/MainGame/MainGame_1.plist")

# The power bar lies on its side here: the game turns its right end to the top. On the narrowest screens its middle is
# 24 points from the edge, so what shows of it is at most 48 high.
BAR, SLOT = (374, 74), (326, 26)
sheet.add("Unique_Bg.png", *BAR, panel(362, 46, radius=18, margin=4), well(SLOT[0] + 8, SLOT[1] + 8, 12))
sheet.add("Unique_Hit.png", *SLOT, rect(*SLOT, linear("#e8281e", "#f56a14", "#ffd95e", "#7fdc4e", angle=0), 8),
          rect(*SLOT, linear("#fff6", (.45, "#fff0"), (.5, "#0000"), "#0003"), 8))
ticks = [rect(1.2, 5 if step % 5 == 0 else 3, alpha(PALE, .85), x=SLOT[0] * (step / 20 - .5), y=y)
         for step in range(1, 20) for y in (-20.5, 20.5)]
sheet.add("Unique_Frame.png", *BAR, rect(SLOT[0] + 5, SLOT[1] + 5, None, 10, BRASS, 2.2), ticks)
pointer = polygon([(-8, -30), (8, -30), (0, -17)], paint("gold"), "#5a3004", 1.2)
sheet.add("Unique_Last_Tip.png", 20, 64, rect(2.5, 36, "#fff3b8"), pointer, pointer.scale(1, -1))
# On dark tiles, as on a counter: beside the bar the number often stands over the rail.
picture(NUM + "CycleGameScoreList.png", 220, 30,
        *(group(rect(21, 29, alpha(INK, .85), 4, alpha(PALE, .35), 1),
                title(glyph, 21, "white", font="black", width=17).at(0, -1)).at((index - 4.5) * 22)
          for index, glyph in enumerate("0123456789")))

# The wheel's texture repeats; its frame shades it into a drum.
ridge = rect(32, 8, linear("#0e1424", (.25, "#d5e0f2"), (.5, "#8494b0"), "#2b3550"))
picture(IMG + "FineTuning_Down.png", 32, 32, (ridge.at(0, y) for y in (-12, -4, 4, 12)))
drum = linear(INK, (.1, alpha(INK, .85)), (.4, alpha(INK, .05)), (.5, "#fff2"), (.6, alpha(INK, .05)),
              (.9, alpha(INK, .85)), INK)
sheet.add("FineTuning_Up.png", 56, 368, rect(32, 340, drum), rect(32, 340, linear("#0008", "#0000", "#0008", angle=0)),
          panel(54, 366, radius=18, margin=4).cut(rect(28, 336, radius=9)), rect(29, 337, None, 9, BRASS, 1.8),
          polygon([(-21, -6), (-11, 0), (-21, 6)], paint("gold"), "#5a3004", .8).mirrored(),
          icon("up", 14, PALE).at(0, -156), icon("down", 14, PALE).at(0, 156))


def aiming_ball(r):
    guide = alpha(SLATE, .28)
    lines = rect(2 * r, r * .008 + .5, guide) + rect(r * .008 + .5, 2 * r, guide)
    shading = radial("#fff", (.5, "#f4f1e6"), (.85, "#c3c5c6"), "#8f98a8", centre=(.4, .35), reach=.7)
    return group(circle(r, shading), lines, r > 100 and [ring(r * share, guide, 1.5) for share in (.32, .63)],
                 ellipse(r * .24, r * .14, radial("#fff", "#fff0")).rotate(-38).at(-r * .42, -r * .52))


def tip_mark(r, colour="red"):
    return disc(r, colour) + ring(r, "#fff", r * .14)


small_ball = circle(35.5, metal("gold")).shadow(1, 1.2) + circle(33.5, INK) + aiming_ball(32.5)
sheet.add("BallDeskLayer_HitPosBg_SmallNew.png", 78, 78, small_ball)
sheet.add("BallDeskLayer_HitPosBg_SmallGreyNew.png", 78, 78, small_ball.grey().brightness(.68))
sheet.add("BallDeskLayer_HitPoint_Small.png", 16, 16, tip_mark(6.5))
sheet.add("BallDeskLayer_HitPoint_GreySmall.png", 16, 16, tip_mark(6.5, "grey"))
sheet.add("BallDeskLayer_ItemOOXX.png", 56, 56, circle(26, alpha(INK, .72)), padlock(36))
sheet.add("BallDeskLayer_HitPosBg.png", 450, 450, aiming_ball(208).shadow(4, 6).at(0, -5))
sheet.add("BallDeskLayer_HitPoint.png", 64, 64, tip_mark(24).shadow(2))

# The small needle turns about (0.15, 0.64) of its frame, and the badge's number stands off its frame's centre.
needle = (polygon([(-18, -1.3), (24, -2.8), (24, 2.8), (-18, 1.3)], "#e3bf85", "#3b2306", .8)
          + polygon([(6, -2.2), (24, -2.8), (24, 2.8), (6, 2.2)], NAVY)).at(0, -2)
sheet.add("HitRotationBg_Line.png", 52, 14, needle.shadow(.6, 1))
sheet.add("HitRotationBg_GreyLine.png", 52, 14, needle.grey().shadow(.6, 1))
sheet.add("BallDeskLayer_ItemLightBg.png", 34, 68, path("M-17 0H15A32 32 0 0 0-17-32Z", alpha("#56b4ff", .4)))
sheet.add("HitRotationBg_Label.png", 76, 54, (rect(38, 27, INK, 13, BRASS, 1.6) + ring(2, PALE, 1).at(13, -5))
          .at(-17, 11.4))


def protractor():
    """About the needle's pivot."""
    reach = 322
    marks = [line([polar(reach - (26 if angle % 15 == 0 else 14), -angle), polar(reach - 5, -angle)], "#fff",
                  2.5 if angle % 15 == 0 else 1.2) for angle in range(0, 91, 5)]
    labels = [text(f"{angle}°", 21, PALE).at(*polar(reach - 52, -angle)) for angle in range(15, 76, 15)]
    face = path(f"M0 0H{reach}A{reach} {reach} 0 0 0 0 {-reach}Z", linear("#1c93ab", "#0b4660", angle=-45), BRASS, 4)
    return group(face, (arc(r, -90, 0, "#ffffff22", 1.5) for r in (110, 210)), marks, labels, sphere(22, IVORY))


# The pivot is 30 from the bottom left; the number ends at (348, 334) from there.
sheet.add("BallDeskLayer_HitRotationBg.png", 434, 406, panel(434, 406, margin=3), protractor().at(-187, 173),
          well(130, 68, 14).at(102, -106).at(0, -1), ring(5, "#ffd95e", 3).at(143, -122))
house_cue = cue(Design("points", "#5e2d15", "#e3bf85", NAVY, "gold"))
sheet.add("BallDeskLayer_HitDic.png", 390, 40, house_cue.at(-TIP).scale(-.3, .45).at(-171, -4))
digits(NUM + "BallDesk_HitNum.png", 45, 54)

# Low keys: the lightning stage stands its clock 26 points below the middle of the cue key at 0.6 of its size. They are
# cut close about the key, as on a 960-point screen the cue and talk keys stand at 0.7 of their size just below the
# players' level badges.
for name, glyph in ("Back", "menu"), ("Talk", "chat"), ("Cue", "cue"):
    for state, pressed in ("NormalNew", False), ("Press", True):
        sheet.add(f"DeskGame_{name}_{state}.png", 70, 39, button(70, 42, "blue", icon(glyph, 30), pressed=pressed))
sheet.add("Desk_Repair_Tip.png", 60, 60, disc(24, "orange", icon("wrench", 28)).glow("#ffab4a", 2))
for name, colour in ("red", "red"), ("Green", "green"):
    for state, pressed in ("Normal", False), ("Press", True):
        sheet.add(f"Desk_Repair_{name}_{state}.png", 120, 68, button(98, 40, colour, pressed=pressed))
for name, colour, glyph in ("Loss", "red", "flag"), ("Turn", "blue", "swap"):
    sheet.button(f"Desk_Snooker_{name}_Normal.png", f"Desk_Snooker_{name}_Press.png", 156, 42, colour,
                 icon(glyph, 20).at(55))

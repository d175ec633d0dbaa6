"""The aim line, hints and marks on the cloth, the return rail, and the backgrounds of tips."""
from _geometry import D_RADIUS
from _faces import FACES
from baker.art import *

sheet = Sheet("NormalTex.bundle/MainGame/MainGame_2.plist")
HINT = "#d8fff4"

# Lines are squeezed to 0.3 of their height, so their edges are soft enough to stay smooth.
beam = linear((.2, "#0000"), (.32, "#00141c55"), (.42, "#fff"), (.58, "#fff"), (.68, "#00141c55"), (.8, "#0000"))
for name, width in ("First", 24), ("Center", 30), ("Small", 16):
    sheet.add(f"AimCueLine_{name}.png", width, 32, rect(width, 32, beam))

# White, because the game tints them.
sheet.add("BallDeskLayer_Aid_Round.png", 28, 28, ring(12.4, "#0005", 3), circle(12.4, "#ffffff20", "#fff", 1.6))
sheet.add("BallDeskLayer_Volumes_Ball.png", 64, 64, ring(25, "#fff", 3).glow("#fff", 2.2))

glove = hand(56).rotate(-42).at(33, 27).shadow(1.5)
sheet.add("BallDeskLayer_Have_Put_Ball_Hand.png", 140, 140, ring(18, "#b6ff8f", 2).glow("#7fdc4e", 2), glove)
sheet.add("BallDeskLayer_NoHave_Put_Ball_Hand.png", 140, 140, icon("ban", 44, "#ff4a3d", 2).glow("#000a", 1), glove)
sheet.run("BallDeskLayer_Cue_Ball%d.png", 4, 130, 130, lambda t: around(
    path("M0-11 12 3H5V10H-5V3H-12Z", "#fff", alpha(INK, .6), 1.5).at(0, -lerp(38, 52, t)), 4))


def lit_area(shape):
    return shape(alpha(HINT, .13), None, 0) + shape(None, HINT, 2).glow("#5cffd0", 3)


# The areas reach 20 beyond the cushions; the baulk area ends on the head string.
sheet.add("BallDeskLayer_Round_NewAll.png", 120, 120, lit_area(lambda fill, *edge: rect(80, 80, fill, 5, *edge)))
sheet.add("BallDeskLayer_Round_New.png", 120, 120, lit_area(lambda fill, *edge: rect(99, 80, fill, 5, *edge, x=9.5)))
sheet.add("BallDeskLayer_Round_Semicircle.png", 88, 176, lit_area(
    lambda *style: path(f"M43 {-D_RADIUS}a{D_RADIUS - 1} {D_RADIUS} 0 0 0 0 {2 * D_RADIUS}Z", *style)))

# Calling a pocket. The chosen mark's arrow comes from the table's side.
Sheet("NormalTex.bundle/AnimationRes/BlackHole.plist").run("BlackHole (%d).png", 18, 96, 96, loop=True, draw=lambda t: (
    ring(lerp(44, 26, t), "#ffd95e", 2.5).fade(pulse(t)) + ring(26, "#fff0b8", 2.5).glow("#ffb52e", 3)
    + around(arc(17, 0, 55, "#ffd95e", 2.5), 4, 90 * t) + circle(lerp(3, 6, pulse(t)), "#fff0b8")))
called = ring(26, "#d6ffb8", 3).glow("#7fdc4e", 3, 2)
arrow = icon("upgrade", 22, "#b6ff8f").glow("#000a", 1).at(0, 42)
sheet.add("Target_Sel_Hole_Center.png", 112, 112, called, arrow)
sheet.add("Target_Sel_Hole_LeftTop.png", 112, 112, called, arrow.rotate(-45))
sheet.add("Desk_Luck_hole.png", 96, 96, ring(29, "#fff0b8", 2).glow("#ffb52e", 3, 2), around(star(7).at(0, -35), 6))

# Potted balls enter at (-9, -188), turn at (16, -163) and queue from (16, 184).
TRACK = "M-40-188H-14Q-9-188-5-184L12-167Q16-163 16-157V185"
sheet.add("DeskBallToHoleBg.png", 76, 424, path(TRACK, None, "#0008", 38).blur(1.5),
          (path(TRACK, None, stroke, width) for stroke, width in (
              ("#3b2306", 35), (BRASS, 33), ("#060a14", 28), ("#8494b0", 15), ("#0b1226", 11.5))))


def tip_plate(w, h, radius=14, opacity=.94):
    return rect(w - 2, h - 2, linear(alpha("#22335c", opacity), alpha(INK, opacity)), radius, alpha(PALE, .7), 1.4)


# The corner tip narrows to its text; the pockets and balls beneath show through it.
sheet.add("BallDeskLayer_RiseTipBg.png", 520, 44, tip_plate(520, 44, opacity=.72))
sheet.add("Desk_Tip_RB.png", 342, 124, tip_plate(304, 80, opacity=.72).shadow(3, 3))
sheet.add("BallDeskLayer_PublicTiger.png", 150, 102, panel(150, 102, edge=BRASS).fade(.62))
sheet.add("Desk_Snooker_Tip.png", 90, 48, tip_plate(90, 48, 12))
sheet.add("Pad_Big_Tip.png", 120, 76, tip_plate(120, 64, 16))
sheet.add("NetChange_Bg.png", 90, 66, panel(90, 66, radius=12, margin=2))
sheet.worded("Desk_Aims_Ball.png", 76, 28, "Ball on", "目标球", lambda words: text(words, 19, PALE, width=72))

# The store and the lobby point with these too, so they are preloaded.
common = Sheet("NormalTex.bundle/CommonRes/CommonRes_2.plist")
common.add("Teach_Round.png", 110, 110, ring(44, "#fff0b8", 4).glow("#ffb52e", 4, 2))
common.add("Desk_Teatch_Bg.png", 120, 86, panel(120, 86, edge=BRASS, radius=16, margin=3))

# The curved arrow is shown turned half round: in the first tutorial, and over the elevation picker. The advanced
# tutorials and the editor show both without a sheet of their own.
# The tutorial puts it at one point of the screen in each layout, a little right of the cue ball; it bends round a
# point 110 to the left of that, which lies near the cue ball in all of them.
sweep = arc(115, -70, -6, "#ffd95e", 6) + polygon([(-11, 0), (11, 0), (0, -22)], "#ffd95e").at(115).rotate(-70)
common.add("TeachGame_Rotate_Line.png", 340, 340, sweep.glow("#000a", 2).at(-110, -10).rotate(180))
common.add("TeachGame_Dotted_Line.png", 380, 10, line([(-186, 0), (186, 0)], "#ffd95e", 4, "10 11"))

faces = Sheet("NormalTex.bundle/MainGame/MainGame_3.plist")
for number, face in enumerate(FACES, 1):
    faces.add(f"EmoticonList{number:03}.png", 64, 64, emoji(face, 64))

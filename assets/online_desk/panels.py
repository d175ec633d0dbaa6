"""What stands above the online table: the players' plates, the score, the search, and the banner for one who is out."""
from baker.art import *
from baker.sound import *

sheet = Sheet("NormalTex.bundle/MainGame/MainGame_2.plist")

# The left player's; the badge stands 100 left of its centre, and the head covers its right end.
sheet.add("BallDeskLayer_UserBgNew.png", 300, 34, rect(214, 30, alpha(INK, .6), 15, alpha(PALE, .22), 1).at(4))
# White, since the game tints it.
sheet.add("BallDeskLayer_TimeBg.png", 84, 84, rect(74, 74, None, 13, alpha(INK, .8), 7.5),
          rect(74, 74, None, 13, linear("#fff", "#c4c4c4"), 5))
sheet.add("BallDeskLayer_BallInHoleBgGrey.png", 30, 30, circle(14, alpha(INK, .55), alpha(PALE, .1), 1))

# Low, so that the name above it keeps clear of the screen's top edge.
for name, colour in ("Desk_TimeBg.png", "gold"), ("Desk_TimeGreyBg.png", "silver"):
    sheet.add(name, 110, 24, rect(108, 18, paint(colour), 9, alpha(INK, .6), 1))
sheet.add("Desk_Time_Clock.png", 20, 20, icon("clock", 18, "#430e00"))

games = well(84, 34, 10).at(0, 17)
sheet.add("Desk_VS_ScoreNewBg.png", 100, 84, games, title("VS", 32, "gold").at(0, -21))
sheet.add("Desk_VS_Score_Snooker.png", 100, 84, games)
sheet.add("Desk_VS_ScoreNewDian.png", 8, 20, circle(2.2, PALE, y=-5), circle(2.2, PALE, y=5))
sheet.add("Desk_VS_Score_Point.png", 92, 30, rect(88, 27, alpha(INK, .85), 9, BRASS, 1.4), rect(1.2, 17, BRASS))

sheet.add("Desk_Tip_Search.png", 278, 96, rect(250, 64, alpha(INK, .8), 16, BRASS, 1.5).at(4),
          polygon([(-120, -9), (-134, 0), (-120, 9)], BRASS))
sheet.add("Desk_Bt_Green_Normal.png", 120, 74, button(112, 66, "green"))
sheet.add("Desk_Resreach_User.png", 48, 48, icon("refresh", 44).shadow(1, 1.5))

# Its upper half is left free for the centre tip, which names the player.
picture(IMG + "Match_Time_Out_Over.png", 200, 380,
        group(glow(80, "#ff8a3c"), disc(58, "red", icon("clock", 84)).shadow(3, 4)).at(0, 108))

sound("ready.mp3", echo(melody("C5 G5 C6", .09, bell, .7)), knock(180, .15) * .5)
sound("GameTimeLess.mp3", *((.5 + second, melody("A5" if second < 3 else "D6", .1, mallet)) for second in range(5)),
      gain=.6)

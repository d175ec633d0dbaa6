"""The result of an online game."""
from baker.art import *
from baker.sound import *

sheet = Sheet("NormalTex.bundle/NetBalance/NetBalance.plist")
sheet.add("nb_headframe_bg_b.png", 236, 256, panel(216, 236))
sheet.add("nb_headframe_bg_y.png", 236, 256, rect(206, 226, "#ffb52e", 18).blur(6), panel(216, 236, edge=BRASS),
          rays(104, "#ffe9a6", 14, .5), frame(212, 232, "gold", 16, 4))
sheet.add("nb_winner.png", 230, 112, crown(52).at(0, -20), ribbon(226, 54, "red").at(0, 23))
sheet.add("nb_reason_bg.png", 138, 44, well(138, 44, 20, .9))
sheet.add("nb_badge_bg.png", 288, 56, glow(28, "#ffb52e", .3), plate(280, 48, "violet", 24),
          frame(282, 50, "gold", 24, 2.5))
sheet.button("nb_follow_n.png", "nb_follow_p.png", 54, 54, "green", icon("add_user", 28))
for suffix, words in (("en", "BREAK"), ("zh", "单杆"), ("tw", "單桿")):
    sheet.add(f"nb_break_{suffix}.png", 120, 40, title(words, 26, "white", width=100))
sheet.add("facebook_Icon.png", 40, 40, icon("share", 30).shadow(.6, 1.2, .4))
digits(NUM + "ng_brak_num.png", 26, 32)

# An arc to the right, as wide as the gap between the two players.
particles(PARTICLE + "Gold.plist", coin(16), count=40, duration=1.8, life=(1.1, .04), size=(32, 5), angle=(56, 3),
          speed=(660, 20), gravity=(0, -900), box=(14, 14), spin=(0, 180), end_spin=(0, 540), end_colour="#fff",
          additive=False)

sound("win.mp3", echo(melody("C5 E5 G5 C6 - G5 C6", .12, bell)), (.36, chord("C4 E4 G4", brass, .9)),
      (.5, applause(2) * .5))
sound("lose.mp3", echo(melody("G4 E4 D4 C4", .24, mallet, .7)))
sound("Coinsroll.mp3", melody("E6 G6 C7 G6 E6 C7 G6 E7 C7 G6 C7 E7", .07, bell, .18))

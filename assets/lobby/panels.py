"""The panels around the lobby's strips, and the stamps of the tutorial chooser."""
from baker.art import *

sheet = Sheet("NormalTex.bundle/LobbyLayer/LobbyLayerRes4.plist")

sheet.add("lb_userinfo_bg.png", 222, 68, rect(220, 66, alpha(NAVY, .92), 12, alpha(PALE, .4), 1.3),
          well(184, 15, 8).at(10.2, 21))
sheet.add("lb_lv_progress.png", 180, 11, bar(180, 11))
sheet.add("lb_lv_num_bg.png", 45, 45, badge(42, "blue", shape="round", rim="silver"))
sheet.add("lb_red_point.png", 44, 44, disc(18, "red"), ring(19, "#fff", 3))
sheet.add("lb_coin_icon.png", 30, 30, coin(13.5).shadow(.5, .8))

picture(IMG + "lb_down_bg.png", 1400, 66, rect(1400, 8, linear("#0000", "#0007"), y=-29), rect(1400, 58, WOOD, y=4),
        grain(rect(1400, 58, y=4), ".008 .35", .5), rect(1400, 3, linear("#fff0b8", "#a8741c"), y=-24))

for name, glyph in ("set", "gear"), ("qus", "edit"):
    sheet.button(f"lb_{name}_n.png", f"lb_{name}_p.png", 84, 86, "blue", icon(glyph, 46), radius=20)

stripes = row([path("M-8 0H8V19a8 8 0 0 1-16 0Z", paint(colour), "#6a1414", .7) for colour in ["red", "white"] * 3], 16)
stall = group(rect(82, 60, paint("brown"), 4, "#2d1309", 1.2, y=18), well(68, 36, 4).at(0, 14), coin(13).at(-16, 17),
              gem(14).at(16, 17), rect(92, 9, BRASS, 3, y=38), stripes.shadow(.8, 2).at(0, -30),
              rect(100, 9, BRASS, 4, y=-32), ball(13, 8).at(0, -42))
sheet.states("lb_shop_n.png", "lb_shop_p.png", 120, 124, stall.shadow(1.5, 2.5))
# The game lays the shine 5 to the right of the stall and 12 above it, a tenth larger.
sheet.run("lobby_shop_line (%d).png", 24, 104, 120,
          lambda t: light_band(t, 110).mask(stall).scale(1 / 1.1).at(-5 / 1.1, 12 / 1.1) if 0 < t < 1 else Art())

for language, words in ("en", "DONE"), ("han", "已完成"):
    sheet.add(f"SprComplete_{language}.png", 100, 52,
              group(rect(84, 32, alpha("#2c9630", .25), 6, "#7fdc4e", 2.5),
                    text(words, 20, "#7fdc4e", width=68)).rotate(-9))

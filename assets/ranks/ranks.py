"""The weekly rank lists, the lobby bar's ranking and gift buttons, and the gift window."""
from baker.art import *

ranks = Sheet("NormalTex.bundle/KqRankList/KqRankList.plist")

# Bars across the whole width are stretched from these.
ranks.add("RL_Bg.png", 120, 97, rect(120, 97, linear("#1d2f5c", "#0c1630")), rect(120, 3, BRASS, y=47))
ranks.add("RL_second.png", 120, 80, rect(120, 80, linear("#142448", "#0b1633")), rect(120, 2, alpha(PALE, .35), y=39))
ranks.add("RL_BGColor.png", 120, 104, rect(118, 102, linear("#101c3c", "#070e22"), 10))
ranks.add("RL_deep_cell.png", 120, 90, rect(118, 86, "#15224a", 10, alpha(PALE, .12), 1))
ranks.add("RL_low_cell.png", 120, 90, rect(118, 86, "#1c2d5e", 10, alpha(PALE, .12), 1))
ranks.add("RL_my.png", 120, 90, rect(116, 84, alpha("#f5c542", .12), 10, "#f5c542", 3))
ranks.add("RL_line.png", 4, 70, rect(2, 66, linear(alpha(PALE, 0), alpha(PALE, .6), alpha(PALE, 0))))
ranks.add("RL_goldicon.png", 34, 34, coin(15).shadow(.5, .8))
ranks.add("RL_world.png", 80, 80, disc(36, "teal", icon("globe", 52)).shadow())
ranks.add("RL_BarBg.png", 12, 60, rect(8, 56, alpha("#000", .45), 4))
ranks.add("RL_BarSlider.png", 12, 60, rect(8, 56, linear("#8fd0ff", "#3a7fd8"), 4))

# The medals of the first three rows.
for place, colour in enumerate(("gold", "silver", "bronze")):
    ranks.add(f"RL_friend_{place}.png", 90, 90, medal(88, colour, str(place + 1)).shadow())

# The tabs: the level band, the world and the friends. B is the chosen one.
for stem, glyph in ("RL_levle_", "rank"), ("RL_zone_", "globe"), ("RL_friend_", "users"):
    ranks.add(stem + "A.png", 130, 62, tab(130, 62, selected=False), icon(glyph, 36, "#8bbaf5").at(0, 2))
    ranks.add(stem + "B.png", 130, 62, tab(130, 62), icon(glyph, 38).at(0, 2))

lobby = Sheet("NormalTex.bundle/LobbyLayer/LobbyLayerRes4.plist")
lobby.button("lb_rank_n.png", "lb_rank_p.png", 84, 86, "blue", icon("trophy", 46), radius=20)
lobby.button("lb_active_n.png", "lb_active_p.png", 84, 86, "blue", icon("gift", 46), radius=20)

gifts = Sheet("NormalTex.bundle/GiftLayer/GiftLayer.plist")
gifts.add("Gift_send_fram.png", 256, 100, rect(252, 96, "#1a2a55", 12, alpha(PALE, .25), 1.5),
          circle(38, "#0b1430", alpha(PALE, .3), 1.5, x=-73))
gifts.add("Gift_get_fram.png", 300, 124, rect(296, 120, "#1a2a55", 12, alpha(PALE, .25), 1.5),
          circle(46, "#0b1430", alpha(PALE, .3), 1.5, x=-88))
gifts.add("Gift_giftbox.png", 180, 170, rays(84), gift(130).shadow())

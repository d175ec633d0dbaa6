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

up = Sheet("NormalTex.bundle/RankUpLayer/RankUpLayer.plist")
up.add("RU_board.png", 160, 160, panel(156, 156, edge=BRASS))
up.add("RU_panel.png", 160, 110, rect(156, 104, linear("#24386c", "#142448"), 14, alpha(PALE, .35), 2))
up.add("RU_panel_own.png", 160, 110, rect(156, 104, linear("#2d5aa8", "#183a78"), 14, "#f5c542", 3))
up.add("RU_medal.png", 70, 70, circle(30, metal("gold"), "#6b4a08", 2), circle(23, paint("gold"), "#8a6410", 2))
up.add("RU_rank_bg.png", 70, 70, circle(28, "#0b1430", alpha(PALE, .45), 2))
up.add("RU_arrow.png", 60, 120,
       path("M0-56L26-20H10V56H-10V-20H-26Z", linear("#9dff7a", "#2c9630"), "#17501a", 2).shadow())
picture(IMG + "rs_Lights_Icon.png", 620, 620, rays(310, "#ffe9a6"))

week = Sheet("NormalTex.bundle/CWeeklyResults/CWeeklyResults.plist")
week.add("weekRankingGrey.png", 165, 59, plate(161, 55, "navy", 12))
week.add("weekRanking.png", 165, 59, button(161, 55, "blue", radius=12))
week.add("league_grey.png", 90, 90, badge(80, "grey", icon("rank", 40, "#c9d4e8"), rim="silver").grey())
week.add("league_light.png", 90, 90, badge(80, "blue", icon("rank", 40)))
week.add("world_grey.png", 90, 90, disc(40, "grey", icon("globe", 56, "#c9d4e8")).grey())
week.add("world_light.png", 90, 90, disc(40, "teal", icon("globe", 56)))
week.button("facebook_btn_n.png", "facebook_btn_p.png", 200, 60, "blue", icon("share", 28).at(-62, 0), radius=14)
week.add("ranking_list_stretch_lightColor.png", 120, 74, rect(118, 72, "#22356a", 8))
week.add("ranking_list_stretch_deepColor.png", 120, 71, rect(118, 69, "#172650", 8))
for place, colour in enumerate(("gold", "silver", "bronze"), 1):
    week.add(f"gold_{place}.png", 90, 90, medal(88, colour, str(place)))
week.add("rank_gray_bg.png", 160, 100, rect(156, 96, linear("#2a3d70", "#1a2a55"), 14, alpha(PALE, .3), 1.5))
week.add("rank_black_bg.png", 160, 100, rect(156, 96, linear("#1a244a", "#0c1430"), 14, alpha(PALE, .3), 1.5))
week.add("rank_earth_icon.png", 80, 80, disc(36, "teal", icon("globe", 50)))
week.add("rank_level_icon.png", 80, 80, badge(72, "blue", icon("rank", 36)))
week.add("rs_card.png", 160, 160, panel(156, 156, edge=BRASS))
week.add("rs_line_level.png", 620, 56, rect(616, 52, alpha("#0b1430", .8), 12, alpha(PALE, .35), 1.5))
week.add("rs_line_world.png", 620, 56, rect(616, 52, alpha("#0b2a30", .8), 12, alpha("#6fe0d0", .4), 1.5))
picture(IMG + "rank_share_bg.jpg", 1136, 640, room(1136, 640), rays(600, "#f5c54222").at(0, -60))

"""The cards of the rooms, and what is written or laid on them."""
from baker.art import *

import _skylines as skylines

pool = Sheet("NormalTex.bundle/LobbyLayer/LobbyLayerRes2.plist")
others = Sheet("NormalTex.bundle/LobbyLayer/LobbyLayerRes3.plist")
parts = Sheet("NormalTex.bundle/LobbyLayer/LobbyLayerRes4.plist")

W, H = 340, 330
WATERLINE = 13


def room_card(skyline, zenith, middle, horizon):
    """The city at dusk over its own reflection, which fades into the dark where the prize is written."""
    stars = group(circle(.5 + size * .6, alpha("#fff", .7), x=x, y=y - 125) for x, y,
                  size in scatter(26, W, 70, len(skyline)))
    sky = rect(W, 170, linear(zenith, (.55, middle), horizon), y=-85) + stars + glow(90, lighter(horizon, .5),
                                                                                     .55).at(20)
    ripples = group(rect(14 + size * 34, 1, alpha(horizon, .3), x=x, y=y + 22) for x, y, size in scatter(16, W, 36, 2))
    water = group(rect(W, 150, linear(darker(middle, .25), darker(zenith, .3)), y=75),
                  skyline.scale(1, -.6).blur(1.4).fade(.4),
                  ripples, rect(W, 150, linear(alpha(INK, .25), (.4, alpha(INK, .72)), alpha(INK, .9)), y=75))
    stake_rule = rect(W - 60, 1, linear(alpha(PALE, 0), alpha(PALE, .35), alpha(PALE, 0), angle=0), y=101)
    return card(W, H, group(sky, water, skyline).at(0, WATERLINE), stake_rule)


POOL_CITIES = {
               "hongkong": (skylines.hong_kong, "pink", ("#1c1450", "#7a3490", "#ff8f7a")),
               "chicago": (skylines.chicago, "blue", ("#0e2260", "#2c6cc4", "#a8e4ff")),
               "london": (skylines.london, "violet", ("#151a4a", "#4a4c9c", "#f0a8a0")),
               "beijing": (skylines.beijing, "red", ("#3c0f30", "#b8383a", "#ffc25e")),
               "rio": (skylines.rio, "green", ("#0c4470", "#2aa0a8", "#ffe08a")),
               }
for city, (skyline, colour, dusk) in POOL_CITIES.items():
    light = tones(colour)[0]
    pool.add(f"lb_1v1_{city}_card.png", W, H, room_card(skyline(), *dusk))
    others.add(f"lb_1v1_{city}_card_p.png", W, H, rect(W - 16, H - 16, alpha(light, .16), 21),
               rect(W - 16, H - 16, None, 21, lighter(light, .6), 3).glow(light, 3, 2))
    parts.add(f"lb_1v1_{city}_info.png", 56, 56, disc(17, colour, icon("info", 21, weight=3.6)).shadow(1.2, 1.5),
              ring(17.5, alpha("#fff", .85), 1.5))

for name, skyline, dusk in [("8p_macao", skylines.macao, ("#240e48", "#8a2a7a", "#ffb060")),
                            ("8p_tokyo", skylines.tokyo, ("#1a1c58", "#8a5ab0", "#ffc0cc")),
                            ("sn_shanghai", skylines.shanghai, ("#082440", "#12708a", "#8ff0d0")),
                            ("sn_newyork", skylines.new_york, ("#181650", "#6048a8", "#ffb070")),
                            ("sn_birmingham", skylines.birmingham, ("#0a2c34", "#2c7c62", "#f4e49a"))]:
    pool.add(f"lb_{name}_card.png", W, H, room_card(skyline(), *dusk))

parts.add("lb_card_star.png", 30, 30, star(12.5).shadow(1, 1.2, .7))
parts.add("lb_1v1_lock.png", 104, 104, padlock(92).shadow(2, 3))
parts.add("lb_1v1_limit_bg.png", 120, 32, rect(118, 30, alpha(INK, .9), 15, "#e2ad45", 1.3))
parts.add("lb_smaple_snook.png", 210, 44, rect(206, 36, paint("green"), 18, "#0f4a1c", 1.3).brightness(.8),
          group(sphere(9, "#d81e1e").at(x, y) for x, y in ((0, -7), (-9, 7), (9, 7))).shadow(.6, 1).at(-70))

# The prize grows from card to card.
PRIZES = [coin_pile(88, 1), coin_pile(94, 3), coin_pile(100, 5), money_bag(96).at(8, -2) + coin_pile(54, 2).at(-22, 22),
          chest(100, filling=coin_pile(70, 5).at(0, -14)),
          chest(100, "red", filling=coin_pile(70, 5).at(0, -14)) + crown(44).rotate(-14).at(-26, 26)]
for number, prize in enumerate(PRIZES, 1):
    parts.add(f"Pay_Coin_{number}.png", 132, 132, glow(64, opacity=.3), prize.shadow(1.5, 2).at(8, 4))

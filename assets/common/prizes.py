"""Icons of props by id. Those of cues and tables are made with the cues and tables themselves."""
from baker.art import *

SIDE = 120


def prize(sheet, prop, *art):
    """Where a prize is counted, the count stands over the lower right of its icon: the art keeps above it."""
    sheet.add(f"prize_{prop}.png", SIDE, SIDE, group(*art).scale(.75).at(0, -16))


def comet(colour):
    trail = path("M12-38-54 48 38-12Z", linear(colour, alpha(colour, 0), angle=135))
    return group(glow(44, colour).at(16, -16), trail, sphere(21, IVORY).at(22, -22),
                 sparkle(11, colour).at(-26, 2), sparkle(8, colour).at(4, 30))


money = Sheet("NormalTex.bundle/PropItem/PropItem_1.plist")
for prop, art in {-10: gift(104, "blue"), 0: coin_pile(108, 5), 403: gem_pile(112, 4)}.items():
    prize(money, prop, art.shadow(1.5))

extras = Sheet("NormalTex.bundle/PropItem/PropItem_4.plist")
for prop, colour in {426: "#ff7a2e", 427: "#56d4ff", 428: "#e08bff", 429: "#ffd95e", 430: "#7fdc4e"}.items():
    prize(extras, prop, comet(colour))
prize(extras, 610, emoji("😎", 56).at(26, -22), emoji("😍", 52).at(-28, -16), emoji("😄", 70).at(0, 20).shadow())
prize(extras, 611, bubble(84, 66, "blue", .25).at(14, -22), bubble(92, 72).at(-10, 16),
      row([circle(5.5, SLATE)] * 3, 19).at(-10, 11))
prize(extras, 402, chalk(96).shadow(), sparkle(14).at(38, -36))

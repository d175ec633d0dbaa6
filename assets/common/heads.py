"""Default heads, the portraits of the club's regulars, and the frames that the game draws behind a head."""
from baker.art import *

HEAD = 116
REGULARS = 20
# Even numbers are women, and odd ones men.
STYLES = [("long", "bob", "bun", "ponytail"), ("short", "spiky", "crop", "curly", "bald")]

picture(IMG + "Head (Boy).png", HEAD, HEAD, portrait(HEAD, "teal", style="quiff", colour="navy", outfit="waistcoat"))
picture(IMG + "Head (Girl).png", HEAD, HEAD,
        portrait(HEAD, "violet", style="long", hair=HAIR_COLOURS[2], colour="red", extras=["earrings"]))

cards = Sheet("lua.bundle/CpCardImg/cp_card_icon.plist")
for number in range(1, REGULARS + 1):
    styles = STYLES[number % 2]
    cards.add(f"cp_icon_{number:03}.png", HEAD, HEAD, stranger(HEAD, number, style=styles[number // 2 % len(styles)]))

sheet = Sheet("NormalTex.bundle/CommonRes/CommonRes_2.plist")
for level, colour in enumerate(["silver", "blue", "purple", "gold"]):
    border = rect(122, 122, INK, 14) + frame(130, 130, colour, 15, 6)
    sheet.add(f"HeadFrame_{level}.png", 132, 132, border)
    sheet.add(f"HeadFrame_{level}_Light.png", 132, 132, border.brightness(1.25),
              rect(128, 128, None, 18, lighter(tones(colour)[0], .6), 2).blur(.8))

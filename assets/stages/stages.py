"""The champion stage lists, their ball layouts, the Lua catalogue and the opponents' portraits. See docs/stages.md."""
from baker.art import *

HEAD = 116
BLACK, BROWN, AUBURN, _, SILVER = HAIR_COLOURS

# By the "icon" of each card.
PORTRAITS = {
    61: portrait(HEAD, "green", style="crop", hair=AUBURN, skin=SKINS[0], colour="navy", extras=["cap"]),
    62: portrait(HEAD, "gold", style="curly", hair=BLACK, skin=SKINS[3], colour="red", extras=["earrings"]),
    63: portrait(HEAD, "teal", style="long", hair=BROWN, skin=SKINS[1], colour="brown", outfit="waistcoat",
                 mood="calm", extras=["glasses"]),
    64: portrait(HEAD, "blue", style="quiff", hair=BLACK, skin=SKINS[2], colour="black", outfit="waistcoat",
                 mood="smirk", extras=["beard"]),
    65: portrait(HEAD, "violet", style="long", hair=SILVER, skin=SKINS[0], colour="purple", outfit="suit",
                 mood="smirk", extras=["earrings"]),
}

run_tool("pelmora-stages", "write", *sources("*.xml"))

cards = Sheet("lua.bundle/CpCardImg/cp_card_icon.plist")
for number, face in PORTRAITS.items():
    cards.add(f"cp_icon_{number:03}.png", HEAD, HEAD, face)

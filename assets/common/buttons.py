"""The buttons, tabs and switches that every screen shares."""
from baker.art import *

sheet = Sheet("NormalTex.bundle/CommonRes/CommonRes_1.plist")

COLOURS = {"Blue": "blue", "Green": "green", "Yellow": "gold", "Red": "red", "Purple": "violet"}

# Suffix: frame size, size of the key inside it, corner radius, colours. Screens stretch these as nine-slices, and
# those of family 2 leave a wide margin when they do.
FAMILIES = {
    "": ((270, 100), (262, 88), 16, ["Blue", "Green", "Yellow", "Purple"]),
    "1": ((150, 70), (148, 66), 12, ["Blue", "Green", "Yellow", "Red"]),
    "2": ((170, 90), (160, 74), 14, ["Blue", "Green", "Yellow"]),
    "3": ((78, 78), (78, 78), 8, ["Blue", "Green"]),
    "4": ((90, 34), (90, 34), 8, ["Green"]),
}


def key(name, family, colour, pressed=False):
    size, inner, radius, _ = FAMILIES[family]
    sheet.add(name, *size, button(*inner, colour, pressed=pressed, radius=radius))


def both_states(stem, family, colour):
    key(f"Common_Bt_{stem}_Normal.png", family, colour)
    key(f"Common_Bt_{stem}_Press.png", family, colour, pressed=True)


for family, (*_, names) in FAMILIES.items():
    for name in names:
        both_states(name + family, family, COLOURS[name])
both_states("Red", "2", "red")
key("Common_Bt_Enable.png", "2", "grey")
key("Common_Bt_Gray.png", "2", "grey", pressed=True)

# The base under a button shows only while the button above it fades.
for family in "123":
    size, (width, height), radius, _ = FAMILIES[family]
    sheet.add(f"Common_Btn_Gray{family}.png", *size, rect(width - 10, height - 13, paint("grey"), radius))

sheet.button("Common_Bt_Close_Normal.png", "Common_Bt_Close_Press.png", 56, 58, "red", icon("close", 32, weight=3.4))
sheet.button("Common_Bt_Back_Normal.png", "Common_Bt_Back_Press.png", 76, 68, "blue", icon("back", 36, weight=3.4))
sheet.button("Common_Help_A.png", "Common_Help_B.png", 56, 58, "blue", icon("help", 28, weight=3.4))
sheet.button("Common_markbt_normal.png", "Common_markbt_press.png", 44, 46, "blue", icon("help", 22, weight=3.6),
             radius=22)
sheet.button("Common_addCoin_bt_n.png", "Common_addCoin_bt_p.png", 46, 48, "green", icon("plus", 22, weight=4.2))
sheet.button("Common_TurnPage_nor.png", "Common_TurnPage_pre.png", 52, 76, "blue", icon("left", 34, weight=3.6))
sheet.add("Common_TurnPage_dis.png", 52, 76, button(52, 76, "grey", icon("left", 34, "#c3cad8", 3.6)).fade(.6))
sheet.add("Common_Bt_Dir.png", 24, 32, icon("right", 30, PALE))
sheet.add("Common_unfolder.png", 36, 20, icon("down", 30, PALE))

grip = row([rect(3, 20, alpha(INK, .35), 1.5)] * 3, 8)
sheet.add("Common_Bt_Slider.png", 80, 55, button(80, 55, "blue", radius=9), grip.at(0, -1))

# These carry black captions.
sheet.add("Common_cuespeed_A.png", 92, 50, button(92, 50, "silver", radius=9))
sheet.add("Common_cuespeed_B.png", 92, 50, button(92, 50, "gold", radius=9))

sheet.add("Common_seleect_type1_A.png", 150, 52, plate(146, 46))
sheet.add("Common_seleect_type1_B.png", 150, 52, button(150, 52, "blue", radius=10))
sheet.add("Common_seleect_type2_A.png", 200, 58, tab(200, 58, selected=False))
sheet.add("Common_seleect_type2_B.png", 200, 58, tab(200, 58))
sheet.add("Common_SelectF.png", 126, 70, button(112, 58, "blue", radius=10).glow("#56b4ff80", 3))

"""The recharge window and the bag: their title bar, tabs, rows, slots and the pictures of the packs."""
from baker.art import *

sheet = Sheet("NormalTex.bundle/GameStoreLayer/GameStoreLayer.plist")

# The title bar that runs across the top of the shop's full-screen windows; it is stretched as a nine-slice.
sheet.add("RechargeLayer_Title_Bg.png", 240, 100, rect(240, 100, linear("#24345f", "#101a36"), 0),
          rect(240, 3, "#6f9bd8", 0, y=48.5), rect(240, 2, alpha("#000", .5), 0, y=-49))
sheet.button("RechargeLayer_btAdd_Normal.png", "RechargeLayer_btAdd_Press.png", 44, 44, "green", icon("plus", 26),
             radius=22)

# Tabs show what they sell, without words.
for stem, face in (("btCoin", coin(22)), ("btGem", gem(20))):
    for suffix, selected in (("Noraml", False), ("Press", True)):
        art = tab(110, 70, selected) + face.shadow().at(0, 4)
        sheet.add(f"RechargeLayer_{stem}_{suffix}.png", 110, 70, art if selected else art.brightness(.8))

# A row of the pack list, with the bar that carries the pack's name.
sheet.add("RechargeLayer_Cell_Bg.png", 180, 125, plate(180, 125, "navy", 14))
# The discount badge of a pack or an offer.
sheet.add("Shop_Sale_Bg.png", 84, 84, badge(80, "red", shape="seal"))
sheet.add("Cell_Bg_Bar.png", 420, 34, rect(420, 34, linear(alpha("#6f9bd8", .55), alpha("#6f9bd8", 0), angle=0), 10))

# The packs, by amount: the very frames of the lobby's and champion mode's sheets, which the shop does not load.
COIN_PRIZES = [coin_pile(88, 1), coin_pile(94, 3), coin_pile(100, 5),
               money_bag(96).at(8, -2) + coin_pile(54, 2).at(-22, 22), chest(100, filling=coin_pile(70, 5).at(0, -14)),
               chest(100, "red", filling=coin_pile(70, 5).at(0, -14)) + crown(44).rotate(-14).at(-26, 26)]
for number, prize in enumerate(COIN_PRIZES, 1):
    sheet.add(f"Pay_Coin_{number}.png", 132, 132, glow(64, opacity=.3), prize.shadow(1.5, 2).at(8, 4))
    sheet.add(f"Pay_Gems_{number}.png", 120, 120, gem_pile(78 + 6 * number, number))

# The bag.
sheet.add("GameStore_Bag_BtPress.png", 96, 80, tab(96, 80, True), icon("bag", 46).shadow().at(0, 4))
# Tight corners, so that the count in the lower right lies on the slot's face.
sheet.add("package_item_bg.png", 120, 120, well(118, 118, 6), frame(120, 120, "silver", 6, 1.5).fade(.6))
sheet.add("package_item_sel.png", 124, 124, frame(124, 124, "gold", 7, 5).glow("#ffd95e", 3))
sheet.add("shop_prop_pricebg.png", 180, 44, well(178, 42, 21))

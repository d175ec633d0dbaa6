"""The icons of the gem and chip packs, smallest first. The lobby draws those of the coin packs."""
from _chips import chip
from baker.art import *


def chips(count):
    places = [(0, 14), (-24, 6), (24, 6), (-13, -16), (13, -16), (0, -32)][:count]
    colours = ["#d8433a", "#2f7fd6", "#2fa35a"]
    return group(*reversed([chip(colours[n % 3]).at(*place) for n, place in enumerate(places)]))


sheet = Sheet("NormalTex.bundle/PayPacks/PayPacks.plist")
for level in range(1, 7):
    size = 78 + 6 * level
    sheet.add(f"Pay_Gems_{level}.png", 120, 120, gem_pile(size, level))
    sheet.add(f"shop_money_icon_{level}.png", 120, 120, chips(level))

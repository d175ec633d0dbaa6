"""The claw game: a claw machine full of numbered balls."""
from baker.art import *
from baker.sound import *

sheet = Sheet("NormalTex.bundle/CMinGameMao/CMinGameMao.plist")


def mine(x, y):
    """A place of the machine, from its bottom left with y up, in the picture's terms."""
    return x - 340, 250 - y


def glass_case():
    back = rect(220, 256, linear("#123a5c", "#0a1c33"), 16)
    floor = rect(206, 40, linear("#1d5f7d", "#0f3146"), 10, y=100)
    shine = polygon([(-90, -118), (-60, -118), (-100, 40), (-110, 40)], alpha("#fff", .12))
    return group(back, floor, shine, rect(220, 256, None, 16, metal("silver"), 6))


def table():
    body = group(rect(676, 496, paint("violet"), 34, BRASS, 4).shadow(3, 5),
                 rect(656, 476, None, 28, linear(alpha("#fff", .3), alpha("#fff", 0)), 2))
    cable = line([mine(180, 470), mine(180, 362)], "#c9d2e0", 3)
    panel_right = plate(270, 192, "navy", 18).at(*mine(475, 321))
    shelf = well(404, 62, 16).at(*mine(345, 159))
    bulbs = row([circle(5, "#ffe9a6").glow("#ffb52e", 2)] * 12, 52).at(*mine(340, 484))
    return group(body, glass_case().at(*mine(180, 342)), cable, panel_right, shelf, bulbs)


sheet.add("table_new.png", 680, 500, table())
sheet.add("frame.png", 220, 50, well(216, 46, 14), frame(220, 50, "gold", 14, 3))
sheet.add("middle_ball_frame.png", 412, 70, frame(410, 68, "gold", 18, 4))
sheet.button("close_new_1.png", "close_new_2.png", 56, 56, "red", icon("close", 26), radius=28)


def dome(colour, striped, pressed):
    base = rect(96, 30, metal("silver"), 10, y=22)
    face = sphere(34, colour)
    if striped:
        face = group(sphere(34, "#f4f1e8"), rect(68, 38, paint(colour), y=-4).clip(circle(34)), ball_light(34))
    cap = face.scale(1, .72).at(0, -6 + (4 if pressed else 0))
    return group(base.shadow(1, 2), cap.brightness(.8 if pressed else 1))


for letter, colour, striped in (("s", "red", False), ("d", "blue", True)):
    sheet.add(f"{letter}ButtonUp.png", 100, 84, dome(colour, striped, False))
    sheet.add(f"{letter}ButtonDown.png", 100, 84, dome(colour, striped, True))

sheet.button("Toys_Right_Normal.png", "Toys_Right_Press.png", 64, 64, "green", icon("right", 30), radius=32)
sheet.add("Toys_Right_Disable.png", 64, 64, button(64, 64, "grey", icon("right", 30), radius=32))


def bear():
    fur, snout = "#c98b4d", "#f1d2a8"
    head = group(circle(12, fur, x=-20, y=-20), circle(12, fur, x=20, y=-20), circle(26, fur),
                 ellipse(12, 9, snout, y=8), circle(3.2, "#1b1210", x=-9, y=-4), circle(3.2, "#1b1210", x=9, y=-4),
                 ellipse(4, 3, "#1b1210", y=4))
    body = group(ellipse(24, 22, fur, y=36), ellipse(12, 11, snout, y=38))
    return group(body, head).shadow(1, 2)


sheet.add("Toys_Baby.png", 360, 220, bear().at(-118, 56))


def arm():
    cable = line([(-75, 0), (-5, 0)], "#c9d2e0", 5)
    hub = rect(26, 34, metal("silver"), 6, x=5)
    jaw = path("M14 -14 Q52 -34 70 -4", None, metal("silver"), 7)
    return group(cable, hub, jaw, jaw.scale(1, -1)).shadow(1, 2)


sheet.add("Toys_Arm.png", 150, 80, arm())

for number in list(range(1, 8)) + list(range(9, 16)):
    sheet.add(f"BingBall_No_{number:02}.png", 42, 42, ball(19, number).shadow(.6, 1.2))
sheet.add("BingBall_08.png", 42, 42, ball(19, 8).shadow(.6, 1.2))


def chase(t):
    step = round(t * 11) % 11
    bulbs = []
    for index in range(11):
        lit = (index - step) % 3 == 0
        bulb = circle(7, "#fff6c8") if lit else circle(7, "#7a5a2a")
        bulbs.append((bulb.glow("#ffb52e", 4) if lit else bulb).at(-135 + 27 * index, -84))
    return group(*bulbs)


sheet.run("Toys_Light_%d.png", 11, 300, 200, chase, first=0, loop=True)
sheet.add("Toys_Brow.png", 28, 28, circle(12, paint("gold")), icon("smile", 20, "#5a3d0a"))

sound("opening.mp3", melody("G5 C6", .09, bell, .35))
sound("Small_Arm.mp3", layer(sweep(140, 220, 1.6) * .6, noise(1.6, 300, 1400) * .25))
sound("SmallGame_Loss.mp3", melody("G4 F4 E4 D4", .2, mallet, .45))

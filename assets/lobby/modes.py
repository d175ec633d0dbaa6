"""The cards of the lobby's first strip. From the back: stand, frame, emblem with its glint, lights, title band."""
from baker.art import *

sheet = Sheet("NormalTex.bundle/LobbyLayer/LobbyLayerRes1.plist")
glints = Sheet("NormalTex.bundle/OtherEffect/LobbyEntrys.plist")
snooker_glints = Sheet("NormalTex.bundle/OtherEffect/LobbySnooks.plist")

W, H = 296, 330
WINDOW = (266, 218, 12)
WINDOW_Y = -41
STAND_RISE = 15

window = rect(WINDOW[0], WINDOW[1], radius=WINDOW[2], y=WINDOW_Y)
sheet.add("lb_card_n.png", W, H, panel(W, H, edge=BRASS, radius=22).cut(window),
          rect(WINDOW[0], WINDOW[1], None, WINDOW[2], alpha("#000", .45), 2, y=WINDOW_Y))
sheet.add("lb_card_black_bg.png", 266, 80, well(266, 76, 12, .85).at(0, 2),
          group(polygon([(-5, 0), (0, -5), (5, 0), (0, 5)], BRASS).at(x, 1) for x in (-112, 112)))
sheet.states("lb_info_n.png", "lb_info_p.png", 52, 52, disc(16, "blue", icon("info", 20, weight=3.6)).shadow(1.2, 1.5),
             ring(16.5, alpha("#fff", .85), 1.5))


def stand(colour):
    """A lit backdrop and a round dais of cloth, seen through the frame's window."""
    light, dark = tones(colour)
    backdrop = rect(272, 230, linear(light, darker(dark, .25))) + rays(190, "#fff", 14, .3).at(0, -10)
    dais = group(ellipse(112, 24, "#0008", y=14).blur(4), path("M-104 0v11a104 22 0 0 0 208 0V0Z", WOOD),
                 ellipse(104, 22, radial(lighter(dark, .3), darker(dark, .15)), BRASS, 3),
                 ellipse(62, 10, "#0007").blur(4))
    return (backdrop + dais.at(0, 72)).clip(rect(272, 230, radius=12)).at(0, WINDOW_Y + STAND_RISE)


def cue_stick(length):
    return group(polygon([(-1.8, 0), (1.8, 0), (4, length), (-4, length)], linear("#fff0c8", "#c8963c", angle=0)),
                 polygon([(-3.2, length * .62), (3.2, length * .62), (4, length), (-4, length)], "#3a1c10"),
                 rect(6.6, 3, "#ffd95e", y=length * .62), rect(3.8, 6, "#fff", y=3), rect(3.8, 2.5, "#3a8ae8", 1))


def pool():
    cues = cue_stick(180).at(0, -90).rotate(-38).mirrored().shadow(1.5, 2)
    return group(cues.at(0, 4), ball(38, 9, -14).shadow().at(-68, 44), ball(38, 3, 12).shadow().at(68, 46),
                 ball(52, 8).shadow(3, 4).at(0, 48))


def snooker():
    reds = group(sphere(22, "#d81e1e").shadow(1, 1.5).at(x, y)
                 for x, y in ((0, -46), (-22, -14), (22, -14), (-44, 18), (0, 18), (44, 18)))
    return group(reds.at(0, 8), sphere(29, "#1450d0").shadow().at(-62, 60), sphere(29, "#ff8fb8").shadow().at(62, 60),
                 sphere(39, "#17181d").shadow(3, 3).at(0, 62))


def knockout():
    branch = group(line([(98, y - 13), (82, y - 13), (82, y + 13), (98, y + 13)], "#fff", 2.4) for y in (-28, 28))
    branch += line([(82, -28), (68, -28), (68, 28), (82, 28)], "#fff", 2.4) + line([(68, 0), (44, 0)], "#fff", 2.4)
    branch += group(disc(7, "gold").at(101, y) for y in (-41, -15, 15, 41))
    return group(branch.shadow(.8, 1).mirrored().at(0, 26), trophy(160).shadow(2, 3), ball(17, 8).at(0, -26)).at(0, -34)


def champion():
    hero = bust(112, style="quiff", colour="navy", outfit="waistcoat", mood="smirk")
    cameo = group(circle(54, paint("blue")), hero.at(0, 4).clip(circle(54)), ring(54, BRASS, 5))
    return group(laurel(86).shadow(1, 1.5).at(0, 8), cameo.shadow(2, 3), crown(62).rotate(-10).shadow(1, 2).at(-8, -64),
                 row([star(14).at(0, -5), star(19), star(14).at(0, -5)], 34).shadow(1, 1.5).at(0, 60)).at(0, 22)


def slot_machine():
    reels = row([rect(36, 56, linear("#b8c4dc", "#fff", "#fff", "#b8c4dc"), 5) + face
                 for face in (ball(14, 7), coin(14), gem(14))], 40)
    lever = line([(76, 14), (86, 10), (86, -34)], "#cfdcf2", 5) + sphere(9, "#e02828").at(86, -38)
    bulbs = row([circle(3, "#fffbe0").glow(blur=2)] * 7, 18)
    top = path("M-56-46A60 52 0 0 1 56-46Z", paint("violet"), BRASS, 4)
    return group(lever, top, rect(152, 112, paint("red"), 16, BRASS, 4, y=8), well(132, 68).at(0, -2), reels.at(0, -2),
                 bulbs.at(0, 47), star(16).at(0, -64)).shadow(2, 3).at(0, 14)


def friends():
    def cameo(r, backdrop, **looks):
        return (portrait(2 * r, backdrop, r, **looks) + ring(r, "#fff", 3.5)).shadow(2, 3)
    chat = bubble(76, 62, tail=.1) + heart(28).at(0, -5)
    return group(cameo(45, "gold", skin="#b67a4e", hair="#20181c", colour="red").at(-42, 34),
                 cameo(45, "teal", style="long", hair="#a5471e", colour="violet").at(42, 42), chat.at(-4, -48))


for name, colour, size, emblem in [("1v1", "teal", (220, 220), pool), ("snook", "green", (200, 220), snooker),
                                   ("8p", "violet", (220, 260), knockout), ("champion", "red", (200, 220), champion),
                                   ("sgame", "gold", (200, 200), slot_machine),
                                   ("friend", "blue", (184, 210), friends)]:
    sheet.add(f"lb_stand_{name}.png", 272, 280, stand(colour))
    sheet.add(f"lb_card_{name}.png", *size, emblem())

beam = polygon([(-3, 0), (3, 0), (34, -190), (-34, -190)], linear(alpha("#fff", 0), alpha("#fff", .3))).blur(2)
sheet.add("lb_chaption_elights.png", 266, 280, beam.rotate(8).at(-118, 84).mirrored().mask(window.at(0, 10)))
sheet.add("lb_mini_elights.png", 266, 280, confetti(250, 190, 26, 3).cut(ellipse(100, 96)).cut(circle(26, x=110, y=-60))
          .at(0, -32))
glints.add("lobby_ch_lights_ (1).png", 250, 200,
           group(sparkle(r).at(x, y) for x, y, r in ((-104, -72, 13), (-84, -90, 7), (-108, 30, 8), (104, 16, 11))))


def glint(t):
    """One large glint that turns, and two small ones after it."""
    return group(sparkle(r).scale(pulse(phase(t, start, start + .5))).rotate(90 * t).at(x, y)
                 for r, x, y, start in ((17, 0, 0, 0), (9, 16, -14, .3), (8, -15, 14, .5)))


for target, stem, count in [(glints, "cup", 18), (glints, "ch_line", 49), (glints, "mini_line", 45),
                            (glints, "friend_line", 38), (snooker_glints, "snook", 38)]:
    target.run(f"lobby_{stem}_ (%d).png", count, 52, 52, glint)

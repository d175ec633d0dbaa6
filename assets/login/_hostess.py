"""The club's hostess, from the hips up: a cue in one hand, the black ball in the other. She fills 440 x 620."""
from baker.art import *

SKIN, SKIN_SHADE, LIPS = "#f6c8a4", "#dd9f7a", "#c9404a"
HAIR, HAIR_DARK, HAIR_LIGHT = "#6b2f1c", "#38160f", "#b8622f"
SLEEVE = linear("#ffffff", (.55, "#e6edfa"), "#a9badb", angle=20)
CREASE = alpha("#6f84b0", .55)


def _hair_behind():
    outline = ("M-4-290C-66-294-98-244-94-186C-92-146-112-122-106-88C-102-62-116-50-108-30C-90-14-60-24-40-40H44"
               "C62-22 94-14 110-32C116-52 102-64 106-90C110-124 92-146 94-186C98-250 60-292-4-290Z")
    waves = path("M-80-170C-78-130-98-110-92-80C-88-60-96-48-92-36", None, alpha(HAIR_LIGHT, .45), 3)
    return path(outline, linear(HAIR, HAIR_DARK, angle=70)) + waves.mirrored() + ellipse(56, 60, "#24100b", y=-104)


def _hair_in_front():
    sweep = path("M22-262C2-218-38-196-60-186C-66-160-62-140-54-118C-92-150-96-226-60-266C-36-290 10-294 30-280Z",
                 linear(HAIR_LIGHT, (.4, HAIR), HAIR_DARK, angle=75))
    side = path("M18-266C34-232 54-212 60-186C64-160 62-140 54-118C92-150 94-222 66-260C54-276 34-286 20-282Z",
                linear(HAIR, HAIR_DARK))
    strands = path("M8-272C-24-270-58-244-72-204M10-260C-8-232-36-214-58-202M34-268C54-250 70-226 74-196", None,
                   alpha("#f0a868", .5), 2.5)
    return side + sweep + strands


def _eye():
    white = "M-15 3C-9-10 8-12 16-1C9 9-7 10-15 3Z"
    iris = group(circle(9, radial("#49d2c2", "#0d5f78", centre=(.5, .75), reach=.7)), circle(4.3, "#101826"))
    return group(path("M-15 0C-9-17 12-17 19-4Z", alpha("#a8604f", .3)), path(white, "#fff"),
                 iris.at(0, -1).clip(path(white)),
                 path("M-16 3C-10-13 8-15 16-4L23-7C21-2 19 0 16 1C8-9-8-8-16 3Z", "#2a1518"),
                 path("M-15-19C-4-25 10-27 22-18C10-22-3-20-15-15Z", HAIR_DARK))


def _head():
    face = "M-60-196C-60-276 60-276 60-196C62-160 50-136 30-120Q12-106 0-106Q-12-106-30-120C-50-136-62-160-60-196Z"
    shading = group(path("M62-230C66-160 44-120 0-104C40-130 54-170 44-236Z", alpha(SKIN_SHADE, .55)),
                    path("M24-252C2-206-38-186-62-176V-260Z", alpha(SKIN_SHADE, .6))).blur(3)
    mouth = group(path("M-20-139Q-8-143 0-140Q8-143 20-139C13-121-13-121-20-139Z", LIPS),
                  path("M-16-138Q0-136 16-138C10-129-10-129-16-138Z", "#fff"),
                  ellipse(5, 1.2, alpha("#fff", .5), y=-127.5))
    blush = ellipse(17, 11, radial(alpha("#f0605a", .38), alpha("#f0605a", 0)), x=36, y=-155)
    earring = circle(9, None, BRASS, 3, x=58, y=-140)
    return group(path(face, SKIN), shading.clip(path(face)), blush.mirrored(), _eye().at(27, -179).mirrored(),
                 (circle(2.4, "#fff", x=x - 3, y=-183) for x in (-27, 27)),
                 path("M4-168Q9-156 6-154Q0-150-6-154", None, SKIN_SHADE, 2.2), mouth, _hair_in_front(),
                 earring.mirrored())


def _body():
    neck = path("M-21-124V-84L0-52 21-84V-124Z", SKIN) + path("M-21-124V-104Q0-86 21-100V-124Z", SKIN_SHADE)
    shirt = path("M-24-84C-50-70-84-68-98-50L-60 60H60L98-50C84-68 50-70 24-84L0-66Z", SLEEVE)
    trousers = path("M-64 160C-86 206-98 256-96 312H96C98 256 86 206 64 160Z", linear("#2b3350", "#0e1226", angle=10))
    seams = path("M0 200V312M-72 214Q-56 236-84 256M72 214Q56 236 84 256", None, alpha("#000", .45), 2)
    half = ("M-32-78-72-66C-66-30-74-6-84 16C-84 60-62 100-62 134C-64 156-72 176-76 190L-24 214 0 186V50"
            "C-18 10-30-30-32-78Z")
    cloth = linear("#ee5560", (.45, "#bd2340"), "#6e1230", angle=35)
    shaded = linear("#c92c46", "#64102c", angle=130)
    vest = path(half, cloth, "#561028", 1.5) + path(half, shaded, "#561028", 1.5).scale(-1, 1)
    lapel = path("M-32-78C-30-30-18 10 0 50C-26 30-46 0-52-30L-42-38-50-48-44-74Z", paint("black"), "#e2ad45", 1.2)
    pocket = path("M-56 136-26 142", None, "#e2ad45", 3)
    darts = path("M-50 44Q-36 90-40 130", None, alpha("#000", .2), 2)
    collar = path("M-23-94 0-70-16-54-32-78Z", "#fff", CREASE, 1.2)
    bow = path("M0-68-25-81Q-30-68-25-54Z", paint("black"), "#000", 1).mirrored() + rect(11, 14, paint("black"), 4,
                                                                                         y=-68)
    return group(trousers, seams, neck, shirt, path("M0-60V48", None, CREASE, 1.2),
                 (circle(2.4, "#2a3350", y=y) for y in (-36, -10, 16)), vest,
                 (lapel + pocket + darts + collar).mirrored(),
                 bow, (circle(5.5, BRASS, "#7a4a0c", 1, y=y) for y in (68, 102, 136, 170)))


def _cue():
    return group(path("M-3.5-206H3.5L7 110H-7Z", linear("#fff0cf", "#e2b877", "#a97b3c", angle=0)),
                 path("M-7 110H7L10 330H-10Z", linear("#4a5578", "#141a30", "#05070f", angle=0)),
                 path("M0 124 4 170 0 216-4 170Z", BRASS), rect(15, 8, BRASS, y=110), rect(7, 14, "#fff", y=-206),
                 rect(7.5, 6, "#3d9bf0", 2.5, y=-215))


def _cue_arm():
    upper = path("M-72-66C-100-66-112-48-118-22L-146 86C-150 118-112 126-100 100L-74 10Z", SLEEVE, CREASE, 1)
    fore = path("M-148 104C-164 76-176 44-180 16L-146 4C-134 28-116 56-106 84C-100 116-134 126-148 104Z", SLEEVE,
                CREASE, 1)
    cuff = rect(42, 20, "#fff", 4, CREASE, 1.2) + circle(3, BRASS, x=10)
    fingers = (rect(38 - abs(row - 1) * 3, 12, SKIN, 6, SKIN_SHADE, 1.4, x=-174, y=-50 + row * 11) for row in range(4))
    return group(upper, path("M-178 4C-186-20-184-46-170-54C-150-56-144-30-150-2Z", SKIN_SHADE), fore,
                 cuff.rotate(-18).at(-164, 6), _cue().rotate(-3).at(-176, 0), fingers,
                 rect(13, 30, SKIN, 6.5, SKIN_SHADE, 1.4).rotate(-38).at(-160, -54))


def _ball_arm():
    upper = path("M72-66C100-66 112-48 116-22L136 92C138 122 102 128 92 102L74 10Z", SLEEVE, CREASE, 1)
    fore = path("M138 108C154 86 166 60 170 34L136 22C124 44 106 66 98 88C92 118 124 128 138 108Z", SLEEVE, CREASE, 1)
    cuff = rect(42, 20, "#fff", 4, CREASE, 1.2) + circle(3, BRASS, x=-10)
    palm = path("M140 20C138 4 128-6 124-22C122-34 132-36 136-26C142-12 150-8 162-8C178-8 188-18 192-32"
                "C196-42 205-38 203-26C200-2 180 8 168 26Z", SKIN, SKIN_SHADE, 1.4)
    return group(upper, fore, glow(56, "#7fe6ff").fade(.55).at(163, -42), ball(33, 8, 12).at(163, -39), palm,
                 cuff.rotate(18).at(154, 26))


def hostess():
    def tilted(art):
        return art.at(0, 110).rotate(-4).at(0, -110)
    return group(tilted(_hair_behind()), _cue_arm(), _ball_arm(), _body(), tilted(_head()))

"""The landmarks of every city that has a room, by night.

Each skyline stands on y = 0 and is 314 wide. The card writes its name and stars over the middle of the sky, so what is
taller than 62 keeps to the sides, and what is taller than 95 to the right.
"""
from baker.art import *

LAMP = "#ffdf8e"
STONE = linear("#ffe2a0", "#b87c3a")
STEEL_BLUE = linear("#4a6aa8", "#16204a", angle=30)
DARK = linear("#27325e", "#0f1533", angle=30)


def block(x, w, h, fill=DARK, lift=0):
    return rect(w, h, fill, x=x, y=-lift - h / 2)


def windows(x, w, h, lift=0, lit=.5):
    columns, floors = max(int(w / 4.6), 1), int((h - 3) / 5.5)
    chances = iter(scatter(columns * floors, 1, 1, int(x * 7 + h)))
    return group(rect(2.2, 2.8, alpha(LAMP, .9 if next(chances)[2] < lit else .13),
                      x=x + (column - (columns - 1) / 2) * 4.4, y=-lift - 4 - floor * 5.5)
                 for column in range(columns) for floor in range(floors))


def tower(x, w, h, fill=DARK, lift=0):
    return block(x, w, h, fill, lift) + windows(x, w - 1, h, lift)


def towers(*shapes):
    return group(tower(*shape) for shape in shapes)


def stepped(x, *storeys, fill=DARK):
    """Blocks (width, height) on top of each other."""
    lifts = [sum(h for _, h in storeys[:index]) for index in range(len(storeys))]
    return group(tower(x, w, h, fill, lift) for (w, h), lift in zip(storeys, lifts))


def mast(x, start, end, colour="#dfe9ff"):
    return line([(x, -start), (x, -end)], colour, 1.2) + circle(1.3, "#ff5a4a", x=x, y=-end)


def spire(x, w, start, end, fill=DARK):
    return polygon([(x - w / 2, -start), (x, -end), (x + w / 2, -start)], fill)


def dome(x, r, lift, fill=STONE):
    return path(f"M{x - r} {-lift}a{r} {r * 1.1} 0 0 1 {2 * r} 0Z", fill)


def arches(x, count, step, h, lift=0, fill="#5a3418"):
    return row([path(f"M{-step * .28} 0V{-h + step * .28}a{step * .28} {step * .28} 0 0 1 {step * .56} 0V0Z", fill)]
               * count, step).at(x, -lift)


def clock(x, lift, r):
    return (circle(r, "#fffbe6", "#6b4518", 1) + line([(0, -r * .7), (0, 0), (r * .5, r * .2)], "#3a2410", 1)).at(x,
                                                                                                                  -lift)


def haze(colour, seed, tallest=52):
    """The rest of the city, far behind."""
    return group(block(-160 + index * 13, 11 + wide * 8, 14 + tall * (tallest - 14), colour)
                 for index, (wide, _, tall) in enumerate(scatter(26, 1, 1, seed)))


def wheel(x, r, colour):
    spokes = around(line([(0, 0), (r, 0)], alpha(colour, .7), .6) + circle(2.1, "#fff", x=r + 1), 16)
    legs = line([(-r * .35, r + 5), (0, 0), (r * .35, r + 5)], "#dfe9ff", 1.8)
    return group(ring(r, colour, 1.8).glow(colour, 2), spokes, legs, circle(2.6)).at(x, -r - 5)


def tiled_roof(w, h, lift, fill):
    """With upturned eaves."""
    half = w / 2
    return path(f"M{-half} {-lift - 3}Q{-half * .72} {-lift - 2} {-half * .5} {-lift - h}H{half * .5}"
                f"Q{half * .72} {-lift - 2} {half} {-lift - 3}L{half - 5} {-lift + 1}H{5 - half}Z", fill, "#3a1c10", .5)


def hong_kong():
    peak = path("M-160 0V-52Q-110-92-62-70T30-66 110-74 160-58V0Z", "#4a2f6e")
    bank = group(polygon([(-12, 0), (-12, -62), (0, -74), (0, -86), (12, -102), (12, 0)], STEEL_BLUE, "#dff3ff", .9),
                 line([(-12, 0), (12, -25), (-12, -50), (12, -75), (0, -86)], "#dff3ff", .9),
                 line([(12, 0), (-12, -25), (12, -50), (0, -62), (0, -74)], "#dff3ff", .9), mast(11, 102, 118)).at(86)
    finance = group(stepped(128, (26, 74), (22, 30), (18, 18), fill=STEEL_BLUE),
                    row([rect(1.8, 9, "#fff", .9)] * 5, 3.6).at(128, -126).glow("#bfe4ff", 2))
    hall = path("M-46 0V-13H14V0Z", "#8fd8e8") + path("M-54-17Q-30-10-16-22Q2-30 22-14Q-14-8-54-17Z", "#eef6ff")
    sails = group(path("M0 0V-30Q13-27 15-3Z", paint("red"), "#5a1010", .6).scale(size).at(x, -6)
                  for x, size in ((-19, .7), (-6, 1.15), (14, .65)))
    junk = (sails + path("M-26-9L-18 3H20L28-11 17-5H-18Z", "#3a1c10")).at(-108, -1)
    return group(peak, haze("#30245c", 3, 58), towers((-146, 18, 58), (-80, 16, 64), (-58, 18, 46), (-26, 16, 56),
                                                      (8, 18, 48), (34, 20, 60), (58, 16, 72), (107, 12, 50),
                                                      (152, 14, 66)),
                 bank, finance, hall, junk)


def chicago():
    tubes = group(tower(112, 11, 68), tower(140, 11, 88), stepped(126, (19, 108), (12, 18)), mast(122.5, 126, 150),
                  mast(129.5, 126, 147))
    braces = group(line([(-w, -y), (w - 1.4, -y - 18)], PALE, .7).mirrored() for y,
                   w in zip(range(0, 72, 18), (12, 10.7, 9.4, 8)))
    tapered = group(polygon([(-13, 0), (-7, -76), (7, -76), (13, 0)], DARK), braces, rect(14, 2.5, "#fff", y=-74),
                    mast(-3.5, 76, 92), mast(3.5, 76, 92)).at(-130)
    cobs = group(rect(17, 3, "#e6d9bd", 1.5, x=x, y=-3 - floor * 4.4) for x in (54, 75) for floor in range(12))
    diamond = tower(-34, 20, 42, STEEL_BLUE) + polygon([(-44, -44), (-34, -60), (-24, -44), (-34, -32)], "#dff3ff")
    bean = path("M-22 0C-30-22 30-22 22 0Q14 0 9-4T-9-4-22 0Z", linear("#fff", "#8fb4e8", "#ffd9a0"), "#fff", .5).at(4)
    return group(haze("#27407a", 5, 60), towers((-152, 14, 44), (-104, 18, 58), (-60, 20, 50), (-6, 22, 56),
                                                (24, 20, 44),
                                                (94, 14, 76), (154, 12, 52), (54, 13, 55), (75, 13, 55)),
                 stepped(-83, (18, 42), (12, 14), (6, 10), fill=STEEL_BLUE), tubes, tapered, cobs, diamond, bean)


def london():
    ben = group(block(0, 18, 80, STONE), arches(0, 3, 5, 62, 8), block(0, 23, 23, STONE, 78), clock(0, 90, 8.5),
                block(0, 17, 8, STONE, 101), arches(0, 4, 4, 6, 102), spire(0, 20, 109, 126, STEEL_BLUE),
                block(0, 7, 6, STONE, 117), spire(0, 8, 123, 146, STEEL_BLUE)).at(128)
    parliament = group(block(82, 76, 28, STONE), arches(82, 12, 6, 9, 3), arches(82, 12, 6, 9, 15),
                       (spire(x, 4, 28, 38, STONE) for x in range(46, 120, 9)), block(62, 13, 44, STONE),
                       arches(62, 2, 5, 12, 29), spire(57.5, 4, 44, 53, STONE), spire(66.5, 4, 44, 53, STONE))
    pier = group(block(0, 14, 44, STONE), arches(0, 1, 12, 11), arches(0, 2, 5, 8, 18), arches(0, 2, 5, 8, 31),
                 spire(0, 12, 44, 58, STEEL_BLUE), spire(-6, 4, 44, 52, STONE), spire(6, 4, 44, 52, STONE))
    bridge = group(path("M26-38Q36-14 54-11", None, "#7fd0ff", 1.6), rect(54, 3, "#7fd0ff", x=27, y=-10),
                   rect(20, 4, "#7fd0ff", x=10, y=-37), pier.at(21)).mirrored().at(-16)
    return group(haze("#2a3566", 8, 40), spire(152, 20, 0, 100, STEEL_BLUE), wheel(-112, 38, "#ff8fd0"), bridge,
                 parliament, ben)


def beijing():
    hills = path("M-160 0V-58L-128-80-96-60-60-70-10-52 40-64 100-54 160-70V0Z", "#7a2f44")
    wall = group(line([(-160, -58), (-128, -80), (-96, -60), (-60, -70)], "#c98a62", 3),
                 block(-128, 9, 9, "#c98a62", 79))
    gold, blue, red = paint("gold"), paint("blue"), paint("red")
    gate = group(polygon([(-62, 0), (-59, -21), (59, -21), (62, 0)], red), arches(0, 5, 20, 13, fill="#4a0e12"),
                 rect(120, 2.4, "#fff3e0", y=-22), tower(0, 76, 12, red, 23), tiled_roof(100, 8, 35, gold),
                 tower(0, 58, 8, red, 43), tiled_roof(86, 12, 51, gold)).at(-58)
    terraces = group(block(0, w, 5, "#f2ead8", index * 5) + rect(w, 1, "#a89880", y=-index * 5 - .5)
                     for index, w in enumerate((96, 82, 68)))
    storeys = group(tower(0, w * .62, 13, red, lift) + tiled_roof(w, 10, lift + 13, blue)
                    for w, lift in ((76, 15), (60, 38)))
    temple = group(terraces, storeys, tower(0, 26, 11, red, 61),
                   path("M-24-74Q-8-76 0-96Q8-76 24-74L19-70H-19Z", blue, "#3a1c10", .5),
                   circle(3, gold, y=-98)).at(112)
    return group(hills, wall, haze("#4e2040", 2, 36),
                 path("M22 0Q30-36 24-60H42Q36-36 44 0Z", STEEL_BLUE), windows(33, 10, 58), gate, temple)


def rio():
    green = linear("#2f8a64", "#123c46")
    corcovado = path("M30 0Q70-24 92-58T122-100Q134-102 140-78T160-44V0Z", green)
    statue = group(path("M-4 0L-2.6-22-15-24V-27.5H15V-24L2.6-22 4 0Z", "#fff"), circle(2.8, y=-31),
                   rect(10, 4, "#e8e0cc", y=1)).glow("#fff3b8", 3).at(124, -101)
    sugarloaf = path("M-160 0Q-146-20-142-58T-112-80Q-98-60-92-22Q-76-48-58-40T-20 0Z", green)
    cable = line([(-120, -82), (-64, -42)], "#fff", .7) + rect(8, 6, paint("red"), 2, x=-90, y=-56)
    hotels = group(tower(x, 13, 14 + tall * 18, linear("#fff4e0", "#b08a86"))
                   for x, (_, _, tall) in zip(range(-44, 84, 15), scatter(9, 1, 1, 4)))
    leaf = path("M0 0Q10-9 21 1Q10-3 0 0Z", "#0c3a2c")
    palm = path("M0 0Q5-16 2-32", None, "#2a1a12", 2.4) + group(leaf.rotate(a) for a in (-35, 5, 38)).mirrored().at(2,
                                                                                                                    -32)
    return group(path("M-60 0Q-10-62 24-48T110 0Z", "#4d6f78"), corcovado, statue, sugarloaf, cable, hotels,
                 rect(314, 4, "#ffe2a0", y=-2), palm.at(-132), palm.scale(-1.1, 1.1).at(140))


def macao():
    tiers = group(block(0, w, 14, STONE, index * 14) + arches(0, count, 13, 10, index * 14 + 1)
                  + rect(w + 3, 1.6, "#fff3d0", y=-index * 14 - 14)
                  for index, (w, count) in enumerate(((70, 5), (66, 5), (48, 3), (30, 1))))
    facade = group(tiers, spire(0, 32, 56, 68, STONE),
                   line([(0, -68), (0, -76), (0, -73), (3, -73), (-3, -73)], LAMP, 1.2))
    petals = group(path("M0 0Q-7-34 0-54Q7-34 0 0Z", metal("gold"), "#7a4a10", .6).rotate(a).scale(1 - abs(a) / 140)
                   for a in (-32, 32, -16, 16, 0))
    lotus = group(petals.at(0, -20), block(0, 10, 26, STONE), ellipse(22, 12, metal("pink"), y=-11)).at(60)
    needle = group(polygon([(-6, 0), (-2.5, -96), (2.5, -96), (6, 0)], "#e6ecff"),
                   polygon([(-6, -92), (-14, -103), (-11, -111), (11, -111), (14, -103), (6, -92)], STEEL_BLUE, "#fff",
                           .7),
                   rect(24, 2, LAMP, y=-104), mast(0, 111, 148)).at(128)
    return group(haze("#48245e", 11), towers((-40, 18, 44), (-14, 20, 56), (14, 18, 40), (100, 16, 54), (150, 16, 46)),
                 facade.at(-108), lotus, needle)


def tokyo():
    fuji = group(path("M-170 0Q-120-30-94-78H-70Q-44-30 20 0Z", "#5560a8"),
                 path("M-107-57L-94-78H-70L-57-57-68-63-74-53-82-63-91-53-97-63Z", "#fff"))
    frame = path("M-24 0Q-6-40-1.5-122H1.5Q6-40 24 0H15Q0-28-15 0Z", paint("orange"))
    bands = group(rect(60, 9, "#fff", y=y) for y in (-38, -72, -104)).mask(frame)
    radio = group(frame, bands, rect(20, 6, LAMP, 1.5, y=-52), rect(10, 4, LAMP, 1.5, y=-90), mast(0, 122, 148))
    pagoda = group(block(0, 18 - index * 2, 11, paint("red"), index * 11)
                   + tiled_roof(38 - index * 4, 5, 7 + index * 11, DARK)
                   for index in range(5))
    blossom = group(circle(4 + size * 4, mix("#ffc2dd", "#ff7fb5", size), x=x, y=y) for x, y,
                    size in scatter(16, 40, 18, 6))
    return group(fuji, haze("#34306e", 9, 30),
                 towers((-10, 18, 40), (14, 20, 56), (40, 16, 46), (92, 16, 58), (152, 14, 50)),
                 (pagoda + mast(0, 55, 70, LAMP)).at(66), radio.glow("#ff8a3a80", 2).at(124),
                 line([(-132, 0), (-130, -18)], "#2a1a12", 3), blossom.at(-130, -24))


def shanghai():
    def pearl(r, lift):
        return (sphere(r, "#ff4f9a") + rect(2 * r, r * .3, "#ffe6f2")).glow("#ff4f9a", 2).at(0, -lift)
    pearls = group(line([(-15, 0), (0, -26), (15, 0)], "#e6ecff", 3), block(-3, 2.4, 62, "#e6ecff"),
                   block(3, 2.4, 62, "#e6ecff"), mast(0, 62, 96), pearl(11, 28), pearl(7.5, 64), pearl(3, 81)).at(-66)
    opener = path("M-12 0L-9-112H9L12 0Z", STEEL_BLUE, "#8fd8ff",
                  .8).cut(polygon([(-6, -107), (6, -107), (4, -96), (-4, -96)]))
    twist = group(path("M-14 0Q-14-80-8-138L7-146Q14-70 14 0Z", linear("#7fd8e8", "#1c3f7a", angle=20)),
                  windows(0, 14, 132),
                  path("M-12 0Q12-60 2-143", None, "#eaffff", 1.2))
    tiers = stepped(70, (20, 34), (17, 22), (13, 15), (9, 10), (5, 7), fill=STONE) + mast(70, 88, 100)
    customs = group(block(0, 48, 20, STONE), arches(0, 7, 6.4, 13, 2), block(0, 14, 22, STONE, 20), clock(0, 34, 4.6),
                    dome(0, 5, 42)).at(-126)
    return group(haze("#1d4a62", 13), towers((-94, 14, 44), (-32, 18, 50), (-8, 20, 40), (18, 18, 58), (44, 18, 46),
                                             (154, 12, 56)), customs, pearls, tiers,
                 (opener + windows(0, 16, 90)).at(100),
                 twist.at(131))


def new_york():
    copper = linear("#b5f5dc", "#3a9a86", angle=20)
    crown_rays = group(spire(0, 1.8, 2, 9, "#b5f5dc").rotate(a) for a in range(-66, 67, 22)).at(0, -64)
    liberty = group(polygon([(-17, 0), (-10, -8), (-8, -27), (8, -27), (10, -8), (17, 0)], STONE),
                    arches(0, 3, 4.4, 8, 15),
                    path("M-7-27L-5-57Q0-62 5-57L7-27Z", copper), line([(-4, -56), (-9, -75)], "#8fe0c4", 3),
                    rect(4, 9, copper, x=6.5, y=-50), crown_rays, circle(3.6, copper, y=-63),
                    ellipse(2.4, 4, LAMP, x=-9.5, y=-80).glow(LAMP, 3, 2)).at(-122)
    empire = stepped(128, (34, 22), (25, 56), (19, 24), (12, 10), (5, 12),
                     fill=linear("#d8c8b0", "#3a3660")) + mast(128, 124, 148)
    arcs = group(dome(0, 9 - index * 1.9, 66 + index * 6.5, "#eef6ff")
                 + dome(0, 6 - index * 1.5, 66 + index * 6.5, "#5a7ab8")
                 for index in range(4))
    chrysler = group(tower(0, 18, 66, STEEL_BLUE), spire(0, 15, 66, 112, "#cfdcf2"), arcs).at(92)
    pier = block(0, 15, 40, STONE) + arches(0, 2, 7, 20, 14, fill="#2a2458")
    bridge = group(path("M0-14Q20-14 34-39Q46-16 62-12", None, LAMP, 1), rect(62, 2.6, "#e0b070", x=31, y=-11),
                   pier.at(34)).mirrored().at(-24)
    return group(haze("#3c3478", 17, 62),
                 towers((-80, 16, 48), (-38, 18, 58), (-14, 18, 50), (34, 20, 60), (62, 20, 70),
                        (154, 14, 72)), bridge, chrysler, empire, liberty)


def birmingham():
    brick = linear("#e8875a", "#8a3a22", angle=20)
    campanile = group(block(0, 16, 100, brick), arches(0, 3, 4.4, 70, 10), clock(0, 91, 6),
                      block(0, 21, 14, brick, 100),
                      arches(0, 3, 5.6, 9, 102), spire(0, 21, 114, 136, STEEL_BLUE), mast(0, 136, 144)).at(130)
    rotunda = block(0, 28, 76, STEEL_BLUE) + group(rect(29, 2, "#f2f6ff", 1, y=-y)
                                                   for y in range(6, 80, 6)) + windows(0, 26, 76)
    shell = path("M-38 0Q-44-34-18-36T14-30 40-22 38 0Z", "#2a56b8")
    discs = group(circle(1.7, "#eef4ff", x=x + y % 2 * 2.4, y=-y * 4.2) for x in range(-42, 44, 5)
                  for y in range(10)).clip(shell)
    library = group(block(0, w, 15, fill, index * 15)
                    + row([ring(6, "#fff", .6)] * (w // 8), 7).at(0, -7.5 - index * 15)
                    for index, (w, fill) in enumerate(((58, STEEL_BLUE), (50, paint("gold")), (38, STEEL_BLUE))))
    hall = group(block(0, 44, 26, STONE), arches(0, 7, 6, 17, 7), spire(0, 48, 26, 36, STONE))
    barge = group(rect(34, 6, paint("green"), 1, y=-7), row([circle(1.3, LAMP)] * 5, 6).at(0, -7),
                  path("M-24-5H25L20 1H-22Z", "#8a1c1c"))
    return group(haze("#24484e", 21, 46), stepped(-142, (9, 66), (14, 12), (6, 8), fill=STEEL_BLUE),
                 (library + block(0, 14, 8, paint("gold"), 45)).at(-100), hall.at(-40), rotunda.at(92),
                 (shell + discs).at(32),
                 campanile, barge.at(-20, 2))

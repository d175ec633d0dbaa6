"""Trails of the cue ball, the lucky ball's halo, and what falls and bursts over a big break."""
from baker.art import *

# By number in the file's name; the colours are those of the props' icons.
TRAILS = {5: (glow(16, "#fff"), "#ffb52e", "#ff2a0000"), 4: (sparkle(16, "#fff"), "#a8ecff", "#2a7bff00"),
          3: (heart(24, "white"), "#ff9fe8", "#8a22c800"), 0: (star(14, "white"), "#ffe98a", "#e88a1600")}
for number, (art, start, end) in TRAILS.items():
    particles(f"{PARTICLE}CueBall_{number}.plist", art, count=90, life=(.5, .15), size=(22, 6), end_size=4,
              colour=start, end_colour=end, speed=(14, 10), box=(8, 8), spin=(0, 90))
particles(PARTICLE + "DeskLuck.plist", sparkle(16), count=22, life=(.8, .2), size=(15, 4), end_size=3, colour="#ffe98a",
          radius=(17, 1), end_radius=22, turn=(170, 30))

PETAL = path("M0 14C-15 2-10-12-3-14L0-9 3-14C10-12 15 2 0 14Z", linear("#ffe3ee", "#ff8fb8"))
FLOWER = around(ellipse(5, 7.5, linear("#fff", "#ffe08a"), y=-8), 6) + circle(4.5, "#f59a16")
PAPER = dict(additive=False, spin=(0, 180), end_spin=(0, 540), end_colour="#ffffff60")
for name, art in ("Cherry", PETAL), ("Flowers", FLOWER):
    for side, angle in ("Left", 55), ("Right", 125):
        particles(f"{PARTICLE}Snooker_{name}_{side}.plist", art, count=60, duration=1.6, life=(2.6, .5), size=(22, 8),
                  angle=(angle, 16), speed=(620, 170), gravity=(0, -420), **PAPER)
    particles(f"{PARTICLE}Snooker_{name}_Center.plist", art, count=45, duration=2.5, life=(3, .5), size=(20, 7),
              angle=(-90, 30), speed=(110, 50), gravity=(0, -70), box=(420, 20), **PAPER)
particles(PARTICLE + "Snooker_Colored.plist", rect(24, 11, radius=2), count=160, duration=1.2, life=(2.6, .5),
          size=(16, 5), angle=(90, 32), speed=(680, 190), gravity=(0, -520), colour="#c0c0c0", colour_variance=.6,
          additive=False, spin=(0, 180), end_spin=(0, 900))

FIREWORKS = ["#ffd95e", "#ff5a4a", "#56b4ff", "#7fdc4e", "#e08bff", "#ff9fcb", "#4ff0e6", "#ffab4a", "#ffffff"]
for number, colour in enumerate(FIREWORKS, 1):
    particles(f"{PARTICLE}Snooker_Fireworks_{number}.plist", sparkle(16, "#fff"), count=130, duration=.08,
              life=(1.1, .3), size=(26, 8), end_size=6, colour=lighter(colour, .2), end_colour=alpha(colour, 0),
              speed=(140 + 15 * (number % 4), 20 + 35 * (number % 3)), radial=-80, gravity=(0, -70))

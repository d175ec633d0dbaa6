"""A puzzle's panel, and its stars, switches and effects on the cloth."""
from baker.art import *

ANIMATIONS = "NormalTex.bundle/AnimationRes/"
LIT, AMBER = "#7ff3ff", "#ffd95e"
sheet = Sheet("NormalTex.bundle/MainGame/MainGame_4.plist")

sheet.add("Cp_Gray_Bg.png", 50, 25, rect(48, 23, alpha(INK, .9), 11, alpha(PALE, .6), 1.2))
sheet.add("Cp_Red_Bg.png", 22, 26, disc(10.5, "red"))
socket = well(50, 50, 25) + ring(24.5, BRASS, 1.8)
sheet.add("Desk_Aim_Ball_Bg.png", 54, 54, socket)
sheet.add("Cp_Cue.png", 54, 54, socket, icon("cue", 32, "#f3d9a8"))
# Small enough that the first teaching bubble, below them, leaves the empty slots in sight.
sheet.add("Cp_Star_Gray.png", 32, 32, star(15, "black"))
sheet.add("Cp_Star.png", 66, 66, star(26).glow("#ffb52e", 2))
sheet.button("Cp_RollBack_Normal.png", "Cp_RollBack_Press.png", 64, 66, "green", icon("undo", 34))
sheet.add("Cp_RollBack_Disable.png", 64, 66, button(64, 66, "grey", icon("undo", 34)))

# Pads are 200 across; the stage picks the colour: red, green, yellow, black and blue.
for number, colour in enumerate(("#e8322c", "#3fbf3a", "#ffd23a", "#2a2a2a", "#3a7bff")):
    bed = circle(95, alpha(INK, .55), colour, 9)
    sheet.add(f"Cp_Push_{number}_On.png", 200, 200, bed, circle(62, radial(lighter(colour, .6), colour)),
              icon("download", 76, INK))
    sheet.add(f"Cp_Double_{number}_On.png", 200, 200, bed, glow(92, colour), icon("power", 104, "#fff"))
    sheet.add(f"Cp_Double_{number}_Off.png", 200, 200, bed, icon("power", 104, colour))
sheet.add("Cp_Push_Action.png", 200, 200, around(arc(88, 0, 38, "#fff", 9), 6))
sheet.add("Cp_Double_Frame.png", 280, 280, ring(118, "#fff", 10).glow(LIT, 6, 2))
sheet.add("Cp_Hole_On.png", 84, 84, ring(28, LIT, 3).glow("#2ac8ff", 3, 2), icon("bolt", 26, LIT))
sheet.add("Cp_Hole_Frame.png", 84, 84, ring(31, "#fff", 3).glow(LIT, 3, 2))
sheet.add("Cp_Boundry_On.png", 36, 18, rect(34, 14, linear("#fff6d0", AMBER, "#e88a16"), 5, "#5a3004", 1))
sheet.add("Cp_Boundry_Off.png", 36, 18, rect(35, 17, "#fff", 6))
sheet.add("Cp_Boundry_Frame.png", 36, 22, rect(33, 19, alpha(LIT, .35), 6, "#fff", 2.5))
sheet.add("Cp_Mech_Ball.png", 56, 56, around(arc(21, 0, 34, LIT, 2.5), 6).glow("#2ac8ff", 1.5))

# Two lines of text high. The tail keeps clear of rows 10 and 57, one of which stretches.
picture(IMG + "Champion_Teach_dlg.png", 110, 64,
        path("M-46-30H30Q37-30 37-23V-11L53 0 37 11V23Q37 30 30 30H-46Q-53 30-53 23V-23Q-53-30-46-30Z",
             "#fffaf0", BRASS, 2.5))


def animation(name, count, size, draw, delay=.05, loop=False):
    frames = Sheet(f"{ANIMATIONS}{name}.plist")
    animations(f"{name}.xml", frames, **{name: (delay, frames.run(f"{name} (%d).png", count, *size, draw, loop=loop))})


def portal(t):
    """Shut at 0 and open at 1."""
    return group(glow(44, "#b03ee8", .8), around(arc(lerp(8, 36, t), 0, 60, "#f3d0ff", 3), 4, 200 * t),
                 around(sparkle(6).at(0, lerp(6, 39, t)), 5, -160 * t)).fade(3 * pulse(t))


animation("CpStarRotation", 18, (72, 72), loop=True, delay=.06, draw=lambda t: (
    glow(35, AMBER, .55) + star(26).scale(1 - .8 * pulse(t) ** 3, 1)))
animation("CpBoundry", 12, (35, 34), loop=True, delay=.08, draw=lambda t: rect(
    35, 34, linear(alpha(AMBER, 0), (lerp(.45, .1, pulse(t)), alpha(AMBER, 0)), alpha(AMBER, .6))))
animation("CpEventShow", 12, (92, 92), portal)
animation("CpEventHide", 12, (92, 92), lambda t: portal(1 - t))

for name, colour in ("Star", "#ffe98a"), ("Hole", "#a8ecff"), ("Boundry", "#ffd08a"):
    particles(f"{PARTICLE}Cp_{name}_Round.plist", ring(13, "#fff", 2), count=2, duration=.15, life=.5, size=30,
              end_size=220, colour=colour, speed=0)
for name, art, colour, speed in (("Star_Quad", star(14, "white"), "#ffe98a", 190),
                                 ("Hole_Star", sparkle(16, "#fff"), "#a8ecff", 160),
                                 ("Boundry_Star1", sparkle(16, "#fff"), "#ffd95e", 200),
                                 ("Boundry_Star2", glow(14, "#fff"), "#ff9a3a", 110)):
    particles(f"{PARTICLE}Cp_{name}.plist", art, count=26, duration=.1, life=(.6, .2), size=(30, 10), end_size=6,
              colour=colour, speed=(speed, 60), spin=(0, 180))

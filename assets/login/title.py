"""The patcher's and the login scene's pictures."""
from _club import HEIGHT, WIDTH, club
from _hostess import hostess
from baker.art import *

picture(IMG + "Login_Bg.png", WIDTH, HEIGHT, club())
# Other windows put their own content over this one, so it is out of focus.
picture(IMG + "LoginLayer_Bg.png", WIDTH, HEIGHT, room(WIDTH, HEIGHT), club().blur(5).brightness(.72))
picture(IMG + "LoginLayer_Girl.png", 440, 620, hostess().glow(alpha("#04060f", .55), 5))


def logo():
    """The name, with the black ball for its O, over a cue."""
    size, radius = 80, 33
    left, right = text_width("PELM", size, "display"), text_width("RA", size, "display")
    ball_x = (left - right) / 2
    name = group(title("PELM", size).at(ball_x - radius - 7 - left / 2),
                 title("RA", size).at(ball_x + radius + 8 + right / 2),
                 (circle(radius + 4, BRASS, "#4a2c08", 3) + ball(radius, 8, -12)).shadow(2, 4).at(ball_x))
    cue = group(path("M-196-5 196-2V2L-196 5Z", linear("#fff0cf", "#b98a48")),
                path("M-196-5.5-70-4.5V4.5L-196 5.5Z", WOOD),
                rect(6, 10, BRASS, x=-70), rect(10, 4.5, "#fff", x=194), rect(4, 4.5, "#3d9bf0", 1.5, x=201))
    return group(ellipse(200, 52, alpha("#04060f", .6), y=14).blur(12), name.at(0, -12), cue.shadow().at(0, 40),
                 text("B I L L I A R D S   C L U B", 21, "#dcebff", outline=INK).at(0, 66), sparkle(15).at(-168, -42))


picture(IMG + "LoginLayer_Logo.png", 440, 170, logo().at(0, -6).scale(.96))

picture(IMG + "App_Load_Res_Bg.png", 640, 40, well(636, 36, 18), rect(636, 36, None, 18, BRASS, 2))
picture(IMG + "App_Load_Res.png", 626, 26, bar(626, 26, "green"))
# It is shown in the middle of the screen, so the sign hangs low in it, clear of the hostess's face.
picture(IMG + "Load.png", 150, 360, group(rect(132, 46, alpha(INK, .88), 23, BRASS, 2).shadow(),
                                          row((ball(14, number) for number in (1, 2, 3)), 38)).at(0, 150))


def token(name, colour, glyph):
    picture(IMG + name, 52, 52, disc(23, colour, icon(glyph, 28, "#fff")).shadow(1, 1.5))


token("LoginLayer_Guest.png", "brown", "user")
token("LoginLayer_Facebook.png", "navy", "users")
token("LoginLayer_Offine.png", "navy", "robot")
picture(IMG + "LoginLayer_8Ball.png", 52, 52, ball(23, 8, -10).shadow(1, 1.5))

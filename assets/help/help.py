"""The pictures of the help windows."""
from baker.art import *
from desk._roles import role_ball


def page_dot(lit):
    return sphere(7, "#56b4ff").glow("#56b4ff", 1.5) if lit else circle(6, INK, "#5d77a8", 1.5)


common = Sheet("NormalTex.bundle/CommonRes/CommonRes_2.plist")
common.add("help_page_bpoint.png", 22, 22, page_dot(True))
common.add("help_page_gpoint.png", 22, 22, page_dot(False))
common.add("Help_Lightning.png", 180, 180, icon("bolt", 176, PALE))
common.add("Help_Endless.png", 180, 180, icon("heart", 176, PALE))

# For the [img] tags of help pages.
inline = Sheet("NormalTex.bundle/CommonHelp/CommonHelp_res.plist")
inline.add("CommonHelp_Coin.png", 28, 28, coin(13))
inline.add("CommonHelp_Gem.png", 28, 28, gem(13))
inline.add("CommonHelp_Star.png", 28, 28, star(13))

tabs = Sheet("NormalTex.bundle/CapHelp/CapHelp.plist")
tabs.add("CapHelp_Select.png", 140, 50, button(140, 50, "blue", radius=9))
tabs.add("CapHelp_barBg.png", 8, 30, rect(4, 30, alpha(PALE, .2), 2))
tabs.add("CapHelp_barNode.png", 8, 21, rect(8, 21, PALE, 4))

ICON = 60
puzzle = Sheet("NormalTex.bundle/DecodeHelp/DecodeHelp.plist")
puzzle.add("pageLight.png", 22, 22, page_dot(True))
puzzle.add("pageNor.png", 22, 22, page_dot(False))


def on_cloth(name, *piece):
    cloth = rect(56, 56, radial("#1f97ad", "#0f6278", reach=.7), 12)
    puzzle.add(name, ICON, ICON, cloth, group(piece).mask(cloth), rect(56, 56, None, 12, alpha(PALE, .5), 1.2))


for name, role in {"red": 1, "green": 2, "bule": 3, "black": 4}.items():
    on_cloth(f"{name}.png", role_ball(role, 19).shadow())
on_cloth("yellow.png", sphere(19, "#f7b916").shadow())
on_cloth("star.png", star(20).shadow())
on_cloth("h_button.png", circle(15, "#05070d"), ring(18, "#ffd95e", 4).glow("#ffd95e", 2))
on_cloth("u_button.png", disc(20, "orange", circle(8, "#fff")))
on_cloth("o_button.png", rect(60, 20, WOOD, y=-19), rect(40, 9, paint("gold"), 3, y=-5).glow("#ffd95e", 2))
on_cloth("two_button.png", disc(13, "violet").at(-11, -11), disc(13, "violet").fade(.5).at(11, 11))
puzzle.add("target.png", ICON, ICON, disc(27, "red", icon("target", 36)))
puzzle.add("return.png", ICON, ICON, disc(27, "blue", icon("undo", 32)))

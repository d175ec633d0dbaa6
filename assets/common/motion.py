"""The waiting ball and the glints of the money bar."""
from baker.art import *

spinner = Sheet("NormalTex.bundle/AnimationRes/BallRotate.plist")
spinner.run("AR_Ball_%d.png", 6, 84, 84, first=0, loop=True, draw=lambda t: group(
    ball(29, 8, 360 * t).shadow(1.5), (arc(38, step * 20, step * 20 + 8, alpha(PALE, step / 11), 4).rotate(360 * t)
                                       for step in range(1, 12))))


def glint(shape, r):
    """Light only, since it plays over the icon and its last frame stays on the screen."""
    def draw(t):
        stars = [sparkle(r * size).rotate(90 * t).scale(pulse(phase(t, start, start + .35))).at(x * r, y * r)
                 for x, y, size, start in ((-.6, -.6, .55, .05), (.65, .35, .45, .4), (.1, -.7, .4, .62))]
        return group(light_band(phase(t, .1, .6), 2 * r).mask(shape), stars)
    return draw


# The frames are placed a little off their icons' centres, which the offsets undo.
Sheet("NormalTex.bundle/OtherEffect/LobbyCoins.plist").run(
    "Lobby_Coin (%d).png", 65, 116, 116, lambda t: glint(circle(43), 43)(t).at(8, 6))
Sheet("NormalTex.bundle/OtherEffect/LobbyGems.plist").run(
    "Lobby_Gem (%d).png", 54, 144, 144, lambda t: glint(gem(58), 58)(t).at(2.6, -5.3))

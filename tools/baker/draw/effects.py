"""Light and motion. Functions of t take 0 to 1 and suit Sheet.run."""
import math
import random

from .svg import alpha, around, circle, group, lighter, linear, path, polar, polygon, radial, rect, ring

__all__ = ["burst", "confetti", "ease_in", "ease_out", "flame", "glow", "lerp", "light_band", "overshoot", "phase",
           "pulse", "rays", "scatter", "shine", "shockwave", "sparkle", "twinkles"]


def lerp(start, end, t):
    return start + (end - start) * t


def phase(t, start, end):
    """0 before start, 1 after end, and even in between."""
    return min(max((t - start) / (end - start), 0), 1)


def ease_in(t):
    return t * t


def ease_out(t):
    return 1 - (1 - t) ** 3


def overshoot(t):
    """From 0 to a little over 1 and back to 1."""
    return 1 + 2.7 * (t - 1) ** 3 + 1.7 * (t - 1) ** 2


def pulse(t):
    """0 at whole numbers and 1 half way between."""
    return .5 - .5 * math.cos(2 * math.pi * t)


def scatter(count, w, h, seed=1):
    """Repeatable (x, y, chance) inside w x h, with chance from 0 to 1."""
    dice = random.Random(seed)
    return [((dice.random() - .5) * w, (dice.random() - .5) * h, dice.random()) for _ in range(count)]


def glow(r, colour="#ffd95e", opacity=1):
    """A soft round light that ends at r."""
    return circle(r, radial(*(alpha(colour, opacity * level) for level in (1, .72, .36, .12, 0))))


def rays(r, colour="#fff", count=14, opacity=.5):
    """A sunburst that fades out at r."""
    fill = linear(alpha(colour, opacity), alpha(colour, 0), between=(0, 0, r * .96, 0))
    return around(polygon([(0, 0), polar(r, -90 / count), polar(r, 90 / count)], fill), count)


def sparkle(r, colour="#fff3b8"):
    """A four-pointed glint."""
    waist = r * .09
    points = f"M0 {-r}Q{waist} {-waist} {r} 0Q{waist} {waist} 0 {r}Q{-waist} {waist} {-r} 0Q{-waist} {-waist} 0 {-r}Z"
    return glow(r * .75, colour, .8) + path(points, radial("#fff", lighter(colour, .4)))


def twinkles(t, w, h, count=6, r=9, colour="#fff3b8", seed=1):
    """Glints that come and go inside w x h. It loops."""
    return group(sparkle(r, colour).scale(pulse(t + chance) ** 2).at(x, y)
                 for x, y, chance in scatter(count, w - 2 * r, h - 2 * r, seed))


def light_band(t, w):
    """A slanted streak that crosses a width w."""
    band = rect(w * .5, w * 3, linear(*(alpha("#fff", level) for level in (0, .25, .8, .25, 0)), angle=0))
    return band.rotate(25).at(lerp(-w, w, t))


def shine(art, t, w):
    """The drawing with a band of light sweeping across its width w."""
    return art + light_band(t, w).mask(art) if 0 < t < 1 else art


def shockwave(t, r, colour="#ffd95e"):
    """A ring that grows to r and thins away."""
    reach, width = r * .85 * lerp(.15, 1, ease_out(t)), r * lerp(.14, .02, t)
    return (ring(reach, colour, width * 1.6).blur(r * .04) + ring(reach, lighter(colour, .7), width * .5)).fade(1 - t)


def burst(t, r, colour="#ffd95e", count=14, seed=1):
    """A flash, a ring and flying sparks, all gone at t = 1."""
    sparks = [sparkle(r * lerp(.08, .17, size) * (1 - ease_in(t)), colour)
              .at(*polar(r * (.7 + far * .4) * ease_out(lerp(.06, 1, t)), 360 * (index + turn) / count))
              for index, (far, turn, size) in enumerate(scatter(count, 1, 1, seed))]
    flash = glow(r * lerp(.5, 1, ease_out(t)), colour) + rays(r, lighter(colour, .5), 10, .9).rotate(30 * t)
    return group((flash + glow(r * .4, "#fff")).fade((1 - t) ** 2), shockwave(t, r, colour), sparks)


def flame(t, h, colours=("#ff4d1a", "#ffa41f", "#fff3a8")):
    """A fire h tall, centred. It loops."""
    def tongue(index, colour):
        sway, lick = (wave(2 * math.pi * (t + index * .23)) for wave in (math.sin, math.cos))
        outline = (f"M0 48C-36 48-40 12-24 {-14 + 5 * lick:.1f}C-22-4-18 0-14 2C-18-20 {-6 - 6 * sway:.1f}-32 "
                   f"{9 * sway:.1f} {-46 + 3 * lick:.1f}C8-28 20-22 20-4C24-8 26-12 {27 + 3 * sway:.1f}-16"
                   "C40 14 34 48 0 48Z")
        return path(outline, colour).at(0, -48).scale(1 - index * .27).at(0, 48 - index * 2)
    return group(tongue(index, colour) for index, colour in enumerate(colours)).scale(h / 100)


def confetti(w, h, count=40, seed=1):
    colours = "#ffd95e", "#ff7a66", "#56b4ff", "#7fdc4e", "#e08bff"
    return group(rect(10, 3 + 3 * chance, colours[index % len(colours)], 1).rotate(chance * 720).at(x, y)
                 for index, (x, y, chance) in enumerate(scatter(count, w - 12, h - 12, seed)))

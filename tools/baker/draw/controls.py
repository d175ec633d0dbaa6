"""Buttons, panels and the other furniture. Each fills w x h, shadow included, and stretches as a nine-slice."""
from .palette import BRASS, INK, PALE, SLATE, metal, paint, tones
from .svg import alpha, circle, darker, group, lighter, linear, mix, path, polygon, radial, rect

__all__ = ["bar", "bubble", "button", "card", "frame", "knob", "panel", "plate", "ribbon", "room", "tab", "well"]

GLOSS = linear(alpha("#fff", .38), alpha("#fff", .04))


def _slab(w, h, colour, radius):
    light, dark = tones(colour)
    return group(rect(w, h, paint(colour), radius, darker(dark, .45), 1),
                 rect(w - 3, h / 2 - 1.5, GLOSS, radius - 1.5, y=.75 - h / 4).clip(rect(w - 2, h - 2, radius=radius)),
                 rect(w - 2, h - 2, None, radius - 1, linear(alpha("#fff", .55), alpha(light, .1)), 1))


def button(w, h, colour="blue", *face, pressed=False, radius=None):
    """A raised, glossy key with its face on it. radius=h gives a pill or a round button."""
    margin = min(4, h * .07)
    w, h = w - 2 * margin, h - 2.5 * margin
    radius = min(12, h * .24) if radius is None else min(radius, h / 2)
    lip = rect(w, h, darker(tones(colour)[1], .42), radius, y=margin * .25).shadow(margin * .3, margin * .3, .55)
    top = _slab(w, h, colour, radius) + (group(*face).shadow(.6, 1.2, .4) if face else "")
    return lip + (top.brightness(.8).at(0, margin * .2) if pressed else top.at(0, -margin * .45))


def panel(w, h, colour="navy", radius=18, edge="#6f9bd8", margin=6):
    """A window's body with a lit edge. edge=BRASS makes it precious."""
    w, h = w - 2 * margin, h - 2 * margin
    return group(margin and rect(w, h, "#000", radius, y=margin * .25).blur(margin * .33).fade(.6),
                 rect(w - 2, h - 2, paint(colour), radius, edge, 2),
                 rect(w - 6, h - 6, None, radius - 2, linear(alpha("#fff", .16), alpha("#fff", 0)), 1.5))


def well(w, h, radius=10, opacity=1):
    """A dark recess with a lit lower edge."""
    radius = min(radius, h / 2)
    return group(rect(w - 1.5, h - 1.5, linear("#0b1226", "#16213f"), radius).fade(opacity),
                 rect(w - 1.5, h - 1.5, None, radius, linear(alpha("#000", .5), (.6, alpha(PALE, .1)),
                                                             alpha(PALE, .42)), 1.3))


def plate(w, h, colour="navy", radius=10):
    """A flat, slightly raised row or tile."""
    return rect(w - 1.5, h - 1.5, paint(colour), radius, linear(alpha("#fff", .35), alpha("#000", .3)), 1.3)


def frame(w, h, colour="gold", radius=14, width=5):
    """A metal border with nothing inside."""
    inset = width + 1.5
    return group(rect(w - inset, h - inset, None, radius, darker(tones(colour)[1], .6), inset),
                 rect(w - inset, h - inset, None, radius, metal(colour), width),
                 rect(w - 3, h - 3, None, radius + width / 2 - 1, linear(alpha("#fff", .6), alpha("#fff", 0)), .8))


def card(w, h, *scene, caption=0):
    """A brass-edged panel that shows a scene through a window, with `caption` points left free below it."""
    window = rect(w - 30, h - 30 - caption, radius=12)
    return panel(w, h, edge=BRASS, radius=22) + group(*scene).clip(window).at(0, -caption / 2)


def bar(w, h, colour="green"):
    """The glossy fill of a progress bar. Its track is a well."""
    return _slab(w - 1, h - 1, colour, (h - 1) / 2)


def knob(r, colour="silver"):
    return circle(r, metal(colour), alpha("#fff", .8), 1).shadow(r * .08, r * .1)


def tab(w, h, selected=True):
    """Rounded on top and open below."""
    body = _slab(w - 2, h * 2, "blue", 12) if selected else plate(w, h * 2, "navy", 12)
    return body.at(0, h / 2 + 1).clip(rect(w, h))


def ribbon(w, h, colour="red"):
    """A banner with folded tails. Words fit in (w - 2h) x 0.7h, centred 0.1h above the middle."""
    dark, half, top, bottom = tones(colour)[1], w / 2 - h * .62, -h * .46, h * .26
    tail = polygon([(half - h * .3, -h * .22), (w / 2 - 2, -h * .22), (w / 2 - h * .3, h * .11), (w / 2 - 2, h * .44),
                    (half - h * .3, h * .44)], linear(dark, darker(dark, .3)), darker(dark, .55), 1)
    fold = polygon([(half, bottom), (half - h * .3, h * .44), (half - h * .3, bottom)], darker(dark, .6))
    trim = group(rect(2 * half - 2, h * .03, "#ffe9a6", y=y) for y in (top + h * .07, bottom - h * .07))
    return (tail + fold).mirrored() + _slab(2 * half, bottom - top, colour, 2).at(0, (top + bottom) / 2) + trim.fade(.8)


def bubble(w, h, colour="white", tail=-.3, radius=14):
    """A speech bubble whose tail points down at `tail` x w from the middle."""
    x, y, (light, dark) = tail * w, h / 2 - 16, tones(colour)
    fill = linear(light, dark, between=(0, -h / 2, 0, h / 2))
    edge = mix(darker(dark, .4), SLATE)

    def shape(*style):
        return (rect(w - 10, h - 19, style[0], radius, *style[1:], y=-5.5)
                + path(f"M{x - 9} {y}l{5 if tail < 0 else 13} 11L{x + 9} {y}Z", *style))
    return shape(edge, edge, 3).shadow(1.2, 1.5) + shape(fill)


def room(w, h, colour=SLATE):
    """The club's backdrop: a pool of light that falls off into the dark."""
    return rect(w, h, radial(lighter(colour, .02), INK, reach=.75))

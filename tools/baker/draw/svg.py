"""Shapes, paints and filters. In points from the centre, with y down; angles are clockwise degrees."""
import base64
import functools
import hashlib
import math
import re

import gi

from ..pipeline.records import PIXELS_PER_POINT

__all__ = ["Art", "alpha", "arc", "circle", "darker", "ellipse", "embed", "grain", "group", "lighter", "line", "linear",
           "mix", "path", "polar", "polygon", "radial", "rect", "ring", "row", "star_points", "around"]

_definitions = {}
_relative_gradients = {}  # paint -> (tag, attributes, stops), for those placed by their shape's box
_REFERENCE = re.compile(r"url\(#(d[0-9a-f]{12})\)")
_EVERYWHERE = 'x="-4000" y="-4000" width="8000" height="8000"'


def _define(tag, attributes, content):
    """A gradient, clip or filter, named by its content so that equal drawings give equal documents."""
    name = "d" + hashlib.sha1(f"{tag}{attributes}{content}".encode()).hexdigest()[:12]
    _definitions[name] = f'<{tag} id="{name}" {attributes}>{content}</{tag}>'
    return f"url(#{name})"


def document(width, height, layers):
    body, used = group(*layers), set()
    pending = _REFERENCE.findall(body)
    while pending:
        name = pending.pop()
        if name not in used:
            used.add(name)
            pending += _REFERENCE.findall(_definitions[name])
    return (f'<svg xmlns="http://www.w3.org/2000/svg" width="{round(width * PIXELS_PER_POINT)}" '
            f'height="{round(height * PIXELS_PER_POINT)}" viewBox="{-width / 2} {-height / 2} {width} {height}">'
            f'<defs>{"".join(_definitions[name] for name in sorted(used))}</defs>{body}</svg>').encode()


class Art(str):
    """A piece of SVG. `a + b` draws b over a; every method returns a new drawing."""

    def __add__(self, other):
        return Art(str(self) + other)

    def _wrap(self, attribute, value):
        return Art(f'<g {attribute}="{value}">{self}</g>')

    def filter(self, primitives):
        """Applies raw SVG filter primitives."""
        region = f'filterUnits="userSpaceOnUse" {_EVERYWHERE} color-interpolation-filters="sRGB"'
        return self._wrap("filter", _define("filter", region, primitives))

    def at(self, x, y=0):
        return self._wrap("transform", f"translate({x:.3f} {y:.3f})")

    def scale(self, x, y=None):
        """Negative factors mirror."""
        y = x if y is None else y
        return self._wrap("transform", f"scale({x:.5f} {y:.5f})") if min(abs(x), abs(y)) > 1e-3 else Art()

    def rotate(self, degrees):
        return self._wrap("transform", f"rotate({degrees:.3f})")

    def skew(self, degrees):
        """Leans to the right, like italics."""
        return self._wrap("transform", f"skewX({-degrees:.3f})")

    def fade(self, opacity):
        return self._wrap("opacity", f"{min(max(opacity, 0), 1):.3f}")

    def clip(self, shape):
        """Keeps what lies inside a plain shape (not a group: for that use mask)."""
        return self._wrap("clip-path", _define("clipPath", "", shape))

    def mask(self, art):
        """Keeps what the other drawing covers, by its opacity."""
        return self._wrap("mask", _define("mask", f'maskUnits="userSpaceOnUse" {_EVERYWHERE}', art.tint("#fff")))

    def cut(self, art):
        """Removes what the other drawing covers."""
        content = rect(8000, 8000) + art.tint("#000")
        return self._wrap("mask", _define("mask", f'maskUnits="userSpaceOnUse" {_EVERYWHERE}', content))

    def blur(self, radius):
        return self.filter(f'<feGaussianBlur stdDeviation="{radius:.3f}"/>')

    def tint(self, colour):
        """The silhouette in one colour."""
        red, green, blue, opacity = rgb(colour)
        return self.filter(f'<feColorMatrix values="0 0 0 0 {red:.3f} 0 0 0 0 {green:.3f} 0 0 0 0 {blue:.3f} '
                           f'0 0 0 {opacity:.3f} 0"/>')

    def grey(self):
        return self.filter('<feColorMatrix type="saturate" values="0"/>')

    def brightness(self, factor):
        return self.filter(f'<feColorMatrix values="{factor} 0 0 0 0 0 {factor} 0 0 0 0 0 {factor} 0 0 0 0 0 1 0"/>')

    def shadow(self, blur=2, down=2, opacity=.5):
        """A soft shadow towards the bottom right. Leave 2 x blur + down of room."""
        return self.tint(alpha("#000", opacity)).blur(blur).at(down * .35, down) + self

    def glow(self, colour="#ffd95e", blur=5, strength=1):
        """A halo of light behind. Leave 2.5 x blur of room."""
        return group(*[self.tint(colour).blur(blur)] * strength, self)

    def mirrored(self):
        """With its left-right mirror image."""
        return self + self.scale(-1, 1)


def group(*layers):
    """Joins drawings, or lists or generators of them. None and False are skipped."""
    return Art("".join(layer if isinstance(layer, str) else group(*layer) for layer in layers if layer))


def row(pieces, step):
    """Side by side, centred as a whole."""
    pieces = list(pieces)
    return group(piece.at((index - (len(pieces) - 1) / 2) * step) for index, piece in enumerate(pieces))


def around(art, count, start=0):
    """Copies turned about the origin at equal angles."""
    return group(art.rotate(start + 360 * index / count) for index in range(count))


def polar(radius, degrees):
    """The point at an angle from the right."""
    return radius * math.cos(math.radians(degrees)), radius * math.sin(math.radians(degrees))


def rgb(colour):
    """Red, green, blue and opacity from 0 to 1, of "#rgb", "#rgba", "#rrggbb" or "#rrggbbaa"."""
    text = colour[1:] if len(colour) > 5 else "".join(digit * 2 for digit in colour[1:])
    return tuple(value / 255 for value in bytes.fromhex(text.ljust(8, "f")))


def _colour(channels):
    return "#" + bytes(round(255 * min(max(value, 0), 1)) for value in channels).hex()


def alpha(colour, opacity):
    return _colour((*rgb(colour)[:3], opacity))


def mix(first, second, amount=.5):
    return _colour(a + (b - a) * amount for a, b in zip(rgb(first), rgb(second)))


def lighter(colour, amount=.3):
    return mix(colour, "#fff", amount)


def darker(colour, amount=.3):
    return mix(colour, "#000", amount)


def _stops(stops):
    placed = [stop if isinstance(stop, tuple) else (index / (len(stops) - 1), stop) for index, stop in enumerate(stops)]
    return "".join(f'<stop offset="{offset:.4f}" stop-color="{colour}"/>' for offset, colour in placed)


def _relative_gradient(*definition):
    paint = _define(*definition)
    _relative_gradients[paint] = definition
    return paint


def _pinned(paint, find_box):
    """Fixes a relative gradient to its shape here, because the renderer misjudges the box of a rotated shape."""
    if paint not in _relative_gradients:
        return paint
    tag, attributes, stops = _relative_gradients[paint]
    x, y, w, h = find_box()
    matrix = f"matrix({max(w, .1):.2f} 0 0 {max(h, .1):.2f} {x:.2f} {y:.2f})"
    return _define(tag, f'{attributes} gradientUnits="userSpaceOnUse" gradientTransform="{matrix}"', stops)


@functools.cache
def _path_box(data):
    gi.require_version("Rsvg", "2.0")
    from gi.repository import Rsvg

    svg = f'<svg xmlns="http://www.w3.org/2000/svg"><path id="p" d="{data}"/></svg>'
    viewport = Rsvg.Rectangle()
    viewport.width = viewport.height = 100
    box = Rsvg.Handle.new_from_data(svg.encode()).get_geometry_for_layer("#p", viewport)[2]
    return box.x, box.y, box.width, box.height


def linear(*stops, angle=90, between=None):
    """A gradient across the shape, downwards by default. A stop is a colour or (offset, colour).

    between=(x1, y1, x2, y2) fixes it in points instead, which a straight line needs.
    """
    x, y = polar(.5, angle)
    ends = between or (.5 - x, .5 - y, .5 + x, .5 + y)
    place = 'x1="{:.3f}" y1="{:.3f}" x2="{:.3f}" y2="{:.3f}"'.format(*ends)
    if between:
        return _define("linearGradient", place + ' gradientUnits="userSpaceOnUse"', _stops(stops))
    return _relative_gradient("linearGradient", place, _stops(stops))


def radial(*stops, centre=(.5, .5), reach=.5):
    """A gradient outwards; centre and reach are fractions of the shape's box."""
    return _relative_gradient("radialGradient", f'cx="{centre[0]}" cy="{centre[1]}" r="{reach}"', _stops(stops))


def _shape(element, find_box, fill, stroke, width, dash=None):
    fill, stroke = _pinned(fill, find_box), _pinned(stroke, find_box)
    outline = f' stroke="{stroke}" stroke-width="{width:.3f}" stroke-linejoin="round" stroke-linecap="round"'
    dashes = f' stroke-dasharray="{dash}"' if dash else ""
    return Art(f'<{element} fill="{fill or "none"}"{outline if stroke else ""}{dashes}/>')


def rect(w, h, fill="#fff", radius=0, stroke=None, width=1, x=0, y=0):
    """Centred on (x, y). As with every shape, fill may be None, a colour or a gradient."""
    corner = max(min(radius, w / 2, h / 2), 0)
    return _shape(f'rect x="{x - w / 2:.3f}" y="{y - h / 2:.3f}" width="{w:.3f}" height="{h:.3f}" rx="{corner:.3f}"',
                  lambda: (x - w / 2, y - h / 2, w, h), fill, stroke, width)


def ellipse(rx, ry, fill="#fff", stroke=None, width=1, x=0, y=0):
    return _shape(f'ellipse cx="{x:.3f}" cy="{y:.3f}" rx="{max(rx, 0):.3f}" ry="{max(ry, 0):.3f}"',
                  lambda: (x - rx, y - ry, 2 * rx, 2 * ry), fill, stroke, width)


def circle(r, fill="#fff", stroke=None, width=1, x=0, y=0):
    return ellipse(r, r, fill, stroke, width, x, y)


def ring(r, stroke="#fff", width=2):
    return circle(r, None, stroke, width)


def path(data, fill="#fff", stroke=None, width=1, dash=None):
    """SVG path data; dash is like "6 4"."""
    return _shape(f'path d="{data}"', lambda: _path_box(data), fill, stroke, width, dash)


def _through(points):
    return "M" + " ".join(f"{x:.2f} {y:.2f}" for x, y in points)


def polygon(points, fill="#fff", stroke=None, width=1):
    return path(_through(points) + "Z", fill, stroke, width)


def line(points, stroke="#fff", width=2, dash=None):
    return path(_through(points), None, stroke, width, dash)


def arc(r, start, end, stroke="#fff", width=2):
    """Clockwise from one angle to a larger one."""
    (x1, y1), (x2, y2) = polar(r, start), polar(r, min(end, start + 359.9))
    return path(f"M{x1:.3f} {y1:.3f}A{r} {r} 0 {int(end - start > 180)} 1 {x2:.3f} {y2:.3f}", None, stroke, width)


def star_points(r, inner=.5, tips=5):
    """Corners of a star with a tip at the top; inner=1 gives a regular polygon of twice as many corners."""
    return [polar(r * (inner if index % 2 else 1), 180 * index / tips - 90) for index in range(2 * tips)]


def grain(shape, frequency="1.1", strength=.2, colour="#000", seed=1):
    """Noise inside a shape, to lay over it: cloth by default, wood with frequency=".008 .35"."""
    red, green, blue, _ = rgb(colour)
    return shape.filter(f'<feTurbulence type="fractalNoise" baseFrequency="{frequency}" numOctaves="2" seed="{seed}"/>'
                        f'<feColorMatrix values="0 0 0 0 {red:.3f} 0 0 0 0 {green:.3f} 0 0 0 0 {blue:.3f} '
                        f'{strength} 0 0 0 {-strength * .28:.3f}"/><feComposite in2="SourceAlpha" operator="in"/>')


def embed(data, w, h, kind="svg+xml"):
    """The bytes of an SVG file (or, with kind="png", a PNG) fitted into w x h."""
    return Art(f'<image x="{-w / 2}" y="{-h / 2}" width="{w}" height="{h}" '
               f'href="data:image/{kind};base64,{base64.b64encode(data).decode()}"/>')

"""Words in pictures. They become outlines, so they can be measured, and centre on the height of capitals."""
import functools
import io
import subprocess
from pathlib import Path

import cairo
import gi

from ..pipeline.texts import traditional
from .palette import tones
from .svg import alpha, darker, embed, group, lighter, linear, path

__all__ = ["emoji", "flag", "font_file", "text", "text_width", "title"]

_FONTS = {"bold": "Lato, WenQuanYi Micro Hei Bold", "black": "Lato, WenQuanYi Micro Hei Heavy",
          "display": "League Spartan, Lato, WenQuanYi Micro Hei Ultra-Bold"}
_EM = 200  # outlines are taken at this size
_EMOJI_STRIKE = 109  # the one size the colour font holds
_COMMANDS = {cairo.PATH_MOVE_TO: "M", cairo.PATH_LINE_TO: "L", cairo.PATH_CURVE_TO: "C", cairo.PATH_CLOSE_PATH: "Z"}


class Words:
    def __init__(self, english, chinese):
        self.english, self.simplified, self.traditional = english, chinese, traditional(chinese).strip()


@functools.cache
def font_file(pattern):
    """The installed file of a fontconfig pattern such as "Lato:style=Bold"."""
    found = subprocess.run(["fc-list", "-f", "%{file}\n", pattern], capture_output=True, text=True, check=True).stdout
    if not found:
        raise LookupError(f"the font {pattern} is not installed")
    return Path(min(found.splitlines(), key=lambda file: (len(file), file)))


@functools.cache
def _trace(words, font):
    """Path segments and their box."""
    gi.require_versions({"Pango": "1.0", "PangoCairo": "1.0"})
    from gi.repository import Pango, PangoCairo

    # Cairo drops the letters that lie far outside the surface, so it must be as wide as the longest line.
    context = cairo.Context(cairo.ImageSurface(cairo.FORMAT_A8, 32000, 1))
    layout = PangoCairo.create_layout(context)
    layout.set_font_description(Pango.FontDescription(f"{_FONTS[font]} {_EM}px"))
    layout.set_text(words)
    PangoCairo.layout_line_path(context, layout.get_line(0))
    return list(context.copy_path()), context.path_extents()


def text_width(words, size, font="black"):
    left, _, right, _ = _trace(str(words), font)[1]
    return (right - left) * size / _EM


def _outline(words, size, font, width, align=0):
    """Path data and the size after fitting."""
    words = str(words)
    segments, (left, _, right, _) = _trace(words, font)
    if width:
        size *= min(1, width / max(text_width(words, size, font), 1e-6))
    _, top, _, bottom = _trace("国" if any(ord(letter) > 0x2e80 for letter in words) else "H", font)[1]
    origin = (left + (right - left) * (align + 1) / 2, (top + bottom) / 2)
    return "".join(_COMMANDS[kind] + " ".join(f"{(value - origin[index % 2]) * size / _EM:.2f}"
                                              for index, value in enumerate(values))
                   for kind, values in segments), size


def text(words, size, fill="#fff", font="black", width=None, align=0, outline=None):
    """One line, shrunk to `width` if need be. Fonts: bold, black, display. align: -1 starts at x = 0, 1 ends there."""
    data, size = _outline(words, size, font, width, align)
    return group(outline and path(data, outline, outline, size * .16), path(data, fill))


def title(words, size, colour="gold", font="display", width=None):
    """Thick, outlined, glossy lettering for headings and celebrations. It needs 1.3 x size of height."""
    data, size = _outline(words, size, font, width)
    light, dark = tones(colour)
    edge = darker(dark, .68)
    return group(path(data, edge, alpha("#000", .35), size * .2).at(size * .01, size * .08),
                 path(data, edge, edge, size * .15).at(0, size * .04), path(data, edge, edge, size * .15),
                 path(data, darker(dark, .2)).at(0, size * .03),
                 path(data, linear(lighter(light, .8), (.45, light), dark), alpha("#fff", .4), size * .012))


def emoji(character, size):
    """From Noto Color Emoji; sharp up to about 70 points."""
    from PIL import Image, ImageDraw, ImageFont

    image, stream = Image.new("RGBA", (136, 128)), io.BytesIO()
    font = ImageFont.truetype(str(font_file("Noto Color Emoji")), _EMOJI_STRIKE)
    ImageDraw.Draw(image).text((0, 0), character, font=font, embedded_color=True)
    image.save(stream, "PNG")
    return embed(stream.getvalue(), size, size, "png")


def flag(country, width):
    """The 4:3 flag of a two-letter country code."""
    return embed(Path(f"/usr/share/iso-flags-svg/country-4x3/{country.lower()}.svg").read_bytes(), width, width * .75)

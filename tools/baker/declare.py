"""How a script puts things into the resource tree. Paths are those the game asks for; sizes are points."""
import plistlib
import subprocess
import tempfile
from pathlib import Path
from xml.sax.saxutils import escape

from .draw.controls import button
from .draw.lettering import Words, title
from .draw.svg import document, group, rgb
from .pipeline.scripts import Run

__all__ = ["IMG", "NUM", "PARTICLE", "Sheet", "animations", "copy", "digits", "particles", "picture", "run_tool",
           "source", "sources", "worded_picture", "write"]

IMG = "OtherImage.bundle/OtherImg/"
NUM = "OtherImage.bundle/Num/"
PARTICLE = "OtherImage.bundle/Particle/"


def write(path, data):
    """A file with these bytes or this text."""
    Run.current.add_bytes(path, data.encode() if isinstance(data, str) else data)


def source(name):
    """The Path of a file beside the script (or an absolute one). The script runs again when it changes."""
    path = Run.current.script.parent / name
    Run.current.depend_on(path)
    return path


def sources(pattern):
    """The files beside the script that match a glob, in order. The script runs again when any comes or changes."""
    folder, steps = Run.current.script.parent, pattern.split("/")
    Run.current.depend_on(folder)
    for depth in range(1, len(steps)):
        for searched in folder.glob("/".join(steps[:depth])):
            Run.current.depend_on(searched)
    return [source(path) for path in sorted(folder.glob(pattern)) if path.is_file()]


def copy(name, path):
    write(path, source(name).read_bytes())


def run_tool(program, *arguments, into=""):
    """Runs a program of the build in an empty folder. Whatever it writes there goes to `into` in the tree.

    Pass inputs as source(...) or *sources(...). The area's CMakeLists.txt says add_dependencies(resources PROGRAM).
    """
    with tempfile.TemporaryDirectory() as folder:
        result = subprocess.run([source(Run.current.tools / program), *map(str, arguments)], cwd=folder,
                                stdout=subprocess.PIPE, stderr=subprocess.STDOUT, text=True)
        if result.returncode:
            raise RuntimeError(f"{program} failed\n{result.stdout}")
        for path in sorted(Path(folder).rglob("*")):
            if path.is_file():
                write(str(Path(into) / path.relative_to(folder)), path.read_bytes())


def picture(path, width, height, *layers):
    """A PNG or JPEG file of its own. The origin is its centre and y runs down."""
    Run.current.add_recipe(path, None, "jpg" if path.endswith(".jpg") else "png", document(width, height, layers))


def _language_variants(name, english, chinese):
    stem = name.removesuffix(".png")
    words = Words(english, chinese)
    return (name, words.english), (f"{stem}_hans.png", words.simplified), (f"{stem}_hant.png", words.traditional)


def worded_picture(path, width, height, english, chinese, draw):
    """The picture draw(words), with its "_hans" and "_hant" variants."""
    for name, words in _language_variants(path, english, chinese):
        picture(name, width, height, draw(words))


class Sheet:
    """Frames of the sheet at `path`. Several scripts may add to the same sheet."""

    def __init__(self, path):
        self.path = path

    def add(self, name, width, height, *layers):
        Run.current.add_recipe(self.path, name, "png", document(width, height, layers))

    def worded(self, name, width, height, english, chinese, draw=None):
        """The frame draw(words), by default a gold title, with its "_hans" and "_hant" variants."""
        for variant, words in _language_variants(name, english, chinese):
            self.add(variant, width, height, draw(words) if draw else title(words, height * .62, width=width - 16))

    def button(self, normal, pressed, width, height, colour, *face, radius=None):
        """Both states of a button. The face (an icon, a text) sinks with it."""
        for name, down in (normal, False), (pressed, True):
            self.add(name, width, height, button(width, height, colour, *face, pressed=down, radius=radius))

    def states(self, normal, pressed, width, height, *layers):
        """Any drawing as a button: the pressed frame is darker and sits lower."""
        self.add(normal, width, height, *layers)
        self.add(pressed, width, height, group(*layers).brightness(.78).at(0, 1.5))

    def run(self, pattern, count, width, height, draw, first=1, loop=False):
        """The frames pattern % first, ... of draw(t); returns their names.

        t runs from 0 to 1 and, for a loop, stops one step short of 1.
        """
        names = [pattern % (first + index) for index in range(count)]
        for index, name in enumerate(names):
            self.add(name, width, height, draw(index / (count if loop else max(count - 1, 1))))
        return names


def animations(file, sheet, **runs):
    """String.bundle/FILE for AnimatePacker: animations("Burst.xml", sheet, Burst=(seconds_a_frame, frame_names))."""
    lines = ['<?xml version="1.0" encoding="UTF-8"?>', "<animations>", f"  <plist>{escape(sheet.path)}</plist>"]
    for name, (delay, frames) in runs.items():
        lines += ["  <animation>", f"    <name>{escape(name)}</name>", f"    <delay>{delay}</delay>",
                  "    <flipX>false</flipX>", "    <flipY>false</flipY>",
                  *(f"    <spriteFrame>{escape(frame)}</spriteFrame>" for frame in frames), "  </animation>"]
    write("String.bundle/" + file, "\n".join(lines + ["</animations>", ""]))


def digits(path, width, height, colour="gold", glyphs="0123456789"):
    """A digit strip of cells width x height. For a strip that starts at "/", pass glyphs="+0123456789"."""
    size = min(height * .92, width * 1.42)
    cells = [title(glyph, size, colour, font="black", width=width * .84).at((index + .5 - len(glyphs) / 2) * width,
                                                                            -height * .03)
             for index, glyph in enumerate(glyphs)]
    picture(path, width * len(glyphs), height, *cells)


def _varied(key, value):
    middle, variance = value if isinstance(value, tuple) else (value, 0)
    return {key: float(middle), key + "Variance": float(variance)}


def _colour_keys(prefix, colour, variance):
    keys = {}
    for channel, value in zip(("Red", "Green", "Blue", "Alpha"), rgb(colour)):
        keys.update(_varied(prefix + channel, (value, 0 if channel == "Alpha" else variance)))
    return keys


def particles(path, art, count=60, life=1, duration=-1, rate=None, size=24, end_size=None, colour="#fff",
              end_colour=None, colour_variance=0, angle=(90, 180), speed=100, gravity=(0, 0), box=(0, 0), spin=0,
              end_spin=None, radial=0, tangential=0, radius=None, end_radius=0, turn=0, additive=True):
    """A particle file and its picture; `art` fills 32 x 32 points. Most numbers may be (middle, variance).

    y is up here. Particles fade out unless `end_colour` says otherwise. With a `duration`, all `count` are born in
    that time. Giving `radius` makes a radial emitter that turns by `turn` degrees a second.
    """
    texture = path.removesuffix(".plist") + ".png"
    picture(texture, 32, 32, art)
    keys = {"textureFileName": texture.rpartition("/")[2], "additive": additive, "maxParticles": count,
            "emitterType": int(radius is not None), "duration": float(duration),
            "gravityX": float(gravity[0]), "gravityY": float(gravity[1]),
            "sourceXVariance": box[0] / 2, "sourceYVariance": box[1] / 2}
    for key, value in dict(life=life, angle=angle, speed=speed, startSize=size, startSpin=spin,
                           endSize=size if end_size is None else end_size,
                           endSpin=spin if end_spin is None else end_spin,
                           radialAcceleration=radial, tangentialAcceleration=tangential,
                           startRadius=radius or 0, endRadius=end_radius, rotatePerSecond=turn).items():
        keys.update(_varied(key, value))
    keys["emissionRate"] = float(rate or count / (duration if duration > 0 else keys["life"]))
    keys.update(_colour_keys("start", colour, colour_variance))
    keys.update(_colour_keys("end", end_colour or colour, colour_variance))
    if not end_colour:
        keys["endAlpha"] = 0.0
    write(path, plistlib.dumps(keys))

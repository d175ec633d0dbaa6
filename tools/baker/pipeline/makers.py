"""The slow steps, each from a payload to the bytes of a file. Any edit here rebakes everything.

Libraries are imported on use, so that a bake with nothing to do starts at once.
"""
import io
import json
import subprocess
import tempfile
from pathlib import Path


def _encode(image, kind, **options):
    stream = io.BytesIO()
    image.save(stream, kind, **options)
    return stream.getvalue()


def _rasterise(svg):
    import cairo
    import gi
    gi.require_version("Rsvg", "2.0")
    from gi.repository import Rsvg
    from PIL import Image

    handle = Rsvg.Handle.new_from_data(svg)
    _, width, height = handle.get_intrinsic_size_in_pixels()
    size = round(width), round(height)
    surface = cairo.ImageSurface(cairo.FORMAT_ARGB32, *size)
    viewport = Rsvg.Rectangle()
    viewport.width, viewport.height = size
    handle.render_document(cairo.Context(surface), viewport)
    return Image.frombuffer("RGBA", size, bytes(surface.get_data()), "raw", "BGRa", surface.get_stride())


def png(svg, _cache):
    return _encode(_rasterise(svg), "PNG", compress_level=3)


def jpg(svg, _cache):
    return _encode(_rasterise(svg).convert("RGB"), "JPEG", quality=92)


def mp3(wav, _cache):
    with tempfile.TemporaryDirectory() as folder:
        result = Path(folder) / "sound.mp3"
        subprocess.run(["lame", "--quiet", "-t", "-m", "m", "-b", "128", "-", result], input=wav, check=True)
        return result.read_bytes()


def atlas(layout, cache):
    """Pastes frames into one texture, each with its edge pixels repeated so that filtering finds no neighbour."""
    import numpy
    from PIL import Image

    size, border, places = json.loads(layout)
    texture = Image.new("RGBA", size)
    for blob, x, y in places:
        pixels = numpy.asarray(Image.open(cache.path(blob)).convert("RGBA"))
        padded = numpy.pad(pixels, ((border, border), (border, border), (0, 0)), "edge")
        texture.paste(Image.fromarray(padded), (x - border, y - border))
    return _encode(texture, "PNG", compress_level=3)

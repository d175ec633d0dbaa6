"""Packs frames into sheets. Any number of scripts may add frames to one sheet."""
import json
import plistlib
import struct
from pathlib import PurePosixPath

from .cache import recipe_key
from .records import BakeError, Output, Recipe

BORDER = 2
MAX_SIDE = 4096


def _png_size(path):
    with open(path, "rb") as file:
        return struct.unpack(">II", file.read(24)[16:])


def _shelve(sizes, width):
    """Rows of frames, tallest first. Returns each frame's corner and the size of the whole."""
    corners, x, y, row_height, right = {}, 0, 0, 0, 0
    for name in sorted(sizes, key=lambda name: (-sizes[name][1], name)):
        cell_width, cell_height = (side + 2 * BORDER for side in sizes[name])
        if x and x + cell_width > width:
            x, y, row_height = 0, y + row_height, 0
        corners[name] = x + BORDER, y + BORDER
        x += cell_width
        row_height, right = max(row_height, cell_height), max(right, x)
    return corners, (right, y + row_height)


def _tightest(sizes, origin):
    layouts = [_shelve(sizes, width) for width in range(256, MAX_SIDE + 1, 256)]
    fitting = [layout for layout in layouts if max(layout[1]) <= MAX_SIDE]
    if not fitting:
        raise BakeError(f"{origin}: the sheet does not fit {MAX_SIDE} x {MAX_SIDE} pixels")
    return min(fitting, key=lambda layout: layout[1][0] * layout[1][1] + max(layout[1]) ** 2 / 8)


def pack(path, frames, cache):
    """Returns the sheet's two files, and the recipe of its texture by key."""
    origin = frames[-1].origin
    blobs = {frame.frame: frame.blob for frame in frames}
    sizes = {name: _png_size(cache.path(blob)) for name, blob in blobs.items()}
    corners, size = _tightest(sizes, origin)
    texture = PurePosixPath(path).with_suffix(".png")
    listing = plistlib.dumps({
        "frames": {name: dict(zip(("x", "y", "width", "height"), corners[name] + sizes[name])) for name in sizes},
        "metadata": {"textureFileName": texture.name},
    })
    places = [(blobs[name], *corner) for name, corner in corners.items()]
    recipe = Recipe("atlas", json.dumps([size, BORDER, places]).encode(), origin)
    key = recipe_key(recipe)
    return [Output(path, None, cache.add(listing), origin), Output(str(texture), None, key, origin)], {key: recipe}

"""Contact sheets: baked pictures side by side with their names and sizes, at one pixel a point or larger."""
import re

from PIL import Image, ImageDraw, ImageFont

from .oven import read_manifest
from .records import PIXELS_PER_POINT, BakeError, Output

WIDTH = 1400
PAGE_HEIGHT = 1000  # a page ends with the row that passes this
GAP = 10
CAPTION = 26
LARGEST_SIDE = 480  # points; bigger pictures are shown reduced
RUN_SAMPLES = 8
BACKGROUND = "#27375c"
_NUMBERED_FRAME = re.compile(r" \(\d+\)\.png$")


def _pictures(tree, wanted):
    """Outputs whose name or whose source's path below assets/ matches; a long frame run is thinned out."""
    runs = {}
    for source in read_manifest(tree)["sources"].values():
        for output in (Output(*fields) for fields in source["outputs"]):
            name = output.frame or output.path
            script = output.origin.rpartition("/assets/")[2]
            if name.endswith((".png", ".jpg")) and (wanted.match(script) or wanted.search(name)):
                runs.setdefault(_NUMBERED_FRAME.sub("", name), []).append(output)
    return [output for run in runs.values() for output in run[::-(-len(run) // RUN_SAMPLES)]]


def _tile(output, cache, zoom, font):
    image = Image.open(cache.path(output.blob)).convert("RGBA")
    width, height = (side / PIXELS_PER_POINT for side in image.size)
    factor = zoom * min(1, LARGEST_SIDE / max(width, height))
    image = image.resize((max(1, round(width * factor)), max(1, round(height * factor))), Image.LANCZOS)
    caption = f"{(output.frame or output.path).rpartition('/')[2][:-4][-24:]}\n{width:g}x{height:g}"
    caption_width = max(round(font.getlength(line)) for line in caption.split("\n"))
    tile = Image.new("RGBA", (max(image.width, caption_width), image.height + CAPTION), BACKGROUND)
    tile.alpha_composite(image, ((tile.width - image.width) // 2, 0))
    ImageDraw.Draw(tile).multiline_text((0, image.height), caption, "#8bbaf5", font, spacing=1)
    return tile


def _pages(tiles):
    """Lists of (tile, x, y)."""
    pages, x, y, bottom = [[]], GAP, GAP, 0
    for tile in sorted(tiles, key=lambda tile: tile.height // 40):
        if x > GAP and x + tile.width > WIDTH:
            x, y = GAP, bottom + GAP
        if y > PAGE_HEIGHT:
            pages.append([])
            y, bottom = GAP, 0
        pages[-1].append((tile, x, y))
        x, bottom = x + tile.width + GAP, max(bottom, y + tile.height)
    return pages


def write(tree, cache, pattern, zoom, destination):
    """Further pages go to NAME-2.png and so on."""
    font = ImageFont.truetype(str(tree / "String.bundle/App_en.ttf"), 10)
    tiles = [_tile(output, cache, zoom, font) for output in _pictures(tree, re.compile(pattern))]
    if not tiles:
        raise BakeError(f"no picture matches '{pattern}'")
    destination.parent.mkdir(parents=True, exist_ok=True)
    for number, places in enumerate(_pages(tiles), 1):
        page = Image.new("RGB", (WIDTH, max(y + tile.height for tile, _, y in places) + GAP), "#1a2749")
        for tile, x, y in places:
            page.paste(tile, (x, y))
        file = destination if number == 1 else destination.with_stem(f"{destination.stem}-{number}")
        page.save(file)
        print(file)

"""The command line of tools/baker/bake."""
import argparse
import sys
from pathlib import Path

from . import audit
from .cache import Cache, default_folder
from .oven import Oven
from .records import BakeError

_ROOT = Path(__file__).resolve().parents[3]


def _absolute(text):
    return Path(text).resolve()


def _parse_arguments():
    parser = argparse.ArgumentParser(prog="bake", description="Bakes assets/ into a resource tree.")
    parser.add_argument("--assets", type=_absolute, default=_ROOT / "assets", help="the sources")
    parser.add_argument("--out", type=_absolute, default=_ROOT / "build/dev/res", help="the tree")
    parser.add_argument("--tools", type=_absolute, help="the build's programs; by default bin/ beside the tree")
    parser.add_argument("--contact", nargs=2, metavar=("PATTERN", "FILE"),
                        help="also write a contact sheet of an area, a script or the names that match")
    parser.add_argument("--zoom", type=float, default=1, help="pixels a point on the contact sheet")
    parser.add_argument("--audit", nargs="+", type=_absolute, metavar="FOLDER",
                        help="do not bake: list the names in this code that the tree lacks")
    return parser.parse_args()


def _bake(options):
    cache = Cache(default_folder())
    written = Oven(options.assets, options.out, options.tools or options.out.with_name("bin"), cache).bake()
    if written:
        print(f"baked {written} files into {options.out}")
    if options.contact:
        from . import contact
        contact.write(options.out, cache, options.contact[0], options.zoom, Path(options.contact[1]))


def main():
    options = _parse_arguments()
    try:
        if not options.audit:
            _bake(options)
        elif faults := audit.missing(options.out, options.audit):
            raise BakeError("\n".join(faults))
    except BakeError as error:
        print(error, file=sys.stderr)
        return 1
    return 0

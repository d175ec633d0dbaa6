"""What the stages of a bake hand to each other."""
import collections
import os

PIXELS_PER_POINT = 2

# One file of the tree or, when `frame` is set, one frame of the sheet at `path`.
# `blob` is its key in the cache and `origin` the "file:line" that declared it.
Output = collections.namedtuple("Output", "path frame blob origin")

# How to make a blob: the name of a function in makers.py and the bytes to give it.
Recipe = collections.namedtuple("Recipe", "maker payload origin")


class BakeError(Exception):
    """A fault in a source. The message starts with its file and line."""


def stamp(path):
    """Changes whenever the file, or the folder's list of entries, does."""
    try:
        status = os.stat(path)
    except FileNotFoundError:
        return None
    return [status.st_mtime_ns, status.st_size]


def write_atomically(path, data):
    path.parent.mkdir(parents=True, exist_ok=True)
    aside = path.with_name(f".{path.name}.{os.getpid()}")
    aside.write_bytes(data)
    aside.replace(path)

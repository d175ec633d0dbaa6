"""Baked bytes by content, shared between checkouts and presets. It may be deleted between bakes."""
import functools
import hashlib
import os
from pathlib import Path

from .records import write_atomically


def default_folder():
    home = os.environ.get("XDG_CACHE_HOME") or Path.home() / ".cache"
    return Path(os.environ.get("PELMORA_BAKE_CACHE") or Path(home) / "pelmora-baker")


@functools.cache
def _makers_source():
    return Path(__file__).with_name("makers.py").read_bytes()


def recipe_key(recipe):
    """Depends on what is drawn and on the renderer, but not on the code that composed the drawing."""
    return hashlib.sha1(_makers_source() + recipe.maker.encode() + recipe.payload).hexdigest()


class Cache:
    def __init__(self, folder):
        self.folder = Path(folder)

    def path(self, key):
        return self.folder / key[:2] / key[2:]

    def has(self, key):
        return os.path.exists(f"{self.folder}/{key[:2]}/{key[2:]}")

    def read(self, key):
        return self.path(key).read_bytes()

    def write(self, key, data):
        write_atomically(self.path(key), data)

    def add(self, data):
        """Stores finished bytes and returns their key."""
        key = hashlib.sha1(data).hexdigest()
        if not self.has(key):
            self.write(key, data)
        return key

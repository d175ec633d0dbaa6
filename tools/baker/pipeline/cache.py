"""Baked bytes by content, shared between checkouts and presets. It may be deleted between bakes."""
import functools
import hashlib
import os
import pwd
from pathlib import Path

from .records import write_atomically


def _absolute_or_none(path):
    return Path(path) if path and os.path.isabs(path) else None


def default_folder():
    """A relative HOME or XDG_CACHE_HOME means nothing, as for the game: the home is then the account's own."""
    chosen = os.environ.get("PELMORA_BAKE_CACHE")
    if chosen:
        return Path(chosen)
    home = _absolute_or_none(os.environ.get("HOME")) or Path(pwd.getpwuid(os.getuid()).pw_dir)
    return (_absolute_or_none(os.environ.get("XDG_CACHE_HOME")) or home / ".cache") / "pelmora-baker"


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

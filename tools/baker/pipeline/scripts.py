"""Runs one script of assets/ and gathers what it declares. Each script gets a process of its own."""
import runpy
import sys
import traceback
from pathlib import Path

from .cache import recipe_key
from .records import BakeError, Output, Recipe, stamp

_BAKER = Path(__file__).resolve().parent.parent


class Run:
    """The script being run. The functions of baker.declare report to `Run.current`."""

    current = None

    def __init__(self, script, assets, tools, cache):
        self.script, self.assets, self.tools, self.cache = script, assets, tools, cache
        self.outputs, self.recipes, self.inputs = [], {}, {}

    def depend_on(self, path):
        self.inputs.setdefault(str(path), stamp(path))

    def add_bytes(self, path, data):
        self.outputs.append(Output(path, None, self.cache.add(data), self._caller()))

    def add_recipe(self, path, frame, maker, payload):
        recipe = Recipe(maker, payload, self._caller())
        key = recipe_key(recipe)
        if not self.cache.has(key):
            self.recipes[key] = recipe
        self.outputs.append(Output(path, frame, key, recipe.origin))

    def execute(self):
        Run.current = self
        sys.path[:0] = [str(self.script.parent), str(self.assets)]
        self.depend_on(self.script)
        try:
            runpy.run_path(str(self.script), run_name="__main__")
        except SyntaxError as error:
            raise BakeError(f"{error.filename}:{error.lineno}: {error.msg}") from None
        except Exception as error:
            place = self._innermost(reversed(list(traceback.walk_tb(error.__traceback__))))
            raise BakeError(f"{place}: {type(error).__name__}: {error}") from None
        self._depend_on_modules()
        return self

    def _depend_on_modules(self):
        for module in list(sys.modules.values()):
            file = vars(module).get("__file__") or ""
            if file.startswith((str(self.assets), str(_BAKER))):
                self.depend_on(file)

    def _caller(self):
        return self._innermost(traceback.walk_stack(None))

    def _innermost(self, frames):
        for frame, line in frames:
            if frame.f_code.co_filename.startswith(str(self.assets)):
                return f"{frame.f_code.co_filename}:{line}"
        return f"{self.script}:1"

"""A bake: run the scripts that changed, make what the cache lacks, and only then touch the tree."""
import collections
import json
import multiprocessing
from pathlib import Path

from . import makers, sheets, texts
from .records import BakeError, Output, stamp, write_atomically
from .scripts import Run

PLAIN_FOLDER = "files"


def manifest_path(tree):
    """Where a bake remembers its inputs and outputs: beside the tree, so that it is not installed."""
    return tree.with_name(tree.name + ".json")


def read_manifest(tree):
    try:
        return json.loads(manifest_path(tree).read_text())
    except (FileNotFoundError, ValueError):
        return {"sources": {}, "files": {}}


def _make(job):
    key, recipe, cache = job
    try:
        cache.write(key, getattr(makers, recipe.maker)(recipe.payload, cache))
    except Exception as error:
        raise BakeError(f"{recipe.origin}: {error}") from None


def _in_parallel(function, items, **options):
    if not items:
        return []
    with multiprocessing.Pool(min(len(items), multiprocessing.cpu_count()), **options) as pool:
        return pool.map(function, items, chunksize=1)


def _reject_clashes(outputs):
    """A name is declared once. Only an identical frame may stand in several sheets."""
    seen = {}
    for output in outputs:
        name = output.frame or output.path
        first = seen.setdefault(name, output)
        if first is not output and (first.path == output.path or first.blob != output.blob):
            raise BakeError(f"{output.origin}: {name} is already made at {first.origin}")


class Oven:
    def __init__(self, assets, tree, tools, cache):
        self.assets, self.tree, self.tools, self.cache = assets, tree, tools, cache
        self.previous = read_manifest(tree)
        self.sources = {}  # source path -> {"inputs": {path: stamp}, "outputs": [Output]}

    def bake(self):
        """Returns how many files of the tree were written."""
        scripts, text_files, plain_files = self._find_sources()
        self._run_scripts(scripts)
        self._gather_texts(text_files)
        for path, name in plain_files:
            self._gather_plain(path, name)
        outputs = [Output(*output) for _, source in sorted(self.sources.items()) for output in source["outputs"]]
        _reject_clashes(outputs)
        files = [output for output in outputs if not output.frame] + self._pack_sheets(outputs)
        _reject_clashes(files)
        return self._write_tree({file.path: file.blob for file in files})

    def _find_sources(self):
        scripts, text_files, plain_files = [], [], []
        for path in sorted(self.assets.glob("*/**/*")):
            _, *inside = path.relative_to(self.assets).parts
            if path.name.startswith(".") or path.is_dir():
                continue
            if inside[0] == PLAIN_FOLDER:
                plain_files.append((path, "/".join(inside[1:])))
            elif path.suffix == ".py" and not path.name.startswith("_"):
                scripts.append(path)
            elif path.suffix == ".texts":
                text_files.append(path)
        return scripts, text_files, plain_files

    def _reuse(self, name):
        """Takes over the last bake's result for a source when none of its inputs has changed."""
        source = self.previous["sources"].get(str(name))
        fresh = (source and all(stamp(path) == old for path, old in source["inputs"].items())
                 and all(self.cache.has(Output(*output).blob) for output in source["outputs"]))
        if fresh:
            self.sources[str(name)] = source
        return fresh

    def _run_scripts(self, scripts):
        stale = [Run(script, self.assets, self.tools, self.cache) for script in scripts if not self._reuse(script)]
        recipes = {}
        for run in _in_parallel(Run.execute, stale, maxtasksperchild=1):
            self.sources[str(run.script)] = {"inputs": run.inputs, "outputs": run.outputs}
            recipes.update(run.recipes)
        self._make_missing(recipes)

    def _gather(self, name, inputs, path, make):
        if not self._reuse(name):
            stamps = {str(file): stamp(file) for file in inputs}
            output = Output(path, None, self.cache.add(make()), f"{inputs[0]}:1")
            self.sources[str(name)] = {"inputs": stamps, "outputs": [output]}

    def _gather_texts(self, files):
        name = " ".join(["texts", *map(str, files)])
        self._gather(name, [*files, Path(texts.__file__)], texts.DICTIONARY, lambda: texts.build(files))

    def _gather_plain(self, path, name):
        self._gather(path, [path], name, path.read_bytes)

    def _pack_sheets(self, outputs):
        by_sheet = collections.defaultdict(list)
        for output in outputs:
            if output.frame:
                by_sheet[output.path].append(output)
        files, recipes = [], {}
        for path, frames in by_sheet.items():
            sheet_files, recipe = sheets.pack(path, frames, self.cache)
            files += sheet_files
            recipes.update(recipe)
        self._make_missing(recipes)
        return files

    def _make_missing(self, recipes):
        _in_parallel(_make, [(key, recipe, self.cache) for key, recipe in recipes.items() if not self.cache.has(key)])

    def _write_tree(self, files):
        old = self.previous["files"]
        changed = [path for path in files if old.get(path) != files[path] or not (self.tree / path).exists()]
        removed = old.keys() - files.keys()
        if changed or removed:
            # An interrupted bake must not trust the files it was about to replace.
            self._save_manifest({**old, **dict.fromkeys([*changed, *removed])})
        for path in changed:
            write_atomically(self.tree / path, self.cache.read(files[path]))
        for path in removed:
            (self.tree / path).unlink(missing_ok=True)
        self._save_manifest(files)
        return len(changed)

    def _save_manifest(self, files):
        write_atomically(manifest_path(self.tree), json.dumps({"sources": self.sources, "files": files}).encode())

"""Finds resource names and text keys that the code spells out but the tree does not hold."""
import plistlib
import re

from .oven import read_manifest
from .records import Output
from .texts import DICTIONARY

EXEMPTION = "not a resource"
_SOURCE_SUFFIXES = (".h", ".cpp", ".lua", ".ExportJson")
_TOKEN = re.compile(r"""//.*|^\s*--.*|'"'|"((?:[^"\\]|\\.)*)\"""")
_FILE_NAME = re.compile(r".+\.(png|jpg|plist|mp3|wav|ttf|xml|ExportJson)")
_KEY = re.compile(r"KEY_\S+")
_NUMBER_FIELD = r"%[-0-9.]*(?:hh|h|ll|l|z)?[diu]"
_ANY_FIELD = r"%s|\{[^}]*\}"


def _holdings(tree):
    """Every file, frame and key, one a line."""
    manifest = read_manifest(tree)
    frames = [Output(*fields).frame for source in manifest["sources"].values() for fields in source["outputs"]]
    keys = plistlib.loads((tree / DICTIONARY).read_bytes())
    return "\n".join([*manifest["files"], *filter(None, frames), *keys])


def _pattern(literal):
    """A format needs one resource that fits it. A literal may also be the end of a path or a piece of a name."""
    pieces = re.split(f"({_NUMBER_FIELD}|{_ANY_FIELD})", literal)
    body = "".join(re.escape(piece) if index % 2 == 0 else r"-?\d+" if re.fullmatch(_NUMBER_FIELD, piece) else ".*"
                   for index, piece in enumerate(pieces))
    start = "(?:^|/)" if literal[0].isalnum() else ""
    return start + body + ("" if literal.endswith("_") else "$")


def _literals(path):
    for number, line in enumerate(path.read_text(encoding="utf-8", errors="replace").splitlines(), 1):
        if EXEMPTION not in line:
            for literal in filter(None, _TOKEN.findall(line)):
                if _FILE_NAME.fullmatch(literal) or _KEY.fullmatch(literal):
                    yield number, literal


def missing(tree, folders):
    """One "file:line: message" for each literal under the folders that names nothing."""
    holdings = _holdings(tree)
    exact = set(holdings.split("\n"))
    files = sorted(path for folder in folders for path in folder.rglob("*") if path.suffix in _SOURCE_SUFFIXES)
    return [f'{path}:{number}: no resource for "{literal}"' for path in files for number, literal in _literals(path)
            if literal not in exact and not re.search(_pattern(literal), holdings, re.MULTILINE)]

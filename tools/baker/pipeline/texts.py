"""Builds the dictionary from every area's text files. A line reads: KEY(formats) | English | 简体 | Português

A caller that fills the English text otherwise than the others declares both: KEY(english formats / other formats)."""
import plistlib
import re
import subprocess

from .records import BakeError

DICTIONARY = "String.bundle/Local_File.plist"
LANGUAGES = ("en", "zh-CN", "pt", "zh-TW")

_HEAD = re.compile(r"([^\s()]+)(?:\((.*)\))?")
_CONVERSION = re.compile(r"%%|%[-+#0]*\d*(?:\.\d+)?((?:hh|h|ll|l|z)?[diuxXfgsc])")


def traditional(simplified):
    return subprocess.run(["opencc", "-c", "s2twp.json"], input=simplified, capture_output=True, encoding="utf-8",
                          check=True).stdout


def _conversions(text):
    return ["%" + kind for kind in _CONVERSION.findall(text) if kind]


def _unquote(text):
    return text[1:-1] if len(text) >= 2 and text[0] == text[-1] == '"' else text


def _parse_line(line, origin):
    head, *columns = (column.strip() for column in line.split("|"))
    match = _HEAD.fullmatch(head)
    if not match:
        raise BakeError(f"{origin}: '{head}' is not a key")
    key, english, _, others = match[1], *(match[2] or "").partition("/")
    passed = {"en": _conversions(english), "": _conversions(others if "/" in (match[2] or "") else english)}
    if len(columns) not in (3, 4) or not all(columns):
        raise BakeError(f"{origin}: {key} needs English, simplified Chinese and Portuguese")
    entry = dict(zip(LANGUAGES, map(_unquote, columns)))
    for language, text in entry.items():
        wanted = passed["en" if language == "en" else ""]
        if _conversions(text) != wanted:
            raise BakeError(f"{origin}: the {language} text takes ({' '.join(_conversions(text))}) but the key "
                            f"is declared as {key}({match[2] or ''})")
    return key, entry


def _lines(files):
    for path in files:
        for number, line in enumerate(path.read_text(encoding="utf-8").splitlines(), 1):
            if line.strip() and not line.startswith("#"):
                yield line, f"{path}:{number}"


def build(files):
    """The bytes of the dictionary."""
    entries, origins = {}, {}
    for line, origin in _lines(files):
        key, entry = _parse_line(line, origin)
        if key in entries:
            raise BakeError(f"{origin}: {key} is already defined at {origins[key]}")
        entries[key], origins[key] = entry, origin
    derived = traditional("\n".join(entry["zh-CN"] for entry in entries.values())).split("\n")
    for entry, text in zip(entries.values(), derived):
        entry.setdefault("zh-TW", text)
    return plistlib.dumps(entries)

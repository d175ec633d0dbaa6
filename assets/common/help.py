"""The two help containers, from every area's help/LANGUAGE/KEY.txt and championhelp/LANGUAGE/KEY.txt.

The game has no fallback language for these, so a page must come in all of them.
"""
import tempfile
from pathlib import Path

from baker.art import *
from baker.pipeline.texts import LANGUAGES, traditional


def read_pages(folder):
    """{file name: {language: text}}"""
    pages = {}
    for file in sources(f"../*/{folder}/*/*.txt"):
        pages.setdefault(file.name, {})[file.parent.name] = file.read_text(encoding="utf-8")
    for name, page in pages.items():
        page.setdefault("zh-TW", traditional(page.get("zh-CN", "")))
        if lacking := [language for language in LANGUAGES if not page.get(language)]:
            raise LookupError(f"{folder} page {name} lacks {', '.join(lacking)}")
    return pages


def container(folder, name, into):
    with tempfile.TemporaryDirectory() as staging:
        for file_name, page in read_pages(folder).items():
            for language, words in page.items():
                Path(staging, language).mkdir(exist_ok=True)
                Path(staging, language, file_name).write_text(words, encoding="utf-8")
        run_tool("pelmora-helppack", name, staging, into=into)


container("help", "helpconfig.data", "String.bundle")
container("championhelp", "championhelp.data", "")

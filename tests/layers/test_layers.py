"""Fails on an include that points up the layers, or from the headless core into the engine."""
import re
import unittest
from pathlib import Path

ROOT = Path(__file__).resolve().parents[2]
INCLUDE = re.compile(r'^\s*#\s*include\s+"([^"]+)"', re.M)

# Lowest first. The folders of one tier may include each other.
TIERS = [
    ("engine/",), ("framework/", "Tool/"), ("physics/",), ("rules/",), ("net/", "data/"), ("desk/",), ("teach/",),
    ("shop/",), ("social/",), ("lobby/",), ("editor/",), ("app/",), ("hosts/", "standin/"),
]

# These link without the engine, SDL or GL, so they may include only each other.
HEADLESS = (
    "engine/io/", "framework/codec/", "framework/base/", "framework/stage/", "physics/", "rules/", "net/socket/",
    "net/messages/", "standin/",
)

# These are also built by bare cross compilers.
BARE = ("framework/codec/", "physics/")


def tier(path):
    return next((rank for rank, folders in enumerate(TIERS) if path.startswith(folders)), None)


def fault(source, header):
    """Why `source` may not include `header`, or None. Both are named as an include line would name them."""
    if tier(header) is None or ".." in header:
        return "is not named from an include root"
    if tier(header) > tier(source):
        return "lies in a higher layer"
    if source.startswith(HEADLESS) and not header.startswith(HEADLESS):
        return "needs the engine"
    if source.startswith(BARE) and not header.startswith(BARE):
        return "is more than the physics may use"
    return None


def includes():
    for folder in ("engine", "Classes", "hosts", "standin"):
        for file in sorted((ROOT / folder).rglob("*")):
            if file.suffix in (".h", ".inl", ".cpp"):
                source = file.relative_to(ROOT).as_posix().removeprefix("Classes/")
                yield from ((source, header) for header in INCLUDE.findall(file.read_text()))


class LayersTest(unittest.TestCase):
    def test_wrong_includes_are_recognised(self):
        for source, header in [
            ("engine/scene/Node.h", "framework/codec/Wire.h"),
            ("desk/DeskLayer.h", "lobby/LobbyLayer.h"),
            ("desk/DeskLayer.h", "desk/../lobby/LobbyLayer.h"),
            ("rules/Robot.h", "engine/scene/Node.h"),
            ("physics/Table.h", "framework/base/Port.h"),
        ]:
            self.assertIsNotNone(fault(source, header), (source, header))

    def test_the_sources_keep_the_order(self):
        faults = [f"{source}: {header} {why}" for source, header in includes() if (why := fault(source, header))]
        self.assertFalse(faults, "\n" + "\n".join(faults))


if __name__ == "__main__":
    unittest.main()

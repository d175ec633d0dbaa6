"""Drives the real command on small asset folders."""
import os
import plistlib
import pwd
import subprocess
import sys
import tempfile
import unittest
import wave
from pathlib import Path
from unittest import mock

import numpy
from PIL import Image

BAKE = Path(__file__).resolve().parents[2] / "tools/baker/bake"
sys.path.insert(0, str(BAKE.parents[1]))
from baker.pipeline import cache  # noqa: E402
ART = "from baker.art import *\n"
RED, BLUE = (255, 0, 0, 255), (0, 0, 255, 255)


class BakerTest(unittest.TestCase):
    def setUp(self):
        self.root = Path(self.enterContext(tempfile.TemporaryDirectory()))
        self.tree = self.root / "res"

    def put(self, name, content):
        path = self.root / "assets" / name
        path.parent.mkdir(parents=True, exist_ok=True)
        path.write_text(content)
        return path

    def bake(self, *options, cache="cache", status=0):
        result = subprocess.run([sys.executable, BAKE, "--assets", self.root / "assets", "--out", self.tree, *options],
                                env={**os.environ, "PELMORA_BAKE_CACHE": str(self.root / cache)},
                                capture_output=True, text=True)
        self.assertEqual(result.returncode, status, result.stderr)
        return result.stdout + result.stderr

    def contents(self):
        return {str(path.relative_to(self.tree)): path.read_bytes() for path in self.tree.rglob("*") if path.is_file()}

    def test_scripts_share_a_sheet_whose_frames_have_padded_edges(self):
        self.put("one/art.py", ART + 'Sheet("s.plist").add("red.png", 10, 6, rect(10, 6, "#f00"))')
        self.put("two/art.py", ART + 'Sheet("s.plist").add("blue.png", 4, 8, rect(4, 8, "#00f"))')
        self.bake()
        sheet = plistlib.loads((self.tree / "s.plist").read_bytes())
        texture = Image.open(self.tree / sheet["metadata"]["textureFileName"])
        for name, size, colour in ("red.png", (20, 12), RED), ("blue.png", (8, 16), BLUE):
            x, y, width, height = (sheet["frames"][name][key] for key in ("x", "y", "width", "height"))
            self.assertEqual((width, height), size)
            self.assertEqual(set(texture.crop((x - 1, y - 1, x + width + 1, y + height + 1)).getdata()), {colour})

    def test_the_tree_follows_its_sources_and_only_changes_are_written(self):
        self.put("a/_shade.py", 'SHADE = "#f00"')
        self.put("a/art.py", ART + 'from _shade import SHADE\npicture("x.png", 2, 2, rect(2, 2, SHADE))\n'
                 'picture("y.png", 2, 2, circle(1))\nwrite("list", " ".join(p.name for p in sources("in/*")))')
        script = self.put("a/files/lua/main.lua", "return 1")
        self.put("a/in/first", "")
        self.bake()
        self.assertEqual(self.contents()["lua/main.lua"], b"return 1")
        self.assertEqual(self.bake(), "")

        self.put("a/_shade.py", 'SHADE = "#0000ff"')
        script.unlink()
        self.assertIn("baked 1 files", self.bake())
        self.assertEqual(Image.open(self.tree / "x.png").getpixel((1, 1)), BLUE)
        self.assertNotIn("lua/main.lua", self.contents())

        self.put("a/in/second", "")
        self.bake()
        self.assertEqual(self.contents()["list"], b"first second")

    def test_two_cold_bakes_give_the_same_bytes(self):
        self.put("a/art.py", ART + 'Sheet("s.plist").worded("w.png", 90, 40, "Go", "开始")\n'
                 'particles("p.plist", burst(.3, 16))')
        self.put("a/noise.py", 'from baker.sound import *\nsound("k.mp3", knock())')
        self.bake()
        first = self.contents()
        self.tree = self.root / "again"
        self.bake(cache="another")
        self.assertEqual(self.contents(), first)

    def test_a_broken_source_names_its_line_and_leaves_the_tree_alone(self):
        self.put("a/good.py", ART + 'write("good", "old")')
        self.bake()
        before = self.contents()
        self.put("a/good.py", ART + 'write("good", "newer")')
        cases = [
            ("bad.py", ART + "picture(("),
            ("bad.py", ART + 'picture("x.png", 9, 9, icon("unheard of"))'),
            ("bad.py", ART + 'picture("x.png", 9, 9, Art("<g>"))'),
            ("twice.py", ART + 'write("good", "again")'),
            ("bad.texts", "# no Portuguese\nKEY_A | One | 一"),
            ("bad.texts", "\nKEY_A(%s %d) | %s has %d | %d属于%s | %s tem %d"),
            ("bad.texts", "\nKEY_A(%lld) | %d | %d | %d"),
            ("bad.texts", "\nKEY_A(%d %d / %d) | %d of %d | 剩%d | %d de %d"),
            ("bad.texts", "KEY_A | a | a | a\nKEY_A | b | b | b"),
        ]
        for name, content in cases:
            with self.subTest(content):
                path = self.put("a/" + name, content)
                self.assertIn(f"{path}:2: ", self.bake(status=1))
                self.assertEqual(self.contents(), before)
                path.unlink()

    def test_traditional_chinese_is_derived_unless_given(self):
        self.put("a/a.texts", 'KEY_A(%d) | "%d coins " | %d金币 | %d moedas\nKEY_B | Pool | 台球 | Sinuca | 撞球\n'
                 'KEY_C(%d %d / %d) | %d of %d | 剩%d | %d de sobra')
        self.bake()
        entries = plistlib.loads(self.contents()["String.bundle/Local_File.plist"])
        self.assertEqual(entries["KEY_C"]["en"], "%d of %d")
        self.assertEqual(entries["KEY_A"], {"en": "%d coins ", "zh-CN": "%d金币", "zh-TW": "%d金幣", "pt": "%d moedas"})
        self.assertEqual(entries["KEY_B"]["zh-TW"], "撞球")

    def test_sounds_are_levelled_and_never_clip(self):
        self.put("a/noise.py", 'from baker.sound import *\nsound("soft.wav", bell("C5") * .01)\n'
                 'sound("loud.wav", bell("C5") * 50)\nsound("click.wav", knock(2000, .005), gain=9)')
        self.bake()
        peaks = {}
        for name in "soft", "loud", "click":
            with wave.open(str(self.tree / f"Sound.bundle/{name}.wav")) as file:
                peaks[name] = numpy.abs(numpy.frombuffer(file.readframes(file.getnframes()), "<i2") / 32768).max()
        self.assertAlmostEqual(peaks["soft"], peaks["loud"], 3)
        self.assertTrue(.1 < peaks["soft"] < peaks["click"] < .9, peaks)

    def test_the_audit_reports_exactly_the_literals_that_name_nothing(self):
        self.put("a/art.py", ART + 'Sheet("S/s.plist").add("Star_2.png", 2, 2)\nwrite("Sound.bundle/Tap.mp3", "")')
        self.put("a/a.texts", "KEY_TIP_1 | a | a | a")
        self.bake()
        found = ["Star_2.png", "Star_%d.png", "Star_{}.png", "S/s.plist", "Tap.mp3", ".jpg", "KEY_TIP_%d", "KEY_TIP_"]
        lacking = ["Star_3.png", "tar_2.png", "Moon_%d.png", "Sound.bundle/Tap.wav", "T/s.plist", "KEY_TIP"]
        code = "".join(f'Use("{literal}");\n' for literal in lacking + found)
        path = self.put("a/Screen.cpp", code + '// "Old.png"\nSave("Shot.png");  // not a resource\n')
        self.assertEqual(self.bake("--audit", path.parent, status=1).splitlines(),
                         [f'{path}:{line}: no resource for "{name}"' for line, name in enumerate(lacking, 1)])


class CacheFolderTest(unittest.TestCase):
    def test_a_relative_home_or_cache_home_gives_way_to_the_accounts_home(self):
        account = Path(pwd.getpwuid(os.getuid()).pw_dir)
        cases = [
            ({"HOME": "relhome"}, account / ".cache/pelmora-baker"),
            ({}, account / ".cache/pelmora-baker"),
            ({"HOME": "/elsewhere", "XDG_CACHE_HOME": "cache"}, Path("/elsewhere/.cache/pelmora-baker")),
            ({"HOME": "relhome", "XDG_CACHE_HOME": "/caches"}, Path("/caches/pelmora-baker")),
            ({"HOME": "/elsewhere", "PELMORA_BAKE_CACHE": "/chosen"}, Path("/chosen")),
        ]
        for environment, expected in cases:
            with self.subTest(environment=environment), mock.patch.dict(os.environ, environment, clear=True):
                self.assertEqual(cache.default_folder(), expected)


if __name__ == "__main__":
    unittest.main()

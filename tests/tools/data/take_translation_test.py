#!/usr/bin/env python3
"""take_translation.py on a copy of tools/data and a language file edited as a translator would in Tolkar.

Usage: take_translation_test.py TOOLS_DATA_DIR
"""
import os
import shutil
import subprocess
import sys
import tempfile
import unittest

TOOLS = os.path.abspath(sys.argv.pop(1)) if len(sys.argv) > 1 else None

# (old line, new line, code page) of each edit: a caption written in one place of the tables, a phrase written
# in one place, and a phrase whose words ("Отмена") stand in several places.
ONE_PLACE_CAPTION = ("&unlockButton\tTTntButton\tAtrakinti\t", "&unlockButton\tTTntButton\tAtrakinti dabar\t",
                     "cp1257")
ONE_PLACE_PHRASE = ("$No Module\r\n", "$No module found\r\n", "cp1250")
SEVERAL_PLACES = ("$Отмена\r\n$(не используется)", "$Отменить\r\n$(не используется)", "cp1251")


def edit(data, *edits):
    for old, new, codec in edits:
        old, new = old.encode(codec), new.encode(codec)
        assert data.count(old) == 1, old
        data = data.replace(old, new)
    return data


class TakeTranslationTest(unittest.TestCase):
    def setUp(self):
        self.scratch = tempfile.mkdtemp()
        self.tools = os.path.join(self.scratch, "tools")
        shutil.copytree(TOOLS, self.tools, ignore=shutil.ignore_patterns("__pycache__"))
        self.shipped = self.generate()

    def tearDown(self):
        shutil.rmtree(self.scratch)

    def generate(self):
        path = os.path.join(self.scratch, "generated.txt")
        subprocess.run([sys.executable, os.path.join(self.tools, "make_comps.py"), path], check=True)
        with open(path, "rb") as f:
            return f.read()

    def take(self, data, *options):
        path = os.path.join(self.scratch, "edited.txt")
        with open(path, "wb") as f:
            f.write(data)
        run = subprocess.run([sys.executable, os.path.join(self.tools, "take_translation.py"), path, *options],
                             capture_output=True, text=True)
        return run.returncode, run.stdout

    def test_an_unedited_file_says_what_the_tables_say(self):
        self.assertEqual(self.take(self.shipped)[0], 0)

    def test_each_edit_is_listed_with_the_lines_that_hold_the_old_words(self):
        status, out = self.take(edit(self.shipped, ONE_PLACE_CAPTION, ONE_PLACE_PHRASE, SEVERAL_PLACES))
        self.assertEqual(status, 1)
        lines = out.splitlines()
        self.assertEqual(len(lines), 3, out)
        self.assertIn("Lithuanian TForm1 unlockButton caption: 'Atrakinti' -> 'Atrakinti dabar'   "
                      "[pages_reporting.py:", out)
        self.assertIn("English phrase 25: 'No Module' -> 'No module found'   [make_comps.py:", out)
        several = [line for line in lines if line.startswith("Russian phrase 73: 'Отмена' -> 'Отменить'")]
        self.assertEqual(len(several), 1, out)
        self.assertGreater(several[0].count(".py:"), 1)
        # Listing changes nothing.
        self.assertEqual(self.generate(), self.shipped)

    def test_apply_takes_the_one_place_edits_and_leaves_the_rest_listed(self):
        edited = edit(self.shipped, ONE_PLACE_CAPTION, ONE_PLACE_PHRASE, SEVERAL_PLACES)
        status, out = self.take(edited, "--apply")
        self.assertEqual(status, 1)
        self.assertIn("2 of 3 changed texts replaced in the tables", out)
        self.assertIn("Russian phrase 73", out)
        self.assertNotIn("unlockButton", out)
        # The tables now write the edited file, but for the text written in several places.
        old, new, codec = SEVERAL_PLACES
        self.assertEqual(self.generate(), edit(edited, (new, old, codec)))

    def test_a_phrase_only_the_edited_file_has_is_listed(self):
        data = self.shipped.replace(b"\r\n%Lithuanian", b"\r\n$Proximity switch\r\n%Lithuanian", 1)
        status, out = self.take(data)
        self.assertEqual(status, 1)
        self.assertRegex(out, r"^English phrase \d+: only in the edited file")


if __name__ == "__main__":
    if TOOLS is None:
        raise SystemExit(__doc__)
    unittest.main()

#!/usr/bin/env python3
"""Checks that the receiver's help masters generate, and that a broken
constraint stops the generator with the file and line named."""

import os
import shutil
import stat
import subprocess
import sys
import tempfile
import unittest

HERE = os.path.dirname(os.path.abspath(__file__))
GENERATOR = os.path.join(HERE, "gen_receiver_help.py")
MASTER = os.path.normpath(os.path.join(HERE, "..", "..", "ordavi", "data", "receiver_help"))
SECTIONS = ["[Deutsch]", "[Nederlands]", "[English]", "[Español]", "[Français]"]


def run(master, out):
    return subprocess.run([sys.executable, GENERATOR, master, out], capture_output=True, text=True)


class GenReceiverHelpTest(unittest.TestCase):
    def setUp(self):
        self.tmp = tempfile.mkdtemp()
        self.addCleanup(shutil.rmtree, self.tmp)

    def test_shipped_masters_give_three_help_files_with_five_sections(self):
        out = os.path.join(self.tmp, "out")
        result = run(MASTER, out)
        self.assertEqual(result.returncode, 0, result.stderr)
        self.assertEqual(sorted(os.listdir(out)),
                         ["Generell_Hilfe.hlp", "Movrix-XT_Hilfe.hlp", "Servo_Hilfe.hlp"])
        for name in os.listdir(out):
            self.assertEqual(oct(stat.S_IMODE(os.stat(os.path.join(out, name)).st_mode)), "0o644", name)
            with open(os.path.join(out, name), "rb") as f:
                data = f.read()
            self.assertTrue(data.endswith(b"\r\n"), name)
            self.assertNotIn(b"\n", data.replace(b"\r\n", b""), name)
            lines = data.decode("cp1252").split("\r\n")[:-1]
            self.assertEqual(lines[0], "[Deutsch]", name)
            self.assertEqual([l for l in lines if l in SECTIONS], SECTIONS, name)
            self.assertLessEqual(max(len(l) for l in lines), 100, name)

    def broken(self, name, text):
        master = os.path.join(self.tmp, "master")
        os.makedirs(master, exist_ok=True)
        with open(os.path.join(master, name), "w", encoding="utf-8") as f:
            f.write(text)
        return master

    def test_broken_masters_fail_and_name_the_place(self):
        good = "\n".join(f"{s}\nText\n" for s in SECTIONS)
        cases = [
            ("order", good.replace("[English]", "[X]").replace("[Nederlands]", "[English]"),
             "A.txt:4: [English] out of order"),
            ("missing", good.split("[Français]")[0], "A.txt: section [Français] missing"),
            ("empty", good.replace("[Nederlands]\nText", "[Nederlands]\n "), "A.txt:7: section [Nederlands] is empty"),
            ("long", good.replace("Text", "x" * 101, 1), "A.txt:2: 101 characters"),
            ("code page", good.replace("Text", "Text \u2603", 1), "A.txt:2: '\u2603' is not in CP1252"),
            ("before", "Vorwort\n" + good, "A.txt:1: text before the first section"),
        ]
        for what, text, expected in cases:
            with self.subTest(what):
                shutil.rmtree(os.path.join(self.tmp, "master"), ignore_errors=True)
                out = os.path.join(self.tmp, "out")
                result = run(self.broken("A.txt", text), out)
                self.assertEqual(result.returncode, 1)
                self.assertIn(expected, result.stderr)
                self.assertFalse(os.path.exists(out))


if __name__ == "__main__":
    unittest.main()

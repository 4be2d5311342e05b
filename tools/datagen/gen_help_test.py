#!/usr/bin/env python3
"""Checks that the shipped masters give help texts the search window reads
right, and that a line the search would misread stops the generator."""

import os
import shutil
import subprocess
import sys
import tempfile
import unittest

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)

from gen_help import check_help  # noqa: E402

GENERATOR = os.path.join(HERE, "gen_help.py")
DATA = os.path.join(HERE, "..", "..", "ordavi", "data")
CV_MASTER = os.path.join(DATA, "cv")
HELP_MASTER = os.path.join(DATA, "help")


def run(cv_master, help_master, out):
    return subprocess.run([sys.executable, GENERATOR, cv_master, help_master, out], capture_output=True, text=True)


def write(path, text):
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w", encoding="utf-8") as handle:
        handle.write(text)


class GenHelpTest(unittest.TestCase):
    def setUp(self):
        self.tmp = tempfile.mkdtemp()
        self.addCleanup(shutil.rmtree, self.tmp)

    def test_shipped_masters_give_both_help_files(self):
        out = os.path.join(self.tmp, "out")
        result = run(CV_MASTER, HELP_MASTER, out)
        self.assertEqual(result.returncode, 0, result.stderr)
        with open(os.path.join(out, "CV_Hilfe.txt"), "rb") as handle:
            data = handle.read()
        self.assertTrue(data.endswith(b"\r\n"))
        self.assertNotIn(b"\n", data.replace(b"\r\n", b""))
        lines = data.decode("cp1252").split("\r\n")[:-1]
        self.assertEqual(lines[0], "CV   1 Kurze Adresse (erste Adresse):")
        self.assertEqual(check_help(lines), [])
        # Every meaning stands in all five languages, in order.
        tags = [line[:4] for line in lines if not line.startswith("CV")]
        self.assertEqual(tags, ["de: ", "nl: ", "en: ", "es: ", "fr: "] * (len(tags) // 5))
        self.assertIn("CV 112 ", "\n".join(lines))
        self.assertIn("(Receiver module XT)", lines[1 + lines.index("CV   1 Kurze Adresse (erste Adresse):") + 7])

        with open(os.path.join(out, "Hilfe_Gattung01.txt"), "rb") as handle:
            classes = handle.read().decode("cp1252").split("\r\n")
        titles = [line.split(":")[0].strip() for line in classes if line.endswith(("Empfängermodul", "ontvangermodule",
                                                                           "evaluates them", "módulo receptor",
                                                                           "module récepteur"))]
        self.assertEqual(titles, ["Deutsch", "Nederlands", "English", "Español", "Français"])
        self.assertFalse(any(line.startswith("#") for line in classes))

    def test_lines_the_search_would_misread_are_named(self):
        cases = [
            (["CV   5 Titel", "de: Text (MV04)"], []),
            (["cv  29 Titel", "CV 255 Hoch"], []),
            (["cv 29 Titel"], [1]),                 # the number ends in character 5
            (["CV12 Titel"], [1]),                  # the number does not end in character 6
            (["CV 256 Titel"], [1]),                # no CV of the search
            (["CV   5 A", "CV   5 B"], [2]),        # one CV headed twice
            (["de: bis 12"], [1]),                  # a click would choose CV12
            (["CV   7 Fahrstufe 7"], [1]),          # a heading's title too
            (["Cvs sind Variablen"], [1]),          # a text line read as a heading
            (["de: Gr\u00fc\u00dfe \u263a"], [1]),  # not in the code page
        ]
        for lines, numbers in cases:
            with self.subTest(lines=lines):
                self.assertEqual([number for number, _ in check_help(lines)], numbers)

    def test_a_master_the_help_cannot_hold_stops_the_generator(self):
        master = os.path.join(self.tmp, "cv")
        write(os.path.join(master, "texts.tsv"),
              "k.d\tSchritt 1\tStap 1\tStep 1\tPaso 1\tPas 1\n"
              "k.e\tText 2\tTekst 2\tText 2\tTexto \u263a\tTexte 2\n")
        write(os.path.join(master, "families", "mv04.tsv"), "@label MV04\n@rules vehicleB\n@count 3\n2\t0\t0 - 255\t--\tk\n")
        write(os.path.join(master, "outputs.tsv"), "CV_exp.txt\tmv04\texp\n")
        out = os.path.join(self.tmp, "out")
        result = run(master, HELP_MASTER, out)
        self.assertEqual(result.returncode, 1)
        self.assertIn("CV_Hilfe.txt:5: character", result.stderr)
        self.assertFalse(os.path.exists(out))


if __name__ == "__main__":
    unittest.main()

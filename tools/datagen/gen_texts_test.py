#!/usr/bin/env python3
"""Checks that the shipped master tables generate, and that a broken
constraint stops the generator with the offending row named."""

import glob
import os
import re
import shutil
import stat
import subprocess
import sys
import tempfile
import unittest

HERE = os.path.dirname(os.path.abspath(__file__))
GENERATOR = os.path.join(HERE, "gen_texts.py")
SOURCES = os.path.normpath(os.path.join(HERE, "..", "..", "ordavi"))
MASTER = os.path.join(SOURCES, "data", "texts")

# How the program reads a text by a number written in its code.
READERS = {
    "var": [r"\bvar\((\d+)\)", r"\bd\.text\((\d+)\)", r"messageText\(\w+, (\d+)\)",
            r"showMessageNumber\(\w+, (\d+)\)"],
    "cap": [r"\bcap\((\d+)\)", r"captionText\([\w.]+, (\d+)\)"],
    "mnu": [r"menuText\(\w+, (\d+)\)"],
}


def run(master, out):
    return subprocess.run([sys.executable, GENERATOR, master, out],
                          capture_output=True, text=True)


class GenTextsTest(unittest.TestCase):
    def setUp(self):
        self.tmp = tempfile.mkdtemp()
        self.addCleanup(shutil.rmtree, self.tmp)

    def test_shipped_tables_give_fifteen_numbered_files(self):
        out = os.path.join(self.tmp, "out")
        result = run(MASTER, out)
        self.assertEqual(result.returncode, 0, result.stderr)
        self.assertEqual(len(os.listdir(out)), 15)
        for name in os.listdir(out):
            self.assertEqual(oct(stat.S_IMODE(os.stat(os.path.join(out, name)).st_mode)), "0o644", name)
        with open(os.path.join(out, "Franz_cap.txt"), "rb") as f:
            lines = f.read().split(b"\r\n")
        self.assertEqual(lines[-1], b"")
        for n, line in enumerate(lines[:-1], 1):
            self.assertTrue(line.startswith(b"%04d" % n), line)
            self.assertTrue(line.endswith(b"\t"), line)
        with open(os.path.join(out, "Deutsch_var.txt"), "rb") as f:
            var = f.read().split(b"\r\n")
        self.assertEqual(var[300], b"0301Fahrstufe")
        self.assertIn("Überfahren".encode("cp1252"),
                      open(os.path.join(out, "Deutsch_cap.txt"), "rb").read())

    def test_every_number_the_program_names_has_a_text_and_its_places_of_use(self):
        rows = {}
        for table in READERS:
            with open(os.path.join(MASTER, f"{table}.tsv"), encoding="utf-8") as f:
                rows[table] = {line.split("\t")[0]: line.rstrip("\n").split("\t")
                               for line in f if line[:1].isdigit()}
        sources = [p for p in glob.glob(os.path.join(SOURCES, "**", "*.cpp"), recursive=True)
                   if not p.endswith("_test.cpp")]
        self.assertGreater(len(sources), 50)
        for path in sources:
            with open(path, encoding="utf-8") as f:
                code = f.read()
            for table, patterns in READERS.items():
                for pattern in patterns:
                    for number in re.findall(pattern, code):
                        with self.subTest(table=table, number=number, source=path):
                            row = rows[table].get(number)
                            self.assertIsNotNone(row, "no text")
                            self.assertEqual(len(row), 7, "no places of use named")
                            self.assertTrue(all(row[1:]), "an empty column")

    def test_places_of_use_stay_out_of_the_language_files(self):
        out = os.path.join(self.tmp, "out")
        self.assertEqual(run(MASTER, out).returncode, 0)
        with open(os.path.join(out, "English_var.txt"), "rb") as f:
            lines = f.read().split(b"\r\n")
        self.assertEqual(lines[30], b"0031Write the changed CVs to the decoder "
                         b"before exiting? (No exits without writing.)")

    def master_rows(self, table):
        with open(os.path.join(MASTER, f"{table}.tsv"), encoding="utf-8") as f:
            return [line.rstrip("\n").split("\t") for line in f if line[:1].isdigit()]

    def test_a_spanish_note_on_the_no_button_names_the_button(self):
        # "No" before a verb reads as a negation in Spanish: "(No los conserva.)" says that
        # something does not keep them, where the button No keeps them.
        notes = [row for row in self.master_rows("var") if "(No " in row[3]]
        self.assertGreaterEqual(len(notes), 5)
        for row in notes:
            with self.subTest(number=row[0]):
                self.assertIn("(Con No ", row[4])

    def test_the_readme_names_each_menu_as_the_users_see_it(self):
        # The README speaks English: a menu is named by its English caption, with the German one
        # beside it for those who use the program in German.
        with open(os.path.join(SOURCES, "..", "README.md"), encoding="utf-8") as f:
            readme = f.read()
        captions = {row[3]: row[1] for row in self.master_rows("mnu")}
        named = re.findall(r'menu "([^"]+)"', readme)
        self.assertTrue(named)
        for caption in named:
            with self.subTest(caption=caption):
                self.assertTrue(caption in captions, "no English menu caption")
                self.assertIn(f'"{captions[caption]}"', readme)

    def broken_master(self, table, number, column, text):
        master = os.path.join(tempfile.mkdtemp(dir=self.tmp), "master")
        shutil.copytree(MASTER, master)
        path = os.path.join(master, f"{table}.tsv")
        with open(path, encoding="utf-8") as f:
            rows = f.read().split("\n")
        for i, row in enumerate(rows):
            fields = row.split("\t")
            if fields[0] == str(number):
                fields[column] = text
                rows[i] = "\t".join(fields)
        with open(path, "w", encoding="utf-8") as f:
            f.write("\n".join(rows))
        return master

    def test_broken_constraints_fail_and_name_the_row(self):
        cases = [
            ("var", 301, 3, "Speed step", "var 301 (English)"),
            ("var", 299, 1, "Layout A", "var 299 (Deutsch)"),
            ("cap", 886, 2, "Alle gewijzigde CV's in de decoder opslaan",
             "cap 886 (Dutch)"),
            ("var", 340, 5, "41 CV réglées", "var 340 (Franz)"),
            ("mnu", 30, 4, "Salir ☃", "mnu 30 (Spanisch)"),
            ("var", 601, 4, "Control (nivel)", "var 601 (Spanisch)"),
            ("cap", 846, 5, "Clignote    Toujours éteint Toujours ALLUMÉ",
             "cap 846 (Franz)"),
            ("var", 583, 5, "", "var 583 (Franz)"),
            ("cap", 541, 2, "", "cap 541 (Dutch)"),
        ]
        for table, number, column, text, expected in cases:
            with self.subTest(expected=expected):
                master = self.broken_master(table, number, column, text)
                out = os.path.join(os.path.dirname(master), "out")
                result = run(master, out)
                self.assertEqual(result.returncode, 1)
                self.assertIn(expected, result.stderr)
                self.assertFalse(os.path.exists(out))


if __name__ == "__main__":
    unittest.main()

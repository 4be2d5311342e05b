#!/usr/bin/env python3
"""Checks that the shipped master tables generate, and that a broken
constraint stops the generator with the offending row named."""

import os
import shutil
import subprocess
import sys
import tempfile
import unittest

HERE = os.path.dirname(os.path.abspath(__file__))
GENERATOR = os.path.join(HERE, "gen_texts.py")
MASTER = os.path.join(HERE, "..", "..", "ordavi", "data", "texts")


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
